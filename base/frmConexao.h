#pragma once

// The base library's login dialog: a user field, a password field and a button. It checks
// nothing itself: the button hands what was typed to its owner (Conexao) through LogOn, and Esc
// gives up through Cancela. Enter only moves the focus to the next control.
#include <QString>

#include "base/NelmaraExport.h"
#include "platform/ui/Form.h"

namespace ferrant {
class FieldBox;
}
namespace platform::ui {
class CommandButton;
class Frame;
class Image;
class Label;
}  // namespace platform::ui

namespace nelmara {

class NELMARA_EXPORT frmConexao : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmConexao(QWidget* parent = nullptr);
    ~frmConexao() override;

    // Shows the dialog modally (through the dialog seam, described as "Logon"); returns when it
    // is hidden.
    void Exibir();

    // The button: raises LogOn with the two fields' texts as typed.
    void lvButtons_H1_Click();

    ferrant::FieldBox* FieldBox1 = nullptr;  // user
    ferrant::FieldBox* FieldBox2 = nullptr;  // password, shown as "*"
    platform::ui::CommandButton* lvButtons_H1 = nullptr;
    platform::ui::Frame* vkFrame1 = nullptr;
    platform::ui::Label* vkLabel3 = nullptr;
    platform::ui::Label* vkLabel1 = nullptr;
    platform::ui::Image* Image = nullptr;

signals:
    // Connect directly only: the handler may read and change the texts.
    void LogOn(QString& Usuario, QString& Password);
    void Cancela();

private:
    void Form_KeyPress(int& KeyAscii);
    void ProximoControle();
};

}  // namespace nelmara

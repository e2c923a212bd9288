#pragma once

// The program's message window: a text, an optional icon and a row of square picture buttons.
// Only clsCaixaMensagem's presenter drives it: measure the text, apply a plan, show, read the
// answer, hide the controls.
#include <QDialog>
#include <QList>
#include <QMap>
#include <optional>

#include "core/clsCaixaMensagem.h"

namespace platform::ui {
class CommandButton;
class Image;
class Label;
}  // namespace platform::ui

namespace core {

class frmCaixaMensagem : public QDialog {
    Q_OBJECT
public:
    explicit frmCaixaMensagem(QWidget* parent = nullptr);
    ~frmCaixaMensagem() override;

    // Measures the text in the window's font, as the label wraps it.
    MedidasTextoMsg MedeTexto(const QString& texto);
    // Measures of the screen and of the window's frame.
    MedidasTelaMsg MedidasTela() const;
    // Places the window and its controls after the plan and empties the answer slot; false when
    // the plan names a button or icon the window does not have.
    bool Aplica(const PlanoCaixaMensagem& plano);
    // The pressed button's index; empty while no button was pressed since Aplica.
    std::optional<int> Resposta() const { return resposta_; }
    // Hides the label, the icons and the buttons, so the next message starts empty.
    void EscondeControles();

    platform::ui::Label& LblTextoMsg() { return *lblTextoMsg_; }
    // nullptr for a value without a picture (0 among them).
    platform::ui::Image* ImgIcone(int icone) const;
    // Index 1 to 7; nullptr outside.
    platform::ui::CommandButton* CmdResposta(int indice) const;
    // The buttons shown, left to right.
    QList<platform::ui::CommandButton*> BotoesVisiveis() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Responde(int indice);

    platform::ui::Label* lblTextoMsg_ = nullptr;
    QMap<int, platform::ui::Image*> imgIcone_;
    QList<platform::ui::CommandButton*> cmdResposta_;  // index 1 at position 0
    platform::ui::CommandButton* focoPendente_ = nullptr;
    std::optional<int> resposta_;
};

}  // namespace core

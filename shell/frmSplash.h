#pragma once

// frmAberturaEspecifico: the splash window of start-up and, enabled and modal, the About window
// of the main window's Help menu. It shows the program's picture, the customer's picture (INI
// key "SUB SPLASH", a file of the "images" folder beside the program) and the version.
#include <QPixmap>

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace shell {

// The program's version: major, minor, revision.
struct Versao {
    int major = 0;
    int minor = 0;
    int revisao = 0;
};
Versao VersaoPrograma();
// "1.0.3": each number "##0", joined by ".".
QString TextoVersao(const Versao& v);
// "Versão: 01.00.003".
QString TextoVersaoAbertura(const Versao& v);

class frmAberturaEspecifico : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmAberturaEspecifico(QWidget* parent = nullptr);

    platform::ui::Label* imgEmpresa = nullptr;
    platform::ui::Label* lblAbertura = nullptr;  // element 1 of the original array

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enabled (as the About window), a click or Esc closes it too.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Carrega();
};

// The About window: a new instance, enabled, shown modally until a click, a double-click or Esc
// hides it.
void MostraSobre(QWidget* dono = nullptr);

}  // namespace shell

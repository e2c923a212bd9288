#pragma once

// What the forms take from the main window and the per-user settings: the MDI area they live
// in, the required-field marker pictures and switch, and the pictures of form icons and toolbar
// buttons. The main window installs its resources when it is made; without it (tests, tools)
// forms are windows of their own, markers have no picture and the switch is on.
#include <QPixmap>
#include <QString>
#include <functional>

class QMdiArea;

namespace platform::ui {
class CommandButton;
}

namespace core {

struct RecursosPrincipal {
    QMdiArea* AreaMDI = nullptr;
    std::function<QPixmap(int Index)> imgIndicadores;  // marker kind 0..3
    std::function<bool()> IndicadoresLigados;          // mnuIndicadores checked
};

void InstalaRecursosPrincipal(const RecursosPrincipal& recursos);
const RecursosPrincipal& Recursos();

QMdiArea* AreaPrincipal();
QPixmap ImagemIndicador(int Index);
bool IndicadoresLigados();

// A picture named by the per-user settings of the forms (section "Configuracao.Formulario"),
// from the "images" folder beside the program; null when the file is missing.
QPixmap FiguraConfigurada(const QString& chave, const QString& padrao);
// A picture button keeps its designed caption when its picture is missing, never blank.
void DefineFigura(platform::ui::CommandButton& botao, const QPixmap& figura);

}  // namespace core

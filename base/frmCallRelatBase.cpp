#include "base/frmCallRelatBase.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"

namespace base {

namespace ui = platform::ui;

frmCallRelat::frmCallRelat(QWidget* parent) : Form(parent) {
    // The template name is never shown: the caption stays "Relatório".
    setCaption(QStringLiteral("Relatório"));
    // No border nor title bar, and no place in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(ui::toPixelsX(3525), ui::toPixelsY(2700));

    vkFrame1 = new ui::Frame(QStringLiteral("Via de impressão"), this);
    ui::move(*vkFrame1, 0, 0, 3525, 2700);
    Video = new ui::OptionButton(QStringLiteral("Video"), vkFrame1);
    ui::move(*Video, 360, 480, 1800, 315);
    Impressora = new ui::OptionButton(QStringLiteral("Impressora"), vkFrame1);
    ui::move(*Impressora, 360, 960, 1800, 315);
    lvButtons_H2 = new ui::CommandButton(QStringLiteral("Confirma"), vkFrame1);
    ui::move(*lvButtons_H2, 360, 1800, 1275, 495);
    lvButtons_H1 = new ui::CommandButton(QStringLiteral("Encerra"), vkFrame1);
    ui::move(*lvButtons_H1, 1890, 1800, 1275, 495);

    connect(this, &Form::loaded, this, [this] { Form_Load(); });
    connect(lvButtons_H2, &QAbstractButton::clicked, this, [this] { lvButtons_H2_Click(); });
    connect(lvButtons_H1, &QAbstractButton::clicked, this, [this] { lvButtons_H1_Click(); });
}

void frmCallRelat::Form_Load() {
    // The screen is the default at every load.
    Video->setValue(true);
    Impressora->setValue(false);
}

void frmCallRelat::Exibir() {
    showForm();
    setFocus();
}

bool frmCallRelat::lvButtons_H2_Click() {
    Relatorio* runner = CrystalRelatorio.data();
    QString erro;
    bool executado = false;
    if (!runner) {
        erro = QStringLiteral("Nenhum relatório foi definido para esta impressão.");
    } else {
        executado = Video->value() ? runner->Visualizar(hWndRelatorio, Titulo, Filtro, DrillDown,
                                                        Ordens, Formulas, ProcParametros, SQLQuery)
                                   : runner->Imprimir(hWndRelatorio, Titulo, Filtro, DrillDown,
                                                      Ordens, Formulas, ProcParametros, SQLQuery);
        // A cancelled printer dialog is the operator's choice: no message, the dialog stays.
        if (!executado && runner->Cancelado()) return false;
        if (!executado) erro = runner->UltimoErro();
    }
    if (!executado) {
        ui::msgBox(erro, ui::MsgIcon::None, ui::MsgButtons::OkOnly);
        return false;
    }
    unload();
    return true;
}

void frmCallRelat::lvButtons_H1_Click() { unload(); }

}  // namespace base

#include "base/frmPrinter.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/TextBox.h"

namespace nelmara {

namespace ui = platform::ui;

namespace {

const QString ChavePrinterName = QStringLiteral("Printer Name");

}  // namespace

frmPrinter::frmPrinter(PerfilImpressao perfil, QWidget* parent)
    : Form(parent), perfil_(std::move(perfil)) {
    setObjectName(QStringLiteral("frmPrinter"));
    // A window of its own also when a main window owns it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::toPixelsX(7455), ui::toPixelsY(2115));
    if (!perfil_.TituloImpressora.isEmpty()) setCaption(perfil_.TituloImpressora);

    Frame1 = new ui::Frame(QStringLiteral("Device"), this);
    ui::move(*Frame1, 60, 60, 7335, 1155);
    Text1 = new ui::TextBox(Frame1);
    ui::move(*Text1, 90, 420, 7065, 315);
    Frame2 = new ui::Frame(this);
    ui::move(*Frame2, 60, 1260, 7335, 825);
    Command2 = new ui::CommandButton(QStringLiteral("Cancelar"), Frame2);
    ui::move(*Command2, 1500, 240, 1905, 435);
    Command1 = new ui::CommandButton(QStringLiteral("OK"), Frame2);
    ui::move(*Command1, 3720, 240, 1905, 435);

    connect(this, &Form::loaded, this, [this] { Form_Load(); });
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
}

void frmPrinter::Form_Load() {
    if (!perfil_.IconeImpressora.isNull()) setWindowIcon(perfil_.IconeImpressora);
    if (perfil_.RestauraPonteiro) ui::setMousePointer(ui::Pointer::Default);
    // Read at every opening: the dialog may have been unloaded and the setting changed since.
    Text1->setText(perfil_.LeIni ? perfil_.LeIni(ChavePrinterName) : QString());
}

void frmPrinter::Exibir() {
    showForm();
    Text1->editor()->setFocus(Qt::OtherFocusReason);
}

void frmPrinter::Command1_Click() {
    if (perfil_.GravaIni) perfil_.GravaIni(ChavePrinterName, Text1->text());
    unload();
}

void frmPrinter::Command2_Click() { unload(); }

}  // namespace nelmara

#include "forms/members/frmRelFichaCooperado.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QStyle>

#include "core/ExecutorRelatorioPadrao.h"
#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/modChaves.h"
#include "core/modDireitos.h"
#include "core/modLayout.h"
#include "forms/pattern/FormularioFilho.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace report = platform::report;

frmRelFichaCooperado::frmRelFichaCooperado(QMdiArea* area) : Form(nullptr), area_(area) {
    setObjectName(QStringLiteral("frmRelFichaCooperado"));
    setCaption(QStringLiteral("Ficha de Matrícula de Associado"));
    setDeleteOnUnload(true);
    ui::move(*this, 0, 0, 5800, 8500);
    const QPixmap icone =
        core::FiguraConfigurada(QStringLiteral("IconeForm"), QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(QIcon(icone));

    PicToolBar = new ui::PictureBox(this);
    const char* dicas[3] = {"Imprimir", "Gravar", "Sair"};
    const QStyle::StandardPixmap figuras[3] = {QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_DialogSaveButton,
                                               QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 3; ++i) {
        cmdBotoes[i] = new ui::CommandButton(PicToolBar);
        cmdBotoes[i]->setToolTip(QString::fromUtf8(dicas[i]));
        cmdBotoes[i]->setIcon(style()->standardIcon(figuras[i]));
        connect(cmdBotoes[i], &QPushButton::clicked, this, [this, i] { cmdBotoes_Click(i); });
    }
    connect(this, &Form::resized, this, [this] { Form_Resize(); });
    // Turning to another window closes the card; a print under way keeps it.
    connect(this, &Form::deactivated, this, [this] {
        if (!imprimindo_ && isVisible()) unload(FormCode);
    });
    connect(this, &Form::unloading, this, [this](bool&) {
        if (isVisible()) core::GravaFormulario(*this);
    });
    if (area_) ui::addToMdiArea(*area_, *this);
}

frmRelFichaCooperado* frmRelFichaCooperado::Cria(FormularioPadrao& pai) {
    auto* ficha = new frmRelFichaCooperado(AreaDoFormulario(pai));
    ColocaFilho(*ficha, pai);
    return ficha;
}

QString frmRelFichaCooperado::NomeModelo() {
    return QStringLiteral("FICHA DE MATRÍCULA-") + core::gEmpresa + QStringLiteral(".RPT");
}

QImage frmRelFichaCooperado::SemImagem() {
    QImage imagem(330, 372, QImage::Format_RGB32);
    imagem.fill(Qt::black);
    QPainter p(&imagem);
    QFont fonte = p.font();
    fonte.setPixelSize(48);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(QColor(128, 128, 128));
    p.drawText(imagem.rect(), Qt::AlignCenter, QStringLiteral("NO IMAGE"));
    return imagem;
}

void frmRelFichaCooperado::Exibir(qint32 IdCooperado) {
    if (!core::PodeAbrirFormulario(IDRotina)) {
        unload(FormCode);
        return;
    }
    ui::HourglassGuard ampulheta;
    IdCooperado_ = IdCooperado;
    auto falha = [this](const QString& texto) {
        ui::setMousePointer(ui::Pointer::Default);
        ui::msgBox(texto, ui::MsgIcon::None, ui::MsgButtons::OkOnly);
        unload(FormCode);
    };
    const QString pasta = core::ExecutorRelatorioPadrao::PastaModelos();
    if (platform::settings::findFileNoCase(pasta, NomeModelo()).isEmpty())
        return falha(QStringLiteral("O modelo da ficha de matrícula %1 não foi encontrado.")
                         .arg(NomeModelo()));

    report::ReportRequest pedido;
    pedido.templateName = NomeModelo();
    pedido.reportFolder = pasta;
    pedido.title = caption();
    pedido.selection =
        QStringLiteral("{CadCooperado.IdCooperado} = ") + QString::number(IdCooperado);
    pedido.connection = core::objCon();
    pedido.pictures = [](const QString& slot, const QVariantMap& linha) {
        if (slot.compare(QLatin1String(SlotFoto), Qt::CaseInsensitive) != 0) return QImage();
        QImage foto = SemImagem();
        const auto id = qint32(linha.value(QStringLiteral("IdCooperado")).toLongLong());
        core::CarregaFotoCooperado(id, [&foto](const QPixmap& lida) {
            if (!lida.isNull()) foto = lida.toImage();
        });
        return foto;
    };
    QString erro;
    documento_ = report::buildReport(pedido, erro);
    if (!documento_) return falha(erro);

    if (!CRView) {
        CRView = new report::PreviewWindow(documento_, this);
        CRView->setWindowFlags(Qt::Widget);
        CRView->show();
    } else {
        CRView->setDocument(documento_);
    }
    CRView->setZoom(1);
    core::AjustaFormulario(core::FormularioLayout{this}, 8500, 5800);
    Form_Resize();
    showForm();
}

void frmRelFichaCooperado::Form_Resize() {
    const double barra = 540;
    ui::move(*PicToolBar, 0, 0, ui::scaleWidth(*this), barra);
    for (int i = 0; i < 2; ++i) ui::move(*cmdBotoes[i], 60 + i * 510, 45, 450, 450);
    ui::move(*cmdBotoes[2], qMax(0.0, ui::width(*this) - 900), 45, 450, 450);
    if (CRView)
        ui::move(*CRView, 0, barra, ui::scaleWidth(*this),
                 qMax(0.0, ui::scaleHeight(*this) - barra));
}

void frmRelFichaCooperado::cmdBotoes_Click(int Index) {
    switch (Index) {
        case 0: {
            if (!documento_) return;
            imprimindo_ = true;
            QString erro;
            bool cancelado = false;
            if (!CRView->print(erro, &cancelado) && !cancelado)
                ui::msgBox(erro, ui::MsgIcon::None, ui::MsgButtons::OkOnly);
            imprimindo_ = false;
            return;
        }
        case 2:
            unload(FormCode);
            return;
        default:
            return;  // the diskette has no action
    }
}

}  // namespace forms

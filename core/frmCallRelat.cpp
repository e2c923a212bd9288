#include "core/frmCallRelat.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace core {

namespace {

namespace ui = platform::ui;

// Client area of the dialog, in twips.
constexpr double LarguraJanela = 2880;
constexpr double AlturaJanela = 1290;

void SemNegrito(QWidget& controle) {
    QFont fonte = controle.font();
    fonte.setBold(false);
    controle.setFont(fonte);
}

}  // namespace

frmCallRelat::frmCallRelat(QMdiArea* areaPrincipal, QWidget* parent)
    : Form(parent), areaPrincipal_(areaPrincipal) {
    setCaption(QStringLiteral("Relatório"));
    setHelpContextID(1004);
    setFixedSize(ui::toPixelsX(LarguraJanela), ui::toPixelsY(AlturaJanela));

    Frame1 = new ui::Frame(QStringLiteral("Via de Impressão"), this);
    ui::move(*Frame1, 60, 0, 1815, 1215);
    Video = new ui::OptionButton(QStringLiteral("&Video"), Frame1);
    ui::move(*Video, 180, 330, 1500, 315);
    Impressora = new ui::OptionButton(QStringLiteral("I&mpressora"), Frame1);
    ui::move(*Impressora, 180, 750, 1500, 315);

    Frame2 = new ui::Frame(this);
    ui::move(*Frame2, 1935, 0, 885, 1215);
    Command1 = new ui::CommandButton(QStringLiteral("Imp"), Frame2);
    ui::move(*Command1, 120, 180, 645, 465);
    Command2 = new ui::CommandButton(QStringLiteral("Sair"), Frame2);
    ui::move(*Command2, 120, 675, 645, 465);

    connect(this, &Form::loaded, this, [this] { Form_Load(); });
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });

    if (areaPrincipal_) {
        QMdiSubWindow* janela = ui::addToMdiArea(*areaPrincipal_, *this);
        janela->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
    } else {
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    }
}

QWidget* frmCallRelat::JanelaPrincipal() const {
    return areaPrincipal_ ? areaPrincipal_->window() : nullptr;
}

void frmCallRelat::Form_Load() {
    const QPixmap icone =
        FiguraConfigurada(QStringLiteral("IconeForm"), QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(icone);
    DefineFigura(*Command1,
                 FiguraConfigurada(QStringLiteral("BotaoImprimir"), QStringLiteral("Print.gif")));
    DefineFigura(*Command2,
                 FiguraConfigurada(QStringLiteral("BotaoSair"), QStringLiteral("exit.gif")));

    if (areaPrincipal_) {
        QWidget& janela = subWindow() ? static_cast<QWidget&>(*subWindow()) : *this;
        janela.adjustSize();
        ui::setTop(*this, (ui::scaleHeight(*areaPrincipal_) - ui::height(*this)) / 2);
        ui::setLeft(*this, (ui::scaleWidth(*areaPrincipal_) - ui::width(*this)) / 2);
    }

    // The screen is the default at every load.
    Video->setValue(true);
    Impressora->setValue(false);
}

void frmCallRelat::Exibir(const QString& NomeRelat, const QString& Filtro, bool pDrillDownOn,
                          std::optional<ListaRelatorio> Ordens,
                          std::optional<ListaRelatorio> Formulas,
                          std::optional<ListaRelatorio> ProcParametros,
                          std::optional<QString> SQLQuery) {
    SemNegrito(*this);
    SemNegrito(*Frame1);
    SemNegrito(*Video);
    SemNegrito(*Impressora);

    nomeRelat_ = NomeRelat;
    filtro_ = Filtro;
    drillDown_ = pDrillDownOn;
    ordens_ = std::move(Ordens);
    formulas_ = std::move(Formulas);
    procParametros_ = std::move(ProcParametros);
    sqlQuery_ = std::move(SQLQuery);

    showForm();
    setFocus();
}

bool frmCallRelat::Command1_Click() {
    ExecutorRelatorio* executor = objRelatorio();
    if (!executor) {
        Msg().Mensagem(QStringLiteral("O gerador de relatórios não está disponível."), 48);
        return false;
    }

    ChamadaRelatorio chamada;
    chamada.Destino = Video->value() ? DestinoRelatorio::Video : DestinoRelatorio::Impressora;
    chamada.JanelaPai = JanelaPrincipal();
    // The key names a sub-folder of the template folder, ending in a separator when set.
    chamada.NomeRelatorio = LeIni(QStringLiteral("Pasta Relatórios")).toUpper() + nomeRelat_;
    chamada.Selecao = filtro_;
    chamada.Conexao = objCon();
    chamada.DrillDownOn = drillDown_;
    chamada.Ordens = ordens_;
    chamada.TextoFormulas = formulas_;
    chamada.ProcParametros = procParametros_;
    chamada.SQLQuery = sqlQuery_;

    if (chamada.Destino == DestinoRelatorio::Impressora) {
        // A cancelled printer choice runs nothing and leaves the dialog as it was.
        if (!ui::choosePrinter(executor->Impressora(), QStringLiteral("Relatório"))) return false;
        chamada.Impressora = &executor->Impressora();
    }

    QString erro;
    bool executado = false;
    {
        ui::HourglassGuard ampulheta;
        executado = chamada.Destino == DestinoRelatorio::Video ? executor->Visualizar(chamada, erro)
                                                               : executor->Imprimir(chamada, erro);
    }
    if (!executado) {
        if (erro.trimmed().isEmpty()) erro = PegaErro();
        Msg().Mensagem(erro, 48);
        return false;
    }
    unload();
    return true;
}

void frmCallRelat::Command2_Click() { unload(); }

}  // namespace core

#include "forms/clients/frmRELEtiquetaFaturamento.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/frmCallRelat.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modDireitos.h"
#include "platform/db/Resultset.h"
#include "platform/db/SqlLiterals.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace db = platform::db;

namespace {

constexpr double LarguraJanela = 8295;
constexpr double AlturaJanela = 4245;

}  // namespace

frmRELEtiquetaFaturamento::frmRELEtiquetaFaturamento(QMdiArea* area) : Form(nullptr), area_(area) {
    setFixedSize(ui::toPixelsX(LarguraJanela), ui::toPixelsY(AlturaJanela));
    setDeleteOnUnload(true);

    Frame1 = new ui::Frame(this);
    ui::move(*Frame1, 60, 60, 8175, 4125);
    Frame6 = new ui::Frame(Frame1);
    ui::move(*Frame6, 60, 0, 8055, 2970);
    Frame2 = new ui::Frame(QStringLiteral("Data do Faturamento"), Frame6);
    ui::move(*Frame2, 1800, 300, 4545, 1035);
    Label1 = new ui::Label(QStringLiteral("De"), Frame2);
    ui::move(*Label1, 675, 270, 1005, 225);
    DtIni = new ui::DatePicker(Frame2);
    ui::move(*DtIni, 660, 510, 1485, 375);
    Label2 = new ui::Label(QStringLiteral("Até"), Frame2);
    ui::move(*Label2, 2505, 270, 1005, 225);
    DtFim = new ui::DatePicker(Frame2);
    ui::move(*DtFim, 2490, 510, 1485, 375);
    Frame4 = new ui::Frame(QStringLiteral("Restrições"), Frame6);
    ui::move(*Frame4, 1800, 1500, 4545, 1275);
    chkCliente = new ui::CheckBox(QStringLiteral("Definir Cliente"), Frame4);
    ui::move(*chkCliente, 120, 360, 3345, 195);
    cmbCliente = new ui::ComboBox(Frame4, ui::ComboBox::DropDownList);
    ui::move(*cmbCliente, 420, 690, 3945, 345);
    cmbCliente->setEnabled(false);
    Frame7 = new ui::Frame(Frame1);
    ui::move(*Frame7, 60, 3000, 8055, 1080);
    cmdCancelar = new ui::CommandButton(QStringLiteral("&Encerrar"), Frame7);
    ui::move(*cmdCancelar, 5220, 150, 1365, 855);
    cmdProcessar = new ui::CommandButton(QStringLiteral("&Processar"), Frame7);
    ui::move(*cmdProcessar, 6600, 150, 1380, 855);
    setTabOrder(cmdProcessar, cmdCancelar);
    setTabOrder(cmdCancelar, DtFim);
    setTabOrder(DtFim, DtIni);
    setTabOrder(DtIni, chkCliente);
    setTabOrder(chkCliente, cmbCliente);

    connect(this, &Form::loaded, this, [this] { Form_Load(); });
    connect(chkCliente, &QAbstractButton::clicked, this, [this] { chkCliente_Click(); });
    connect(cmdProcessar, &QAbstractButton::clicked, this, [this] { cmdProcessar_Click(); });
    connect(cmdCancelar, &QAbstractButton::clicked, this, [this] { cmdCancelar_Click(); });

    if (area_) {
        QMdiSubWindow* janela = ui::addToMdiArea(*area_, *this);
        janela->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
    }
}

void frmRELEtiquetaFaturamento::Exibir() {
    if (core::LeDireitos(IDRotina, 0, 0) < 2) {
        core::Msg().Mensagem(
            QStringLiteral("Usuário não têm direitos para acessar este formulário."), 48);
        ui::setMousePointer(ui::Pointer::Default);
        unload();
        return;
    }
    showForm();
}

void frmRELEtiquetaFaturamento::Sai() { unload(); }

void frmRELEtiquetaFaturamento::Form_Load() {
    ui::HourglassGuard ampulheta;
    setCaption(core::gTitulo + QStringLiteral("-Etiqueta Faturamento"));
    const QPixmap icone =
        core::FiguraConfigurada(QStringLiteral("IconeForm"), QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(icone);
    core::DefineFigura(*cmdProcessar, core::FiguraConfigurada(QStringLiteral("BotaoImprimir"),
                                                              QStringLiteral("print.gif")));
    core::DefineFigura(*cmdCancelar, core::FiguraConfigurada(QStringLiteral("BotaoSair"),
                                                             QStringLiteral("exit.gif")));
    LoadClienteList();
    if (area_) {
        QWidget& janela = subWindow() ? static_cast<QWidget&>(*subWindow()) : *this;
        janela.adjustSize();
        janela.setFixedSize(janela.size());  // a fixed single border
        ui::setTop(*this, (ui::scaleHeight(*area_) - ui::height(*this)) / 2);
        ui::setLeft(*this, (ui::scaleWidth(*area_) - ui::width(*this)) / 2);
    }
    DtIni->setValue(QDate::currentDate());
    DtFim->setValue(QDate::currentDate());
    cmdProcessar->setFocus();
}

void frmRELEtiquetaFaturamento::LoadClienteList() {
    // The key goes with each name: two clients of one name stay apart.
    std::unique_ptr<db::Resultset> rs;
    cmbCliente->clear();
    if (!core::AbreRS(
            rs,
            QStringLiteral("Select IdCliente, RazaoSocial from CADCliente Order By RazaoSocial")))
        return;  // the driver's message was shown; the labels can still run for every client
    for (; !rs->isEof(); rs->moveNext()) {
        cmbCliente->addItem(core::ParaStr(rs->value(1)));
        cmbCliente->setItemData(cmbCliente->count() - 1, rs->value(0).toInt());
    }
    core::FechaRS(rs);
    cmbCliente->setListIndex(-1);
}

void frmRELEtiquetaFaturamento::chkCliente_Click() {
    cmbCliente->setEnabled(chkCliente->value() == ui::CheckBox::Checked);
}

QString frmRELEtiquetaFaturamento::QueryEtiquetas(const QDate& inicio, const QDate& fim,
                                                  std::optional<qint64> cliente) {
    // The period runs to the last second of its end date, so documents stamped later that day
    // are labelled too.
    QString sql = QStringLiteral(
        " SELECT "
        " vw_EtiquetaFaturamento.RazaoSocial, vw_EtiquetaFaturamento.Endereco, "
        "vw_EtiquetaFaturamento.Municipio, "
        " vw_EtiquetaFaturamento.UF, vw_EtiquetaFaturamento.CEP, vw_EtiquetaFaturamento.Bairro, "
        " vw_EtiquetaFaturamento.Contato, vw_EtiquetaFaturamento.IDCLI, "
        "vw_EtiquetaFaturamento.Ende, "
        " vw_EtiquetaFaturamento.Bairr, vw_EtiquetaFaturamento.ESTD, vw_EtiquetaFaturamento.Muni, "
        " vw_EtiquetaFaturamento.CEP_, vw_EtiquetaFaturamento.CONT "
        " FROM "
        " vw_EtiquetaFaturamento vw_EtiquetaFaturamento "
        "WHERE vw_EtiquetaFaturamento.DataEmissao >= ");
    sql += db::sqlDate(inicio) + QStringLiteral(" And ") +
           QStringLiteral("      vw_EtiquetaFaturamento.DataEmissao <= ") +
           db::sqlDateTime(QDateTime(fim, QTime(23, 59, 59))) + QStringLiteral(" And ") +
           QStringLiteral("      vw_EtiquetaFaturamento.Situacao = 'E' ");
    // The client by its key: a name two clients share would mix their labels.
    if (cliente)
        sql += QStringLiteral(" And vw_EtiquetaFaturamento.IDCLI = ") + db::sqlInteger(*cliente) +
               QLatin1Char(' ');
    sql += QStringLiteral(" ORDER BY vw_EtiquetaFaturamento.NumDocumento ");
    return sql;
}

void frmRELEtiquetaFaturamento::cmdProcessar_Click() {
    std::optional<qint64> cliente;
    if (chkCliente->value() == ui::CheckBox::Checked) {
        const int i = cmbCliente->listIndex();
        // No client chosen selects none, as a name matching no client did.
        cliente = i < 0 ? 0 : qint64(cmbCliente->itemData(i));
    }
    const QString sql = QueryEtiquetas(DtIni->value(), DtFim->value(), cliente);
    if (!relatorio_) relatorio_ = new core::frmCallRelat(area_);
    relatorio_->Exibir(QStringLiteral("EtiquetaFaturamento.RPT"), QString(), false, std::nullopt,
                       std::nullopt, std::nullopt, sql);
}

}  // namespace forms

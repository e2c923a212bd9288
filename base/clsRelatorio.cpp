#include "base/clsRelatorio.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <cmath>

#include "platform/report/PreviewWindow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MousePointer.h"

namespace base {

namespace {

namespace report = platform::report;

// The runner's geometry is in twips at a fixed 15 to a pixel, whatever the screen.
constexpr int TwipsPorPixel = 15;
constexpr int LarguraPrevia = 640;
constexpr int AlturaPrevia = 480;

const QString TituloPrevia = QStringLiteral("Relatório");

// A row counts when both its values hold more than blanks.
bool LinhaConta(const std::pair<QString, QString>& linha) {
    return !linha.first.trimmed().isEmpty() && !linha.second.trimmed().isEmpty();
}

QMdiArea* AreaDe(QWidget* pai) {
    if (!pai) return nullptr;
    if (auto* area = qobject_cast<QMdiArea*>(pai)) return area;
    return pai->findChild<QMdiArea*>();
}

int Pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPorPixel));
}

}  // namespace

void ListaChaveada::Adiciona(const QString& nome, const QString& valor) {
    for (qsizetype i = 0; i < itens_.size(); ++i) {
        if (itens_[i].first.compare(nome, Qt::CaseInsensitive) == 0) {
            itens_.removeAt(i);
            break;
        }
    }
    itens_.append({nome, valor});
}

Relatorio::Relatorio(PerfilRelatorio perfil, QObject* parent) : QObject(parent), perfil_(perfil) {}

Relatorio::~Relatorio() {
    // The preview belongs to its parent window; it must not outlive the runner's connection.
    if (janela_) {
        QObject::disconnect(janela_, nullptr, this, nullptr);
        janela_->unload();
    }
}

QString Relatorio::MensagemSemImpressora() {
    return QStringLiteral(
        "Nenhuma impressora foi definida como padrão no seu computador.\r\n"
        "Instale uma impressora antes de imprimir este documento.");
}

QPrinter& Relatorio::Impressora() {
    if (impressoraExterna_) return *impressoraExterna_;
    if (!impressoraPropria_) impressoraPropria_ = std::make_unique<QPrinter>();
    return *impressoraPropria_;
}

bool Relatorio::HaImpressora() {
    if (contaImpressoras_) return contaImpressoras_() > 0;
    if (!Impressora().outputFileName().isEmpty()) return true;
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool Relatorio::Falha(const QString& texto) {
    ultimoErro_ = texto;
    return false;
}

bool Relatorio::Visualizar(QWidget* hWnd, const QString& NomeRelatorio, const QString& Selecao,
                           bool DrillDownOn, std::optional<ListaRelatorio> Ordens,
                           std::optional<ListaRelatorio> TextoFormulas,
                           std::optional<ListaRelatorio> ProcParametros,
                           std::optional<QString> SQLQuery) {
    return Executa(true, QStringLiteral("Rotina Visualizar "), hWnd, NomeRelatorio, Selecao,
                   DrillDownOn, Ordens, TextoFormulas, ProcParametros, SQLQuery);
}

bool Relatorio::Imprimir(QWidget* hWnd, const QString& NomeRelatorio, const QString& Selecao,
                         bool DrillDownOn, std::optional<ListaRelatorio> Ordens,
                         std::optional<ListaRelatorio> TextoFormulas,
                         std::optional<ListaRelatorio> ProcParametros,
                         std::optional<QString> SQLQuery) {
    return Executa(false, QStringLiteral("Rotina Imprimir "), hWnd, NomeRelatorio, Selecao,
                   DrillDownOn, Ordens, TextoFormulas, ProcParametros, SQLQuery);
}

report::ReportRequest Relatorio::MontaPedido(const QString& NomeRelatorio, const QString& Selecao,
                                             const std::optional<QString>& SQLQuery) const {
    report::ReportRequest pedido;
    pedido.templateName = NomeRelatorio;
    pedido.reportFolder = appPath_;
    pedido.title = TituloPrevia;
    pedido.selection = Selecao;
    pedido.formulas = formulas_.Itens();
    for (const auto& [campo, direcao] : ordens_.Itens())
        pedido.sortFields.append({campo.trimmed(), direcao});
    pedido.procedureParameters = parametros_.Itens();
    // An empty text replaces nothing: the template's own record source stays.
    if (SQLQuery && !SQLQuery->trimmed().isEmpty()) pedido.sqlText = *SQLQuery;
    pedido.connection = conexao_;
    return pedido;
}

// The paper and orientation of the printer reports go to (the default printer unless the
// printer set-up changed it).
void Relatorio::PapelDaImpressora(report::ReportRequest& pedido) {
    const QPageLayout pagina = Impressora().pageLayout();
    if (pagina.pageSize().isValid()) pedido.pageSize = pagina.pageSize();
    pedido.printerOrientation = pagina.orientation() == QPageLayout::Landscape
                                    ? report::Orientation::Landscape
                                    : report::Orientation::Portrait;
}

bool Relatorio::Executa(bool visualizar, const QString& rotulo, QWidget* hWnd,
                        const QString& NomeRelatorio, const QString& Selecao, bool DrillDownOn,
                        const std::optional<ListaRelatorio>& Ordens,
                        const std::optional<ListaRelatorio>& TextoFormulas,
                        const std::optional<ListaRelatorio>& ProcParametros,
                        const std::optional<QString>& SQLQuery) {
    cancelado_ = false;
    // Without a printer nothing prints, and the caller learns it: its dialog stays open. A
    // preview needs no printer.
    if (!visualizar && !HaImpressora()) return Falha(MensagemSemImpressora());

    platform::ui::HourglassGuard ampulheta;
    Fechar();

    if (!conexao_.isOpen())
        return Falha(rotulo + QStringLiteral("Rotina AbreDbRelatorio ") +
                     QStringLiteral("Não há conexão aberta com o banco de dados."));

    ordens_.Limpa();
    if (Ordens)
        for (const auto& linha : *Ordens) {
            if (!LinhaConta(linha)) continue;
            const QString direcao = linha.second.toUpper();
            if (direcao == QLatin1String("ASC") || direcao == QLatin1String("DESC"))
                ordens_.Adiciona(linha.first, direcao);
        }
    formulas_.Limpa();
    if (TextoFormulas)
        for (const auto& linha : *TextoFormulas)
            if (LinhaConta(linha)) formulas_.Adiciona(linha.first, linha.second);
    parametros_.Limpa();
    if (ProcParametros)
        for (const auto& linha : *ProcParametros)
            if (LinhaConta(linha)) parametros_.Adiciona(linha.first, linha.second);

    report::ReportRequest pedido = MontaPedido(NomeRelatorio, Selecao, SQLQuery);
    PapelDaImpressora(pedido);
    pedido.orientationRule =
        visualizar ? report::OrientationRule::Preview : report::OrientationRule::Print;
    QString erro;
    auto documento = report::buildReport(pedido, erro);
    if (!documento) return Falha(rotulo + erro);
    documento_ = documento;

    if (visualizar) {
        ultimoPai_ = hWnd;
        ultimoPedido_ = pedido;
        ultimoDrillDown_ = DrillDownOn;
        if (!AbrePrevia(hWnd, true)) return Falha(rotulo + ultimoErro_);
        return true;
    }

    QPrinter& impressora = Impressora();
    if (perguntaImpressora_ && !platform::ui::choosePrinter(impressora, TituloPrevia)) {
        cancelado_ = true;
        return false;
    }
    if (!report::printReport(*documento_, impressora, erro)) return Falha(rotulo + erro);
    return true;
}

bool Relatorio::AbrePrevia(QWidget* hWnd, bool posicionar) {
    QMdiArea* area = AreaDe(hWnd);
    janela_ = report::showPreview(documento_, area, TituloPrevia);
    if (!janela_) {
        ultimoErro_ = QStringLiteral("A janela do relatório não pôde ser aberta.");
        return false;
    }
    janela_->setGroupTreeVisible(ultimoDrillDown_);
    connect(janela_, &platform::ui::Form::unloading, this, [this](bool& cancelar) {
        if (!cancelar) emit ClosePrintWindow();
    });
    connect(janela_, &report::PreviewWindow::refreshRequested, this, [this] { Atualizar(); });

    if (posicionar) {
        if (perfil_ == PerfilRelatorio::Principal && area) {
            // The main program's preview fills the main window's client area.
            left_ = 0;
            top_ = 0;
            width_ = area->viewport()->width() * TwipsPorPixel;
            height_ = area->viewport()->height() * TwipsPorPixel;
        } else {
            left_ = 0;
            top_ = 0;
            width_ = LarguraPrevia * TwipsPorPixel;
            height_ = AlturaPrevia * TwipsPorPixel;
        }
        MoveJanela();
        RefrescaTamanhoJanela();
    } else {
        MoveJanela();
    }
    return true;
}

bool Relatorio::Atualizar() {
    platform::ui::HourglassGuard ampulheta;
    if (!JanelaAberta() || !ultimoPedido_) return true;
    Fechar();
    // The same request as the first run: its selection (already joined with the template's
    // own), lists and SQL text; only the printer's settings are read again, and they alone
    // decide the orientation.
    PapelDaImpressora(*ultimoPedido_);
    ultimoPedido_->orientationRule = report::OrientationRule::Printer;
    QString erro;
    auto documento = report::buildReport(*ultimoPedido_, erro);
    if (!documento) return Falha(QStringLiteral("Rotina Atualizar ") + erro);
    documento_ = documento;
    if (!AbrePrevia(ultimoPai_, false))
        return Falha(QStringLiteral("Rotina Atualizar ") + ultimoErro_);
    return true;
}

void Relatorio::Fechar() {
    if (!janela_) return;
    platform::report::PreviewWindow* janela = janela_;
    janela_ = nullptr;  // closed from now on, even before the window is gone
    janela->unload();
}

bool Relatorio::JanelaAberta() const { return janela_ && janela_->isLoaded(); }

platform::report::PreviewWindow* Relatorio::Janela() const {
    return JanelaAberta() ? janela_.data() : nullptr;
}

QWidget* Relatorio::Moldura() const {
    if (!JanelaAberta()) return nullptr;
    if (QMdiSubWindow* sub = janela_->subWindow()) return sub;
    return janela_.data();
}

bool Relatorio::RefrescaTamanhoJanela() {
    QWidget* moldura = Moldura();
    if (!moldura) return false;
    const QRect normal = moldura->isMaximized() || moldura->isMinimized()
                             ? moldura->normalGeometry()
                             : moldura->geometry();
    const QRect r = normal.isValid() ? normal : moldura->geometry();
    top_ = r.top() * TwipsPorPixel;
    left_ = r.left() * TwipsPorPixel;
    height_ = r.height() * TwipsPorPixel;
    width_ = r.width() * TwipsPorPixel;
    return true;
}

void Relatorio::MoveJanela() {
    QWidget* moldura = Moldura();
    if (!moldura) return;
    moldura->setGeometry(Pixels(left_), Pixels(top_), Pixels(width_), Pixels(height_));
}

void Relatorio::setLeft(int twips) {
    if (!RefrescaTamanhoJanela()) return;
    left_ = twips;
    MoveJanela();
}

void Relatorio::setTop(int twips) {
    if (!RefrescaTamanhoJanela()) return;
    top_ = twips;
    MoveJanela();
}

void Relatorio::setWidth(int twips) {
    if (!RefrescaTamanhoJanela()) return;
    width_ = twips;
    MoveJanela();
}

void Relatorio::setHeight(int twips) {
    if (!RefrescaTamanhoJanela()) return;
    height_ = twips;
    MoveJanela();
}

int Relatorio::WindowState() const {
    QWidget* moldura = Moldura();
    if (!moldura) return 0;
    if (moldura->isMaximized()) return 2;
    if (moldura->isMinimized()) return 1;
    return 0;
}

void Relatorio::setWindowState(int estado) {
    QWidget* moldura = Moldura();
    if (!moldura) return;
    switch (estado) {
        case 2:
            moldura->showMaximized();
            break;
        case 1:
            moldura->showMinimized();
            break;
        case 0:
            moldura->showNormal();
            break;
        default:
            break;
    }
}

}  // namespace base

#include "core/frmListagem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <cmath>

#include "core/FormularioCadastro.h"
#include "core/clsFuncoes.h"
#include "core/modConversao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"

namespace core {

namespace ui = platform::ui;
namespace db = platform::db;

namespace {

// Design sizes, in twips.
constexpr double kAlturaTopo = 435;
constexpr double kAlturaRodape = 585;
constexpr double kAlturaRodapeModal = 465;
constexpr double kLarguraBotaoSair = 1395;
constexpr double kAlturaMinimaLinha = 315;
constexpr double kMargemRolagem = 240;

// Whole number with halves to the even neighbour, as the original's conversions round.
int ArredondaPar(double valor) { return int(std::nearbyint(valor)); }

bool EhInsercao(const QString& coluna) { return coluna.left(8) == QLatin1String("Insercao"); }

// The value written with the mask that follows the marker (numbers and dates).
QString AplicaMascara(const QVariant& valor, const QString& mascara) {
    if (valor.isNull()) return {};
    clsFuncoes funcoes;
    const QString texto = funcoes.fmt(valor, mascara);
    if (!texto.isEmpty() || valor.typeId() != QMetaType::QString) return texto;
    return valor.toString();
}

QPixmap Marcador() {
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::darkBlue);
    painter.setPen(Qt::NoPen);
    const QPointF seta[3] = {{1, 1}, {9, 5}, {1, 9}};
    painter.drawPolygon(seta, 3);
    return pixmap;
}

}  // namespace

frmListagem::frmListagem(QMdiArea* area) : ui::Form(nullptr), modal_(false), area_(area) {
    Monta();
    if (area_) ui::addToMdiArea(*area_, *this);
}

frmListagem::frmListagem(Modal, QWidget* owner) : ui::Form(owner), modal_(true), dono_(owner) {
    setWindowFlags(Qt::Dialog);
    Monta();
}

frmListagem::~frmListagem() = default;

void frmListagem::Monta() {
    setCaption(QStringLiteral("listagem"));
    setHelpContextID(1005);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setKeyPreview(true);

    picture1_ = new ui::PictureBox(this);
    picture1_->setBorderStyle(0);
    picPainel_ = new ui::PictureBox(this);
    picPainel_->setBorderStyle(0);

    static const QStyle::StandardPixmap figuras[7] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_ArrowLeft,
        QStyle::SP_ArrowRight,        QStyle::SP_MediaSeekForward,  QStyle::SP_MediaSkipForward,
        QStyle::SP_DialogCloseButton};
    static const char* dicas[7] = {"Primeiro",       "Página Anterior", "Anterior", "Próximo",
                                   "Próxima Página", "Último",          "Sair"};
    for (int i = 0; i < 7; ++i) {
        QWidget* painel = (modal_ || i == 6) ? picPainel_ : picture1_;
        auto* botao = new ui::CommandButton(painel);
        botao->setPicture(style()->standardIcon(figuras[i]).pixmap(16, 16));
        botao->setToolTip(QString::fromUtf8(dicas[i]));
        botao->setFocusPolicy(Qt::TabFocus);
        cmdBotoes_[size_t(i)] = botao;
        connect(botao, &QAbstractButton::clicked, this, [this, i] { Pagina(i); });
        if (modal_)
            ui::move(*botao, 0, 30, 450, 375);
        else if (i < 6)
            ui::move(*botao, 180 + 450 * i, 30, 450, 375);
        else
            ui::move(*botao, 0, 30, kLarguraBotaoSair, 525);
    }

    grdLista_ = new ui::Grid(this);
    grdLista_->setCols(1);
    grdLista_->setRows(1);
    grdLista_->setFixedCols(0);
    grdLista_->setFixedRows(1);
    grdLista_->setRowHeightMin(kAlturaMinimaLinha);
    grdLista_->setScrollBars(ui::Grid::ScrollHorizontal);
    grdLista_->setAllowUserResizing(ui::Grid::ResizeColumns);
    grdLista_->setFocusRect(0);
    grdLista_->setHighLight(ui::Grid::HighlightNever);
    grdLista_->setGridLines(modal_ ? ui::Grid::GridRaised : ui::Grid::GridNone);
    if (modal_) {
        ui::move(*grdLista_, 220, 0, 7750, 4875);
    } else {
        ui::move(*grdLista_, 210, 660, 7755, 4365);
        hScroll_ = new ui::HScrollBar(this);
        ui::move(*hScroll_, 180, 450, 7785, 225);
        connect(hScroll_, &ui::ScrollBar::changed, this, [this] { ColunaEsquerda(); });
    }
    connect(grdLista_, &ui::Grid::clicked, this, [this] { CliqueLinha(); });

    imgPosicao_ = new ui::Image(this);
    imgPosicao_->setPicture(Marcador());
    imgPosicao_->setToolTip(QStringLiteral("Linha Corrente."));
    ui::move(*imgPosicao_, 0, 0, 150, 150);
    imgPosicao_->hide();

    // Keys reach the window before its controls.
    auto atalho = [this](const QKeySequence& tecla, int botao) {
        auto* s = new QShortcut(tecla, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, botao] { Pagina(botao); });
    };
    atalho(QKeySequence(Qt::Key_Escape), 6);
    if (!modal_) {
        atalho(QKeySequence(Qt::CTRL | Qt::Key_Z), 0);
        atalho(QKeySequence(Qt::CTRL | Qt::Key_A), 2);
        atalho(QKeySequence(Qt::CTRL | Qt::Key_S), 3);
        atalho(QKeySequence(Qt::CTRL | Qt::Key_X), 5);
        atalho(QKeySequence(Qt::CTRL | Qt::Key_Q), 6);
    }

    connect(this, &ui::Form::loaded, this, [this] { TamanhoOriginal(); });
    connect(this, &ui::Form::resized, this, [this] { Dispoe(); });
    connect(this, &ui::Form::activated, this, [this] { Ativada(); });
    connect(this, &ui::Form::deactivated, this, [this] { Desativada(); });
    // Closing from the title bar only hides the window; it keeps its list.
    connect(this, &ui::Form::queryUnload, this, [this](bool& cancel, int mode) {
        if (mode != ui::Form::FormControlMenu) return;
        cancel = true;
        hideForm();
    });

    if (modal_)
        resize(ui::toPixelsX(7965), ui::toPixelsY(5220));
    else
        resize(ui::toPixelsX(7980), ui::toPixelsY(5610));
    Dispoe();
}

void frmListagem::Dispoe() {
    if (formState() == ui::Form::Minimized) return;
    const double larguraInterna = ui::scaleWidth(*this);
    const double alturaInterna = ui::scaleHeight(*this);
    const double rodape = modal_ ? kAlturaRodapeModal : kAlturaRodape;
    ui::move(*picture1_, 0, 0, larguraInterna, modal_ ? 0 : kAlturaTopo);
    picture1_->setVisible(!modal_);
    ui::move(*picPainel_, 0, std::max(0.0, alturaInterna - rodape), larguraInterna, rodape);

    if (modal_) {
        // The buttons centred in the panel, 10 twips apart; from the left edge when they do
        // not fit.
        double total = 0;
        for (auto* b : cmdBotoes_) total += ui::width(*b) + 10;
        total -= 10;
        double x = std::max(0.0, (larguraInterna - total) / 2);
        for (auto* b : cmdBotoes_) {
            ui::setLeft(*b, x);
            ui::setTop(*b, (rodape - ui::height(*b)) / 2);
            x += ui::width(*b) + 10;
        }
    } else {
        ui::setLeft(*cmdBotoes_[6], larguraInterna - (kLarguraBotaoSair + 10));
    }

    ui::setWidth(*grdLista_, std::max(0.0, larguraInterna - ui::left(*grdLista_)));
    const double disponivel = alturaInterna - rodape - ui::top(*grdLista_);
    const bool mudou = ui::toPixelsY(disponivel) != ui::toPixelsY(ui::height(*grdLista_));
    if (mudou) ui::setHeight(*grdLista_, disponivel > 0 ? disponivel : 0);
    if (hScroll_) ui::setWidth(*hScroll_, ui::width(*grdLista_));

    if (criado_ && (!modal_ || mudou)) SegueLista();
}

bool frmListagem::CriaLista(const QString& Titulo, core::FormularioCadastro& ObjForm,
                            db::Resultset* objRS, const ListaCampos& sCol) {
    grdLista_->setRedraw(false);
    criado_ = false;
    posicaoDono_ = db::kNoBookmark;
    posicaoLista_ = db::kNoBookmark;
    flagDono_ = false;
    erro_.clear();
    auto falha = [this](const QString& texto) {
        erro_ = texto;
        grdLista_->setRedraw(true);
        return false;
    };

    setCaption(QStringLiteral("Listagem ") + Titulo);
    QFont fonte = font();
    fonte.setBold(false);
    setFont(fonte);
    grdLista_->setFont(fonte);

    if (sCol.isEmpty()) return falha(QStringLiteral("A lista não tem colunas."));
    if (!objRS || !objRS->isOpen())
        return falha(QStringLiteral("O resultset da listagem não está aberto."));
    for (const CampoLista& c : sCol)
        if (!EhInsercao(c.Coluna) && objRS->columnIndex(c.Coluna) < 0)
            return falha(QStringLiteral("Coluna inexistente no resultset: %1").arg(c.Coluna));

    const int n = int(sCol.size()) - 1;
    comDireito_ = std::any_of(sCol.begin(), sCol.end(),
                              [](const CampoLista& c) { return c.Direito.has_value(); });
    largurasAplicadas_.assign(size_t(n + 1), 0);
    largurasCabecalho_.assign(size_t(n + 1), 0);
    largurasDados_.assign(size_t(n + 1), 0);
    cabecalhos_.assign(size_t(n + 1), {});
    campos_ = sCol;

    formulario_ = &ObjForm;
    rs_ = objRS;
    if (!rs_->isBof() && !rs_->isEof()) {
        posicaoDono_ = rs_->bookmark();
        flagDono_ = true;
    }
    rs_->moveFirst();
    posicaoLista_ = MarcaAtual();

    grdLista_->setCols(n + 1);
    MontaCabecalhos();
    grdLista_->setRows(linhasCabecalho_ + 1);
    grdLista_->setFixedRows(linhasCabecalho_);
    grdLista_->setRows(linhasCabecalho_);
    grdLista_->setMergeCells(ui::Grid::MergeRestrictRows);
    for (int i = 0; i < linhasCabecalho_; ++i) grdLista_->setMergeRow(i, true);

    // Suffixes keep cells of a lower heading row from merging across a boundary above.
    QString sufixo1, sufixo2;
    for (int u = 0; u <= n; ++u) {
        const auto& cab = cabecalhos_[size_t(u)];
        if (u > 0) {
            const auto& anterior = cabecalhos_[size_t(u - 1)];
            if (linhasCabecalho_ >= 2 && anterior[0] != cab[0]) sufixo1 += QLatin1Char(' ');
            if (linhasCabecalho_ == 3 && anterior[1] != cab[1]) sufixo2 += QLatin1Char(' ');
        }
        if (linhasCabecalho_ >= 1) grdLista_->setTextMatrix(0, u, cab[0]);
        if (linhasCabecalho_ >= 2) grdLista_->setTextMatrix(1, u, cab[1] + sufixo1);
        if (linhasCabecalho_ >= 3) grdLista_->setTextMatrix(2, u, cab[2] + sufixo1 + sufixo2);

        const QString baixo = linhasCabecalho_ > 0 ? cab[size_t(linhasCabecalho_ - 1)] : QString();
        largurasCabecalho_[size_t(u)] =
            Maior(qint16(largurasCabecalho_[size_t(u)]), qint16(LarguraTexto(baixo)));
        grdLista_->setFixedAlignment(u, ui::Grid::LeftCenter);
        const CampoLista& c = sCol[u];
        grdLista_->setColAlignment(u, c.Formato.startsWith(QLatin1Char('>')) && c.PrimeiroCombo < 0
                                          ? ui::Grid::RightCenter
                                          : ui::Grid::LeftCenter);
    }
    if (hScroll_) {
        hScroll_->setMin(0);
        hScroll_->setMax(n + 1);
    }

    if (!modal_ && !isVisible()) {
        const bool primeira = !isLoaded();
        showForm();
        // An MDI child gets its size when its frame is first shown.
        setFormState(ui::Form::Normal);
        if (primeira) TamanhoOriginal();
        QApplication::processEvents();
    }
    grdLista_->setRedraw(true);
    SegueLista();
    criado_ = true;
    return true;
}

void frmListagem::MontaCabecalhos() {
    for (size_t u = 0; u < cabecalhos_.size(); ++u) {
        auto& cab = cabecalhos_[u];
        cab = {};
        const QStringList partes = campos_[qsizetype(u)].Descricao.split(QLatin1Char('|'));
        int linha = 2;
        for (qsizetype p = partes.size() - 1; p >= 0 && linha >= 0; --p, --linha)
            cab[size_t(linha)] = partes[p].trimmed();
    }
    linhasCabecalho_ = 3;
    int i = 0;
    while (i < linhasCabecalho_) {
        const bool vazia = std::all_of(cabecalhos_.begin(), cabecalhos_.end(),
                                       [i](const auto& cab) { return cab[size_t(i)].isEmpty(); });
        if (!vazia) {
            ++i;
            continue;
        }
        for (auto& cab : cabecalhos_)
            for (int r = i; r < 3; ++r) cab[size_t(r)] = cab[size_t(r + 1)];
        --linhasCabecalho_;
    }
}

int frmListagem::LarguraTexto(const QString& texto) const {
    const int pixels = QFontMetrics(font()).horizontalAdvance(texto + QLatin1Char('W'));
    return int(std::lround(ui::toTwipsX(pixels)));
}

db::Bookmark frmListagem::MarcaAtual() const {
    if (!rs_ || rs_->isBof() || rs_->isEof()) return db::kNoBookmark;
    return rs_->bookmark();
}

int frmListagem::TamanhoPagina() const {
    const double linha = grdLista_->gridLineWidth() * ui::twipsPerPixelY();
    double colunas = linha;
    for (int c = 0; c < grdLista_->cols(); ++c) colunas += grdLista_->colWidth(c) + linha;
    const double rolagem = ui::width(*grdLista_) <= colunas ? kMargemRolagem : 0;
    const int tamanho = ArredondaPar((ui::height(*grdLista_) - linha - rolagem) /
                                         (grdLista_->rowHeightMin() + linha) -
                                     linhasCabecalho_);
    return tamanho < 1 ? 1 : tamanho;
}

// The modal twin's step for the page buttons.
int frmListagem::PassoPaginaModal() const {
    const double linha = grdLista_->gridLineWidth() * ui::twipsPerPixelY();
    double colunas = 0;
    for (int c = 0; c < grdLista_->cols(); ++c) colunas += grdLista_->colWidth(c);
    const double altura0 = grdLista_->rows() > 0 ? grdLista_->rowHeight(0) : kAlturaMinimaLinha;
    double passo = ui::height(*grdLista_) / (altura0 + linha) - linhasCabecalho_;
    if (colunas > ui::width(*grdLista_)) passo -= 1;
    const int resultado = ArredondaPar(passo);
    return resultado < 1 ? 1 : resultado;
}

QString frmListagem::TextoCelula(int j) {
    const CampoLista& c = campos_[j];
    if (comDireito_ && c.Direito.value_or(255) <= 1) return {};
    const bool insercao = EhInsercao(c.Coluna);
    QVariant valor;
    if (insercao) {
        if (formulario_) valor = formulario_->CalculaInsercao(c.Coluna).value_or(QVariant());
    } else {
        valor = rs_->value(c.Coluna);
    }

    QString texto;
    const QString formato = c.Formato.trimmed();
    if (formato.size() > 1) {
        texto = AplicaMascara(valor, formato.mid(1));
    } else if (c.Formato.startsWith(QLatin1Char('\\'))) {
        texto.clear();
    } else if (!valor.isNull()) {
        texto = valor.toString();
        // Long texts show their beginning only, as the original read them in chunks.
        if (!insercao && texto.size() > 255) texto.truncate(255);
    }

    const QVariant chave = insercao ? valor : QVariant(ParaStr(valor));
    for (const qint16 tabela : {c.PrimeiroCombo, c.SegundoCombo}) {
        if (tabela < 0) continue;
        const QString descricao =
            formulario_ ? formulario_->PegaDescr(tabela, chave).value_or(QString()) : QString();
        texto = texto.trimmed().isEmpty() ? descricao : texto + QStringLiteral(" - ") + descricao;
    }
    return texto;
}

void frmListagem::AplicaLarguras() {
    for (int k = 0; k < grdLista_->cols() && size_t(k) < largurasAplicadas_.size(); ++k) {
        const int aplicada = largurasAplicadas_[size_t(k)];
        // A width the user dragged differs from the one we gave: it stays.
        if (aplicada != 0 && ui::toPixelsX(grdLista_->colWidth(k)) != ui::toPixelsX(aplicada))
            continue;
        const int largura = std::max(largurasDados_[size_t(k)], largurasCabecalho_[size_t(k)]);
        grdLista_->setColWidth(k, largura);
        largurasAplicadas_[size_t(k)] = largura;
    }
}

void frmListagem::SegueLista() {
    if (!rs_) return;
    grdLista_->setRedraw(false);
    grdLista_->setRows(linhasCabecalho_);
    posicoesPagina_.clear();
    // Off the rows (the owner's cursor may stand there) only the headings show.
    if (!rs_->isEof() && !rs_->isBof()) {
        const int tamanho = TamanhoPagina();
        posicoesPagina_.assign(size_t(tamanho + 1), db::kNoBookmark);
        const db::Bookmark inicio = rs_->bookmark();
        int k = 0;
        while (!rs_->isEof() && k < tamanho) {
            // A row another user deleted meanwhile is not listed.
            if (rs_->rowDeleted()) {
                if (!rs_->moveNext()) break;
                continue;
            }
            QStringList celulas;
            for (int j = 0; j < campos_.size(); ++j) {
                const QString texto = TextoCelula(j);
                celulas << texto;
                const int largura = LarguraTexto(texto.trimmed());
                if (largura > largurasDados_[size_t(j)]) largurasDados_[size_t(j)] = largura;
            }
            AplicaLarguras();
            grdLista_->addItem(celulas.join(QLatin1Char('\t')));
            posicoesPagina_[size_t(k)] = rs_->bookmark();
            ++k;
            if (!rs_->moveNext()) break;
        }
        rs_->setBookmark(inicio);
        posicaoLista_ = inicio;
    }
    // Headings get their widths even on an empty page.
    AplicaLarguras();
    imgPosicao_->hide();
    grdLista_->setRedraw(true);
}

void frmListagem::Pagina(int index) {
    if (index == 6) {
        if (isVisible()) hideForm();
        return;
    }
    if (!criado_ || !rs_ || !rs_->isOpen()) return;
    // The page buttons start from the shown page.
    if (posicaoLista_ != db::kNoBookmark && rs_->bookmark() != posicaoLista_)
        rs_->setBookmark(posicaoLista_);
    const int n =
        (modal_ && (index == 1 || index == 4 || index == 5)) ? PassoPaginaModal() : TamanhoPagina();
    switch (index) {
        case 0:
            rs_->moveFirst();
            break;
        case 1:
            rs_->move(-n);
            if (rs_->isBof()) rs_->moveFirst();
            break;
        case 2:
            rs_->movePrevious();
            if (rs_->isBof()) {
                rs_->moveNext();
                return;
            }
            break;
        case 3:
            rs_->moveNext();
            if (rs_->isEof()) {
                rs_->movePrevious();
                return;
            }
            break;
        case 4: {
            const db::Bookmark marca = rs_->bookmark();
            if (marca == db::kNoBookmark) return;
            rs_->move(n);
            if (rs_->isEof()) {
                rs_->setBookmark(marca);
                return;
            }
            break;
        }
        case 5:
            rs_->moveLast();
            if (n > 1) rs_->move(-(n - 1));
            if (rs_->isBof()) rs_->moveFirst();
            break;
        default:
            return;
    }
    SegueLista();
}

void frmListagem::CliqueLinha() {
    const int linha = grdLista_->mouseRow();
    const int indice = linha - linhasCabecalho_;
    if (linha < linhasCabecalho_ || !rs_ || indice < 0 ||
        size_t(indice) >= posicoesPagina_.size() ||
        posicoesPagina_[size_t(indice)] == db::kNoBookmark) {
        ui::setTop(*imgPosicao_, 0);
        imgPosicao_->hide();
        return;
    }
    const db::Bookmark inicio = rs_->bookmark();
    rs_->setBookmark(posicoesPagina_[size_t(indice)]);
    posicaoDono_ = rs_->bookmark();
    if (formulario_) formulario_->LerTela();
    // The marker's lower edge meets the row's lower edge.
    const QRect celula = grdLista_->cellRect(linha, 0);
    const double fundo =
        ui::top(*grdLista_) + ui::toTwipsY(celula.isEmpty() ? 0 : celula.bottom() + 1);
    ui::setTop(*imgPosicao_, fundo - ui::height(*imgPosicao_));
    ui::setLeft(*imgPosicao_, std::max(0.0, ui::left(*grdLista_) - ui::width(*imgPosicao_)));
    imgPosicao_->show();
    imgPosicao_->raise();
    if (inicio != db::kNoBookmark) rs_->setBookmark(inicio);
}

void frmListagem::Ativada() {
    if (!criado_ || !rs_ || !rs_->isOpen()) return;
    if (!flagDono_) {
        posicaoDono_ = MarcaAtual();
        flagDono_ = posicaoDono_ != db::kNoBookmark;
    }
    if (posicaoLista_ != db::kNoBookmark) rs_->setBookmark(posicaoLista_);
}

void frmListagem::Desativada() {
    if (!criado_ || !rs_ || !rs_->isOpen()) return;
    posicaoLista_ = MarcaAtual();
    if (posicaoDono_ != db::kNoBookmark) rs_->setBookmark(posicaoDono_);
    flagDono_ = false;
    imgPosicao_->hide();
}

void frmListagem::ColunaEsquerda() {
    const int coluna = hScroll_ ? hScroll_->value() : 0;
    if (coluna < 0 || coluna >= grdLista_->cols()) return;
    QTableView* vista = grdLista_->view();
    QScrollBar* barra = vista->horizontalScrollBar();
    barra->setValue(vista->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel
                        ? vista->horizontalHeader()->sectionPosition(coluna)
                        : coluna);
}

QSize frmListagem::AreaPrincipal() const {
    if (area_ && area_->viewport()) return area_->viewport()->size();
    if (dono_) return dono_->size();
    if (const QScreen* tela = screen()) return tela->availableGeometry().size();
    return size();
}

bool frmListagem::TamanhoOriginal() {
    const QSize area = AreaPrincipal();
    const double larguraInterna = ui::toTwipsX(area.width());
    const double alturaInterna = ui::toTwipsY(area.height());
    const double altura = ArredondaPar(alturaInterna - 60);
    const double largura = ArredondaPar(larguraInterna - 60);
    if (modal_) {
        ui::setHeight(*this, altura);
        ui::setWidth(*this, largura);
        return true;
    }
    ui::move(*this, ArredondaPar((larguraInterna - largura) / 2),
             ArredondaPar((alturaInterna - altura) / 2), largura, altura);
    return true;
}

}  // namespace core

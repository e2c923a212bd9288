// The grid layout of the maintenance form: the screen, the grid's columns, the page of rows
// paged by bookmarks (CarregaGrade), the fields laid over the row being edited, the row chosen
// with the mouse and the reloads when the panel changes height.
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modCombos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modLayout.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace db = platform::db;

namespace {

constexpr double AlturaCampo = 315;

// The grid's text while browsing, and greyed while the fields edit a row over it.
QColor CorTextoNormal() { return QApplication::palette().color(QPalette::ButtonText); }
QColor CorTextoInativo() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}
// Grid lines in the window's own colour, so that none shows.
QColor CorJanela() { return QApplication::palette().color(QPalette::Base); }

// The current-row marker: a small arrow pointing at the row.
QPixmap FiguraPosicao() {
    QPixmap figura(10, 10);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QApplication::palette().color(QPalette::WindowText));
    const QPointF seta[] = {{1, 1}, {9, 5}, {1, 9}};
    pintor.drawPolygon(seta, 3);
    return figura;
}

}  // namespace

// ---- Screen ----

void FormularioPadrao::MontaGrade() {
    // The window's frame takes about 125 x 510 twips of the design size.
    const double largura = def_.Largura > 0 ? def_.Largura - 125 : 11725;
    const double altura = def_.Altura > 0 ? def_.Altura - 510 : 6630;
    resize(ui::toPixelsX(largura), ui::toPixelsY(altura));

    picFerramenta_ = new ui::PictureBox(this);
    picFerramenta_->setObjectName(QStringLiteral("picFerramenta"));
    ui::move(*picFerramenta_, 0, 0, largura, 465);

    // The viewport, with the panel that slides sideways in it, and the bottom bar.
    const double barraInferior = 665 + AlturaBotoesFixos();
    const double alturaVista = qMax(0.0, altura - 480 - barraInferior - 265);
    auto* viewport = new ui::PictureBox(this);
    picPaineis_.add(0, viewport);
    ui::move(*viewport, 220, 480, qMax(0.0, largura - 230), alturaVista);
    auto* painel = new ui::PictureBox(viewport);
    picPaineis_.add(1, painel);
    ui::move(*painel, 0, 0, def_.PainelCampos.Largura > 0 ? def_.PainelCampos.Largura : 1000,
             alturaVista);
    auto* barra = new ui::PictureBox(this);
    picPaineis_.add(2, barra);
    ui::move(*barra, 0, altura - barraInferior, largura, barraInferior);
    picFerramenta_->setBorderStyle(0);
    for (auto [i, p] : picPaineis_.items()) p->setBorderStyle(0);

    hscBarra_ = new ui::HScrollBar(this);
    hscBarra_->setObjectName(QStringLiteral("hscBarra"));
    ui::move(*hscBarra_, 220, 480 + alturaVista + 30, qMax(0.0, largura - 230), 255);
    vscBarra_ = new ui::VScrollBar(this);  // the record layout's bar; never shown here
    vscBarra_->setVisible(false);

    imgPosicao_ = new ui::PictureBox(this);
    imgPosicao_->setObjectName(QStringLiteral("imgPosicao"));
    imgPosicao_->setBorderStyle(0);
    imgPosicao_->setToolTip(QStringLiteral("Linha Corrente."));
    imgPosicao_->setPicture(FiguraPosicao());
    ui::move(*imgPosicao_, 0, 0, 150, 150);
    imgPosicao_->setVisible(false);

    // The grid first, so that the fields and markers lie above it.
    const int fixas = qBound(1, def_.LinhasFixas, 2);
    def_.LinhasFixas = fixas;
    flxGrade_ = new ui::Grid(painel);
    flxGrade_->setObjectName(QStringLiteral("flxGrade"));
    ui::Grid& g = *flxGrade_;
    MontaColunas();
    g.setFixedCols(0);
    g.setCols(qMax(1, int(colunas_.size())));
    g.setRows(fixas + 1);
    g.setFixedRows(fixas);
    g.setRows(fixas);
    g.setBorderStyle(0);
    g.setRowHeightMin(AlturaCampo);
    g.setSelectionMode(ui::Grid::SelectionByRow);
    g.setFocusRect(0);
    g.setHighLight(ui::Grid::HighlightNever);
    g.setScrollBars(ui::Grid::ScrollNone);
    g.setAllowUserResizing(ui::Grid::ResizeNone);
    g.setGridLines(ui::Grid::GridFlat);
    g.setGridColor(CorJanela());
    g.setBackColorBkg(CorJanela());
    g.setMergeCells(ui::Grid::MergeRestrictRows);
    g.setForeColor(CorTextoNormal());
    ui::move(g, 0, 0, ui::width(*painel), alturaVista);

    MontaBotoes();
    MontaCamposGrade();
    LigaEventos();
    TravaTela();
    for (auto [i, p] : picIndicadores_.items()) p->setVisible(false);
}

void FormularioPadrao::MontaColunas() {
    colunas_.clear();
    for (int i = 0; i < def_.Campos.size(); ++i) {
        if (!def_.Campos[i].NaGrade) continue;
        colunas_.push_back({i, -1});
        for (int k : def_.ConsultasDoCampo(i))
            if (def_.Consultas[k].LarguraColuna > 0) colunas_.push_back({i, k});
    }
}

void FormularioPadrao::MontaCamposGrade() {
    QWidget* painel = picPaineis_.at(1);
    QList<QWidget*> ordem{flxGrade_};
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        auto* caixa = new ui::TextBox(painel);
        caixa->setObjectName(QStringLiteral("txtCampos%1").arg(i));
        txtCampos_.add(i, caixa);
        // The code box of a field chosen in a list, and a field without a column, never come
        // into view: the list stands in the column. Every control waits above the panel until
        // it is laid over a row.
        const bool foraDeVista = c.SomenteConsulta || !c.NaGrade;
        ui::move(*caixa, foraDeVista ? -5640 : 0, -AlturaCampo, c.LarguraColuna, AlturaCampo);
        if (c.Tamanho > 0) caixa->setMaxLength(c.Tamanho);
        if (Numerica(c.familia)) caixa->setAlignment(ui::TextBox::AlignRight);
        if (!c.MascaraCaracteres.isEmpty()) core::DefineMascara(*caixa, c.MascaraCaracteres);
        if (c.SomenteConsulta)
            caixa->setFocusPolicy(Qt::NoFocus);
        else
            ordem << caixa;
        for (int k : def_.ConsultasDoCampo(i)) {
            auto* lista = new ui::ComboBox(painel);
            lista->setObjectName(QStringLiteral("cmbTabelas%1").arg(k));
            cmbTabelas_.add(k, lista);
            ui::move(*lista, 0, -AlturaCampo, c.LarguraColuna, AlturaCampo);
            ordem << lista;
        }
        // The end of the range while filtering: under the field, one row lower.
        if (c.Intervalo) {
            auto* faixa = new ui::TextBox(painel);
            faixa->setObjectName(QStringLiteral("txtCampos2_%1").arg(i));
            txtCampos2_.add(i, faixa);
            ui::move(*faixa, 0, -AlturaCampo, c.LarguraColuna, AlturaCampo);
            if (c.Tamanho > 0) faixa->setMaxLength(c.Tamanho);
            if (Numerica(c.familia)) faixa->setAlignment(ui::TextBox::AlignRight);
            ordem << faixa;
        }
        auto* marca = new ui::PictureBox(painel);
        marca->setBorderStyle(0);
        picIndicadores_.add(i, marca);
        // In the last header row, over the start of the column's caption.
        ui::move(*marca, 0, (def_.LinhasFixas - 1) * AlturaCampo + 82, 150, 150);
    }
    for (int k = 0; k < def_.Consultas.size(); ++k) {
        if (cmbTabelas_.at(k)) continue;
        auto* lista = new ui::ComboBox(painel);  // a list without a column of its own
        cmbTabelas_.add(k, lista);
        ui::move(*lista, -5640, -AlturaCampo, 1000, AlturaCampo);
    }
    for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

QWidget* FormularioPadrao::ControleColuna(int campo) const {
    const QList<int> consultas = def_.ConsultasDoCampo(campo);
    if (def_.Campos[campo].SomenteConsulta && !consultas.isEmpty())
        return cmbTabelas_.at(consultas.first());
    return txtCampos_.at(campo);
}

QList<QWidget*> FormularioPadrao::ControlesColuna(const ColunaGrade& coluna) const {
    if (coluna.Consulta >= 0) return {cmbTabelas_.at(coluna.Consulta)};
    QList<QWidget*> controles{ControleColuna(coluna.Campo)};
    if (auto* faixa = txtCampos2_.at(coluna.Campo)) controles << faixa;
    return controles;
}

void FormularioPadrao::CriaGrade() {
    if (Antes(Evento::AntesCriaGrade)) return;
    ui::PictureBox& painel = *picPaineis_.at(1);
    ui::Grid& g = *flxGrade_;
    ui::setWidth(g, ui::scaleWidth(painel));
    ui::setHeight(g, ui::scaleHeight(painel));
    const int fixas = def_.LinhasFixas;
    g.setRows(fixas);
    for (int h = 0; h < fixas; ++h) g.setMergeRow(h, true);
    for (int c = 0; c < int(colunas_.size()); ++c) {
        const Campo& campo = def_.Campos[colunas_[size_t(c)].Campo];
        const int k = colunas_[size_t(c)].Consulta;
        QStringList cabecalho = campo.Cabecalho.isEmpty()
                                    ? QStringList{QStringLiteral("   ") + campo.Rotulo}
                                    : campo.Cabecalho;
        if (k >= 0) {
            const Consulta& q = def_.Consultas[k];
            g.setColWidth(c, q.LarguraColuna);
            g.setColAlignment(c, ui::Grid::LeftCenter);
            if (!q.Cabecalho.isEmpty()) cabecalho = q.Cabecalho;
        } else {
            g.setColWidth(c, campo.LarguraColuna);
            g.setColAlignment(c, campo.AlinhamentoColuna);
        }
        g.setFixedAlignment(c, ui::Grid::LeftCenter);
        for (int h = 0; h < fixas; ++h) g.setTextMatrix(h, c, cabecalho.value(h, cabecalho.last()));
    }
    // Each control under its column, a field's marker over the blanks that start the caption of
    // its first column.
    const double brancos =
        ui::toTwipsX(QFontMetrics(font()).horizontalAdvance(QStringLiteral("    ")));
    double esquerda = 0;
    for (int c = 0; c < int(colunas_.size()); ++c) {
        const ColunaGrade& coluna = colunas_[size_t(c)];
        if (coluna.Consulta < 0) {
            auto* marca = picIndicadores_.at(coluna.Campo);
            ui::setLeft(*marca, esquerda + (brancos - ui::width(*marca)) / 2);
        }
        for (QWidget* controle : ControlesColuna(coluna)) {
            ui::setLeft(*controle, esquerda);
            ui::setWidth(*controle, g.colWidth(c));
        }
        esquerda += g.colWidth(c);
    }
    double total = 0;
    for (int c = 0; c < g.cols(); ++c) total += g.colWidth(c);
    ui::setWidth(g, total);
    ui::setWidth(painel, total + 30);
    Pos(Evento::PosCriaGrade);
}

// ---- Paging ----

double FormularioPadrao::PassoLinha() const {
    // The grid draws its one-pixel lines inside the rows: the pitch is the row height.
    return flxGrade_->rowHeight(0);
}

int FormularioPadrao::CalculaLinhasNaGrade() {
    // A partly shown last row counts from 45 % of its height on.
    const double linhas =
        ui::scaleHeight(*picPaineis_.at(1)) / PassoLinha() + 0.05 - def_.LinhasFixas;
    LinhasNaGrade_ = int(core::layout::Arredonda(linhas));
    return LinhasNaGrade_;
}

void FormularioPadrao::PosicionaMarcador() {
    if (PonteiroLinha_ < 1) {
        imgPosicao_->setVisible(false);
        PonteiroLinha_ = 0;
        return;
    }
    const double passo = PassoLinha();
    ui::setTop(*imgPosicao_, PonteiroLinha_ * passo + (passo - ui::height(*imgPosicao_)) / 2 +
                                 ui::top(*picPaineis_.at(0)));
    imgPosicao_->setVisible(true);
}

void FormularioPadrao::SelecionaLinhaAtual() {
    PosicionaMarcador();
    const int item = PonteiroLinha_ - def_.LinhasFixas;
    if (PonteiroLinha_ > 0 && rsPrincipal && item >= 0 && item < Marcadores_.size())
        rsPrincipal->setBookmark(Marcadores_[item]);
}

void FormularioPadrao::PulaExcluidas(int sentido) {
    // A row another workstation deleted is no row of the page: it would show as an empty line.
    if (!rsPrincipal) return;
    db::Resultset& rs = *rsPrincipal;
    while (!rs.isBof() && !rs.isEof() && rs.rowDeleted()) {
        if (!(sentido > 0 ? rs.moveNext() : rs.movePrevious())) break;
    }
}

void FormularioPadrao::DevolveFocoGrade() {
    flxGrade_->setEnabled(true);
    // The field that had the focus is disabled now: the grid takes it, so that the form's keys
    // go on working. Focus in another window stays there.
    QWidget* foco = QApplication::focusWidget();
    if (isVisible() && (!foco || (isAncestorOf(foco) && !foco->isEnabled()))) flxGrade_->setFocus();
}

void FormularioPadrao::AcinzentaGrade(bool cinza) {
    if (flxGrade_) flxGrade_->setForeColor(cinza ? CorTextoInativo() : CorTextoNormal());
}

void FormularioPadrao::CarregaGrade(int Acao) {
    QVariantList a{Acao};
    if (Antes(Evento::AntesCarregaGrade, a)) return;
    ui::Grid& g = *flxGrade_;
    const int F = def_.LinhasFixas;
    const bool valida = Acao >= TodaGrade && Acao <= PagAntPosicaoAtualSemCampos;

    if (valida && !rsPrincipal) {
        // No result set (not open yet, or a failed query): an empty page.
        g.setRows(F);
        ZeraTopo();
        Marcadores_.clear();
        CalculaLinhasNaGrade();
        LinhasCriadas_ = 0;
        PonteiroLinha_ = 0;
        PosicionaMarcador();
    } else if (valida) {
        db::Resultset& rs = *rsPrincipal;
        // The reading loop of the full loads: the grid grows as rows come.
        auto lePagina = [&] {
            int k = 1;
            PulaExcluidas(+1);
            while (!rs.isBof() && !rs.isEof() && k <= LinhasNaGrade_) {
                if (F + k - 1 >= g.rows()) g.setRows(F + k);
                LerLinha(F + k - 1);
                Marcadores_.append(rs.bookmark());
                rs.moveNext();
                PulaExcluidas(+1);
                ++k;
            }
            return k - 1;
        };
        // One row in at the top (from the row the result set stands on), the page kept to
        // LinhasNaGrade rows.
        auto entraNoTopo = [&] {
            g.addItem(QString(), F);
            Marcadores_.prepend(rs.bookmark());
            if (g.rows() - F > LinhasNaGrade_) g.removeItem(g.rows() - 1);
            if (Marcadores_.size() > LinhasNaGrade_) Marcadores_.removeLast();
            LerLinha(F);
        };
        // One row in at the bottom; the first data row goes.
        auto entraNoFim = [&] {
            g.addItem(QString());
            g.removeItem(F);
            Marcadores_.removeFirst();
            Marcadores_.append(rs.bookmark());
            LerLinha(g.rows() - 1);
            if (PonteiroLinha_ > F) --PonteiroLinha_;
        };
        auto saiDoTopo = [&] {
            g.removeItem(F);
            Marcadores_.removeFirst();
            if (PonteiroLinha_ > F) --PonteiroLinha_;
        };
        const double passo = PassoLinha();
        const double alturaPainel = ui::scaleHeight(*picPaineis_.at(1));

        switch (Acao) {
            case TodaGrade: {
                g.setRows(F);
                ZeraTopo();
                Marcadores_.clear();
                CalculaLinhasNaGrade();
                LinhasCriadas_ = lePagina();
                PonteiroLinha_ = LinhasCriadas_ > 0 ? F : 0;
                PosicionaMarcador();
                if (!Marcadores_.isEmpty()) {
                    rs.setBookmark(Marcadores_.first());
                    LerCampos();
                }
                break;
            }
            case LinhaAnterior: {
                if (Marcadores_.isEmpty()) break;
                const db::Bookmark marcador = rs.bookmark();
                CalculaLinhasNaGrade();
                rs.setBookmark(Marcadores_.first());
                rs.movePrevious();
                PulaExcluidas(-1);
                if (rs.isBof()) {
                    if (marcador != db::kNoBookmark) rs.setBookmark(marcador);
                    break;
                }
                entraNoTopo();
                if (PonteiroLinha_ - F + 1 < LinhasCriadas_) ++PonteiroLinha_;
                if (PonteiroLinha_ > 0 && PonteiroLinha_ > int(alturaPainel / passo))
                    --PonteiroLinha_;
                SelecionaLinhaAtual();
                LerCampos();
                break;
            }
            case LinhaFrente: {
                if (Marcadores_.isEmpty()) break;
                rs.setBookmark(Marcadores_.last());
                rs.moveNext();
                PulaExcluidas(+1);
                if (!rs.isEof()) {
                    entraNoFim();
                    PosicionaMarcador();
                } else if (g.rows() - F > 1) {
                    // At the end the page shrinks from the top, down to the last row alone.
                    saiDoTopo();
                    PosicionaMarcador();
                }
                SelecionaLinhaAtual();
                LerCampos();
                break;
            }
            case PagAnterior: {
                if (Marcadores_.isEmpty()) break;
                const db::Bookmark marcador = rs.bookmark();
                rs.setBookmark(Marcadores_.first());
                CalculaLinhasNaGrade();
                int lidas = 0;
                for (int x = 1; x <= LinhasNaGrade_; ++x) {
                    rs.movePrevious();
                    PulaExcluidas(-1);
                    if (rs.isBof()) break;
                    entraNoTopo();
                    if (PonteiroLinha_ - F + 1 < LinhasCriadas_) ++PonteiroLinha_;
                    if (PonteiroLinha_ > 0 && PonteiroLinha_ > int(alturaPainel / passo - 0.5))
                        --PonteiroLinha_;
                    ++lidas;
                }
                if (lidas == 0) {
                    if (marcador != db::kNoBookmark) rs.setBookmark(marcador);
                    break;
                }
                SelecionaLinhaAtual();
                if (PonteiroLinha_ > 0) LerCampos();
                break;
            }
            case PagFrente: {
                if (Marcadores_.isEmpty()) break;
                rs.setBookmark(Marcadores_.last());
                const int mostradas = g.rows() - F;
                for (int x = 1; x <= mostradas; ++x) {
                    rs.moveNext();
                    PulaExcluidas(+1);
                    if (!rs.isEof()) {
                        entraNoFim();
                        continue;
                    }
                    if (x == 1 && g.rows() - F > 1) saiDoTopo();
                    break;
                }
                SelecionaLinhaAtual();
                if (PonteiroLinha_ > 0) LerCampos();
                break;
            }
            case ReLePagComCampos:
            case ReLePagSemCampos: {
                g.setRows(F);
                ZeraTopo();
                if (!Marcadores_.isEmpty()) rs.setBookmark(Marcadores_.first());
                Marcadores_.clear();
                CalculaLinhasNaGrade();
                LinhasCriadas_ = lePagina();
                // The marker keeps its row; when the page got shorter, the last row.
                if (PonteiroLinha_ > 0 && (PonteiroLinha_ - F + 1 > LinhasCriadas_ ||
                                           PonteiroLinha_ > int(alturaPainel / passo)))
                    PonteiroLinha_ = LinhasCriadas_ + F - 1;
                SelecionaLinhaAtual();
                if (Acao == ReLePagComCampos && PonteiroLinha_ > 0) LerCampos();
                break;
            }
            case PagAntPosicaoAtualComCampos:
            case PagAntPosicaoAtualSemCampos: {
                ZeraTopo();
                const db::Bookmark marcador = rs.bookmark();
                Marcadores_.clear();
                CalculaLinhasNaGrade();
                g.setRows(F);
                PulaExcluidas(-1);
                for (int x = 1; x <= LinhasNaGrade_; ++x) {
                    if (rs.isBof() || rs.isEof()) break;
                    g.addItem(QString(), F);
                    Marcadores_.prepend(rs.bookmark());
                    LerLinha(F);
                    rs.movePrevious();
                    PulaExcluidas(-1);
                }
                if (Marcadores_.isEmpty()) {
                    if (marcador != db::kNoBookmark) rs.setBookmark(marcador);
                } else if (PonteiroLinha_ > 0) {
                    // The last row shown is the one the result set stood on.
                    PonteiroLinha_ = g.rows() - 1;
                    SelecionaLinhaAtual();
                    if (Acao == PagAntPosicaoAtualComCampos) LerCampos();
                } else {
                    PosicionaMarcador();
                }
                break;
            }
            default:
                break;
        }
    }
    if (valida) {
        AcinzentaGrade(false);
        // The fixed buttons are offered while the page has a current row.
        if (Rotina_ == Paginacao) MostraBotoesFixos();
    }
    Pos(Evento::PosCarregaGrade, a);
}

void FormularioPadrao::CalculaTopo(int Linha) {
    QVariantList a{Linha};
    if (Antes(Evento::AntesCalculaTopo, a)) return;
    for (const ColunaGrade& coluna : colunas_)
        for (QWidget* controle : ControlesColuna(coluna)) {
            // A range's second box stands one row below the first.
            const int linha = controle == txtCampos2_.at(coluna.Campo) ? Linha + 1 : Linha;
            ui::setTop(*controle, ui::height(*controle) * linha);
        }
    Pos(Evento::PosCalculaTopo, a);
}

void FormularioPadrao::ZeraTopo() {
    if (Antes(Evento::AntesZeraTopo)) return;
    for (const ColunaGrade& coluna : colunas_)
        for (QWidget* controle : ControlesColuna(coluna))
            ui::setTop(*controle, -ui::height(*controle));
    Pos(Evento::PosZeraTopo);
}

// ---- Rows and fields ----

QString FormularioPadrao::TextoConsulta(int k) {
    const Consulta& q = def_.Consultas[k];
    const QVariant valor = rsPrincipal->value(def_.Campos[q.Campo].Coluna);
    if (q.EmMemoria()) {
        const int posicao = core::PesqColNr(colTabelas_[size_t(k)], core::ParaStr(valor));
        return posicao >= 0 ? cmbTabelas_.at(k)->list(posicao) : QString();
    }
    if (valor.isNull()) return {};  // no row of the look-up has an empty code
    // Codes read from the row, bound as parameters.
    return PrimeiroValor(SqlTabela::Descricao(
        q,
        q.CodigoNumerico ? QVariant(qint64(core::ParaDbl(valor))) : QVariant(core::ParaStr(valor)),
        CondicaoLinha(q)));
}

QString FormularioPadrao::TextoCelula(int campo) {
    const Campo& c = def_.Campos[campo];
    // A field chosen in its list shows the description in its own column, unless its look-ups
    // have columns of their own; a field chosen only in its lists shows there the first one's,
    // when that one has none.
    const QList<int> consultas = def_.ConsultasDoCampo(campo);
    if (!consultas.isEmpty()) {
        bool colunasProprias = false;
        for (int k : consultas) colunasProprias |= def_.Consultas[k].LarguraColuna > 0;
        if (!colunasProprias ||
            (c.SomenteConsulta && def_.Consultas[consultas.first()].LarguraColuna <= 0))
            return TextoConsulta(consultas.first());
    }
    const QVariant valor = rsPrincipal->value(c.Coluna);
    if (Numerica(c.familia) && !c.MascaraExibicao.isEmpty())
        return core::NumeroFmt2(core::ParaStr(valor), c.MascaraExibicao);
    if (c.familia == Familia::Data) return core::DataFmt2(valor);
    return core::ParaStr(valor);
}

void FormularioPadrao::LerLinha(int Linha) {
    QVariantList a{Linha};
    if (Antes(Evento::AntesLerLinha, a)) return;
    const int linha = a[0].toInt();
    for (int c = 0; c < int(colunas_.size()); ++c) {
        const ColunaGrade& coluna = colunas_[size_t(c)];
        // The columns of a field the user may not read stay empty, its look-ups unread.
        QString texto;
        if (rsPrincipal && DireitosCampos_[size_t(coluna.Campo)][1] >= AcessoParaLeitura)
            texto =
                coluna.Consulta >= 0 ? TextoConsulta(coluna.Consulta) : TextoCelula(coluna.Campo);
        flxGrade_->setTextMatrix(linha, c, texto);
    }
    Pos(Evento::PosLerLinha, a);
}

void FormularioPadrao::LerCampos() {
    if (Antes(Evento::AntesLerCampos)) return;
    LeCampos();
    AtualizaFilhos();
    Pos(Evento::PosLerCampos);
}

void FormularioPadrao::AbreLinhaInclusao() {
    ui::Grid& g = *flxGrade_;
    const int F = def_.LinhasFixas;
    CalculaLinhasNaGrade();
    if (g.rows() > F && g.rows() - F >= LinhasNaGrade_) {
        if (g.rows() - F == 1)
            g.setRows(F);
        else
            g.removeItem(F);
    }
    AcinzentaGrade(true);
    CalculaTopo(g.rows());
}

// ---- Choosing a row ----

bool FormularioPadrao::LinhaInteira(int linha) const {
    // Its bottom edge inside the panel: a row shown only in part is not chosen.
    return (linha + 1) * PassoLinha() <= ui::scaleHeight(*picPaineis_.at(1)) + 0.5;
}

bool FormularioPadrao::EscolheLinha() {
    const int F = def_.LinhasFixas;
    const int linha = flxGrade_->row();
    const int item = linha - F;
    if (!rsPrincipal || item < 0 || item >= Marcadores_.size()) return false;
    PonteiroLinha_ = linha;
    PosicionaMarcador();
    db::Resultset& rs = *rsPrincipal;
    core::objCon().clearErrors();
    int ultimo = 0;
    if (!rs.setBookmark(Marcadores_[item])) ultimo = UltimoErro();
    ProbaLinha(ultimo);
    if (ultimo == db::kErrRowChanged) {
        core::objCon().clearErrors();
        Aviso(QStringLiteral("Este registro não existe mais no banco de dados !"));
        ui::setMousePointer(ui::Pointer::Hourglass);
        rs.requery();
        PonteiroLinha_ = F;
        LerTela(TodaGrade);
        return false;
    }
    rs.cancelUpdate();
    core::objCon().clearErrors();
    LerCampos();
    return true;
}

void FormularioPadrao::flxGrade_Click() {
    if (Antes(Evento::AntesflxGradeClick)) return;
    if (Rotina_ == Paginacao && LinhaInteira(flxGrade_->row())) EscolheLinha();
    Pos(Evento::PosflxGradeClick);
}

void FormularioPadrao::flxGrade_DblClick() {
    if (Antes(Evento::AntesflxGradeDblClick)) return;
    if (Rotina_ == Paginacao && LinhaInteira(flxGrade_->row()) && EscolheLinha() &&
        Existe(BotaoAlterar))
        cmdBotoes_Click(BotaoAlterar);
    Pos(Evento::PosflxGradeDblClick);
}

void FormularioPadrao::hscBarra_Change() {
    if (Antes(Evento::AnteshscBarraChange)) return;
    ui::setLeft(*picPaineis_.at(1), -10.0 * hscBarra_->value());
    Pos(Evento::PoshscBarraChange);
}

// The panel changed height: the page is filled again for it, keeping what is being typed.
void FormularioPadrao::RedimensionaPainelGrade() {
    if (!flxGrade_ || flxGrade_->isHidden()) return;
    ui::PictureBox& painel = *picPaineis_.at(1);
    ui::Grid& g = *flxGrade_;
    ui::setWidth(g, ui::scaleWidth(painel));
    if (ui::toPixelsY(ui::height(g)) == ui::toPixelsY(ui::scaleHeight(painel))) return;
    ui::setHeight(g, ui::scaleHeight(painel));
    const int F = def_.LinhasFixas;
    if (Rotina_ == Paginacao) {
        CarregaGrade(Marcadores_.isEmpty() ? TodaGrade : ReLePagComCampos);
        return;
    }
    // Too low for one data row: the state in progress is abandoned.
    if (CalculaLinhasNaGrade() < 1) {
        cmdBotoes_Click(BotaoCancelar);
        return;
    }
    switch (Rotina_) {
        case Inclui:
        case Copia:
            CarregaGrade(PagAntPosicaoAtualSemCampos);
            AbreLinhaInclusao();
            break;
        case Altera:
            // The row being altered stays on the page, as its last row when it no longer fits.
            if (PonteiroLinha_ - F + 1 > LinhasNaGrade_) {
                CarregaGrade(PagAntPosicaoAtualSemCampos);
                AcinzentaGrade(true);
                CalculaTopo(g.rows() - 1);
            } else {
                CarregaGrade(ReLePagSemCampos);
                AcinzentaGrade(true);
                CalculaTopo(PonteiroLinha_);
            }
            break;
        case Exclui:
            CarregaGrade(PonteiroLinha_ - F + 1 > LinhasNaGrade_ ? PagAntPosicaoAtualSemCampos
                                                                 : ReLePagComCampos);
            AcinzentaGrade(true);
            break;
        default:
            break;
    }
}

}  // namespace forms

#include "core/frmOrdem.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace core {

namespace ui = platform::ui;

namespace {

const QString kAscendente = QStringLiteral("Ascendente");
const QString kDescendente = QStringLiteral("Descendente");

// The warnings go to the profile's message box with its warning icon.
void Avisa(const PerfilRotinas& perfil, const QString& texto) {
    perfil.Mensagem(texto, perfil.IconeAviso);
}

}  // namespace

frmOrdem::frmOrdem(QWidget* parent, const PerfilRotinas& perfil)
    : ui::Form(parent), perfil_(&perfil) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setCaption(QStringLiteral("Selecionar Ordem"));
    setHelpContextID(1007);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    setFixedSize(ui::toPixelsX(9210), ui::toPixelsY(4815));

    picOrdem0_ = new ui::PictureBox(this);
    picOrdem0_->setBorderStyle(0);
    ui::move(*picOrdem0_, 0, 0, 9195, 4335);
    auto* rotulo0 = new ui::Label(QStringLiteral("Campos Selecionados"), picOrdem0_);
    ui::move(*rotulo0, 0, 0, 3315, 300);
    lstCampos_ = new QListWidget(picOrdem0_);
    ui::move(*lstCampos_, 0, 300, 3315, 3930);
    auto* rotulo2 = new ui::Label(QStringLiteral("Campos Selecionados"), picOrdem0_);
    ui::move(*rotulo2, 3795, 0, 3465, 300);
    auto* rotulo3 = new ui::Label(QStringLiteral("Ordem"), picOrdem0_);
    ui::move(*rotulo3, 7260, 0, 1890, 300);

    picture1_ = new ui::PictureBox(picOrdem0_);
    picture1_->setBorderStyle(0);
    ui::move(*picture1_, 3780, 300, 5355, 3945);
    grdCampos_ = new ui::Grid(picture1_);
    ui::move(*grdCampos_, 0, 0, 5325, 3930);
    cboOrdem_ = new ui::ComboBox(picture1_, ui::ComboBox::DropDownList);
    ui::setHeight(*cboOrdem_, 315);
    cboOrdem_->hide();

    picOrdem1_ = new ui::PictureBox(this);
    picOrdem1_->setBorderStyle(0);
    ui::move(*picOrdem1_, 0, 4350, 9210, 465);

    struct Desenho {
        int indice;
        QWidget* painel;
        double esquerda, topo;
        QStyle::StandardPixmap figura;
        const char* dica;
    };
    const Desenho botoes[] = {
        {Adicionar, picOrdem0_, 3360, 1335, QStyle::SP_ArrowRight, "Adicionar"},
        {Remover, picOrdem0_, 3360, 2280, QStyle::SP_ArrowLeft, "Remover"},
        {Confirmar, picOrdem1_, 3825, 0, QStyle::SP_DialogApplyButton, "Confirmar"},
        {Cancelar, picOrdem1_, 4245, 0, QStyle::SP_DialogCancelButton, "Cancelar"},
        {Limpar, picOrdem1_, 4665, 0, QStyle::SP_DialogResetButton, "Limpar"},
    };
    for (const Desenho& d : botoes) {
        auto* botao = new ui::CommandButton(d.painel);
        ui::move(*botao, d.esquerda, d.topo, 405, 405);
        botao->setPicture(style()->standardIcon(d.figura).pixmap(16, 16));
        botao->setToolTip(QString::fromUtf8(d.dica));
        cmdOrdem_[d.indice] = botao;
        const int indice = d.indice;
        connect(botao, &QAbstractButton::clicked, this, [this, indice] { Botao(indice); });
    }
    setTabOrder(lstCampos_, cmdOrdem_[Adicionar]);
    setTabOrder(cmdOrdem_[Adicionar], cmdOrdem_[Remover]);
    setTabOrder(cmdOrdem_[Remover], cmdOrdem_[Confirmar]);
    setTabOrder(cmdOrdem_[Confirmar], cmdOrdem_[Cancelar]);
    setTabOrder(cmdOrdem_[Cancelar], cmdOrdem_[Limpar]);

    connect(grdCampos_, &ui::Grid::doubleClicked, this, [this] { MostraComboOrdem(); });
    auto estendeSelecao = [this] { grdCampos_->setColSel(grdCampos_->cols() - 1); };
    connect(grdCampos_, &ui::Grid::rowColChanged, this, estendeSelecao);
    connect(grdCampos_, &ui::Grid::clicked, this, estendeSelecao);
    connect(grdCampos_->view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (cboOrdem_->isVisible()) GravaComboOrdem();
    });
    connect(cboOrdem_, &ui::ComboBox::lostFocus, this, [this] { GravaComboOrdem(); });
    IniciaTela();
}

frmOrdem::~frmOrdem() = default;

frmOrdem& frmOrdem::Compartilhado() {
    static QPointer<frmOrdem> instancia;
    if (!instancia) {
        instancia = new frmOrdem;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete instancia.data(); });
    }
    return *instancia;
}

ui::CommandButton& frmOrdem::CmdOrdem(int index) { return *cmdOrdem_[index]; }

bool frmOrdem::ValidaCampos(const QString& Campos) {
    const auto pontos = Campos.count(QLatin1Char(';'));
    return pontos > 0 && pontos == Campos.count(QLatin1Char('|'));
}

void frmOrdem::Exibir(const QString& Campos, const QString& DefOrdem, const QString& Tabela) {
    textoCrystal_ = {};
    const QString campos = Campos.trimmed();
    const QString ordem = DefOrdem.trimmed();
    tabela_ = Tabela.trimmed();
    textoOrdem_ = ordem;
    if (!ValidaCampos(campos)) {
        Avisa(*perfil_, QStringLiteral("Erro : Argumento 'Campos' Inválido."));
        return;
    }
    IniciaTela();
    SeparaCampos(campos);
    if (!ordem.isEmpty()) {
        LeOrdemAtual(ordem);
        MontaTextoCrystal();
    } else {
        CarregaDisponiveis();
    }
    showModal();
}

void frmOrdem::IniciaTela() {
    ui::Grid& g = *grdCampos_;
    g.setAllowUserResizing(ui::Grid::ResizeNone);
    g.setScrollBars(ui::Grid::ScrollVertical);
    g.setSelectionMode(ui::Grid::SelectionFree);
    g.setHighLight(ui::Grid::HighlightNever);
    g.setFocusRect(2);
    g.setMergeCells(ui::Grid::MergeNever);
    g.setGridLines(ui::Grid::GridNone);
    g.setGridLineWidth(1);
    g.setRowHeightMin(315);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(MaximoCampos);
    g.setCols(2);
    g.setRow(0);
    g.setCol(0);
    g.clear();
    g.setColWidth(0, 3405);
    g.setColWidth(1, 1610);
    g.setColAlignment(0, ui::Grid::LeftCenter);
    g.setColAlignment(1, ui::Grid::LeftCenter);

    cboOrdem_->clear();
    cboOrdem_->hide();
    cboOrdem_->addItem(kAscendente);
    cboOrdem_->addItem(kDescendente);
    tagCombo_.clear();

    selecao_.clear();
    legendas_.clear();
    colunas_.clear();
    lstCampos_->clear();
    for (int b : {Confirmar, Adicionar, Cancelar, Limpar}) cmdOrdem_[b]->setEnabled(true);
    cmdOrdem_[Remover]->setEnabled(false);
}

void frmOrdem::SeparaCampos(const QString& Campos) {
    QString resto = Campos;
    while (!resto.isEmpty()) {
        const qsizetype barra = resto.indexOf(QLatin1Char('|'));
        const QString par = barra < 0 ? resto : resto.left(barra);
        const qsizetype ponto = par.indexOf(QLatin1Char(';'));
        legendas_ << (ponto < 0 ? par : par.left(ponto)).trimmed();
        colunas_ << (ponto < 0 ? QString() : par.mid(ponto + 1)).trimmed();
        resto = barra < 0 ? QString() : resto.mid(barra + 1);
    }
}

void frmOrdem::LeOrdemAtual(const QString& ordem) {
    lstCampos_->clear();
    std::vector<bool> colocado(size_t(colunas_.size()), false);
    const qsizetype tamanho = ordem.size();
    qsizetype pos = 0;
    qsizetype inicioItem = 0;
    auto separador = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(' '); };
    while (pos < tamanho) {
        qsizetype fim = pos;
        while (fim < tamanho && !separador(ordem.at(fim))) ++fim;
        const QString palavra = ordem.mid(pos, fim - pos).trimmed().toUpper();
        pos = fim + 1;
        if (palavra.isEmpty() || palavra == QLatin1String("ORDER") ||
            palavra == QLatin1String("BY") || palavra == QLatin1String("ASC") ||
            palavra == QLatin1String("DESC"))
            continue;

        // The column takes the next comma-separated item, and that item's direction.
        qsizetype virgula = ordem.indexOf(QLatin1Char(','), inicioItem);
        if (virgula < 0) virgula = tamanho;
        const QString item = ordem.mid(inicioItem, virgula - inicioItem).trimmed().toUpper();
        inicioItem = virgula + 1;
        const bool descendente =
            item.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("DESC"));

        qsizetype achada = -1;
        for (qsizetype k = 0; k < colunas_.size(); ++k)
            if (colunas_[k].compare(palavra, Qt::CaseInsensitive) == 0) {
                achada = k;
                break;
            }
        // A column named twice keeps its first place.
        if (achada < 0 || colocado[size_t(achada)]) continue;
        if (selecao_.size() >= MaximoCampos) break;
        const QString legenda = legendas_[achada];
        selecao_ << legenda + (descendente ? QLatin1Char('-') : QLatin1Char('+'));
        const int linha = PrimeiraLinhaLivre();
        grdCampos_->setTextMatrix(linha, 0, legenda);
        grdCampos_->setTextMatrix(linha, 1, descendente ? kDescendente : kAscendente);
        colocado[size_t(achada)] = true;
    }
    // Only the columns not placed stay available.
    for (qsizetype k = 0; k < legendas_.size(); ++k)
        if (!colocado[size_t(k)]) lstCampos_->addItem(legendas_[k]);
    AtualizaBotoes();
}

void frmOrdem::CarregaDisponiveis() {
    lstCampos_->clear();
    lstCampos_->addItems(legendas_);
    if (lstCampos_->count() > 0) lstCampos_->setCurrentRow(0);
}

QString frmOrdem::ColunaDe(const QString& legenda) const {
    const qsizetype k = legendas_.indexOf(legenda);
    return k < 0 ? QString() : colunas_[k];
}

int frmOrdem::IndiceSelecao(const QString& legenda) const {
    for (qsizetype i = 0; i < selecao_.size(); ++i)
        if (selecao_[i].chopped(1) == legenda) return int(i);
    return -1;
}

void frmOrdem::MontaTextoCrystal() {
    for (qsizetype i = 0; i < selecao_.size() && i < MaximoCampos; ++i) {
        const QString& entrada = selecao_[i];
        textoCrystal_[size_t(i)][0] =
            QStringLiteral("{%1.%2}").arg(tabela_, ColunaDe(entrada.chopped(1)));
        textoCrystal_[size_t(i)][1] =
            entrada.endsWith(QLatin1Char('+')) ? QStringLiteral("ASC") : QStringLiteral("DESC");
    }
}

int frmOrdem::PrimeiraLinhaLivre() const {
    for (int r = 0; r < grdCampos_->rows(); ++r)
        if (grdCampos_->textMatrix(r, 0).trimmed().isEmpty()) return r;
    return -1;
}

void frmOrdem::Botao(int index) {
    // A pending change of direction is written back before a button acts on the selection.
    if (cboOrdem_->isVisible()) GravaComboOrdem();
    switch (index) {
        case Adicionar:
            AdicionaCampo();
            break;
        case Remover:
            RemoveCampo();
            break;
        case Limpar:
            LimpaOrdem();
            break;
        case Confirmar:
            ConfirmaOrdem();
            break;
        case Cancelar:
            CancelaOrdem();
            break;
        default:
            break;
    }
}

void frmOrdem::AdicionaCampo() {
    if (selecao_.size() >= MaximoCampos) {
        Avisa(*perfil_, QStringLiteral("Somente 16 Campos São Permitidos P/ Seleção."));
        return;
    }
    QListWidgetItem* item = lstCampos_->currentItem();
    if (!item) return;
    const QString legenda = item->text();
    delete lstCampos_->takeItem(lstCampos_->row(item));
    const int linha = PrimeiraLinhaLivre();
    if (linha >= 0) {
        grdCampos_->setTextMatrix(linha, 0, legenda);
        grdCampos_->setTextMatrix(linha, 1, kAscendente);
    }
    selecao_ << legenda + QLatin1Char('+');
    AtualizaBotoes();
}

void frmOrdem::RemoveCampo() {
    const int linha = grdCampos_->row();
    const QString legenda = grdCampos_->textMatrix(linha, 0);
    if (legenda.trimmed().isEmpty()) return;
    const int i = IndiceSelecao(legenda);
    if (i >= 0) selecao_.removeAt(i);
    // The rows below move up; the grid keeps its 16 rows.
    grdCampos_->removeItem(linha);
    grdCampos_->addItem(QStringLiteral("\t"));
    lstCampos_->addItem(legenda);
    AtualizaBotoes();
}

void frmOrdem::LimpaOrdem() {
    selecao_.clear();
    grdCampos_->clear();
    CarregaDisponiveis();
    AtualizaBotoes();
}

void frmOrdem::ConfirmaOrdem() {
    if (selecao_.isEmpty()) {
        Avisa(*perfil_, QStringLiteral("Não Existem Campos Selecionados !!"));
        return;
    }
    textoCrystal_ = {};
    MontaTextoCrystal();
    QStringList partes;
    for (const QString& entrada : selecao_)
        partes << ColunaDe(entrada.chopped(1)) + (entrada.endsWith(QLatin1Char('+'))
                                                      ? QStringLiteral(" ASC")
                                                      : QStringLiteral(" DESC"));
    textoOrdem_ = QStringLiteral("Order By ") + partes.join(QStringLiteral(", "));
    hideForm();
}

void frmOrdem::CancelaOrdem() { hideForm(); }

void frmOrdem::AtualizaBotoes() {
    const bool disponiveis = lstCampos_->count() > 0;
    cmdOrdem_[Adicionar]->setEnabled(disponiveis);
    lstCampos_->setCurrentRow(disponiveis ? 0 : -1);
    cmdOrdem_[Remover]->setEnabled(!selecao_.isEmpty());
}

void frmOrdem::MostraComboOrdem() {
    // The double-clicked cell is the current one.
    if (grdCampos_->mouseRow() >= 0 && grdCampos_->mouseCol() >= 0) {
        grdCampos_->setRow(grdCampos_->mouseRow());
        grdCampos_->setCol(grdCampos_->mouseCol());
    }
    const int linha = grdCampos_->row();
    const int coluna = grdCampos_->col();
    const QString legenda = grdCampos_->textMatrix(linha, 0);
    if (legenda.isEmpty() || coluna == 0) return;
    cboOrdem_->setListIndex(
        cboOrdem_->findStringExact(grdCampos_->textMatrix(linha, coluna).trimmed()));
    tagCombo_ = QStringLiteral("%1|%2")
                    .arg(linha, 2, 10, QLatin1Char('0'))
                    .arg(coluna, 2, 10, QLatin1Char('0'));
    const QRect celula = grdCampos_->cellRect(linha, coluna);
    cboOrdem_->setGeometry(celula.left(), celula.top(), celula.width(), cboOrdem_->height());
    cboOrdem_->show();
    cboOrdem_->raise();
    cboOrdem_->setFocus(Qt::OtherFocusReason);
}

void frmOrdem::GravaComboOrdem() {
    if (!cboOrdem_->isVisible() || tagCombo_.isEmpty()) return;
    const QStringList partes = tagCombo_.split(QLatin1Char('|'));
    tagCombo_.clear();
    const int linha = partes.value(0).toInt();
    const int coluna = partes.value(1).toInt();
    const QString texto = cboOrdem_->text();
    grdCampos_->setTextMatrix(linha, coluna, texto);
    cboOrdem_->hide();
    const int i = IndiceSelecao(grdCampos_->textMatrix(linha, 0));
    if (i < 0) return;
    selecao_[i] =
        selecao_[i].chopped(1) + (texto == kDescendente ? QLatin1Char('-') : QLatin1Char('+'));
}

}  // namespace core

#include "shell/modFundo.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <functional>

#include "core/frmThumbnail.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TextBox.h"

namespace shell {

namespace {

const QString SecaoExibir = QStringLiteral("Exibir");
const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

QColor CorDaFaixa(int cor, int v) {
    switch (cor) {
        case Vermelho:
            return QColor(v, 0, 0);
        case Amarelo:
            return QColor(v, v, 0);
        case Verde:
            return QColor(0, v, 0);
        case Azul:
            return QColor(0, 0, v);
        default:
            return QColor(v, v, v);
    }
}

// A checkable item whose check mark the handler sets itself: Qt's own toggle is undone first,
// so that a click and a call of the handler from code do the same.
QAction* Item(QMenu& menu, const QString& texto, bool marcavel, std::function<void()> acao) {
    QAction* item = menu.addAction(texto);
    item->setCheckable(marcavel);
    QObject::connect(item, &QAction::triggered, item, [item, marcavel, acao = std::move(acao)] {
        if (marcavel) item->setChecked(!item->isChecked());
        acao();
    });
    return item;
}

}  // namespace

bool PintaDegrade(QImage& superficie, int cor, int sentido) {
    if (cor < Vermelho || cor > Preto || sentido < ClaroEscuroHorizontal ||
        sentido > EscuroClaroVertical || superficie.isNull())
        return false;
    const bool horizontal = sentido == ClaroEscuroHorizontal || sentido == EscuroClaroHorizontal;
    const bool claroPrimeiro = sentido == ClaroEscuroHorizontal || sentido == ClaroEscuroVertical;
    const int extensao = horizontal ? superficie.height() : superficie.width();
    QPainter pintor(&superficie);
    for (int faixa = 0; faixa < 256; ++faixa) {
        const int inicio = faixa * extensao / 256;
        const int fim = (faixa + 1) * extensao / 256;
        if (fim <= inicio) continue;
        const QColor corFaixa = CorDaFaixa(cor, claroPrimeiro ? 255 - faixa : faixa);
        if (horizontal)
            pintor.fillRect(0, inicio, superficie.width(), fim - inicio, corFaixa);
        else
            pintor.fillRect(inicio, 0, fim - inicio, superficie.height(), corFaixa);
    }
    return true;
}

QString AplicacaoConfiguracao() { return core::NomeProduto(); }

bool LeLogico(const QString& secao, const QString& chave, bool padrao) {
    const QString valor = platform::settings::UserSettings::get(AplicacaoConfiguracao(), secao,
                                                                chave, padrao ? True : False);
    return valor.compare(True, Qt::CaseInsensitive) == 0;
}

void GravaLogico(const QString& secao, const QString& chave, bool valor) {
    platform::settings::UserSettings::save(AplicacaoConfiguracao(), secao, chave,
                                           valor ? True : False);
}

FundoPrincipal::FundoPrincipal(QMdiArea& area, QMenu& mnuPapel, QObject* parent)
    : QObject(parent), area_(area), fundoOriginal_(area.background()) {
    mnuFundo = Item(mnuPapel, QStringLiteral("Exibir"), true, [this] { mnuFundo_Click(); });
    mnuPapel.addSeparator();  // mnuSep06
    mnuImagem = Item(mnuPapel, QStringLiteral("Imagem"), true, [this] { mnuImagem_Click(); });
    mnuMudarFundo =
        Item(mnuPapel, QStringLiteral("Mudar Imagem..."), false, [this] { mnuMudarFundo_Click(); });
    mnuPapel.addSeparator();  // mnuSep05
    mnuDegrade = Item(mnuPapel, QStringLiteral("Degradê"), true, [this] { mnuDegrade_Click(); });

    mnuCor = mnuPapel.addMenu(QStringLiteral("&Cores"));
    auto cor = [this](const QString& texto) {
        QAction* item = mnuCor->addAction(texto);
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, this, [this, item] {
            item->setChecked(!item->isChecked());
            mnuCor_Click(item);
        });
        return item;
    };
    mnuAmarelo = cor(QStringLiteral("Amarelo"));
    mnuAzul = cor(QStringLiteral("Azul"));
    mnuPreto = cor(QStringLiteral("Preto"));
    mnuVerde = cor(QStringLiteral("Verde"));
    mnuVermelho = cor(QStringLiteral("Vermelho"));

    mnuSentido = mnuPapel.addMenu(QStringLiteral("Sentido"));
    auto sentido = [this](const QString& texto) {
        QAction* item = mnuSentido->addAction(texto);
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, this, [this, item] {
            item->setChecked(!item->isChecked());
            mnuSentido_Click(item);
        });
        return item;
    };
    mnuClaroEscuro = sentido(QStringLiteral("Claro para Escuro Horizontal"));
    mnuClaroEscuroV = sentido(QStringLiteral("Claro para Escuro Vertical"));
    mnuEscuroClaro = sentido(QStringLiteral("Escuro para Claro Horizontal"));
    mnuEscuroClaroV = sentido(QStringLiteral("Escuro para Claro Vertical"));

    // As designed: background shown, in picture mode.
    mnuFundo->setChecked(true);
    mnuImagem->setChecked(true);
    mnuSentido->setEnabled(false);
}

FundoPrincipal::~FundoPrincipal() = default;

QList<QAction*> FundoPrincipal::Cores() const {
    return {mnuAmarelo, mnuAzul, mnuPreto, mnuVerde, mnuVermelho};
}

QList<QAction*> FundoPrincipal::Sentidos() const {
    return {mnuClaroEscuro, mnuClaroEscuroV, mnuEscuroClaro, mnuEscuroClaroV};
}

QString FundoPrincipal::NomePadrao() {
    const QString nome = core::LeIni(QStringLiteral("BACKIMAGE"));
    return nome.isEmpty() ? QStringLiteral("Fundo.jpg") : nome;
}

void FundoPrincipal::LeCfgFundo() {
    const QString nome = NomePadrao();
    const bool exibe = mnuFundo->isChecked();
    mnuImagem->setChecked(LeLogico(SecaoExibir, QStringLiteral("FundoImagem"), exibe));
    mnuImagem->setEnabled(exibe);
    mnuMudarFundo->setEnabled(mnuImagem->isChecked());
    txtFundo_ = platform::settings::UserSettings::get(AplicacaoConfiguracao(), SecaoExibir,
                                                      QStringLiteral("FundoNomeImagem"), nome);
    mnuDegrade->setChecked(LeLogico(SecaoExibir, QStringLiteral("FundoDegrade"), false));
    mnuDegrade->setEnabled(exibe);
    mnuCor->setEnabled(mnuDegrade->isChecked());
    mnuAmarelo->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeAmarelo"), false));
    mnuAzul->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeAzul"), false));
    mnuPreto->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradePreto"), false));
    mnuVerde->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeVerde"), false));
    mnuVermelho->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeVermelho"), false));
    mnuSentido->setEnabled(mnuDegrade->isChecked());
    mnuClaroEscuro->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeClaroEscuro"), false));
    mnuEscuroClaro->setChecked(LeLogico(SecaoExibir, QStringLiteral("DegradeEscuroClaro"), false));
    mnuClaroEscuroV->setChecked(
        LeLogico(SecaoExibir, QStringLiteral("DegradeClaroEscuroV"), false));
    mnuEscuroClaroV->setChecked(
        LeLogico(SecaoExibir, QStringLiteral("DegradeEscuroClaroV"), false));
    if (!exibe) return;
    if (mnuImagem->isChecked())
        LoadFundo();
    else
        ReescalaFundo();
}

void FundoPrincipal::SalvaCfgFundo() {
    GravaLogico(SecaoExibir, QStringLiteral("Fundo"), mnuFundo->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("FundoImagem"), mnuImagem->isChecked());
    // The picture shown now, so that a chosen picture also returns after a restart.
    platform::settings::UserSettings::save(AplicacaoConfiguracao(), SecaoExibir,
                                           QStringLiteral("FundoNomeImagem"), txtFundo_);
    GravaLogico(SecaoExibir, QStringLiteral("FundoDegrade"), mnuDegrade->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeAmarelo"), mnuAmarelo->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeAzul"), mnuAzul->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradePreto"), mnuPreto->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeVerde"), mnuVerde->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeVermelho"), mnuVermelho->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeClaroEscuro"), mnuClaroEscuro->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeEscuroClaro"), mnuEscuroClaro->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeClaroEscuroV"), mnuClaroEscuroV->isChecked());
    GravaLogico(SecaoExibir, QStringLiteral("DegradeEscuroClaroV"), mnuEscuroClaroV->isChecked());
}

void FundoPrincipal::LoadFundo() {
    // Pictures the user chose are copied to the data folder; the installed default lies in the
    // program's folder.
    QString arquivo;
    if (!txtFundo_.isEmpty()) {
        arquivo = platform::settings::findFileNoCase(platform::settings::dataFolder(), txtFundo_);
        if (arquivo.isEmpty())
            arquivo =
                platform::settings::findFileNoCase(platform::settings::programFolder(), txtFundo_);
    }
    picFundo_ = QImage();
    if (!arquivo.isEmpty() && !picFundo_.load(arquivo)) picFundo_ = QImage();
    ReescalaFundo();
}

void FundoPrincipal::ReescalaFundo() {
    const QSize tamanho = area_.viewport()->size();
    if (mnuImagem->isChecked()) {
        if (picFundo_.isNull() || tamanho.isEmpty())
            Mostra(QImage());
        else
            Mostra(picFundo_.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return;
    }
    QAction* cor = nullptr;
    for (QAction* item : Cores())
        if (item->isChecked()) {
            cor = item;
            break;
        }
    QAction* sentido = nullptr;
    for (QAction* item : Sentidos())
        if (item->isChecked()) {
            sentido = item;
            break;
        }
    if (!cor || !sentido || tamanho.isEmpty()) {
        // Nothing to paint: the surface keeps what it last held.
        Mostra(exibida_.isNull() || tamanho.isEmpty() ? exibida_ : exibida_.scaled(tamanho));
        return;
    }
    const int codigoCor = cor == mnuAmarelo ? Amarelo
                          : cor == mnuAzul  ? Azul
                          : cor == mnuPreto ? Preto
                          : cor == mnuVerde ? Verde
                                            : Vermelho;
    const int codigoSentido = sentido == mnuClaroEscuro    ? ClaroEscuroHorizontal
                              : sentido == mnuEscuroClaro  ? EscuroClaroHorizontal
                              : sentido == mnuClaroEscuroV ? ClaroEscuroVertical
                                                           : EscuroClaroVertical;
    QImage superficie(tamanho, QImage::Format_RGB32);
    superficie.fill(Qt::black);
    PintaDegrade(superficie, codigoCor, codigoSentido);
    Mostra(superficie);
}

void FundoPrincipal::Mostra(const QImage& imagem) {
    exibida_ = imagem;
    area_.setBackground(imagem.isNull() ? fundoOriginal_ : QBrush(imagem));
}

void FundoPrincipal::mnuFundo_Click() {
    mnuFundo->setChecked(!mnuFundo->isChecked());
    if (mnuFundo->isChecked()) {
        LeCfgFundo();
        return;
    }
    // Off until switched on again; the settings keep the mode saved before.
    Mostra(QImage());
    frmImagemFundo_.reset();
    mnuImagem->setChecked(false);
    mnuImagem->setEnabled(false);
    mnuDegrade->setChecked(false);
    mnuDegrade->setEnabled(false);
    mnuMudarFundo->setEnabled(false);
    mnuCor->setEnabled(false);
    mnuSentido->setEnabled(false);
    for (QAction* item : Cores()) item->setChecked(false);
    for (QAction* item : Sentidos()) item->setChecked(false);
}

void FundoPrincipal::mnuImagem_Click() {
    mnuImagem->setChecked(true);
    mnuMudarFundo->setEnabled(true);
    mnuDegrade->setChecked(false);
    mnuCor->setEnabled(false);
    mnuSentido->setEnabled(false);
    for (QAction* item : Cores()) item->setChecked(false);
    for (QAction* item : Sentidos()) item->setChecked(false);
    SalvaCfgFundo();
    LoadFundo();
}

void FundoPrincipal::mnuDegrade_Click() {
    mnuImagem->setChecked(false);
    mnuMudarFundo->setEnabled(false);
    mnuDegrade->setChecked(true);
    mnuCor->setEnabled(true);
    for (QAction* item : Cores()) item->setChecked(item == mnuPreto);
    mnuSentido->setEnabled(true);
    mnuClaroEscuro->setChecked(true);
    mnuEscuroClaro->setChecked(false);
    SalvaCfgFundo();
    ReescalaFundo();
}

void FundoPrincipal::mnuCor_Click(QAction* cor) {
    for (QAction* item : Cores()) item->setChecked(item == cor);
    SalvaCfgFundo();
    ReescalaFundo();
}

// All four directions select themselves (the two light-to-dark items as well, so that each
// item of the submenu does what it says).
void FundoPrincipal::mnuSentido_Click(QAction* sentido) {
    for (QAction* item : Sentidos()) item->setChecked(item == sentido);
    SalvaCfgFundo();
    ReescalaFundo();
}

void FundoPrincipal::mnuMudarFundo_Click() {
    if (!frmImagemFundo_) {
        frmImagemFundo_ = std::make_unique<core::frmThumbnailMDI>();
        caixaNome_ = std::make_unique<platform::ui::TextBox>();
        caixaImagem_ = std::make_unique<platform::ui::PictureBox>();
    }
    // The default picture's name (never empty, so the copy never becomes a bare ".jpg"), as a
    // file name only, upper-cased, without its picture endings: the copy stays in the data
    // folder whatever the INI says.
    QString base = QFileInfo(NomePadrao()).fileName().toUpper();
    base.remove(QStringLiteral(".GIF")).remove(QStringLiteral(".JPG"));
    caixaNome_->setText(txtFundo_);
    frmImagemFundo_->Exibir(area_.window(), base, false, caixaNome_.get(), caixaImagem_.get(),
                            QString());
    frmImagemFundo_->showModal();
    txtFundo_ = caixaNome_->text();

    platform::settings::UserSettings::save(AplicacaoConfiguracao(), QStringLiteral("Configuracao"),
                                           QStringLiteral("Fundo"), txtFundo_);
    SalvaCfgFundo();
    LoadFundo();
}

}  // namespace shell

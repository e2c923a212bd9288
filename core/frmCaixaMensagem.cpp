#include "core/frmCaixaMensagem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/settings/Paths.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Help.h"
#include "platform/ui/Label.h"

namespace core {

namespace {

namespace Resposta = platform::ui::MsgAnswer;

struct DefinicaoBotao {
    int indice;
    const char* dica;
    const char* figura;  // key of the picture in the images folder
};

// Index order; the tab order runs the other way (No first, OK last).
const DefinicaoBotao Botoes[] = {
    {Resposta::Ok, "Confirmar", "MsgConfirmar"},
    {Resposta::Cancel, "Cancelar", "MsgCancelar"},
    {Resposta::Abort, "Anular", "MsgAnular"},
    {Resposta::Retry, "Repetir", "MsgRepetir"},
    {Resposta::Ignore, "Ignorar", "MsgIgnorar"},
    {Resposta::Yes, "Sim", "MsgSim"},
    {Resposta::No, "Não", "MsgNao"},
};

constexpr int LadoFigura = 20;  // pixels of a button picture

int Twips(double pixels, double twipsPorPixel) {
    return static_cast<int>(std::lround(pixels * twipsPorPixel));
}

// Message texts come with CR LF line ends.
QString TextoExibido(const QString& texto) {
    QString resultado = texto;
    resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    resultado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultado;
}

// A picture from the images folder beside the program, when there is one.
QPixmap FiguraDaPasta(const QString& chave) {
    for (const char* extensao : {"png", "bmp", "ico", "gif", "jpg"}) {
        const QString caminho = platform::settings::findFileNoCase(
            platform::settings::programFolder(),
            QStringLiteral("images/%1.%2").arg(chave, QLatin1String(extensao)));
        if (caminho.isEmpty()) continue;
        QPixmap figura(caminho);
        if (!figura.isNull()) return figura;
    }
    return {};
}

// Simple pictures of our own, so that a missing images folder never leaves a blank button.
QPixmap FiguraPropria(int indice) {
    QPixmap figura(LadoFigura, LadoFigura);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(0, 140, 0), vermelho(200, 0, 0), azul(0, 80, 200), cinza(90, 90, 90);
    auto traco = [&p](const QColor& cor, double largura) {
        p.setPen(QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
    };
    auto visto = [&p] {
        QPainterPath caminho(QPointF(4, 10.5));
        caminho.lineTo(8.5, 15);
        caminho.lineTo(16, 5);
        p.drawPath(caminho);
    };
    auto xis = [&p](double m) {
        p.drawLine(QPointF(m, m), QPointF(LadoFigura - m, LadoFigura - m));
        p.drawLine(QPointF(LadoFigura - m, m), QPointF(m, LadoFigura - m));
    };
    switch (indice) {
        case Resposta::Ok:
            traco(verde, 3);
            visto();
            break;
        case Resposta::Cancel:
            traco(vermelho, 3);
            xis(5);
            break;
        case Resposta::Abort:
            p.setPen(Qt::NoPen);
            p.setBrush(vermelho);
            p.drawEllipse(QRectF(2, 2, 16, 16));
            traco(Qt::white, 3);
            p.drawLine(QPointF(6, 10), QPointF(14, 10));
            break;
        case Resposta::Retry:
            traco(azul, 2.5);
            p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, 270 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(azul);
            p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(15, 4), QPointF(10, 7.5)}));
            break;
        case Resposta::Ignore:
            traco(cinza, 2.5);
            p.drawLine(QPointF(3, 10), QPointF(15, 10));
            p.drawLine(QPointF(11, 6), QPointF(15, 10));
            p.drawLine(QPointF(11, 14), QPointF(15, 10));
            p.drawLine(QPointF(17.5, 4), QPointF(17.5, 16));
            break;
        case Resposta::Yes:
            p.setPen(Qt::NoPen);
            p.setBrush(verde);
            p.drawEllipse(QRectF(1, 1, 18, 18));
            traco(Qt::white, 2.5);
            visto();
            break;
        case Resposta::No:
            p.setPen(Qt::NoPen);
            p.setBrush(vermelho);
            p.drawEllipse(QRectF(1, 1, 18, 18));
            traco(Qt::white, 2.5);
            xis(6.5);
            break;
    }
    return figura;
}

QPixmap FiguraIcone(const QStyle& estilo, int icone) {
    QStyle::StandardPixmap padrao = QStyle::SP_MessageBoxInformation;
    QColor cor(0, 80, 200);
    QString sinal = QStringLiteral("i");
    switch (icone) {
        case platform::ui::MsgIcon::Stop:
            padrao = QStyle::SP_MessageBoxCritical, cor = QColor(200, 0, 0);
            sinal = QStringLiteral("×");
            break;
        case platform::ui::MsgIcon::Question:
            padrao = QStyle::SP_MessageBoxQuestion, sinal = QStringLiteral("?");
            break;
        case platform::ui::MsgIcon::Exclamation:
            padrao = QStyle::SP_MessageBoxWarning, cor = QColor(230, 180, 0);
            sinal = QStringLiteral("!");
            break;
    }
    const int lado = platform::ui::toPixelsX(TamanhoIconeMsg);
    QPixmap figura = estilo.standardIcon(padrao).pixmap(lado, lado);
    if (!figura.isNull()) return figura;
    figura = QPixmap(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    QFont fonte = p.font();
    fonte.setBold(true);
    fonte.setPixelSize(lado * 2 / 3);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, sinal);
    return figura;
}

}  // namespace

frmCaixaMensagem::frmCaixaMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmCaixaMensagem"));
    platform::ui::setHelpContext(*this, 1003);
    QFont fonte = font();
    fonte.setPointSizeF(8.25);
    fonte.setBold(false);
    setFont(fonte);

    lblTextoMsg_ = new platform::ui::Label(this);
    lblTextoMsg_->setObjectName(QStringLiteral("LblTextoMsg"));
    // The text is shown as it is, never read as markup.
    lblTextoMsg_->setTextFormat(Qt::PlainText);
    lblTextoMsg_->setWordWrap(true);

    const QStyle& estilo = *style();
    for (int icone : {platform::ui::MsgIcon::Stop, platform::ui::MsgIcon::Question,
                      platform::ui::MsgIcon::Exclamation, platform::ui::MsgIcon::Information}) {
        auto* imagem = new platform::ui::Image(this);
        imagem->setObjectName(QStringLiteral("ImgIcone_%1").arg(icone));
        imagem->setPicture(FiguraIcone(estilo, icone));
        imgIcone_.insert(icone, imagem);
    }

    for (const DefinicaoBotao& definicao : Botoes) {
        auto* botao = new platform::ui::CommandButton(this);
        botao->setObjectName(QStringLiteral("CmdResposta_%1").arg(definicao.indice));
        botao->setToolTip(QString::fromUtf8(definicao.dica));
        botao->setAccessibleName(botao->toolTip());
        QPixmap figura = FiguraDaPasta(QLatin1String(definicao.figura));
        botao->setPicture(figura.isNull() ? FiguraPropria(definicao.indice) : figura);
        botao->setAutoDefault(true);
        const int indice = definicao.indice;
        connect(botao, &QPushButton::clicked, this, [this, indice] { Responde(indice); });
        cmdResposta_.append(botao);
    }
    for (qsizetype i = cmdResposta_.size() - 1; i > 0; --i)
        QWidget::setTabOrder(cmdResposta_[i], cmdResposta_[i - 1]);

    EscondeControles();
}

frmCaixaMensagem::~frmCaixaMensagem() = default;

platform::ui::Image* frmCaixaMensagem::ImgIcone(int icone) const {
    return imgIcone_.value(icone, nullptr);
}

platform::ui::CommandButton* frmCaixaMensagem::CmdResposta(int indice) const {
    if (indice < 1 || indice > cmdResposta_.size()) return nullptr;
    return cmdResposta_[indice - 1];
}

QList<platform::ui::CommandButton*> frmCaixaMensagem::BotoesVisiveis() const {
    QList<platform::ui::CommandButton*> visiveis;
    for (platform::ui::CommandButton* botao : cmdResposta_)
        if (!botao->isHidden()) visiveis.append(botao);
    std::sort(visiveis.begin(), visiveis.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return visiveis;
}

MedidasTextoMsg frmCaixaMensagem::MedeTexto(const QString& texto) {
    const double tx = platform::ui::twipsPerPixelX();
    const double ty = platform::ui::twipsPerPixelY();
    const QFontMetrics medidas(lblTextoMsg_->font());
    const int larguraMaxima = medidas.horizontalAdvance(QString(60, QLatin1Char('X')));
    const int alturaMaxima = 30 * medidas.height();

    // The widest line unwrapped, then the height once wrapped at the width it is given.
    lblTextoMsg_->setWordWrap(false);
    lblTextoMsg_->setText(TextoExibido(texto));
    const int natural = lblTextoMsg_->sizeHint().width();
    const int largura = qMin(natural, larguraMaxima);
    lblTextoMsg_->setWordWrap(true);
    const int altura = qMax(0, lblTextoMsg_->heightForWidth(largura));

    MedidasTextoMsg resultado;
    resultado.larguraMaxima = Twips(larguraMaxima, tx);
    resultado.alturaMaxima = Twips(alturaMaxima, ty);
    resultado.larguraLida = Twips(largura, tx);
    resultado.alturaLida = Twips(altura, ty);
    return resultado;
}

MedidasTelaMsg frmCaixaMensagem::MedidasTela() const {
    const double tx = platform::ui::twipsPerPixelX();
    const double ty = platform::ui::twipsPerPixelY();
    MedidasTelaMsg resultado;
    resultado.bordaLargura = Twips(1, tx);
    resultado.bordaAltura = Twips(1, ty);
    resultado.barraTituloAltura = Twips(style()->pixelMetric(QStyle::PM_TitleBarHeight), ty);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        resultado.telaLargura = Twips(tela->geometry().width(), tx);
        resultado.telaAltura = Twips(tela->geometry().height(), ty);
    }
    return resultado;
}

bool frmCaixaMensagem::Aplica(const PlanoCaixaMensagem& plano) {
    resposta_.reset();
    focoPendente_ = nullptr;

    setWindowTitle(plano.titulo);
    setFixedSize(platform::ui::toPixelsX(plano.conteudoLargura),
                 platform::ui::toPixelsY(plano.conteudoAltura));
    move(platform::ui::toPixelsX(plano.janelaEsquerda), platform::ui::toPixelsY(plano.janelaTopo));

    if (plano.icone != platform::ui::MsgIcon::None) {
        platform::ui::Image* imagem = ImgIcone(plano.icone);
        if (!imagem) return false;
        platform::ui::move(*imagem, plano.iconeEsquerda, plano.iconeTopo, TamanhoIconeMsg,
                           TamanhoIconeMsg);
        imagem->show();
    }

    lblTextoMsg_->setText(TextoExibido(plano.texto));
    platform::ui::move(*lblTextoMsg_, plano.textoEsquerda, plano.textoTopo, plano.textoLargura,
                       plano.textoAltura);
    lblTextoMsg_->show();

    for (const BotaoPlanoMsg& entrada : plano.botoes) {
        platform::ui::CommandButton* botao = CmdResposta(entrada.indice);
        if (!botao) return false;
        platform::ui::move(*botao, entrada.esquerda, entrada.topo, TamanhoBotaoMsg,
                           TamanhoBotaoMsg);
        botao->show();
        if (entrada.padrao) focoPendente_ = botao;
    }
    return true;
}

void frmCaixaMensagem::EscondeControles() {
    lblTextoMsg_->hide();
    for (platform::ui::Image* imagem : imgIcone_) imagem->hide();
    for (platform::ui::CommandButton* botao : cmdResposta_) botao->hide();
}

void frmCaixaMensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Without a default the focus goes to the first button in tab order (No before Yes,
    // Cancel before OK), never to the one that would go ahead.
    platform::ui::CommandButton* alvo = focoPendente_;
    for (qsizetype i = cmdResposta_.size() - 1; !alvo && i >= 0; --i)
        if (!cmdResposta_[i]->isHidden()) alvo = cmdResposta_[i];
    focoPendente_ = nullptr;
    if (alvo && !alvo->isHidden() && alvo->isEnabled()) alvo->setFocus(Qt::OtherFocusReason);
}

void frmCaixaMensagem::keyPressEvent(QKeyEvent* event) {
    // Only a button answers: Escape does nothing.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

void frmCaixaMensagem::Responde(int indice) {
    resposta_ = indice;
    done(indice);
}

}  // namespace core

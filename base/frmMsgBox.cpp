#include "base/frmMsgBox.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"

namespace nelmara {

using platform::ui::toPixelsX;
using platform::ui::toPixelsY;
using platform::ui::toTwipsX;
using platform::ui::toTwipsY;

struct frmMsgBox::Pedido {
    QString texto;  // the message, or the input box's prompt
    int icone = 0;  // icon kind (sIcon & 240)
    QString titulo;
    qint32 segundos = 0;
    bool mostraFechar = true;
    bool centro = true;
    qint32 largura = -1;
    QString fonte;
    QString padrao;  // input box's default text
};

namespace {

// The box on screen; one per process.
QPointer<frmMsgBox> aberta;

constexpr int LadoFigura = 21;        // close glyph, pixels
constexpr int AlturaFaixa = 25;       // title band, pixels
constexpr int CantoArredondado = 25;  // ellipse of the rounded corners, pixels
constexpr int LarguraBotao = 65;
constexpr int AlturaBotao = 23;
constexpr int EsquerdaBotao[4] = {12, 78, 144, 210};
constexpr double LarguraMinima = 1500;  // twips
constexpr double LarguraMaxima = 5000;  // twips
constexpr double AlturaInicial = 800;   // twips
constexpr double MargemArea = 150;      // twips kept from the work area's edges

// The library's own title, for an input box without one.
const QString TituloBiblioteca = QStringLiteral("Nelmara");

// Default title, sound and picture of an icon kind.
struct Figura {
    QString titulo;
    bool som = false;
    QIcon icone;
};

QIcon iconeDoTema(const char* nome, QStyle::StandardPixmap reserva) {
    const QIcon tema = QIcon::fromTheme(QLatin1String(nome));
    return tema.isNull() ? QApplication::style()->standardIcon(reserva) : tema;
}

Figura figuraDoTipo(int tipo) {
    QStyle* estilo = QApplication::style();
    switch (tipo) {
        case vbCritico:
            return {QStringLiteral("ERROR!"), true,
                    estilo->standardIcon(QStyle::SP_MessageBoxCritical)};
        case vbQuestao:
            return {QStringLiteral("Question?"), true,
                    estilo->standardIcon(QStyle::SP_MessageBoxQuestion)};
        case vbExclamacao:
            return {QStringLiteral("Warning!"), true,
                    estilo->standardIcon(QStyle::SP_MessageBoxWarning)};
        case vbInformacao:
            return {QStringLiteral("Information"), true,
                    estilo->standardIcon(QStyle::SP_MessageBoxInformation)};
        case icoHourglass_i:
            return {QStringLiteral("Working.. Please Wait"), true,
                    iconeDoTema("appointment-soon", QStyle::SP_BrowserReload)};
        case icoWinLogo_i:
            return {{}, false, estilo->standardIcon(QStyle::SP_ComputerIcon)};
        case icoFolder_i:
            return {{}, true, estilo->standardIcon(QStyle::SP_DirIcon)};
        case icoPrinter_i:
            return {QStringLiteral("Printing.. Please Wait"), true,
                    iconeDoTema("printer", QStyle::SP_FileIcon)};
        case icoFind_i:
            return {{}, true, iconeDoTema("edit-find", QStyle::SP_FileDialogContentsView)};
        case icoSave_i:
            return {{}, true, estilo->standardIcon(QStyle::SP_DialogSaveButton)};
        default:
            return {};
    }
}

// The close glyph: an orange square with a white cross; 0 normal, 1 hovered, 2 pressed.
QPixmap figuraFechar(int estado) {
    QPixmap figura(LadoFigura, LadoFigura);
    QColor fundo(255, 140, 0);
    if (estado == 1) fundo = fundo.lighter(125);
    if (estado == 2) fundo = fundo.darker(130);
    figura.fill(fundo);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2.5));
    p.drawLine(QPointF(6, 6), QPointF(LadoFigura - 6, LadoFigura - 6));
    p.drawLine(QPointF(LadoFigura - 6, 6), QPointF(6, LadoFigura - 6));
    return figura;
}

// Message texts come with CR LF line ends.
QString textoExibido(const QString& texto) {
    QString r = texto;
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

QFont fonteDe(const QString& familia, double pontos, const QFont& atual) {
    QFont f = atual;
    // An unknown family falls back to the system's choice, as a name the system lacks did.
    if (!familia.isEmpty()) f.setFamily(familia);
    f.setPointSizeF(pontos);
    return f;
}

int larguraLinhaMaisLonga(const QString& texto, const QFont& fonte) {
    const QFontMetrics medidas(fonte);
    int maior = 0;
    for (const QString& linha : textoExibido(texto).split(QLatin1Char('\n')))
        maior = std::max(maior, medidas.horizontalAdvance(linha));
    return maior;
}

}  // namespace

frmMsgBox::frmMsgBox() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmMsgBox"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    lblTitle = new QLabel(this);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));
    lblTitle->setMouseTracking(true);
    lblTitle->installEventFilter(this);

    txtMessage = new QLabel(this);
    txtMessage->setTextFormat(Qt::PlainText);  // an ampersand shows as itself
    txtMessage->setWordWrap(true);
    txtMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtMessage->setStyleSheet(
        QStringLiteral("color: rgb(128, 128, 255); background: transparent;"));
    txtMessage->setMouseTracking(true);

    txtUserText = new QLineEdit(this);
    txtUserText->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
    txtUserText->setFixedHeight(19);
    txtUserText->hide();
    connect(txtUserText, &QLineEdit::returnPressed, this, [this] {
        if (bInputMode_) cmdButton_Click(0);
    });

    for (int i = 0; i < 4; ++i) {
        auto* botao = new platform::ui::CommandButton(this);
        botao->setGeometry(EsquerdaBotao[i], 0, LarguraBotao, AlturaBotao);
        botao->setFont(fonteDe(QStringLiteral("MS Sans Serif"), 8.25, font()));
        botao->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
        botao->hide();
        connect(botao, &QAbstractButton::clicked, this, [this, i] { cmdButton_Click(i); });
        cmdButton[size_t(i)] = botao;
    }
    cmdButton[3]->setText(QStringLiteral("HELP"));

    imgClose = new QLabel(this);
    imgClose->setFixedSize(LadoFigura, LadoFigura);
    imgClose->setToolTip(QStringLiteral("Close"));
    imgClose->setMouseTracking(true);
    imgClose->installEventFilter(this);
    MostraFigura(0);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmMsgBox::Timer1_Timer);

    corFaixa_ = QColor(192, 192, 255);
}

frmMsgBox::~frmMsgBox() = default;

frmMsgBox* frmMsgBox::Aberta() { return aberta.data(); }

void frmMsgBox::CloseOpenBox() {
    if (!aberta) return;
    frmMsgBox* caixa = aberta.data();
    aberta = nullptr;
    caixa->Fecha();
}

frmMsgBox& frmMsgBox::NovaCaixa() {
    CloseOpenBox();
    // Owned by the one-box slot; discarded when it closes, or at the latest with the program.
    auto* caixa = new frmMsgBox();
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, caixa,
                &QObject::deleteLater);
    aberta = caixa;
    return *caixa;
}

void frmMsgBox::Fecha() {
    fechada_ = true;
    Timer1->stop();
    hide();
    if (aberta == this) aberta = nullptr;
    // A modal box is discarded by the call that shows it, once the seam has let it go.
    if (!emModal_) deleteLater();
}

void frmMsgBox::DefineBotao(int Index, const QString& Caption, int Valor) {
    auto* botao = cmdButton[size_t(Index)];
    botao->setText(Caption);
    botao->setVisible(true);
    valores_[size_t(Index)] = Valor;
}

bool frmMsgBox::EhResposta(int valor) const {
    return valor == 0 || std::find(valores_.begin(), valores_.end(), valor) != valores_.end();
}

int frmMsgBox::UltimoBotao() const {
    for (int i = 3; i >= 1; --i)
        if (valores_[size_t(i)] != 0) return i;
    return 0;
}

void frmMsgBox::MostraFigura(int indice) { imgClose->setPixmap(figuraFechar(indice)); }

int frmMsgBox::Modal(frmMsgBox& caixa, const QString& descricao, QString* texto) {
    QPointer<frmMsgBox> guarda(&caixa);
    caixa.emModal_ = true;
    const int devolvido = platform::ui::runModal(caixa, descricao);
    if (!guarda) return 0;
    caixa.emModal_ = false;
    // A presenter that answered without the window (a script, or no screen to show it on)
    // counts only with one of the box's own answers.
    const int resposta = caixa.respondida_             ? caixa.iResult_
                         : caixa.EhResposta(devolvido) ? devolvido
                                                       : 0;
    if (texto) *texto = caixa.txtUserText->text();
    caixa.Fecha();
    return resposta;
}

void frmMsgBox::TornaTopo(QWidget* OwnerForm) {
    // Above every window unless the owner is the active window, which the box then stays over.
    const bool topo = !OwnerForm || !OwnerForm->isActiveWindow();
    setWindowFlag(Qt::WindowStaysOnTopHint, topo);
}

int frmMsgBox::SMessageModal(const QString& sText, int sIcon, const QString& sTitle,
                             qint32 lAutoCloseSeconds, bool bShowClose, bool bCenter, qint32 lWidth,
                             const QString& sFont, QWidget* OwnerForm) {
    frmMsgBox& caixa = NovaCaixa();
    switch (sIcon & 1792) {
        case vbDefaultBotao2:
            caixa.bytDefault_ = 1;
            break;
        case vbDefaultBotao3:
            caixa.bytDefault_ = 2;
            break;
        case vbDefaultBotao4:
            caixa.bytDefault_ = 3;
            break;
        default:
            caixa.bytDefault_ = 0;
    }
    if (lAutoCloseSeconds == 0) bShowClose = true;
    // Sets 1-5 must be answered with a button: no glyph, and no countdown except on
    // Abort/Retry/Ignore.
    switch (sIcon & 15) {
        case vbOKCancela:
            caixa.DefineBotao(0, QStringLiteral("Ok"), RespostaMsgBox::Ok);
            caixa.DefineBotao(1, QStringLiteral("Cancel"), RespostaMsgBox::Cancela);
            caixa.botaoEsc_ = 1;
            bShowClose = false;
            lAutoCloseSeconds = 0;
            break;
        case vbCancelaRepeteIgnora:
            caixa.DefineBotao(0, QStringLiteral("Abort"), RespostaMsgBox::Anula);
            caixa.DefineBotao(1, QStringLiteral("Retry"), RespostaMsgBox::Repete);
            caixa.DefineBotao(2, QStringLiteral("Ignore"), RespostaMsgBox::Ignora);
            bShowClose = false;
            break;
        case vbSimNaoCancela:
            caixa.DefineBotao(0, QStringLiteral("Yes"), RespostaMsgBox::Sim);
            caixa.DefineBotao(1, QStringLiteral("No"), RespostaMsgBox::Nao);
            caixa.DefineBotao(2, QStringLiteral("Cancel"), RespostaMsgBox::Cancela);
            caixa.botaoEsc_ = 2;
            bShowClose = false;
            lAutoCloseSeconds = 0;
            break;
        case vbSimNao:
            caixa.DefineBotao(0, QStringLiteral("Yes"), RespostaMsgBox::Sim);
            caixa.DefineBotao(1, QStringLiteral("No"), RespostaMsgBox::Nao);
            bShowClose = false;
            lAutoCloseSeconds = 0;
            break;
        case vbRepeteCancela:
            caixa.DefineBotao(0, QStringLiteral("Retry"), RespostaMsgBox::Repete);
            caixa.DefineBotao(1, QStringLiteral("Cancel"), RespostaMsgBox::Cancela);
            caixa.botaoEsc_ = 1;
            bShowClose = false;
            lAutoCloseSeconds = 0;
            break;
        default:
            caixa.DefineBotao(0, QStringLiteral("Ok"), RespostaMsgBox::Ok);
            caixa.botaoEsc_ = 0;
    }
    if (sIcon & vbMsgBoxHelpBotao) caixa.DefineBotao(3, QStringLiteral("HELP"), vbHelpBotao);

    caixa.LayoutMessage(
        {sText, sIcon & 240, sTitle, lAutoCloseSeconds, bShowClose, bCenter, lWidth, sFont, {}});
    caixa.TornaTopo(OwnerForm);
    return Modal(caixa, sText);
}

int frmMsgBox::SMessage(const QString& sText, int sIcon, const QString& sTitle,
                        qint32 lAutoCloseSeconds, bool bShowClose, bool bCenter, qint32 lWidth,
                        const QString& sFont, QWidget* OwnerForm) {
    frmMsgBox& caixa = NovaCaixa();
    if ((sIcon & 15) == vbOkBotao) {
        caixa.DefineBotao(0, QStringLiteral("Ok"), RespostaMsgBox::Ok);
        caixa.botaoEsc_ = 0;
        caixa.bCloseOnPress_ = true;
    }
    caixa.LayoutMessage(
        {sText, sIcon & 240, sTitle, lAutoCloseSeconds, bShowClose, bCenter, lWidth, sFont, {}});
    if (OwnerForm) {
        const QPoint lugar = caixa.pos();
        caixa.setParent(OwnerForm->window(), caixa.windowFlags());
        caixa.move(lugar);
    }
    caixa.TornaTopo(OwnerForm);
    caixa.show();  // brought to the front as it shows
    return 0;
}

QString frmMsgBox::SInputBox(const QString& sPrompt, QString& sTitle, const QString& sDefault,
                             bool bShowClose, bool bCenter, const QString& sFont) {
    frmMsgBox& caixa = NovaCaixa();
    caixa.DefineBotao(0, QStringLiteral("Ok"), RespostaMsgBox::Ok);
    caixa.DefineBotao(1, QStringLiteral("Cancel"), RespostaMsgBox::Cancela);
    caixa.botaoEsc_ = 1;
    caixa.bytDefault_ = 0;
    caixa.bInputMode_ = true;
    if (sTitle.isEmpty()) sTitle = TituloBiblioteca;

    Pedido pedido;
    pedido.texto = sPrompt;
    pedido.titulo = sTitle;
    pedido.mostraFechar = bShowClose;
    pedido.centro = bCenter;
    pedido.fonte = sFont;
    pedido.padrao = sDefault;
    caixa.LayoutInput(pedido);
    caixa.TornaTopo(nullptr);
    QString texto;
    const int resposta = Modal(caixa, sPrompt, &texto);
    return resposta == RespostaMsgBox::Ok ? texto : QString();
}

void frmMsgBox::LayoutMessage(const Pedido& pedido) {
    lblTitle->setFont(fonteDe(pedido.fonte, 8.25, lblTitle->font()));
    QFont titulo = lblTitle->font();
    titulo.setBold(true);
    lblTitle->setFont(titulo);
    txtMessage->setFont(fonteDe(pedido.fonte, 10, txtMessage->font()));
    MostraFigura(0);
    ptCursor_ = QCursor::pos();

    const Figura figura = figuraDoTipo(pedido.icone);
    iconKind_ = figura.icone.isNull() ? 0 : pedido.icone;
    icone_ = figura.icone;
    if (figura.som) QApplication::beep();
    const QString tituloBase = pedido.titulo.isEmpty() ? figura.titulo : pedido.titulo;
    sTitleBase_ = tituloBase;

    double largura = 0;
    if (pedido.largura == -1) {
        const QFont medida = fonteDe(pedido.fonte, 10, font());
        largura =
            std::min(LarguraMaxima, toTwipsX(larguraLinhaMaisLonga(pedido.texto, medida) + 20));
    } else {
        largura = pedido.largura;
    }
    largura = std::max(largura, LarguraMinima);

    QString exibido = tituloBase;
    if (pedido.segundos > 0)
        exibido = tituloBase.isEmpty()
                      ? QString::number(pedido.segundos)
                      : tituloBase + QStringLiteral(" -") + QString::number(pedido.segundos);
    const QFont oito = fonteDe(pedido.fonte, 8, font());
    const double larguraTitulo = toTwipsX(QFontMetrics(oito).horizontalAdvance(exibido) + 90);
    largura = std::max(largura, larguraTitulo);

    lblTitle->setText(exibido);
    setWindowTitle(exibido);
    resize(toPixelsX(largura), toPixelsY(AlturaInicial));

    txtMessage->setText(textoExibido(pedido.texto));
    const int larguraTexto = width() - 20;
    txtMessage->setGeometry(8, 40, larguraTexto, height() - 50);
    txtMessage->resize(larguraTexto, txtMessage->heightForWidth(larguraTexto));
    const int baseTexto = txtMessage->y() + txtMessage->height();
    if (height() - 10 <= baseTexto) resize(width(), baseTexto + 10);
    if (valores_[0] != 0 || valores_[3] != 0) PosicionaBotoes();

    imgClose->setVisible(pedido.mostraFechar);
    if (pedido.segundos != 0) {
        if (!sTitleBase_.isEmpty()) sTitleBase_ += QStringLiteral(" -");
        lSeconds_ = pedido.segundos;
        lTicks_ = 0;
        Timer1->start();
    } else {
        Timer1->stop();
    }
    corFaixa_ = QColor(192, 192, 255);
    imgClose->move(width() - LadoFigura - 8, 4);
    lblTitle->setGeometry(2, 5, width(), AlturaFaixa);
    if (!pedido.centro) move(ptCursor_);
    PlaceInWorkArea(pedido.centro);
    update();
}

void frmMsgBox::LayoutInput(const Pedido& pedido) {
    lblTitle->setFont(fonteDe(pedido.fonte, 8.25, lblTitle->font()));
    QFont titulo = lblTitle->font();
    titulo.setBold(true);
    lblTitle->setFont(titulo);
    txtMessage->setFont(fonteDe(pedido.fonte, 10, txtMessage->font()));
    MostraFigura(0);
    ptCursor_ = QCursor::pos();
    icone_ = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    iconKind_ = vbQuestao;
    sTitleBase_ = pedido.titulo;
    txtUserText->setText(pedido.padrao);

    double largura = LarguraMaxima;
    const QFont oito = fonteDe(pedido.fonte, 8, font());
    largura = std::max(largura, toTwipsX(QFontMetrics(oito).horizontalAdvance(pedido.texto) + 90));
    lblTitle->setText(pedido.titulo);
    setWindowTitle(pedido.titulo);
    resize(toPixelsX(largura), toPixelsY(AlturaInicial));

    txtMessage->setText(textoExibido(pedido.texto));
    const int larguraTexto = width() - 20;
    txtMessage->setGeometry(8, 40, larguraTexto, height() - 50);
    txtMessage->resize(larguraTexto, txtMessage->heightForWidth(larguraTexto));
    const int baseTexto = txtMessage->y() + txtMessage->height();
    if (height() - 10 <= baseTexto) resize(width(), baseTexto + 10);
    txtUserText->setGeometry(25, baseTexto + 10, larguraTexto - 25, txtUserText->height());
    txtUserText->show();
    PosicionaBotoes();

    imgClose->setVisible(pedido.mostraFechar);
    Timer1->stop();
    corFaixa_ = QColor(255, 255, 177);
    imgClose->move(width() - LadoFigura - 8, 4);
    lblTitle->setGeometry(2, 5, width(), AlturaFaixa);
    if (!pedido.centro) move(ptCursor_);
    PlaceInWorkArea(pedido.centro);
    txtUserText->setSelection(0, int(pedido.padrao.size()));
    update();
}

void frmMsgBox::PosicionaBotoes() {
    // Below the message, or below the text field of an input box.
    const int acima = bInputMode_ ? txtUserText->y() + txtUserText->height()
                                  : txtMessage->y() + txtMessage->height();
    for (auto* botao : cmdButton) botao->move(botao->x(), acima + 10);
    const auto* ultimo = cmdButton[size_t(UltimoBotao())];
    const int direita = ultimo->x() + ultimo->width() + 15;
    if (direita > width()) resize(direita, height());
    resize(width(), cmdButton[0]->y() + cmdButton[0]->height() + 10);
}

void frmMsgBox::PlaceInWorkArea(bool bCenter) {
    const QScreen* tela = QGuiApplication::screenAt(ptCursor_);
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const double L = toTwipsX(area.left()), T = toTwipsY(area.top());
    const double R = toTwipsX(area.right() + 1), B = toTwipsY(area.bottom() + 1);
    const double Wd = toTwipsX(width()), Ht = toTwipsY(height());
    const double X = toTwipsX(x()), Y = toTwipsY(y());
    double topo = 0, esquerda = 0;
    if (bCenter) {
        topo = std::abs(B / 2 - Ht / 2);
        esquerda = std::abs(R / 2 - Wd / 2);
        if (topo < T) topo = T;
        if (B - Ht < topo) topo = B - Ht;
        if (esquerda < L) esquerda = L;
    } else {
        topo = Y;
        esquerda = X;
        if (Y - MargemArea < T) topo = T + MargemArea;
        if (X - MargemArea < L) esquerda = L + MargemArea;
        if (Y + Ht + MargemArea > B) topo = B - Ht - MargemArea;
        if (X + Wd + MargemArea > R) esquerda = R - Wd - MargemArea;
    }
    move(toPixelsX(esquerda), toPixelsY(topo));
}

void frmMsgBox::cmdButton_Click(int Index) {
    if (Index < 0 || Index > 3 || valores_[size_t(Index)] == 0) return;
    iResult_ = valores_[size_t(Index)];
    respondida_ = true;
    hide();
    if (bCloseOnPress_) Fecha();
}

void frmMsgBox::imgClose_MouseUp() {
    if (fechada_) return;
    iResult_ = 0;
    respondida_ = true;
    Fecha();
}

void frmMsgBox::Timer1_Timer() {
    if (fechada_) return;
    ++lTicks_;
    if (lTicks_ < lSeconds_) {
        lblTitle->setText(sTitleBase_ + QString::number(lSeconds_ - lTicks_));
        return;
    }
    Timer1->stop();
    iResult_ = 0;
    respondida_ = true;
    Fecha();
}

void frmMsgBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    // White at the top left turning pale yellow towards the bottom right.
    QLinearGradient fundo(0, 0, 3.0 * w, 3.0 * h);
    fundo.setColorAt(0, QColor(255, 255, 255));
    fundo.setColorAt(1, QColor(255, 255, 0));
    p.fillRect(rect(), fundo);
    p.fillRect(0, 0, w, AlturaFaixa, corFaixa_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const qreal raio = CantoArredondado / 2.0;
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), raio, raio);
    p.setPen(palette().color(QPalette::Button));
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3.0, h - 3.0), raio, raio);
    if (!icone_.isNull()) p.drawPixmap(4, 4, icone_.pixmap(32, 32));
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()), CantoArredondado / 2.0, CantoArredondado / 2.0);
    setMask(QRegion(forma.toFillPolygon().toPolygon()));
}

void frmMsgBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
    raise();
    if (bInputMode_) {
        txtUserText->setFocus();
    } else if (auto* botao = cmdButton[size_t(bytDefault_)]; botao->isVisibleTo(this)) {
        botao->setFocus();
    }
}

void frmMsgBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (botaoEsc_ >= 0) cmdButton_Click(botaoEsc_);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMsgBox::mouseMoveEvent(QMouseEvent* event) {
    if (!figuraPressionada_) MostraFigura(0);
    QWidget::mouseMoveEvent(event);
}

bool frmMsgBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgClose) {
        switch (event->type()) {
            case QEvent::Enter:
            case QEvent::MouseMove:
                if (!figuraPressionada_) MostraFigura(1);
                break;
            case QEvent::Leave:
                figuraPressionada_ = false;
                MostraFigura(0);
                break;
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    figuraPressionada_ = true;
                    MostraFigura(2);
                }
                return true;
            case QEvent::MouseButtonRelease:
                figuraPressionada_ = false;
                if (imgClose->rect().contains(
                        static_cast<QMouseEvent*>(event)->position().toPoint()))
                    imgClose_MouseUp();
                else
                    MostraFigura(0);
                return true;
            default:
                break;
        }
    } else if (watched == lblTitle) {
        if (event->type() == QEvent::MouseMove && !figuraPressionada_) MostraFigura(0);
        // The title band drags the box, as a caption does.
        if (event->type() == QEvent::MouseButtonPress && !isMaximized() && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace nelmara

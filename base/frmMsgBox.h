#pragma once

// The base library's skinned message window: borderless with rounded corners, a coloured title
// band, an icon, a close glyph, up to four buttons and an optional countdown after which it
// closes by itself. One box per process: every request first closes the box on screen, so a new
// message ends a wait box.
//
// A modal box (SMessageModal, SInputBox) is shown through the dialog seam's runModal, with the
// message text (the prompt) as the description and the displayed title as the window title.
// Tests answer it with answerModal: an action that presses the box's buttons, its close glyph or
// its timer (the box reads what was pressed), or a plain answer code, which counts when it is one
// of the box's answers (0 means closed without an answer; for an input box 1 is Ok with the
// default text, anything else Cancel).
#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>

#include "base/CaixaMensagem.h"
#include "base/NelmaraExport.h"

class QLabel;
class QLineEdit;
class QTimer;

namespace platform::ui {
class CommandButton;
}

namespace nelmara {

class NELMARA_EXPORT frmMsgBox : public QWidget {
    Q_OBJECT
public:
    ~frmMsgBox() override;

    // The modal message; answers the pressed button's value, 0 when the box was closed without
    // one. Button sets other than 1-5 give "Ok"; the help flag adds "HELP" (answer 8). With no
    // countdown the close glyph is always offered, except on the sets 1-5, which must be answered
    // with a button (their Esc presses "Cancel" where there is one).
    static int SMessageModal(const QString& sText, int sIcon = Nada_i, const QString& sTitle = {},
                             qint32 lAutoCloseSeconds = 0, bool bShowClose = true,
                             bool bCenter = true, qint32 lWidth = -1,
                             const QString& sFont = QStringLiteral("Tahoma"),
                             QWidget* OwnerForm = nullptr);
    // The non-modal box; returns 0 at once. Only vbOkBotao gives a button ("Ok", which also
    // closes the box); any other set is a wait box without buttons.
    static int SMessage(const QString& sText, int sIcon = Nada_i, const QString& sTitle = {},
                        qint32 lAutoCloseSeconds = 0, bool bShowClose = true, bool bCenter = true,
                        qint32 lWidth = -1, const QString& sFont = QStringLiteral("Tahoma"),
                        QWidget* OwnerForm = nullptr);
    // The input box: the typed text, or an empty text on "Cancel" or the close glyph. An empty
    // title becomes the library's title, also in the caller's variable.
    static QString SInputBox(const QString& sPrompt, QString& sTitle, const QString& sDefault = {},
                             bool bShowClose = true, bool bCenter = true,
                             const QString& sFont = QStringLiteral("Tahoma"));

    // The box on screen (or being answered), nullptr when there is none.
    static frmMsgBox* Aberta();
    // Closes the box on screen, if any.
    static void CloseOpenBox();

    // ---- State of this box ----
    int Resultado() const { return iResult_; }
    int BotaoPadrao() const { return bytDefault_; }
    bool ModoEntrada() const { return bInputMode_; }
    bool FechaAoPressionar() const { return bCloseOnPress_; }
    int IconeExibido() const { return iconKind_; }  // the icon kind drawn, 0 none
    QString TituloBase() const { return sTitleBase_; }
    qint32 Segundos() const { return lSeconds_; }
    qint32 Ticks() const { return lTicks_; }
    bool Fechada() const { return fechada_; }
    // The button Esc presses; -1 when Esc does nothing.
    int BotaoEsc() const { return botaoEsc_; }

    // ---- Controls ----
    QLabel* lblTitle = nullptr;
    QLabel* txtMessage = nullptr;
    QLineEdit* txtUserText = nullptr;
    std::array<platform::ui::CommandButton*, 4> cmdButton{};
    QLabel* imgClose = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- Events ----
    // A button press: its answer becomes the result and the box hides (closes when set so).
    void cmdButton_Click(int Index);
    // A mouse button released on the close glyph: the box closes without an answer.
    void imgClose_MouseUp();
    // One second of the countdown.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pedido;
    frmMsgBox();
    static frmMsgBox& NovaCaixa();
    // Shows the box modally through the seam, then closes it; the answer, and the text field's
    // text in texto when asked for.
    static int Modal(frmMsgBox& caixa, const QString& descricao, QString* texto = nullptr);

    void DefineBotao(int Index, const QString& Caption, int Valor);
    void LayoutMessage(const Pedido& pedido);
    void LayoutInput(const Pedido& pedido);
    void PosicionaBotoes();
    void PlaceInWorkArea(bool bCenter);
    void TornaTopo(QWidget* OwnerForm);
    void MostraFigura(int indice);
    void Fecha();
    bool EhResposta(int valor) const;
    int UltimoBotao() const;

    int iResult_ = 0;
    int bytDefault_ = 0;
    bool bCloseOnPress_ = false;
    bool bInputMode_ = false;
    int iconKind_ = 0;
    QString sTitleBase_;
    qint32 lSeconds_ = 0;
    qint32 lTicks_ = 0;
    QPoint ptCursor_;
    int botaoEsc_ = -1;
    std::array<int, 4> valores_{};  // answer of each button; 0 when it is not in use
    bool respondida_ = false;       // a button, the glyph or the countdown ended the box
    bool fechada_ = false;
    bool emModal_ = false;
    bool figuraPressionada_ = false;
    QColor corFaixa_;
    QIcon icone_;
};

}  // namespace nelmara

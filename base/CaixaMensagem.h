#pragma once

// The base library's message box as host programs reach it. Every class of the library shows its
// own messages in the same window (frmMsgBox).
#include <QString>

#include "base/NelmaraExport.h"

class QWidget;

namespace nelmara {

// The one style argument: icon kind (sIcon & 240) + button set (sIcon & 15) + default button
// (sIcon & 1792) + help flag (sIcon & 16384). The values equal the run time's message-box flags
// of the same meaning where there is one.
enum sIconTypes : int {
    Nada_i = 0,
    vbCritico = 16,
    vbQuestao = 32,
    vbExclamacao = 48,
    vbInformacao = 64,
    icoHourglass_i = 80,
    icoWinLogo_i = 128,
    icoFolder_i = 144,
    icoPrinter_i = 160,
    icoFind_i = 176,
    icoSave_i = 240,
    vbDefaultBotao1 = 0,
    vbDefaultBotao2 = 256,
    vbDefaultBotao3 = 512,
    vbDefaultBotao4 = 768,
    vbOKCancela = 1,
    vbCancelaRepeteIgnora = 2,
    vbSimNaoCancela = 3,
    vbSimNao = 4,
    vbRepeteCancela = 5,
    vbOkBotao = 6,
    vbMsgBoxHelpBotao = 16384,
    vbHelpBotao = 8,  // the help button's answer
};

// Answers of a modal box: 0 no button (closed by the close glyph or the countdown), 1 Ok,
// 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 help.
namespace RespostaMsgBox {
enum : int {
    Nenhuma = 0,
    Ok = 1,
    Cancela = 2,
    Anula = 3,
    Repete = 4,
    Ignora = 5,
    Sim = 6,
    Nao = 7
};
}

class NELMARA_EXPORT CaixaMensagem {
public:
    // A modal message (bModal true) answers the pressed button; a non-modal box (a wait box such
    // as icoHourglass_i without buttons) stays on screen, the call returning 0 at once, until the
    // next message of any kind closes it. OwnerForm, when given, must be a window: anything else
    // answers -1 and shows nothing.
    int Mensagem(const QString& sText, int sIcon = Nada_i, const QString& sTitle = {},
                 qint32 lAutoCloseSeconds = 0, bool bShowClose = true, bool bCenter = true,
                 qint32 lWidth = -1, const QString& sFont = QStringLiteral("Tahoma"),
                 bool bModal = true, QWidget* OwnerForm = nullptr);
};

}  // namespace nelmara

#pragma once

// Shows the program's message window (frmCaixaMensagem) for every message box that goes
// through the dialog seam; the other dialogs stay Qt's.
#include <memory>

#include "platform/ui/Dialogs.h"

namespace core {

class frmCaixaMensagem;

class ApresentadorMensagens : public platform::ui::DefaultDialogPresenter {
public:
    ApresentadorMensagens();
    ~ApresentadorMensagens() override;
    ApresentadorMensagens(const ApresentadorMensagens&) = delete;
    ApresentadorMensagens& operator=(const ApresentadorMensagens&) = delete;

    // Lays out and shows the window modally and answers the pressed button. When the window
    // cannot take the message, or is closed without a button, the system's box answers
    // (CaixaDoSistema) — except that a closed box with a Cancel (or OK alone) answers that
    // at once, as the system's box does when closed. A message asked for while another is on
    // screen (from a timer, say) goes to the system's box, leaving the one on screen intact.
    int message(const platform::ui::MessageRequest& request) override;

    // The one window, created on first use and reused by every message.
    frmCaixaMensagem& Janela();

protected:
    // Whether a window can wait for a person (not on the offscreen and minimal platforms).
    virtual bool TelaDisponivel() const;
    // Shows the window modally; returns when it is hidden.
    virtual void ExibeModal(frmCaixaMensagem& janela);
    // The system's box with the values combined as the system's box reads them.
    virtual int CaixaDoSistema(const platform::ui::MessageRequest& request);

private:
    std::unique_ptr<frmCaixaMensagem> janela_;
    bool emUso_ = false;  // a message is on screen in the one window
};

// Puts the program's message window in place of Qt's message box while it lives (start-up keeps
// it beside the application object) and then puts back the presenter it replaced.
class InstalacaoCaixaMensagem {
public:
    InstalacaoCaixaMensagem();
    ~InstalacaoCaixaMensagem();
    InstalacaoCaixaMensagem(const InstalacaoCaixaMensagem&) = delete;
    InstalacaoCaixaMensagem& operator=(const InstalacaoCaixaMensagem&) = delete;

    ApresentadorMensagens& Apresentador() { return apresentador_; }

private:
    ApresentadorMensagens apresentador_;
    platform::ui::DialogPresenter* anterior_ = nullptr;
};

// For start-up: `auto caixa = core::InstalaCaixaMensagem();` after the QApplication is made.
[[nodiscard]] std::unique_ptr<InstalacaoCaixaMensagem> InstalaCaixaMensagem();

}  // namespace core

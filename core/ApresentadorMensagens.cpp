#include "core/ApresentadorMensagens.h"

#include <QScopedValueRollback>

#include "core/clsCaixaMensagem.h"
#include "core/frmCaixaMensagem.h"
#include "platform/ui/MousePointer.h"

namespace core {

namespace {

// The arrow while the window waits, whatever pointer the caller had up; the caller's comes back.
class SetaEnquantoExibe {
public:
    SetaEnquantoExibe() : salvo_(platform::ui::mousePointer()) {
        platform::ui::setMousePointer(platform::ui::Pointer::Default);
    }
    ~SetaEnquantoExibe() { platform::ui::setMousePointer(salvo_); }
    SetaEnquantoExibe(const SetaEnquantoExibe&) = delete;
    SetaEnquantoExibe& operator=(const SetaEnquantoExibe&) = delete;

private:
    platform::ui::Pointer salvo_;
};

}  // namespace

ApresentadorMensagens::ApresentadorMensagens() = default;
ApresentadorMensagens::~ApresentadorMensagens() = default;

frmCaixaMensagem& ApresentadorMensagens::Janela() {
    if (!janela_) janela_ = std::make_unique<frmCaixaMensagem>();
    return *janela_;
}

bool ApresentadorMensagens::TelaDisponivel() const { return canBlock(); }

void ApresentadorMensagens::ExibeModal(frmCaixaMensagem& janela) { janela.exec(); }

int ApresentadorMensagens::CaixaDoSistema(const platform::ui::MessageRequest& request) {
    // The system's box takes the three values added together and reads each from its bits.
    const int combinado = request.icon | request.buttons | request.defaultButton;
    platform::ui::MessageRequest sistema = request;
    sistema.icon = combinado & 0x70;
    sistema.buttons = combinado & 0x0F;
    sistema.defaultButton = combinado & 0x0F00;
    return DefaultDialogPresenter::message(sistema);
}

int ApresentadorMensagens::message(const platform::ui::MessageRequest& request) {
    if (!TelaDisponivel() || emUso_) return CaixaDoSistema(request);
    const QScopedValueRollback<bool> emUso(emUso_, true);

    frmCaixaMensagem& janela = Janela();
    const std::optional<PlanoCaixaMensagem> plano =
        PlanejaCaixaMensagem(request, janela.MedeTexto(request.text), janela.MedidasTela());
    std::optional<int> resposta;
    if (plano && janela.Aplica(*plano)) {
        SetaEnquantoExibe seta;
        ExibeModal(janela);
        resposta = janela.Resposta();
    }
    if (janela.isVisible()) janela.hide();
    janela.EscondeControles();
    if (resposta) return *resposta;

    // Closed without a button: never taken for a Yes.
    if (plano)
        if (const int aoFechar = platform::ui::closeAnswer(request.buttons)) return aoFechar;
    return CaixaDoSistema(request);
}

InstalacaoCaixaMensagem::InstalacaoCaixaMensagem()
    : anterior_(platform::ui::setDialogPresenter(&apresentador_)) {}

InstalacaoCaixaMensagem::~InstalacaoCaixaMensagem() {
    // Put back what was there only while this one is still the one in place.
    if (&platform::ui::dialogPresenter() == &apresentador_)
        platform::ui::setDialogPresenter(anterior_);
}

std::unique_ptr<InstalacaoCaixaMensagem> InstalaCaixaMensagem() {
    return std::make_unique<InstalacaoCaixaMensagem>();
}

}  // namespace core

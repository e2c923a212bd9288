#include "core/modProcessamento.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunProgressDialog.h"

namespace core {

bool ExecutaProcessamento(const QString& Titulo,
                          const std::function<bool(platform::db::ProcessingRun&)>& Corpo,
                          QWidget* Pai) {
    platform::db::ProcessingRun::Outcome resultado;
    {
        platform::ui::RunProgressDialog progresso(Titulo, Pai);
        progresso.show();
        platform::db::ProcessingRun execucao(objCon(), progresso.callback());
        resultado = execucao.run(Corpo);
    }  // the progress window closes before the message
    if (!resultado.ok()) Msg().Mensagem(resultado.message, platform::ui::MsgIcon::Exclamation);
    return resultado.ok();
}

}  // namespace core

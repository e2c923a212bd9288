#include "core/PerfilRotinas.h"

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"

namespace core {

namespace {

int MensagemPrincipal(const QString& texto, int estilo) {
    return Msg().Mensagem(texto, estilo & 0xF0, estilo & 0x0F, estilo & 0xF00);
}

QString PegaErroPrincipal(int numeroErro, const QString& descricaoErro) {
    return PegaErro(numeroErro, descricaoErro);
}

PerfilRotinas CriaPerfilPrincipal() {
    PerfilRotinas perfil;
    perfil.Mensagem = MensagemPrincipal;
    perfil.IconeAviso = 48;
    perfil.PegaErro = PegaErroPrincipal;
    perfil.PastaIni = platform::settings::programFolder;
    perfil.NomeIni = NomeProduto() + QStringLiteral("CTRL.INI");
    perfil.CoringasDaConexao = true;
    perfil.SQLDataInvalida = QStringLiteral("''");
    perfil.Botoes = LinhaBotoes::ConfirmaCancelaSair;
    return perfil;
}

}  // namespace

const PerfilRotinas& PerfilPrincipal() {
    static const PerfilRotinas perfil = CriaPerfilPrincipal();
    return perfil;
}

}  // namespace core

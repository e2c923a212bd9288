#pragma once

// The printing profiles of the two builds, made from their routines' profiles: the settings
// file and the message box of the build, the workstation's regional settings. Header-only, so
// that the printing library itself stays below the main program's runtime, which links it: the
// library's profile is reached only where an object is made without one (in a host of the
// library), the main program's only where the main program passes it.
#include <QString>

#include "base/ImpressaoPerfil.h"
#include "base/modFuncoes.h"
#include "core/PerfilRotinas.h"
#include "core/modIni.h"
#include "core/modRegional.h"

namespace nelmara {

// A printing profile over a routines' profile, which must outlive it.
inline PerfilImpressao PerfilImpressaoDe(const core::PerfilRotinas& rotinas,
                                         const QString& rotuloErro) {
    PerfilImpressao perfil;
    perfil.RotuloErro = rotuloErro;
    const core::PerfilRotinas* r = &rotinas;
    perfil.LeIni = [r](const QString& chave) { return core::LeIni(*r, chave); };
    perfil.GravaIni = [r](const QString& chave, const QString& conteudo) {
        core::GravaIni(*r, chave, conteudo);
    };
    perfil.MostraErro = [r](const QString& texto) {
        if (r->Mensagem) r->Mensagem(texto, 48);
    };
    perfil.NumeroParaTexto = [](double valor) { return core::Regional().NumeroParaTexto(valor); };
    perfil.TextoParaNumero = [](const QString& texto) {
        return core::Regional().TextoParaNumero(texto);
    };
    perfil.DataParaTexto = [](const QDate& data) { return core::Regional().DataParaTexto(data); };
    return perfil;
}

// The main program's build: its settings file and message box (warning icon, the program's
// title), "Erro Impressao.", and a printer dialog with a fixed caption that leaves the icon and
// the mouse pointer alone.
inline PerfilImpressao PerfilImpressaoPrincipal() {
    PerfilImpressao perfil =
        PerfilImpressaoDe(core::PerfilPrincipal(), QStringLiteral("Erro Impressao."));
    perfil.TituloImpressora = QStringLiteral("Plinvale  - Impressora (Pré Impressos)");
    perfil.RestauraPonteiro = false;
    return perfil;
}

// The base library's: its settings file and message box, "Erro QDImpressao.", and a printer
// dialog captioned with the library's title that puts the mouse pointer back to the arrow.
inline PerfilImpressao PerfilImpressaoBiblioteca() {
    PerfilImpressao perfil =
        PerfilImpressaoDe(PerfilBiblioteca(), QStringLiteral("Erro QDImpressao."));
    perfil.TituloImpressora = QString::fromLatin1(NomeBiblioteca);
    perfil.RestauraPonteiro = true;
    return perfil;
}

}  // namespace nelmara

#include "core/RecursosPrincipal.h"

#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Buttons.h"

namespace core {

namespace {
RecursosPrincipal& Instalados() {
    static RecursosPrincipal recursos;
    return recursos;
}
}  // namespace

void InstalaRecursosPrincipal(const RecursosPrincipal& recursos) { Instalados() = recursos; }
const RecursosPrincipal& Recursos() { return Instalados(); }

QMdiArea* AreaPrincipal() { return Instalados().AreaMDI; }

QPixmap ImagemIndicador(int Index) {
    const auto& f = Instalados().imgIndicadores;
    return f ? f(Index) : QPixmap();
}

bool IndicadoresLigados() {
    const auto& f = Instalados().IndicadoresLigados;
    return f ? f() : true;
}

QPixmap FiguraConfigurada(const QString& chave, const QString& padrao) {
    const QString nome = platform::settings::UserSettings::get(
        NomeProduto(), QStringLiteral("Configuracao.Formulario"), chave, padrao);
    const QString arquivo = platform::settings::findFileNoCase(platform::settings::programFolder(),
                                                               QStringLiteral("images/") + nome);
    return arquivo.isEmpty() ? QPixmap() : QPixmap(arquivo);
}

void DefineFigura(platform::ui::CommandButton& botao, const QPixmap& figura) {
    if (figura.isNull()) return;
    botao.setCaption(QString());
    botao.setPicture(figura);
}

}  // namespace core

// Values the maintenance form writes itself while a row is edited: computed values that follow
// another field, and the fields a copy starts afresh.
#include "core/modConversao.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

void FormularioPadrao::AplicaCalculos(int campo) {
    if (Rotina_ == Paginacao || Rotina_ == Filtra) return;
    for (const ValorCalculado& v : def_.Calculados) {
        if (v.Gatilho != campo) continue;
        ui::HourglassGuard ampulheta;
        const QString fonte = txtCampos_.at(v.Origem)->text();
        const bool numero = Numerica(def_.Campos[v.Origem].familia);
        QString valor = v.Senao;
        bool caso = false;
        for (const auto& [valorCaso, resultado] : v.Casos) {
            if (numero ? core::ParaDbl(fonte) == core::ParaDbl(valorCaso) : fonte == valorCaso) {
                valor = resultado;
                caso = true;
                break;
            }
        }
        if (!caso && !v.Mascara.isEmpty()) {
            const QString plano = TiraFormato(v.Origem).trimmed();
            valor =
                plano.isEmpty() ? QString() : core::FormataNumero(core::ParaDbl(plano), v.Mascara);
        }
        if (txtCampos_.at(v.Alvo)->text() != valor) EscreveLiberado(v.Alvo, valor);
    }
}

void FormularioPadrao::ReiniciaCopia() {
    QList<int> reiniciados;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        if (!def_.Campos[i].CopiaReinicia) continue;
        DefineTexto(i, ValorInclusao(i));
        reiniciados << i;
    }
    // The fields kept decide the values computed into the reset ones: their changes run again.
    QList<int> gatilhos;
    for (const ValorCalculado& v : def_.Calculados)
        if (reiniciados.contains(v.Alvo) && !reiniciados.contains(v.Gatilho) &&
            !gatilhos.contains(v.Gatilho))
            gatilhos << v.Gatilho;
    std::sort(gatilhos.begin(), gatilhos.end());
    for (int g : gatilhos) txtCampos_Change(g);
}

}  // namespace forms

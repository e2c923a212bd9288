#include "forms/members/frmCADVeiculoCooperado.h"

#include "forms/members/CamposVeiculo.h"

namespace forms {

DefinicaoFormulario DefinicaoCADVeiculoCooperado() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cadastro de Veículos do Associado", "frmCADVeiculoCooperado",
                          "CADVeiculoCooperado", 22, 9050, 5530);
    // The member's key comes from the caller and ties every query to it (with no member, to
    // the vehicles of none); the vehicle's from the key server.
    d.ColunasChave = {QStringLiteral("IdCooperado"), QStringLiteral("IdVeiculo")};
    d.ColunasLigacao = {QStringLiteral("IdCooperado")};
    d.ColunasChavePrimaria = {QStringLiteral("IdVeiculo")};
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("CadVeiculoCooperado");
    d.GuardaGeometria = false;
    d.OrdemPadrao = QStringLiteral("IdCooperado, IdVeiculo");
    d.Botoes.removeAll(BotaoImprimir);
    d.SubRotinas[BotaoImprimir] = -1;
    d.PainelCampos = {0, 0, 8650, 4150};
    d.Molduras = {{QString(), -1, {60, 380, 8450, 3290}}};

    // The member's key: no caption, never seen.
    Campo membro = CampoOculto(Em(CampoInteiro("IdCooperado", "Associado", 7), {-5640, 50, 900}));
    membro.Titulo.clear();
    d.Campos << membro;
    Campo id = Faixa(Em(CampoInteiro("IdVeiculo", "ID", 7), {1500, 50, 900}), 1, 9999999);
    id.Intervalo = true;
    id.SomenteFiltro = true;  // proposed by the key server, never typed
    id.LarguraIntervalo = 900;
    d.Campos << id;
    d.Campos << CamposVeiculo(0, 3730);
    // Rights per field from 1, the member's key having none.
    for (int i = 1; i < d.Campos.size(); ++i) d.Campos[i].Atributo = i;

    d.Consultas << ConsultasVeiculo(0, 3730);
    return d;
}

frmCADVeiculoCooperado::frmCADVeiculoCooperado(QMdiArea* area)
    : FormularioPadrao(DefinicaoCADVeiculoCooperado(), area) {}

}  // namespace forms

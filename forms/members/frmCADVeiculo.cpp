#include "forms/members/frmCADVeiculo.h"

#include "forms/members/CamposVeiculo.h"

namespace forms {

DefinicaoFormulario DefinicaoCADVeiculo() {
    DefinicaoFormulario d = DefinicaoRegistro("Cadastro de Veículos", "frmCADVeiculo",
                                              "CADVeiculoCooperado", 1015, 9050, 5860);
    d.ColunasChave = {QStringLiteral("IdVeiculo")};
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("CadVeiculoCooperado");
    d.Ajuda = 1015;
    d.NomeRPT = QStringLiteral("CADVeiculo_P");
    d.GuardaGeometria = false;
    d.OrdemPadrao = QStringLiteral("IdCooperado, IdVeiculo");
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdVeiculo|Associado;IdCooperado|Placa;Placa|Marca;Marca|Modelo;Modelo|Ano;Ano|"
        "Combustível;Combustivel|Ar Cond. ?;ArCondicionado|Estilo Perua ?;Perua|"
        "Observações;Observacao|Dt Compra;DtCompra|Dt Venda;DtVenda|Cadastro;DtCadastro|"
        "Operador;CodUsuario|Situação;Situacao|");
    d.PainelCampos = {0, 0, 8650, 4480};
    d.Molduras = {{QString(), -1, {60, 710, 8450, 3290}}};

    Campo id = Faixa(Em(CampoInteiro("IdVeiculo", "ID", 7), {1500, 50, 900}), 1, 9999999);
    id.Intervalo = true;
    id.SomenteFiltro = true;  // proposed by the key server, never typed
    id.LarguraIntervalo = 900;
    d.Campos << id;
    // The member, by prefix or by name; its code box stays out of sight.
    d.Campos << Faixa(NaLista(Em(CampoInteiro("IdCooperado", "Associado", 7), {-5640, 380, 900})),
                      1, 9999999);
    d.Campos << CamposVeiculo(0, 4060);

    d.Consultas << Em(ListaInteira(ConsultaTabela("IdCooperado", "CADCooperado", "IdCooperado",
                                                  "Prefixo", true, 5)),
                      {1500, 380, 1000});
    d.Consultas << Em(ListaInteira(ConsultaTabela("IdCooperado", "CADCooperado", "IdCooperado",
                                                  "Nome", true, 60)),
                      {2560, 380, 5900});
    d.Consultas << ConsultasVeiculo(0, 4060);
    return d;
}

frmCADVeiculo::frmCADVeiculo(QMdiArea* area) : FormularioPadrao(DefinicaoCADVeiculo(), area) {}

}  // namespace forms

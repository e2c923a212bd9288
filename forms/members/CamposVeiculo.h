#pragma once

// What the vehicle register and a member's vehicles share: the vehicle's fields from the plate
// on (positions 2 to 14 in both forms), their lists, and the frame that holds most of them.
#include "forms/pattern/Construtores.h"

namespace forms {

// The fields from Placa to Situacao; `topo` is where the frame ends and the bottom row starts,
// the frame being Molduras[moldura].
inline QList<Campo> CamposVeiculo(int moldura, double topo) {
    constexpr auto Opcional = Indicador::SetaHrzOpcional;
    auto texto = [&](const char* coluna, const char* rotulo, int tamanho, Posicao pos,
                     double esquerdaTitulo = 0) {
        Campo c =
            Obrigatorio(Em(CampoTexto(coluna, rotulo, Familia::CaracMai, tamanho), pos, moldura));
        if (esquerdaTitulo > 0) c.PosTitulo = {esquerdaTitulo, pos.Topo + 60};
        return c;
    };
    auto data = [&](const char* coluna, const char* rotulo, Posicao pos, int quadro,
                    double esquerdaTitulo = 0) {
        Campo c = Em(CampoTexto(coluna, rotulo, Familia::Data, 10), pos, quadro);
        if (esquerdaTitulo > 0) c.PosTitulo = {esquerdaTitulo, pos.Topo + 60};
        c.Intervalo = true;
        c.LarguraIntervalo = 1095;
        return c;
    };
    QList<Campo> campos;
    campos << texto("Placa", "Placa", 12, {1440, 195, 1500})
           << texto("Marca", "Marca", 20, {4900, 195, 2700}, 3800)
           << texto("Modelo", "Modelo", 20, {1440, 525, 2200})
           << texto("Ano", "Ano", 4, {4900, 525, 600}, 3800)
           << texto("Combustivel", "Combustível", 20, {1440, 855, 1600})
           << texto("ArCondicionado", "Ar Cond. ?", 1, {4300, 855, 300}, 3150)
           << texto("Perua", "Estilo Perua ?", 1, {6950, 855, 300}, 5400);
    // Several lines across the frame: Enter breaks the line here.
    Campo observacao = Em(CampoTexto("Observacao", "Observações", Familia::Carac, 255),
                          {1440, 1185, 6600, 1575}, moldura);
    observacao.MultiLinha = true;
    observacao.indicador = Opcional;
    campos << observacao;
    campos << Obrigatorio(data("DtCompra", "Dt Compra", {1440, 2850, 1095}, moldura));
    Campo venda = data("DtVenda", "Dt Venda", {4900, 2850, 1095}, moldura, 3800);
    venda.indicador = Opcional;
    campos << venda;
    // Written by the engine when the row is included, never typed.
    campos << DeAuditoria(data("DtCadastro", "Cadastro", {1500, topo, 1095}, -1),
                          Auditoria::DataCadastro);
    Campo operador =
        DeAuditoria(NaLista(Em(CampoInteiro("CodUsuario", "Operador", 5), {-5640, topo, 600}, -1)),
                    Auditoria::UsuarioCadastro);
    operador.PosTitulo = {3800, topo + 60, 900};
    campos << operador;
    Campo situacao = Obrigatorio(
        NaLista(Em(CampoTexto("Situacao", "Situação", Familia::CaracMai), {-5640, topo, 300}, -1)));
    situacao.PosTitulo = {6250, topo + 60, 950};
    campos << situacao;
    return campos;
}

// The whole table read into the list when the form loads.
inline Consulta ListaInteira(Consulta q) {
    q.ListaInteira = true;
    return q;
}

// The lists of those fields: yes or no twice, the operator by user name, the status.
inline QList<Consulta> ConsultasVeiculo(int moldura, double topo) {
    const QString simNao = QStringLiteral("S=Sim;N=Não");
    return {
        Em(ConsultaFixa("ArCondicionado", simNao, 3), {4640, 855, 650}, moldura),
        Em(ConsultaFixa("Perua", simNao, 3), {7290, 855, 700}, moldura),
        Em(ListaInteira(ConsultaTabela("CodUsuario", "Usuario", "CodUsuario", "Usuario", true, 10)),
           {4700, topo, 1300}),
        Em(ConsultaFixa("Situacao", QStringLiteral("A=Ativo;I=Inativo"), 7), {7250, topo, 1000})};
}

}  // namespace forms

#include "forms/clients/frmPassageiro.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr double ForaDoPainel = -5640;
constexpr double Caixa = 1900;

// A field of frame `moldura` (-1 the panel): its caption 60 from the frame's edge (or at
// `esquerdaTitulo`), its box at `esquerda`; `grupo` names it with its frame in messages.
Campo Posto(Campo c, int moldura, double topo, double esquerda, double largura,
            const char* grupo = nullptr, double esquerdaTitulo = 60) {
    if (grupo) {
        const QString g = QString::fromUtf8(grupo);
        c.DescricaoLista = QLatin1Char('|') + g + QLatin1Char('|') + c.Rotulo;
        c.Rotulo = g + QLatin1Char('/') + c.Rotulo;
    }
    return Em(std::move(c), {esquerda, topo, largura}, {esquerdaTitulo, topo + 60, 0}, moldura);
}

Campo Texto(const char* coluna, const char* rotulo, int tamanho, Familia familia = Familia::Carac) {
    return CampoTexto(coluna, rotulo, familia, tamanho);
}

Campo Opcional(Campo c) {
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

// A code checked only when given, against its list; an included row starts at 0.
Campo Codigo(const char* coluna, const char* rotulo) {
    Campo c = Opcional(SoSePreenchido(Faixa(CampoInteiro(coluna, rotulo, 7), 0, 9999999)));
    c.Padrao = QStringLiteral("0");
    return c;
}

Campo Data(const char* coluna, const char* rotulo) {
    Campo c = Texto(coluna, rotulo, 10, Familia::Data);
    c.Intervalo = true;
    c.LarguraIntervalo = 960;
    c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

Campo Operador(const char* coluna, const char* rotulo, Auditoria a) {
    return DeAuditoria(NaLista(CampoInteiro(coluna, rotulo, 5)), a);
}

Consulta Operadores(const char* campo, double topo) {
    return Em(ConsultaUsuarios(campo), {1960, topo, 1885});
}

}  // namespace

DefinicaoFormulario DefinicaoPassageiro() {
    DefinicaoFormulario d = DefinicaoRegistro("Cadastro de Usuários de Táxi", "frmPassageiro",
                                              "Passageiro", 1114, 11850, 7140);
    d.Ajuda = 1014;
    d.NomeRPT = QStringLiteral("Passageiro_P");
    d.ColunasChave = {QStringLiteral("IdPassageiro")};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.AvisaChaveRetomada = true;
    d.ZeroNulo = true;
    d.OrdemPadrao = QStringLiteral("Fone");
    d.PainelCampos = {0, 0, 11435, 7405};
    d.Molduras = {{QString(), -1, {60, 380, 11275, 1605}},
                  {QStringLiteral("Contrato"), -1, {60, 2035, 11275, 945}},
                  {QStringLiteral("Endereço"), -1, {60, 3030, 11275, 945}},
                  {QStringLiteral("Observações"), -1, {60, 4025, 11275, 1875}},
                  {QStringLiteral("Última Solicitação"), -1, {60, 5950, 11275, 615}}};
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdPassageiro|Fone;Fone|Ramal;Ramal|Nome;Nome|Solicitante;Solicitante|Contato;Contato|"
        "Contrato/Contrato;IdCliente|Contrato/Centro de Custo;IdCentroCusto|"
        "Endereço/Endereço;IdLocalidade|Endereço/Complemento;Complemento|Endereço/Nro.;Numero|"
        "Observações/;Obs|Última Solicitação/Data;DataUltimaSolicitacao|"
        "Última Solicitação/Nro.;IdUltimaSolicitacao|Operador (Cadastro);CodUsuarioCadastro|"
        "Dt. Cadastro;DataCadastro|Operador (Atualização);CodUsuarioAtualizacao|"
        "Dt. Atualização;DataAtualizacao|");

    Campo id = Faixa(CampoInteiro("IdPassageiro", "ID", 7), 1, 9999999);
    id.Intervalo = true;
    id.LarguraIntervalo = 720;
    id.SomenteFiltro = true;  // the highest + 1, never typed
    d.Campos << Posto(id, -1, 50, 1960, 720, nullptr, 120);

    // Frame 0: who calls. The extension needs a phone; a phone another passenger has is asked
    // about.
    d.Campos << Posto(PerguntaSeRepetido(Obrigatorio(Texto("Fone", "Fone", 20))), 0, 195, Caixa,
                      2835)
             << Posto(FechadoCom(AbertoSe(Opcional(Texto("Ramal", "Ramal", 10)), "Fone"),
                                 QStringLiteral("0")),
                      0, 195, 5465, 1485, nullptr, 4795)
             << Posto(Obrigatorio(Texto("Nome", "Nome", 40)), 0, 525, Caixa, 9305)
             << Posto(Opcional(Texto("Solicitante", "Solicitante", 30)), 0, 855, Caixa, 4185)
             << Posto(Opcional(Texto("Contato", "Contato", 30)), 0, 1185, Caixa, 9305);

    // Frame 1: the client and, only with one, its cost centre.
    d.Campos << Posto(Codigo("IdCliente", "Contrato"), 1, 195, Caixa, 720, "Contrato")
             << Posto(AbertoSe(NaLista(Codigo("IdCentroCusto", "Centro de Custo")), "IdCliente"), 1,
                      525, ForaDoPainel, 3375, "Contrato");
    d.Calculados << Calculo("IdCliente", "IdCentroCusto", {}, QString());

    // Frame 2: the address.
    d.Campos << Posto(NaLista(Codigo("IdLocalidade", "Endereço")), 2, 195, ForaDoPainel, 3375,
                      "Endereço")
             << Posto(Opcional(Texto("Complemento", "Complemento", 30)), 2, 525, Caixa, 4185,
                      "Endereço")
             << Posto(Opcional(Texto("Numero", "Nro.", 10, Familia::CaracMai)), 2, 525, 6665, 1485,
                      "Endereço", 6145);

    // Frame 3: the notes, several lines; the frame names them.
    Campo obs = Opcional(Texto("Obs", "Observações", 255));
    obs.MultiLinha = true;
    obs.Titulo.clear();
    obs.DescricaoLista = QStringLiteral("|Observações|");
    d.Campos << Em(obs, {Caixa, 195, 9270, 1575}, 3);

    // Frame 4: the last ride asked for.
    Campo ultima = Data("DataUltimaSolicitacao", "Data");
    ultima.PadraoHoje = true;
    Campo nro = Codigo("IdUltimaSolicitacao", "Nro.");
    nro.Intervalo = true;
    nro.LarguraIntervalo = 720;
    d.Campos << Posto(Opcional(ultima), 4, 195, Caixa, 960, "Última Solicitação")
             << Posto(Opcional(nro), 4, 195, 4400, 720, "Última Solicitação", 3880);

    // The audit columns, filled by the form.
    d.Campos << Posto(Operador("CodUsuarioCadastro", "Operador (Cadastro)",
                               Auditoria::UsuarioCadastro),
                      -1, 6615, ForaDoPainel, 3375, nullptr, 120)
             << Posto(DeAuditoria(Data("DataCadastro", "Dt. Cadastro"), Auditoria::DataCadastro),
                      -1, 6615, 5010, 960, nullptr, 3905)
             << Posto(Operador("CodUsuarioAtualizacao", "Operador (Atualização)",
                               Auditoria::UsuarioAtualizacao),
                      -1, 6945, ForaDoPainel, 3375, nullptr, 120)
             << Posto(DeAuditoria(Data("DataAtualizacao", "Dt. Atualização"),
                                  Auditoria::DataAtualizacao),
                      -1, 6945, 5205, 960, nullptr, 3905);

    d.Consultas << Em(ConsultaTabela("IdCliente", "CADCliente", "IdCliente", "CNPJ", true, 14),
                      {2620, 195, 2425}, 1)
                << Em(ConsultaTabela("IdCliente", "CADCliente", "IdCliente", "Nome", true, 30),
                      {5050, 195, 4585}, 1)
                << Em(Dentro(ConsultaTabela("IdCentroCusto", "CadClienteCentroCusto",
                                            "IdCentroCusto", "CentroCusto", true, 30),
                             {"IdCliente"}),
                      {Caixa, 525, 4585}, 1)
                << Em(ConsultaTabela("IdLocalidade", "vw_LocalidadexTabelaPreco", "IdLocalidade",
                                     "Localidade", true, 308),
                      {Caixa, 195, 9305}, 2)
                << Operadores("CodUsuarioCadastro", 6615)
                << Operadores("CodUsuarioAtualizacao", 6945);
    return d;
}

frmPassageiro::frmPassageiro(QMdiArea* area) : FormularioPadrao(DefinicaoPassageiro(), area) {}

}  // namespace forms

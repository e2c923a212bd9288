#include "forms/clients/frmCentroCustoPassageiro.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

enum : int { IdSolicitacao = 1 };

// A field of the filter only, with its range box: include and alter never open it.
Campo DoFiltro(Campo c, double larguraIntervalo) {
    c.SomenteFiltro = true;
    c.Intervalo = larguraIntervalo > 0;
    c.LarguraIntervalo = larguraIntervalo;
    return c;
}

Campo Pessoal(const char* coluna, const char* rotulo, int tamanho, Posicao pos, double topoTitulo,
              double esquerdaTitulo = 60) {
    Campo c = Em(CampoTexto(coluna, rotulo, Familia::Carac, tamanho), pos,
                 {esquerdaTitulo, topoTitulo}, 0);
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

// An operator, chosen by login in the list read whole from Usuario.
Campo Operador(const char* coluna, double topo, int atributo, Auditoria auditoria) {
    Campo c = DeAuditoria(Faixa(NaLista(Em(CampoInteiro(coluna, "Operador", 5), {-5640, topo, 1885},
                                           {3235, topo + 60}, -1)),
                                1, 32767),
                          auditoria);
    c.SomenteFiltro = true;
    c.Atributo = atributo;
    return c;
}

Consulta Usuarios(const char* campo, double topo) {
    Consulta q =
        Em(ConsultaTabela(campo, "Usuario", "CodUsuario", "Usuario", true, 10), {4115, topo, 1885});
    q.ListaInteira = true;
    return q;
}

Campo DataAuditoria(const char* coluna, const char* rotulo, double topo, int atributo,
                    Auditoria auditoria) {
    Campo c = DeAuditoria(Obrigatorio(DoFiltro(Em(CampoTexto(coluna, rotulo, Familia::Data, 10),
                                                  {1255, topo, 960}, {120, topo + 60}, -1),
                                               960)),
                          auditoria);
    c.Atributo = atributo;
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoCentroCustoPassageiro() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cadastro de Usuários do Centro de Custo", "frmCentroCustoPassageiro",
                          "Passageiro", 1017, 8135, 5865);
    d.ColunasChave = {QStringLiteral("IdPassageiro"), QStringLiteral("IdCliente"),
                      QStringLiteral("IdCentroCusto")};
    d.ColunasChavePrimaria = {QStringLiteral("IdPassageiro")};
    d.ColunasLigacao = {QStringLiteral("IdCliente"), QStringLiteral("IdCentroCusto")};
    d.Ajuda = 1017;
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("Passageiro");
    d.LigacaoFiltra = true;
    d.OrdemPadrao = QStringLiteral("Fone");
    d.NomeRPT = QStringLiteral("CentroCustoPassageiro");
    d.GuardaGeometria = false;
    d.PainelCampos = {0, 0, 7680, 4350};
    d.Molduras = {{QString(), -1, {60, 380, 7560, 1275}},
                  {QStringLiteral("Observações"), -1, {60, 1705, 7560, 1875}}};
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdPassageiro|Solicitação;IdSolicitacao|Fone;Fone|Nome;Nome|Ramal;Ramal|"
        "Contato;Contato|Observações/;Obs|Dt. Cadastro;DataCadastro|Operador;CodUsuarioCadastro|"
        "Dt. Operador;DataAtualizacao|Operador;CodUsuarioAtualizacao|");

    d.Campos << DoFiltro(
        Faixa(Em(CampoInteiro("IdPassageiro", "ID", 7), {1255, 50, 720}, {120, 110}, -1), 1,
              9999999),
        720);
    Campo solicitacao = DoFiltro(
        SoSePreenchido(Faixa(
            Em(CampoInteiro("IdSolicitacao", "Solicitação", 7), {3755, 50, 720}, {2755, 110}, -1),
            0, 9999999)),
        720);
    solicitacao.indicador = Indicador::SetaHrzOpcional;
    d.Campos << solicitacao;
    // A phone another passenger has, of whatever client, is asked about before it is saved.
    d.Campos << PerguntaSeRepetido(Pessoal("Fone", "Fone", 20, {1195, 195, 2835}, 255))
             << Pessoal("Nome", "Nome", 40, {1195, 525, 4050}, 585)
             << Pessoal("Ramal", "Ramal", 10, {5975, 525, 1485}, 585, 5305)
             << Pessoal("Contato", "Contato", 30, {1195, 855, 4185}, 915);
    Campo obs =
        Em(CampoTexto("Obs", "Observações", Familia::Carac, 4000), {1195, 195, 6260, 1575}, 1);
    obs.Titulo.clear();  // the frame names it
    obs.DescricaoLista = QStringLiteral("|Observações|");
    obs.MultiLinha = true;
    obs.indicador = Indicador::SetaHrzOpcional;
    d.Campos << obs;
    // The caller's client and cost centre: never 0, which would tie the passenger to nothing.
    d.Campos << Em(CampoOculto(Faixa(CampoInteiro("IdCliente", "Cliente", 7), 1, 9999999)),
                   {-5640, 2000, 720})
             << Em(CampoOculto(
                       Faixa(CampoInteiro("IdCentroCusto", "Centro de Custo", 7), 1, 9999999)),
                   {-5640, 2400, 720});
    d.Campos << DataAuditoria("DataCadastro", "Dt. Cadastro", 3630, 8, Auditoria::DataCadastro)
             << Operador("CodUsuarioCadastro", 3630, 9, Auditoria::UsuarioCadastro)
             << DataAuditoria("DataAtualizacao", "Dt. Operador", 3960, 10,
                              Auditoria::DataAtualizacao)
             << Operador("CodUsuarioAtualizacao", 3960, 11, Auditoria::UsuarioAtualizacao);

    d.Consultas << Usuarios("CodUsuarioCadastro", 3630) << Usuarios("CodUsuarioAtualizacao", 3960);
    return d;
}

frmCentroCustoPassageiro::frmCentroCustoPassageiro(QMdiArea* area)
    : FormularioPadrao(DefinicaoCentroCustoPassageiro(), area) {}

QVariant frmCentroCustoPassageiro::ValorGravado(int campo) {
    const QVariant valor = FormularioPadrao::ValorGravado(campo);
    if (campo == IdSolicitacao && Rotina() == Inclui && valor.isNull()) return qint64(0);
    return valor;
}

}  // namespace forms

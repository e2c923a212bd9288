#include "forms/members/frmCADCooperado.h"

#include "core/modChaves.h"
#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

// Frames: 0 the name strip, 1 to 6 the pages.
enum Pagina { Nome = 0, Foto, Endereco, Pessoais, Documentos, Associacao, Observacoes };

const char* const Guias[] = {
    "", "Foto", "Endereço", "Dados Pessoais", "Documentos", "Dados Associação", "Observações"};

// Rows of the pages, and their columns: where the boxes begin and the captions beside them.
constexpr double Linha(int n) { return 120 + 330.0 * n; }
constexpr double Coluna1 = 2450;
constexpr double Titulo2 = 3550, Coluna2 = 5000;
constexpr double Titulo3 = 6600, Coluna3 = 8050;
// A code kept out of sight: the operator sees and changes it in its lists.
constexpr double ForaDeVista = -9000;

// A field on a page: its caption at `titulo` of the row, the box at `pos`; the listing's group
// header and the sort-order chooser's caption carry the page's name.
Campo NaPagina(Campo c, Pagina pagina, Posicao pos, double titulo = 60) {
    c.PosTitulo = {titulo, pos.Topo + 60};
    c = Em(std::move(c), pos, pagina);
    const QString guia = QString::fromUtf8(Guias[pagina]);
    c.DescricaoLista = guia + QStringLiteral("||") + c.Rotulo;
    c.DescricaoRelatorio = guia + QLatin1Char('/') + c.Rotulo;
    return c;
}

Campo Texto(const char* coluna, const char* rotulo, int tamanho) {
    return CampoTexto(coluna, rotulo, Familia::CaracMai, tamanho);
}

Campo Data(const char* coluna, const char* rotulo) {
    Campo c = CampoTexto(coluna, rotulo, Familia::Data, 10);
    c.Intervalo = true;
    c.LarguraIntervalo = 1200;
    c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

// Outside the pages: header and audit rows.
Campo Fora(Campo c, Posicao pos, double titulo, int moldura = -1) {
    c.PosTitulo = {titulo, pos.Topo + 60};
    c.DescricaoLista = QStringLiteral("||") + c.Rotulo;
    return Em(std::move(c), pos, moldura);
}

Consulta Lista(Consulta q, Posicao pos, int moldura, bool semTab = false) {
    q = Em(std::move(q), pos, moldura);
    q.SemTab = semTab;
    return q;
}

const QString SimNao = QStringLiteral("S=Sim;N=Não");

}  // namespace

DefinicaoFormulario DefinicaoCADCooperado() {
    DefinicaoFormulario d = DefinicaoRegistro("Cadastro de Associados", "frmCADCooperado",
                                              "CADCooperado", 20, 11850, 6830);
    d.TabelaRPT = QStringLiteral("CADCooperado");
    d.NomeRPT = QStringLiteral("CadCooperado");
    d.ColunasChave = {QStringLiteral("IdCooperado")};
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("Terceiro");
    d.OrdemPadrao = QStringLiteral("Prefixo");
    d.leiaute = Leiaute::RegistroGuias;
    d.PainelCampos = {0, 0, 10150, 5660};
    d.Guias = {60, 1100, 10000, 3660};
    d.Molduras << Moldura{QString(), -1, {60, 430, 10000, 600}};
    for (int p = Foto; p <= Observacoes; ++p)
        d.Molduras << Moldura{QString::fromUtf8(Guias[p]), -1, {60, 420, 9880, 3180}, true};
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo,  BotaoIncluir,
                BotaoCopiar,   BotaoAlterar,  BotaoExcluir, BotaoFiltrar, BotaoListar,
                BotaoImprimir, BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, -1, -1, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1};

    // Header: the key comes from the counter and is never typed; the Matrícula follows it.
    // Both hold seven digits, the counter's longest key, so that neither is ever cut.
    Campo id = Faixa(Fora(CampoInteiro("IdCooperado", "ID", 7), {900, 60, 1000}, 120), 1, 9999999);
    id.SomenteFiltro = true;
    // Two members may share a Matrícula: the operator is asked first.
    Campo matricula = PerguntaSeRepetido(
        Obrigatorio(Fora(Texto("Matricula", "Matrícula", 7), {3200, 60, 1000}, 2150)));
    d.Campos << id << matricula
             << Obrigatorio(Fora(Texto("Situacao", "Situação", 1), {5500, 60, 330}, 4500))
             << Obrigatorio(Fora(Texto("Nome", "Nome", 60), {900, 180, 8900}, 120, Nome));

    // Page Foto: the path field lies out of sight; the photo shows what it names.
    Campo foto = NaPagina(CampoTexto("PathFoto", "Foto", Familia::Nenhuma), Foto,
                          {ForaDeVista, Linha(0), 2000});
    foto.Listado = false;
    foto.PosTitulo.Largura = 900;
    d.Campos << foto;
    d.Foto.Coluna = QStringLiteral("PathFoto");
    d.Foto.Imagem = {1500, Linha(0), 3285, 2595};
    d.Foto.Carrega = [](qint32 id, const core::DefineFoto& mostra) {
        return core::CarregaFotoCooperado(id, mostra);
    };
    d.Foto.Captura = QString::fromLatin1(frmCADCooperado::CapturaFoto);

    // Page Endereço.
    d.Campos << NaPagina(CampoTexto("CEP", "CEP", Familia::CEP, 9), Endereco,
                         {Coluna1, Linha(0), 1100})
             << NaPagina(Texto("Endereco", "Endereço", 60), Endereco, {Coluna1, Linha(1), 7000})
             << NaPagina(Texto("Bairro", "Bairro", 50), Endereco, {Coluna1, Linha(2), 6000})
             << NaPagina(Texto("Municipio", "Município", 30), Endereco, {Coluna1, Linha(3), 3600})
             << NaPagina(Texto("UF", "UF", 2), Endereco, {Coluna1, Linha(4), 450});

    // Page Dados Pessoais.
    d.Campos
        << NaPagina(Data("DataNascimento", "Data Nascimento"), Pessoais, {Coluna1, Linha(0), 1200})
        << SoSePreenchido(NaPagina(Texto("Sexo", "Sexo", 1), Pessoais, {6300, Linha(0), 330}, 5400))
        << NaPagina(Texto("EstadoCivil", "Estado Civil", 2), Pessoais, {Coluna1, Linha(1), 450})
        << NaPagina(Texto("Nacionalidade", "Nacionalidade", 3), Pessoais, {6300, Linha(1), 600},
                    4600)
        << NaPagina(Texto("NomeConjuge", "Nome Cônjuge", 60), Pessoais, {Coluna1, Linha(2), 7000})
        << NaPagina(Texto("NomePai", "Nome Pai", 60), Pessoais, {Coluna1, Linha(3), 7000})
        << NaPagina(Texto("NomeMae", "Nome Mãe", 60), Pessoais, {Coluna1, Linha(4), 7000});

    // Page Documentos.
    d.Campos << NaPagina(Texto("RG", "RG/RNE", 18), Documentos, {Coluna1, Linha(0), 2400})
             << NaPagina(Texto("CPF", "CPF", 15), Documentos, {6900, Linha(0), 2000}, 5000)
             << NaPagina(Texto("CNH", "CNH", 15), Documentos, {Coluna1, Linha(1), 2000})
             << NaPagina(Texto("OrgaoExp", "Orgão Expeditor", 15), Documentos,
                         {6900, Linha(1), 2000}, 5000)
             << NaPagina(Data("DataExp", "Data Expedição"), Documentos, {Coluna1, Linha(2), 1200})
             << NaPagina(Data("DataValidade", "Data Validade"), Documentos, {6900, Linha(2), 1200},
                         5000);

    // Page Dados Associação: the yes/no and payment codes are chosen in their lists.
    auto codigo = [](const char* coluna, const char* rotulo, double topo) {
        return NaLista(NaPagina(Texto(coluna, rotulo, 0), Associacao, {ForaDeVista, topo, 300}));
    };
    Campo repasse = Obrigatorio(codigo("Repasse", "Repasse ?", Linha(0)));
    repasse.Rotulo = QStringLiteral("Repasse ? ");  // as the checks and the listing name it
    repasse.DescricaoLista = QStringLiteral("Dados Associação||Repasse ? ");
    repasse.DescricaoRelatorio = QStringLiteral("Dados Associação/Repasse ? ");
    repasse.PosTitulo = {Titulo2, Linha(0) + 60};
    // Payment kind only for a member paid on; bank and account only for deposits; the INSS
    // number and amount only when it is deducted.
    Campo pagto = AbertoSe(Obrigatorio(codigo("Pagto", "Pagamentos", Linha(0))), "Repasse", {"S"});
    pagto.PosTitulo = {Titulo3, Linha(0) + 60};
    d.Campos << Obrigatorio(codigo("CobTaxMan", "Taxa de Manutenção ?", Linha(0))) << repasse
             << pagto
             << AbertoSe(Obrigatorio(NaPagina(Texto("RepBanco", "Banco (C/C)", 3), Associacao,
                                              {Coluna1, Linha(1), 500})),
                         "Pagto", {"D"})
             << AbertoSe(Obrigatorio(NaPagina(Texto("RepCC", "Nro (C/C)", 10), Associacao,
                                              {Coluna2, Linha(1), 1400}, Titulo2)),
                         "Pagto", {"D"})
             << SoSePreenchido(codigo("DescINSS", "Descontar INSS ?", Linha(2)))
             << AbertoSe(Obrigatorio(NaPagina(Texto("NroINSS", "Nro INSS", 15), Associacao,
                                              {Coluna2, Linha(2), 2000}, Titulo2)),
                         "DescINSS", {"S"});
    Campo vlr = NaPagina(CampoTexto("VlrINSS", "Vlr a Reduzir INSS", Familia::Numero, 16),
                         Associacao, {Coluna1, Linha(3), 1300});
    vlr.MascaraEdicao = QStringLiteral("#############.##");
    vlr.MascaraExibicao = QStringLiteral("#,###,###,##0.00");
    vlr.TamanhoNumero = 16;
    vlr.FormatoLista = QStringLiteral(">#,###,###,##0.00");
    vlr.Intervalo = true;
    vlr.LarguraIntervalo = 1300;
    vlr = AbertoSe(Faixa(vlr, 0.01, 999999999999.99), "DescINSS", {"S"});
    Campo web =
        SoSePreenchido(Faixa(NaLista(NaPagina(CampoInteiro("WebCodUsuario", "Usuário Web", 5),
                                              Associacao, {ForaDeVista, Linha(5), 600})),
                             0, 32767));
    web.FormatoLista = QStringLiteral("\\");
    auto conta = [](const char* coluna, const char* rotulo, double topo) {
        return SoSePreenchido(
            Faixa(NaPagina(CampoInteiro(coluna, rotulo, 7), Associacao, {Coluna1, topo, 900}), 0,
                  9999999));
    };
    d.Campos << vlr
             << NaPagina(Texto("Fone1", "Celular", 15), Associacao, {Coluna3, Linha(3), 1750},
                         Titulo3)
             << NaPagina(Texto("Fone2", "Fixo", 15), Associacao, {Coluna1, Linha(4), 1750})
             << NaPagina(Texto("Email", "Email", 50), Associacao, {5200, Linha(4), 4600}, 4400)
             << web << conta("CCPassivoID", "C.C.(Passivo)", Linha(6))
             << conta("CCAtivoID", "C.C.(Ativo)", Linha(7))
             << NaPagina(Data("DataAdmissao", "Data Adesão"), Associacao, {Coluna1, Linha(8), 1200})
             << NaPagina(Data("DataDemissao", "Data Desligamento"), Associacao,
                         {7300, Linha(8), 1200}, 5200);

    // Page Observações: Enter breaks the line there.
    Campo observacao = NaPagina(Texto("Observacao", "Observações", 4000), Observacoes,
                                {Coluna1, Linha(0), 7200, 1575});
    observacao.MultiLinha = true;
    d.Campos << observacao;

    // Audit rows, under the pages: the engine fills them, the operator only filters by them.
    auto auditoria = [](Campo c, Auditoria a, double topo, double titulo) {
        c = Fora(DeAuditoria(std::move(c), a), {1700, topo, 1200}, titulo);
        if (c.SomenteConsulta) c.PosCampo.Esquerda = ForaDeVista;
        return c;
    };
    auto operador = [](const char* coluna, const char* rotulo) {
        Campo c = NaLista(CampoInteiro(coluna, rotulo, 5));
        c.FormatoLista = QStringLiteral("\\");
        return c;
    };
    d.Campos << auditoria(Data("DtCadastro", "Dt. Cadastro"), Auditoria::DataCadastro, 4830, 120)
             << auditoria(operador("CodUsuarioCadastro", "Op.Cadastro"), Auditoria::UsuarioCadastro,
                          4830, 4300)
             << auditoria(Data("DtAtualizacao", "Dt. Atualização"), Auditoria::DataAtualizacao,
                          5190, 120)
             << auditoria(operador("CodUsuarioAtualizacao", "Op.Atualização"),
                          Auditoria::UsuarioAtualizacao, 5190, 4300);

    // Markers: these are always required, those with conditions while they hold, the rest
    // optional.
    for (int i = 0; i < d.Campos.size(); ++i) {
        static const QList<int> obrigatorios{0, 1, 2, 3, 23, 24, 40, 41, 42, 43};
        if (!obrigatorios.contains(i) && d.Campos[i].Condicoes.isEmpty())
            d.Campos[i].indicador = Indicador::SetaHrzOpcional;
    }

    // Lists 0 to 13, in the order of their fields.
    const double a = Associacao;
    d.Consultas
        << Lista(ConsultaFixa("Situacao", QStringLiteral("A=Ativo;I=Inativo;S=Suspenso"), 8),
                 {5860, 60, 1500}, -1)
        << Lista(ConsultaFixa("Sexo", QStringLiteral("1=Masculino;2=Feminino"), 9),
                 {6660, Linha(0), 1500}, Pessoais, true)
        << Lista(ConsultaFixa("CobTaxMan", SimNao, 3), {Coluna1, Linha(0), 800}, int(a))
        << Lista(ConsultaFixa("Repasse", SimNao, 3), {Coluna2, Linha(0), 800}, int(a))
        << Lista(ConsultaFixa("Pagto", QStringLiteral("B=Bloqueado;L=Cheque;D=Depósito Bancário"),
                              17),
                 {Coluna3, Linha(0), 1750}, int(a))
        << Lista(ConsultaFixa("DescINSS", SimNao, 3), {Coluna1, Linha(2), 800}, int(a))
        << Lista(ConsultaTabela("WebCodUsuario", "Usuario", "CodUsuario", "Usuario", true, 30),
                 {Coluna1, Linha(5), 2500}, int(a))
        << Lista(ConsultaTabela("WebCodUsuario", "Usuario", "CodUsuario", "NomeCompleto", true, 40),
                 {5000, Linha(5), 4800}, int(a), true)
        << Lista(ConsultaContaNumero("CCPassivoID"), {3400, Linha(6), 2000}, int(a), true)
        << Lista(ConsultaContaNome("CCPassivoID"), {5450, Linha(6), 4350}, int(a), true)
        << Lista(ConsultaContaNumero("CCAtivoID"), {3400, Linha(7), 2000}, int(a), true)
        << Lista(ConsultaContaNome("CCAtivoID"), {5450, Linha(7), 4350}, int(a), true)
        << Lista(ConsultaTabela("CodUsuarioCadastro", "Usuario", "CodUsuario", "Usuario", true, 30),
                 {5900, 4830, 2500}, -1)
        << Lista(ConsultaTabela("CodUsuarioAtualizacao", "Usuario", "CodUsuario", "Usuario", true,
                                30),
                 {5900, 5190, 2500}, -1);

    d.Calculados << Formatado("IdCooperado", "Matricula", "0000");

    BotaoFixo dependentes;
    dependentes.Legenda = QStringLiteral("Dependentes");
    dependentes.Dica = QStringLiteral("Exibir tela Dependentes.");
    dependentes.SubRotina = 8;
    dependentes.Filho = FilhoRegistrado(QString::fromLatin1(frmCADCooperado::Dependentes));
    d.BotoesFixos << dependentes;

    d.EscolhaImpressao = QString::fromLatin1(frmCADCooperado::EscolheRelatorio);
    d.FilhosImpressao = {QString::fromLatin1(frmCADCooperado::FichaCadastral)};
    return d;
}

frmCADCooperado::frmCADCooperado(QMdiArea* area)
    : FormularioPadrao(DefinicaoCADCooperado(), area) {}

}  // namespace forms

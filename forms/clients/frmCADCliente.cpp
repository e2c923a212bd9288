#include "forms/clients/frmCADCliente.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr double ForaDoPainel = -5640;  // the box of a field chosen in its list, out of sight

// A field placed in `moldura` (-1 the record panel): its caption at `titulo`, its box at
// `caixa`. The caption on screen is the field's own; messages and the listing name it with its
// frame ("Endereço/CEP").
Campo Posto(Campo c, int moldura, Posicao titulo, Posicao caixa, const char* grupo = nullptr) {
    titulo.Altura = 255;
    if (grupo) {
        const QString g = QString::fromUtf8(grupo);
        c.DescricaoLista = QLatin1Char('|') + g + QLatin1Char('|') + c.Rotulo;
        c.Rotulo = g + QLatin1Char('/') + c.Rotulo;
    }
    return Em(std::move(c), caixa, titulo, moldura);
}

Campo Texto(const char* coluna, const char* rotulo, int tamanho,
            Familia familia = Familia::CaracMai) {
    return CampoTexto(coluna, rotulo, familia, tamanho);
}

Campo Opcional(Campo c) {
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

// A user code chosen by name in its list.
Campo Usuario(const char* coluna, const char* rotulo) {
    return NaLista(CampoInteiro(coluna, rotulo, 5));
}

Campo Data(const char* coluna, const char* rotulo) {
    Campo c = Texto(coluna, rotulo, 10, Familia::Data);
    c.Intervalo = true;
    c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoCADCliente() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cadastro de Contratos", "frmCADCliente", "CADCliente", 16, 11850, 9000);
    d.TabelaRPT = QStringLiteral("CADCliente");
    d.NomeRPT = QStringLiteral("CADCliente_P");
    d.ColunasChave = {QStringLiteral("IdCliente")};
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("Terceiro");
    d.OrdemPadrao = QStringLiteral("Nome, IdCliente");
    d.GuardaGeometria = false;
    d.PainelCampos = {0, 0, 11435, 7130};
    d.Molduras = {{QString(), -1, {60, 380, 11275, 1605}},
                  {QStringLiteral("Endereço"), -1, {60, 2035, 11275, 1275}},
                  {QStringLiteral("Contato"), -1, {60, 3360, 11275, 1605}},
                  {QString(), -1, {60, 5015, 11275, 1275}}};
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdCliente|Espécie;EspecieCliente|Nro. Contrato;NroContrato|Situação;Situacao|"
        "Apelido/Fantasia;Nome|Nome/Razão Social;RazaoSocial|CNPJ;CNPJ|CPF;CPF|CCM;CCM|"
        "Dig. CCM;DigCCM|Isento IE ?;Isento|Inscrição Estadual;InscricaoE|Endereço/CEP;CEP|"
        "Endereço/Caixa Postal;CaixaPostal|Endereço/Endereço;Endereco|Endereço/Bairro;Bairro|"
        "Endereço/Município;Municipio|Endereço/UF;UF|Contato/Nome;Contato|"
        "Contato/Telefone;Fone|Contato/FAX;Fax|Contato/URL;URL|Contato/E-Mail;EMail|"
        "Usuário WEB;WebCodUsuario|% Desconto;DescComerc|Conta Contábil;ContaID|"
        "Cadastro;DataCadastro|Op.Cadastro;CodUsuarioCadastro|Atualização;UltimaAtualizacao|"
        "Op. Atualização;CodUsuarioAtualizacao|");

    // The top row of the record panel.
    Campo id = Faixa(CampoInteiro("IdCliente", "ID", 7), 1, 9999999);
    id.MascaraExibicao = id.MascaraEdicao;
    id.FormatoLista = QStringLiteral(">#######");
    id.Intervalo = true;
    id.SomenteFiltro = true;  // drawn from the counter, never typed
    d.Campos << Posto(id, -1, {120, 110, 210}, {1780, 50, 720});
    d.Campos << Posto(Obrigatorio(NaLista(Texto("EspecieCliente", "Espécie", 2))), -1,
                      {3280, 110, 615}, {ForaDoPainel, 50, 3375});
    Campo contrato = Obrigatorio(Texto("NroContrato", "Nro. Contrato", 10));
    contrato.PerguntaDuplicado = true;
    contrato.NaMensagemLinha = true;
    d.Campos << Posto(contrato, -1, {5220, 110, 990}, {6385, 50, 1485});
    Campo situacao = Obrigatorio(NaLista(Texto("Situacao", "Situação", 1)));
    situacao.Padrao = QStringLiteral("A");
    d.Campos << Posto(situacao, -1, {7930, 110, 675}, {ForaDoPainel, 50, 3375});

    // Frame 0: names and tax numbers; a company is asked for its CNPJ, municipal registration
    // and exemption, a person for the CPF, a company not exempt for its state registration.
    const QStringList pj{QStringLiteral("PJ")};
    d.Campos << Posto(Obrigatorio(Texto("Nome", "Apelido/Fantasia", 30, Familia::Carac)), 0,
                      {60, 255, 1245}, {1720, 195, 9485})
             << Posto(Obrigatorio(Texto("RazaoSocial", "Nome/Razão Social", 60, Familia::Carac)), 0,
                      {60, 585, 1485}, {1720, 525, 9485})
             << Posto(Opcional(AbertoSe(Obrigatorio(Texto("CNPJ", "CNPJ", 18, Familia::CGC)),
                                        "EspecieCliente", pj)),
                      0, {60, 915, 450}, {1720, 855, 1560})
             << Posto(Opcional(AbertoSe(Obrigatorio(Texto("CPF", "CPF", 14, Familia::CPF)),
                                        "EspecieCliente", {QStringLiteral("PF")})),
                      0, {3340, 915, 345}, {3860, 855, 1215})
             << Posto(
                    Opcional(AbertoSe(Obrigatorio(Texto("CCM", "CCM", 20)), "EspecieCliente", pj)),
                    0, {5135, 915, 390}, {5700, 855, 2835})
             << Posto(Opcional(AbertoSe(Obrigatorio(Texto("DigCCM", "Dig. CCM", 2)),
                                        "EspecieCliente", pj)),
                      0, {8595, 915, 720}, {9490, 855, 405})
             << Posto(Opcional(AbertoSe(Obrigatorio(Texto("Isento", "Isento IE ?", 1)),
                                        "EspecieCliente", pj)),
                      0, {60, 1245, 810}, {1720, 1185, 270})
             << Posto(Opcional(AbertoSe(Obrigatorio(Texto("InscricaoE", "Inscrição Estadual", 20)),
                                        "Isento", {QStringLiteral("N")})),
                      0, {2795, 1245, 1350}, {4320, 1185, 2835});

    // Frame 1: the address, which a known postal code fills.
    Campo cep = Opcional(Texto("CEP", "CEP", 9, Familia::CEP));
    cep.EnderecoCEP = {QStringLiteral("Endereco"), QStringLiteral("Bairro"),
                       QStringLiteral("Municipio"), QStringLiteral("UF")};
    d.Campos << Posto(cep, 1, {60, 255, 360}, {1720, 195, 855}, "Endereço")
             << Posto(Opcional(Texto("CaixaPostal", "Caixa Postal", 9)), 1, {2635, 255, 915},
                      {3725, 195, 1350}, "Endereço")
             << Posto(Obrigatorio(Texto("Endereco", "Endereço", 50, Familia::Carac)), 1,
                      {60, 585, 735}, {1720, 525, 9485}, "Endereço")
             << Posto(Obrigatorio(Texto("Bairro", "Bairro", 30, Familia::Carac)), 1, {60, 915, 450},
                      {1720, 855, 3000}, "Endereço")
             << Posto(Obrigatorio(Texto("Municipio", "Município", 30, Familia::Carac)), 1,
                      {4780, 915, 750}, {5705, 855, 3000}, "Endereço")
             << Posto(Obrigatorio(Texto("UF", "UF", 2)), 1, {8765, 915, 255}, {9195, 855, 405},
                      "Endereço");

    // Frame 2: the contact, never checked.
    d.Campos << Posto(Opcional(Texto("Contato", "Nome", 40, Familia::Carac)), 2, {60, 255, 465},
                      {1720, 195, 4050}, "Contato")
             << Posto(Opcional(Texto("Fone", "Telefone", 11)), 2, {60, 585, 675}, {1720, 525, 1620},
                      "Contato")
             << Posto(Opcional(Texto("Fax", "FAX", 11)), 2, {3400, 585, 345}, {3920, 525, 1620},
                      "Contato")
             << Posto(Opcional(Texto("URL", "URL", 60, Familia::Carac)), 2, {60, 915, 375},
                      {1720, 855, 9485}, "Contato")
             << Posto(Opcional(Texto("EMail", "E-Mail", 40, Familia::Carac)), 2, {60, 1245, 480},
                      {1720, 1185, 9485}, "Contato");

    // Frame 3: web user, discount, accounting account.
    d.Campos << Posto(
        Opcional(SoSePreenchido(Faixa(Usuario("WebCodUsuario", "Usuário WEB"), 0, 32767))), 3,
        {60, 255, 1005}, {ForaDoPainel, 195, 3375});
    Campo desconto = Opcional(SoSePreenchido(
        Faixa(CampoTexto("DescComerc", "% Desconto", Familia::Numero, 6), 0, 999999999999.99)));
    desconto.MascaraEdicao = QStringLiteral("###.##");
    desconto.MascaraExibicao = QStringLiteral("##0.00");
    desconto.TamanhoNumero = 6;
    desconto.FormatoLista = QStringLiteral(">##0.00");
    d.Campos << Posto(desconto, 3, {60, 585, 900}, {1720, 525, 630});
    d.Campos << Posto(Faixa(CampoInteiro("ContaID", "Conta Contábil", 7), 1, 9999999), 3,
                      {60, 915, 1080}, {1720, 855, 720});

    // The audit columns, filled by the form.
    d.Campos << Posto(DeAuditoria(Data("DataCadastro", "Cadastro"), Auditoria::DataCadastro), -1,
                      {120, 6400, 675}, {1780, 6340, 960})
             << Posto(DeAuditoria(Usuario("CodUsuarioCadastro", "Op.Cadastro"),
                                  Auditoria::UsuarioCadastro),
                      -1, {3760, 6400, 930}, {ForaDoPainel, 6340, 3375})
             << Posto(DeAuditoria(Data("UltimaAtualizacao", "Atualização"),
                                  Auditoria::DataAtualizacao),
                      -1, {120, 6730, 870}, {1780, 6670, 960})
             << Posto(DeAuditoria(Usuario("CodUsuarioAtualizacao", "Op. Atualização"),
                                  Auditoria::UsuarioAtualizacao),
                      -1, {3760, 6730, 1170}, {ForaDoPainel, 6670, 3375});

    auto usuarios = [](const char* campo) {
        return ConsultaTabela(campo, "Usuario", "CodUsuario", "Usuario", true, 10);
    };
    d.Consultas << Em(ConsultaFixa("EspecieCliente", QStringLiteral("PJ=Jurídica;PF=Física"), 8),
                      {4070, 50, 1090})
                << Em(ConsultaFixa("Situacao", QStringLiteral("A=Ativo;I=Inativo"), 7),
                      {8780, 50, 985})
                << Em(ConsultaFixa("Isento", QStringLiteral("S=Sim;N=Não"), 3), {1990, 1185, 745},
                      0)
                << Em(usuarios("WebCodUsuario"), {1720, 195, 1885}, 3)
                << Em(ConsultaContaNumero("ContaID"), {2440, 855, 2560}, 3)
                << Em(ConsultaContaNome("ContaID"), {5005, 855, 4450}, 3)
                << Em(usuarios("CodUsuarioCadastro"), {4865, 6340, 1885})
                << Em(usuarios("CodUsuarioAtualizacao"), {5105, 6670, 1885});

    d.BotoesFixos = {
        {QStringLiteral("Endereços de Cobrança"),
         QStringLiteral("Exibir tela Endereços de Cobrança."), 7, 1995,
         FilhoRegistrado(QString::fromLatin1(frmCADCliente::Cobranca))},
        {QStringLiteral("Informações de Faturamento"),
         QStringLiteral("Exibir tela Informações de Faturamento."), 8, 2295,
         FilhoRegistrado(QString::fromLatin1(frmCADCliente::Faturamento))},
        {QStringLiteral("Centros de Custo"), QStringLiteral("Exibir tela Centros de Custo."), 9,
         1485, FilhoRegistrado(QString::fromLatin1(frmCADCliente::CentroCusto))},
    };
    return d;
}

frmCADCliente::frmCADCliente(QMdiArea* area) : FormularioPadrao(DefinicaoCADCliente(), area) {}

}  // namespace forms

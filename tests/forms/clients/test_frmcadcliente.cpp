// The client register as the operator uses it: the checks at confirm, the fields a kind of client
// opens, the contract number asked about, the audit columns, the postal code, the filter, the
// linked forms and the report.
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "ClienteFixture.h"
#include "core/modCampos.h"
#include "forms/pattern/Filtro.h"
#include "platform/report/Report.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

QWidget* Foco() { return QApplication::focusWidget(); }

}  // namespace

// Each check of Confirm in its order, with its message and the control that takes the focus.
TEST_F(ClienteTest, ConfirmChecks) {
    struct Caso {
        const char* nome;
        std::function<void()> muda;
        QList<std::pair<int, const char*>> respostas;  // answer, text expected; none: saved
        int foco;                                      // field whose box has the focus; -1 none
        int lista = -1;                                // or the list that has it
    };
    const Caso casos[] = {
        {"empty kind",
         [this] { form->AtribuiCampo(cEspecie, ""); },
         {{MsgAnswer::Ok, "A digitação do campo Espécie é obrigatória !"}},
         -1,
         0},
        {"company without CNPJ",
         [this] { form->AtribuiCampo(cCNPJ, ""); },
         {{MsgAnswer::Ok, "A digitação do campo CNPJ é obrigatória !"}},
         cCNPJ},
        {"CNPJ of zeros",
         [this] { form->AtribuiCampo(cCNPJ, "00000000000000"); },
         {{MsgAnswer::Ok, "O campo CNPJ está com a formatação errada !"}},
         cCNPJ},
        {"CNPJ digit refused",
         [this] { form->AtribuiCampo(cCNPJ, "11222333000182"); },
         {{MsgAnswer::No, "O campo CNPJ está com o segundo dígito de controle errado!"}},
         cCNPJ},
        {"CNPJ digit accepted",
         [this] { form->AtribuiCampo(cCNPJ, "11222333000182"); },
         {{MsgAnswer::Yes, "O campo CNPJ está com o segundo dígito de controle errado!"}},
         -1},
        {"person without CPF",
         [this] { Escolhe(0, "Física"); },
         {{MsgAnswer::Ok, "A digitação do campo CPF é obrigatória !"}},
         cCPF},
        {"person with CPF, company CNPJ left",
         [this] {
             Escolhe(0, "Física");
             form->AtribuiCampo(cCPF, "11144477735");
         },
         {},
         -1},
        {"person with a CNPJ of zeros",
         [this] {
             Escolhe(0, "Física");
             form->AtribuiCampo(cCPF, "11144477735");
             form->AtribuiCampo(cCNPJ, "00000000000000");
         },
         {{MsgAnswer::Ok, "O campo CNPJ está com a formatação errada !"}},
         -1},
        {"company without CCM digit",
         [this] { form->AtribuiCampo(cDigCCM, ""); },
         {{MsgAnswer::Ok, "A digitação do campo Dig. CCM é obrigatória !"}},
         cDigCCM},
        {"not exempt without registration",
         [this] { Escolhe(2, "Não"); },
         {{MsgAnswer::Ok, "A digitação do campo Inscrição Estadual é obrigatória !"}},
         cInscricao},
        {"not exempt with registration",
         [this] {
             Escolhe(2, "Não");
             retype(txt(cInscricao), "123456");
         },
         {},
         -1},
        {"postal code of eight characters",
         [this] { retype(txt(cCEP), "01310-10"); },
         {{MsgAnswer::Ok, "O campo Endereço/CEP está com a formatação errada !"}},
         cCEP},
        {"no street",
         [this] { form->AtribuiCampo(cEndereco, ""); },
         {{MsgAnswer::Ok, "A digitação do campo Endereço/Endereço é obrigatória !"}},
         cEndereco},
        {"account 0",
         [this] { retype(txt(cConta), "0"); },
         {{MsgAnswer::Ok, "O conteúdo do campo Conta Contábil deve ser maior ou igual a 1 !"}},
         cConta},
        {"account nobody has",
         [this] { retype(txt(cConta), "999"); },
         {{MsgAnswer::Ok, "A informação contida no campo Conta Contábil não existe na lista !"}},
         cConta},
    };
    Abre();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovaEmpresa(QStringLiteral("K-%1").arg(++n));
        c.muda();
        for (auto [resposta, texto] : c.respostas)
            dialogs.answerMessage(resposta, QString::fromUtf8(texto));
        Clica(BotaoConfirmar);
        const bool salvo = c.respostas.isEmpty() || c.respostas.last().first == MsgAnswer::Yes;
        EXPECT_EQ(form->Rotina(), salvo ? Paginacao : Inclui);
        if (c.foco >= 0) {
            EXPECT_EQ(Foco(), txt(c.foco).editor());
        }
        if (c.lista >= 0) {
            EXPECT_TRUE(form->cmbTabelas(c.lista)->isAncestorOf(Foco()) ||
                        Foco() == form->cmbTabelas(c.lista));
        }
        if (!salvo) Clica(BotaoCancelar);
    }
}

// The kind of client opens its tax fields and the exemption the state registration, in include
// and alter; their markers follow the row in browse too.
TEST_F(ClienteTest, KindAndExemptionOpenTheirFields) {
    Cliente(41, "Pessoa", "PF", "P-1");
    Cliente(42, "Empresa", "PJ", "E-1");
    Abre();
    ASSERT_EQ(form->PegaCampo(cId), "42");
    for (int f : {cCNPJ, cCCM, cDigCCM, cIsento}) EXPECT_TRUE(Requerido(f)) << f;
    EXPECT_FALSE(Requerido(cCPF));
    Clica(BotaoProximo);
    EXPECT_TRUE(Requerido(cCPF));
    EXPECT_FALSE(Requerido(cCNPJ));

    Clica(BotaoIncluir);
    for (int f : {cCNPJ, cCPF, cCCM, cDigCCM, cIsento, cInscricao}) {
        EXPECT_FALSE(txt(f).isEnabled()) << f;
        EXPECT_FALSE(Requerido(f)) << f;
    }
    Escolhe(0, "Jurídica");
    for (int f : {cCNPJ, cCCM, cDigCCM, cIsento}) EXPECT_TRUE(txt(f).isEnabled()) << f;
    EXPECT_TRUE(form->cmbTabelas(2)->isEnabled());
    EXPECT_FALSE(txt(cCPF).isEnabled());
    Escolhe(2, "Não");
    EXPECT_TRUE(txt(cInscricao).isEnabled());
    EXPECT_TRUE(Requerido(cInscricao));
    retype(txt(cCNPJ), "11222333000181");
    Escolhe(0, "Física");
    EXPECT_FALSE(txt(cCNPJ).isEnabled());
    EXPECT_EQ(txt(cCNPJ).text(), "11.222.333/0001-81");  // closed, not cleared
    EXPECT_TRUE(txt(cCPF).isEnabled());
    EXPECT_TRUE(txt(cInscricao).isEnabled());  // the exemption still says "N"
    Clica(BotaoCancelar);

    Clica(BotaoAlterar);  // the person on screen
    EXPECT_TRUE(txt(cCPF).isEnabled());
    EXPECT_FALSE(txt(cCNPJ).isEnabled());
    EXPECT_FALSE(txt(cDtAtu).isEnabled());
}

// A contract number another client holds asks whether to go on; an alter asks only when it
// changes the number.
TEST_F(ClienteTest, RepeatedContractNumberIsAsked) {
    Cliente(41, "Alfa", "PF", "A-7");
    Abre();
    NovaEmpresa("a-7");
    const QString pergunta =
        "Já existe um outro registro no banco de dados com esta chave ! (Nro. Contrato = "
        "'A-7')\r\nVocê deseja prosseguir ?";
    dialogs.answerMessage(MsgAnswer::No, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Inclui);
    dialogs.answerMessage(MsgAnswer::Yes, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCliente WHERE NroContrato = 'A-7'").toInt(), 2);

    Clica(BotaoAlterar);  // the new one, now current
    retype(txt(cFone), "5551");
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    Clica(BotaoAlterar);
    retype(txt(cContrato), "O'BRIEN");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCliente WHERE NroContrato = 'O''BRIEN'").toInt(), 1);
}

// Include stamps creation and update with today and the operator; every alter the update pair.
TEST_F(ClienteTest, AuditColumnsAfterIncludeAndAlter) {
    Abre();
    {
        core::DataAtualForcada hoje(QDate(2024, 3, 5));
        NovaEmpresa();
        EXPECT_EQ(txt(cDtCad).text(), core::DataFmt2(QDate(2024, 3, 5)));
        EXPECT_EQ(form->cmbTabelas(6)->text(), "ana");
        Clica(BotaoConfirmar);
    }
    const QString linha =
        "SELECT CONCAT(IdCliente, '|', DataCadastro, '|', CodUsuarioCadastro, '|', "
        "UltimaAtualizacao, '|', CodUsuarioAtualizacao) FROM CADCliente";
    EXPECT_EQ(Valor(linha).toString(), "41|2024-03-05|1|2024-03-05|1");

    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (2, 'bia', 'Bia')");
    core::IDUsuario = 2;
    core::DataAtualForcada hoje(QDate(2024, 6, 1));
    Clica(BotaoAlterar);
    retype(txt(cFone), "5551");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor(linha).toString(), "41|2024-03-05|1|2024-06-01|2");
    EXPECT_EQ(form->cmbTabelas(7)->text(), "bia");
}

// A complete postal code that the tables know fills the address; an incomplete or unknown one
// leaves it as typed.
TEST_F(ClienteTest, PostalCodeFillsTheAddress) {
    Abre();
    NovaEmpresa();
    type(txt(cCEP), "01310-10");
    EXPECT_EQ(txt(cEndereco).text(), "Rua B");
    type(txt(cCEP), "0");
    EXPECT_EQ(txt(cEndereco).text(), "Avenida Paulista");
    EXPECT_EQ(txt(cBairro).text(), "Bela Vista");
    EXPECT_EQ(txt(cMunicipio).text(), "São Paulo");
    EXPECT_EQ(txt(cUF).text(), "SP");
    retype(txt(cCEP), "99999-999");
    EXPECT_EQ(txt(cEndereco).text(), "Avenida Paulista");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT CONCAT(CEP, '|', Municipio) FROM CADCliente").toString(),
              "99999-999|São Paulo");
}

// What each filter box adds to the query and to the report's selection formula.
TEST_F(ClienteTest, FilterQueryAndFormula) {
    Cliente(41, "Alfa", "PF", "A-1");
    Cliente(42, "D'Ávila", "PJ", "B-2");
    Cliente(50, "Beta", "PJ", "C-3");
    exec("UPDATE CADCliente SET CNPJ = NULL WHERE IdCliente = 50");
    struct Caso {
        const char* nome;
        std::function<void()> digita;
        const char* sql;
        const char* formula;
        int linhas;
    } casos[] = {
        {"key range",
         [this] {
             form->AtribuiCampo(cId, "41");
             form->txtCampos2(cId)->setText("42");
         },
         "IdCliente >= 41 And IdCliente <= 42",
         "{CADCliente.IdCliente} >= 41 And {CADCliente.IdCliente} <= 42", 2},
        {"wildcards", [this] { form->AtribuiCampo(cNome, "?l*"); }, "Nome Like '_l%'",
         "{CADCliente.Nome} Like \"?l*\"", 1},
        {"quote", [this] { form->AtribuiCampo(cNome, "D'Á*"); }, "Nome Like 'D''Á%'",
         "{CADCliente.Nome} Like \"D'Á*\"", 1},
        {"empty column", [this] { form->AtribuiCampo(cCNPJ, "-"); }, "CNPJ Is Null",
         "IsNull({CADCliente.CNPJ})", 2},
        {"date range",
         [this] {
             form->AtribuiCampo(cDtCad, core::DataFmt2(QDate(2020, 1, 1)));
             form->txtCampos2(cDtCad)->setText(core::DataFmt2(QDate(2020, 1, 2)));
         },
         "DataCadastro >= {d '2020-01-01'} And DataCadastro <= {d '2020-01-02'}",
         "{CADCliente.DataCadastro} >= Date(2020,01,01) And {CADCliente.DataCadastro} <= "
         "Date(2020,01,02)",
         3},
    };
    Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Clica(BotaoFiltrar);
        form->Limpar();
        c.digita();
        const QString sql = form->CriaQuery();
        EXPECT_TRUE(sql.contains(QString::fromUtf8(c.sql))) << sql.toStdString();
        EXPECT_TRUE(sql.endsWith(" Order By Nome, IdCliente")) << sql.toStdString();
        EXPECT_TRUE(form->QueryDoCrystal().contains(QString::fromUtf8(c.formula)))
            << form->QueryDoCrystal().toStdString();
        Clica(BotaoConfirmar);
        EXPECT_EQ(form->ResultadoPrincipal()->rowCount(), c.linhas);
        EXPECT_TRUE(form->caption().startsWith("Cadastro de Contratos (Filtro Ativado - "));
    }

    Clica(BotaoFiltrar);
    type(txt(cDtAtu), "31/02/2020");
    dialogs.answerMessage(MsgAnswer::Ok, "A data contida no campo Atualização está inválida !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Filtra);
    EXPECT_EQ(Foco(), txt(cDtAtu).editor());
}

// The linked forms' buttons: hidden while editing, each child shown for the client on screen
// and following it as the operator moves.
TEST_F(ClienteTest, LinkedFormFollowsTheClient) {
    struct Filho : FormularioFilho {
        QStringList* chaves;
        bool visivel = false;
        explicit Filho(QStringList* c) : chaves(c) {}
        void Exibir(FormularioCadastro& chamador) override {
            visivel = true;
            *chaves << chamador.PegaChave(0).value_or(QString());
        }
        void Esconder() override { visivel = false; }
        bool Visivel() const override { return visivel; }
        void Foca() override {}
    };
    QStringList chaves;
    RegistraFilho(QString::fromLatin1(frmCADCliente::Faturamento),
                  [&chaves](FormularioPadrao&) { return std::make_unique<Filho>(&chaves); });
    Cliente(41, "Alfa", "PF", "A-1");
    Cliente(42, "Beta", "PJ", "B-2");
    Abre();
    ASSERT_TRUE(form->cmdBotoesFixos(1)->isVisible());
    form->cmdBotoesFixos_Click(1);
    EXPECT_EQ(chaves, QStringList{"41"});
    Clica(BotaoProximo);
    EXPECT_EQ(chaves.last(), "42");
    for (int b : {BotaoIncluir, BotaoAlterar, BotaoFiltrar}) {
        Clica(b);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(form->cmdBotoesFixos(i)->isVisible()) << b;
        EXPECT_FALSE(form->Filho(1)->Visivel());
        Clica(BotaoCancelar);
        EXPECT_TRUE(form->cmdBotoesFixos(1)->isVisible());
    }
    form->cmdBotoes_Click(BotaoCancelar);
    RegistraFilho(QString::fromLatin1(frmCADCliente::Faturamento), nullptr);
}

// The template prints the clients in name order with the four formulas, to a PDF file.
TEST_F(ClienteTest, TemplatePrintsToPdf) {
    Cliente(41, "Zeta", "PF", "A-1");
    Cliente(42, "Alfa", "PJ", "B-2");
    platform::report::ReportRequest pedido;
    pedido.templateName = "CADCliente_P.RPT";
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.formulas = {{"NOMERELATORIO", "\"Cadastro de Contratos\""},
                       {"FILTRO", MontadorFiltro::TextoFiltro(QString())}};
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    ASSERT_EQ(documento->rows.size(), 2);
    EXPECT_EQ(documento->rows[0][1], "Alfa");
    const QString pdf = QDir::temp().filePath("cadcliente_teste.pdf");
    EXPECT_TRUE(platform::report::writePdf(*documento, pdf, erro)) << erro.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    QFile::remove(pdf);
}

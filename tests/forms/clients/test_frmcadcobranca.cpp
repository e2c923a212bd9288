// The billing addresses of a client, opened from the client register as the operator opens them:
// numbering within the client, the checks, alter, delete, the filter and the operator lists.
#include "ClienteFixture.h"
#include "core/modCampos.h"
#include "forms/clients/frmCADCobranca.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int { eCliente, eId, eCEP, eEndereco, eBairro, eMunicipio, eEstado, eContato, eFone };

class CobrancaTest : public ClienteTest {
protected:
    void SetUp() override {
        ClienteTest::SetUp();
        RegistraFilho(QString::fromLatin1(frmCADCliente::Cobranca), Filho<frmCADCobranca>());
        Cliente(41, "Alfa", "PF", "A-1");
        Cliente(42, "Beta", "PJ", "B-2");
    }
    void TearDown() override {
        RegistraFilho(QString::fromLatin1(frmCADCliente::Cobranca), nullptr);
        ClienteTest::TearDown();
    }

    void Endereco(int cliente, int id, const QVariant& contato = "Rui") {
        exec(
            "INSERT INTO CADCobranca (IdCliente, IdEndereco, CEP, Endereco, Bairro, Municipio, "
            "Estado, Contato) VALUES (?, ?, 'abc', 'Rua', 'Centro', 'Santos', 'SP', ?)",
            {cliente, id, contato});
    }

    // The client register on its first client, and its billing addresses opened by its button.
    frmCADCobranca& Abre() {
        ClienteTest::Abre();
        form->cmdBotoesFixos_Click(0);
        auto* filho = dynamic_cast<FilhoPadrao<frmCADCobranca>*>(form->Filho(0));
        EXPECT_TRUE(filho && filho->Formulario());
        cobranca = filho->Formulario();
        cobranca->DefinePausaBusca(10);
        return *cobranca;
    }
    platform::ui::TextBox& campo(int i) { return *cobranca->txtCampos(i); }
    void Aperta(int botao) { cobranca->cmdBotoes_Click(botao); }
    void Preenche() {
        for (int i : {eCEP, eEndereco, eBairro, eMunicipio, eEstado})
            cobranca->AtribuiCampo(i, QStringLiteral("X%1").arg(i));
    }
    QVariant Linha(int cliente, int id, const char* colunas) {
        return Valor(QStringLiteral("SELECT CONCAT(%1) FROM CADCobranca WHERE IdCliente = ? AND "
                                    "IdEndereco = ?")
                         .arg(QString::fromLatin1(colunas)),
                     {cliente, id});
    }

    frmCADCobranca* cobranca = nullptr;
};

}  // namespace

// The first address of a client is 1 whatever other clients hold; the 256th is refused by the
// ID's bounds.
TEST_F(CobrancaTest, NumberedWithinTheClient) {
    Endereco(42, 1);
    Endereco(42, 2);
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Endereços de Cobrança");
    core::DataAtualForcada hoje(QDate(2024, 5, 6));
    Aperta(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(eCliente), "41");
    EXPECT_EQ(f.PegaCampo(eId), "1");
    EXPECT_FALSE(campo(eId).isEnabled());
    Preenche();
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Linha(41, 1,
                    "CEP, '|', DtCadastro, '|', CodUsuarioCadastro, '|', DtAtualizacao, "
                    "'|', CodUsuarioAtualizacao")
                  .toString(),
              "X2|2024-05-06|1|2024-05-06|1");

    Endereco(41, 255);
    Aperta(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(eId), "256");
    Preenche();
    dialogs.answerMessage(MsgAnswer::Ok, "O conteúdo do campo ID deve ser menor ou igual a 255 !");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCobranca WHERE IdCliente = 41").toInt(), 2);
}

// Two workstations include for one client at once: the second takes the next number and says so.
TEST_F(CobrancaTest, NumberTakenMeanwhileIsTakenAgain) {
    Endereco(41, 1);
    auto& f = Abre();
    Aperta(BotaoIncluir);
    ASSERT_EQ(f.PegaCampo(eId), "2");
    Preenche();
    otherConnection().execute(
        "INSERT INTO CADCobranca (IdCliente, IdEndereco, CEP) VALUES (41, 2, 'OUTRO')");
    dialogs.answerMessage(MsgAnswer::Ok, "O conteúdo campo ID foi alterado para: 3");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(dialogs.shown().last().icon, platform::ui::MsgIcon::Information);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Linha(41, 3, "CEP").toString(), "X2");
    EXPECT_EQ(Linha(41, 2, "CEP").toString(), "OUTRO");
}

// The required fields at confirm, each with its message and the focus on it.
TEST_F(CobrancaTest, ConfirmChecks) {
    const std::pair<int, const char*> casos[] = {
        {eCEP, "CEP"},       {eEndereco, "Endereço"},
        {eBairro, "Bairro"}, {eMunicipio, "Municipio"},
        {eEstado, "Estado"},
    };
    auto& f = Abre();
    testsupport::showActive(f);
    for (auto [campoVazio, rotulo] : casos) {
        SCOPED_TRACE(rotulo);
        Aperta(BotaoIncluir);
        Preenche();
        f.AtribuiCampo(campoVazio, "");
        dialogs.answerMessage(MsgAnswer::Ok,
                              QStringLiteral("A digitação do campo %1 é obrigatória !")
                                  .arg(QString::fromUtf8(rotulo)));
        Aperta(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(QApplication::focusWidget(), campo(campoVazio).editor());
        Aperta(BotaoCancelar);
    }
    Aperta(BotaoIncluir);
    Preenche();  // contact, phone and fax may stay empty
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

// An alter writes the fields the operator changed and the update pair; a row stored without
// audit values is altered all the same.
TEST_F(CobrancaTest, AlterWritesChangedFieldsAndTheUpdatePair) {
    Endereco(41, 1);
    auto& f = Abre();
    EXPECT_EQ(campo(eCEP).text(), "ABC");  // shown upper-case, stored as it was
    core::DataAtualForcada hoje(QDate(2024, 7, 8));
    Aperta(BotaoAlterar);
    testsupport::showActive(f);
    retype(campo(eFone), "5551");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(
        Linha(41, 1, "CEP, '|', Fone, '|', DtAtualizacao, '|', CodUsuarioAtualizacao").toString(),
        "abc|5551|2024-07-08|1");
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCobranca WHERE DtCadastro IS NULL").toInt(), 1);
}

// Delete takes two presses; a row another workstation deleted meanwhile is named by its key.
TEST_F(CobrancaTest, DeleteInTwoPresses) {
    Endereco(41, 1);
    Endereco(41, 2);
    auto& f = Abre();
    Aperta(BotaoExcluir);
    EXPECT_EQ(f.Rotina(), Exclui);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCobranca").toInt(), 2);
    Aperta(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADCobranca").toInt(), 1);
    ASSERT_EQ(f.PegaCampo(eId), "2");
    Aperta(BotaoExcluir);
    otherConnection().execute("DELETE FROM CADCobranca WHERE IdEndereco = 2");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser excluído porque o mesmo não existe mais no "
                          "banco de dados ! (IDCliente = 41, ID = 2)");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

// The filter stays within the client, says it is on even with nothing typed, and takes "-" and
// ranges.
TEST_F(CobrancaTest, FilterWithinTheClient) {
    Endereco(41, 1);
    Endereco(41, 2, QVariant());
    Endereco(41, 3);
    Endereco(42, 1, QVariant());
    auto& f = Abre();
    struct Caso {
        const char* nome;
        std::function<void()> digita;
        int linhas;
    } casos[] = {
        {"nothing typed", [] {}, 3},
        {"range",
         [&] {
             f.AtribuiCampo(eId, "2");
             f.txtCampos2(eId)->setText("3");
         },
         2},
        {"empty contact", [&] { f.AtribuiCampo(eContato, "-"); }, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Aperta(BotaoFiltrar);
        f.Limpar();
        c.digita();
        Aperta(BotaoConfirmar);
        EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), c.linhas);
        EXPECT_TRUE(f.caption().startsWith("Endereços de Cobrança (Filtro Ativado - "))
            << f.caption().toStdString();
        EXPECT_TRUE(f.FiltroAtivo);
    }
}

// The addresses follow the client register's current client, and without a client nothing can
// be included.
TEST_F(CobrancaTest, FollowsTheClientAndNeedsOne) {
    Endereco(41, 1);
    Endereco(42, 1);
    Endereco(42, 2);
    auto& f = Abre();
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 1);
    EXPECT_EQ(f.PegaCampo(5, 1), "Alfa Ltda");  // level 1 reads the client register
    Clica(BotaoProximo);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 2);
    EXPECT_EQ(f.PegaCampo(eCliente), "42");

    exec("DELETE FROM CADCliente");
    form->RefrescaTela();
    form->cmdBotoesFixos_Click(0);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 0);
    EXPECT_FALSE(f.cmdBotoes(BotaoIncluir)->isEnabled());
}

// The operator lists are read whole: typed text is completed from the list at once.
TEST_F(CobrancaTest, OperatorListsCompleteWithoutAQuery) {
    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (2, 'bia', 'Bia')");
    auto& f = Abre();
    testsupport::showActive(f);
    Aperta(BotaoFiltrar);
    auto* lista = f.cmbTabelas(0);
    lista->setFocus();
    QTest::keyClicks(lista, "b");
    EXPECT_FALSE(f.BuscaPendente());
    EXPECT_EQ(lista->text(), "bia");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 0);
    EXPECT_EQ(f.Filtros(11, 0), "2");
}

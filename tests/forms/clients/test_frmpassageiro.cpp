// The passenger register as the operator uses it: the extension that needs a phone, the cost
// centre that needs a client and follows it, the key taken again when another workstation took
// it, the phone asked about when repeated and the audit columns.
#include "core/modCampos.h"
#include "forms/clients/frmPassageiro.h"
#include "support/FormularioFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int {
    pId,
    pFone,
    pRamal,
    pNome,
    pSolicitante,
    pContato,
    pCliente,
    pCentro,
    pLocalidade,
    pComplemento,
    pNumero,
    pObs,
    pDataUlt,
    pNroUlt,
    pOpCad,
    pDtCad,
    pOpAtu,
    pDtAtu
};
enum : int { lCNPJ, lNome, lCentro, lLocalidade };

class RegistroPassageiroTest : public FormularioTest<frmPassageiro> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "INSERT INTO CADCliente (IdCliente, Nome, RazaoSocial, CNPJ) VALUES "
            "(41, 'Alfa', 'Alfa Ltda', '11222333000181'), (42, 'Beta', 'Beta Ltda', NULL)");
        exec(
            "INSERT INTO CadClienteCentroCusto VALUES (41, 1, 'Vendas'), (42, 1, 'Obras'), "
            "(41, 2, 'Compras')");
        exec("INSERT INTO Localidade VALUES (7, 'Centro')");
    }
    frmPassageiro& Abre() { return FormularioTest::Abre<frmPassageiro>(); }
    void Passageiro(int id, const QString& fone) {
        exec(
            "INSERT INTO Passageiro (IdPassageiro, Fone, Nome, IdCliente, DataCadastro, "
            "CodUsuarioCadastro) VALUES (?, ?, 'P', 41, '2020-01-02', 1)",
            {id, fone});
    }
    bool Aberto(int campo) {
        return campo == pCentro ? form->cmbTabelas(lCentro)->isEnabled() : txt(campo).isEnabled();
    }
};

}  // namespace

// The extension opens only with a phone (and takes "0" when the phone goes); the cost centre
// only with a client, and a new client empties it.
TEST_F(RegistroPassageiroTest, FieldsThatNeedAnother) {
    struct Caso {
        const char* nome;
        int campo;
        const char* valor;
        bool ramal, centro;
    };
    const Caso casos[] = {
        {"new row", -1, "", false, false},
        {"phone typed", pFone, "5551", true, false},
        {"client chosen", pCliente, "41", true, true},
        {"client emptied", pCliente, "", true, false},
        {"phone emptied", pFone, "", false, false},
    };
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Cadastro de Usuários de Táxi");
    Clica(BotaoIncluir);
    f.AtribuiCampo(pRamal, "12");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.campo >= 0) f.AtribuiCampo(c.campo, QString::fromLatin1(c.valor));
        EXPECT_EQ(Aberto(pRamal), c.ramal);
        EXPECT_EQ(Aberto(pCentro), c.centro);
    }
    EXPECT_EQ(txt(pRamal).text(), "0");

    // The cost centre is looked up within the client; another client empties it.
    f.AtribuiCampo(pCliente, "42");
    EXPECT_EQ(f.cmbTabelas(lNome)->text(), "Beta");
    f.AtribuiCampo(pCentro, "1");
    EXPECT_EQ(f.cmbTabelas(lCentro)->text(), "Obras");
    f.AtribuiCampo(pCliente, "41");
    EXPECT_EQ(f.PegaCampo(pCentro), "");
    EXPECT_EQ(f.cmbTabelas(lCentro)->text(), "");
    f.AtribuiCampo(pCentro, "1");
    EXPECT_EQ(f.cmbTabelas(lCentro)->text(), "Vendas");
}

// A new passenger: the highest key + 1, defaults, zeros saved as Null, both audit pairs.
TEST_F(RegistroPassageiroTest, IncludeWithDefaultsAndAudit) {
    Passageiro(5, "1111");
    auto& f = Abre();
    core::DataAtualForcada hoje(QDate(2024, 5, 6));
    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(pId), "6");
    EXPECT_FALSE(txt(pId).isEnabled());
    EXPECT_EQ(f.PegaCampo(pDataUlt), "06/05/2024");
    f.AtribuiCampo(pFone, "2222");
    f.AtribuiCampo(pNome, "Rui");
    f.AtribuiCampo(pLocalidade, "7");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT CONCAT(Ramal, '|', IdLocalidade, '|', DataUltimaSolicitacao, '|', "
                    "DataCadastro, '|', CodUsuarioCadastro, '|', DataAtualizacao, '|', "
                    "CodUsuarioAtualizacao) FROM Passageiro WHERE IdPassageiro = 6")
                  .toString(),
              "|7|2024-05-06|2024-05-06|1|2024-05-06|1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM Passageiro WHERE IdPassageiro = 6 AND IdCliente IS "
                    "NULL AND IdCentroCusto IS NULL AND IdUltimaSolicitacao IS NULL")
                  .toInt(),
              1);
}

// Another workstation took the proposed key: the row is saved under the next one and the
// operator is told.
TEST_F(RegistroPassageiroTest, TakenKeyIsTakenAgain) {
    Passageiro(1, "1111");
    auto& f = Abre();
    Clica(BotaoIncluir);
    ASSERT_EQ(f.PegaCampo(pId), "2");
    f.AtribuiCampo(pFone, "2222");
    f.AtribuiCampo(pNome, "Rui");
    otherConnection().execute("INSERT INTO Passageiro (IdPassageiro, Fone) VALUES (2, '9')");
    dialogs.answerMessage(MsgAnswer::Ok, "O conteúdo campo ID foi alterado para: 3");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome FROM Passageiro WHERE IdPassageiro = 3").toString(), "Rui");
    EXPECT_EQ(Valor("SELECT Fone FROM Passageiro WHERE IdPassageiro = 2").toString(), "9");
}

// A phone another passenger has is asked about: No keeps the include, Yes saves it. An alter
// stamps the update pair and keeps the creation pair.
TEST_F(RegistroPassageiroTest, RepeatedPhoneAskedAndAlterStamped) {
    Passageiro(1, "1111");
    auto& f = Abre();
    const QString pergunta = QStringLiteral(
        "Já existe um outro registro no banco de dados com esta chave ! (Fone = '1111')\r\n"
        "Você deseja prosseguir ?");
    Clica(BotaoIncluir);
    f.AtribuiCampo(pFone, "1111");
    f.AtribuiCampo(pNome, "Rui");
    dialogs.answerMessage(MsgAnswer::No, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    dialogs.answerMessage(MsgAnswer::Yes, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM Passageiro WHERE Fone = '1111'").toInt(), 2);

    core::DataAtualForcada hoje(QDate(2024, 7, 8));
    Clica(BotaoPrimeiro);
    ASSERT_EQ(f.PegaCampo(pId), "1");
    Clica(BotaoAlterar);
    f.AtribuiCampo(pSolicitante, "Ana");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT CONCAT(Solicitante, '|', DataCadastro, '|', DataAtualizacao, '|', "
                    "CodUsuarioAtualizacao) FROM Passageiro WHERE IdPassageiro = 1")
                  .toString(),
              "Ana|2020-01-02|2024-07-08|1");
}

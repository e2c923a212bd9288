// The cost centres of one client: numbered by their counter, kept to the client in every query
// and filter, and followed by their passengers' form.
#include "ClienteFixture.h"
#include "ClientesFixture.h"
#include "shell/Formularios.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class CentroCustoTest : public ClientesTest {
protected:
    void SetUp() override {
        ClientesTest::SetUp();
        CentroCusto(5, 1, "VENDAS");
        CentroCusto(5, 2, "COMPRAS");
        CentroCusto(6, 3, "VIAGENS");
    }
    frmCadClienteCentroCusto& Abre(const QString& cliente) {
        return AbrePara<frmCadClienteCentroCusto>({cliente});
    }
    void NovoCentro(const QString& nome) {
        Clica(BotaoIncluir);
        type(txt(2), nome);
        Clica(BotaoConfirmar);
    }
};

}  // namespace

// A new cost centre takes the client's key and the counter's next number; a cancelled include
// spends its number; the other clients' rows stay as they were.
TEST_F(CentroCustoTest, CostCentresOfOneClient) {
    auto& f = Abre("5");
    EXPECT_EQ(Coluna(f, 1), (QStringList{"VENDAS", "COMPRAS"}));
    EXPECT_EQ(Coluna(f, 0), (QStringList{"1", "2"}));

    NovoCentro("financeiro");
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT CentroCusto FROM CadClienteCentroCusto WHERE IdCliente = 5 AND "
                    "IdCentroCusto = 4")
                  .toString(),
              "FINANCEIRO");

    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaChave(1), "5");
    Clica(BotaoCancelar);
    NovoCentro("RH");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CadClienteCentroCusto WHERE IdCentroCusto = 6 AND "
                    "IdCliente = 5 AND CentroCusto = 'RH'"),
              1);
    EXPECT_EQ(Coluna(f, 1), (QStringList{"VENDAS", "COMPRAS", "FINANCEIRO", "RH"}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CadClienteCentroCusto WHERE IdCliente = 6"), 1);

    // The name is required.
    Clica(BotaoIncluir);
    dialogs.answerMessage(MsgAnswer::Ok, "A digitação do campo Centro de Custo é obrigatória !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    Clica(BotaoCancelar);
}

// Whatever is typed, a filter keeps to the client and says it is on.
TEST_F(CentroCustoTest, FilterAlwaysWithinTheClient) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        const char* legenda;
    };
    const Caso casos[] = {
        {"V*", {"VENDAS"}, "Centros de Custo (Filtro Ativado - 1 registro selecionado)"},
        {"", {"VENDAS", "COMPRAS"}, "Centros de Custo (Filtro Ativado - 2 registros selecionados)"},
        {"VIAGENS", {}, "Centros de Custo (Filtro Ativado - Nenhum registro foi selecionado) "},
    };
    auto& f = Abre("5");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Clica(BotaoFiltrar);
        Clica(BotaoLimpar);
        if (*c.nome) type(txt(2), QString::fromLatin1(c.nome));
        Clica(BotaoConfirmar);
        EXPECT_EQ(Coluna(f, 1), c.linhas);
        EXPECT_EQ(f.caption(), QString::fromUtf8(c.legenda));
        EXPECT_TRUE(f.QueryDoCrystal().contains("{CadClienteCentroCusto.IdCliente} = 5"))
            << f.QueryDoCrystal().toStdString();
    }
}

// Without a client there is nothing to add to; a client without cost centres may have one
// added, and has no passengers to open.
TEST_F(CentroCustoTest, IncludeNeedsTheClient) {
    struct Caso {
        const char* cliente;
        bool inclui;
        bool passageiros;
    };
    for (const Caso c : {Caso{"", false, false}, Caso{"7", true, false}, Caso{"5", true, true}}) {
        SCOPED_TRACE(c.cliente);
        auto& f = Abre(QString::fromLatin1(c.cliente));
        EXPECT_EQ(Habilitado(BotaoIncluir), c.inclui);
        EXPECT_EQ(f.cmdBotoesFixos(0)->isVisibleTo(&f), c.passageiros);
    }
}

// The passengers' form shows the cost centre under the marker and follows it; its field calls
// climb to this form with level 1 and to the client form with level 2.
TEST_F(CentroCustoTest, PassengersFollowTheCurrentCostCentre) {
    Passageiro(10, 5, 1, "1111", "Ana");
    Passageiro(11, 5, 2, "2222", "Bia");
    Passageiro(12, 5, 2, "3333", "Caio");
    auto& f = Abre("5");
    showActive(f);
    f.cmdBotoesFixos_Click(0);
    auto* filho = dynamic_cast<FilhoPadrao<frmCentroCustoPassageiro>*>(f.Filho(0));
    ASSERT_NE(filho, nullptr);
    frmCentroCustoPassageiro& p = *filho->Formulario();
    EXPECT_TRUE(filho->Visivel());
    EXPECT_EQ(p.PegaCampoNome("nome"), "Ana");
    EXPECT_EQ(p.ResultadoPrincipal()->rowCount(), 1);

    ClicaLinha(f, 3);
    EXPECT_EQ(p.PegaCampoNome("NOME"), "Bia");
    EXPECT_EQ(p.ResultadoPrincipal()->rowCount(), 2);
    EXPECT_EQ(p.PegaChave(2), "2");

    EXPECT_EQ(p.PegaCampo(2, 1), "COMPRAS");
    EXPECT_EQ(p.PegaCampo(2, -1), "COMPRAS");
    EXPECT_EQ(p.PegaCampo(0, 2), "chamador 0 nível 0");

    // Editing the cost centres hides the passengers.
    Clica(BotaoAlterar);
    EXPECT_FALSE(filho->Visivel());
    Clica(BotaoCancelar);
}

// The client register's "Centros de Custo" opens this form, by its registered name, on the
// client shown, and the grid follows the register to the next client.
TEST_F(ClienteTest, ClientRegisterOpensItsCostCentres) {
    shell::RegistraFormularios();
    Cliente(41, "Alfa", "PF", "A-1");
    Cliente(42, "Beta", "PJ", "B-2");
    exec("INSERT INTO CadClienteCentroCusto VALUES (41, 1, 'VENDAS'), (42, 2, 'OBRAS')");
    Abre();
    form->cmdBotoesFixos_Click(2);
    auto* filho = dynamic_cast<FilhoPadrao<frmCadClienteCentroCusto>*>(form->Filho(2));
    ASSERT_NE(filho, nullptr);
    ASSERT_TRUE(filho->Visivel());
    const frmCadClienteCentroCusto& centros = *filho->Formulario();
    EXPECT_EQ(centros.flxGrade()->textMatrix(2, 1), "VENDAS");
    Clica(BotaoProximo);
    EXPECT_EQ(centros.flxGrade()->textMatrix(2, 1), "OBRAS");
    EXPECT_EQ(centros.flxGrade()->rows(), 3);
}

// The three definitions name only what the fresh database has.
TEST_F(CentroCustoTest, DefinitionsAreValidAgainstTheDatabase) {
    for (const DefinicaoFormulario& d : {DefinicaoCadClienteCentroCusto(),
                                         DefinicaoCentroCustoPassageiro(), DefinicaoCADEndereco()})
        EXPECT_EQ(d.Valida(&con).toStdString(), "") << d.NomeObjeto.toStdString();
}

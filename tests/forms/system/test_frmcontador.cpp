// The counter form as an operator uses it, and counters that stay ahead of the keys given out.
#include <QListWidget>

#include "SistemaFixture.h"
#include "core/frmOrdem.h"
#include "core/modChaves.h"
#include "forms/system/frmContador.h"
#include "platform/ui/Dialogs.h"

using namespace forms;
using testsupport::retype;
using testsupport::SistemaTest;
using testsupport::type;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class ContadorTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec(
            "INSERT INTO Contador (Tabela, Contador) VALUES ('Terceiro', 40), "
            "('CadVeiculoCooperado', 7), ('Passageiro', 3)");
    }
    int Contador(const char* tabela) {
        return Valor("SELECT Contador FROM Contador WHERE Tabela = ?", {tabela}).toInt();
    }
};

}  // namespace

// Only the value of an existing counter is altered, never below what it holds now.
TEST_F(ContadorTest, AltersTheValueNeverBelowTheCurrentOne) {
    auto& f = Abre<frmContador>();
    EXPECT_EQ(f.caption(), "Numeração de Cadastros");
    EXPECT_EQ(LinhaGrade(0), (QStringList{"   Cadastro", "   Controle"}));
    EXPECT_EQ(Coluna(0), (QStringList{"CadVeiculoCooperado", "Passageiro", "Terceiro"}));
    EXPECT_EQ(Coluna(1), (QStringList{"7", "3", "40"}));
    EXPECT_EQ(f.flxGrade()->colAlignment(1), platform::ui::Grid::RightCenter);
    for (int b : {BotaoIncluir, BotaoCopiar, BotaoExcluir, BotaoListar, BotaoImprimir})
        EXPECT_EQ(f.cmdBotoes(b), nullptr) << b;

    ClicaLinha(3);
    Clica(BotaoAlterar);
    EXPECT_EQ(f.caption(), "Numeração de Cadastros (Alterar)");
    EXPECT_FALSE(txt(0).isEnabled());
    EXPECT_TRUE(txt(1).isEnabled());
    EXPECT_TRUE(txt(1).hasFocus() || txt(1).editor()->hasFocus());
    EXPECT_EQ(LinhaDosCampos(1), 3);
    struct Caso {
        const char* valor;
        QString mensagem;
    };
    const QString abaixo =
        "O conteúdo do campo Controle não pode ser menor que o valor atual do "
        "contador (%1) ! As chaves já distribuídas seriam repetidas.";
    const Caso casos[] = {
        {"0", "O conteúdo do campo Controle deve ser maior ou igual a 1 !"},
        {"", "O conteúdo do campo Controle deve ser maior ou igual a 1 !"},
        {"39", abaixo.arg(40)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        retype(txt(1), c.valor);
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Altera);
    }
    // Keys given out by another workstation meanwhile count: the value stored now decides.
    otherConnection().execute("UPDATE Contador SET Contador = 45 WHERE Tabela = 'Terceiro'");
    retype(txt(1), "44");
    dialogs.answerMessage(MsgAnswer::Ok, abaixo.arg(45));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);

    retype(txt(1), "123456789");  // seven digits at most
    EXPECT_EQ(txt(1).text(), "1234567");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Contador("Terceiro"), 1234567);
    EXPECT_EQ(Coluna(1), (QStringList{"7", "3", "1234567"}));
    EXPECT_EQ(f.PegaCampo(0), "Terceiro");
}

// The key server hands out no key that a row of the counter's tables already holds, whatever
// the counter says; tables that do not exist yet are passed over.
TEST_F(ContadorTest, CountersStayAheadOfTheKeys) {
    exec("INSERT INTO CADBanco (IdBanco, Nome) VALUES (100, 'Um'), (120, 'Dois')");
    EXPECT_EQ(core::PegaNovoId("Terceiro"), 121);
    EXPECT_EQ(Contador("Terceiro"), 121);
    EXPECT_EQ(core::PegaNovoId("Terceiro"), 122);
    exec("UPDATE Contador SET Contador = 5 WHERE Tabela = 'Terceiro'");  // set back by hand
    EXPECT_EQ(core::PegaNovoId("terceiro"), 121);
    EXPECT_EQ(core::PegaNovoId("Terceiro"), 122);
    EXPECT_EQ(core::PegaNovoId("CadOperacao"), 1);  // its table is not there yet
    EXPECT_EQ(core::PegaNovoId("CadVeiculoCooperado"), 8);
}

TEST_F(ContadorTest, FilterAndOrder) {
    auto& f = Abre<frmContador>();
    struct Caso {
        int campo;
        QString valor;
        QStringList linhas;
        QString legenda;
    };
    const Caso casos[] = {
        {0,
         "*eiro",
         {"Passageiro", "Terceiro"},
         "Numeração de Cadastros (Filtro Ativado - 2 registros selecionados)"},
        {0, "-", {}, "Numeração de Cadastros (Filtro Ativado - Nenhum registro foi selecionado) "},
        {1,
         "7",
         {"CadVeiculoCooperado"},
         "Numeração de Cadastros (Filtro Ativado - 1 registro selecionado)"},
        {1,
         "-",
         {"CadVeiculoCooperado", "Passageiro", "Terceiro"},
         "Numeração de Cadastros (Filtro Ativado - 3 registros selecionados)"},
        {0,
         "",
         {"CadVeiculoCooperado", "Passageiro", "Terceiro"},
         "Numeração de Cadastros (Filtro Desligado - 3 registros selecionados)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        Clica(BotaoFiltrar);
        Clica(BotaoLimpar);
        f.AtribuiCampo(c.campo, c.valor);
        Clica(BotaoConfirmar);
        EXPECT_EQ(Coluna(0), c.linhas);
        EXPECT_EQ(f.caption(), c.legenda);
    }

    // The order chosen while filtering applies when the filter is confirmed only.
    auto ordena = [&] {
        dialogs.answerModal(
            [&](QWidget& w) {
                w.show();
                auto& janela = static_cast<core::frmOrdem&>(w);
                janela.CmdOrdem(core::frmOrdem::Limpar).click();  // drop the order in force
                const auto achados = janela.LstCampos().findItems("Controle", Qt::MatchExactly);
                if (achados.size() != 1) return 0;
                janela.LstCampos().setCurrentItem(achados.first());
                janela.CmdOrdem(core::frmOrdem::Adicionar).click();
                janela.CmdOrdem(core::frmOrdem::Confirmar).click();
                return 0;
            },
            "Selecionar Ordem");
        Clica(BotaoOrdem);
    };
    Clica(BotaoFiltrar);
    ordena();
    Clica(BotaoCancelar);
    EXPECT_EQ(f.OrdemEscolhida(), " Order By Tabela");
    Clica(BotaoFiltrar);
    ordena();
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.OrdemEscolhida(), " Order By Contador ASC");
    EXPECT_EQ(Coluna(1), (QStringList{"3", "7", "40"}));
    f.Exibir();
    EXPECT_EQ(f.OrdemEscolhida(), " Order By Tabela");
}

TEST_F(ContadorTest, RightsAndACounterGoneMeanwhile) {
    Restringe(1133, 3, {{1, 2}, {2, 1}}, {{1, 3}, {2, 3}});
    auto& f = Abre<frmContador>();
    for (int b : {BotaoAlterar, BotaoFiltrar}) {
        dialogs.answerMessage(MsgAnswer::Ok,
                              "Usuário não têm direitos para acessar esta subrotina.");
        Clica(b);
        EXPECT_EQ(f.Rotina(), Paginacao);
    }
    form.reset();
    exec("DELETE FROM GrupoxSubRotina");
    exec("DELETE FROM GrupoxAtributo");
    exec("INSERT INTO GrupoxSubRotina VALUES (1, 30, 1133, 1, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (1, 30, 1133, 1, 3), (1, 30, 1133, 2, 2)");
    auto& g = Abre<frmContador>();
    ClicaLinha(2);
    Clica(BotaoAlterar);
    EXPECT_FALSE(txt(1).isEnabled());  // read-only value: nothing to type, nothing written
    otherConnection().execute("DELETE FROM Contador WHERE Tabela = 'Passageiro'");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser alterado porque o mesmo não existe mais "
                          "no banco de dados ! (Cadastro = 'Passageiro')");
    Clica(BotaoConfirmar);
    EXPECT_EQ(g.Rotina(), Paginacao);
    EXPECT_EQ(Coluna(0), (QStringList{"CadVeiculoCooperado", "Terceiro"}));
}

// Look-ups that keep to a fixed condition of their definition (only active rows) in the list,
// its searches, the grid cells and PegaDescr, and a look-up searched by a typed number.
#include <QTest>

#include "core/modRegional.h"
#include "forms/pattern/Construtores.h"
#include "forms/pattern/FormularioPadrao.h"
#include "forms/system/SistemaFixture.h"

using namespace forms;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

constexpr auto Obrigatoria = Indicador::SetaVrtObrigatoria;

// A person of the preloaded list (active ones only), a fee by name or by value (active ones
// only), and a quantity.
DefinicaoFormulario DefinicaoLancamentos() {
    DefinicaoFormulario d = DefinicaoGrade("Lançamentos", "frmLancamentos", "Lancamento", 29);
    d.Largura = 11000;
    d.PainelCampos = {0, 0, 10500, 0};
    d.ColunasChave = {"IdPessoa", "IdTarifa"};
    d.Campos << Faixa(Coluna(CampoInteiro("IdPessoa", "Pessoa", 7), 700, Obrigatoria), 1, 9999999)
             << Faixa(Coluna(CampoInteiro("IdTarifa", "Tarifa", 4), 500, Obrigatoria), 1, 9999)
             << Faixa(Coluna(CampoInteiro("Qtd", "Qtd", 4), 500, Obrigatoria), 1, 9999);
    Consulta pessoa = ComCondicao(
        ConsultaTabela("IdPessoa", "Pessoa", "IdPessoa", "Apelido", true, 5), "Situacao = 'A'");
    pessoa.ListaInteira = true;
    pessoa.LarguraColuna = 1200;
    Consulta nome = ComCondicao(ConsultaTabela("IdTarifa", "Tarifa", "IdTarifa", "Nome", true, 30),
                                "Ativa = 1");
    nome.LarguraColuna = 2500;
    Consulta valor = PorNumero(ComCondicao(
        ConsultaTabela("IdTarifa", "Tarifa", "IdTarifa", "Valor", true, 0), "Ativa = 1"));
    valor.LarguraColuna = 1500;
    d.Consultas << pessoa << nome << valor;
    return d;
}

class ConsultaCondicaoTest : public testsupport::SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec(
            "CREATE TABLE Pessoa (IdPessoa INTEGER PRIMARY KEY, Apelido VARCHAR(5), "
            "Situacao VARCHAR(1))");
        exec(
            "CREATE TABLE Tarifa (IdTarifa INTEGER PRIMARY KEY, Nome VARCHAR(30), Valor "
            "DECIMAL(15,2), Ativa INTEGER)");
        exec(
            "CREATE TABLE Lancamento (IdPessoa INTEGER NOT NULL, IdTarifa INTEGER NOT NULL, "
            "Qtd INTEGER, PRIMARY KEY (IdPessoa, IdTarifa))");
        exec(
            "INSERT INTO Pessoa VALUES (1, 'P1', 'A'), (2, 'P2', 'I'), (1234567, 'LONGO', 'A'), "
            "(3, 'P3', NULL)");
        exec(
            "INSERT INTO Tarifa VALUES (1, 'TAXA', 10, 1), (2, 'TAXI', 12.5, 1), (3, 'TARDE', 30, "
            "0), (4, 'TURNO', 50, 1)");
        exec("INSERT INTO Lancamento VALUES (1, 1, 1), (2, 3, 1)");
    }
    FormularioPadrao& Abre() {
        auto& f = FormularioTest::Abre<FormularioPadrao>(
            std::make_unique<FormularioPadrao>(DefinicaoLancamentos()));
        EXPECT_EQ(f.Definicao().Valida(&con), "");
        return f;
    }
};

}  // namespace

// The inactive person and fee of the second row show nothing, in the cells and through
// PegaDescr, and its alter is refused by the list check; the first row reads whole.
TEST_F(ConsultaCondicaoTest, InactiveRowsStayOutOfListsCellsAndDescriptions) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = Abre();
    EXPECT_EQ(Lista(0), (QStringList{"LONGO", "P1"}));  // read at load, active only
    // Columns: person, its nickname, fee, its name, its value, quantity.
    EXPECT_EQ(LinhaGrade(1), (QStringList{"1", "P1", "1", "TAXA", "10", "1"}));
    EXPECT_EQ(LinhaGrade(2), (QStringList{"2", "", "3", "", "", "1"}));
    EXPECT_EQ(f.PegaDescr(0, 1), "P1");
    EXPECT_EQ(f.PegaDescr(1, 1), "TAXA");

    testsupport::showActive(f);
    ClicaLinha(2);
    EXPECT_EQ(f.PegaDescr(0, 2), "");
    EXPECT_EQ(f.PegaDescr(1, 3), "");  // the row's fee, inactive
    EXPECT_EQ(f.cmbTabelas(1)->listCount(), 0);
    Clica(BotaoAlterar);
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Pessoa não existe na lista !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);

    // A seven-digit code is held whole and found in the list.
    Clica(BotaoIncluir);
    f.AtribuiCampo(0, 1234567);
    EXPECT_EQ(txt(0).text(), "1234567");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "LONGO");
    f.AtribuiCampo(1, 3);  // inactive fee: the list holds nothing
    EXPECT_EQ(f.cmbTabelas(1)->listCount(), 0);
    f.AtribuiCampo(1, 4);
    EXPECT_EQ(f.cmbTabelas(1)->text(), "TURNO");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "50");
    f.AtribuiCampo(2, 2);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Qtd FROM Lancamento WHERE IdPessoa = 1234567 AND IdTarifa = 4").toInt(),
              2);
}

// The name search lists only active fees; the value search lists the active fees whose value
// is at least the number typed (comma decimals), from 0 up for what is no number.
TEST_F(ConsultaCondicaoTest, SearchesByNameAndByNumberKeepToTheCondition) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = Abre();
    testsupport::showActive(f);
    Clica(BotaoIncluir);
    EXPECT_EQ(Busca(1, "TA"), (QStringList{"TAXA", "TAXI"}));
    EXPECT_EQ(txt(1).text(), "1");  // the first match chosen
    struct Caso {
        const char* digitado;
        QStringList valores;
        const char* codigo;  // written into the fee field
    };
    const Caso casos[] = {
        {"12,5", {"12,5", "50"}, "2"},
        {"11", {"12,5", "50"}, ""},  // no value begins with 11: nothing chosen
        {"51", {}, ""},
        {"abc", {"10", "12,5", "50"}, ""},
        {"1' Or 1=1 --", {"10", "12,5", "50"}, ""},  // its leading number, bound
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(Busca(2, QString::fromUtf8(c.digitado)), c.valores);
        EXPECT_EQ(f.PegaCampo(1), c.codigo);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    Clica(BotaoCancelar);
}

TEST(SqlTabelaConsulta, FixedConditionAndNumberSearchBindEveryTypedValue) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Consulta q = ComCondicao(ConsultaTabela("IdEvento", "TABEvento", "IdEvento", "Valor", true, 0),
                             "Situacao = 'A'");
    EXPECT_EQ(SqlTabela::Lista(q).toStdString(),
              "Select Distinct IdEvento, Valor From TABEvento Where Situacao = 'A' Order By Valor");
    const Comando d = SqlTabela::Descricao(q, 7, {});
    EXPECT_EQ(d.Sql.toStdString(),
              "Select Valor From TABEvento Where IdEvento = ? And (Situacao = 'A')");
    EXPECT_EQ(d.Parametros, QVariantList{7});
    EXPECT_EQ(SqlTabela::Descricao(q, QVariant(), {}).Sql.toStdString(),
              "Select Valor From TABEvento Where IdEvento Is Null And (Situacao = 'A')");
    q.BuscaNumerica = true;
    const struct {
        const char* digitado;
        double numero;
    } casos[] = {{"12,5", 12.5}, {"", 0}, {"x", 0}, {"7'; Drop Table T --", 7}, {"-3", -3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const Comando b = SqlTabela::Busca(q, QString::fromUtf8(c.digitado), {});
        EXPECT_EQ(b.Sql.toStdString(),
                  "Select Distinct IdEvento, Valor From TABEvento Where Valor >= ? And "
                  "(Situacao = 'A') Order By Valor");
        ASSERT_EQ(b.Parametros.size(), 1);
        EXPECT_DOUBLE_EQ(b.Parametros[0].toDouble(), c.numero);
    }
}

TEST(DefinicaoConsulta, ValidaRefusesConditionsWhereTheyCannotHold) {
    DefinicaoFormulario d = DefinicaoLancamentos();
    d.Consultas << ComCondicao(ConsultaFixa("Qtd", "1=Um", 2), "x = 1");
    EXPECT_NE(d.Valida(), "");
    d = DefinicaoLancamentos();
    d.Consultas[0].BuscaNumerica = true;  // a list read whole is never searched
    EXPECT_NE(d.Valida(), "");
}

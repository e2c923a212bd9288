// The billing settings of a client, opened from the client register's second button as the
// operator opens them: the periodicity rule, the day checks, one row per client and the zeros
// written as Null.
#include "ClienteFixture.h"
#include "core/modCampos.h"
#include "forms/clients/frmCADClienteFaturamento.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int { fCliente, fCondPag, fEspecie, fFechamento, fMensal, fSemanal, fQuinz1, fQuinz2, fUlt };
enum : int { lCondPag, lEspecie, lFechamento, lSemana };

class FaturamentoTest : public ClienteTest {
protected:
    void SetUp() override {
        ClienteTest::SetUp();
        RegistraFilho(QString::fromLatin1(frmCADCliente::Faturamento),
                      Filho<frmCADClienteFaturamento>());
        Cliente(41, "Alfa", "PF", "A-1");
        Cliente(42, "Beta", "PJ", "B-2");
        exec("INSERT INTO TABCondPag (IdCondPag, Descricao) VALUES (1, 'A vista'), (2, '30 dias')");
        exec("INSERT INTO EspecieFaturamento VALUES (5, 'Boleto')");
    }
    void TearDown() override {
        RegistraFilho(QString::fromLatin1(frmCADCliente::Faturamento), nullptr);
        ClienteTest::TearDown();
    }

    // The client register on its first client, and its billing settings opened by its button.
    frmCADClienteFaturamento& Abre() {
        ClienteTest::Abre();
        form->cmdBotoesFixos_Click(1);
        auto* filho = dynamic_cast<FilhoPadrao<frmCADClienteFaturamento>*>(form->Filho(1));
        EXPECT_TRUE(filho && filho->Formulario());
        fat = filho->Formulario();
        fat->DefinePausaBusca(10);
        return *fat;
    }
    void Aperta(int botao) { fat->cmdBotoes_Click(botao); }
    // Chooses the periodicity in its list, as the operator does.
    void Periodicidade(const char* texto) {
        auto* c = fat->cmbTabelas(lFechamento);
        c->setListIndex(c->findText(QString::fromUtf8(texto)));
    }
    bool Aberto(int campo) {
        return campo == fSemanal ? fat->cmbTabelas(lSemana)->isEnabled()
                                 : fat->txtCampos(campo)->isEnabled();
    }
    bool Requerido(int campo) {
        return fat->picIndicadores(campo)->toolTip() == fat->Definicao().Indicacao;
    }
    QVariant Linha(const char* colunas, int cliente = 41) {
        return Valor(QStringLiteral("SELECT CONCAT(%1) FROM CADClienteFaturamento WHERE "
                                    "IdCliente = ?")
                         .arg(QString::fromLatin1(colunas)),
                     {cliente});
    }

    frmCADClienteFaturamento* fat = nullptr;
};

}  // namespace

// Each periodicity opens and marks its own days and writes "0" into the others; browse only
// moves the markers.
TEST_F(FaturamentoTest, PeriodicityOpensItsDays) {
    struct Caso {
        const char* periodicidade;
        QList<int> abertos;
    };
    const Caso casos[] = {
        {"Semanal", {fSemanal}},
        {"Quinzenal", {fQuinz1, fQuinz2}},
        {"Mensal", {fMensal}},
        {"Sempre", {}},
    };
    auto& f = Abre();
    EXPECT_EQ(f.Definicao().Valida(&con).toStdString(), "");
    EXPECT_EQ(f.caption(), "Cliente - Informações de Faturamento");
    Aperta(BotaoIncluir);
    ASSERT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(f.PegaCampo(fCliente), "41");
    for (int dia : {fMensal, fSemanal, fQuinz1, fQuinz2}) {
        EXPECT_FALSE(Aberto(dia));
        f.AtribuiCampo(dia, "9");  // what an earlier choice left
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodicidade);
        Periodicidade(c.periodicidade);
        for (int dia : {fMensal, fSemanal, fQuinz1, fQuinz2}) {
            SCOPED_TRACE(dia);
            const bool aberto = c.abertos.contains(dia);
            EXPECT_EQ(Aberto(dia), aberto);
            EXPECT_EQ(Requerido(dia), aberto);
            if (!aberto) {
                EXPECT_EQ(f.txtCampos(dia)->text(), "0");
            }
            f.AtribuiCampo(dia, "9");
        }
    }
    Aperta(BotaoCancelar);

    exec(
        "INSERT INTO CADClienteFaturamento (IdCliente, IdCondPag, IdEspecieFechamento, "
        "DiaBaseFechamento2) VALUES (41, 1, 1, 3)");
    f.RefrescaTela();
    EXPECT_TRUE(Requerido(fSemanal));
    EXPECT_FALSE(Requerido(fMensal));
    EXPECT_FALSE(Aberto(fSemanal));
    EXPECT_EQ(f.cmbTabelas(lSemana)->text(), "Ter");
}

// The days the periodicity asks for are checked at confirm with their bounds; the others are
// not, whatever they hold.
TEST_F(FaturamentoTest, DayChecks) {
    struct Caso {
        const char* nome;
        const char* periodicidade;
        QList<std::pair<int, const char*>> dias;
        const char* mensagem;  // nullptr: saved
    };
    const Caso casos[] = {
        {"monthly 31",
         "Mensal",
         {{fMensal, "31"}},
         "O conteúdo do campo Dias de Fechamento/Dia (Mensal) deve ser menor ou igual a 30 !"},
        {"monthly empty",
         "Mensal",
         {},
         "O conteúdo do campo Dias de Fechamento/Dia (Mensal) deve ser maior ou igual a 1 !"},
        {"fortnightly 16/14",
         "Quinzenal",
         {{fQuinz1, "16"}, {fQuinz2, "14"}},
         "O conteúdo do campo Dias de Fechamento/Dia (Quinzenal 1) deve ser menor ou igual a "
         "15 !"},
        {"fortnightly 15/14",
         "Quinzenal",
         {{fQuinz1, "15"}, {fQuinz2, "14"}},
         "O conteúdo do campo Dias de Fechamento/Dia (Quinzenal 2) deve ser maior ou igual a "
         "15 !"},
        {"weekly 8",
         "Semanal",
         {{fSemanal, "8"}},
         "A informação contida no campo Dias de Fechamento/Dia (Semanal) não existe na lista !"},
        {"no periodicity",
         nullptr,
         {},
         "O conteúdo do campo Espécie de Fechamento deve ser maior ou igual a 1 !"},
        {"fortnightly 15/15", "Quinzenal", {{fQuinz1, "15"}, {fQuinz2, "15"}}, nullptr},
    };
    auto& f = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Aperta(BotaoIncluir);
        f.AtribuiCampo(fCondPag, "1");
        if (c.periodicidade) Periodicidade(c.periodicidade);
        for (auto [dia, valor] : c.dias) f.AtribuiCampo(dia, QString::fromLatin1(valor));
        if (c.mensagem) dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Aperta(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), c.mensagem ? Inclui : Paginacao);
        if (f.Rotina() != Paginacao) Aperta(BotaoCancelar);
    }
    EXPECT_EQ(Linha("DiaBaseFechamento3, '|', DiaBaseFechamento4").toString(), "15|15");
}

// A new row takes today's date as its last closing, the condition chosen and Null for every
// zero; the date is never opened, and an alter writes only what changed.
TEST_F(FaturamentoTest, IncludeWritesZerosAsNull) {
    auto& f = Abre();
    core::DataAtualForcada hoje(QDate(2024, 5, 6));
    Aperta(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(fEspecie), "");
    EXPECT_FALSE(f.txtCampos(fUlt)->isEnabled());
    f.AtribuiCampo(fCondPag, "2");
    EXPECT_EQ(f.cmbTabelas(lCondPag)->text(), "30 dias");
    Periodicidade("Mensal");
    f.AtribuiCampo(fMensal, "10");
    Aperta(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Linha("IdCondPag, '|', IdEspecieFechamento, '|', DiaBaseFechamento1, '|', "
                    "UltDataFechamento")
                  .toString(),
              "2|3|10|2024-05-06");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADClienteFaturamento WHERE IdEspecieFaturamento IS "
                    "NULL AND DiaBaseFechamento2 IS NULL AND DiaBaseFechamento3 IS NULL AND "
                    "DiaBaseFechamento4 IS NULL")
                  .toInt(),
              1);

    // Switching to always clears the monthly day, written as Null; the kind is checked once
    // given.
    Aperta(BotaoAlterar);
    EXPECT_FALSE(f.txtCampos(fUlt)->isEnabled());
    Periodicidade("Sempre");
    f.AtribuiCampo(fEspecie, "5");
    Aperta(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Linha("IdEspecieFechamento, '|', IdEspecieFaturamento").toString(), "4|5");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADClienteFaturamento WHERE DiaBaseFechamento1 IS NULL")
                  .toInt(),
              1);
}

// One row per client: include is offered only while the client has none, and a row another
// workstation added meanwhile is not added twice.
TEST_F(FaturamentoTest, OneRowPerClient) {
    exec(
        "INSERT INTO CADClienteFaturamento (IdCliente, IdCondPag, IdEspecieFechamento) VALUES "
        "(42, 1, 4)");
    auto& f = Abre();
    EXPECT_TRUE(f.cmdBotoes(BotaoIncluir)->isEnabled());
    EXPECT_FALSE(f.cmdBotoes(BotaoAlterar)->isEnabled());
    Clica(BotaoProximo);  // the register's next client, which has its row
    EXPECT_EQ(f.PegaCampo(fCliente), "42");
    EXPECT_FALSE(f.cmdBotoes(BotaoIncluir)->isEnabled());
    EXPECT_TRUE(f.cmdBotoes(BotaoAlterar)->isEnabled());
    Clica(BotaoAnterior);

    Aperta(BotaoIncluir);
    f.AtribuiCampo(fCondPag, "1");
    Periodicidade("Sempre");
    otherConnection().execute(
        "INSERT INTO CADClienteFaturamento (IdCliente, IdCondPag, IdEspecieFechamento) VALUES "
        "(41, 2, 4)");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Já existe um outro registro no banco de dados com esta chave ! "
                          "(Id Cliente = 41)");
    Aperta(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(Linha("IdCondPag").toString(), "2");
}

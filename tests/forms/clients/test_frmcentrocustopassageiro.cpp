// The passengers of a cost centre: numbered by their counter, tied to the caller's client and
// cost centre, stamped with who and when, and asked about a phone another passenger has.
#include "ClientesFixture.h"
#include "core/frmCallRelat.h"
#include "core/modCampos.h"
#include "core/modConversao.h"
#include "platform/report/Report.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

enum : int { cId = 0, cSolicitacao = 1, cFone = 2, cNome = 3, cObs = 6 };

class PassageiroTest : public ClientesTest {
protected:
    void SetUp() override {
        ClientesTest::SetUp();
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (9, 'bia', 'Bia')");
        Passageiro(20, 5, 1, "1111", "Ana");
        Passageiro(21, 6, 4, "2222", "Outro cliente");
        Passageiro(22, 6, 4, QVariant(), "Sem fone");
    }
    frmCentroCustoPassageiro& Abre(const QString& cliente = "5", const QString& centro = "1") {
        return AbrePara<frmCentroCustoPassageiro>({cliente, centro});
    }
    QString Pergunta(const QString& fone) {
        return "Já existe um outro registro no banco de dados com esta chave ! (Fone = '" + fone +
               "')\r\nVocê deseja prosseguir ?";
    }
};

}  // namespace

// Include numbers the passenger from the counter, ties it to the caller's keys and stamps both
// pairs with today and the operator; the request number starts at 0.
TEST_F(PassageiroTest, IncludeTakesTheCallersKeysAndStampsTheRow) {
    core::DataAtualForcada hoje(QDate(2026, 12, 18));
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaChave(0), "23");
    EXPECT_TRUE(txt(cFone).hasFocus());
    type(txt(cFone), "3333");
    type(txt(cNome), "Caio");
    type(txt(cObs), "primeira linha");
    QTest::keyClick(txt(cObs).editor(), Qt::Key_Return);
    QTest::keyClicks(txt(cObs).editor(), "segunda linha");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    auto rs = con.openResultset(
        "SELECT IdCliente, IdCentroCusto, IdSolicitacao, CodUsuarioCadastro, "
        "CodUsuarioAtualizacao, DataCadastro, DataAtualizacao, Obs FROM Passageiro WHERE "
        "IdPassageiro = 23",
        platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {});
    ASSERT_TRUE(rs && !rs->isEof());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rs->value(i).toInt(), (QList{5, 1, 0, 1, 1}[i])) << i;
    EXPECT_EQ(core::ParaData(rs->value(5)).toDate(), QDate(2026, 12, 18));
    EXPECT_EQ(core::ParaData(rs->value(6)).toDate(), QDate(2026, 12, 18));
    EXPECT_EQ(rs->value(7).toString(), "primeira linha\r\nsegunda linha");
}

// The phone of any other passenger, of whatever client, asks; No keeps the include with what was
// typed, Yes saves. An empty phone matches none, though others have none either.
TEST_F(PassageiroTest, RepeatedPhoneAsksAcrossCostCentres) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    type(txt(cFone), "2222");
    type(txt(cNome), "Duda");
    dialogs.answerMessage(MsgAnswer::No, Pergunta("2222"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(txt(cNome).text(), "Duda");
    dialogs.answerMessage(MsgAnswer::Yes, Pergunta("2222"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM Passageiro WHERE Fone = '2222'"), 2);

    const auto perguntas = dialogs.shown().size();
    Clica(BotaoIncluir);
    type(txt(cNome), "Sem fone tambem");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(dialogs.shown().size(), perguntas);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM Passageiro WHERE Fone IS NULL"), 2);
}

// An alter writes what changed and stamps the update pair; the creation pair stays.
TEST_F(PassageiroTest, AlterStampsTheUpdatePair) {
    core::IDUsuario = 1;
    exec(
        "UPDATE Passageiro SET CodUsuarioCadastro = 9, CodUsuarioAtualizacao = 9 WHERE "
        "IdPassageiro = 20");
    core::DataAtualForcada hoje(QDate(2026, 12, 18));
    auto& f = Abre();
    Clica(BotaoAlterar);
    retype(txt(cNome), "Ana Maria");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome FROM Passageiro WHERE IdPassageiro = 20").toString(), "Ana Maria");
    EXPECT_EQ(Conta("SELECT CodUsuarioCadastro FROM Passageiro WHERE IdPassageiro = 20"), 9);
    EXPECT_EQ(Conta("SELECT CodUsuarioAtualizacao FROM Passageiro WHERE IdPassageiro = 20"), 1);
    EXPECT_EQ(
        core::ParaData(Valor("SELECT DataAtualizacao FROM Passageiro WHERE IdPassageiro = 20"))
            .toDate(),
        QDate(2026, 12, 18));
    EXPECT_EQ(core::ParaData(Valor("SELECT DataCadastro FROM Passageiro WHERE IdPassageiro = 20"))
                  .toDate(),
              QDate(2020, 1, 2));
}

// A caller without a cost centre offers no include; pressed all the same, the confirm refuses
// the empty cost centre instead of tying the passenger to nothing.
TEST_F(PassageiroTest, PassengerNeedsAClientAndACostCentre) {
    auto& f = Abre("5", "");
    EXPECT_FALSE(Habilitado(BotaoIncluir));
    Clica(BotaoIncluir);
    ASSERT_EQ(f.Rotina(), Inclui);
    type(txt(cNome), "Sem centro");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "O conteúdo do campo Centro de Custo deve ser maior ou igual a 1 !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM Passageiro WHERE Nome = 'Sem centro'"), 0);
    Clica(BotaoCancelar);
}

// The rows shown are the caller's cost centre's, in phone order; the filter keeps to them.
TEST_F(PassageiroTest, RowsAndFilterKeepToTheCostCentre) {
    Passageiro(24, 5, 1, "0000", "Bruno");
    auto& f = Abre();
    EXPECT_EQ(f.PegaCampoNome("Nome"), "Bruno");
    Clica(BotaoFiltrar);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(),
              "Cadastro de Usuários do Centro de Custo (Filtro Ativado - 2 registros "
              "selecionados)");
    const QString formula = f.QueryDoCrystal();
    EXPECT_TRUE(formula.contains("{Passageiro.IdCliente} = 5") &&
                formula.contains("{Passageiro.IdCentroCusto} = 1"))
        << formula.toStdString();
}

// Print hands its template the cost centre's rows, sorted by phone.
TEST_F(PassageiroTest, PrintReachesItsTemplate) {
    Passageiro(24, 5, 1, "0000", "Bruno");
    auto& f = Abre();
    EXPECT_EQ(f.OrdemEscCrystal()[0][0].toString(), "{Passageiro.Fone}");
    Clica(BotaoFiltrar);
    Clica(BotaoConfirmar);
    Clica(BotaoImprimir);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<core::frmCallRelat*>(w); r && r->isVisible())
            r->Command2_Click();
    platform::report::ReportRequest pedido;
    pedido.templateName = f.Definicao().NomeRPT + ".RPT";
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.selection = f.QueryDoCrystal();
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 2);
}

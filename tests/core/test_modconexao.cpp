#include <QDir>

#include "core/Globals.h"
#include "core/modConexao.h"
#include "support/CoreFixture.h"

using namespace platform::db;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgButtons = platform::ui::MsgButtons;
namespace MsgIcon = platform::ui::MsgIcon;

namespace {

class ModConexaoTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        exec("CREATE TABLE Linha (Id INTEGER PRIMARY KEY, Nome VARCHAR(20) COLLATE ci)");
        for (int i = 1; i <= 10; ++i)
            exec("INSERT INTO Linha (Id, Nome) VALUES (?, ?)",
                 {i, i % 2 ? QStringLiteral("impar") : QStringLiteral("par")});
    }

    static qint64 rows(Resultset& rs) {
        qint64 n = 0;
        for (; !rs.isEof(); rs.moveNext()) ++n;
        return n;
    }
};

// --- PegaErro ---------------------------------------------------------------------------------

struct CasoLimpeza {
    QStringList mensagens;
    QString esperado;
};

TEST_F(ModConexaoTest, PegaErroStripsDriverPrefixesAndJoinsMessages) {
    const CasoLimpeza casos[] = {
        {{"[Microsoft][ODBC SQL Server Driver][SQL Server]Invalid object name 'X'."},
         "Invalid object name 'X'."},
        {{"[SQL Server]Primeira.", "[SQL Server]Segunda."}, "Primeira.\r\n\r\nSegunda."},
        {{"[SQL Server]a[SQL Server]b"}, "a[SQL Server]b"},  // only the first occurrence
        {{"antes[Microsoft]depois"}, "antesdepois"},
        {{"[ODBC Driver Manager](Defa:owner:Help :Micro:fim"}, "fim"},
        {{"[Microsoft]", "Sobrou."}, "Sobrou."},  // a message left empty is dropped
        {{"Sem prefixo."}, "Sem prefixo."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mensagens.join(" | ").toStdString());
        for (const QString& m : caso.mensagens) core::objCon().addError({kErrGeneral, m, 0});
        EXPECT_EQ(core::PegaErro(), caso.esperado);
        EXPECT_TRUE(core::objCon().errors().isEmpty());
    }
}

TEST_F(ModConexaoTest, PegaErroWithoutDriverErrorGivesRunTimeError) {
    EXPECT_EQ(core::PegaErro(), "(0) \r\n\r\n");
    EXPECT_EQ(core::PegaErro(13, "Tipos incompatíveis"), "(13) Tipos incompatíveis\r\n\r\n");
}

// --- AbreRS, AbreSS, FechaRS, ExecutaSQL ------------------------------------------------------

TEST_F(ModConexaoTest, AbreRSOpensUpdatableKeysetAndClearsErrors) {
    core::objCon().addError({kErrGeneral, "antigo", 0});
    const int tempoAntes = core::objCon().queryTimeout();
    std::unique_ptr<Resultset> rs;
    ASSERT_TRUE(core::AbreRS(rs, "Select Id, Nome From Linha Where Nome = ? Order By Id", {"PAR"}));
    EXPECT_EQ(rs->cursorType(), CursorType::Keyset);
    EXPECT_TRUE(rs->updatable());
    EXPECT_EQ(rs->value("Id").toInt(), 2);
    EXPECT_TRUE(core::objCon().errors().isEmpty());
    EXPECT_EQ(core::objCon().queryTimeout(), tempoAntes);

    ASSERT_TRUE(core::AbreSS(rs, "Select Id From Linha"));
    EXPECT_EQ(rs->cursorType(), CursorType::ForwardOnly);
    EXPECT_FALSE(rs->updatable());
    EXPECT_EQ(rows(*rs), 10);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ModConexaoTest, FailedOpeningShowsCleanTextAndEmptiesVariable) {
    using Abre = std::function<bool(std::unique_ptr<Resultset>&, const QString&)>;
    const std::pair<const char*, Abre> helpers[] = {
        {"AbreRS", [](auto& rs, const QString& q) { return core::AbreRS(rs, q); }},
        {"AbreSS", [](auto& rs, const QString& q) { return core::AbreSS(rs, q); }},
        {"AbreSS2", [](auto& rs, const QString& q) { return core::AbreSS2(rs, q, 5); }},
    };
    for (const auto& [nome, abre] : helpers) {
        SCOPED_TRACE(nome);
        dialogs.clear();
        std::unique_ptr<Resultset> rs;
        ASSERT_TRUE(core::AbreSS(rs, "Select Id From Linha"));
        dialogs.answerMessage(MsgAnswer::Ok);
        EXPECT_FALSE(abre(rs, "Select X From Inexistente"));
        EXPECT_EQ(rs, nullptr);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(dialogs.last().buttons, MsgButtons::OkOnly);
        EXPECT_FALSE(dialogs.last().text.startsWith("("))
            << "the driver's text, not a run-time one";
        EXPECT_TRUE(core::objCon().errors().isEmpty());
    }
}

TEST_F(ModConexaoTest, FechaRSAlwaysSucceedsSilently) {
    std::unique_ptr<Resultset> rs;
    EXPECT_TRUE(core::FechaRS(rs));  // empty variable
    ASSERT_TRUE(core::AbreRS(rs, "Select Id From Linha"));
    rs->close();
    core::objCon().addError({kErrGeneral, "pendente", 0});
    EXPECT_TRUE(core::FechaRS(rs));  // already closed
    EXPECT_EQ(rs, nullptr);
    EXPECT_TRUE(core::objCon().errors().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ModConexaoTest, ExecutaSQLLeavesFailureToCaller) {
    std::unique_ptr<Resultset> rs;
    ASSERT_TRUE(core::ExecutaSQL(rs, "Select Id, Nome From Linha Where Id = 3"));
    EXPECT_TRUE(rs->updatable());
    EXPECT_FALSE(core::ExecutaSQL(rs, "Select X From Inexistente"));
    EXPECT_EQ(rs, nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(core::PegaErro().contains("Inexistente"));
}

TEST_F(ModConexaoTest, RowChangedByAnotherUserReports40010) {
    std::unique_ptr<Resultset> rs;
    ASSERT_TRUE(core::AbreRS(rs, "Select Id, Nome From Linha Where Id = 4"));
    Connection outra = otherConnection();
    ASSERT_TRUE(outra.execute("UPDATE Linha SET Nome = 'mudou' WHERE Id = 4"));

    ASSERT_TRUE(rs->edit());
    ASSERT_TRUE(rs->setValue("Nome", "meu"));
    EXPECT_FALSE(rs->update());
    const auto erros = core::objCon().errors();
    ASSERT_FALSE(erros.isEmpty());
    EXPECT_EQ(erros.last().number, kErrRowChanged);
    EXPECT_EQ(core::PegaErro(), core::LimpaPrefixosDriver(erros.last().description));
    EXPECT_TRUE(core::objCon().errors().isEmpty());
}

// --- AbreSS2 ----------------------------------------------------------------------------------

TEST_F(ModConexaoTest, AbreSS2RewritesTheText) {
    const std::pair<const char*, const char*> casos[] = {
        {"Select Id From Linha", "SELECT TOP 100 ID FROM LINHA"},
        {"select distinct Nome from Linha", "SELECT DISTINCT TOP 100 NOME FROM LINHA"},
        // with DISTINCT present only "SELECT DISTINCT " is rewritten
        {"Select Distinct(Nome) From Linha", "SELECT DISTINCT(NOME) FROM LINHA"},
        {"Select Id From Linha Where Id In (Select Id From Linha)",
         "SELECT TOP 100 ID FROM LINHA WHERE ID IN (SELECT TOP 100 ID FROM LINHA)"},
        {"Select Id From Linha Where Nome = 'par'",
         "SELECT TOP 100 ID FROM LINHA WHERE NOME = 'PAR'"},
    };
    for (const auto& [entrada, esperado] : casos) {
        EXPECT_EQ(core::ReescreveSQLLimitado(entrada, 100), QString::fromUtf8(esperado)) << entrada;
    }
    EXPECT_EQ(core::ReescreveSQLLimitado("Select Id From Linha", "25"),
              "SELECT TOP 25 ID FROM LINHA");
}

TEST_F(ModConexaoTest, AbreSS2LimitsRows) {
    struct Caso {
        const char* sql;
        int maxLinhas;
        qint64 esperado;
    };
    const Caso casos[] = {
        {"Select Id From Linha Order By Id", 3, 3},
        {"Select Distinct Nome From Linha", 1, 1},
        {"Select Distinct(Nome) From Linha", 1, 1},           // no TOP: the row limit alone
        {"Select Id From Linha Where Nome = 'par'", 100, 5},  // literal upper-cased, still found
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sql);
        std::unique_ptr<Resultset> rs;
        ASSERT_TRUE(core::AbreSS2(rs, caso.sql, caso.maxLinhas));
        EXPECT_EQ(rs->cursorType(), CursorType::ForwardOnly);
        EXPECT_FALSE(rs->updatable());
        EXPECT_EQ(rows(*rs), caso.esperado);
    }
}

// --- Connections ------------------------------------------------------------------------------

TEST_F(ModConexaoTest, ConnectionsReplaceObjConOnSuccess) {
    for (int sessao = 0; sessao < 2; ++sessao) {
        SCOPED_TRACE(sessao ? "sessao" : "login");
        core::objCon() = con;
        core::OperLike1.clear();
        core::OperLike2.clear();
        const QString texto = "DSN=Quendra;UID=u;PWD=p;DATABASE=" + path;
        ASSERT_TRUE(sessao ? core::AbreConexaoSessao(texto) : core::AbreConexaoLogin(texto));
        EXPECT_NE(core::objCon().data(), con.data());
        EXPECT_TRUE(core::objCon().isOpen());
        EXPECT_EQ(core::OperLike1, "%");
        EXPECT_EQ(core::OperLike2, "_");
        std::unique_ptr<Resultset> rs;
        ASSERT_TRUE(core::AbreSS(rs, "Select Id From Linha"));  // the same database
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

TEST_F(ModConexaoTest, FailedConnectionShowsStopMessageAndKeepsObjCon) {
    const QString semPasta = QDir(dir.path()).filePath("nao/existe/base.db");
    const QString textos[] = {"DATABASE=" + semPasta, "DSN=Quendra;UID=u"};
    for (int sessao = 0; sessao < 2; ++sessao) {
        for (const QString& texto : textos) {
            SCOPED_TRACE(texto.toStdString());
            dialogs.clear();
            dialogs.answerMessage(MsgAnswer::Ok, "Não foi possivel efetuar a conexão");
            EXPECT_FALSE(sessao ? core::AbreConexaoSessao(texto) : core::AbreConexaoLogin(texto));
            EXPECT_EQ(core::objCon().data(), con.data());
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.last().icon, MsgIcon::Stop);
            EXPECT_TRUE(dialogs.last().text.startsWith(
                "Não foi possivel efetuar a conexão com o Banco de Dados. \r\n"));
            EXPECT_GT(
                dialogs.last().text.size(),
                QString("Não foi possivel efetuar a conexão com o Banco de Dados. \r\n").size());
        }
    }
}

TEST_F(ModConexaoTest, FechaConexaoClosesAndReleases) {
    Connection antiga = core::objCon();
    core::objCon().addError({kErrGeneral, "x", 0});
    EXPECT_TRUE(core::FechaConexao());
    EXPECT_FALSE(antiga.isOpen());
    EXPECT_TRUE(antiga.errors().isEmpty());
    EXPECT_NE(core::objCon().data(), antiga.data());
    EXPECT_FALSE(core::objCon().isOpen());
    EXPECT_TRUE(core::FechaConexao());  // nothing open: still fine
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

}  // namespace

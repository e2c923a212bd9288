// The monthly productivity update: the month's productive members replaced all at once.
#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class AtualizaRHTest : public testsupport::DatabaseTest {
protected:
    void Operacao(int id, const QVariant& cooperado, const QDate& data, const QString& valor) {
        exec(
            "INSERT INTO CADOperacao (IdOperacao, IdCooperado, DataOperacao, Valor, "
            "TipOperacao) VALUES (?, ?, ?, ?, 1)",
            {id, cooperado, data, valor});
    }

    // The count the procedure returns; -1 when it refused.
    qint64 Atualiza(const QString& argumentos) {
        auto rs = con.openResultset("Exec sp_Atualiza_RH " + argumentos);
        return rs && !rs->isEof() ? rs->value(0).toLongLong() : -1;
    }

    QList<QVariantList> Linhas(int ano, int mes) {
        auto rs = con.openResultset(
            "SELECT IdCooperado, QtdOperacoes, ValorTotal FROM ProdutividadeCooperado "
            "WHERE Ano = ? AND Mes = ? ORDER BY IdCooperado",
            CursorType::ForwardOnly, LockType::ReadOnly, 0, {ano, mes});
        QList<QVariantList> linhas;
        for (; rs && !rs->isEof(); rs->moveNext())
            linhas << QVariantList{rs->value(0).toLongLong(), rs->value(1).toLongLong(),
                                   rs->value(2).toString()};
        return linhas;
    }
};

}  // namespace

TEST_F(AtualizaRHTest, CountsTheMembersWithAnOperationInTheMonthAndReplacesItsRows) {
    Operacao(1, 10, QDate(2005, 3, 1), "12.50");
    Operacao(2, 10, QDate(2005, 3, 31), "7.25");
    Operacao(3, 20, QDate(2005, 3, 15), "100");
    Operacao(4, 30, QDate(2005, 4, 1), "1");          // next month
    Operacao(5, 40, QDate(2005, 2, 28), "1");         // last month
    Operacao(6, QVariant(), QDate(2005, 3, 2), "5");  // nobody's
    exec("INSERT INTO ProdutividadeCooperado VALUES (2005, 3, 99, 1, 1)");
    exec("INSERT INTO ProdutividadeCooperado VALUES (2005, 4, 99, 1, 1)");

    EXPECT_EQ(Atualiza("3, 2005"), 2);
    const auto linhas = Linhas(2005, 3);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].mid(0, 2), (QVariantList{10, 2}));
    EXPECT_DOUBLE_EQ(linhas[0][2].toDouble(), 19.75);
    EXPECT_EQ(linhas[1].mid(0, 2), (QVariantList{20, 1}));
    EXPECT_EQ(Linhas(2005, 4).size(), 1) << "another month is left alone";
    // Month and year as the form passes them: texts.
    EXPECT_EQ(Atualiza("'03', '2005'"), 2);
    EXPECT_EQ(Atualiza("'1', '2005'"), 0);
}

TEST_F(AtualizaRHTest, RefusesAMonthOrYearOutOfRangeAndChangesNothing) {
    exec("INSERT INTO ProdutividadeCooperado VALUES (2005, 12, 99, 1, 1)");
    for (const char* argumentos :
         {"13, 2005", "0, 2005", "'', '2005'", "12, 205", "12, 20050", "'x', '2005'", "12, ''"}) {
        SCOPED_TRACE(argumentos);
        con.clearErrors();
        EXPECT_EQ(Atualiza(argumentos), -1);
        ASSERT_FALSE(con.errors().isEmpty());
        EXPECT_TRUE(con.errors().last().description.contains("sp_Atualiza_RH"));
    }
    EXPECT_EQ(Linhas(2005, 12).size(), 1);
}

#include <gtest/gtest.h>

#include "database/ImportaContas.h"
#include "support/DatabaseFixture.h"

namespace {

using database::ImportaContas;

class ImportaContasTest : public testsupport::DatabaseTest {
protected:
    int contas() {
        auto rs = con.openResultset("SELECT COUNT(*) FROM vw_ContaContabil");
        return rs ? rs->value(0).toInt() : -1;
    }
};

TEST_F(ImportaContasTest, LoadsAGoodFileThroughTheView) {
    const QByteArray arquivo =
        "ContaID;ContaContabil;NomeConta\r\n"
        "101;1.1.01;Caixa\r\n"
        "\r\n"
        " 102 ; 1.1.02 ;\"Bancos; conta movimento\"\r\n"
        "103;2.1.01;\"Fornecedores \"\"diversos\"\"\"\r\n"
        "104;3.1.01;Receita de corridas faturadas\n";
    const auto r = ImportaContas(con, arquivo);
    ASSERT_TRUE(r.ok) << r.mensagem().toStdString();
    EXPECT_EQ(r.contas, 4);
    auto rs = con.openResultset(
        "SELECT ContaID, ContaContabil, NomeConta FROM vw_ContaContabil ORDER BY ContaID");
    ASSERT_TRUE(rs);
    QStringList linhas;
    for (; !rs->isEof(); rs->moveNext())
        linhas << rs->value(0).toString() + "|" + rs->value(1).toString() + "|" +
                      rs->value(2).toString();
    EXPECT_EQ(linhas, QStringList({"101|1.1.01|Caixa", "102|1.1.02|Bancos; conta movimento",
                                   "103|2.1.01|Fornecedores \"diversos\"",
                                   "104|3.1.01|Receita de corridas faturadas"}));
}

TEST_F(ImportaContasTest, AcceptsUtf8AndLatin1Names) {
    ASSERT_TRUE(ImportaContas(con, QString("1;1.1;Caução e Depósitos\n").toUtf8()).ok);
    ASSERT_TRUE(ImportaContas(con, QString("2;1.2;Previdência\n").toLatin1()).ok);
    auto rs = con.openResultset("SELECT NomeConta FROM ContaContabil ORDER BY ContaID");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toString(), QString("Caução e Depósitos"));
    rs->moveNext();
    EXPECT_EQ(rs->value(0).toString(), QString("Previdência"));
}

// Each bad file names its line and why, and leaves the good lines before it unwritten.
TEST_F(ImportaContasTest, RefusesABadFileWholeNamingTheLine) {
    struct Caso {
        const char* arquivo;
        int linha;
        const char* motivo;
    };
    const Caso casos[] = {
        {"1;1.1;Caixa\n2;1.2\n", 2, "esperados 3 campos"},
        {"1;1.1;Caixa\n2;1.2;Bancos;extra\n", 2, "encontrados 4"},
        {"1;1.1;Caixa\nX;1.2;Bancos\n", 2, "ContaID \"X\" não é um número inteiro"},
        {"1;1.1;Caixa\n0;1.2;Bancos\n", 2, "de 1 a 9999999"},
        {"1;1.1;Caixa\n10000000;1.2;Bancos\n", 2, "de 1 a 9999999"},
        {"1;1.1;Caixa\n2;;Bancos\n", 2, "ContaContabil vazia"},
        {"1;1.1;Caixa\n2;1.2.3.4.5.6.7.8.9;Bancos\n", 2, "mais de 15 caracteres"},
        {"1;1.1;Caixa\n2;1.2;\n", 2, "NomeConta vazio"},
        {"1;1.1;Caixa\n2;1.2;\"Bancos\n", 2, "aspas"},
        {"1;1.1;Caixa\n\n2;1.2;Bancos\n1;1.3;Outra\n", 4,
         "ContaID 1 repetido (já está na linha 1)"},
        {"ContaID;ContaContabil;NomeConta\n1;1.1;Caixa\nContaID;ContaContabil;NomeConta\n", 3,
         "ContaID \"ContaID\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const auto r = ImportaContas(con, c.arquivo);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, c.linha);
        EXPECT_TRUE(r.motivo.contains(QString::fromUtf8(c.motivo))) << r.motivo.toStdString();
        EXPECT_TRUE(r.mensagem().startsWith(QString("Linha %1: ").arg(c.linha)));
        EXPECT_EQ(contas(), 0);
    }
    const QString longo(46, QChar('n'));
    const auto r = ImportaContas(con, ("1;1.1;" + longo + "\n").toUtf8());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.motivo.contains("NomeConta com mais de 45")) << r.motivo.toStdString();
}

TEST_F(ImportaContasTest, AnEmptyFileIsRefused) {
    for (const char* arquivo : {"", "\n\n", "ContaID;ContaContabil;NomeConta\n"}) {
        const auto r = ImportaContas(con, arquivo);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.linha, 0);
        EXPECT_EQ(r.mensagem(), QString("O arquivo não tem nenhuma conta."));
    }
}

// An account already in the chart is found only when writing: the rows written before it in
// the same file are rolled back.
TEST_F(ImportaContasTest, AnAccountAlreadyLoadedRollsBackTheWholeFile) {
    ASSERT_TRUE(ImportaContas(con, "5;1.5;Existente\n").ok);
    const auto r = ImportaContas(con, "3;1.3;Nova\n4;1.4;Outra nova\n5;1.5;Repetida\n6;1.6;X\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.linha, 3);
    EXPECT_EQ(r.motivo, QString("ContaID 5 já existe no plano de contas"));
    EXPECT_EQ(contas(), 1);
    EXPECT_EQ(con.transactionDepth(), 0);
    // The connection is left usable: a corrected file goes in.
    EXPECT_TRUE(ImportaContas(con, "3;1.3;Nova\n4;1.4;Outra nova\n").ok);
    EXPECT_EQ(contas(), 3);
}

TEST_F(ImportaContasTest, ValuesAreBoundNotSpliced) {
    const auto r = ImportaContas(con, "7;1.7');DROP TABLE ContaContabil;--;x\n");
    EXPECT_FALSE(r.ok);  // four fields
    ASSERT_TRUE(ImportaContas(con, "7;1.7';x\n8;\"1'); DELETE--\";y\n").ok);
    auto rs = con.openResultset("SELECT ContaContabil FROM ContaContabil WHERE ContaID = 8");
    ASSERT_TRUE(rs && !rs->isEof());
    EXPECT_EQ(rs->value(0).toString(), QString("1'); DELETE--"));
    EXPECT_EQ(contas(), 2);
}

}  // namespace

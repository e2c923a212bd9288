// The rule by which the issuing runs take numbers from a series and advance it, and the table
// that keeps the series.
#include <thread>

#include "database/Bootstrap.h"
#include "forms/tables/modNumeracao.h"
#include "platform/db/ProcessingRun.h"
#include "platform/db/TransactionScope.h"
#include "support/DatabaseFixture.h"

using namespace forms;
namespace db = platform::db;

namespace {

class RegraNumeracaoTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        exec(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, NumDocto, IdBanco, TipoOperacao, "
            "Situacao) VALUES (1, 'CHQ', 100, 10, 'P', 'I'), (2, 'NF', 120, NULL, 'N', 'A'), "
            "(3, 'DEB', 7, 10, 'F', 'A'), (4, 'DEB2', 8, 11, 'F', 'I'), "
            "(5, 'BOLETO', 0, 10, 'R', 'A')");
        // The documents the runs below issue: one row per number.
        exec("CREATE TABLE DocEmitido (Serie VARCHAR(50) COLLATE ci, Numero BIGINT)");
    }

    // An issuing run as the printing runs make it, a processing run: the series taken with the
    // counter read when the first number was proposed, one document per number from Primeiro,
    // then the counter written back. A document numbered Falha cannot be written. What the run
    // told the operator goes to Mensagem.
    static bool Emite(db::Connection& c, const QString& codigo, qint64 lido, qint64 primeiro,
                      int quantos, qint64 falha = -1, QString* mensagem = nullptr) {
        db::ProcessingRun execucao(c);
        const auto resultado = execucao.run([&](db::ProcessingRun& run) {
            EmissaoSerie serie(run.connection());
            if (!serie.Toma(codigo, lido)) return false;
            for (qint64 n = primeiro; n < primeiro + quantos; ++n) {
                if (n == falha) {
                    run.fail(QStringLiteral("Falha ao gravar o documento %1.").arg(n));
                    return false;
                }
                if (!run.connection().execute(
                        "INSERT INTO DocEmitido (Serie, Numero) VALUES (?, ?)", {codigo, n}))
                    return false;
            }
            return serie.Grava(primeiro + quantos);
        });
        if (mensagem) *mensagem = resultado.message;
        return resultado.ok();
    }

    qint64 Contador(const char* codigo) {
        return ProximoDocto(con, QString::fromLatin1(codigo)).value_or(-1);
    }
    QList<qint64> Emitidos(const char* codigo) {
        QList<qint64> numeros;
        auto rs = con.openResultset("SELECT Numero FROM DocEmitido WHERE Serie = ? ORDER BY Numero",
                                    db::CursorType::ForwardOnly, db::LockType::ReadOnly, 0,
                                    {QString::fromLatin1(codigo)});
        for (; rs && !rs->isEof(); rs->moveNext()) numeros << rs->value(0).toLongLong();
        return numeros;
    }
    QString UltimoErro(db::Connection& c) {
        const auto erros = c.errors();
        return erros.isEmpty() ? QString() : erros.last().description;
    }
};

// A run proposes the counter and leaves it at the number after its last document; a run that
// starts where the operator chose leaves it after that, whatever it held.
TEST_F(RegraNumeracaoTest, RunsAdvanceTheCounterPastTheirLastDocument) {
    const qint64 proposto = Contador("NF");
    EXPECT_EQ(proposto, 120);
    ASSERT_TRUE(Emite(con, "NF", proposto, proposto, 3)) << UltimoErro(con).toStdString();
    EXPECT_EQ(Emitidos("NF"), (QList<qint64>{120, 121, 122}));
    EXPECT_EQ(Contador("NF"), 123);

    // A series in state "I" still numbers documents.
    ASSERT_TRUE(Emite(con, "chq", Contador("CHQ"), 500, 2));
    EXPECT_EQ(Emitidos("CHQ"), (QList<qint64>{500, 501}));
    EXPECT_EQ(Contador("CHQ"), 502);
    EXPECT_FALSE(ProximoDocto(con, "NADA").has_value());
}

// Two workstations propose the same first number: the run that takes the series second waits
// for the first one's commit, finds the counter moved and issues nothing.
TEST_F(RegraNumeracaoTest, TwoRunsOnOneSeriesNeverIssueANumberTwice) {
    db::Connection outra = otherConnection();
    const qint64 lidoAqui = Contador("CHQ");
    const qint64 lidoLa = ProximoDocto(outra, "CHQ").value();
    db::TransactionScope transacao(con);
    ASSERT_TRUE(transacao.active());
    EmissaoSerie serie(con);
    ASSERT_TRUE(serie.Toma("CHQ", lidoAqui));
    bool okLa = true;
    QString mensagemLa;
    std::thread la([&] { okLa = Emite(outra, "CHQ", lidoLa, lidoLa, 2, -1, &mensagemLa); });
    for (qint64 n = lidoAqui; n < lidoAqui + 2; ++n)
        ASSERT_TRUE(con.execute("INSERT INTO DocEmitido (Serie, Numero) VALUES ('CHQ', ?)", {n}));
    ASSERT_TRUE(serie.Grava(lidoAqui + 2));
    ASSERT_TRUE(transacao.commit());
    la.join();
    EXPECT_FALSE(okLa);
    EXPECT_EQ(mensagemLa,
              "O processamento não foi concluído. Nenhuma alteração foi gravada.\n\n"
              "A numeração CHQ foi usada por outra emissão desde que o primeiro número foi "
              "proposto (era 100, agora é 102). Nenhum documento foi emitido: proponha os "
              "números de novo.");
    EXPECT_EQ(Emitidos("CHQ"), (QList<qint64>{100, 101}));
    EXPECT_EQ(Contador("CHQ"), 102);
}

// A run that stops half-way leaves neither documents nor counter; the rule refuses to move a
// counter outside the transaction of its documents, and a code no series has.
TEST_F(RegraNumeracaoTest, ARunThatFailsLeavesNothing) {
    EXPECT_FALSE(Emite(con, "NF", 120, 120, 3, 121));
    EXPECT_EQ(Emitidos("NF"), QList<qint64>{});
    EXPECT_EQ(Contador("NF"), 120);

    EmissaoSerie solta(con);
    EXPECT_FALSE(solta.Toma("NF", 120));
    EXPECT_EQ(UltimoErro(con),
              "A numeração de documentos só avança dentro da transação dos "
              "documentos que numera.");
    EXPECT_FALSE(GravaNumeroCobranca(con, 1, "12345678901"));
    QString mensagem;
    EXPECT_FALSE(Emite(con, "NADA", 0, 1, 1, -1, &mensagem));
    EXPECT_TRUE(mensagem.endsWith("Tipo de documento não cadastrado.")) << mensagem.toStdString();
    EXPECT_EQ(con.transactionDepth(), 0);
}

// The lists the runs offer, and the slips recorded in the series of their collection kind.
TEST_F(RegraNumeracaoTest, SeriesOfAKindAndSlipSeries) {
    auto codigos = [&](const char* tipo) {
        QList<SerieDocto> series;
        EXPECT_TRUE(SeriesDoTipo(con, QString::fromLatin1(tipo), series));
        QStringList c;
        for (const SerieDocto& s : series) c << s.TipoDocto;
        return c;
    };
    EXPECT_EQ(codigos("P"), QStringList{"CHQ"});  // inactive, still listed
    EXPECT_EQ(codigos("F"), QStringList{"DEB"});  // only the active ones
    EXPECT_EQ(codigos("N"), QStringList{"NF"});

    exec(
        "INSERT INTO TABTipoCobranca (TipoCobranca, DescrCobranca, IDTipoDocto, Especie) VALUES "
        "(1, 'FATURAS', 5, 'C'), (2, 'TAXAS', 5, 'M'), (3, 'CHEQUES', 1, 'C')");
    QList<CobrancaComSerie> cobrancas;
    ASSERT_TRUE(CobrancasComSerie(con, cobrancas));
    ASSERT_EQ(cobrancas.size(), 1);
    EXPECT_EQ(cobrancas[0].TipoCobranca, 1);
    EXPECT_EQ(cobrancas[0].Serie.TipoDocto, "BOLETO");

    // Two slips: the series holds the second one's bank number, its first eleven characters.
    {
        db::TransactionScope transacao(con);
        EXPECT_TRUE(GravaNumeroCobranca(con, 1, "00000000417"));
        EXPECT_TRUE(GravaNumeroCobranca(con, 1, "123456789015"));
        ASSERT_TRUE(transacao.commit());
    }
    EXPECT_EQ(Contador("BOLETO"), 12345678901);
}

// A code names one series whatever its letter case; a counter holds a slip's bank number.
TEST_F(RegraNumeracaoTest, TheTableKeepsCodesUniqueAndLongCounters) {
    EXPECT_FALSE(con.execute("INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto) VALUES (9, 'nf')"));
    EXPECT_TRUE(con.errors().last().duplicateKey);
    exec(
        "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, NumDocto, Legenda) VALUES "
        "(9, 'SÉRIE DE CINQUENTA CARACTERES ....................', 99999999999, "
        "'DEZ LETRAS')");
    EXPECT_EQ(ProximoDocto(con, "série de cinquenta caracteres ...................."), 99999999999);
}

// A database of the first version: codes two series shared are told apart, nothing is lost.
TEST(NumeracaoEsquemaTest, UpgradeKeepsTheSeriesOfTheFirstVersion) {
    QTemporaryDir pasta;
    db::Connection c;
    ASSERT_TRUE(c.open(pasta.filePath("velha.db")));
    QList<database::Script> scripts;
    for (const database::Script& s : database::builtInScripts())
        if (!s.name.startsWith("seed/")) scripts << s;
    QList<database::Script> primeira = scripts;
    for (database::Script& s : primeira)
        if (s.name.endsWith("39_numbering.sql"))
            s.text = s.text.left(s.text.indexOf("-- version 2"));
    QString erro;
    ASSERT_TRUE(database::upgrade(c, primeira, &erro)) << erro.toStdString();
    ASSERT_TRUE(
        c.execute("INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, NumDocto) VALUES "
                  "(1, 'CHQ', 5), (2, 'chq', 6), (3, 'NF', 7)"));
    ASSERT_TRUE(database::upgrade(c, scripts, &erro)) << erro.toStdString();
    auto rs = c.openResultset(
        "SELECT IDTipoDocto, TipoDocto, NumDocto FROM sysNumDocto "
        "ORDER BY IDTipoDocto");
    QStringList linhas;
    for (; rs && !rs->isEof(); rs->moveNext())
        linhas << QStringLiteral("%1 %2 %3")
                      .arg(rs->value(0).toInt())
                      .arg(rs->value(1).toString())
                      .arg(rs->value(2).toLongLong());
    EXPECT_EQ(linhas, (QStringList{"1 CHQ 5", "2 chq-2 6", "3 NF 7"}));
}

}  // namespace

// The bank registry over a million rows: opening the form (its main query as an updatable
// keyset, the first row on screen) and moving to the last row, beside the raw keyset doing
// the same reads without a form.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "core/Globals.h"
#include "core/modDireitos.h"
#include "database/Bootstrap.h"
#include "forms/pattern/frmCADBanco.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/ScriptedDialogs.h"

using namespace platform::db;

namespace {

constexpr int kRows = 1'000'000;

struct Database {
    QTemporaryDir dir;
    Connection con;
    Database() {
        QString erro;
        database::openDatabase(con, dir.filePath("bench.db"), &erro);
        TransactionScope transacao(con);
        con.execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO CADBanco (IdBanco, Nome, CodBanco, TipoDocto, TipoOperacao, "
                "ContaID, NossoNumero) SELECT i, 'Banco ' || i, '001', 'CHQ', 'C', 101, "
                "i FROM n")
                .arg(kRows));
        con.execute(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, Legenda) VALUES (1, 'CHQ', "
            "'Cheques')");
        con.execute("INSERT INTO ContaContabil VALUES (101, '1.1.01', 'Caixa')");
        con.execute("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (1, 'a', 'A')");
        con.execute("INSERT INTO GrupoxUsuario VALUES (1, 1, '2099-12-31')");
        transacao.commit();
        core::objCon() = con;
        core::IDUsuario = 1;
        core::LoadDireitos(1, 30);
    }
};

Database& db() {
    static Database instance;
    return instance;
}

void RawKeysetLast(benchmark::State& state) {
    const QString sql = forms::DefinicaoCADBanco().ListaSelecao() + " From CADBanco";
    for (auto _ : state) {
        auto rs = db().con.openResultset(sql, CursorType::Keyset, LockType::OptimisticValues);
        rs->moveLast();
        benchmark::DoNotOptimize(rs->value(1));
    }
}

void FormOpenAndLast(benchmark::State& state) {
    for (auto _ : state) {
        forms::frmCADBanco form;
        form.Exibir();
        form.cmdBotoes_Click(forms::BotaoUltimo);
        benchmark::DoNotOptimize(form.PegaCampo(0));
        form.setDeleteOnUnload(false);
    }
}

BENCHMARK(RawKeysetLast)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(FormOpenAndLast)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ui::ScopedDialogScript dialogos;  // a message would otherwise wait for a person
    benchmark::Initialize(&argc, argv);
    db();
    RatioReporter reporter({RatioReporter::Razao{"FormOpenAndLast", "RawKeysetLast"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

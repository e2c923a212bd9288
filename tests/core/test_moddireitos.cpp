#include <limits>

#include "core/modDireitos.h"
#include "support/CoreFixture.h"

namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;

namespace {

constexpr int Sistema = 30;

// Users 1 to 4, one group each, with system levels 255, 1, 2 and 3. Below the restricted
// system level of user 4: routine 5 complete, routine 6 restricted (subroutine 1 denied,
// subroutine 2 permitted, attribute 1 read), routine 2 read, routine 7 without a row.
class ModDireitosTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        // The cases build their own groups: the new database's administrators' group goes.
        exec("DELETE FROM GrupoxSistema");
        exec("DELETE FROM GrupoUsuario");
        const int niveis[] = {255, 1, 2, 3};
        for (int u = 1; u <= 4; ++u) {
            exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (?, ?, ?)",
                 {u, QString("u%1").arg(u), QString("Usuário %1").arg(u)});
            exec("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (?, ?)",
                 {u, QString("g%1").arg(u)});
            exec(
                "INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) "
                "VALUES (?, ?, '2099-12-31')",
                {u, u});
            exec("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (?, ?, ?)",
                 {u, Sistema, niveis[u - 1]});
        }
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (9, 'semgrupo', 'x')");
        for (int g = 1; g <= 4; ++g) {  // routine rows everywhere; only user 4's level reads them
            for (auto [rotina, nivel] : {std::pair{5, 255}, {6, 3}, {2, 2}})
                exec(
                    "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
                    "VALUES (?, ?, ?, ?)",
                    {g, Sistema, rotina, nivel});
            exec("INSERT INTO GrupoxSubRotina VALUES (?, ?, 6, 1, 1)", {g, Sistema});
            exec("INSERT INTO GrupoxSubRotina VALUES (?, ?, 6, 2, 3)", {g, Sistema});
            exec("INSERT INTO GrupoxAtributo VALUES (?, ?, 6, 1, 2)", {g, Sistema});
        }
    }
};

struct Pergunta {
    int usuario, rotina, subRotina, atributo, esperado;
};

TEST_F(ModDireitosTest, LevelsFollowTheFinerUnitOnlyBelowRestrictedLevels) {
    const Pergunta casos[] = {
        // final system levels answer everything
        {1, 0, 0, 0, 255},
        {1, 6, 1, 0, 255},
        {1, 7, 0, 3, 255},
        {2, 5, 0, 0, 1},
        {2, 6, 2, 0, 1},
        {3, 5, 0, 0, 2},
        {3, 6, 2, 1, 2},
        // restricted system level: the routine decides
        {4, 0, 1, 1, 3},  // no routine asked: the system level
        {4, 5, 0, 0, 255},
        {4, 5, 1, 0, 255},
        {4, 5, 0, 9, 255},
        {4, 2, 1, 0, 2},
        {4, 7, 0, 0, 0},  // routine without an entry
        // restricted routine: the subroutine or attribute decides
        {4, 6, 0, 0, 3},
        {4, 6, 1, 0, 1},
        {4, 6, 2, 0, 3},
        {4, 6, 3, 0, 0},
        {4, 6, 0, 1, 2},
        {4, 6, 0, 2, 0},
        {4, 6, 2, 1, 2},                                // attribute wins over subroutine
        {4, std::numeric_limits<int>::max(), 1, 0, 0},  // codes that overflow
        // a user without rows: one entry (0, 0), everything denied
        {9, 0, 0, 0, 0},
        {9, 6, 1, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "usuario " << c.usuario << " rotina " << c.rotina
                                        << " sub " << c.subRotina << " atrib " << c.atributo);
        ASSERT_TRUE(core::LoadDireitos(c.usuario, Sistema));
        EXPECT_EQ(core::LeDireitos(c.rotina, c.subRotina, c.atributo), c.esperado);
    }
    ASSERT_TRUE(core::LoadDireitos(9, Sistema));
    ASSERT_EQ(core::Direitos.size(), 1);
    EXPECT_EQ(core::Direitos.first().CodAcesso, 0);
    EXPECT_EQ(core::Direitos.first().TipoAcesso, 0);
}

TEST_F(ModDireitosTest, LoadKeepsCodesInOrder) {
    ASSERT_TRUE(core::LoadDireitos(4, Sistema));
    QList<qint32> codigos;
    for (const auto& d : core::Direitos) codigos << d.CodAcesso;
    EXPECT_EQ(codigos, (QList<qint32>{0, 2000, 5000, 6000, 6001, 6002, 6101}));
}

TEST_F(ModDireitosTest, RoutineLevelComesFromCacheOnRepeat) {
    ASSERT_TRUE(core::LoadDireitos(4, Sistema));
    EXPECT_EQ(core::LeDireitos(6, 1, 0), 1);
    EXPECT_EQ(core::CacheDireitos.IDRotina, 6);
    EXPECT_EQ(core::CacheDireitos.Nivel, 3);
    // The table changes under the cache: the same routine is not looked up again...
    const qint32 pos = core::PesqVetor(6000, 0, qint32(core::Direitos.size()) - 1);
    ASSERT_GE(pos, 0);
    core::Direitos[pos].TipoAcesso = 255;
    EXPECT_EQ(core::LeDireitos(6, 1, 0), 1);
    // ...another routine replaces the cache, and then the routine is read afresh.
    EXPECT_EQ(core::LeDireitos(5), 255);
    EXPECT_EQ(core::LeDireitos(6, 1, 0), 255);
    // A new load starts with an empty cache.
    ASSERT_TRUE(core::LoadDireitos(4, Sistema));
    EXPECT_EQ(core::LeDireitos(6, 1, 0), 1);
}

TEST_F(ModDireitosTest, PesqVetorFindsOnlyStoredCodes) {
    core::Direitos = {{0, 3}, {5000, 255}, {6000, 3}, {6001, 1}, {6101, 2}};
    const std::pair<qint32, qint32> casos[] = {
        {0, 0},   {5000, 1},  {6000, 2},  {6001, 3},  {6101, 4},
        {-1, -1}, {9999, -1}, {5500, -1}, {6002, -1},
    };
    for (const auto& [chave, esperado] : casos)
        EXPECT_EQ(core::PesqVetor(chave, 0, 4), esperado) << chave;
    EXPECT_EQ(core::PesqVetor(6001, 0, 2), -1);  // outside the range asked
    EXPECT_EQ(core::PesqVetor(0, 0, 9), -1);     // a range beyond the table
    core::Direitos = {{0, 3}};
    EXPECT_EQ(core::PesqVetor(0, 0, 0), 0);
    EXPECT_EQ(core::PesqVetor(1000, 0, 0), -1);
    EXPECT_EQ(core::LeDireitos(1), 0);
}

TEST_F(ModDireitosTest, FailedLoadShowsErrorAndKeepsTable) {
    ASSERT_TRUE(core::LoadDireitos(4, Sistema));
    const auto antes = core::Direitos.size();
    exec("DROP VIEW LeDireitos");
    dialogs.answerMessage(MsgAnswer::Ok, "LeDireitos");
    EXPECT_FALSE(core::LoadDireitos(4, Sistema));
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(core::Direitos.size(), antes);
}

TEST(ModDireitosSemCarga, EmptyTableAnswersZero) {
    const auto guardado = core::Direitos;
    core::Direitos.clear();
    EXPECT_EQ(core::LeDireitos(0), 0);
    EXPECT_EQ(core::LeDireitos(6, 1, 0), 0);
    core::Direitos = guardado;
}

}  // namespace

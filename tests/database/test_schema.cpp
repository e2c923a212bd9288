// The first tables and the rights view, as a new database gets them from the schema files.
#include <utility>
#include <vector>

#include "support/DatabaseFixture.h"

namespace {

using Rows = std::vector<std::pair<int, int>>;

// Codes far from anything the seed may hold, and a system of their own, so that the seed's
// catalogue of routines does not take part in the rights below.
constexpr int kSistema = 9901;

class SchemaTest : public testsupport::DatabaseTest {
protected:
    bool tryExec(const QString& sql, const QVariantList& params = {}) {
        con.clearErrors();
        return con.execute(sql, params);
    }

    Rows pairs(const QString& sql) {
        Rows out;
        auto rs = con.openResultset(sql);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << lastError().toStdString();
        if (!rs) return out;
        for (; !rs->isEof(); rs->moveNext())
            out.emplace_back(rs->value(0).toInt(), rs->value(1).toInt());
        return out;
    }

    int firstInt(const QString& sql) {
        auto rs = con.openResultset(sql);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << lastError().toStdString();
        return rs && !rs->isEof() ? rs->value(0).toInt() : -1;
    }

    // The program's own query of the rights it loads at login.
    Rows rights(int user) {
        return pairs(
            QStringLiteral("Select CodAcesso,TipoAcesso From LeDireitos Where CodUsuario=%1 "
                           "And CodSistema=%2 Order By CodAcesso")
                .arg(user)
                .arg(kSistema));
    }

    void user(int code, const QList<int>& groups) {
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (?, ?, ?)",
             {code, QStringLiteral("teste%1").arg(code), QStringLiteral("Teste %1").arg(code)});
        for (int g : groups)
            exec("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) VALUES (?, ?, ?)",
                 {g, code, QDate(2030, 1, 1)});
    }

    void group(int code, int systemLevel) {
        exec("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (?, ?)",
             {code, QStringLiteral("Grupo %1").arg(code)});
        if (systemLevel > 0)
            exec("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (?, ?, ?)",
                 {code, kSistema, systemLevel});
    }

    void routine(int g, int r, int level) {
        exec(
            "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
            "VALUES (?, ?, ?, ?)",
            {g, kSistema, r, level});
    }

    void subroutine(int g, int r, int s, int level) {
        exec(
            "INSERT INTO GrupoxSubRotina (CodGrupo, CodSistema, CodRotina, CodSubRotina, "
            "TipoAcesso) VALUES (?, ?, ?, ?, ?)",
            {g, kSistema, r, s, level});
    }

    void attribute(int g, int r, int a, int level) {
        exec(
            "INSERT INTO GrupoxAtributo (CodGrupo, CodSistema, CodRotina, CodAtributo, "
            "TipoAcesso) VALUES (?, ?, ?, ?, ?)",
            {g, kSistema, r, a, level});
    }
};

TEST_F(SchemaTest, DuplicateKeysAreRefusedWhateverTheLetterCase) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"login name in other letters",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (901, 'maria', 'M')",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (902, 'MARIA', 'M')"},
        {"accented login name in other letters",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (903, 'joão', 'J')",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (904, 'JOÃO', 'J')"},
        {"user code",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (905, 'ana', 'A')",
         "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (905, 'bia', 'B')"},
        {"counter name in other letters",
         "INSERT INTO Contador (Tabela, Contador) VALUES ('TesteX', 1)",
         "INSERT INTO Contador (Tabela, Contador) VALUES ('TESTEX', 1)"},
        {"menu entry", "INSERT INTO Menu (IdMenu, CodSistema, Status) VALUES (9900001, 30, 'A')",
         "INSERT INTO Menu (IdMenu, CodSistema, Status) VALUES (9900001, 30, 'I')"},
        {"parameter",
         "INSERT INTO Parametro (CodEstabelecimento, CodParametro, CodSistema, TipoParametro) "
         "VALUES (9, 9, 9, 'C')",
         "INSERT INTO Parametro (CodEstabelecimento, CodParametro, CodSistema, TipoParametro) "
         "VALUES (9, 9, 9, '3')"},
        {"postal code", "INSERT INTO CEPCidade (CEP, Cidade) VALUES ('99999999', 'A')",
         "INSERT INTO CEPCidade (CEP, Cidade) VALUES ('99999999', 'B')"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tryExec(c.first)) << c.what << ": " << lastError().toStdString();
        EXPECT_FALSE(tryExec(c.second)) << c.what;
    }
}

TEST_F(SchemaTest, DuplicateRightsAndMembershipsAreRefused) {
    group(901, 3);
    user(901, {901});
    routine(901, 5, 3);
    subroutine(901, 5, 1, 3);
    attribute(901, 5, 1, 3);
    exec("INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (?, 5, 'R')", {kSistema});
    exec(
        "INSERT INTO SubRotina (CodSistema, CodRotina, CodSubRotina, NomeSubRotina) "
        "VALUES (?, 5, 1, 'Incluir')",
        {kSistema});
    const QString again[] = {
        "INSERT INTO GrupoxUsuario VALUES (901, 901, '2031-01-01')",
        QStringLiteral("INSERT INTO GrupoxSistema VALUES (901, %1, 255)").arg(kSistema),
        QStringLiteral("INSERT INTO GrupoxRotina VALUES (901, %1, 5, 255)").arg(kSistema),
        QStringLiteral("INSERT INTO GrupoxSubRotina VALUES (901, %1, 5, 1, 1)").arg(kSistema),
        QStringLiteral("INSERT INTO GrupoxAtributo VALUES (901, %1, 5, 1, 1)").arg(kSistema),
        QStringLiteral("INSERT INTO Rotina VALUES (%1, 5, 'Outra')").arg(kSistema),
        QStringLiteral("INSERT INTO SubRotina VALUES (%1, 5, 1, 'Outra')").arg(kSistema),
    };
    for (const QString& sql : again) EXPECT_FALSE(tryExec(sql)) << sql.toStdString();
}

TEST_F(SchemaTest, TextKeysCompareWithoutLetterCase) {
    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (901, 'Conceição', 'C')");
    exec("INSERT INTO Contador (Tabela, Contador) VALUES ('TesteY', 41)");
    EXPECT_EQ(firstInt("SELECT CodUsuario FROM Usuario WHERE Usuario = 'CONCEIÇÃO'"), 901);
    EXPECT_EQ(firstInt("SELECT Contador FROM Contador WHERE Tabela = 'testey'"), 41);
}

TEST_F(SchemaTest, GroupsAndUsersWithDependentRowsCannotBeDeleted) {
    // Codes are reused (highest plus one): a new group or user must not inherit these rows.
    group(901, 3);
    group(902, 0);
    user(901, {902});
    EXPECT_FALSE(tryExec("DELETE FROM GrupoUsuario WHERE CodGrupo = 901")) << "group with rights";
    EXPECT_FALSE(tryExec("DELETE FROM GrupoUsuario WHERE CodGrupo = 902")) << "group with members";
    EXPECT_FALSE(tryExec("DELETE FROM Usuario WHERE CodUsuario = 901")) << "user with memberships";
    EXPECT_FALSE(tryExec("INSERT INTO GrupoxUsuario VALUES (999, 901, '2030-01-01')"))
        << "no group";
    exec("DELETE FROM GrupoxUsuario WHERE CodUsuario = 901");
    EXPECT_TRUE(tryExec("DELETE FROM Usuario WHERE CodUsuario = 901")) << lastError().toStdString();
}

TEST_F(SchemaTest, ARoutineTakesItsSubroutinesAndAttributesAlong) {
    exec("INSERT INTO Rotina VALUES (?, 7, 'Rotina')", {kSistema});
    exec("INSERT INTO SubRotina VALUES (?, 7, 1, 'Incluir')", {kSistema});
    exec("INSERT INTO Atributo VALUES (?, 7, 1, 'Campo')", {kSistema});
    EXPECT_FALSE(tryExec("INSERT INTO SubRotina VALUES (?, 8, 1, 'Sem rotina')", {kSistema}));
    exec("DELETE FROM Rotina WHERE CodSistema = ? AND CodRotina = 7", {kSistema});
    EXPECT_EQ(
        firstInt(
            QStringLiteral("SELECT COUNT(*) FROM SubRotina WHERE CodSistema = %1").arg(kSistema)),
        0);
    EXPECT_EQ(
        firstInt(
            QStringLiteral("SELECT COUNT(*) FROM Atributo WHERE CodSistema = %1").arg(kSistema)),
        0);
}

TEST_F(SchemaTest, UserInTwoGroupsGetsTheBestLevelOfEachUnit) {
    group(901, 3);
    routine(901, 250, 3);
    routine(901, 251, 255);
    subroutine(901, 250, 1, 1);
    subroutine(901, 250, 2, 3);
    attribute(901, 250, 1, 2);
    group(902, 3);
    routine(902, 250, 3);
    routine(902, 252, 1);
    subroutine(902, 250, 1, 3);
    attribute(902, 250, 1, 3);
    attribute(902, 250, 2, 1);
    user(901, {901, 902});
    // The system first, at code 0; then one row per code in ascending order.
    EXPECT_EQ(rights(901), (Rows{{0, 3},
                                 {250000, 3},
                                 {250001, 3},
                                 {250002, 3},
                                 {250101, 3},
                                 {250102, 1},
                                 {251000, 255},
                                 {252000, 1}}));
}

TEST_F(SchemaTest, FinalLevelsDecideForEverythingBelowThem) {
    group(901, 255);
    group(902, 3);
    routine(902, 250, 3);
    subroutine(902, 250, 1, 1);
    // Rows left behind under a denied system or a read routine grant nothing.
    group(903, 1);
    routine(903, 250, 255);
    routine(903, 260, 255);
    group(904, 3);
    routine(904, 250, 2);
    subroutine(904, 250, 1, 3);

    user(901, {901, 902});
    EXPECT_EQ(rights(901), (Rows{{0, 255}}));
    user(902, {902, 903});
    EXPECT_EQ(rights(902), (Rows{{0, 3}, {250000, 3}, {250001, 1}}));
    user(903, {904});
    EXPECT_EQ(rights(903), (Rows{{0, 3}, {250000, 2}}));
}

TEST_F(SchemaTest, AReadLevelSurvivesAnotherGroupsRestriction) {
    exec("INSERT INTO Rotina VALUES (?, 250, 'Usuarios')", {kSistema});
    exec("INSERT INTO Rotina VALUES (?, 251, 'Grupos')", {kSistema});
    exec("INSERT INTO SubRotina VALUES (?, 250, 1, 'Incluir')", {kSistema});
    exec("INSERT INTO SubRotina VALUES (?, 250, 2, 'Alterar')", {kSistema});
    exec("INSERT INTO Atributo VALUES (?, 250, 1, 'Usuario')", {kSistema});
    group(901, 2);
    group(902, 3);
    routine(902, 250, 3);
    subroutine(902, 250, 1, 1);
    subroutine(902, 250, 3, 3);
    user(901, {901, 902});
    // The read group alone would let the user read every unit: it still can, while the
    // restricted group's grants come on top.
    EXPECT_EQ(
        rights(901),
        (Rows{
            {0, 3}, {250000, 3}, {250001, 2}, {250002, 2}, {250003, 3}, {250101, 2}, {251000, 2}}));
}

TEST_F(SchemaTest, NoRowsWithoutAGroupAndNoCodesThatCollide) {
    user(901, {});
    EXPECT_TRUE(rights(901).empty());
    group(902, 3);
    routine(902, 0, 255);
    routine(902, -1, 255);
    routine(902, 7, 3);
    subroutine(902, 7, 100, 3);
    attribute(902, 7, 900, 3);
    attribute(902, 7, 899, 2);
    user(902, {902});
    EXPECT_EQ(rights(902), (Rows{{0, 3}, {7000, 3}, {7999, 2}}));
}

}  // namespace

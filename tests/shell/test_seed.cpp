// The rows a new database starts with: the menu tree of the main program, its routines, the
// administrators' group and the parameters the login reads.
#include <gtest/gtest.h>

#include "core/modConversao.h"
#include "core/modDireitos.h"
#include "core/modTexto.h"
#include "shell/modMenu.h"
#include "support/CoreFixture.h"

namespace {

class SeedTest : public testsupport::CoreTest {
protected:
    QVariantList linha(const QString& sql, const QVariantList& params = {}) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, params);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << lastError().toStdString();
        QVariantList valores;
        if (rs && !rs->isEof())
            for (int i = 0; i < rs->columnCount(); ++i) valores << rs->value(i);
        return valores;
    }
};

TEST_F(SeedTest, EveryDispatcherFormHasAnActiveEntryWithAnExistingRoutine) {
    for (const auto& entrada : shell::ListaDespacho()) {
        const QVariantList menu = linha(
            "SELECT M.IdMenu, M.CodRotina, R.NomeRotina, P.Status, M.IdMenuPai FROM Menu M "
            "LEFT JOIN Rotina R ON R.CodSistema = M.CodSistema AND R.CodRotina = M.CodRotina "
            "LEFT JOIN Menu P ON P.IdMenu = M.IdMenuPai "
            "WHERE M.Objeto = ? AND M.CodSistema = 30 AND M.Status = 'A'",
            {entrada.nome});
        if (entrada.formulario.isEmpty()) {
            EXPECT_TRUE(menu.isEmpty()) << entrada.nome.toStdString() << " opens nothing";
            continue;
        }
        ASSERT_FALSE(menu.isEmpty()) << entrada.nome.toStdString();
        EXPECT_FALSE(menu[1].isNull()) << entrada.nome.toStdString();
        EXPECT_FALSE(menu[2].isNull()) << "routine of " << entrada.nome.toStdString();
        EXPECT_EQ(menu[3].toString(), "A") << "parent of " << entrada.nome.toStdString();
        EXPECT_FALSE(menu[4].isNull()) << entrada.nome.toStdString() << " is below a root";
    }
}

TEST_F(SeedTest, EveryEntryWithARoutineNamesAnExistingRoutineAndAKnownForm) {
    auto rs = con.openResultset(
        "SELECT M.IdMenu, M.Objeto, (SELECT COUNT(*) FROM Rotina R WHERE R.CodSistema = 30 "
        "AND R.CodRotina = M.CodRotina) FROM Menu M WHERE M.CodRotina IS NOT NULL");
    ASSERT_TRUE(rs);
    int entradas = 0;
    for (; !rs->isEof(); rs->moveNext(), ++entradas) {
        EXPECT_EQ(rs->value(2).toInt(), 1) << rs->value(0).toInt();
        const auto* entrada = shell::ProcuraDespacho(rs->value(1).toString());
        ASSERT_NE(entrada, nullptr) << rs->value(1).toString().toStdString();
        EXPECT_FALSE(entrada->formulario.isEmpty());
    }
    EXPECT_EQ(entradas, 74);
    // Folders carry no routine and open nothing.
    EXPECT_EQ(linha("SELECT COUNT(*) FROM Menu WHERE CodRotina IS NULL AND Objeto IS NOT NULL")[0]
                  .toInt(),
              0);
}

TEST_F(SeedTest, AdministratorsHaveCompleteRightsOnTheProgram) {
    exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (1, 'ADMIN', 'Adm')");
    exec("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) VALUES (1, 1, ?)",
         {QDate::currentDate().addDays(90)});
    EXPECT_EQ(linha("SELECT NomeGrupo FROM GrupoUsuario WHERE CodGrupo = 1")[0], "Administradores");
    EXPECT_EQ(linha("SELECT TipoAcesso FROM LeDireitos WHERE CodUsuario = 1 AND CodSistema = 30 "
                    "AND CodAcesso = 0")[0]
                  .toInt(),
              255);
    ASSERT_TRUE(core::LoadDireitos(1, 30));
    EXPECT_EQ(core::LeDireitos(0), 255);
    EXPECT_EQ(core::LeDireitos(1134), 255);
    EXPECT_EQ(core::LeDireitos(29, 3), 255);
}

TEST_F(SeedTest, RenewedPasswordsHaveAValidityPeriod) {
    EXPECT_GE(core::ParaDbl(core::LeParametro(5, 1)), 1);
}

}  // namespace

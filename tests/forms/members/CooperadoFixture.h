#pragma once

// The member area's windows that are not maintenance forms, on a fresh database, opened by user
// 1 of the administrators' group with the rights loaded as at login.
#include "core/FormularioCadastro.h"
#include "core/Globals.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace testsupport {

// The member form as the windows it opens see it: the key of the member on its screen.
struct ChamadorCooperado : core::FormularioCadastro {
    QString chave;
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? chave : QString(); }
};

class CooperadoTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        EntraAdministrador();
        CarregaDireitos();
    }

    void TearDown() override {
        flushDeferredDeletes();
        CoreTest::TearDown();
    }

    // The routine denied (level 1) to the user's group.
    void NegaRotina(int rotina) {
        exec("UPDATE GrupoxSistema SET TipoAcesso = 3 WHERE CodGrupo = 1");
        exec(
            "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
            "VALUES (1, 30, ?, 1)",
            {rotina});
        CarregaDireitos();
    }

    void Membro(int id, const QString& nome, const QVariant& prefixo = "PX12",
                const QVariant& sufixo = 1, const QVariant& situacao = "A") {
        exec(
            "INSERT INTO CADCooperado (IdCooperado, Nome, Prefixo, Sufixo, Situacao) "
            "VALUES (?, ?, ?, ?, ?)",
            {id, nome, prefixo, sufixo, situacao});
    }

    QVariant Valor(const QString& sql, const QVariantList& params = {}) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, params);
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }
};

}  // namespace testsupport

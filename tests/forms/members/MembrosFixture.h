#pragma once

// The member forms on a fresh database, opened as the main window opens them, under comma
// decimals and with a report runner that records what it is handed.
#include "core/frmCallRelat.h"
#include "core/modRegional.h"
#include "forms/system/RelatorioAdministracao.h"
#include "forms/system/SistemaFixture.h"
#include "support/ExecutorGravador.h"

namespace testsupport {

class MembrosTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        anterior_ = core::DefineObjRelatorio(&relatorios);
    }
    void TearDown() override {
        core::DefineObjRelatorio(anterior_);
        SistemaTest::TearDown();
    }

    void Cooperado(int id, const QString& prefixo, const QString& situacao = QStringLiteral("A"),
                   int sufixo = 1) {
        exec(
            "INSERT INTO CADCooperado (IdCooperado, Prefixo, Nome, Situacao, Sufixo) VALUES (?, "
            "?, ?, ?, ?)",
            {id, prefixo, QStringLiteral("Nome ") + prefixo, situacao, sufixo});
    }

    // The print button, then the screen output: the call the report runner got.
    core::ChamadaRelatorio Imprime(forms::FormularioPadrao& f) {
        f.cmdBotoes_Click(forms::BotaoImprimir);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<core::frmCallRelat*>(w); r && r->isVisible())
                r->Command1_Click();
        return relatorios.chamadas.value(relatorios.chamadas.size() - 1);
    }

    core::RegionalForcado regional{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    ExecutorGravador relatorios;

private:
    core::ExecutorRelatorio* anterior_ = nullptr;
};

}  // namespace testsupport

#pragma once

// The event forms on a fresh database, opened as the main window opens them, under comma
// decimals.
#include "core/frmCallRelat.h"
#include "core/modRegional.h"
#include "forms/members/frmCadEventoCooperado.h"
#include "forms/members/frmTABEvento.h"
#include "forms/system/RelatorioAdministracao.h"
#include "forms/system/SistemaFixture.h"
#include "support/ExecutorGravador.h"

namespace testsupport {

class EventosTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        anterior_ = core::DefineObjRelatorio(&relatorios);
        exec(
            "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES "
            "(102, '1.1.02', 'Bancos'), (301, '3.1.01', 'Mensalidades'), "
            "(302, '3.1.02', 'Multas')");
    }
    void TearDown() override {
        core::DefineObjRelatorio(anterior_);
        SistemaTest::TearDown();
    }

    void Evento(int id, const QString& descricao, const QString& tipo, const QVariant& valor,
                const QString& situacao = QStringLiteral("A"), const QVariant& conta = 301,
                const QVariant& sigla = {}) {
        exec(
            "INSERT INTO TABEvento (IdEvento, DescEvento, TipoEvento, SiglaEvento, Valor, "
            "Situacao, ContaID) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, descricao, tipo, sigla, valor, situacao, conta});
    }
    void Cooperado(int id, const QString& prefixo, const QString& situacao = QStringLiteral("A"),
                   int sufixo = 1) {
        exec(
            "INSERT INTO CADCooperado (IdCooperado, Prefixo, Nome, Situacao, Sufixo) VALUES (?, "
            "?, ?, ?, ?)",
            {id, prefixo, QStringLiteral("Nome ") + prefixo, situacao, sufixo});
    }
    void EventoDe(int cooperado, int evento, const QVariant& referencia,
                  const QString& situacao = QStringLiteral("A")) {
        exec(
            "INSERT INTO CadEventoCooperado (IdCooperado, IdEvento, RefEvento, Situacao) VALUES "
            "(?, ?, ?, ?)",
            {cooperado, evento, referencia, situacao});
    }
    forms::frmTABEvento& AbreTabela() { return Abre<forms::frmTABEvento>(); }
    forms::frmCadEventoCooperado& AbreEventos() { return Abre<forms::frmCadEventoCooperado>(); }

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

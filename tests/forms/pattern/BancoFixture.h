#pragma once

// The bank registry on a fresh database, opened as the operator opens it, by a user of the
// administrators' group unless a test sets other rights first.
#include <QTest>
#include <memory>

#include "core/Globals.h"
#include "core/modDireitos.h"
#include "forms/pattern/frmCADBanco.h"
#include "platform/db/Resultset.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace testsupport {

class BancoTest : public CoreTest {
protected:
    static constexpr int Sistema = 30;
    static constexpr int Rotina = 29;

    void SetUp() override {
        CoreTest::SetUp();
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (1, 'ana', 'Ana')");
        exec(
            "INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) "
            "VALUES (1, 1, '2099-12-31')");
        exec(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, Legenda) VALUES "
            "(1, 'CHQ', 'Cheques'), (2, 'COB', 'Cobrança'), (3, 'NF', 'Notas Fiscais')");
        exec(
            "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES "
            "(101, '1.1.01', 'Caixa'), (102, '1.1.02', 'Bancos'), (201, '2.1.01', 'Fornecedores')");
        core::IDUsuario = 1;
    }

    void TearDown() override {
        form.reset();
        flushDeferredDeletes();
        CoreTest::TearDown();
    }

    // A restricted user: system level 3, routine 29 at `rotina`, and the given sub-routine
    // and attribute levels.
    void Restringe(int rotina, std::initializer_list<std::pair<int, int>> subRotinas,
                   std::initializer_list<std::pair<int, int>> atributos = {}) {
        exec("UPDATE GrupoxSistema SET TipoAcesso = 3 WHERE CodGrupo = 1");
        exec(
            "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
            "VALUES (1, 30, 29, ?)",
            {rotina});
        for (auto [s, n] : subRotinas)
            exec("INSERT INTO GrupoxSubRotina VALUES (1, 30, 29, ?, ?)", {s, n});
        for (auto [a, n] : atributos)
            exec("INSERT INTO GrupoxAtributo VALUES (1, 30, 29, ?, ?)", {a, n});
    }

    void Banco(int id, const QString& nome, const QVariant& contaId = 101) {
        exec(
            "INSERT INTO CADBanco (IdBanco, Nome, CodConvenio, CodBanco, DIGBanco, CodAgencia, "
            "DIGAgencia, CodConta, DIGConta, CodCedente, DIGCedente, Carteira, Moeda, "
            "CodCompensacao, TipoDocto, TipoOperacao, ContaID, NossoNumero, NossoNumeroInicio, "
            "NossoNumeroFim) VALUES (?, ?, '1234567', '001', '9', '1:23', '4', '7654321', '0', "
            "'1111111', '2', '18', '9', '0000001', 'CHQ', 'C', ?, '1', '1', '999')",
            {id, nome, contaId});
    }

    // Opens the form as the menu does.
    forms::frmCADBanco& Abre(std::unique_ptr<forms::frmCADBanco> proprio = nullptr) {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        EXPECT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
        form = proprio ? std::move(proprio) : std::make_unique<forms::frmCADBanco>();
        form->DefinePausaBusca(10);
        form->setDeleteOnUnload(false);
        form->Exibir();
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form.get());
        return *form;
    }

    platform::ui::TextBox& txt(int i) { return *form->txtCampos(i); }
    bool Habilitado(int botao) { return form->cmdBotoes(botao)->isEnabled(); }
    void Clica(int botao) { form->cmdBotoes_Click(botao); }
    QVariant Valor(const QString& sql, const QVariantList& params = {}) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, params);
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }

    // Fills every required field of the bank with valid values (the key left as proposed).
    void PreencheValidos() {
        retype(txt(1), "Banco Novo");
        const char* valores[] = {"",        "",  "7777777", "237", "2",  "1234", "5",
                                 "1234567", "8", "7654321", "3",   "09", "9",    "1234567"};
        for (int i = 2; i <= 13; ++i) retype(txt(i), QString::fromLatin1(valores[i]));
        form->AtribuiCampo(14, "COB");
        retype(txt(15), "P");
        retype(txt(16), "102");
        for (int i = 17; i <= 19; ++i) retype(txt(i), QStringLiteral("%1").arg(i));
    }

    std::unique_ptr<forms::frmCADBanco> form;
};

}  // namespace testsupport

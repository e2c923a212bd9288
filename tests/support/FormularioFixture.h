#pragma once

// A maintenance form on a fresh database, opened as the main window opens it, by user 1 of the
// administrators' group unless a test restricts the group's rights first.
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Globals.h"
#include "core/modDireitos.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

namespace testsupport {

// Waits past the look-up lists' search pause until every form's pending search has run, however
// slowly the machine goes.
inline void EsperaBusca() {
    QTest::qWait(60);
    (void)QTest::qWaitFor(
        [] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* f = qobject_cast<forms::FormularioPadrao*>(w); f && f->BuscaPendente())
                    return false;
            return true;
        },
        10000);
}

// The buttons a form offers now, shown and enabled, among Include, Alter, Delete, Confirm, Cancel
// and Exit (the older edition hides what it does not offer).
inline QList<int> Oferecidos(forms::FormularioPadrao& f) {
    QList<int> botoes;
    for (int b : {forms::BotaoIncluir, forms::BotaoAlterar, forms::BotaoExcluir,
                  forms::BotaoConfirmar, forms::BotaoCancelar, forms::BotaoSair})
        if (auto* botao = f.cmdBotoes(b); botao && !botao->isHidden() && botao->isEnabled())
            botoes << b;
    return botoes;
}

template <class Form = forms::FormularioPadrao>
class FormularioTest : public CoreTest {
protected:
    static constexpr int Sistema = 30;

    void SetUp() override {
        CoreTest::SetUp();
        EntraAdministrador();
    }

    void TearDown() override {
        form.reset();
        flushDeferredDeletes();
        CoreTest::TearDown();
    }

    // A restricted user: system level 3, the routine at `nivel`, and the given sub-routine and
    // attribute levels.
    void Restringe(int rotina, int nivel, std::initializer_list<std::pair<int, int>> subRotinas,
                   std::initializer_list<std::pair<int, int>> atributos = {}) {
        exec("UPDATE GrupoxSistema SET TipoAcesso = 3 WHERE CodGrupo = 1");
        exec(
            "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
            "VALUES (1, 30, ?, ?)",
            {rotina, nivel});
        for (auto [s, n] : subRotinas)
            exec("INSERT INTO GrupoxSubRotina VALUES (1, 30, ?, ?, ?)", {rotina, s, n});
        for (auto [a, n] : atributos)
            exec("INSERT INTO GrupoxAtributo VALUES (1, 30, ?, ?, ?)", {rotina, a, n});
    }

    // Opens the form as the main window does: rights loaded at login, then Exibir.
    template <class F>
    F& Abre(std::unique_ptr<F> proprio = nullptr) {
        CarregaDireitos(Sistema);
        F* f = proprio.release();
        if constexpr (std::is_default_constructible_v<F>)
            if (!f) f = new F();
        form.reset(f);
        form->DefinePausaBusca(10);
        form->setDeleteOnUnload(false);
        form->Exibir();
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form.get());
        return *f;
    }

    platform::ui::TextBox& txt(int i) { return *form->txtCampos(i); }

    // The texts of look-up list k, top to bottom.
    QStringList Lista(int k) const {
        QStringList itens;
        for (int i = 0; i < form->cmbTabelas(k)->listCount(); ++i)
            itens << form->cmbTabelas(k)->list(i);
        return itens;
    }
    // Types into look-up list k from empty, as the operator does, and waits for its search.
    QStringList Busca(int k, const QString& texto) {
        auto& lista = *form->cmbTabelas(k);
        lista.setFocus();
        lista.setText({});
        QTest::keyClicks(&lista, texto);
        EsperaBusca();
        return Lista(k);
    }

    // What is typed on a cleared filter line, and the query and report formula it gives.
    struct CasoFiltro {
        const char* descricao;
        std::function<void()> digita;
        QString query;
        QString formula;
    };
    void ConfereFiltros(const std::vector<CasoFiltro>& casos) {
        for (const CasoFiltro& c : casos) {
            SCOPED_TRACE(c.descricao);
            Clica(forms::BotaoFiltrar);
            Clica(forms::BotaoLimpar);
            c.digita();
            EXPECT_EQ(form->CriaQuery().toStdString(), c.query.toStdString());
            EXPECT_EQ(form->QueryDoCrystal().toStdString(), c.formula.toStdString());
            Clica(forms::BotaoCancelar);
        }
    }

    // An include filled by `preenche`, then one field typed over: the confirm refuses it with
    // the message, keeps the include and leaves the focus on that field.
    // A field chosen in a list (lista >= 0) takes its value as the list would write it, and the
    // focus goes to that list.
    struct CasoCampo {
        int campo;
        const char* valor;
        const char* mensagem;
        int lista = -1;
    };
    void ConfereChecagens(const std::function<void()>& preenche,
                          const std::vector<CasoCampo>& casos) {
        for (const CasoCampo& c : casos) {
            SCOPED_TRACE(c.mensagem);
            Clica(forms::BotaoIncluir);
            preenche();
            if (c.lista >= 0)
                form->AtribuiCampo(c.campo, QString::fromUtf8(c.valor));
            else
                retype(txt(c.campo), QString::fromUtf8(c.valor));
            dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
            Clica(forms::BotaoConfirmar);
            EXPECT_EQ(form->Rotina(), forms::Inclui);
            QWidget* campo =
                c.lista >= 0 ? static_cast<QWidget*>(form->cmbTabelas(c.lista)) : &txt(c.campo);
            EXPECT_TRUE(campo->hasFocus() || campo->isAncestorOf(QApplication::focusWidget()));
            Clica(forms::BotaoCancelar);
        }
    }
    bool Habilitado(int botao) { return form->cmdBotoes(botao)->isEnabled(); }
    void Clica(int botao) { form->cmdBotoes_Click(botao); }
    QVariant Valor(const QString& sql, const QVariantList& params = {}) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, params);
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }

    std::unique_ptr<Form> form;
};

}  // namespace testsupport

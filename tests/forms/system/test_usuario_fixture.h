#pragma once

// The users, groups and group members forms on a fresh database, opened as code that needs them
// opens them, by user 1 ("ana") of the administrators' group (group 1) unless a test restricts
// the group's rights first.
#include <QLineEdit>
#include <QTest>

#include "forms/pattern/FormularioPadrao.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class UsuariosTest : public FormularioTest<> {
protected:
    void Usuario(int codigo, const QString& login, const QString& nome) {
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (?, ?, ?)",
             {codigo, login, nome});
    }
    void Grupo(int codigo, const QString& nome) {
        exec("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (?, ?)", {codigo, nome});
    }
    void Membro(int grupo, int usuario, const QString& validade = QStringLiteral("2099-12-31")) {
        exec("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) VALUES (?, ?, ?)",
             {grupo, usuario, validade});
    }
    // The rights as the login loads them, for a form made by the test itself.
    void CarregaDireitos() {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        EXPECT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
    }
    qint64 Conta(const QString& sql, const QVariantList& params = {}) {
        return Valor(sql, params).toLongLong();
    }

    // The texts of one grid column, data rows only, as the operator reads them.
    static QStringList Coluna(const forms::FormularioPadrao& f, int coluna) {
        QStringList textos;
        const auto& g = *f.flxGrade();
        for (int r = g.fixedRows(); r < g.rows(); ++r) textos << g.textMatrix(r, coluna);
        return textos;
    }

    // Makes the row a click on the grid would make current.
    static void EscolheLinha(forms::FormularioPadrao& f, int linha) {
        auto& g = *f.flxGrade();
        const QRect celula = g.cellRect(linha, 0);
        ASSERT_FALSE(celula.isEmpty()) << "row " << linha << " is not shown";
        QWidget* alvo = g.childAt(celula.center());
        QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(&g, celula.center()));
    }

    // Makes the window the active one, as the operator's click on it does.
    static void Ativa(QWidget& janela) {
        QApplication::setActiveWindow(&janela);
        janela.activateWindow();
        (void)QTest::qWaitForWindowActive(&janela);
    }

    // Types into a look-up list and waits for its search to run.
    static void DigitaNaLista(platform::ui::ComboBox& lista, const QString& texto) {
        lista.setFocus();
        lista.lineEdit()->selectAll();
        QTest::keyClicks(&lista, texto);
        EsperaBusca();
    }
};

}  // namespace testsupport

#pragma once

// The menu and counter forms on a fresh database, opened as the main window opens them, by a
// user of the administrators' group unless a test restricts the rights first.
#include <QTest>
#include <memory>

#include "core/Globals.h"
#include "core/modDireitos.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Geometry.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class SistemaTest : public FormularioTest<> {
protected:
    // Table Menu holds only these entries: "Item 01".."Item nn", ids 1..n, keys "M01".."Mnn".
    void SoEntradas(int n) {
        exec("DELETE FROM Menu");
        for (int i = 1; i <= n; ++i)
            Entrada(i, QVariant(), QStringLiteral("Item %1").arg(i, 2, 10, QChar('0')),
                    QStringLiteral("M%1").arg(i, 2, 10, QChar('0')));
    }

    void Entrada(int id, const QVariant& pai, const QString& descricao, const QString& chave,
                 const QVariant& objeto = {}, int sistema = 30, const QVariant& rotina = {},
                 const QString& status = QStringLiteral("A")) {
        exec(
            "INSERT INTO Menu (IdMenu, IdMenuPai, Descricao, Menu, Objeto, CodSistema, "
            "CodRotina, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, pai, descricao, chave, objeto, sistema, rotina, status});
    }

    // Sizes the form so that exactly n data rows fit its grid (the panel is n + 1.33 rows high).
    void Linhas(int n) {
        form->resize(form->width(), 21 * n + 122);
        ASSERT_EQ(form->LinhasNaGrade(), n);
    }

    // The IdMenu (or any first column) of every data row shown, in grid order.
    QStringList Coluna(int c = 0) const {
        QStringList textos;
        auto* g = form->flxGrade();
        for (int r = g->fixedRows(); r < g->rows(); ++r) textos << g->textMatrix(r, c);
        return textos;
    }
    QStringList LinhaGrade(int r) const {
        QStringList textos;
        auto* g = form->flxGrade();
        for (int c = 0; c < g->cols(); ++c) textos << g->textMatrix(r, c);
        return textos;
    }

    // A click (or double click) on a data row, as the operator does.
    void ClicaLinha(int r, bool duplo = false) {
        auto* g = form->flxGrade();
        const QRect celula = g->cellRect(r, 0);
        ASSERT_FALSE(celula.isEmpty()) << "row " << r << " is not shown";
        QWidget* alvo = g->childAt(celula.center());
        const QPoint ponto = alvo->mapFrom(g, celula.center());
        QTest::mouseClick(alvo, Qt::LeftButton, {}, ponto);
        if (duplo) QTest::mouseDClick(alvo, Qt::LeftButton, {}, ponto);
    }

    // The grid row the field controls stand over (-1 out of view).
    int LinhaDosCampos(int campo) {
        QWidget* w = form->txtCampos(campo);
        const double topo = platform::ui::top(*w);
        return topo < 0 ? -1 : int(topo / 315);
    }
};

}  // namespace testsupport

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/frmOrdem.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"
#include "support/CoreFixture.h"

using core::frmOrdem;
namespace ui = platform::ui;

namespace {

const QString kBanco = "ID;IdBanco|Nome;Nome|Cód.Convênio;CodConvenio|Descrição;Descricao|";

QStringList Disponiveis(frmOrdem& janela) {
    QStringList itens;
    for (int i = 0; i < janela.LstCampos().count(); ++i)
        itens << janela.LstCampos().item(i)->text();
    return itens;
}

QStringList Grade(frmOrdem& janela) {
    QStringList linhas;
    ui::Grid& g = janela.GrdCampos();
    for (int r = 0; r < g.rows(); ++r)
        if (!g.textMatrix(r, 0).isEmpty()) linhas << g.textMatrix(r, 0) + "/" + g.textMatrix(r, 1);
    return linhas;
}

void Escolhe(frmOrdem& janela, const QString& legenda) {
    const auto achados = janela.LstCampos().findItems(legenda, Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1) << legenda.toStdString();
    janela.LstCampos().setCurrentItem(achados.first());
    janela.CmdOrdem(frmOrdem::Adicionar).click();
}

// Double-clicks the direction cell of a row, picks the direction and leaves the drop-down.
void MudaDirecao(frmOrdem& janela, int linha, const QString& direcao) {
    ui::Grid& g = janela.GrdCampos();
    const QRect celula = g.cellRect(linha, 1);
    ASSERT_FALSE(celula.isEmpty());
    QWidget* vista = g.view()->viewport();
    QTest::mouseDClick(vista, Qt::LeftButton, {}, vista->mapFrom(&g, celula.center()));
    ASSERT_TRUE(janela.CboOrdem().isVisible());
    janela.CboOrdem().setListIndex(janela.CboOrdem().findStringExact(direcao));
    janela.LstCampos().setFocus();  // the drop-down loses the focus and writes back
}

class OrdemTest : public testsupport::CoreTest {
protected:
    // Opens the chooser; the operator's steps run while it is on screen.
    void Abre(const QString& campos, const QString& ordem, const QString& tabela,
              std::function<void(frmOrdem&)> passos) {
        dialogs.answerModal(
            [&](QWidget&) {
                janela.show();
                QApplication::setActiveWindow(&janela);
                passos(janela);
                return 0;
            },
            "Selecionar Ordem");
        janela.Exibir(campos, ordem, tabela);
    }
    static QVariant Linha(const core::TabelaOrdens& t, int i, int c) {
        return t[size_t(i)][size_t(c)];
    }

    frmOrdem janela;
};

}  // namespace

TEST_F(OrdemTest, RoundTripFromColumnListToOrderAndBack) {
    Abre(kBanco, "", "CADBanco", [](frmOrdem& j) {
        EXPECT_EQ(Disponiveis(j), QStringList({"ID", "Nome", "Cód.Convênio", "Descrição"}));
        EXPECT_EQ(j.LstCampos().currentRow(), 0);
        EXPECT_FALSE(j.CmdOrdem(frmOrdem::Remover).isEnabled());
        Escolhe(j, "ID");
        Escolhe(j, "Cód.Convênio");
        MudaDirecao(j, 1, "Descendente");
        EXPECT_EQ(Grade(j), QStringList({"ID/Ascendente", "Cód.Convênio/Descendente"}));
        j.CmdOrdem(frmOrdem::Confirmar).click();
    });
    const QString ordem = janela.TextoOrdem();
    EXPECT_EQ(ordem, "Order By IdBanco ASC, CodConvenio DESC");
    auto crystal = janela.TextoCrystal();
    EXPECT_EQ(Linha(crystal, 0, 0), "{CADBanco.IdBanco}");
    EXPECT_EQ(Linha(crystal, 0, 1), "ASC");
    EXPECT_EQ(Linha(crystal, 1, 0), "{CADBanco.CodConvenio}");
    EXPECT_EQ(Linha(crystal, 1, 1), "DESC");
    for (int i = 2; i < 16; ++i) EXPECT_TRUE(Linha(crystal, i, 0).isNull()) << i;

    // The chooser reads its own text back; Cancel keeps what the opening read.
    Abre(kBanco, ordem, "CADBanco", [](frmOrdem& j) {
        EXPECT_EQ(j.Selecao(), QStringList({"ID+", "Cód.Convênio-"}));
        EXPECT_EQ(Disponiveis(j), QStringList({"Nome", "Descrição"}));
        j.GrdCampos().setRow(0);
        j.CmdOrdem(frmOrdem::Remover).click();
        j.CmdOrdem(frmOrdem::Cancelar).click();
    });
    EXPECT_EQ(janela.TextoOrdem(), ordem);
    EXPECT_EQ(janela.TextoCrystal(), crystal);
}

TEST_F(OrdemTest, ReadsTheCurrentOrderText) {
    struct Caso {
        const char* ordem;
        QStringList selecao;
        QStringList disponiveis;
        QString campo0;
    };
    const QList<Caso> casos = {
        {"order by nome desc, idbanco",
         {"Nome-", "ID+"},
         {"Cód.Convênio", "Descrição"},
         "{CADBanco.Nome}"},
        {"  Order By Descricao ASC  ",
         {"Descrição+"},
         {"ID", "Nome", "Cód.Convênio"},
         "{CADBanco.Descricao}"},
        {"Order By Sobrenome DESC, Nome DESC",
         {"Nome-"},
         {"ID", "Cód.Convênio", "Descrição"},
         "{CADBanco.Nome}"},
        {"Order By Nome, Nome DESC",
         {"Nome+"},
         {"ID", "Cód.Convênio", "Descrição"},
         "{CADBanco.Nome}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ordem);
        Abre(kBanco, c.ordem, "  CADBanco ", [&](frmOrdem& j) {
            EXPECT_EQ(j.Selecao(), c.selecao);
            EXPECT_EQ(Disponiveis(j), c.disponiveis);
            j.CmdOrdem(frmOrdem::Cancelar).click();
        });
        EXPECT_EQ(janela.TextoOrdem(), QString(c.ordem).trimmed());
        EXPECT_EQ(Linha(janela.TextoCrystal(), 0, 0), c.campo0);
    }
}

TEST_F(OrdemTest, RefusesAMalformedColumnList) {
    for (const QString campos : {"ID;IdBanco", "ID IdBanco|", "ID;IdBanco|Nome;Nome", ""}) {
        SCOPED_TRACE(campos.toStdString());
        dialogs.answerMessage(1, "Erro : Argumento 'Campos' Inválido.");
        janela.Exibir(campos, "Order By Nome", "CADBanco");
        EXPECT_EQ(janela.TextoOrdem(), "Order By Nome");
        for (int i = 0; i < 16; ++i) EXPECT_TRUE(Linha(janela.TextoCrystal(), i, 0).isNull());
        EXPECT_EQ(dialogs.last().icon, 48);
    }
}

TEST_F(OrdemTest, AddsUpToSixteenRemovesAndClears) {
    QString campos;
    for (int i = 1; i <= 17; ++i) campos += QStringLiteral("C%1;Col%1|").arg(i);
    Abre(campos, "", "T", [this](frmOrdem& j) {
        for (int i = 0; i < 16; ++i) j.CmdOrdem(frmOrdem::Adicionar).click();
        dialogs.answerMessage(1, "Somente 16 Campos São Permitidos P/ Seleção.");
        j.CmdOrdem(frmOrdem::Adicionar).click();
        EXPECT_EQ(j.Selecao().size(), 16);
        EXPECT_EQ(Disponiveis(j), QStringList({"C17"}));

        // Removing the second moves the third up and appends the caption at the end.
        j.GrdCampos().setRow(1);
        j.CmdOrdem(frmOrdem::Remover).click();
        EXPECT_EQ(j.GrdCampos().textMatrix(1, 0), "C3");
        EXPECT_EQ(j.GrdCampos().rows(), 16);
        EXPECT_EQ(Disponiveis(j), QStringList({"C17", "C2"}));

        j.CmdOrdem(frmOrdem::Limpar).click();
        EXPECT_TRUE(j.Selecao().isEmpty());
        EXPECT_TRUE(Grade(j).isEmpty());
        EXPECT_EQ(Disponiveis(j).size(), 17);
        for (int i = 0; i < 16; ++i) j.CmdOrdem(frmOrdem::Adicionar).click();
        EXPECT_EQ(j.Selecao().size(), 16);

        // Removing two of them empties their report rows at Confirm.
        for (int r : {0, 0}) {
            j.GrdCampos().setRow(r);
            j.CmdOrdem(frmOrdem::Remover).click();
        }
        j.CmdOrdem(frmOrdem::Confirmar).click();
    });
    EXPECT_TRUE(janela.TextoOrdem().startsWith("Order By Col3 ASC, Col4 ASC"));
    EXPECT_FALSE(Linha(janela.TextoCrystal(), 13, 0).isNull());
    EXPECT_TRUE(Linha(janela.TextoCrystal(), 14, 0).isNull());
}

TEST_F(OrdemTest, ConfirmWithoutColumnsStaysOpenAndDoubleClickOutsideADirectionDoesNothing) {
    Abre(kBanco, "", "CADBanco", [this](frmOrdem& j) {
        dialogs.answerMessage(1, "Não Existem Campos Selecionados !!");
        j.CmdOrdem(frmOrdem::Confirmar).click();
        EXPECT_TRUE(j.isVisible());

        Escolhe(j, "Nome");
        ui::Grid& g = j.GrdCampos();
        QWidget* vista = g.view()->viewport();
        for (auto [linha, coluna] : {std::pair{0, 0}, std::pair{3, 1}}) {
            QTest::mouseDClick(vista, Qt::LeftButton, {},
                               vista->mapFrom(&g, g.cellRect(linha, coluna).center()));
            EXPECT_FALSE(j.CboOrdem().isVisible()) << linha << "," << coluna;
        }
        j.CmdOrdem(frmOrdem::Cancelar).click();
    });
    EXPECT_EQ(janela.TextoOrdem(), "");
    EXPECT_FALSE(janela.isVisible());
}

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "core/frmCaixaMensagem.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTestSupport.h"

using namespace platform::ui;
using core::frmCaixaMensagem;

namespace {

// Lays the message out with the window's own measures, as the presenter does.
bool Prepara(frmCaixaMensagem& janela, const QString& texto, int icon, int buttons,
             int defaultButton = 0) {
    const MessageRequest pedido{texto, icon, buttons, defaultButton, "Quendra"};
    const auto plano =
        core::PlanejaCaixaMensagem(pedido, janela.MedeTexto(texto), janela.MedidasTela());
    return plano && janela.Aplica(*plano);
}

QStringList Dicas(const QList<CommandButton*>& botoes) {
    QStringList dicas;
    for (const CommandButton* botao : botoes) dicas << botao->toolTip();
    return dicas;
}

}  // namespace

TEST(frmCaixaMensagem, ShowsTheButtonsOfTheSetInOrderAndAnswersTheOneClicked) {
    frmCaixaMensagem janela;
    ASSERT_TRUE(Prepara(janela, "Deseja salvar as alterações ?", 32, 3, 256));
    ASSERT_TRUE(uitest::showActive(janela));

    EXPECT_EQ(janela.windowTitle(), "Quendra");
    EXPECT_EQ(Dicas(janela.BotoesVisiveis()), (QStringList{"Sim", "Não", "Cancelar"}));
    EXPECT_EQ(janela.focusWidget(), janela.CmdResposta(7)) << "default 256 is the second";
    for (CommandButton* botao : janela.BotoesVisiveis()) {
        EXPECT_FALSE(botao->icon().isNull());
        EXPECT_TRUE(botao->text().isEmpty());
        EXPECT_EQ(botao->width(), toPixelsX(405));
        EXPECT_EQ(top(*botao), 790);
    }
    EXPECT_TRUE(janela.ImgIcone(32)->isVisible());
    EXPECT_FALSE(janela.ImgIcone(48)->isVisible());
    EXPECT_EQ(left(*janela.ImgIcone(32)), 180);
    EXPECT_EQ(left(janela.LblTextoMsg()), 790);
    EXPECT_EQ(top(janela.LblTextoMsg()), 260);
    EXPECT_EQ(janela.LblTextoMsg().text(), "Deseja salvar as alterações ?");
    EXPECT_FALSE(janela.Resposta());

    QTest::mouseClick(janela.CmdResposta(6), Qt::LeftButton);
    EXPECT_EQ(janela.Resposta(), MsgAnswer::Yes);
    EXPECT_FALSE(janela.isVisible());

    janela.EscondeControles();
    EXPECT_TRUE(janela.BotoesVisiveis().isEmpty());
    EXPECT_TRUE(janela.LblTextoMsg().isHidden());
    EXPECT_TRUE(janela.ImgIcone(32)->isHidden());
}

TEST(frmCaixaMensagem, EachButtonSetShowsItsButtons) {
    const QList<QStringList> esperados{{"Confirmar"},
                                       {"Confirmar", "Cancelar"},
                                       {"Anular", "Repetir", "Ignorar"},
                                       {"Sim", "Não", "Cancelar"},
                                       {"Sim", "Não"},
                                       {"Repetir", "Cancelar"}};
    frmCaixaMensagem janela;
    for (int conjunto = 0; conjunto < esperados.size(); ++conjunto) {
        ASSERT_TRUE(Prepara(janela, "Texto", 0, conjunto));
        EXPECT_EQ(Dicas(janela.BotoesVisiveis()), esperados[conjunto]) << conjunto;
        janela.EscondeControles();
    }
}

TEST(frmCaixaMensagem, KeyboardMovesAmongTheButtonsAndOnlyAButtonAnswers) {
    frmCaixaMensagem janela;
    ASSERT_TRUE(Prepara(janela, "Erro de gravação", 16, 3));
    ASSERT_TRUE(uitest::showActive(janela));
    ASSERT_EQ(QApplication::focusWidget(), janela.CmdResposta(6));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible()) << "Escape does nothing";
    EXPECT_FALSE(janela.Resposta());

    // Tab order: Não, Sim, ..., Cancelar, Confirmar; hidden buttons are passed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdResposta(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdResposta(7));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(janela.Resposta(), MsgAnswer::No);
    EXPECT_FALSE(janela.isVisible());

    // Space presses the focused button too; a new plan empties the answer.
    janela.EscondeControles();
    ASSERT_TRUE(Prepara(janela, "Tentar de novo ?", 0, 5, 256));
    EXPECT_FALSE(janela.Resposta());
    ASSERT_TRUE(uitest::showActive(janela));
    ASSERT_EQ(QApplication::focusWidget(), janela.CmdResposta(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(janela.Resposta(), MsgAnswer::Cancel);
}

TEST(frmCaixaMensagem, WithoutADefaultTheFocusGoesToTheFirstButtonInTabOrder) {
    frmCaixaMensagem janela;
    ASSERT_TRUE(Prepara(janela, "Excluir ?", 32, 4, 768));
    ASSERT_TRUE(uitest::showActive(janela));
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdResposta(7));
    janela.close();
}

TEST(frmCaixaMensagem, ClosedWithoutAButtonLeavesTheAnswerEmpty) {
    frmCaixaMensagem janela;
    ASSERT_TRUE(Prepara(janela, "Sair do sistema ?", 32, 4));
    ASSERT_TRUE(uitest::showActive(janela));
    janela.close();
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(janela.Resposta());
}

TEST(frmCaixaMensagem, TextIsMeasuredWithinSixtyXWideAndThirtyLinesHigh) {
    frmCaixaMensagem janela;
    const core::MedidasTextoMsg curto = janela.MedeTexto("Registro gravado.");
    EXPECT_GT(curto.larguraLida, 0);
    EXPECT_LT(curto.larguraLida, curto.larguraMaxima);
    EXPECT_LT(curto.alturaLida, curto.alturaMaxima / 20);

    const QFontMetrics medidas(janela.LblTextoMsg().font());
    EXPECT_NEAR(curto.larguraMaxima, toTwipsX(medidas.horizontalAdvance(QString(60, 'X'))), 1);

    // One long line wraps at the maximum width onto several lines.
    const core::MedidasTextoMsg largo = janela.MedeTexto(QString("palavra ").repeated(60));
    EXPECT_EQ(largo.larguraLida, largo.larguraMaxima);
    EXPECT_GT(largo.alturaLida, 2 * curto.alturaLida);

    // CR LF parts lines; a hundred of them are taller than the window lets the label be.
    const core::MedidasTextoMsg alto = janela.MedeTexto(QString("linha\r\n").repeated(100));
    EXPECT_GT(alto.alturaLida, alto.alturaMaxima);
    ASSERT_TRUE(Prepara(janela, QString("linha\r\n").repeated(100), 48, 0));
    EXPECT_EQ(height(janela.LblTextoMsg()), alto.alturaMaxima);
}

TEST(frmCaixaMensagem, TextIsShownAsWrittenNeverAsMarkup) {
    frmCaixaMensagem janela;
    ASSERT_TRUE(Prepara(janela, "<b>Nome</b> inválido", 48, 0));
    EXPECT_EQ(janela.LblTextoMsg().textFormat(), Qt::PlainText);
    EXPECT_EQ(janela.LblTextoMsg().text(), "<b>Nome</b> inválido");
}

TEST(frmCaixaMensagem, ButtonPicturesComeFromTheImagesFolderWhenPresent) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Images"));
    QPixmap figura(24, 24);
    figura.fill(Qt::magenta);
    ASSERT_TRUE(figura.save(pasta.filePath("Images/MSGSIM.png")));

    platform::settings::setProgramFolder(pasta.path());
    frmCaixaMensagem janela;
    platform::settings::setProgramFolder({});

    EXPECT_EQ(janela.CmdResposta(6)->picture().size(), QSize(24, 24));
    EXPECT_EQ(janela.CmdResposta(6)->picture().toImage().pixelColor(12, 12), QColor(Qt::magenta));
    // The others keep the pictures of our own.
    EXPECT_NE(janela.CmdResposta(7)->picture().size(), QSize(24, 24));
    EXPECT_FALSE(janela.CmdResposta(7)->picture().isNull());
}

// The toolbar on a window of its own, as a small window that is no maintenance form builds it:
// its buttons, the sets per state and the Ctrl keys reach that window's dispatcher.
#include <QWidget>

#include "forms/pattern/BarraFerramentas.h"
#include "support/CoreFixture.h"

using namespace forms;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class BarraTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        barra.Monta(ferramentas, inferior, {BotaoAlterar}, {});
        barra.DefineDespachante([this](int b) { pressionados << b; });
    }
    int Tecla(char letra) {
        int k = platform::ui::KeyAscii::ctrl(letra);
        barra.Atalho(k, false);
        return k;
    }

    QWidget ferramentas, inferior;
    BarraFerramentas barra;
    QList<int> pressionados;
};

TEST_F(BarraTest, SetsPerStateAndKeysReachTheDispatcher) {
    ASSERT_TRUE(barra.Existe(BotaoConfirmar) && barra.Existe(BotaoSair));
    EXPECT_EQ(barra.Botao(BotaoConfirmar)->parentWidget(), &inferior);

    barra.Aplica({false, Paginacao, false, false, true});  // browsing a row
    EXPECT_TRUE(barra.Habilitado(BotaoAlterar));
    EXPECT_FALSE(barra.Habilitado(BotaoConfirmar));
    EXPECT_EQ(Tecla('U'), 0);  // the key is spent on its button
    EXPECT_EQ(pressionados, QList<int>{BotaoAlterar});

    barra.Aplica({true, Altera, false, false, true});  // editing
    EXPECT_FALSE(barra.Habilitado(BotaoAlterar));
    EXPECT_TRUE(barra.Habilitado(BotaoConfirmar) && barra.Habilitado(BotaoCancelar));
    Tecla('C');
    Tecla('X');
    EXPECT_EQ(pressionados, (QList<int>{BotaoAlterar, BotaoConfirmar, BotaoCancelar}));

    // Browsing again: a key of a right-bearing button the window lacks is refused; one of a
    // button without right (a page key) goes on to the control.
    barra.Aplica({false, Paginacao, false, false, true});
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar esta subrotina.");
    EXPECT_EQ(Tecla('I'), 0);
    EXPECT_EQ(Tecla('N'), platform::ui::KeyAscii::ctrl('N'));
    EXPECT_EQ(pressionados.size(), 3);
}

}  // namespace

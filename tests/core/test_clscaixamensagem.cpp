#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "core/ApresentadorMensagens.h"
#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/frmCaixaMensagem.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ScriptedDialogs.h"

using namespace platform::ui;
using core::BotaoPlanoMsg;
using core::MedidasTelaMsg;
using core::MedidasTextoMsg;
using core::PlanejaCaixaMensagem;

namespace {

MessageRequest Pedido(int icon, int buttons, int defaultButton = 0, const QString& text = "Texto") {
    return MessageRequest{text, icon, buttons, defaultButton, "Título"};
}

// 60 "X" are 6000 twips and 30 lines 5850 in these measures; the screen is 1280 x 960 pixels.
MedidasTextoMsg Texto(int largura, int altura) {
    return MedidasTextoMsg{6000, 5850, largura, altura};
}
const MedidasTelaMsg Tela{15, 15, 300, 19200, 14400};

}  // namespace

TEST(clsCaixaMensagem, AsksThroughTheSeamWithTheProgramTitleWhenNoneIsGiven) {
    ScopedDialogScript dialogs;
    const QString tituloAntes = core::gTitulo;
    core::gTitulo = "Quendra Teste";
    dialogs.answerMessage(MsgAnswer::No, "Excluir").answerMessage(MsgAnswer::Ok);

    EXPECT_EQ(core::Msg().Mensagem("Excluir o registro ?", 32, 4, 256), MsgAnswer::No);
    EXPECT_EQ(core::Msg().Mensagem(QVariant(42), 48, 0, 0, "Aviso"), MsgAnswer::Ok);
    core::gTitulo = tituloAntes;

    ASSERT_EQ(dialogs.shown().size(), 2);
    const ShownDialog& pergunta = dialogs.shown()[0];
    EXPECT_EQ(pergunta.text, "Excluir o registro ?");
    EXPECT_EQ(pergunta.icon, 32);
    EXPECT_EQ(pergunta.buttons, 4);
    EXPECT_EQ(pergunta.defaultButton, 256);
    EXPECT_EQ(pergunta.title, "Quendra Teste");
    EXPECT_EQ(dialogs.shown()[1].text, "42");
    EXPECT_EQ(dialogs.shown()[1].title, "Aviso");
}

// ---- the layout plan ----

struct CasoPlano {
    const char* nome;
    int icon, buttons, defaultButton;
    int larguraLida, alturaLida;
    int textoEsquerda, textoLargura, textoAltura;
    QList<int> botoes;  // indices left to right
    int padrao;         // position of the default entry, -1 for none
    QList<int> esquerdas;
    int topo;
    int conteudoLargura, conteudoAltura;
};

class PlanoCaixaMensagem : public testing::TestWithParam<CasoPlano> {};

TEST_P(PlanoCaixaMensagem, PlacesTextIconAndButtons) {
    const CasoPlano& c = GetParam();
    const auto plano = PlanejaCaixaMensagem(Pedido(c.icon, c.buttons, c.defaultButton),
                                            Texto(c.larguraLida, c.alturaLida), Tela);
    ASSERT_TRUE(plano);
    EXPECT_EQ(plano->textoEsquerda, c.textoEsquerda);
    EXPECT_EQ(plano->textoTopo, 260);
    EXPECT_EQ(plano->textoLargura, c.textoLargura);
    EXPECT_EQ(plano->textoAltura, c.textoAltura);
    EXPECT_EQ(plano->icone, c.icon);
    QList<int> indices, esquerdas;
    int padrao = -1;
    for (qsizetype i = 0; i < plano->botoes.size(); ++i) {
        const BotaoPlanoMsg& botao = plano->botoes[i];
        indices << botao.indice;
        esquerdas << botao.esquerda;
        EXPECT_EQ(botao.topo, c.topo);
        if (botao.padrao) {
            EXPECT_EQ(padrao, -1) << "two defaults";
            padrao = static_cast<int>(i);
        }
    }
    EXPECT_EQ(indices, c.botoes);
    EXPECT_EQ(padrao, c.padrao);
    EXPECT_EQ(esquerdas, c.esquerdas);
    EXPECT_EQ(plano->conteudoLargura, c.conteudoLargura);
    EXPECT_EQ(plano->conteudoAltura, c.conteudoAltura);
    EXPECT_EQ(plano->janelaLargura, c.conteudoLargura + 30);
    EXPECT_EQ(plano->janelaAltura, c.conteudoAltura + 330);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanoCaixaMensagem,
    testing::Values(
        // A short warning: button below the icon, content as high as icon and button.
        CasoPlano{"aviso", 48, 0, 0, 1200, 195, 790, 1200, 195, {1}, 0, {882}, 790, 2170, 1375},
        CasoPlano{"pergunta",
                  32,
                  4,
                  0,
                  3000,
                  195,
                  790,
                  3000,
                  195,
                  {6, 7},
                  0,
                  {1515, 2050},
                  790,
                  3970,
                  1375},
        // Without an icon the buttons come 130 below the text.
        CasoPlano{"sem icone",
                  0,
                  1,
                  0,
                  2000,
                  390,
                  180,
                  2000,
                  390,
                  {1, 2},
                  0,
                  {710, 1245},
                  780,
                  2360,
                  1365},
        // Text taller than the icon pushes the buttons down.
        CasoPlano{"texto alto",
                  16,
                  5,
                  256,
                  3000,
                  600,
                  790,
                  3000,
                  600,
                  {4, 2},
                  1,
                  {1515, 2050},
                  990,
                  3970,
                  1575},
        // Wider than 60 X and taller than 30 lines: cut to both.
        CasoPlano{"texto longo",
                  64,
                  2,
                  512,
                  7000,
                  9000,
                  790,
                  6000,
                  5850,
                  {3, 4, 5},
                  2,
                  {2747, 3282, 3817},
                  6240,
                  6970,
                  6825},
        // The row is wider than the text: it starts at the margin and widens the window.
        CasoPlano{"tres botoes",
                  0,
                  3,
                  256,
                  100,
                  195,
                  180,
                  100,
                  195,
                  {6, 7, 2},
                  1,
                  {180, 715, 1250},
                  585,
                  1835,
                  1170},
        CasoPlano{"512 com dois",
                  32,
                  4,
                  512,
                  3000,
                  195,
                  790,
                  3000,
                  195,
                  {6, 7},
                  0,
                  {1515, 2050},
                  790,
                  3970,
                  1375},
        CasoPlano{
            "256 com um", 48, 0, 256, 1200, 195, 790, 1200, 195, {1}, 0, {882}, 790, 2170, 1375},
        CasoPlano{"padrao fora",
                  32,
                  4,
                  768,
                  3000,
                  195,
                  790,
                  3000,
                  195,
                  {6, 7},
                  -1,
                  {1515, 2050},
                  790,
                  3970,
                  1375}),
    [](const testing::TestParamInfo<CasoPlano>& info) {
        std::string nome = info.param.nome;
        std::replace(nome.begin(), nome.end(), ' ', '_');
        return nome;
    });

TEST(PlanoCaixaMensagem, CentresTheWindowOnTheScreen) {
    const auto plano = PlanejaCaixaMensagem(Pedido(48, 0), Texto(1200, 195), Tela);
    ASSERT_TRUE(plano);
    EXPECT_EQ(plano->janelaEsquerda, (19200 - 2200) / 2);
    EXPECT_EQ(plano->janelaTopo, 6347);  // (14400 - 1705) / 2 rounded down
    EXPECT_EQ(plano->iconeEsquerda, 180);
    EXPECT_EQ(plano->iconeTopo, 180);
    EXPECT_EQ(plano->titulo, "Título");
    EXPECT_EQ(plano->texto, "Texto");
}

TEST(PlanoCaixaMensagem, RefusesValuesTheWindowDoesNotKnow) {
    for (const MessageRequest& pedido : {Pedido(0, 16), Pedido(0, 6), Pedido(0, -1), Pedido(8, 0),
                                         Pedido(64 + 16, 0), Pedido(0, 0, 70000), Pedido(70000, 0)})
        EXPECT_FALSE(PlanejaCaixaMensagem(pedido, Texto(1000, 195), Tela))
            << pedido.icon << "/" << pedido.buttons << "/" << pedido.defaultButton;
}

// ---- the presenter ----

namespace {

// The presenter with a screen to wait on: the modal show runs `acao` instead, and the system's
// box records what it was asked and answers `respostaSistema`.
class ApresentadorDeTeste : public core::ApresentadorMensagens {
public:
    std::function<void(core::frmCaixaMensagem&)> acao;
    QList<MessageRequest> caixasDoSistema;
    int respostaSistema = MsgAnswer::Ok;
    Pointer ponteiroDuranteExibicao = Pointer::Hourglass;
    QList<int> visiveisDuranteExibicao;

protected:
    bool TelaDisponivel() const override { return true; }
    void ExibeModal(core::frmCaixaMensagem& janela) override {
        ponteiroDuranteExibicao = mousePointer();
        for (CommandButton* botao : janela.BotoesVisiveis())
            visiveisDuranteExibicao << botao->objectName().section('_', 1).toInt();
        janela.show();
        if (acao) acao(janela);
        if (janela.isVisible()) janela.hide();
    }
    int CaixaDoSistema(const MessageRequest& pedido) override {
        caixasDoSistema << pedido;
        return respostaSistema;
    }
};

bool ControlesEscondidos(core::frmCaixaMensagem& janela) {
    if (!janela.LblTextoMsg().isHidden() || !janela.BotoesVisiveis().isEmpty()) return false;
    for (int icone : {16, 32, 48, 64})
        if (!janela.ImgIcone(icone)->isHidden()) return false;
    return true;
}

}  // namespace

TEST(ApresentadorMensagens, AnswersThePressedButtonAndLeavesTheWindowEmpty) {
    ApresentadorDeTeste apresentador;
    apresentador.acao = [](core::frmCaixaMensagem& janela) { janela.CmdResposta(7)->click(); };
    setMousePointer(Pointer::Hourglass);
    const int resposta = apresentador.message(Pedido(32, 4));
    EXPECT_EQ(mousePointer(), Pointer::Hourglass) << "the caller's pointer comes back";
    setMousePointer(Pointer::Default);

    EXPECT_EQ(resposta, MsgAnswer::No);
    EXPECT_EQ(apresentador.ponteiroDuranteExibicao, Pointer::Default);
    EXPECT_EQ(apresentador.visiveisDuranteExibicao, (QList<int>{6, 7}));
    EXPECT_TRUE(apresentador.caixasDoSistema.isEmpty());
    EXPECT_FALSE(apresentador.Janela().isVisible());
    EXPECT_TRUE(ControlesEscondidos(apresentador.Janela()));

    // The next message starts from an empty window and an empty answer.
    apresentador.acao = [](core::frmCaixaMensagem& janela) { janela.CmdResposta(1)->click(); };
    EXPECT_EQ(apresentador.message(Pedido(0, 0)), MsgAnswer::Ok);
    EXPECT_EQ(apresentador.visiveisDuranteExibicao, (QList<int>{6, 7, 1}));
}

TEST(ApresentadorMensagens, AMessageAskedWhileOneIsOnScreenGoesToTheSystemBox) {
    ApresentadorDeTeste apresentador;
    apresentador.respostaSistema = MsgAnswer::Ok;
    int respostaInterna = 0;
    apresentador.acao = [&](core::frmCaixaMensagem& janela) {
        respostaInterna = apresentador.message(Pedido(48, 0, 0, "Tempo esgotado"));
        EXPECT_EQ(apresentador.Janela().BotoesVisiveis().size(), 2) << "the first stays intact";
        EXPECT_FALSE(janela.LblTextoMsg().isHidden());
        janela.CmdResposta(6)->click();
    };
    EXPECT_EQ(apresentador.message(Pedido(32, 4)), MsgAnswer::Yes);
    EXPECT_EQ(respostaInterna, MsgAnswer::Ok);
    ASSERT_EQ(apresentador.caixasDoSistema.size(), 1);
    EXPECT_EQ(apresentador.caixasDoSistema[0].text, "Tempo esgotado");
}

struct CasoFechada {
    int buttons;
    int respostaSistema;
    int esperada;
    bool caixaDoSistema;
};

class JanelaFechadaSemResposta : public testing::TestWithParam<CasoFechada> {};

// Closing the window is never a Yes: a set with Cancel answers Cancel, OK alone answers OK, and
// the others ask the system's box.
TEST_P(JanelaFechadaSemResposta, NeverCountsAsYes) {
    const CasoFechada& c = GetParam();
    ApresentadorDeTeste apresentador;
    apresentador.respostaSistema = c.respostaSistema;
    apresentador.acao = [](core::frmCaixaMensagem& janela) { janela.close(); };
    const int resposta = apresentador.message(Pedido(32, c.buttons));
    EXPECT_EQ(resposta, c.esperada);
    EXPECT_NE(resposta, MsgAnswer::Yes);
    ASSERT_EQ(apresentador.caixasDoSistema.size(), c.caixaDoSistema ? 1 : 0);
    if (c.caixaDoSistema) {
        EXPECT_EQ(apresentador.caixasDoSistema[0].text, "Texto");
        EXPECT_EQ(apresentador.caixasDoSistema[0].buttons, c.buttons);
    }
    EXPECT_TRUE(ControlesEscondidos(apresentador.Janela()));
}

INSTANTIATE_TEST_SUITE_P(Casos, JanelaFechadaSemResposta,
                         testing::Values(CasoFechada{3, 0, MsgAnswer::Cancel, false},
                                         CasoFechada{1, 0, MsgAnswer::Cancel, false},
                                         CasoFechada{5, 0, MsgAnswer::Cancel, false},
                                         CasoFechada{0, 0, MsgAnswer::Ok, false},
                                         CasoFechada{4, MsgAnswer::No, MsgAnswer::No, true},
                                         CasoFechada{2, MsgAnswer::Abort, MsgAnswer::Abort, true}));

TEST(ApresentadorMensagens, ValuesTheWindowDoesNotKnowGoToTheSystemBoxCombined) {
    ApresentadorDeTeste apresentador;
    apresentador.acao = [](core::frmCaixaMensagem&) { ADD_FAILURE() << "window shown"; };
    apresentador.respostaSistema = MsgAnswer::Ok;
    EXPECT_EQ(apresentador.message(Pedido(0, 16, 0, "Sem botões")), MsgAnswer::Ok);
    ASSERT_EQ(apresentador.caixasDoSistema.size(), 1);
    EXPECT_EQ(apresentador.caixasDoSistema[0].text, "Sem botões");
    EXPECT_EQ(apresentador.caixasDoSistema[0].title, "Título");
    EXPECT_TRUE(ControlesEscondidos(apresentador.Janela()));
}

TEST(ApresentadorMensagens, SystemBoxReadsTheCombinedValues) {
    // The real fallback on the offscreen platform: nobody can answer, so the safe answer.
    core::ApresentadorMensagens apresentador;
    EXPECT_EQ(apresentador.message(Pedido(0, 16)), MsgAnswer::Ok);  // 16 is the stop icon there
    EXPECT_EQ(apresentador.message(Pedido(32, 4)), MsgAnswer::No);
    EXPECT_EQ(apresentador.message(Pedido(32, 3)), MsgAnswer::Cancel);
}

namespace {

// Only the screen is pretended: the window really goes modal and a timer presses its button.
class ApresentadorModal : public core::ApresentadorMensagens {
protected:
    bool TelaDisponivel() const override { return true; }
};

}  // namespace

TEST(ApresentadorMensagens, ModalWindowAnswersTheButtonPressedWithTheKeyboard) {
    ApresentadorModal apresentador;
    bool focoNoPadrao = false;
    QTimer pressiona;
    pressiona.setInterval(10);
    QObject::connect(&pressiona, &QTimer::timeout, [&] {
        auto* janela = qobject_cast<core::frmCaixaMensagem*>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) return;
        pressiona.stop();
        focoNoPadrao = janela->focusWidget() == janela->CmdResposta(7);
        janela->CmdResposta(7)->click();
    });
    pressiona.start();
    // Never hangs: a window still open after five seconds is closed (and the test fails).
    QTimer::singleShot(5000, [] {
        if (QWidget* janela = QApplication::activeModalWidget()) janela->close();
    });
    EXPECT_EQ(apresentador.message(Pedido(32, 4, 256, "Confirma a exclusão ?")), MsgAnswer::No);
    EXPECT_TRUE(focoNoPadrao);
    EXPECT_FALSE(apresentador.Janela().isVisible());
}

TEST(InstalacaoCaixaMensagem, ReplacesThePresenterWhileItLives) {
    ScopedDialogScript dialogs;
    {
        auto instalacao = core::InstalaCaixaMensagem();
        EXPECT_EQ(&dialogPresenter(), &instalacao->Apresentador());
        // Offscreen the program's window cannot wait: the system box's safe answer, never Yes.
        EXPECT_EQ(core::Msg().Mensagem("Continua ?", 32, 4), MsgAnswer::No);
    }
    EXPECT_EQ(&dialogPresenter(), &dialogs);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

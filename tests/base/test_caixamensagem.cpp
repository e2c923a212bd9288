#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/CaixaMensagem.h"
#include "base/frmMsgBox.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FormDriver.h"

using nelmara::CaixaMensagem;
using nelmara::frmMsgBox;
namespace Resposta = nelmara::RespostaMsgBox;

namespace {

class CaixaMensagemTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(dialogs.pending(), 0) << "answers queued for boxes that never came";
        frmMsgBox::CloseOpenBox();
        testsupport::flushDeferredDeletes();
    }

    // The next modal box is answered by what the action does to it, on screen.
    void responde(std::function<void(frmMsgBox&)> acao, const QString& trecho = {}) {
        dialogs.answerModal(
            [acao](QWidget& janela) {
                auto& caixa = static_cast<frmMsgBox&>(janela);
                caixa.show();
                acao(caixa);
                return 0;
            },
            trecho);
    }

    static QStringList botoesVisiveis(const frmMsgBox& caixa) {
        QStringList r;
        for (auto* botao : caixa.cmdButton)
            if (botao->isVisibleTo(&caixa)) r << botao->text();
        return r;
    }

    static void tica(frmMsgBox& caixa, int vezes) {
        for (int i = 0; i < vezes; ++i) caixa.Timer1_Timer();
    }

    platform::ui::ScopedDialogScript dialogs;
    CaixaMensagem caixaMensagem;
};

TEST_F(CaixaMensagemTest, DefaultMessageHasOneOkAndTheCloseGlyph) {
    const std::pair<std::function<void(frmMsgBox&)>, int> respostas[] = {
        {[](frmMsgBox& c) { testsupport::press(*c.cmdButton[0]); }, Resposta::Ok},
        {[](frmMsgBox& c) { QTest::keyClick(&c, Qt::Key_Escape); }, Resposta::Ok},
        {[](frmMsgBox& c) { QTest::mouseClick(c.imgClose, Qt::LeftButton); }, Resposta::Nenhuma},
    };
    for (const auto& [acao, esperada] : respostas) {
        responde(
            [&acao = acao](frmMsgBox& c) {
                EXPECT_EQ(botoesVisiveis(c), QStringList{"Ok"});
                EXPECT_TRUE(c.imgClose->isVisibleTo(&c));
                EXPECT_EQ(c.lblTitle->text(), "");
                EXPECT_EQ(c.IconeExibido(), 0);
                EXPECT_EQ(c.txtMessage->text(), "Salvar & sair");  // the ampersand as itself
                acao(c);
            },
            "Salvar & sair");
        EXPECT_EQ(caixaMensagem.Mensagem("Salvar & sair"), esperada);
    }
}

TEST_F(CaixaMensagemTest, YesNoQuestionMustBeAnsweredWithAButton) {
    responde([](frmMsgBox& c) {
        ASSERT_TRUE(testsupport::showActive(c));
        EXPECT_EQ(c.lblTitle->text(), "Question?");
        EXPECT_EQ(botoesVisiveis(c), (QStringList{"Yes", "No"}));
        EXPECT_TRUE(c.cmdButton[1]->hasFocus());  // the second button is the default
        EXPECT_FALSE(c.imgClose->isVisibleTo(&c));
        EXPECT_EQ(c.Segundos(), 0);  // the seconds given are dropped
        EXPECT_FALSE(c.Timer1->isActive());
        QTest::keyClick(&c, Qt::Key_Escape);  // does nothing
        EXPECT_TRUE(c.isVisible());
        testsupport::press(*c.cmdButton[1]);
    });
    EXPECT_EQ(
        caixaMensagem.Mensagem(
            "Continuar?", nelmara::vbSimNao + nelmara::vbQuestao + nelmara::vbDefaultBotao2, "", 5),
        Resposta::Nao);
}

TEST_F(CaixaMensagemTest, APlainAnswerCountsOnlyWhenItIsAButtonOfTheBox) {
    // 0 is a box closed without an answer: it never stands for Yes.
    const std::pair<int, int> casos[] = {{Resposta::Sim, Resposta::Sim},
                                         {Resposta::Nao, Resposta::Nao},
                                         {0, 0},
                                         {Resposta::Ok, 0},
                                         {Resposta::Repete, 0}};
    for (const auto& [roteiro, esperada] : casos) {
        dialogs.answerModal(roteiro, "Apagar?");
        EXPECT_EQ(frmMsgBox::SMessageModal("Apagar?", 36), esperada) << roteiro;
    }
}

TEST_F(CaixaMensagemTest, CountdownNamesTheSecondsLeftAndClosesWithoutAnswer) {
    struct Caso {
        int estilo;
        QString titulo;
        int segundos;
        QStringList titulos;  // shown at the start and after each tick before the last
        QStringList botoes;
    };
    const Caso casos[] = {
        {nelmara::vbCancelaRepeteIgnora,
         "Aviso",
         5,
         {"Aviso -5", "Aviso -4", "Aviso -3", "Aviso -2", "Aviso -1"},
         {"Abort", "Retry", "Ignore"}},
        {0, "", 3, {"3", "2", "1"}, {"Ok"}},
        {nelmara::vbInformacao, "", 2, {"Information -2", "Information -1"}, {"Ok"}},
        {0, "Fim", -2, {"Fim"}, {"Ok"}},  // no number, closed at the first tick
    };
    for (const Caso& caso : casos) {
        responde([&caso](frmMsgBox& c) {
            EXPECT_EQ(botoesVisiveis(c), caso.botoes);
            EXPECT_TRUE(c.Timer1->isActive());
            for (const QString& titulo : caso.titulos) {
                EXPECT_EQ(c.lblTitle->text(), titulo);
                tica(c, 1);
            }
            EXPECT_TRUE(c.Fechada());
        });
        EXPECT_EQ(frmMsgBox::SMessageModal("Contando", caso.estilo, caso.titulo, caso.segundos), 0)
            << caso.titulo.toStdString();
    }
}

TEST_F(CaixaMensagemTest, HelpButtonAnswersEightAndWidensTheBox) {
    responde([](frmMsgBox& c) {
        EXPECT_EQ(botoesVisiveis(c), (QStringList{"Ok", "HELP"}));
        EXPECT_GE(c.width(), 210 + 65 + 15);
        testsupport::press(*c.cmdButton[3]);
    });
    EXPECT_EQ(caixaMensagem.Mensagem("?", nelmara::vbMsgBoxHelpBotao), nelmara::vbHelpBotao);
}

TEST_F(CaixaMensagemTest, WidthFitsTheTextBetweenItsLimits) {
    const QString longo = QString("palavra ").repeated(60);
    const std::tuple<QString, QString, int, double, double> casos[] = {
        {"curto", "", 500, 1500, 1500},
        {"curto", "", -1, 1500, 1500},
        {longo, "", -1, 5000, 5000},
        {"curto", QString("Título muito comprido ").repeated(8), 500, 5001, 99999},
    };
    for (const auto& [texto, titulo, largura, minimo, maximo] : casos) {
        responde([&, &texto = texto, minimo = minimo, maximo = maximo](frmMsgBox& c) {
            const double w = platform::ui::width(c);
            EXPECT_GE(w, minimo - 15) << texto.size();
            EXPECT_LE(w, maximo + 15) << texto.size();
            c.imgClose_MouseUp();
        });
        frmMsgBox::SMessageModal(texto, 0, titulo, 0, true, true, largura);
    }
    // The long text wraps onto several lines inside the box.
    responde([](frmMsgBox& c) {
        EXPECT_GT(c.txtMessage->height(), 3 * c.txtMessage->fontMetrics().height());
        EXPECT_LE(c.txtMessage->x() + c.txtMessage->width(), c.width());
        EXPECT_GE(c.height(), c.cmdButton[0]->y() + c.cmdButton[0]->height());
        c.imgClose_MouseUp();
    });
    frmMsgBox::SMessageModal(longo);
}

TEST_F(CaixaMensagemTest, WaitBoxStaysUntilTheNextMessage) {
    EXPECT_EQ(caixaMensagem.Mensagem("Gerando...", nelmara::icoHourglass_i, "", 0, false, true, -1,
                                     "Tahoma", false),
              0);
    QPointer<frmMsgBox> espera = frmMsgBox::Aberta();
    ASSERT_TRUE(espera);
    EXPECT_TRUE(espera->isVisible());
    EXPECT_EQ(espera->lblTitle->text(), "Working.. Please Wait");
    EXPECT_TRUE(botoesVisiveis(*espera).isEmpty());
    EXPECT_FALSE(espera->imgClose->isVisibleTo(espera));

    responde([&espera](frmMsgBox& c) {
        EXPECT_NE(&c, espera.data());
        EXPECT_TRUE(!espera || !espera->isVisible());
        testsupport::press(*c.cmdButton[0]);
    });
    EXPECT_EQ(caixaMensagem.Mensagem("Pronto."), Resposta::Ok);
    testsupport::flushDeferredDeletes();
    EXPECT_FALSE(espera);
}

TEST_F(CaixaMensagemTest, NonModalOkBoxClosesOnItsButton) {
    frmMsgBox::SMessage("Impresso.", nelmara::vbOkBotao);
    QPointer<frmMsgBox> caixa = frmMsgBox::Aberta();
    ASSERT_TRUE(caixa);
    EXPECT_EQ(botoesVisiveis(*caixa), QStringList{"Ok"});
    testsupport::press(*caixa->cmdButton[0]);
    EXPECT_EQ(frmMsgBox::Aberta(), nullptr);
    testsupport::flushDeferredDeletes();
    EXPECT_FALSE(caixa);
}

TEST_F(CaixaMensagemTest, ANewBoxCountsItsOwnSecondsFromZero) {
    frmMsgBox::SMessage("Primeira", 0, "Um", 5);
    tica(*frmMsgBox::Aberta(), 2);
    EXPECT_EQ(frmMsgBox::Aberta()->lblTitle->text(), "Um -3");
    frmMsgBox::SMessage("Segunda", 0, "Dois", 3);
    frmMsgBox* segunda = frmMsgBox::Aberta();
    EXPECT_EQ(segunda->Ticks(), 0);
    EXPECT_EQ(segunda->lblTitle->text(), "Dois -3");
    tica(*segunda, 3);
    EXPECT_EQ(frmMsgBox::Aberta(), nullptr);
}

TEST_F(CaixaMensagemTest, InputBoxGivesTheTypedTextOnlyOnOk) {
    struct Caso {
        std::function<void(frmMsgBox&)> acao;
        QString esperado;
    };
    const Caso casos[] = {
        {[](frmMsgBox& c) { testsupport::press(*c.cmdButton[0]); }, "padrão"},
        {[](frmMsgBox& c) {
             c.txtUserText->setFocus();
             QTest::keyClicks(c.txtUserText, "novo");  // replaces the selected default
             QTest::keyClick(c.txtUserText, Qt::Key_Return);
         },
         "novo"},
        {[](frmMsgBox& c) { testsupport::press(*c.cmdButton[1]); }, ""},
        {[](frmMsgBox& c) { QTest::keyClick(c.txtUserText, Qt::Key_Escape); }, ""},
        {[](frmMsgBox& c) { QTest::mouseClick(c.imgClose, Qt::LeftButton); }, ""},
    };
    for (const Caso& caso : casos) {
        responde([&caso](frmMsgBox& c) {
            ASSERT_TRUE(testsupport::showActive(c));
            EXPECT_TRUE(c.ModoEntrada());
            EXPECT_EQ(c.txtUserText->selectedText(), "padrão");
            EXPECT_EQ(botoesVisiveis(c), (QStringList{"Ok", "Cancel"}));
            caso.acao(c);
        });
        QString titulo;
        EXPECT_EQ(frmMsgBox::SInputBox("Nome:", titulo, "padrão"), caso.esperado);
        EXPECT_EQ(titulo, "Nelmara");  // an empty title becomes the library's
    }
}

TEST_F(CaixaMensagemTest, OwnerThatIsNoWindowIsRefused) {
    QWidget janela;
    QWidget* filho = new QWidget(&janela);
    EXPECT_EQ(caixaMensagem.Mensagem("x", 0, "", 0, true, true, -1, "Tahoma", true, filho), -1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

}  // namespace

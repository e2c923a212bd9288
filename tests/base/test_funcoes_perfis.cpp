// The routines the base library shares with the main program, run once with each profile: the
// same input, the main program's result beside the library's. What both do alike is tested
// with the main program's routines in tests/core.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "base/CaixaMensagem.h"
#include "base/Funcoes.h"
#include "base/frmMsgBox.h"
#include "base/modFuncoes.h"
#include "core/Globals.h"
#include "core/PerfilRotinas.h"
#include "core/modCampos.h"
#include "core/modCombos.h"
#include "core/modConversao.h"
#include "core/modIni.h"
#include "core/modLayout.h"
#include "core/modRegional.h"
#include "core/modValidacao.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TextBox.h"

namespace {

namespace ui = platform::ui;
namespace RespostaMsgBox = nelmara::RespostaMsgBox;
using nelmara::Funcoes;

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);

// The same call made under each profile.
struct Gemeos {
    const char* rotina;
    std::function<QString()> principal;
    std::function<QString()> biblioteca;
    QString esperadoPrincipal;
    QString esperadoBiblioteca;
};

// A text box after a focus or display format.
QString Formatado(const QString& texto, const std::function<void(ui::TextBox&)>& formato) {
    ui::TextBox caixa;
    caixa.setText(texto);
    formato(caixa);
    return caixa.text();
}

// Answers the library's message box (a modal window of the seam) with resposta, noting the
// icon it drew and its buttons.
struct CaixaVista {
    int icone = -1;
    int botoes = 0;  // buttons in use
};
ui::ScriptedDialogs::ModalAction RespondeCaixa(int resposta, CaixaVista* vista = nullptr) {
    return [=](QWidget& janela) {
        auto* caixa = qobject_cast<nelmara::frmMsgBox*>(&janela);
        if (caixa && vista) {
            vista->icone = caixa->IconeExibido();
            vista->botoes = 0;
            for (auto* botao : caixa->cmdButton)
                if (botao && !botao->isHidden()) ++vista->botoes;
        }
        return resposta;
    };
}

TEST(Perfis, ConversionsAndFormatsSideBySide) {
    core::RegionalForcado brasil(ptBR);
    // A backend whose LIKE takes other wildcards: the main program follows the connection.
    const QString like1 = core::OperLike1, like2 = core::OperLike2;
    core::OperLike1 = "*";
    core::OperLike2 = "?";
    const QDateTime dia(QDate(2024, 12, 31), QTime(13, 45));

    const Gemeos casos[] = {
        {"ParaSQLFmtData of no date", [] { return core::ParaSQLFmtData(QVariant("abc")); },
         [] { return Funcoes::ParaSQLFmtData(QVariant("abc")); }, "''", ""},
        {"ParaSQLFmtData of a null", [] { return core::ParaSQLFmtData(QVariant()); },
         [] { return Funcoes::ParaSQLFmtData(QVariant()); }, "''", ""},
        {"ParaSQLFmtData of a date and time", [&] { return core::ParaSQLFmtData(dia); },
         [&] { return Funcoes::ParaSQLFmtData(dia); }, "{d '2024-12-31'}", "{d '2024-12-31'}"},
        {"TrocaCoringas", [] { return core::TrocaCoringas("a*b?c"); },
         [] { return Funcoes::TrocaCoringas("a*b?c"); }, "a*b?c", "a%b_c"},
        {"TrocaCoringas without wildcards", [] { return core::TrocaCoringas("abc"); },
         [] { return Funcoes::TrocaCoringas("abc"); }, "abc", "abc"},
        {"CaracMaiFoco",
         [] { return Formatado("abc", [](ui::TextBox& t) { core::CaracMaiFoco(t, false); }); },
         [] { return Formatado("abc", [](ui::TextBox& t) { Funcoes::CaracMaiFoco(t, false); }); },
         "ABC", "abc"},
        {"CaracMaiFmt",
         [] { return Formatado("abç", [](ui::TextBox& t) { core::CaracMaiFmt(t, false); }); },
         [] { return Formatado("abç", [](ui::TextBox& t) { Funcoes::CaracMaiFmt(t, false); }); },
         "ABÇ", "abç"},
        {"CaracMaiFmt while filtering",
         [] { return Formatado("-abc", [](ui::TextBox& t) { core::CaracMaiFmt(t, true); }); },
         [] { return Formatado("-abc", [](ui::TextBox& t) { Funcoes::CaracMaiFmt(t, true); }); },
         "-", "-"},
    };
    for (const Gemeos& c : casos) {
        EXPECT_EQ(c.principal(), c.esperadoPrincipal) << c.rotina;
        EXPECT_EQ(c.biblioteca(), c.esperadoBiblioteca) << c.rotina;
    }
    core::OperLike1 = like1;
    core::OperLike2 = like2;
}

TEST(Perfis, CaracMaiKeyUpperCasesInBoth) {
    ui::TextBox caixa;
    EXPECT_EQ(core::CaracMaiKey(caixa, 'a', false), 'A');
    EXPECT_EQ(Funcoes::CaracMaiKey(caixa, 'a', false), 'A');
}

// Both profiles' settings files and message boxes, in a program folder of the test's own, with
// every dialog answered by the test.
class PerfisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
        nelmara::DefinePastaBiblioteca(pasta.path());
        dialogos.setUnansweredHandler([](const ui::ShownDialog& shown) {
            ADD_FAILURE() << "unexpected dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
    }
    void TearDown() override {
        EXPECT_EQ(dialogos.pending(), 0) << "answers queued for dialogs that never came";
        platform::settings::setProgramFolder(QString());
        nelmara::DefinePastaBiblioteca({});
    }

    bool Existe(const QString& nome) const {
        return QFile::exists(QDir(pasta.path()).filePath(nome));
    }

    QTemporaryDir pasta;
    ui::ScopedDialogScript dialogos;
};

TEST_F(PerfisTest, EachKeepsItsOwnSettingsFile) {
    core::GravaIni("Pasta Relatórios", "principal");
    Funcoes::GravaIni("pasta relatórios", " biblioteca ");

    EXPECT_TRUE(Existe("QuendraCTRL.INI"));
    EXPECT_TRUE(Existe("NelmaraCTRL.INI"));
    EXPECT_EQ(core::LeIni("PASTA RELATÓRIOS"), "principal");
    EXPECT_EQ(Funcoes::LeIni("Pasta Relatórios"), " biblioteca ");
    EXPECT_EQ(nelmara::ArquivoIni(), QDir(pasta.path()).filePath("NelmaraCTRL.INI"));

    // A key only the main program wrote is absent from the library's file.
    core::GravaIni("BACKIMAGE", "fundo.jpg");
    EXPECT_EQ(Funcoes::LeIni("BACKIMAGE"), "");

    // The library's file lies in the library's folder, wherever the host program runs from.
    QTemporaryDir biblioteca;
    nelmara::DefinePastaBiblioteca(biblioteca.path());
    EXPECT_EQ(Funcoes::LeIni("Pasta Relatórios"), "");
    Funcoes::GravaIni("Pasta Relatórios", "da biblioteca");
    EXPECT_TRUE(QFile::exists(QDir(biblioteca.path()).filePath("NelmaraCTRL.INI")));
    EXPECT_EQ(core::LeIni("Pasta Relatórios"), "principal");
    nelmara::DefinePastaBiblioteca({});
    EXPECT_EQ(nelmara::PastaBiblioteca(),
              QFileInfo(QString::fromLocal8Bit(NELMARA_FILE)).absolutePath());
}

TEST_F(PerfisTest, ChecksSpeakThroughTheirOwnMessageBox) {
    ui::TextBox campo;
    campo.setText("12345678");
    core::ColecaoChaves lista;
    lista.Adiciona("A", 0);

    // Each check fails on the same input under both profiles, with the same text.
    const std::pair<const char*, std::function<bool(const core::PerfilRotinas&)>> checagens[] = {
        {"Preenchido",
         [&](const core::PerfilRotinas& p) { return core::Preenchido(p, campo, "   ", "Nome"); }},
        {"NumeroMinMax",
         [&](const core::PerfilRotinas& p) {
             return core::NumeroMinMax(p, campo, "Quantidade", 1, 10);
         }},
        {"DataTeste",
         [&](const core::PerfilRotinas& p) { return core::DataTeste(p, campo, "Dia"); }},
        {"PesqLista",
         [&](const core::PerfilRotinas& p) {
             return core::PesqLista(p, campo, lista, "a", "Tipo");
         }},
        {"CEPTeste",
         [&](const core::PerfilRotinas& p) { return core::CEPTeste(p, campo, {}, "CEP"); }},
        {"CPFTeste",
         [&](const core::PerfilRotinas& p) { return core::CPFTeste(p, campo, {}, "CPF"); }},
    };
    for (const auto& [nome, checa] : checagens) {
        dialogos.clear();
        CaixaVista vista;
        dialogos.answerMessage(ui::MsgAnswer::Ok).answerModal(RespondeCaixa(1, &vista));
        EXPECT_FALSE(checa(core::PerfilPrincipal())) << nome;
        EXPECT_FALSE(checa(nelmara::PerfilBiblioteca())) << nome;
        ASSERT_EQ(dialogos.shown().size(), 2) << nome;
        const ui::ShownDialog principal = dialogos.shown().at(0);
        const ui::ShownDialog biblioteca = dialogos.shown().at(1);
        // The main program's box, with the exclamation; the library's own window, no icon.
        EXPECT_EQ(principal.kind, ui::DialogKind::Message) << nome;
        EXPECT_EQ(principal.icon, ui::MsgIcon::Exclamation) << nome;
        EXPECT_EQ(principal.buttons, ui::MsgButtons::OkOnly) << nome;
        EXPECT_EQ(biblioteca.kind, ui::DialogKind::Modal) << nome;
        EXPECT_EQ(biblioteca.text, principal.text) << nome;
        EXPECT_EQ(vista.icone, 0) << nome;
        EXPECT_EQ(vista.botoes, 1) << nome;
    }

    // The public class runs the library's.
    dialogos.clear();
    dialogos.answerModal(RespondeCaixa(1), "Quantidade");
    EXPECT_FALSE(Funcoes::NumeroMinMax(campo, "Quantidade", 1, 10));
    EXPECT_EQ(dialogos.last().kind, ui::DialogKind::Modal);
    EXPECT_EQ(dialogos.last().text,
              "O conteúdo do campo Quantidade deve ser menor ou igual a 10 !");
}

// A valid company number with its first check digit changed: the second still fits the correct
// first, so going on past the first question accepts the number.
const QString CGCPrimeiroErrado = "11.222.333/0001-91";

TEST_F(PerfisTest, CheckDigitQuestionClosedWithoutAnswer) {
    ui::TextBox campo;
    campo.setText(CGCPrimeiroErrado);
    // The library's box closed without a button (answer 0) is no "Yes": the number is refused.
    CaixaVista vista;
    dialogos.answerModal(RespondeCaixa(RespostaMsgBox::Nenhuma, &vista), "primeiro dígito");
    EXPECT_FALSE(Funcoes::CGCTeste(campo, {}, "CNPJ"));
    EXPECT_EQ(vista.icone, nelmara::vbQuestao);
    EXPECT_EQ(vista.botoes, 2);

    // The main program's rule is the same; its own box never answers 0, so a box that does
    // stands in for it.
    core::PerfilRotinas principal = core::PerfilPrincipal();
    principal.Mensagem = [](const QString&, int) { return 0; };
    EXPECT_FALSE(core::CGCTeste(principal, campo, {}, "CNPJ"));
}

TEST_F(PerfisTest, CheckDigitQuestionAnsweredAlike) {
    ui::TextBox campo;
    campo.setText(CGCPrimeiroErrado);
    for (const auto& [resposta, aceita] :
         {std::pair{ui::MsgAnswer::Yes, true}, std::pair{ui::MsgAnswer::No, false}}) {
        dialogos.clear();
        dialogos.answerMessage(resposta, "primeiro dígito")
            .answerModal(RespondeCaixa(resposta), "primeiro dígito");
        EXPECT_EQ(core::CGCTeste(campo, {}, "CNPJ"), aceita) << resposta;
        EXPECT_EQ(Funcoes::CGCTeste(campo, {}, "CNPJ"), aceita) << resposta;
        ASSERT_EQ(dialogos.shown().size(), 2);
        EXPECT_EQ(dialogos.shown().at(0).icon, ui::MsgIcon::Question);
        EXPECT_EQ(dialogos.shown().at(0).buttons, ui::MsgButtons::YesNo);
    }
}

TEST_F(PerfisTest, FillerFailureInTheProfilesBox) {
    ui::ComboBox combo;
    core::ColecaoChaves chaves;
    CaixaVista vista;
    dialogos.answerMessage(ui::MsgAnswer::Ok, "457").answerModal(RespondeCaixa(1, &vista), "457");
    core::LoadTabStr(combo, chaves, "A=Ativo;A=Outro");
    EXPECT_FALSE(Funcoes::LoadTabStr(combo, chaves, "A=Ativo;A=Outro"));
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown().at(0).text, dialogos.shown().at(1).text);
    EXPECT_EQ(dialogos.shown().at(0).icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(dialogos.shown().at(1).kind, ui::DialogKind::Modal);
    EXPECT_EQ(vista.icone, 0);
    // What was added before the failure stays, as in the main program.
    EXPECT_EQ(combo.listCount(), 2);

    // Success is not reported either: the result is false whatever happens.
    EXPECT_FALSE(Funcoes::LoadTabStr(combo, chaves, "A=Ativo;I=Inativo"));
    EXPECT_EQ(core::PesqColNr(chaves, "I"), 1);
}

// The bottom bar of a host form: toolbar buttons 0, 1 and 6 (one hidden) without confirm,
// cancel and exit, the panels and the vertical bar.
class FormHospede {
public:
    FormHospede() {
        for (int i = 0; i < 3; ++i) {
            auto* painel = new ui::PictureBox(&form);
            painel->setBorderStyle(0);
            picPaineis.add(i, painel);
        }
        picPaineis[1]->setParent(picPaineis[0]);
        for (int i : {0, 1, 6}) {
            auto* botao = new ui::CommandButton(picPaineis[2]);
            ui::setWidth(*botao, 1000);
            cmdBotoes.add(i, botao);
        }
        vscBarra = new ui::VScrollBar(&form);
        hscBarra = new ui::HScrollBar(&form);
        layout = {&form, &picPaineis, &cmdBotoes, nullptr, vscBarra, hscBarra};
        form.resize(ui::toPixelsX(6000), ui::toPixelsY(4500));
        ui::move(*picPaineis[0], 0, 0, 5000, 3000);
        ui::move(*picPaineis[1], 0, 0, 4500, 2000);
        ui::move(*picPaineis[2], 0, 3975, 5010, 525);
    }

    ui::Form form;
    ui::ControlArray<ui::PictureBox> picPaineis;
    ui::ControlArray<ui::CommandButton> cmdBotoes;
    ui::VScrollBar* vscBarra = nullptr;
    ui::HScrollBar* hscBarra = nullptr;
    core::FormularioLayout layout;
    qint32 Rolagem = 7;
};

TEST(Perfis, ButtonRowOfTheHostForm) {
    for (bool grade : {false, true}) {
        FormHospede f;
        f.cmdBotoes[1]->setVisible(false);
        for (int i : {0, 1, 6}) ui::setLeft(*f.cmdBotoes[i], 123);

        // The main program's rows need confirm, cancel and exit.
        EXPECT_FALSE(grade ? core::AjustaBotoesH(f.layout, f.Rolagem)
                           : core::AjustaBotoes(f.layout, f.Rolagem));
        EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[0]), 123);

        // The library centres the visible ones: 2 x (1000 + 10) on a bar 5010 wide.
        grade ? Funcoes::AjustaBotoesH(f.layout, f.Rolagem)
              : Funcoes::AjustaBotoes(f.layout, f.Rolagem);
        EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[0]), 1495) << grade;
        EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[6]), 2505) << grade;
        EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[1]), 123) << grade;
    }
}

TEST(Perfis, LibraryLeavesTheFormsPlaceToTheHost) {
    FormHospede f;
    ui::move(f.form, 300, 450, 6000, 4500);
    const QRect antes = f.form.geometry();
    qint32 alt = 9000, larg = 12000;
    Funcoes::AjustaFormulario(f.layout, alt, larg);
    EXPECT_EQ(f.form.geometry(), antes);
    EXPECT_EQ(alt, 9000);
    EXPECT_EQ(larg, 12000);
}

}  // namespace

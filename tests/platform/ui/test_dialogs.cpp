#include <gtest/gtest.h>

#include <QPrinter>

#include "UiTestSupport.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

namespace {

// Counts what reaches a presenter, to prove a script keeps dialogs away from it.
class CountingPresenter : public DialogPresenter {
public:
    int calls = 0;
    int message(const MessageRequest&) override { return ++calls, MsgAnswer::Ok; }
    std::optional<QString> input(const InputRequest&) override { return ++calls, std::nullopt; }
    QString openFile(const FileRequest&) override { return ++calls, QString(); }
    QString saveFile(const FileRequest&) override { return ++calls, QString(); }
    QString chooseFolder(const FolderRequest&) override { return ++calls, QString(); }
    bool choosePrinter(QPrinter&, const QString&) override { return ++calls, false; }
    int runModal(QWidget&, const QString&) override { return ++calls, 0; }
};

class Script : public testing::Test {
protected:
    void SetUp() override {
        script.setUnansweredHandler([this](const ShownDialog& shown) { unanswered << shown; });
    }
    ScopedDialogScript script;
    QList<ShownDialog> unanswered;
};

}  // namespace

TEST(DialogValues, ButtonSetsAnswersOnCloseAndSafeAnswers) {
    using namespace MsgAnswer;
    struct Row {
        int buttons;
        QList<int> answers;
        int onClose;
        int safe;
    };
    const Row rows[] = {{MsgButtons::OkOnly, {Ok}, Ok, Ok},
                        {MsgButtons::OkCancel, {Ok, Cancel}, Cancel, Cancel},
                        {MsgButtons::AbortRetryIgnore, {Abort, Retry, Ignore}, 0, Abort},
                        {MsgButtons::YesNoCancel, {Yes, No, Cancel}, Cancel, Cancel},
                        {MsgButtons::YesNo, {Yes, No}, 0, No},
                        {MsgButtons::RetryCancel, {Retry, Cancel}, Cancel, Cancel},
                        {16, {}, 0, Ok}};
    for (const Row& row : rows) {
        EXPECT_EQ(messageButtons(row.buttons), row.answers) << row.buttons;
        EXPECT_EQ(closeAnswer(row.buttons), row.onClose) << row.buttons;
        EXPECT_EQ(safeAnswer(row.buttons), row.safe) << row.buttons;
    }
    EXPECT_EQ(answerCaption(No), "Não");
    EXPECT_EQ(answerCaption(Abort), "Anular");
    EXPECT_EQ(toQtFileFilter("Texto (*.txt)|*.txt|Imagens|*.bmp;*.jpg"),
              "Texto (*.txt) (*.txt);;Imagens (*.bmp *.jpg)");
}

TEST_F(Script, AnswersComeInOrderAndEveryDialogIsRecorded) {
    QCoreApplication::setApplicationName("QuendraTests");
    script.answerMessage(MsgAnswer::Yes, "Confirma")
        .answerMessage(MsgAnswer::Ok)
        .answerInput(QStringLiteral("42"), "Quantidade");
    EXPECT_EQ(msgBox("Confirma a exclusão?", MsgIcon::Question, MsgButtons::YesNo,
                     MsgDefault::Second, "Bancos"),
              MsgAnswer::Yes);
    EXPECT_EQ(msgBox("Gravado.", MsgIcon::Information), MsgAnswer::Ok);
    EXPECT_EQ(inputBox("Quantidade:", "Lote", "1"), QStringLiteral("42"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(unanswered.isEmpty());

    ASSERT_EQ(script.shown().size(), 3);
    const ShownDialog& question = script.shown()[0];
    EXPECT_EQ(question.kind, DialogKind::Message);
    EXPECT_EQ(question.title, "Bancos");
    EXPECT_EQ(question.text, "Confirma a exclusão?");
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MsgDefault::Second);
    EXPECT_EQ(question.answer, MsgAnswer::Yes);
    EXPECT_TRUE(question.scripted);
    EXPECT_EQ(script.shown()[1].title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(script.last().defaultText, "1");
    EXPECT_TRUE(script.wasShown("Gravado"));
    EXPECT_FALSE(script.wasShown("Erro"));
}

TEST_F(Script, AnUnansweredDialogIsReportedAndGetsTheSafeAnswerAtOnce) {
    EXPECT_EQ(msgBox("Excluir?", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(msgBox("Erro grave", MsgIcon::Stop, MsgButtons::AbortRetryIgnore), MsgAnswer::Abort);
    EXPECT_EQ(inputBox("Nome:"), std::nullopt);
    EXPECT_EQ(getOpenFileName({"Abrir", "/tmp", "Todos|*.*", {}}), "");
    ASSERT_EQ(unanswered.size(), 4);
    EXPECT_EQ(unanswered[0].text, "Excluir?");
    EXPECT_FALSE(unanswered[0].scripted);
    EXPECT_FALSE(unanswered[0].problem.isEmpty());
    EXPECT_EQ(unanswered[3].kind, DialogKind::OpenFile);
}

TEST_F(Script, AnAnswerThatDoesNotFitStaysQueuedForTheDialogItWasMeantFor) {
    script.answerMessage(MsgAnswer::Yes, "Confirma");
    EXPECT_EQ(msgBox("Campo obrigatório", MsgIcon::Exclamation), MsgAnswer::Ok);
    EXPECT_EQ(inputBox("Confirma?"), std::nullopt);  // another kind
    EXPECT_EQ(msgBox("Confirma?", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::Yes);
    ASSERT_EQ(unanswered.size(), 2);
    EXPECT_TRUE(unanswered[0].problem.contains("Confirma"));
    EXPECT_TRUE(unanswered[1].problem.contains("message box"));

    script.answerMessage(MsgAnswer::Yes);  // not a button of an OK box
    EXPECT_EQ(msgBox("Aviso"), MsgAnswer::Ok);
    EXPECT_EQ(unanswered.size(), 3);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(Script, FileFolderPrinterAndModalAnswers) {
    script.answerSaveFile("/tmp/out.txt")
        .answerOpenFile({})
        .answerFolder("/tmp/remessas")
        .answerPrinter(true, [](QPrinter& printer) { printer.setCopyCount(3); })
        .answerPrinter(false);
    EXPECT_EQ(getSaveFileName({"Salvar", "/tmp", "Texto|*.txt", "out.txt"}), "/tmp/out.txt");
    EXPECT_EQ(script.last().filter, "Texto|*.txt");
    EXPECT_EQ(getOpenFileName({"Abrir", "/tmp", {}, {}}), "");  // cancelled
    EXPECT_EQ(getFolder({"Pasta", "/"}), "/tmp/remessas");
    QPrinter printer;
    EXPECT_TRUE(choosePrinter(printer, "Imprimir"));
    EXPECT_EQ(printer.copyCount(), 3);
    EXPECT_FALSE(choosePrinter(printer));
    EXPECT_TRUE(unanswered.isEmpty());
}

TEST_F(Script, AModalWindowIsDrivenByItsActionAndDialogsItRaisesComeAfterIt) {
    Form dialog;
    dialog.setCaption("Senha");
    auto* password = new TextBox(&dialog);
    auto* ok = new CommandButton("OK", &dialog);
    QObject::connect(ok, &QPushButton::clicked, [&] {
        if (password->text().isEmpty()) msgBox("Informe a senha.");
        dialog.hideForm();
    });
    script
        .answerModal(
            [&](QWidget& window) {
                EXPECT_EQ(&window, &dialog);
                ok->click();  // first without a password
                password->setText("abc");
                ok->click();
                return 1;
            },
            "Senha")
        .answerMessage(MsgAnswer::Ok, "senha");
    EXPECT_EQ(dialog.showModal(), 1);
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].kind, DialogKind::Modal);
    EXPECT_EQ(script.shown()[0].title, "Senha");
    EXPECT_EQ(script.shown()[0].answer, 1);
    EXPECT_EQ(script.shown()[1].text, "Informe a senha.");
    EXPECT_TRUE(unanswered.isEmpty());
}

TEST(DialogSeam, ScriptReplacesThePresenterOnlyForItsLifetime) {
    CountingPresenter counting;
    DialogPresenter* before = setDialogPresenter(&counting);
    {
        ScopedDialogScript script;
        script.setUnansweredHandler([](const ShownDialog&) {});
        EXPECT_EQ(&dialogPresenter(), &script);
        msgBox("a");
        inputBox("b");
        QWidget window;
        runModal(window);
        EXPECT_EQ(counting.calls, 0);
        EXPECT_EQ(script.shown().size(), 3);
    }
    EXPECT_EQ(&dialogPresenter(), &counting);
    msgBox("c");
    EXPECT_EQ(counting.calls, 1);
    setDialogPresenter(before);
}

TEST(DialogSeam, TheRealPresenterNeverBlocksWithoutAScreen) {
    DialogPresenter* before = setDialogPresenter(nullptr);
    DefaultDialogPresenter real;
    setMousePointer(Pointer::Hourglass);
    EXPECT_EQ(real.message({"Sem tela", MsgIcon::Question, MsgButtons::YesNoCancel, 0, "T"}),
              MsgAnswer::Cancel);
    EXPECT_EQ(real.input({"Nome", "T", "x"}), std::nullopt);
    QWidget window;
    EXPECT_EQ(real.runModal(window, "janela"), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(mousePointer(), Pointer::Hourglass);  // the caller's pointer is left as it was
    setMousePointer(Pointer::Default);
    setDialogPresenter(before);
}

TEST(DialogSeam, NewScriptsStartWithTheDefaultUnansweredHandler) {
    QStringList reported;
    ScriptedDialogs::setDefaultUnansweredHandler(
        [&](const ShownDialog& shown) { reported << shown.text; });
    {
        ScopedDialogScript script;
        msgBox("Sem resposta");
    }
    ScriptedDialogs::setDefaultUnansweredHandler({});
    EXPECT_EQ(reported, QStringList{"Sem resposta"});
}

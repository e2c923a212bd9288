#pragma once

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "platform/ui/Dialogs.h"

namespace platform::ui {

// What a scripted presenter was asked to show, and what it answered.
struct ShownDialog {
    DialogKind kind = DialogKind::Message;
    QString title;
    QString text;  // message text, input prompt, or the description of a modal window
    int icon = MsgIcon::None;
    int buttons = MsgButtons::OkOnly;
    int defaultButton = MsgDefault::First;
    QString defaultText;  // default of an input box; starting folder of file and folder dialogs
    QString filter;       // file dialogs
    int answer = 0;       // message answer, modal result; printer: Ok or Cancel
    std::optional<QString> textAnswer;  // input text, file or folder path; nullopt = cancelled
    bool scripted = false;              // answered from the script, not with the safe answer
    QString problem;                    // why the script could not answer, empty when it did
};

// A presenter for tests: answers are queued in the order the dialogs will come, and every dialog
// is recorded. A dialog that the next queued answer does not fit (another kind, or its text and
// title lack the expected fragment), or that finds the queue empty, never blocks: it is recorded
// with the problem, the unanswered handler is called and the safe answer is given (safeAnswer()
// for a message box, cancel for everything else). An answer that did not fit stays queued.
class ScriptedDialogs : public DialogPresenter {
public:
    using UnansweredHandler = std::function<void(const ShownDialog&)>;
    using ModalAction = std::function<int(QWidget&)>;
    using PrinterSetup = std::function<void(QPrinter&)>;

    ScriptedDialogs();

    // `expect`, when not empty, must occur in the dialog's text or title.
    ScriptedDialogs& answerMessage(int answer, const QString& expect = {});
    ScriptedDialogs& answerInput(std::optional<QString> text, const QString& expect = {});
    // An empty path cancels.
    ScriptedDialogs& answerOpenFile(const QString& path, const QString& expect = {});
    ScriptedDialogs& answerSaveFile(const QString& path, const QString& expect = {});
    ScriptedDialogs& answerFolder(const QString& path, const QString& expect = {});
    ScriptedDialogs& answerPrinter(bool accept, PrinterSetup setup = {},
                                   const QString& expect = {});
    // The action runs while the window would be on screen (it may type, press buttons, hide the
    // window) and returns the modal result.
    ScriptedDialogs& answerModal(ModalAction action, const QString& expect = {});
    ScriptedDialogs& answerModal(int result, const QString& expect = {});

    void setUnansweredHandler(UnansweredHandler handler);
    // The handler every scripted presenter made from now on starts with (the test support makes
    // it a test failure); without one, an unanswered dialog is logged as a warning.
    static void setDefaultUnansweredHandler(UnansweredHandler handler);

    const QList<ShownDialog>& shown() const { return shown_; }
    // The last dialog shown; a default record when none was.
    ShownDialog last() const;
    // Whether any dialog shown so far had the fragment in its text or title.
    bool wasShown(const QString& fragment) const;
    int pending() const { return static_cast<int>(queue_.size()); }
    // Drops the queued answers and the record.
    void clear();

    int message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    QString chooseFolder(const FolderRequest& request) override;
    bool choosePrinter(QPrinter& printer, const QString& title) override;
    int runModal(QWidget& window, const QString& description) override;
    // Opens nothing: records the page (kind Browser, text the URL) and answers that it opened.
    bool openInBrowser(const QUrl& url) override;

private:
    struct Answer {
        DialogKind kind = DialogKind::Message;
        QString expect;
        int code = 0;
        std::optional<QString> text;
        ModalAction action;
        PrinterSetup printerSetup;
    };

    ScriptedDialogs& enqueue(Answer answer);
    // The next answer when it fits the dialog; otherwise notes the problem in `shown`.
    std::optional<Answer> take(ShownDialog& shown);
    QString pathAnswer(ShownDialog shown);
    void finish(qsizetype index);

    std::deque<Answer> queue_;
    QList<ShownDialog> shown_;
    UnansweredHandler unanswered_;
};

// Installs a ScriptedDialogs for its lifetime and puts the previous presenter back after.
class ScopedDialogScript : public ScriptedDialogs {
public:
    ScopedDialogScript();
    ~ScopedDialogScript() override;
    ScopedDialogScript(const ScopedDialogScript&) = delete;
    ScopedDialogScript& operator=(const ScopedDialogScript&) = delete;

private:
    DialogPresenter* previous_;
};

}  // namespace platform::ui

#include "platform/ui/ScriptedDialogs.h"

#include <QUrl>
#include <QWidget>
#include <QtGlobal>

namespace platform::ui {

namespace {

bool mentions(const ShownDialog& shown, const QString& fragment) {
    return shown.text.contains(fragment) || shown.title.contains(fragment);
}

ScriptedDialogs::UnansweredHandler& defaultUnanswered() {
    static ScriptedDialogs::UnansweredHandler handler;
    return handler;
}

void warnUnanswered(const ShownDialog& shown) {
    qWarning("platform::ui: unanswered %s \"%s\": %s (%s)", qPrintable(dialogKindName(shown.kind)),
             qPrintable(shown.title), qPrintable(shown.text), qPrintable(shown.problem));
}

}  // namespace

ScriptedDialogs::ScriptedDialogs()
    : unanswered_(defaultUnanswered() ? defaultUnanswered() : UnansweredHandler(warnUnanswered)) {}

void ScriptedDialogs::setDefaultUnansweredHandler(UnansweredHandler handler) {
    defaultUnanswered() = std::move(handler);
}

ScriptedDialogs& ScriptedDialogs::enqueue(Answer answer) {
    queue_.push_back(std::move(answer));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerMessage(int answer, const QString& expect) {
    return enqueue({DialogKind::Message, expect, answer, {}, {}, {}});
}

ScriptedDialogs& ScriptedDialogs::answerInput(std::optional<QString> text, const QString& expect) {
    return enqueue({DialogKind::Input, expect, 0, std::move(text), {}, {}});
}

ScriptedDialogs& ScriptedDialogs::answerOpenFile(const QString& path, const QString& expect) {
    return enqueue({DialogKind::OpenFile, expect, 0, path, {}, {}});
}

ScriptedDialogs& ScriptedDialogs::answerSaveFile(const QString& path, const QString& expect) {
    return enqueue({DialogKind::SaveFile, expect, 0, path, {}, {}});
}

ScriptedDialogs& ScriptedDialogs::answerFolder(const QString& path, const QString& expect) {
    return enqueue({DialogKind::Folder, expect, 0, path, {}, {}});
}

ScriptedDialogs& ScriptedDialogs::answerPrinter(bool accept, PrinterSetup setup,
                                                const QString& expect) {
    return enqueue({DialogKind::Printer,
                    expect,
                    accept ? MsgAnswer::Ok : MsgAnswer::Cancel,
                    {},
                    {},
                    std::move(setup)});
}

ScriptedDialogs& ScriptedDialogs::answerModal(ModalAction action, const QString& expect) {
    return enqueue({DialogKind::Modal, expect, 0, {}, std::move(action), {}});
}

ScriptedDialogs& ScriptedDialogs::answerModal(int result, const QString& expect) {
    return enqueue({DialogKind::Modal, expect, result, {}, {}, {}});
}

void ScriptedDialogs::setUnansweredHandler(UnansweredHandler handler) {
    unanswered_ = std::move(handler);
}

ShownDialog ScriptedDialogs::last() const {
    return shown_.isEmpty() ? ShownDialog{} : shown_.last();
}

bool ScriptedDialogs::wasShown(const QString& fragment) const {
    for (const ShownDialog& shown : shown_)
        if (mentions(shown, fragment)) return true;
    return false;
}

void ScriptedDialogs::clear() {
    queue_.clear();
    shown_.clear();
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(ShownDialog& shown) {
    if (queue_.empty()) {
        shown.problem = QStringLiteral("no answer was queued");
        return std::nullopt;
    }
    const Answer& next = queue_.front();
    if (next.kind != shown.kind) {
        shown.problem =
            QStringLiteral("the next queued answer is for a %1").arg(dialogKindName(next.kind));
        return std::nullopt;
    }
    if (!next.expect.isEmpty() && !mentions(shown, next.expect)) {
        shown.problem = QStringLiteral("the next queued answer expects \"%1\"").arg(next.expect);
        return std::nullopt;
    }
    Answer answer = std::move(queue_.front());
    queue_.pop_front();
    shown.scripted = true;
    return answer;
}

// Records the dialog and reports it when the script could not answer it.
void ScriptedDialogs::finish(qsizetype index) {
    const ShownDialog shown = shown_.at(index);
    if (!shown.scripted && unanswered_) unanswered_(shown);
}

int ScriptedDialogs::message(const MessageRequest& request) {
    ShownDialog shown;
    shown.kind = DialogKind::Message;
    shown.title = request.title;
    shown.text = request.text;
    shown.icon = request.icon;
    shown.buttons = request.buttons;
    shown.defaultButton = request.defaultButton;
    shown.answer = safeAnswer(request.buttons);
    if (auto answer = take(shown)) {
        if (messageButtons(request.buttons).contains(answer->code)) {
            shown.answer = answer->code;
        } else {
            shown.scripted = false;
            shown.problem = QStringLiteral("the queued answer %1 is not a button of this box")
                                .arg(answer->code);
        }
    }
    shown_.append(shown);
    finish(shown_.size() - 1);
    return shown.answer;
}

std::optional<QString> ScriptedDialogs::input(const InputRequest& request) {
    ShownDialog shown;
    shown.kind = DialogKind::Input;
    shown.title = request.title;
    shown.text = request.prompt;
    shown.defaultText = request.defaultText;
    if (auto answer = take(shown)) shown.textAnswer = answer->text;
    shown_.append(shown);
    finish(shown_.size() - 1);
    return shown.textAnswer;
}

QString ScriptedDialogs::pathAnswer(ShownDialog shown) {
    if (auto answer = take(shown); answer && answer->text && !answer->text->isEmpty())
        shown.textAnswer = answer->text;
    shown_.append(shown);
    finish(shown_.size() - 1);
    return shown.textAnswer.value_or(QString());
}

QString ScriptedDialogs::openFile(const FileRequest& request) {
    ShownDialog shown;
    shown.kind = DialogKind::OpenFile;
    shown.title = request.title;
    shown.text = request.fileName;
    shown.defaultText = request.folder;
    shown.filter = request.filter;
    return pathAnswer(shown);
}

QString ScriptedDialogs::saveFile(const FileRequest& request) {
    ShownDialog shown;
    shown.kind = DialogKind::SaveFile;
    shown.title = request.title;
    shown.text = request.fileName;
    shown.defaultText = request.folder;
    shown.filter = request.filter;
    return pathAnswer(shown);
}

QString ScriptedDialogs::chooseFolder(const FolderRequest& request) {
    ShownDialog shown;
    shown.kind = DialogKind::Folder;
    shown.title = request.title;
    shown.defaultText = request.folder;
    return pathAnswer(shown);
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer, const QString& title) {
    ShownDialog shown;
    shown.kind = DialogKind::Printer;
    shown.title = title;
    shown.answer = MsgAnswer::Cancel;
    if (auto answer = take(shown)) {
        shown.answer = answer->code;
        if (answer->code == MsgAnswer::Ok && answer->printerSetup) answer->printerSetup(printer);
    }
    shown_.append(shown);
    finish(shown_.size() - 1);
    return shown.answer == MsgAnswer::Ok;
}

bool ScriptedDialogs::openInBrowser(const QUrl& url) {
    ShownDialog shown;
    shown.kind = DialogKind::Browser;
    shown.text = url.toString();
    shown.answer = MsgAnswer::Ok;
    shown.scripted = true;
    shown_.append(shown);
    return true;
}

int ScriptedDialogs::runModal(QWidget& window, const QString& description) {
    ShownDialog shown;
    shown.kind = DialogKind::Modal;
    shown.title = window.windowTitle();
    shown.text = description;
    std::optional<Answer> answer = take(shown);
    // Recorded before the action runs, so dialogs the action raises come after it.
    shown_.append(shown);
    const qsizetype index = shown_.size() - 1;
    finish(index);
    if (!answer) return 0;
    const int result = answer->action ? answer->action(window) : answer->code;
    shown_[index].answer = result;
    return result;
}

ScopedDialogScript::ScopedDialogScript() : previous_(setDialogPresenter(this)) {}

ScopedDialogScript::~ScopedDialogScript() { setDialogPresenter(previous_); }

}  // namespace platform::ui

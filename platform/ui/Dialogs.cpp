#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringList>

#include "platform/ui/MousePointer.h"

namespace platform::ui {

QString dialogKindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Message:
            return QStringLiteral("message box");
        case DialogKind::Input:
            return QStringLiteral("input box");
        case DialogKind::OpenFile:
            return QStringLiteral("open-file dialog");
        case DialogKind::SaveFile:
            return QStringLiteral("save-file dialog");
        case DialogKind::Folder:
            return QStringLiteral("folder dialog");
        case DialogKind::Printer:
            return QStringLiteral("printer dialog");
        case DialogKind::Browser:
            return QStringLiteral("browser");
        case DialogKind::Modal:
            return QStringLiteral("modal window");
    }
    return {};
}

QList<int> messageButtons(int buttons) {
    using namespace MsgAnswer;
    switch (buttons) {
        case MsgButtons::OkOnly:
            return {Ok};
        case MsgButtons::OkCancel:
            return {Ok, Cancel};
        case MsgButtons::AbortRetryIgnore:
            return {Abort, Retry, Ignore};
        case MsgButtons::YesNoCancel:
            return {Yes, No, Cancel};
        case MsgButtons::YesNo:
            return {Yes, No};
        case MsgButtons::RetryCancel:
            return {Retry, Cancel};
        default:
            return {};
    }
}

int closeAnswer(int buttons) {
    const QList<int> answers = messageButtons(buttons);
    if (answers.contains(MsgAnswer::Cancel)) return MsgAnswer::Cancel;
    if (answers == QList<int>{MsgAnswer::Ok}) return MsgAnswer::Ok;
    return 0;
}

int safeAnswer(int buttons) {
    const QList<int> answers = messageButtons(buttons);
    for (int answer : {MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Abort})
        if (answers.contains(answer)) return answer;
    return MsgAnswer::Ok;
}

QString answerCaption(int answer) {
    switch (answer) {
        case MsgAnswer::Ok:
            return QStringLiteral("OK");
        case MsgAnswer::Cancel:
            return QStringLiteral("Cancelar");
        case MsgAnswer::Abort:
            return QStringLiteral("Anular");
        case MsgAnswer::Retry:
            return QStringLiteral("Repetir");
        case MsgAnswer::Ignore:
            return QStringLiteral("Ignorar");
        case MsgAnswer::Yes:
            return QStringLiteral("Sim");
        case MsgAnswer::No:
            return QStringLiteral("Não");
        default:
            return {};
    }
}

QString toQtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return result.join(QStringLiteral(";;"));
}

namespace {

// Dialogs show the arrow even while the caller has the hourglass up, and give it back after.
class ArrowWhileShown {
public:
    ArrowWhileShown() : saved_(mousePointer()) {
        if (saved_ != Pointer::Default) setMousePointer(Pointer::Arrow);
    }
    ~ArrowWhileShown() { setMousePointer(saved_); }
    ArrowWhileShown(const ArrowWhileShown&) = delete;
    ArrowWhileShown& operator=(const ArrowWhileShown&) = delete;

private:
    Pointer saved_;
};

void warnUnanswerable(DialogKind kind, const QString& title, const QString& text) {
    qWarning("platform::ui: %s \"%s\" shown with no screen to answer it: %s",
             qPrintable(dialogKindName(kind)), qPrintable(title), qPrintable(text));
}

QMessageBox::Icon qtIcon(int icon) {
    switch (icon) {
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Watches a modal window and ends the local loop when it is hidden.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : loop_(loop) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isVisible())
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

DialogPresenter* installed = nullptr;

QString orApplicationTitle(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

}  // namespace

bool DefaultDialogPresenter::canBlock() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int DefaultDialogPresenter::message(const MessageRequest& request) {
    QList<int> answers = messageButtons(request.buttons);
    // A value that names no button set still gets an answer: the OK box.
    const int buttons = answers.isEmpty() ? MsgButtons::OkOnly : request.buttons;
    if (answers.isEmpty()) answers = {MsgAnswer::Ok};
    if (!canBlock()) {
        warnUnanswerable(DialogKind::Message, request.title, request.text);
        return safeAnswer(buttons);
    }
    ArrowWhileShown arrow;
    QMessageBox box(qtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QHash<QAbstractButton*, int> answerOf;
    QList<QPushButton*> pushButtons;
    for (int answer : answers) {
        // Only OK and Cancel carry roles: any other role would let Escape answer No or Ignore.
        const QMessageBox::ButtonRole role = answer == MsgAnswer::Cancel ? QMessageBox::RejectRole
                                             : answer == MsgAnswer::Ok   ? QMessageBox::AcceptRole
                                                                         : QMessageBox::ActionRole;
        QPushButton* button = box.addButton(answerCaption(answer), role);
        answerOf.insert(button, answer);
        pushButtons << button;
    }
    qsizetype defaultIndex = request.defaultButton == MsgDefault::Second  ? 1
                             : request.defaultButton == MsgDefault::Third ? 2
                                                                          : 0;
    if (defaultIndex >= pushButtons.size()) defaultIndex = 0;
    box.setDefaultButton(pushButtons[defaultIndex]);
    // As on the original platform, Escape and the close box answer only where Cancel (or OK
    // alone) can stand for "closed"; a Yes/No or Abort/Retry/Ignore box needs a button.
    if (const int onClose = closeAnswer(buttons))
        box.setEscapeButton(pushButtons[answers.indexOf(onClose)]);
    else
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    box.exec();
    const int answer = answerOf.value(box.clickedButton(), 0);
    return answer ? answer : safeAnswer(buttons);
}

std::optional<QString> DefaultDialogPresenter::input(const InputRequest& request) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::Input, request.title, request.prompt);
        return std::nullopt;
    }
    ArrowWhileShown arrow;
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    dialog.setOkButtonText(answerCaption(MsgAnswer::Ok));
    dialog.setCancelButtonText(answerCaption(MsgAnswer::Cancel));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

QString DefaultDialogPresenter::openFile(const FileRequest& request) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::OpenFile, request.title, request.folder);
        return {};
    }
    ArrowWhileShown arrow;
    const QString start =
        request.fileName.isEmpty() ? request.folder : request.folder + '/' + request.fileName;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, start,
                                        toQtFileFilter(request.filter));
}

QString DefaultDialogPresenter::saveFile(const FileRequest& request) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::SaveFile, request.title, request.folder);
        return {};
    }
    ArrowWhileShown arrow;
    const QString start =
        request.fileName.isEmpty() ? request.folder : request.folder + '/' + request.fileName;
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, start,
                                        toQtFileFilter(request.filter));
}

QString DefaultDialogPresenter::chooseFolder(const FolderRequest& request) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::Folder, request.title, request.folder);
        return {};
    }
    ArrowWhileShown arrow;
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title,
                                             request.folder);
}

bool DefaultDialogPresenter::choosePrinter(QPrinter& printer, const QString& title) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::Printer, title, {});
        return false;
    }
    ArrowWhileShown arrow;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

int DefaultDialogPresenter::runModal(QWidget& window, const QString& description) {
    if (!canBlock()) {
        warnUnanswerable(DialogKind::Modal, window.windowTitle(), description);
        return 0;
    }
    ArrowWhileShown arrow;
    if (auto* dialog = qobject_cast<QDialog*>(&window)) return dialog->exec();
    QPointer<QWidget> guard(&window);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    const Qt::WindowModality modality = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (window.isVisible()) loop.exec();
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(modality);
    }
    return 0;
}

DialogPresenter& dialogPresenter() {
    static DefaultDialogPresenter fallback;
    return installed ? *installed : fallback;
}

DialogPresenter* setDialogPresenter(DialogPresenter* presenter) {
    DialogPresenter* previous = installed;
    installed = presenter;
    return previous;
}

int msgBox(const QString& text, int icon, int buttons, int defaultButton, const QString& title) {
    return msgBox(MessageRequest{text, icon, buttons, defaultButton, title});
}

int msgBox(MessageRequest request) {
    request.title = orApplicationTitle(request.title);
    return dialogPresenter().message(request);
}

std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    return dialogPresenter().input(InputRequest{prompt, orApplicationTitle(title), defaultText});
}

QString getOpenFileName(FileRequest request) {
    request.title = orApplicationTitle(request.title);
    return dialogPresenter().openFile(request);
}

QString getSaveFileName(FileRequest request) {
    request.title = orApplicationTitle(request.title);
    return dialogPresenter().saveFile(request);
}

QString getFolder(FolderRequest request) {
    request.title = orApplicationTitle(request.title);
    return dialogPresenter().chooseFolder(request);
}

bool choosePrinter(QPrinter& printer, const QString& title) {
    return dialogPresenter().choosePrinter(printer, orApplicationTitle(title));
}

int runModal(QWidget& window, const QString& description) {
    return dialogPresenter().runModal(window, description);
}

bool DialogPresenter::openInBrowser(const QUrl& url) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qWarning("Nothing opened in a browser without a screen: %s", qPrintable(url.toString()));
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool openInBrowser(const QUrl& url) { return dialogPresenter().openInBrowser(url); }

}  // namespace platform::ui

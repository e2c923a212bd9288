#pragma once

#include <QList>
#include <QString>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

namespace platform::ui {

// Every modal question of the program goes through the functions at the end of this file, which
// hand it to the installed DialogPresenter. The default presenter shows real Qt dialogs; the
// program may install its own (for example one deriving from DefaultDialogPresenter that shows
// the program's own message-box window from message()); tests install ScriptedDialogs.

// Values of the message box, added together by callers of the original platform.
namespace MsgIcon {
enum : int { None = 0, Stop = 16, Question = 32, Exclamation = 48, Information = 64 };
}
namespace MsgButtons {
enum : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};
}
namespace MsgDefault {
enum : int { First = 0, Second = 256, Third = 512 };
}
namespace MsgAnswer {
enum : int { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
}

enum class DialogKind { Message, Input, OpenFile, SaveFile, Folder, Printer, Modal, Browser };
QString dialogKindName(DialogKind kind);

struct MessageRequest {
    QString text;
    int icon = MsgIcon::None;
    int buttons = MsgButtons::OkOnly;
    int defaultButton = MsgDefault::First;
    QString title;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// filter is written as the forms write it: "Texto (*.txt)|*.txt|Todos (*.*)|*.*".
struct FileRequest {
    QString title;
    QString folder;
    QString filter;
    QString fileName;
};

struct FolderRequest {
    QString title;
    QString folder;
};

// The answers of a button set, left to right; empty for a value that names no set.
QList<int> messageButtons(int buttons);
// Answer of a message box closed without a button (Escape or the close box): Cancel when the set
// has it, OK for OK alone; 0 when the box cannot be closed that way (Yes/No, Abort/Retry/Ignore).
int closeAnswer(int buttons);
// The answer given when nobody can answer: Cancel if offered, else No, else Abort, else OK.
int safeAnswer(int buttons);
// Caption of an answer's button: "OK", "Cancelar", "Anular", "Repetir", "Ignorar", "Sim", "Não".
QString answerCaption(int answer);
// "Texto (*.txt)|*.txt" -> "Texto (*.txt) (*.txt)" pairs joined by ";;", as Qt's dialogs take them.
QString toQtFileFilter(const QString& filter);

class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // Returns an answer code of MsgAnswer.
    virtual int message(const MessageRequest& request) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The chosen path, empty when cancelled.
    virtual QString openFile(const FileRequest& request) = 0;
    virtual QString saveFile(const FileRequest& request) = 0;
    virtual QString chooseFolder(const FolderRequest& request) = 0;
    // Sets up the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer, const QString& title) = 0;
    // Shows a window of the program modally and returns its result (a QDialog's result code, 0
    // for other windows) once it is hidden.
    virtual int runModal(QWidget& window, const QString& description) = 0;
    // Opens a page in the desktop's browser; false when it could not. Asks nothing, so the
    // default does it for every presenter; a platform without a screen opens nothing.
    virtual bool openInBrowser(const QUrl& url);
};

// Real Qt dialogs with the button captions above. On a platform without a screen (offscreen,
// minimal) nothing can answer, so it never blocks: it logs a warning with the question and gives
// the safe answer.
class DefaultDialogPresenter : public DialogPresenter {
public:
    int message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    QString openFile(const FileRequest& request) override;
    QString saveFile(const FileRequest& request) override;
    QString chooseFolder(const FolderRequest& request) override;
    bool choosePrinter(QPrinter& printer, const QString& title) override;
    int runModal(QWidget& window, const QString& description) override;

protected:
    static bool canBlock();
};

DialogPresenter& dialogPresenter();
// Installs a presenter (not owned; nullptr puts back the default) and returns the one it replaces
// (nullptr for the default).
DialogPresenter* setDialogPresenter(DialogPresenter* presenter);

// The seam. An empty title becomes the application's display name.
int msgBox(const QString& text, int icon = MsgIcon::None, int buttons = MsgButtons::OkOnly,
           int defaultButton = MsgDefault::First, const QString& title = {});
int msgBox(MessageRequest request);
std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});
QString getOpenFileName(FileRequest request);
QString getSaveFileName(FileRequest request);
QString getFolder(FolderRequest request);
bool choosePrinter(QPrinter& printer, const QString& title = {});
int runModal(QWidget& window, const QString& description = {});
bool openInBrowser(const QUrl& url);

}  // namespace platform::ui

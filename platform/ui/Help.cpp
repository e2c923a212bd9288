#include "platform/ui/Help.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"

namespace platform::ui {

namespace {

constexpr char ContextProperty[] = "HelpContextID";

class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        const QWidget* from = QApplication::focusWidget();
        if (!from) from = qobject_cast<const QWidget*>(watched);
        if (!from) from = QApplication::activeWindow();
        showHelpFor(from);
        return true;
    }
};

}  // namespace

QString helpFolder() {
    return QDir(platform::settings::programFolder()).filePath(QStringLiteral("Help"));
}

QUrl helpTopic(int context) {
    const QString folder = platform::settings::programFolder();
    QString page;
    if (context > 0)
        page =
            platform::settings::findFileNoCase(folder, QStringLiteral("Help/%1.html").arg(context));
    if (page.isEmpty())
        page = platform::settings::findFileNoCase(folder, QStringLiteral("Help/index.html"));
    return page.isEmpty() ? QUrl() : QUrl::fromLocalFile(page);
}

void setHelpContext(QWidget& widget, int context) {
    widget.setProperty(ContextProperty, context);
    installHelpKey();
}

int helpContext(const QWidget& widget) { return widget.property(ContextProperty).toInt(); }

int helpContextOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const int context = helpContext(*widget); context > 0) return context;
    return 0;
}

bool showHelp(int context) {
    const QUrl topic = helpTopic(context);
    if (topic.isEmpty()) {
        msgBox(QStringLiteral("As páginas de ajuda não estão instaladas em \"%1\".")
                   .arg(QDir::toNativeSeparators(helpFolder())),
               MsgIcon::Exclamation);
        return false;
    }
    return openInBrowser(topic);
}

bool showHelpFor(const QWidget* widget) { return showHelp(helpContextOf(widget)); }

void installHelpKey() {
    static QObject* installed = nullptr;
    if (installed || !qApp) return;
    installed = new HelpKey(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace platform::ui

// Program entry: opens (creating it on first start) the embedded database in the user's data
// folder and shows the main window.
#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include "database/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));

    const QString path = QDir(platform::settings::dataFolder()).filePath(QStringLiteral("quendra.db"));
    platform::db::Connection con;
    QString error;
    if (!database::openDatabase(con, path, &error)) {
        platform::ui::msgBox(error, platform::ui::MsgIcon::Stop);
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quendra"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}

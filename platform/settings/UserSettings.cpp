#include "platform/settings/UserSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform::settings {
namespace {

QString& rootOverride() {
    static QString root;
    return root;
}

// Slashes would open sub-groups inside QSettings; the names are flat here.
QString flat(const QString& name) {
    QString n = name.trimmed().toLower();
    n.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return n;
}

QString fileFor(const QString& app) {
    QString name = flat(app);
    // The application name becomes a file name: keep it to one plain path segment.
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
              c == QLatin1Char(' ') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.'))) name.prepend(QLatin1Char('_'));
    return QDir(UserSettings::storageRoot()).filePath(name + QStringLiteral(".ini"));
}

bool validNames(const QString& app, const QString& section) {
    return !app.trimmed().isEmpty() && !section.trimmed().isEmpty();
}

bool finish(QSettings& settings) {
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

QString UserSettings::storageRoot() {
    if (!rootOverride().isEmpty()) return rootOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("user-settings"));
}

void UserSettings::setStorageRoot(const QString& folder) { rootOverride() = folder; }

QString UserSettings::get(const QString& app, const QString& section, const QString& key,
                          const QString& defaultValue) {
    if (!validNames(app, section) || key.trimmed().isEmpty()) return defaultValue;
    QSettings settings(fileFor(app), QSettings::IniFormat);
    settings.beginGroup(flat(section));
    return settings.value(flat(key), defaultValue).toString();
}

bool UserSettings::save(const QString& app, const QString& section, const QString& key,
                        const QString& value) {
    if (!validNames(app, section) || key.trimmed().isEmpty()) return false;
    if (!QDir().mkpath(storageRoot())) return false;
    QSettings settings(fileFor(app), QSettings::IniFormat);
    settings.beginGroup(flat(section));
    settings.setValue(flat(key), value);
    settings.endGroup();
    return finish(settings);
}

bool UserSettings::remove(const QString& app, const QString& section, const QString& key) {
    if (!validNames(app, section)) return false;
    QSettings settings(fileFor(app), QSettings::IniFormat);
    if (key.trimmed().isEmpty()) {
        settings.remove(flat(section));
    } else {
        settings.beginGroup(flat(section));
        settings.remove(flat(key));
        settings.endGroup();
    }
    return finish(settings);
}

}  // namespace platform::settings

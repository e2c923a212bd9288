#include "platform/settings/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform::settings {
namespace {

QString& programOverride() {
    static QString folder;
    return folder;
}

QString& dataOverride() {
    static QString folder;
    return folder;
}

// The entry of dir named like segment: the exact name if present, else the first (in sorted
// order) that differs only in letter case.
QString matchEntry(const QDir& dir, const QString& segment, bool wantDir) {
    const QFileInfo exact(dir.filePath(segment));
    if (exact.exists() && (wantDir ? exact.isDir() : exact.isFile())) return segment;
    const QDir::Filters filters =
        (wantDir ? QDir::Dirs : QDir::Files) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList entries = dir.entryList(filters, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(segment, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

}  // namespace

QString programFolder() {
    if (!programOverride().isEmpty()) return programOverride();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

void setProgramFolder(const QString& folder) { programOverride() = folder; }

QString dataFolder() {
    const QString folder = dataOverride().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : dataOverride();
    QDir().mkpath(folder);
    return folder;
}

void setDataFolder(const QString& folder) { dataOverride() = folder; }

QString findFileNoCase(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.trimmed().isEmpty()) return {};
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(relative)) return {};
    const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty()) return {};
    QDir dir(folder);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString& segment = segments[i];
        if (segment == QLatin1String(".")) continue;
        if (segment == QLatin1String("..")) return {};
        const bool last = i == segments.size() - 1;
        const QString real = matchEntry(dir, segment, !last);
        if (real.isEmpty()) return {};
        if (last) return QDir::cleanPath(dir.filePath(real));
        dir.setPath(dir.filePath(real));
    }
    return {};
}

}  // namespace platform::settings

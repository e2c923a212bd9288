#include "platform/settings/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

#include "platform/settings/Windows1252.h"

namespace platform::settings {
namespace {

struct Line {
    enum Kind { Other, Section, Entry } kind = Other;
    QString name;  // section or key, trimmed
    QString value;
};

Line parseLine(const QString& text) {
    const QString t = text.trimmed();
    Line line;
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return line;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype close = t.indexOf(QLatin1Char(']'));
        line.kind = Line::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return line;
    }
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0) return line;
    line.kind = Line::Entry;
    line.name = t.left(eq).trimmed();
    line.value = t.mid(eq + 1).trimmed();
    return line;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The file's lines; nullopt when it exists but cannot be read (a write must not replace it).
std::optional<QStringList> loadLines(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QStringList();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString text = fromWindows1252(file.readAll());
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList readLines(const QString& path) { return loadLines(path).value_or(QStringList()); }

bool saveLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    // Where no temporary file can be made beside it, the file itself is rewritten.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    for (const QString& l : lines) bytes += toWindows1252(l) + "\r\n";
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Index of the first header of the section, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line l = parseLine(lines[i]);
        if (l.kind == Line::Section && sameName(l.name, section)) return i;
    }
    return -1;
}

// The line after the section's last one (its next header, or the end of the file).
qsizetype sectionEnd(const QStringList& lines, qsizetype header) {
    for (qsizetype i = header + 1; i < lines.size(); ++i)
        if (parseLine(lines[i]).kind == Line::Section) return i;
    return lines.size();
}

qsizetype findKey(const QStringList& lines, qsizetype header, const QString& key) {
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line l = parseLine(lines[i]);
        if (l.kind == Line::Entry && sameName(l.name, key)) return i;
    }
    return -1;
}

bool hasLineBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {}

QString IniFile::read(const QString& section, const QString& key,
                      const QString& defaultValue) const {
    const QStringList lines = readLines(path_);
    const qsizetype header = findSection(lines, section.trimmed());
    if (header < 0) return defaultValue;
    const qsizetype at = findKey(lines, header, key.trimmed());
    if (at < 0) return defaultValue;
    QString value = parseLine(lines[at]).value;
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    const qsizetype nul = value.indexOf(QChar(0));  // the profile functions stop at a NUL
    return nul < 0 ? value : value.left(nul);
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) {
    const QString sec = section.trimmed();
    const QString name = key.trimmed();
    if (sec.isEmpty() || name.isEmpty() || hasLineBreak(sec) || hasLineBreak(name) ||
        hasLineBreak(value) || sec.contains(QLatin1Char(']')) || name.contains(QLatin1Char('=')) ||
        name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';')))
        return false;

    auto loaded = loadLines(path_);
    if (!loaded) return false;
    QStringList lines = *loaded;
    const QString entry = name + QLatin1Char('=') + value;
    const qsizetype header = findSection(lines, sec);
    if (header < 0) {
        lines << QLatin1Char('[') + sec + QLatin1Char(']') << entry;
    } else if (const qsizetype at = findKey(lines, header, name); at >= 0) {
        lines[at] = entry;
    } else {
        // After the section's last non-blank line, so blank lines before the next header stay.
        qsizetype insertAt = sectionEnd(lines, header);
        while (insertAt > header + 1 && lines[insertAt - 1].trimmed().isEmpty()) --insertAt;
        lines.insert(insertAt, entry);
    }
    return saveLines(path_, lines);
}

bool IniFile::writeQuoted(const QString& section, const QString& key, const QString& value) {
    return write(section, key, QLatin1Char('"') + value + QLatin1Char('"'));
}

bool IniFile::removeKey(const QString& section, const QString& key) {
    auto loaded = loadLines(path_);
    if (!loaded) return false;
    QStringList lines = *loaded;
    const qsizetype header = findSection(lines, section.trimmed());
    if (header < 0) return true;
    const qsizetype at = findKey(lines, header, key.trimmed());
    if (at < 0) return true;
    lines.removeAt(at);
    return saveLines(path_, lines);
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const QString& text : readLines(path_)) {
        const Line l = parseLine(text);
        if (l.kind != Line::Section) continue;
        if (!names.contains(l.name, Qt::CaseInsensitive)) names << l.name;
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    const QStringList lines = readLines(path_);
    const qsizetype header = findSection(lines, section.trimmed());
    QStringList names;
    if (header < 0) return names;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line l = parseLine(lines[i]);
        if (l.kind == Line::Entry && !names.contains(l.name, Qt::CaseInsensitive)) names << l.name;
    }
    return names;
}

}  // namespace platform::settings

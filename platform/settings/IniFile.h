#pragma once

#include <QString>
#include <QStringList>

namespace platform::settings {

// A Windows profile (INI) file read and written with the semantics the system relies on:
// section and key names are trimmed and compared without letter case; a value read is trimmed
// and loses one pair of enclosing quotes (so a value written in quotes keeps its blanks); lines
// starting with ';' are comments; the file is in Windows-1252 with CR LF line ends. Every call
// reads the file afresh, and a write changes only its own line, keeping the rest as it was.
// A missing or unreadable file reads as empty; a failed write returns false.
class IniFile {
public:
    explicit IniFile(const QString& path);

    const QString& path() const { return path_; }

    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = QString()) const;

    // Writes the value as given (replacing the key's line, or adding the key at the end of its
    // section, the section at the end of the file, the file when missing). Refuses names and
    // values that would break the file's lines (line breaks, '=' or a leading '[' or ';' in a
    // key, ']' in a section name).
    bool write(const QString& section, const QString& key, const QString& value);
    // Writes the value enclosed in double quotes, so blanks at its ends survive reading.
    bool writeQuoted(const QString& section, const QString& key, const QString& value);
    // true when the key is gone afterwards (also when it was not there).
    bool removeKey(const QString& section, const QString& key);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

private:
    QString path_;
};

}  // namespace platform::settings

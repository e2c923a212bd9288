#pragma once

#include <QString>

namespace platform::settings {

// Per-user settings by application, section and key (what the original platform kept in the
// user's registry). Stored as one INI file per application under storageRoot(); names are
// compared without letter case.
class UserSettings {
public:
    static QString get(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue = QString());
    static bool save(const QString& app, const QString& section, const QString& key,
                     const QString& value);
    // Removes one key, or the whole section when key is empty.
    static bool remove(const QString& app, const QString& section, const QString& key = QString());

    // The folder the files live in: the user's configuration folder unless set (tests point it
    // at a temporary folder); an empty folder restores the default.
    static QString storageRoot();
    static void setStorageRoot(const QString& folder);
};

}  // namespace platform::settings

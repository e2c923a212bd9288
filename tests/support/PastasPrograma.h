#pragma once

// The program's folder, the user's data folder and the per-user settings in a temporary folder
// of their own while it lives, then put back.
#include <QDir>
#include <QTemporaryDir>

#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"

namespace testsupport {

class PastasPrograma {
public:
    PastasPrograma() {
        platform::settings::UserSettings::setStorageRoot(pastas.filePath("usuario"));
        platform::settings::setProgramFolder(pastas.filePath("programa"));
        platform::settings::setDataFolder(pastas.filePath("dados"));
        QDir().mkpath(pastas.filePath("programa"));
    }
    ~PastasPrograma() {
        platform::settings::UserSettings::setStorageRoot({});
        platform::settings::setProgramFolder({});
        platform::settings::setDataFolder({});
    }
    PastasPrograma(const PastasPrograma&) = delete;
    PastasPrograma& operator=(const PastasPrograma&) = delete;

    bool valida() const { return pastas.isValid(); }
    QString caminho(const QString& nome) const { return pastas.filePath(nome); }

private:
    QTemporaryDir pastas;
};

}  // namespace testsupport

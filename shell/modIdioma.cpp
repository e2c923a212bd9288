#include "shell/modIdioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

bool InstalaIdioma(QCoreApplication& app) {
    const QLocale sistema = QLocale::system();
    const QLocale idioma = sistema.language() == QLocale::Portuguese
                               ? sistema
                               : QLocale(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(idioma);
    // Owned by the application: it serves every window until the program ends.
    auto* traducao = new QTranslator(&app);
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (traducao->load(idioma, QStringLiteral("qtbase"), QStringLiteral("_"), pasta) ||
        traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), pasta))
        return app.installTranslator(traducao);
    delete traducao;
    return false;
}

}  // namespace shell

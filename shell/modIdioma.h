#pragma once

// The program speaks Brazilian Portuguese: Qt's own texts (file, print and message dialogs,
// context menus) come from Qt's pt-BR translation, and dates and numbers follow pt-BR when the
// system's locale is not Portuguese, whatever LANG says.
class QCoreApplication;

namespace shell {

// Sets the default locale and installs Qt's translation for it on the application. False when
// Qt's translation file is not installed (the texts then stay in English).
bool InstalaIdioma(QCoreApplication& app);

}  // namespace shell

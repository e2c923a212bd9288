#pragma once

#include <QString>

namespace platform::settings {

// The folder the program runs from (read-only once installed). Tests may set another one; an
// empty folder restores the default.
QString programFolder();
void setProgramFolder(const QString& folder);

// The user's writable data folder (files the program writes at run time), created on demand.
// Tests may set another one; an empty folder restores the default.
QString dataFolder();
void setDataFolder(const QString& folder);

// The existing file in folder whose name matches name without regard to letter case (an exact
// match is preferred), as file names were looked up on the original platform. name may hold
// sub-folders separated by '/' or '\', each matched the same way; it never leads out of
// folder ("..", absolute names). Empty when there is no such file.
QString findFileNoCase(const QString& folder, const QString& name);

}  // namespace platform::settings

#pragma once

#include <QByteArray>
#include <QString>

namespace platform::settings {

// The workstation's single-byte code page for the Portuguese texts. Characters it cannot hold
// are written as '?', as the system's own conversion does.
QString fromWindows1252(const QByteArray& bytes);
QByteArray toWindows1252(const QString& text);

}  // namespace platform::settings

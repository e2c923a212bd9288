#pragma once

#include <QtCore/qglobal.h>

// Symbols the base library offers its hosts.
#if defined(NELMARA_LIBRARY)
#define NELMARA_EXPORT Q_DECL_EXPORT
#else
#define NELMARA_EXPORT Q_DECL_IMPORT
#endif

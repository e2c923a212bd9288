#pragma once

#include <QtGlobal>

// Symbols the control library offers its hosts.
#if defined(FERRANT_LIBRARY)
#define FERRANT_EXPORT Q_DECL_EXPORT
#else
#define FERRANT_EXPORT Q_DECL_IMPORT
#endif

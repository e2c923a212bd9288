#pragma once

// Program-wide values of the main program, filled at start-up and by the login.
#include <QString>

#include "platform/db/Connection.h"

namespace core {

// The program's system code, under which rights are loaded and the menu is built.
inline constexpr int CodigoSistema = 30;

// The one database connection of the main program (login connection, then working connection).
platform::db::Connection& objCon();

extern qint32 IDUsuario;     // logged-in user's code, 0 while nobody is logged in
extern QString NomeUsuario;  // logged-in user's login name
extern QString OperLike1;    // LIKE wildcard for any run of characters
extern QString OperLike2;    // LIKE wildcard for one character

// Connection values read from the configuration file (start-up).
extern QString SQLDSN, SQLUserName, SQLPassWord, SQLDataBase, SQLServerName;

// Captions read from the INI file (start-up).
extern QString gTitulo, gVersao, gEmpresa, gCooperado, gCliente;

}  // namespace core

#include "core/Globals.h"

namespace core {

platform::db::Connection& objCon() {
    static platform::db::Connection connection;
    return connection;
}

qint32 IDUsuario = 0;
QString NomeUsuario;
QString OperLike1 = QStringLiteral("%");
QString OperLike2 = QStringLiteral("_");
QString SQLDSN, SQLUserName, SQLPassWord, SQLDataBase, SQLServerName;
QString gTitulo = QStringLiteral("Quendra");
QString gVersao, gEmpresa, gCooperado = QStringLiteral("Cooperado"),
                           gCliente = QStringLiteral("Cliente");

}  // namespace core

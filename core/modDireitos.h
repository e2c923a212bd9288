#pragma once

// The current user's access rights for the program's system, loaded once after the login and
// answered from memory.
//
// Levels: 0 no entry, 1 denied, 2 read, 3..254 restricted (the next finer unit decides),
// 255 complete. Access codes: routine R is R*1000, its subroutine S is R*1000+S, its
// attribute A is R*1000+100+A; the system's own entry is the lowest code (0).
#include <QList>
#include <QString>
#include <QtGlobal>

namespace platform::db {
class Resultset;
}

namespace core {

struct Direito {
    qint32 CodAcesso = 0;
    qint32 TipoAcesso = 0;
};

// The last routine looked up and the level found for it.
struct CacheDireito {
    qint32 IDRotina = 0;
    qint32 Nivel = 0;
};

// In ascending CodAcesso order; entry 0 is the system-level entry, (0, 0) before loading.
extern QList<Direito> Direitos;
extern CacheDireito CacheDireitos;

// Fills Direitos from the view LeDireitos; false when the query fails (its text was shown).
// A user without rows loads as the single entry (0, 0). The routine cache starts afresh.
bool LoadDireitos(qint32 IDUsuario, qint32 IDSistema);

// The level of a routine, or of one of its subroutines or attributes (0 where a unit is not
// asked for; the attribute wins over the subroutine). Never fails: any error answers 0.
qint32 LeDireitos(qint32 IDRotina, qint32 IDSubRotina = 0, qint32 IDAtributo = 0);

// Whether the user may open the routine's form (a level above 1); when not, the refusal
// "Usuário não têm direitos para acessar este formulário." is shown and the pointer restored.
bool PodeAbrirFormulario(qint32 IDRotina);

// Binary search of Chave among the codes of Direitos between two positions; -1 when absent.
qint32 PesqVetor(qint32 Chave, qint32 PosInicial, qint32 PosMaxima);

// The same answers over a rights table of another holder (the base library's connection keeps
// one per object): the table and its remembered routine are the parameters.
qint32 LeDireitos(const QList<Direito>& Tabela, CacheDireito& Cache, qint32 IDRotina,
                  qint32 IDSubRotina = 0, qint32 IDAtributo = 0);
qint32 PesqVetor(const QList<Direito>& Tabela, qint32 Chave, qint32 PosInicial, qint32 PosMaxima);
// The query that loads a user's rights for a system, ordered by access code.
QString SQLDireitos(qint32 IDUsuario, qint32 IDSistema);
// The table from the rows of that query (read from the first row to the end); a result without
// rows gives the single entry (0, 0).
QList<Direito> LeTabelaDireitos(platform::db::Resultset& rs);

}  // namespace core

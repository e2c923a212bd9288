#pragma once

// The installation's settings file: the product name followed by "CTRL.INI" in the program's
// folder, section "CONTROLE". Keys are upper-cased, so callers may write them in any case.
#include <QString>

namespace core {

struct PerfilRotinas;

// The product name the file is named after.
QString NomeProduto();
// The file's path: the existing file whose name matches without regard to letter case, or the
// name itself in the program's folder when there is none yet.
QString ArquivoIni();

// The key's value, without enclosing quotes, at most 1023 characters; empty when the key or
// the file is missing.
QString LeIni(const QString& Chave);
// Writes the key in capitals with the value in double quotes, creating the section and the
// file when needed. A failed write goes unnoticed, as callers expect.
void GravaIni(const QString& Chave, const QString& Conteudo);
// The same for the settings file of a profile (the base library keeps its own).
QString ArquivoIni(const PerfilRotinas& Perfil);
QString LeIni(const PerfilRotinas& Perfil, const QString& Chave);
void GravaIni(const PerfilRotinas& Perfil, const QString& Chave, const QString& Conteudo);

// The text before the first NUL character (the whole text when there is none).
QString LimpaZero(const QString& sBuffer);

}  // namespace core

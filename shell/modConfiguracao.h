#pragma once

// The configuration file: the five database connection values, one scrambled and checked line
// each. The program only reads it; GravaCFG writes it for the installation (the run command).
//
// Line layout, positions from 1: 1-8 check field (scrambled with the line's key), 9-19 key field
// (scrambled without a key), 20 to the end the value field (scrambled with the key). Each field
// decodes to a two-digit length followed by the text; the last two characters of every field
// are filler. The texts are bytes of the Windows-1252 code page.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/modCFG.h"

namespace shell {

// The five values of the file, in the order of its lines.
struct ConfiguracaoCFG {
    QString DSN;
    QString UserName;
    QString PassWord;
    QString DataBase;
    QString ServerName;
};

// -1 when the file was read and all five records are valid, 0 otherwise (missing, unreadable,
// fewer than five lines, a line that fails its check or cannot be decoded, not text at all).
// The outputs already filled keep their values when a later record fails.
qint16 LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2, QString& Chave3,
              QString& Chave4, QString& Chave5);
qint16 LerCFG(const QString& NomeArqCFG, ConfiguracaoCFG& cfg);

// The codec's routines, one implementation with the base library's reader (core/modCFG.h).
using core::cfg::BaseDecimal;
using core::cfg::CodificaCampo;
using core::cfg::ConverteChaveValida;
using core::cfg::DeCodeSetUp;
using core::cfg::DecodificaCampo;
using core::cfg::GeraControleCFG;
using core::cfg::GeraListaSetUp;
using core::cfg::LeArq;
using core::cfg::ListaTextoSetUp;
using core::cfg::MontaLinhaCFG;
using core::cfg::SomaControleCFG;

// Writes the file with the five values, readable and writable by its owner only. Fails (with
// the reason in erro) when a value cannot be written or the file cannot be created.
bool GravaCFG(const QString& NomeArqCFG, const ConfiguracaoCFG& cfg, QString* erro);

}  // namespace shell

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

// The whole file, each line followed by CR LF (the last one too). False when it cannot be read.
// A line ends at CR LF, LF or CR. Files too large to be a configuration file are not read.
bool LeArq(QByteArray& Conteudo, const QString& Arquivo);

// The check value of the text: the sum of its byte values, folded to at most four digits
// (12345 -> 1 + 2345 = 2346), written "0000". Sums beyond 16 bits cannot be checked: -1.
int SomaControleCFG(const QByteArray& pString);
QString GeraControleCFG(const QByteArray& pString);

// The key turned into digits: unchanged when it is all digits, else the decimal codes of its
// bytes joined; at most 16 characters.
QByteArray ConverteChaveValida(const QByteArray& nChave);
// The digit string folded to at most two digits (6566 -> 572 -> 77; 100 -> 01).
QByteArray BaseDecimal(const QByteArray& cChave);

// The decoded text of a scrambled field before its length is applied (the two-digit length and
// everything after it). An empty key decodes without a key.
QByteArray DecodificaCampo(const QByteArray& pString, const QByteArray& pChave);
// The field's plain text: the n characters after the two-digit length n.
QByteArray DeCodeSetUp(const QByteArray& pString, const QByteArray& pChave);
// The scrambled-character alphabet (143 characters).
QByteArray GeraListaSetUp();
// The plain alphabet (143 characters): what a value may contain.
QByteArray ListaTextoSetUp();

// Inverse of DecodificaCampo: scrambles the text and adds the two filler characters.
QByteArray CodificaCampo(const QByteArray& texto, const QByteArray& pChave);
// One line of the file for the value, under the key (at most 7 characters of the plain
// alphabet). Empty when the value cannot be written (a character outside the plain alphabet,
// more than 99 characters).
QByteArray MontaLinhaCFG(const QString& valor, const QByteArray& chave);

// Writes the file with the five values, readable and writable by its owner only. Fails (with
// the reason in erro) when a value cannot be written or the file cannot be created.
bool GravaCFG(const QString& NomeArqCFG, const ConfiguracaoCFG& cfg, QString* erro);

}  // namespace shell

#pragma once

// The configuration file's codec. The main program reads five records with it (shell/
// modConfiguracao) and the base library six (base/modCFGBase); both run this one
// implementation, the number of records being the only difference.
//
// Line layout, positions from 1: 1-8 check field (scrambled with the line's key), 9-19 key field
// (scrambled without a key), 20 to the end the value field (scrambled with the key). A field is
// the scrambled form of a two-digit length, the text and two characters of the clock's seconds;
// the reader decodes the length and the text and ignores the last two characters. The file's
// texts are bytes of the Windows-1252 code page.
#include <QByteArray>
#include <QList>
#include <QString>

namespace core {

// The codec over the file's bytes, as the main program and the base library share it.
namespace cfg {

// The scrambled-character alphabet (143 characters, no blank and no line end).
QByteArray GeraListaSetUp();
// The plain alphabet (143 characters): what a value may contain.
QByteArray ListaTextoSetUp();

// The whole file, each line followed by CR LF (the last one too). False when it cannot be read.
// A line ends at CR LF, LF or CR. Files too large to be a configuration file are not read.
bool LeArq(QByteArray& Conteudo, const QString& Arquivo);

// The check value of the text: the sum of its byte values, folded to at most four digits
// (12345 -> 1 + 2345 = 2346), written "0000". Sums beyond 16 bits cannot be checked: -1 and
// an empty text.
int SomaControleCFG(const QByteArray& pString);
QString GeraControleCFG(const QByteArray& pString);

// The key turned into digits: unchanged when it is all digits, else the decimal codes of its
// bytes joined; at most 16 characters. Every key thus folds to an offset of 0 to 99.
QByteArray ConverteChaveValida(const QByteArray& nChave);
// The digit string folded to at most two digits (6566 -> 572 -> 77; 100 -> 01). Empty for a
// number too long for 64 bits, which cannot be folded.
QByteArray BaseDecimal(const QByteArray& cChave);

// The decoded text of a scrambled field before its length is applied (the two-digit length and
// everything after it). An empty key decodes without a key.
QByteArray DecodificaCampo(const QByteArray& pString, const QByteArray& pChave);
// The field's plain text: the n characters after the two-digit length n.
QByteArray DeCodeSetUp(const QByteArray& pString, const QByteArray& pChave);

// Inverse of DecodificaCampo: scrambles the text followed by the clock's two seconds digits.
// Empty when the text holds a character outside the plain alphabet.
QByteArray CodificaCampo(const QByteArray& texto, const QByteArray& pChave);
// The field of a text: its two-digit length and the text, scrambled. Empty when the text does
// not fit a field (more than 99 characters, or one outside the plain alphabet).
QByteArray CodeSetUp(const QByteArray& pString, const QByteArray& pChave);

// One line of the file (without its line end) for the value, under the key (at most 7
// characters of the plain alphabet). Empty when the value cannot be written (a character outside
// the plain alphabet, more than 99 characters).
QByteArray MontaLinhaCFG(const QString& valor, const QByteArray& chave);

// Reads the file's first saidas.size() records into the outputs, in line order. False when the
// file cannot be read, has fewer lines, or a line fails its check or cannot be decoded; the
// outputs filled before the failing line keep their new values, the others are untouched.
bool LeRegistrosCFG(const QString& NomeArqCFG, const QList<QString*>& saidas);

}  // namespace cfg

}  // namespace core

#pragma once

// The conversions and formats the main program, the base library and the control library all
// use: one set of rules, read from the regional settings in force.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

#include "regional/Currency.h"

namespace regional {

bool EhNulo(const QVariant& v);
bool EhNumero(const QVariant& v);

// A date or date and time value, or a text that reads as one; nullopt otherwise (numbers are
// no dates).
std::optional<QDateTime> ComoData(const QVariant& Variante);

// 0 for a null; numbers as they are (true is -1); a date its serial day count (1899-12-30 is 0, the
// time a fraction); a text read by the regional rules ("1.234,56" -> 1234.56), else its leading
// number read with "." as the decimal point and blanks ignored ("12abc" -> 12, "abc" -> 0).
double ParaDbl(const QVariant& Variante);

// An amount rounded to a number of decimals, halves away from zero, as decimal digits: the
// integer digits without leading zeros ("" for zero) and exactly that many decimals. Doubles
// are read from their 15 significant digits, so that 1.005 rounds as written. Words and figures
// of an amount both come from here, so they never disagree.
struct Arredondado {
    bool negativo = false;
    QString inteiro;
    QString fracao;
    bool zero() const;
};
Arredondado ArredondaDecimal(double Valor, int Casas);
Arredondado ArredondaDecimal(Currency Valor, int Casas);

// Picture formatter.
//
// Numbers: "0" a digit always written, "#" a digit written only when significant, "," in the
// integer part turns on thousands grouping (regional grouping separator), the first "." is the
// regional decimal separator followed by as many decimals as placeholders after it (halves
// rounded away from zero; trailing zeros at "#" dropped). Integer digits beyond the picture's
// placeholders go to the leftmost one. Any other character is written as it stands among the
// digits (1230 with "00:00" -> "12:30"). A negative value gets a leading "-" unless all its
// written digits are zero. An empty picture writes the plain regional form.
QString FormataNumero(double Valor, const QString& Mascara);
QString FormataNumero(Currency Valor, const QString& Mascara);
// Dates: "yyyy", "yy", "mm"/"m" (month), "dd"/"d", "hh", "nn", "ss", in any letter case; any
// other character as it stands; "Short Date" is the regional short date. "" for an invalid date.
QString FormataData(const QDateTime& Valor, const QString& Mascara);
QString FormataData(const QDate& Valor, const QString& Mascara);

// What a date field's typed text completes to. The order of day, month and year comes from the
// regional short date; digits typed straight through are cut by it; a missing month or year
// comes from Hoje. nullopt when the text is left as it is (blank, or "-" while filtering); an
// invalid QDateTime when it gives no date. A time typed after the date is kept.
std::optional<QDateTime> CompletaData(const QString& Texto, bool Filtrando, const QDate& Hoje);

}  // namespace regional

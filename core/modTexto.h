#pragma once

// Text helpers for printed documents (cheques, invoices, fixed-width lists), tree keys and
// typed times of day.
#include <QString>
#include <QVariant>

namespace platform::ui {
class TextBox;
}

namespace core {

// The amount in words as cheques write it, in capitals: "UM REAL", "UM MIL REAIS",
// "UM MILHÃO DE REAIS", "CINQUENTA CENTAVOS". Amounts (a number, a text or a currency) are
// rounded to the cent exactly as their figures are (1,005 is "UM REAL E UM CENTAVO"). Gives ""
// for an amount below one cent, and also for what cannot be written truthfully: a null, a
// negative amount, or one of a thousand trillion or more.
QString Extenso(const QVariant& Valor);

// The words of one group of three digits (0 to 999) with its group name and joiner. Indice is
// the group: 0 trillions, 1 billions, 2 millions, 3 thousands, 4 units, 5 cents. "" for a value
// or an index out of range.
QString ExtensoCentena(int Valor, int Indice);

// The value of a row of table Parametro of establishment 1 (system 0 reads system 6): the
// trimmed ComplTipoParametro of a row of type "C", else TipoParametro itself. "" when there is
// no such row, the value is null or the query fails (the query helper has shown why).
QString LeParametro(qint16 CodParametro, qint16 CodSistema);

// N with d decimals (no grouping, no leading zero below 1, always the decimal separator),
// right-aligned in exactly T characters and cut from the left when longer.
QString AlinD(double N, qint16 T, qint16 d);
// s left-aligned in exactly T characters, padded with blanks or cut.
QString AlinE(const QString& s, qint16 T);

// The key of a tree node for a record id: "K" and ten digits (123 gives K0000000123). A
// negative id gives "K-" and the ten digits of its magnitude, so keys never collide.
QString KeyTree(qint32 ID);

// The typed time of a field: three characters or fewer as they stand, unchecked; four digits
// as hours and minutes (0930 gives 09:30); anything else as it stands. "" when the result is
// no time of day. The field is not changed.
QString FormataHora(const platform::ui::TextBox& Campo);
QString FormataHora(const QString& Texto);

}  // namespace core

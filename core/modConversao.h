#pragma once

// Total conversions of loosely typed values (field texts, column values that may be null) into
// numbers, texts, dates and literals for SQL text and report formulas. None of them fails: each
// has a defined result for a null, an empty text or a value of the wrong kind. A null is an
// invalid QVariant (what the data layer returns for NULL), kept apart from an empty text.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "regional/Conversao.h"

namespace core {

struct PerfilRotinas;

// ParaDbl, FormataNumero and FormataData are the shared layer's (regional/Conversao.h).
using regional::FormataData;
using regional::FormataNumero;
using regional::ParaDbl;

// The value as text, without the blanks around it: numbers with the regional decimal separator,
// dates in the short-date format; "" for a null or a value without a text form.
QString ParaStr(const QVariant& Variante);
// "{d 'yyyy-mm-dd'}", placed in SQL as it stands; "''" when the value is no date.
QString ParaSQLFmtData(const QVariant& Variante);
// The same with the profile's text for a value that is no date.
QString ParaSQLFmtData(const PerfilRotinas& Perfil, const QVariant& Variante);
// "{ts 'yyyy-mm-dd hh:nn:ss'}" (a date alone at midnight); "" when the value is no date.
QString ParaSQLFmtDataHora(const QVariant& Variante);
// The value as a regional short date; "" when it is no date. While filtering, the text "-"
// (the empty-column marker) stays "-".
QString ParaFmtData(const QVariant& Variante, bool Filtrando);
// "Date(yyyy,mm,dd)" for report selection formulas; "" when the value is no date.
QString ParaRPTFmtData(const QVariant& Variante);
// A date (a date and time stays one), or a null when the value is no date. Numbers are no dates.
QVariant ParaData(const QVariant& Variante);
// The first "," becomes "."; for numbers written without grouping into SQL text.
QString VirgParaPonto(const QString& Texto);
// "*" -> OperLike1, "?" -> OperLike2. The result is a LIKE pattern made of typed text: it goes
// into SQL only as a bound parameter or through platform::db::sqlText, never as it stands.
QString TrocaCoringas(const QString& Texto);
// The same with the profile's wildcards.
QString TrocaCoringas(const PerfilRotinas& Perfil, const QString& Texto);
// The number form of a field's display (the sign kept in the filter state for a typed "-"):
// ParaDbl of the value written with the picture, no trailing separator. Tamanho is the field's
// width; a number wider than it is shown whole, never cut to its last digits.
QString FormatNro(const QVariant& Numero, const QString& Mascara, int Tamanho, bool Filtrando);
// The argument with the smaller absolute value (Nro1 when equal).
qint16 MenorABS(qint16 Nro1, qint16 Nro2);
// The larger argument (Nro2 when equal).
qint16 Maior(qint16 Nro1, qint16 Nro2);
// The smaller argument (Nro1 when equal).
qint16 Menor(qint16 Nro1, qint16 Nro2);
// A value written with a picture: numbers (and texts that read as numbers) by FormataNumero,
// dates (and texts that read as dates) by FormataData; "" for a null or anything else.
QString FormataValor(const QVariant& expr, const QString& Formato);

}  // namespace core

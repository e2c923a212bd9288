#pragma once

#include <QString>
#include <QVariantList>

namespace platform::report {

// How a field {Table.Column} is written in SQL: "Table.Column" when the query reads the table
// itself, "Column" when the record source is wrapped as a sub-query (views, replacement SQL).
enum class FieldStyle { Qualified, ColumnOnly };

// A record-selection formula translated to a SQL condition. ok is false when the formula holds
// something the translator does not know; error then names it and condition is empty. A formula
// is never partly translated: what cannot be read is refused, not dropped.
struct SelectionCondition {
    bool ok = true;
    QString condition;  // empty for an empty formula (select every row)
    QString error;
};

// Translates the report engine's selection syntax: fields {Table.Column}, numbers, texts in
// "..." or '...' (a doubled quote inside), Date(y,m,d), DateTime(y,m,d,h,n,s), true/false,
// and/or/not, parentheses, = <> < <= > >=, like with * and ?, IsNull({f}), in [a, b, ...].
// Values become quoted literals (platform/db/SqlLiterals), never raw text.
SelectionCondition translateSelection(const QString& formula,
                                      FieldStyle style = FieldStyle::Qualified);

// Joins two formulas with "and", each in parentheses; an empty (or blank) side is left out, so
// the result is never a dangling "and".
QString joinSelections(const QString& first, const QString& second);

}  // namespace platform::report

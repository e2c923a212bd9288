#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

// The parts of a SELECT that a keyset needs: what it reads, from where, and whether its rows
// are rows of one base table (only then can they be keyed, re-read and updated).
struct SelectShape {
    bool isSelect = false;
    bool singleTable = false;   // FROM names one table, no join, grouping, distinct or union
    QString selectList;         // text between SELECT [DISTINCT] and FROM
    QString table;              // the one table, unquoted
    QString alias;              // its alias, or the table name
    QString fromClause;         // text after FROM up to WHERE/GROUP/ORDER/... (table and alias)
    QString tail;               // everything after the FROM clause (WHERE ... ORDER BY ... LIMIT)
    QStringList selectAliases;  // names given with AS in the select list
    QString orderBy;            // the ORDER BY text, without the keywords
};

SelectShape analyzeSelect(const QString& sql);

// Quotes an identifier for the backend's SQL.
QString quoteIdentifier(const QString& name);

}  // namespace platform::db

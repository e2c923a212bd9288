#include "platform/db/Resultset.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <vector>

#include "platform/db/ConnectionData.h"
#include "platform/db/KeyList.h"
#include "platform/db/ResultsetFactory.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/SqlShape.h"

namespace platform::db {

namespace {

enum class ValueKind { Raw, Date, DateTime, Time, Number };

ValueKind kindOf(const QString& declaredType) {
    const QString t = declaredType.toUpper();
    if (t.isEmpty()) return ValueKind::Raw;
    if (t.contains(QLatin1String("DATETIME")) || t.contains(QLatin1String("TIMESTAMP")))
        return ValueKind::DateTime;
    if (t.contains(QLatin1String("DATE"))) return ValueKind::Date;
    if (t.contains(QLatin1String("TIME"))) return ValueKind::Time;
    if (t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("NUMERIC")) ||
        t.contains(QLatin1String("MONEY")) || t.contains(QLatin1String("REAL")) ||
        t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return ValueKind::Number;
    return ValueKind::Raw;
}

int digits(const QString& s, int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// ISO text as stored ("yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss"), read without the general parser,
// which consults the time zone on every call.
bool parseStored(const QString& s, QDate* date, QTime* time) {
    if (s.size() < 10 || s.at(4) != u'-' || s.at(7) != u'-') return false;
    *date = QDate(digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2));
    if (!date->isValid()) return false;
    *time = QTime(0, 0);
    if (s.size() >= 16 && (s.at(10) == u' ' || s.at(10) == u'T') && s.at(13) == u':') {
        const int sec = s.size() >= 19 && s.at(16) == u':' ? digits(s, 17, 2) : 0;
        *time = QTime(digits(s, 11, 2), digits(s, 14, 2), sec);
        if (!time->isValid()) return false;
    }
    return true;
}

// What a stored value reads as, by the column's declared type.
QVariant presentValue(const QVariant& raw, ValueKind kind) {
    if (raw.isNull()) return raw;
    switch (kind) {
        case ValueKind::Date:
        case ValueKind::DateTime: {
            if (raw.typeId() != QMetaType::QString) return raw;
            QDate date;
            QTime time;
            if (!parseStored(raw.toString().trimmed(), &date, &time)) return raw;
            return kind == ValueKind::Date ? QVariant(date) : QVariant(QDateTime(date, time));
        }
        case ValueKind::Time: {
            if (raw.typeId() != QMetaType::QString) return raw;
            const QTime t = QTime::fromString(raw.toString().trimmed(), QStringLiteral("HH:mm:ss"));
            return t.isValid() ? QVariant(t) : raw;
        }
        case ValueKind::Number:
            if (raw.typeId() == QMetaType::LongLong) return QVariant(raw.toDouble());
            return raw;
        case ValueKind::Raw:
            return raw;
    }
    return raw;
}

QString notSupported(const char* what) {
    return QStringLiteral("Operação não permitida neste resultset: %1.").arg(QLatin1String(what));
}

}  // namespace

struct Resultset::Impl {
    std::shared_ptr<ConnectionData> con;
    CursorType cursor = CursorType::ForwardOnly;
    LockType lock = LockType::ReadOnly;
    bool open = true;
    int maxRows = 0;
    QString sql;
    QVariantList params;

    QStringList columns;
    std::vector<ValueKind> kinds;
    bool anyConversion = true;
    QStringList origins;  // base column of each result column, empty for an expression
    QStringList declaredTypes;

    // Rows held in memory (forward-only sets, and sets that cannot be keyed).
    bool keyed = false;
    QList<QVariantList> rows;

    // Keyset over one table.
    QString table;
    QString alias;
    QStringList keyColumns;
    KeyList keys;
    std::vector<char> deletedHere;
    std::unique_ptr<Statement> rowStatement;
    std::unique_ptr<Statement> lockingRowStatement;  // the same read, locking the row
    QString rowSql;
    QHash<QByteArray, std::shared_ptr<Statement>> statements;  // writes, by their shape
    QString checkClause;         // the key and every stored value of the row, for optimistic writes
    bool rawFromBuffer = false;  // current row taken from the last write, not re-read
    quint64 loadStamp = 0;       // the connection's write stamp when the row was read
    bool loadedLocked = false;   // read while this connection held the write lock or row lock
    QString keySql;
    bool keyWithList = false;

    // Cursor: -1 before the first row, count() after the last.
    qint64 pos = -1;
    qint64 loadedPos = -2;
    QVariantList raw;  // the current row as stored, for the optimistic checks
    QVariantList current;
    bool currentDeleted = false;

    EditMode mode = EditMode::None;
    QVariantList buffer;
    std::vector<char> dirty;
    qint64 editPos = -1;
    Bookmark lastModified = kNoBookmark;

    qint64 count() const { return keyed ? qint64(keyCount()) : qint64(rows.size()); }
    size_t keyCount() const { return keys.size(); }
    bool deletedAt(qint64 i) const { return keyed && deletedHere[size_t(i)]; }

    // A prepared write, kept for the next write of the same shape; sql() builds its text.
    template <class Build>
    std::shared_ptr<Statement> statement(const QByteArray& shape, Build sql) {
        auto it = statements.find(shape);
        if (it != statements.end()) {
            it.value()->reset();
            return it.value();
        }
        QString error;
        int code = 0;
        std::shared_ptr<Statement> stmt(con->backend->prepare(sql(), &error, &code).release());
        if (!stmt) {
            con->addBackendError(error, code);
            return nullptr;
        }
        statements.insert(shape, stmt);
        return stmt;
    }

    QString keyChecks() const {
        QStringList parts;
        for (const QString& k : keyColumns) parts << (plainColumn(k) + QStringLiteral(" = ?"));
        return parts.join(QStringLiteral(" AND "));
    }

    const QString& checks() {
        if (checkClause.isEmpty()) {
            QStringList parts;
            for (const QString& k : keyColumns) parts << (plainColumn(k) + QStringLiteral(" = ?"));
            for (int c = 0; c < columns.size(); ++c)
                if (!origins[c].isEmpty())
                    parts << con->backend->nullSafeEquals(plainColumn(origins[c]),
                                                          declaredTypes.value(c));
            checkClause = parts.join(QStringLiteral(" AND "));
        }
        return checkClause;
    }

    // Binds the key and the stored values that checks() names, from position at.
    void bindChecks(Statement& stmt, int at, qint64 row) {
        bindKey(stmt, at, row);
        at += int(keyColumns.size());
        for (int c = 0; c < columns.size(); ++c)
            if (!origins[c].isEmpty()) stmt.bind(at++, raw.value(c));
    }

    // The optimistic checks compare with the row as stored: re-read it when it was last
    // taken from our own write, unless no check will be needed.
    bool ensureStoredRow() {
        if (!rawFromBuffer || rowUnchangedSinceRead()) return true;
        return load(pos, true);
    }

    bool fail(int number, const QString& text) {
        con->addError(number, text);
        return false;
    }
    bool checkOpen() {
        if (!open) return fail(kErrGeneral, QStringLiteral("O resultset está fechado."));
        if (!con->isOpen()) return fail(kErrGeneral, QStringLiteral("A conexão não está aberta."));
        return true;
    }

    QVariantList keyAt(qint64 i) const { return keys.at(size_t(i)); }

    QString keyCondition() const {
        QStringList parts;
        for (const QString& k : keyColumns) parts << (qualified(k) + QStringLiteral(" = ?"));
        return parts.join(QStringLiteral(" AND "));
    }
    QString qualified(const QString& column) const {
        const QString rowid = con->backend->rowIdColumn();
        const QString name = column.compare(rowid, Qt::CaseInsensitive) == 0
                                 ? column
                                 : con->backend->quoteName(column);
        return alias + QLatin1Char('.') + name;
    }
    QString plainColumn(const QString& column) const {
        const QString rowid = con->backend->rowIdColumn();
        return column.compare(rowid, Qt::CaseInsensitive) == 0 ? column
                                                               : con->backend->quoteName(column);
    }

    // Reads row i into current; a row gone from the table reads as deleted.
    // Whether the current row is known to hold what was read: then a write needs only its key.
    bool rowUnchangedSinceRead() const {
        return loadedLocked && con->transactionDepth > 0 && loadStamp == con->writeStamp;
    }
    void stampRow(bool rowLocked) {
        loadStamp = con->writeStamp;
        loadedLocked = con->transactionDepth > 0 && (con->backend->locksOnBegin() || rowLocked);
    }

    // forWrite: the row is re-read to be written. Inside a transaction it is then read with
    // its lock where the engine does not lock on begin, so nobody changes it in between.
    bool load(qint64 i, bool forWrite = false) {
        rawFromBuffer = false;
        Statement* reader = rowStatement.get();
        bool locking = false;
        if (forWrite && keyed && con->transactionDepth > 0 &&
            !con->backend->lockRowsSuffix().isEmpty()) {
            if (!lockingRowStatement) {
                QString error;
                int code = 0;
                lockingRowStatement =
                    con->backend->prepare(rowSql + con->backend->lockRowsSuffix(), &error, &code);
                if (!lockingRowStatement) {
                    con->addBackendError(error, code);
                    return false;
                }
            }
            reader = lockingRowStatement.get();
            locking = true;
        }
        stampRow(locking);
        current.clear();
        raw.clear();
        currentDeleted = false;
        loadedPos = i;
        if (i < 0 || i >= count()) return true;
        if (!keyed) {
            raw = rows[i];
            present(raw);
            return true;
        }
        if (deletedHere[size_t(i)]) {
            currentDeleted = true;
            return true;
        }
        reader->reset();
        bindKey(*reader, 0, i);
        if (!reader->step()) {
            const QString error = reader->error();
            const int code = reader->errorCode();
            reader->reset();
            if (!error.isEmpty()) {
                con->addBackendError(error, code);
                return false;
            }
            currentDeleted = true;
            return true;
        }
        const int n = reader->columnCount();
        raw.reserve(n);
        for (int c = 0; c < n; ++c) raw << reader->value(c);
        reader->reset();
        present(raw);
        return true;
    }

    // The values as callers see them; shares the stored ones when no column needs converting.
    void present(const QVariantList& stored) {
        if (!anyConversion) {
            current = stored;
            return;
        }
        current.reserve(stored.size());
        for (int c = 0; c < stored.size(); ++c)
            current << presentValue(stored[c], kinds[size_t(c)]);
    }

    void bindKey(Statement& stmt, int at, qint64 row) const {
        if (keys.integer()) {
            stmt.bind(at, QVariant(qlonglong(keys.integerAt(size_t(row)))));
            return;
        }
        for (const QVariant& v : keys.at(size_t(row))) stmt.bind(at++, v);
    }

    bool moveTo(qint64 i) {
        if (mode != EditMode::None) cancelEdit();
        pos = i;
        return load(i);
    }
    void cancelEdit() {
        mode = EditMode::None;
        buffer.clear();
        dirty.clear();
    }

    qint64 nextLive(qint64 from, int step) const {
        qint64 i = from;
        while (i >= 0 && i < count() && deletedAt(i)) i += step;
        return i;
    }

    bool scanKeys() {
        keys.clear();
        QString error;
        int code = 0;
        auto stmt = con->backend->prepare(keySql, &error, &code);
        if (!stmt) {
            con->addBackendError(error, code);
            return false;
        }
        for (int i = 0; i < params.size(); ++i) stmt->bind(i, params.at(i));
        const int n = int(keyColumns.size());
        QVariantList key;
        while (stmt->step()) {
            if (keys.integer()) {
                keys.appendInteger(stmt->int64Value(0));
            } else {
                key.clear();
                for (int k = 0; k < n; ++k) key << stmt->value(k);
                keys.append(key);
            }
            if (maxRows > 0 && qint64(keyCount()) >= maxRows) break;
        }
        if (!stmt->error().isEmpty()) {
            con->addBackendError(stmt->error(), stmt->errorCode());
            return false;
        }
        keys.squeeze();
        deletedHere.assign(keyCount(), 0);
        deletedHere.shrink_to_fit();
        return true;
    }

    bool readRows() {
        rows.clear();
        QString error;
        int code = 0;
        auto stmt = con->backend->prepare(sql, &error, &code);
        if (!stmt) {
            con->addBackendError(error, code);
            return false;
        }
        for (int i = 0; i < params.size(); ++i) stmt->bind(i, params.at(i));
        const int n = stmt->columnCount();
        if (columns.isEmpty()) {
            for (int c = 0; c < n; ++c) {
                columns << stmt->columnName(c);
                kinds.push_back(kindOf(stmt->declaredType(c)));
                origins << QString();
            }
        }
        while (stmt->step()) {
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c) row << stmt->value(c);
            rows.append(row);
            if (maxRows > 0 && rows.size() >= maxRows) break;
        }
        if (!stmt->error().isEmpty()) {
            con->addBackendError(stmt->error(), stmt->errorCode());
            return false;
        }
        return true;
    }

    bool populate() {
        const bool ok = keyed ? scanKeys() : readRows();
        if (!ok) return false;
        anyConversion = std::any_of(kinds.begin(), kinds.end(),
                                    [](ValueKind k) { return k != ValueKind::Raw; });
        pos = count() > 0 ? nextLive(0, 1) : -1;
        if (pos >= count()) pos = -1;
        return load(pos);
    }
};

Resultset::Resultset(std::unique_ptr<Impl> impl) : d_(std::move(impl)) {}
Resultset::~Resultset() = default;

std::unique_ptr<Resultset> ResultsetFactory::open(const std::shared_ptr<ConnectionData>& con,
                                                  const QString& sql, CursorType cursor,
                                                  LockType lock, int maxRows,
                                                  const QVariantList& params) {
    auto d = std::make_unique<Resultset::Impl>();
    d->con = con;
    d->cursor = cursor;
    d->lock = lock;
    d->maxRows = maxRows;
    d->sql = sql;
    d->params = params;

    const SelectShape shape = analyzeSelect(sql);
    if (cursor == CursorType::Keyset && shape.singleTable && con->backend->isTable(shape.table)) {
        const QList<TableColumn> tableColumns = con->backend->tableColumns(shape.table);
        QList<TableColumn> pk;
        for (const TableColumn& c : tableColumns)
            if (c.primaryKeyPosition > 0) pk << c;
        std::sort(pk.begin(), pk.end(), [](const TableColumn& a, const TableColumn& b) {
            return a.primaryKeyPosition < b.primaryKeyPosition;
        });
        QStringList keyColumns;
        bool integerKey = false;
        if (pk.isEmpty()) {
            const QString rowid = con->backend->rowIdColumn();
            if (!rowid.isEmpty()) {
                keyColumns << rowid;
                integerKey = true;
            }
        } else {
            for (const TableColumn& c : pk) keyColumns << c.name;
            integerKey =
                pk.size() == 1 && pk.first().declaredType.toUpper().contains(QLatin1String("INT"));
        }
        if (!keyColumns.isEmpty()) {
            d->keyed = true;
            d->table = shape.table;
            d->alias = shape.alias;
            d->keyColumns = keyColumns;
            d->keys = KeyList(integerKey);
            QStringList keyList;
            for (const QString& k : keyColumns) keyList << d->qualified(k);
            // ORDER BY may name an alias of the select list; then the list must come along.
            bool orderUsesAlias = false;
            for (const QString& a : shape.selectAliases)
                if (shape.orderBy.contains(a, Qt::CaseInsensitive)) orderUsesAlias = true;
            d->keyWithList = orderUsesAlias;
            d->keySql = QStringLiteral("SELECT ") + keyList.join(QStringLiteral(", ")) +
                        (orderUsesAlias ? QStringLiteral(", ") + shape.selectList : QString()) +
                        QStringLiteral(" FROM ") + shape.fromClause +
                        (shape.tail.isEmpty() ? QString() : QStringLiteral(" ") + shape.tail);
            d->rowSql = QStringLiteral("SELECT ") + shape.selectList + QStringLiteral(" FROM ") +
                        shape.fromClause + QStringLiteral(" WHERE ") + d->keyCondition();
            QString error;
            int code = 0;
            d->rowStatement = con->backend->prepare(d->rowSql, &error, &code);
            if (!d->rowStatement) {
                con->addBackendError(error, code);
                return nullptr;
            }
            // A plain read by key waits for no lock: it has nothing to guard against.
            d->rowStatement->setGuarded(false);
            for (int c = 0; c < d->rowStatement->columnCount(); ++c) {
                d->columns << d->rowStatement->columnName(c);
                d->kinds.push_back(kindOf(d->rowStatement->declaredType(c)));
                d->declaredTypes << d->rowStatement->declaredType(c);
                const bool fromTable =
                    d->rowStatement->originTable(c).compare(shape.table, Qt::CaseInsensitive) == 0;
                d->origins << (fromTable ? d->rowStatement->originColumn(c) : QString());
            }
        }
    }
    if (!d->populate()) return nullptr;
    return std::unique_ptr<Resultset>(new Resultset(std::move(d)));
}

std::unique_ptr<Resultset> ResultsetFactory::fromRows(const std::shared_ptr<ConnectionData>& con,
                                                      CursorType cursor, ProcedureResult result,
                                                      int maxRows) {
    auto d = std::make_unique<Resultset::Impl>();
    d->con = con;
    d->cursor = cursor;
    d->columns = result.columns;
    d->kinds.assign(size_t(result.columns.size()), ValueKind::Raw);
    for (int c = 0; c < result.columns.size(); ++c) d->origins << QString();
    d->rows = std::move(result.rows);
    if (maxRows > 0 && d->rows.size() > maxRows) d->rows.resize(maxRows);
    d->pos = d->rows.isEmpty() ? -1 : 0;
    d->load(d->pos);
    return std::unique_ptr<Resultset>(new Resultset(std::move(d)));
}

bool Resultset::isOpen() const { return d_->open; }

void Resultset::close() {
    d_->open = false;
    d_->rowStatement.reset();
    d_->statements.clear();
    d_->lockingRowStatement.reset();
    d_->rows.clear();
    d_->keys.clear();
    d_->keys.squeeze();
    d_->current.clear();
    d_->raw.clear();
}

CursorType Resultset::cursorType() const { return d_->cursor; }

bool Resultset::updatable() const {
    return d_->open && d_->keyed && d_->lock == LockType::OptimisticValues;
}

bool Resultset::isBof() const { return !d_->open || d_->pos < 0 || d_->count() == 0; }
bool Resultset::isEof() const { return !d_->open || d_->pos >= d_->count() || d_->count() == 0; }

bool Resultset::moveFirst() {
    if (!d_->checkOpen()) return false;
    if (d_->cursor == CursorType::ForwardOnly && d_->pos > 0)
        return d_->fail(kErrNotSupported, notSupported("MoveFirst"));
    qint64 i = d_->nextLive(0, 1);
    if (i >= d_->count()) i = d_->count();
    return d_->moveTo(d_->count() == 0 ? -1 : i);
}

bool Resultset::moveLast() {
    if (!d_->checkOpen()) return false;
    const qint64 i = d_->nextLive(d_->count() - 1, -1);
    return d_->moveTo(i < 0 ? (d_->count() == 0 ? -1 : d_->count()) : i);
}

bool Resultset::moveNext() {
    if (!d_->checkOpen()) return false;
    if (d_->pos >= d_->count())
        return d_->fail(kErrGeneral, QStringLiteral("Não há linha atual (fim do resultset)."));
    return d_->moveTo(std::min(d_->nextLive(d_->pos + 1, 1), d_->count()));
}

bool Resultset::movePrevious() {
    if (!d_->checkOpen()) return false;
    if (d_->cursor == CursorType::ForwardOnly)
        return d_->fail(kErrNotSupported, notSupported("MovePrevious"));
    if (d_->pos < 0)
        return d_->fail(kErrGeneral, QStringLiteral("Não há linha atual (início do resultset)."));
    return d_->moveTo(std::max<qint64>(d_->nextLive(d_->pos - 1, -1), -1));
}

bool Resultset::move(qint64 rows) {
    if (!d_->checkOpen()) return false;
    if (rows == 0) {
        if (d_->pos < 0 || d_->pos >= d_->count())
            return d_->fail(kErrGeneral, QStringLiteral("Não há linha atual."));
        if (d_->mode != EditMode::None) d_->cancelEdit();
        if (!d_->load(d_->pos)) return false;
        if (d_->currentDeleted)
            return d_->fail(kErrRowChanged,
                            QStringLiteral("A linha foi excluída por outro usuário."));
        return true;
    }
    if (d_->cursor == CursorType::ForwardOnly && rows < 0)
        return d_->fail(kErrNotSupported, notSupported("Move"));
    qint64 i = d_->pos;
    const int step = rows > 0 ? 1 : -1;
    for (qint64 k = 0; k < (rows > 0 ? rows : -rows); ++k) {
        i = d_->nextLive(i + step, step);
        if (i < 0 || i >= d_->count()) break;
    }
    return d_->moveTo(std::clamp<qint64>(i, -1, d_->count()));
}

qint64 Resultset::rowCount() const {
    if (!d_->open) return 0;
    if (!d_->keyed) return d_->rows.size();
    qint64 n = 0;
    for (char deleted : d_->deletedHere) n += deleted ? 0 : 1;
    return n;
}

Bookmark Resultset::bookmark() const {
    if (!d_->open || d_->pos < 0 || d_->pos >= d_->count()) return kNoBookmark;
    return d_->pos;
}

bool Resultset::setBookmark(Bookmark bookmark) {
    if (!d_->checkOpen()) return false;
    if (d_->cursor == CursorType::ForwardOnly)
        return d_->fail(kErrNotSupported, notSupported("Bookmark"));
    if (bookmark < 0 || bookmark >= d_->count())
        return d_->fail(kErrGeneral, QStringLiteral("Marcador inválido."));
    return d_->moveTo(bookmark);
}

Bookmark Resultset::lastModified() const { return d_->lastModified; }

int Resultset::columnCount() const { return int(d_->columns.size()); }
QString Resultset::columnName(int column) const { return d_->columns.value(column); }

int Resultset::columnIndex(const QString& name) const {
    for (int c = 0; c < d_->columns.size(); ++c)
        if (d_->columns[c].compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QVariant Resultset::value(int column) const {
    if (d_->mode != EditMode::None && column >= 0 && column < d_->buffer.size())
        return d_->buffer[column];
    return d_->current.value(column);
}

QVariant Resultset::value(const QString& name) const { return value(columnIndex(name)); }

EditMode Resultset::editMode() const { return d_->mode; }

bool Resultset::edit() {
    if (!d_->checkOpen()) return false;
    if (!updatable()) return d_->fail(kErrNotSupported, notSupported("Edit"));
    if (d_->pos < 0 || d_->pos >= d_->count())
        return d_->fail(kErrGeneral, QStringLiteral("Não há linha atual."));
    if (!d_->ensureStoredRow()) return false;
    if (d_->currentDeleted)
        return d_->fail(kErrRowChanged, QStringLiteral("A linha foi excluída por outro usuário."));
    d_->mode = EditMode::Editing;
    d_->editPos = d_->pos;
    d_->buffer = d_->current;
    d_->dirty.assign(size_t(d_->columns.size()), 0);
    return true;
}

bool Resultset::addNew() {
    if (!d_->checkOpen()) return false;
    if (!updatable()) return d_->fail(kErrNotSupported, notSupported("AddNew"));
    d_->mode = EditMode::Adding;
    d_->editPos = d_->pos;
    d_->buffer.clear();
    for (int c = 0; c < d_->columns.size(); ++c) d_->buffer << QVariant();
    d_->dirty.assign(size_t(d_->columns.size()), 0);
    return true;
}

bool Resultset::setValue(int column, const QVariant& value) {
    if (!d_->checkOpen()) return false;
    if (d_->mode == EditMode::None)
        return d_->fail(kErrGeneral,
                        QStringLiteral("Chame Edit ou AddNew antes de alterar a coluna."));
    if (column < 0 || column >= d_->columns.size())
        return d_->fail(kErrGeneral, QStringLiteral("Coluna inexistente no resultset."));
    if (d_->origins[column].isEmpty())
        return d_->fail(
            kErrGeneral,
            QStringLiteral("A coluna %1 não pode ser alterada.").arg(d_->columns[column]));
    d_->buffer[column] = value;
    d_->dirty[size_t(column)] = 1;
    return true;
}

bool Resultset::setValue(const QString& name, const QVariant& value) {
    const int column = columnIndex(name);
    if (column < 0) {
        d_->con->addError(kErrGeneral,
                          QStringLiteral("Coluna inexistente no resultset: %1").arg(name));
        return false;
    }
    return setValue(column, value);
}

bool Resultset::update() {
    if (!d_->checkOpen()) return false;
    Impl& d = *d_;
    if (d.mode == EditMode::None)
        return d.fail(kErrGeneral, QStringLiteral("Não há edição em andamento."));
    Backend& backend = *d.con->backend;
    QByteArray shape(d.dirty.data(), qsizetype(d.dirty.size()));
    auto setColumns = [&d] {
        QStringList names;
        for (int c = 0; c < d.columns.size(); ++c)
            if (d.dirty[size_t(c)]) names << d.plainColumn(d.origins[c]);
        return names;
    };
    auto bindValues = [&d](Statement& stmt) {
        int at = 0;
        for (int c = 0; c < d.columns.size(); ++c)
            if (d.dirty[size_t(c)]) stmt.bind(at++, d.buffer[c]);
        return at;
    };
    const bool anyDirty = shape.contains('\1');

    if (d.mode == EditMode::Adding) {
        // The new row's key comes back from the insert itself, whatever gave it its value.
        auto stmt = d.statement("I" + shape, [&] {
            QString sql = QStringLiteral("INSERT INTO ") + backend.quoteName(d.table);
            const QStringList names = setColumns();
            if (names.isEmpty()) {
                sql += QStringLiteral(" DEFAULT VALUES");
            } else {
                QStringList marks;
                for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
                sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                       QLatin1Char(')');
            }
            QStringList keyList;
            for (const QString& k : d.keyColumns) keyList << d.plainColumn(k);
            return sql + QStringLiteral(" RETURNING ") + keyList.join(QStringLiteral(", "));
        });
        if (!stmt) return false;
        bindValues(*stmt);
        const bool returned = stmt->step();
        ++d.con->writeStamp;
        if (!stmt->error().isEmpty()) {
            d.con->addBackendError(stmt->error(), stmt->errorCode());
            return false;
        }
        QVariantList key;
        if (returned)
            for (int k = 0; k < d.keyColumns.size(); ++k) key << stmt->value(k);
        while (stmt->step()) {
        }
        if (key.size() != d.keyColumns.size())
            return d.fail(kErrGeneral,
                          QStringLiteral("Não foi possível localizar a linha incluída."));
        d.keys.append(key);
        d.deletedHere.push_back(0);
        d.lastModified = d.count() - 1;
        d.cancelEdit();
        // The cursor stays where it was before AddNew.
        if (d.pos >= d.count() - 1 && d.pos != -1) d.pos = d.count();
        return d.load(d.pos);
    }

    // Editing: write the changed columns where the row still holds what was read.
    if (!anyDirty) {
        d.cancelEdit();
        return true;
    }
    const bool byKey = d.rowUnchangedSinceRead();
    auto stmt = d.statement((byKey ? "K" : "U") + shape, [&] {
        QStringList assignments;
        for (const QString& c : setColumns()) assignments << (c + QStringLiteral(" = ?"));
        return QStringLiteral("UPDATE ") + backend.quoteName(d.table) + QStringLiteral(" SET ") +
               assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
               (byKey ? d.keyChecks() : d.checks());
    });
    if (!stmt) return false;
    const int bound = bindValues(*stmt);
    if (byKey) {
        d.bindKey(*stmt, bound, d.editPos);
    } else {
        d.bindChecks(*stmt, bound, d.editPos);
    }
    stmt->step();
    ++d.con->writeStamp;
    if (!stmt->error().isEmpty()) {
        d.con->addBackendError(stmt->error(), stmt->errorCode());
        return false;
    }
    if (backend.changes() == 0) {
        const qint64 at = d.editPos;
        const QVariantList keep = d.buffer;
        const std::vector<char> keepDirty = d.dirty;
        d.load(at);
        const bool gone = d.currentDeleted;
        // Stay in edit mode with the typed values: the caller decides to cancel or re-read.
        d.buffer = keep;
        d.dirty = keepDirty;
        return d.fail(
            kErrRowChanged,
            gone ? QStringLiteral("A linha foi excluída por outro usuário.")
                 : QStringLiteral("A linha foi alterada por outro usuário desde que foi lida."));
    }
    // A changed key moves the row's entry in the keyset.
    QVariantList newKey = d.keyAt(d.editPos);
    for (int c = 0; c < d.columns.size(); ++c) {
        if (!d.dirty[size_t(c)]) continue;
        for (int j = 0; j < d.keyColumns.size(); ++j)
            if (d.keyColumns[j].compare(d.origins[c], Qt::CaseInsensitive) == 0)
                newKey[j] = d.buffer[c];
    }
    d.keys.replace(size_t(d.editPos), newKey);
    d.lastModified = d.editPos;
    // The row now holds what was written; it is re-read only if it is written again.
    d.current = d.buffer;
    for (int c = 0; c < d.columns.size(); ++c)
        if (d.dirty[size_t(c)]) d.raw[c] = d.buffer[c];
    d.rawFromBuffer = true;
    d.stampRow(true);
    d.cancelEdit();
    return true;
}

bool Resultset::cancelUpdate() {
    if (!d_->open) return false;
    d_->cancelEdit();
    return true;
}

bool Resultset::deleteRow() {
    if (!d_->checkOpen()) return false;
    Impl& d = *d_;
    if (!updatable()) return d.fail(kErrNotSupported, notSupported("Delete"));
    if (d.pos < 0 || d.pos >= d.count())
        return d.fail(kErrGeneral, QStringLiteral("Não há linha atual."));
    if (!d.ensureStoredRow()) return false;
    if (d.currentDeleted)
        return d.fail(kErrRowChanged, QStringLiteral("A linha foi excluída por outro usuário."));
    d.cancelEdit();
    Backend& backend = *d.con->backend;
    const bool byKey = d.rowUnchangedSinceRead();
    auto stmt = d.statement(byKey ? "DK" : "D", [&] {
        return QStringLiteral("DELETE FROM ") + backend.quoteName(d.table) +
               QStringLiteral(" WHERE ") + (byKey ? d.keyChecks() : d.checks());
    });
    if (!stmt) return false;
    if (byKey) {
        d.bindKey(*stmt, 0, d.pos);
    } else {
        d.bindChecks(*stmt, 0, d.pos);
    }
    stmt->step();
    ++d.con->writeStamp;
    if (!stmt->error().isEmpty()) {
        d.con->addBackendError(stmt->error(), stmt->errorCode());
        return false;
    }
    if (backend.changes() == 0) {
        d.load(d.pos);
        return d.fail(
            kErrRowChanged,
            d.currentDeleted
                ? QStringLiteral("A linha foi excluída por outro usuário.")
                : QStringLiteral("A linha foi alterada por outro usuário desde que foi lida."));
    }
    d.deletedHere[size_t(d.pos)] = 1;
    d.current.clear();
    d.raw.clear();
    d.currentDeleted = true;
    return true;
}

bool Resultset::requery() {
    if (!d_->checkOpen()) return false;
    d_->cancelEdit();
    d_->lastModified = kNoBookmark;
    return d_->populate();
}

bool Resultset::rowDeleted() const { return d_->currentDeleted; }

}  // namespace platform::db

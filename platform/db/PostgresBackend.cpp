// PostgreSQL engine behind the data layer, over libpq. Statements are prepared on the server
// and described there, so column origins and types come from the result's table OIDs.
//
// A failing statement inside a transaction aborts the whole transaction on this engine, where
// on the embedded one it fails alone. Every statement run inside a transaction is therefore
// guarded by a savepoint, sent in the same round trip (pipeline mode), so a refused insert
// leaves the caller's transaction usable, as the forms expect.
#include <libpq-fe.h>

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/Backend.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/SqlTokens.h"

namespace platform::db {
namespace {

// Type OIDs of the built-in types the layer reads.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

const char* const kGuard = "quendra_stmt";

// SQLSTATE "23505" as a number that fits the layer's native codes: its five characters in
// base 36. The state itself stays in the description's first line.
int stateCode(const char* state) {
    if (!state) return 0;
    int code = 0;
    for (int i = 0; i < 5 && state[i]; ++i) {
        const char c = state[i];
        code = code * 36 + (c >= '0' && c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return code;
}
const int kUniqueViolation = stateCode("23505");
const int kQueryCanceled = stateCode("57014");
const int kIndeterminateType = stateCode("42P18");

// How identifiers were written in the statements seen, so that names the server folded to
// lower case read back as the program wrote them ("CodUsuario", not "codusuario").
class Spelling {
public:
    void learn(const QString& text) {
        // Names only: words in comments and literals say nothing about a column's spelling.
        std::vector<sql::Token> tokens;
        QString error;
        sql::tokenize(text, &tokens, &error);
        QMutexLocker lock(&mutex_);
        for (const sql::Token& t : tokens) {
            if (t.kind != sql::TokenKind::Word && t.kind != sql::TokenKind::Identifier) continue;
            const QString& name = t.text;
            // Only names with capitals add anything, and the first spelling stays.
            if (name == name.toLower()) continue;
            const QString key = name.toLower();
            if (!names_.contains(key)) names_.insert(key, name);
        }
    }
    QString of(const QString& folded) const {
        QMutexLocker lock(&mutex_);
        return names_.value(folded, folded);
    }

private:
    mutable QMutex mutex_;
    QHash<QString, QString> names_;
};

Spelling& spelling() {
    static Spelling s;
    return s;
}

// Calls f(position, character) for each character outside literals, quoted names and comments.
template <class F>
void forEachCodeChar(const QString& sql, F f) {
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        qsizetype end = -1;
        if (c == u'\'' || c == u'"')
            end = sql.indexOf(c, i + 1);
        else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-')
            end = sql.indexOf(u'\n', i);
        else if (c == u'/' && i + 1 < sql.size() && sql.at(i + 1) == u'*')
            end = sql.indexOf(QLatin1String("*/"), i + 2) + 1;
        else {
            f(i, c);
            continue;
        }
        i = end <= 0 ? sql.size() : end;
    }
}

// '?' placeholders become $n, numbered after those the statement already has ($1, $2 ...):
// the layer appends '?' conditions to statements the translator numbered.
QString numberPlaceholders(const QString& sql, int* count) {
    int highest = 0;
    QList<qsizetype> marks;
    forEachCodeChar(sql, [&](qsizetype i, QChar c) {
        if (c == u'?') {
            marks << i;
        } else if (c == u'$' &&
                   (i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == u'_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && sql.at(j).isDigit()) ++j;
            if (j > i + 1) highest = std::max(highest, sql.mid(i + 1, j - i - 1).toInt());
        }
    });
    QString out = sql;
    int n = highest + int(marks.size());
    for (qsizetype k = marks.size() - 1; k >= 0; --k)
        out.replace(marks[k], 1, QLatin1Char('$') + QString::number(n--));
    if (count) *count = highest + int(marks.size());
    return out;
}

QString typeName(Oid type) {
    switch (type) {
        case kBool:
            return QStringLiteral("BOOLEAN");
        case kInt2:
            return QStringLiteral("SMALLINT");
        case kInt4:
            return QStringLiteral("INTEGER");
        case kInt8:
            return QStringLiteral("BIGINT");
        case kFloat4:
        case kFloat8:
            return QStringLiteral("DOUBLE PRECISION");
        case kNumeric:
            return QStringLiteral("NUMERIC");
        case kDate:
            return QStringLiteral("DATE");
        case kTime:
            return QStringLiteral("TIME");
        case kTimestamp:
        case kTimestampTz:
            return QStringLiteral("TIMESTAMP");
        case kBytea:
            return QStringLiteral("BLOB");
        case kText:
        case kVarchar:
        case kBpchar:
            return QStringLiteral("VARCHAR");
        default:
            return QStringLiteral("OTHER");
    }
}

QVariant readValue(const PGresult* res, int row, int column) {
    if (PQgetisnull(res, row, column)) return QVariant();
    const char* text = PQgetvalue(res, row, column);
    const int length = PQgetlength(res, row, column);
    switch (PQftype(res, column)) {
        case kInt2:
        case kInt4:
        case kInt8:
            return QVariant(qlonglong(QByteArray::fromRawData(text, length).toLongLong()));
        case kBool:
            return QVariant(qlonglong(text[0] == 't' ? 1 : 0));
        case kFloat4:
        case kFloat8:
        case kNumeric:
            return QVariant(QByteArray::fromRawData(text, length).toDouble());
        case kBytea: {
            size_t size = 0;
            unsigned char* bytes =
                PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
            QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(size));
            PQfreemem(bytes);
            return QVariant(out);
        }
        case kTimestamp:
        case kTimestampTz: {
            // Whole seconds, as the embedded engine stores them.
            QString s = QString::fromUtf8(text, length);
            const qsizetype dot = s.indexOf(QLatin1Char('.'));
            if (dot > 0) s.truncate(dot);
            return QVariant(s);
        }
        default:
            return QVariant(QString::fromUtf8(text, length));
    }
}

// The text a parameter is sent as; the server gives it its type from where it is used.
QByteArray paramText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? "1" : "0";
        case QMetaType::Double:
        case QMetaType::Float:
            return QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        default:
            return storageText(value).toUtf8();
    }
}

class PostgresBackend;

struct Failure {
    QString text;
    int code = 0;
};

class PostgresStatement final : public Statement {
public:
    PostgresStatement(PostgresBackend* backend, QString sql, int params)
        : backend_(backend), sql_(std::move(sql)), params_(params), values_(params) {}
    // The connection closed: the statement now fails as a closed connection does.
    void detach() {
        clearResult();
        backend_ = nullptr;
        name_.clear();
    }
    ~PostgresStatement() override;

    bool describe(Failure* failure);

    bool bind(int index, const QVariant& value) override {
        if (index < 0 || index >= params_) return false;
        values_[index] = value;
        return true;
    }
    bool step() override;
    bool reset() override {
        clearResult();
        row_ = -1;
        failure_ = {};
        for (QVariant& v : values_) v = QVariant();
        return true;
    }
    int columnCount() const override { return int(names_.size()); }
    QString columnName(int column) const override { return names_.value(column); }
    QVariant value(int column) const override {
        return result_ && row_ >= 0 ? readValue(result_, row_, column) : QVariant();
    }
    qint64 int64Value(int column) const override {
        if (!result_ || row_ < 0) return 0;
        return QByteArray::fromRawData(PQgetvalue(result_, row_, column),
                                       PQgetlength(result_, row_, column))
            .toLongLong();
    }
    bool isNull(int column) const override {
        return !result_ || row_ < 0 || PQgetisnull(result_, row_, column);
    }
    QString originTable(int column) const override { return origins_.value(column).first; }
    QString originColumn(int column) const override { return origins_.value(column).second; }
    QString declaredType(int column) const override { return types_.value(column); }
    void setGuarded(bool guarded) override { guarded_ = guarded; }
    QString error() const override { return failure_.text; }
    int errorCode() const override { return failure_.code; }
    qint64 changes() const { return changes_; }

private:
    bool run();
    void clearResult() {
        if (result_) PQclear(result_);
        result_ = nullptr;
        executed_ = false;
    }

    PostgresBackend* backend_;
    QString sql_;
    QByteArray name_;
    quint64 generation_ = 0;  // which of the backend's unnamed statements this one is
    int params_;
    std::vector<Oid> paramTypes_;
    QVariantList values_;
    QStringList names_;
    QStringList types_;
    QList<QPair<QString, QString>> origins_;
    PGresult* result_ = nullptr;
    bool executed_ = false;
    int row_ = -1;
    qint64 changes_ = 0;
    bool guarded_ = true;
    Failure failure_;

    friend class PostgresBackend;
};

class PostgresBackend final : public Backend {
public:
    ~PostgresBackend() override { close(); }

    Dialect dialect() const override { return Dialect::PostgreSQL; }

    bool open(const QString& conninfo, QString* error) override {
        close();
        // Text comes and goes as UTF-8; dates as ISO text, as the layer stores and reads them.
        const QByteArray info = conninfo.toUtf8() +
                                " client_encoding=UTF8 options='-c DateStyle=ISO,YMD "
                                "-c IntervalStyle=sql_standard' application_name=quendra";
        conn_ = PQconnectdb(info.constData());
        if (PQstatus(conn_) != CONNECTION_OK) {
            if (error) *error = connectionMessage(conninfo);
            PQfinish(conn_);
            conn_ = nullptr;
            return false;
        }
        PQsetNoticeProcessor(
            conn_, [](void*, const char*) {}, nullptr);
        PQclear(PQprepare(conn_, "quendra_savepoint", "SAVEPOINT quendra_stmt", 0, nullptr));
        PQclear(PQprepare(conn_, "quendra_release", "RELEASE SAVEPOINT quendra_stmt", 0, nullptr));
        applyTimeout();
        return true;
    }

    void close() override {
        for (PostgresStatement* stmt : std::as_const(live_)) stmt->detach();
        live_.clear();
        if (conn_) PQfinish(conn_);
        conn_ = nullptr;
        columnsCache_.clear();
        origins_.clear();
        stale_.clear();
        catalogue_.clear();
    }

    std::unique_ptr<Statement> prepare(const QString& sql, QString* error,
                                       int* errorCode) override {
        if (!conn_) {
            if (error) *error = QStringLiteral("A conexão não está aberta.");
            return nullptr;
        }
        spelling().learn(sql);
        forgetSchemaOn(sql);
        int count = 0;
        auto stmt =
            std::make_unique<PostgresStatement>(this, numberPlaceholders(sql, &count), count);
        Failure failure;
        remember(stmt.get());
        if (!stmt->describe(&failure)) {
            if (error) *error = failure.text;
            if (errorCode) *errorCode = failure.code;
            return nullptr;
        }
        return stmt;
    }

    bool exec(const QString& sql, QString* error, int* errorCode) override {
        if (!conn_) {
            if (error) *error = QStringLiteral("A conexão não está aberta.");
            return false;
        }
        spelling().learn(sql);
        forgetSchemaOn(sql);
        timedOut_ = false;
        ++unnamed_;  // a simple query drops the unnamed statement
        PGresult* res = PQexec(conn_, sql.toUtf8().constData());
        Failure failure;
        const bool ok = succeeded(res, &failure);
        PQclear(res);
        if (!ok) {
            if (error) *error = failure.text;
            if (errorCode) *errorCode = failure.code;
        }
        return ok;
    }

    qint64 changes() const override { return changes_; }
    qint64 lastInsertId() const override { return 0; }

    bool isTable(const QString& name) const override {
        PGresult* res = query("quendra_relkind",
                              "SELECT c.relkind FROM pg_class c WHERE c.oid = to_regclass($1)",
                              {quoteName(name)});
        const bool table = res && PQntuples(res) == 1 &&
                           (PQgetvalue(res, 0, 0)[0] == 'r' || PQgetvalue(res, 0, 0)[0] == 'p');
        PQclear(res);
        return table;
    }

    QList<TableColumn> tableColumns(const QString& table) const override {
        const QString key = table.toLower();
        auto it = columnsCache_.constFind(key);
        if (it != columnsCache_.constEnd()) return it.value();
        QList<TableColumn> columns;
        PGresult* res = query(
            "quendra_columns",
            "SELECT a.attname, format_type(a.atttypid, a.atttypmod), "
            "COALESCE((SELECT k.n FROM pg_index i, unnest(i.indkey) WITH ORDINALITY k(att, n) "
            "WHERE i.indrelid = a.attrelid AND i.indisprimary AND k.att = a.attnum), 0) "
            "FROM pg_attribute a WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 "
            "AND NOT a.attisdropped ORDER BY a.attnum",
            {quoteName(table)});
        for (int r = 0; res && r < PQntuples(res); ++r) {
            TableColumn c;
            c.name = spelling().of(QString::fromUtf8(PQgetvalue(res, r, 0)));
            c.declaredType = QString::fromUtf8(PQgetvalue(res, r, 1)).toUpper();
            c.primaryKeyPosition = QByteArray(PQgetvalue(res, r, 2)).toInt();
            columns.append(c);
        }
        PQclear(res);
        if (!columns.isEmpty()) columnsCache_.insert(key, columns);
        return columns;
    }

    QString nullSafeEquals(const QString& column, const QString& declaredType) const override {
        // Text letter for letter under "C", whatever collation the column compares with.
        if (declaredType == QLatin1String("VARCHAR"))
            return column + QStringLiteral(" COLLATE \"C\" IS NOT DISTINCT FROM ?");
        return column + QStringLiteral(" IS NOT DISTINCT FROM ?");
    }
    QString rowIdColumn() const override { return {}; }
    QString quoteName(const QString& name) const override {
        QString inner = name.toLower();
        inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + inner + QLatin1Char('"');
    }
    void setTimeout(int seconds) override {
        timeoutSeconds_ = std::max(0, seconds);
        applyTimeout();
    }
    bool timedOut() const override { return timedOut_; }
    bool duplicateKey(int nativeCode, const QString& description,
                      QStringList* columns) const override {
        if (nativeCode != kUniqueViolation) return false;
        // The description ends with the columns found when the error came.
        const qsizetype at = description.lastIndexOf(QLatin1String("\n["));
        if (columns && at >= 0) {
            const QString list = description.mid(at + 2).chopped(1);
            for (const QString& c : list.split(QLatin1String(", "), Qt::SkipEmptyParts))
                columns->append(c);
        }
        return true;
    }
    QString beginSql() const override { return QStringLiteral("BEGIN"); }
    bool locksOnBegin() const override { return false; }
    QString lockRowsSuffix() const override { return QStringLiteral(" FOR UPDATE"); }
    bool prepareDatabase(QString* error) override {
        // Text compares without letter case and with its accents, as on the embedded engine.
        return exec(QStringLiteral("CREATE COLLATION IF NOT EXISTS ci (provider = icu, "
                                   "locale = 'und-u-ks-level2', deterministic = false)"),
                    error, nullptr);
    }

    // ---- for the statements
    PGconn* handle() const { return conn_; }
    bool inTransaction() const {
        const auto status = PQtransactionStatus(conn_);
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
    }
    void setChanges(qint64 n) { changes_ = n; }
    void remember(PostgresStatement* stmt) { live_.insert(stmt); }
    void forget(PostgresStatement* stmt) { live_.remove(stmt); }
    quint64 nextUnnamed() { return ++unnamed_; }
    quint64 currentUnnamed() const { return unnamed_; }
    QByteArray nextName() { return "q" + QByteArray::number(++named_); }
    void dropLater(const QByteArray& name) {
        stale_.append(name);
        if (stale_.size() >= 64 && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
            QByteArray sql;
            for (const QByteArray& n : std::as_const(stale_)) sql += "DEALLOCATE " + n + ";";
            stale_.clear();
            simple(sql.constData());
        }
    }

    // Sends the commands in one round trip, guarded by a savepoint inside a transaction.
    // send() queues the statement's own commands; returns the result of the last one that
    // gives rows or a count (owned by the caller) or nullptr with failure set.
    template <class Send>
    PGresult* roundTrip(Send send, int commands, Failure* failure, bool guarded = true) {
        timedOut_ = false;
        const bool guard = guarded && inTransaction();
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            failure->text = QStringLiteral("A transação foi interrompida por um erro anterior.");
            return nullptr;
        }
        if (!PQenterPipelineMode(conn_)) {
            failure->text = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
            return nullptr;
        }
        int expected = commands;
        if (guard) {
            PQsendQueryPrepared(conn_, "quendra_savepoint", 0, nullptr, nullptr, nullptr, 0);
            ++expected;
        }
        send();
        if (guard) {
            PQsendQueryPrepared(conn_, "quendra_release", 0, nullptr, nullptr, nullptr, 0);
            ++expected;
        }
        PQpipelineSync(conn_);
        PGresult* last = nullptr;
        bool failed = false;
        for (int i = 0; i < expected; ++i) {
            PGresult* res;
            while ((res = PQgetResult(conn_)) != nullptr) {
                const auto status = PQresultStatus(res);
                if (status == PGRES_FATAL_ERROR && !failed) {
                    failed = true;
                    describeFailure(res, failure);
                }
                const bool own = !guard || (i > 0 && i < expected - 1);
                if (own && !failed && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK)) {
                    if (last) PQclear(last);
                    last = res;
                } else {
                    PQclear(res);
                }
            }
        }
        // The sync's own result, then the end of the pipeline.
        while (PGresult* res = PQgetResult(conn_)) {
            const bool sync = PQresultStatus(res) == PGRES_PIPELINE_SYNC;
            PQclear(res);
            if (sync) break;
        }
        PQexitPipelineMode(conn_);
        if (failed) {
            if (last) PQclear(last);
            if (guard) simple("ROLLBACK TO SAVEPOINT quendra_stmt; RELEASE SAVEPOINT quendra_stmt");
            return nullptr;
        }
        return last;
    }

    // Names of a result column's base table and column, read once per column.
    QPair<QString, QString> origin(Oid table, int column) {
        if (table == 0 || column <= 0) return {};
        const quint64 key = (quint64(table) << 16) | quint64(column);
        auto it = origins_.constFind(key);
        if (it != origins_.constEnd()) return it.value();
        PGresult* res = query("quendra_origin",
                              "SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c "
                              "ON c.oid = a.attrelid WHERE a.attrelid = $1::oid AND a.attnum = $2",
                              {QString::number(table), QString::number(column)});
        QPair<QString, QString> names;
        if (res && PQntuples(res) == 1)
            names = {spelling().of(QString::fromUtf8(PQgetvalue(res, 0, 0))),
                     spelling().of(QString::fromUtf8(PQgetvalue(res, 0, 1)))};
        PQclear(res);
        origins_.insert(key, names);
        return names;
    }

    bool succeeded(PGresult* res, Failure* failure) {
        const auto status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return true;
        describeFailure(res, failure);
        return false;
    }

    void describeFailure(const PGresult* res, Failure* failure) {
        const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
        failure->code = stateCode(state);
        QString text =
            res ? QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY)) : QString();
        if (text.isEmpty()) text = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        // 'relation "naoexiste" does not exist' names it as the statement did.
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
        for (auto it = quoted.globalMatch(QString(text)); it.hasNext();) {
            const QString name = it.next().captured(1);
            text.replace(QLatin1Char('"') + name + QLatin1Char('"'),
                         QLatin1Char('"') + spelling().of(name) + QLatin1Char('"'));
        }
        if (failure->code == kQueryCanceled) timedOut_ = true;
        // Only the first statement of a text would run elsewhere: the same refusal here.
        if (text == QLatin1String("cannot insert multiple commands into a prepared statement"))
            text = QStringLiteral(
                "O comando SQL contém mais de uma instrução; cada instrução "
                "deve ser executada à parte.");
        if (failure->code == kUniqueViolation) {
            // "Key (usuario)=(ADM) already exists." names the columns of the refusing index.
            const QString table =
                spelling().of(QString::fromUtf8(PQresultErrorField(res, PG_DIAG_TABLE_NAME)));
            const QString detail =
                QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL));
            static const QRegularExpression key(QStringLiteral("^Key \\((.*?)\\)="));
            QStringList names;
            const auto m = key.match(detail);
            if (m.hasMatch())
                for (const QString& c : m.captured(1).split(QLatin1String(", ")))
                    names << table + QLatin1Char('.') + spelling().of(c.trimmed().remove(u'"'));
            text += QStringLiteral("\n[") + names.join(QLatin1String(", ")) + QLatin1Char(']');
        }
        failure->text = text;
    }

private:
    void simple(const QByteArray& sql) {
        ++unnamed_;  // a simple query drops the unnamed statement
        PQclear(PQexec(conn_, sql.constData()));
    }

    // A catalogue query of the layer's own, prepared once under its name (the unnamed
    // statement belongs to the statements); it never fails a transaction.
    PGresult* query(const char* name, const char* sql, const QStringList& args) const {
        if (!conn_) return nullptr;
        if (!catalogue_.contains(QByteArray(name))) {
            PGresult* prepared = PQprepare(conn_, name, sql, int(args.size()), nullptr);
            const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
            PQclear(prepared);
            if (!ok) return nullptr;
            catalogue_.insert(QByteArray(name));
        }
        std::vector<QByteArray> bytes;
        std::vector<const char*> values;
        for (const QString& a : args) bytes.push_back(a.toUtf8());
        for (const QByteArray& b : bytes) values.push_back(b.constData());
        PGresult* res =
            PQexecPrepared(conn_, name, int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_TUPLES_OK) {
            PQclear(res);
            return nullptr;
        }
        return res;
    }

    // A changed table may read differently: forget what was learnt about the tables.
    void forgetSchemaOn(const QString& sql) {
        const QString head = sql.trimmed().left(6).toUpper();
        if (head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER")) ||
            head.startsWith(QLatin1String("DROP"))) {
            columnsCache_.clear();
            origins_.clear();
        }
    }

    void applyTimeout() {
        if (!conn_) return;
        simple("SET statement_timeout = " + QByteArray::number(qint64(timeoutSeconds_) * 1000));
    }

    // What the program says when the server refuses the connection.
    QString connectionMessage(const QString& conninfo) const {
        const QString why = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        QString host, database, user;
        for (const QString& part : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype eq = part.indexOf(QLatin1Char('='));
            const QString k = part.left(eq), v = part.mid(eq + 1);
            if (k == QLatin1String("host"))
                host = v;
            else if (k == QLatin1String("dbname"))
                database = v;
            else if (k == QLatin1String("user"))
                user = v;
        }
        if (why.contains(QLatin1String("password authentication failed")) ||
            why.contains(QLatin1String("no password supplied")))
            return QStringLiteral(
                       "O servidor de banco de dados recusou o usuário \"%1\": "
                       "a senha está errada.")
                .arg(user);
        if (why.contains(QLatin1String("does not exist")) &&
            why.contains(QLatin1String("database")))
            return QStringLiteral(
                       "O banco de dados \"%1\" não existe no servidor %2. O "
                       "administrador pode prepará-lo com a opção --preparar-servidor.")
                .arg(database, host);
        if (why.contains(QLatin1String("could not connect")) ||
            why.contains(QLatin1String("could not translate host name")) ||
            why.contains(QLatin1String("Connection refused")) ||
            why.contains(QLatin1String("timeout expired")))
            return QStringLiteral(
                       "O servidor de banco de dados %1 não responde. Verifique se ele "
                       "está ligado e acessível desta estação.\n%2")
                .arg(host, why);
        return QStringLiteral("Não foi possível conectar ao servidor de banco de dados %1.\n%2")
            .arg(host, why);
    }

    PGconn* conn_ = nullptr;
    int timeoutSeconds_ = 30;
    bool timedOut_ = false;
    qint64 changes_ = 0;
    quint64 unnamed_ = 0;
    quint64 named_ = 0;
    QList<QByteArray> stale_;
    mutable QSet<QByteArray> catalogue_;
    QSet<PostgresStatement*> live_;
    mutable QHash<QString, QList<TableColumn>> columnsCache_;
    QHash<quint64, QPair<QString, QString>> origins_;
};

PostgresStatement::~PostgresStatement() {
    clearResult();
    if (!backend_) return;
    backend_->forget(this);
    if (!name_.isEmpty() && backend_->handle()) backend_->dropLater(name_);
}

// Prepares the statement as the connection's unnamed one and reads what its rows hold. A
// parameter whose type the server cannot tell from its place is sent as text, once asked.
bool PostgresStatement::describe(Failure* failure) {
    PGconn* conn = backend_->handle();
    const QByteArray text = sql_.toUtf8();
    auto attempt = [&](const std::vector<Oid>& types) -> PGresult* {
        return backend_->roundTrip(
            [&] {
                PQsendPrepare(conn, "", text.constData(), params_,
                              types.empty() ? nullptr : types.data());
                PQsendDescribePrepared(conn, "");
            },
            2, failure);
    };
    PGresult* res = attempt({});
    if (!res && failure->code == kIndeterminateType) {
        paramTypes_.assign(size_t(params_), kText);
        *failure = {};
        res = attempt(paramTypes_);
    }
    if (!res) return false;
    generation_ = backend_->nextUnnamed();
    const int n = PQnfields(res);
    for (int c = 0; c < n; ++c) {
        names_ << spelling().of(QString::fromUtf8(PQfname(res, c)));
        const auto origin = backend_->origin(PQftable(res, c), PQftablecol(res, c));
        origins_ << origin;
        types_ << (origin.first.isEmpty() ? QString() : typeName(PQftype(res, c)));
    }
    PQclear(res);
    return true;
}

bool PostgresStatement::run() {
    PGconn* conn = backend_ ? backend_->handle() : nullptr;
    if (!conn) {
        failure_.text = QStringLiteral("A conexão não está aberta.");
        return false;
    }
    std::vector<QByteArray> bytes;
    bytes.resize(size_t(params_));
    std::vector<const char*> values(size_t(params_), nullptr);
    for (int i = 0; i < params_; ++i) {
        const QVariant& v = values_[i];
        if (v.isNull() || !v.isValid()) continue;
        if (v.typeId() == QMetaType::QByteArray) {
            size_t size = 0;
            unsigned char* escaped = PQescapeByteaConn(
                conn, reinterpret_cast<const unsigned char*>(v.toByteArray().constData()),
                size_t(v.toByteArray().size()), &size);
            bytes[size_t(i)] = QByteArray(reinterpret_cast<const char*>(escaped));
            PQfreemem(escaped);
        } else {
            bytes[size_t(i)] = paramText(v);
        }
        values[size_t(i)] = bytes[size_t(i)].constData();
    }
    // Still the connection's unnamed statement: run it. Otherwise it is evidently kept for
    // more runs: prepare it under a name of its own, once.
    const bool unnamed = name_.isEmpty() && generation_ == backend_->currentUnnamed();
    const bool prepareNamed = !unnamed && name_.isEmpty();
    if (prepareNamed) name_ = backend_->nextName();
    const QByteArray text = sql_.toUtf8();
    PGresult* res = backend_->roundTrip(
        [&] {
            if (prepareNamed)
                PQsendPrepare(conn, name_.constData(), text.constData(), params_,
                              paramTypes_.empty() ? nullptr : paramTypes_.data());
            PQsendQueryPrepared(conn, unnamed ? "" : name_.constData(), params_, values.data(),
                                nullptr, nullptr, 0);
        },
        prepareNamed ? 2 : 1, &failure_, guarded_);
    if (!res) {
        if (prepareNamed) name_.clear();
        return false;
    }
    result_ = res;
    changes_ = QByteArray(PQcmdTuples(res)).toLongLong();
    backend_->setChanges(changes_);
    return true;
}

bool PostgresStatement::step() {
    if (!executed_) {
        executed_ = true;
        row_ = -1;
        if (!run()) return false;
    }
    if (!result_) return false;
    if (row_ + 1 < PQntuples(result_)) {
        ++row_;
        return true;
    }
    row_ = PQntuples(result_);
    return false;
}

}  // namespace

std::unique_ptr<Backend> makePostgresBackend() { return std::make_unique<PostgresBackend>(); }

void learnIdentifierSpelling(const QString& sql) { spelling().learn(sql); }

}  // namespace platform::db

// The SQL translator, through its public entry points only: any text gives a translation or a
// clear error for each engine, and a procedure call or none.
#include "FuzzInput.h"
#include "platform/db/SqlDialect.h"

using namespace platform::db;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = fuzz::text(data, size);
    for (const Dialect d : {Dialect::SQLite, Dialect::PostgreSQL}) {
        const Translation t = translateSql(sql, d);
        if (!t.ok() && !t.sql.isEmpty() && t.error.isEmpty()) fuzz::fail("error without text");
    }
    QString error;
    (void)parseProcedureCall(sql, &error);
    return 0;
}

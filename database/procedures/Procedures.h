#pragma once

#include "platform/db/Procedures.h"

namespace database::procedures {

bool AddIdTabela(platform::db::Connection& con, const QVariantList& args,
                 platform::db::ProcedureResult& result);
bool AtualizaRH(platform::db::Connection& con, const QVariantList& args,
                platform::db::ProcedureResult& result);

}  // namespace database::procedures

#include "database/Bootstrap.h"
#include "database/procedures/Procedures.h"

namespace database {

void registerProcedures() {
    using platform::db::registerProcedure;
    registerProcedure(QStringLiteral("AddIdTabela"), &procedures::AddIdTabela);
    registerProcedure(QStringLiteral("sp_Atualiza_RH"), &procedures::AtualizaRH);
}

}  // namespace database

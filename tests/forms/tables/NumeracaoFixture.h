#pragma once

// The numbering series on a fresh database, with the numbering form opened as the main window
// opens it.
#include "forms/system/SistemaFixture.h"
#include "forms/tables/frmSysNumDocto.h"

namespace testsupport {

class NumeracaoTest : public SistemaTest {
protected:
    // A series written by SQL, as another program or an older version left it.
    void Serie(int id, const QString& codigo, const QVariant& numero = 1,
               const QVariant& legenda = {}, const QVariant& banco = {}, const QVariant& tipo = {},
               const QString& situacao = QStringLiteral("A")) {
        exec(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, NumDocto, Legenda, IdBanco, "
            "TipoOperacao, Situacao) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, codigo, numero, legenda, banco, tipo, situacao});
    }
    forms::frmSysNumDocto& Abre() { return FormularioTest::Abre<forms::frmSysNumDocto>(); }
    // A column of the series with the ID, as stored.
    QVariant Gravado(const char* coluna, int id) {
        return Valor(QStringLiteral("SELECT %1 FROM sysNumDocto WHERE IDTipoDocto = ?")
                         .arg(QString::fromLatin1(coluna)),
                     {id});
    }
};

}  // namespace testsupport

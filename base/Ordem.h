#pragma once

// Public wrapper of the library's build of the sort-order chooser.
#include <QString>
#include <memory>

#include "base/NelmaraExport.h"
#include "core/frmOrdem.h"

namespace nelmara {

class NELMARA_EXPORT Ordem {
public:
    Ordem();
    ~Ordem();
    Ordem(const Ordem&) = delete;
    Ordem& operator=(const Ordem&) = delete;

    // Trims the three texts in place, as the chooser reads them, and shows the chooser modally;
    // returns when the operator has closed it (at once, after its message, for a bad column
    // list).
    void Exibir(QString& Campos, QString& DefOrdem, QString& Tabela);
    // The "Order By" text and the report sort list chosen.
    QString TextoOrdem() const { return janela_->TextoOrdem(); }
    core::TabelaOrdens TextoCrystal() const { return janela_->TextoCrystal(); }

    core::frmOrdem& Janela() { return *janela_; }

private:
    std::unique_ptr<core::frmOrdem> janela_;
};

}  // namespace nelmara

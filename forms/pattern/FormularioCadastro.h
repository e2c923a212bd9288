#pragma once

// The public interface of the maintenance forms, as the shared dialogs (listing window, order
// chooser, report output) and the other forms call it. Members that a form may lack report that
// they are absent (false or an empty optional), so that a caller skips a form without them, as
// the original calls by member name did.
#include <QString>
#include <QVariant>
#include <optional>

namespace platform::db {
class Resultset;
}

namespace forms {

class FormularioCadastro {
public:
    virtual ~FormularioCadastro() = default;

    // The form's main result set (rsPrincipal), shared with its listing window; nullptr while
    // the form has none open. The form owns it.
    virtual platform::db::Resultset* ResultadoPrincipal() = 0;

    // Fills the screen from the row on which the main result set stands.
    virtual bool LerTela() { return false; }
    // Description of Chave in the form's look-up table number Tabela (numbered from 0).
    virtual std::optional<QString> PegaDescr(int Tabela, const QVariant& Chave) {
        Q_UNUSED(Tabela);
        Q_UNUSED(Chave);
        return std::nullopt;
    }
    // Value of a computed column (name beginning "Insercao") for the current row.
    virtual std::optional<QVariant> CalculaInsercao(const QString& Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }

    // Ordering: the column list "caption;column|...", the table name used in the
    // report's field references, and the order text chosen last ("" at first).
    virtual QString OrdemDisponivel() const { return {}; }
    virtual QString NomeTabela() const { return {}; }
    virtual QString TextoOrdem() const { return {}; }
    virtual bool DefineTextoOrdem(const QString& texto) {
        Q_UNUSED(texto);
        return false;
    }

    // The rest of the interface; the pattern (its own issue) completes these.
    virtual bool RefrescaCombo() { return false; }
    virtual bool RefrescaTela() { return false; }
    virtual bool MostraConfirma() { return false; }
    virtual std::optional<QVariant> PegaChave(int Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }
    virtual std::optional<QString> PegaNomeChave(int Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }
    virtual std::optional<QVariant> PegaCampo(int Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }
    virtual bool AtribuiCampo(int Index, const QVariant& Valor) {
        Q_UNUSED(Index);
        Q_UNUSED(Valor);
        return false;
    }
    virtual std::optional<QVariant> PegaCampoNome(const QString& Nome) {
        Q_UNUSED(Nome);
        return std::nullopt;
    }
    virtual bool AtribuiCampoNome(const QString& Nome, const QVariant& Valor) {
        Q_UNUSED(Nome);
        Q_UNUSED(Valor);
        return false;
    }
    virtual bool CriaIndicadores() { return false; }
    virtual bool MostraIndicadores() { return false; }
    virtual bool EscondeIndicadores() { return false; }
    virtual bool Esconder() { return false; }
    virtual bool TamanhoOriginal() { return false; }
    virtual bool CriaQuery() { return false; }
    virtual bool Cancelar() { return false; }
    virtual bool Confirmar() { return false; }
    virtual bool Sair() { return false; }
};

}  // namespace forms

#pragma once

// The public interface of the maintenance forms, as the main window, the shared dialogs
// (listing window, order chooser, report output) and other forms call it. Members that a form
// may lack report that they are absent (false or an empty optional), so that a caller skips a
// form without them, as the original calls by member name did.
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

    // Members the main window calls on every loaded form.
    virtual bool RefrescaCombo() { return false; }
    virtual bool RefrescaTela() { return false; }
    virtual bool Esconder() { return false; }
    virtual bool TamanhoOriginal() { return false; }
    virtual bool MostraIndicadores() { return false; }
    virtual bool EscondeIndicadores() { return false; }

    // Keys and fields, read without display format; Nivel climbs to the calling forms.
    virtual std::optional<QString> PegaChave(int Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }
    virtual std::optional<QString> PegaNomeChave(int Index) {
        Q_UNUSED(Index);
        return std::nullopt;
    }
    virtual std::optional<QString> PegaCampo(int Index, int Nivel = 0) {
        Q_UNUSED(Index);
        Q_UNUSED(Nivel);
        return std::nullopt;
    }
    virtual bool AtribuiCampo(int Index, const QVariant& Conteudo, int Nivel = 0) {
        Q_UNUSED(Index);
        Q_UNUSED(Conteudo);
        Q_UNUSED(Nivel);
        return false;
    }
    virtual std::optional<QString> PegaCampoNome(const QString& Texto, int Nivel = 0) {
        Q_UNUSED(Texto);
        Q_UNUSED(Nivel);
        return std::nullopt;
    }
    virtual bool AtribuiCampoNome(const QString& Texto, const QVariant& Conteudo, int Nivel = 0) {
        Q_UNUSED(Texto);
        Q_UNUSED(Conteudo);
        Q_UNUSED(Nivel);
        return false;
    }

    // Presses Confirm, Cancel and Exit.
    virtual bool Cancelar() { return false; }
    virtual bool Confirmar() { return false; }
    virtual bool Sair() { return false; }
};

}  // namespace forms

#pragma once

// The one interface through which the main window, the shared dialogs (listing window, order
// chooser, report output) and other forms call a form by member name: the maintenance forms and
// the small windows alike. Members that a form lacks report that they are absent (false or an
// empty optional), so that a caller skips a form without them, as calls by member name did.
#include <QString>
#include <QVariant>
#include <optional>

namespace platform::db {
class Resultset;
}

namespace core {

// The members the main window broadcasts to every loaded window, whatever its kind.
class FormularioMDI {
public:
    virtual ~FormularioMDI() = default;

    virtual bool RefrescaCombo() { return false; }
    virtual bool RefrescaTela() { return false; }
    virtual bool Esconder() { return false; }
    virtual bool TamanhoOriginal() { return false; }
    virtual bool MostraIndicadores() { return false; }
    virtual bool EscondeIndicadores() { return false; }
};

// What a maintenance form offers besides: its rows, fields and keys to the listing window and
// to the forms it calls or that call it.
class FormularioCadastro : public FormularioMDI {
public:
    // The form's main result set (rsPrincipal), shared with its listing window; nullptr while
    // the form has none open (or has none at all). The form owns it.
    virtual platform::db::Resultset* ResultadoPrincipal() { return nullptr; }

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

}  // namespace core

#pragma once

// The voucher register: the rides charged to a client's contract and cost centre, the rows of
// CADOperacao whose TipOperacao is 1.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoValcher();

class frmValcher : public FormularioPadrao {
    Q_OBJECT
public:
    // The fields the register's own rules name.
    enum {
        NumDocto = 2,
        TipPagto = 8,
        IdCliente = 10,
        IdCentroCusto = 11,
        SituacaoCobranca = 16,
        DescrSituacaoCobranca = 17,
    };
    static constexpr int ListaCentroCusto = 5;

    explicit frmValcher(QMdiArea* area = nullptr);

protected:
    bool VerificaCampo(int campo) override;
    void Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) override;

private:
    // Whether the client on screen bills per cost centre (its vouchers then need one).
    bool ClientePorCentroCusto();
    // The cost centre follows the client: opened while editing when the client bills per cost
    // centre, else emptied and closed; its marker follows in every state.
    void SegueCentroCusto();
};

}  // namespace forms

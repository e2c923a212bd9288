#include "forms/pattern/Familias.h"

#include "core/modCampos.h"

namespace forms {

namespace ui = platform::ui;

namespace {

// What each family does: its key filter, its edit form after each change with the focus, its
// display form, and whether it takes its display form on leaving (the text families of the
// plain kind do not). The number families take their masks and have their own rows below.
struct OperacoesFamilia {
    int (*Tecla)(ui::TextBox&, int, bool);
    void (*Foco)(ui::TextBox&, bool);
    void (*Exibe)(ui::TextBox&, bool);
    bool ExibeAoSair;
};

const OperacoesFamilia* Operacoes(Familia familia) {
    static const OperacoesFamilia carac{core::CaracKey, core::CaracFoco, core::CaracFmt, false};
    static const OperacoesFamilia caracMai{core::CaracMaiKey, core::CaracMaiFoco, core::CaracMaiFmt,
                                           false};
    static const OperacoesFamilia data{core::DataKey, core::DataFoco, core::DataFmt, true};
    static const OperacoesFamilia cep{core::CEPKey, core::CEPFoco, core::CEPFmt, true};
    static const OperacoesFamilia cgc{core::CGCKey, core::CGCFoco, core::CGCFmt, true};
    static const OperacoesFamilia cpf{core::CPFKey, core::CPFFoco, core::CPFFmt, true};
    switch (familia) {
        case Familia::Carac:
            return &carac;
        case Familia::CaracMai:
            return &caracMai;
        case Familia::Data:
            return &data;
        case Familia::CEP:
            return &cep;
        case Familia::CGC:
            return &cgc;
        case Familia::CPF:
            return &cpf;
        default:
            return nullptr;
    }
}

}  // namespace

void FormataFamilia(ui::TextBox& caixa, const Campo& c, Momento momento, bool f) {
    if (Numerica(c.familia)) {
        // Edited in the plain mask when it takes the focus, shown in the display mask otherwise.
        const bool inteiro = c.familia == Familia::Inteiro;
        const QString& mascara = momento == Momento::Entrada || momento == Momento::Digitacao
                                     ? c.MascaraEdicao
                                     : c.MascaraExibicao;
        if (momento == Momento::Digitacao)
            (inteiro ? core::InteiroFoco : core::NumeroFoco)(caixa, mascara, c.TamanhoNumero, f);
        else
            (inteiro ? core::InteiroFmt : core::NumeroFmt)(caixa, mascara, c.TamanhoNumero, f);
        return;
    }
    const OperacoesFamilia* op = Operacoes(c.familia);
    if (!op) return;
    if (momento == Momento::Digitacao)
        op->Foco(caixa, f);
    else if (momento == Momento::Exibicao || (momento == Momento::Saida && op->ExibeAoSair))
        op->Exibe(caixa, f);
}

int FiltraTeclaFamilia(ui::TextBox& caixa, const Campo& c, int tecla, bool f) {
    if (c.familia == Familia::Inteiro) return core::InteiroKey(caixa, tecla, f);
    if (c.familia == Familia::Numero) return core::NumeroKey(caixa, tecla, f);
    const OperacoesFamilia* op = Operacoes(c.familia);
    return op ? op->Tecla(caixa, tecla, f) : tecla;
}

}  // namespace forms

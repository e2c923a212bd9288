#pragma once

// "Plinvale - Produtividade": runs the monthly productivity update (sp_Atualiza_RH) for the
// month and year typed, and shows how many members were productive in it.
#include "core/FormularioCadastro.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

class QMdiArea;

namespace forms {

class frmProdutividade : public platform::ui::Form, public core::FormularioMDI {
    Q_OBJECT
public:
    static constexpr qint32 IDRotina = 73;

    explicit frmProdutividade(QMdiArea* area = nullptr);

    // Checks the right to the routine and shows the form, its fields empty.
    void Exibir();
    void Sai() { unload(FormCode); }
    bool Esconder() override { return unload(FormCode); }
    bool TamanhoOriginal() override;

    void cmdProcessar_Click();
    void cmdCancelar_Click() { unload(FormCode); }

    platform::ui::Frame* Frame1 = nullptr;
    platform::ui::TextBox* txtMes = nullptr;
    platform::ui::TextBox* txtAno = nullptr;
    platform::ui::CommandButton* cmdCancelar = nullptr;
    platform::ui::CommandButton* cmdProcessar = nullptr;

private:
    QMdiArea* area_ = nullptr;
};

}  // namespace forms

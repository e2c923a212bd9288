#pragma once

// "Relatórios de Associados": before printing, the member form asks which report: the member
// list as filtered, or the registration card of the member on screen.
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"

namespace forms {

class frmEscolheRelatorioCooperado : public platform::ui::Form {
    Q_OBJECT
public:
    enum Resultado : qint16 { Nenhum = 0, Listagem = 1, Ficha = 2 };

    explicit frmEscolheRelatorioCooperado(QWidget* parent = nullptr);

    // Shows the window modally, neither option chosen; the choice once it is closed.
    qint16 Exibir();
    void cmdBotoes_Click(int Index);

    platform::ui::Frame* Frame1 = nullptr;
    platform::ui::OptionButton* OpTipo[2] = {};
    platform::ui::CommandButton* cmdBotoes[2] = {};

private:
    qint16 resultado_ = Nenhum;
};

}  // namespace forms

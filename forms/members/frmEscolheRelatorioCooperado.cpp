#include "forms/members/frmEscolheRelatorioCooperado.h"

#include "core/clsCaixaMensagem.h"
#include "platform/ui/Geometry.h"

namespace forms {

namespace ui = platform::ui;

frmEscolheRelatorioCooperado::frmEscolheRelatorioCooperado(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmEscolheRelatorioCooperado"));
    setCaption(QStringLiteral("Relatórios de Associados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ui::move(*this, 0, 0, 4440, 2310);
    Frame1 = new ui::Frame(this);
    ui::move(*Frame1, 120, 60, 4200, 1335);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    const char* textos[2] = {"Listagem conforme Filtro", "Ficha Cadastral"};
    for (int i = 0; i < 2; ++i) {
        OpTipo[i] = new ui::OptionButton(QString::fromUtf8(textos[i]), Frame1);
        OpTipo[i]->setFont(courier);
        ui::move(*OpTipo[i], 240, 300 + i * 480, 3840, 375);
    }
    const char* legendas[2] = {"Confirmar", "Cancelar"};
    for (int i = 0; i < 2; ++i) {
        cmdBotoes[i] = new ui::CommandButton(QString::fromUtf8(legendas[i]), this);
        ui::move(*cmdBotoes[i], 120 + i * 2145, 1530, 2055, 495);
        connect(cmdBotoes[i], &QPushButton::clicked, this, [this, i] { cmdBotoes_Click(i); });
    }
}

qint16 frmEscolheRelatorioCooperado::Exibir() {
    resultado_ = Nenhum;
    // Neither option is chosen until the operator chooses one.
    for (auto* op : OpTipo) {
        op->setAutoExclusive(false);
        op->setValue(false);
        op->setAutoExclusive(true);
    }
    showModal();
    return resultado_;
}

void frmEscolheRelatorioCooperado::cmdBotoes_Click(int Index) {
    if (Index == 0) {
        if (!OpTipo[0]->value() && !OpTipo[1]->value()) {
            core::Msg().Mensagem(QStringLiteral("Defina o modelo para impressão."));
            return;
        }
        resultado_ = OpTipo[0]->value() ? Listagem : Ficha;
    }
    unload(FormCode);
}

}  // namespace forms

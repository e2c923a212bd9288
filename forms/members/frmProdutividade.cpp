#include "forms/members/frmProdutividade.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modDireitos.h"
#include "core/modLayout.h"
#include "platform/db/SqlLiterals.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

frmProdutividade::frmProdutividade(QMdiArea* area) : Form(nullptr), area_(area) {
    setObjectName(QStringLiteral("frmProdutividade"));
    setCaption(QStringLiteral("Plinvale - Produtividade"));
    ui::move(*this, 0, 0, 4755, 1950);

    Frame1 = new ui::Frame(QStringLiteral("Mês / Ano de Referência"), this);
    ui::move(*Frame1, 120, 60, 4500, 915);
    txtMes = new ui::TextBox(Frame1);
    txtMes->setObjectName(QStringLiteral("txtMes"));
    txtMes->setMaxLength(2);
    ui::move(*txtMes, 1320, 390, 615, 345);
    txtAno = new ui::TextBox(Frame1);
    txtAno->setObjectName(QStringLiteral("txtAno"));
    txtAno->setMaxLength(4);
    ui::move(*txtAno, 2055, 390, 1125, 345);

    cmdCancelar = new ui::CommandButton(QStringLiteral("&Encerrar"), this);
    ui::move(*cmdCancelar, 120, 1095, 2205, 435);
    cmdProcessar = new ui::CommandButton(QStringLiteral("&Processar"), this);
    ui::move(*cmdProcessar, 2400, 1095, 2220, 435);
    setTabOrder(txtMes, txtAno);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdProcessar, &QPushButton::clicked, this, [this] { cmdProcessar_Click(); });
    if (area_) ui::addToMdiArea(*area_, *this);
}

bool frmProdutividade::TamanhoOriginal() {
    // Its design size, centred on the main window; never smaller.
    core::AjustaFormulario(core::FormularioLayout{this}, 1950, 4755);
    QWidget* janela = subWindow() ? static_cast<QWidget*>(subWindow()) : this;
    janela->setMinimumSize(janela->size());
    return true;
}

void frmProdutividade::Exibir() {
    if (!core::PodeAbrirFormulario(IDRotina)) {
        unload(FormCode);
        return;
    }
    {
        ui::HourglassGuard ampulheta;
        // Each opening starts afresh: nothing of the last run stays typed.
        txtMes->setText({});
        txtAno->setText({});
        TamanhoOriginal();
    }
    showForm();
    txtMes->setFocus();
}

void frmProdutividade::cmdProcessar_Click() {
    std::unique_ptr<platform::db::Resultset> rs;
    // The procedure checks the month and the year; its refusal keeps the form open as typed.
    if (!core::AbreRS(rs, QStringLiteral("Exec sp_Atualiza_RH ") +
                              platform::db::sqlText(txtMes->text()) + QStringLiteral(", ") +
                              platform::db::sqlText(txtAno->text())))
        return;
    const QString produtivos = rs->isEof() ? QStringLiteral("0") : core::ParaStr(rs->value(0));
    core::FechaRS(rs);
    ui::msgBox(QStringLiteral("Cooperados produtivos no mês = ") + produtivos, ui::MsgIcon::None,
               ui::MsgButtons::OkOnly);
    unload(FormCode);
}

}  // namespace forms

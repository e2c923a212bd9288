#pragma once

// "Ficha de Matrícula de Associado": the registration card of one member, from the customer's
// card template ("FICHA DE MATRÍCULA-" + customer name + ".RPT"), with the member's photo (the
// NO IMAGE placeholder when there is none) in the template's picture slot. It closes itself when
// the operator turns to another window.
#include <memory>

#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"

class QMdiArea;

namespace platform::report {
class PreviewWindow;
}

namespace forms {

class FormularioPadrao;

class frmRelFichaCooperado : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr qint32 IDRotina = 1021;
    // The template's slot the photo goes into.
    static constexpr const char* SlotFoto = "Picture1";

    explicit frmRelFichaCooperado(QMdiArea* area = nullptr);
    // The card a form opens for its member: in the form's MDI area, else a window of its own.
    static frmRelFichaCooperado* Cria(FormularioPadrao& pai);

    // Builds the card of the member and shows it; refused without the right, and not shown
    // (the reason told) when the template is missing or cannot be read.
    void Exibir(qint32 IdCooperado);
    void cmdBotoes_Click(int Index);

    // The template's name for the customer installation.
    static QString NomeModelo();
    // The picture of a member without a photo.
    static QImage SemImagem();

    const platform::report::ReportDocument* Documento() const { return documento_.get(); }
    qint32 IdCooperado() const { return IdCooperado_; }

    platform::ui::PictureBox* PicToolBar = nullptr;
    platform::ui::CommandButton* cmdBotoes[3] = {};
    platform::report::PreviewWindow* CRView = nullptr;

private:
    void Form_Resize();

    QMdiArea* area_ = nullptr;
    qint32 IdCooperado_ = 0;
    std::shared_ptr<platform::report::ReportDocument> documento_;
    bool imprimindo_ = false;
};

}  // namespace forms

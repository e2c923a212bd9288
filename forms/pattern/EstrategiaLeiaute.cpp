#include "forms/pattern/EstrategiaLeiaute.h"

#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"

namespace forms {

namespace ui = platform::ui;

namespace {

// One record at a time on a panel that scrolls up and down.
class LeiauteRegistro : public EstrategiaLeiaute {
public:
    EstiloBarra Barra(double alturaFixos) const override {
        EstiloBarra e;
        e.TopoInferior = alturaFixos;
        return e;
    }
    double TopoBotoesFixos() const override { return 0; }
    void Ajusta(const core::FormularioLayout& f, ui::PictureBox& ferramentas, double,
                qint32& Rolagem) override {
        ui::move(ferramentas, 0, 0, ui::toTwipsX(f.Formulario->width()), 345);
        core::AjustaBotoes(f, Rolagem);
    }
    void MostraControle(const core::FormularioLayout& f, QWidget& controle) override {
        core::AjustaPosicao(f, controle);
    }
};

// A page of rows in a grid, the panel sliding sideways.
class LeiauteGrade : public EstrategiaLeiaute {
public:
    EstiloBarra Barra(double alturaFixos) const override {
        EstiloBarra e;
        e.TopoFerramentas = 75;
        e.LarguraNavegacao = 270;
        e.TopoInferior = 70 + alturaFixos;
        e.DicasGrade = true;
        return e;
    }
    double TopoBotoesFixos() const override { return 30; }
    void Ajusta(const core::FormularioLayout& f, ui::PictureBox& ferramentas, double alturaFixos,
                qint32& Rolagem) override {
        ui::Form& form = *f.Formulario;
        ui::move(ferramentas, 0, 0, ui::scaleWidth(form), 465);
        // The bottom bar keeps to the bottom of the form.
        const double barra = 665 + alturaFixos;
        ui::move(*f.picPaineis->at(2), 0, qMax(0.0, ui::scaleHeight(form) - barra),
                 ui::scaleWidth(form), barra);
        core::AjustaBotoesH(f, Rolagem);
    }
    void MostraControle(const core::FormularioLayout& f, QWidget& controle) override {
        core::AjustaPosicaoH(f, controle);
    }
};

}  // namespace

class LeiauteGuias : public LeiauteRegistro {
public:
    void ComplementaCampos(const DefinicaoFormulario& d, QWidget& painel,
                           ui::ControlArray<ui::Frame>& molduras) override {
        guias_ = new ui::TabControl(&painel);
        guias_->setObjectName(QStringLiteral("sstGuias"));
        const Posicao& p = d.Guias;
        if (p.Largura > 0)
            ui::move(*guias_, p.Esquerda, p.Topo, p.Largura, p.Altura);
        else
            ui::move(*guias_, 0, 0, ui::width(painel), ui::height(painel));
        for (int m = 0; m < d.Molduras.size(); ++m) {
            if (!d.Molduras[m].Guia || !molduras.at(m)) continue;
            molduras.at(m)->setTitle(QString());  // the tab names it
            guias_->addPage(d.Molduras[m].Titulo, molduras.at(m));
        }
        guias_->lower();  // under the panel's own controls where they meet
    }

    void MostraControle(const core::FormularioLayout& f, QWidget& controle) override {
        if (const int pagina = guias_->pageOf(&controle); pagina >= 0) guias_->setTab(pagina);
        LeiauteRegistro::MostraControle(f, controle);
    }

    ui::TabControl* Guias() const { return guias_; }

private:
    ui::TabControl* guias_ = nullptr;
};

std::unique_ptr<EstrategiaLeiaute> CriaEstrategia(Leiaute leiaute) {
    switch (leiaute) {
        case Leiaute::Grade:
            return std::make_unique<LeiauteGrade>();
        case Leiaute::RegistroGuias:
            return std::make_unique<LeiauteGuias>();
        case Leiaute::Registro:
            break;
    }
    return std::make_unique<LeiauteRegistro>();
}

ui::TabControl* GuiasDoLeiaute(EstrategiaLeiaute& estrategia) {
    auto* guias = dynamic_cast<LeiauteGuias*>(&estrategia);
    return guias ? guias->Guias() : nullptr;
}

}  // namespace forms

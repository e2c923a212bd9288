#include "forms/pattern/EstrategiaLeiaute.h"

#include <QPointer>
#include <QTabBar>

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
    static constexpr double AlturaGuias = 345;

    void ComplementaCampos(const DefinicaoFormulario& d, QWidget& painel,
                           ui::ControlArray<ui::Frame>& molduras) override {
        guias_ = new QTabBar(&painel);
        guias_->setObjectName(QStringLiteral("sstGuias"));
        guias_->setFocusPolicy(Qt::NoFocus);
        for (int m = 0; m < d.Molduras.size(); ++m) {
            if (!d.Molduras[m].Guia) continue;
            guias_->addTab(d.Molduras[m].Titulo);
            paginas_ << molduras.at(m);
            esquerdas_ << d.Molduras[m].Pos.Esquerda;
            molduras.at(m)->setTitle(QString());  // the tab names it
        }
        ui::move(*guias_, 0, 0, ui::width(painel), AlturaGuias);
        QObject::connect(guias_, &QTabBar::currentChanged, guias_, [this](int i) { Mostra(i); });
        Mostra(0);
    }

    void MostraControle(const core::FormularioLayout& f, QWidget& controle) override {
        for (int i = 0; i < paginas_.size(); ++i)
            if (paginas_[i] && paginas_[i]->isAncestorOf(&controle)) guias_->setCurrentIndex(i);
        LeiauteRegistro::MostraControle(f, controle);
    }

    QTabBar* Guias() const { return guias_; }

private:
    // The other pages stand far to the left, out of view: their controls still take the focus
    // in field order, which brings their page forward.
    void Mostra(int atual) {
        for (int i = 0; i < paginas_.size(); ++i)
            if (paginas_[i]) ui::setLeft(*paginas_[i], esquerdas_[i] - (i == atual ? 0 : Fora));
    }

    static constexpr double Fora = 75000;
    QTabBar* guias_ = nullptr;
    QList<QPointer<ui::Frame>> paginas_;
    QList<double> esquerdas_;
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

QTabBar* GuiasDoLeiaute(EstrategiaLeiaute& estrategia) {
    auto* guias = dynamic_cast<LeiauteGuias*>(&estrategia);
    return guias ? guias->Guias() : nullptr;
}

}  // namespace forms

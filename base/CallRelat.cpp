#include "base/CallRelat.h"

#include <cmath>

namespace nelmara {

namespace {

// Halves go to the even neighbour.
int inteiro(float valor) { return int(std::nearbyint(double(valor))); }

}  // namespace

CallRelat::CallRelat(QObject* parent)
    : QObject(parent), janela_(std::make_unique<base::frmCallRelat>()) {}

CallRelat::~CallRelat() {
    if (janela_ && janela_->isVisible()) {
        janela_->setDeleteOnUnload(true);
        janela_.release();  // owned by itself from here on: it goes when it is unloaded
    }
}

bool CallRelat::setFiltro(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull() || !valor.canConvert<QString>()) return false;
    filtro_ = valor.toString();
    return true;
}

bool CallRelat::Exibir() {
    base::Relatorio* runner = runner_.data();
    if (!runner) return false;
    runner->setTop(inteiro(top));
    runner->setLeft(inteiro(left));
    runner->setHeight(inteiro(Height));
    runner->setWidth(inteiro(Width));
    base::frmCallRelat& janela = *janela_;
    janela.hWndRelatorio = hWnd;
    janela.Titulo = Titulo;
    janela.Filtro = filtro_;
    janela.Formulas = Formulas;
    janela.Ordens = Ordens;
    janela.ProcParametros = ProcParametros;
    janela.SQLQuery = SQLQuery;
    janela.DrillDown = DrillDown;
    janela.CrystalRelatorio = runner;
    janela.Exibir();
    return true;
}

}  // namespace nelmara

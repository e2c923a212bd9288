#pragma once

// Public wrapper of the library's report output dialog: holds the report call's values and
// hands them, with the report runner, to its one dialog on Exibir. The dialog asks for screen or
// printer and runs the report through the runner when the operator confirms.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "base/NelmaraExport.h"
#include "base/clsRelatorio.h"
#include "base/frmCallRelatBase.h"

class QWidget;

namespace nelmara {

class NELMARA_EXPORT CallRelat : public QObject {
    Q_OBJECT
public:
    explicit CallRelat(QObject* parent = nullptr);
    // A dialog still open stays open (and goes when it is unloaded); a hidden one goes now.
    ~CallRelat() override;

    // Place and size of the report window (twips), handed to the runner rounded.
    float top = 0;
    float left = 0;
    float Height = 0;
    float Width = 0;
    QString Titulo;  // the report template's name
    std::optional<base::ListaRelatorio> Formulas;
    std::optional<base::ListaRelatorio> Ordens;
    std::optional<base::ListaRelatorio> ProcParametros;
    QString SQLQuery;
    QPointer<QWidget> hWnd;  // the window the report window belongs to
    bool DrillDown = false;

    // The record selection, held as text; a value without a text form (null) is refused: false,
    // and the selection stays as it was.
    bool setFiltro(const QVariant& valor);
    QString Filtro() const { return filtro_; }

    // The runner the dialog uses; shared with the caller, who keeps using it.
    void setCrystalRelatorio(base::Relatorio* runner) { runner_ = runner; }
    base::Relatorio* CrystalRelatorio() const { return runner_.data(); }

    // Hands the window's place and size to the runner and the call's values to the dialog, and
    // shows it (not modally; returns at once). False, and nothing shown, without a runner.
    bool Exibir();

    base::frmCallRelat& Janela() { return *janela_; }

signals:
    // Declared for hosts that listen to it; the dialog's closing is not told.
    void Unload();

private:
    std::unique_ptr<base::frmCallRelat> janela_;
    QString filtro_;
    QPointer<base::Relatorio> runner_;
};

}  // namespace nelmara

#pragma once

// Public wrapper of the library's build of the record listing window: one window for the
// wrapper's life, its members passed through, and its unloading told as Unload.
#include <QObject>
#include <QString>
#include <memory>

#include "base/NelmaraExport.h"
#include "core/frmListagem.h"

class QMdiArea;

namespace nelmara {

class NELMARA_EXPORT Listagem : public QObject {
    Q_OBJECT
public:
    // The window is a child of the area when one is given, else a window of its own.
    explicit Listagem(QMdiArea* area = nullptr, QObject* parent = nullptr);
    // A window still open stays open (and goes when it is unloaded); a hidden one goes now.
    ~Listagem() override;

    bool Visible() const;
    void Hide();
    // Lists ObjRs, the owning form's result set, in the window (the window's CriaLista).
    bool CriaLista(const QString& Titulo, core::FormularioCadastro& ObjForm,
                   platform::db::Resultset* ObjRs, const core::ListaCampos& sCol);

    core::frmListagem& Janela() { return *janela_; }

signals:
    // The window was unloaded (each time).
    void Unload();

private:
    std::unique_ptr<core::frmListagem> janela_;
};

}  // namespace nelmara

#pragma once

// The billing address labels: one label per client billing document issued in a period, for
// every client or one, printed through the report output dialog.
#include <QDate>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/ui/Form.h"

class QMdiArea;

namespace core {
class frmCallRelat;
}
namespace platform::ui {
class CheckBox;
class ComboBox;
class CommandButton;
class DatePicker;
class Frame;
class Label;
}  // namespace platform::ui

namespace forms {

class frmRELEtiquetaFaturamento : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr qint32 IDRotina = 77;

    explicit frmRELEtiquetaFaturamento(QMdiArea* area = nullptr);

    // Opens the dialog when the user may read routine 77; a second call only brings it forward.
    void Exibir();
    void Sai();
    void LoadClienteList();

    // The labels' query for the period and, when given, the one client (its key).
    static QString QueryEtiquetas(const QDate& inicio, const QDate& fim,
                                  std::optional<qint64> cliente);

    void chkCliente_Click();
    void cmdProcessar_Click();
    void cmdCancelar_Click() { Sai(); }

    // The report output dialog the last run opened.
    core::frmCallRelat* Relatorio() const { return relatorio_; }

    platform::ui::Frame* Frame1 = nullptr;
    platform::ui::Frame* Frame6 = nullptr;
    platform::ui::Frame* Frame2 = nullptr;
    platform::ui::Frame* Frame4 = nullptr;
    platform::ui::Frame* Frame7 = nullptr;
    platform::ui::Label* Label1 = nullptr;
    platform::ui::Label* Label2 = nullptr;
    platform::ui::DatePicker* DtIni = nullptr;
    platform::ui::DatePicker* DtFim = nullptr;
    platform::ui::CheckBox* chkCliente = nullptr;
    platform::ui::ComboBox* cmbCliente = nullptr;
    platform::ui::CommandButton* cmdCancelar = nullptr;
    platform::ui::CommandButton* cmdProcessar = nullptr;

private:
    void Form_Load();

    QMdiArea* area_ = nullptr;
    QPointer<core::frmCallRelat> relatorio_;
};

}  // namespace forms

#pragma once

// The base library's report output dialog: the operator chooses screen or printer and
// confirms, and the dialog runs the report through the runner the host created and configured.
// It adds nothing of its own to the report call.
#include <QPointer>
#include <QString>
#include <optional>

#include "base/clsRelatorio.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Frame;
class OptionButton;
}  // namespace platform::ui

namespace base {

class frmCallRelat : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmCallRelat(QWidget* parent = nullptr);

    // ---- Properties, kept as written ----
    QString Filtro;  // record-selection formula
    QString Titulo;  // template file name, relative to the runner's AppPath
    std::optional<ListaRelatorio> Formulas;
    std::optional<ListaRelatorio> Ordens;
    QString SQLQuery;  // always passed; empty replaces nothing
    std::optional<ListaRelatorio> ProcParametros;
    QPointer<QWidget> hWndRelatorio;  // the preview's parent
    bool DrillDown = false;
    QPointer<Relatorio> CrystalRelatorio;  // the runner that does the work; not owned

    // Shows the dialog modeless and gives it the focus; returns at once.
    void Exibir();

    // Confirm: runs the report and unloads the dialog; a failed run shows its error and keeps
    // the dialog with its properties and choice. True when the report ran.
    bool lvButtons_H2_Click();
    // Close: unloads the dialog; nothing runs.
    void lvButtons_H1_Click();

    platform::ui::Frame* vkFrame1 = nullptr;
    platform::ui::OptionButton* Video = nullptr;
    platform::ui::OptionButton* Impressora = nullptr;
    platform::ui::CommandButton* lvButtons_H2 = nullptr;
    platform::ui::CommandButton* lvButtons_H1 = nullptr;

private:
    void Form_Load();
};

}  // namespace base

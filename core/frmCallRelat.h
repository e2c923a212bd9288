#pragma once

// The report output dialog: the operator chooses screen or printer, and the dialog hands the
// report call to the runner (objRelatorio) with the template folder, the main window as the
// preview's parent and the main connection.
#include <QString>
#include <optional>

#include "core/RelatorioChamada.h"
#include "platform/ui/Form.h"

class QMdiArea;

namespace platform::ui {
class CommandButton;
class Frame;
class OptionButton;
}  // namespace platform::ui

namespace core {

class frmCallRelat : public platform::ui::Form {
    Q_OBJECT
public:
    // With the main window's MDI area the dialog is its child window, centred in it; without,
    // a window of its own.
    explicit frmCallRelat(QMdiArea* areaPrincipal = nullptr, QWidget* parent = nullptr);

    // Keeps the call and shows the dialog modeless; returns at once. A second call while the
    // dialog is open replaces every kept argument and keeps the operator's choice.
    void Exibir(const QString& NomeRelat, const QString& Filtro, bool pDrillDownOn = false,
                std::optional<ListaRelatorio> Ordens = std::nullopt,
                std::optional<ListaRelatorio> Formulas = std::nullopt,
                std::optional<ListaRelatorio> ProcParametros = std::nullopt,
                std::optional<QString> SQLQuery = std::nullopt);

    // Confirm: runs the report and unloads the dialog; a failed run shows its error and keeps
    // the dialog open with the same choice. True when the report ran.
    bool Command1_Click();
    // Close: unloads the dialog; nothing runs.
    void Command2_Click();

    platform::ui::Frame* Frame1 = nullptr;
    platform::ui::Frame* Frame2 = nullptr;
    platform::ui::OptionButton* Video = nullptr;
    platform::ui::OptionButton* Impressora = nullptr;
    platform::ui::CommandButton* Command1 = nullptr;
    platform::ui::CommandButton* Command2 = nullptr;

private:
    void Form_Load();
    QWidget* JanelaPrincipal() const;

    QMdiArea* areaPrincipal_ = nullptr;
    QString nomeRelat_;
    QString filtro_;
    bool drillDown_ = false;
    std::optional<ListaRelatorio> ordens_;
    std::optional<ListaRelatorio> formulas_;
    std::optional<ListaRelatorio> procParametros_;
    std::optional<QString> sqlQuery_;
};

}  // namespace core

#pragma once

// The printer dialog of text-mode printing: the operator types the device, file or print queue
// the stationery is printed on, kept as the setting "Printer Name" that ImpressaoCFG::Config
// reads. OK saves it and closes; Cancelar closes without saving.
#include "base/ImpressaoPerfil.h"
#include "base/NelmaraExport.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Frame;
class TextBox;
}  // namespace platform::ui

namespace nelmara {

class NELMARA_EXPORT frmPrinter : public platform::ui::Form {
    Q_OBJECT
public:
    // The profile is always given (PerfilImpressaoBiblioteca() for the library's build): a
    // default one would make the form's meta-type reach for the library from the main program.
    explicit frmPrinter(PerfilImpressao perfil, QWidget* parent = nullptr);

    // Shows the dialog not modally and gives it the focus; returns at once.
    void Exibir();

    // OK: writes the text as "Printer Name" (an empty text too: Config then uses "PRN:") and
    // unloads the dialog.
    void Command1_Click();
    // Cancelar: unloads the dialog; nothing is written.
    void Command2_Click();

    platform::ui::Frame* Frame1 = nullptr;
    platform::ui::TextBox* Text1 = nullptr;
    platform::ui::Frame* Frame2 = nullptr;
    platform::ui::CommandButton* Command2 = nullptr;
    platform::ui::CommandButton* Command1 = nullptr;

private:
    void Form_Load();

    PerfilImpressao perfil_;
};

}  // namespace nelmara

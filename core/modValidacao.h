#pragma once

// Field checks of a form's confirm step. Each check tests one field; when the value fails it
// shows its message (naming the field) in the program's message box, puts the focus back on the
// field and returns false, so that the form stops and keeps its state. A passing check shows
// nothing and returns true.
//
// Focus rule of a failing check: objTXT takes the focus when it is enabled; otherwise objFoco
// (the list that shows the same value), when given and enabled; otherwise the focus stays. A
// field that is enabled but cannot take the focus (hidden) is simply left without it.
#include <QString>

class QWidget;

namespace platform::ui {
class TextBox;
}

namespace core {

class ColecaoChaves;
struct PerfilRotinas;

// Conteudo, trimmed, must not be empty.
bool Preenchido(QWidget& objTXT, const QString& Conteudo, const QString& NomeCampo,
                QWidget* objFoco = nullptr);
// The field's number (regional rules, else its leading number; empty counts as 0) must lie
// between VlrMin and VlrMax, both included.
bool NumeroMinMax(platform::ui::TextBox& objTXT, const QString& NomeCampo, double VlrMin,
                  double VlrMax, QWidget* objFoco = nullptr);
// The field's text must be a date (an empty text is not).
bool DataTeste(platform::ui::TextBox& objTXT, const QString& NomeCampo, QWidget* objFoco = nullptr);
// Conteudo, trimmed, must be a code of the list's key collection, letter case included.
bool PesqLista(QWidget& objTXT, const ColecaoChaves& objCol, const QString& Conteudo,
               const QString& NomeCampo, QWidget* objFoco = nullptr);
// The field's text must have the layout "00.000.000/0000-00" ("000.000.000-00", "00000-000"),
// not all zeros for CGC and CPF. A wrong check digit asks whether to go on: "Sim" accepts it.
// Conteudo is part of the checks' common signature and is not read.
bool CGCTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco = nullptr);
bool CPFTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco = nullptr);
bool CEPTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco = nullptr);
// Shows a form's own check message (exclamation, one button) with the same focus rule.
void MsgConsistencia(QWidget& objTXT, const QString& Mensagem, QWidget* objFoco = nullptr);

// The same checks with a profile's message box: its icon on plain messages, and its rule for a
// check-digit question closed without an answer.
bool Preenchido(const PerfilRotinas& Perfil, QWidget& objTXT, const QString& Conteudo,
                const QString& NomeCampo, QWidget* objFoco = nullptr);
bool NumeroMinMax(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT,
                  const QString& NomeCampo, double VlrMin, double VlrMax,
                  QWidget* objFoco = nullptr);
bool DataTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString& NomeCampo,
               QWidget* objFoco = nullptr);
bool PesqLista(const PerfilRotinas& Perfil, QWidget& objTXT, const ColecaoChaves& objCol,
               const QString& Conteudo, const QString& NomeCampo, QWidget* objFoco = nullptr);
bool CGCTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString& Conteudo,
              const QString& NomeCampo, QWidget* objFoco = nullptr);
bool CPFTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString& Conteudo,
              const QString& NomeCampo, QWidget* objFoco = nullptr);
bool CEPTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString& Conteudo,
              const QString& NomeCampo, QWidget* objFoco = nullptr);
void MsgConsistencia(const PerfilRotinas& Perfil, QWidget& objTXT, const QString& Mensagem,
                     QWidget* objFoco = nullptr);

// Check digits of the published modulo-11 rules, from the digits of a number: the 12 base
// digits of a CGC (CNPJ) or the 9 of a CPF. The second digit is computed from the correct first.
struct DigitosControle {
    int primeiro = 0;
    int segundo = 0;
};
DigitosControle DigitosCGC(const QString& Base12);
DigitosControle DigitosCPF(const QString& Base9);

}  // namespace core

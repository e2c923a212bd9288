#pragma once

// Field input families: every data field is a text box of one family (date, integer, decimal
// number, mixed-case text, upper-case text, postal code CEP, company tax number CGC, personal
// tax number CPF, or text shaped by a per-field mask). Each family has
// - a key filter (...Key): the key code to insert, possibly changed, or 0 to discard it;
// - a focus format (...Foco), after each change while the field has the focus: strips what the
//   family does not allow and puts the caret at the end;
// - a display format (...Fmt), when the field loses the focus or gets a value: completes dates,
//   fills masks, groups thousands.
// Filtrando is true while the form holds search conditions in its fields: there a lone "-"
// stands for an empty value and "?" (and "*" in text fields) for wildcards.
// Formats write the field only when the new text differs, so the change notification that the
// write raises ends the next time round.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform::ui {
class ComboBox;
class TextBox;
}  // namespace platform::ui

namespace core {

using platform::ui::TextBox;

// Key filters. Backspace (8) always passes.
int DataKey(TextBox& objTXT, int Tecla, bool Filtrando);
int InteiroKey(TextBox& objTXT, int Tecla, bool Filtrando);
int NumeroKey(TextBox& objTXT, int Tecla, bool Filtrando);
int CaracKey(TextBox& objTXT, int Tecla, bool Filtrando);
int CaracMaiKey(TextBox& objTXT, int Tecla, bool Filtrando);
int CEPKey(TextBox& objTXT, int Tecla, bool Filtrando);
int CGCKey(TextBox& objTXT, int Tecla, bool Filtrando);
int CPFKey(TextBox& objTXT, int Tecla, bool Filtrando);

// Focus formats.
void DataFoco(TextBox& objTXT, bool Filtrando);
void InteiroFoco(TextBox& objTXT, const QString& Mascara, int Tamanho, bool Filtrando);
void NumeroFoco(TextBox& objTXT, const QString& Mascara, int Tamanho, bool Filtrando);
void CaracFoco(TextBox& objTXT, bool Filtrando);
void CaracMaiFoco(TextBox& objTXT, bool Filtrando);
void CEPFoco(TextBox& objTXT, bool Filtrando);
void CGCFoco(TextBox& objTXT, bool Filtrando);
void CPFFoco(TextBox& objTXT, bool Filtrando);

// Display formats. The number formats never cut a number to the field's width (Tamanho): a
// wider number is shown whole.
void DataFmt(TextBox& objTXT, bool Filtrando);
void InteiroFmt(TextBox& objTXT, const QString& Mascara, int Tamanho, bool Filtrando);
void NumeroFmt(TextBox& objTXT, const QString& Mascara, int Tamanho, bool Filtrando);
void CaracFmt(TextBox& objTXT, bool Filtrando);
void CaracMaiFmt(TextBox& objTXT, bool Filtrando);
void CEPFmt(TextBox& objTXT, bool Filtrando);
void CGCFmt(TextBox& objTXT, bool Filtrando);
void CPFFmt(TextBox& objTXT, bool Filtrando);
// Shapes the text by the field's mask text (DefineMascara): "9" digit, space or "-", "U"
// upper-case letter, "L" lower-case letter, "A" either, "?" anything, "S" a space, any other
// character a literal put in place. Does nothing for a field without a mask.
void AplicaMascara(TextBox& objTXT, bool Filtrando);

// Letter and digit kinds, which the base library offers beside the families above. A letter is
// "A" to "Z" in either case (accented letters, "ç" and the blank are not), a digit "0" to "9".
// Key filters: a key outside the kind's set passes only while filtering, and then only "*",
// "?" and "-"; a "-" enters only an empty field (or one whose whole text is selected); a field
// holding the lone "-" takes no key but backspace. The Mai kinds answer a typed letter in
// capitals.
int LetraKey(TextBox& objTXT, int Tecla, bool Filtrando);
int LetraAlgKey(TextBox& objTXT, int Tecla, bool Filtrando);
int LetraMaiKey(TextBox& objTXT, int Tecla, bool Filtrando);
int LetraMaiAlgKey(TextBox& objTXT, int Tecla, bool Filtrando);
int AlgarismoKey(TextBox& objTXT, int Tecla, bool Filtrando);
// Focus and display formats: keep the kind's characters (and "*", "?" while filtering), the
// Mai kinds in capitals; while filtering a text that begins with "-" becomes "-".
void LetraFoco(TextBox& objTXT, bool Filtrando);
void LetraAlgFoco(TextBox& objTXT, bool Filtrando);
void LetraAlgFmt(TextBox& objTXT, bool Filtrando);
void LetraMaiFoco(TextBox& objTXT, bool Filtrando);
void LetraMaiFmt(TextBox& objTXT, bool Filtrando);
void LetraMaiAlgFoco(TextBox& objTXT, bool Filtrando);
void LetraMaiAlgFmt(TextBox& objTXT, bool Filtrando);
void AlgarismoFoco(TextBox& objTXT, bool Filtrando);
void AlgarismoFmt(TextBox& objTXT, bool Filtrando);

// Display texts of stored values: the short date ("" when no date), and ParaDbl of the value
// written with the picture.
QString DataFmt2(const QVariant& Valor);
QString NumeroFmt2(const QVariant& Valor, const QString& Mascara);

// Moves the focus to the next (previous) control in tab order, as Tab (Shift+Tab) would.
void EnviaTab();
void EnviaShiftTab();

// The mask text of a field, read by AplicaMascara; empty unless set.
void DefineMascara(TextBox& objTXT, const QString& Mascara);
QString MascaraDoCampo(const TextBox& objTXT);

// Today, from which DataFmt completes a partly typed date.
QDate DataAtual();
// Test hook: fixes today while it lives.
class DataAtualForcada {
public:
    explicit DataAtualForcada(const QDate& hoje);
    ~DataAtualForcada();
    DataAtualForcada(const DataAtualForcada&) = delete;
    DataAtualForcada& operator=(const DataAtualForcada&) = delete;

private:
    std::optional<QDate> anterior_;
};

// Wiring of a field to its family, as the forms do it: key filter on every typed character
// (Enter moves to the next field instead, but breaks the line in a multi-line box), focus format
// after each change while focused, the number families edited in a plain "#" picture and selected
// whole when they gain the focus, display format (or the field's mask, when it has one) when they
// lose it, and Down/Up arrow released moving to the next/previous field in a box without a vertical
// scroll bar.
enum class FamiliaCampo { Data, Inteiro, Numero, Carac, CaracMai, CEP, CGC, CPF };
void LigaCampo(TextBox& objTXT, FamiliaCampo Familia, const QString& Mascara, int Tamanho,
               std::function<bool()> Filtrando);
// The picture a number field is edited in: "#" for each digit place, the decimal point kept,
// no grouping ("###,##0.00" -> "######.##").
QString MascaraEdicao(const QString& Mascara);
// Enter in a list moves to the next field.
void LigaNavegacao(platform::ui::ComboBox& objCombo);

}  // namespace core

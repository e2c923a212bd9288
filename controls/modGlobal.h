#pragma once

// Input helpers of the control library: the character-mask key filter, the date completion of a
// date field and the number reading and formatting they rely on.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

#include "controls/FerrantExport.h"
#include "platform/ui/TextBox.h"

namespace ferrant {

// A text box that carries a tag, where FieldBox puts the key mask ("FORMAT=" and the mask).
class FERRANT_EXPORT CampoTexto : public platform::ui::TextBox {
    Q_OBJECT
public:
    explicit CampoTexto(QWidget* parent = nullptr) : TextBox(parent) {}

    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

private:
    QString tag_;
};

namespace detail {

// What MascaraKey does to the box: the text to set, then the caret to set (each when present).
struct EdicaoMascara {
    bool tratado = false;
    std::optional<QString> texto;
    std::optional<int> selStart;
};

FERRANT_EXPORT EdicaoMascara mascaraKey(const QString& tag, const QString& texto, int selStart,
                                        int selLength, int alinhamento, int keyAscii);

}  // namespace detail

// The mask key filter. The box is read through tag(), text(), selStart(), selLength() and
// alignment() and written through setText() and setSelStart(). Returns true when it handled the
// key itself (the caller must drop it), false when the box carries no mask.
template <typename Caixa>
bool MascaraKey(Caixa& ObjTxt, int KeyAscii) {
    const detail::EdicaoMascara e =
        detail::mascaraKey(ObjTxt.tag(), ObjTxt.text(), ObjTxt.selStart(), ObjTxt.selLength(),
                           ObjTxt.alignment(), KeyAscii);
    if (e.texto) ObjTxt.setText(*e.texto);
    if (e.selStart) ObjTxt.setSelStart(*e.selStart);
    return e.tratado;
}

// The date a date field's text completes to (regional::CompletaData), written
// "dd/mm/yyyy hh:mm". "" when the text is no date; the text unchanged when it is blank, or "-"
// while filtering.
FERRANT_EXPORT QString DataFmtTexto(const QString& Texto, bool Filtrando, const QDate& Hoje);
// Completes and rewrites the field's date (only when it changed).
FERRANT_EXPORT void DataFmt(platform::ui::TextBox& ObjTxt, bool Filtrando);

// The library's entry points to the conversions it shares with the main program
// (regional/Conversao.h): the same rules, whichever a host calls.
FERRANT_EXPORT double ParaDbl(const QVariant& Variante);
FERRANT_EXPORT QString FormataNumero(double Valor, const QString& Mascara);

}  // namespace ferrant

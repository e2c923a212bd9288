#pragma once

// Screen behaviour shared by the maintenance forms: the layout of the bottom bar, the field
// viewport and its scroll bar on every resize, the scrolling that brings the focused field into
// view, and the size and place a form had when it was last closed (INI file, section
// "CONTROLE", keys "Form <name> Largura " / " Altura " / " Esquerda " / " Topo "). All lengths
// are twips.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScrollBar.h"

namespace core {

struct PerfilRotinas;

// The controls of a form that these procedures place. The form owns them and fills this in
// once; the optional ones stay null where the form has none.
//  - picPaineis 0 the field viewport, 1 the field panel inside it, 2 the bottom bar;
//  - cmdBotoes 13, 14 and 17 confirm, cancel and exit on the bottom bar;
//  - cmdBotoesFixos (optional) the bottom bar's buttons that open child forms;
//  - vscBarra the record layout's vertical bar, hscBarra the grid layout's horizontal one.
// The form's scroll handlers move the panel when a bar's value changes (record layout: top
// -value, or -(Rolagem / maximum * value) when Rolagem is set; grid layout: left -10 * value);
// the scrolling procedures rely on that happening inside the assignment.
struct FormularioLayout {
    platform::ui::Form* Formulario = nullptr;
    platform::ui::ControlArray<platform::ui::PictureBox>* picPaineis = nullptr;
    platform::ui::ControlArray<platform::ui::CommandButton>* cmdBotoes = nullptr;
    platform::ui::ControlArray<platform::ui::CommandButton>* cmdBotoesFixos = nullptr;
    platform::ui::VScrollBar* vscBarra = nullptr;
    platform::ui::HScrollBar* hscBarra = nullptr;
};

// The procedures answer false, changing nothing, when the form lacks a control they need (or,
// for the scrolling ones, when the field does not lie on the field panel).

// Record layout, on every resize: the bottom bar along the bottom of the client area (and
// across it, with the main program's row), confirm and cancel centred on it and exit at its
// right end; the viewport sized to the client area; the vertical bar shown with its range when
// the field panel is taller than the viewport (beyond 32767 steps the bar's maximum stays 32767
// and Rolagem receives the hidden height), else hidden with the panel centred. A minimised form
// is left as it is.
bool AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem);
// Grid layout, on every resize: confirm and cancel at the left of the bottom bar, exit at its
// right end; viewport, panel height and horizontal bar (steps of 10 twips) fitted to the client
// area. Rolagem is not used.
bool AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem);
// The same with the profile's button row (the base library centres every visible toolbar
// button, so it needs none of 13, 14 and 17).
bool AjustaBotoes(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm, qint32& Rolagem);
bool AjustaBotoesH(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm, qint32& Rolagem);
// Centres the visible fixed buttons in one row across the bottom bar (or starts them at 0 when
// they do not fit); only their lefts change.
bool AjustaBotoesFilhos(const FormularioLayout& ObjForm);

// Scrolls the record layout's panel, in steps of the field's height, until the field that has
// just received the focus is in view: up until its top shows, else down until its bottom does.
bool AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl);
// The same for the grid layout, horizontally, in steps of a tenth of the field's width (its
// left edge wins over its right edge).
bool AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl);

// Both keep the form (and its MDI subwindow) from being made smaller than TamanhoMinimo.
//
// Gives the form the size and place saved when it was last closed, or its design size (Alt,
// Larg) with the height fitted into the main window's client area, centred there. A saved
// geometry smaller than TamanhoMinimo, or whose top edge lies outside that area, is ignored. Shows
// the hourglass; the caller puts the pointer back. Each step that cannot be done is skipped (a
// maximised or minimised form keeps its state).
void AjustaFormulario(const FormularioLayout& ObjForm, qint32 Alt, qint32 Larg);
// Saves the form's width, height, left and top as they are, whatever its window state.
void GravaFormulario(const platform::ui::Form& ObjForm);

// Pieces of the above that the function facade shares.
namespace layout {

// Name of a form in its geometry keys: its object name, else its class name.
QString NomeFormulario(const platform::ui::Form& Formulario);
// "Form " + name + " " + suffix + " ".
QString ChaveGeometria(const platform::ui::Form& Formulario, const QString& Sufixo);
// A whole number of twips as the geometry record keeps it: at least six digits, the sign in
// front (-300 gives -000300).
QString FormataGeometria(double Valor);
// Rounding to a whole number as the bars take values: halves to the even neighbour.
qint64 Arredonda(double Valor);
// The client area of the main window that holds the form (its MDI area, else the form's
// parent, else the screen's available area): its origin, where a centred place is counted
// from, and its size, in twips.
QRectF AreaCliente(const platform::ui::Form& Formulario);
// The design height Alt fitted into client height H: cut to H - 100, or grown by the hidden
// part of the field panel as far as the room allows.
qint32 AjustaAltura(const FormularioLayout& ObjForm, qint32 Alt, double H);
// Lefts of the visible buttons of one array, in one row centred across the bottom bar's inner
// width (start at 0 when they do not fit).
void CentraBotoes(platform::ui::ControlArray<platform::ui::CommandButton>& Botoes,
                  double LarguraInterna);
// The smallest client area (twips) in which the form's bars and buttons stand side by side
// without covering each other; empty when the form lacks them.
QSizeF TamanhoMinimo(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm);
// What AjustaBotoes / AjustaBotoesH do after placing the bottom bar's buttons: viewport,
// field panel and scroll bar.
void AjustaPaineisV(const FormularioLayout& ObjForm, qint32& Rolagem);
void AjustaPaineisH(const FormularioLayout& ObjForm);

}  // namespace layout

}  // namespace core

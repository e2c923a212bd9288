#pragma once

// The menu tree of the main window, read from table Menu, and the dispatcher that opens the
// form a chosen entry names.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace shell {

// ---- Menu tree ----

// Node key of an entry: "K_" and IdMenu with at least three digits (7 -> "K_007").
QString ChaveMenu(qint64 IdMenu);
// Text of a root node: the description padded with blanks, or cut, to 32 characters.
QString TextoRaizMenu(const QString& Descricao);
// The IdMenu a node key names (its text after "K_").
qint64 IdMenuDaChave(const QString& chave);

// Builds the tree of trwMenu for a system: every active root entry of the system and, below,
// every active entry at any depth; a leaf whose routine the current user may not read
// (LeDireitos below 2) is hidden. imagemRaiz is the picture of the root nodes. When the roots'
// query fails the tree stays empty (the query's error was shown).
void LoadMenu(QTreeWidget& trwMenu, qint16 CodSistema, const QIcon& imagemRaiz = {});
// Adds the active children of an entry under the node `pai`, depth first.
void CarregaSubMenu(QTreeWidget& trwMenu, qint32 IdMenuPai, QTreeWidgetItem* pai);
// Whether the entry has at least one active child.
bool TemSubMenu(qint32 IdMenu);
// The node with the key, or nullptr.
QTreeWidgetItem* NoDoMenu(const QTreeWidget& trwMenu, const QString& chave);
// The node's key (empty for nullptr).
QString ChaveDoNo(const QTreeWidgetItem* no);

// The program's own message box with "erro: ", the two texts and the error's description.
void MostraErroRotina(const QString& texto1, const QString& texto2, const QString& descricao);

// ---- Dispatcher ----

// How a form is made and shown. Each form registers itself once under its own name
// ("frmCADBanco"); the dispatcher list says which menu names open it and with what arguments.
struct FabricaFormulario {
    // Makes the form's single instance. The new widget must be owned by `dono` (its parent), or
    // by the MDI area it puts itself into.
    std::function<QWidget*(QWidget& dono)> Cria;
    // Shows it: the form's Exibir with the entry's arguments. A modal form returns when closed.
    std::function<void(QWidget& formulario, const QVariantList& argumentos)> Exibir;
};

// Registers (or replaces) a form; an empty name or a factory without Cria is ignored.
void RegistraFormulario(const QString& nomeFormulario, FabricaFormulario fabrica);
void RemoveFormulario(const QString& nomeFormulario);
bool FormularioRegistrado(const QString& nomeFormulario);
// The names of the registered forms, in capitals.
QStringList FormulariosRegistrados();

// One name of the dispatcher list: the form it opens (empty: a name listed without action)
// and the arguments of that form's Exibir.
struct EntradaDespacho {
    QString nome;
    QString formulario;
    QVariantList argumentos;
};

// The fixed list of 97 names, in its order.
const QList<EntradaDespacho>& ListaDespacho();
// The first entry whose name equals Objeto without regard to letter case; nullptr for none.
const EntradaDespacho* ProcuraDespacho(const QString& Objeto);

// Opens the forms that menu entries name, one instance per form, created on first use and kept
// while the dispatcher lives (a form that deleted itself on unload is made again).
class Despachante {
public:
    explicit Despachante(QWidget& dono);

    // Reads the entry's row and opens its form: nothing for an entry without routine, an
    // unknown name, a name without action, a form not registered yet, or a missing row.
    void AbreFormularioMenu(double IdMenu);
    // Opens by name; true when a form's Exibir was called.
    bool AbreFormulario(const QString& Objeto);
    // Opens a registered form by its own name ("frmSistema") with no arguments: the forms that
    // no menu entry opens are reached from code this way.
    bool AbreRegistrado(const QString& nomeFormulario);
    // The instance of a form (by its own name), nullptr when not made or gone.
    QWidget* Instancia(const QString& nomeFormulario) const;

private:
    bool Abre(const QString& nomeFormulario, const QVariantList& argumentos);

    QWidget& dono_;
    QHash<QString, QPointer<QWidget>> instancias_;  // by the form's name in capitals
};

}  // namespace shell

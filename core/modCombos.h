#pragma once

// Look-up and fixed-list fields: a list field shows readable rows while the database keeps the
// code; beside each field a key collection maps a code to the row that shows it and back.
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace platform::db {
class Resultset;
}
namespace platform::ui {
class ComboBox;
}

namespace core {

struct PerfilRotinas;

struct EntradaChave {
    QString Codigo;
    qint16 Posicao = 0;  // list position of the row that shows the code
};

// Ordered (code, list position) entries, found by code without regard to letter case or by
// their 1-based place in the collection. A code is there once.
class ColecaoChaves {
public:
    // False (and nothing added) when the code is already there in any letter case.
    bool Adiciona(const QString& codigo, qint16 posicao);
    int Count() const { return static_cast<int>(entradas_.size()); }
    std::optional<EntradaChave> Item(const QString& chave) const;
    std::optional<EntradaChave> Item(int posicao) const;  // 1-based
    const QList<EntradaChave>& Entradas() const { return entradas_; }

private:
    QList<EntradaChave> entradas_;
    QHash<QString, qsizetype> indice_;  // case-folded code -> place in entradas_
};

// A list field that keeps its rows in alphabetical order (the original's Sorted property): rows
// added by the fills land in their place. Off unless set.
void DefineListaOrdenada(platform::ui::ComboBox& objCombo, bool ordenada);
bool ListaOrdenada(const platform::ui::ComboBox& objCombo);
// Adds a row where the list puts it and answers that position.
int AdicionaLinha(platform::ui::ComboBox& objCombo, const QString& texto);

// Fills the field from a result set (column 0 the code, column 1 the text shown), read from its
// current row to its end, and replaces objCol with the keys of the rows. No row is selected.
// A failure (database error, null code, repeated code, more than 32767 rows) stops the fill
// where it happened and is shown with the exclamation icon. sCol1 and sCol2 are not read.
void LoadTab(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
             ColecaoChaves& objCol, const QString& sCol1 = {}, const QString& sCol2 = {});
// As LoadTab, reading at most Linhas rows, dropping later rows of a repeated code, and keeping
// the drop-down open when it was.
void LoadTab2(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
              ColecaoChaves& objCol, qint16 Linhas, const QString& sCol1 = {},
              const QString& sCol2 = {});
// As LoadTab after a leading row (ChaveLinha, DescricaoBranca), dropping repeated codes.
void LoadTab3(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
              ColecaoChaves& objCol, const QString& ChaveLinha, const QString& DescricaoBranca);
// Fills the field from a code list such as "A=Ativo;I=Inativo".
void LoadTabStr(platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista);

// The same fills reporting a failure in a profile's message box, with its icon and its
// database error text.
void LoadTab(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
             platform::ui::ComboBox& objCombo, ColecaoChaves& objCol);
void LoadTab2(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
              platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, qint16 Linhas);
void LoadTab3(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
              platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& ChaveLinha,
              const QString& DescricaoBranca);
void LoadTabStr(const PerfilRotinas& Perfil, platform::ui::ComboBox& objCombo,
                ColecaoChaves& objCol, const QString& Lista);

// Whether the collection holds Chave (blanks trimmed) in exactly that letter case.
bool PesqCol(const ColecaoChaves& Colecao, const QString& Chave);
// The code at collection position Chave (1-based: the selected list position + 1); "" if none.
QString PesqColIt(const ColecaoChaves& Colecao, int Chave);
// The list position of the row showing Chave (blanks trimmed, any letter case); -1 if none.
int PesqColNr(const ColecaoChaves& Colecao, const QString& Chave);

// The drop-down part of the field: open, close, is it open.
bool BaixaCombo(platform::ui::ComboBox& Combo);
bool SobeCombo(platform::ui::ComboBox& Combo);
bool ComboBaixado(const platform::ui::ComboBox& Combo);
// Most characters the user may type into the field (0 or less: no limit); answers 1.
qint32 LimitaTextoCombo(platform::ui::ComboBox& objCombo, qint32 Limite);

}  // namespace core

#include "core/modCombos.h"

#include <QCollator>
#include <QVariant>
#include <limits>

#include "core/PerfilRotinas.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modRegional.h"
#include "platform/db/Resultset.h"
#include "platform/db/Types.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"

namespace core {

namespace {

constexpr int MaiorPosicao = std::numeric_limits<qint16>::max();
const char* const PropriedadeOrdenada = "Sorted";

// A failure of a fill: a run-time error, or the driver's errors when numero is 0.
struct Falha {
    int numero = 0;
    QString descricao;
};

const Falha ChaveRepetida{
    457, QStringLiteral("Esta chave já está associada a um elemento desta coleção")};
const Falha CodigoNulo{94, QStringLiteral("Uso inválido de Null")};
const Falha Estouro{6, QStringLiteral("Estouro")};

void MostraFalha(const PerfilRotinas& perfil, const Falha& falha) {
    perfil.Mensagem(perfil.PegaErro(falha.numero, falha.descricao),
                    perfil.IconeAviso | platform::ui::MsgButtons::OkOnly);
}

// Blanks only, as the fields were trimmed on the original platform.
QString SemBrancos(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == QLatin1Char(' ')) ++inicio;
    while (fim > inicio && texto[fim - 1] == QLatin1Char(' ')) --fim;
    return texto.mid(inicio, fim - inicio);
}

QString ChaveDobrada(const QString& codigo) { return codigo.toCaseFolded(); }

// Adds one row and notes in its data word the number of its code.
std::optional<Falha> AdicionaComCodigo(platform::ui::ComboBox& combo, QStringList& codigos,
                                       const QString& texto, const QString& codigo) {
    if (codigos.size() >= MaiorPosicao) return Estouro;
    const int posicao = AdicionaLinha(combo, SemBrancos(texto));
    combo.setItemData(posicao, static_cast<int>(codigos.size()));
    codigos.append(SemBrancos(codigo));
    return std::nullopt;
}

// Reads rows from the current one to the end (or `limite` rows when it is not negative).
std::optional<Falha> LeLinhas(platform::db::Resultset& rs, platform::ui::ComboBox& combo,
                              QStringList& codigos, int limite) {
    if (!rs.isOpen())
        return Falha{platform::db::kErrGeneral, QStringLiteral("O resultset não está aberto.")};
    if (rs.columnCount() < 2)
        return Falha{3265, QStringLiteral("Item não encontrado nesta coleção.")};
    for (int lidas = 0; !rs.isEof() && (limite < 0 || lidas < limite); ++lidas) {
        const QVariant codigo = rs.value(0);
        if (codigo.isNull()) return CodigoNulo;
        if (auto falha = AdicionaComCodigo(combo, codigos, ParaStr(rs.value(1)), ParaStr(codigo)))
            return falha;
        if (!rs.moveNext()) return Falha{};
    }
    return std::nullopt;
}

// Entry p + 1 describes list position p; a repeated code fails.
std::optional<Falha> ChavesEstritas(const platform::ui::ComboBox& combo, const QStringList& codigos,
                                    ColecaoChaves& colecao) {
    for (int p = 0; p < combo.listCount(); ++p)
        if (!colecao.Adiciona(codigos[combo.itemData(p)], static_cast<qint16>(p)))
            return ChaveRepetida;
    return std::nullopt;
}

// The first row of a code keeps it; later rows of the same code leave the list.
void ChavesSemRepetir(platform::ui::ComboBox& combo, const QStringList& codigos,
                      ColecaoChaves& colecao) {
    int p = 0;
    while (p < combo.listCount()) {
        if (colecao.Adiciona(codigos[combo.itemData(p)], static_cast<qint16>(p)))
            ++p;
        else
            combo.removeItem(p);
    }
}

void Comeca(platform::ui::ComboBox& combo, ColecaoChaves& colecao) {
    combo.clear();
    colecao = ColecaoChaves();
}

}  // namespace

bool ColecaoChaves::Adiciona(const QString& codigo, qint16 posicao) {
    const QString chave = ChaveDobrada(codigo);
    if (indice_.contains(chave)) return false;
    indice_.insert(chave, entradas_.size());
    entradas_.append(EntradaChave{codigo, posicao});
    return true;
}

std::optional<EntradaChave> ColecaoChaves::Item(const QString& chave) const {
    const auto encontrada = indice_.constFind(ChaveDobrada(chave));
    if (encontrada == indice_.constEnd()) return std::nullopt;
    return entradas_[*encontrada];
}

std::optional<EntradaChave> ColecaoChaves::Item(int posicao) const {
    if (posicao < 1 || posicao > entradas_.size()) return std::nullopt;
    return entradas_[posicao - 1];
}

void DefineListaOrdenada(platform::ui::ComboBox& objCombo, bool ordenada) {
    objCombo.setProperty(PropriedadeOrdenada, ordenada);
}

bool ListaOrdenada(const platform::ui::ComboBox& objCombo) {
    return objCombo.property(PropriedadeOrdenada).toBool();
}

int AdicionaLinha(platform::ui::ComboBox& objCombo, const QString& texto) {
    if (!ListaOrdenada(objCombo)) {
        objCombo.addItem(texto);
        return objCombo.listCount() - 1;
    }
    // Alphabetical without regard to case; a row equal to others goes after them.
    static QCollator collator;
    if (collator.locale() != Regional().Localidade()) collator.setLocale(Regional().Localidade());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int inicio = 0, fim = objCombo.listCount();
    while (inicio < fim) {
        const int meio = (inicio + fim) / 2;
        if (collator.compare(texto, objCombo.list(meio)) < 0)
            fim = meio;
        else
            inicio = meio + 1;
    }
    objCombo.addItem(texto, inicio);
    return inicio;
}

void LoadTab(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
             ColecaoChaves& objCol, const QString&, const QString&) {
    LoadTab(PerfilPrincipal(), objRS, objCombo, objCol);
}

void LoadTab2(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
              ColecaoChaves& objCol, qint16 Linhas, const QString&, const QString&) {
    LoadTab2(PerfilPrincipal(), objRS, objCombo, objCol, Linhas);
}

void LoadTab3(platform::db::Resultset& objRS, platform::ui::ComboBox& objCombo,
              ColecaoChaves& objCol, const QString& ChaveLinha, const QString& DescricaoBranca) {
    LoadTab3(PerfilPrincipal(), objRS, objCombo, objCol, ChaveLinha, DescricaoBranca);
}

void LoadTabStr(platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& Lista) {
    LoadTabStr(PerfilPrincipal(), objCombo, objCol, Lista);
}

void LoadTab(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
             platform::ui::ComboBox& objCombo, ColecaoChaves& objCol) {
    Comeca(objCombo, objCol);
    QStringList codigos;
    std::optional<Falha> falha = LeLinhas(objRS, objCombo, codigos, -1);
    if (!falha) falha = ChavesEstritas(objCombo, codigos, objCol);
    if (falha) return MostraFalha(Perfil, *falha);
    objCombo.setListIndex(-1);
}

void LoadTab2(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
              platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, qint16 Linhas) {
    const bool aberto = ComboBaixado(objCombo);
    if (aberto) SobeCombo(objCombo);
    Comeca(objCombo, objCol);
    QStringList codigos;
    if (auto falha = LeLinhas(objRS, objCombo, codigos, qMax<int>(0, Linhas)))
        return MostraFalha(Perfil, *falha);
    ChavesSemRepetir(objCombo, codigos, objCol);
    if (aberto) BaixaCombo(objCombo);
    objCombo.setListIndex(-1);
}

void LoadTab3(const PerfilRotinas& Perfil, platform::db::Resultset& objRS,
              platform::ui::ComboBox& objCombo, ColecaoChaves& objCol, const QString& ChaveLinha,
              const QString& DescricaoBranca) {
    Comeca(objCombo, objCol);
    QStringList codigos;
    std::optional<Falha> falha = AdicionaComCodigo(objCombo, codigos, DescricaoBranca, ChaveLinha);
    if (!falha) falha = LeLinhas(objRS, objCombo, codigos, -1);
    if (falha) return MostraFalha(Perfil, *falha);
    ChavesSemRepetir(objCombo, codigos, objCol);
    objCombo.setListIndex(-1);
}

void LoadTabStr(const PerfilRotinas& Perfil, platform::ui::ComboBox& objCombo,
                ColecaoChaves& objCol, const QString& Lista) {
    Comeca(objCombo, objCol);
    QStringList codigos;
    QString resto = Lista;
    std::optional<Falha> falha;
    while (!falha && !resto.isEmpty() && resto.contains(QLatin1Char('='))) {
        const qsizetype igual = resto.indexOf(QLatin1Char('='));
        const qsizetype ponto = resto.indexOf(QLatin1Char(';'));
        const QString codigo = resto.left(igual);
        QString texto;
        if (ponto > igual) {
            texto = resto.mid(igual + 1, ponto - igual - 1);
            resto = resto.mid(ponto + 1);
        } else {
            texto = resto.mid(igual + 1);
            resto.clear();
        }
        falha = AdicionaComCodigo(objCombo, codigos, texto, codigo);
    }
    if (!falha) falha = ChavesEstritas(objCombo, codigos, objCol);
    if (falha) return MostraFalha(Perfil, *falha);
    objCombo.setListIndex(-1);
}

bool PesqCol(const ColecaoChaves& Colecao, const QString& Chave) {
    const QString chave = SemBrancos(Chave);
    const auto entrada = Colecao.Item(chave);
    return entrada && entrada->Codigo == chave;
}

QString PesqColIt(const ColecaoChaves& Colecao, int Chave) {
    const auto entrada = Colecao.Item(Chave);
    return entrada ? entrada->Codigo : QString();
}

int PesqColNr(const ColecaoChaves& Colecao, const QString& Chave) {
    const auto entrada = Colecao.Item(SemBrancos(Chave));
    return entrada ? entrada->Posicao : -1;
}

bool BaixaCombo(platform::ui::ComboBox& Combo) {
    Combo.showDropDown();
    return true;
}

bool SobeCombo(platform::ui::ComboBox& Combo) {
    Combo.hideDropDown();
    return true;
}

bool ComboBaixado(const platform::ui::ComboBox& Combo) { return Combo.droppedDown(); }

qint32 LimitaTextoCombo(platform::ui::ComboBox& objCombo, qint32 Limite) {
    objCombo.setTextLimit(Limite);
    return 1;
}

}  // namespace core

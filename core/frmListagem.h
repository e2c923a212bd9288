#pragma once

// The record listing window: pages the owning form's own result set in a grid. The two windows
// share one cursor; the listing keeps its page start and the owner's row as bookmarks and puts
// the cursor back whenever it becomes active or stops being active.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Types.h"
#include "platform/ui/Form.h"

class QMdiArea;

namespace platform::db {
class Resultset;
}
namespace platform::ui {
class CommandButton;
class Grid;
class HScrollBar;
class Image;
class PictureBox;
}  // namespace platform::ui

namespace core {

class FormularioCadastro;

// One listed column (a row of the column array ListaCampos).
struct CampoLista {
    QString Coluna;     // result-set column; "Insercao..." asks the owner's CalculaInsercao
    QString Descricao;  // heading, up to three lines parted by "|", bottom-aligned
    QString Formato;    // ">" right, "<" left, "\" descriptions only; then an optional mask
    qint16 PrimeiroCombo = -1;
    qint16 SegundoCombo = -1;
    std::optional<qint32> Direito;  // the user's level for the field; absent: always shown
};
using ListaCampos = QList<CampoLista>;

class frmListagem : public platform::ui::Form {
    Q_OBJECT
public:
    // A child window of the area (the main window's), or a window of its own without one.
    explicit frmListagem(QMdiArea* area = nullptr);
    ~frmListagem() override;

    // Lists the owner's result set from its first row. False, with ErroLista(), when the
    // result set is missing or closed, or lacks a listed column; the window then lists nothing.
    bool CriaLista(const QString& Titulo, core::FormularioCadastro& ObjForm,
                   platform::db::Resultset* objRS, const ListaCampos& sCol);
    // Fills one page from the result set's current row.
    void SegueLista();
    // Sizes the window within the main window.
    bool TamanhoOriginal();

    QString ErroLista() const { return erro_; }
    bool Criada() const { return criado_; }
    int LinhasCabecalho() const { return linhasCabecalho_; }
    // Data rows of a page (page filling and page buttons).
    int TamanhoPagina() const;

    platform::ui::Grid& grdLista() { return *grdLista_; }
    platform::ui::CommandButton& cmdBotoes(int index) { return *cmdBotoes_.at(size_t(index)); }
    platform::ui::Image& imgPosicao() { return *imgPosicao_; }
    platform::ui::HScrollBar* HScroll() { return hScroll_; }

protected:
    // The modal twin's build.
    struct Modal {};
    frmListagem(Modal, QWidget* owner);

private:
    void Monta();
    void Dispoe();
    void MontaCabecalhos();
    QString TextoCelula(int j);
    void AplicaLarguras();
    int LarguraTexto(const QString& texto) const;
    int PassoPaginaModal() const;
    void Pagina(int index);
    void CliqueLinha();
    void Ativada();
    void Desativada();
    void ColunaEsquerda();
    platform::db::Bookmark MarcaAtual() const;
    QSize AreaPrincipal() const;

    const bool modal_;
    QMdiArea* area_ = nullptr;
    QWidget* dono_ = nullptr;

    platform::ui::PictureBox* picture1_ = nullptr;
    platform::ui::PictureBox* picPainel_ = nullptr;
    std::array<platform::ui::CommandButton*, 7> cmdBotoes_{};
    platform::ui::HScrollBar* hScroll_ = nullptr;
    platform::ui::Grid* grdLista_ = nullptr;
    platform::ui::Image* imgPosicao_ = nullptr;

    core::FormularioCadastro* formulario_ = nullptr;
    platform::db::Resultset* rs_ = nullptr;
    platform::db::Bookmark posicaoDono_ = platform::db::kNoBookmark;
    bool flagDono_ = false;
    platform::db::Bookmark posicaoLista_ = platform::db::kNoBookmark;
    std::vector<platform::db::Bookmark> posicoesPagina_;
    int linhasCabecalho_ = 1;
    std::vector<std::array<QString, 4>> cabecalhos_;
    std::vector<int> largurasCabecalho_, largurasDados_, largurasAplicadas_;
    ListaCampos campos_;
    bool comDireito_ = false;
    bool criado_ = false;
    QString erro_;
};

}  // namespace core

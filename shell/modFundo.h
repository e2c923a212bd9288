#pragma once

// The background of the main window's client area: a picture stretched over it or a gradient,
// chosen in the "Papel de Parede" submenu and kept in the per-user settings, section "Exibir".
#include <QBrush>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;

namespace core {
class frmThumbnailMDI;
}
namespace platform::ui {
class PictureBox;
class TextBox;
}  // namespace platform::ui

namespace shell {

// Colour codes of the gradient: the band colour for a step value v.
enum CorDegrade : int { Vermelho = 0, Amarelo = 1, Verde = 2, Azul = 3, Preto = 4 };
// Directions: light to dark or dark to light, in horizontal bands (top to bottom) or vertical
// ones (left to right).
enum SentidoDegrade : int {
    ClaroEscuroHorizontal = 1,
    EscuroClaroHorizontal = 2,
    ClaroEscuroVertical = 3,
    EscuroClaroVertical = 4,
};

// Paints 256 bands over the whole surface; false, and nothing painted, for a code out of range.
bool PintaDegrade(QImage& superficie, int cor, int sentido);

// The settings' application name (the program's product name).
QString AplicacaoConfiguracao();
// Per-user Boolean values are stored as "True" and "False".
bool LeLogico(const QString& secao, const QString& chave, bool padrao);
void GravaLogico(const QString& secao, const QString& chave, bool valor);

class FundoPrincipal : public QObject {
    Q_OBJECT
public:
    // Fills the submenu with its items (as designed: "Exibir" and "Imagem" checked) and draws on
    // the area's background.
    FundoPrincipal(QMdiArea& area, QMenu& mnuPapel, QObject* parent = nullptr);
    ~FundoPrincipal() override;

    void LeCfgFundo();
    void SalvaCfgFundo();
    void LoadFundo();
    void ReescalaFundo();

    // The submenu's commands.
    void mnuFundo_Click();
    void mnuImagem_Click();
    void mnuDegrade_Click();
    void mnuCor_Click(QAction* cor);
    void mnuSentido_Click(QAction* sentido);
    // Chooses the picture in the picture picker, shown modally; the picker copies it into the
    // data folder under the default picture's name with the chosen file's extension.
    void mnuMudarFundo_Click();

    // The picker of "Mudar Imagem...", created by its first use and released when the background
    // is switched off; nullptr meanwhile.
    core::frmThumbnailMDI* frmImagemFundo() const { return frmImagemFundo_.get(); }

    // The file name of the picture (txtFundo), relative to the data or the program's folder.
    QString txtFundo() const { return txtFundo_; }
    // The loaded picture (picFundo's); null when none.
    const QImage& picFundo() const { return picFundo_; }
    // What the area shows now; null when its background picture is cleared.
    const QImage& ImagemExibida() const { return exibida_; }

    QAction* mnuFundo = nullptr;
    QAction* mnuImagem = nullptr;
    QAction* mnuMudarFundo = nullptr;
    QAction* mnuDegrade = nullptr;
    QMenu* mnuCor = nullptr;
    QAction* mnuAmarelo = nullptr;
    QAction* mnuAzul = nullptr;
    QAction* mnuPreto = nullptr;
    QAction* mnuVerde = nullptr;
    QAction* mnuVermelho = nullptr;
    QMenu* mnuSentido = nullptr;
    QAction* mnuClaroEscuro = nullptr;
    QAction* mnuClaroEscuroV = nullptr;
    QAction* mnuEscuroClaro = nullptr;
    QAction* mnuEscuroClaroV = nullptr;

private:
    QList<QAction*> Cores() const;     // in the search order
    QList<QAction*> Sentidos() const;  // in the search order
    void Mostra(const QImage& imagem);
    // The name the settings and the picker work with: "BACKIMAGE", or "Fundo.jpg" when empty.
    static QString NomePadrao();

    QMdiArea& area_;
    QBrush fundoOriginal_;
    QString txtFundo_;
    QImage picFundo_;
    QImage exibida_;
    std::unique_ptr<core::frmThumbnailMDI> frmImagemFundo_;
    // The hidden name box and picture box the picker hands its choice to.
    std::unique_ptr<platform::ui::TextBox> caixaNome_;
    std::unique_ptr<platform::ui::PictureBox> caixaImagem_;
};

}  // namespace shell

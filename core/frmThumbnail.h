#pragma once

// The picture picker: browses folders, shows their GIF and JPEG pictures as thumbnails, 42 to a
// page, and copies the chosen picture into the data folder under a name built from the caller's
// base name. One implementation for its three builds: frmThumbnail (child window of the main
// window, modeless), frmThumbnailModal and frmThumbnailMDI (windows of their own that the
// caller shows modally); they differ only in the parameters of Versao.
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

class QListWidget;
class QListWidgetItem;
class QMdiArea;

namespace platform::ui {
class ComboBox;
class CommandButton;
class HScrollBar;
class PictureBox;
class ProgressBar;
class TextBox;
}  // namespace platform::ui

namespace core {

// The folder list: the folder's ancestors and its sub-folders; a double click (or Enter) opens
// an entry. Changing the path by code or by the operator raises changed.
class ListaPastas : public QWidget {
    Q_OBJECT
public:
    explicit ListaPastas(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // False, and nothing changes, when the folder does not exist or cannot be read.
    bool setPath(const QString& path);
    // The entries as shown (full paths), ancestors first.
    QStringList entries() const;
    // Opens the entry at the row, as a double click does.
    bool openEntry(int row);

signals:
    void changed();

private:
    void Preenche();
    QListWidget* lista_ = nullptr;
    QString path_;
};

class frmThumbnail : public platform::ui::Form {
    Q_OBJECT
public:
    // What tells the three builds apart.
    struct Versao {
        bool filhoDoPrincipal = true;  // child window of the main window, shown by Exibir
        QString titulo = QStringLiteral(" Thumbnai");
        int topicoAjuda = 1008;
    };
    static Versao VersaoFilho() { return {}; }
    static Versao VersaoModal() { return {false, QStringLiteral(" Thumbnail"), 1009}; }
    static Versao VersaoMDI() { return {false, QStringLiteral(" Thumbnail"), 1010}; }

    static constexpr int FotosPorPagina = 42;

    // areaPrincipal: the main window's MDI area, which the child build lives in (a window of its
    // own when nullptr).
    explicit frmThumbnail(QMdiArea* areaPrincipal = nullptr, QWidget* parent = nullptr)
        : frmThumbnail(VersaoFilho(), areaPrincipal, parent) {}
    frmThumbnail(const Versao& versao, QMdiArea* areaPrincipal, QWidget* parent = nullptr);

    // ObjForm is not used. PNome ending in ".GIF" or ".JPG" (any case) lists only that kind and
    // loses the ending; NNome adds a ten-digit random number; objNomeImagem receives the new name
    // and objImagem (an Image or a PictureBox) the copied picture on confirmation; Diretorio is
    // the destination's sub-folder of the data folder (empty: the data folder itself).
    void Exibir(QWidget* ObjForm, const QString& PNome, bool NNome,
                platform::ui::TextBox* objNomeImagem, QWidget* objImagem, const QString& Diretorio);
    void Esconder();
    bool MontaThumbnail();
    void MostraThumbnail(int Pagina);

    // Handlers, as the controls call them.
    void Diretorio_Change();
    void drvDrive_Change();
    void hscThumbs_Change();
    void imgThumbs_Click(int Index);
    // Sets the choice as the click does; it does not confirm.
    void imgThumbs_DblClick(int Index);
    // Copies the chosen picture and hands it to the caller. A failure says so and keeps the
    // window open; the caller's controls stay as they were. True when the picture was handed.
    bool cmdOK_Click();
    void cmdCancelar_Click();
    // Folder choice through the program's folder dialog.
    void cmdPasta_Click();

    // State, as the window keeps it.
    QString CaminhoFotos() const { return CaminhoFotos_; }
    int TotalFotos() const { return TotalFotos_; }
    int PaginaAtual() const { return PaginaAtual_; }
    int TotalPaginas() const;
    int IndiceSelecionado() const { return IndiceSelecionado_; }
    QString NomeEscolhido() const { return NomeEscolhido_; }
    QString ExtensaoFiltro() const { return ExtensaoFiltro_; }
    const QStringList& lstArquivos() const { return lstArquivos_; }
    // The name and the full path of the last copy handed to the caller.
    QString NomeGravado() const { return NomeGravado_; }
    QString ArquivoGravado() const { return ArquivoGravado_; }

    platform::ui::ComboBox* drvDrive = nullptr;
    platform::ui::CommandButton* cmdPasta = nullptr;
    ListaPastas* Diretorio = nullptr;
    platform::ui::ControlArray<platform::ui::Image> imgThumbs;  // 0-41 thumbnails, 42 preview
    platform::ui::PictureBox* picConfirma = nullptr;
    platform::ui::Label* lblPathFoto = nullptr;
    platform::ui::Label* lblNomeFoto = nullptr;
    platform::ui::CommandButton* cmdOK = nullptr;
    platform::ui::CommandButton* cmdCancelar = nullptr;
    platform::ui::Label* lblMensagem = nullptr;
    platform::ui::PictureBox* picPaineis = nullptr;
    platform::ui::ProgressBar* prbThumbs = nullptr;
    platform::ui::HScrollBar* hscThumbs = nullptr;

signals:
    // A picture was copied and handed to the caller: its new name and full path.
    void Confirmado(const QString& nome, const QString& arquivo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Form_Unload();
    void Mensagem(const QString& texto);
    void LimpaEscolha();
    void LimpaThumbs(bool comPreview);
    void DevolveBorda();
    void PreencheDrives();
    // The destination folder inside the data folder; empty, with the reason, when Diretorio is
    // not a plain sub-folder name.
    QString PastaDestino(QString& erro) const;
    // A name in the folder that no other picture holds: the wanted one when it is free or holds
    // the same picture already, else another (new random number, or a counter).
    QString NomeLivre(const QString& pasta, const QString& base, const QString& final,
                      const QString& origem, bool& jaExiste) const;

    Versao versao_;
    QMdiArea* areaPrincipal_ = nullptr;

    QString CaminhoFotos_;
    int TotalFotos_ = 0;
    int PaginaAtual_ = 0;
    int IndiceSelecionado_ = 0;
    QString NomeEscolhido_;
    QString PastaEscolhida_;  // folder of the chosen picture, as lblPathFoto shows it
    bool Ocupado_ = false;
    QString ExtensaoFiltro_;
    QStringList lstArquivos_;

    QString PNome_;
    bool NNome_ = false;
    QPointer<platform::ui::TextBox> objNomeImagem_;
    QPointer<QWidget> objImagem_;
    QString Diretorio_;

    QString NomeGravado_;
    QString ArquivoGravado_;
};

// The builds that the caller shows modally.
class frmThumbnailModal : public frmThumbnail {
    Q_OBJECT
public:
    explicit frmThumbnailModal(QWidget* parent = nullptr)
        : frmThumbnail(VersaoModal(), nullptr, parent) {}
};

class frmThumbnailMDI : public frmThumbnail {
    Q_OBJECT
public:
    explicit frmThumbnailMDI(QWidget* parent = nullptr)
        : frmThumbnail(VersaoMDI(), nullptr, parent) {}
};

}  // namespace core

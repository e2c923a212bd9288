#pragma once

// The program's one frame window (mdiSeletor): the MDI area that hosts every data form, its
// menus, toolbar, status bar, the menu tree panel on the left, the background, and the picture
// lists and field markers that other windows read.
#include <QEvent>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPrinter>
#include <QStringList>
#include <functional>
#include <memory>

#include "shell/IFormularioMDI.h"
#include "shell/modFundo.h"
#include "shell/modMenu.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::ui {
class StatusBar;
class Toolbar;
}  // namespace platform::ui

namespace shell {

// Pictures by key (without regard to letter case) and by position from 1, in the order added.
class ListaImagens {
public:
    void Adiciona(const QString& chave, const QIcon& imagem);
    QIcon Imagem(const QString& chave) const;  // null icon when absent
    QIcon Imagem(int indice) const;            // from 1; null icon outside
    int Quantidade() const { return static_cast<int>(itens_.size()); }
    QStringList Chaves() const;

private:
    QList<std::pair<QString, QIcon>> itens_;
};

class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its opening: caption gTitulo, the screen's size, menu panel
    // open, view settings and background from the per-user settings. Not shown yet.
    explicit frmPrincipal(QWidget* parent = nullptr);
    // Closes the main connection (FechaConexao), as the program ends with the window.
    ~frmPrincipal() override;

    // ---- Public operations ----
    void LeCfgFundo();
    void SalvaCfgFundo();
    void mnuArquivoImpressora_Click();
    // Ends the program at once: no window gets its close handling and nothing is saved.
    void mnuArquivoSair_Click();
    void mnuExibirAtualizar_Click();
    void mnuExibirAtualizarTela_Click();
    void LoadFundo();
    void ReescalaFundo();
    void LoadMenu(qint16 CodSistema);

    // ---- Commands of the other menu items, toolbar and panel ----
    void cmdBotoes_Click(int Index);
    void cmdmenu_Click();
    void mnuBarraFerramentas_Click();
    void mnuBarraStatus_Click();
    void mnuIndicadores_Click();
    void mnuTamanhoOriginal_Click();
    void mnuFecharTudo_Click();
    void mnuJanelaHor_Click();
    void mnuJanelaVer_Click();
    void mnuJanelaCascata_Click();
    void mnuJanelaIcones_Click();
    void mnuAjudaAjuda_Click();
    void mnuhomevekta_Click();
    // Rewrites the status bar's "Server", "DataBase" and "User" panels (on every activation).
    void AtualizaStatus();
    // The NodeClick of the menu tree: opens the entry's form.
    void trwMenu_NodeClick(QTreeWidgetItem* Node);

    // ---- What other windows read ----
    const ListaImagens& imgIcones() const { return imgIcones_; }
    const ListaImagens& imgIcones2() const { return imgIcones2_; }
    const ListaImagens& imgIcones3() const { return imgIcones3_; }
    const ListaImagens& SmallImages() const { return SmallImages_; }
    // The field markers 0-3 (required/optional beside a field, required/optional above it) and
    // the tooltips the forms give them.
    QIcon imgIndicadores(int Index) const;
    static QString TextoIndicador(int Index);
    // Whether the forms show their field markers ("&Indicadores..." checked).
    bool IndicadoresLigados() const;
    QMdiArea& AreaMDI() const { return *mdiArea_; }
    Despachante& Formularios() { return despachante_; }
    FundoPrincipal& Fundo() { return *fundo_; }
    // The printer the report printer set-up configures.
    QPrinter& ImpressoraRelatorios();
    bool MenuAberto() const { return menuAberto_; }

    // ---- Windows of other parts that the menus open; an empty one leaves its item inert ----
    std::function<void()> AbreTrocaSenha;     // "Alterar Senha": frmTrocaSenha's Exibir
    std::function<void()> AbreSobre;          // "&Sobre o Sistema": the About window, modal
    std::function<void()> AtualizaRelatorio;  // the report runner's Atualizar after set-up

    // ---- Parts of the window (names as the other windows know them) ----
    platform::ui::Toolbar* picBarra = nullptr;
    platform::ui::StatusBar* staPrincipal = nullptr;
    QWidget* picMenu = nullptr;
    QToolButton* cmdmenu = nullptr;
    QTreeWidget* trwMenu = nullptr;

    QAction* mnufrmprint = nullptr;
    QAction* mnuArquivoImpressora = nullptr;
    QAction* mnufrmTrocaSenha = nullptr;
    QAction* mnuArquivoSair = nullptr;
    QAction* mnuExibirAtualizar = nullptr;
    QAction* mnuExibirAtualizarTela = nullptr;
    QAction* mnuBarraFerramentas = nullptr;
    QAction* mnuBarraStatus = nullptr;
    QAction* mnuIndicadores = nullptr;
    QMenu* mnuPapel = nullptr;
    QMenu* mnuJanela = nullptr;
    QAction* mnuJanelaHor = nullptr;
    QAction* mnuJanelaVer = nullptr;
    QAction* mnuJanelaCascata = nullptr;
    QAction* mnuJanelaIcones = nullptr;
    QAction* mnuTamanhoOriginal = nullptr;
    QAction* mnuFecharTudo = nullptr;
    QAction* mnuAjudaAjuda = nullptr;
    QAction* mnuAjudaSobre = nullptr;
    QAction* mnuhomevekta = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CriaImagens();
    void CriaMenus();
    void CriaBarras();
    void CriaPainelMenu();
    void Abertura();
    void ListaJanelas();
    void AbreAtalho(const QString& arquivo);
    bool FundoExibido() const;

    ListaImagens imgIcones_, imgIcones2_, imgIcones3_, SmallImages_;
    QList<QIcon> imgIndicadores_;
    QMdiArea* mdiArea_ = nullptr;
    FundoPrincipal* fundo_ = nullptr;
    Despachante despachante_;
    std::unique_ptr<QPrinter> impressora_;  // made on first use
    QList<QAction*> janelasListadas_;
    bool menuAberto_ = true;
    bool emRedimensionamento_ = false;
};

// The main window while it exists; nullptr before it is made and after it ends.
frmPrincipal* mdiSeletor();

}  // namespace shell

#pragma once

// The report runner: runs one report template into a preview window (a child window of the
// caller's main window) or onto a printer, keeps the preview it opened, and rebuilds it on
// request. The base library offers it to host programs as Relatorio; the main program uses the
// same class with its own profile (clsRelatorio).
//
// Failures are return values: a run that fails returns false and UltimoErro() holds the text,
// each operation's label in front ("Rotina Visualizar ..."). A print with no printer installed
// fails too, with the no-printer message as its text, so the caller keeps its dialog; a preview
// needs no printer. Paper size and orientation follow the runner's printer (the default printer
// until the printer set-up changes it) and the template's name, as chooseOrientation says.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

class QMdiArea;
class QPrinter;
class QWidget;

namespace platform::report {
class PreviewWindow;
}

namespace base {

// A two-column list of the report call, rows in order: sort list ("{Table.Column}", "ASC" or
// "DESC"), formula list (name, formula text) or stored-procedure parameters (name, value).
// nullopt means the call has no such list.
using ListaRelatorio = QList<std::pair<QString, QString>>;

// Where the two builds differ.
enum class PerfilRelatorio {
    Biblioteca,  // Relatorio: preview of 640 x 480 pixels at the parent's top left corner
    Principal,   // clsRelatorio: preview filling the main window's client area
};

// Entries in insertion order, keyed by name without regard to letter case; adding a name that
// is present drops the old entry and appends the new one.
class ListaChaveada {
public:
    void Limpa() { itens_.clear(); }
    void Adiciona(const QString& nome, const QString& valor);
    const ListaRelatorio& Itens() const { return itens_; }
    bool Vazia() const { return itens_.isEmpty(); }

private:
    ListaRelatorio itens_;
};

class Relatorio : public QObject {
    Q_OBJECT
public:
    explicit Relatorio(PerfilRelatorio perfil = PerfilRelatorio::Biblioteca,
                       QObject* parent = nullptr);
    ~Relatorio() override;

    // ---- Runs (the report call) ----
    // hWnd is the preview's parent: an MDI area, or a window holding one (the main window);
    // without an MDI area the preview is a window of its own.
    bool Visualizar(QWidget* hWnd, const QString& NomeRelatorio, const QString& Selecao,
                    bool DrillDownOn = false, std::optional<ListaRelatorio> Ordens = std::nullopt,
                    std::optional<ListaRelatorio> TextoFormulas = std::nullopt,
                    std::optional<ListaRelatorio> ProcParametros = std::nullopt,
                    std::optional<QString> SQLQuery = std::nullopt);
    bool Imprimir(QWidget* hWnd, const QString& NomeRelatorio, const QString& Selecao,
                  bool DrillDownOn = false, std::optional<ListaRelatorio> Ordens = std::nullopt,
                  std::optional<ListaRelatorio> TextoFormulas = std::nullopt,
                  std::optional<ListaRelatorio> ProcParametros = std::nullopt,
                  std::optional<QString> SQLQuery = std::nullopt);
    // Rebuilds the open preview exactly as its run built it (same selection, lists and SQL
    // text), at the window's last kept geometry, with the printer's current settings. Does
    // nothing when no preview is open.
    bool Atualizar();
    // Closes the open preview.
    void Fechar();

    QString UltimoErro() const { return ultimoErro_; }
    // The last Imprimir stopped because the operator cancelled the printer dialog; no error.
    bool Cancelado() const { return cancelado_; }
    // The report last built (the page model the preview or the printer received).
    std::shared_ptr<const platform::report::ReportDocument> Documento() const { return documento_; }

    // ---- The preview window ----
    bool JanelaAberta() const;
    platform::report::PreviewWindow* Janela() const;
    // Reads the window's place and size into left, top, Width and Height (twips).
    bool RefrescaTamanhoJanela();
    // 0 normal, 1 minimised, 2 maximised; 0 while no window is open.
    int WindowState() const;
    void setWindowState(int estado);
    // Kept geometry in twips (15 to a pixel). Writing while no window is open does nothing.
    int left() const { return left_; }
    int top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    // ---- Set-up by the host ----
    // The database the reports read: the open connection, never a connect string.
    void setConexao(const platform::db::Connection& conexao) { conexao_ = conexao; }
    platform::db::Connection Conexao() const { return conexao_; }
    // Template folder; template names are relative to it and found without regard to case.
    void setAppPath(const QString& pasta) { appPath_ = pasta; }
    QString AppPath() const { return appPath_; }
    void setAppEXEName(const QString& nome) { appExeName_ = nome; }
    QString AppEXEName() const { return appExeName_; }
    // The printer reports print on; by default one of the runner's own. Not owned.
    void setImpressora(QPrinter* impressora) { impressoraExterna_ = impressora; }
    QPrinter& Impressora();
    // Whether Imprimir asks for the printer through the printer dialog (true by default); a
    // caller that has just asked the operator turns it off.
    void setPerguntaImpressora(bool perguntar) { perguntaImpressora_ = perguntar; }
    // How many printers are installed; by default the system's printers, plus one when the
    // runner's printer writes to a file.
    void setContaImpressoras(std::function<int()> conta) { contaImpressoras_ = std::move(conta); }

    static QString MensagemSemImpressora();

signals:
    // The preview window closed, for any reason.
    void ClosePrintWindow();

private:
    bool Executa(bool visualizar, const QString& rotulo, QWidget* hWnd,
                 const QString& NomeRelatorio, const QString& Selecao, bool DrillDownOn,
                 const std::optional<ListaRelatorio>& Ordens,
                 const std::optional<ListaRelatorio>& TextoFormulas,
                 const std::optional<ListaRelatorio>& ProcParametros,
                 const std::optional<QString>& SQLQuery);
    platform::report::ReportRequest MontaPedido(const QString& NomeRelatorio,
                                                const QString& Selecao,
                                                const std::optional<QString>& SQLQuery) const;
    void PapelDaImpressora(platform::report::ReportRequest& pedido);
    bool AbrePrevia(QWidget* hWnd, bool posicionar);
    bool Falha(const QString& texto);
    QWidget* Moldura() const;  // the window that moves: the MDI subwindow or the preview
    void MoveJanela();
    bool HaImpressora();

    PerfilRelatorio perfil_;
    platform::db::Connection conexao_;
    QString appPath_;
    QString appExeName_;
    QString ultimoErro_;
    bool cancelado_ = false;

    std::unique_ptr<QPrinter> impressoraPropria_;
    QPrinter* impressoraExterna_ = nullptr;
    bool perguntaImpressora_ = true;
    std::function<int()> contaImpressoras_;

    QPointer<platform::report::PreviewWindow> janela_;
    std::shared_ptr<const platform::report::ReportDocument> documento_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;

    // What the last preview ran, for Atualizar.
    QPointer<QWidget> ultimoPai_;
    std::optional<platform::report::ReportRequest> ultimoPedido_;
    bool ultimoDrillDown_ = false;

    ListaChaveada ordens_;
    ListaChaveada formulas_;
    ListaChaveada parametros_;
};

}  // namespace base

#pragma once

// Text-mode printing on pre-printed continuous stationery (cheques, invoices, labels): texts are
// placed at (line, column, page) in a page image with Say, and Imprimir sends the whole image to
// the printer line by line, with the inline tags replaced by the control codes of the
// configuration. Every operation reads the configuration as it is at that moment.
//
// Usual order: set Config; the configuration's Config and geometry; IniciarImpressao; SetupForm;
// Say...; Imprimir (again after more Say calls for the next batch); TerminarImpressao.
//
// Failures: every operation returns false when it failed. Imprimir, LimpaImagem,
// IniciarImpressao, Say and TerminarImpressao also show the error once, in the profile's message
// box ("Erro QDImpressao." CR LF number " - " description); SetupForm only returns it.
// UltimoErro() holds the last one.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "base/ImpressaoCFG.h"
#include "base/ImpressaoPerfil.h"
#include "base/ImpressaoRotinas.h"
#include "base/NelmaraExport.h"

namespace nelmara {

class NELMARA_EXPORT Impressao {
public:
    explicit Impressao(PerfilImpressao perfil = PerfilImpressaoBiblioteca());
    virtual ~Impressao();
    Impressao(const Impressao&) = delete;
    Impressao& operator=(const Impressao&) = delete;

    // The configuration, shared with the caller, who may go on changing it.
    std::shared_ptr<ImpressaoCFG> Config() const { return config_; }
    void setConfig(std::shared_ptr<ImpressaoCFG> config) { config_ = std::move(config); }

    // Sends every line of every page (the configuration's current counts), then empties it.
    bool Imprimir();
    // Re-creates the image with the configuration's current counts; placed texts are dropped.
    bool LimpaImagem();
    // Opens NomeImpressora under channel HandlePorta (a file is created or emptied), then
    // creates the image. When the printer cannot be opened the image is not created.
    bool IniciarImpressao();
    // Writes CHR_SetUp and CR LF to the channel. A failure is not shown, only returned.
    bool SetupForm();
    // Places Dados at line Linha, column Coluna (from 1) of page Pagina: Coluna - 1 blanks,
    // Dados as text (numbers and dates by the regional settings), CHR_CR; items of one line
    // follow each other in the order placed.
    bool Say(qint32 Linha, qint32 Coluna, const QVariant& Dados, const QVariant& Pagina = 1);
    // Closes channel HandlePorta (a print queue receives its job now) and empties the image.
    bool TerminarImpressao();

    // Accented capitals and small letters of Portuguese folded to plain ones; any other
    // character passes unchanged.
    static QString TiraAcentos(const QString& texto);

    // The image as it stands: lines of a page from 1; nullopt outside it or before it exists.
    std::optional<QString> Linha(int pagina, int linha) const;
    QString UltimoErro() const { return ultimoErro_; }
    const PerfilImpressao& Perfil() const { return perfil_; }

private:
    bool EnviaImagem();
    bool CriaImagem();
    bool ApagaImagem();
    // Shows the error and keeps it; returns false.
    bool Falha(int numero, const QString& descricao);
    bool Guarda(int numero, const QString& descricao);
    // The channel layer's last failure as a number and description.
    bool FalhaCanal(bool mostrar);
    std::optional<QString> ParaTexto(const QVariant& valor, QString& erro) const;

    PerfilImpressao perfil_;
    std::shared_ptr<ImpressaoCFG> config_;
    QList<QStringList> imagem_;  // pages of lines, both from 0 here
    bool temImagem_ = false;
    // The channel this object opened and what it opened there: an object that is destroyed
    // with its channel open closes it, unless the number has been reused meanwhile.
    int canalAberto_ = 0;
    const void* aberto_ = nullptr;
    QString ultimoErro_;
};

}  // namespace nelmara

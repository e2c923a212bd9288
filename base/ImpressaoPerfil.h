#pragma once

// What differs between the base library's text-printing classes and the main program's build
// of them: the settings file that holds "Printer Name", the message box that shows a printing
// error and the label in front of it, and the printer dialog's caption and icon. The classes
// exist once and take a profile; base/ImpressaoRotinas.h makes the two builds' profiles. A hook
// left empty falls back to a plain default, so that a test can give only what it looks at.
#include <QDate>
#include <QIcon>
#include <QString>
#include <functional>
#include <optional>

#include "base/NelmaraExport.h"

namespace nelmara {

struct NELMARA_EXPORT PerfilImpressao {
    // First line of every error message ("Erro QDImpressao.", "Erro Impressao.").
    QString RotuloErro = QStringLiteral("Erro QDImpressao.");
    // The settings file's section "CONTROLE". Without a reader the setting reads empty; without
    // a writer nothing is written.
    std::function<QString(const QString& chave)> LeIni;
    std::function<void(const QString& chave, const QString& conteudo)> GravaIni;
    // Shows an error message (warning icon). Without one the message goes through the dialog
    // seam with the warning icon and the application's title.
    std::function<void(const QString& texto)> MostraErro;
    // The workstation's regional conversions. Without them the default locale's are used.
    std::function<QString(double valor)> NumeroParaTexto;
    std::function<std::optional<double>(const QString& texto)> TextoParaNumero;
    std::function<QString(const QDate& data)> DataParaTexto;
    // The printer dialog: caption (empty leaves the application's display name), icon (a null
    // icon leaves the window's), and whether opening it puts the mouse pointer back to the arrow.
    QString TituloImpressora;
    QIcon IconeImpressora;
    bool RestauraPonteiro = true;
};

// Error numbers of the printing classes: the original platform's for the same failure kinds.
namespace ErroImpressao {
enum : int {
    ArgumentoInvalido = 5,
    Estouro = 6,
    ForaDoIntervalo = 9,
    TiposIncompativeis = 13,
    CanalInvalido = 52,
    CanalEmUso = 55,
    ErroDeGravacao = 57,
    SemCanalLivre = 67,
    ErroDeAcesso = 75,
    ObjetoNaoDefinido = 91,
};
}

// The error message: the profile's label, CR LF, the number, " - ", the description.
QString MensagemErro(const PerfilImpressao& perfil, int numero, const QString& descricao);

// The conversions of a profile, with the defaults for hooks it leaves empty.
QString NumeroParaTexto(const PerfilImpressao& perfil, double valor);
std::optional<double> TextoParaNumero(const PerfilImpressao& perfil, const QString& texto);
QString DataParaTexto(const PerfilImpressao& perfil, const QDate& data);
void MostraErro(const PerfilImpressao& perfil, const QString& texto);

}  // namespace nelmara

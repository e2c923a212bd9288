#include "base/ImpressaoPerfil.h"

#include <QLocale>

#include "platform/ui/Dialogs.h"

namespace nelmara {

QString MensagemErro(const PerfilImpressao& perfil, int numero, const QString& descricao) {
    return perfil.RotuloErro + QStringLiteral("\r\n") + QString::number(numero) +
           QStringLiteral(" - ") + descricao;
}

QString NumeroParaTexto(const PerfilImpressao& perfil, double valor) {
    if (perfil.NumeroParaTexto) return perfil.NumeroParaTexto(valor);
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(valor, 'g', 15);
}

std::optional<double> TextoParaNumero(const PerfilImpressao& perfil, const QString& texto) {
    if (perfil.TextoParaNumero) return perfil.TextoParaNumero(texto);
    bool ok = false;
    const double valor = QLocale().toDouble(texto.trimmed(), &ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

QString DataParaTexto(const PerfilImpressao& perfil, const QDate& data) {
    if (perfil.DataParaTexto) return perfil.DataParaTexto(data);
    return QLocale().toString(data, QLocale::ShortFormat);
}

void MostraErro(const PerfilImpressao& perfil, const QString& texto) {
    if (perfil.MostraErro) {
        perfil.MostraErro(texto);
        return;
    }
    platform::ui::msgBox(texto, platform::ui::MsgIcon::Exclamation);
}

}  // namespace nelmara

#include "core/modValidacao.h"

#include <QWidget>

#include "core/PerfilRotinas.h"
#include "core/modCombos.h"
#include "core/modConversao.h"
#include "core/modRegional.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TextBox.h"

namespace core {

namespace {

namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgButtons = platform::ui::MsgButtons;
namespace MsgIcon = platform::ui::MsgIcon;

void aplicaFoco(QWidget& objTXT, QWidget* objFoco) {
    if (platform::ui::enabledFlag(objTXT))
        objTXT.setFocus(Qt::OtherFocusReason);
    else if (objFoco && platform::ui::enabledFlag(*objFoco))
        objFoco->setFocus(Qt::OtherFocusReason);
}

bool falha(const PerfilRotinas& perfil, QWidget& objTXT, const QString& mensagem,
           QWidget* objFoco) {
    perfil.Mensagem(mensagem, perfil.IconeAviso | MsgButtons::OkOnly);
    aplicaFoco(objTXT, objFoco);
    return false;
}

// "Sim" goes on; "Não", and a box closed without an answer, stop on the field: only a Yes
// accepts a number whose check digit does not fit.
bool prossegue(const PerfilRotinas& perfil, QWidget& objTXT, const QString& mensagem,
               QWidget* objFoco) {
    const int resposta = perfil.Mensagem(mensagem, int{MsgIcon::Question} | MsgButtons::YesNo);
    if (resposta == MsgAnswer::Yes) return true;
    aplicaFoco(objTXT, objFoco);
    return false;
}

// Every position of the mask's length: "0" a digit, anything else itself.
bool formatoConfere(const QString& texto, const QString& mascara, bool recusaZeros) {
    if (texto.size() != mascara.size()) return false;
    bool algumNaoZero = false;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = texto.at(i);
        if (mascara.at(i) == '0') {
            if (c < '0' || c > '9') return false;
            if (c != '0') algumNaoZero = true;
        } else if (c != mascara.at(i)) {
            return false;
        }
    }
    return !recusaZeros || algumNaoZero;
}

int digitoModulo11(int soma) {
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

int valor(QChar c) { return c.unicode() - '0'; }

QString digitosDe(const QString& texto) {
    QString digitos;
    for (QChar c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    return digitos;
}

DigitosControle calcula(const QString& base, const QList<int>& pesos1, const QList<int>& pesos2) {
    DigitosControle d;
    int soma = 0;
    for (qsizetype i = 0; i < pesos1.size() && i < base.size(); ++i)
        soma += valor(base.at(i)) * pesos1.at(i);
    d.primeiro = digitoModulo11(soma);
    soma = 2 * d.primeiro;
    for (qsizetype i = 0; i < pesos2.size() && i < base.size(); ++i)
        soma += valor(base.at(i)) * pesos2.at(i);
    d.segundo = digitoModulo11(soma);
    return d;
}

QString mensagemFormato(const QString& NomeCampo) {
    return QStringLiteral("O campo ") + NomeCampo +
           QStringLiteral(" está com a formatação errada !");
}

// The check digits at the last two places of a well-formed number.
bool confereDigitos(const PerfilRotinas& perfil, platform::ui::TextBox& objTXT,
                    const QString& texto, const DigitosControle& certos, const QString& NomeCampo,
                    QWidget* objFoco) {
    const int primeiro = valor(texto.at(texto.size() - 2));
    const int segundo = valor(texto.at(texto.size() - 1));
    if (primeiro != certos.primeiro &&
        !prossegue(perfil, objTXT,
                   QStringLiteral("O campo ") + NomeCampo +
                       QStringLiteral(" está com o primeiro dígito de controle errado!\r\n"
                                      "Deseja prosseguir?"),
                   objFoco))
        return false;
    if (segundo != certos.segundo)
        return prossegue(perfil, objTXT,
                         QStringLiteral("O campo ") + NomeCampo +
                             QStringLiteral(" está com o segundo dígito de controle errado!\r\n"
                                            "Deseja prosseguir?"),
                         objFoco);
    return true;
}

}  // namespace

bool Preenchido(QWidget& objTXT, const QString& Conteudo, const QString& NomeCampo,
                QWidget* objFoco) {
    return Preenchido(PerfilPrincipal(), objTXT, Conteudo, NomeCampo, objFoco);
}

bool NumeroMinMax(platform::ui::TextBox& objTXT, const QString& NomeCampo, double VlrMin,
                  double VlrMax, QWidget* objFoco) {
    return NumeroMinMax(PerfilPrincipal(), objTXT, NomeCampo, VlrMin, VlrMax, objFoco);
}

bool DataTeste(platform::ui::TextBox& objTXT, const QString& NomeCampo, QWidget* objFoco) {
    return DataTeste(PerfilPrincipal(), objTXT, NomeCampo, objFoco);
}

bool PesqLista(QWidget& objTXT, const ColecaoChaves& objCol, const QString& Conteudo,
               const QString& NomeCampo, QWidget* objFoco) {
    return PesqLista(PerfilPrincipal(), objTXT, objCol, Conteudo, NomeCampo, objFoco);
}

bool CGCTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco) {
    return CGCTeste(PerfilPrincipal(), objTXT, Conteudo, NomeCampo, objFoco);
}

bool CPFTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco) {
    return CPFTeste(PerfilPrincipal(), objTXT, Conteudo, NomeCampo, objFoco);
}

bool CEPTeste(platform::ui::TextBox& objTXT, const QString& Conteudo, const QString& NomeCampo,
              QWidget* objFoco) {
    return CEPTeste(PerfilPrincipal(), objTXT, Conteudo, NomeCampo, objFoco);
}

void MsgConsistencia(QWidget& objTXT, const QString& Mensagem, QWidget* objFoco) {
    MsgConsistencia(PerfilPrincipal(), objTXT, Mensagem, objFoco);
}

bool Preenchido(const PerfilRotinas& Perfil, QWidget& objTXT, const QString& Conteudo,
                const QString& NomeCampo, QWidget* objFoco) {
    if (!Conteudo.trimmed().isEmpty()) return true;
    return falha(
        Perfil, objTXT,
        QStringLiteral("A digitação do campo ") + NomeCampo + QStringLiteral(" é obrigatória !"),
        objFoco);
}

bool NumeroMinMax(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT,
                  const QString& NomeCampo, double VlrMin, double VlrMax, QWidget* objFoco) {
    const double numero = ParaDbl(objTXT.text());
    if (numero < VlrMin)
        return falha(Perfil, objTXT,
                     QStringLiteral("O conteúdo do campo ") + NomeCampo +
                         QStringLiteral(" deve ser maior ou igual a ") +
                         Regional().NumeroParaTexto(VlrMin) + QStringLiteral(" !"),
                     objFoco);
    if (numero > VlrMax)
        return falha(Perfil, objTXT,
                     QStringLiteral("O conteúdo do campo ") + NomeCampo +
                         QStringLiteral(" deve ser menor ou igual a ") +
                         Regional().NumeroParaTexto(VlrMax) + QStringLiteral(" !"),
                     objFoco);
    return true;
}

bool DataTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString& NomeCampo,
               QWidget* objFoco) {
    if (Regional().TextoParaData(objTXT.text())) return true;
    return falha(
        Perfil, objTXT,
        QStringLiteral("A data contida no campo ") + NomeCampo + QStringLiteral(" está inválida !"),
        objFoco);
}

bool PesqLista(const PerfilRotinas& Perfil, QWidget& objTXT, const ColecaoChaves& objCol,
               const QString& Conteudo, const QString& NomeCampo, QWidget* objFoco) {
    if (PesqCol(objCol, Conteudo)) return true;
    return falha(Perfil, objTXT,
                 QStringLiteral("A informação contida no campo ") + NomeCampo +
                     QStringLiteral(" não existe na lista !"),
                 objFoco);
}

bool CGCTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString&,
              const QString& NomeCampo, QWidget* objFoco) {
    const QString texto = objTXT.text();
    if (!formatoConfere(texto, QStringLiteral("00.000.000/0000-00"), true))
        return falha(Perfil, objTXT, mensagemFormato(NomeCampo), objFoco);
    return confereDigitos(Perfil, objTXT, texto, DigitosCGC(digitosDe(texto).left(12)), NomeCampo,
                          objFoco);
}

bool CPFTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString&,
              const QString& NomeCampo, QWidget* objFoco) {
    const QString texto = objTXT.text();
    if (!formatoConfere(texto, QStringLiteral("000.000.000-00"), true))
        return falha(Perfil, objTXT, mensagemFormato(NomeCampo), objFoco);
    return confereDigitos(Perfil, objTXT, texto, DigitosCPF(digitosDe(texto).left(9)), NomeCampo,
                          objFoco);
}

bool CEPTeste(const PerfilRotinas& Perfil, platform::ui::TextBox& objTXT, const QString&,
              const QString& NomeCampo, QWidget* objFoco) {
    if (formatoConfere(objTXT.text(), QStringLiteral("00000-000"), false)) return true;
    return falha(Perfil, objTXT, mensagemFormato(NomeCampo), objFoco);
}

void MsgConsistencia(const PerfilRotinas& Perfil, QWidget& objTXT, const QString& Mensagem,
                     QWidget* objFoco) {
    falha(Perfil, objTXT, Mensagem, objFoco);
}

DigitosControle DigitosCGC(const QString& Base12) {
    return calcula(Base12, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                   {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3});
}

DigitosControle DigitosCPF(const QString& Base9) {
    return calcula(Base9, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3});
}

}  // namespace core

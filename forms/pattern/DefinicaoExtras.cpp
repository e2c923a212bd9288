// The consistency of the tabbed layout, the photo and the print chooser.
#include "forms/pattern/DefinicaoFormulario.h"

namespace forms {

namespace {

// Whether the frame is a page of the tabs or lies in one.
bool NaGuia(const DefinicaoFormulario& d, int moldura) {
    for (int m = moldura, passos = 0;
         m >= 0 && m < d.Molduras.size() && passos <= d.Molduras.size();
         m = d.Molduras[m].Pai, ++passos)
        if (d.Molduras[m].Guia) return true;
    return false;
}

}  // namespace

std::pair<QString, QString> DefinicaoFormulario::ValidaExtras() const {
    auto campo = [&](int i) {
        return QStringLiteral("campo %1 (%2)").arg(i).arg(Campos[i].Coluna);
    };
    bool guias = false;
    for (const Moldura& m : Molduras) guias = guias || m.Guia;
    if (leiaute == Leiaute::RegistroGuias && !guias)
        return {QStringLiteral("guias"), QStringLiteral("nenhuma moldura é página")};
    for (int m = 0; m < Molduras.size(); ++m)
        if (Molduras[m].Guia && Molduras[m].Pai >= 0)
            return {QStringLiteral("moldura %1").arg(m),
                    QStringLiteral("uma página fica nas guias, não em outra moldura")};
    for (int i = 0; i < Campos.size(); ++i) {
        const Campo& c = Campos[i];
        if (c.SemTab && !NaGuia(*this, c.Moldura))
            return {campo(i), QStringLiteral("fora do Tab sem estar numa página")};
    }
    for (int k = 0; k < Consultas.size(); ++k)
        if (Consultas[k].SemTab && !NaGuia(*this, Consultas[k].Moldura))
            return {QStringLiteral("consulta %1").arg(k),
                    QStringLiteral("fora do Tab sem estar numa página")};
    if (!Foto.Coluna.isEmpty()) {
        if (Foto.Campo < 0)
            return {QStringLiteral("foto"),
                    QStringLiteral("não há campo na coluna %1").arg(Foto.Coluna)};
        if (!Foto.Carrega) return {QStringLiteral("foto"), QStringLiteral("sem leitura da foto")};
        if (CamposChave.isEmpty() || !Numerica(Campos[CamposChave.first()].familia))
            return {QStringLiteral("foto"), QStringLiteral("a chave não é um número")};
        if (Foto.Imagem.Largura <= 0)
            return {QStringLiteral("foto"), QStringLiteral("sem lugar para a imagem")};
    }
    if (EscolhaImpressao.isEmpty() && !FilhosImpressao.isEmpty())
        return {QStringLiteral("impressão"), QStringLiteral("opções sem escolha")};
    for (const QString& f : FilhosImpressao)
        if (f.trimmed().isEmpty())
            return {QStringLiteral("impressão"), QStringLiteral("opção sem nome")};
    return {};
}

}  // namespace forms

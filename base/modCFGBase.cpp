#include "base/modCFGBase.h"

#include "platform/settings/Windows1252.h"

namespace nelmara {

namespace {

QByteArray bytes(const QString& texto) { return platform::settings::toWindows1252(texto); }
QString texto(const QByteArray& bytes) { return platform::settings::fromWindows1252(bytes); }

}  // namespace

bool LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2, QString& Chave3,
            QString& Chave4, QString& Chave5, QString& Chave6) {
    return cfg::LeRegistrosCFG(NomeArqCFG, {&Chave1, &Chave2, &Chave3, &Chave4, &Chave5, &Chave6});
}

bool LeArq(QString& Conteudo, const QString& Arquivo) {
    QByteArray lido;
    if (!cfg::LeArq(lido, Arquivo)) return false;
    Conteudo = texto(lido);
    return true;
}

QString DeCodeSetUp(const QString& pString, const QString& pChave) {
    return texto(cfg::DeCodeSetUp(bytes(pString), bytes(pChave)));
}

QString CodeSetUp(const QString& pString, const QString& pChave) {
    const QByteArray b = bytes(pString);
    // A character the code page cannot hold would come back as '?'.
    if (texto(b) != pString) return {};
    return texto(cfg::CodeSetUp(b, bytes(pChave)));
}

QString GeraListaSetUp() { return texto(cfg::GeraListaSetUp()); }

QString GeraControleCFG(const QString& pString) { return cfg::GeraControleCFG(bytes(pString)); }

QString BaseDecimal(const QString& cChave) { return texto(cfg::BaseDecimal(bytes(cChave))); }

QString ConverteChaveValida(const QString& nChave) {
    return texto(cfg::ConverteChaveValida(bytes(nChave)));
}

}  // namespace nelmara

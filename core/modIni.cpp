#include "core/modIni.h"

#include <QDir>

#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

namespace core {

namespace {

const QString Secao = QStringLiteral("CONTROLE");
// The profile functions read into a buffer of 1024 characters, one of them the final NUL.
constexpr qsizetype TamanhoMaximo = 1023;

}  // namespace

QString NomeProduto() { return QStringLiteral("Quendra"); }

QString ArquivoIni() {
    const QString pasta = platform::settings::programFolder();
    const QString nome = NomeProduto() + QStringLiteral("CTRL.INI");
    const QString existente = platform::settings::findFileNoCase(pasta, nome);
    return existente.isEmpty() ? QDir(pasta).filePath(nome) : existente;
}

QString LeIni(const QString& Chave) {
    const platform::settings::IniFile ini(ArquivoIni());
    return LimpaZero(ini.read(Secao, Chave.toUpper()).left(TamanhoMaximo));
}

void GravaIni(const QString& Chave, const QString& Conteudo) {
    platform::settings::IniFile ini(ArquivoIni());
    ini.writeQuoted(Secao, Chave.toUpper(), Conteudo);
}

QString LimpaZero(const QString& sBuffer) {
    const qsizetype nul = sBuffer.indexOf(QChar(0));
    return nul < 0 ? sBuffer : sBuffer.left(nul);
}

}  // namespace core

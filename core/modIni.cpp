#include "core/modIni.h"

#include <QDir>

#include "core/PerfilRotinas.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/Paths.h"

namespace core {

namespace {

const QString Secao = QStringLiteral("CONTROLE");
// The profile functions read into a buffer of 1024 characters, one of them the final NUL.
constexpr qsizetype TamanhoMaximo = 1023;

}  // namespace

QString NomeProduto() { return QStringLiteral("Quendra"); }

QString ArquivoIni() { return ArquivoIni(PerfilPrincipal()); }
QString LeIni(const QString& Chave) { return LeIni(PerfilPrincipal(), Chave); }
void GravaIni(const QString& Chave, const QString& Conteudo) {
    GravaIni(PerfilPrincipal(), Chave, Conteudo);
}

QString ArquivoIni(const PerfilRotinas& Perfil) {
    const QString pasta = Perfil.PastaIni();
    const QString existente = platform::settings::findFileNoCase(pasta, Perfil.NomeIni);
    return existente.isEmpty() ? QDir(pasta).filePath(Perfil.NomeIni) : existente;
}

QString LeIni(const PerfilRotinas& Perfil, const QString& Chave) {
    const platform::settings::IniFile ini(ArquivoIni(Perfil));
    return LimpaZero(ini.read(Secao, Chave.toUpper()).left(TamanhoMaximo));
}

void GravaIni(const PerfilRotinas& Perfil, const QString& Chave, const QString& Conteudo) {
    platform::settings::IniFile ini(ArquivoIni(Perfil));
    ini.writeQuoted(Secao, Chave.toUpper(), Conteudo);
}

QString LimpaZero(const QString& sBuffer) {
    const qsizetype nul = sBuffer.indexOf(QChar(0));
    return nul < 0 ? sBuffer : sBuffer.left(nul);
}

}  // namespace core

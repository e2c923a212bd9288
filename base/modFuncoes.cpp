#include "base/modFuncoes.h"

#include <dlfcn.h>

#include <QDate>
#include <QFileInfo>

#include "base/frmMsgBox.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modIni.h"
#include "core/modRegional.h"
#include "platform/db/Connection.h"
#include "platform/settings/Paths.h"

namespace nelmara {

namespace {

QString& PastaBibliotecaDefinida() {
    static QString pasta;
    return pasta;
}

platform::db::Connection*& ConexaoErros() {
    static platform::db::Connection* conexao = nullptr;
    return conexao;
}

QString PegaErroBiblioteca(int numeroErro, const QString& descricaoErro) {
    return PegaErro(numeroErro, descricaoErro);
}

core::PerfilRotinas CriaPerfil() {
    core::PerfilRotinas perfil;
    perfil.Mensagem = MensagemBiblioteca;
    perfil.IconeAviso = Nada_i;
    perfil.PegaErro = PegaErroBiblioteca;
    perfil.PastaIni = PastaBiblioteca;
    perfil.NomeIni = QLatin1String(NomeBiblioteca) + QStringLiteral("CTRL.INI");
    perfil.CoringasDaConexao = false;
    perfil.CoringaQualquer = QStringLiteral("%");
    perfil.CoringaUm = QStringLiteral("_");
    perfil.SQLDataInvalida.clear();
    perfil.Botoes = core::LinhaBotoes::VisiveisCentrados;
    return perfil;
}

}  // namespace

const core::PerfilRotinas& PerfilBiblioteca() {
    static const core::PerfilRotinas perfil = CriaPerfil();
    return perfil;
}

void DefineConexaoErros(platform::db::Connection* Conexao) { ConexaoErros() = Conexao; }

QString PegaErro(int numeroErro, const QString& descricaoErro) {
    if (platform::db::Connection* conexao = ConexaoErros())
        return core::PegaErroDe(*conexao, numeroErro, descricaoErro);
    platform::db::Connection semConexao;
    return core::PegaErroDe(semConexao, numeroErro, descricaoErro);
}

int MensagemBiblioteca(const QString& texto, int estilo) {
    return frmMsgBox::SMessageModal(texto, estilo, QString(), 0, true, true, -1,
                                    QStringLiteral("Tahoma"), nullptr);
}

QString PastaBiblioteca() {
    if (!PastaBibliotecaDefinida().isEmpty()) return PastaBibliotecaDefinida();
    // The file this very function was loaded from.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PastaBiblioteca), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return platform::settings::programFolder();
}

void DefinePastaBiblioteca(const QString& pasta) { PastaBibliotecaDefinida() = pasta; }

QString ArquivoIni() { return core::ArquivoIni(PerfilBiblioteca()); }

QString LeIni(const QString& Chave) { return core::LeIni(PerfilBiblioteca(), Chave); }

void GravaIni(const QString& Chave, const QString& Conteudo) {
    core::GravaIni(PerfilBiblioteca(), Chave, Conteudo);
}

qint32 VerIdade(const QString& DataNascimento) {
    const std::optional<QDate> nascimento = core::Regional().TextoParaData(DataNascimento);
    if (!nascimento) return -1;
    const QDate hoje = core::DataAtual();
    QDate aniversario(hoje.year(), nascimento->month(), nascimento->day());
    if (!aniversario.isValid()) aniversario = QDate(hoje.year(), 3, 1);
    return hoje.year() - nascimento->year() - (hoje < aniversario ? 1 : 0);
}

}  // namespace nelmara

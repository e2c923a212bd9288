#include "shell/modImportaContas.h"

#include <QFileInfo>
#include <QTextStream>

#include "database/Bootstrap.h"
#include "database/ImportaContas.h"
#include "platform/db/Connection.h"
#include "shell/modConfiguracao.h"
#include "shell/modInicio.h"

namespace shell {

namespace {

const QLatin1String Opcao("--importar-contas");

}  // namespace

int ImportaContasLinhaComando(const QStringList& args, QTextStream& saida, QTextStream& erros) {
    const qsizetype i = args.indexOf(Opcao);
    if (i < 0 || i + 1 >= args.size()) {
        erros << "Uso: quendra --importar-contas arquivo.csv [/CFG=nome]\n";
        return 1;
    }
    const QString arquivo = args.at(i + 1);
    QString linhaComando;
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("/CFG="), Qt::CaseInsensitive)) linhaComando = a;

    const QString arquivoCFG = CaminhoArquivoCFG(linhaComando);
    ConfiguracaoCFG cfg;
    if (LerCFG(arquivoCFG, cfg) != -1) {
        erros << (QFileInfo::exists(arquivoCFG) ? "Arquivo de configuração danificado: "
                                                : "Arquivo de configuração não encontrado: ")
              << arquivoCFG << '\n';
        return 1;
    }
    platform::db::Connection con;
    QString erro;
    // A server's database is reached with the configuration's user; its name alone is shown.
    const bool servidor = platform::db::namesServer(QStringLiteral("SERVER=") + cfg.ServerName);
    const QString banco = servidor ? cfg.DataBase : CaminhoBancoDados(cfg.DataBase);
    const QString alvo = servidor ? QStringLiteral("SERVER=%1;UID=%2;PWD=%3;DATABASE=%4")
                                        .arg(cfg.ServerName, cfg.UserName, cfg.PassWord, banco)
                                  : banco;
    if (!database::openDatabase(con, alvo, &erro)) {
        erros << "Não foi possível abrir o banco de dados " << banco << ": " << erro << '\n';
        return 1;
    }
    const database::ResultadoImportacao r = database::ImportaArquivoContas(con, arquivo);
    con.close();
    if (!r.ok) {
        erros << arquivo << ": " << r.mensagem() << '\n' << "Nenhuma conta foi importada.\n";
        return 1;
    }
    saida << r.contas << (r.contas == 1 ? " conta importada" : " contas importadas")
          << " para o plano de contas de " << banco << ".\n";
    return 0;
}

}  // namespace shell

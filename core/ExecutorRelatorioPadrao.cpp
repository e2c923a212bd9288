#include "core/ExecutorRelatorioPadrao.h"

#include <QDir>

#include "core/clsCaixaMensagem.h"
#include "platform/settings/Paths.h"

namespace core {

ExecutorRelatorioPadrao::ExecutorRelatorioPadrao()
    : objRelatorio_(base::PerfilRelatorio::Principal) {
    // The output dialog has already asked for the printer.
    objRelatorio_.setPerguntaImpressora(false);
}

QString ExecutorRelatorioPadrao::PastaModelos() {
    return QDir::cleanPath(platform::settings::programFolder() + QStringLiteral("/../Rpt")) +
           QLatin1Char('/');
}

bool ExecutorRelatorioPadrao::Visualizar(const ChamadaRelatorio& chamada, QString& erro) {
    objRelatorio_.setAppPath(PastaModelos());
    objRelatorio_.setConexao(chamada.Conexao);
    if (objRelatorio_.Visualizar(chamada.JanelaPai, chamada.NomeRelatorio, chamada.Selecao,
                                 chamada.DrillDownOn, chamada.Ordens, chamada.TextoFormulas,
                                 chamada.ProcParametros, chamada.SQLQuery))
        return true;
    erro = objRelatorio_.UltimoErro();
    return false;
}

bool ExecutorRelatorioPadrao::Imprimir(const ChamadaRelatorio& chamada, QString& erro) {
    objRelatorio_.setAppPath(PastaModelos());
    objRelatorio_.setConexao(chamada.Conexao);
    // A printer of the call serves this run only; the runner keeps its own.
    QPrinter* propria = &objRelatorio_.Impressora();
    if (chamada.Impressora) objRelatorio_.setImpressora(chamada.Impressora);
    const bool impresso = objRelatorio_.Imprimir(
        chamada.JanelaPai, chamada.NomeRelatorio, chamada.Selecao, chamada.DrillDownOn,
        chamada.Ordens, chamada.TextoFormulas, chamada.ProcParametros, chamada.SQLQuery);
    objRelatorio_.setImpressora(propria);
    if (!impresso) erro = objRelatorio_.UltimoErro();
    return impresso;
}

bool ExecutorRelatorioPadrao::Atualizar() {
    if (objRelatorio_.Atualizar()) return true;
    Msg().Mensagem(objRelatorio_.UltimoErro(), 48);
    return false;
}

InstalacaoExecutorRelatorio::InstalacaoExecutorRelatorio()
    : anterior_(DefineObjRelatorio(&executor_)) {}

InstalacaoExecutorRelatorio::~InstalacaoExecutorRelatorio() {
    if (objRelatorio() == &executor_) DefineObjRelatorio(anterior_);
}

std::unique_ptr<InstalacaoExecutorRelatorio> InstalaExecutorRelatorio() {
    return std::make_unique<InstalacaoExecutorRelatorio>();
}

}  // namespace core

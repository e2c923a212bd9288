#include "core/RelatorioChamada.h"

#include "core/Globals.h"

namespace core {

namespace {

ExecutorRelatorio* executorAtual = nullptr;

QString EntreAspas(QString valor) {
    valor.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + valor + QLatin1Char('"');
}

}  // namespace

ExecutorRelatorio* objRelatorio() { return executorAtual; }

ExecutorRelatorio* DefineObjRelatorio(ExecutorRelatorio* executor) {
    ExecutorRelatorio* anterior = executorAtual;
    executorAtual = executor;
    return anterior;
}

ListaRelatorio FormulasPadrao(const QString& filtro, const QString& nomeRelatorio) {
    QString semAspas = filtro;
    semAspas.remove(QLatin1Char('"'));
    return {
        {QStringLiteral("EMPRESA"), EntreAspas(gEmpresa)},
        {QStringLiteral("SISTEMA"), EntreAspas(gTitulo)},
        {QStringLiteral("FILTRO"), EntreAspas(semAspas)},
        {QStringLiteral("NOMERELATORIO"), EntreAspas(nomeRelatorio)},
        {QString(), QString()},
    };
}

}  // namespace core

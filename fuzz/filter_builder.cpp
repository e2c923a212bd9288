// The maintenance forms' filter: whatever is typed in the filter boxes, a value is refused or
// makes a condition, and the report formula built with it is one the report translates.
#include "FuzzInput.h"
#include "forms/pattern/Filtro.h"
#include "platform/report/SelectionFormula.h"

using namespace forms;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MontadorFiltro filtro(QStringLiteral("CADBanco"));
    const QList<QByteArray> p = fuzz::parts(data, size);
    static const char* const colunas[] = {"Codigo", "Nome", "Saldo", "Abertura"};
    for (const QByteArray& linha : p.mid(0, 16)) {
        if (linha.isEmpty()) continue;
        const auto escolha = static_cast<unsigned char>(linha[0]);
        const auto tipo = static_cast<TipoFiltro>(escolha % 4);
        const auto lado = static_cast<LadoFiltro>((escolha / 4) % 3);
        filtro.Adiciona(QString::fromLatin1(colunas[escolha % 4]), tipo, lado,
                        QString::fromUtf8(linha.mid(1)));
    }
    const QString formula = filtro.Formula();
    if (filtro.Ativo() == formula.isEmpty()) fuzz::fail("condition and formula disagree");
    const auto traduzida = platform::report::translateSelection(formula);
    if (!traduzida.ok) {
        fprintf(stderr, "%s\n%s\n", qPrintable(formula), qPrintable(traduzida.error));
        fuzz::fail("the filter's formula does not translate");
    }
    (void)MontadorFiltro::TextoFiltro(formula);
    return 0;
}

// The configuration file's codec: any file and any field decode without harm, and a text the
// codec agrees to write decodes back to itself.
#include "FuzzInput.h"
#include "base/modCFGBase.h"

using namespace nelmara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(QStringLiteral("CONFIG.CFG"));
    const QByteArray input = fuzz::bytes(data, size);
    const QList<QByteArray> p = fuzz::parts(data, size);
    const QByteArray key = p.value(0).left(16);
    const QByteArray field = p.value(1);

    (void)cfg::DeCodeSetUp(field, key);
    (void)cfg::DecodificaCampo(field, key);
    (void)cfg::GeraControleCFG(input);
    (void)cfg::BaseDecimal(cfg::ConverteChaveValida(key));

    const QString texto = QString::fromLatin1(field.left(99));
    const QString chave = QString::fromLatin1(key.left(7));
    const QString codificado = CodeSetUp(texto, chave);
    if (!codificado.isEmpty() && DeCodeSetUp(codificado, chave) != texto)
        fuzz::fail("a written field does not read back");

    QString v[6];
    file.write(input);
    (void)cfg::LeRegistrosCFG(file.path(), {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
    return 0;
}

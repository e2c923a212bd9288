// Text-mode printing: texts with any inline tags are placed, printed to a file and closed; the
// tags become the configuration's control codes and nothing of the image is lost or added.
#include <QFile>

#include "FuzzInput.h"
#include "base/Impressao.h"
#include "platform/print/Channels.h"

using namespace nelmara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(QStringLiteral("impressao.txt"));
    PerfilImpressao perfil;
    perfil.MostraErro = [](const QString&) {};
    auto config = std::make_shared<ImpressaoCFG>(perfil);
    config->NomeImpressora = file.path();
    config->HandlePorta = platform::print::Channels::instance().freeNumber();
    config->CHR_Negrito_On = QStringLiteral(
        "\x1b"
        "E");
    config->CHR_Negrito_Off = QStringLiteral(
        "\x1b"
        "F");
    config->CHR_Sublinhado_On = QStringLiteral("\x1b-1");
    config->CHR_Sublinhado_Off = QStringLiteral("\x1b-0");
    config->CHR_Comprimido = QStringLiteral("\x0f");
    config->CHR_Normal = QStringLiteral("\x12");
    config->CHR_FF = QStringLiteral("\x0c");
    config->CHR_CR = QStringLiteral("\r");
    config->TotalPaginasImpressao = 2;
    config->TotalLinhasFormulario = 6;

    Impressao impressao(perfil);
    impressao.setConfig(config);
    if (!impressao.IniciarImpressao()) fuzz::fail("the file printer did not open");
    const QList<QByteArray> p = fuzz::parts(data, size);
    for (qsizetype i = 0; i < p.size() && i < 12; ++i)
        impressao.Say(static_cast<qint32>(i % 6) + 1, static_cast<qint32>(i % 5) + 1,
                      QString::fromUtf8(p[i]), static_cast<qint32>(i / 6) + 1);
    (void)impressao.Imprimir();
    if (!impressao.TerminarImpressao()) fuzz::fail("the file printer did not close");
    (void)Impressao::TiraAcentos(fuzz::text(data, size));
    return 0;
}

// The report template reader: any file reads as a template or is refused with its reason, and
// the column formats it lets through are ones the layout can apply.
#include "FuzzInput.h"
#include "platform/report/Report.h"

using namespace platform::report;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(QStringLiteral("Fuzz_P.RPT"));
    QString error;
    const auto tpl = readTemplate(file.write(fuzz::bytes(data, size)), error);
    if (!tpl) {
        if (error.isEmpty()) fuzz::fail("refused without a reason");
        return 0;
    }
    for (const ReportColumn& c : tpl->columns) {
        const auto decimals = formatDecimals(c.format);
        if (decimals && (*decimals < 0 || *decimals > MaxFormatDecimals))
            fuzz::fail("unbounded decimals");
    }
    (void)orientationFromName(QString::fromUtf8(fuzz::bytes(data, qMin<size_t>(size, 64))));
    return 0;
}

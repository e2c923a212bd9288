// The INI reader and writer: any file lists and reads without harm, and a value written (when
// the writer accepts the names) reads back.
#include "FuzzInput.h"
#include "platform/settings/IniFile.h"

using platform::settings::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file(QStringLiteral("QUENDRA.INI"));
    IniFile ini(file.write(fuzz::bytes(data, size)));
    const QStringList sections = ini.sections();
    for (const QString& s : sections.mid(0, 8))
        for (const QString& k : ini.keys(s).mid(0, 8)) (void)ini.read(s, k, QStringLiteral("?"));

    // Names and value of printable ASCII, which the file's code page holds as they are.
    const QList<QByteArray> p = fuzz::parts(data, size);
    const auto printable = [&](int i, int length) {
        QString out;
        for (const char c : p.value(i).left(length))
            if (c >= 0x20 && c < 0x7F) out += QLatin1Char(c);
        return out.trimmed();
    };
    const QString section = printable(0, 20);
    const QString key = printable(1, 20);
    const QString value = QStringLiteral("v ") + printable(2, 40);
    if (!section.isEmpty() && !key.isEmpty() && ini.writeQuoted(section, key, value) &&
        ini.read(section, key) != value)
        fuzz::fail("a value written does not read back");
    (void)ini.removeKey(section, key);
    return 0;
}

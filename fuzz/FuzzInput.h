#pragma once

// Helpers shared by the fuzz targets: the input as text, cut into parts, or written to a file
// for the parsers that read files.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input cut at each newline: the parts a target hands to one call after another.
inline QList<QByteArray> parts(const uint8_t* data, size_t size) {
    return bytes(data, size).split('\n');
}

// A file in a folder of its own, written afresh with every input.
class ScratchFile {
public:
    explicit ScratchFile(const QString& name) : path_(dir_.filePath(name)) {}
    const QString& write(const QByteArray& content) {
        QFile f(path_);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(content);
        return path_;
    }
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A finding that is not a crash: the target stops as libFuzzer expects.
[[noreturn]] inline void fail(const char* what) {
    fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz

#include "platform/db/KeyList.h"

#include <cstring>

#include "platform/db/SqlFunctions.h"

namespace platform::db {

namespace {

// Each value: a tag, then its bytes. Values are kept as they are bound, so a key reads back as
// the statement will see it.
enum Tag : char { Null, Integer, Real, Text, Blob };

void put(std::vector<char>& out, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

void putLength(std::vector<char>& out, quint64 n) {
    while (n >= 0x80) {
        out.push_back(char(n | 0x80));
        n >>= 7;
    }
    out.push_back(char(n));
}

quint64 takeLength(const char*& at) {
    quint64 n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        n |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80)) return n;
    }
}

template <class T>
void putNumber(std::vector<char>& out, Tag tag, T value) {
    out.push_back(tag);
    put(out, &value, sizeof value);
}

template <class T>
T take(const char*& at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

void putBytes(std::vector<char>& out, Tag tag, const QByteArray& bytes) {
    out.push_back(tag);
    putLength(out, quint64(bytes.size()));
    put(out, bytes.constData(), size_t(bytes.size()));
}

}  // namespace

void KeyList::clear() {
    integers_.clear();
    buffer_.clear();
    offsets_.clear();
    wideOffsets_.clear();
    wide_ = false;
}

void KeyList::squeeze() {
    integers_.shrink_to_fit();
    buffer_.shrink_to_fit();
    offsets_.shrink_to_fit();
    wideOffsets_.shrink_to_fit();
}

void KeyList::placeAt(size_t row) {
    const quint64 offset = buffer_.size();
    if (!wide_ && offset > std::numeric_limits<quint32>::max()) {
        wideOffsets_.assign(offsets_.begin(), offsets_.end());
        offsets_ = {};
        wide_ = true;
    }
    if (wide_) {
        if (row == wideOffsets_.size())
            wideOffsets_.push_back(offset);
        else
            wideOffsets_[row] = offset;
    } else {
        if (row == offsets_.size())
            offsets_.push_back(quint32(offset));
        else
            offsets_[row] = quint32(offset);
    }
}

void KeyList::append(const QVariantList& key) {
    if (integer_) {
        integers_.push_back(key.value(0).toLongLong());
        return;
    }
    placeAt(size());
    encode(key);
}

void KeyList::replace(size_t row, const QVariantList& key) {
    if (integer_) {
        integers_[row] = key.value(0).toLongLong();
        return;
    }
    placeAt(row);
    encode(key);
}

void KeyList::encode(const QVariantList& key) {
    columns_ = int(key.size());
    for (const QVariant& v : key) {
        switch (storedAs(v)) {
            case StoredAs::Null:
                buffer_.push_back(Null);
                break;
            case StoredAs::Integer:
                putNumber(buffer_, Integer, qint64(v.toLongLong()));
                break;
            case StoredAs::Real:
                putNumber(buffer_, Real, v.toDouble());
                break;
            case StoredAs::Blob:
                putBytes(buffer_, Blob, v.toByteArray());
                break;
            case StoredAs::Text:
                putBytes(buffer_, Text, storageText(v).toUtf8());
        }
    }
}

QVariantList KeyList::at(size_t row) const {
    if (integer_) return {QVariant(qlonglong(integers_[row]))};
    QVariantList key;
    key.reserve(columns_);
    const char* at = buffer_.data() + offsetOf(row);
    for (int c = 0; c < columns_; ++c) {
        switch (Tag(*at++)) {
            case Null:
                key << QVariant();
                break;
            case Integer:
                key << QVariant(qlonglong(take<qint64>(at)));
                break;
            case Real:
                key << QVariant(take<double>(at));
                break;
            case Text:
            case Blob: {
                const bool text = at[-1] == Text;
                const auto n = qsizetype(takeLength(at));
                key << (text ? QVariant(QString::fromUtf8(at, n)) : QVariant(QByteArray(at, n)));
                at += n;
                break;
            }
        }
    }
    return key;
}

}  // namespace platform::db

#pragma once

#include <QVariant>
#include <QVariantList>
#include <limits>
#include <vector>

namespace platform::db {

// The keys of a keyset's rows, packed so that a row costs about its key's own bytes: a key of
// one whole-number column is an array entry; any other key (text, several columns) is encoded
// into one shared buffer, with its offset in an array.
class KeyList {
public:
    explicit KeyList(bool integer = false) : integer_(integer) {}

    bool integer() const { return integer_; }
    size_t size() const {
        return integer_ ? integers_.size() : wide_ ? wideOffsets_.size() : offsets_.size();
    }
    void clear();
    // Gives back the room that growing left unused, once the keys are all read.
    void squeeze();

    void appendInteger(qint64 key) { integers_.push_back(key); }
    void append(const QVariantList& key);
    // A changed key: the old bytes stay unused in the buffer until the list is cleared.
    void replace(size_t row, const QVariantList& key);

    qint64 integerAt(size_t row) const { return integers_[row]; }
    QVariantList at(size_t row) const;

private:
    void encode(const QVariantList& key);
    // Where the bytes appended next will start, recorded for row (a new row when row == size()).
    void placeAt(size_t row);
    quint64 offsetOf(size_t row) const { return wide_ ? wideOffsets_[row] : offsets_[row]; }

    bool integer_;
    std::vector<qint64> integers_;
    std::vector<char> buffer_;
    // Four bytes an offset while the buffer stays below 4 GiB, eight past that.
    std::vector<quint32> offsets_;
    std::vector<quint64> wideOffsets_;
    bool wide_ = false;
    int columns_ = 0;
};

}  // namespace platform::db

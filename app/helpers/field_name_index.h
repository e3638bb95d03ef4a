#pragma once
// A dataset's fields by name without regard to case: the look-up answers as the
// dataset's FindField does (the first field of a name) through one hash instead
// of a walk over every field, for code that looks many names up at once. It
// holds the fields as they are when it is made; make it anew after a change.
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {
class TDataSet;
class TField;
} // namespace platform

namespace fer {

class TFieldNameIndex {
public:
    explicit TFieldNameIndex(const platform::TDataSet* ds = nullptr);
    // The field FindField finds; none for a name the dataset lacks (or without dataset).
    platform::TField* find(const QString& name) const;

private:
    // (hash of the case-folded name, position), in that order: the fields of
    // one hash stand together, in the dataset's order.
    struct Entry {
        std::uint64_t hash;
        int index;
    };
    const platform::TDataSet* m_ds = nullptr;
    std::vector<Entry> m_fields;
};

} // namespace fer

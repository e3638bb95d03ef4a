#pragma once
// A dataset's fields by name without regard to case: the look-up answers as the
// dataset's FindField does (the first field of a name) through one hash instead
// of a walk over every field, for code that looks many names up at once. It
// holds the fields as they are when it is made; make it anew after a change.
#include <QHash>
#include <QString>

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
    const platform::TDataSet* m_ds = nullptr;
    QHash<QString, int> m_fields;
};

} // namespace fer

#include "helpers/field_index_cache.h"

#include "platform/dataset/dataset.h"

#include <QHash>

namespace fer {

#define FER_DEFINE_FIELD_INDEX(ds, field) std::int16_t Idx##ds##field = -1;
FER_FIELD_INDEXES(FER_DEFINE_FIELD_INDEX)
#undef FER_DEFINE_FIELD_INDEX

namespace {

struct Entry {
    const char* dataset;
    const char* field;
    std::int16_t* index;
};

#define FER_FIELD_INDEX_ENTRY(ds, field) {#ds, #field, &Idx##ds##field},
const Entry kEntries[] = {FER_FIELD_INDEXES(FER_FIELD_INDEX_ENTRY)};
#undef FER_FIELD_INDEX_ENTRY

// The fields of one dataset by case-folded name, the first of a name kept, so
// that each entry costs one hash look-up instead of a walk over the fields.
class FieldsByName {
public:
    void reset(const platform::TDataSet* ds)
    {
        m_fields.clear();
        if (!ds)
            return;
        m_fields.reserve(ds->FieldCount());
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const QString key = ds->Field(i).FieldName.toCaseFolded();
            if (!m_fields.contains(key))
                m_fields.insert(key, i);
        }
    }
    // The index of the field named `name`: as FieldByName finds it (which also
    // raises its error for a name the dataset lacks) when the folded name is not kept.
    int indexOf(const platform::TDataSet& ds, const QString& name) const
    {
        const auto it = m_fields.constFind(name.toCaseFolded());
        if (it != m_fields.cend() && ds.Field(*it).FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return *it;
        return ds.FieldByName(name).Index();
    }

private:
    QHash<QString, int> m_fields;
};

} // namespace

void InitFieldIndexes(const TRecordDatasetLookup& datasetByName)
{
    QString current;
    platform::TDataSet* ds = nullptr;
    FieldsByName fields;
    for (const Entry& e : kEntries) {
        const QString name = QString::fromLatin1(e.dataset);
        if (name != current) {
            current = name;
            ds = datasetByName ? datasetByName(name) : nullptr;
            fields.reset(ds);
        }
        if (!ds)
            continue;
        *e.index = std::int16_t(fields.indexOf(*ds, QString::fromLatin1(e.field)));
    }
}

void ResetFieldIndexes()
{
    for (const Entry& e : kEntries)
        *e.index = -1;
}

int FieldIndexCount() { return int(std::size(kEntries)); }

} // namespace fer

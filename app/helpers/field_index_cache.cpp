/*
 * Keeps one global index variable per dataset field, filled by name once so that later code can
 * reach fields by position. A single macro list expands into both the variables and the table that
 * points at them, so the two cannot drift apart. An index is -1 until it is filled and again after
 * a reset.
 */
#include "helpers/field_index_cache.h"

#include "helpers/field_name_index.h"
#include "platform/dataset/dataset.h"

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

} // namespace

void InitFieldIndexes(const TRecordDatasetLookup& datasetByName)
{
    QString current;
    platform::TDataSet* ds = nullptr;
    TFieldNameIndex fields;
    for (const Entry& e : kEntries) {
        const QString name = QString::fromLatin1(e.dataset);
        // The dataset and its name index are renewed only when the name changes, so entries of one
        // dataset should stay adjacent in the list.
        if (name != current) {
            current = name;
            ds = datasetByName ? datasetByName(name) : nullptr;
            fields = TFieldNameIndex(ds);
        }
        // Indexes of an absent dataset keep their previous value.
        if (!ds)
            continue;
        const QString field = QString::fromLatin1(e.field);
        const platform::TField* f = fields.find(field);
        // A name the dataset lacks raises its field-not-found error.
        *e.index = std::int16_t(f ? f->Index() : ds->FieldByName(field).Index());
    }
}

void ResetFieldIndexes()
{
    for (const Entry& e : kEntries)
        *e.index = -1;
}

int FieldIndexCount() { return int(std::size(kEntries)); }

} // namespace fer

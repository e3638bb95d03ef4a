#include "helpers/field_name_index.h"

#include "platform/dataset/dataset.h"

namespace fer {

namespace {

// The name as toCaseFolded gives it, without its table walk for plain ASCII.
QString foldedKey(const QString& name)
{
    QString key(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(key.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(name.constData());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            return name.toCaseFolded();
        out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    }
    return key;
}

} // namespace

TFieldNameIndex::TFieldNameIndex(const platform::TDataSet* ds) : m_ds(ds)
{
    if (!ds)
        return;
    m_fields.reserve(ds->FieldCount());
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const QString key = foldedKey(ds->Field(i).FieldName);
        if (!m_fields.contains(key))
            m_fields.insert(key, i);
    }
}

platform::TField* TFieldNameIndex::find(const QString& name) const
{
    if (!m_ds)
        return nullptr;
    const auto it = m_fields.constFind(foldedKey(name));
    if (it != m_fields.cend() && *it < m_ds->FieldCount()) {
        platform::TField& f = m_ds->Field(*it);
        if (f.FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    }
    return m_ds->FindField(name);
}

} // namespace fer

#include "helpers/field_name_index.h"

#include "platform/dataset/dataset.h"

#include <algorithm>

namespace fer {

namespace {

// FNV-1a over the name as toCaseFolded gives it, without its table walk (nor
// a copy) for plain ASCII.
std::uint64_t foldedHash(const QString& name)
{
    std::uint64_t h = 14695981039346656037ull;
    const char16_t* in = reinterpret_cast<const char16_t*>(name.constData());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80) {
            const QString folded = name.toCaseFolded();
            h = 14695981039346656037ull;
            for (const QChar f : folded)
                h = (h ^ f.unicode()) * 1099511628211ull;
            return h;
        }
        h = (h ^ (c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c)) * 1099511628211ull;
    }
    return h;
}

// Whether a and b compare equal without regard to case, as QString::compare
// answers: by hand while both are plain ASCII.
bool sameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.compare(b, Qt::CaseInsensitive) == 0;
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t c = x[i], d = y[i];
        if (c >= 0x80 || d >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        c = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        d = d >= u'A' && d <= u'Z' ? char16_t(d + 32) : d;
        if (c != d)
            return false;
    }
    return true;
}

} // namespace

TFieldNameIndex::TFieldNameIndex(const platform::TDataSet* ds) : m_ds(ds)
{
    if (!ds)
        return;
    m_fields.reserve(size_t(ds->FieldCount()));
    for (int i = 0; i < ds->FieldCount(); ++i)
        m_fields.push_back({foldedHash(ds->Field(i).FieldName), i});
    std::sort(m_fields.begin(), m_fields.end(), [](const Entry& a, const Entry& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
}

platform::TField* TFieldNameIndex::find(const QString& name) const
{
    if (!m_ds)
        return nullptr;
    // The first field of the same hash that is the name asked; a field the
    // hash misses (a folding the look-up does not share) is looked for as
    // FindField does.
    const std::uint64_t h = foldedHash(name);
    auto it = std::lower_bound(m_fields.begin(), m_fields.end(), h,
                               [](const Entry& e, std::uint64_t v) { return e.hash < v; });
    for (; it != m_fields.end() && it->hash == h; ++it) {
        if (it->index >= m_ds->FieldCount())
            break;
        platform::TField& f = m_ds->Field(it->index);
        if (sameName(f.FieldName, name))
            return &f;
    }
    return m_ds->FindField(name);
}

} // namespace fer

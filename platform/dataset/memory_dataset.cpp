#include "platform/dataset/memory_dataset.h"

#include <algorithm>

namespace platform {

void TMemoryData::EmptyTable()
{
    if (!Active())
        return;
    CheckBrowseMode();
    m_rows.clear();
    resetCursorAfterRowsChanged();
}

namespace {

int compareValues(const QVariant& a, const QVariant& b, bool caseInsensitive)
{
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (a.typeId() == QMetaType::QByteArray)
        return a.toByteArray().compare(b.toByteArray());
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const qint64 x = a.toLongLong(), y = b.toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

void TMemoryData::SortOnFields(const QString& fieldNames, bool caseInsensitive, bool descending)
{
    CheckActive();
    CheckBrowseMode();
    QList<int> keys;
    for (TField* f : fieldList(fieldNames))
        keys << f->Index();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TRow& x, const TRow& y) {
        for (int k : keys) {
            const int c = compareValues(x[k], y[k], caseInsensitive);
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    resetCursorAfterRowsChanged();
}

int TMemoryData::CopyFromDataSet(TDataSet& from)
{
    CheckActive();
    from.CheckActive();
    CheckBrowseMode();
    QList<QPair<TField*, TField*>> pairs;
    for (int i = 0; i < FieldCount(); ++i)
        if (TField* src = from.FindField(Field(i).FieldName))
            pairs << qMakePair(&Field(i), src);
    int n = 0;
    DisableControls();
    try {
        from.First();
        while (!from.Eof()) {
            Append();
            for (auto& p : pairs)
                p.first->SetValue(p.second->Value());
            Post();
            ++n;
            from.Next();
        }
    } catch (...) {
        Cancel();
        EnableControls();
        throw;
    }
    EnableControls();
    First();
    return n;
}

void TMemoryData::doAfterOpen()
{
    if (!Source || !LoadRecords)
        return;
    if (!Source->Active())
        Source->Open();
    CopyFromDataSet(*Source);
}

} // namespace platform

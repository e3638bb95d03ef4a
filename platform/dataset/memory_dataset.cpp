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
    m_deletedKeys.clear();
    if (!Source || !LoadRecords)
        return;
    if (!Source->Active())
        Source->Open();
    CopyFromDataSet(*Source);
    ClearChanges();
}

QVariantList TMemoryData::keyValues(const TRow& row) const
{
    QVariantList out;
    for (TField* f : fieldList(KeyFieldNames))
        out << row[f->Index()];
    return out;
}

void TMemoryData::rowPosted(TRow& row, bool inserted)
{
    const int statusSlot = FieldCount();
    if (inserted)
        row[statusSlot] = int(rsInserted);
    else if (row[statusSlot].toInt() == rsUnchanged)
        row[statusSlot] = int(rsModified);
}

void TMemoryData::rowDeleting(const TRow& row)
{
    const int statusSlot = FieldCount();
    if (row[statusSlot].toInt() != rsInserted && row[statusSlot + 1].isValid())
        m_deletedKeys << row[statusSlot + 1].toList();
}

void TMemoryData::ClearChanges()
{
    m_deletedKeys.clear();
    const int statusSlot = FieldCount();
    const bool keyed = !KeyFieldNames.trimmed().isEmpty();
    for (TRow& row : m_rows) {
        row[statusSlot] = int(rsUnchanged);
        row[statusSlot + 1] = keyed ? QVariant(keyValues(row)) : QVariant();
    }
}

bool TMemoryData::HasChanges() const
{
    if (!m_deletedKeys.isEmpty())
        return true;
    for (const TRow& row : m_rows)
        if (row[FieldCount()].toInt() != rsUnchanged)
            return true;
    return false;
}

void TMemoryData::copyFieldsTo(const TRow& row, TDataSet& target) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (TField* t = target.FindField(Field(i).FieldName))
            t->SetValue(row[i]);
}

void TMemoryData::ApplyChanges()
{
    if (!Source || ApplyMode == TApplyMode::amNone)
        return;
    CheckActive();
    CheckBrowseMode();
    if (!Source->Active())
        Source->Open();
    const bool merge = ApplyMode == TApplyMode::amMerge;
    if (merge && KeyFieldNames.trimmed().isEmpty())
        throw EDatabaseError(errorText(QStringLiteral("KeyFieldNames is needed to apply changes")));
    const int statusSlot = FieldCount();
    if (merge) {
        for (const QVariantList& keys : m_deletedKeys)
            if (Source->Locate(KeyFieldNames, keys))
                Source->Delete();
    }
    for (const TRow& row : m_rows) {
        const int status = row[statusSlot].toInt();
        if (status == rsInserted) {
            Source->Append();
        } else if (status == rsModified && merge) {
            if (Source->Locate(KeyFieldNames, row[statusSlot + 1].toList()))
                Source->Edit();
            else
                Source->Append();
        } else {
            continue;
        }
        try {
            copyFieldsTo(row, *Source);
            Source->Post();
        } catch (...) {
            Source->Cancel();
            throw;
        }
    }
    ClearChanges();
}

} // namespace platform

/*
 * Keeps the shown rows in m_rows and the rows a filter removed in m_hidden, each with its index in
 * the full list. Work on the full set puts the hidden rows back with restoreHidden() and ends in
 * applyFilter(), which splits them again and sets the cursor. Behind its field values a row has
 * two more slots: its status, and the key values it had at the last ClearChanges(). rowPosted()
 * marks the status, rowDeleting() fills m_deletedKeys, and ApplyChanges() replays both on Source.
 */
#include "platform/dataset/memory_dataset.h"

#include <algorithm>

namespace platform {

void TMemoryData::EmptyTable()
{
    if (!Active())
        return;
    CheckBrowseMode();
    m_rows.clear();
    m_hidden.clear();
    resetCursorAfterRowsChanged();
}

namespace {

// Nulls sort before values and equal each other. A text on either side makes both compare as text,
// a double on either side makes both compare as doubles, and what is left compares as 64-bit
// integers, which keeps large ones exact.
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
    // Hidden rows must take part in the sort, otherwise their saved indexes would refer to the old
    // order.
    restoreHidden();
    resolvePendingValues();
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const TRow& x, const TRow& y) {
        for (int k : keys) {
            const int c = compareValues(x[k], y[k], caseInsensitive);
            // Descending flips the test instead of reversing the result, so rows with equal keys
            // keep their order in both directions.
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    if (m_filtered)
        applyFilter(0);
    resetCursorAfterRowsChanged();
}

int TMemoryData::CopyFromDataSet(TDataSet& from)
{
    CheckActive();
    from.CheckActive();
    CheckBrowseMode();
    QList<QPair<TField*, TField*>> pairs;
    // Fields without a namesake in the other dataset are left out and get no value from the copy.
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
        // Drops the half-filled row and re-enables the controls, so DisableControls() has its
        // match on this path too.
        Cancel();
        EnableControls();
        throw;
    }
    EnableControls();
    First();
    return n;
}

void TMemoryData::doBeforeOpen()
{
    if (!Source || !LoadStructure || Source == this)
        return;
    if (!Source->Active())
        Source->Open();
    TFieldDefs defs;
    for (int i = 0; i < Source->FieldCount(); ++i) {
        const TField& f = Source->Field(i);
        TFieldDef d{f.FieldName, f.DataType(), f.Size(), {}};
        if (const auto* a = dynamic_cast<const TArrayField*>(&f))
            for (int e = 0; e < a->ElementCount(); ++e)
                d.ChildDefs << TFieldDef{a->Element(e).FieldName, a->Element(e).DataType(), a->Element(e).Size(), {}};
        defs << d;
    }
    ClearFields_Structure();
    FieldDefs = defs;
    CreateFields();
}

void TMemoryData::doAfterOpen()
{
    m_deletedKeys.clear();
    m_hidden.clear();
    if (Source && LoadRecords) {
        if (!Source->Active())
            Source->Open();
        CopyFromDataSet(*Source);
        // Loading goes through Append() and Post(), which mark the rows as inserted; clearing
        // makes them the unchanged starting state and records their keys.
        ClearChanges();
    }
    if (m_filtered)
        refilter();
}

void TMemoryData::doAfterClose() { m_hidden.clear(); }

void TMemoryData::resolvePendingValues()
{
    if (!hasPendingValues())
        return;
    for (auto& hidden : m_hidden)
        TDataSet::resolvePendingValues(hidden.second);
    TDataSet::resolvePendingValues();
}

void TMemoryData::doAfterPost()
{
    if (m_filtered)
        applyFilter(restoreHidden());
}

// ---------------------------------------------------------------- filter

int TMemoryData::restoreHidden()
{
    int cur = CurrentIndex();
    // Going by increasing index, each row finds those before it already back, so its index fits.
    // With A B C D and B (1) and D (3) hidden, A C becomes A B C, then A B C D; a cursor on C
    // moves from 1 to 2 when B returns and stays when D does.
    for (auto& [at, row] : m_hidden) {
        const int pos = std::min(at, int(m_rows.size()));
        m_rows.insert(m_rows.begin() + pos, std::move(row));
        if (cur >= pos)
            ++cur;
    }
    m_hidden.clear();
    return cur;
}

// Expects m_hidden to be empty, as after restoreHidden(), because it numbers rows by their place
// in m_rows.
void TMemoryData::applyFilter(int currentFull)
{
    if (!m_filtered || !m_filter) {
        placeCursor(currentFull);
        return;
    }
    resolvePendingValues();
    std::vector<TRow> kept;
    int cur = -1, after = -1;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        TRow& row = m_rows[size_t(i)];
        if (m_filter->Matches([&row](int f) { return f >= 0 && f < row.size() ? row[f] : QVariant(); })) {
            // With A B C, B current and hidden by the filter, after becomes 1, the place of C
            // among A C.
            if (i == currentFull)
                cur = int(kept.size());
            else if (i > currentFull && after < 0)
                after = int(kept.size());
            kept.push_back(std::move(row));
        } else {
            m_hidden.emplace_back(i, std::move(row));
        }
    }
    m_rows = std::move(kept);
    // The current row when it is still shown, else the next shown one, else the last.
    placeCursor(cur >= 0 ? cur : (after >= 0 ? after : int(m_rows.size()) - 1));
}

void TMemoryData::refilter()
{
    if (!Active())
        return;
    if (!m_filter)
        m_filter = TFilterExpression(m_filterText, *this, m_filterOptions);
    CheckBrowseMode();
    applyFilter(restoreHidden());
}

void TMemoryData::SetFilter(const QString& expression)
{
    if (FieldCount() == 0) {
        // No fields yet: the text is parsed when the dataset opens.
        m_filterText = expression;
        m_filter.reset();
        return;
    }
    TFilterExpression parsed(expression, *this, m_filterOptions);
    m_filterText = expression;
    m_filter = std::move(parsed);
    refilter();
}

void TMemoryData::SetFiltered(bool on)
{
    if (on == m_filtered)
        return;
    m_filtered = on;
    refilter();
}

void TMemoryData::SetFilterOptions(TFilterOptions options)
{
    m_filterOptions = options;
    // The options are held inside the parsed filter, so it is dropped and refilter() parses the
    // text again with the new ones.
    m_filter.reset();
    refilter();
}

std::unique_ptr<TBlobStream> TMemoryData::CreateBlobStream(TField& field, TBlobStreamMode mode)
{
    if (field.DataSet() != this)
        throw EDatabaseError(errorText(QStringLiteral("Field '%1' is not in this dataset").arg(field.FieldName)));
    return std::make_unique<TBlobStream>(field, mode);
}

QVariantList TMemoryData::keyValues(const TRow& row) const
{
    QVariantList out;
    for (TField* f : fieldList(KeyFieldNames))
        out << row[f->Index()];
    return out;
}

// An inserted row that is edited again stays inserted, since Source does not have it yet and needs
// one append.
void TMemoryData::rowPosted(TRow& row, bool inserted)
{
    const int statusSlot = FieldCount();
    if (inserted)
        row[statusSlot] = int(rsInserted);
    else if (row[statusSlot].toInt() == rsUnchanged)
        row[statusSlot] = int(rsModified);
}

// A row inserted here leaves no trace, as Source does not know it. Otherwise the loaded keys are
// stored, not the current ones, so a row whose key was edited before deletion is still found.
void TMemoryData::rowDeleting(const TRow& row)
{
    const int statusSlot = FieldCount();
    if (row[statusSlot].toInt() != rsInserted && row[statusSlot + 1].isValid())
        m_deletedKeys << row[statusSlot + 1].toList();
}

void TMemoryData::ClearChanges()
{
    resolvePendingValues();
    m_deletedKeys.clear();
    const int statusSlot = FieldCount();
    const bool keyed = !KeyFieldNames.trimmed().isEmpty();
    auto clear = [&](TRow& row) {
        row[statusSlot] = int(rsUnchanged);
        row[statusSlot + 1] = keyed ? QVariant(keyValues(row)) : QVariant();
    };
    for (TRow& row : m_rows)
        clear(row);
    for (auto& h : m_hidden)
        clear(h.second);
}

bool TMemoryData::HasChanges() const
{
    if (!m_deletedKeys.isEmpty())
        return true;
    for (const TRow& row : m_rows)
        if (row[FieldCount()].toInt() != rsUnchanged)
            return true;
    for (const auto& h : m_hidden)
        if (h.second[FieldCount()].toInt() != rsUnchanged)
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
    // Hidden rows are written back too.
    const int cur = restoreHidden();
    resolvePendingValues();
    // The destructor hides the rows again on both the normal return and an exception.
    struct Refilter {
        TMemoryData& ds;
        int cur;
        ~Refilter() { ds.applyFilter(cur); }
    } refilterAfter{*this, cur};
    // Deletions go first, so that a new row reusing a deleted key is not in Source yet when that
    // key is looked up.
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
            // Finds the row by its loaded key, then copyFieldsTo() writes the new one: key 2
            // changed to 20 is located as 2. A row no longer in Source is appended instead.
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

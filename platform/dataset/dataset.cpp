/*
 * Keeps a table's rows in memory with one cursor and one edit buffer. Edit and the inserts fill
 * m_buffer, field values are set there, and Post copies it into m_rows while Cancel drops it;
 * navigation first ends a running edit through CheckBrowseMode. Reads go through activeValue,
 * which picks the peeked row, the buffer or the current row and makes values still pending from
 * the row's source at first use. Fields can be added or cleared only while the dataset is closed.
 * Bound links hear of changes through notify, which holds them back while controls are disabled.
 */
#include "platform/dataset/dataset.h"

#include <QBitArray>

#include <algorithm>

namespace platform {

TDataSet::TDataSet() = default;

TDataSet::~TDataSet()
{
    // Walks a copy, since a link may remove itself or another while it is told; the search in
    // m_links skips those already gone.
    const auto links = m_links;
    for (TDataLink* l : links)
        if (std::find(m_links.begin(), m_links.end(), l) != m_links.end())
            l->dataSetDestroying(*this);
    m_links.clear();
    m_state = TDataSetState::dsInactive;
}

// ---------------------------------------------------------------- structure

TField& TDataSet::Field(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        throw listIndexError(index);
    return *m_fields[size_t(index)];
}

namespace {

// A hash of a name whatever its letter case (one code unit folded at a time).
size_t foldedHash(QStringView name)
{
    size_t h = 1469598103934665603ull;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        // ASCII letters are folded by hand, which spares the Unicode lookup for ordinary field
        // names.
        if (u < 0x80) {
            if (u >= u'A' && u <= u'Z')
                u = char16_t(u + (u'a' - u'A'));
        } else {
            u = c.toCaseFolded().unicode();
        }
        h ^= u;
        h *= 1099511628211ull;
    }
    return h;
}

bool sameName(const QString& fieldName, const QString& name)
{
    // The length test is cheap and rejects most candidates before the comparison without case.
    return fieldName.size() == name.size() && fieldName.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

TField* TDataSet::FindField(const QString& name) const
{
    // The fields by the hash of their names, made when first asked after the
    // fields changed: a dataset's names are many and filters ask for them
    // field after field. A field renamed since is found by the scan below.
    if (m_indexedCount != m_fields.size()) {
        // Holds positions, not pointers. Positions are added in rising order, so of two fields
        // with the same name the first is found.
        m_fieldIndex.clear();
        m_fieldIndex.reserve(m_fields.size());
        for (size_t i = 0; i < m_fields.size(); ++i)
            m_fieldIndex[foldedHash(m_fields[i]->FieldName)].push_back(int(i));
        m_indexedCount = m_fields.size();
    }
    // The name is compared again, because different names can share a hash and a field may have
    // been renamed since the index was made.
    if (const auto it = m_fieldIndex.find(foldedHash(name)); it != m_fieldIndex.end())
        for (const int i : it->second)
            if (size_t(i) < m_fields.size() && sameName(m_fields[size_t(i)]->FieldName, name))
                return m_fields[size_t(i)].get();
    for (const auto& f : m_fields)
        if (sameName(f->FieldName, name))
            return f.get();
    return nullptr;
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return *f;
    throw EDatabaseError(errorText(QStringLiteral("Field '%1' not found").arg(name)));
}

TField& TDataSet::AddField(std::unique_ptr<TField> field)
{
    // Rows hold one slot per field, so a field added while open would not fit the rows already
    // there.
    if (Active())
        throw EDatabaseError(errorText(QStringLiteral("Cannot perform this operation on an open dataset")));
    // The field's index is the count before it is appended: the third field gets 2, its place in
    // m_fields and in each row.
    field->bind(this, int(m_fields.size()));
    m_fields.push_back(std::move(field));
    // No field count equals this value, so the next FindField rebuilds the index. Clearing the
    // fields and adding as many new ones would otherwise go unnoticed.
    m_indexedCount = std::size_t(-1);
    return *m_fields.back();
}

TFieldClass TDataSet::GetFieldClass(TFieldType type) const { return defaultFieldClasses()[size_t(type)]; }

std::unique_ptr<TField> TDataSet::CreateFieldFromDef(const TFieldDef& def) const
{
    const TFieldClass make = GetFieldClass(def.DataType);
    if (!make)
        throw EDatabaseError(errorText(QStringLiteral("Field '%1' is of an unknown type").arg(def.Name)));
    std::unique_ptr<TField> f = make();
    f->FieldName = def.Name;
    switch (def.DataType) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedWideChar:
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes: f->SetSize(def.Size); break;
    // The cast is unchecked: the class that GetFieldClass gives for ftArray must be a TArrayField.
    case TFieldType::ftArray: static_cast<TArrayField&>(*f).setElements(def.ChildDefs); break;
    default: break;
    }
    return f;
}

// Replaces all fields by new ones made from FieldDefs; pointers and references to the old fields
// are dangling afterwards.
void TDataSet::CreateFields()
{
    ClearFields_Structure();
    for (const TFieldDef& d : FieldDefs)
        AddField(CreateFieldFromDef(d));
}

void TDataSet::ClearFields_Structure()
{
    if (Active())
        throw EDatabaseError(errorText(QStringLiteral("Cannot perform this operation on an open dataset")));
    m_fields.clear();
    m_indexedCount = std::size_t(-1);
}

// ---------------------------------------------------------------- opening

void TDataSet::Open()
{
    if (Active())
        return;
    doBeforeOpen();
    // Fields the program has added itself are kept. This must happen before the state changes,
    // because AddField refuses an open dataset.
    if (m_fields.empty() && !FieldDefs.isEmpty())
        CreateFields();
    // The cursor is set before setState, so links told of the new state already find the first
    // row.
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    setState(TDataSetState::dsBrowse);
    doAfterOpen();
    notifyDataSetChanged();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // An edit in progress is dropped, not posted. The fields stay, and a later Open uses them
    // again.
    m_buffer.clear();
    m_modified = false;
    m_rows.clear();
    m_hasPending = false;
    m_cur = -1;
    m_eof = m_bof = true;
    setState(TDataSetState::dsInactive);
    doAfterClose();
    notifyDataSetChanged();
}

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(errorText(QStringLiteral("Cannot perform this operation on a closed dataset")));
}

// ---------------------------------------------------------------- cursor

int TDataSet::RecNo() const
{
    // Counts from 1. During an insert it is the place the new row is to take: with m_insertAt 2
    // the result is 3, even though m_rows does not hold the row yet.
    if (!Active() || m_rows.empty())
        return m_state == TDataSetState::dsInsert ? m_insertAt + 1 : 0;
    if (m_state == TDataSetState::dsInsert)
        return m_insertAt + 1;
    return m_cur < 0 ? 1 : m_cur + 1;
}

void TDataSet::checkBrowse(const char*)
{
    CheckActive();
    CheckBrowseMode();
}

void TDataSet::SetRecNo(int n)
{
    CheckActive();
    // A number out of range is ignored before CheckBrowseMode runs, so it neither moves the cursor
    // nor ends an edit.
    if (n < 1 || n > RecordCount())
        return;
    CheckBrowseMode();
    m_cur = n - 1;
    m_bof = m_eof = false;
    notifyScrolled();
}

void TDataSet::First()
{
    checkBrowse("First");
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notifyScrolled();
}

void TDataSet::Last()
{
    checkBrowse("Last");
    // Gives -1 for an empty dataset, the same mark for no row that First uses.
    m_cur = int(m_rows.size()) - 1;
    m_eof = true;
    m_bof = m_rows.empty();
    notifyScrolled();
}

void TDataSet::Next()
{
    checkBrowse("Next");
    m_bof = false;
    // The end is reported by the step past the last row, not by arriving on it. With three rows,
    // Next from index 1 goes to 2 with m_eof false; the following Next stays on 2 and sets m_eof,
    // so a loop until the end visits the last row too.
    if (m_cur + 1 < int(m_rows.size())) {
        ++m_cur;
        m_eof = false;
    } else {
        m_eof = true;
    }
    notifyScrolled();
}

void TDataSet::Prior()
{
    checkBrowse("Prior");
    m_eof = false;
    // Mirrors Next: arriving on index 0 leaves m_bof false, and one more step back sets it.
    if (m_cur > 0) {
        --m_cur;
        m_bof = false;
    } else {
        m_bof = true;
    }
    notifyScrolled();
}

// ---------------------------------------------------------------- changes

TRow TDataSet::emptyRow() const
{
    TRow r;
    // The hidden slots follow the fields, so a field's index is also its slot in the row.
    r.resize(qsizetype(m_fields.size()) + kRowHiddenSlots);
    return r;
}

// Starts a new row in the buffer; m_rows stays as it is until Post. A negative position means
// after the last row.
void TDataSet::beginInsert(int at)
{
    CheckActive();
    CheckBrowseMode();
    // Read after CheckBrowseMode, which may have posted an edit and moved the cursor. Cancel goes
    // back to this row.
    m_beforeInsert = m_cur;
    m_insertAt = at < 0 ? int(m_rows.size()) : at;
    m_buffer = emptyRow();
    m_modified = false;
    // The state must change before OnNewRecord runs, since setting a value is refused outside edit
    // and insert. Defaults set there through setActiveValue mark the row modified.
    setState(TDataSetState::dsInsert);
    if (OnNewRecord)
        OnNewRecord(*this);
    notify([this](TDataLink* l) { l->recordChanged(*this, nullptr); });
}

void TDataSet::Append() { beginInsert(-1); }

void TDataSet::Insert()
{
    CheckActive();
    // Ends a running edit before m_cur is read, as posting an inserted row moves m_cur. With the
    // cursor at 3 the new row takes index 3 and the old one there moves to 4.
    CheckBrowseMode();
    beginInsert(m_cur < 0 ? 0 : m_cur);
}

void TDataSet::Edit()
{
    CheckActive();
    if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
        return;
    // With no row to edit, a new one is begun, so the state afterwards is dsInsert and not dsEdit.
    if (m_rows.empty()) {
        Append();
        return;
    }
    if (m_cur < 0)
        m_cur = 0;
    // The edit works on a copy, so Cancel only has to drop it.
    m_buffer = m_rows[size_t(m_cur)];
    m_modified = false;
    setState(TDataSetState::dsEdit);
}

void TDataSet::UpdateRecord()
{
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        return;
    // Even while the controls are disabled: what they hold belongs to the row being stored.
    const std::vector<TDataLink*> links = m_links;
    for (TDataLink* l : links)
        if (std::find(m_links.begin(), m_links.end(), l) != m_links.end())
            l->updateData(*this);
}

void TDataSet::Post()
{
    CheckActive();
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        return;
    UpdateRecord();
    // A link may have posted or cancelled the row while writing its value; then nothing is left to
    // store.
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        return;
    if (BeforePost)
        BeforePost(*this);
    // Runs before m_rows is touched: if it throws, the stored rows are unchanged and the edit goes
    // on.
    rowPosted(m_buffer, m_state == TDataSetState::dsInsert);
    if (m_state == TDataSetState::dsInsert) {
        // Keeps the position valid if rows have gone since the insert began: position 5 with three
        // rows left becomes 3, the end.
        const int at = std::clamp(m_insertAt, 0, int(m_rows.size()));
        m_rows.insert(m_rows.begin() + at, m_buffer);
        m_cur = at;
    } else {
        m_rows[size_t(m_cur)] = m_buffer;
    }
    m_buffer.clear();
    m_modified = false;
    m_bof = m_eof = false;
    // The row is already stored here, so links that read values on the state change get the posted
    // ones from m_rows.
    setState(TDataSetState::dsBrowse);
    doAfterPost();
    notifyDataSetChanged();
}

void TDataSet::Cancel()
{
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        return;
    // A cancelled insert returns to the row that was current before it; if there was none but rows
    // exist, to the first. A cancelled edit has not moved the cursor.
    if (m_state == TDataSetState::dsInsert)
        m_cur = m_rows.empty() ? -1 : std::clamp(m_beforeInsert, 0, int(m_rows.size()) - 1);
    m_buffer.clear();
    m_modified = false;
    setState(TDataSetState::dsBrowse);
    notifyDataSetChanged();
}

void TDataSet::Delete()
{
    CheckActive();
    // The new row is not in m_rows yet, so deleting it means only dropping the buffer.
    if (m_state == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (m_rows.empty())
        throw EDatabaseError(errorText(QStringLiteral("Cannot perform this operation on an empty dataset")));
    if (m_state == TDataSetState::dsEdit)
        Cancel();
    if (m_cur < 0)
        m_cur = 0;
    // Called while the row still exists; a throw from here leaves it in place.
    rowDeleting(m_rows[size_t(m_cur)]);
    m_rows.erase(m_rows.begin() + m_cur);
    // The cursor keeps its index and so stands on the row that followed. Deleting index 2 of three
    // rows gives 1, and deleting the only row gives -1.
    if (m_cur >= int(m_rows.size()))
        m_cur = int(m_rows.size()) - 1;
    m_eof = m_bof = m_rows.empty();
    notifyDataSetChanged();
}

// Empties the whole row with a single recordChanged that names no field. ReadOnly is not looked
// at, unlike in setActiveValue.
void TDataSet::ClearFields()
{
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        throw EDatabaseError(errorText(QStringLiteral("Dataset not in edit or insert mode")));
    // The fields are emptied; the row's own bookkeeping stays.
    for (int i = 0; i < FieldCount() && i < m_buffer.size(); ++i)
        m_buffer[i] = QVariant();
    // Nothing is left to make from the row's former source.
    if (const qsizetype slot = pendingSlot(); slot < m_buffer.size())
        m_buffer[slot] = QVariant();
    m_modified = true;
    notify([this](TDataLink* l) { l->recordChanged(*this, nullptr); });
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert) {
        // Comes before the test of m_modified, because a control may still hold text that only now
        // reaches the buffer and marks the row modified. An unmodified row is cancelled, so an
        // untouched insert leaves no empty row behind.
        UpdateRecord();
        if (m_modified)
            Post();
        else
            Cancel();
    }
}

// ---------------------------------------------------------------- values

int TDataSet::peekEditedRow() const
{
    // While this row is edited its current values are in m_buffer, so a peek at it must read
    // there. An inserted row has no index in m_rows yet, hence -1.
    if (m_state == TDataSetState::dsEdit)
        return m_cur;
    return -1;
}

// Makes reads use the given row without moving the cursor or telling links. The former peek is
// restored at the end of the scope, so peeks can be nested.
TDataSet::TRowPeek::TRowPeek(const TDataSet& ds, int row) : m_ds(ds), m_saved(ds.m_peek)
{
    ds.m_peek = row;
}

TDataSet::TRowPeek::~TRowPeek() { m_ds.m_peek = m_saved; }

bool TDataSet::hasActiveRow() const
{
    // The same order of choice as in activeValue; the two must agree on which row is active.
    if (m_peek >= 0 && m_peek < int(m_rows.size()))
        return true;
    if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
        return true;
    return Active() && m_cur >= 0 && m_cur < int(m_rows.size());
}

namespace {

// A row's source of the values still to be made: what they are made from and,
// per field, whether its value is still to be made. Copies of the row share
// it until one of them makes or sets a value (its variant detaches then).
struct TPendingRow {
    QVariant source;
    QBitArray pending;
};

const TPendingRow* pendingRowOf(const QVariant& slot)
{
    // The cast is unchecked, so this slot may hold nothing but a TPendingRow or an invalid
    // variant.
    return slot.isValid() ? static_cast<const TPendingRow*>(slot.constData()) : nullptr;
}

} // namespace

QVariant TDataSet::activeValue(int fieldIndex) const
{
    const TRow* row = nullptr;
    // With row 2 being edited, a peek at 1 reads m_rows[1], while a peek at 2 falls through to the
    // buffer.
    if (m_peek >= 0 && m_peek < int(m_rows.size()) && m_peek != peekEditedRow())
        row = &m_rows[size_t(m_peek)];
    else if (m_state == TDataSetState::dsEdit || m_state == TDataSetState::dsInsert)
        row = &m_buffer;
    else if (Active() && m_cur >= 0 && m_cur < int(m_rows.size()))
        row = &m_rows[size_t(m_cur)];
    if (!row || fieldIndex < 0 || fieldIndex >= row->size())
        return QVariant();
    const QVariant& v = (*row)[fieldIndex];
    // An invalid value is either a plain null or one still to be made; without pending rows it can
    // only be null.
    if (v.isValid() || !m_hasPending)
        return v;
    const qsizetype slot = pendingSlot();
    if (fieldIndex >= slot || row->size() <= slot)
        return v;
    const TPendingRow* pending = pendingRowOf(row->at(slot));
    if (!pending || !pending->pending.testBit(fieldIndex))
        return v;
    // Made once: the row keeps the value (the rows are this dataset's own).
    QVariant made = decodeValue(pending->source, fieldIndex);
    TRow& owned = const_cast<TRow&>(*row);
    owned[fieldIndex] = made;
    // data() detaches the variant, so copies of the row keep their own bits. The bit is cleared
    // even when the made value is null, so decodeValue is not asked again.
    static_cast<TPendingRow*>(owned[slot].data())->pending.clearBit(fieldIndex);
    return made;
}

// Notes for the edited row that the given fields are to be made from source when first read. A
// second call replaces the earlier source and its bits.
void TDataSet::setPendingValues(const QVariant& source, const std::vector<int>& fields)
{
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        throw EDatabaseError(errorText(QStringLiteral("Dataset not in edit or insert mode")));
    const qsizetype slot = pendingSlot();
    if (m_buffer.size() <= slot)
        return;
    TPendingRow pending{source, QBitArray(slot)};
    // A value put by a new row's defaults gives way to the one to be made (a
    // row that nothing has changed yet holds no value).
    const bool touched = m_modified;
    for (int i : fields)
        if (i >= 0 && i < slot) {
            if (touched && m_buffer.at(i).isValid())
                m_buffer[i] = QVariant();
            pending.pending.setBit(i);
        }
    m_buffer[slot] = QVariant::fromValue(std::move(pending));
    // Covers the whole dataset: it stays set after this row is resolved, until all rows are
    // resolved or the dataset is closed.
    m_hasPending = m_hasPending || !fields.empty();
    m_modified = true;
}

QVariant TDataSet::decodeValue(const QVariant&, int) const { return QVariant(); }

void TDataSet::resolvePendingValues(TRow& row) const
{
    const qsizetype slot = pendingSlot();
    if (row.size() <= slot || !row.at(slot).isValid())
        return;
    // A copy, because writing to the row may move its slots and the last step empties this one.
    const TPendingRow pending = *pendingRowOf(row.at(slot));
    for (qsizetype i = 0; i < slot; ++i)
        if (pending.pending.testBit(i))
            row[i] = decodeValue(pending.source, int(i));
    // Releases the row's share of the source and marks the row as fully made.
    row[slot] = QVariant();
}

void TDataSet::resolvePendingValues()
{
    if (!m_hasPending)
        return;
    for (TRow& row : m_rows)
        resolvePendingValues(row);
    if (!m_buffer.isEmpty())
        resolvePendingValues(m_buffer);
    // Can be cleared only now that both the stored rows and the buffer have been resolved.
    m_hasPending = false;
}

void TDataSet::setActiveValue(TField& field, const QVariant& value)
{
    if (m_state != TDataSetState::dsEdit && m_state != TDataSetState::dsInsert)
        throw EDatabaseError(errorText(QStringLiteral("Dataset not in edit or insert mode")));
    if (field.ReadOnly)
        throw EDatabaseError(errorText(QStringLiteral("Field '%1' cannot be modified").arg(field.FieldName)));
    const int i = field.Index();
    if (i < 0 || i >= m_buffer.size())
        throw listIndexError(i);
    // The value may be null. Clearing the pending bit below then matters, or activeValue would
    // take the null for a value still to be made.
    m_buffer[i] = value;
    // The value set is the field's: nothing is made for it from the row's source.
    if (const qsizetype slot = pendingSlot(); m_hasPending && i < slot && slot < m_buffer.size())
        if (const TPendingRow* pending = pendingRowOf(m_buffer.at(slot)); pending && pending->pending.testBit(i))
            static_cast<TPendingRow*>(m_buffer[slot].data())->pending.clearBit(i);
    m_modified = true;
    notify([this, &field](TDataLink* l) { l->recordChanged(*this, &field); });
}

// ---------------------------------------------------------------- search

QList<TField*> TDataSet::fieldList(const QString& names) const
{
    QList<TField*> out;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << &FieldByName(n.trimmed());
    return out;
}

namespace {

bool valueMatches(const QVariant& stored, const QVariant& key, TLocateOptions options)
{
    const bool keyNull = !key.isValid() || key.isNull();
    const bool storedNull = !stored.isValid() || stored.isNull();
    // Null matches only null, whatever the options.
    if (keyNull || storedNull)
        return keyNull && storedNull;
    // One string on either side makes it a text comparison, so a stored 12 matches the key "12".
    // With loPartialKey, "Smi" finds "Smith".
    if (stored.typeId() == QMetaType::QString || key.typeId() == QMetaType::QString) {
        const QString s = stored.toString();
        const QString k = key.toString();
        const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (options & loPartialKey)
            return s.startsWith(k, cs);
        return s.compare(k, cs) == 0;
    }
    if (stored.typeId() == QMetaType::Double || key.typeId() == QMetaType::Double)
        return stored.toDouble() == key.toDouble();
    return stored == key || stored.toLongLong() == key.toLongLong();
}

} // namespace

// Moves to the first row whose key fields all match. Without a match the search itself leaves the
// cursor alone, but an edit in progress has been posted or cancelled already.
bool TDataSet::Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    // The search reads m_rows directly and not through activeValue, so pending values would look
    // like nulls.
    resolvePendingValues();
    const QList<TField*> keys = fieldList(keyFields);
    if (keys.size() != keyValues.size())
        throw EDatabaseError(errorText(
            QStringLiteral("Locate: %1 key values for %2 key fields").arg(keyValues.size()).arg(keys.size())));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool all = true;
        for (int k = 0; k < keys.size() && all; ++k)
            all = valueMatches(m_rows[size_t(r)][keys[k]->Index()], keys[k]->convertForCompare(keyValues[k]), options);
        if (all) {
            m_cur = r;
            m_bof = m_eof = false;
            notifyScrolled();
            return true;
        }
    }
    return false;
}

// Reads from the first matching row without moving the cursor or ending an edit. It searches the
// stored rows, so changes not yet posted are not seen.
QVariant TDataSet::Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields)
{
    CheckActive();
    resolvePendingValues();
    const QList<TField*> keys = fieldList(keyFields);
    const QList<TField*> results = fieldList(resultFields);
    // Unlike Locate, a wrong number of key values gives an invalid result, the same as no match.
    if (keys.size() != keyValues.size())
        return QVariant();
    for (const TRow& row : m_rows) {
        bool all = true;
        for (int k = 0; k < keys.size() && all; ++k)
            all = valueMatches(row[keys[k]->Index()], keys[k]->convertForCompare(keyValues[k]), 0);
        if (!all)
            continue;
        // One result field gives its bare value, several give a list in the order they were named.
        if (results.size() == 1)
            return row[results.front()->Index()];
        QVariantList out;
        for (TField* f : results)
            out << row[f->Index()];
        return QVariant(out);
    }
    return QVariant();
}

// ---------------------------------------------------------------- notifications

void TDataSet::addDataLink(TDataLink* link)
{
    // A link added twice is kept once, so it is told of each change once.
    if (link && std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TDataSet::removeDataLink(TDataLink* link)
{
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

void TDataSet::DisableControls() { ++m_disableCount; }

void TDataSet::EnableControls()
{
    if (m_disableCount == 0)
        return;
    // Calls nest: after two DisableControls only the second EnableControls gets here. However many
    // notifications were held back, links get one dataSetChanged.
    if (--m_disableCount == 0 && m_pendingChange) {
        m_pendingChange = false;
        notifyDataSetChanged();
    }
}

void TDataSet::notify(const std::function<void(TDataLink*)>& f)
{
    if (m_disableCount > 0) {
        // Which change it was is not kept, only that there was one.
        m_pendingChange = true;
        return;
    }
    const auto links = m_links; // a link may remove itself
    for (TDataLink* l : links)
        f(l);
}

void TDataSet::notifyDataSetChanged()
{
    notify([this](TDataLink* l) { l->dataSetChanged(*this); });
}

void TDataSet::notifyScrolled()
{
    notify([this](TDataLink* l) { l->dataSetScrolled(*this); });
}

void TDataSet::notifyLayoutChanged()
{
    // Nothing is shown while closed, and Open tells the links that everything has changed.
    if (!Active())
        return;
    notify([this](TDataLink* l) { l->layoutChanged(*this); });
}

void TDataSet::setState(TDataSetState s)
{
    if (m_state == s)
        return;
    // Set before the links are told, so that they see the new state when they ask for it.
    m_state = s;
    notify([this](TDataLink* l) { l->stateChanged(*this); });
}

void TDataSet::placeCursor(int index)
{
    // Index 9 with four rows becomes 3, and a negative one becomes 0.
    m_cur = m_rows.empty() ? -1 : std::clamp(index, 0, int(m_rows.size()) - 1);
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    notifyDataSetChanged();
}

void TDataSet::resetCursorAfterRowsChanged()
{
    // The old index may name a different row or none after the rows were replaced, so the cursor
    // starts over at the first.
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notifyDataSetChanged();
}

} // namespace platform

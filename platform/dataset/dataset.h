#pragma once
// A dataset: rows of field values held in memory, a current row, states for
// browsing, editing and inserting, and notifications to the controls bound to it.
#include "platform/dataset/data_link.h"
#include "platform/dataset/db_error.h"
#include "platform/dataset/field.h"
#include "platform/dataset/field_classes.h"
#include "platform/dataset/field_def.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// One row: one value per top-level field (an invalid variant is a null value), then
// kRowHiddenSlots values that the dataset keeps for itself (change tracking, then
// the source of the values made when first read).
using TRow = QList<QVariant>;
inline constexpr int kRowHiddenSlots = 3;

class TDataSet {
public:
    TDataSet();
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    QString Name;
    // Array fields list their elements as children (always so here; kept for copies).
    bool ObjectView = true;
    std::function<void(TDataSet&)> OnNewRecord;
    std::function<void(TDataSet&)> BeforePost;

    // ---- Structure ----
    TFieldDefs FieldDefs;
    int FieldCount() const { return int(m_fields.size()); }
    // Field at a position; EListError outside the fields.
    TField& Field(int index) const;
    TField* FindField(const QString& name) const;   // case-insensitive
    TField& FieldByName(const QString& name) const; // EDatabaseError "Field 'x' not found"
    // Adds a field object owned by the dataset (a persistent field); the dataset must be closed.
    TField& AddField(std::unique_ptr<TField> field);
    // Creates the field object of a definition through the field-class table.
    std::unique_ptr<TField> CreateFieldFromDef(const TFieldDef& def) const;
    // Creates persistent fields for all definitions (after removing the fields).
    void CreateFields();
    void ClearFields_Structure();
    virtual TFieldClass GetFieldClass(TFieldType type) const;

    // ---- Opening ----
    void Open();
    void Close();
    bool Active() const { return m_state != TDataSetState::dsInactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    TDataSetState State() const { return m_state; }

    // ---- Cursor ----
    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    // 1-based number of the current row; 1 when there are rows but no current one; 0 when empty.
    int RecNo() const;
    // Moves to row number n (1 .. RecordCount); another value leaves the position unchanged.
    void SetRecNo(int n);
    int CurrentIndex() const { return m_cur; }
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }

    // ---- Changes ----
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Empties every field of the row being edited.
    void ClearFields();
    // Asks the bound controls to write the values they hold and have not written yet (while
    // editing or inserting; nothing otherwise). Post calls it first.
    void UpdateRecord();
    // Posts a modified row, or cancels an unmodified one; nothing when browsing.
    void CheckBrowseMode();
    bool Modified() const { return m_modified; }

    // ---- Search and order ----
    // Key fields separated by ';'; one value per key field.
    bool Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options = 0);
    QVariant Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields);

    // ---- Bound controls ----
    void addDataLink(TDataLink* link);
    void removeDataLink(TDataLink* link);
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }
    // Tells bound controls that field presentation changed (only while open).
    void notifyLayoutChanged();

    // ---- Reading other rows ----
    // While it lives, the fields read row `row` (0-based) instead of the current one, without
    // moving the cursor or telling the controls: a grid painting its rows. The row being
    // edited is read from its edit buffer. Only reads: writing goes to the current row.
    class TRowPeek {
    public:
        TRowPeek(const TDataSet& ds, int row);
        ~TRowPeek();
        TRowPeek(const TRowPeek&) = delete;
        TRowPeek& operator=(const TRowPeek&) = delete;

    private:
        const TDataSet& m_ds;
        int m_saved;
    };

    // ---- Values of the current row (used by fields) ----
    bool hasActiveRow() const;
    // A value still to be made is made here, once (see setPendingValues).
    QVariant activeValue(int fieldIndex) const;
    void setActiveValue(TField& field, const QVariant& value);

    // Checks that the dataset is open; EDatabaseError otherwise.
    void CheckActive() const;
    // The message of an error raised by this dataset.
    QString errorText(const QString& text) const { return componentMessage(Name, text); }

protected:
    // Rows in insertion order; derived classes may reorder or refill them while browsing.
    std::vector<TRow> m_rows;
    // Before the fields are made on opening (a dataset may take its structure from elsewhere).
    virtual void doBeforeOpen() {}
    virtual void doAfterOpen() {}
    virtual void doAfterClose() {}
    // After a row was stored by Post.
    virtual void doAfterPost() {}
    // Called when a row is stored by Post (inserted or changed) and before a row is deleted.
    virtual void rowPosted(TRow& row, bool inserted) {}
    virtual void rowDeleting(const TRow& row) {}
    void resetCursorAfterRowsChanged();
    // Makes row `index` current (clamped to the rows; -1 when there are none) and tells the controls.
    void placeCursor(int index);
    void notifyDataSetChanged();
    void notifyScrolled();
    void setState(TDataSetState s);
    QList<TField*> fieldList(const QString& names) const;
    TRow emptyRow() const;

    // Values made when first read. While editing or inserting, the fields
    // `fields` (positions) of the row take no value now: the first read of
    // one asks decodeValue for it from `source`, kept with the row, and keeps
    // the answer. A value set or cleared meanwhile is the field's.
    void setPendingValues(const QVariant& source, const std::vector<int>& fields);
    // The value of field `fieldIndex` made from a row's source (as SetValue would store it).
    virtual QVariant decodeValue(const QVariant& source, int fieldIndex) const;
    // Makes every value still to be made, before the rows are read other than
    // through the fields (searches, sorts, filters, change tracking).
    virtual void resolvePendingValues();
    // The same for one row.
    void resolvePendingValues(TRow& row) const;
    bool hasPendingValues() const { return m_hasPending; }
    // The hidden slot of a row that holds the source of its values still to be made.
    qsizetype pendingSlot() const { return qsizetype(m_fields.size()) + kRowHiddenSlots - 1; }

private:
    void notify(const std::function<void(TDataLink*)>& f);
    // Starts a new row to be placed at `at` (-1: after the last row).
    void beginInsert(int at);
    void checkBrowse(const char* what);

    std::vector<std::unique_ptr<TField>> m_fields;
    std::vector<TDataLink*> m_links;
    TDataSetState m_state = TDataSetState::dsInactive;
    int m_cur = -1;      // current row, -1 none
    int m_insertAt = -1; // place of the row being inserted
    int m_beforeInsert = -1;
    TRow m_buffer; // row being edited or inserted
    bool m_modified = false;
    bool m_eof = true, m_bof = true;
    int m_disableCount = 0;
    bool m_pendingChange = false;
    mutable int m_peek = -1; // row read by the fields instead of the current one, -1 none
    bool m_hasPending = false; // some row may hold values still to be made
    // The fields by the hash of their names (FindField); made again when the fields change.
    mutable std::unordered_map<size_t, std::vector<int>> m_fieldIndex;
    mutable size_t m_indexedCount = size_t(-1);
    int peekEditedRow() const;
};

} // namespace platform

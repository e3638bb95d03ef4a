#pragma once
// The in-memory dataset: rows kept in memory in insertion order, emptied at once,
// sorted on fields, and optionally loaded from another dataset when opened.
#include "platform/dataset/dataset.h"

namespace platform {

enum class TApplyMode { amNone, amAppend, amMerge };

class TMemoryData : public TDataSet {
public:
    TMemoryData() = default;

    // Posts pending edits (or cancels when nothing changed), removes all rows and
    // refreshes bound controls. A closed dataset is left as it is.
    void EmptyTable();
    // Sorts the rows on the fields named (separated by ';'); the first row becomes current.
    void SortOnFields(const QString& fieldNames, bool caseInsensitive = true, bool descending = false);

    // Loading: when opened with LoadRecords true, the rows of Source are copied
    // field by field (by name).
    TDataSet* Source = nullptr;
    bool LoadRecords = false;
    TApplyMode ApplyMode = TApplyMode::amNone;
    QString KeyFieldNames;

    // Copies the rows of another open dataset (fields matched by name); returns the row count.
    int CopyFromDataSet(TDataSet& from);

    // Writes the rows inserted, changed and deleted since the loading (or the last apply)
    // back to Source, finding rows by KeyFieldNames: amAppend writes the inserted rows only,
    // amMerge all three kinds; amNone writes nothing. Fields are matched by name.
    void ApplyChanges();
    // Takes the current rows as the state of Source (nothing left to apply).
    void ClearChanges();
    bool HasChanges() const;

protected:
    void doAfterOpen() override;
    void rowPosted(TRow& row, bool inserted) override;
    void rowDeleting(const TRow& row) override;

private:
    enum RowStatus { rsUnchanged = 0, rsInserted = 1, rsModified = 2 };
    QVariantList keyValues(const TRow& row) const;
    void copyFieldsTo(const TRow& row, TDataSet& target) const;
    QList<QVariantList> m_deletedKeys;
};

} // namespace platform

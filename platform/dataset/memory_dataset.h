#pragma once
// The in-memory dataset: rows kept in memory in insertion order, emptied at once,
// sorted on fields, and optionally loaded from another dataset when opened.
#include "platform/dataset/blob_stream.h"
#include "platform/dataset/dataset.h"
#include "platform/dataset/filter_expression.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    // When opened with LoadStructure true, the fields are those of Source (names, types, sizes,
    // array elements), whatever this dataset defined before.
    bool LoadStructure = false;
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

    // ---- Filter ----
    // The expression (filter_expression.h). Setting it parses it first: a text that does not
    // parse raises EDatabaseError and the previous filter stays.
    const QString& Filter() const { return m_filterText; }
    void SetFilter(const QString& expression);
    bool Filtered() const { return m_filtered; }
    // While filtered, rows that do not match are hidden from the cursor and the row count; a
    // posted row that no longer matches is hidden at once.
    void SetFiltered(bool on);
    TFilterOptions FilterOptions() const { return m_filterOptions; }
    void SetFilterOptions(TFilterOptions options);

    // ---- Blobs ----
    // A stream over a blob, memo or graphic field of the current row (blob_stream.h).
    std::unique_ptr<TBlobStream> CreateBlobStream(TField& field, TBlobStreamMode mode);

protected:
    void doBeforeOpen() override;
    void doAfterClose() override;
    void doAfterPost() override;
    void doAfterOpen() override;
    void rowPosted(TRow& row, bool inserted) override;
    void rowDeleting(const TRow& row) override;
    void resolvePendingValues() override;

private:
    enum RowStatus { rsUnchanged = 0, rsInserted = 1, rsModified = 2 };
    QVariantList keyValues(const TRow& row) const;
    void copyFieldsTo(const TRow& row, TDataSet& target) const;
    // Puts the hidden rows back in their places; returns where the current row went.
    int restoreHidden();
    // Hides the rows that do not match; the current row (full index) stays current when visible.
    void applyFilter(int currentFull);
    void refilter();

    QList<QVariantList> m_deletedKeys;
    QString m_filterText;
    std::optional<TFilterExpression> m_filter;
    bool m_filtered = false;
    TFilterOptions m_filterOptions = 0;
    std::vector<std::pair<int, TRow>> m_hidden; // full index, row; by increasing index
};

} // namespace platform

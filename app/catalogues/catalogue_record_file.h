#pragma once
// One catalogue file of fixed records as the "Base de données" window shows
// it, without widgets: its header, its records one a row, edited in place
// when the file may be edited, and written back whole. A protected breaker
// file is read on demand, a row at its offset, never loaded whole.
#include "catalogues/catalogue_header.h"
#include "catalogues/catalogue_record_columns.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

namespace fer {

class TCatalogueRecordFile {
public:
    TCatalogueRecordFile() = default;
    ~TCatalogueRecordFile();
    TCatalogueRecordFile(const TCatalogueRecordFile&) = delete;
    TCatalogueRecordFile& operator=(const TCatalogueRecordFile&) = delete;

    // Loads folder + name, shown by the grid of `kind`. A protected node opens
    // the file for reading only; a protected breaker file is read on demand
    // unless `allRows`. Returns the header version of a header kind, 0 for a
    // kind without header, −1 when the file cannot be opened or is refused
    // (`error` then holds the message).
    int Load(const QString& folder, const QString& name, int kind, bool protectedNode, bool allRows, QString& error);
    void Close();
    bool Loaded() const { return m_layout != nullptr; }

    const TRecordLayout& Layout() const { return *m_layout; }
    int Kind() const { return m_kind; }
    const QString& Folder() const { return m_folder; }
    const QString& FileName() const { return m_name; }
    bool HasHeader() const { return m_hasHeader; }
    TEnTeteDis& Header() { return m_header; }
    const TEnTeteDis& Header() const { return m_header; }
    // Whole records read (the file's count when read on demand).
    int NbDB() const { return m_nbDB; }
    bool OnDemand() const { return m_onDemand; }
    // Records read from the file so far (all of them after a full load).
    int RowsRead() const;

    // The rows shown: the records, and when editable the room the kind's row
    // capacity leaves for new ones.
    int RowCount() const;
    const QByteArray& Row(int row);
    QString Cell(int row, int col);

    bool Editable() const { return m_editable; }
    // Gives the grid the room of the kind's capacity when editable.
    void SetEditable(bool editable);
    // Edits refused on a read-only file or for a text that is no value of the column.
    bool SetCell(int row, int col, const QString& text);
    bool InsertRows(int at, int count);
    bool DeleteRows(int at, int count);
    bool ClearCell(int row, int col);

    bool Modified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }

    // Typed in the file-name editor: the file is written under the new name
    // (first eight characters, old extension) at the next save; the file
    // under the old name stays. False when the name is the same.
    bool Rename(const QString& typed);
    static QString RenameTo83(const QString& typed, const QString& oldName);
    // Rows of an editable grid by extension; `loaded` for the standards.
    static int RowCapacity(const QString& ext, int loaded);

    // Sorts the rows on a column's texts (numbers by value when both cells
    // hold one; empty rows last; equal cells keep their order). A file read
    // on demand is read whole first, once. The column sorted stays until the
    // file is loaded again; −1 when none.
    void SortRows(int col, bool ascending);
    int SortColumn() const { return m_sortColumn; }
    // The next cell after (row, col) holding `text`, by rows (or by columns),
    // wrapping once past the end; a file read on demand is read only as far
    // as the match. False when no cell holds it.
    bool Find(const QString& text, bool caseSensitive, bool wholeCell, bool byColumns, int& row, int& col);

    // The rows a print shows: for the header kinds of devices and trunking,
    // eleven rows first (the header's nine values under their labels, an
    // empty row, the column titles), for the others the column titles; then
    // every non-empty row. Reads a file shown on demand whole.
    std::vector<QStringList> PrintRows();

    // Writes every non-empty row (and the header of a header kind, at the
    // kind's current version) beside the file and renames it over; the file
    // is as it was when this fails.
    bool Save(QString& error);

private:
    void FetchAll();

    const TRecordLayout* m_layout = nullptr;
    int m_kind = -1;
    QString m_folder, m_name;
    bool m_hasHeader = false;
    TEnTeteDis m_header;
    int m_nbDB = 0;
    bool m_onDemand = false;
    bool m_editable = false;
    bool m_modified = false;
    int m_sortColumn = -1;
    std::unique_ptr<QFile> m_file; // open while read on demand
    std::vector<QByteArray> m_rows;
    std::vector<bool> m_read; // on demand: rows fetched
    QByteArray m_blank;
};

// Writes the signature block of a header (16 bytes at 150: signature, version,
// then zeros) into `bytes`; false when fewer than 166 bytes are given.
bool WriteHeaderSignature(QByteArray& bytes, int version);

} // namespace fer

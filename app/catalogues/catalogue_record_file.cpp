/*
 * Loads a fixed-record catalogue file as rows of raw bytes, serves their cells as text, and lets
 * them be edited, sorted, searched, printed and saved. Load comes first, since it sets the layout
 * without which the other methods have no columns. Rows are read in full at load or, for protected
 * breaker files, one by one through Row while the file stays open. SetEditable, SortRows,
 * PrintRows and Save call FetchAll first, because a row's index gives its place in the file only
 * until rows move. Save skips empty rows and replaces the file through a neighbour.
 */
#include "catalogues/catalogue_record_file.h"

#include "catalogues/catalogue_file_upgrades.h"

#include "platform/files/open_file.h"
#include "platform/rtl/date_time.h"

#include <QCoreApplication>
#include <QLocale>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

namespace fer {

namespace {

// Start of the 16 bytes WriteHeaderSignature replaces: signature at 150 to 153, version at 154,
// zeros from 155 to 165.
constexpr int kSignatureAt = 150;
// Falls inside that block (150 + 11), so a repair would wipe it; Load repairs only when it is
// already zero.
constexpr int kFirstReservedAt = 161;

// Lower-case suffix with its dot, the form RowCapacity compares: "A.B.DUG" gives ".dug".
QString ExtOf(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

// The kinds that Load may leave open and read on demand.
bool IsBreakerKind(int kind)
{
    return kind >= 7 && kind <= 10;
}

} // namespace

bool WriteHeaderSignature(QByteArray& bytes, int version)
{
    if (bytes.size() < kEnTeteDisSize)
        return false;
    char block[16] = {};
    // Stored low byte first whatever the machine, so the bytes in the file do not depend on the
    // host.
    qToLittleEndian<std::int32_t>(kIdFicBaseSignature, block);
    block[4] = char(version);
    std::copy(block, block + 16, bytes.begin() + kSignatureAt);
    return true;
}

TCatalogueRecordFile::~TCatalogueRecordFile() = default;

// Keeps the rows but drops the handle. While rows are on demand, one not yet read would then come
// back blank and count as read, so FetchAll reads them all before closing.
void TCatalogueRecordFile::Close()
{
    m_file.reset();
}

// Returns the header's version, 0 for a file without header, −1 on failure. The old state is
// cleared first and the layout set only on success, so a failed load leaves nothing to show or
// edit.
int TCatalogueRecordFile::Load(const QString& folder, const QString& name, int kind, bool protectedNode, bool allRows,
                               QString& error)
{
    Close();
    m_sortColumn = -1;
    m_layout = nullptr;
    m_rows.clear();
    m_read.clear();
    m_nbDB = 0;
    m_onDemand = false;
    m_modified = false;
    m_hasHeader = false;
    m_header = TEnTeteDis();
    m_kind = kind;
    m_folder = folder;
    m_name = name;
    const TRecordLayout* layout = RecordLayoutOfKind(kind);
    if (!layout) {
        error = QStringLiteral("Fichier \"%1\" non reconnu").arg(name);
        return -1;
    }
    // Joined as they stand: the folder must end with its separator.
    const QString path = folder + name;
    auto file = std::make_unique<QFile>(path);
    if (!platform::OpenFile(*file, QIODevice::ReadOnly)) {
        if (IsUserFile(QFileInfo(name).completeBaseName(), QString(), QString()))
            error = QStringLiteral("Impossible d'ouvrir le fichier %1").arg(name);
        else
            error = QStringLiteral("Fichier inexistant!");
        return -1;
    }
    const int size = layout->Size;
    // The all-zero record served for a row out of range or unreadable, and used to pad and insert
    // rows.
    m_blank = QByteArray(size, '\0');
    int result = 0;
    if (AvecEntete(name) != TTypeEntete::te_None) {
        QByteArray head = file->read(kEnTeteDisSize);
        if (!ReadEnTeteDis(head, m_header)) {
            error = QStringLiteral("Fichier \"%1\" non reconnu").arg(name);
            return -1;
        }
        // The switch files are never refused for their header.
        if (kind != 19 && !ControleEntete(m_header, name)) {
            // Only a file with the right signature, a version of 0 to 3 and a zero reserved byte
            // is repaired; anything else is refused. The repair rewrites the file on disk although
            // the caller only asked to load it.
            const bool repairable = m_header.Signature == kIdFicBaseSignature && m_header.Version < 4 &&
                                    head[kFirstReservedAt] == 0;
            if (!repairable) {
                error = QStringLiteral("Fichier \"%1\" non reconnu").arg(name);
                return -1;
            }
            // The signature block is brought to the kind's version, the file
            // written beside and renamed over.
            file->seek(0);
            QByteArray whole = file->readAll();
            // Released before the rename, as Windows does not replace a file that is held open
            // this way.
            file.reset();
            const int version = NumVersionDe(ExtOf(name));
            WriteHeaderSignature(whole, version);
            if (!WriteBesideAndRename(path, QStringLiteral(".~hdr"), whole, error))
                return -1;
            // The header is not parsed again after the repair, so the copy in memory is adjusted
            // by hand.
            m_header.Version = std::uint8_t(version);
            m_header.CodeConstrTKR.clear();
            // Reopened and placed after the header, where the full load below expects to start.
            file = std::make_unique<QFile>(path);
            if (!platform::OpenFile(*file, QIODevice::ReadOnly) || !file->seek(kEnTeteDisSize)) {
                error = QStringLiteral("Fichier inexistant!");
                return -1;
            }
        }
        m_hasHeader = true;
        result = m_header.Version;
        if (IsBreakerKind(kind) && protectedNode && !allRows) {
            // Rows are read as the grid shows them, at their offsets.
            m_nbDB = int((file->size() - kEnTeteDisSize) / size);
            // A file shorter than its header would give a negative count, which the size_t casts
            // below would turn into a huge one.
            m_nbDB = std::max(m_nbDB, 0);
            m_rows.assign(size_t(m_nbDB), QByteArray());
            m_read.assign(size_t(m_nbDB), false);
            m_onDemand = true;
            // The member takes over the open file for Row; on the full load the local handle
            // closes on return.
            m_file = std::move(file);
            m_layout = layout;
            return result;
        }
    }
    // Full load; a short last record is not a record.
    int served = 0;
    for (;;) {
        QByteArray record = file->read(size);
        if (record.size() != size)
            break;
        m_rows.push_back(std::move(record));
        ++m_nbDB;
        // Lets the window handle events every 256 records during a long load.
        if (++served % 256 == 0)
            QCoreApplication::processEvents();
    }
    // Set after the last record, so events handled in the loop still find RowCount at 0 and Cell
    // empty.
    m_layout = layout;
    return result;
}

// After a full load this is the number of records found in the file; padding, insertions and
// deletions do not change it.
int TCatalogueRecordFile::RowsRead() const
{
    if (!m_onDemand)
        return m_nbDB;
    return int(std::count(m_read.begin(), m_read.end(), true));
}

int TCatalogueRecordFile::RowCount() const
{
    if (!m_layout)
        return 0;
    return int(m_rows.size());
}

// Reads the row on first use when on demand. The reference points into m_rows, so it must not be
// kept across an insertion, deletion or resize.
const QByteArray& TCatalogueRecordFile::Row(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return m_blank;
    if (m_onDemand && !m_read[size_t(row)]) {
        QByteArray record;
        // Row 3 of 100-byte records lies 300 bytes after the header. A failed or short read yields
        // the blank record and is marked as read, so it is not tried again.
        if (m_file && m_file->seek(kEnTeteDisSize + qint64(m_layout->Size) * row))
            record = m_file->read(m_layout->Size);
        if (record.size() != m_layout->Size)
            record = m_blank;
        m_rows[size_t(row)] = std::move(record);
        m_read[size_t(row)] = true;
    }
    return m_rows[size_t(row)];
}

QString TCatalogueRecordFile::Cell(int row, int col)
{
    if (!m_layout || col < 0 || col >= int(m_layout->Columns.size()))
        return QString();
    return RecordCellText(m_layout->Columns[size_t(col)], Row(row));
}

// Pads the rows with blanks up to the file type's capacity: a ".pse" file with 45 records gets 120
// rows, one with 130 keeps 130. Turning editing off leaves the padding, which Save skips.
void TCatalogueRecordFile::SetEditable(bool editable)
{
    m_editable = editable;
    if (!editable || !m_layout)
        return;
    // Must precede the padding: added rows have no entry in m_read and no record in the file.
    FetchAll();
    const int capacity = RowCapacity(ExtOf(m_name), m_nbDB);
    if (int(m_rows.size()) < capacity)
        m_rows.resize(size_t(capacity), m_blank);
}

void TCatalogueRecordFile::SortRows(int col, bool ascending)
{
    if (!m_layout || col < 0 || col >= int(m_layout->Columns.size()))
        return;
    FetchAll();
    // The cell text is worked out once per row instead of at each comparison.
    struct Key {
        QByteArray record;
        QString text;
        bool empty;
    };
    std::vector<Key> keys;
    keys.reserve(m_rows.size());
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const QByteArray& record = Row(r);
        keys.push_back({record, Cell(r, col), record.isEmpty() || record == m_blank});
    }
    auto less = [ascending](const Key& a, const Key& b) {
        // Decided before the direction is looked at, so blank rows go last in both orders.
        if (a.empty != b.empty)
            return b.empty;
        if (a.empty)
            return false;
        bool okA = false, okB = false;
        // A decimal comma is accepted, and two numbers compare by value: "9" comes before "10",
        // and "2,5" before "3".
        const double x = QLocale::c().toDouble(QString(a.text).replace(QLatin1Char(','), QLatin1Char('.')), &okA);
        const double y = QLocale::c().toDouble(QString(b.text).replace(QLatin1Char(','), QLatin1Char('.')), &okB);
        const int c = okA && okB ? (x < y ? -1 : (y < x ? 1 : 0)) : QString::localeAwareCompare(a.text, b.text);
        return ascending ? c < 0 : c > 0;
    };
    // Stable, so rows with equal cells keep the order of an earlier sort on another column.
    std::stable_sort(keys.begin(), keys.end(), less);
    for (size_t r = 0; r < keys.size(); ++r)
        m_rows[r] = keys[r].record;
    m_sortColumn = col;
}

// Searches from the cell after (row, col), wraps round and tests the starting cell last. Both
// references change only on a hit.
bool TCatalogueRecordFile::Find(const QString& text, bool caseSensitive, bool wholeCell, bool byColumns, int& row,
                                int& col)
{
    if (!m_layout || text.isEmpty())
        return false;
    const int rows = RowCount(), cols = int(m_layout->Columns.size());
    if (rows <= 0 || cols <= 0)
        return false;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const long long total = (long long)rows * cols;
    const int r0 = std::clamp(row, 0, rows - 1), c0 = std::clamp(col, 0, cols - 1);
    // Cells are numbered along the search direction. With 3 rows and 4 columns, cell (1, 2) is 6
    // by rows, so 7, cell (1, 3), is tested first; by columns it is 7, and 8 is cell (2, 2).
    long long at = byColumns ? (long long)c0 * rows + r0 : (long long)r0 * cols + c0;
    for (long long step = 1; step <= total; ++step) {
        const long long i = (at + step) % total;
        const int r = int(byColumns ? i % rows : i / cols);
        const int c = int(byColumns ? i / rows : i % cols);
        const QString cell = Cell(r, c);
        if (wholeCell ? cell.compare(text, cs) == 0 : cell.contains(text, cs)) {
            row = r;
            col = c;
            return true;
        }
    }
    return false;
}

void TCatalogueRecordFile::FetchAll()
{
    if (!m_onDemand)
        return;
    for (int r = 0; r < int(m_rows.size()); ++r)
        Row(r);
    // Cleared only after the loop, since Row reads the file only while this is set.
    m_onDemand = false;
    m_read.clear();
    Close();
}

bool TCatalogueRecordFile::SetCell(int row, int col, const QString& text)
{
    if (!m_editable || !m_layout || row < 0 || row >= int(m_rows.size()) || col < 0 ||
        col >= int(m_layout->Columns.size()))
        return false;
    // Works on a copy, so a refused text leaves the row untouched.
    QByteArray record = Row(row);
    if (record.size() != m_layout->Size)
        record = m_blank;
    if (!SetRecordCellText(m_layout->Columns[size_t(col)], record, text))
        return false;
    // A text that gives the same bytes succeeds without marking the file as modified.
    if (record != m_rows[size_t(row)]) {
        m_rows[size_t(row)] = record;
        m_modified = true;
    }
    return true;
}

// An index equal to the row count appends. The capacity of the file type is not applied here.
bool TCatalogueRecordFile::InsertRows(int at, int count)
{
    if (!m_editable || !m_layout || at < 0 || at > int(m_rows.size()) || count <= 0)
        return false;
    m_rows.insert(m_rows.begin() + at, size_t(count), m_blank);
    m_modified = true;
    return true;
}

bool TCatalogueRecordFile::DeleteRows(int at, int count)
{
    if (!m_editable || !m_layout || at < 0 || count <= 0 || at + count > int(m_rows.size()))
        return false;
    m_rows.erase(m_rows.begin() + at, m_rows.begin() + at + count);
    m_modified = true;
    return true;
}

// A coded column goes back to its first item, any other takes the empty text. The row is checked
// by SetCell.
bool TCatalogueRecordFile::ClearCell(int row, int col)
{
    if (!m_editable || !m_layout || col < 0 || col >= int(m_layout->Columns.size()))
        return false;
    const TRecordColumn& column = m_layout->Columns[size_t(col)];
    return SetCell(row, col, column.PickList.isEmpty() ? QString() : column.PickList.first());
}

// Keeps at most 8 characters of the typed base name and always the old extension:
// "catalogue2024.xyz" typed over "abc.dug" gives "catalogu.dug".
QString TCatalogueRecordFile::RenameTo83(const QString& typed, const QString& oldName)
{
    const QFileInfo info(typed.trimmed());
    QString base = info.completeBaseName();
    if (base.isEmpty())
        base = info.fileName();
    const QString oldExt = QFileInfo(oldName).suffix();
    return base.left(8) + (oldExt.isEmpty() ? QString() : QLatin1Char('.') + oldExt);
}

// Changes only the name in memory: the file on disk stays, and the next Save writes under the new
// name. A change of case alone is refused.
bool TCatalogueRecordFile::Rename(const QString& typed)
{
    if (typed.compare(m_name, Qt::CaseInsensitive) == 0)
        return false;
    const QString renamed = RenameTo83(typed, m_name);
    if (renamed.isEmpty() || renamed.startsWith(QLatin1Char('.')) || renamed.contains(QLatin1Char('/')))
        return false;
    m_name = renamed;
    m_modified = true;
    return true;
}

// Number of rows offered for editing. The loaded count matters only for ".nrm", where 20 records
// give 60 rows, and for unlisted extensions, which get no padding.
int TCatalogueRecordFile::RowCapacity(const QString& ext, int loaded)
{
    const QString e = ext.toLower();
    if (e == QStringLiteral(".cbl") || e == QStringLiteral(".cab"))
        return 40;
    if (e == QStringLiteral(".nrm"))
        return 3 * loaded;
    if (e == QStringLiteral(".pse"))
        return 120;
    if (e == QStringLiteral(".cof") || e == QStringLiteral(".ptc"))
        return 200;
    if (e == QStringLiteral(".dug") || e == QStringLiteral(".dmi") || e == QStringLiteral(".dmd"))
        return 20000;
    if (e == QStringLiteral(".dmt") || e == QStringLiteral(".dst"))
        return 10000;
    if (e == QStringLiteral(".dth"))
        return 5000;
    static const QStringList hundred{".fsb", ".fsa", ".far", ".fgr", ".fgs", ".irve"};
    if (hundred.contains(e))
        return 100;
    if (e == QStringLiteral(".g1t") || e == QStringLiteral(".amt"))
        return 150;
    if (e == QStringLiteral(".itr") || e == QStringLiteral(".nco"))
        return 2000;
    if (e == QStringLiteral(".ztr") || e == QStringLiteral(".zge"))
        return 1000;
    if (e == QStringLiteral(".kan") || e == QStringLiteral(".kas"))
        return 500;
    if (e == QStringLiteral(".tbl"))
        return 300;
    if (e == QStringLiteral(".cst"))
        return 65;
    return loaded;
}

std::vector<QStringList> TCatalogueRecordFile::PrintRows()
{
    std::vector<QStringList> rows;
    if (!m_layout)
        return rows;
    // The loop below tests m_rows directly, where unread rows would still be empty arrays.
    FetchAll();
    QStringList titles;
    for (const TRecordColumn& column : m_layout->Columns)
        titles << column.Title;
    static const QStringList headed{".dug", ".dmi", ".dmd", ".dmt", ".dst", ".kan", ".kas",
                                    ".itr", ".fsb", ".fsa", ".far", ".fgr", ".fgs"};
    if (m_hasHeader && headed.contains(ExtOf(m_name))) {
        const auto date = [](double value) {
            return QLocale(QLocale::French).toString(platform::DateTimeToQDateTime(value).date(), QLocale::ShortFormat);
        };
        const TEnTeteDis& h = m_header;
        const QStringList labels{"Titre", "Fabricant", "Pays", "Année", "Norme", "M. à J.", "Création", "Code TKR",
                                 "Code Orvo"};
        // Paired with the labels by index, so both lists must keep the same order and length.
        const QStringList values{AnsiBytesText(h.Titre),   AnsiBytesText(h.Fabricant), AnsiBytesText(h.Pays),
                                 AnsiBytesText(h.Annee),   AnsiBytesText(h.Norme),     date(h.MaJ),
                                 date(h.DateCreation),     AnsiBytesText(h.CodeConstrTKR),
                                 QString::number(h.CodeConstr)};
        for (int i = 0; i < labels.size(); ++i)
            rows.push_back({QString(), labels[i] + QStringLiteral(" :"), values[i].left(60)});
        rows.push_back({});
    }
    rows.push_back(titles);
    // In a file with header the first column does not count: a row filled only there is left out,
    // as in Save.
    const int first = m_hasHeader ? 1 : 0;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        if (RecordIsEmptyFrom(*m_layout, m_rows[size_t(r)], first))
            continue;
        QStringList cells;
        for (int c = 0; c < int(m_layout->Columns.size()); ++c)
            cells << Cell(r, c);
        rows.push_back(cells);
    }
    return rows;
}

bool TCatalogueRecordFile::Save(QString& error)
{
    if (!m_layout) {
        error = QStringLiteral("Aucun fichier n'est affiché");
        return false;
    }
    // All rows must be in memory and the handle closed before the file they come from is replaced.
    FetchAll();
    Close();
    QByteArray out;
    int first = 0;
    if (AvecEntete(m_name) != TTypeEntete::te_None) {
        // A copy, so a failed write leaves m_header as it was.
        TEnTeteDis header = m_header;
        header.Signature = kIdFicBaseSignature;
        header.Version = NumVersionDe(ExtOf(m_name));
        if (IsUserFile(QFileInfo(m_name).completeBaseName(), AnsiBytesText(header.CodeConstrTKR),
                       AnsiBytesText(header.Fabricant)))
            header.FormatType = 1;
        out = WriteEnTeteDis(header);
        first = 1;
    }
    for (const QByteArray& record : m_rows) {
        // Drops the padding of SetEditable and rows cleared by the user, so the saved file may
        // hold fewer records than the grid.
        if (record.size() != m_layout->Size || RecordIsEmptyFrom(*m_layout, record, first))
            continue;
        out += record;
    }
    if (!WriteBesideAndRename(m_folder + m_name, QStringLiteral(".~sav"), out, error))
        return false;
    // Reached only once the file is written; after a failure the rows stay in memory, still marked
    // as modified if they were.
    m_header.Version = NumVersionDe(ExtOf(m_name));
    m_modified = false;
    return true;
}

} // namespace fer

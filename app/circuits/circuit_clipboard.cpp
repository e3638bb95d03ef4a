// Circuits on the clipboard.
#include "circuits/circuit_clipboard.h"

#include "circuits/list_circuits.h"
#include "circuits/quick_entry_columns.h"
#include "controls/fspread8.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "helpers/rec_array.h"
#include "platform/rtl/date_time.h"
#include "records/tt_rec.h"
#include "services/clipboard_format_names.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// Moves blocks of fixed-size project records to and from the system clipboard and inserts them
// into a project. Copying serialises the block twice, as raw slots and as text; reading back
// rebuilds the array from the raw slots alone and filters them by record type. A paste then cleans
// the records, decides once whether their references can be kept, and hands one fresh array per
// copy to the document's insertion hook. The records are edited in place along the way, so the
// caller's array is changed after a paste.
constexpr int kSlot = int(sizeof(TTRec));
// The slot size is also the stride of the clipboard block, so a layout change would make blocks
// unreadable between builds; the build stops here instead.
static_assert(sizeof(TTRec) == 7828);

bool IsCircuitType(uint8_t t) { return t >= 1 && t <= 12; }
bool IsBoardType(uint8_t t) { return t == kRecTab || t == kRecTransfo || t == kRecJdb; }
// The record types a block may carry.
bool KnownSlotType(uint8_t t)
{
    // ReadCirArray drops any type not listed here. A type accepted here but without a branch in
    // CleanForPaste is pasted as it was copied.
    return IsCircuitType(t) || IsBoardType(t) || t == kRecKan || t == 29 || t == 30 || t == kRecASI || t == 226;
}

// Offset and size are in bytes and are not checked, so the caller must keep them inside the
// record.
template <typename R>
void ZeroAt(R& rec, std::size_t offset, std::size_t size)
{
    std::memset(reinterpret_cast<uint8_t*>(&rec) + offset, 0, size);
}

// Zeroes the article references directly in the slot. The offsets are taken from the specific
// record types but applied to the whole slot, which relies on each of those records starting at
// its first byte. Boards have an N and an S set; for kRecTransfo only the N set is cleared.
void ClearArticles(TTRec& r)
{
    const uint8_t t = r.DebR.tRec;
    constexpr std::size_t ids = sizeof(TIdArticlesSymboles);
    if (IsCircuitType(t)) {
        ZeroAt(r, offsetof(TRecCir, DataUnif) + offsetof(TCirDataUnif, IdArticles), ids);
        ZeroAt(r, offsetof(TRecCir, IdArticlesAppareils), sizeof(TIdArticlesAppareils));
    } else if (t == kRecTab || t == kRecJdb || t == kRecTransfo) {
        ZeroAt(r, offsetof(TRecTab, DataUnifN) + offsetof(TCirDataUnif, IdArticles), ids);
        ZeroAt(r, offsetof(TRecTab, IdArticlesAppareilsN), sizeof(TIdArticlesAppareils));
        if (t != kRecTransfo) {
            ZeroAt(r, offsetof(TRecTab, DataUnifS) + offsetof(TCirDataUnif, IdArticles), ids);
            ZeroAt(r, offsetof(TRecTab, IdArticlesAppareilsS), sizeof(TIdArticlesAppareils));
        }
    } else if (t == kRecKan) {
        ZeroAt(r, offsetof(TRecKan, DataUnif) + offsetof(TCirDataUnif, IdArticles), ids);
        ZeroAt(r, offsetof(TRecKan, IdArticlesAppareils), sizeof(TIdArticlesAppareils));
    }
}

void ClearBornier(TBorniers& b)
{
    b.ForceBorne = false;
    b.NumBornier.clear();
    b.BorneNum.clear();
}

void ClearRepereApp(TRepereApp& a)
{
    a.RepereProt.clear();
    a.RepereContact.clear();
    a.RepereRelaisTh.clear();
}

} // namespace

QString FerlanClipboardMime() { return kCirArrayFormatName; }

// The layout is a 4-byte little-endian length in bytes, the UTF-16 name without terminator, then
// the slots. A name of 5 characters gives a length of 10, so the first slot starts at byte 14.
QByteArray WriteCirArray(const QString& fileName, const TCirArray& records)
{
    QByteArray out;
    if (records.Count() == 0)
        return out;
    const QByteArray name(reinterpret_cast<const char*>(fileName.utf16()), fileName.size() * 2);
    out.resize(4);
    qToLittleEndian<qint32>(qint32(name.size()), out.data());
    out += name;
    for (int i = 0; i < records.Count(); ++i) {
        const TTRec slot = records.Items(i);
        out.append(reinterpret_cast<const char*>(&slot), kSlot);
    }
    return out;
}

bool ReadCirArray(const QByteArray& block, TCirArray& records, QString& source)
{
    // Both outputs are emptied first, so a refused block never leaves earlier contents behind.
    records.Clear();
    source.clear();
    if (block.size() < 4)
        return false;
    const qint32 n = qFromLittleEndian<qint32>(block.constData());
    // The length comes from outside the program and is checked before it sizes the string or
    // drives the copy. An odd value cannot be whole UTF-16 units.
    if (n < 0 || n % 2 != 0 || qsizetype(n) > block.size() - 4)
        return false;
    std::u16string name(size_t(n / 2), u'\0');
    std::memcpy(name.data(), block.constData() + 4, size_t(n));
    source = QString::fromStdU16String(name);
    for (qsizetype pos = 4 + n; pos < block.size(); pos += kSlot) {
        // The slot starts zeroed because the last one may be partial: with 100 bytes left, those
        // are copied and the other 7728 stay zero. The type check below then treats it like a
        // whole slot.
        TTRec slot{};
        std::memcpy(&slot, block.constData() + pos, size_t(std::min<qsizetype>(kSlot, block.size() - pos)));
        const uint8_t t = slot.DebR.tRec;
        if (t == 0 || !KnownSlotType(t))
            continue;
        records.Add(slot);
    }
    // True means the header was valid; the array can still be empty if no slot was kept.
    return true;
}

QString CirArrayText(TProjectDocument& doc, const TCirArray& records, bool header)
{
    // A temporary grid with the quick-entry columns formats the cells, so the text follows the
    // sheet's own formatting rather than a second set of rules.
    TFSpread8 grid(&doc.ViewParent());
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    grid.SetMaxRows(std::max(1, records.Count()));
    QStringList lines;
    if (header) {
        QStringList titles = QuickEntryTitles();
        lines << titles.mid(0, kQuickEntryShownColumns).join(QLatin1Char('\t'));
    }
    int row = 0;
    for (int i = 0; i < records.Count(); ++i) {
        TTRec slot = records.Items(i);
        // Records other than circuits give no line and use up no grid row: a board followed by two
        // circuits fills rows 1 and 2.
        if (!IsCircuitType(slot.DebR.tRec))
            continue;
        TRecCir rec = slot.Cir;
        grid.TransferRows(++row, RowBuffer(rec), 2);
        QStringList cells;
        for (int col = 1; col <= kQuickEntryShownColumns; ++col)
            cells << grid.GetData(col, row);
        lines << cells.join(QLatin1Char('\t'));
    }
    // The last line ends with CR LF too. With the header and no circuits, the result is the title
    // line alone.
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool DoCopyToClipBoard(TProjectDocument& doc, const TCirArray& records, bool header)
{
    if (records.Count() == 0)
        return false;
    auto* data = new QMimeData;
    data->setData(FerlanClipboardMime(), WriteCirArray(doc.FileName(), records));
    data->setText(CirArrayText(doc, records, header));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool CirArrayFromClipBoard(TProjectDocument& doc, TCirArray& records)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(FerlanClipboardMime()))
        return false;
    QString source;
    if (!ReadCirArray(data->data(FerlanClipboardMime()), records, source))
        return false;
    // Article references are kept only when the block comes from this same project file, compared
    // without regard to case.
    if (QString::compare(source, doc.FileName(), Qt::CaseInsensitive) != 0)
        for (int i = 0; i < records.Count(); ++i) {
            TTRec r = records.Items(i);
            ClearArticles(r);
            records.SetItems(i, r);
        }
    return true;
}

void CleanForPaste(TProjectDocument& doc, TCirArray& records, bool clearMarks)
{
    for (int i = 0; i < records.Count(); ++i) {
        TTRec r = records.Items(i);
        const uint8_t t = r.DebR.tRec;
        if (IsCircuitType(t)) {
            TRecCir c = r.Cir;
            // A locked circuit is pasted unlocked. The user is told once for each such circuit,
            // and the paste goes on whatever the answer.
            if (c.DataSais.Verrou) {
                c.DataSais.Verrou = false;
                doc.Warning(c.DataSais.RepCir.text(),
                            QStringLiteral("Le circuit %1 est verrouillé, sa copie sera déverrouillée")
                                .arg(c.DataSais.RepCir.text()),
                            0, mtInformation);
            }
            c.DataHors.CirModifConst = platform::Now();
            // Without clearMarks, the marks go only when the project already has a circuit of this
            // reference, since the copy would otherwise repeat them. This looks at the project as
            // it is now, so it must run before the insertion.
            if (clearMarks || doc.Circuits().Dic().ItemExists(c.DataSais.RepCir.text())) {
                ClearRepereApp(c.ReperesApp);
                c.DataSais.RepereCable.clear();
                c.CtrlX2.RepRecept.clear();
            }
            ClearBornier(c.Bornier);
            c.DataHors.FlagImporte = 0;
            // The typed record is a copy, so its changes reach the array only through this
            // conversion and the SetItems call below.
            r = TTRec::from(c);
        } else if (t == kRecTab || t == kRecTransfo) {
            TRecTab b = r.Tab;
            if (clearMarks || doc.TableauxItems().Dic().ItemExists(b.TabData.RepTab.text())) {
                ClearRepereApp(b.RepereAppN);
                ClearRepereApp(b.RepereAppS);
            }
            ClearBornier(b.BornierN);
            ClearBornier(b.BornierS);
            b.HorsData.FlagImporte = 0;
            r = TTRec::from(b);
        } else if (t == kRecKan) {
            TRecKan k = r.Kan;
            ClearBornier(k.Bornier);
            r = TTRec::from(k);
        }
        records.SetItems(i, r);
    }
}

// One conflict decides for the whole block, and an empty block gives true. Types 1 to 10 are
// looked up by reference alone; types 11 and 12 conflict only when reference and upstream board
// both match, so the same reference under another board is accepted.
bool IsPossibleConserverRepere(TProjectDocument& doc, const TCirArray& records)
{
    for (int i = 0; i < records.Count(); ++i) {
        const TTRec r = records.Items(i);
        const uint8_t t = r.DebR.tRec;
        if (t >= 1 && t <= 10 && doc.Circuits().Dic().ItemExists(r.Cir.DataSais.RepCir.text()))
            return false;
        if ((t == 11 || t == 12) &&
            doc.CircuitsAsso().NoItem(r.Cir.DataSais.RepCir.text(), r.Cir.DataSais.TabAmont.text()) > 0)
            return false;
        if ((t == kRecTab || t == kRecTransfo) && doc.TableauxItems().Dic().ItemExists(r.Tab.TabData.RepTab.text()))
            return false;
        if (t == kRecKan && doc.KanaPrefsItems().Dic().ItemExists(r.Kan.KanData.RepKan.text()))
            return false;
    }
    return true;
}

bool ExisteDansCirArray(const QString& repere, const TCirArray& records, int positionDebut, const QString& tabAmontOrg,
                        bool isAsso)
{
    // A negative start counts as 0 and one past the end finds nothing. To look for a later
    // duplicate of record i, pass i + 1.
    for (int i = std::max(0, positionDebut); i < records.Count(); ++i) {
        const TTRec r = records.Items(i);
        const uint8_t t = r.DebR.tRec;
        if (IsCircuitType(t) && SameRef(r.Cir.DataSais.RepCir.text(), repere) &&
            (!isAsso || SameRef(r.Cir.DataSais.TabAmont.text(), tabAmontOrg)))
            return true;
        if ((t == kRecTab || t == kRecTransfo) && SameRef(r.Tab.TabData.RepTab.text(), repere))
            return true;
        if (t == kRecKan && SameRef(r.Kan.KanData.RepKan.text(), repere))
            return true;
    }
    return false;
}

int PasteCopies(int circuits, int firstRow, int lastRow, int gridRows)
{
    if (circuits <= 0)
        return 1;
    // For a block of 3 circuits in a grid of 10 rows, the last row becomes 9. From row 1 that is 9
    // rows and 3 copies; from row 4, 6 rows and 2 copies; from row 2, 8 rows, not a multiple of 3,
    // so one copy.
    if (lastRow == -1)
        lastRow = (gridRows / circuits) * circuits;
    const int k = lastRow - firstRow + 1;
    return k > 0 && k % circuits == 0 ? k / circuits : 1;
}

int LastCircuitOfColumns(TProjectDocument& doc, const TColumnOrder& columns)
{
    if (columns.empty())
        return 0;
    // The stored count is capped by the entries really present: a count of 5 followed by two
    // numbers reads two columns.
    const int count = std::min(int(columns[0]), int(columns.size()) - 1);
    const QString dist = doc.FCurDistrib.FName;
    for (int k = count; k >= 1; --k) {
        const int n = columns[size_t(k)];
        // Numbers outside the circuit range are skipped before the index lookup, and the search
        // goes on to the left.
        if (n < 1 || n > kMaxCirNumber)
            continue;
        const TIdx* idx = doc.Circuits().GetIdx(n);
        if (idx && idx->Cir.TabAmont.text().compare(dist, Qt::CaseInsensitive) == 0)
            return n;
    }
    return 0;
}

bool DoPasteCirArray(TProjectDocument& doc, TCirArray& records, int posit, int count, bool clearMarks,
                     const TColumnOrder* columns)
{
    if (records.Count() == 0)
        return false;
    // After the last column of the diagram: the circuit it shows, which
    // need not be the distribution's last in the list.
    if (posit == 0 && columns)
        posit = LastCircuitOfColumns(doc, *columns);
    // The permission hook runs before the cleaning, so a refusal comes before any lock message or
    // cleared field.
    if (doc.EditServices.CircuitsAutorises && !doc.EditServices.CircuitsAutorises(records))
        return false;
    CleanForPaste(doc, records, clearMarks);
    const bool keep = doc.FConserverRepere;
    const bool pasting = doc.ProcessingPaste;
    // Evaluated before the first insertion; afterwards the pasted records themselves would count
    // as conflicts.
    doc.FConserverRepere = IsPossibleConserverRepere(doc, records);
    doc.ProcessingPaste = true;
    const int distributions = doc.TableauxItems().Count() + doc.KanaPrefsItems().Count();
    bool inserted = false;
    try {
        // At least one copy (a count of 0 pastes once).
        for (int copy = 0; copy < std::max(1, count); ++copy) {
            // Each pass gets its own array, so whatever the insertion does to it cannot carry over
            // into the next copy.
            TCirArray one;
            for (int i = 0; i < records.Count(); ++i)
                one.Add(records.Items(i));
            const int before = doc.Circuits().Count();
            inserted = doc.EditServices.InsertCirAt && doc.EditServices.InsertCirAt(one, posit) > 0;
            if (!inserted)
                break;
            // Moves the position past the circuits just added, so copies follow one another in
            // order: after circuit 5, with 20 circuits growing to 23, the next copy goes after 8.
            // A position of 0 stays 0.
            if (posit > 0)
                posit += doc.Circuits().Count() - before;
            // A second copy cannot keep the references the first one took.
            doc.FConserverRepere = false;
        }
    } catch (...) {
        // Both document flags must be restored on this path as well, or later operations would
        // still run as part of a paste. Copies already inserted are not undone here.
        doc.FConserverRepere = keep;
        doc.ProcessingPaste = pasting;
        throw;
    }
    doc.FConserverRepere = keep;
    doc.ProcessingPaste = pasting;
    // The tree is rebuilt only when the number of boards and trunkings changed; pasting circuits
    // alone leaves it as it is.
    if (doc.TableauxItems().Count() + doc.KanaPrefsItems().Count() != distributions && doc.RebuildTreeView)
        doc.RebuildTreeView();
    doc.SetaEquilibrer(true);
    return inserted;
}

} // namespace fer

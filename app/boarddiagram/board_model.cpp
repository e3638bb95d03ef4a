/*
 * Builds the columns of one distribution's diagram and moves records between those columns and the
 * project document. BuildDonDist has MajArrivees normalise the incoming entries and symbol lines,
 * then BuildDistrib places the incoming columns and adds the outgoing ones with little more than a
 * name. LoadCir completes an outgoing column on demand and writes back a line that its check
 * changed. GetCurrentCir and SetCurrentCir turn a column number into a full record and back.
 * FNbIdxArr, the count of incoming columns, splits SymbScr into its two sides. The datasets mirror
 * the records by row and may be absent between TakeDatasets and GiveDatasets.
 */
#include "boarddiagram/board_model.h"

#include "boarddiagram/board_colours.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "editing/diagram_order.h"
#include "editing/pseudo_circuits.h"
#include "editing/supply_modes.h"
#include "services/program_limits.h"
#include "symbols/diagram_log.h"

#include <algorithm>

namespace fer {

namespace {

// Names of circuits and sources are matched without regard to case, so "td1" and "TD1" are the
// same feeder everywhere in the incoming side.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Only cell 1 decides: a line with symbols lower down but nothing in cell 1 counts as empty and is
// built anew.
bool LineEmpty(const TSymbolLine& l) { return l[1] == 0; }

} // namespace

TDiagramDatasets::TDiagramDatasets() = default;
TDiagramDatasets::~TDiagramDatasets() = default;
TDiagramDatasets::TDiagramDatasets(TDiagramDatasets&&) noexcept = default;
TDiagramDatasets& TDiagramDatasets::operator=(TDiagramDatasets&&) noexcept = default;

// The empty set passed on makes adoptDatasets create and open its own datasets.
TBoardDiagram::TBoardDiagram(TProjectDocument& doc) : TBoardDiagram(doc, TDiagramDatasets{}) {}

TBoardDiagram::TBoardDiagram(TProjectDocument& doc, TDiagramDatasets datasets) : Doc(doc), SymbScr(this)
{
    // Entry i holds bit i - 1, so entry 1 is 1 and entry 11 is 1024; entry 0 has no bit, which
    // lets a 1-based row number index the table directly.
    fgsMask[0] = 0;
    for (int i = 1; i < 12; ++i)
        fgsMask[i] = uint16_t(1u << (i - 1));
    adoptDatasets(std::move(datasets));
}

TBoardDiagram::~TBoardDiagram() = default;

// Takes ownership of the six datasets. An empty set is replaced by new datasets; otherwise the
// given ones are kept, and a null member among them is passed over and stays null.
void TBoardDiagram::adoptDatasets(TDiagramDatasets datasets)
{
    // Read before the datasets are created, because afterwards the set is no longer empty and new
    // ones could not be told from given ones.
    const bool made = datasets.empty();
    if (made) {
        datasets.Cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        datasets.CirConf = CreateRecordDataset(QStringLiteral("CirConf"));
        datasets.Tabs = CreateRecordDataset(QStringLiteral("FerTabs"));
        datasets.Kans = CreateRecordDataset(QStringLiteral("FerKans"));
        datasets.Source = CreateRecordDataset(QStringLiteral("FerGen"));
        datasets.Pref = CreateRecordDataset(QStringLiteral("FerPref"));
    }
    // New datasets are opened, given ones emptied.
    for (TJvKprFerDataset* ds : {datasets.Cirs.get(), datasets.CirConf.get(), datasets.Tabs.get(),
                                 datasets.Kans.get(), datasets.Source.get(), datasets.Pref.get()}) {
        if (ds && made)
            ds->Open();
        else if (ds)
            ds->EmptyTable();
    }
    FerDSCirs = std::move(datasets.Cirs);
    FerDSCirConf = std::move(datasets.CirConf);
    FerDSTabs = std::move(datasets.Tabs);
    FerDSKans = std::move(datasets.Kans);
    FerDSSource = std::move(datasets.Source);
    FerDSPref = std::move(datasets.Pref);
}

// Hands the datasets to the caller and leaves the model's own pointers null. Until GiveDatasets is
// called the model goes on working, since the code that fills the datasets tests the pointers
// first.
TDiagramDatasets TBoardDiagram::TakeDatasets()
{
    TDiagramDatasets d;
    d.Cirs = std::move(FerDSCirs);
    d.CirConf = std::move(FerDSCirConf);
    d.Tabs = std::move(FerDSTabs);
    d.Kans = std::move(FerDSKans);
    d.Source = std::move(FerDSSource);
    d.Pref = std::move(FerDSPref);
    // The columns read from the datasets given next are read again.
    for (int c = 0; c < SymbScr.Count(); ++c)
        SymbScr.At(c).IsLoaded = false;
    return d;
}

// Refills the adopted datasets from the current columns. With 0 as the former row count only the
// incoming columns are written at once; LoadCir appends the rows of the others as their columns
// are used.
void TBoardDiagram::GiveDatasets(TDiagramDatasets datasets)
{
    adoptDatasets(std::move(datasets));
    fillDatasets(0);
    refreshDistributionDataset();
}

// The project's own data access comes first; the program-wide one stands in when the project has
// none.
TBaseDAO& TBoardDiagram::Dao() const
{
    TBaseDAO* dao = Doc.Dao();
    return dao ? *dao : TBaseDAO::Main();
}

const TSymboles& TBoardDiagram::Bib() const { return Dao().Bib(); }

// Every kind but a trunking counts as a board, a transformer's board included, so the record in
// use is DonDist.Tab unless this returns false.
bool TBoardDiagram::currentIsTab() const { return Doc.CurTabIdx().TypeDist != kColKan; }

// ---------------------------------------------------------------- blocks

void TBoardDiagram::DecodeDataUnif(TUserData& col, const TCirDataUnif& block, const TInsertImg& img) const
{
    // The qualifier is needed: without it the name would find this member function, which would
    // call itself without end.
    fer::DecodeDataUnif(col, block, img);
}

// Copies the symbol line, the lock and the decoded block of a record into its column. The record's
// mode replaces the column's only when it isn't 0, so a record without a mode keeps the one the
// column had.
void TBoardDiagram::UpdateColFromCir(TUserData& col, const TRecCir& rec) const
{
    col.ColLine = TSymbolLine::From(rec.DataUnif.Symboles);
    col.isLocked = rec.DataSais.Verrou;
    DecodeDataUnif(col, rec.DataUnif, rec.Img);
    if (rec.DataSais.ModeCir != 0)
        col.ModeCir = rec.DataSais.ModeCir;
}

// ---------------------------------------------------------------- incoming lines

void TBoardDiagram::BuildArriveeLine(uint8_t mode, uint8_t kind, uint8_t& flags, TSymbolLine& line,
                                     const TSymbolLine& model)
{
    // The line is worked on in place, in rows 1 to 10. The mode picks the supply side: 1 normal, 2
    // normal and backup on one column, 3 backup, 4 trunking. Cells of 0 or 255 count as empty, and
    // the model line fills only those, so symbols already chosen survive.
    TBaseDAO& dao = Dao();
    const TSymboles& bib = dao.Bib();
    // Marks a cell or a protection slot that holds nothing to draw. A symbol search is also
    // compared with it below to learn that no symbol was found.
    const uint8_t vrt = bib.Idc_Vrt();
    const auto S = [&bib](int f, int k, int c, int t) { return bib.SearchID16(f, k, c, t); };
    // Gives -1 for 0 and 255, so an empty cell matches no function and isn't looked up in the
    // library.
    const auto fn = [&bib](uint8_t id) { return (id == 0 || id == 255) ? -1 : bib.GetSymb(id).FsFnc; };
    // Searches from row 10 upwards and returns the lowest row on the diagram with that function,
    // or 0 when there is none. Starting from 2 keeps the head symbol in row 1 out of the search.
    const auto lastOfFunction = [&](int f, int from) {
        for (int p = 10; p >= from; --p)
            if (fn(line[p]) == f)
                return p;
        return 0;
    };
    const TRecTab& tab = Doc.DonDist.Tab;
    // 1. The template fills the empty cells (row 2 and row 10 excepted).
    for (int p = 1; p <= 9; ++p)
        if (p != 2 && (line[p] == 0 || line[p] == 255))
            line[p] = model[p];
    // Three slots for the supply's protections, all blank at first, so that a slot the data access
    // leaves alone is skipped in step 5.
    TProt3 prot;
    prot[0] = prot[1] = prot[2] = vrt;
    bool singleThermal = false;
    uint8_t contents = 0;
    if (kind == kColKan) {
        // 2. A busbar trunking's own incoming line.
        line[1] = S(sfRecepteur, 7, 2, 38);
        contents = uint8_t(Doc.DonDist.Kan.KanData.ContenuKan);
    } else {
        if (kind == kColSecours || kind == kColNormale) {
            const TSourceData* src = kind == kColNormale ? Doc.SourceNormale() : Doc.SourceSecours();
            int genre = src ? src->FData.NatSource : 1;
            // Kinds without a symbol of their own borrow another's: 4 and 8 take that of 3, and 5
            // to 7 that of 1. The test comes first, so a library that has the symbol for kind 6,
            // say, still uses it.
            if (S(sfSource, genre, 0, kContTopBottom) == vrt) {
                if (genre == 4 || genre == 8)
                    genre = 3;
                else if (genre >= 5 && genre <= 7)
                    genre = 1;
            }
            // The source symbol replaces the one already in the line, wherever it stands; row 10
            // is used when the line has none.
            const int row = lastOfFunction(sfSource, 2);
            line[row ? row : 10] = S(sfSource, genre, 0, kContTopBottom);
        } else if (kind == kColTransfo) {
            // The stored type counts from 0. A stored 1 gives t = 2, which asks for complement 4
            // on a receiver symbol and 2 on a source symbol. A symbol that already has the right
            // complement is left in place.
            const int t = tab.TypeTransfo + 1;
            const int r3 = lastOfFunction(sfRecepteur, 2);
            if (r3) {
                if (bib.GetSymb(line[r3]).FCompl != 2 * t)
                    line[r3] = S(sfRecepteur, 9, 2 * t, kContTopBottom);
            } else if (const int r6 = lastOfFunction(sfSource, 2)) {
                if (bib.GetSymb(line[r6]).FCompl != t)
                    line[r6] = S(sfSource, 1, t, kContTopBottom);
            }
        }
        line[1] = S(sfRecepteur, 6, 2, 38);
        // The protection of the supply's side.
        const bool normalSide = mode != 3;
        // Modes 1 and 2 read the normal side's feeder and file; only mode 3 reads the backup's.
        const QString feeder = (normalSide ? tab.TabData.CircAmontN : tab.TabData.CircAmontS).text();
        // This flag sits on the data access object, not in the call, so it must be set before the
        // protections are searched and cleared straight after, or later searches through the same
        // object would still see it.
        dao.FIsDisjAbonne = (normalSide ? tab.NSData.FicConstTN.text() : tab.NSData.FicConstTS.text())
                                .contains(QLatin1String(".dug"), Qt::CaseInsensitive);
        if (mode == 1)
            dao.SetProtTabN(prot, line, tab);
        else if (mode == 2)
            dao.SetProtTabNS(prot, line, tab);
        else
            dao.SetProtTabS(prot, line, tab);
        dao.FIsDisjAbonne = false;
        // The contents of the line.
        if (kind == kColTab) {
            // A board takes its contents from the cable of the circuit that feeds it, and falls
            // back on its own stored contents when the feeder has no name or can't be read.
            TRecCir fed{};
            if (!feeder.isEmpty() && Doc.LitCir(feeder, fed)) {
                contents = uint8_t(fed.DataSais.CabContenu);
                // With no protection found and a thermal position of 3 on the feeder, one
                // accessory symbol stands in for the three slots.
                if (prot[0] == vrt && fed.PosThermique == 3) {
                    singleThermal = true;
                    prot[0] = S(sfAccessoire, 1, 0, kContTopBottom);
                }
            } else {
                contents = uint8_t(tab.HorsData.ContenuTab);
            }
        } else if (kind == kColTransfo) {
            contents = uint8_t(tab.HorsData.ContenuTab);
        } else {
            const TSourceData* src = kind == kColNormale ? Doc.SourceNormale() : Doc.SourceSecours();
            // The source's contents count only if the feeder's name is that of the source;
            // otherwise the board's own value is used.
            const bool fedBySource = src && Same(feeder, src->FData.Repere.text());
            contents = fedBySource ? uint8_t(src->FData.NatureAlim) : uint8_t(tab.HorsData.ContenuTab);
        }
    }
    // 4. The connection row.
    int connection = lastOfFunction(sfContenu, 2);
    // An empty row 2 forces the connection back to row 2. This is why the model line doesn't fill
    // row 2 in step 1: a filled cell would hide the case.
    if (connection == 0 || line[2] == 0 || line[2] == 255)
        connection = 2;
    // The old contents symbol is wiped here because step 6 may put the new one in another row, and
    // the line would then show two.
    line[connection] = vrt;
    // 5. The protections of the supply below the top.
    int s = 1, skipped = 0;
    if (kind != kColKan) {
        // Clears each protection and accessory already in the line and remembers the topmost row,
        // where the new ones will start. Without the clearing, a rebuild with fewer protections
        // would leave old ones behind.
        int first = 0;
        for (int p = 1; p <= 10; ++p) {
            const int f = fn(line[p]);
            if (f == sfProtection || f == sfAccessoire) {
                if (!first)
                    first = p;
                line[p] = vrt;
            }
        }
        if (first) {
            // s is the row just above the protections. With the first at row 4 and the connection
            // at 5, s is 3 and they go in from row 4; with the connection at 2, s drops to 2 and
            // they start at row 3. It doesn't fall below 1, which keeps row 1 free for the head
            // symbol.
            s = first - 1;
            if (s >= connection)
                s = std::max(1, s - 1);
        }
        if (singleThermal) {
            if (s + 1 <= 10)
                line[s + 1] = prot[0];
            connection = std::min(10, s + 2);
        } else {
            int row = s + 1;
            for (int i = 0; i < 3; ++i) {
                // Blank slots take no row, so the protections stay packed together; their number
                // is kept to pull the contents symbol up by as much.
                if (prot[i] == vrt) {
                    ++skipped;
                    continue;
                }
                if (row <= 10)
                    line[row++] = prot[i];
            }
        }
    } else {
        // A trunking has no protections of its own here, so the contents symbol lands on row 4 or
        // on the connection row if that is lower: a connection at 2 gives row 4.
        s = 0;
    }
    // 6. The contents symbol.
    if (connection) {
        // Puts the contents just below the last protection, unless the connection was lower still.
        // With s = 3 and one blank slot, the protections fill rows 4 and 5 and the contents go to
        // 3 - 1 + 4 = 6. The clamp keeps the row inside the line.
        const int row = std::clamp(std::max(connection, s - skipped + 4), 1, 10);
        line[row] = S(sfContenu, contents, 0, kContTopBottom);
    }
    // 7. Built.
    flags &= uint8_t(~8u);
}

// Moves the associated circuits that stand beyond fromColumn by delta columns, which may be
// negative. From column 2 with delta 1, one on column 3 goes to 4 and one on column 2 stays. It
// writes to the project, so it does nothing when LeavesProject is set.
void TBoardDiagram::renumberIncomingAssociated(int fromColumn, int delta)
{
    if (LeavesProject)
        return;
    TListCircuits& asso = Doc.CircuitsAsso();
    const std::vector<uint16_t> incoming = asso.GetCirAssoTabArr(true, Doc.FCurDistrib.FName);
    for (const uint16_t no : incoming) {
        const int pos = int(no) - kAssocCirBase;
        TRecCir a{};
        if (!Doc.LitCirAss(pos, a) || a.DataUnif.NumArr <= fromColumn)
            continue;
        a.DataUnif.NumArr = uint8_t(a.DataUnif.NumArr + delta);
        qCInfo(lcDiagrams).noquote() << QStringLiteral("Circuit associé %1 : arrivée %2")
                                            .arg(a.DataSais.RepCir.text())
                                            .arg(a.DataUnif.NumArr);
        Doc.EcritCirAss(pos, a);
        // The index keeps its own copy of the column number, and Tab2SymbScr places the circuit
        // from that copy, so both must change together.
        if (TIdx* idx = asso.GetIdx(pos))
            idx->Cir.ModeCir = a.DataUnif.NumArr;
    }
}

// Deletes the associated circuits on the columns after fromColumn up to and including toColumn: 1
// and 3 delete those on 2 and 3. It does nothing when LeavesProject is set.
void TBoardDiagram::deleteIncomingAssociated(int fromColumn, int toColumn)
{
    if (LeavesProject)
        return;
    TListCircuits& asso = Doc.CircuitsAsso();
    std::vector<uint16_t> incoming = asso.GetCirAssoTabArr(true, Doc.FCurDistrib.FName);
    // Highest number first, so the numbers still to be handled stay good even if a deletion closes
    // the gap behind it.
    std::sort(incoming.begin(), incoming.end(), std::greater<>());
    for (const uint16_t no : incoming) {
        TRecCir a{};
        if (!Doc.LitCirAss(int(no) - kAssocCirBase, a))
            continue;
        if (a.DataUnif.NumArr > fromColumn && a.DataUnif.NumArr <= toColumn) {
            qCInfo(lcDiagrams).noquote() << QStringLiteral("Circuit associé %1 supprimé : son arrivée %2 n'existe plus")
                                                .arg(a.DataSais.RepCir.text())
                                                .arg(a.DataUnif.NumArr);
            Doc.EffaceCir(no, false, true, true, false);
        }
    }
}

// Brings the entries of one supply side in line with its number of sources, then builds the lines
// that need it. counted is the number of entries the side had; position enters as the last column
// used so far and leaves as the last one used by this side, so the normal side must be done before
// the backup.
void TBoardDiagram::rebuildSourceLines(TRecTab& tab, bool normal, int& position, int counted)
{
    TSourceData* src = normal ? Doc.SourceNormale() : Doc.SourceSecours();
    if (!src)
        return;
    TRecSource& rec = src->FData;
    // A source count of 0 is treated as 1. Tab2SymbScr clamps in the same way, which keeps the
    // columns and the entries equal in number.
    const int nb = std::clamp<int>(rec.NbSources, 1, 6);
    const bool backupExists = Doc.SecoursExiste();
    const int base = normal ? 0 : position; // the backup entries follow the normal ones
    // The low two bits give the side and bit 8 asks for a rebuild, so 9 is a new normal entry and
    // 11 a new backup one.
    const uint8_t plain = normal ? 1 : 3, added = normal ? 9 : 11;
    const int n = counted;
    // New sources start from a copy of the last existing line. With no entry counted there is
    // nothing to copy, and the loop at the end fills the entries instead.
    if (n >= 1 && nb > n) {
        for (int r = n + 1; r <= nb; ++r) {
            rec.DataUnif[r - 1] = rec.DataUnif[n - 1];
            // Opens a gap by moving later entries up, from the end backwards so that none is
            // overwritten before it is copied. Going from one normal source to three with one
            // backup, 1,3 becomes 1,9,3 and then 1,9,9,3.
            if (backupExists || !normal)
                for (int e = 11; e >= base + r; --e)
                    tab.TypColArr.set(e + 1, tab.TypColArr.at(e));
            tab.TypColArr.set(base + r, added);
        }
        // Added normal columns push the backup columns to the right, and their associated circuits
        // must follow. Added backup columns come last and move nothing.
        if (normal)
            renumberIncomingAssociated(n, nb - n);
    } else if (nb < n) {
        // Removes from the highest source down, so the places of those still to be removed don't
        // shift. With one source left of three, 1,1,1,3 becomes 1,1,3 and then 1,3.
        for (int r = n; r >= nb + 1; --r) {
            rec.DataUnif[r - 1] = TCirDataUnif{};
            if (backupExists || !normal) {
                for (int e = base + r; e < 12; ++e)
                    tab.TypColArr.set(e, tab.TypColArr.at(e + 1));
                tab.TypColArr.set(12, 0);
            } else {
                tab.TypColArr.set(base + r, 0);
            }
        }
        if (normal) {
            // The deletion must come before the renumbering. Going from 3 columns to 1, circuits
            // on 2 and 3 are deleted and one on 4 moves to 2; the other way round, the moved one
            // would fall in the range deleted.
            deleteIncomingAssociated(nb, n);
            renumberIncomingAssociated(n, nb - n);
        } else {
            deleteIncomingAssociated(base, 12);
        }
    }
    const TSymbolLine model = Bib().ArrivGen();
    for (int r = 1; r <= nb; ++r) {
        const int i = ++position;
        // There are 12 entries in all; sources beyond them get no entry and no line.
        if (i > 12)
            break;
        TCirDataUnif& unif = rec.DataUnif[r - 1];
        TSymbolLine line = TSymbolLine::From(unif.Symboles);
        const uint8_t entry = tab.TypColArr.at(i);
        // A copied line isn't empty, so it is the entry's bit 8 that gets it rebuilt for its new
        // source.
        if (LineEmpty(line) || (entry & 8)) {
            uint8_t flags = entry;
            BuildArriveeLine(normal ? 1 : 3, normal ? kColNormale : kColSecours, flags, line, model);
            line.To(unif.Symboles);
            unif.WfStPage &= uint8_t(~8u);
        }
        // Written for every source, rebuilt or not: this drops bit 8 from the entry, so the next
        // pass leaves the line alone.
        tab.TypColArr.set(i, plain);
    }
}

// Normalises the incoming side of the current distribution: which columns exist, which side each
// belongs to and what symbols it shows. i runs through both sides as the last column used, so the
// normal supply is handled first and the backup follows it.
void TBoardDiagram::MajArrivees()
{
    // A full copy, compared byte by byte at the end to find out whether the record has to be
    // written.
    const TTRec before = Doc.DonDist;
    const bool modified = Doc.AffModified();
    const QString name = Doc.FCurDistrib.FName;
    bool undoOpen = false;
    // May be called more than once but opens a single step, and none when LeavesProject is set;
    // undoOpen then tells whether there is a step to end.
    const auto openUndo = [&] {
        if (!undoOpen && !LeavesProject) {
            Doc.BeginUndo(QStringLiteral("Arrivées ") + name);
            undoOpen = true;
        }
    };
    // A trunking has one incoming column, marked 4 in its first entry.
    if (!currentIsTab()) {
        TRecKan& kan = Doc.DonDist.Kan;
        TSymbolLine line = TSymbolLine::From(kan.DataUnif.Symboles);
        if (LineEmpty(line) || (kan.DataUnif.WfStPage & 8)) {
            uint8_t flags = 4;
            BuildArriveeLine(4, kColKan, flags, line, Bib().ArrivKan());
            line.To(kan.DataUnif.Symboles);
            kan.DataUnif.WfStPage &= uint8_t(~8u);
        }
        kan.TypColArr.set(1, 4);
    } else {
        TRecTab& tab = Doc.DonDist.Tab;
        const bool transfo = Doc.CurTabIdx().TypeDist == kColTransfo;
        // 1. The entries of each side.
        int normals = 0, backups = 0;
        for (int e = 1; e <= 12; ++e) {
            // Masking with 3 drops the rebuild bit, so 9 still counts as normal and 11 as backup.
            // An entry of 2, one column for both supplies, counts for neither side.
            const uint8_t side = tab.TypColArr.at(e) & 3;
            normals += side == 1;
            backups += side == 3;
        }
        const QString amontN = tab.TabData.CircAmontN.text(), amontS = tab.TabData.CircAmontS.text();
        const TSourceData* normal = Doc.SourceNormale();
        // Stays null when the project has no backup, which rules out the backup source branch
        // below even if a name is still stored.
        const TSourceData* backup = Doc.SecoursExiste() ? Doc.SourceSecours() : nullptr;
        int i = 0;
        // Associated circuits deleted or renumbered by this normalisation change inside one undo step.
        openUndo();
        // 2. Fed by the normal supply.
        if (normal && !normal->FData.Repere.isEmpty() && Same(amontN, normal->FData.Repere.text())) {
            rebuildSourceLines(tab, true, i, normals);
        } else if (!amontN.isEmpty()) {
            // 3. Fed by a circuit.
            ++i;
            // The same circuit on both sides gives one column of mode 2; a different or empty
            // backup name gives the normal side a column of its own, mode 1.
            const bool separate = !Same(amontS, amontN);
            TSymbolLine line = TSymbolLine::From(tab.DataUnifN.Symboles);
            // Any of three things causes a build: an empty line, the bit in the stored block or
            // the bit in the entry. Otherwise the line is kept as it stands.
            if (LineEmpty(line) || (tab.DataUnifN.WfStPage & 8) || (i <= 12 && (tab.TypColArr.at(i) & 8))) {
                uint8_t flags = uint8_t(separate ? 1 : 2);
                BuildArriveeLine(separate ? 1 : 2, transfo ? kColTransfo : kColTab, flags, line,
                                 transfo ? Bib().ArrivTransfo() : Bib().ArrivTab());
                line.To(tab.DataUnifN.Symboles);
                tab.DataUnifN.WfStPage &= uint8_t(~8u);
            }
            if (i <= 12)
                tab.TypColArr.set(i, separate ? 1 : 2);
        }
        // 4. Fed by the backup supply.
        if (backup && !backup->FData.Repere.isEmpty() && Same(amontS, backup->FData.Repere.text())) {
            rebuildSourceLines(tab, false, i, backups);
        } else if (!amontS.isEmpty() && !Same(amontS, amontN)) {
            // 5. Fed by a backup circuit.
            ++i;
            TSymbolLine line = TSymbolLine::From(tab.DataUnifS.Symboles);
            if (LineEmpty(line) || (tab.DataUnifS.WfStPage & 8) || (i <= 12 && (tab.TypColArr.at(i) & 8))) {
                uint8_t flags = 3;
                BuildArriveeLine(3, transfo ? kColTransfo : kColTab, flags, line,
                                 transfo ? Bib().ArrivTransfo() : Bib().ArrivTab());
                line.To(tab.DataUnifS.Symboles);
                tab.DataUnifS.WfStPage &= uint8_t(~8u);
            }
            if (i <= 12)
                tab.TypColArr.set(i, 3);
        }
        // 6. The entries after the last column, and their associated circuits.
        for (int e = i + 1; e <= 12; ++e)
            if (tab.TypColArr.at(e) & 3)
                tab.TypColArr.set(e, 0);
        // i is now the last valid column. This comes after the renumbering, so a circuit already
        // moved back to a column that still exists is kept.
        deleteIncomingAssociated(i, 12);
    }
    // An unchanged record isn't written.
    if (!LeavesProject && std::memcmp(&before, &Doc.DonDist, sizeof(TTRec)) != 0) {
        openUndo();
        Doc.EcritTabKan(name, Doc.DonDist);
    }
    if (undoOpen)
        Doc.EndUndo();
    // Puts back the mark as it was on entry, so normalising a diagram doesn't by itself mark the
    // project as modified.
    Doc.SetAffModified(modified);
}

// ---------------------------------------------------------------- columns

int TBoardDiagram::Tab2SymbScr(TUnifCirs& target, int numArrivee, bool withAsso)
{
    (void)numArrivee;
    // Noted before the first column is added, since the count is no longer 0 afterwards. An empty
    // target gets columns appended; one with columns has them replaced from the start while they
    // last.
    const bool fresh = target.Count() == 0;
    FNbIdxArr = 0;
    const QString name = Doc.FCurDistrib.FName;
    const uint16_t distNo = uint16_t(Doc.CurTabIdx().IdxDist);
    // Plain incoming columns carry the distribution's own number, not a circuit's, and are
    // complete at once, so LoadCir has nothing to read for them. noArrSymboles is the column's
    // place counted from 1.
    const auto place = [&](TUserData& col) {
        col.Name = name.left(25);
        col.wNoCir = distNo;
        col.IsLoaded = true;
        col.noArrSymboles = uint8_t(FNbIdxArr + 1);
        col.CirArrivee = true;
        if (fresh || FNbIdxArr >= target.Count())
            target.Add();
        target.SetItems(FNbIdxArr, col);
        ++FNbIdxArr;
    };
    // Gives a source one column for each of its lines.
    const auto sourceColumns = [&](const TSourceData* src, uint8_t kind, uint8_t mode) {
        if (!src)
            return;
        const TRecSource& rec = src->FData;
        for (int r = 1; r <= std::clamp<int>(rec.NbSources, 1, 6); ++r) {
            TUserData col;
            col.TypR = kind;
            col.ModeCir = mode;
            col.cEtat = rec.ARecalculer ? 2 : 0;
            col.ColLine = TSymbolLine::From(rec.DataUnif[r - 1].Symboles);
            DecodeDataUnif(col, rec.DataUnif[r - 1], rec.Img[r - 1]);
            col.CirAmont = rec.Repere.text();
            col.isLocked = rec.Verrou;
            // Counts within the source, while place numbers across both sides: after two normal
            // columns, the first backup column has 1 here and 3 in noArrSymboles.
            col.noArriveeRelatif = uint8_t(r);
            // The columns of one source share its identifier, so the line number is added to tell
            // them apart.
            col.CirGUID = rec.GUID.text() + QString::number(r);
            col.CirColor = GetColColor(col.cEtat, mode, 0);
            place(col);
        }
    };
    // Makes the single column of a board or trunking fed by a circuit. An error code of the
    // distribution wins over the feeder's own state, and a feeder that can't be read gives state
    // 16. The column shows the feeder's lock, and none when there is no feeder.
    const auto feederColumn = [&](const QString& feeder, const TCirDataUnif& unif, const TInsertImg& img, uint8_t mode,
                                  uint8_t kind, uint8_t errone, const QString& guid, bool colour) {
        TRecCir fed{};
        const bool exists = Doc.LitCir(feeder, fed);
        TUserData col;
        col.TypR = kind;
        col.ModeCir = mode;
        col.cEtat = errone ? errone : (exists ? fed.DataResult.EtatCir : uint8_t(16));
        col.ColLine = TSymbolLine::From(unif.Symboles);
        DecodeDataUnif(col, unif, img);
        col.CirAmont = feeder;
        col.isLocked = exists && fed.DataSais.Verrou;
        col.noArriveeRelatif = 1;
        col.CirGUID = guid;
        col.CirColor = colour ? GetColColor(col.cEtat, mode, 0) : 0;
        place(col);
        return exists;
    };
    if (!currentIsTab()) {
        const TRecKan& kan = Doc.DonDist.Kan;
        feederColumn(kan.KanData.CircAmontKan.text(), kan.DataUnif, kan.Img, kan.HorsData.ModeKan, kColKan,
                     kan.HorsData.ErroneKan, kan.KanEx.GUID.text(), true);
    } else {
        const TRecTab& tab = Doc.DonDist.Tab;
        const uint8_t kind = Doc.CurTabIdx().TypeDist == kColTransfo ? kColTransfo : kColTab;
        const QString amontN = tab.TabData.CircAmontN.text(), amontS = tab.TabData.CircAmontS.text();
        const TSourceData* normal = Doc.SourceNormale();
        const TSourceData* backup = Doc.SecoursExiste() ? Doc.SourceSecours() : nullptr;
        const uint8_t modeTab = tab.HorsData.ModeTab;
        if (normal && !normal->FData.Repere.isEmpty() && Same(amontN, normal->FData.Repere.text())) {
            sourceColumns(normal, kColNormale, 1);
        } else if (!amontN.isEmpty() && (modeTab == 1 || modeTab == 2)) {
            // Two separate supplies turn the shared mode 2 into 1 for this column, as the backup
            // then gets a column of its own.
            const uint8_t mode = NetSSepares(Doc.DonDist) ? 1 : modeTab;
            feederColumn(amontN, tab.DataUnifN, tab.ImgN, mode, kind, tab.HorsData.ErroneTab,
                         tab.TabEx.GUID.text() + QString::number(mode), ShownView);
        }
        if (backup && !backup->FData.Repere.isEmpty() && Same(amontS, backup->FData.Repere.text())) {
            // Placed after the normal columns, which matches the order of the entries set by
            // MajArrivees.
            sourceColumns(backup, kColSecours, 3);
        } else if (backup && !amontS.isEmpty() && (modeTab == 3 || (modeTab == 2 && !Same(amontN, amontS)))) {
            TRecCir fed{};
            // Unlike the normal side, a backup feeder that can't be read gets no column at all.
            if (Doc.LitCir(amontS, fed))
                feederColumn(amontS, tab.DataUnifS, tab.ImgN, 3, kind, tab.HorsData.ErroneTab,
                             tab.TabEx.GUID.text() + QStringLiteral("3"), true);
        }
    }
    if (withAsso) {
        std::vector<uint16_t> incoming = Doc.CircuitsAsso().GetCirAssoTabArr(true, name);
        // Frozen before the insertions, because FNbIdxArr grows with each associated circuit
        // placed below.
        const int plainColumns = FNbIdxArr;
        for (const uint16_t no : incoming) {
            const TIdx* idx = Doc.CircuitsAsso().GetIdx(int(no) - kAssocCirBase);
            if (!idx)
                continue;
            // A column number outside the diagram goes to the nearest column: 5 with three columns
            // becomes 3, and 0 becomes 1.
            const int k = std::clamp<int>(idx->Cir.ModeCir, 1, std::max(1, plainColumns));
            // The plain incoming column k, and where the associated circuit stands beside it.
            int at = 0, seen = 0;
            // Counts plain columns only and starts afresh for each circuit, since earlier
            // insertions have moved the columns along.
            for (; at < FNbIdxArr; ++at) {
                const TUserData& c = target.At(at);
                if (!c.IsAssociated() && ++seen == k)
                    break;
            }
            const int8_t pos = idx->Cir.PosCirAss;
            int insert = at;
            // A position of 0 or less starts at the left of the column, a higher one at its right,
            // and the circuits already placed are compared so that positions rise from left to
            // right. With -1 already there, a 0 goes between it and the column.
            if (pos <= 0) {
                while (insert > 0 && target.At(insert - 1).IsAssociated()) {
                    const TIdx* other = Doc.CircuitsAsso().GetIdx(int(target.At(insert - 1).wNoCir) - kAssocCirBase);
                    if (other && other->Cir.PosCirAss > pos)
                        --insert;
                    else
                        break;
                }
            } else {
                insert = at + 1;
                while (insert < FNbIdxArr && target.At(insert).IsAssociated()) {
                    const TIdx* other = Doc.CircuitsAsso().GetIdx(int(target.At(insert).wNoCir) - kAssocCirBase);
                    if (other && other->Cir.PosCirAss < pos)
                        ++insert;
                    else
                        break;
                }
            }
            // Only part of the column is filled and IsLoaded isn't set, so LoadCir still reads the
            // associated circuit's record on first use.
            TUserData col;
            col.wNoCir = no;
            col.TypR = idx->Recept;
            col.Name = idx->Repere.text();
            col.noArrSymboles = uint8_t(k);
            col.CirArrivee = true;
            // Takes the state of the column it stands beside, read before the insertion because
            // that may shift the column away from index at.
            col.cEtat = at < FNbIdxArr ? target.At(at).cEtat : 0;
            col.ModeCir = currentIsTab() ? Doc.DonDist.Tab.TypColArr.at(std::clamp(k, 1, 12)) : 4;
            col.CirGUID = idx->GUID.text();
            col.CirColor = GetColColor(col.cEtat, col.ModeCir, no);
            if (FNbIdxArr < target.Count() && !fresh)
                target.Insert(insert, col);
            else
                target.Insert(insert, col);
            ++FNbIdxArr;
        }
    }
    return FNbIdxArr;
}

// Strict order for sorting outgoing columns, where numbers above kMaxCirNumber are associated
// circuits. An associated circuit sorts at the place of its parent circuit. If circuit 5 comes
// before circuit 3 and 3 has an associated circuit at position 0, the result is 5, the associated
// one, then 3.
bool TBoardDiagram::columnOrderLess(int a, int b) const
{
    // The order is the place in the sorted table, read from 1. A number not in the table, such as
    // a parent that isn't found, comes after all the others.
    const auto order = [this](int n) {
        for (int i = 1; i <= wTabTriJdb && i < int(TabTriJdb.size()); ++i)
            if (TabTriJdb[size_t(i)] == n)
                return i;
        return wTabTriJdb + 1;
    };
    const auto parentOf = [this](int assoNo) {
        const TIdx* idx = Doc.CircuitsAsso().GetIdx(assoNo - kAssocCirBase);
        return idx ? Doc.Circuits().NoItem(idx->Cir.RepAval.text(), Doc.FCurDistrib.FName) : 0;
    };
    const auto posAss = [this](int assoNo) {
        const TIdx* idx = Doc.CircuitsAsso().GetIdx(assoNo - kAssocCirBase);
        return idx ? int(idx->Cir.PosCirAss) : 0;
    };
    const bool aAsso = a > kMaxCirNumber, bAsso = b > kMaxCirNumber;
    if (!aAsso && !bAsso)
        return order(a) < order(b);
    if (aAsso && bAsso) {
        const int pa = parentOf(a), pb = parentOf(b);
        if (pa != pb)
            return order(pa) < order(pb);
        if (posAss(a) != posAss(b))
            return posAss(a) < posAss(b);
        // Circuits with the same parent and position fall back on their numbers, so two different
        // ones don't compare as equal.
        return a < b;
    }
    const int circuit = aAsso ? b : a, asso = aAsso ? a : b;
    const int parent = parentOf(asso);
    // Beside another circuit than its own, the associated circuit is compared as if it were its
    // parent.
    if (parent != circuit) {
        const bool less = order(circuit) < order(parent);
        return aAsso ? !less : less;
    }
    // A circuit and its own associated circuit.
    const bool assoFirst = posAss(asso) < 1;
    return aAsso ? assoFirst : !assoFirst;
}

// Rewrites the rows so that row k holds column k + 1; both circuit datasets get the same rows in
// the same order.
void TBoardDiagram::fillDatasets(int previousRows)
{
    if (FerDSPref) {
        FerDSPref->EmptyTable();
        FerDSPref->SetRec(-1, &Doc.FOptGen, sizeof(Doc.FOptGen));
    }
    if (!FerDSCirs || !FerDSCirConf)
        return;
    FerDSCirs->EmptyTable();
    FerDSCirConf->EmptyTable();
    // Refills as many rows as there were, at least the incoming columns and at most the columns
    // that exist: 10 former rows, 3 incoming and 8 columns give 8.
    const int rows = std::min(SymbScr.Count(), std::max(previousRows, FNbIdxArr));
    for (int k = 0; k < rows; ++k) {
        TRecCir rec{};
        GetCurrentCir(k + 1, rec);
        SetCirRec(*FerDSCirs, -1, rec);
        SetCirConfRec(*FerDSCirConf, -1, rec);
    }
}

// Mirrors the board or trunking record, then the sources, into their datasets. It must follow
// every change to them, which is why SetCurrentCir ends with it for incoming columns.
void TBoardDiagram::refreshDistributionDataset()
{
    TJvKprFerDataset* ds = currentIsTab() ? FerDSTabs.get() : FerDSKans.get();
    if (!ds)
        return;
    ds->EmptyTable();
    if (currentIsTab())
        ds->SetRec(-1, &Doc.DonDist.Tab, sizeof(TRecTab));
    else
        ds->SetRec(-1, &Doc.DonDist.Kan, sizeof(TRecKan));
    if (FerDSSource) {
        FerDSSource->EmptyTable();
        // An absent source still gets a blank row, so the normal source is always the first row
        // and the backup the second.
        TRecSource none{};
        FerDSSource->SetRec(-1, Doc.SourceNormale() ? &Doc.SourceNormale()->FData : &none, sizeof(TRecSource));
        FerDSSource->SetRec(-1, Doc.SourceSecours() ? &Doc.SourceSecours()->FData : &none, sizeof(TRecSource));
    }
}

// Rebuilds the target's columns, the incoming ones first. The datasets of circuit texts belong to
// SymbScr, so they are filled only when that is the target. The result is the number of incoming
// columns, not of all columns.
int TBoardDiagram::BuildDistrib(const QString& name, TUnifCirs& target)
{
    const int previousRows = FerDSCirs ? FerDSCirs->RecordCount() : 0;
    // 1. The incoming columns.
    target.Clear();
    Tab2SymbScr(target, 0, true);
    // 2. The associated circuits of the outgoing side and the circuits in diagram order.
    const std::vector<uint16_t> outgoing = Doc.CircuitsAsso().GetCirAssoTabArr(false, name);
    TabTriJdb.clear();
    wTabTriJdb = Doc.Circuits().TriCircuit(name, TabTriJdb);
    // A loop among the busbars makes the order meaningless: the flag is taken down for the next
    // sort and the count set to 0, so no circuit of this distribution gets a column, only the
    // associated ones.
    if (Doc.Circuits().FbBoucleJdb) {
        Doc.Circuits().FbBoucleJdb = false;
        qCWarning(lcDiagrams).noquote() << QStringLiteral("Boucle de jeux de barres dans %1").arg(name);
        wTabTriJdb = 0;
    }
    // 3. Associated circuits and circuits, in column order.
    std::vector<int> items(outgoing.begin(), outgoing.end());
    for (int i = 1; i <= wTabTriJdb && i < int(TabTriJdb.size()); ++i)
        items.push_back(TabTriJdb[size_t(i)]);
    // The table already gives the circuits in order, so sorting is needed only to work the
    // associated circuits in among them.
    if (!outgoing.empty())
        std::stable_sort(items.begin(), items.end(), [this](int a, int b) { return columnOrderLess(a, b); });
    // 4. One column per item, completed when first used.
    for (const int n : items) {
        const TIdx* idx =
            n > kMaxCirNumber ? Doc.CircuitsAsso().GetIdx(n - kAssocCirBase) : Doc.Circuits().GetIdx(n);
        if (!idx)
            continue;
        // Just what the index holds; reading every record here isn't needed, as LoadCir does it
        // column by column.
        TUserData col;
        col.wNoCir = uint16_t(n);
        col.Name = idx->Repere.text();
        col.TypR = idx->Recept;
        col.CirGUID = idx->GUID.text();
        target.SetItems(target.Add(), col);
    }
    // 5. The datasets of the texts.
    if (&target == &SymbScr)
        fillDatasets(previousRows);
    // 6. The distribution's dataset.
    refreshDistributionDataset();
    return FNbIdxArr;
}

// The order matters: the circuits are sorted first if asked, then the incoming side is normalised,
// because the columns are built from the lines and column numbers that this step writes. Without a
// distribution name nothing is built, but the model still counts as up to date.
void TBoardDiagram::BuildDonDist(bool buildUser)
{
    const QString name = Doc.FCurDistrib.FName;
    if (!name.isEmpty()) {
        if (SortProjectCircuits)
            TriCirsSuivantSchema(Doc, QString());
        MajArrivees();
        if (buildUser)
            FNbIdxArr = BuildDistrib(name, SymbScr);
    }
    FUptoDate = true;
}

// Completes one column, numbered from 1, on first use. Columns out of range, already loaded or
// plain incoming are left as they are.
void TBoardDiagram::LoadCir(int absCol)
{
    if (absCol < 1 || absCol > SymbScr.Count())
        return;
    // Works on a copy, which is put back only at the end, so a circuit that can't be read leaves
    // the column untouched.
    TUserData col = SymbScr.GetItems(absCol - 1);
    if (col.IsLoaded || (col.CirArrivee && !col.IsAssociated() && col.wNoCir != 0 && absCol <= FNbIdxArr))
        return;
    TRecCir rec{};
    const bool read = col.IsAssociated() ? Doc.LitCirAss(col.wNoCir - kAssocCirBase, rec) : Doc.LitCir(col.wNoCir, rec);
    // 1. The circuits dataset gets the column's record.
    if (FerDSCirs && read) {
        // Rows must match columns, so the missing ones before this column are added first. With 4
        // rows and column 7, rows for columns 5 and 6 are added, and column 7 then goes in at the
        // end.
        while (FerDSCirs->RecordCount() < absCol - 1) {
            TRecCir other{};
            GetCurrentCir(FerDSCirs->RecordCount() + 1, other);
            SetCirRec(*FerDSCirs, -1, other);
            if (FerDSCirConf)
                SetCirConfRec(*FerDSCirConf, -1, other);
        }
        SetCirRec(*FerDSCirs, FerDSCirs->RecordCount() < absCol ? -1 : absCol - 1, rec);
        if (FerDSCirConf)
            SetCirConfRec(*FerDSCirConf, FerDSCirConf->RecordCount() < absCol ? -1 : absCol - 1, rec);
    }
    // 2. A circuit that cannot be read leaves its column unloaded.
    if (!read)
        return;
    // 3. Loaded.
    col.IsLoaded = true;
    col.Name = rec.DataSais.RepCir.text();
    col.cEtat = rec.DataResult.EtatCir;
    // 4. The removed symbols: a busbar connection takes those of the circuit it feeds.
    QString retires;
    if (rec.DataSais.TypRecepteur == 11 && !rec.DataSais.JdbAmont.isEmpty()) {
        const int fed = SymbScr.IndexOf(rec.CtrlX2.RepAval.text());
        if (fed > 0) {
            TUserData other = SymbScr.GetItems(fed);
            // The fed circuit's removed symbols are worked out once and kept in its own column, so
            // other connections to the same circuit can reuse them.
            if (other.CompressionSymboles.isEmpty()) {
                TRecCir feeder{};
                if (Doc.LitCir(other.wNoCir, feeder)) {
                    QString r;
                    if (Dao().BuildCir(feeder, currentIsTab(), r, false)) {
                        other.CompressionSymboles = r.left(10);
                        SymbScr.SetItems(fed, other);
                    }
                }
            }
            retires = other.CompressionSymboles;
        }
    }
    if (retires.isEmpty())
        retires = col.CompressionSymboles;
    // 5. The line checked; a change is written without marking the project modified.
    if (Dao().BuildCir(rec, currentIsTab(), retires, false)) {
        col.CompressionSymboles = retires.left(10);
        const bool modified = Doc.AffModified();
        if (col.IsAssociated())
            Doc.EcritCirAss(col.wNoCir - kAssocCirBase, rec);
        else
            Doc.EcritCir(col.wNoCir, rec, false, nullptr);
        Doc.SetAffModified(modified);
        // The row written in step 1 holds the record as it was before the check, so it is replaced
        // with the checked one.
        if (FerDSCirs)
            SetCirRec(*FerDSCirs, absCol - 1, rec);
    }
    // 6. Colour, then the column from the circuit.
    col.CirColor = GetColColor(col.cEtat, col.ModeCir, col.wNoCir);
    // Must follow the check, so that the column shows the line as corrected.
    UpdateColFromCir(col, rec);
    SymbScr.SetItems(absCol - 1, col);
}

// Makes LoadCir read the circuits and associated circuits again on next use. It passes over plain
// incoming columns, which are filled by Tab2SymbScr instead.
void TBoardDiagram::SetUnloadSymbScr()
{
    for (int i = 0; i < SymbScr.Count(); ++i)
        SymbScr.At(i).IsLoaded = false;
}

// Turns a column number into the number its column carries. nulRow receives the absolute column
// and isSchemArr tells whether it is an incoming one. For a plain incoming column num becomes the
// distribution's number, and outside the diagram it becomes 0.
void TBoardDiagram::Col2Cir(int& num, int& nulRow, bool& isSchemArr) const
{
    if (num == 0) {
        if (SymbScr.Count() == 0) {
            // With no columns at all, 0 asks for the number a new circuit would take: 13 when the
            // project has 12. The other two results are left unchanged.
            num = Doc.Circuits().Count() + 1;
            return;
        }
        num = ActiveCol;
    }
    const int a = GetAbsCol(num);
    nulRow = a;
    isSchemArr = a >= 1 && a <= FNbIdxArr;
    num = a >= 1 && a <= SymbScr.Count() ? SymbScr.At(a - 1).wNoCir : 0;
}

// Reads the full record behind a column, 0 meaning the active one. It returns 1 outside the range
// and 0 otherwise. A 0 doesn't prove that a record was read: rec is blanked first and stays blank
// for a column past the last one or a missing source.
int32_t TBoardDiagram::GetCurrentCir(int num, TRecCir& rec)
{
    rec = TRecCir{};
    const int a = GetAbsCol(num == 0 ? ActiveCol : num);
    const int last = Doc.CircuitsAsso().Count() + Doc.Circuits().Count() + FNbIdxArr + 1;
    if (a < 1 || a > last)
        return 1;
    if (a > SymbScr.Count())
        return 0;
    const TUserData& col = SymbScr.At(a - 1);
    // Associated circuits have their own record even among the incoming columns, so they are told
    // apart before the column's kind is looked at.
    if (a > FNbIdxArr || col.IsAssociated()) {
        if (col.IsAssociated())
            Doc.LitCirAss(col.wNoCir - kAssocCirBase, rec);
        else
            Doc.LitCir(col.wNoCir, rec);
        return 0;
    }
    switch (col.TypR) {
    case kColTab:
    case kColTransfo:
        // A plain incoming column has no circuit record of its own; one is put together from the
        // board, the trunking or the source.
        Tab2Cir(Doc, Doc.DonDist.Tab, rec, col.noArrSymboles, true);
        break;
    case kColKan:
        Kan2Cir(Doc, Doc.DonDist.Kan, rec, 1);
        break;
    case kColSecours:
    case kColNormale: {
        const TSourceData* src = col.TypR == kColNormale ? Doc.SourceNormale() : Doc.SourceSecours();
        if (src)
            Gen2Cir(Doc, src->FData, rec, Doc.DonDist.Tab, col.noArrSymboles);
        break;
    }
    default:
        break;
    }
    return 0;
}

// Switches the page break before or after the column's record is known to be readable, and returns
// false when it isn't or the column is out of range. A page break and blank pages exclude each
// other.
bool TBoardDiagram::TogglePageBreak(int col)
{
    TRecCir rec{};
    if (col < 1 || col > SymbScr.Count() || GetCurrentCir(col, rec) != 0)
        return false;
    TUserData& column = SymbScr.At(col - 1);
    uint8_t& wf = rec.DataUnif.WfStPage;
    wf ^= 1u;
    column.IsTxt ^= kTxtPageBreak;
    if (wf & 1u) {
        // Clears bit 4 and the high four bits, which hold the blank page count. A value of 0x24,
        // two blank pages, becomes 0x25 with the break and then 0x01.
        wf &= uint8_t(~0xF4u);
        column.IsTxt &= uint16_t(~kTxtBlankPages);
        column.NbPagesBlanches = 0;
    }
    SetCurrentCir(col, rec);
    return true;
}

bool TBoardDiagram::HasBlankPages(int col)
{
    TRecCir rec{};
    return col >= 1 && col <= SymbScr.Count() && GetCurrentCir(col, rec) == 0 && (rec.DataUnif.WfStPage & 4u);
}

// Adds count blank pages, or takes them away if the column has some; in that case count isn't
// used. To change the number, the pages must be removed and added again.
bool TBoardDiagram::ToggleBlankPages(int col, int count)
{
    TRecCir rec{};
    if (col < 1 || col > SymbScr.Count() || GetCurrentCir(col, rec) != 0)
        return false;
    uint8_t& wf = rec.DataUnif.WfStPage;
    const bool had = wf & 4u;
    // The count is stored in four bits, so 15 is the most it can hold.
    count = std::clamp(count, 0, 15);
    // Nothing to add and nothing to remove is a success, and no record is written.
    if (!had && count == 0)
        return true;
    TUserData& column = SymbScr.At(col - 1);
    wf ^= 4u;
    column.IsTxt ^= kTxtBlankPages;
    if (wf & 4u) {
        // Blank pages replace a page break. With 3 pages, 0x01 becomes 0x05, then 0x04, and 0x34
        // once the count is in the high bits.
        wf &= uint8_t(~1u);
        column.IsTxt &= uint16_t(~kTxtPageBreak);
        column.NbPagesBlanches = count;
        wf = uint8_t((wf & 0x0Fu) | (count << 4));
    } else {
        wf &= 0x0Fu;
        column.NbPagesBlanches = 0;
    }
    SetCurrentCir(col, rec);
    return true;
}

// Counterpart of GetCurrentCir, with the same numbering and results: 1 outside the range, and 0
// with nothing written for a number in range that has no column yet.
int32_t TBoardDiagram::SetCurrentCir(int num, const TRecCir& rec)
{
    const int a = GetAbsCol(num == 0 ? ActiveCol : num);
    const int last = Doc.CircuitsAsso().Count() + Doc.Circuits().Count() + FNbIdxArr + 1;
    if (a < 1 || a > last)
        return 1;
    if (a > SymbScr.Count())
        return 0;
    const TUserData& col = SymbScr.At(a - 1);
    if (a > FNbIdxArr || col.IsAssociated()) {
        if (col.IsAssociated())
            Doc.EcritCirAss(col.wNoCir - kAssocCirBase, rec);
        else
            Doc.EcritCir(col.wNoCir, rec, false, nullptr);
        return 0;
    }
    const QString name = Doc.FCurDistrib.FName;
    switch (col.TypR) {
    case kColKan:
        Cir2Kan(Doc, Doc.DonDist.Kan, rec, 1);
        Doc.EcritTabKan(name, Doc.DonDist);
        break;
    case kColSecours:
    case kColNormale: {
        const bool normal = col.TypR == kColNormale;
        if (TSourceData* src = normal ? Doc.SourceNormale() : Doc.SourceSecours()) {
            // Takes the number within the source together with the side, not the column's place in
            // the diagram.
            Cir2Gen(Doc, src->FData, rec, Doc.DonDist.Tab, col.noArriveeRelatif, normal);
            // The conversion is given both the board and the source, so both are written back.
            Doc.EcritTabKan(name, Doc.DonDist);
            Doc.EcritSource(normal);
        }
        break;
    }
    default:
        // Boards and transformer boards come here, as does any kind not named above.
        Cir2Tab(Doc, Doc.DonDist.Tab, rec, col.noArrSymboles, true);
        Doc.EcritTabKan(name, Doc.DonDist);
        break;
    }
    // Only incoming columns get this far; circuits and associated circuits have returned, as
    // writing them leaves the distribution's record to one side.
    refreshDistributionDataset();
    return 0;
}

uint32_t TBoardDiagram::GetColColor(uint8_t state, uint8_t mode, int noCir)
{
    return ColumnColour(Doc, state, mode, noCir);
}

} // namespace fer

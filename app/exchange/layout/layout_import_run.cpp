/*
 * Carries the rows of a layout export, held in the grids of distributions, circuits and receivers,
 * into the project document. Run settles which circuit rows can be imported, writes the boards and
 * trunkings, then turns the circuit and receiver rows that remain into circuit records. Records
 * built this way wait in FBuilt and are written together; busbar names are then linked again and,
 * if configured, circuits the export did not bring are deleted. FAsks gathers the records named,
 * renamed or deleted, FCirsModifies the keys of what was imported, FLeftOut and FDataOk what was
 * refused. Steps consume the grids (a feeder's row is deleted once taken), so their order matters.
 */
#include "exchange/layout/layout_import_run.h"

#include "calcrules/earthing_systems.h"
#include "calcrules/tensions_vide.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "exchange/import_device_files.h"
#include "exchange/layout/layout_files.h"
#include "exchange/layout/implant_form_model.h"
#include "exchange/record_names.h"
#include "helpers/rec_array.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/style_record.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The conductor codes treated as three-phase, the same set as `three` in SpacPhaseFactor; the two
// must stay alike, since a SPAC line's receivers pass through both.
bool ThreePhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

// Receiver kinds whose circuit feeds a distribution instead of a load: BuildDistribution makes a
// trunking for 7, a transformer board for 9 and a plain board for 6. Such circuits are exempt from
// the consumption check and are deleted last.
bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

const QString kUpdate = QStringLiteral("Mise à jour");
const QString kCreate = QStringLiteral("Création");

} // namespace

// Weight of a use of conductors `u` on a line of conductors `c`. ImportTerminalCircuits sums the
// weighted currents and divides the total by 3, so 3 means "the full current on each phase". A
// phase-neutral use of 30 A on a three-phase line weighs 1 and ends as 30 / 3 = 10 A; a
// three-phase use of 30 A ends as 90 / 3 = 30 A.
double SpacPhaseFactor(uint8_t u, uint8_t c)
{
    const auto three = [](uint8_t x) { return (x >= 1 && x <= 4) || x == 7; };
    const auto phaseNeutral = [](uint8_t x) { return x == 5 || x == 6; };
    const auto twoPhase = [](uint8_t x) { return x == 8 || x == 9; };
    if (three(u))
        return 3;
    // One phase loaded: spread over the three phases of a three-phase line (1), carried whole when
    // the line is itself phase-neutral (3), √3 on a two-phase line.
    if (phaseNeutral(u)) {
        if (three(c))
            return 1;
        if (phaseNeutral(c))
            return 3;
        if (twoPhase(c))
            return std::sqrt(3.0);
        return 1;
    }
    // Between two phases: √3 on a three-phase line, so 30 A ends as 30 × √3 / 3 = 17.3 A a phase.
    // On a phase-neutral line neither test holds and the final 1 applies.
    if (twoPhase(u)) {
        if (three(c))
            return std::sqrt(3.0);
        if (twoPhase(c))
            return 3;
    }
    return 1;
}

// Combines the conductors a circuit has with those one more receiver needs, by table lookup.
// CheckImportedCircuits folds the receivers of a circuit through it one by one, starting from the
// circuit's own code.
TContenu MergeContenu(TContenu added, TContenu current)
{
    // The row is the current code and the column the added one: current 3 with added 5 reads
    // table[3][5] = 2. The order of the arguments matters, as the table is not symmetric: current
    // 0 with added 10 gives 10, current 10 with added 0 gives 0. Equal codes give themselves back,
    // which CheckImportedCircuits relies on for circuits without receivers.
    static const uint8_t table[12][12] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 1, 2, 1, 2, 2, 2, 7, 1, 1, 1, 1},
        {2, 2, 2, 2, 2, 2, 2, 7, 2, 2, 2, 2},   {3, 1, 2, 3, 4, 2, 4, 7, 3, 1, 3, 3},
        {4, 2, 4, 4, 4, 2, 4, 7, 4, 2, 4, 4},   {5, 2, 2, 2, 2, 5, 5, 7, 2, 2, 5, 5},
        {6, 2, 2, 4, 4, 5, 6, 7, 4, 2, 6, 6},   {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
        {8, 1, 2, 3, 4, 2, 4, 7, 8, 9, 8, 8},   {9, 1, 2, 1, 2, 2, 2, 7, 9, 9, 9, 9},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    };
    const int c = int(current), a = int(added);
    // Codes come from text cells converted without a check, so one outside the 12 rows and columns
    // must not index the table; the circuit then keeps what it had.
    if (c < 0 || c > 11 || a < 0 || a > 11)
        return current;
    return TContenu(table[c][a]);
}

// Picks the conductors that stand for all receivers of a circuit, called once per receiver with
// the choice so far in `f`, the line's conductors in `c` and the new receiver's in `a`. The first
// receiver is taken as it is; on a line that is not three-phase the last one wins.
TContenu ChooseReceiverContenu(TContenu f, TContenu c, TContenu a)
{
    if (f == TContenu::tcNeant || !ThreePhase(c))
        return a;
    if (a == f)
        return f;
    // On a three-phase line a smaller supply does not displace a three-phase one already chosen:
    // with f = 3, a = 5 leaves 3. The other way round, f = 5 then a = 3 falls through and gives 3,
    // so the order of the receivers does not hide a three-phase one.
    const int v = int(a);
    if (((v >= 5 && v <= 6) || (v >= 8 && v <= 11)) && ThreePhase(f))
        return f;
    return a;
}

// A unit factor of zero or less becomes 1, since lengths are divided by it.
TLayoutImportRun::TLayoutImportRun(TProjectDocument& doc, TLayoutGrids& grids, const TCfgImportImpl& cfg, bool byGuid,
                                   int unitFactor)
    : FDoc(doc), FGrids(grids), FCfg(cfg), FByGuid(byGuid), FUnit(unitFactor > 0 ? unitFactor : 1)
{
    FStyles = std::make_unique<TLayoutStyles>(doc);
    // Frequency codes handed to a consumption calculator made here; 1 stands in for a supply the
    // project does not have.
    uint8_t fN = 1, fS = 1;
    if (const TSourceData* n = doc.SourceNormale())
        fN = n->FData.Frequence;
    if (const TSourceData* s = doc.SourceSecours())
        fS = s->FData.Frequence;
    // The project's own calculator is shared when it has one. SetIB and ConsumptionText both work
    // through this object, and the second reads a value the object holds after a call, so one
    // calculator must serve the whole run.
    FPuisStd = doc.PuisStd ? doc.PuisStd : std::make_shared<TPuisStd>(&doc, fN, fS);
    // The labels of the receiver kinds, line k for kind k.
    FListeRecepteurs << QString();
    // The empty string added before the loop takes place 0, which makes value(10) the name of kind
    // 10. WriteCircuitWithStyle also uses the list to tell built-in styles, which bring no
    // associated circuits, from the project's own.
    for (int k = 1; k <= 12; ++k)
        FListeRecepteurs << TStyleDef::BuiltInStyleName(k, false);
}

TLayoutImportRun::~TLayoutImportRun() = default;

// Writes the consumption that gives the current `ib`, in the unit the record already uses. The
// unit comes from the text GetConsoText returns, the number from ConsoElec, so `rec` must hold a
// consumption in the wanted unit before the call.
QString TLayoutImportRun::ConsumptionText(const TRecCir& rec, double ib)
{
    // The unit of the circuit's consumption with the value to the thousandth
    // the 12-character field holds: a text rounded to the tenth would move
    // the current of a circuit of several receivers by up to a twentieth of
    // an ampere a receiver.
    const QString text = FPuisStd->GetConsoText(rec, ib);
    // Skips the leading digits, points and minus signs; what remains is the unit. "12.5kW" stops
    // at 4 and leaves "kW".
    qsizetype unit = 0;
    while (unit < text.size() &&
           (text[unit].isDigit() || text[unit] == QLatin1Char('.') || text[unit] == QLatin1Char('-')))
        ++unit;
    // ConsoElec takes no circuit: it is read right after GetConsoText because it speaks of the
    // circuit that call worked on.
    QString number = QString::number(FPuisStd->ConsoElec(), 'f', 3);
    // Drops trailing zeros and then the point: "12.500" becomes "12.5" and "12.000" becomes "12".
    // Testing for the point on each turn ends the loop once it is gone, so "100.000" stops at
    // "100" and not at "1".
    while (number.contains(QLatin1Char('.')) &&
           (number.endsWith(QLatin1Char('0')) || number.endsWith(QLatin1Char('.'))))
        number.chop(1);
    const QString suffix = text.mid(unit);
    // The number gives way to the unit, not the reverse: "1234567.891" with "kW" is cut to ten
    // characters and gives "1234567.89kW", twelve in all. Cutting the joined text alone could lose
    // the unit and change the magnitude.
    return (number.left(12 - int(suffix.size())) + suffix).left(12);
}

// Makes a fresh circuit of a style, by the host's factory when one is installed, else with plain
// defaults (one receiver, coefficients at 1, cosine 0.85). The result has no reference and no
// upstream board; the callers fill these in.
TRecCir TLayoutImportRun::NewCircuit(const QString& style)
{
    TRecCir rec{};
    if (const auto& make = LayoutImportHost().NewCircuitOfStyle) {
        rec = make(FDoc, style);
    } else {
        rec.DataSais.Style.setText(style.left(25));
        rec.DataSais.TypRecepteur = FStyles->Def().Style2TypRecepteur(style);
        rec.DataSais.NbRecept = 1;
        rec.DataSais.kUtil = rec.DataSais.KFoison = rec.DataSais.KSimult = 1.0f;
        rec.DataSais.CosPhi = 0.85f;
    }
    // A style that gives no receiver kind yields kind 5, the "Divers" kind used elsewhere in the
    // import.
    if (rec.DataSais.TypRecepteur == 0)
        rec.DataSais.TypRecepteur = 5;
    // The record tag repeats the receiver kind. Code that changes TypRecepteur after this call
    // must change tRec with it, as BuildDistribution and FindOrInitCircuit do.
    rec.DebR.tRec = rec.DataSais.TypRecepteur;
    return rec;
}

// Kind 1 is logged as an error and 0 as a warning; any other value is information.
void TLayoutImportRun::Log(const QString& ref, const QString& msg, int kind)
{
    FDoc.LogLine(ref, msg, kind == 1 ? mtError : kind == 0 ? mtWarning : mtInformation);
}

// Refuses one item of the export: logged as an error, kept in FLeftOut with its reference in
// front, and FDataOk cleared. The run itself goes on with the next item. An empty reference, used
// for faults met while reading, leaves the reason alone.
void TLayoutImportRun::LeaveOut(const QString& ref, const QString& why)
{
    Log(ref, why, 1);
    FLeftOut << (ref.isEmpty() ? why : ref + QStringLiteral(" : ") + why);
    FDataOk = false;
}

// Notes that the import names an existing record and what reference and GUID it will bear. The
// identity and old reference are read from the index item, so the call must come before the record
// or its index item is rewritten; afterwards the old name could no longer be told.
void TLayoutImportRun::AskOf(TCheckedKind kind, TAfrListItems& list, int index, const QString& name,
                             const QString& guid)
{
    // A position without an item records nothing.
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return;
    const TRecordRef from{kind, RecordIdentity(*item), item->Repere.text()};
    FAsks.Named.push_back(from);
    // Pushed even when the name stays the same; the new values are cut to the field sizes, 40 for
    // the GUID and kRefLength for the reference, as the records themselves will hold them.
    FAsks.Renamed.push_back({from, guid.trimmed().left(40), name.left(kRefLength)});
}

// The key under which FCirsModifies remembers a circuit. DeleteNotImportedCircuits rebuilds the
// key from the record with the same preference for the GUID; were the two to differ, an imported
// circuit would look like one the file did not bring and be deleted.
QString TLayoutImportRun::ImportedKey(const QString& reference, const QString& guid) const
{
    return FByGuid && !guid.trimmed().isEmpty() ? guid : reference;
}

// Writes an existing board back to its place, after a possible change of reference or GUID. The
// index item is brought up to date first, because the write that follows looks the board up by its
// reference.
void TLayoutImportRun::WriteBoard(int index, const TRecTab& rec)
{
    TAfrListItems& list = FDoc.TableauxItems();
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return;
    const QString name = rec.TabData.RepTab.text();
    TRecordStore store(FDoc);
    // The references are compared by SameRef and the GUIDs without regard to case; the index is
    // left alone when both still match. MajIdx and WriteRecord take a pointer to a record that is
    // not const, hence the copies of `rec`.
    if (!SameRef(item->Repere, name) || item->GUID.text().compare(rec.TabEx.GUID.text(), Qt::CaseInsensitive) != 0) {
        TRecTab copy = rec;
        store.MajIdx(list, index, item->IdxSeek, &copy);
    }
    // Written under its reference when that is its own; else (another
    // distribution before it bears that reference) at its place.
    if (list.NoItem(name) == index) {
        FDoc.EcritTabKan(name, TTRec::from(rec));
    } else {
        TRecTab copy = rec;
        store.WriteRecord(list, index, &copy);
    }
}

// The trunking counterpart of WriteBoard. EcritKan takes the position and not the reference, so
// two distributions of one name need no special case here.
void TLayoutImportRun::WriteTrunking(int index, const TRecKan& rec)
{
    TAfrListItems& list = FDoc.KanaPrefsItems();
    const TIdx* item = list.GetIdx(index);
    if (!item)
        return;
    if (!SameRef(item->Repere, rec.KanData.RepKan.text()) ||
        item->GUID.text().compare(rec.KanEx.GUID.text(), Qt::CaseInsensitive) != 0) {
        TRecKan copy = rec;
        TRecordStore(FDoc).MajIdx(list, index, item->IdxSeek, &copy);
    }
    FDoc.EcritKan(index, rec);
}

void TLayoutImportRun::Step(const QString& caption, int pos, int max)
{
    if (Progress)
        Progress(caption, pos, max);
}

// Asks whether to stop, and remembers a yes: once FStopped is set, AskAbort is not called again
// and each later call answers true. The loops of the import call it once per row and return false
// at once.
bool TLayoutImportRun::Aborted()
{
    FStopped = FStopped || (AskAbort && AskAbort());
    return FStopped;
}

// Shortens a reference to the length a record can hold and says so as a warning. Two long
// references that share their first kRefLength characters become one name from here on.
QString TLayoutImportRun::Cut(const QString& ref)
{
    if (ref.size() <= kRefLength)
        return ref;
    Log(ref,
        QStringLiteral("La longueur du repère (%1) est supérieure à la taille autorisée (%2). Le repère sera tronqué.")
                .arg(ref.size())
                .arg(kRefLength) +
            QStringLiteral(" -> ") + ref,
        0);
    return ref.left(kRefLength);
}

// Cuts the distribution's own name only. The names of its upstream circuits stay whole, because
// ImportDistributions compares them with grid rows that are not cut either; they are shortened
// where they are stored.
void TLayoutImportRun::CheckDistributionRefLength(TTableauImpl& t) { t.Tableau = Cut(t.Tableau); }

// Cuts the circuit's reference and its busbar's. The upstream board is left as read and is cut by
// the code that stores or looks it up.
void TLayoutImportRun::CheckCircuitRefLengths(TCirImpl& c)
{
    c.Circuit = Cut(c.Circuit);
    c.JdbAmont = Cut(c.JdbAmont);
}

// Position of a circuit in the project, counted from 1, or 0 when there is none. When matching by
// GUID the GUID is tried first, and a GUID the project does not know falls back to the reference,
// so a circuit drawn before it had that GUID is still found.
int TLayoutImportRun::FindCircuit(const QString& circuit, const QString& guid) const
{
    TListCircuits& list = FDoc.Circuits();
    if (FByGuid && !guid.isEmpty())
        if (const int g = list.NoItemByGUID(guid); g > 0)
            return g;
    return circuit.isEmpty() ? 0 : list.NoItem(circuit.left(kRefLength));
}

// As FindCircuit, among the boards: GUID first when enabled, then the cut reference, 0 for none.
int TLayoutImportRun::FindBoard(const QString& ref, const QString& guid) const
{
    TAfrListItems& list = FDoc.TableauxItems();
    if (FByGuid && !guid.isEmpty())
        if (const int g = list.NoItemByGUID(guid); g > 0)
            return g;
    return ref.isEmpty() ? 0 : list.NoItem(ref.left(kRefLength));
}

// As FindCircuit, among the trunkings.
int TLayoutImportRun::FindKan(const QString& ref, const QString& guid) const
{
    TAfrListItems& list = FDoc.KanaPrefsItems();
    if (FByGuid && !guid.isEmpty())
        if (const int g = list.NoItemByGUID(guid); g > 0)
            return g;
    return ref.isEmpty() ? 0 : list.NoItem(ref.left(kRefLength));
}

// Runs the whole import and tells whether it reached its end. False comes from an export without
// circuit rows, refused before the log is opened, or from an abort. An abort in the distribution
// or terminal step leaves the distributions already written in the project, while the circuits
// waiting in FBuilt are not written.
bool TLayoutImportRun::Run(const QString& fileName)
{
    if (FGrids.Cir.RowCount() == 0)
        return false;
    FDoc.StartLog(QStringLiteral("Importation affaire Ferlan Implantation %1").arg(fileName));
    const bool keep = FDoc.FConserverRepere;
    FDoc.FConserverRepere = true;
    // Puts the reference-keeping flag back and closes the log when Run is left by any path, the
    // early returns for an abort included.
    struct Restore {
        TProjectDocument& d;
        bool k;
        ~Restore()
        {
            d.FConserverRepere = k;
            d.StopLog();
        }
    } restore{FDoc, keep};
    // Faults found while the files were read can be logged only now that the log is open.
    for (const QString& fault : ReadFaults)
        LeaveOut(QString(), fault);
    if (!CheckImportedCircuits())
        return false;
    // Set before the first step that writes records, so that a caller can tell an abort during the
    // check, which changes only the grids, from one after which the project may differ.
    FWrote = true;
    // Distributions come first: a terminal circuit is refused unless its upstream board or
    // trunking is already in the project.
    if (!ImportDistributions() || !ImportTerminalCircuits())
        return false;
    WriteImportedCircuits();
    // Needs all circuits written, as it reads each busbar's name from the busbar circuit's record.
    RelinkBusbarCircuits();
    // Comes last: it compares the project's circuits with FCirsModifies, which writing the
    // circuits and their busbars still adds to.
    if (FCfg.DelNotImpCir)
        DeleteNotImportedCircuits();
    return true;
}

// A distribution row whose upstream is a supply or a handled circuit, or a
// distribution the project has, is known.
bool TLayoutImportRun::DistributionKnown(const QString& tableau) const
{
    if (FDoc.TableauxItems().NoItem(tableau.left(kRefLength)) > 0 ||
        FDoc.KanaPrefsItems().NoItem(tableau.left(kRefLength)) > 0)
        return true;
    // Otherwise the distribution must have a row in the export, and that row must say what feeds
    // it. Just the direct upstream is examined; the chain is not climbed further.
    const auto row = FKnown.TabRow.constFind(RecordNameKey(tableau));
    if (row == FKnown.TabRow.cend())
        return false;
    const TLayoutGrid& tab = FGrids.Tab;
    // The normal upstream is preferred, the backup one used only when the normal cell is empty. A
    // row that names neither is not known.
    QString up = tab.Cell(*row, TabCol::CircAmontN);
    if (up.isEmpty())
        up = tab.Cell(*row, TabCol::CircAmontS);
    if (up.isEmpty())
        return false;
    const QString supplyN = FDoc.SourceNormale() ? FDoc.SourceNormale()->FData.Repere.text() : QString();
    const QString supplyS = FDoc.SourceSecours() ? FDoc.SourceSecours()->FData.Repere.text() : QString();
    if ((!supplyN.isEmpty() && SameRecordName(up, supplyN)) || (!supplyS.isEmpty() && SameRecordName(up, supplyS)))
        return true;
    // When the export has the upstream circuit, its treatment decides alone: a circuit at 0 is not
    // imported and so feeds nothing, even if the project holds one of the same name.
    if (const auto t = FKnown.Treatment.constFind(RecordNameKey(up)); t != FKnown.Treatment.cend())
        return *t > 0;
    // An upstream circuit that the project already has.
    return FDoc.Circuits().NoItem(up.left(kRefLength)) > 0;
}

// Prepares the grids before anything is written: removes receiver rows without a board or circuit,
// drops circuit rows that cannot be imported, and merges the receivers' conductors into each
// remaining circuit's cell. Also fills FKnown, which DistributionKnown reads. False only on an
// abort.
bool TLayoutImportRun::CheckImportedCircuits()
{
    TLayoutGrid& rec = FGrids.Rec;
    TLayoutGrid& cir = FGrids.Cir;
    // Goes from the last row up so that deleting one does not shift the rows still to be visited.
    for (int r = rec.RowCount() - 1; r >= 0; --r)
        if (rec.Cell(r, RecCol::Tableau).isEmpty() || rec.Cell(r, RecCol::Circuit).isEmpty()) {
            // A receiver row of no circuit: said unless the row holds nothing.
            bool filled = false;
            for (const QString& cell : rec.Row(r))
                filled = filled || !cell.trimmed().isEmpty();
            if (filled)
                LeaveOut(rec.Cell(r, RecCol::Circuit),
                         QStringLiteral("récepteur %1 sans %2 : non importé")
                             .arg(rec.Cell(r, RecCol::GUID).isEmpty() ? rec.Cell(r, RecCol::ID) : rec.Cell(r, RecCol::GUID),
                                  rec.Cell(r, RecCol::Tableau).isEmpty() ? QStringLiteral("tableau")
                                                                         : QStringLiteral("circuit")));
            rec.DeleteRow(r);
        }
    FKnown.TabRow.clear();
    FKnown.Treatment.clear();
    // Filled from the last row to the first: insert replaces an earlier entry of the same key, so
    // the first row wins when a name occurs twice. The treatments below follow the same rule.
    for (int r = FGrids.Tab.RowCount() - 1; r >= 0; --r)
        FKnown.TabRow.insert(RecordNameKey(FGrids.Tab.Cell(r, TabCol::Tableau)), r);
    for (int r = cir.RowCount() - 1; r >= 0; --r)
        FKnown.Treatment.insert(RecordNameKey(cir.Cell(r, CirCol::Circuit)), cir.Cell(r, CirCol::Traitement).toInt());
    // Receiver rows by circuit. Built after the deletions above, since the row numbers kept here
    // would otherwise be off.
    QHash<QString, std::vector<int>> byCircuit;
    for (int x = 0; x < rec.RowCount(); ++x)
        byCircuit[RecordNameKey(rec.Cell(x, RecCol::Circuit))].push_back(x);
    // Circuit rows by the busbar they name, to find what hangs on a circuit that is dropped.
    QHash<QString, std::vector<int>> onBusbar;
    for (int o = 0; o < cir.RowCount(); ++o)
        if (!cir.Cell(o, CirCol::JdbAmont).isEmpty())
            onBusbar[RecordNameKey(cir.Cell(o, CirCol::JdbAmont))].push_back(o);
    // Dropped rows are only noted during the loop and removed together at its end, which keeps the
    // row numbers in onBusbar true. The set beside the list answers quickly whether a row is
    // already dropped, so that none is noted twice.
    std::vector<int> drop;
    QSet<int> dropped;
    // A circuit left out takes the circuits of its busbar with it, each said.
    const auto dropWithBusbar = [&](int r, const QString& why, bool said) {
        // `said` separates a refusal, which LeaveOut counts against the import, from a row the
        // export itself excludes, which is logged as information. Rows on the busbar are dropped
        // whether the loop has passed them or not, and only those directly on it: the lambda does
        // not call itself for them.
        const QString ref = cir.Cell(r, CirCol::Circuit);
        if (!dropped.contains(r)) {
            drop.push_back(r), dropped.insert(r);
            if (said)
                LeaveOut(ref, why);
            else
                Log(ref, why, 2);
        }
        if (!ref.isEmpty())
            for (int o : onBusbar.value(RecordNameKey(ref)))
                if (!dropped.contains(o)) {
                    drop.push_back(o), dropped.insert(o);
                    const QString why2 = QStringLiteral("circuit non importé : il est sur le jeu de barres du circuit %1, "
                                                        "qui n'est pas importé")
                                             .arg(ref);
                    if (said)
                        LeaveOut(cir.Cell(o, CirCol::Circuit), why2);
                    else
                        Log(cir.Cell(o, CirCol::Circuit), why2, 2);
                }
    };
    const QString caption = QStringLiteral("Vérification des circuits");
    for (int r = 0; r < cir.RowCount(); ++r) {
        if (Aborted())
            return false;
        Step(caption, r, cir.RowCount());
        if (dropped.contains(r))
            continue;
        // A cell that is empty or not a number converts to 0 and is therefore treated as "not
        // handled".
        const int treatment = cir.Cell(r, CirCol::Traitement).toInt();
        if (treatment == 0) {
            // Left out as the export asks ("non traité"): said as information.
            dropWithBusbar(r, QStringLiteral("circuit non traité dans le fichier (Traitement 0) : non importé"), false);
            continue;
        }
        // Treatment 4 makes the row a busbar circuit, kind 10, of one receiver, whatever style and
        // count the export gave.
        if (treatment == 4) {
            cir.SetCell(r, CirCol::Style, FListeRecepteurs.value(10));
            cir.SetCell(r, CirCol::NbRecept, QStringLiteral("1"));
        }
        if (!DistributionKnown(cir.Cell(r, CirCol::Tableau))) {
            const QString board = cir.Cell(r, CirCol::Tableau);
            dropWithBusbar(r,
                           board.isEmpty() ? QStringLiteral("circuit sans distribution amont : non importé")
                                           : QStringLiteral("distribution amont '%1' inconnue (ni dans l'affaire ni "
                                                            "alimentée par le fichier) : circuit non importé")
                                                 .arg(board),
                           true);
            continue;
        }
        // Starts from the circuit's own conductors and adds each receiver's in turn, receivers of
        // kind 11 excepted. Own code 3 with one receiver of code 5 gives table[3][5] = 2 in
        // MergeContenu.
        TContenu c = TContenu(cir.Cell(r, CirCol::Contenu).toInt());
        int lastKind = 0;
        const QString ref = cir.Cell(r, CirCol::Circuit);
        for (int x : byCircuit.value(RecordNameKey(ref))) {
            lastKind = rec.Cell(x, RecCol::Recepteur).toInt();
            if (lastKind != 11)
                c = MergeContenu(TContenu(rec.Cell(x, RecCol::Alim).toInt()), c);
        }
        // `lastKind` is the kind of the circuit's last receiver row. If that is 11 the cell stays
        // as read. Without receivers it counts as 6, a distribution, and the merge of the
        // circuit's code with itself leaves the code unchanged.
        if (lastKind != 11) {
            if (lastKind == 0)
                lastKind = 6;
            const TContenu own = TContenu(cir.Cell(r, CirCol::Contenu).toInt());
            const TContenu result = FeedsDistribution(uint8_t(lastKind)) ? MergeContenu(c, own) : c;
            cir.SetCell(r, CirCol::Contenu, QString::number(int(result)));
        }
    }
    cir.DeleteRows(drop);
    return true;
}

// Gives a new distribution the voltage, earthing system and mode of the board or trunking
// upstream, or those of the project's supply data when there is no upstream or it cannot be read.
// CabContenu of `feeder` must be set beforehand, since it decides whether the voltage is divided
// by √3.
void TLayoutImportRun::SupplyVoltage(TRecCir& feeder, int16_t& us, uint8_t& neutre, uint8_t& mode,
                                     const QString& upstream)
{
    TTRec up{};
    if (!upstream.isEmpty() && FDoc.LitTabKan(upstream, up)) {
        if (up.DebR.tRec == kRecKan) {
            us = up.Kan.KanData.UsKan;
            neutre = up.Kan.KanData.KanNeutre;
            mode = up.Kan.HorsData.ModeKan;
        } else {
            us = up.Tab.TabData.UsTab;
            neutre = up.Tab.TabData.TabNeutre;
            mode = up.Tab.HorsData.ModeTab;
        }
    } else {
        us = FDoc.DonDist.Tab.TabData.UsTab;
        neutre = FDoc.DonDist.Tab.TabData.TabNeutre;
        mode = 1;
    }
    // Upstream values still at zero, as before a first calculation, fall back to 400 V and mode 1.
    if (us == 0)
        us = 400;
    if (mode == 0)
        mode = 1;
    const TContenu c = feeder.DataSais.CabContenu;
    // A feeder of one phase and neutral brings the phase-to-neutral voltage: 400 / √3 = 230.94,
    // rounded to 231.
    if (c == TContenu::tcPNT || c == TContenu::tcPN)
        us = int16_t(std::nearbyint(us / std::sqrt(3.0)));
}

// Handles the distribution rows, then the circuit rows of a distribution style that no such row
// claimed. Main boards, fed straight by a supply, are only updated; the others go through
// BuildDistribution together with their feeding circuit. Each feeder's row leaves the circuit
// grid, so what remains for ImportTerminalCircuits is the terminal circuits. False only on an
// abort.
bool TLayoutImportRun::ImportDistributions()
{
    TLayoutGrid& tab = FGrids.Tab;
    TLayoutGrid& cir = FGrids.Cir;
    const QString supplyN = FDoc.SourceNormale() ? FDoc.SourceNormale()->FData.Repere.text() : QString();
    const QString supplyS = FDoc.SourceSecours() ? FDoc.SourceSecours()->FData.Repere.text() : QString();
    const QString caption = QStringLiteral("Création des distributions");
    // Rows of type ttt_None, collected and deleted after the loop so that its row numbers hold.
    std::vector<int> boardRowsToDelete;
    // Copies the first row bearing the reference into `out` and deletes it from the grid. The
    // comparison uses the cells as read; references are cut only in the copy.
    const auto takeCircuitRow = [&](const QString& ref, TCirImpl& out) {
        for (int c = 0; c < cir.RowCount(); ++c)
            if (SameRecordName(cir.Cell(c, CirCol::Circuit), ref)) {
                out = TCirImpl::Of(cir, c);
                CheckCircuitRefLengths(out);
                cir.DeleteRow(c);
                return true;
            }
        return false;
    };
    for (int r = 0; r < tab.RowCount(); ++r) {
        if (Aborted())
            return false;
        Step(caption, r, tab.RowCount());
        TTableauImpl t = TTableauImpl::Of(tab, r);
        CheckDistributionRefLength(t);
        // Looked up among the boards only; BuildDistribution does its own search when the row
        // turns out to be a trunking.
        const int board = FindBoard(t.Tableau, t.GUID);
        // A backup upstream counts only if the project has a backup supply; otherwise a row fed by
        // it alone is treated as having no upstream.
        const bool hasUpstream =
            !t.Tableau.isEmpty() && (!t.CircAmontN.isEmpty() || (FDoc.SecoursExiste() && !t.CircAmontS.isEmpty()));
        if (t.TypeTableau == ttt_None || t.TypeTableau == ttt_CEPNonTraite) {
            if (t.TypeTableau == ttt_None)
                boardRowsToDelete.push_back(r);
            continue;
        }
        const TIdx* item = board > 0 ? FDoc.TableauxItems().GetIdx(board) : nullptr;
        // Fed by the normal supply when the row says so, or when the project's own board of that
        // name already hangs on it. The backup test below applies only when the row names no
        // normal upstream, so that a board with both is taken as fed by the normal one.
        const bool fedN = SameRecordName(t.CircAmontN, supplyN) ||
                          (item && t.TypeTableau == ttt_Tableau && SameRecordName(item->Distrib.AmontN.text(), supplyN));
        const bool fedS = t.CircAmontN.isEmpty() &&
                          (SameRecordName(t.CircAmontS, supplyS) ||
                           (item && t.TypeTableau == ttt_Tableau && SameRecordName(item->Distrib.AmontS.text(), supplyS)));
        if (hasUpstream && (fedN || fedS)) {
            if (board <= 0) {
                // A main board is never created here.
                LeaveOut(t.Tableau, QStringLiteral("tableau principal absent de l'affaire : il n'est pas créé par "
                                                   "l'importation"));
                continue;
            }
            TRecTab rec{};
            // The record is read whole and changed in place, so what the export does not speak of
            // is kept.
            if (!FDoc.LitTab(board, rec)) {
                LeaveOut(t.Tableau, QStringLiteral("tableau illisible dans l'affaire : non mis à jour"));
                continue;
            }
            // Set by each difference below; a board that already agrees with the export is neither
            // written nor logged.
            bool changed = false;
            // A main board that has no voltage yet (a new project before its
            // first calculation) takes its supply's: the currents of the
            // circuits built on it are computed on that voltage.
            if (rec.TabData.UsTab == 0) {
                const TSourceData* src = fedN ? FDoc.SourceNormale() : FDoc.SourceSecours();
                // The supply's voltage if it has one, else 400 V.
                rec.TabData.UsTab = src && src->FData.UTransfo > 0 ? src->FData.UTransfo : int16_t(400);
                // Copied to a local because SetTensionsVide changes its argument through a
                // reference, which cannot be bound to a field of a packed record.
                int16_t u0 = rec.TabData.U0Tab;
                SetTensionsVide(FDoc, rec.TabData.UsTab, u0);
                rec.TabData.U0Tab = u0;
                if (src && rec.TabData.TabNeutre == 0)
                    rec.TabData.TabNeutre = src->FData.Schema;
                changed = true;
            }
            // Before the reference and GUID change below and before WriteBoard updates the index
            // item, from which the old name is read.
            AskOf(TCheckedKind::Board, FDoc.TableauxItems(), board, t.Tableau, t.GUID);
            const QString oldGuid = rec.TabEx.GUID.text();
            // An existing GUID is first replaced wherever the project refers to the board by it; a
            // board that had none has nothing to follow.
            if (!t.GUID.isEmpty() && !SameRecordId(oldGuid, t.GUID)) {
                if (!oldGuid.isEmpty())
                    FDoc.RemplaceGUIDFromTab(oldGuid, t.GUID);
                rec.TabEx.GUID.setText(t.GUID.left(40));
                changed = true;
            }
            if (!SameRecordName(rec.TabData.RepTab.text(), t.Tableau)) {
                const QString old = rec.TabData.RepTab.text();
                rec.TabData.RepTab.setText(t.Tableau);
                if (!old.isEmpty())
                    Log(old, QStringLiteral("L'importation a changé le repère ") + t.Tableau);
                changed = true;
            }
            // A backup upstream is added only where the board has none yet; one already set in the
            // project is not replaced.
            if (!t.CircAmontS.isEmpty() && rec.TabData.CircAmontS.isEmpty() && FDoc.SecoursExiste()) {
                const TSourceData* n = FDoc.SourceNormale();
                const TSourceData* s = FDoc.SourceSecours();
                // A board on both supplies needs the same kind of supply, earthing system and
                // voltage on each. A board fed by the backup alone is not held to this.
                const bool compatible = n && s && n->FData.NatureAlim == s->FData.NatureAlim &&
                                        n->FData.Schema == s->FData.Schema && n->FData.UTransfo == s->FData.UTransfo;
                if (!fedN || compatible) {
                    rec.TabData.CircAmontS.setText(t.CircAmontS.left(kRefLength));
                    changed = true;
                } else {
                    Log(rec.TabData.RepTab.text(),
                        QStringLiteral("Impossible de raccorder la source secours sur le tableau %1 :\rTableau "
                                       "alimenté par deux schémas de liaisons à la terre différents ou \ralimenté "
                                       "par deux niveaux de tension différents ou \ralimenté par des natures de "
                                       "conducteurs différentes")
                            .arg(rec.TabData.RepTab.text()));
                }
            }
            if (changed) {
                WriteBoard(board, rec);
                Log(rec.TabData.RepTab.text(), QStringLiteral("Ecriture de la distribution\t") + kUpdate);
            }
            continue;
        }
        // Rows with neither name nor upstream pass silently; a named distribution without upstream
        // is reported.
        if (!hasUpstream) {
            if (!t.Tableau.isEmpty())
                LeaveOut(t.Tableau, QStringLiteral("distribution sans circuit amont : non importée"));
            continue;
        }
        TCirImpl feeder;
        // The normal feeder is tried first and the backup only if that row is not found, so at
        // most one circuit row is taken for a distribution.
        if (!takeCircuitRow(t.CircAmontN, feeder) && !takeCircuitRow(t.CircAmontS, feeder)) {
            // A distribution fed by a circuit the project has.
            const int existing = FDoc.Circuits().NoItem(t.CircAmontN.left(kRefLength));
            if (existing <= 0) {
                LeaveOut(t.Tableau, QStringLiteral("son circuit amont '%1' n'est ni importé ni dans l'affaire : "
                                                   "distribution non importée")
                                        .arg(t.CircAmontN.isEmpty() ? t.CircAmontS : t.CircAmontN));
                continue;
            }
            TRecCir known{};
            FDoc.LitCir(existing, known);
            feeder.Circuit = known.DataSais.RepCir.text();
            feeder.Tableau = known.DataSais.TabAmont.text();
            feeder.Contenu = uint8_t(known.DataSais.CabContenu);
            feeder.Traitement = 1;
        }
        // Receiver kind of the feeder from the type of distribution: the trunking types, which
        // follow one another in value, give 7, a transformer 9, the rest 6.
        uint8_t kind = 6;
        if (t.TypeTableau >= ttt_CEPDistribTransport && t.TypeTableau <= ttt_CEPTermPeigne)
            kind = 7;
        else if (t.TypeTableau == ttt_Transfo)
            kind = 9;
        BuildDistribution(kind, t.TypeTableau, t, feeder);
    }
    tab.DeleteRows(boardRowsToDelete);
    // The circuit rows of a distribution style that no board row took: each
    // builds the distribution it feeds (the board row naming it as its
    // upstream circuit, else one named after the circuit). The row is then
    // taken out of the grid, as the first loop's are.
    TStyleDef& styles = FStyles->Def();
    // The counter advances only past rows that stay; a claimed row is deleted and the next one
    // slides into its place.
    for (int c = 0; c < cir.RowCount();) {
        if (Aborted())
            return false;
        const QString style = cir.Cell(c, CirCol::Style);
        // The style cell holds either a number or a name, the name being looked up among all
        // styles; an empty cell gives 0 and the row stays for the terminal step.
        bool number = false;
        int no = style.toInt(&number);
        if (!number)
            no = style.isEmpty() ? 0 : StName2NoAbs(style, styles.AllStyles(), true);
        if (no != 6 && no != 7 && no != 9) {
            ++c;
            continue;
        }
        TCirImpl feeder = TCirImpl::Of(cir, c);
        CheckCircuitRefLengths(feeder);
        // Stays empty when no distribution row names this circuit as its upstream;
        // BuildDistribution then finds or names the distribution from the circuit.
        TTableauImpl fed;
        for (int r = 0; r < tab.RowCount(); ++r) {
            const TTableauImpl t = TTableauImpl::Of(tab, r);
            if (SameRecordName(t.CircAmontN, feeder.Circuit) || SameRecordName(t.CircAmontS, feeder.Circuit)) {
                fed = t;
                CheckDistributionRefLength(fed);
                break;
            }
        }
        // `feeder` is a copy, so the row may go before it is used.
        cir.DeleteRow(c);
        BuildDistribution(uint8_t(no), 0, fed, feeder);
    }
    return true;
}

// Creates or updates one distribution and its feeding circuit. The board or trunking is written at
// once, because the terminal circuits look for it in the project; the feeder is only registered
// and is written later with the other circuits. `t` may be empty, in which case the distribution
// takes its name, designation and upstream from the circuit.
void TLayoutImportRun::BuildDistribution(uint8_t kind, uint8_t typeDistrib, const TTableauImpl& t,
                                         const TCirImpl& cirImpl)
{
    TStyleDef& styles = FStyles->Def();
    const bool isKan = kind == 7;
    int index = isKan ? FindKan(t.Tableau, t.GUID) : FindBoard(t.Tableau, t.GUID);
    if (t.Tableau.isEmpty()) {
        // No board row: the distribution the circuit feeds, else one named after it.
        TAfrListItems& list = isKan ? FDoc.KanaPrefsItems() : FDoc.TableauxItems();
        const QString fed = FDoc.TabSuivCir(cirImpl.Circuit.left(kRefLength));
        // Prefers the distribution the project already has after this circuit, whatever its name,
        // then one that bears the circuit's reference.
        index = fed.isEmpty() ? 0 : list.NoItem(fed);
        if (index <= 0)
            index = list.NoItem(cirImpl.Circuit.left(kRefLength));
    }
    const bool exists = index > 0;
    // Updating and creating are allowed separately by the configuration. When refused, the feeder
    // is dropped too, its row being already out of the grid.
    if (!((exists && FCfg.ModifiOldCir) || (!exists && FCfg.CreateNewCir)))
        return;
    const QString action = exists ? kUpdate : kCreate;
    // A new distribution counts as changed from the start; an existing one only when a value below
    // differs.
    bool changed = !exists;
    const QString ref = t.Tableau.isEmpty() ? cirImpl.Circuit : t.Tableau;
    if (exists)
        AskOf(isKan ? TCheckedKind::Trunking : TCheckedKind::Board,
              isKan ? FDoc.KanaPrefsItems() : FDoc.TableauxItems(), index, ref, t.GUID);
    TRecCir feeder{};
    int feederIndex = FindCircuit(cirImpl.Circuit, cirImpl.GUID);
    // The distribution record.
    TRecTab tab{};
    TRecKan kan{};
    TRecordStore store(FDoc);
    if (exists) {
        if (isKan)
            store.ReadRecord(FDoc.KanaPrefsItems(), index, &kan);
        else
            FDoc.LitTab(index, tab);
    } else {
        // A new record starts from the style named by the export, or from a default chosen by the
        // sort of distribution when that name is unknown.
        int styleNo = StName2NoAbs(cirImpl.Style, styles.AllStyles(), true);
        if (styleNo < 1)
            styleNo = isKan ? 27 : kind == 9 ? 13 : 15;
        auto style = std::make_unique<TStyle>();
        styles.GetStyle(styleNo, *style, true);
        if (isKan)
            styles.InitKanWithStylePrim(*style, AllStyleValues(), false, true, kan);
        else
            styles.InitTabWithStylePrim(*style, AllStyleValues(), 1, false, true, tab);
    }
    // The feeding circuit: the project's, else a new one of the distribution's kind.
    TRecCir saved{};
    // The feeder as the project has it is kept in `saved` for the comparison at the end. A
    // position that cannot be read is treated as no circuit.
    bool newCircuit = true;
    if (feederIndex > 0 && FDoc.LitCir(feederIndex, feeder)) {
        saved = feeder;
        newCircuit = false;
    } else {
        feederIndex = 0;
        feeder = NewCircuit(cirImpl.Style.isEmpty() ? styles.TypRecepteur2StyleStd(kind) : cirImpl.Style);
        // The export's style may be of another receiver kind than the distribution needs; the
        // circuit is then made anew from the standard style, and the kind forced in both places
        // that hold it.
        if (feeder.DataSais.TypRecepteur != kind) {
            feeder = NewCircuit(styles.TypRecepteur2StyleStd(kind));
            feeder.DataSais.TypRecepteur = kind;
            feeder.DebR.tRec = kind;
        }
        if (TBaseDAO* dao = FDoc.Dao()) {
            QString removed;
            dao->BuildCir(feeder, false, removed, false);
        }
    }
    // Must precede SupplyVoltage, which reads these conductors to tell a phase-neutral feeder.
    feeder.DataSais.CabContenu = TContenu(cirImpl.Contenu);
    // Voltage, earthing system and mode from upstream (packed fields: copied out and back).
    int16_t us = isKan ? kan.KanData.UsKan : tab.TabData.UsTab;
    int16_t u0 = isKan ? kan.KanData.U0Kan : tab.TabData.U0Tab;
    uint8_t neutre = isKan ? kan.KanData.KanNeutre : tab.TabData.TabNeutre;
    uint8_t mode = isKan ? kan.HorsData.ModeKan : tab.HorsData.ModeTab;
    // Only a distribution without a voltage takes one from upstream; an existing one keeps its
    // own, along with its earthing system and mode.
    if (us == 0) {
        changed = true;
        SupplyVoltage(feeder, us, neutre, mode, cirImpl.Tableau);
        if (isKan)
            kan.KanData.KFoistK = 1;
        else
            tab.TabData.kFoistT = 1;
    }
    {
        // SetTensionsVide works on a local copy so that the old value can be compared: a different
        // no-load voltage alone marks the distribution as changed.
        int16_t vide = u0;
        SetTensionsVide(FDoc, us, vide);
        changed = changed || vide != u0;
        u0 = vide;
    }
    if (!isKan) {
        if (typeDistrib == ttt_Transfo) {
            static const char* const missing[] = {": Tension au secondaire non définie",
                                                  ": Schéma liaison terre non défini", ": Alimentation non définie",
                                                  ": Puissance non définie", ": Ukr non défini"};
            // Each transformer value not given is logged as an error, all of them in one pass, but
            // the transformer is still built: the assignments below take only the values that are
            // filled.
            const bool faults[] = {t.UsTransfo <= 0, t.SchemaTransfo == 0, t.ContenuTransfo == 0, t.PTransfo < 1e-9f,
                                   t.UKrTransfo < 1e-9f};
            for (int k = 0; k < 5; ++k)
                if (faults[k])
                    Log(ref, QStringLiteral("Erreur importation transformateur") + QString::fromUtf8(missing[k]), 1);
            if (t.UsTransfo > 0) {
                // The secondary voltage replaces the one inherited from upstream, so the no-load
                // voltage is worked out again from it.
                us = t.UsTransfo;
                int16_t vide = u0;
                SetTensionsVide(FDoc, us, vide);
                u0 = vide;
            }
            if (t.SchemaTransfo != 0)
                neutre = t.SchemaTransfo;
            if (t.ContenuTransfo > 0)
                tab.HorsData.ContenuTab = TContenu(t.ContenuTransfo);
            if (t.PTransfo > 0)
                tab.BilanData.PTrBT = t.PTransfo;
            if (t.UKrTransfo > 0)
                tab.BilanData.UccTrBT = t.UKrTransfo;
        }
        tab.TabData.UsTab = us;
        tab.TabData.U0Tab = u0;
        tab.TabData.TabNeutre = neutre;
        tab.HorsData.ModeTab = mode;
        tab.TabData.DesiTab.setText((t.Tableau.isEmpty() ? cirImpl.Designation : t.Designation).left(50));
        if (!SameRecordName(tab.TabData.RepTab.text(), ref)) {
            // A new record that has no name yet is not reported as renamed.
            if (!tab.TabData.RepTab.isEmpty())
                Log(tab.TabData.RepTab.text(), QStringLiteral("L'importation a changé le repère ") + ref);
            tab.TabData.RepTab.setText(ref.left(kRefLength));
            changed = true;
        }
        const QString upN = t.Tableau.isEmpty() ? cirImpl.Circuit : t.CircAmontN;
        if (!SameRecordName(tab.TabData.CircAmontN.text(), upN) || !SameRecordName(tab.TabData.CircAmontS.text(), t.CircAmontS))
            changed = true;
        tab.TabData.CircAmontN.setText(upN.left(kRefLength));
        tab.TabData.CircAmontS.setText(t.CircAmontS.left(kRefLength));
        // Conductors are inherited from the feeder only when neither the record, its style nor the
        // transformer row gave any.
        if (tab.HorsData.ContenuTab == TContenu::tcNeant)
            tab.HorsData.ContenuTab = feeder.DataSais.CabContenu;
        // The phase, neutral and protective conductor fields are all derived from the one
        // conductor code, so this comes after the code is settled.
        const TSchemaLiaison l = DecodeSchemaLiaison(kind, tab.HorsData.ContenuTab, QString());
        tab.HorsData.TabPhase = l.phase;
        tab.HorsData.TabAvecN = l.neutre;
        tab.HorsData.TabAvecT = l.pe;
        tab.HorsData.TabAvecPEN = l.pen;
        tab.HorsData.RepartiPhase.setText(l.repPh);
        if (!t.GUID.isEmpty()) {
            // What names the board by its identifier (its UPS, its sheets) follows the new one.
            if (const QString old = tab.TabEx.GUID.text();
                exists && !old.isEmpty() && old.compare(t.GUID.left(40), Qt::CaseInsensitive) != 0)
                FDoc.RemplaceGUIDFromTab(old, t.GUID.left(40));
            tab.TabEx.GUID.setText(t.GUID.left(40));
        }
        // Marks the board only on a real difference, so that importing the same file again leaves
        // its state alone.
        if (changed)
            tab.HorsData.ErroneTab = 2;
        tab.BilTabVide = false;
        // A transformer board and a plain board share the record layout; this tag tells them
        // apart.
        tab.DebR.tRec = kind == 9 ? kRecTransfo : kRecTab;
        if (exists)
            WriteBoard(index, tab);
        else
            store.AddRecord(FDoc.TableauxItems(), &tab);
        Log(tab.TabData.RepTab.text(), QStringLiteral("Ecriture de la distribution\t") + action);
    } else {
        kan.KanData.UsKan = us;
        kan.KanData.U0Kan = u0;
        kan.KanData.KanNeutre = neutre;
        kan.HorsData.ModeKan = mode;
        kan.KanData.DesiKan.setText((t.Tableau.isEmpty() ? cirImpl.Designation : t.Designation).left(50));
        // The types 2 to 5 of the export become 1 to 4 in the trunking record: type 3 is stored as
        // 2. Any other type, the 0 of a circuit without its own row included, leaves the value as
        // it is.
        if (typeDistrib >= 2 && typeDistrib <= 5)
            kan.KanData.TypDistrKan = uint8_t(typeDistrib - 1);
        kan.KanData.PoseKan = 1;
        // Rounded half to even by LayoutLength: 1250 in centimetres is 12.5 m and is stored as 12.
        kan.KanData.LongKan = LayoutLength(t.LongueurCEP, FUnit);
        if (!t.GUID.isEmpty())
            kan.KanEx.GUID.setText(t.GUID.left(40));
        changed = changed || !SameRecordName(kan.KanData.RepKan.text(), ref);
        kan.KanData.RepKan.setText(ref.left(kRefLength));
        // One upstream field serves both supplies here, and the backup circuit takes precedence
        // when both are named.
        QString up = !t.CircAmontS.isEmpty() ? t.CircAmontS : t.CircAmontN;
        if (t.Tableau.isEmpty())
            up = cirImpl.Circuit;
        // These two types bear the same name as their feeding circuit; the feeder is renamed to
        // match further down, and the link holds only if both are done.
        if (typeDistrib == ttt_CEPTermTransport || typeDistrib == ttt_CEPTermPeigne)
            up = ref;
        kan.KanData.CircAmontKan.setText(up.left(kRefLength));
        if (kan.KanData.ContenuKan == TContenu::tcNeant)
            kan.KanData.ContenuKan = feeder.DataSais.CabContenu;
        if (changed)
            kan.HorsData.ErroneKan = 2;
        kan.BilKanVide = false;
        kan.DebR.tRec = kRecKan;
        if (exists)
            WriteTrunking(index, kan);
        else
            store.AddRecord(FDoc.KanaPrefsItems(), &kan);
    }
    // The feeding circuit, written with the others.
    const QString supplyN = FDoc.SourceNormale() ? FDoc.SourceNormale()->FData.Repere.text() : QString();
    const QString supplyS = FDoc.SourceSecours() ? FDoc.SourceSecours()->FData.Repere.text() : QString();
    // Hanging straight on the backup supply of a project without a named normal one, the
    // distribution has no feeding circuit to register.
    if (t.CircAmontN.isEmpty() && supplyN.isEmpty() && SameRecordName(t.CircAmontS, supplyS))
        return;
    // Set before ApplyImportedCircuit, which reads the kind to decide whether the circuit names a
    // distribution downstream. An existing circuit may have been of another kind.
    feeder.DataSais.TypRecepteur = kind;
    feeder.DebR.tRec = kind;
    ApplyImportedCircuit(feeder, cirImpl, &t, nullptr, false);
    if (typeDistrib == ttt_CEPTermTransport || typeDistrib == ttt_CEPTermPeigne)
        feeder.DataSais.RepCir.setText(ref.left(kRefLength));
    if (typeDistrib == ttt_GrilleBT) {
        feeder.DataSais.ProtBase = 15;
        // Attribute 3 belongs to this type alone: an existing feeder that had it and now feeds a
        // plain board loses it, while other values of the attribute are kept.
        feeder.CirAttr1 = 3;
    } else if (typeDistrib == ttt_Tableau && feeder.CirAttr1 == 3) {
        feeder.CirAttr1 = 0;
    }
    // A distribution counts as one receiver at the far end of its circuit, so the first receiver
    // lies at the full length.
    feeder.DataSais.NbRecept = 1;
    feeder.DataSais.Dist1erRecep = feeder.DataSais.Longueur;
    // The distribution's power becomes the feeder's consumption, as text with its unit: 36.5 gives
    // "36.5kW". A transformer's feeder, kind 9, is left out.
    if (FCfg.PuissanceDistribs && (kind == 6 || kind == 7) && t.PTransfo > 0)
        feeder.DataSais.Consommation.setText(
            (QString::number(double(t.PTransfo), 'g', 7) + QStringLiteral("kW")).left(12));
    // Comes after the consumption, conductors and receiver count on which the current depends.
    SetIB(feeder);
    if (newCircuit || CircuitChangedByImport(feeder, saved))
        feeder.DataResult.EtatCir = 2;
    Register(feeder, feederIndex);
}

// Copies one circuit row into a record, with the distribution it feeds (`tab`) or its first
// receiver (`rcp`) when there is one. TypRecepteur must be set before the call, as it selects the
// branches. Does nothing when the configuration forbids changing circuits.
void TLayoutImportRun::ApplyImportedCircuit(TRecCir& rec, const TCirImpl& c, const TTableauImpl* tab,
                                            const TReceptImpl* rcp, bool motorKept)
{
    if (!FCfg.ModifiOldCir)
        return;
    rec.DataSais.TabAmont.setText(c.Tableau.left(kRefLength));
    rec.DataSais.RepCir.setText(c.Circuit.left(kRefLength));
    rec.DataUnif.WfStPage |= 0x100;
    // A motor circuit whose consumption is kept takes only its references, designation and length;
    // its cable, conductors and coefficients stay as the project has them.
    if (motorKept) {
        rec.DataSais.zDesiCir.setText(c.Designation.left(50));
        rec.DataSais.Longueur = TakeLength(c.LongueurMax, "LongueurMax", c.Circuit, rec.DataSais.Longueur);
        return;
    }
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind == 11) {
        // An associated circuit's row names the circuit it goes with.
        rec.CtrlX2.RepAval.setText(c.JdbAmont.left(kRefLength));
        // Clamped to the range of the 8-bit field: 200 becomes 127 where a plain conversion would
        // turn it negative.
        rec.DataUnif.PosCirAss = int8_t(std::clamp<int>(c.PosCirAss, -128, 127));
    } else if (c.JdbAmont.isEmpty() || c.JdbAmont == QLatin1String("0")) {
        // Both an empty cell and "0" mean that the circuit hangs on no busbar.
        rec.DataSais.JdbAmont.clear();
    } else {
        TRecCir bar{};
        const int b = FDoc.Circuits().NoItem(c.JdbAmont.left(kRefLength));
        // The row names the busbar's circuit, while the record needs the name of the busbar
        // itself, so this is read from the circuit when the project has it. A busbar brought by
        // this same import is not written yet; RelinkBusbarCircuits corrects the name afterwards.
        if (b > 0 && FDoc.LitCir(b, bar) && !bar.CtrlX2.JdBAval.isEmpty())
            rec.DataSais.JdbAmont.setText(bar.CtrlX2.JdBAval.text());
        else
            rec.DataSais.JdbAmont.setText(c.JdbAmont.left(kRefLength));
    }
    // A busbar circuit without a busbar name gives its own reference to the busbar, so that other
    // circuits can hang on it.
    if (kind == 10 && rec.CtrlX2.JdBAval.isEmpty()) {
        rec.CtrlX2.JdBAval.setText(rec.DataSais.RepCir.text());
        rec.CtrlX2.RepRecept.setText(rec.DataSais.RepCir.text());
    }
    if (c.Traitement == 2 && !c.Cable.isEmpty())
        rec.DataForc.SPHForce = true;
    // Treatment 3 takes the export's cables as results. The number of cables is the largest of the
    // three counts: 2, 1 and 1 give 2.
    if (c.Traitement == 3) {
        rec.DataResult.NbCab = int16_t(std::max({c.NbPhase, c.NbNeutre, c.NbPEouPEN}));
        rec.DataResult.Cable.setText(c.Cable.left(30));
        rec.DataResult.Neutre.setText(c.Neutre.left(30));
        rec.DataResult.PE.setText(c.PEouPEN.left(30));
    }
    // Zero means the export gives no pole mode, and the record keeps its own.
    if (c.Pole != 0)
        rec.DataSais.CabMode = TModePol(c.Pole);
    if (!c.TypeCable.isEmpty() && !SameRef(rec.DataSais.TypCable.text(), c.TypeCable)) {
        // A cable family the project's catalogue does not know keeps the circuit's own.
        const QString list = FStyles->Def().MkLstCable();
        if (list.contains(c.TypeCable, Qt::CaseInsensitive)) {
            rec.DataSais.TypCable.setText(c.TypeCable.left(30));
        } else {
            Log(c.Circuit, QStringLiteral("Famille de câbles:") + c.TypeCable + QStringLiteral(" -> ") +
                               rec.DataSais.TypCable.text());
            FDataOk = false;
        }
    }
    // Lengths out of range are refused by TakeLength, which logs them and gives back the value the
    // record already had.
    rec.DataSais.Longueur = TakeLength(c.LongueurMax, "LongueurMax", c.Circuit, rec.DataSais.Longueur);
    rec.DataSais.Dist1erRecep = TakeLength(c.LongueurMin, "LongueurMin", c.Circuit, rec.DataSais.Dist1erRecep);
    // The distance from the origin is taken only when positive, so an empty cell does not wipe the
    // project's value.
    if (c.DOrigine > 0)
        rec.DataSais.DistOrigine = TakeLength(c.DOrigine, "DOrigine", c.Circuit, rec.DataSais.DistOrigine);
    rec.DataSais.zDesiCir.setText(c.Designation.left(50));
    rec.ReperesApp.RepereProt.setText(c.RepereProt.left(25));
    rec.DataSais.RepereCable.setText(c.RepereCable.left(25));
    // The first receiver's values are a starting point: for a circuit of several receivers
    // ImportTerminalCircuits replaces them by the combined ones. They apply only when the receiver
    // names this very circuit.
    if (rcp && SameRecordName(rcp->Circuit, rec.DataSais.RepCir.text())) {
        rec.DataSais.Consommation.setText(rcp->Consommation.left(12));
        rec.ContenuRecepteur = TContenu(rcp->Alim);
        rec.DataSais.CosPhi = rcp->CosPhi;
        rec.DataSais.KFoison = rcp->CoefSimult > 0 ? rcp->CoefSimult : 1.0f;
    } else if (!(rec.DataSais.CosPhi > 0)) {
        // Written as "not greater than 0" so that a value that is not a number is replaced as
        // well.
        rec.DataSais.CosPhi = 1;
    }
    rec.DataSais.CabContenu = TContenu(c.Contenu);
    if (FeedsDistribution(kind) && tab) {
        // A distribution without its own row is named after its feeder.
        const QString fed = tab->Tableau.isEmpty() ? c.Circuit : tab->Tableau;
        rec.CtrlX2.RepAval.setText(fed.left(kRefLength));
        rec.CtrlX2.RepRecept.setText(fed.left(kRefLength));
    }
    if (!c.GUID.isEmpty())
        rec.CirEx.GUID.setText(c.GUID.left(40));
    // N gives mode 1, NS 2 and S 3, in either case of letters. Another text leaves the record's
    // mode, and a mode still at 0 becomes 1.
    if (c.NormalSecours.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        rec.DataSais.ModeCir = 1;
    else if (c.NormalSecours.compare(QLatin1String("NS"), Qt::CaseInsensitive) == 0)
        rec.DataSais.ModeCir = 2;
    else if (c.NormalSecours.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        rec.DataSais.ModeCir = 3;
    if (rec.DataSais.ModeCir == 0)
        rec.DataSais.ModeCir = 1;
}

// Computes the circuit's current with the project held in its initialising state, then restores
// the state it found. A standard exception from the calculation is swallowed so that the restoring
// line is reached; the record then keeps the current it holds at that moment.
void TLayoutImportRun::SetIB(TRecCir& rec)
{
    const TDocState state = FDoc.DocState();
    FDoc.SetDocState(tsInitialize);
    try {
        FPuisStd->SetIB(rec, false);
    } catch (const std::exception&) {}
    FDoc.SetDocState(state);
}

// Tells whether the import altered something that counts for the calculation: links, cable,
// conductors, lengths, consumption and coefficients. Descriptive fields such as the designation or
// the cable label are not compared, so a change in them alone is written without marking the
// circuit. References and other texts go through SameRecordName, numbers are compared exactly.
bool TLayoutImportRun::CircuitChangedByImport(const TRecCir& a, const TRecCir& b) const
{
    const auto& s = a.DataSais;
    const auto& t = b.DataSais;
    const auto diff = [](const auto& x, const auto& y) { return !SameRecordName(x.text(), y.text()); };
    return diff(s.TabAmont, t.TabAmont) || diff(s.RepCir, t.RepCir) || diff(s.JdbAmont, t.JdbAmont) ||
           a.DataForc.SPHForce != b.DataForc.SPHForce || a.DataForc.SPH != b.DataForc.SPH || s.CabMode != t.CabMode ||
           diff(s.TypCable, t.TypCable) || s.Longueur != t.Longueur || s.CabContenu != t.CabContenu ||
           diff(a.CtrlX2.RepAval, b.CtrlX2.RepAval) || s.TypRecepteur != t.TypRecepteur ||
           s.Dist1erRecep != t.Dist1erRecep || diff(s.Consommation, t.Consommation) || s.NbRecept != t.NbRecept ||
           s.kUtil != t.kUtil || s.KFoison != t.KFoison || s.CosPhi != t.CosPhi ||
           a.ContenuRecepteur != b.ContenuRecepteur;
}

// Queues a finished circuit in FBuilt for WriteImportedCircuits; nothing is written here. `index`
// is its position in the project, or 0 for a new one. The key noted first is what later protects
// the circuit from DeleteNotImportedCircuits.
void TLayoutImportRun::Register(const TRecCir& rec, int index)
{
    FCirsModifies << ImportedKey(rec.DataSais.RepCir.text(), rec.CirEx.GUID.text());
    // Kinds above 10 are associated circuits, which live in a list of their own: their position
    // means nothing in this one.
    if (index > 0 && rec.DataSais.TypRecepteur <= 10)
        AskOf(TCheckedKind::Circuit, FDoc.Circuits(), index, rec.DataSais.RepCir.text(), rec.CirEx.GUID.text());
    TRecCir r = rec;
    // Kinds outside 1 to 12 become 5, and the record tag follows.
    if (r.DataSais.TypRecepteur < 1 || r.DataSais.TypRecepteur > 12)
        r.DataSais.TypRecepteur = 5;
    r.DebR.tRec = r.DataSais.TypRecepteur;
    // Bit 2 marks a circuit that was updated and bit 1 one that was created; other bits are kept.
    r.DataHors.FlagImporte |= index > 0 ? 2 : 1;
    FBuilt.push_back({r, index});
}

// Checks the values a receiver needs to be counted, and logs every fault found instead of stopping
// at the first. When it returns false the caller leaves the receiver out of the sums. `kind` is
// the circuit's receiver kind, which may differ from the receiver's own.
bool TLayoutImportRun::CheckImportedReceiver(const TRecCir& cir, const TReceptImpl& r, uint8_t kind)
{
    QStringList reasons;
    if (r.Recepteur == 0)
        reasons << QStringLiteral(": Type de récepteur non défini");
    if (kind == 0)
        reasons << QStringLiteral(": Type de récepteur non défini");
    if (kind >= 1 && kind <= 10) {
        if (r.Consommation.isEmpty() && !FeedsDistribution(kind))
            reasons << QStringLiteral(": Consommation non définie");
        // The small threshold takes zero and negative numbers as "not given" without testing a
        // float for equality.
        if (r.CosPhi < 1e-9f)
            reasons << QStringLiteral(": Cosinus φ non défini");
        if (r.CosPhi > 1)
            reasons << QStringLiteral(": Cosinus φ supérieur à 1");
        if (r.CoefUtil < 1e-9f)
            reasons << QStringLiteral(": Coefficient d'utilisation non défini");
        if (r.CoefSimult < 1e-9f)
            reasons << QStringLiteral(": Coefficient de simultanéité non défini");
        if (r.Alim == 0)
            reasons << QStringLiteral(": Alimentation non définie");
    }
    for (const QString& why : reasons)
        Log(cir.DataSais.RepCir.text(), QStringLiteral("Erreur importation récepteur %1").arg(r.ID) + why, 1);
    if (!reasons.isEmpty())
        FDataOk = false;
    return reasons.isEmpty();
}

// Reads the project's circuit for a row, or makes a new one in `rec`. Returns true when it was
// made, with `index` set to 0. `kind` is the kind of the circuit's first receiver, or 0 when the
// style alone has to decide.
bool TLayoutImportRun::FindOrInitCircuit(int& index, TRecCir& rec, uint8_t kind, const TCirImpl& c)
{
    index = FindCircuit(c.Circuit, c.GUID);
    if (index > 0 && FDoc.LitCir(index, rec))
        return false;
    index = 0;
    TStyleDef& styles = FStyles->Def();
    QString style = c.Style;
    bool number = false;
    const int n = style.toInt(&number);
    // A style given as a number is a receiver kind and is turned into that kind's standard style
    // name.
    if (number && n > 0)
        style = styles.TypRecepteur2StyleStd(uint8_t(n));
    uint8_t base = style.isEmpty() ? 0 : styles.Style2TypRecepteur(style);
    // An unknown style name is an error only if no receiver kind can replace it.
    if (base == 0 && !style.isEmpty() && kind == 0) {
        Log(c.Circuit, QStringLiteral("Erreur à l'importation du circuit, style \"%1\" inconnu").arg(style), 1);
        FDataOk = false;
    }
    // The kind's standard style replaces an unknown one, and also a distribution style on a
    // circuit whose receivers are plain loads. Without any kind, 5 is used.
    if (base == 0 || (kind != 0 && FeedsDistribution(base) && !FeedsDistribution(kind)))
        style = styles.TypRecepteur2StyleStd(kind == 0 ? 5 : kind);
    if (kind == 11 || (kind == 0 && base == 11)) {
        // An associated circuit: from its style, on the row's board.
        auto st = std::make_unique<TStyle>();
        // Falls back to style 11 when the name is not found, so that an associated circuit can
        // always be laid out.
        const int no = StName2NoAbs(style, styles.AllStyles(), true);
        styles.GetStyle(no > 0 ? no : 11, *st, false);
        rec = TRecCir{};
        TStyleDef::InitCirAssocPrim(rec);
        styles.Style2CirAss(*st, 1, rec, false);
        TStyleDef::AfterInitCirAss(rec, c.Tableau.left(kRefLength), 1, c.JdbAmont.left(kRefLength), QString());
        if (rec.DataSais.Style.isEmpty())
            rec.DataSais.Style.setText(style.left(25));
        rec.DataSais.TypRecepteur = 11;
        rec.DebR.tRec = 11;
        return true;
    }
    rec = NewCircuit(style);
    // The receiver's kind overrides the one the style brought, in both places that hold it.
    if (kind != 0) {
        rec.DataSais.TypRecepteur = kind;
        rec.DebR.tRec = kind;
    }
    // The upstream board is set before BuildCir, which receives the circuit with its place in the
    // network.
    rec.DataSais.TabAmont.setText(c.Tableau.left(kRefLength));
    if (TBaseDAO* dao = FDoc.Dao()) {
        QString removed;
        dao->BuildCir(rec, false, removed, false);
    }
    return true;
}

// Turns the circuit rows left after ImportDistributions into circuits. Receivers are reduced to
// one equivalent: their currents are added as active and reactive parts, then written back as a
// consumption, a cosine and mean coefficients. Receivers fed by a trunking follow in a second
// loop. Circuits are registered, not written, except for existing ones whose receivers are not to
// be touched. False only on an abort.
bool TLayoutImportRun::ImportTerminalCircuits()
{
    TLayoutGrid& cir = FGrids.Cir;
    TLayoutGrid& recs = FGrids.Rec;
    const QString caption = QStringLiteral("Création des circuits terminaux");
    // Only receivers that no trunking feeds; the others are left for the second loop.
    QHash<QString, std::vector<int>> byCircuit;
    for (int x = 0; x < recs.RowCount(); ++x)
        if (recs.Cell(x, RecCol::AffectCEP).isEmpty() && !recs.Cell(x, RecCol::Tableau).isEmpty())
            byCircuit[RecordNameKey(recs.Cell(x, RecCol::Circuit))].push_back(x);
    // Rows are deleted after the loop, since byCircuit holds their numbers.
    std::vector<int> usedRows;
    for (int row = 0; row < cir.RowCount(); ++row) {
        if (Aborted())
            return false;
        Step(caption, row, cir.RowCount());
        TCirImpl c = TCirImpl::Of(cir, row);
        if (c.Circuit.isEmpty())
            continue;
        CheckCircuitRefLengths(c);
        c.Tableau = c.Tableau.left(kRefLength);
        // The distributions were written by the step before, so one that is absent now was refused
        // there or not allowed by the configuration.
        if (FDoc.TableauxItems().NoItem(c.Tableau) <= 0 && FDoc.KanaPrefsItems().NoItem(c.Tableau) <= 0) {
            LeaveOut(c.Circuit, QStringLiteral("distribution amont '%1' absente de l'affaire : circuit non importé")
                                    .arg(c.Tableau));
            continue;
        }
        int index = FindCircuit(c.Circuit, c.GUID);
        TRecCir rec{};
        TRecCir saved{};
        const bool exists = index > 0 && FDoc.LitCir(index, rec);
        if (exists)
            saved = rec;
        else
            index = 0;
        // An existing circuit that feeds a distribution or a busbar has no receivers to combine.
        const bool feeder = exists && (FeedsDistribution(rec.DataSais.TypRecepteur) || rec.DataSais.TypRecepteur == 10);
        const QString action = exists ? kUpdate : kCreate;
        // Such a feeder, or any existing circuit when updating is off, is written at once and
        // noted as brought, so that it is not deleted as unknown to the file. A new circuit that
        // may not be created is passed over.
        if (!((exists && !feeder && FCfg.ModifiOldCir) || (!exists && FCfg.CreateNewCir))) {
            if (exists) {
                ApplyImportedCircuit(rec, c, nullptr, nullptr, false);
                AskOf(TCheckedKind::Circuit, FDoc.Circuits(), index, rec.DataSais.RepCir.text(),
                      rec.CirEx.GUID.text());
                FDoc.EcritCir(index, rec, false, &saved);
                FCirsModifies << ImportedKey(rec.DataSais.RepCir.text(), rec.CirEx.GUID.text());
            }
            continue;
        }
        // The receivers of the circuit.
        int count = 0;
        // Active and reactive currents, and the sums of the two coefficients for their means.
        double iCos = 0, iSin = 0, sumUtil = 0, sumSimult = 0;
        bool first = true, motorKept = false;
        QString firstConso;
        TContenu fContenu = TContenu::tcNeant;
        std::vector<int> used;
        // A circuit locked in the project keeps its data: its receiver rows are consumed without
        // being read into it.
        bool locked = exists && rec.DataSais.Verrou;
        bool sameKind = true;
        for (int x : byCircuit.value(RecordNameKey(c.Circuit))) {
            const TReceptImpl r = TReceptImpl::Of(recs, x);
            used.push_back(x);
            if (SpacRules && !locked && r.Recepteur == 0) {
                LeaveOut(c.Circuit, QStringLiteral("Erreur à l'importation du récepteur %1, type inconnu").arg(r.GUID));
                continue;
            }
            if (locked)
                continue;
            if (r.Recepteur < 1 || r.Recepteur > 10) {
                LeaveOut(c.Circuit, QStringLiteral("récepteur %1 de type %2 inconnu : non importé")
                                        .arg(r.GUID.isEmpty() ? QString::number(r.ID) : r.GUID)
                                        .arg(r.Recepteur));
                continue;
            }
            if (first) {
                // The first receiver decides the kind of a new circuit. `saved` stays empty so
                // that nothing of the new record passes for former data.
                if (!exists) {
                    FindOrInitCircuit(index, rec, r.Recepteur, c);
                    saved = TRecCir{};
                }
                // With motor consumptions not to be imported, an existing motor circuit that has
                // one keeps it, and the sums below are skipped for it.
                motorKept = !FCfg.ConsoMoteurs && exists && rec.DataSais.TypRecepteur == 1 &&
                            !rec.DataSais.Consommation.isEmpty();
                if (!motorKept) {
                    // Clears what the project had, so that the receivers of the file replace the
                    // old load and are not added to it.
                    rec.DataSais.NbRecept = 1;
                    rec.DataSais.Consommation.clear();
                    rec.DataResult.IBC = 0;
                }
                ApplyImportedCircuit(rec, c, nullptr, &r, motorKept);
                if (!motorKept) {
                    rec.DataSais.CabContenu = TContenu(c.Contenu);
                    // A SPAC line's uses are summed per phase: its receivers are
                    // of the line's conductors.
                    rec.ContenuRecepteur = SpacRules ? TContenu(c.Contenu) : TContenu(r.Alim);
                }
                rec.DataSais.TypRecepteur = r.Recepteur;
                rec.DebR.tRec = r.Recepteur;
                firstConso = r.Consommation;
                // Cleared before the check: a circuit whose first receiver is faulty still counts
                // as having receivers and is not rebuilt from its row alone.
                first = false;
                if (!CheckImportedReceiver(rec, r, rec.DataSais.TypRecepteur))
                    continue;
            } else {
                if (!CheckImportedReceiver(rec, r, rec.DataSais.TypRecepteur))
                    continue;
                if (SpacRules && r.Recepteur != rec.DataSais.TypRecepteur) {
                    // Uses of several kinds: a "Divers" circuit of one receiver.
                    rec.DataSais.TypRecepteur = 5;
                    rec.DebR.tRec = 5;
                    sameKind = false;
                }
                // A capacitor bank compensates the circuit's load: it does not change its kind.
                if (!SpacRules && r.Recepteur != rec.DataSais.TypRecepteur && r.Recepteur != 8 &&
                    rec.DataSais.TypRecepteur != 5) {
                    Log(c.Circuit,
                        QStringLiteral("Récepteurs de nature différentes le circuit devient de style \"Divers\""));
                    rec.DataSais.TypRecepteur = 5;
                    rec.DebR.tRec = 5;
                    FDataOk = false;
                }
            }
            fContenu = ChooseReceiverContenu(fContenu, rec.DataSais.CabContenu, TContenu(r.Alim));
            if (motorKept) {
                // The motor count of the project is kept with the consumption.
                count = rec.DataSais.NbRecept;
                continue;
            }
            ++count;
            // The receiver's own current.
            TRecCir one = rec;
            one.DataSais.Consommation.setText(r.Consommation.left(12));
            one.DataSais.CosPhi = r.CosPhi;
            one.DataSais.NbRecept = 1;
            one.ContenuRecepteur = TContenu(r.Alim);
            // A SPAC use's own current, on its own conductors: the phase
            // factor spreads it over the line's.
            if (SpacRules && r.Alim != 0)
                one.DataSais.CabContenu = TContenu(r.Alim);
            // All coefficients at 1 give the receiver's bare current; the means are applied to the
            // circuit as a whole, and would count twice if they were in here too.
            one.DataSais.kUtil = one.DataSais.KFoison = one.DataSais.KSimult = 1;
            SetIB(one);
            const double ib = one.DataResult.IBC;
            sumUtil += r.CoefUtil;
            sumSimult += r.CoefSimult;
            const int alim = r.Alim;
            // Outside SPAC the factor is √3 for a receiver of code 8 or 9 on a three-phase line,
            // in the calculator's consumption type 1, and 1 otherwise.
            const double k =
                SpacRules ? SpacPhaseFactor(uint8_t(alim), uint8_t(rec.DataSais.CabContenu))
                : (FPuisStd->TypeConso() == 1 && (alim == 8 || alim == 9) && ThreePhase(rec.DataSais.CabContenu))
                    ? std::sqrt(3.0)
                    : 1.0;
            if (r.Recepteur == 8) {
                // A capacitor bank only takes away reactive current, whatever cosine its row
                // carries.
                iSin -= k * ib;
            } else {
                // Clamped so that the square root below has no negative argument. 10 A at 0.8 adds
                // 8 to the active sum and 6 to the reactive one.
                const double cp = std::clamp(double(r.CosPhi), 0.0, 1.0);
                iCos += k * ib * cp;
                iSin += k * ib * std::sqrt(1 - cp * cp);
            }
        }
        if (locked) {
            // Only the reference and the upstream board of a locked circuit follow the file. It is
            // registered all the same, which keeps it from being deleted.
            if (!SameRecordName(rec.DataSais.RepCir.text(), c.Circuit)) {
                Log(rec.DataSais.RepCir.text(), QStringLiteral("L'importation a changé le repère ") + c.Circuit);
                rec.DataSais.RepCir.setText(c.Circuit.left(kRefLength));
            }
            rec.DataSais.TabAmont.setText(c.Tableau.left(kRefLength));
            Log(rec.DataSais.RepCir.text(), QStringLiteral("Circuit verrouillé la mise à jour n'est pas effectuée"));
            Register(rec, index);
            usedRows.insert(usedRows.end(), used.begin(), used.end());
            continue;
        }
        // `first` still set means that no receiver row was usable.
        if (first) {
            // No receiver: the circuit from its row alone.
            uint8_t kind = 5;
            if (exists)
                kind = rec.DataSais.TypRecepteur;
            else if (!c.Style.isEmpty())
                kind = c.Style.toInt() > 0 ? uint8_t(c.Style.toInt()) : FStyles->Def().Style2TypRecepteur(c.Style);
            if (kind == 0)
                kind = 5;
            if (!exists)
                FindOrInitCircuit(index, rec, kind, c);
            // A circuit that feeds a distribution is the business of ImportDistributions and is
            // not registered here.
            if (FeedsDistribution(rec.DataSais.TypRecepteur))
                continue;
            ApplyImportedCircuit(rec, c, nullptr, nullptr, false);
            rec.DataSais.Consommation.clear();
            rec.DataSais.NbRecept = 1;
            rec.DataSais.CosPhi = 1;
            rec.DataResult.IBC = 0;
            rec.DataSais.kUtil = rec.DataSais.KFoison = 1;
            SetIB(rec);
        } else if (!motorKept) {
            // Plain mean of the receivers counted: 0.8 and 0.6 give 0.7.
            rec.DataSais.kUtil = count > 0 && sumUtil > 0 ? float(sumUtil / count) : 1.0f;
            if (count == 1) {
                // A single receiver has nothing to be simultaneous with, so its factor is brought
                // to 1 and the correction logged.
                if (rec.DataSais.KFoison != 1.0f) {
                    Log(c.Circuit, QStringLiteral(": Coefficient de simultanéité ≠ 1 alors que le circuit ne comporte "
                                                  "qu'un seul récepteur. Corrigé à 1"));
                    rec.DataSais.KFoison = 1;
                }
            } else {
                rec.DataSais.KFoison = count > 0 && sumSimult > 0 ? float(sumSimult / count) : 1.0f;
            }
            // Skipped when no active current was summed, as when every receiver was refused or
            // only capacitors are present; the division needs it. Since only counted receivers add
            // to the sum, `count` is at least 1 inside.
            if (iCos > 0) {
                const double r = iSin / iCos;
                // From the tangent r, the cosine is 1 / √(r² + 1), and active current over cosine
                // is the length of the current vector. 10 A at 0.8 with 10 A at 1 sum to 18 and 6:
                // cosine 0.949 and 18.97 A, so 9.49 A for each of the two.
                const double cosPhi = std::sqrt(1.0 / (r * r + 1));
                rec.DataSais.CosPhi = float(cosPhi);
                double ibc = iCos / cosPhi;
                // A SPAC line's sums are per phase: over three phases; its
                // receivers are counted only when all of one kind.
                int receivers = count;
                if (SpacRules) {
                    ibc /= 3;
                    receivers = sameKind ? std::max(count, 1) : 1;
                    count = receivers;
                }
                // The consumption of one receiver (the total shared among them), at the diversity factor.
                ibc /= receivers;
                // The current is divided by the diversity factor, as the record carries that
                // factor beside its consumption: 9.49 A at 0.8 is written as the consumption for
                // 11.86 A.
                const double kf = rec.DataSais.KFoison > 0 ? rec.DataSais.KFoison : 1.0;
                // The text in the unit of the circuit's own consumption (its first receiver's).
                rec.DataSais.Consommation.setText(firstConso.left(12));
                // The first receiver's text has to be in place here, as ConsumptionText takes its
                // unit from this record. The second SetIB then works on the final text and
                // receiver count.
                SetIB(rec);
                rec.DataSais.NbRecept = int16_t(count);
                rec.DataSais.Consommation.setText(ConsumptionText(rec, ibc / kf));
                SetIB(rec);
            }
        }
        // Never below 1, even when every receiver was refused.
        if (!motorKept)
            rec.DataSais.NbRecept = int16_t(std::max(count, 1));
        // With several receivers their common conductors replace the first one's; under SPAC rules
        // the line's own stay.
        if (count > 1 && !SpacRules)
            rec.ContenuRecepteur = fContenu;
        if (!exists || CircuitChangedByImport(rec, saved))
            rec.DataResult.EtatCir = 2;
        Register(rec, index);
        // An associated circuit's row hangs on no busbar of its own.
        if (rec.DataSais.TypRecepteur == 11)
            cir.SetCell(row, CirCol::Style, QStringLiteral("11"));
        (void)action;
        usedRows.insert(usedRows.end(), used.begin(), used.end());
    }
    recs.DeleteRows(usedRows);
    // Receivers fed directly by a busbar trunking become circuits under it,
    // each a circuit of its own: a receiver whose circuit would bear the name
    // of another's under the project's rule (the project would take one for
    // the other) is refused at its row.
    QHash<QString, QString> onTrunking; // the circuits' names (keys) to the receiver that took each
    // These rows were kept out of byCircuit above. One whose trunking is not in the project is
    // passed over.
    for (int x = 0; x < recs.RowCount(); ++x) {
        const TReceptImpl r = TReceptImpl::Of(recs, x);
        if (r.Tableau.isEmpty() || r.AffectCEP.isEmpty())
            continue;
        const int kanIndex = FDoc.KanaPrefsItems().NoItem(r.AffectCEP.left(kRefLength));
        if (kanIndex <= 0)
            continue;
        // Matched by GUID alone and whatever the matching mode, as such a receiver has no circuit
        // reference of its own in the file.
        int index = r.GUID.isEmpty() ? 0 : FDoc.Circuits().NoItemByGUID(r.GUID);
        TRecCir rec{};
        const bool exists = index > 0 && FDoc.LitCir(index, rec);
        if (!exists) {
            index = 0;
            rec = NewCircuit(
                FStyles->Def().TypRecepteur2StyleStd(r.Recepteur >= 1 && r.Recepteur <= 10 ? r.Recepteur : 5));
            // Trunking name, a point and the receiver's number: receiver 12 of CEP1 becomes
            // "CEP1.12", cut to the reference length. The cut is one way in which two receivers
            // come to share a name.
            rec.DataSais.RepCir.setText((r.AffectCEP + QStringLiteral(".") + QString::number(r.ID)).left(kRefLength));
        }
        const QString name = rec.DataSais.RepCir.text();
        const QString receiver = r.GUID.isEmpty() ? QString::number(r.ID) : r.GUID;
        if (const auto taken = onTrunking.constFind(RecordNameKey(name)); taken != onTrunking.cend()) {
            LeaveOut(name,
                     QStringLiteral("récepteur %1 de la canalisation %2 : son circuit porterait le même repère que "
                                    "celui du récepteur %3 (l'un et l'autre s'écrivent « %4 » en majuscules) : "
                                    "non importé")
                         .arg(receiver, r.AffectCEP, *taken, RecordNameKey(name)));
            continue;
        }
        onTrunking.insert(RecordNameKey(name), receiver);
        rec.DataSais.TabAmont.setText(r.AffectCEP.left(kRefLength));
        rec.DataSais.ProtBase = 15;
        rec.DataSais.ProtUC = 1;
        // The receiver is tapped straight on the trunking, so the circuit has no length; where it
        // is tapped goes into DistOrigine.
        rec.DataSais.Longueur = 0;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.Consommation.setText(r.Consommation.left(12));
        rec.DataSais.CabContenu = TContenu(r.Alim);
        rec.ContenuRecepteur = TContenu(r.Alim);
        rec.DataSais.kUtil = r.CoefUtil > 0 ? r.CoefUtil : 1.0f;
        rec.DataSais.CosPhi = r.CosPhi > 0 ? r.CosPhi : 1.0f;
        rec.DataSais.DistOrigine = LayoutLength(r.DOrigine, FUnit);
        if (!r.GUID.isEmpty())
            rec.CirEx.GUID.setText(r.GUID.left(40));
        SetIB(rec);
        rec.DataResult.EtatCir = 2;
        Register(rec, index);
    }
    return true;
}

// Searches the associated circuits one by one for the reference on the given board, and returns
// the position from 1, or 0. Both are needed, as one reference may occur on several boards.
int TLayoutImportRun::FindAssociated(const QString& circuit, const QString& board) const
{
    TListCircuits& asso = FDoc.CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        TRecCir a{};
        if (FDoc.LitCirAss(i, a) && SameRecordName(a.DataSais.RepCir.text(), circuit) &&
            SameRecordName(a.DataSais.TabAmont.text(), board))
            return i;
    }
    return 0;
}

// Writes a circuit together with the associated circuits its style brings. False means that
// nothing was written and the caller must write the circuit itself; true means that it was dealt
// with, even if adding it failed.
bool TLayoutImportRun::WriteCircuitWithStyle(TRecCir& rec, int index, bool update)
{
    const QString name = rec.DataSais.Style.text();
    // Associated circuits, circuits without a style and the built-in styles have nothing to bring.
    if (rec.DataSais.TypRecepteur == 11 || name.isEmpty() || FListeRecepteurs.contains(name, Qt::CaseInsensitive))
        return false;
    TStyleDef& styles = FStyles->Def();
    // Whether the style has associated circuits, once per style.
    const QString key = name.toUpper();
    auto known = FAssocStyles.constFind(key);
    if (known == FAssocStyles.cend()) {
        int found = StName2NoAbs(name, styles.AllStyles(), true);
        if (found >= 1) {
            auto probe = std::make_unique<TStyle>();
            styles.GetStyle(found, *probe, false);
            // A style of one circuit has no associated ones; it is remembered as 0, like a name
            // not found, so the costly loading is done once per name in a run.
            if (probe->ExSchema.m_NbCir <= 1)
                found = 0;
        }
        known = FAssocStyles.insert(key, std::max(found, 0));
    }
    const int no = known.value();
    if (no < 1)
        return false;
    auto style = std::make_unique<TStyle>();
    styles.GetStyle(no, *style, false);
    TCirArray expanded;
    expanded.SetItems(0, TTRec::from(rec));
    int main = 0;
    // Lays out the style's circuits in `expanded` and gives in `main` the place of the main one,
    // which the loop below passes over.
    styles.InitCirWithStyle(TStyleValueSet(), *style, expanded, main, !update, update);
    // The main circuit keeps what the import gave it; the style brings its
    // associated circuits.
    TRecordStore store(FDoc);
    TListCircuits& list = FDoc.Circuits();
    BringCircuitDeviceFiles(FDoc, rec);
    if (index > 0) {
        TRecCir old{};
        FDoc.LitCir(index, old);
        FDoc.EcritCir(index, rec, false, &old);
    } else {
        // A main circuit that could not be added gets no associated circuits. AddCircuit has
        // already logged the reason, and true keeps the caller from trying again.
        if (!AddCircuit(list, rec, false))
            return true;
    }
    if (index > 0)
        Log(rec.DataSais.RepCir.text(), QStringLiteral("Ecriture du circuit\t\t") + (update ? kUpdate : kCreate));
    for (int i = 0; i < expanded.Count(); ++i) {
        if (i == main)
            continue;
        TRecCir a = expanded.Items(i).Cir;
        if (a.DataSais.TypRecepteur != 11 && a.DataSais.TypRecepteur != 12)
            continue;
        // The style knows neither the board nor the main circuit; these two fields tie the
        // associated circuit to them.
        a.DataSais.TabAmont.setText(rec.DataSais.TabAmont.text());
        a.CtrlX2.RepAval.setText(rec.DataSais.RepCir.text());
        // An imported associated circuit of that place stands for the style's.
        for (Built& b : FBuilt)
            if (!b.written && b.rec.DataSais.TypRecepteur == 11 &&
                SameRecordName(b.rec.CtrlX2.RepAval.text(), rec.DataSais.RepCir.text()) &&
                b.rec.DataUnif.PosCirAss == a.DataUnif.PosCirAss) {
                a = b.rec;
                // Marked so that the last loop of WriteImportedCircuits does not write it a second
                // time. Only the flag changes: nothing is added to FBuilt here, since `rec` refers
                // to one of its elements in the caller.
                b.written = true;
                break;
            }
        a.DataResult.EtatCir = 2;
        AddCircuit(FDoc.CircuitsAsso(), a, true);
    }
    return true;
}

// Converts a length to metres if it fits the 16-bit field, else warns, clears FDataOk and gives
// back `current`. 40000000 in millimetres is 40000 m and is refused, where a plain conversion
// would wrap to another number. Negative values and those that are not numbers are refused too.
int16_t TLayoutImportRun::TakeLength(double value, const char* field, const QString& ref, int16_t current)
{
    const double metres = value / (FUnit > 0 ? FUnit : 1);
    // The test is made on the rounded value, so 32767.4 still passes and is stored as 32767.
    if (std::isfinite(metres) && metres >= 0 && std::nearbyint(metres) <= 32767)
        return LayoutLength(value, FUnit);
    Log(ref, QStringLiteral("%1 = %2 %3 hors des limites d'une longueur (0 à 32767 m) : valeur refusée, le circuit "
                            "garde %4 m")
                 .arg(QLatin1String(field))
                 .arg(value, 0, 'g', 7)
                 .arg(FUnit == 1000 ? QStringLiteral("mm") : FUnit == 100 ? QStringLiteral("cm") : QStringLiteral("m"))
                 .arg(current),
        0);
    FDataOk = false;
    return current;
}

// Adds a circuit to either list and logs the outcome. A full list and a failed write both clear
// FDataOk and return false; the import goes on with the next circuit.
bool TLayoutImportRun::AddCircuit(TListCircuits& list, TRecCir& rec, bool associated)
{
    const QString what = associated ? QStringLiteral("Ecriture du circuit associé\t") : QStringLiteral("Ecriture du circuit\t\t");
    const QString ref = rec.DataSais.RepCir.text();
    if (list.Count() >= list.MaxItems()) {
        Log(ref, what + QStringLiteral("non créé : l'affaire a atteint sa limite de %1 %2")
                            .arg(list.MaxItems())
                            .arg(associated ? QStringLiteral("circuits associés") : QStringLiteral("circuits")),
            0);
        FDataOk = false;
        return false;
    }
    if (TRecordStore(FDoc).AddRecord(list, &rec) <= 0) {
        Log(ref, what + QStringLiteral("non créé : écriture impossible"), 0);
        FDataOk = false;
        return false;
    }
    Log(ref, what + kCreate);
    return true;
}

// Writes what Register queued: the main circuits first, then the associated circuits that no style
// took up, then the links and busbars that depend on both.
void TLayoutImportRun::WriteImportedCircuits()
{
    TRecordStore store(FDoc);
    TListCircuits& list = FDoc.Circuits();
    for (Built& b : FBuilt) {
        TRecCir& rec = b.rec;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if (kind > 10 || b.written)
            continue;
        // Looked up again because the list may have grown since the circuit was built. The
        // remembered position serves last, for a circuit whose reference the import has changed
        // and which is therefore not found by name.
        int index = FByGuid && !rec.CirEx.GUID.isEmpty() ? list.NoItemByGUID(rec.CirEx.GUID.text()) : 0;
        if (index <= 0)
            index = list.NoItem(rec.DataSais.RepCir.text());
        if (index <= 0 && b.index > 0 && b.index <= list.Count())
            index = b.index;
        rec.DebR.LibreS = 0;
        // Set before writing, so that the search among the queued circuits in
        // WriteCircuitWithStyle passes it over.
        b.written = true;
        if (index > 0) {
            // A style with associated circuits the project does not have yet brings them.
            if (FDoc.CircuitsAsso().GetCirAssoOf(rec.DataSais.RepCir.text()).empty() &&
                WriteCircuitWithStyle(rec, index, true))
                continue;
            TRecCir old{};
            // The former record is read before the write, which is given both.
            FDoc.LitCir(index, old);
            BringCircuitDeviceFiles(FDoc, rec);
            // The index item follows a reference the import changed.
            if (TIdx* item = list.GetIdx(index); item && !SameRecordName(item->Repere.text(), rec.DataSais.RepCir.text()))
                store.MajIdx(list, index, item->IdxSeek, &rec);
            FDoc.EcritCir(index, rec, false, &old);
            Log(rec.DataSais.RepCir.text(), QStringLiteral("Ecriture du circuit\t\t") + kUpdate);
        } else {
            if (WriteCircuitWithStyle(rec, 0, false))
                continue;
            BringCircuitDeviceFiles(FDoc, rec);
            AddCircuit(list, rec, false);
        }
    }
    // The imported associated circuits no style brought.
    for (Built& b : FBuilt) {
        if (b.written || b.rec.DataSais.TypRecepteur != 11)
            continue;
        b.written = true;
        TRecCir& rec = b.rec;
        const int index = FindAssociated(rec.DataSais.RepCir.text(), rec.DataSais.TabAmont.text());
        if (index > 0) {
            FDoc.EcritCirAss(index, rec);
            Log(rec.DataSais.RepCir.text(), QStringLiteral("Ecriture du circuit associé\t") + kUpdate);
        } else {
            AddCircuit(FDoc.CircuitsAsso(), rec, true);
        }
    }
    // Follows the writing of both lists, as it compares each associated circuit with its main one.
    RelinkAssociatedBusbars();
    // The busbars the circuits hang on.
    for (int r = 0; r < FGrids.Cir.RowCount(); ++r) {
        // The rows still in the grid are the terminal circuits. Style "11" was put there by
        // ImportTerminalCircuits for associated circuits, whose busbar column names their main
        // circuit instead.
        TCirImpl c = TCirImpl::Of(FGrids.Cir, r);
        if (c.Style != QLatin1String("11"))
            EnsureBusbar(c);
    }
}

// Makes sure that the busbar a circuit hangs on exists on its board, and creates the busbar
// circuit and its return when it does not. Called per row, it finds on the next row what it
// created on the one before.
void TLayoutImportRun::EnsureBusbar(const TCirImpl& c)
{
    const QString jdb = c.JdbAmont.left(kRefLength);
    if (jdb.isEmpty() || jdb == QLatin1String("0"))
        return;
    const QString board = c.Tableau.left(kRefLength);
    TListCircuits& list = FDoc.Circuits();
    if (const int found = list.SearchJdb(board, jdb); found > 0) {
        // Known among the circuits brought as the matching rule knows them.
        if (const TIdx* item = list.GetIdx(found)) {
            // An existing busbar is noted as brought though the file has no row for it; otherwise
            // the deletion step would remove it from under the imported circuits.
            FCirsModifies << ImportedKey(item->Repere.text(), item->GUID.text());
            FAsks.Named.push_back({TCheckedKind::Circuit, RecordIdentity(*item), item->Repere.text()});
        } else {
            FCirsModifies << jdb;
        }
        return;
    }
    if (FDoc.Circuits().NoItem(jdb) > 0)
        return; // the busbar circuit itself is one of the imported circuits
    TRecCir bar = NewCircuit(FStyles->Def().TypRecepteur2StyleStd(10));
    bar.DataSais.TypRecepteur = 10;
    bar.DebR.tRec = 10;
    bar.DataSais.TabAmont.setText(board);
    bar.DataSais.RepCir.setText(jdb);
    bar.CtrlX2.JdBAval.setText(jdb);
    bar.CtrlX2.RepRecept.setText(jdb);
    bar.DataSais.NbRecept = 1;
    bar.DataSais.ModeCir = 1;
    bar.DataResult.EtatCir = 2;
    // The same "created" bit that Register sets, needed here because this circuit does not pass
    // through FBuilt.
    bar.DataHors.FlagImporte |= 1;
    if (TBaseDAO* dao = FDoc.Dao()) {
        QString removed;
        dao->BuildCir(bar, false, removed, false);
    }
    if (!AddCircuit(FDoc.Circuits(), bar, false))
        return;
    // The new circuit is expected at the end of the list; its name is checked before its GUID is
    // used as the key.
    if (const TIdx* made = list.GetIdx(list.Count()); made && SameRecordName(made->Repere.text(), jdb))
        FCirsModifies << ImportedKey(jdb, made->GUID.text());
    else
        FCirsModifies << jdb;
    // Its return: the associated circuit of the busbar style.
    auto style = std::make_unique<TStyle>();
    FStyles->Def().GetStylePrim(12, *style, true, false);
    TRecCir back{};
    TStyleDef::InitCirAssocPrim(back);
    FStyles->Def().Style2CirAss(*style, 1, back, false);
    TStyleDef::AfterInitCirAss(back, board, bar.DataSais.ModeCir, jdb, bar.DataSais.JdbAmont.text());
    back.DataSais.RepCir.setText(jdb);
    back.DataSais.Style.setText(style->StyleIdent.text().left(25));
    // RepAval ties the return to its busbar circuit, by the reference both now bear.
    back.CtrlX2.RepAval.setText(jdb);
    back.DataUnif.PosCirAss = 1;
    back.DataSais.TypRecepteur = 12;
    back.DebR.tRec = 12;
    back.DataResult.EtatCir = 2;
    AddCircuit(FDoc.CircuitsAsso(), back, true);
}

// Gives each associated circuit the upstream busbar of its main circuit, found through RepAval.
// Those without a main circuit, and those that already agree, are not written.
void TLayoutImportRun::RelinkAssociatedBusbars()
{
    TListCircuits& asso = FDoc.CircuitsAsso();
    for (int i = 1; i <= asso.Count(); ++i) {
        TRecCir a{};
        if (!FDoc.LitCirAss(i, a) || a.CtrlX2.RepAval.isEmpty())
            continue;
        TRecCir base{};
        const int n = FDoc.Circuits().NoItem(a.CtrlX2.RepAval.text());
        if (n <= 0 || !FDoc.LitCir(n, base) || a.DataSais.JdbAmont.text() == base.DataSais.JdbAmont.text())
            continue;
        a.DataSais.JdbAmont.setText(base.DataSais.JdbAmont.text());
        a.DataUnif.WfStPage |= 8;
        FDoc.EcritCirAss(i, a);
    }
}

// Second pass over the busbar links. While the rows were applied, a busbar circuit from the same
// file was not yet in the project, so its circuits took the circuit's reference; now each reads
// the busbar's true name. Rows whose circuit or busbar is not found are passed over.
void TLayoutImportRun::RelinkBusbarCircuits()
{
    TListCircuits& list = FDoc.Circuits();
    for (int r = 0; r < FGrids.Cir.RowCount(); ++r) {
        const TCirImpl c = TCirImpl::Of(FGrids.Cir, r);
        const QString jdb = c.JdbAmont.left(kRefLength);
        if (jdb.isEmpty() || jdb == QLatin1String("0"))
            continue;
        const int index = list.NoItem(c.Circuit.left(kRefLength));
        const int barIndex = list.NoItem(jdb);
        TRecCir rec{}, bar{};
        if (index <= 0 || barIndex <= 0 || !FDoc.LitCir(index, rec) || !FDoc.LitCir(barIndex, bar))
            continue;
        const QString name = bar.CtrlX2.JdBAval.text();
        // An unnamed busbar gives nothing to link to, and a link that is already right is not
        // written again.
        if (name.isEmpty() || rec.DataSais.JdbAmont.text() == name)
            continue;
        TRecCir old = rec;
        rec.DataSais.JdbAmont.setText(name);
        rec.DataUnif.WfStPage |= 8;
        FDoc.EcritCir(index, rec, false, &old);
    }
}

// Removes from the project the circuits the file did not bring, and the feeders of distributions
// that no imported circuit depends on. It must run after all writing, on a complete FCirsModifies.
void TLayoutImportRun::DeleteNotImportedCircuits()
{
    TListCircuits& list = FDoc.Circuits();
    QSet<QString> modified;
    for (const QString& m : FCirsModifies)
        modified.insert(RecordNameKey(m));
    const auto imported = [&](const TRecCir& rec) {
        const QString key = FByGuid && !rec.CirEx.GUID.isEmpty() ? rec.CirEx.GUID.text() : rec.DataSais.RepCir.text();
        // A blank key never matches, so a circuit with neither GUID nor reference counts as not
        // imported.
        return !RecordNameKey(key).isEmpty() && modified.contains(RecordNameKey(key));
    };
    // The distributions that imported circuits hang from, up to the supply.
    QSet<QString> used;
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir rec{};
        if (!FDoc.LitCir(i, rec) || !imported(rec))
            continue;
        QString board = RecordNameKey(rec.DataSais.TabAmont.text());
        // Climbs from each imported circuit's board through its feeder to the next board. It stops
        // at a board already seen, since the rest of that way is known; this and the limit of 100
        // also end a network that loops on itself.
        for (int guard = 0; guard < 100 && !board.isEmpty() && !used.contains(board); ++guard) {
            used.insert(board);
            TTRec d{};
            // The climb ends where no board or trunking of that name can be read, or at one whose
            // upstream is not a circuit, as at a supply.
            if (!FDoc.LitTabKan(board, d))
                break;
            const QString up =
                d.DebR.tRec == kRecKan ? d.Kan.KanData.CircAmontKan.text() : d.Tab.TabData.CircAmontN.text();
            TRecCir feeder{};
            if (up.isEmpty() || !FDoc.LitCir(up, feeder))
                break;
            board = RecordNameKey(feeder.DataSais.TabAmont.text());
        }
    }
    // The circuits the file did not bring and the distributions that feed
    // nothing it brought, all asked deleted before the first goes (a
    // deletion takes what hangs on a circuit with it).
    const auto deleted = [&](const TRecCir& rec, int pass) {
        // Pass 0 selects ordinary circuits, pass 1 the feeders whose distribution is not in
        // `used`; the deletion loop below applies the same conditions and must stay in step with
        // this.
        const bool feeder = FeedsDistribution(rec.DataSais.TypRecepteur);
        if (imported(rec))
            return false;
        return pass == 0 ? !feeder : feeder && !used.contains(RecordNameKey(rec.CtrlX2.RepAval.text()));
    };
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir rec{};
        const TIdx* item = list.GetIdx(i);
        if (item && FDoc.LitCir(i, rec) && (deleted(rec, 0) || deleted(rec, 1)))
            FAsks.Deleted.push_back({TCheckedKind::Circuit, RecordIdentity(*item), item->Repere.text()});
    }
    // Ordinary circuits go first and feeders second. Positions are taken from the end down, so a
    // deletion does not shift those still to come.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = list.Count(); i >= 1; --i) {
            // One deletion may take several circuits with it, so the list can have become shorter
            // than the counter.
            if (i > list.Count())
                continue;
            TRecCir rec{};
            if (!FDoc.LitCir(i, rec) || imported(rec))
                continue;
            const bool feeder = FeedsDistribution(rec.DataSais.TypRecepteur);
            if (pass == 0 && !feeder) {
                Log(rec.DataSais.RepCir.text(), QStringLiteral("Suppression du circuit"));
                FDoc.EffaceCir(uint16_t(i), false, true, false, false);
            } else if (pass == 1 && feeder && !used.contains(RecordNameKey(rec.CtrlX2.RepAval.text()))) {
                Log(rec.CtrlX2.RepAval.text(), QStringLiteral("Suppression de la distribution"));
                FDoc.EffaceCir(uint16_t(i), false, true, false, false);
            }
        }
}

} // namespace fer

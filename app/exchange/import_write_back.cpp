/*
 * Applies the rows an import has read to the open project. WriteImportedRow picks a writer by the
 * row's kind: a ProjectRow of 0 adds a record, while another value is the position of the stored
 * record that the row's changed fields are laid over. The writers note the old reference before
 * the overlay, since a rename must then be carried to the records that name it, and what has to be
 * calculated again is flagged before the record is stored. The NewImported functions prepare the
 * starting records of new rows, and the Project functions look references up in the project's
 * lists. The project document is the state they all share, and its lists count from 1.
 */
#include "exchange/import_write_back.h"

#include "exchange/import_cable_sections.h"
#include "exchange/import_device_files.h"
#include "exchange/record_names.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "document/record_compare.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "exchange/layout/implant_form_model.h"
#include "exchange/layout/layout_import_run.h"
#include "helpers/misc_helpers.h"
#include "helpers/rec_array.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/style_record.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"

#include <cmath>
#include <optional>

namespace fer {

namespace {

// The list and position of the circuit at `row` of a circuits dataset filled
// from the project: the main list's circuits, then the associated circuits it
// keeps (not of kind 12, not placed in a layout).
bool circuitAtRow(TProjectDocument& doc, int row, bool withAssociated, bool& associated, int& index)
{
    // With ten main circuits and associated circuits of kinds 11, 12 and 11, none placed in a
    // layout, row 12 is the third associated circuit: the kind 12 one takes no row number.
    TListCircuits& main = doc.Circuits();
    associated = false;
    // A row below 1 also enters here and is refused by the return, so index means something only
    // when the result is true.
    if (row <= main.Count()) {
        index = row;
        return row >= 1;
    }
    if (!withAssociated)
        return false;
    TListCircuits& assoc = doc.CircuitsAsso();
    int n = main.Count();
    // These two skips must stay the same as those that filled the dataset, otherwise the rows
    // after the first difference would be written over the wrong circuits.
    for (int i = 1; i <= assoc.Count(); ++i) {
        const TIdx* idx = assoc.GetIdx(i);
        if (!idx || idx->Recept == 12)
            continue;
        TRecCir rec;
        assoc.GetItems(i, rec);
        if (rec.DataUnif.NumArr != 0)
            continue;
        if (++n == row) {
            associated = true;
            index = i;
            return true;
        }
    }
    return false;
}

// The changed fields of the dataset's current row over `rec`, a whole new record when `fields` is empty and new.
template <typename R>
bool overlay(TJvKprFerDataset& ds, const std::vector<std::uint16_t>& fields, R& rec)
{
    // With no field listed nothing is read and the call succeeds, leaving rec as it was stored. A
    // whole row is read by calling GetRec without a list, as the branches for new records do.
    const TChampsList own(fields.begin(), fields.end());
    return own.empty() || ds.GetRec(-1, rec, &own);
}

// A circuit's values come from two datasets: the main one fills the first kFerCirsSize bytes of
// the record, and the compliance one, when there is one, fills the block at kCirConfOffset. Each
// has its own list of changed fields, and an empty list leaves its part untouched.
bool overlayCircuit(const TImportedRow& r, TRecCir& rec)
{
    const TChampsList own(r.Fields.begin(), r.Fields.end()), compliance(r.ConfFields.begin(), r.ConfFields.end());
    if (!own.empty() && !r.Dataset->GetRec(-1, &rec, kFerCirsSize, &own))
        return false;
    return !r.Conf || compliance.empty() ||
           r.Conf->GetRec(-1, reinterpret_cast<std::uint8_t*>(&rec) + kCirConfOffset, kCirConfSize, &compliance);
}

// The counterpart of overlayCircuit for a new circuit: no field list is given, so each dataset
// gives its whole part of the record.
bool wholeCircuit(const TImportedRow& r, TRecCir& rec)
{
    if (!r.Dataset->GetRec(-1, &rec, kFerCirsSize))
        return false;
    return !r.Conf || r.Conf->GetRec(-1, reinterpret_cast<std::uint8_t*>(&rec) + kCirConfOffset, kCirConfSize);
}

// A distribution's reference taken by another distribution.
bool distributionNameTaken(TProjectDocument& doc, const QString& name)
{
    // Boards and busbars share one set of references, because circuits name their distribution by
    // reference alone. Both lists are therefore searched whichever kind is being written.
    return doc.TableauxItems().NoItem(name) > 0 || doc.KanaPrefsItems().NoItem(name) > 0;
}

// Rewrites record `index` of a distribution list under its new reference: the
// list carries the new reference into the circuits and links that name it.
template <typename R>
bool renameDistribution(TProjectDocument& doc, TAfrListItems& list, int index, R& rec, const QString& oldRef,
                        const QString& newRef, QString& error)
{
    // The reference is checked before the write, so a refused rename leaves the record and the
    // circuits on it as they were. A false result with an empty error means that the write itself
    // failed.
    if (distributionNameTaken(doc, newRef)) {
        error = QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution, %2 n'est pas renommé")
                    .arg(newRef, oldRef);
        return false;
    }
    if (!TRecordStore(doc).WriteRecord(list, index, &rec))
        return false;
    // While the project is being opened (the import an opening runs) the
    // lists carry no rename: the circuits on the distribution and its feeders
    // follow its new name here, as they do in the window.
    if (doc.DocState() == tsInitialize) {
        doc.Circuits().TabRenamed(oldRef, newRef);
        doc.CircuitsAsso().TabRenamed(oldRef, newRef);
        doc.RenommerDistFav(oldRef, newRef);
    }
    return true;
}

// The power a consumption text gives in kVA; none when it is not a number of kVA.
std::optional<double> kvaOf(const QString& consumption)
{
    // "12,5 kVA" becomes "12.5 kVA": the scan stops after "12.5", and the rest, trimmed, is the
    // unit, so the result is 12.5. "400A" gives none because of its unit, "1.2.3kVA" because its
    // digits are no number, and an empty text because there is nothing to convert.
    QString text = consumption.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    int end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    if (!ok || text.mid(end).trimmed().compare(QLatin1String("kVA"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return value;
}

// An LV/LV transformer's feeder asks for the transformer's power.
void followTransformerPower(TProjectDocument& doc, const TRecTab& tab)
{
    // A board without a transformer power has no feeder to adjust.
    if (tab.BilanData.PTrBT <= 0)
        return;
    TRecCir feeder{};
    const QString ref = tab.TabData.CircAmontN.text();
    // Only a feeder of kind 9 is changed; a board fed by any other circuit, or by a reference that
    // is not found, is left alone.
    if (ref.isEmpty() || !doc.LitCir(ref, feeder) || feeder.DataSais.TypRecepteur != 9)
        return;
    const std::optional<double> asked = kvaOf(feeder.DataSais.Consommation.text());
    // The power is written with two decimals, so a gap under half of the last one counts as equal.
    // A feeder already asking for "160kVA" on a 160 kVA transformer is not rewritten, nor marked
    // for a calculation it does not need.
    if (asked && std::abs(*asked - double(tab.BilanData.PTrBT)) < 0.005)
        return;
    const TRecCir old = feeder;
    // A power of 160 gives "160.00kVA", nine characters of the twelve kept.
    feeder.DataSais.Consommation.setText(
        (QString::number(double(tab.BilanData.PTrBT), 'f', 2) + QStringLiteral("kVA")).left(12));
    // The feeder's demand has changed, so its earlier results no longer hold; 2 is the state given
    // in this code to circuits that must be calculated again.
    feeder.DataResult.EtatCir = 2;
    doc.EcritCir(ref, feeder, &old);
}

// A new board is refused when its reference is empty or used by another distribution. An existing
// one is read, overlaid, renamed if need be and then written. Its feeder is adjusted last in both
// cases, from the transformer power the board ends up with.
bool writeBoard(TProjectDocument& doc, const TImportedRow& r, QString& error)
{
    TAfrListItems& list = doc.TableauxItems();
    TRecTab rec{};
    if (r.ProjectRow == 0) {
        if (!r.Dataset->GetRec(-1, rec))
            return false;
        // Bit 1 marks a record the import created and bit 2 one it changed in a way that asks for
        // a new calculation. They are added with an or, so the flag's other bits stay.
        rec.HorsData.FlagImporte |= 1;
        rec.HorsData.ErroneTab = 2;
        rec.HorsData.TabModif = NowAsDateTime();
        const QString ref = rec.TabData.RepTab.text();
        if (ref.isEmpty() || distributionNameTaken(doc, ref)) {
            error = QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution").arg(ref);
            return false;
        }
        // Done before the record is stored, so that a change made to rec here is stored with it.
        BringBoardDeviceFiles(doc, rec);
        if (TRecordStore(doc).AddRecord(list, &rec) <= 0)
            return false;
        doc.EcritTabKan(ref, TTRec::from(rec));
        followTransformerPower(doc, rec);
        return true;
    }
    if (!doc.LitTab(r.ProjectRow, rec))
        return false;
    // Must be read before the overlay, which may replace the reference; without it a rename could
    // not be seen.
    const QString oldRef = rec.TabData.RepTab.text();
    if (!overlay(*r.Dataset, r.Fields, rec))
        return false;
    if (r.Recalculate) {
        rec.HorsData.ErroneTab = 2;
        rec.HorsData.FlagImporte |= 2;
    }
    const QString ref = rec.TabData.RepTab.text();
    // The overlay may have emptied the reference. The row is then refused before anything is
    // written, as nothing could name the board any more.
    if (ref.isEmpty())
        return false;
    BringBoardDeviceFiles(doc, rec);
    // The rename comes before EcritTabKan, which is given the new reference: by then the list must
    // already hold the board under that name.
    if (!SameRecordName(ref, oldRef) && !renameDistribution(doc, list, r.ProjectRow, rec, oldRef, ref, error))
        return false;
    doc.EcritTabKan(ref, TTRec::from(rec));
    followTransformerPower(doc, rec);
    return true;
}

// Follows the same path as a board, but without device files, import flags or a transformer feeder
// to adjust.
bool writeBusbar(TProjectDocument& doc, const TImportedRow& r, QString& error)
{
    TAfrListItems& list = doc.KanaPrefsItems();
    TRecordStore store(doc);
    TRecKan rec{};
    if (r.ProjectRow == 0) {
        if (!r.Dataset->GetRec(-1, rec))
            return false;
        rec.HorsData.ErroneKan = 2;
        rec.HorsData.KanModif = NowAsDateTime();
        const QString ref = rec.KanData.RepKan.text();
        if (ref.isEmpty() || distributionNameTaken(doc, ref)) {
            error = QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution").arg(ref);
            return false;
        }
        return store.AddRecord(list, &rec) > 0;
    }
    if (!store.ReadRecord(list, r.ProjectRow, &rec))
        return false;
    const QString oldRef = rec.KanData.RepKan.text();
    if (!overlay(*r.Dataset, r.Fields, rec))
        return false;
    if (r.Recalculate)
        rec.HorsData.ErroneKan = 2;
    const QString ref = rec.KanData.RepKan.text();
    if (ref.isEmpty())
        return false;
    // renameDistribution stores the whole record itself, so a renamed busbar needs no second
    // write; EcritKan serves the busbars that keep their name.
    if (!SameRecordName(ref, oldRef))
        return renameDistribution(doc, list, r.ProjectRow, rec, oldRef, ref, error);
    doc.EcritKan(r.ProjectRow, rec);
    return true;
}

// What a circuit written by the import is given: a diagram to redraw, and
// for a circuit to calculate in full or for its protection whether the
// breaking capacity is verified.
void markWrittenCircuit(TProjectDocument& doc, TRecCir& rec)
{
    // Bit 8 asks for the diagram to be redrawn and is set whatever the calculation mode; the
    // breaking capacity below concerns two modes only.
    rec.DataUnif.WfStPage |= 8;
    const TTypeCalcul calc = rec.CirCalcule;
    if (calc != TTypeCalcul::tc_Complet && calc != TTypeCalcul::tc_Protection)
        return;
    const TSourceData* normal = doc.SourceNormale();
    // A ProtBase of 15 turns the verification off. Otherwise it is turned on, also when the
    // project has no normal supply; with a normal supply whose NatSource is 8, the circuit keeps
    // the value it came with.
    if (rec.DataSais.ProtBase == 15)
        rec.IsVerifIcu = false;
    else if (!normal || normal->FData.NatSource != 8)
        rec.IsVerifIcu = true;
}

// A new circuit of the main list may not take the place of one of the same
// reference on the same board.
bool newCircuitTaken(TProjectDocument& doc, const TRecCir& rec, QString& error)
{
    // Kinds 1 to 10 belong to the main list, and other kinds are not checked here. The reference
    // counts together with its board: C1 on TD2 is accepted while C1 exists on TD1, but a second
    // C1 on TD1 is refused.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind >= 1 && kind <= 10 && doc.Circuits().NoItem(rec.DataSais.RepCir.text(), rec.DataSais.TabAmont.text()) > 0) {
        error = QStringLiteral("Le circuit %1 existe déjà dans %2")
                    .arg(rec.DataSais.RepCir.text(), rec.DataSais.TabAmont.text());
        return true;
    }
    return false;
}

// A new busbar gets the associated circuit of its sub-busbar.
void addSubBusbar(TProjectDocument& doc, const TRecCir& rec)
{
    // The links run both ways: the sub-busbar's own reference is the one the circuit gives as
    // JdBAval, while its JdbAmont and RepAval name the circuit. It is added after the circuit
    // itself, so that it never refers to a circuit that could not be stored.
    TRecCir bar{};
    bar.DebR.tRec = 12;
    bar.DataSais.TypRecepteur = 12;
    bar.DataSais.TabAmont = rec.DataSais.TabAmont;
    bar.DataSais.JdbAmont = rec.DataSais.RepCir;
    bar.CtrlX2.RepAval = rec.DataSais.RepCir;
    bar.DataSais.RepCir = rec.CtrlX2.JdBAval;
    TRecordStore(doc).AddRecord(doc.CircuitsAsso(), &bar);
}

// A new circuit goes to the list its kind calls for, while an existing one stays in the list its
// row was found in. For both, cable sections are updated before the record is stored.
bool writeCircuit(TProjectDocument& doc, const TImportedRow& r, QString& error)
{
    TRecordStore store(doc);
    TRecCir rec{};
    if (r.ProjectRow == 0) {
        if (!wholeCircuit(r, rec) || rec.DataSais.RepCir.isEmpty())
            return false;
        // A new circuit has no earlier state, so a blank record stands as the one to compare with.
        UpdateCableSections(&doc, TRecCir{}, rec);
        rec.DataHors.FlagImporte |= 1;
        rec.DataHors.CirModifConst = NowAsDateTime();
        rec.DataResult.EtatCir = 2;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        // Kinds 1 to 10 go to the main list and the others, such as 11 and 12, to the associated
        // circuits.
        TListCircuits& list = kind >= 1 && kind <= 10 ? doc.Circuits() : doc.CircuitsAsso();
        // Tested before device files are brought and before anything is stored, so a refused row
        // leaves the project unchanged.
        if (newCircuitTaken(doc, rec, error))
            return false;
        // The record type has to agree with the receiver kind, whichever list the circuit goes to.
        rec.DebR.tRec = kind;
        if (kind >= 1 && kind <= 10) {
            BringCircuitDeviceFiles(doc, rec);
            markWrittenCircuit(doc, rec);
        } else {
            rec.DataUnif.WfStPage |= 8;
        }
        if (store.AddRecord(list, &rec) <= 0)
            return false;
        if (kind == 10)
            addSubBusbar(doc, rec);
        return true;
    }
    bool associated = false;
    int index = 0;
    // The row counts over both lists, so it is turned into a list and a position there before
    // anything is read.
    if (!circuitAtRow(doc, r.ProjectRow, r.WithAssociated, associated, index))
        return false;
    TListCircuits& list = associated ? doc.CircuitsAsso() : doc.Circuits();
    list.GetItems(index, rec);
    // The copy must be taken before the overlay: the cable sections and the final write both need
    // the circuit as the project held it.
    const TRecCir old = rec;
    if (!overlayCircuit(r, rec))
        return false;
    UpdateCableSections(&doc, old, rec);
    if (r.Recalculate) {
        rec.DataResult.EtatCir = 2;
        rec.DataHors.FlagImporte |= 2;
    }
    if (rec.DataSais.RepCir.isEmpty())
        return false;
    if (associated) {
        rec.DataUnif.WfStPage |= 8;
    } else {
        BringCircuitDeviceFiles(doc, rec);
        markWrittenCircuit(doc, rec);
    }
    // A renamed circuit: its index item follows, and what names it with it.
    if (TIdx* item = list.GetIdx(index); item && !SameRecordName(item->Repere.text(), rec.DataSais.RepCir.text()))
        store.MajIdx(list, index, item->IdxSeek, &rec);
    // One number covers both lists: an associated circuit is given as its position plus
    // kAssocCirBase, a main one as its position alone.
    return doc.EcritCir(associated ? kAssocCirBase + index : index, rec, false, &old);
}

} // namespace

// Writes a new main circuit together with the associated circuits its style describes. A false
// result means the circuit was not added, and the row is left to the ordinary write. On success,
// positions holds the PosCirAss of the associated circuits taken from the style.
bool WriteCircuitFromStyle(TProjectDocument& doc, const TImportedRow& r, const QString& styleName,
                           std::vector<int>& positions)
{
    // Cleared before the first test, so that a refused row does not report the positions of an
    // earlier one.
    positions.clear();
    if (r.ProjectRow != 0 || !r.Dataset || styleName.trimmed().isEmpty())
        return false;
    TRecCir rec{};
    if (!wholeCircuit(r, rec) || rec.DataSais.RepCir.isEmpty())
        return false;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind < 1 || kind > 10)
        return false;
    TLayoutStyles styles(doc);
    const int no = StName2NoAbs(styleName.trimmed(), styles.Def().AllStyles(), true);
    if (no < 1)
        return false;
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStyle(no, *style, false);
    // A style of a single circuit brings no associated circuit, so the ordinary write is enough.
    if (style->ExSchema.m_NbCir <= 1)
        return false;
    // A reference taken on that board: the ordinary write refuses the row.
    if (QString taken; newCircuitTaken(doc, rec, taken))
        return false;
    // The style places the imported circuit among its associated circuits;
    // the circuit keeps the values the import gave it.
    TCirArray built;
    // The imported circuit goes in at position 0, but the style may move it. That is why main is
    // read back after the call and checked against the array before it is used.
    built.SetItems(0, TTRec::from(rec));
    int main = 0;
    styles.Def().InitCirWithStyle(TStyleValueSet(), *style, built, main, true, false);
    if (main < 0 || main >= built.Count())
        return false;
    rec = built.Items(main).Cir;
    UpdateCableSections(&doc, TRecCir{}, rec);
    rec.DataHors.FlagImporte |= 1;
    rec.DataHors.CirModifConst = NowAsDateTime();
    rec.DataResult.EtatCir = 2;
    // The kind was read from the imported row before the style ran, and it is the one that decides
    // on the main list above.
    rec.DebR.tRec = kind;
    BringCircuitDeviceFiles(doc, rec);
    markWrittenCircuit(doc, rec);
    TRecordStore store(doc);
    if (store.AddRecord(doc.Circuits(), &rec) <= 0)
        return false;
    // The main circuit is already stored and is skipped by its position. Of the others, only kinds
    // 11 and 12 are kept as associated circuits.
    for (int i = 0; i < built.Count(); ++i) {
        if (i == main)
            continue;
        TRecCir a = built.Items(i).Cir;
        const uint8_t t = a.DataSais.TypRecepteur;
        if (t != 11 && t != 12)
            continue;
        a.DebR.tRec = t;
        // Board and reference come from the main circuit as it was stored, so that the associated
        // circuit is tied to the imported circuit and not to names left by the style.
        a.DataSais.TabAmont = rec.DataSais.TabAmont;
        a.CtrlX2.RepAval = rec.DataSais.RepCir;
        a.DataResult.EtatCir = 2;
        a.DataHors.FlagImporte |= 1;
        a.DataUnif.WfStPage |= 8;
        // The position is read after the add and only when it succeeded, so the caller gets
        // positions of stored circuits alone.
        if (store.AddRecord(doc.CircuitsAsso(), &a) > 0)
            positions.push_back(a.DataUnif.PosCirAss);
    }
    // This sub-busbar is built from the circuit and not from the style, and its position is not
    // reported.
    if (kind == 10)
        addSubBusbar(doc, rec);
    return true;
}

namespace {

// The common write for records that need neither a rename carried nor a check on their reference:
// tRec gives the list, and R must be the record type that list stores.
template <typename R>
bool writeListRecord(TProjectDocument& doc, uint8_t tRec, const TImportedRow& r)
{
    TRecordStore store(doc);
    TAfrListItems* list = store.ListOfRecType(tRec);
    if (!list)
        return false;
    R rec{};
    if (r.ProjectRow == 0) {
        if (!r.Dataset->GetRec(-1, rec))
            return false;
        // Set after the read, which fills the whole record and could replace the type.
        rec.DebR.tRec = tRec;
        return store.AddRecord(*list, &rec) > 0;
    }
    if (!store.ReadRecord(*list, r.ProjectRow, &rec) || !overlay(*r.Dataset, r.Fields, rec))
        return false;
    return store.WriteRecord(*list, r.ProjectRow, &rec);
}

// Writes the UPS first, then brings the board it feeds into line. From then on the result is true
// even if no board is found, since the UPS itself has been stored.
bool writeUPS(TProjectDocument& doc, const TImportedRow& r)
{
    if (!writeListRecord<TRecASI>(doc, kRecASI, r))
        return false;
    // Its board is fed through a UPS.
    TRecASI ups{};
    if (!r.Dataset->GetRec(-1, ups))
        return true;
    TAfrListItems& boards = doc.TableauxItems();
    // The identifier is tried first because it still finds a board that has been renamed; the
    // reference serves when the identifier is empty or unknown.
    int b = ups.AsiData.GUIDTab.isEmpty() ? 0 : boards.NoItemByGUID(ups.AsiData.GUIDTab.text());
    if (b <= 0)
        b = boards.NoItem(ups.AsiData.RepTab.text());
    TRecTab tab{};
    if (b <= 0 || !doc.LitTab(b, tab))
        return true;
    // The board is rewritten only when something changes: it was not yet marked as fed through a
    // UPS, or a calculation is asked for while its ErroneTab is 0. A marked board already at 2 is
    // left alone.
    if (!tab.HorsData.ASI_Oui || (r.Recalculate && tab.HorsData.ErroneTab == 0)) {
        tab.HorsData.ASI_Oui = true;
        tab.HorsData.ErroneTab = 2;
        doc.EcritTabKan(tab.TabData.RepTab.text(), TTRec::from(tab));
    }
    return true;
}

// The row's TypeGen picks the supply: 1 is the normal one, anything else the backup one. Both
// already exist in the project, so a row changes a supply and does not create one.
bool writeSupply(TProjectDocument& doc, const TImportedRow& r)
{
    TRecSource rec{};
    if (!r.Dataset->GetRec(-1, rec))
        return false;
    const bool normal = rec.TypeGen == 1;
    TSourceData* data = normal ? doc.SourceNormale() : doc.SourceSecours();
    if (!data)
        return false;
    // The overlay works on a copy, so that a failed read leaves the supply in the project
    // unchanged.
    TRecSource merged = data->FData;
    const QString oldRef = merged.Repere.text();
    if (!overlay(*r.Dataset, r.Fields, merged))
        return false;
    if (r.Recalculate)
        merged.ARecalculer = true;
    data->FData = merged;
    const QString ref = merged.Repere.text();
    // An empty old reference is left out: boards without a feeder hold an empty name too, and
    // could otherwise all be tied to this supply.
    if (!SameRecordName(ref, oldRef) && !oldRef.isEmpty()) {
        // A renamed supply: the boards it feeds name it anew.
        if (SameRecordName(data->FTabAval.TabData.CircAmontN.text(), oldRef))
            data->FTabAval.TabData.CircAmontN.setText(ref.left(25));
        if (SameRecordName(data->FTabAval.TabData.CircAmontS.text(), oldRef))
            data->FTabAval.TabData.CircAmontS.setText(ref.left(25));
        TAfrListItems& boards = doc.TableauxItems();
        for (int i = 1; i <= boards.Count(); ++i) {
            TRecTab tab{};
            if (!doc.LitTab(i, tab))
                continue;
            // A board names its normal and backup feeders in separate fields, and only the one
            // matching this supply is compared. The flag spares a write for boards that do not
            // name it.
            bool changed = false;
            if (normal && SameRecordName(tab.TabData.CircAmontN.text(), oldRef)) {
                tab.TabData.CircAmontN.setText(ref.left(25));
                changed = true;
            }
            if (!normal && SameRecordName(tab.TabData.CircAmontS.text(), oldRef)) {
                tab.TabData.CircAmontS.setText(ref.left(25));
                changed = true;
            }
            if (changed)
                doc.EcritTabKan(tab.TabData.RepTab.text(), TTRec::from(tab));
        }
    }
    return doc.EcritSource(normal);
}

} // namespace

// Kinds 0 and 6, the project information and the calculation options, are changed in memory only,
// while the others are written to the project's records. The error text is filled by the board,
// busbar and circuit writers for a reference already used; other failures return false without a
// text.
bool WriteImportedRow(TProjectDocument& doc, const TImportedRow& r, QString& error)
{
    if (!r.Dataset)
        return false;
    switch (r.Kind) {
    case 0: {
        // A copy is overlaid and put back only on success, so a failed read cannot leave the
        // information half changed.
        TInfoAfr rec = doc.FInfos;
        if (!overlay(*r.Dataset, r.Fields, rec))
            return false;
        // The caller writes the information to the project.
        doc.FInfos = rec;
        return true;
    }
    case 1: return writeSupply(doc, r);
    case 2: return writeBoard(doc, r, error);
    case 3: return writeBusbar(doc, r, error);
    case 4: return writeCircuit(doc, r, error);
    case 5: return writeListRecord<TRecChem>(doc, kRecChem, r);
    case 6: {
        TOptCalcul rec = doc.FOptCalc;
        if (!overlay(*r.Dataset, r.Fields, rec))
            return false;
        // The caller writes the options to the project.
        doc.SetOptCalc(rec);
        return true;
    }
    case 7: return writeUPS(doc, r);
    default: return false;
    }
}

// The circuit is looked up in the main list by its reference alone, without its board; an empty or
// unknown reference deletes nothing and returns false.
bool DeleteImportedCircuit(TProjectDocument& doc, const QString& ref)
{
    const int no = ref.isEmpty() ? 0 : doc.Circuits().NoItem(ref);
    return no > 0 && doc.EffaceCir(uint16_t(no), false, true, true, false);
}

// Gives up to two feeders for a board, normal and backup, and up to one for a busbar. Boards are
// searched first, and a reference that is empty or names no distribution gives an empty list.
QStringList DistributionFeeders(TProjectDocument& doc, const QString& ref)
{
    QStringList feeders;
    TRecordStore store(doc);
    const QString name = RecordNameLookup(ref);
    if (const int b = name.isEmpty() ? 0 : doc.TableauxItems().NoItem(name); b > 0) {
        TRecTab rec{};
        if (doc.LitTab(b, rec))
            feeders << rec.TabData.CircAmontN.text() << rec.TabData.CircAmontS.text();
    } else if (const int k = name.isEmpty() ? 0 : doc.KanaPrefsItems().NoItem(name); k > 0) {
        TRecKan rec{};
        if (store.ReadRecord(doc.KanaPrefsItems(), k, &rec))
            feeders << rec.KanData.CircAmontKan.text();
    }
    // A distribution often has only one feeder filled in, and the caller must not take the blank
    // one for a circuit.
    feeders.removeAll(QString());
    return feeders;
}

// Starts from a zeroed record filled by style 15 with its values. The record is only returned: it
// joins the project when the row is written.
TRecTab NewImportedBoard(TProjectDocument& doc)
{
    TLayoutStyles styles(doc);
    TRecTab tab{};
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStyle(15, *style, true);
    styles.Def().InitTabWithStylePrim(*style, AllStyleValues(), 1, false, true, tab);
    tab.DebR.tRec = kRecTab;
    return tab;
}

// The busbar counterpart of NewImportedBoard, built from style 27.
TRecKan NewImportedBusbar(TProjectDocument& doc)
{
    TLayoutStyles styles(doc);
    TRecKan kan{};
    auto style = std::make_unique<TStyle>();
    styles.Def().GetStyle(27, *style, true);
    styles.Def().InitKanWithStylePrim(*style, AllStyleValues(), false, true, kan);
    kan.DebR.tRec = kRecKan;
    return kan;
}

// The style decides the circuit's content, and the receiver kind serves when no style is given or
// the style yields no kind. A receiver outside 1 to 12 counts as 5, so 14 with an empty style
// gives the standard style of kind 5.
TRecCir NewImportedCircuit(TProjectDocument& doc, const QString& style, std::uint8_t receiver, const QString& board)
{
    TLayoutStyles styles(doc);
    QString name = style;
    if (name.isEmpty())
        name = styles.Def().TypRecepteur2StyleStd(receiver >= 1 && receiver <= 12 ? receiver : 5);
    TRecCir rec{};
    // When the host offers no way to build a circuit from a style, a minimal record is made
    // instead, with one receiver, factors of 1 and a power factor of 0.85.
    if (const auto& make = LayoutImportHost().NewCircuitOfStyle) {
        rec = make(doc, name);
    } else {
        rec.DataSais.Style.setText(name.left(25));
        rec.DataSais.TypRecepteur = styles.Def().Style2TypRecepteur(name);
        rec.DataSais.NbRecept = 1;
        rec.DataSais.kUtil = rec.DataSais.KFoison = rec.DataSais.KSimult = 1.0f;
        rec.DataSais.CosPhi = 0.85f;
    }
    if (rec.DataSais.TypRecepteur == 0)
        rec.DataSais.TypRecepteur = receiver >= 1 && receiver <= 12 ? receiver : 5;
    // Kind and board are set before BuildCir, so that it works on a circuit already tied to its
    // place.
    rec.DebR.tRec = rec.DataSais.TypRecepteur;
    rec.DataSais.TabAmont.setText(board.left(25));
    if (TBaseDAO* dao = doc.Dao()) {
        QString removed;
        dao->BuildCir(rec, false, removed, false);
    }
    // Set after BuildCir, so that the new circuit asks for a calculation whatever state the build
    // left.
    rec.DataResult.EtatCir = 2;
    return rec;
}

// A UPS takes its identifier, reference, content and neutral from the board it feeds, so it cannot
// be prepared without one. When no board is found, rec keeps what the caller had in it.
bool NewImportedUPS(TProjectDocument& doc, const QString& guid, const QString& ref, TRecASI& rec)
{
    TAfrListItems& boards = doc.TableauxItems();
    int b = guid.isEmpty() ? 0 : boards.NoItemByGUID(guid);
    if (b <= 0)
        b = RecordNameLookup(ref).isEmpty() ? 0 : boards.NoItem(RecordNameLookup(ref));
    TRecTab t{};
    if (b <= 0 || !doc.LitTab(b, t))
        return false;
    rec = TRecASI{};
    InitRecASI(t.TabEx.GUID.text(), t.TabData.RepTab.text(), 400, t.HorsData.ContenuTab, t.TabData.TabNeutre, false,
               doc.FOptCalc.NameCons.CatalogueASI.text(), TTypeAlimSecuriteVital{}, 0, rec);
    rec.DebR.tRec = kRecASI;
    return true;
}

// Both circuit lists are searched, so the reference of an associated circuit counts as present
// too.
bool ProjectHasCircuit(TProjectDocument& doc, const QString& ref)
{
    const QString name = RecordNameLookup(ref);
    return !name.isEmpty() && (doc.Circuits().NoItem(name) > 0 || doc.CircuitsAsso().NoItem(name) > 0);
}

namespace {

// Returns the reference as the project spells it, not as the file gave it. An empty text means not
// found, which is what ProjectHasBoard and ProjectHasBusbar test.
QString listedName(TAfrListItems& list, const QString& ref)
{
    const QString name = RecordNameLookup(ref);
    const int no = name.isEmpty() ? 0 : list.NoItem(name);
    const TIdx* item = no > 0 ? list.GetIdx(no) : nullptr;
    return item ? item->Repere.text() : QString();
}

} // namespace

QString ProjectBoardName(TProjectDocument& doc, const QString& ref) { return listedName(doc.TableauxItems(), ref); }

QString ProjectBusbarName(TProjectDocument& doc, const QString& ref) { return listedName(doc.KanaPrefsItems(), ref); }

bool ProjectHasBoard(TProjectDocument& doc, const QString& ref) { return !ProjectBoardName(doc, ref).isEmpty(); }

bool ProjectHasBusbar(TProjectDocument& doc, const QString& ref) { return !ProjectBusbarName(doc, ref).isEmpty(); }

// An empty reference counts as not locked, and the board list is not asked.
bool ProjectBoardLocked(TProjectDocument& doc, const QString& ref)
{
    return !ref.isEmpty() && doc.Tableaux().IsTableauVerrouille(ref);
}

bool ProjectBusbarLocked(TProjectDocument& doc, const QString& ref)
{
    return !ref.isEmpty() && doc.KanaPrefs().IsKanaVerrouille(ref);
}

} // namespace fer

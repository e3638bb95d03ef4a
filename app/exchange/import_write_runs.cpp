/*
 * Writes the merged rows of an import into the project, deletes the records its marks single out,
 * and compares the result with what the rows gave. The steps share the marks in TImportMatches:
 * Write leaves Written, Unchanged or a cleared ATraiter on them, and FieldsNotKept and afterWrites
 * read those flags to choose their records. FieldsNotKept therefore has nothing to compare until
 * Write has run. Record numbers of the datasets start at 1, while the vectors kept per row (mark,
 * changed, recalc, dropped) start at 0, hence the r - 1 throughout.
 */
#include "exchange/import_write_runs.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_project.h"
#include "exchange/export_field_text.h"
#include "exchange/import_backup_supply.h"
#include "exchange/impexp_models.h"
#include "exchange/import_file_rows.h"
#include "exchange/import_value_checks.h"
#include "exchange/import_write_back.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <algorithm>

namespace fer {

using namespace importfields;

// The project and the model are held by reference and must outlive the writer. FDoc may be null:
// the public methods test it, and rebuildCircuitFromStyle relies on Write having done so.
TImportWriter::TImportWriter(TExchangeProject& project, const TImpExpModel& model, QStringList receiverTexts)
    : FProject(project), FDoc(project.Document()), FModel(model), FReceiverTexts(std::move(receiverTexts))
{
}

// A circuit feeding an LV/LV transformer carries its load into the
// transformer's imported row, which the boards write after the circuits; the
// circuit is calculated again.
void TImportWriter::carryTransformerLoad(TImportMatches& matches, TImportKindRun& circuits, int row1)
{
    // The circuit is read from the record the dataset stands on, so the caller must have moved it
    // to row1 first; row1 itself only serves to index recalc.
    TJvKprFerDataset& ds = *circuits.merged;
    const platform::TField* type = ds.FindField(QStringLiteral("TypRecepteur"));
    if (!type || type->AsInteger() != 9)
        return;
    TImportKindRun* boards = matches.run(2);
    if (!boards)
        return;
    TRecCir cir{};
    if (!ds.GetRec(-1, &cir, kFerCirsSize))
        return;
    // A reference no board row carries gives 0, which the range test turns away together with an
    // empty run.
    const int b = boards->byRef.value(RecordNameKey(cir.CtrlX2.RepAval.text()), 0);
    if (b < 1 || b > boards->merged->RecordCount())
        return;
    // A feeder without a consumption leaves the transformer's power as it is.
    const float load = FProject.TransformerFeederLoad(cir);
    // Put as a negation so that a load that is not a number leaves the board alone too.
    if (!(load > 0))
        return;
    TJvKprFerDataset& tabs = *boards->merged;
    tabs.SetRecNo(b);
    platform::TField* tRec = tabs.FindField(QStringLiteral("tRec"));
    platform::TField* power = tabs.FindField(QStringLiteral("PTrBT"));
    platform::TField* erroneous = tabs.FindField(QStringLiteral("ErroneTab"));
    if (!tRec || !power || !erroneous)
        return;
    // The field is read as a double and narrowed before comparing: a power stored from the same
    // float then compares equal, and no change is noted for a mere difference of precision.
    const bool samePower = float(power->AsFloat()) == load;
    // A row that is already a transformer with this power is not edited, so it can still count as
    // unchanged when the boards are written.
    if (tRec->AsInteger() != 28 || !samePower) {
        tabs.Edit();
        tRec->SetAsInteger(28);
        std::vector<platform::TField*> set{tRec};
        if (!samePower) {
            erroneous->SetAsInteger(2);
            power->SetAsFloat(double(load));
            set.push_back(erroneous);
            set.push_back(power);
        }
        tabs.Post();
        // Write passes over a project row whose list of changed fields is empty. Without these
        // positions, a transformer the file did not change would be marked Unchanged and its new
        // load would never reach the project.
        auto& positions = boards->changed[size_t(b - 1)];
        for (const platform::TField* f : set)
            NoteChangedField(positions, *f);
    }
    // Reached even when the board needed no edit. Write copies this flag into the TImportedRow
    // after the call, so it has to be set by then.
    circuits.recalc[size_t(row1 - 1)] = true;
}

// A backup supply the project lacks is only made with a board to feed, and
// never under the normal supply's reference.
bool TImportWriter::writeNewBackupSupply(TImportMatches& matches, TImportKindRun& supplies, TMajRepere& entry,
                                         QString& error)
{
    // Works on the current record of the supplies. A false without a text in error makes Write
    // give its general message for the row.
    TRecSource rec{};
    if (!FDoc || !supplies.merged->GetRec(-1, rec))
        return false;
    const QString ref = rec.Repere.text().trimmed();
    const TSourceData* normal = FDoc->SourceNormale();
    if (ref.isEmpty() || (normal && SameRecordName(ref, normal->FData.Repere.text()))) {
        error = QStringLiteral(
                    "La source de secours '%1' doit avoir un repère autre que celui de la source normale : "
                    "elle n'est pas créée")
                    .arg(ref);
        return false;
    }
    TImportKindRun* boards = matches.run(2);
    const bool withBoards = boards != nullptr;
    // Supplies are written before boards, so the board to feed may still be just a merged row. The
    // predicate tells which of these rows will really be written: one with a mark, still to treat,
    // neither to delete nor dropped.
    const QString board = NewBackupMainBoard(
        *FDoc, withBoards ? boards->merged.get() : nullptr,
        [&](int row1) {
            const int m = boards->mark[size_t(row1 - 1)];
            return m >= 0 && matches.marks[size_t(m)].ATraiter && !matches.marks[size_t(m)].ToDelete &&
                   !boards->dropped[size_t(row1 - 1)];
        },
        ref);
    if (board.isEmpty()) {
        error = QStringLiteral("La source de secours %1 n'alimente aucun tableau : elle n'est pas créée").arg(ref);
        return false;
    }
    // An identifier the row brings is kept; otherwise the record takes the one of its mark, so
    // that the two can be matched again later.
    if (rec.GUID.isEmpty())
        rec.GUID.setText(entry.GUID);
    return FProject.CreateBackupSupply(rec);
}

// Returns true when the circuit and its associated circuits have been written, which ends the row
// for Write. False means that nothing was written this way and that the row goes through the
// ordinary write.
bool TImportWriter::rebuildCircuitFromStyle(TImportKindRun& run, int row1, const TImportedRow& row)
{
    TRecCir rec{};
    run.merged->SetRecNo(row1);
    if (!run.merged->GetRec(-1, &rec, kFerCirsSize))
        return false;
    const QString style = rec.DataSais.Style.text().trimmed();
    // A style equal to a receiver text, whatever its case, names a kind of receiver and not a
    // project style, so it is not looked up.
    if (style.isEmpty() || rec.DataSais.TypRecepteur == 11 || FReceiverTexts.contains(style, Qt::CaseInsensitive))
        return false;
    std::vector<int> positions;
    if (!WriteCircuitFromStyle(*FDoc, row, style, positions))
        return false;
    // An imported associated circuit of a place the style filled is not written again.
    const QString ref = rec.DataSais.RepCir.text().trimmed();
    // Looking forward is enough: Write takes the rows in ascending order and tests dropped as it
    // reaches each one. If the style filled places 1 and 2, a later row fed by this circuit at
    // place 2 is dropped, while one at place 3 is still written.
    for (int r = row1 + 1; r <= run.merged->RecordCount(); ++r) {
        TRecCir a{};
        run.merged->SetRecNo(r);
        if (!run.merged->GetRec(-1, &a, kFerCirsSize) || (a.DataSais.TypRecepteur >= 1 && a.DataSais.TypRecepteur <= 10))
            continue;
        if (SameRecordName(a.CtrlX2.RepAval.text(), ref) &&
            std::find(positions.begin(), positions.end(), int(a.DataUnif.PosCirAss)) != positions.end())
            run.dropped[size_t(r - 1)] = true;
    }
    // The search moved the dataset; it goes back to the row the caller had selected.
    run.merged->SetRecNo(row1);
    return true;
}

TImportWrites TImportWriter::Write(TImportMatches& matches)
{
    TImportWrites writes;
    // Taken before the first write, because afterWrites compares them with the references found at
    // the end to see whether a main board was renamed.
    const QString mainN = FDoc ? FDoc->RepereTGBTN() : QString(), mainS = FDoc ? FDoc->RepereTGBTS() : QString();
    // Circuits (4) must come before boards (2): carryTransformerLoad alters board rows that are
    // still waiting to be written. Several runs may share a kind, and they are then written one
    // after the other.
    static const int writeOrder[] = {0, 1, 4, 2, 7, 3, 5, 6};
    for (int kind : writeOrder)
        for (TImportKindRun& run : matches.runs) {
            if (run.kind != kind)
                continue;
            int written = 0;
            for (int r = 1; r <= run.merged->RecordCount(); ++r) {
                // A negative mark means that no entry follows this row, so there is nothing to
                // write or to report for it.
                const int m = run.mark[size_t(r - 1)];
                if (m < 0)
                    continue;
                TMajRepere& e = matches.marks[size_t(m)];
                if (!e.ATraiter || e.ToDelete || run.dropped[size_t(r - 1)])
                    continue;
                // The first projectRows rows are the project's own, in the order they were filled;
                // those after them were added by the import. With projectRows at 12, row 12 is
                // written over project record 12 and row 13 is created with ProjectRow 0.
                const bool isNew = r > run.projectRows;
                // ATraiter stays set here, so an unchanged board still takes part in the
                // completion of upstream data in afterWrites.
                if (!isNew && run.changed[size_t(r - 1)].empty() && run.changedConf[size_t(r - 1)].empty()) {
                    e.Unchanged = true;
                    continue;
                }
                run.merged->SetRecNo(r);
                // The compliance dataset is read beside the main one and must stand on the same
                // record; it may be absent or shorter.
                if (run.conf && run.conf->RecordCount() >= r)
                    run.conf->SetRecNo(r);
                // Has to precede the filling of row below, since it may set the recalc flag that
                // is copied there.
                if (kind == 4)
                    carryTransformerLoad(matches, run, r);
                TImportedRow row;
                row.Kind = kind;
                row.Dataset = run.merged.get();
                row.Conf = run.conf.get();
                row.ProjectRow = isNew ? 0 : r;
                row.WithAssociated = FModel.CircAsso;
                row.Fields = run.changed[size_t(r - 1)];
                row.ConfFields = run.changedConf[size_t(r - 1)];
                row.Recalculate = run.recalc[size_t(r - 1)];
                QString error;
                bool ok = false;
                // An exception becomes the failure of this one row, and the loop goes on to the
                // next, so that one run can report several failures.
                try {
                    // The row counts as one creation, however many associated circuits the style
                    // brought with it.
                    if (kind == 4 && isNew && FDoc && rebuildCircuitFromStyle(run, r, row)) {
                        ++written;
                        ++writes.Created;
                        e.Written = true;
                        continue;
                    }
                    if (kind == 1 && isNew) {
                        ok = writeNewBackupSupply(matches, run, e, error);
                    } else if (FDoc && (kind == 0 || kind == 6)) {
                        // The information and the options are set in memory,
                        // then written: one not written stays as it was.
                        const TInfoAfr infos = FDoc->FInfos;
                        const TOptCalcul options = FDoc->FOptCalc;
                        // The project is written only if the row could first be set in the
                        // document; a failure of either step restores the copy taken above.
                        ok = WriteImportedRow(*FDoc, row, error) &&
                             (kind == 0 ? FProject.WriteInfos() : FProject.WriteOptions());
                        if (!ok && kind == 0)
                            FDoc->FInfos = infos;
                        else if (!ok)
                            FDoc->SetOptCalc(options);
                    } else {
                        // Also the way of a supply the project already has: only a new one goes
                        // through writeNewBackupSupply.
                        ok = FDoc && WriteImportedRow(*FDoc, row, error);
                    }
                } catch (const std::exception& ex) {
                    error = QString::fromUtf8(ex.what());
                }
                if (ok) {
                    ++written;
                    (isNew ? writes.Created : writes.Updated) += 1;
                    e.Written = true;
                } else {
                    // Clearing the flag keeps the failed record out of afterWrites, which takes
                    // ATraiter as the sign that a record is in the project.
                    e.ATraiter = false;
                    // Said at the row that asked it, when a row did.
                    const QString why = error.isEmpty() ? QStringLiteral("%1 : écriture impossible").arg(e.Text) : error;
                    const int line = matches.lineOfMark.value(m, 0);
                    writes.Failures << (line > 0 ? QStringLiteral("Ligne %1 : %2").arg(line).arg(why) : why);
                }
            }
            // The lines of a file's rows, under the name of their file.
            if (!run.report.isEmpty())
                FProject.Log(QString(), QStringLiteral("Lignes du fichier '%1' :").arg(run.in.file), 5);
            for (const QString& line : run.report)
                FProject.Log(QString(), line, 0);
            writes.Report << run.report;
            FProject.Log(QString(), QStringLiteral("%1 %2 mis à jour").arg(written).arg(KindDisplayName(kind)), 2);
        }
    // Waits for the last kind, as linking a new supply and completing the boards need the circuits
    // and boards in place.
    afterWrites(matches, mainN, mainS);
    return writes;
}

namespace {

// The fields the import's own rules set when it writes a record (its marks,
// dates and recalculation, a transformer feeder's consumption), or that only
// tell the record's kind. Any other field a row changed is held against the
// project (the conductor sections, the device files, the network, a
// transformer's figures too).
bool setByTheWrite(const QString& field)
{
    // A field listed here is never reported by FieldsNotKept. PTrBT is absent on purpose of the
    // rule above: a transformer's power that the project changed must show, though
    // carryTransformerLoad may have set it.
    static const QStringList fields = {
        "FlagImporte", "TabModif", "KanModif", "CirModifConst", "EtatCir", "ErroneTab", "ErroneKan",
        "WfStPage",    "IsVerifIcu", "ASI_Oui", "Consommation", "tRec", "Signature", "LibreS", "GUID",
    };
    return fields.contains(field, Qt::CaseInsensitive);
}

// Whether a field holds the same value as another, as the record stores it
// (a number in its own precision, an empty number 0).
bool sameValue(const platform::TField& f, const platform::TField& g)
{
    using platform::TFieldType;
    const auto number = [](const platform::TField& x) {
        const QString t = x.AsString().trimmed();
        return t.isEmpty() ? 0.0 : x.AsFloat();
    };
    // The type of the first field decides how both are read.
    switch (f.DataType()) {
    case TFieldType::ftFloat:
    case TFieldType::ftSingle:
    // A value such as 2.3 held as a double differs from the same value read back from a float;
    // narrowed to float, the two are equal.
    case TFieldType::ftCurrency: return float(number(f)) == float(number(g));
    case TFieldType::ftBoolean: return f.AsBoolean() == g.AsBoolean();
    case TFieldType::ftString:
    case TFieldType::ftWideString: return f.AsString().trimmed() == g.AsString().trimmed();
    default: return number(f) == number(g);
    }
}

// The project's rows of a kind, as the project now holds them, by identifier and by reference key.
struct TProjectRows {
    // The datasets stay here only until they are moved into a TImportKindRun. The two maps keep
    // row numbers from 1, which leaves 0 to mean not found.
    std::unique_ptr<TJvKprFerDataset> ds, conf;
    QHash<QString, int> byId, byKey;
};

} // namespace

// Fills fresh datasets from the project and finds each written row in them, then compares just the
// fields the import changed. Although matches is const, the current records of its datasets are
// moved.
QStringList TImportWriter::FieldsNotKept(const TImportMatches& matches)
{
    QStringList lines;
    if (!FDoc)
        return lines;
    TChampsFiltres& filters = ChampsFiltres();
    for (const TImportKindRun& run : matches.runs) {
        if (run.kind < 0 || run.kind > 7)
            continue;
        // The fields read back from their printed form, as the kind's matching read them.
        filters.InitNoFiltered(run.kind);
        if (run.kind == 4) {
            filters.Remove(QStringLiteral("Critere"));
            filters.Remove(QStringLiteral("LMaxProtegee"));
        }
        TProjectRows p;
        p.ds = NewKindDataset(run.code);
        if (!p.ds)
            continue;
        if (run.kind == 4)
            p.conf = NewKindDataset(QStringLiteral("CONF"));
        // A kind whose rows cannot be filled is passed over and adds no line.
        try {
            FProject.FillRecordDataset(*p.ds, p.conf.get(), nullptr, run.kind, FModel.CircAsso);
        } catch (const std::exception&) {
            continue;
        }
        // The project's rows read as a kind's run reads its merged rows.
        TImportKindRun held;
        // Dressed as a run so that guidOf and keyPartsOf build the keys of both sides in the same
        // way.
        held.kind = run.kind;
        held.code = run.code;
        held.merged = std::move(p.ds);
        held.conf = std::move(p.conf);
        for (int r = 1; r <= held.merged->RecordCount(); ++r) {
            const QString id = RecordIdKey(held.guidOf(r));
            // Empty identifiers are left out, or unrelated records would match one another. For a
            // duplicate identifier or key the first row is kept.
            if (!id.isEmpty() && !p.byId.contains(id))
                p.byId.insert(id, r);
            const QString key = RecordKeyOf(held.keyPartsOf(r));
            if (!p.byKey.contains(key))
                p.byKey.insert(key, r);
        }
        for (int r = 1; r <= run.merged->RecordCount(); ++r) {
            const int m = run.mark[size_t(r - 1)];
            if (m < 0 || !matches.marks[size_t(m)].Written || run.dropped[size_t(r - 1)])
                continue;
            const QString id = RecordIdKey(run.guidOf(r));
            // The identifier comes first, as it still finds a record that was renamed; the
            // reference key serves when the identifier is empty or unknown to the project.
            int at = id.isEmpty() ? 0 : p.byId.value(id, 0);
            if (!at)
                at = p.byKey.value(RecordKeyOf(run.keyPartsOf(r)), 0);
            if (!at)
                continue;
            const int line = matches.lineOfMark.value(m, 0);
            // The positions in changedConf count within the compliance dataset and those in
            // changed within the main one, so each list is used with its own dataset.
            for (const bool compliance : {false, true}) {
                TJvKprFerDataset* mine = compliance ? run.conf.get() : run.merged.get();
                TJvKprFerDataset* theirs = compliance ? held.conf.get() : held.merged.get();
                if (!mine || !theirs || mine->RecordCount() < r || theirs->RecordCount() < at)
                    continue;
                const std::vector<std::uint16_t>& positions =
                    compliance ? run.changedConf[size_t(r - 1)] : run.changed[size_t(r - 1)];
                mine->SetRecNo(r);
                theirs->SetRecNo(at);
                TJvKprFerDataset* mineOther = compliance ? run.merged.get() : run.conf.get();
                TJvKprFerDataset* theirsOther = compliance ? held.merged.get() : held.conf.get();
                // The printed forms read the companion row too: both on the record's.
                if (mineOther && mineOther->RecordCount() >= r)
                    mineOther->SetRecNo(r);
                if (theirsOther && theirsOther->RecordCount() >= at)
                    theirsOther->SetRecNo(at);
                for (const std::uint16_t position : positions) {
                    // A position is valid only in the row's own dataset; the project's field is
                    // found by name. One that is out of range or has no counterpart is skipped.
                    platform::TField* f = int(position) < mine->FieldCount() ? &mine->Field(int(position)) : nullptr;
                    platform::TField* g = f ? theirs->FindField(f->FieldName) : nullptr;
                    if (!f || !g || setByTheWrite(f->FieldName))
                        continue;
                    // This held is the project's text and hides the run of the same name until the
                    // end of the loop body.
                    QString given = f->AsString(), held = g->AsString();
                    bool same = sameValue(*f, *g);
                    // A field with a printed form is what it prints, for the
                    // row's record as for the project's.
                    if (same && filters.NecessiteFiltrage(f->FieldName)) {
                        // Asked only when the stored values agree, to catch equal values that
                        // print differently. The report then shows the two printed texts, since
                        // the stored ones would look identical.
                        const std::optional<QString> a = FProject.PrintedText(*mine, *f, mineOther),
                                                     b = FProject.PrintedText(*theirs, *g, theirsOther);
                        // A record that prints no form of its own prints its value.
                        const QString shownGiven = a ? *a : given, shownHeld = b ? *b : held;
                        if ((a || b) && shownGiven.trimmed() != shownHeld.trimmed()) {
                            same = false;
                            given = shownGiven;
                            held = shownHeld;
                        }
                    }
                    if (same)
                        continue;
                    lines << ImportNotKeptLine(line, given, f->FieldName, held);
                }
            }
        }
    }
    return lines;
}


// Expects every kind to have been written, and the two main-board references as they were before
// the writes.
void TImportWriter::afterWrites(TImportMatches& matches, const QString& mainN, const QString& mainS)
{
    if (!FDoc)
        return;
    // A backup supply the import created takes its main board, or goes again.
    for (TMajRepere& e : matches.marks)
        if (e.TypeEntity == 1 && !e.Existant && e.ATraiter && !e.ToDelete && !LinkNewBackupMainBoard(*FDoc)) {
            FProject.Log(QString(),
                         QStringLiteral("La source de secours %1 n'alimente aucun tableau : elle est supprimée").arg(e.NewRep),
                         0);
            e.ATraiter = false;
        }
    // NewRep is used because the records already bear their new names in the project. Boards
    // matched without any change are listed too.
    QStringList boards, busbars;
    for (const TMajRepere& e : matches.marks)
        if ((e.TypeEntity == 2 || e.TypeEntity == 3) && e.ATraiter && !e.ToDelete)
            (e.TypeEntity == 2 ? boards : busbars) << e.NewRep;
    FProject.CompleteUpstreamData(boards, busbars);
    if (std::any_of(matches.marks.begin(), matches.marks.end(), [](const TMajRepere& e) {
            return e.TypeEntity == 1 && e.Existant && e.ATraiter && !SameRecordName(e.OldRep, e.NewRep);
        }))
        RenumberSourceBoards(*FDoc, matches.marks);
    // A supply whose main board took another reference is calculated again.
    for (bool normal : {true, false}) {
        // If the normal supply's main board was TGBT before the writes and is TD1 now, the supply
        // is flagged and written. One already flagged for recalculation is left as it is, and the
        // backup supply counts only if it exists.
        TSourceData* data = normal ? FDoc->SourceNormale() : FDoc->SourceSecours();
        if (!data || data->ARecalculerSrc() || (!normal && !FDoc->SecoursExiste()))
            continue;
        const QString now = normal ? FDoc->RepereTGBTN() : FDoc->RepereTGBTS();
        if (!SameRecordName(now, normal ? mainN : mainS)) {
            data->SetRecalculerSource(true);
            FDoc->EcritSource(normal);
        }
    }
}

// Works from ToDelete on marks of records the project already had, and stores the outcome in
// Deleted.
void TImportWriter::DeleteUnmatched(TImportMatches& matches, TImportWrites& writes)
{
    if (!FDoc)
        return;
    // A kind with a row that could not be read deletes nothing: that row may name any record.
    for (int kind = 0; kind < 8; ++kind)
        if (matches.unreadLine[size_t(kind)] > 0) {
            // unreadLine gives the number of the unread line, 0 when there is none. The deletion
            // is withdrawn for every mark of the kind, and the reason goes both to the log and to
            // Problems.
            const QString line = QStringLiteral("Les %1 que le fichier ne nomme pas ne sont pas supprimés : la ligne "
                                                "%2 n'a pu être lue")
                                     .arg(KindDisplayName(kind))
                                     .arg(matches.unreadLine[size_t(kind)]);
            FProject.Log(QString(), line, 0);
            writes.Problems << line;
            for (TMajRepere& e : matches.marks)
                if (e.TypeEntity == kind)
                    e.ToDelete = false;
        }
    for (TMajRepere& e : matches.marks) {
        if (!e.ToDelete || !e.Existant)
            continue;
        bool deleted = false;
        switch (e.TypeEntity) {
        case 2:
        case 3: {
            // By its identifier: the record no row named is the one the
            // project held, whatever the rows renamed beside it.
            const int b = FDoc->TableauxItems().NoItemByGUID(e.GUID), k = b > 0 ? 0 : FDoc->KanaPrefsItems().NoItemByGUID(e.GUID);
            // The identifier is sought among the boards, then among the busbar trunkings,
            // whichever of the two kinds the mark gives.
            const TIdx* idx = b > 0 ? FDoc->TableauxItems().GetIdx(b) : k > 0 ? FDoc->KanaPrefsItems().GetIdx(k) : nullptr;
            // The present name is preferred to the mark's, which serves when the identifier finds
            // nothing. Before each feeder the project is asked again whether the distribution is
            // there, because deleting the first feeder may have taken it away and the second must
            // then stay.
            const QString name = idx ? idx->Repere.text() : e.NewRep;
            // A distribution goes with its feeding circuit (normal, then backup).
            for (const QString& feeder : DistributionFeeders(*FDoc, name))
                if (ProjectHasBoard(*FDoc, name) || ProjectHasBusbar(*FDoc, name))
                    deleted = DeleteImportedCircuit(*FDoc, feeder) || deleted;
            break;
        }
        case 4: {
            // By its identifier, else by its mark and the board it was on.
            int no = FDoc->Circuits().NoItemByGUID(e.GUID);
            // The board is the second part of KeyRep: from a key "C12;TD1", section 1 gives "TD1".
            // Both are needed, as the mark is looked up on a given board.
            if (no <= 0)
                no = FDoc->Circuits().NoItem(e.NewRep, e.KeyRep.section(QLatin1Char(';'), 1));
            deleted = no > 0 && FDoc->EffaceCir(std::uint16_t(no), false, true, true, false);
            break;
        }
        default: break; // supplies, routes, UPS, the information and the options stay
        }
        // Counts marks, not records: a board that goes with its circuits adds one, and a circuit
        // already gone with its board is no longer found and adds nothing.
        if (deleted)
            ++writes.Deleted;
        e.Deleted = deleted;
    }
}

// The board is looked up from the reference the supply holds now, so this must follow the writing
// of a renamed supply. Both matched supplies are refreshed, even if just one was renamed.
void RenumberSourceBoards(TProjectDocument& doc, const TMarkList& marks)
{
    int supplies = 0;
    for (const TMajRepere& e : marks) {
        if (e.TypeEntity != 1 || !e.Existant || !e.ATraiter)
            continue;
        if (TSourceData* data = e.Normal ? doc.SourceNormale() : doc.SourceSecours()) {
            const QString board = doc.TabSuivCir(data->FData.Repere.text());
            // 0 stands for no board, when no board follows the supply's reference.
            data->FNumTableau = board.isEmpty() ? 0 : doc.Tableaux().NoItem(board);
        }
        if (++supplies == 2)
            break;
    }
}

} // namespace fer

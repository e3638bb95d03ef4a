/*
 * Matches the rows of one imported file with the project's records of that kind and merges their
 * values into an in-memory dataset. Match fills the dataset, gives each project row a marking
 * entry and indexes it, then takes the file rows in order: key check, search for the target, check
 * of the circuit mark, creation if needed, merge. Merged rows are numbered from 1, and 0 stands
 * for no row. A refused row leaves a line in the run's report and may protect the record it named
 * from deletion. Results stay in the shared TImportMatches for later steps.
 */
#include "exchange/import_matching.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_project.h"
#include "exchange/impexp_models.h"
#include "exchange/import_file_rows.h"
#include "exchange/import_write_back.h"

#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <QHash>

#include <algorithm>

namespace fer {

using namespace importfields;

TImportMatcher::TImportMatcher(TExchangeProject& project, const TImpExpModel& model, const QString& language,
                               TImportMatches& matches)
    : FProject(project), FDoc(project.Document()), FModel(model), FLanguage(language), FMatches(matches),
      FValues{project, project.Document(), ExchOptionsOf(model),
              model.ExpLangue >= 1 && model.ListsAsTexts() ? language : QString(), language, model.ExpTitre ? 1 : 0},
      FTitleLines(model.ExpTitre ? 1 : 0)
{
    // The reader gave the cells without the quotes the model puts around its texts.
    FValues.Options.Guillemets = false;
}

// Appends the marking entry of a merged row and links the row to it by index. An index is kept
// rather than a pointer because the list grows during the run and may move in memory.
int TImportMatcher::addMark(TImportKindRun& run, int row1, bool existing)
{
    TMajRepere m;
    m.TypeEntity = run.kind;
    if (run.kind == 0 || run.kind == 6) {
        m.Text = QStringLiteral("Non Significatif");
        m.GUID = newGuidText();
    } else {
        m.Text = run.value(row1, referenceField(run.kind));
        m.GUID = run.guidOf(row1);
        // A record without an identifier gets a new one in its entry only; the merged row is not
        // changed here.
        if (m.GUID.isEmpty())
            m.GUID = newGuidText();
        m.KeyRep = run.keyOf(row1);
    }
    m.NewRep = m.OldRep = m.Text;
    // An entry starts as a candidate for deletion, and mergeRow clears this once a row is merged
    // into its record. What remains set marks the records no row was merged into.
    m.ToDelete = true;
    m.Normal = run.kind != 1 || run.value(row1, QStringLiteral("TypeGen")) == QLatin1String("1");
    m.Existant = existing;
    FMatches.marks.push_back(m);
    // The arrays kept by row must reach the dataset's present size before `mark` is indexed, since
    // a new row lies beyond their old end.
    run.grow();
    run.mark[size_t(row1 - 1)] = int(FMatches.marks.size()) - 1;
    return int(FMatches.marks.size()) - 1;
}

// Appends a record with default values and returns its row number, or 0 when creation is off, the
// kind cannot be created or its defaults are refused. Most cells are not read here: mergeRow
// applies them afterwards, and only those that choose the defaults or form the first key are
// needed now.
int TImportMatcher::createRow(TImportKindRun& run, const QStringList& cells)
{
    if (!FDoc || !FModel.Creation)
        return 0;
    bool appended = false;
    switch (run.kind) {
    case 1: {
        // The normal supply always exists: only a backup supply is created,
        // from the defaults of its nature.
        const int typeGen = run.cell(cells, QStringLiteral("TypeGen")).toInt();
        // A missing or unreadable TypeGen reads as 0 and so creates nothing, as does 1, the normal
        // supply.
        if (typeGen < 2 || FDoc->SecoursExiste())
            break;
        QString nature = run.cell(cells, QStringLiteral("NatSource"));
        if (platform::TField* f = run.merged->FindField(QStringLiteral("NatSource")); f && !nature.isEmpty()) {
            const TExchFieldTexts texts = ExchFieldTextsOf(*f, run.code, FValues.ListLanguage);
            // The cell may hold the list's text instead of its code, so it is converted before
            // toInt(); a text left unconverted would read as 0.
            nature = GetExportFieldText(0, ExchFieldOf(*f, run.code), texts, nature, ExchOptionsOf(FModel));
        }
        TRecSource rec{};
        if (!FProject.DefaultBackupSupply(std::uint8_t(std::clamp(nature.toInt(), 0, 255)), rec))
            break;
        // The kind is set after the defaults are loaded, so that the row's value stands; it is
        // capped at 255 to fit the byte.
        rec.TypeGen = std::uint8_t(std::min(typeGen, 255));
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 2: {
        TRecTab rec = NewImportedBoard(*FDoc);
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 3: {
        TRecKan rec = NewImportedBusbar(*FDoc);
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 4: {
        const TRecCir rec = NewImportedCircuit(*FDoc, run.cell(cells, QStringLiteral("Style")),
                                               std::uint8_t(run.cell(cells, QStringLiteral("TypRecepteur")).toInt()),
                                               run.cell(cells, QStringLiteral("TabAmont")));
        // The circuit goes into both datasets at the same row number. TImportKindRun::value reads
        // the CONF row by the circuit's number, so one append without the other would shift every
        // later pair.
        appended = SetCirRec(*run.merged, -1, rec) && (!run.conf || SetCirConfRec(*run.conf, -1, rec));
        break;
    }
    case 5: {
        TRecChem rec{};
        rec.DebR.tRec = kRecChem;
        // Both ends are cut to 25 characters.
        rec.ChemData.Tenant.setText(run.cell(cells, QStringLiteral("Tenant")).left(25));
        rec.ChemData.Aboutissant.setText(run.cell(cells, QStringLiteral("Aboutissant")).left(25));
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 7: {
        TRecASI rec{};
        if (NewImportedUPS(*FDoc, run.cell(cells, QStringLiteral("GUIDTab")), run.cell(cells, QStringLiteral("RepTab")),
                           rec))
            appended = run.merged->SetRec(-1, rec);
        break;
    }
    default: break;
    }
    if (!appended)
        return 0;
    // The record was appended, so its row number is the new record count.
    const int row1 = run.merged->RecordCount();
    run.grow();
    return row1;
}

// Returns true when the row must be skipped because its key fields or identifier are unreadable,
// or because its column count does not fit the file. The caller must then not look for a target,
// as a partly read key could hit another record.
bool TImportMatcher::refuseUnreadableKey(TImportKindRun& run, const QStringList& cells, int line, const QString& idName)
{
    QStringList keys = keyFields(run.code, false);
    keys << idName;
    QString why;
    // The loop keeps the first unreadable field only, and the reason is then rewritten with the
    // field's name in front.
    for (const QString& k : keys)
        if (why.isEmpty() && !(why = run.unreadable(line, k)).isEmpty())
            why = QStringLiteral("%1 (%2)").arg(k, why);
    // A row that does not hold the file's columns gives no cell by its place.
    const QString shape = run.in.faults.Row(line - 1);
    if (why.isEmpty() && shape.isEmpty())
        return false;
    // A fault in the row's shape takes precedence in the message, since a cell's place then says
    // nothing about its field.
    run.report << (shape.isEmpty() ? QStringLiteral("Ligne %1 : la valeur du champ %2 est illisible, ligne non importée")
                                         .arg(line + FTitleLines)
                                         .arg(why)
                                   : QStringLiteral("Ligne %1 : la ligne n'a pas les colonnes du fichier (%2), ligne non "
                                                    "importée")
                                         .arg(line + FTitleLines)
                                         .arg(shape));
    // The record the row names by what it gives whole is kept from the
    // deletion of the unmatched; a row that names none stops that deletion
    // for its kind.
    int named = 0;
    // One whole name is enough to protect the record. If the reference is unreadable but the
    // identifier is not, the identifier finds it; if the identifier is the unreadable one, the
    // complete reference key is tried below.
    if (shape.isEmpty() && run.byGuid && run.unreadable(line, idName).isEmpty() && !run.cell(cells, idName).isEmpty())
        named = run.byId.value(RecordIdKey(run.cell(cells, idName)), 0);
    const QStringList parts = keyFields(run.code, false);
    if (!named && shape.isEmpty() && !parts.isEmpty() &&
        std::all_of(parts.begin(), parts.end(), [&](const QString& k) { return run.unreadable(line, k).isEmpty(); }))
        named = run.byKey.value(RecordKeyOf(run.keyPartsOf(cells)), 0);
    // When nothing was named, the kind's first such line is kept, as shown to the user; 0 means
    // none yet, so later lines do not replace it.
    if (named > 0 && run.mark[size_t(named - 1)] >= 0)
        FMatches.namedMarks.push_back(run.mark[size_t(named - 1)]);
    else if (run.kind >= 0 && run.kind < 8 && FMatches.unreadLine[size_t(run.kind)] == 0)
        FMatches.unreadLine[size_t(run.kind)] = line + FTitleLines;
    return true;
}

// Finds the merged row a file row speaks of, from the surest name to the weakest, and returns 0
// when none fits. The lookups by identifier and reference hold the names as they were when each
// row was indexed, so a rename by an earlier line does not affect the search for an existing
// record.
int TImportMatcher::findTarget(TImportKindRun& run, const QStringList& cells, const QString& idName)
{
    // These kinds are matched without any key: their first row is the target.
    if (run.kind == 0 || run.kind == 6)
        return run.merged->RecordCount() > 0 ? 1 : 0;
    int target = 0;
    // An identifier that is not found does not end the search; the row can still match by what
    // follows.
    if (run.byGuid && !run.cell(cells, idName).isEmpty())
        target = run.byId.value(RecordIdKey(run.cell(cells, idName)), 0);
    // A supply row is the project's supply of its kind (normal or backup),
    // whatever its reference says; a row that gives no kind is found by its
    // reference.
    const bool byKind = run.kind == 1 && !run.cell(cells, QStringLiteral("TypeGen")).isEmpty();
    if (!target && byKind)
        for (int r = 1; r <= run.merged->RecordCount() && !target; ++r)
            if (run.value(r, QStringLiteral("TypeGen")) == run.cell(cells, QStringLiteral("TypeGen")))
                target = r;
    // A supply row that gives its kind does not fall back on its reference. With TypeGen 2 and no
    // backup supply in the project, the result is 0 and a backup may be created, even if the
    // reference equals that of the normal supply.
    if (!target && !byKind)
        target = run.byKey.value(RecordKeyOf(run.keyPartsOf(cells)), 0);
    if (!target && FDoc && run.kind == 2) {
        // The main board of the normal supply, under a new reference.
        const QString up = run.cell(cells, QStringLiteral("CircAmontN"));
        const TSourceData* normal = FDoc->SourceNormale();
        // A board fed directly by the normal supply is recognised by that link, so a changed
        // reference renames the main board instead of adding a second one.
        if (!up.isEmpty() && normal && SameRecordName(up, normal->FData.Repere.text()))
            target = run.byRef.value(RecordNameKey(FDoc->RepereTGBTN()), 0);
    }
    if (!target && FDoc && run.kind == 4) {
        // A circuit feeding a distribution of the project is that distribution's feeder.
        const int receiver = run.cell(cells, QStringLiteral("TypRecepteur")).toInt();
        const QString aval = run.cell(cells, QStringLiteral("RepAval"));
        // Only these receiver kinds use RepAval here. The first feeder that is among the merged
        // rows is taken, which lets a circuit be renamed while it keeps feeding the same
        // distribution.
        if ((receiver == 6 || receiver == 7 || receiver == 9) && !aval.isEmpty())
            for (const QString& feeder : DistributionFeeders(*FDoc, aval))
                if (!target)
                    target = run.byRef.value(RecordNameKey(feeder), 0);
    }
    return target;
}

// Tests the mark the circuit would have after the merge, so it must run before any value is
// written. Line order counts: if C2 becomes C3 first, a later line may turn C1 into C2; in the
// reverse order, the line for C1 is refused because C2 is still held.
bool TImportMatcher::refuseTakenMark(TImportKindRun& run, const QStringList& cells, int target, int shownLine)
{
    if (run.kind != 4)
        return false;
    const QString typed = run.cell(cells, QStringLiteral("RepCir"));
    // A row that leaves RepCir empty keeps the record's mark, which is then the one tested.
    const QString ref = !typed.isEmpty() ? typed : target ? run.value(target, QStringLiteral("RepCir")) : QString();
    // The receiver kind the row gives (a code), else the record's.
    bool coded = false;
    int receiver = run.cell(cells, QStringLiteral("TypRecepteur")).toInt(&coded);
    // An empty cell or a list text is no number, so the record's kind is used; a new row counts as
    // kind 1 and is therefore checked.
    if (!coded)
        receiver = target ? run.value(target, QStringLiteral("TypRecepteur")).toInt() : 1;
    // Passing `target` leaves the circuit itself out, so giving it its own mark again is no
    // conflict. For a new row it is 0, which excludes nobody.
    const int other = ref.isEmpty() || !TImportKindRun::isCircuitKind(receiver) ? 0 : run.circuitHolding(ref, target);
    if (other <= 0)
        return false;
    run.report << QStringLiteral("Ligne %1 : le repère %2 est déjà celui d'un autre circuit de %3, ligne non "
                                 "importée")
                      .arg(shownLine)
                      .arg(ref, run.value(other, QStringLiteral("TabAmont")));
    // The circuit the row named stays as it is: neither written nor deleted as unmatched.
    if (target > 0 && target <= int(run.mark.size()) && run.mark[size_t(target - 1)] >= 0)
        FMatches.duplicateMarks.push_back(run.mark[size_t(target - 1)]);
    // Nor is the circuit whose mark it gives deleted.
    if (other <= int(run.mark.size()) && run.mark[size_t(other - 1)] >= 0)
        FMatches.namedMarks.push_back(run.mark[size_t(other - 1)]);
    return true;
}

// Writes the row's values into the merged record and brings its marking entry up to date.
// Everything that depends on the old state, such as the reference, the lock and the circuit mark,
// is read before ApplyRowValues, which may change it.
void TImportMatcher::mergeRow(TImportKindRun& run, const QStringList& cells, int target, bool isNew, int line,
                              int shownLine)
{
    const bool createdBefore = target > run.projectRows;
    const QString before = isNew ? QString() : run.value(target, referenceField(run.kind));
    bool locked = false;
    if (!isNew && !createdBefore && FDoc) {
        switch (run.kind) {
        case 1:
        // Supplies and circuits carry their own lock field, while boards, UPSs and busbar
        // trunkings are looked up in the project under the reference they had before this row.
        case 4: locked = run.flag(target, QStringLiteral("Verrou")); break;
        case 2:
        case 7: locked = ProjectBoardLocked(*FDoc, before); break;
        case 3: locked = ProjectBusbarLocked(*FDoc, before); break;
        default: break;
        }
    }
    const QString markBefore = run.kind == 4 ? run.value(target, QStringLiteral("RepCir")) : QString();
    ApplyRowValues(FValues, run, cells, target, isNew, line);
    // A new record whose reference the row could not give is not made.
    if (isNew && run.kind != 0 && run.kind != 6 && run.value(target, referenceField(run.kind)).isEmpty()) {
        run.report << QStringLiteral("Ligne %1 : le nouvel élément n'a pas de repère lisible (%2), ligne non importée")
                          .arg(shownLine)
                          .arg(referenceField(run.kind));
        // The row stays in the dataset, because removing it would shift row numbers already stored
        // elsewhere. It gets no marking entry and no index, so later rows cannot find it.
        run.dropped[size_t(target - 1)] = true;
        return;
    }
    if (run.kind == 4) {
        // The old mark is released before the new one is noted, which makes it free for the lines
        // that follow.
        run.forgetCircuitMark(target, markBefore);
        run.noteCircuitMark(target);
    }
    int m = run.mark[size_t(target - 1)];
    if (m < 0)
        m = addMark(run, target, false);
    FMatches.lineOfMark.insert(m, shownLine);
    // This reference is taken only after addMark, whose push_back may move the whole list.
    TMajRepere& e = FMatches.marks[size_t(m)];
    const QString ref = run.kind == 0 || run.kind == 6 ? QString() : run.value(target, referenceField(run.kind));
    // OldRep is left alone, so a rename shows as a difference: OldRep "C1" with NewRep "C2".
    if (!ref.isEmpty()) {
        e.Text = ref;
        e.NewRep = ref;
    }
    if (isNew || createdBefore) {
        e.Existant = false;
        e.ATraiter = true;
    } else {
        e.Existant = true;
        // A locked record is not to be written back, yet ToDelete is cleared below all the same,
        // since a row did name it.
        e.ATraiter = !locked;
    }
    e.ToDelete = false;
    e.KeyRep = run.kind == 0 || run.kind == 6 ? QString() : run.keyOf(target);
    // A need for recalculation noted earlier is kept, and a new record always has one.
    e.ARecalculer = e.ARecalculer || run.recalc[size_t(target - 1)] || isNew;
    // Indexing waits until the row's own reference is in place. Later lines can then find the new
    // record and are told it is already imported, instead of creating it twice.
    if (isNew)
        run.indexRow(target);
}

// Returns false only when the kind has no dataset, and then leaves no run behind. Refused rows do
// not change the result: they are told in the run's report.
bool TImportMatcher::Match(TImportedFile file)
{
    FMatches.runs.emplace_back();
    TImportKindRun& run = FMatches.runs.back();
    run.in = std::move(file);
    run.kind = run.in.kind;
    run.code = run.in.code;
    run.merged = NewKindDataset(run.code);
    if (!run.merged) {
        FMatches.runs.pop_back();
        return false;
    }
    // The fields read back from their printed form; for circuits the sizing
    // criteria too.
    ChampsFiltres().InitNoFiltered(run.kind);
    if (run.kind == 4) {
        ChampsFiltres().Remove(QStringLiteral("Critere"));
        ChampsFiltres().Remove(QStringLiteral("LMaxProtegee"));
    }
    if (run.code == QLatin1String("CI"))
        run.conf = NewKindDataset(QStringLiteral("CONF"));
    FProject.FillRecordDataset(*run.merged, run.conf.get(), nullptr, run.kind, FModel.CircAsso);
    // This count is the border between project records and new ones, so it must be taken after the
    // filling and before the first createRow.
    run.projectRows = run.merged->RecordCount();
    run.grow();
    for (int r = 1; r <= run.projectRows; ++r) {
        addMark(run, r, true);
        run.indexRow(r);
        run.noteCircuitMark(r);
    }
    // Matched by identifier when the first row has one.
    const QString idName = run.code == QLatin1String("ASI") ? QStringLiteral("GUIDTab") : QStringLiteral("GUID");
    // The first row decides for the whole file. When it has an identifier, later rows without one
    // are still matched by reference; when it has none, identifiers further down are not used to
    // find a target.
    run.byGuid =
        run.kind != 0 && run.kind != 6 && !run.in.rows.isEmpty() && !run.cell(run.in.rows.first(), idName).isEmpty();
    // A row left out names its record all the same, by its identifier when
    // it gives one, else by its reference: that record is not deleted.
    for (const QStringList& cells : run.in.leftOut) {
        const QString id = run.cell(cells, idName);
        // The separators are removed first because a key made of two empty parts still reads ";"
        // and would pass for a name.
        const bool keyed = !run.keyOf(cells).remove(QLatin1Char(';')).trimmed().isEmpty();
        const int named = !id.isEmpty() ? run.byId.value(RecordIdKey(id), 0)
                          : keyed       ? run.byKey.value(RecordKeyOf(run.keyPartsOf(cells)), 0)
                                        : 0;
        if (named > 0 && named <= int(run.mark.size()) && run.mark[size_t(named - 1)] >= 0)
            FMatches.namedMarks.push_back(run.mark[size_t(named - 1)]);
    }
    // The file line that matched each merged row.
    QHash<int, int> matchedBy;
    for (int i = 0; i < run.in.rows.size(); ++i) {
        const QStringList& cells = run.in.rows[i];
        // The recorded line is preferred, since a row's position in the list need not be its line
        // in the file; the position serves only when no line was recorded.
        const int line = size_t(i) < run.in.lines.size() ? run.in.lines[size_t(i)] : i + 1;
        const int shownLine = line + FTitleLines;
        // A row without any filled cell names nothing: it is passed over.
        if (std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); }))
            continue;
        // A row whose key the file cannot give is matched with nothing.
        if (refuseUnreadableKey(run, cells, line, idName))
            continue;
        int target = findTarget(run, cells, idName);
        // A circuit's mark is one of the project's, on whichever board: a row
        // that would give a circuit the mark of another is refused at its row.
        if (refuseTakenMark(run, cells, target, shownLine))
            continue;
        bool isNew = false;
        if (!target) {
            bool refused = false;
            // A board that matched nothing is not created when either circuit it gives as its
            // feeder already exists in the project. The row then ends in the message for an
            // unmatched record below.
            if (FDoc && run.kind == 2)
                refused = ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontN"))) ||
                          ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontS")));
            if (FDoc && run.kind == 3)
                refused = ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontKan")));
            // A new feeder names the distribution it feeds, a new busbar
            // circuit its busbar: one that does not is not made.
            if (run.kind == 4 && FModel.Creation) {
                // This check is made only when creation is allowed; otherwise the row goes on to
                // the general message that no record matches.
                const QString kind = run.cell(cells, QStringLiteral("TypRecepteur"));
                const int receiver = kind.toInt();
                const bool busbar = receiver == 10, feeder = receiver == 6 || receiver == 7 || receiver == 9;
                if ((busbar || feeder) &&
                    run.cell(cells, busbar ? QStringLiteral("JdBAval") : QStringLiteral("RepAval")).isEmpty()) {
                    run.report << QStringLiteral("Ligne %1 : la valeur '%2' du champ TypRecepteur %3, ligne non importée")
                                      .arg(shownLine)
                                      .arg(kind, busbar ? QStringLiteral("ferait du circuit un jeu de barres sans le nom "
                                                                         "de son jeu de barres (JdBAval)")
                                                        : QStringLiteral("ferait du circuit l'alimentation d'une "
                                                                         "distribution qu'il ne nomme pas (RepAval)"));
                    continue;
                }
            }
            if (!refused)
                target = createRow(run, cells);
            // createRow returns 0 when it made nothing, so the row is new only with a real row
            // number.
            isNew = target > 0;
        }
        if (!target) {
            run.report << QStringLiteral("Ligne %1 : aucun élément de l'affaire ne correspond à '%2', ligne non importée")
                              .arg(shownLine)
                              .arg(run.keyOf(cells));
            continue;
        }
        // One record named by two rows: the first is taken, the other said.
        if (const int earlier = matchedBy.value(target, 0); earlier > 0 && !isNew && run.kind != 0 && run.kind != 6) {
            run.report << QStringLiteral("Ligne %1 : '%2' est déjà importé par la ligne %3, ligne non importée")
                              .arg(shownLine)
                              .arg(run.value(target, referenceField(run.kind)))
                              .arg(earlier);
            continue;
        }
        // New rows are recorded too, so a second line naming the same new record is caught. Kinds
        // 0 and 6 are exempt from that check, and their rows are merged in turn into the one
        // record.
        matchedBy.insert(target, shownLine);
        try {
            mergeRow(run, cells, target, isNew, line, shownLine);
        } catch (const std::exception& ex) {
            // An exception ends this line only; it is reported and the remaining rows are still
            // taken.
            run.report << QStringLiteral("Ligne %1 non importée : %2").arg(shownLine).arg(QString::fromUtf8(ex.what()));
        }
    }
    return true;
}

} // namespace fer

/*
 * Settles the references and cross-references that rows gave during an import by model, once the
 * rows are merged and before CheckImportRuns judges them. References that clash between supplies
 * and distributions are refused first, because the lookups that follow rely on the names that
 * stand. Circuits then take their boards, fed distributions and made busbars in three passes over
 * one shared TRunRecords, and their upstream busbars after that. The other kinds come last and
 * look their names up in the same records. An accepted name is written into the merged row and its
 * marking entry is kept in step; a refused one is reported at its line.
 */
#include "exchange/import_run_names.h"

#include "exchange/import_named_records.h"
#include "exchange/import_run_records.h"
#include "exchange/import_value_checks.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include <QHash>

#include <algorithm>

namespace fer {

using namespace importfields;

namespace {

bool isField(const QString& field, const char* name)
{
    return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The order in which a circuit's names are taken: the boards first, so that
// the distributions fed are held against the tree the boards leave, then the
// distributions fed, then the busbars made.
int circuitNamePass(const QString& field)
{
    if (isField(field, "TabAmont"))
        return 0;
    return isField(field, "RepAval") ? 1 : 2;
}


// Runs after the three passes of TakeNamedRecords, since it reads TabAmont and JdBAval as those
// passes leave them. Run earlier, a circuit moved from TD1 to TD2 would have its busbar looked for
// on TD1.
void takeUpstreamBusbars(TImportKindRun& run, TMarkList& marks)
{
    if (run.busbarsGiven.empty())
        return;
    platform::TField* field = run.merged->FindField(QStringLiteral("JdbAmont"));
    if (!field)
        return;
    // The busbars of the distributions as the rows leave them: the busbar
    // circuits by distribution and busbar name (by RecordNameKey).
    const auto key = [](const QString& distribution, const QString& busbar) {
        // The line break keeps the two parts apart: without it, board "TD1" with busbar "2A" and
        // board "TD12" with busbar "A" would share one key.
        return RecordNameKey(distribution) + QLatin1Char('\n') + RecordNameKey(busbar);
    };
    QHash<QString, QList<int>> busbars;
    // Record numbers start at 1 while the run's vectors (changed, recalc, mark, dropped) start at
    // 0, hence the row1 - 1 wherever they are indexed.
    for (int r = 1; r <= run.merged->RecordCount(); ++r) {
        const QString name = run.value(r, QStringLiteral("JdBAval"));
        // Receiver type 10 is the circuit that makes a busbar, the same value ApplyRowValues tests
        // before it asks for a JdBAval.
        if (run.value(r, QStringLiteral("TypRecepteur")).toInt() == 10 && !name.isEmpty())
            busbars[key(run.value(r, QStringLiteral("TabAmont")), name)] << r;
    }
    for (const TImportKindRun::TNameGiven& given : run.busbarsGiven) {
        const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
        const QList<int> holders = busbars.value(key(board, given.value));
        // A row is never its own upstream busbar: if row 5 is the only holder of the name and row
        // 5 gives it, the search ends without a holder and the name is refused.
        const auto holder = std::find_if(holders.begin(), holders.end(), [&given](int r) { return r != given.row1; });
        // An associated circuit names its circuit's busbar its own way: it is taken as given.
        const bool circuit = TImportKindRun::isCircuitKind(run.value(given.row1, QStringLiteral("TypRecepteur")).toInt());
        // Past this test a row of a circuit kind has a valid holder, which the dereference below
        // depends on. For an associated circuit the holder may be the end of the list and must not
        // be read.
        if (circuit && holder == holders.end()) {
            run.report << ImportRefusalLine(given.line, given.cell, field->FieldName,
                                            QStringLiteral("ne nomme aucun jeu de barres de %1").arg(board));
            continue;
        }
        // The busbar as its busbar circuit names it.
        const QString taken = circuit ? run.value(*holder, QStringLiteral("JdBAval")) : given.value;
        if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
            continue;
        // The recalculation is noted twice, on the run's row and on its marking entry; a row
        // without an entry (a negative mark) has the first alone.
        run.recalc[size_t(given.row1 - 1)] = true;
        if (const int m = run.mark[size_t(given.row1 - 1)]; m >= 0)
            marks[size_t(m)].ARecalculer = true;
    }
}


// A board's or busbar trunking's reference a row gives it (new, or other
// than its own) that a supply or another distribution bears as the rows
// leave them: the project keeps one name for one of them (a board is never
// named as a supply). A renamed record keeps its own; a new one is not made.
void refuseTakenReferences(TImportMatches& matches, TProjectDocument* doc)
{
    // Works in three steps whose order matters: collect the supplies' names, collect the names of
    // distributions that are not renamed, then judge each renamed or new distribution, adding
    // every accepted name to those held. The supplies are judged last, against the result.
    TMarkList& marks = matches.marks;
    const auto renamed = [&marks](const TImportKindRun& run, int row1) {
        const int m = run.mark[size_t(row1 - 1)];
        if (m < 0 || run.dropped[size_t(row1 - 1)] || !marks[size_t(m)].ATraiter)
            return false;
        // A row past projectRows is a new record and always counts, having no earlier name to
        // keep. With projectRows at 12, row 13 is judged whatever its name, while row 4 is judged
        // only if its reference differs from OldRep.
        return row1 > run.projectRows ||
               !SameRecordName(run.value(row1, referenceField(run.kind)), marks[size_t(m)].OldRep);
    };
    // The supplies' names as the rows leave them.
    TRecordNames supplies;
    {
        QStringList names;
        if (const TImportKindRun* gen = matches.run(1))
            for (int r = 1; r <= gen->merged->RecordCount(); ++r) {
                const int m = gen->mark[size_t(r - 1)];
                // A supply that will not be written keeps its project name, so OldRep is reserved
                // instead of the text in the merged row.
                if (m >= 0 && !gen->dropped[size_t(r - 1)])
                    names << (marks[size_t(m)].ATraiter ? gen->value(r, QStringLiteral("Repere")) : marks[size_t(m)].OldRep);
            }
        if (doc) {
            if (const TSourceData* normal = doc->SourceNormale())
                names << normal->FData.Repere.text();
            if (const TSourceData* backup = doc->SourceSecours(); backup && doc->SecoursExiste())
                names << backup->FData.Repere.text();
        }
        supplies = TRecordNames(names);
    }
    // The distributions that keep their names: the rows not renamed, and
    // the project's of a kind the file does not bring.
    QHash<QString, QString> kept;
    // By name key: the holder, as "du tableau TD1".
    const auto keep = [&kept](const QString& name, const QString& what) {
        const QString key = RecordNameKey(name);
        // The first holder of a name stays the one quoted in later refusals, and an empty name is
        // held by nobody.
        if (!key.isEmpty() && !kept.contains(key))
            kept.insert(key, what + QLatin1Char(' ') + name.trimmed());
    };
    for (int kind : {2, 3}) {
        const QString what = kind == 2 ? QStringLiteral("du tableau") : QStringLiteral("de la canalisation préfabriquée");
        if (const TImportKindRun* run = matches.run(kind)) {
            for (int r = 1; r <= run->merged->RecordCount(); ++r) {
                const int m = run->mark[size_t(r - 1)];
                // Renamed rows are left out here, so a swap is accepted: with TD1 becoming TD2 and
                // TD2 becoming TD1, neither old name is held when the two rows are judged.
                if (m < 0 || run->dropped[size_t(r - 1)] || renamed(*run, r))
                    continue;
                // A new row that reaches this point is not going to be written, so it reserves no
                // name.
                if (r <= run->projectRows)
                    keep(marks[size_t(m)].ATraiter ? run->value(r, referenceField(kind)) : marks[size_t(m)].OldRep,
                         what);
            }
        } else if (doc) {
            TAfrListItems& list = kind == 2 ? doc->TableauxItems() : doc->KanaPrefsItems();
            for (int i = 1; i <= list.Count(); ++i)
                if (const TIdx* idx = list.GetIdx(i))
                    keep(idx->Repere.text(), what);
        }
    }
    // Boards go before busbar trunking and rows in their order, so the first claim wins. If rows 2
    // and 4 both rename a board to TD5, row 2 finds it free and holds it; row 4 then finds it held
    // and gets its old reference back.
    for (int kind : {2, 3}) {
        TImportKindRun* run = matches.run(kind);
        if (!run)
            continue;
        const QString what = kind == 2 ? QStringLiteral("du tableau") : QStringLiteral("de la canalisation préfabriquée");
        const QString field = referenceField(kind);
        for (int r = 1; r <= run->merged->RecordCount(); ++r) {
            if (!renamed(*run, r))
                continue;
            const int m = run->mark[size_t(r - 1)];
            TMajRepere& e = marks[size_t(m)];
            const QString name = run->value(r, field);
            QString why;
            if (const QString supply = supplies.named(name); !supply.isEmpty())
                why = QStringLiteral("est le repère de la source %1 : une distribution ne porte pas le nom d'une source")
                          .arg(supply);
            else if (const auto it = kept.constFind(RecordNameKey(name)); it != kept.cend())
                why = QStringLiteral("est déjà le repère %1").arg(*it);
            if (why.isEmpty()) {
                keep(name, what);
                continue;
            }
            const int line = matches.lineOfMark.value(m, 0);
            if (r > run->projectRows) {
                // A record the row would make under a name it cannot bear is not made.
                run->report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, ligne non importée")
                                   .arg(line)
                                   .arg(name.left(40), field, why);
                // Clearing ATraiter keeps the record from being treated, and the entry in
                // saidMarks with the dropped flag keeps SayRefusedRows from reporting the same
                // line again.
                e.ATraiter = false;
                matches.saidMarks.push_back(m);
                run->dropped[size_t(r - 1)] = true;
                continue;
            }
            // A renamed record keeps its own name.
            run->report << ImportRefusalLine(line, name, field, why);
            platform::TField* f = run->merged->FindField(field);
            if (!f)
                continue;
            // The field object belongs to the dataset and acts on its current record, so the
            // dataset must be placed on the row before the edit.
            run->merged->SetRecNo(r);
            run->merged->Edit();
            f->SetText(e.OldRep);
            run->merged->Post();
            auto& positions = run->changed[size_t(r - 1)];
            // The field holds the project's value again, so its index leaves the row's list of
            // changed fields; the row's other changes stay and are still imported.
            positions.erase(std::remove(positions.begin(), positions.end(), std::uint16_t(f->Index())), positions.end());
            // NewRep must return to OldRep as well: ImportAsksOf compares the two to list the
            // records that were renamed.
            e.Text = e.NewRep = e.OldRep;
            e.KeyRep = run->keyOf(r);
            // Makes the row reachable by its restored reference again, before TRunRecords is built
            // over the runs.
            run->byRef.insert(RecordNameKey(e.OldRep), r);
            // The restored name is held too, so later rows and the supplies below cannot take it.
            keep(e.OldRep, what);
        }
    }
    // A supply a row renames keeps its own name when a distribution bears
    // the new one (as the rows leave them).
    TImportKindRun* gen = matches.run(1);
    platform::TField* repere = gen ? gen->merged->FindField(QStringLiteral("Repere")) : nullptr;
    // Without a supply run or its Repere field the pointer is null and the loop does not start.
    for (int r = 1; repere && r <= gen->merged->RecordCount(); ++r) {
        const int m = gen->mark[size_t(r - 1)];
        if (m < 0 || gen->dropped[size_t(r - 1)] || !marks[size_t(m)].ATraiter)
            continue;
        TMajRepere& e = marks[size_t(m)];
        const QString name = gen->value(r, QStringLiteral("Repere"));
        const auto it = kept.constFind(RecordNameKey(name));
        // A supply whose name is unchanged is left alone even if a distribution bears it.
        // Otherwise, a supply renamed to TD1 is refused while board TD1 keeps that name, and
        // accepted if the rows rename that board to TD2.
        if (SameRecordName(name, e.OldRep) || it == kept.cend())
            continue;
        const QString why =
            QStringLiteral("est déjà le repère %1 : une source ne porte pas le nom d'une distribution").arg(*it);
        const int line = matches.lineOfMark.value(m, 0);
        if (r > gen->projectRows) {
            gen->report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, ligne non importée")
                               .arg(line)
                               .arg(name.left(40), repere->FieldName, why);
            // As for a new distribution, a new supply has no earlier name to fall back on, so its
            // whole row is left out.
            e.ATraiter = false;
            matches.saidMarks.push_back(m);
            gen->dropped[size_t(r - 1)] = true;
            continue;
        }
        gen->report << ImportRefusalLine(line, name, repere->FieldName, why);
        gen->merged->SetRecNo(r);
        gen->merged->Edit();
        repere->SetText(e.OldRep);
        gen->merged->Post();
        auto& positions = gen->changed[size_t(r - 1)];
        positions.erase(std::remove(positions.begin(), positions.end(), std::uint16_t(repere->Index())), positions.end());
        e.Text = e.NewRep = e.OldRep;
        e.KeyRep = gen->keyOf(r);
    }
}

} // namespace

// Expects namesGiven and busbarsGiven to be filled for every kind, since a name may point to a
// record that a later row makes. `doc` may be null: the reference check then uses the rows alone.
void TakeNamedRecords(TImportMatches& matches, TProjectDocument* doc)
{
    std::vector<TImportKindRun>& runs = matches.runs;
    TMarkList& marks = matches.marks;
    refuseTakenReferences(matches, doc);
    TRunRecords records(runs, doc);
    for (TImportKindRun& run : runs) {
        if (run.kind != 4)
            continue;
        // Each pass goes through all the names before the next begins. If row 3 feeds TD4 and row
        // 9 changes board, row 9's board is taken first, and row 3's feed is then checked against
        // the updated tree.
        for (int pass = 0; pass < 3; ++pass)
            for (const TImportKindRun::TNameGiven& given : run.namesGiven) {
                if (circuitNamePass(given.field) != pass)
                    continue;
                platform::TField* field = run.merged->FindField(given.field);
                if (!field)
                    continue;
                // Read again for each name, because an earlier pass may have changed the row: in
                // pass 1, `board` is already the one taken in pass 0.
                const int receiver = run.value(given.row1, QStringLiteral("TypRecepteur")).toInt();
                const QString mark = run.value(given.row1, QStringLiteral("RepCir"));
                const QString held = run.value(given.row1, given.field);
                const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
                TNameTaken name;
                if (pass == 0)
                    name = TakeCircuitBoard(records, given.value, mark, given.isNew);
                else if (!TImportKindRun::isCircuitKind(receiver))
                    name = TakeAssociatedName(given.value, held);
                else if (pass == 1)
                    name = TakeDistributionFed(records, receiver, given.value, mark, board, held);
                else
                    name = TakeBusbarMade(receiver, given.value);
                const int m = run.mark[size_t(given.row1 - 1)];
                if (!name.IsTaken()) {
                    // A circuit the row would make on no distribution is not made.
                    if (given.isNew && pass == 0) {
                        run.report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, ligne non importée")
                                          .arg(given.line)
                                          .arg(given.cell.trimmed().left(40), field->FieldName, name.Refusal);
                        if (m >= 0) {
                            marks[size_t(m)].ATraiter = false;
                            matches.saidMarks.push_back(m);
                        }
                        run.dropped[size_t(given.row1 - 1)] = true;
                    } else {
                        run.report << ImportRefusalLine(given.line, given.cell, field->FieldName, name.Refusal);
                    }
                    continue;
                }
                if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, name.Taken))
                    continue;
                // Keeps the shared records in step with what was just written, so the names that
                // follow are held against the new tree. Associated circuits do not change it.
                if (TImportKindRun::isCircuitKind(receiver)) {
                    if (pass == 0)
                        records.Moved(mark, name.Taken);
                    else if (pass == 1)
                        records.Feeds(mark, held, name.Taken);
                }
                // A circuit moved to another distribution is calculated again.
                if (!noRecalc(run.code, field->FieldName)) {
                    run.recalc[size_t(given.row1 - 1)] = true;
                    if (m >= 0)
                        marks[size_t(m)].ARecalculer = true;
                }
                // The circuit's key follows its board.
                if (m >= 0)
                    marks[size_t(m)].KeyRep = run.keyOf(given.row1);
            }
        takeUpstreamBusbars(run, marks);
    }
    // The other kinds' names of other records: spelt as the records they name hold them.
    for (TImportKindRun& run : runs) {
        // Handled after every circuit, so feeders, UPS boards and route ends are looked up with
        // the circuits' moves and feeds already recorded.
        if (run.kind == 4)
            continue;
        for (const TImportKindRun::TNameGiven& given : run.namesGiven) {
            platform::TField* field = run.merged->FindField(given.field);
            if (!field)
                continue;
            TNameTaken name;
            if (run.kind == 2 || run.kind == 3)
                name = TakeFeeder(records, given.value);
            else if (run.kind == 7)
                name = TakeUpsBoard(records, given.value);
            else if (run.kind == 5)
                name = TakeRouteEnd(records, given.value);
            else
                continue;
            // A refused name costs the record this one field: its value stays, and the row is not
            // dropped even when it is new.
            if (!name.IsTaken()) {
                run.report << ImportRefusalLine(given.line, given.cell, field->FieldName, name.Refusal);
                continue;
            }
            if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, name.Taken))
                continue;
            if (!noRecalc(run.code, field->FieldName))
                run.recalc[size_t(given.row1 - 1)] = true;
            // The entry follows the record's reference and key.
            if (const int m = run.mark[size_t(given.row1 - 1)]; m >= 0) {
                TMajRepere& e = marks[size_t(m)];
                // The flag is only ever added to, so a recalculation asked for earlier, by the
                // entry or by another field of the row, is not lost.
                e.ARecalculer = e.ARecalculer || run.recalc[size_t(given.row1 - 1)];
                e.KeyRep = run.keyOf(given.row1);
                // When the field is also the record's own reference, taking the name renames the
                // record, so the entry's texts must follow the spelling that was written.
                if (field->FieldName.compare(referenceField(run.kind), Qt::CaseInsensitive) == 0)
                    e.Text = e.NewRep = name.Taken;
            }
        }
    }
}

} // namespace fer

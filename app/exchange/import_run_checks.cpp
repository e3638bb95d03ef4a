#include "exchange/import_run_checks.h"

#include "exchange/exchange_project.h"
#include "exchange/import_checks.h"
#include "exchange/import_write_back.h"

#include "document/project_document.h"

#include <algorithm>
#include <optional>

namespace fer {

using namespace importfields;

void CheckImportRuns(TImportMatches& matches, TProjectDocument* doc)
{
    std::vector<TImportKindRun>& runs = matches.runs;
    // A board's supply mode is the one its feeders give it (normal, both,
    // backup), which its writing sets: another that a row gives would not
    // stand, and is refused.
    for (TImportKindRun& run : runs)
        for (const TImportKindRun::TNameGiven& given : run.modesGiven) {
            const bool normal = !run.value(given.row1, QStringLiteral("CircAmontN")).isEmpty();
            const bool backup = !run.value(given.row1, QStringLiteral("CircAmontS")).isEmpty();
            const int mode = !backup ? 1 : normal ? 2 : 3;
            if (given.value.toInt() != mode)
                run.report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 n'est pas le mode que ses circuits "
                                             "amont donnent au tableau : il est en mode %4")
                                  .arg(given.line)
                                  .arg(given.cell.trimmed().left(40), given.field)
                                  .arg(mode);
        }
    TImportCheckData data;
    for (TImportKindRun& run : runs) {
        if (run.kind < 0 || run.kind > 7)
            continue;
        data.Datasets[size_t(run.kind)] = run.merged.get();
        data.ByGuid[size_t(run.kind)] = run.byGuid;
        if (run.kind == 4)
            data.CircuitsConf = run.conf.get();
    }
    if (doc) {
        TProjectDocument& project = *doc;
        if (const TSourceData* n = project.SourceNormale())
            data.NormalSupply = n->FData.Repere.text();
        data.BackupExists = project.SecoursExiste();
        if (const TSourceData* s = project.SourceSecours(); s && data.BackupExists)
            data.BackupSupply = s->FData.Repere.text();
        data.ProjectCircuit = [&project](const QString& ref) { return ProjectHasCircuit(project, ref); };
        data.ProjectBoard = [&project](const QString& ref) { return ProjectHasBoard(project, ref); };
        data.ProjectBusbar = [&project](const QString& ref) { return ProjectHasBusbar(project, ref); };
        data.FedBy = [&project](const QString& ref) { return project.TabSuivCir(ref); };
    }
    CheckImportedData(data, matches.marks);
    // A record a row would have given the mark of another stays as it is:
    // neither written nor deleted as unmatched, and reported so.
    for (int m : matches.duplicateMarks) {
        TMajRepere& e = matches.marks[size_t(m)];
        e.ToDelete = false;
        e.ATraiter = false;
        e.ResultImport = 3;
    }
    // A record a refused row named is not deleted as unmatched.
    for (int m : matches.namedMarks)
        matches.marks[size_t(m)].ToDelete = false;
}

void SayRefusedRows(TImportMatches& matches)
{
    for (TImportKindRun& run : matches.runs)
        for (int r = 1; r <= int(run.mark.size()); ++r) {
            const int m = run.mark[size_t(r - 1)];
            const int line = m < 0 ? 0 : matches.lineOfMark.value(m, 0);
            if (line <= 0 || run.dropped[size_t(r - 1)])
                continue;
            const TMajRepere& e = matches.marks[size_t(m)];
            if (e.ATraiter || e.ToDelete ||
                std::find(matches.saidMarks.begin(), matches.saidMarks.end(), m) != matches.saidMarks.end() ||
                std::find(matches.duplicateMarks.begin(), matches.duplicateMarks.end(), m) !=
                    matches.duplicateMarks.end())
                continue;
            // Refused by the checks with their reason, else locked against changes.
            const QString motif = e.ResultImport != 0 ? ImportMotif(run.kind, e.ResultImport, e.ResultImportEx)
                                                      : QStringLiteral("élément verrouillé");
            run.report << QStringLiteral("Ligne %1 : %2 non importé (%3), ligne non importée")
                              .arg(line)
                              .arg(e.Text.isEmpty() ? run.keyOf(r) : e.Text, motif.isEmpty() ? QStringLiteral("refusé") : motif);
        }
}

namespace {

// The kind of record the check reads for a marking entry's kind; none for
// the information, the options and the supplies.
std::optional<TCheckedKind> checkedKind(int kind)
{
    switch (kind) {
    case 2: return TCheckedKind::Board;
    case 3: return TCheckedKind::Trunking;
    case 4: return TCheckedKind::Circuit;
    case 5: return TCheckedKind::Route;
    case 7: return TCheckedKind::Ups;
    default: return std::nullopt;
    }
}

} // namespace

TImportAsks ImportAsksOf(const TImportMatches& matches, bool deletion)
{
    // The project's records the rows named, those they renamed as the
    // writes took it, and those the deletion of the unmatched takes (boards,
    // busbar trunking and circuits alone are deleted).
    TImportAsks asks;
    for (const TMajRepere& e : matches.marks) {
        const std::optional<TCheckedKind> kind = checkedKind(e.TypeEntity);
        if (!kind || !e.Existant)
            continue;
        const TRecordRef ref{*kind, e.GUID, e.OldRep};
        if (!e.ToDelete)
            asks.Named.push_back(ref);
        else if (deletion && e.TypeEntity >= 2 && e.TypeEntity <= 4)
            asks.Deleted.push_back(ref);
        // A distribution or a circuit renamed: found after the import under its new reference.
        if (!e.ToDelete && e.Written && e.TypeEntity >= 2 && e.TypeEntity <= 4 && !SameRecordName(e.OldRep, e.NewRep))
            asks.Renamed.push_back({ref, QString(), e.NewRep});
    }
    return asks;
}

} // namespace fer

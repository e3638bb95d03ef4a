#include "exchange/import_kind_run.h"

#include "exchange/exchange_project.h"
#include "exchange/import_checks.h"
#include "exchange/import_project_check.h"
#include "exchange/import_write_back.h"

#include "document/project_document.h"

#include <algorithm>
#include <optional>

namespace fer {

using namespace importfields;

void TImportByModel::checkRuns(std::vector<TKindRun>& runs)
{
    // A board's supply mode is the one its feeders give it (normal, both,
    // backup), which its writing sets: another that a row gives would not
    // stand, and is refused.
    for (TKindRun& run : runs)
        for (const TKindRun::TNameGiven& given : run.modesGiven) {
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
    for (TKindRun& run : runs) {
        if (run.kind < 0 || run.kind > 7)
            continue;
        data.Datasets[size_t(run.kind)] = run.merged.get();
        data.ByGuid[size_t(run.kind)] = run.byGuid;
        if (run.kind == 4)
            data.CircuitsConf = run.conf.get();
    }
    if (FDoc) {
        TProjectDocument& doc = *FDoc;
        if (const TSourceData* n = doc.SourceNormale())
            data.NormalSupply = n->FData.Repere.text();
        data.BackupExists = doc.SecoursExiste();
        if (const TSourceData* s = doc.SourceSecours(); s && data.BackupExists)
            data.BackupSupply = s->FData.Repere.text();
        data.ProjectCircuit = [&doc](const QString& ref) { return ProjectHasCircuit(doc, ref); };
        data.ProjectBoard = [&doc](const QString& ref) { return ProjectHasBoard(doc, ref); };
        data.ProjectBusbar = [&doc](const QString& ref) { return ProjectHasBusbar(doc, ref); };
        data.FedBy = [&doc](const QString& ref) { return doc.TabSuivCir(ref); };
    }
    CheckImportedData(data, FMarks);
    // A record a row would have given the mark of another stays as it is:
    // neither written nor deleted as unmatched, and reported so.
    for (int m : FDuplicateMarks) {
        TMajRepere& e = FMarks[size_t(m)];
        e.ToDelete = false;
        e.ATraiter = false;
        e.ResultImport = 3;
    }
    // A record a refused row named is not deleted as unmatched.
    for (int m : FNamedMarks)
        FMarks[size_t(m)].ToDelete = false;
}

void TImportByModel::sayRefusedRows(std::vector<TKindRun>& runs)
{
    for (TKindRun& run : runs)
        for (int r = 1; r <= int(run.mark.size()); ++r) {
            const int m = run.mark[size_t(r - 1)];
            const int line = m < 0 ? 0 : FLineOfMark.value(m, 0);
            if (line <= 0 || run.dropped[size_t(r - 1)])
                continue;
            const TMajRepere& e = FMarks[size_t(m)];
            if (e.ATraiter || e.ToDelete ||
                std::find(FSaidMarks.begin(), FSaidMarks.end(), m) != FSaidMarks.end() ||
                std::find(FDuplicateMarks.begin(), FDuplicateMarks.end(), m) != FDuplicateMarks.end())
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

TImportAsks TImportByModel::Asks() const
{
    // The project's records the rows named, and those the deletion of the
    // unmatched takes (boards, busbar trunking and circuits alone are deleted).
    TImportAsks asks;
    for (const TMajRepere& e : FMarks) {
        const std::optional<TCheckedKind> kind = checkedKind(e.TypeEntity);
        if (!kind || !e.Existant)
            continue;
        const TRecordRef ref{*kind, e.GUID, e.OldRep};
        if (!e.ToDelete)
            asks.Named.push_back(ref);
        else if (FDeletion && e.TypeEntity >= 2 && e.TypeEntity <= 4)
            asks.Deleted.push_back(ref);
    }
    return asks;
}

std::vector<TRecordBreak> TImportByModel::projectBreaks(const TProjectRecords& before) const
{
    return FDoc ? CheckImportedProject(before, ProjectRecordsOf(*FDoc), Asks()) : std::vector<TRecordBreak>();
}

void TImportByModel::sayRefusedWhole(const std::vector<TRecordBreak>& breaks)
{
    for (const QString& line : ImportRefusalLines(breaks)) {
        FProject.Log(QString(), line, 1);
        Problems << line;
    }
    DataOk = false;
    // Nothing of the run stands: nothing is said imported.
    Updated = Created = Deleted = 0;
    for (TMajRepere& e : FMarks)
        e.Written = false;
}

} // namespace fer

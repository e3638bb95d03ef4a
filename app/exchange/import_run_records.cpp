/*
 * Builds tables of record names and of which circuit feeds what, then answers name queries from
 * them. The constructor files the runs by kind and fills the tables once; after that the lookups
 * only read, while Moved and Feeds adjust the circuits' two tables as rows are taken. Names are
 * stored and sought by RecordNameKey, so a query gives back the spelling the record holds. Merged
 * rows come ahead of the project's records, and an unknown name gives an empty text or list.
 */
#include "exchange/import_run_records.h"

#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "document/source_data.h"

namespace fer {

using namespace importfields;

namespace {

// Keeps `name` under its key, the first of a name.
void keep(QHash<QString, QString>& names, const QString& name)
{
    // A name without a key is left out, so an empty query matches nothing. As the first name under
    // a key stays, the order in which the sources are read decides the spelling given back.
    const QString key = RecordNameKey(name);
    if (!key.isEmpty() && !names.contains(key))
        names.insert(key, name);
}

QString named(const QHash<QString, QString>& names, QStringView name) { return names.value(RecordNameKey(name)); }

// Only for these receiver kinds is "RepAval" taken as the name of a distribution: a circuit of
// kind 3 with a text there adds no feeder.
bool feedsDistribution(int receiver) { return receiver == 6 || receiver == 7 || receiver == 9; }

} // namespace

TRunRecords::TRunRecords(std::vector<TImportKindRun>& runs, TProjectDocument* doc) : FDoc(doc)
{
    // The pointers lead into the caller's vector, which must outlive this object and not be
    // resized meanwhile. A kind outside 0 to 7 has no slot and is passed over; of two runs of one
    // kind, the later is used.
    for (TImportKindRun& r : runs)
        if (r.kind >= 0 && r.kind < 8)
            FRuns[size_t(r.kind)] = &r;
    // The runs must be filed before this point: the gathering steps test FRuns to choose between
    // merged rows and the project.
    gatherProject();
    gatherNames();
    gatherTree();
}

QString TRunRecords::Board(QStringView name) const
{
    const QString found = named(FBoards, name);
    // The project answers even when boards are imported: if a merged row turns "TD1" into "TD2",
    // "TD2" is found among the rows and "TD1" still through the project.
    return found.isEmpty() ? project(2, name) : found;
}

QString TRunRecords::Trunking(QStringView name) const
{
    const QString found = named(FTrunkings, name);
    return found.isEmpty() ? project(3, name) : found;
}

QString TRunRecords::Circuit(QStringView name) const
{
    // Unlike boards, imported circuits have no fallback to the project. The merged rows are read
    // at the time of the call, not from a table gathered earlier.
    if (const TImportKindRun* circuits = FRuns[4]) {
        const int row1 = circuits->circuitHolding(name.toString(), 0);
        return row1 > 0 ? circuits->value(row1, QStringLiteral("RepCir")) : QString();
    }
    return project(4, name);
}

QString TRunRecords::Supply(QStringView name) const { return named(FSupplies, name); }

QString TRunRecords::RouteEnd(QStringView name) const { return FRouteEnds.named(name); }

QString TRunRecords::DistributionOf(QStringView mark) const { return FDistributionOf.value(RecordNameKey(mark)); }

QStringList TRunRecords::FeedersOf(QStringView distribution) const
{
    const QString key = RecordNameKey(distribution);
    // A circuit named from both sides, by its own "RepAval" and by the distribution's record,
    // appears twice, so the list's size is not a count of distinct feeders.
    return FFedByCircuits.value(key) + FFedByRecords.value(key);
}

void TRunRecords::Moved(const QString& mark, const QString& distribution)
{
    FDistributionOf.insert(RecordNameKey(mark), distribution);
}

void TRunRecords::Feeds(const QString& mark, const QString& before, const QString& fed)
{
    // Removal comes first: if both names share a key, removing after adding would take out the new
    // entry too. The feeders named by the distributions' own records stay as gathered.
    RemoveRecordNamed(FFedByCircuits[RecordNameKey(before)], mark);
    FFedByCircuits[RecordNameKey(fed)] << mark;
}

// By the one rule: the project's lists fold letter case their own way.
QString TRunRecords::project(int kind, QStringView name) const
{
    const QHash<QString, QString>* names = kind == 2   ? &FProjectBoards
                                           : kind == 3 ? &FProjectTrunkings
                                           : kind == 4 ? &FProjectCircuits
                                                       : nullptr;
    return names ? named(*names, name) : QString();
}

void TRunRecords::gatherProject()
{
    if (!FDoc)
        return;
    const auto gather = [](TAfrListItems& list, QHash<QString, QString>& names) {
        // These lists count from 1, and a position that gives no index is skipped.
        for (int i = 1; i <= list.Count(); ++i)
            if (const TIdx* idx = list.GetIdx(i))
                keep(names, idx->Repere.text());
    };
    gather(FDoc->TableauxItems(), FProjectBoards);
    gather(FDoc->KanaPrefsItems(), FProjectTrunkings);
    if (!FRuns[4])
        gather(FDoc->Circuits(), FProjectCircuits);
}

void TRunRecords::gatherNames()
{
    for (int kind : {2, 3})
        if (const TImportKindRun* r = FRuns[size_t(kind)])
            for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1)
                keep(kind == 2 ? FBoards : FTrunkings, r->value(row1, referenceField(kind)));
    if (const TImportKindRun* r = FRuns[1])
        for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1)
            keep(FSupplies, r->value(row1, QStringLiteral("Repere")));
    // The project's sources come after the rows, so where both have the same key the row's
    // spelling stays.
    if (FDoc) {
        if (const TSourceData* normal = FDoc->SourceNormale())
            keep(FSupplies, normal->FData.Repere.text());
        // The backup source's name counts only while the project says that source exists.
        if (const TSourceData* backup = FDoc->SourceSecours(); backup && FDoc->SecoursExiste())
            keep(FSupplies, backup->FData.Repere.text());
    }
    QStringList ends;
    if (const TImportKindRun* r = FRuns[5])
        for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1)
            ends << r->value(row1, QStringLiteral("Tenant")) << r->value(row1, QStringLiteral("Aboutissant"));
    // The project's routes are added even when routes are imported, so an end that only they
    // mention is still known.
    if (TAfrListItems* routes = FDoc ? TRecordStore(*FDoc).ListOfRecType(kRecChem) : nullptr)
        for (int i = 1; i <= routes->Count(); ++i)
            if (const TIdx* idx = routes->GetIdx(i))
                ends << idx->Chem.Tenant.text() << idx->Chem.About.text();
    FRouteEnds = TRecordNames(ends);
}

void TRunRecords::gatherTree()
{
    if (const TImportKindRun* r = FRuns[4]) {
        for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1) {
            // A text that is no number gives 0 here, which is not a feeding kind.
            const int receiver = r->value(row1, QStringLiteral("TypRecepteur")).toInt();
            if (!TImportKindRun::isCircuitKind(receiver))
                continue;
            const QString mark = r->value(row1, QStringLiteral("RepCir"));
            // A later row with the same mark replaces the earlier distribution, the opposite of
            // keep().
            FDistributionOf.insert(RecordNameKey(mark), r->value(row1, QStringLiteral("TabAmont")));
            const QString fed = r->value(row1, QStringLiteral("RepAval"));
            // Without the test for an empty name, such circuits would gather as feeders under an
            // empty key.
            if (feedsDistribution(receiver) && !fed.isEmpty())
                FFedByCircuits[RecordNameKey(fed)] << mark;
        }
    } else if (FDoc) {
        TListCircuits& circuits = FDoc->Circuits();
        for (int i = 1; i <= circuits.Count(); ++i)
            if (const TIdx* idx = circuits.GetIdx(i)) {
                FDistributionOf.insert(RecordNameKey(idx->Repere.text()), idx->Cir.TabAmont.text());
                if (feedsDistribution(idx->Recept) && !idx->Cir.RepAval.isEmpty())
                    FFedByCircuits[RecordNameKey(idx->Cir.RepAval.text())] << idx->Repere.text();
            }
    }
    const auto feeders = [this](const QString& distribution, const QStringList& names) {
        for (const QString& n : names)
            if (!n.trimmed().isEmpty())
                FFedByRecords[RecordNameKey(distribution)] << n;
    };
    // Either the rows or the project is read, not both, so a feeder the import replaced on a board
    // does not come back from the project's record.
    if (const TImportKindRun* r = FRuns[2]) {
        for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1)
            feeders(r->value(row1, QStringLiteral("RepTab")),
                    {r->value(row1, QStringLiteral("CircAmontN")), r->value(row1, QStringLiteral("CircAmontS"))});
    } else if (FDoc) {
        TAfrListItems& boards = FDoc->TableauxItems();
        for (int i = 1; i <= boards.Count(); ++i)
            if (const TIdx* idx = boards.GetIdx(i))
                feeders(idx->Repere.text(), {idx->Distrib.AmontN.text(), idx->Distrib.AmontS.text()});
    }
    if (const TImportKindRun* r = FRuns[3]) {
        for (int row1 = 1; row1 <= r->merged->RecordCount(); ++row1)
            feeders(r->value(row1, QStringLiteral("RepKan")), {r->value(row1, QStringLiteral("CircAmontKan"))});
    } else if (FDoc) {
        TAfrListItems& trunkings = FDoc->KanaPrefsItems();
        for (int i = 1; i <= trunkings.Count(); ++i)
            if (const TIdx* idx = trunkings.GetIdx(i))
                feeders(idx->Repere.text(), {idx->Distrib.AmontN.text()});
    }
}

} // namespace fer

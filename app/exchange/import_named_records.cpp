#include "exchange/import_named_records.h"

#include "exchange/import_kind_run.h"
#include "exchange/import_run_records.h"
#include "exchange/import_value_checks.h"

#include <QSet>

#include <algorithm>
#include <deque>
#include <functional>

namespace fer {

using namespace importfields;

namespace {

// Walks up from `start` by the feeders of each distribution and the
// distribution each feeder is on, every distribution once; `step` is given
// each distribution reached and its feeders, and stops the walk with true.
bool walkUp(const TImportedRecords& records, const QString& start,
            const std::function<bool(const QString& distribution, const QStringList& feeders)>& step)
{
    std::deque<QString> queue{start};
    QSet<QString> seen;
    while (!queue.empty() && seen.size() < 10000) {
        const QString at = queue.front();
        queue.pop_front();
        const QString key = RecordNameKey(at);
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        const QStringList feeders = records.FeedersOf(at);
        if (step(at, feeders))
            return true;
        for (const QString& feeder : feeders)
            queue.push_back(records.DistributionOf(feeder));
    }
    return false;
}

} // namespace

bool FeedsFromAbove(const TImportedRecords& records, const QString& mark, const QString& distribution)
{
    return walkUp(records, distribution, [&mark](const QString&, const QStringList& feeders) {
        return std::any_of(feeders.begin(), feeders.end(),
                           [&mark](const QString& f) { return SameRecordName(f, mark); });
    });
}

bool IsOrIsAbove(const TImportedRecords& records, const QString& distribution, const QString& board)
{
    return walkUp(records, board,
                  [&distribution](const QString& at, const QStringList&) { return SameRecordName(at, distribution); });
}

TNameTaken TakeCircuitBoard(const TImportedRecords& records, QStringView given, const QString& mark, bool isNew)
{
    QString taken = records.Board(given);
    if (taken.isEmpty())
        taken = records.Trunking(given);
    if (taken.isEmpty())
        return {{}, QStringLiteral("ne nomme aucun tableau ni aucune canalisation préfabriquée de l'affaire")};
    // A feeder is not put on the distribution it feeds, nor under it.
    if (!isNew && FeedsFromAbove(records, mark, taken))
        return {{}, QStringLiteral("mettrait le circuit %1 sous la distribution qu'il alimente (bouclage)").arg(mark)};
    return {taken, {}};
}

TNameTaken TakeDistributionFed(const TImportedRecords& records, int receiver, QStringView given, const QString& mark,
                               const QString& board, const QString& held)
{
    if (given.trimmed().isEmpty())
        return {{}, QStringLiteral("est vide : le circuit alimente %1").arg(held)};
    QString taken;
    if (receiver == 6 || receiver == 9) {
        taken = records.Board(given);
        if (taken.isEmpty())
            return {{}, QStringLiteral("ne nomme aucun tableau de l'affaire")};
    } else if (receiver == 7) {
        taken = records.Trunking(given);
        if (taken.isEmpty())
            return {{}, QStringLiteral("ne nomme aucune canalisation préfabriquée de l'affaire")};
    } else {
        return {{}, QStringLiteral("ne peut nommer une distribution : ce circuit n'en alimente aucune")};
    }
    // A circuit does not feed its own distribution, nor one above it.
    if (IsOrIsAbove(records, taken, board))
        return {{},
                QStringLiteral("est la distribution du circuit %1 ou l'une de celles qui l'alimentent (bouclage)")
                    .arg(mark)};
    return {taken, {}};
}

TNameTaken TakeBusbarMade(int receiver, QStringView given)
{
    // A busbar circuit's downstream busbar is the name it gives its busbar.
    if (receiver == 10)
        return {given.trimmed().toString(), {}};
    return {{}, QStringLiteral("ne nomme aucun jeu de barres : seul un circuit jeu de barres en crée un")};
}

TNameTaken TakeAssociatedName(QStringView given, const QString& held)
{
    if (given.trimmed().isEmpty())
        return {{}, QStringLiteral("est vide : le circuit alimente %1").arg(held)};
    return {given.trimmed().toString(), {}};
}

TNameTaken TakeFeeder(const TImportedRecords& records, QStringView given)
{
    QString taken = records.Circuit(given);
    if (taken.isEmpty())
        taken = records.Supply(given);
    return {taken.isEmpty() ? given.trimmed().toString() : taken, {}};
}

TNameTaken TakeUpsBoard(const TImportedRecords& records, QStringView given)
{
    if (given.trimmed().isEmpty())
        return {{}, QStringLiteral("est vide")};
    const QString taken = records.Board(given);
    if (taken.isEmpty())
        return {{}, QStringLiteral("ne nomme aucun tableau de l'affaire")};
    return {taken, {}};
}

TNameTaken TakeRouteEnd(const TImportedRecords& records, QStringView given)
{
    const QString taken = records.RouteEnd(given);
    return {taken.isEmpty() ? given.trimmed().toString() : taken, {}};
}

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

} // namespace

void TImportByModel::takeNamedRecords(std::vector<TKindRun>& runs)
{
    TRunRecords records(runs, FDoc);
    for (TKindRun& run : runs) {
        if (run.kind != 4)
            continue;
        for (int pass = 0; pass < 3; ++pass)
            for (const TKindRun::TNameGiven& given : run.namesGiven) {
                if (circuitNamePass(given.field) != pass)
                    continue;
                platform::TField* field = run.merged->FindField(given.field);
                if (!field)
                    continue;
                const int receiver = run.value(given.row1, QStringLiteral("TypRecepteur")).toInt();
                const QString mark = run.value(given.row1, QStringLiteral("RepCir"));
                const QString held = run.value(given.row1, given.field);
                const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
                TNameTaken name;
                if (pass == 0)
                    name = TakeCircuitBoard(records, given.value, mark, given.isNew);
                else if (!TKindRun::isCircuitKind(receiver))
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
                            FMarks[size_t(m)].ATraiter = false;
                            FSaidMarks.push_back(m);
                        }
                        run.dropped[size_t(given.row1 - 1)] = true;
                    } else {
                        run.report << ImportRefusalLine(given.line, given.cell, field->FieldName, name.Refusal);
                    }
                    continue;
                }
                if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, name.Taken))
                    continue;
                if (TKindRun::isCircuitKind(receiver)) {
                    if (pass == 0)
                        records.Moved(mark, name.Taken);
                    else if (pass == 1)
                        records.Feeds(mark, held, name.Taken);
                }
                // A circuit moved to another distribution is calculated again.
                if (!noRecalc(run.code, field->FieldName)) {
                    run.recalc[size_t(given.row1 - 1)] = true;
                    if (m >= 0)
                        FMarks[size_t(m)].ARecalculer = true;
                }
                // The circuit's key follows its board.
                if (m >= 0)
                    FMarks[size_t(m)].KeyRep = run.keyOf(given.row1);
            }
        takeUpstreamBusbars(run);
    }
    // The other kinds' names of other records: spelt as the records they name hold them.
    for (TKindRun& run : runs) {
        if (run.kind == 4)
            continue;
        for (const TKindRun::TNameGiven& given : run.namesGiven) {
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
                TMajRepere& e = FMarks[size_t(m)];
                e.ARecalculer = e.ARecalculer || run.recalc[size_t(given.row1 - 1)];
                e.KeyRep = run.keyOf(given.row1);
                if (field->FieldName.compare(referenceField(run.kind), Qt::CaseInsensitive) == 0)
                    e.Text = e.NewRep = name.Taken;
            }
        }
    }
}

void TImportByModel::takeUpstreamBusbars(TKindRun& run)
{
    if (run.busbarsGiven.empty())
        return;
    platform::TField* field = run.merged->FindField(QStringLiteral("JdbAmont"));
    if (!field)
        return;
    // The busbars of the distributions as the rows leave them: the busbar
    // circuits by distribution and busbar name (by RecordNameKey).
    const auto key = [](const QString& distribution, const QString& busbar) {
        return RecordNameKey(distribution) + QLatin1Char('\n') + RecordNameKey(busbar);
    };
    QHash<QString, QList<int>> busbars;
    for (int r = 1; r <= run.merged->RecordCount(); ++r) {
        const QString name = run.value(r, QStringLiteral("JdBAval"));
        if (run.value(r, QStringLiteral("TypRecepteur")).toInt() == 10 && !name.isEmpty())
            busbars[key(run.value(r, QStringLiteral("TabAmont")), name)] << r;
    }
    for (const TKindRun::TNameGiven& given : run.busbarsGiven) {
        const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
        const QList<int> holders = busbars.value(key(board, given.value));
        const auto holder = std::find_if(holders.begin(), holders.end(), [&given](int r) { return r != given.row1; });
        // An associated circuit names its circuit's busbar its own way: it is taken as given.
        const bool circuit = TKindRun::isCircuitKind(run.value(given.row1, QStringLiteral("TypRecepteur")).toInt());
        if (circuit && holder == holders.end()) {
            run.report << ImportRefusalLine(given.line, given.cell, field->FieldName,
                                            QStringLiteral("ne nomme aucun jeu de barres de %1").arg(board));
            continue;
        }
        // The busbar as its busbar circuit names it.
        const QString taken = circuit ? run.value(*holder, QStringLiteral("JdBAval")) : given.value;
        if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
            continue;
        run.recalc[size_t(given.row1 - 1)] = true;
        if (const int m = run.mark[size_t(given.row1 - 1)]; m >= 0)
            FMarks[size_t(m)].ARecalculer = true;
    }
}

} // namespace fer

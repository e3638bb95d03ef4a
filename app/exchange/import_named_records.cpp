/*
 * Settles what a row's name for another record becomes, handing back in a TNameTaken either the
 * name to store or the reason for refusal. The Take functions read the import's state through
 * TImportedRecords and change nothing. Where a link could close a loop in the distribution tree,
 * they ask FeedsFromAbove or IsOrIsAbove, which share one upward walk and differ in what they look
 * for at each stop.
 */
#include "exchange/import_named_records.h"

#include "exchange/record_names.h"

#include <QSet>

#include <algorithm>
#include <deque>
#include <functional>

namespace fer {

namespace {

// Walks up from `start` by the feeders of each distribution and the
// distribution each feeder is on, every distribution once; `step` is given
// each distribution reached and its feeders, and stops the walk with true.
bool walkUp(const TImportedRecords& records, const QString& start,
            const std::function<bool(const QString& distribution, const QStringList& feeders)>& step)
{
    // Breadth first from the start itself, so the step sees the starting distribution before
    // anything above it.
    std::deque<QString> queue{start};
    QSet<QString> seen;
    while (!queue.empty() && seen.size() < 10000) {
        const QString at = queue.front();
        queue.pop_front();
        const QString key = RecordNameKey(at);
        // An empty key ends that branch. A key already seen is skipped, so a tree that already
        // loops, or two feeders on one board, does not repeat the walk.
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
    // Say C1 feeds board B, and C2, on B, feeds board C. Putting C1 on C starts at C (feeder C2),
    // climbs to B (feeder C1) and returns true: C1 would hang under itself.
    return walkUp(records, distribution, [&mark](const QString&, const QStringList& feeders) {
        return std::any_of(feeders.begin(), feeders.end(),
                           [&mark](const QString& f) { return SameRecordName(f, mark); });
    });
}

bool IsOrIsAbove(const TImportedRecords& records, const QString& distribution, const QString& board)
{
    // The first stop is the board itself, so equality counts as a match without a separate test.
    return walkUp(records, board,
                  [&distribution](const QString& at, const QStringList&) { return SameRecordName(at, distribution); });
}

TNameTaken TakeCircuitBoard(const TImportedRecords& records, QStringView given, const QString& mark, bool isNew)
{
    // Boards are tried first: a name borne by both a board and a trunking gives the board.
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
    // Tested before the receiver kind, so a blank gets this reason whatever the circuit feeds.
    if (given.trimmed().isEmpty())
        return {{}, QStringLiteral("est vide : le circuit alimente %1").arg(held)};
    QString taken;
    // The kind picks the one list searched: a receiver 7 that names an existing board is still
    // refused, as no trunking bears that name.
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

// No lookup is made, and a blank from a busbar circuit counts as taken with an empty name, since
// IsTaken looks only at the refusal.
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
    // The refusal stays empty on both paths, so callers cannot tell from IsTaken whether a record
    // was found.
    return {taken.isEmpty() ? given.trimmed().toString() : taken, {}};
}

TNameTaken TakeUpsBoard(const TImportedRecords& records, QStringView given)
{
    // Kept apart from the lookup so that a blank cell and an unknown board give different reasons.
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
    // A known end takes the spelling already in use, so one place does not end up written two
    // ways; otherwise only the outer spaces go.
    return {taken.isEmpty() ? given.trimmed().toString() : taken, {}};
}

} // namespace fer

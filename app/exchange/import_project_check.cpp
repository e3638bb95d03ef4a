#include "exchange/import_project_check.h"

#include "exchange/record_names.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>

namespace fer {

namespace {

using K = TCheckedKind;

bool isDistribution(K k) { return k == K::Board || k == K::Trunking; }
bool isCircuit(K k) { return k == K::Circuit || k == K::AssociatedCircuit; }
// A record of a kind the texts speak of as feminine.
bool feminine(K kind) { return kind == K::Trunking || kind == K::Ups; }

// The family a record keeps whatever an import does with it: a board stays a
// distribution, a circuit a circuit (in one list or the other).
int family(K k)
{
    if (isDistribution(k))
        return 0;
    if (isCircuit(k))
        return 1;
    return k == K::Route ? 2 : 3;
}

QString identity(K kind, const QString& id) { return QString::number(family(kind)) + QLatin1Char('|') + id.toUpper(); }

// One project's records, looked up by identity and by name.
class TIndexed {
public:
    explicit TIndexed(const TProjectRecords& p) : P(p)
    {
        for (size_t i = 0; i < p.Records.size(); ++i) {
            const TCheckedRecord& r = p.Records[i];
            if (!r.Id.isEmpty())
                ById.insert(identity(r.Kind, r.Id), i);
            const QString key = RecordNameKey(r.Name);
            if (key.isEmpty())
                continue;
            if (const QString kindName = QString::number(int(r.Kind)) + QLatin1Char('|') + key;
                !ByKindName.contains(kindName))
                ByKindName.insert(kindName, i);
            if (isDistribution(r.Kind))
                Distributions[key] << i;
            else if (r.Kind == K::Circuit)
                Circuits[key] << i;
            else if (r.Kind == K::AssociatedCircuit)
                Associated[key] << i;
        }
        for (const QString& s : p.Supplies)
            if (!RecordNameKey(s).isEmpty())
                Supplies.insert(RecordNameKey(s));
    }
    const TCheckedRecord& at(size_t i) const { return P.Records[i]; }
    size_t size() const { return P.Records.size(); }
    // The record of `ref`: by its identifier, else the first of its kind and name.
    int find(const TRecordRef& ref) const
    {
        if (!ref.Id.isEmpty())
            if (const auto it = ById.constFind(identity(ref.Kind, ref.Id)); it != ById.cend())
                return int(*it);
        const auto it =
            ByKindName.constFind(QString::number(int(ref.Kind)) + QLatin1Char('|') + RecordNameKey(ref.Name));
        return it == ByKindName.cend() ? -1 : int(*it);
    }
    int same(const TCheckedRecord& r) const
    {
        if (r.Id.isEmpty())
            return -1;
        const auto it = ById.constFind(identity(r.Kind, r.Id));
        return it == ById.cend() ? -1 : int(*it);
    }
    QList<size_t> distributions(const QString& name) const { return Distributions.value(RecordNameKey(name)); }
    QList<size_t> circuits(const QString& name) const { return Circuits.value(RecordNameKey(name)); }
    QList<size_t> associated(const QString& name) const { return Associated.value(RecordNameKey(name)); }
    bool hasDistribution(const QString& name) const { return Distributions.contains(RecordNameKey(name)); }
    bool hasBoard(const QString& name) const
    {
        const QList<size_t> d = distributions(name);
        return std::any_of(d.begin(), d.end(), [this](size_t i) { return at(i).Kind == K::Board; });
    }
    bool hasCircuit(const QString& name) const { return Circuits.contains(RecordNameKey(name)); }
    bool hasSupply(const QString& name) const { return Supplies.contains(RecordNameKey(name)); }
    bool hasBoardId(const QString& id) const
    {
        const auto it = ById.constFind(identity(K::Board, id));
        return it != ById.cend() && at(*it).Kind == K::Board;
    }

    // The distributions on a loop of the tree: each distribution's feeders
    // lead to the distributions they are on.
    QSet<size_t> onLoops() const
    {
        QHash<size_t, QList<size_t>> up;
        for (size_t i = 0; i < size(); ++i) {
            const TCheckedRecord& r = at(i);
            if (isDistribution(r.Kind))
                for (const QString& feeder : r.Feeders)
                    for (size_t c : circuits(feeder))
                        for (size_t d : distributions(at(c).On))
                            up[i] << d;
            if (r.Kind == K::Circuit && !r.Feeds.isEmpty())
                for (size_t fed : distributions(r.Feeds))
                    for (size_t d : distributions(r.On))
                        up[fed] << d;
        }
        // Tarjan's strongly connected components, iteratively.
        QSet<size_t> looped;
        QHash<size_t, int> index, low;
        QSet<size_t> onStack;
        std::vector<size_t> stack;
        int next = 0;
        for (size_t root = 0; root < size(); ++root) {
            if (!isDistribution(at(root).Kind) || index.contains(root))
                continue;
            std::vector<std::pair<size_t, int>> work{{root, 0}};
            while (!work.empty()) {
                auto& [v, child] = work.back();
                if (child == 0) {
                    index[v] = low[v] = next++;
                    stack.push_back(v);
                    onStack.insert(v);
                }
                const QList<size_t> edges = up.value(v);
                if (child < edges.size()) {
                    const size_t w = edges[child++];
                    if (!index.contains(w))
                        work.push_back({w, 0});
                    else if (onStack.contains(w))
                        low[v] = std::min(low[v], index[w]);
                    continue;
                }
                if (low[v] == index[v]) {
                    std::vector<size_t> component;
                    size_t w;
                    do {
                        w = stack.back();
                        stack.pop_back();
                        onStack.remove(w);
                        component.push_back(w);
                    } while (w != v);
                    const bool selfLoop = edges.contains(v);
                    if (component.size() > 1 || selfLoop)
                        for (size_t c : component)
                            looped.insert(c);
                }
                const size_t done = v;
                work.pop_back();
                if (!work.empty())
                    low[work.back().first] = std::min(low[work.back().first], low[done]);
            }
        }
        return looped;
    }

private:
    const TProjectRecords& P;
    // By identity; by kind and name key, the first of a name.
    QHash<QString, size_t> ById, ByKindName;
    QHash<QString, QList<size_t>> Distributions, Circuits, Associated;
    QSet<QString> Supplies;
};

// The records of the project before the import that its deletions take:
// those asked, and what they hold, unless a row named it.
std::vector<bool> deletedRecords(const TIndexed& before, const TImportAsks& asks)
{
    std::vector<bool> deleted(before.size(), false), named(before.size(), false);
    for (const TRecordRef& ref : asks.Named)
        if (const int i = before.find(ref); i >= 0)
            named[size_t(i)] = true;
    std::vector<size_t> work;
    const auto take = [&](size_t i, bool asked) {
        if (deleted[i] || (!asked && named[i]))
            return;
        deleted[i] = true;
        work.push_back(i);
    };
    for (const TRecordRef& ref : asks.Deleted)
        if (const int i = before.find(ref); i >= 0)
            take(size_t(i), true);
    while (!work.empty()) {
        const TCheckedRecord r = before.at(work.back());
        work.pop_back();
        for (size_t i = 0; i < before.size(); ++i) {
            if (deleted[i])
                continue;
            const TCheckedRecord& o = before.at(i);
            bool held = false;
            if (isDistribution(r.Kind)) {
                // Its feeders, what is on it, its UPS.
                held = (o.Kind == K::Circuit &&
                        (std::any_of(r.Feeders.begin(), r.Feeders.end(),
                                     [&o](const QString& f) { return SameRecordName(f, o.Name); }) ||
                         SameRecordName(o.Feeds, r.Name))) ||
                       (isCircuit(o.Kind) && SameRecordName(o.On, r.Name)) ||
                       (o.Kind == K::Ups && ((!r.Id.isEmpty() && o.OnId.compare(r.Id, Qt::CaseInsensitive) == 0) ||
                                             SameRecordName(o.On, r.Name)));
            } else if (r.Kind == K::Circuit) {
                // What it feeds, its associated circuits.
                held = (isDistribution(o.Kind) && !r.Feeds.isEmpty() && SameRecordName(o.Name, r.Feeds)) ||
                       (o.Kind == K::AssociatedCircuit && SameRecordName(o.Feeds, r.Name));
            }
            if (held)
                take(i, false);
        }
    }
    return deleted;
}

// Why a record of `in` does not stand where a record can: empty when it does.
QString misplaced(const TIndexed& in, const TCheckedRecord& r)
{
    switch (r.Kind) {
    case K::Circuit:
    case K::AssociatedCircuit:
        if (!in.hasDistribution(r.On))
            return QStringLiteral(
                       "serait sur « %1 », qui n'est ni un tableau ni une canalisation préfabriquée de l'affaire")
                .arg(r.On);
        if (r.Kind == K::Circuit && !r.Feeds.isEmpty()) {
            if (!in.hasDistribution(r.Feeds))
                return QStringLiteral("alimenterait « %1 », qui n'est pas une distribution de l'affaire").arg(r.Feeds);
            // The distribution it feeds names it among its feeders.
            const QList<size_t> fed = in.distributions(r.Feeds);
            if (std::none_of(fed.begin(), fed.end(), [&](size_t d) {
                    const QStringList& feeders = in.at(d).Feeders;
                    return std::any_of(feeders.begin(), feeders.end(),
                                       [&](const QString& f) { return SameRecordName(f, r.Name); });
                }))
                return QStringLiteral("alimenterait « %1 », qui ne le compte pas parmi ses circuits amont")
                    .arg(r.Feeds);
        }
        if (r.Kind == K::AssociatedCircuit && !r.Feeds.isEmpty() && !in.hasCircuit(r.Feeds))
            return QStringLiteral("accompagnerait le circuit « %1 », qui n'est pas dans l'affaire").arg(r.Feeds);
        return QString();
    case K::Board:
    case K::Trunking:
        for (const QString& feeder : r.Feeders) {
            if (feeder.trimmed().isEmpty() || in.hasSupply(feeder))
                continue;
            const QString fed = feminine(r.Kind) ? QStringLiteral("alimentée") : QStringLiteral("alimenté");
            if (!in.hasCircuit(feeder))
                return QStringLiteral("serait %1 par « %2 », qui n'est ni un circuit ni une source de l'affaire")
                    .arg(fed, feeder);
            // A circuit named as a feeder feeds this distribution.
            const QList<size_t> circuits = in.circuits(feeder);
            if (std::none_of(circuits.begin(), circuits.end(),
                             [&](size_t c) { return SameRecordName(in.at(c).Feeds, r.Name); }))
                return QStringLiteral("serait %1 par le circuit « %2 », qui ne l'alimente pas").arg(fed, feeder);
        }
        return QString();
    case K::Ups:
        if (!(r.OnId.isEmpty() ? in.hasBoard(r.On) : in.hasBoardId(r.OnId)))
            return QStringLiteral("serait sur le tableau « %1 », qui n'est pas dans l'affaire").arg(r.On);
        return QString();
    case K::Route: return QString();
    }
    return QString();
}

// The other record of its kind and name in `in`, of another identity; -1 when none.
int namesake(const TIndexed& in, size_t i)
{
    const TCheckedRecord& r = in.at(i);
    QList<size_t> others;
    if (isDistribution(r.Kind))
        others = in.distributions(r.Name);
    else if (r.Kind == K::Circuit)
        others = in.circuits(r.Name);
    for (size_t o : others)
        if (o != i)
            return int(o);
    return -1;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString CheckedKindName(TCheckedKind kind)
{
    switch (kind) {
    case K::Board: return QStringLiteral("le tableau");
    case K::Trunking: return QStringLiteral("la canalisation préfabriquée");
    case K::Circuit: return QStringLiteral("le circuit");
    case K::AssociatedCircuit: return QStringLiteral("le circuit associé");
    case K::Route: return QStringLiteral("le chemin de câbles");
    case K::Ups: return QStringLiteral("l'ASI");
    }
    return QString();
}

std::vector<TRecordBreak> CheckImportedProject(const TProjectRecords& beforeRecords,
                                               const TProjectRecords& afterRecords, const TImportAsks& asks)
{
    const TIndexed before(beforeRecords), after(afterRecords);
    std::vector<TRecordBreak> breaks;
    // Every record no row asked to delete is still there.
    const std::vector<bool> deleted = deletedRecords(before, asks);
    for (size_t i = 0; i < before.size(); ++i) {
        const TCheckedRecord& r = before.at(i);
        if (!deleted[i] && after.same(r) < 0)
            breaks.push_back({r.Kind, r.Name,
                              QStringLiteral("ne serait plus dans l'affaire, alors qu'aucune ligne ne %1 supprime")
                                  .arg(feminine(r.Kind) ? QStringLiteral("la") : QStringLiteral("le"))});
    }
    // Each record stands where a record can, bears a name of its own, on a
    // tree without loop: what was so before the import stays so.
    const QSet<size_t> loopsBefore = before.onLoops(), loopsAfter = after.onLoops();
    for (size_t i = 0; i < after.size(); ++i) {
        const TCheckedRecord& r = after.at(i);
        const int was = before.same(r);
        if (const QString why = misplaced(after, r);
            !why.isEmpty() && (was < 0 || misplaced(before, before.at(size_t(was))).isEmpty()))
            breaks.push_back({r.Kind, r.Name, why});
        if (const int other = namesake(after, i); other >= 0) {
            const TCheckedRecord& o = after.at(size_t(other));
            // Said once for the pair, by the later of the two.
            const int otherWas = before.same(o);
            const bool pairBefore = was >= 0 && otherWas >= 0 &&
                                    SameRecordName(before.at(size_t(was)).Name, before.at(size_t(otherWas)).Name);
            if (size_t(other) < i && !pairBefore)
                breaks.push_back({r.Kind, r.Name,
                                  QStringLiteral("porterait le même repère que %1 %2 : l'un et l'autre s'écrivent "
                                                 "« %3 » en majuscules")
                                      .arg(CheckedKindName(o.Kind), o.Name, RecordNameKey(r.Name))});
        }
        if (loopsAfter.contains(i) && (was < 0 || !loopsBefore.contains(size_t(was))))
            breaks.push_back({r.Kind, r.Name,
                              QStringLiteral("serait %1 depuis sa propre arborescence (bouclage)")
                                  .arg(feminine(r.Kind) ? QStringLiteral("alimentée") : QStringLiteral("alimenté"))});
    }
    return breaks;
}

QStringList ImportRefusalLines(const std::vector<TRecordBreak>& breaks)
{
    if (breaks.empty())
        return {};
    QStringList lines{
        QStringLiteral("L'importation est refusée et rien n'en est gardé : l'affaire qu'elle laisserait ne "
                       "serait pas entière")};
    for (const TRecordBreak& b : breaks)
        lines << capitalised(QStringLiteral("%1 %2 %3").arg(CheckedKindName(b.Kind), b.Name, b.Why));
    return lines;
}

} // namespace fer

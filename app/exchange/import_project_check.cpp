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
            if (!r.Place.isEmpty())
                ByPlace.insert(identity(r.Kind, r.Place), i);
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
    // The record of identifier `id` in the family of `kind`; -1 when none.
    int withId(K kind, const QString& id) const
    {
        const auto it = id.isEmpty() ? ById.cend() : ById.constFind(identity(kind, id));
        return it == ById.cend() ? -1 : int(*it);
    }
    // The record at place `place` in the family of `kind`; -1 when none.
    int at(K kind, const QString& place) const
    {
        const auto it = place.isEmpty() ? ByPlace.cend() : ByPlace.constFind(identity(kind, place));
        return it == ByPlace.cend() ? -1 : int(*it);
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
        // A name two records bear leads nowhere: that pair is a fault of its
        // own (namesake), never a loop of the tree.
        const auto one = [](const QList<size_t>& named) { return named.size() == 1 ? named : QList<size_t>(); };
        QHash<size_t, QList<size_t>> up;
        for (size_t i = 0; i < size(); ++i) {
            const TCheckedRecord& r = at(i);
            if (isDistribution(r.Kind))
                for (const QString& feeder : r.Feeders)
                    for (size_t c : one(circuits(feeder)))
                        for (size_t d : one(distributions(at(c).On)))
                            up[i] << d;
            if (r.Kind == K::Circuit && !r.Feeds.isEmpty())
                for (size_t fed : one(distributions(r.Feeds)))
                    for (size_t d : one(distributions(r.On)))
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
    // By identity; by place; by kind and name key, the first of a name.
    QHash<QString, size_t> ById, ByPlace, ByKindName;
    QHash<QString, QList<size_t>> Distributions, Circuits, Associated;
    QSet<QString> Supplies;
};

QString kindNameKey(K kind, const QString& name)
{
    return QString::number(int(kind)) + QLatin1Char('|') + RecordNameKey(name);
}

bool sameId(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The identifier and the reference the rows asked each record of the project
// before the import to bear, and the records of the project after it that
// answer to those before.
class TAsked {
public:
    TAsked(const TIndexed& before, const TIndexed& after, const TImportAsks& asks)
        : B(before), Id(before.size()), Name(before.size())
    {
        for (const TRecordRename& r : asks.Renamed) {
            const int found = find(r.From);
            if (found < 0)
                continue;
            const size_t i = size_t(found);
            const TCheckedRecord& was = B.at(i);
            if (!r.Id.isEmpty()) {
                // Two identifiers asked: said, and the record is looked for under the last.
                if (!Id[i].isEmpty() && !sameId(Id[i], r.Id))
                    twice(i, QStringLiteral("recevrait deux identifiants : « %1 » et « %2 »").arg(Id[i], r.Id));
                Id[i] = r.Id;
                ByAskedId.insert(identity(was.Kind, r.Id), i);
            }
            if (!r.Name.isEmpty()) {
                if (!Name[i].isEmpty() && !SameRecordName(Name[i], r.Name))
                    twice(i, QStringLiteral("serait %1 de deux façons : « %2 » et « %3 »")
                                 .arg(feminine(was.Kind) ? QStringLiteral("nommée") : QStringLiteral("nommé"),
                                      Name[i], r.Name));
                else
                    Name[i] = r.Name;
                ByAskedName.insert(kindNameKey(was.Kind, r.Name), i);
            }
        }
        // An identifier asked that is the record's own changes nothing.
        for (size_t i = 0; i < B.size(); ++i)
            if (sameId(Id[i], B.at(i).Id))
                Id[i].clear();
        // A UPS is known by its board's identifier: it follows it.
        for (size_t u = 0; u < B.size(); ++u) {
            if (B.at(u).Kind != K::Ups || !Id[u].isEmpty())
                continue;
            for (size_t b = 0; b < B.size(); ++b)
                if (B.at(b).Kind == K::Board && !Id[b].isEmpty() && sameId(B.at(b).Id, B.at(u).Id)) {
                    Id[u] = Id[b];
                    break;
                }
        }
        // The record each answers to after the import: by the identifier
        // asked, else its own, else (a record that had none) by its place;
        // one record after the import answers to one before it.
        AfterOf.assign(B.size(), -1);
        BeforeOf.assign(after.size(), -1);
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < B.size(); ++i) {
                // The records that keep their own identifier first.
                if ((pass == 0) != Id[i].isEmpty())
                    continue;
                const TCheckedRecord& r = B.at(i);
                int j = after.withId(r.Kind, Id[i].isEmpty() ? r.Id : Id[i]);
                if (j < 0 && Id[i].isEmpty() && sameId(r.Id, r.Place))
                    j = after.at(r.Kind, r.Place);
                if (j < 0)
                    continue;
                if (const int other = BeforeOf[size_t(j)]; other >= 0) {
                    Breaks.push_back({r.Kind, r.Name,
                                      QStringLiteral("serait confondu avec %1 %2, dont il prendrait l'identifiant")
                                          .arg(CheckedKindName(B.at(size_t(other)).Kind), B.at(size_t(other)).Name)});
                    Merged.insert(i);
                    continue;
                }
                AfterOf[i] = j;
                BeforeOf[size_t(j)] = int(i);
            }
    }
    // The record before the import of `ref`, as the renames asked name it too.
    int find(const TRecordRef& ref) const
    {
        if (!ref.Id.isEmpty()) {
            if (const auto it = ByAskedId.constFind(identity(ref.Kind, ref.Id)); it != ByAskedId.cend())
                return int(*it);
            if (const int i = B.withId(ref.Kind, ref.Id); i >= 0)
                return i;
        }
        if (const auto it = ByAskedName.constFind(kindNameKey(ref.Kind, ref.Name)); it != ByAskedName.cend())
            return int(*it);
        return B.find(ref);
    }
    // The reference asked of record `i` before the import; empty: its own.
    const QString& name(size_t i) const { return Name[i]; }
    int afterOf(size_t i) const { return AfterOf[i]; }
    int beforeOf(size_t j) const { return BeforeOf[j]; }
    bool merged(size_t i) const { return Merged.contains(i); }
    // Record `i` was asked two references or two identifiers (said once).
    bool askedTwice(size_t i) const { return Twice.contains(i); }
    // Two references or identifiers asked of one record, records merged into one.
    std::vector<TRecordBreak> Breaks;

private:
    void twice(size_t i, const QString& why)
    {
        if (Twice.contains(i))
            return;
        Twice.insert(i);
        Breaks.push_back({B.at(i).Kind, B.at(i).Name, why});
    }
    const TIndexed& B;
    std::vector<QString> Id, Name;
    std::vector<int> AfterOf, BeforeOf;
    QHash<QString, size_t> ByAskedId, ByAskedName;
    QSet<size_t> Twice, Merged;
};

// The records of the project before the import that its deletions take:
// those asked, and what they hold, unless a row named it.
std::vector<bool> deletedRecords(const TIndexed& before, const TAsked& asked, const TImportAsks& asks)
{
    std::vector<bool> deleted(before.size(), false), named(before.size(), false);
    for (const TRecordRef& ref : asks.Named)
        if (const int i = asked.find(ref); i >= 0)
            named[size_t(i)] = true;
    std::vector<size_t> work;
    const auto take = [&](size_t i, bool asked) {
        if (deleted[i] || (!asked && named[i]))
            return;
        deleted[i] = true;
        work.push_back(i);
    };
    for (const TRecordRef& ref : asks.Deleted)
        if (const int i = asked.find(ref); i >= 0)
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
        // The project names a distribution apart from its supplies.
        if (in.hasSupply(r.Name))
            return QStringLiteral("porterait le repère « %1 », qui est celui d'une source de l'affaire").arg(r.Name);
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
    case K::Route:
    case K::Index: return QString();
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
    case K::Index: return QStringLiteral("l'indice de révision");
    }
    return QString();
}

std::vector<TRecordBreak> CheckImportedProject(const TProjectRecords& beforeRecords,
                                               const TProjectRecords& afterRecords, const TImportAsks& asks)
{
    const TIndexed before(beforeRecords), after(afterRecords);
    const TAsked asked(before, after, asks);
    std::vector<TRecordBreak> breaks = asked.Breaks;
    // Every record no row asked to delete is still there, under the
    // reference a row asked it to take.
    const std::vector<bool> deleted = deletedRecords(before, asked, asks);
    for (size_t i = 0; i < before.size(); ++i) {
        const TCheckedRecord& r = before.at(i);
        const int now = asked.afterOf(i);
        // A circuit the import deletes is gone, as its report says.
        if (deleted[i]) {
            if (now >= 0 && isCircuit(r.Kind) &&
                std::any_of(asks.Deleted.begin(), asks.Deleted.end(),
                            [&](const TRecordRef& d) { return asked.find(d) == int(i); }))
                breaks.push_back({r.Kind, r.Name,
                                  QStringLiteral("serait encore dans l'affaire, alors que l'importation le supprime")});
            continue;
        }
        if (now < 0 && !asked.merged(i))
            breaks.push_back({r.Kind, r.Name,
                              QStringLiteral("ne serait plus dans l'affaire, alors qu'aucune ligne ne %1 supprime")
                                  .arg(feminine(r.Kind) ? QStringLiteral("la") : QStringLiteral("le"))});
        else if (now >= 0 && !asked.askedTwice(i) && !asked.name(i).isEmpty() &&
                 !SameRecordName(after.at(size_t(now)).Name, asked.name(i)))
            breaks.push_back({r.Kind, r.Name,
                              QStringLiteral("porterait le repère « %1 » et non « %2 », que le fichier lui donne")
                                  .arg(after.at(size_t(now)).Name, asked.name(i))});
    }
    // Each record stands where a record can, bears a name of its own, on a
    // tree without loop: what was so before the import stays so.
    const QSet<size_t> loopsBefore = before.onLoops(), loopsAfter = after.onLoops();
    for (size_t i = 0; i < after.size(); ++i) {
        const TCheckedRecord& r = after.at(i);
        const int was = asked.beforeOf(i);
        // A record that stood wrong before is held against the import unless
        // it stands wrong the same way (the same reason, naming the same records).
        if (const QString why = misplaced(after, r);
            !why.isEmpty() && (was < 0 || misplaced(before, before.at(size_t(was))) != why))
            breaks.push_back({r.Kind, r.Name, why});
        if (!r.Fault.isEmpty() && (was < 0 || before.at(size_t(was)).Fault != r.Fault))
            breaks.push_back({r.Kind, r.Name, r.Fault});
        if (const int other = namesake(after, i); other >= 0) {
            const TCheckedRecord& o = after.at(size_t(other));
            // Said once for the pair, by the later of the two.
            const int otherWas = asked.beforeOf(size_t(other));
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

void AddAsks(TImportAsks& asks, const TImportAsks& more)
{
    asks.Deleted.insert(asks.Deleted.end(), more.Deleted.begin(), more.Deleted.end());
    asks.Named.insert(asks.Named.end(), more.Named.begin(), more.Named.end());
    asks.Renamed.insert(asks.Renamed.end(), more.Renamed.begin(), more.Renamed.end());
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

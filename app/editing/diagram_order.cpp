#include "editing/diagram_order.h"

#include "boards/list_distributions.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "services/main_window_services.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace fer {

namespace {

// Circuit kinds that feed a distribution: board, busbar trunking, LV/LV transformer.
bool FeedsDistribution(uint8_t recept) { return recept == 6 || recept == 7 || recept == 9; }

// The distribution fed by circuit `repCir` in the walk's mode.
QString FedBy(TProjectDocument& doc, const QString& repCir, bool normal)
{
    const uint8_t mode = normal ? 1 : 3;
    const QString board = doc.Tableaux().TabSuivCirMode(repCir, normal, mode);
    return board.isEmpty() ? doc.KanaPrefs().TabSuivCirMode(repCir, normal, mode) : board;
}

// Pre-order walk of the supply tree from `x`, appending to `refs` while it
// holds no more than `n` entries (a looped tree stops there).
void Walk(TProjectDocument& doc, const QString& x, bool normal, int n, QStringList& refs)
{
    if (x.isEmpty() || refs.size() > n)
        return;
    refs << x;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!FeedsDistribution(item->Recept) || !SameRef(item->Cir.TabAmont, x))
            continue;
        const QString next = FedBy(doc, item->Repere.text(), normal);
        if (!next.isEmpty())
            Walk(doc, next, normal, n, refs);
        if (refs.size() > n)
            return;
    }
}

bool IsPermutation(const std::vector<int>& order, int count)
{
    if (int(order.size()) != count)
        return false;
    std::vector<bool> seen(size_t(count), false);
    for (const int p : order) {
        if (p < 1 || p > count || seen[size_t(p - 1)])
            return false;
        seen[size_t(p - 1)] = true;
    }
    return true;
}

// Progress on the main window, cleared on every way out.
struct TSortProgress {
    TMainWindowServices* main = MainWindowServices();
    ~TSortProgress()
    {
        if (main)
            main->ProgressEnd();
    }
};

// Clears the sort mark of the project window on every way out.
struct TSortingMark {
    bool& mark;
    explicit TSortingMark(bool& m) : mark(m) { mark = true; }
    ~TSortingMark() { mark = false; }
};

} // namespace

namespace {

// Where the distributions of the working order come from: (list, position).
struct TPlaced {
    bool board;
    int pos;
};

// The working order applied to both lists and the tabs when it places every
// distribution exactly once; the number placed, else 0.
int ApplyDistribOrder(TProjectDocument& doc, const std::vector<TPlaced>& placed)
{
    TListTableaux& boards = doc.Tableaux();
    TListKanaPrefs& kans = doc.KanaPrefs();
    const int n = boards.Count() + kans.Count();
    if (int(placed.size()) != n)
        return 0;
    std::vector<int> boardOrder, kanOrder;
    QStringList tabs;
    for (const TPlaced& p : placed) {
        (p.board ? boardOrder : kanOrder).push_back(p.pos);
        tabs << (p.board ? boards : static_cast<TAfrListItems&>(kans)).GetIdx(p.pos)->Repere.text();
    }
    // Both lists are checked before either changes.
    const bool permutation = IsPermutation(boardOrder, boards.Count()) && IsPermutation(kanOrder, kans.Count());
    if (!permutation || !boards.Reorder(boardOrder) || !kans.Reorder(kanOrder))
        return 0;
    doc.TabSet1 = tabs;
    return n;
}

// The distribution `ref` as a working entry; false when neither list knows it.
bool PlaceOf(TProjectDocument& doc, const QString& ref, TPlaced& out)
{
    if (const int b = doc.Tableaux().NoItem(ref); b > 0) {
        out = {true, b};
        return true;
    }
    if (const int k = doc.KanaPrefs().NoItem(ref); k > 0) {
        out = {false, k};
        return true;
    }
    return false;
}

// The pure tree walk: the normal tree from its main board, then what only the
// backup tree reaches.
std::vector<TPlaced> TreeWalkOrder(TProjectDocument& doc)
{
    const int n = doc.Tableaux().Count() + doc.KanaPrefs().Count();
    const QString mainN = doc.RepereTGBTN();
    QStringList refs;
    Walk(doc, mainN, true, n, refs);
    // A distribution reached twice is placed twice, and the order is then refused.
    std::vector<TPlaced> placed;
    QSet<QString> inWork;
    auto place = [&](const QString& ref, bool once) {
        const QString key = ref.toUpper();
        TPlaced p{};
        if ((once && inWork.contains(key)) || !PlaceOf(doc, ref, p))
            return;
        placed.push_back(p);
        inWork.insert(key);
    };
    for (const QString& ref : refs)
        place(ref, false);
    if (int(placed.size()) < n && doc.SecoursExiste()) {
        const QString mainS = doc.RepereTGBTS();
        const int from = int(refs.size());
        Walk(doc, mainS, false, n, refs);
        const bool sameMain = !mainN.isEmpty() && SameRef(mainN, mainS);
        for (int i = from; i < int(refs.size()); ++i) {
            if (i == from && sameMain)
                continue; // the common main board is already placed
            place(refs[i], true);
        }
    }
    return placed;
}

// The distribution that feeds `ref` in the pass's mode: the board of its
// feeder circuit; empty when it is fed by no circuit.
QString ParentOf(TProjectDocument& doc, const QString& ref, bool normal)
{
    int feeder = 0;
    if (doc.Tableaux().NoItem(ref) > 0)
        feeder = doc.Tableaux().NoCirAlimTab(ref, normal);
    else if (doc.KanaPrefs().NoItem(ref) > 0)
        feeder = doc.KanaPrefs().NoCirAlimTab(ref);
    const TIdx* item = feeder > 0 ? doc.Circuits().GetIdx(feeder) : nullptr;
    return item ? item->Cir.TabAmont.text() : QString();
}

// One pass of the order that keeps the user's sort: the distributions of the
// modes `modes`, in list order, the root first, each parent's children
// gathered after it (the last gathered child is the next parent).
QStringList KeyedPass(TProjectDocument& doc, const QSet<int>& modes, const QString& root, bool normal)
{
    QStringList e;
    for (TAfrListItems* list : {static_cast<TAfrListItems*>(&doc.Tableaux()), static_cast<TAfrListItems*>(&doc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (modes.contains(list->GetIdx(i)->Distrib.ModeSecTab))
                e << list->GetIdx(i)->Repere.text();
    for (int i = 1; i < e.size(); ++i)
        if (SameRef(e[i], root)) {
            e.move(i, 0);
            break;
        }
    const int n = int(e.size());
    if (n < 2)
        return e;
    QHash<QString, QString> parents;
    for (const QString& ref : e)
        parents.insert(ref.toUpper(), ParentOf(doc, ref, normal).toUpper());
    const auto childOf = [&parents](const QString& ref, const QString& c) {
        const QString p = parents.value(ref.toUpper());
        return !p.isEmpty() && p == c.toUpper();
    };
    int s = 0, last = 0;
    QString c = e[0];
    while (true) {
        const int before = last;
        for (int p = s + 1; p < n; ++p) {
            if (childOf(e[p], c)) {
                last = p;
                continue;
            }
            int j = p;
            for (int q = p + 1; q < n; ++q)
                if (childOf(e[q], c)) {
                    e.move(q, j++);
                    ++last;
                }
        }
        if (last == before)
            ++last;
        if (last >= n)
            break;
        c = e[last];
        s = last;
        if (s >= n - 2)
            break;
    }
    return e;
}

// The order that keeps the user's sort inside each level of the supply tree.
// The second pass places only what the first did not (with a main board fed
// in both modes, the two passes meet it twice).
std::vector<TPlaced> KeyedOrder(TProjectDocument& doc, bool normalDabord)
{
    const bool backup = doc.SecoursExiste();
    const QSet<int> normalModes{1, 2}, backupModes{3};
    std::vector<std::pair<QSet<int>, bool>> passes;
    if (normalDabord) {
        passes.push_back({normalModes, true});
        if (backup)
            passes.push_back({backupModes, false});
    } else if (backup) {
        passes.push_back({backupModes, false});
        passes.push_back({normalModes, true});
    }
    std::vector<TPlaced> placed;
    QSet<QString> inWork;
    for (const auto& [modes, normal] : passes) {
        const QString root = modes.contains(3) ? doc.RepereTGBTS() : doc.RepereTGBTN();
        for (const QString& ref : KeyedPass(doc, modes, root, normal)) {
            TPlaced p{};
            if (inWork.contains(ref.toUpper()) || !PlaceOf(doc, ref, p))
                continue;
            placed.push_back(p);
            inWork.insert(ref.toUpper());
        }
    }
    return placed;
}

} // namespace

int TriDistribSuivantSchema(TProjectDocument& doc, bool aucunTri, bool normalDabord)
{
    const int result = ApplyDistribOrder(doc, aucunTri ? TreeWalkOrder(doc) : KeyedOrder(doc, normalDabord));
    // The supplies look their main boards up again.
    if (doc.SourceNormale())
        doc.SourceNormale()->FNumTableau = 0;
    if (doc.SourceSecours() && doc.SecoursExiste())
        doc.SourceSecours()->FNumTableau = 0;
    return result;
}

namespace {

// The circuit-list positions of distribution `name`'s circuits in its diagram's order.
void CollectDiagram(TListCircuits& circuits, const QString& name, std::vector<int>& collected)
{
    std::vector<int32_t> a;
    const int count = circuits.TriCircuit(name, a);
    for (int k = 1; k <= count && k < int(a.size()); ++k)
        collected.push_back(a[size_t(k)]);
}

// The order of the whole list with distribution `name`'s circuits in `collected`
// order, in one block where its first circuit stood; those its diagram does
// not show go after every other circuit.
std::vector<int> OneDistributionOrder(TListCircuits& circuits, const QString& name, const std::vector<int>& collected)
{
    const int count = circuits.Count();
    std::vector<int> order(size_t(count), 0); // 0: a place still free
    int first = 0, next = 0;
    for (int i = 1; i <= count; ++i) {
        const bool ofDistrib = SameRef(circuits.GetIdx(i)->Cir.TabAmont.text(), name);
        if (!ofDistrib) {
            const int at = first == 0 ? i : next++;
            if (at >= 1 && at <= count)
                order[size_t(at - 1)] = i;
        } else if (first == 0) {
            first = i;
            next = i + int(collected.size());
        }
    }
    for (size_t k = 0; k < collected.size() && first > 0; ++k)
        if (first + int(k) <= count)
            order[size_t(first - 1) + k] = collected[k];
    std::vector<bool> placed(size_t(count), false);
    for (const int p : order)
        if (p >= 1 && p <= count)
            placed[size_t(p - 1)] = true;
    size_t free = 0;
    for (int i = 1; i <= count; ++i) {
        if (placed[size_t(i - 1)])
            continue;
        while (free < order.size() && order[free] != 0)
            ++free;
        if (free < order.size())
            order[free] = i;
    }
    return order;
}

} // namespace

int TriCirsSuivantSchema(TProjectDocument& doc, const QString& distrib)
{
    TSortingMark sorting(doc.TriCirsEncours);
    TListCircuits& circuits = doc.Circuits();
    std::vector<int> collected;
    collected.reserve(size_t(circuits.Count()));
    if (!distrib.isEmpty()) {
        CollectDiagram(circuits, distrib, collected);
        // Always applied, unless the diagram gave a circuit twice.
        const bool applied = circuits.Reorder(OneDistributionOrder(circuits, distrib, collected));
        BuildIdxCir(doc);
        return applied ? circuits.Count() : 0;
    }
    {
        TSortProgress progress;
        // Each board's circuits are looked up in one gathering of the list.
        circuits.BeginBoardIndex();
        struct TBoardIndexScope {
            TListCircuits& list;
            ~TBoardIndexScope() { list.EndBoardIndex(); }
        } index{circuits};
        auto collect = [&](TAfrListItems& list) {
            if (progress.main)
                progress.main->Progress(QStringLiteral("Tri des circuits de la distribution %1").arg(QString()),
                                        list.Count());
            for (int i = 1; i <= list.Count(); ++i) {
                const QString rep = list.GetIdx(i)->Repere.text();
                if (progress.main) {
                    progress.main->Progress(QStringLiteral("Tri des circuits de la distribution %1").arg(rep),
                                            list.Count());
                    progress.main->ProgressStep(i);
                }
                CollectDiagram(circuits, rep, collected);
            }
        };
        collect(doc.Tableaux());
        collect(doc.KanaPrefs());
    }
    // A circuit that no diagram shows, or one shown twice, leaves the order as it is.
    const bool applied = !collected.empty() && circuits.Reorder(collected);
    BuildIdxCir(doc);
    return applied ? circuits.Count() : 0;
}

bool SetCurrentDistribution(TProjectDocument& doc, const QString& name)
{
    doc.FCurDistrib.FName.clear();
    if (!name.isEmpty()) {
        if (const int b = doc.Tableaux().NoItem(name); b > 0) {
            doc.SetCurTabIdx({b, doc.Tableaux().GetIdx(b)->Recept});
            return true;
        }
        if (const int k = doc.KanaPrefs().NoItem(name); k > 0) {
            doc.SetCurTabIdx({k, kRecKan});
            return true;
        }
    }
    doc.FCurDistrib.FCurTabIdx = TCurDist{};
    doc.FCurDistrib.FPCirDist.assign(1, 0);
    return false;
}

} // namespace fer

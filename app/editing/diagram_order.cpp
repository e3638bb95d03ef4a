#include "editing/diagram_order.h"

#include "boards/list_distributions.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "services/main_window_services.h"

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

int TriDistribSuivantSchema(TProjectDocument& doc, bool aucunTri, bool normalDabord)
{
    (void)normalDabord;
    if (!aucunTri)
        return 0;
    TListTableaux& boards = doc.Tableaux();
    TListKanaPrefs& kans = doc.KanaPrefs();
    const int n = boards.Count() + kans.Count();
    const QString mainN = doc.RepereTGBTN();
    QStringList refs;
    Walk(doc, mainN, true, n, refs);
    // Working order: (list, position) pairs; a distribution reached twice is
    // placed twice, and the order is then refused below.
    struct TPlaced {
        bool board;
        int pos;
    };
    std::vector<TPlaced> placed;
    QSet<QString> inWork;
    auto place = [&](const QString& ref, bool once) {
        const QString key = ref.toUpper();
        if (once && inWork.contains(key))
            return;
        const int b = boards.NoItem(ref);
        const int k = b > 0 ? 0 : kans.NoItem(ref);
        if (b > 0)
            placed.push_back({true, b});
        else if (k > 0)
            placed.push_back({false, k});
        else
            return;
        inWork.insert(key);
    };
    for (const QString& ref : refs)
        place(ref, false);
    if (int(placed.size()) < n && doc.SecoursExiste()) {
        const QString mainS = doc.RepereTGBTS();
        const int from = refs.size();
        Walk(doc, mainS, false, n, refs);
        const bool sameMain = !mainN.isEmpty() && SameRef(mainN, mainS);
        for (int i = 0; i < refs.size(); ++i) {
            if (i == from && sameMain)
                continue; // the common main board is already placed
            place(refs[i], true);
        }
    }
    int result = 0;
    if (int(placed.size()) == n) {
        std::vector<int> boardOrder, kanOrder;
        QStringList tabs;
        for (const TPlaced& p : placed) {
            (p.board ? boardOrder : kanOrder).push_back(p.pos);
            tabs << (p.board ? boards : static_cast<TAfrListItems&>(kans)).GetIdx(p.pos)->Repere.text();
        }
        // Both lists are checked before either changes.
        const bool permutation = IsPermutation(boardOrder, boards.Count()) && IsPermutation(kanOrder, kans.Count());
        if (permutation && boards.Reorder(boardOrder) && kans.Reorder(kanOrder)) {
            doc.TabSet1 = tabs;
            result = n;
        }
    }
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

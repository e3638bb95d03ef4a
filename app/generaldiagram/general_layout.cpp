// The widths of the general diagram's subtrees (plain and compressed
// layouts) and the placement of the tree on the cells of the grid.
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_labels.h"

#include "boards/board_list.h"
#include "calculation/distribution_state.h"
#include "document/project_document.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"
#include "symbols/diagram_log.h"

namespace fer {

namespace {

// Names are compared without regard to case but not trimmed, and two empty names count as equal.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// The kinds that the width calculation treats as plain circuits. Kinds 6, 7, 9 and 10 fall
// outside; IsDistrib decides on those.
bool Receiver(uint8_t k) { return (k >= 1 && k <= 5) || k == 8 || k == 11; }
// Integer division drops the remainder toward zero: 7 gives 3 and -1 gives 0.
int Half(int v) { return v / 2; }

// A node entered twice in one walk: a loop of distributions.
struct TWalk {
    QSet<const TCir*>& set;
    const TCir* node;
    bool entered;
    // The set holds the nodes of the path being walked, not all those visited, so a node may be
    // reached again by another path; only meeting itself below itself counts as a loop.
    TWalk(QSet<const TCir*>& s, const TCir* n) : set(s), node(n), entered(!s.contains(n))
    {
        if (entered)
            set.insert(n);
    }
    ~TWalk()
    {
        // A guard that found its node already present must not remove it, or the outer guard's
        // entry would be lost and the loop no longer seen.
        if (entered)
            set.remove(node);
    }
};

} // namespace

// ---------------------------------------------------------------- visibility

bool TGeneralDiagram::IsBranchDrawn(const TCir* node) const
{
    if (!node)
        return false;
    // Unless the full tree is asked for, only the base node and the circuits fed directly by its
    // distribution belong to the drawing.
    return node == TabBase || ArboComplete || (TabBase && Same(node->EntryTabAmont, TabBase->NomTab));
}

// A node of kind 10 is terminal when none of its children is of kind 6, 7, 9 or 10, so also when
// it has no children. Any other node is terminal when it names no distribution. The node must not
// be null; IsDrawn checks that before calling.
bool TGeneralDiagram::IsTerminal(const TCir* node) const
{
    if (node->Recept == 10) {
        for (const TCir* c = node->Aval; c; c = c->Next)
            if (c->Recept == 6 || c->Recept == 7 || c->Recept == 9 || c->Recept == 10)
                return false;
        return true;
    }
    return node->NomTab.trimmed().isEmpty();
}

bool TGeneralDiagram::IsDrawn(const TCir* node) const
{
    // TabBase is tested because nothing is drawn without a base. Terminal circuits disappear when
    // CircTerminaux is off, and with them their share of the widths.
    return node && TabBase && ModeInSource(node->Mode) && IsBranchDrawn(node) && (CircTerminaux || !IsTerminal(node));
}

bool TGeneralDiagram::IsDistrib(const TCir* node) const
{
    if (!node)
        return false;
    if (node->Recept == 6 || node->Recept == 7 || node->Recept == 9)
        return true;
    if (node->Recept != 10)
        return false;
    // A node of kind 10 is always a distribution while terminal circuits are shown. When they are
    // hidden it needs a child of kind 6, 7 or 9, or a child of kind 10 that itself has children.
    if (CircTerminaux)
        return true;
    for (const TCir* c = node->Aval; c; c = c->Next)
        if (c->Recept == 6 || c->Recept == 7 || c->Recept == 9 || (c->Recept == 10 && c->Aval))
            return true;
    return false;
}

TCir* TGeneralDiagram::FirstDrawnFils(const TCir* node) const
{
    if (!IsBranchDrawn(node))
        return nullptr;
    for (TCir* c = node->Aval; c; c = c->Next)
        if (IsDrawn(c))
            return c;
    return nullptr;
}

TCir* TGeneralDiagram::LastDrawnFils(const TCir* node) const
{
    if (!IsBranchDrawn(node) || !node->Aval)
        return nullptr;
    // The children have no tail pointer, so the list is followed to its end and then searched
    // backwards.
    TCir* last = node->Aval;
    while (last->Next)
        last = last->Next;
    for (TCir* c = last; c; c = c->Prev)
        if (IsDrawn(c))
            return c;
    return nullptr;
}

TCir* TGeneralDiagram::prevInSource(const TCir* node) const
{
    // The sibling returned belongs to the current source but may still be undrawn; gapRule makes
    // that test itself.
    for (TCir* c = node->Prev; c; c = c->Prev)
        if (ModeInSource(c->Mode))
            return c;
    return nullptr;
}

int TGeneralDiagram::nbDrawnFils(const TCir* node) const
{
    int n = 0;
    for (const TCir* c = node->Aval; c; c = c->Next)
        n += IsDrawn(c);
    return n;
}

// The positions count from 1 over all the children, those of the other source included, since
// FindFils is then asked with them. For children out, in, out, in the result is n = 2, first = 2,
// last = 4; without any in the source all three are 0.
void TGeneralDiagram::rangeInSource(const TCir* node, int& n, int& first, int& last) const
{
    n = first = last = 0;
    int i = 0;
    for (const TCir* c = node->Aval; c; c = c->Next) {
        ++i;
        if (!ModeInSource(c->Mode))
            continue;
        ++n;
        if (!first)
            first = i;
        last = i;
    }
}

TCir* TGeneralDiagram::nextDistrib(TCir* c) const
{
    // A node that is already a distribution is returned as it is; the search among drawn siblings
    // starts only from another kind of node.
    if (!c || IsDistrib(c))
        return c;
    for (TCir* n = c->Next; n; n = n->Next)
        if (IsDrawn(n) && IsDistrib(n))
            return n;
    return nullptr;
}

TCir* TGeneralDiagram::prevDistrib(TCir* c) const
{
    if (!c || IsDistrib(c))
        return c;
    for (TCir* n = c->Prev; n; n = n->Prev)
        if (IsDrawn(n) && IsDistrib(n))
            return n;
    return nullptr;
}

bool TGeneralDiagram::gapRule(const TCir* c, const TCir* p) const
{
    // A gap separates two neighbouring distributions. When terminal circuits are hidden every
    // distribution gets one, even without a neighbour before it. PlaceCir applies a matching rule
    // when it moves from child to child, so a change here has to be made there too.
    return (p && IsDistrib(c) && IsDistrib(p) && IsDrawn(p)) || (IsDistrib(c) && !CircTerminaux);
}

// ---------------------------------------------------------------- widths

void TGeneralDiagram::CalcLargeurs()
{
    // CalcLargTab counts nodes as it goes, which is of no use after the widths are known, hence
    // the second reset at the end.
    NbCirDraw = 0;
    TCir* root = nullptr;
    if (BaseSelection.isEmpty())
        root = CollCir.FindCir(NomCirAmontTGBT);
    else
        root = CollCir.FindCirTab(nullptr, BaseSelection, false, View);
    if (!root)
        root = TabBase;
    // CalcLargTab only ever raises this maximum, so it has to start from 0 for each calculation.
    LargeurGrilleMax = 0;
    m_walking.clear();
    CalcLargTab(root, 0);
    NbCirDraw = 0;
}

// Works from the leaves up: LargTab, the width of the node's busbar, and LargTot, that of its
// whole subtree, are built from the same values of the children, which must be final first. Both
// are counted in grid columns.
void TGeneralDiagram::CalcLargTab(TCir* node, int level)
{
    cancelCheck();
    if (!node || !IsBranchDrawn(node))
        return;
    const TWalk walk(m_walking, node);
    if (!walk.entered) {
        // The node keeps the provisional widths its outer call gave it, and the walk goes on with
        // the next sibling.
        warn(QStringLiteral("Boucle de distributions : %1 alimente sa propre distribution").arg(node->NomCir));
        return;
    }
    const int S = this->S();
    ++NbCirDraw;
    node->LargTab = S;
    node->LargTot = 0;
    node->Niveau = level;
    if (node->Aval) {
        // 1. The children first.
        for (TCir* c = node->Aval; c; c = c->Next) {
            // A child left out gets zero widths, so that values of an earlier calculation cannot
            // make PlaceCir or the side widths take it into account.
            if (IsBranchDrawn(c) && ModeInSource(c->Mode))
                CalcLargTab(c, level + 1);
            else
                c->LargTab = c->LargTot = 0;
        }
        // 2. The siblings are numbered.
        int idx = 1;
        // The compressed side widths turn Index into a distance from the end of the busbar, so the
        // numbering has to come before any of them is asked for.
        for (TCir* c = node->Aval; c; c = c->Next)
            c->Index = idx++;
        cancelCheck();
        // 4. The busbar's width.
        int n = 0, first = 0, last = 0;
        rangeInSource(node, n, first, last);
        TCir* cFirst = CollCir.FindFils(node, first);
        TCir* cLast = CollCir.FindFils(node, last);
        // A single child stands under its parent and leaves the busbar at its starting width S.
        if (n > 1) {
            // The busbar runs from the first child's column to the last one's, so the first child
            // counts only for its right part and the last only for its left part plus S. Three
            // drawn circuits without children, with S = 1, give 1 + 1 + 1 = 3.
            node->LargTab = GetLargeurDroite(cFirst);
            for (int i = first + 1; i < last; ++i) {
                TCir* c = CollCir.FindFils(node, i);
                if (!c || !IsDrawn(c))
                    continue;
                if (!Compressed) {
                    node->LargTab += c->LargTot;
                    if (gapRule(c, prevInSource(c)))
                        node->LargTab += S;
                } else if (IsDistrib(c)) {
                    // In the compressed layout a distribution counts with its reduced side widths,
                    // which may already reach over its neighbours, and any other circuit takes S.
                    node->LargTab += GetLargeurGauche(c) + GetLargeurDroite(c);
                    if (gapRule(c, prevInSource(c)))
                        node->LargTab += S;
                } else {
                    node->LargTab += S;
                }
            }
            if (cLast && IsDrawn(cLast)) {
                node->LargTab += GetLargeurGauche(cLast) + S;
                if (gapRule(cLast, prevInSource(cLast)))
                    node->LargTab += S;
                // Narrow subtrees must not squeeze the circuits, so the busbar keeps at least S
                // for each of them.
                node->LargTab = std::max(node->LargTab, (CircTerminaux ? node->NbCirAval : nbDrawnFils(node)) * S);
            }
        }
        // 5. The whole subtree's width.
        if (Compressed) {
            // Compressed, the subtree is the busbar plus what sticks out at its two ends. The two
            // width calls are made for their side effect: they fill LargeurGaucheReelle and
            // LargeurDroiteReelle, read just after.
            node->LargTot += node->LargTab;
            if (cFirst) {
                GetLargeurGauche(cFirst);
                node->LargTot += cFirst->LargeurGaucheReelle;
            }
            if (cLast && cLast->Aval) {
                GetLargeurDroite(cLast);
                node->LargTot += cLast->LargeurDroiteReelle;
            }
            if (cLast && IsDistrib(cLast))
                cLast->LargeurDroite = kWidthNotComputed;
        } else {
            // In the plain layout subtrees never overlap, so their total widths and gaps add up.
            // The very first child gets a gap only when terminal circuits are hidden.
            int i = 0;
            for (TCir* c = node->Aval; c; c = c->Next) {
                ++i;
                if (!IsDrawn(c))
                    continue;
                node->LargTot += c->LargTot;
                if ((i > 1 && gapRule(c, prevInSource(c))) || (IsDistrib(c) && !CircTerminaux))
                    node->LargTot += S;
            }
        }
    } else {
        // 5. A leaf.
        node->LargTab = node->LargTot = S;
    }
    // 6.
    if (Labels && node->LargTab % 2)
        node->LargTab -= 1;
    // The second term exceeds LargTot only when LargTab is below S; together with the next line it
    // brings a busbar that is too narrow up to S and widens the total by as much.
    node->LargTot = std::max(node->LargTot, S + node->LargTot - node->LargTab);
    node->LargTab = std::max(node->LargTab, S);
    // 7. The incomers of a board.
    if ((node->Recept == 6 || node->Recept == 9) && !node->NomTab.isEmpty()) {
        TTRec board{};
        const bool read = Doc.LitTabKan(node->NomTab, board) && board.DebR.tRec != 27;
        // A UPS adds one incomer to the board. A trunking is not read as a board and has none.
        const int a = read && board.Tab.HorsData.ASI_Oui ? 1 : 0;
        node->NbArrivees = 1;
        int f = 0;
        // With a separate backup both sides come in. For 2 normal sources, 1 backup source and a
        // UPS: fed by both sets of sources 2 + 1 + 1 = 4, by the normal ones only 2 + 1 + 1 = 4,
        // by the backup ones only 1 + 1 + 1 = 3, by neither 1 + 2 = 3. The 1 added in the middle
        // cases is the other side's incomer.
        if (read && Doc.Tableaux().SecoursSepare(node->NomTab)) {
            const bool n = Doc.TabIsTGBTN(node->NomTab), s = Doc.TabIsTGBTS(node->NomTab);
            if (n && s)
                node->NbArrivees = uint8_t(NbSourcesN + NbSourcesS + a);
            else if (n)
                node->NbArrivees = uint8_t(NbSourcesN + a + 1);
            else if (s)
                node->NbArrivees = uint8_t(NbSourcesS + a + 1);
            else
                node->NbArrivees = uint8_t(a + 2);
            // The incomers stand side by side above the busbar, which must be wide enough to take
            // them all.
            f = node->NbArrivees * S;
            node->LargTot = std::max(node->LargTot, f);
            node->LargTab = std::max(node->LargTab, f);
        } else if (Same(node->NomCir, NomCirAmontTGBT)) {
            // The main board without a separate backup is fed by all its sources at once.
            if (node->LargTab < (NbSources + a) * S) {
                node->LargTab = (NbSources + a) * S;
                node->LargTot = std::max(node->LargTot, node->LargTab);
            }
            node->NbArrivees = uint8_t(NbSources + a);
        } else if (a == 1) {
            f = 2 * S;
            node->LargTot = std::max(node->LargTot, f);
            node->LargTab = std::max(node->LargTab, f);
            node->NbArrivees = 2;
        }
    }
    // 8.
    if (Labels && node->LargTot % 2)
        node->LargTot -= 1;
    // The rounding just before may have left the total one column below the busbar, so it is
    // raised again before it enters the grid's maximum.
    node->LargTot = std::max(node->LargTot, node->LargTab);
    LargeurGrilleMax = std::max(LargeurGrilleMax, node->LargTot);
}

// Counts the columns taken left of the node's own column, while GetLargeurDroite includes that
// column. PlaceCir therefore reaches the next child by adding the right width of one and the left
// width of the other.
int TGeneralDiagram::GetLargeurGauche(TCir* node)
{
    return Compressed ? calcLargeurGaucheCompress(node) : calcLargeurGauche(node);
}

int TGeneralDiagram::GetLargeurDroite(TCir* node)
{
    return Compressed ? calcLargeurDroiteCompress(node) : calcLargeurDroite(node);
}

int TGeneralDiagram::calcLargeurGauche(TCir* node)
{
    if (!IsDrawn(node))
        return 0;
    // Any value from 0 up is a result already computed, so LargTab, NbArrivees and the children's
    // widths must be final before the first request.
    if (node->LargeurGauche >= 0)
        return node->LargeurGauche;
    node->LargeurGauche = 0;
    const int S = this->S();
    int sum = 0;
    QSet<const TCir*> seen;
    // Goes down the first drawn child of each level and adds up how far each busbar reaches to the
    // left; `seen` ends the descent if distributions form a loop.
    for (TCir* x = node; x && IsDrawn(x) && !seen.contains(x); x = FirstDrawnFils(x)) {
        seen.insert(x);
        if (x->Recept == 7 || !x->LargTab || x->NbCirAval <= 1)
            continue;
        // Half the busbar lies to the left, less if the incomers need the room. With LargTab = 7
        // and S = 1, three incomers leave min(3, 5) = 3, and six leave min(3, 2) = 2.
        int a = Half(x->LargTab - 1);
        if (x->NbArrivees)
            a = std::min(a, x->LargTab - x->NbArrivees * S + 1);
        if (a < 0)
            a = 0;
        if (Labels && a % 2)
            a -= 1;
        sum += a;
    }
    node->LargeurGauche = sum;
    return sum;
}

int TGeneralDiagram::calcLargeurDroite(TCir* node)
{
    if (!IsDrawn(node))
        return 0;
    if (node->LargeurDroite >= 0)
        return node->LargeurDroite;
    const int S = this->S();
    int a = S, e = 0;
    node->LargeurDroite = a;
    QSet<const TCir*> seen;
    // The mirror of the left side, down the last drawn children. A busbar of 7 circuits with S = 1
    // and one incomer gives 1 + 3 = 4 here and 3 on the left, 7 in all.
    for (TCir* x = node; x && IsDrawn(x) && !seen.contains(x); x = LastDrawnFils(x)) {
        seen.insert(x);
        int f = 0;
        if (!x->LargTab)
            f = 0;
        else if (Receiver(x->Recept) || x->NbCirAval <= 1)
            f = S - 1;
        else if (x->Recept == 7)
            f = x->LargTab - S;
        else
            f = std::max(x->NbArrivees * S - 1, (x->LargTab - 1 + 1) / 2);
        if (nbDrawnFils(x) > 1) {
            a += f;
            if (Labels && f % 2)
                a -= 1;
        } else {
            // A level with at most one drawn child does not widen the chain; its busbar only sets
            // a minimum for the result.
            e = std::max(e, x->LargTab);
        }
    }
    node->LargeurDroite = std::max({S, a, e});
    return node->LargeurDroite;
}

int TGeneralDiagram::calcLargeurGaucheCompress(TCir* node)
{
    // Two results are kept: LargeurGaucheReelle, the true reach to the left, and LargeurGauche,
    // what remains after the subtree has slid over its left neighbours. The second depends on
    // those neighbours' right widths, so siblings are to be computed from left to right.
    if (node->LargeurGauche != kWidthNotComputed)
        return node->LargeurGauche;
    const int S = this->S();
    int result = 0;
    if (!IsDrawn(node) || !node->Aval) {
        node->LargeurGaucheReelle = 0;
        node->LargeurGauche = 0;
        return 0;
    }
    if (node->Recept == 7 || !node->LargTab) {
        node->LargeurGauche = 0;
        return 0;
    }
    node->LargeurGauche = 0; // guard against a loop of distributions
    const int L = node->LargTab;
    int a = Half(L - 1);
    if (node->NbArrivees) {
        // The incomers and one more place stay on the right. With L = 9 and S = 1, three incomers
        // give min(4, 9 - 4) = 4, and six give min(4, 9 - 7) = 2.
        const int e = std::max(Half(L), (node->NbArrivees + 1) * S);
        a = std::min(a, L - e);
    }
    if (a < 0)
        a = 0;
    TCir* c = FirstDrawnFils(node);
    if (c && IsDistrib(c))
        a += c->LargeurGauche < 0 ? calcLargeurGaucheCompress(c) : c->LargeurGauche;
    c = nextDistrib(c);
    if (c && c->Aval) {
        // Compares the reach of the first distribution below with the circuits before it. Index 5,
        // a reach of 1 and S = 1 give 1 - 4 = -3, three free columns; a positive value is kept
        // only for the first child, whose subtree does stick out.
        node->DeportAGauche = c->LargeurGaucheReelle - (c->Index - 1) * S;
        if (node->DeportAGauche > 0 && c->Index > 1)
            node->DeportAGauche = 0;
    }
    if (Labels && a % 2)
        a -= 1;
    node->LargeurGaucheReelle = a;
    int k = 0;
    TCir* q = node->Prev;
    if (a >= 1) {
        // Counts the plain circuits just left of the node, above whose free space below the
        // subtree may slide; `q` ends on the nearest distribution, or on null.
        while (q && Receiver(q->Recept)) {
            ++k;
            q = q->Prev;
        }
    }
    if (q) {
        k += q->NbArrivees;
        if (Labels)
            a = Half(a);
        if (k > 0) {
            int v = q->LargeurDroiteReelle;
            if (Labels)
                v = Half(v);
            // The space under the circuits is shared with the left neighbour's own reach. With a =
            // 4, k = 3 and v = 1, the node keeps 4 + 1 - 3 + 1 = 3 columns.
            if (v - k < 0 && a + k - v > 0)
                a = a + v - k + 1;
        }
        result = a * S;
        if (result < 1)
            result = 0;
        if (result > 0) {
            // The overlap of the facing edges of the two neighbouring subtrees.
            constexpr int kUnset = 1 << 30;
            int h = kUnset, w = 0;
            bool P = false, Q = false;
            TCir* l = q;
            TCir* m = node;
            int guard = 0;
            // Goes down both facing edges together, the last distributions of the left subtree
            // against the first ones of the right, and keeps in `h` the smallest overlap allowed.
            // It goes deeper only once P or Q is set; `guard` bounds the descent if distributions
            // form a loop.
            while (l && m && guard++ < 1000) {
                const int R = l->DeportADroite, D = m->DeportAGauche;
                if (R > 0 && D < 0) {
                    // One edge sticks out where the other recedes. With S = 1, R = 3 and D = -5
                    // allow 3 - 1 = 2, while R = 5 and D = -3 allow the 3 free columns.
                    h = std::min(h, R + D < 1 ? R - S : -D);
                    w = h;
                } else if (R < 0 && D > 0) {
                    h = std::min(h, R + D < 1 ? D : -R);
                    w = h;
                } else if (R == 0 && D > 0) {
                    h = std::min(h, D - S);
                    w = l->LargTab;
                    if (h > 0)
                        P = true;
                } else if (D == 0 && R > 0) {
                    h = std::min(h, R - S);
                    if (h > 0)
                        Q = true;
                } else if (R > 0 && D > 0) {
                    P = Q = true;
                }
                if (!P && !Q)
                    break;
                l = prevDistrib(LastDrawnFils(l));
                m = nextDistrib(FirstDrawnFils(m));
            }
            // No level gave a limit, so nothing is gained; the marker value must not reach the
            // subtraction.
            if (h == kUnset)
                h = 0;
            if (P && !l)
                h = std::min(h, w);
            if (Q && !m)
                h = 0;
            result -= h;
        }
    } else {
        // With no distribution further left, the plain circuits absorb the reach: a = 4 over k = 3
        // circuits with S = 1 leaves 1.
        result = a - std::min(a, k * S);
    }
    node->LargeurGauche = std::max(0, result);
    return node->LargeurGauche;
}

int TGeneralDiagram::calcLargeurDroiteCompress(TCir* node)
{
    if (node->LargeurDroite != kWidthNotComputed)
        return node->LargeurDroite;
    const int S = this->S();
    if (!IsDrawn(node)) {
        node->LargeurDroiteReelle = 0;
        node->LargeurDroite = 0;
        return 0;
    }
    int r = std::max(node->NbArrivees * S, S);
    // Both results get a provisional value before the descent, so that a loop of distributions
    // meets a number instead of recursing again.
    node->LargeurDroite = node->LargeurDroiteReelle = r;
    if (!node->Aval)
        return r;
    int e = 0;
    if (!node->LargTab)
        e = 0;
    else if (node->Recept == 7)
        e = node->LargTab - S;
    else
        e = std::max(node->NbArrivees * S, Half(node->LargTab - (S - 1)));
    TCir* c = LastDrawnFils(node);
    if (c && IsDistrib(c))
        e += (c->LargeurDroite < 0 ? calcLargeurDroiteCompress(c) : c->LargeurDroite) - S;
    c = prevDistrib(c);
    if (Labels && e % 2)
        e += 1;
    node->LargeurDroiteReelle = e;
    // Positive when the last distribution below reaches past the circuits after it, negative when
    // room is left. With 8 circuits, Index 6, S = 1 and a reach of 3, the result is 3 - 2 = 1.
    if (c && IsDistrib(c))
        node->DeportADroite = c->LargeurDroiteReelle - (node->NbCirAval - c->Index) * S;
    if (e > 0) {
        int k = 0;
        TCir* z = node;
        for (TCir* n = node->Next; n && Receiver(n->Recept); n = n->Next) {
            ++k;
            z = n;
        }
        // The node's incomers occupy part of the space above which the following circuits stand,
        // so they are taken off the count.
        k = std::max(0, k - node->NbArrivees);
        // With S = 1, r = 1, e = 4 and three plain circuits following: if they end the row, 1 + 4
        // - 3 = 2 columns are needed; if a distribution comes after them, g = 1 + 4 - 3 = 2 and
        // the width is 3, one column more to keep the two apart.
        if (!z->Next) {
            r = r + e - std::min(e, k * S);
        } else {
            const int g = (k > 0 ? 1 : 0) + (Labels ? Half(e) : e) - k;
            if (g * S > 0)
                r = r + g * S;
        }
    }
    node->LargeurDroite = std::max(S, std::max(0, r));
    return node->LargeurDroite;
}

// ---------------------------------------------------------------- placement

int TGeneralDiagram::FilterSymboles(const TSymbolLine& line, TSymbolLine& out) const
{
    // The symbols kept are packed from position 1 and the rest of the line stays idcVert. Symbols
    // at positions 2 and 7 come out at 1 and 2 with a count of 2, and PlaceCir can lengthen the
    // line by simply reading further.
    out = TSymbolLine::Filled(idcVert);
    int n = 0;
    for (int p = 1; p <= 10; ++p) {
        const uint8_t id = line[p];
        if (id == 0 || id == 255)
            continue;
        const TSymbole& s = Bib().GetSymb(id);
        const bool kept = s.FsFnc == sfProtection || s.FsFnc == sfContenu || s.FsFnc == sfAccessoire ||
                          (s.FsFnc == sfDivers && s.FGenre == 2 && s.FCompl == 6) ||
                          (s.FsFnc == sfDivers && s.FGenre == 6);
        if (kept)
            out[++n] = id;
    }
    return n;
}

int TGeneralDiagram::SourceSymbol(int view, int& index) const
{
    const int m = maxCirs();
    const TSourceData* s = view == 1 ? Doc.SourceSecours() : Doc.SourceNormale();
    // A supply that does not exist is drawn as one of NatSource 1.
    const int nat = s ? s->FData.NatSource : 1;
    if (view == 0) {
        index = m + 1;
        return nat == 2 ? 260 : (nat == 3 || nat == 4) ? 261 : nat == 8 ? 264 : 259;
    }
    if (view == 1) {
        index = m + 2;
        // The two sides differ in their fallback: an unlisted NatSource gives 259 for the normal
        // supply and 260 for the backup. The index also tells them apart, maxCirs() + 1 and + 2.
        return (nat == 1 || (nat >= 5 && nat <= 7)) ? 259 : (nat == 3 || nat == 4) ? 261 : nat == 8 ? 264 : 260;
    }
    index = m + 1;
    return 259;
}

void TGeneralDiagram::PlaceRecepteur(TCir* node, int& x, int y)
{
    // The cell carries a copy of the node with the downstream calculation type, so the node itself
    // stays unchanged. With labels `x` may move one column left to an odd one, and as it is a
    // reference, callers pass a copy of their column.
    TCir copy = *node;
    copy.TypeCalculCir = node->TypeCalculAval;
    if (Labels && x % 2 == 0)
        --x;
    if (node->Recept == 9) {
        const uint8_t p = Dao().FindIdxObjetRecepteur(node->Symboles);
        if (p) {
            CirData.SetData(x, y, QString(), &copy, node->Symboles[p], true);
            return;
        }
    }
    // The incoming device has no symbol line of its own. A throwaway circuit with just the node's
    // incoming protection is built, and the first symbol kept from its line is the one drawn.
    TRecCir bidon{};
    bidon.DataSais.RepCir.setText(QStringLiteral("BIDON"));
    bidon.DataSais.CabContenu = TContenu(7);
    bidon.DataSais.ProtBase = node->ProtTab;
    bidon.DataSais.ProtUC = node->ProtUCTab;
    bidon.DataSais.TypRecepteur = 9;
    QString retires;
    Dao().BuildCir(bidon, true, retires, false);
    TSymbolLine filtered;
    FilterSymboles(TSymbolLine::From(bidon.DataUnif.Symboles), filtered);
    uint8_t first = filtered[1];
    if (first == idcVert) {
        TRecCir own{};
        // Without a protection symbol, a circuit whose PosThermique is 3 shows an accessory
        // instead. Its record is read only for an index from 1 to maxCirs(), as the supplies and
        // the base use indexes above.
        if (node->NoIndex > 0 && node->NoIndex <= maxCirs() && Doc.LitCir(node->NoIndex, own) && own.PosThermique == 3)
            first = Bib().SearchID16(sfAccessoire, 1, 0, kContTopBottom);
    }
    CirData.SetData(x, y, QString(), &copy, first, true);
}

int TGeneralDiagram::PlaceSources(TCir* node, int x, bool center, int view, int rb)
{
    const int S = this->S();
    // This first count serves to centre the row and includes the incomers that others place to the
    // right afterwards. With f = 3 and S = 2 the row starts 2 columns to the left. The count is
    // then replaced by the number of sources drawn here.
    int f = node->NbArrivees;
    if (f == 0)
        f = view != this->View ? 1 : (view == 0 ? NbSourcesN : NbSourcesS);
    if (center)
        x = x - Half(f - 1) * S;
    if (Labels && x % 2 == 0)
        --x;
    if (view == 0 || view == 1)
        f = std::max(1, view == 0 ? NbSourcesN : NbSourcesS);
    // The node lends its index and state to the supply's cells for the length of the loop; both
    // are put back at the end, and an exit added in between would have to do the same.
    const int savedIndex = node->NoIndex;
    const uint8_t savedState = node->aRecalc;
    int index = 0;
    const int symbol = SourceSymbol(view, index);
    const TSourceData* src = view == 1 ? Doc.SourceSecours() : Doc.SourceNormale();
    TCir& supply = view == 1 ? SourceS : SourceN;
    node->NoIndex = index + kDistribIndex;
    node->aRecalc = src && src->FData.ARecalculer ? 2 : 0;
    supply.aRecalc = node->aRecalc;
    supply.Locked = src && src->FData.Verrou;
    // Comes to 2 for any rb: the supply stands in row 2 and its line runs down to row rb - 1.
    const int top = rb - (rb - 2);
    for (int i = 0; i < f; ++i) {
        for (int y = top; y <= rb - 1; ++y)
            CirData.SetData(x, y, y == rb - 2 ? node->NomCir : QString(), node, idcVert);
        const int saved = node->NoIndex;
        // PlaceRecepteur looks up the circuit by its index, so the real one is put back around the
        // call.
        node->NoIndex = savedIndex;
        int px = x;
        PlaceRecepteur(node, px, rb);
        node->NoIndex = saved;
        // Set after the conductors, since the loop above has also written one in this cell.
        CirData.SetData(x, top, QString(), node, symbol);
        if (Labels && i == 0) {
            AddEtiq(node, x + 1, 6, Compressed ? rb - 2 : rb - 1);
            AddEtiq(&supply, x + 1, 7, top);
        }
        x += S;
    }
    node->NoIndex = savedIndex;
    node->aRecalc = savedState;
    // The first free column on the right, where a second supply or a UPS can follow.
    return x;
}

void TGeneralDiagram::upsSymbol(TCir* node, int x, int head)
{
    TTRec board{};
    if (!Doc.LitTabKan(node->NomTab, board) || board.DebR.tRec == 27 || !board.Tab.HorsData.ASI_Oui)
        return;
    // `head` is the row of the busbar: the UPS stands just above it and its column of the busbar
    // is set here too, as PlaceCir skips the columns that have a system symbol above.
    CirData.SetData(x, head - 1, QString(), node, 262, true);
    if (Labels)
        CirData.SetData(x, head - 2, QString(), node, IdcNul, true);
    CirData.SetData(x, head, QString(), node, 256, true);
    // From head = 4 on, the label's row head - 3 is at least 1 and so inside the grid.
    if (Labels && head > 3)
        AddEtiq(node, x + 1, 9, head - 3);
}

void TGeneralDiagram::secondSupply(TCir* node, int& x, int r0, bool calculPosX)
{
    if (node->Recept != 6 && node->Recept != 9)
        return;
    TTRec board{};
    if (!Doc.LitTabKan(node->NomTab, board) || board.DebR.tRec == 27 || !Doc.Tableaux().SecoursSepare(node->NomTab))
        return;
    // The diagram follows one source, and the board's other side is found through the feeder its
    // record names: the backup one in view 0, else the normal one.
    const QString other = View == 0 ? board.Tab.TabData.CircAmontS.text() : board.Tab.TabData.CircAmontN.text();
    TCir* feeder = CollCir.FindCir(other);
    if (feeder) {
        if (!Labels)
            CirData.SetData(x, r0 - 1, feeder->NomCir, feeder, 263);
        else {
            const int R = Rb();
            // The cells above the mark are set to IdcNul down to row r0 - R + 3; the row is held
            // to 1 so that none falls above the grid.
            for (int y = std::max(1, r0 - R); y <= r0 - R + 3; ++y)
                CirData.SetData(x, y, QString(), feeder, IdcNul);
            CirData.SetData(x, r0 - R + 4, feeder->NomCir, feeder, 263);
            if (r0 - R > 0)
                AddEtiq(feeder, x + 1, 8, r0 - R);
            CirData.SetData(x, r0 - R + 5, QString(), feeder, idcVert);
            if (Compressed)
                CirData.SetData(x, r0 - R + 6, QString(), feeder, idcVert);
        }
        // PlaceRecepteur draws the protection it finds in the node, so the other side's is lent to
        // it for the call and the node's own put back.
        const uint8_t pt = node->ProtTab, pu = node->ProtUCTab;
        node->ProtTab = View == 0 ? board.Tab.TabData.ProtTabS : board.Tab.TabData.ProtTabN;
        node->ProtUCTab = View == 0 ? board.Tab.TabData.ProtUCS : board.Tab.TabData.ProtUCN;
        int px = x;
        PlaceRecepteur(node, px, r0);
        node->ProtTab = pt;
        node->ProtUCTab = pu;
        if (calculPosX)
            CirData.SetData(x, r0 + 1, node->NomTab, feeder, 258, true);
        // Has to precede the label, because ComposeEtiq finds the distribution by the feeder's
        // NomTab.
        feeder->NomTab = node->NomTab;
        if (Labels)
            AddEtiq(feeder, x + 1, 6, Compressed ? r0 - 2 : r0 - 1);
        x += S();
    } else {
        // No circuit of that name means the other side comes straight from a supply. A blank node
        // carries the index alone, and `x` ends after the sources placed.
        TCir blank;
        blank.NoIndex = node->NoIndex;
        x = PlaceSources(&blank, x, false, View == 0 ? 1 : 0, Rb() - 1);
    }
}

// Places the node's line downwards from row Y, its parent's busbar, then its own busbar and its
// children by recursion. The widths must have been computed before. With calculPosX false it stops
// before the busbar and the children.
void TGeneralDiagram::PlaceCir(TCir* node, int X, bool calculPosX, int Y)
{
    if (!node)
        return;
    const uint8_t k = node->Recept;
    if ((k == 6 || k == 7 || k == 9) && node->NomTab.isEmpty())
        return;
    if (!((IsDrawn(node) && node->LargTab) || IsDistrib(node)))
        return;
    const TWalk walk(m_walking, node);
    if (!walk.entered) {
        warn(QStringLiteral("Boucle de distributions : %1 alimente sa propre distribution").arg(node->NomCir));
        return;
    }
    const int S = this->S();
    int y = Y;
    // A circuit below a distribution in state 2 or 16 is itself shown in state 2; as parents are
    // placed first, this passes down the tree.
    if (node->TabAmont && (node->TabAmont->aRecalc == 2 || node->TabAmont->aRecalc == 16))
        node->aRecalc = 2;
    const int rb = Rb();
    const bool base = node->NoIndex == maxCirs() + 3;
    if (node != TabBase) {
        ++NbCirDraw;
        cancelCheck();
        // 2. The junction on the parent's busbar.
        if (node->Amont) {
            // The parent's busbar is already in the grid. Where its cell is the 256 one, the
            // junction becomes 257 and repeats the distribution's name, which may have been
            // written in the cell it replaces.
            const TCirData* at = CirData.CirDataFindItem(X, y);
            TCir* parent = node->Amont;
            if (at && at->Symbole == 256)
                CirData.SetData(X, y, node->NomTab, parent, 257, true);
            else
                CirData.SetData(X, y, QString(), parent, IDC_ConnectTabCir, true);
        }
        // 3-4. The symbols of the line.
        TSymbolLine filtered;
        int count = FilterSymboles(node->Symboles, filtered);
        const int r5 = R5();
        // Short lines are lengthened with conductors so that circuits of one row end level.
        // Compressed, feeders of kind 6, 7 and 9 get two rows more, and kind 11 keeps its own
        // length. Ten is the last position of a symbol line.
        if (!Compressed)
            count = std::max(count, k == 10 ? r5 : 5);
        else if (Receiver(k) && k != 11)
            count = std::max(count, 5);
        else if (k == 6 || k == 7 || k == 9)
            count = std::max(count, 5) + 2;
        else if (k == 10)
            count = std::max(count, r5);
        count = std::min(count, 10);
        const int markAt = k == 10 ? r5 - 1 : 4;
        if (Labels)
            AddEtiq(node, X + 1, 2, Y + 1);
        int placed = 0;
        for (int i = 1; i <= count; ++i) {
            const uint8_t id = filtered[i];
            const int f = Bib().GetSymb(id).FsFnc;
            int symbol = -1;
            if (f == sfConnexion || id == idcVert)
                symbol = idcVert;
            else if (f == sfProtection || f == sfContenu || f == sfDivers || f == sfAccessoire)
                symbol = id;
            if (symbol < 0)
                continue;
            // Row Y belongs to the parent's busbar, so the first symbol lands on Y + 1. The mark
            // follows the number of cells placed, not the position in the line.
            ++y;
            ++placed;
            CirData.SetData(X, y, placed == markAt ? node->NomCir : QString(), node, symbol);
        }
        if (k == 6 || k == 7 || k == 9 || k == 10) {
            // 5. A distribution feeder: its incoming device and the head cell.
            ++y;
            if (k != 10 && Labels) {
                // With label columns a line more, beside which the distribution's label stands.
                CirData.SetData(X, y, QString(), node, idcVert);
                AddEtiq(node, X + 1, 6, Compressed ? y - 1 : y);
                ++y;
            }
            if (k != 10) {
                int px = X;
                PlaceRecepteur(node, px, y);
                ++y;
            }
            const TTypeCalcul saved = node->TypeCalculCir;
            // From the head cell on, the colour depends on the calculation downstream, so the type
            // is exchanged while these cells are set.
            node->TypeCalculCir = node->TypeCalculAval;
            CirData.SetData(X, y, node->NomTab, node, 258, true);
            int x2 = X + S;
            // Moves x2 past what it places, so the UPS comes next to it, or directly beside the
            // node if there is no second supply.
            secondSupply(node, x2, y - 1, calculPosX);
            upsSymbol(node, x2, y);
            node->TypeCalculCir = saved;
        } else {
            // 6. A terminal circuit ends on its receiver.
            ++y;
            const uint8_t p = Dao().FindIdxObjetRecepteur(node->Symboles);
            if (p) {
                const uint8_t id = node->Symboles[p];
                // A receiver that is itself a departure to a board is drawn as a plain conductor.
                CirData.SetData(X, y, QString(), node, id == IDC_DepartTableau ? idcVert : id);
            }
        }
    } else if (!base) {
        // 4. A distribution chosen as base.
        if (k == 6 || k == 7 || k == 9) {
            // The base arrives with X = 0. With labels, symbols belong in odd columns, so the
            // conductor goes to -1 and the label to 0; PlaceRecepteur moves its column to -1 in
            // the same way.
            CirData.SetData(Labels ? X - 1 : X, y - 1, node->NomCir, node, idcVert);
            if (Labels)
                AddEtiq(node, X, 6, y - 1);
            int px = X;
            PlaceRecepteur(node, px, y);
            ++y;
            int x2 = X + S;
            secondSupply(node, x2, y - 1, calculPosX);
            upsSymbol(node, x2, y);
        }
    } else {
        // 5. The supply's base node and its incomers.
        int after = PlaceSources(node, X, calculPosX, View, rb);
        node->NoIndex = maxCirs() + 3;
        secondSupply(node, after, rb, calculPosX);
        upsSymbol(node, after, rb + 1);
    }
    // 6. The busbar and the children.
    if (!calculPosX || !IsDistrib(node))
        return;
    const TTypeCalcul saved = node->TypeCalculCir;
    node->TypeCalculCir = node->TypeCalculAval;
    if (node->LargTab) {
        int n = 0, first = 0, last = 0;
        rangeInSource(node, n, first, last);
        int B = X;
        int nextCol = 0;
        // Chooses where the busbar starts relative to the node. It is centred in the upper rows;
        // further down the incomers must fit on the right. With X = 10, LargTab = 7 and S = 1 it
        // covers 7 to 13, but with five incomers d = min(2, 3) = 2 and it covers 8 to 14.
        if (k != 7) {
            int d = 0;
            if (y < 2 * rb) {
                d = Half(node->LargTab - 1);
                if (Labels && d > 0 && d % 2 == 0)
                    ++d;
            } else {
                d = std::min(std::max(0, node->LargTab - node->NbArrivees * S), Half(node->LargTab - 1));
            }
            d = std::max(0, d);
            B = X - d;
            if (Labels && B % 2 == 0)
                B += y < 2 * rb ? -1 : 1;
        }
        nextCol = B;
        TCir* firstChild = CollCir.FindFils(node, first);
        // When the busbar is as wide as the whole subtree, the first child's left part lies under
        // it and the child moves right by that much. Otherwise the child stands at the busbar's
        // start and its left part sticks out.
        if (node->LargTab == node->LargTot && firstChild)
            nextCol = B + GetLargeurGauche(firstChild);
        bool named = false;
        for (int i = 0; i < node->LargTab; ++i) {
            const int cx = B + i;
            const TCirData* above = CirData.CirDataFindItem(cx, y - 1);
            int symbol;
            // The cell of such a column was set by the symbol above it and must not be
            // overwritten.
            if (above && above->Symbole >= kSystemSymbol)
                continue;
            const TSymbole* s = above ? &Bib().GetSymb(uint8_t(above->Symbole)) : nullptr;
            // The row above decides the cell: nothing, an IdcNul cell or the receiver of another
            // circuit gives a plain piece of busbar, and anything else an incomer joining it.
            if (!above || (s && s->FsFnc == sfRecepteur && s->FGenre != 9) || above->Symbole == IdcNul)
                symbol = IDC_Tableau;
            else
                symbol = 256;
            // The name is written once for the busbar, on its first cell under an incomer.
            const bool first256 = symbol == 256 && !named;
            if (first256)
                named = true;
            CirData.SetData(cx, y, first256 ? node->NomTab : QString(), node, symbol, true);
        }
        // 3. A calculated distribution shows its own state.
        if (node->aRecalc == 0 && k != 10) {
            // Runs after the busbar is set, because it recolours cells already in the grid, those
            // whose index is this distribution's.
            const uint8_t d = GetEtatDistribution(Doc, View == 0 ? 1 : 3, node->NomTab);
            if (d != 0)
                CirData.ForEachMutable([&](TCirData& c) {
                    if (c.Index == node->NoIndex + kDistribIndex)
                        c.Errone = d;
                });
        }
        // 4. The children.
        int C = nextCol;
        TCir* prev = nullptr;
        for (TCir* c = firstChild; c; c = c->Next) {
            if (!ModeInSource(c->Mode))
                continue;
            if (!IsDrawn(c) && !IsDistrib(c)) {
                continue;
            }
            // The first child has its place from nextCol; from the second on, the left width and
            // any gap are added to the right width of the child before. The gaps must agree with
            // those CalcLargTab counted, or subtrees would overlap.
            if (prev) {
                C += GetLargeurGauche(c);
                if ((IsDistrib(c) && IsDistrib(prev) && IsDrawn(prev)) || (IsDistrib(c) && !CircTerminaux))
                    C += S;
            }
            if (Labels && C % 2 == 0)
                --C;
            // Below the base's own circuits the children are placed only for the full tree or
            // under a node of kind 10; the column advances all the same.
            if (node->Niveau == 0 || ArboComplete || k == 10) {
                if (c->Niveau > 249) {
                    // Distrib remembers the last distribution warned about, so its other children
                    // do not repeat the message.
                    if (!Same(Distrib, node->NomTab)) {
                        warn(QStringLiteral("Nombre maximum de distributions en cascade atteint (%1) distribution '%2'.\r"
                                            "Impossible de dessiner le schéma complet")
                                 .arg(c->Niveau)
                                 .arg(node->NomTab));
                        Distrib = node->NomTab;
                    }
                } else {
                    PlaceCir(c, C, calculPosX, y);
                }
            }
            NiveauMax = std::max(NiveauMax, c->Niveau);
            C += GetLargeurDroite(c);
            prev = c;
        }
    }
    node->TypeCalculCir = saved;
}

void TGeneralDiagram::DessineTableauBase(const QString& nom, bool calculPosX)
{
    if (!TabBase)
        return;
    TCir* n = CollCir.FindCir(nom);
    if (!n) {
        warn(QStringLiteral("Erreur : Le circuit de base n'existe pas"));
        return;
    }
    const TCir& supply = View == 0 ? SourceN : SourceS;
    // When the base circuit is the supply itself, it takes the supply's state, lock and
    // calculation type before any cell is set.
    if (Same(n->NomCir, supply.NomCir)) {
        n->aRecalc = supply.aRecalc;
        n->Locked = supply.Locked;
        n->TypeCalculCir = supply.TypeCalculCir;
    }
    NbCirDraw = 0;
    NiveauMax = 0;
    Distrib.clear();
    m_walking.clear();
    const bool base = n->NoIndex == maxCirs() + 3;
    const int row = base ? Rb() + 1 : 6;
    if (calculPosX) {
        // Cells and labels are cleared together, as they share their coordinates.
        CirData.Clear();
        CirEtiq.clear();
    }
    // Placement starts from column 0 and may run into negative columns; the shift below brings
    // everything back into the grid.
    PlaceCir(n, 0, calculPosX, row);
    if (!calculPosX)
        return;
    const int S = this->S();
    // Adds to the maximum left by CalcLargeurs, which therefore has to run again before each new
    // placement or the grid would keep growing.
    LargeurGrilleMax += (Compressed && n->NbCirAval > 1) ? S : 2 * S;
    const int W = std::max(n->LargTot, n->Aval ? n->Aval->LargTot : 0);
    // The leftmost cell lands in column 2.
    int m = CirData.Count() ? std::min(0, CirData.MinX) : 0;
    // With a leftmost cell at -3 the shift is 5 and that cell lands in column 2. With labels the
    // shift becomes 6 and the cell lands in column 3, since an odd shift would exchange the
    // columns of symbols and labels.
    int shift = -m + 2;
    if (Labels && shift % 2)
        ++shift;
    CirData.Shift(shift);
    for (TCirEtiq& e : CirEtiq)
        e.X += shift;
    GridColumns = std::max(W + 2 * S, LargeurGrilleMax);
    GridColumns = std::max(GridColumns, CirData.MaxX + S);
    GridRows = CirData.MaxY + 1;
    // Widens the grid until its last column is empty on row Rb() + 1, so the drawing does not
    // touch the edge there.
    while (CirData.GetSymbol(GridColumns, Rb() + 1, IdcNul) != IdcNul)
        GridColumns += S;
}

// ---------------------------------------------------------------- labels

void TGeneralDiagram::AddEtiq(const TCir* node, int x, int kind, int y)
{
    if (!node || !Etiquettes)
        return;
    // A supply counts as the backup one only when its name is SourceS's and not also SourceN's.
    const bool normal = !Same(node->NomCir, SourceS.NomCir) || Same(node->NomCir, SourceN.NomCir);
    const QString text = Etiquettes->ComposeEtiq(*node, kind, kind == 7 ? normal : true);
    if (text.isEmpty())
        return;
    // The label's fields go with its text: the DXF export writes them as attributes.
    const auto fill = [&](TCirEtiq& e) {
        e.Etiq = text;
        // Copied at once, because the next label composed overwrites these lists.
        e.Etiquettes = Etiquettes->FieldNames;
        e.Invites = Etiquettes->FieldLabels;
        e.Valeurs = Etiquettes->FieldValues;
    };
    // A cell holds one label: a second one for the same place replaces the text and fields of the
    // first, so EtiqAt has a single answer.
    for (TCirEtiq& e : CirEtiq)
        if (e.X == x && e.Y == y) {
            fill(e);
            return;
        }
    TCirEtiq e;
    e.X = x;
    e.Y = y;
    e.Index = node->NoIndex;
    e.EKind = uint8_t(kind);
    e.CKind = node->Recept;
    fill(e);
    CirEtiq.push_back(e);
}

const TCirEtiq* TGeneralDiagram::EtiqAt(int x, int y) const
{
    // Returns a pointer into CirEtiq, not to be kept across a new placement, which clears the
    // list.
    for (const TCirEtiq& e : CirEtiq)
        if (e.X == x && e.Y == y)
            return &e;
    return nullptr;
}

} // namespace fer

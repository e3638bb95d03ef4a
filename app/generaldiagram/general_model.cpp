/*
 * Stores the nodes and drawn cells of the general diagram and finds them by mark, by index or by
 * position. Both collections own their items in one container and keep two hash dictionaries
 * beside it, which have to be kept in step when items change. Marks are upper-cased on entry and
 * on lookup, so their case does not matter. An index of 10000 or more stands for the distribution
 * fed by a node; the node lookups reduce it, while the cell lookups take it as it is.
 */
#include "generaldiagram/general_model.h"

namespace fer {

namespace {
// Index 10012 gives 12 and 12 stays 12. A node whose own NoIndex is 10000 or more is therefore not
// reached through a reduced lookup.
int Reduced(int index) { return index >= kDistribIndex ? index - kDistribIndex : index; }
} // namespace

// ---------------------------------------------------------------- nodes

TCir* TListCollCir::Add()
{
    // The node is held by pointer, so its address stays valid when the vector grows. It has no
    // dictionary entry until EnterName, EnterIndex or RebuildDictionaries runs.
    FItems.push_back(std::make_unique<TCir>());
    return FItems.back().get();
}

void TListCollCir::Clear()
{
    FByName.clear();
    FByIndex.clear();
    FItems.clear();
}

void TListCollCir::Delete(TCir* node)
{
    // Entries are matched by pointer, so they go even if the node's mark or index changed after it
    // was entered. Another node with the same mark is not entered in its place until a rebuild.
    for (auto it = FByName.begin(); it != FByName.end();)
        it = it.value() == node ? FByName.erase(it) : std::next(it);
    for (auto it = FByIndex.begin(); it != FByIndex.end();)
        it = it.value() == node ? FByIndex.erase(it) : std::next(it);
    for (auto it = FItems.begin(); it != FItems.end(); ++it)
        if (it->get() == node) {
            // This destroys the node, so the raw pointers in the dictionaries had to go first.
            FItems.erase(it);
            return;
        }
}

TCir* TListCollCir::FindCir(const QString& repere) const { return FByName.value(repere.toUpper(), nullptr); }

TCir* TListCollCir::FindCirByIndex(int index) const { return FByIndex.value(Reduced(index), nullptr); }

int TListCollCir::IndexOf(int index) const
{
    const int i = Reduced(index);
    for (int k = 0; k < Count(); ++k)
        if (FItems[size_t(k)]->NoIndex == i)
            return k;
    return -1;
}

// Children count from 1: for noFils 3, Aval is followed by two steps along Next. Null when the
// parent has fewer children.
TCir* TListCollCir::FindFils(const TCir* pere, int noFils) const
{
    if (!pere || noFils <= 0)
        return nullptr;
    TCir* c = pere->Aval;
    for (int i = 1; c && i < noFils; ++i)
        c = c->Next;
    return c;
}

TCir* TListCollCir::FindCirTab(const QString* nomTabAmont, const QString& nomJdbAmont, bool isAmontJdB, int view) const
{
    if (view != 0 && view != 1)
        return nullptr;
    for (const auto& n : FItems) {
        const uint8_t k = n->Recept;
        const bool kind = isAmontJdB ? k == 10 : (k == 6 || k == 7 || k == 9);
        if (!kind || n->NomTab.compare(nomJdbAmont, Qt::CaseInsensitive) != 0)
            continue;
        if (nomTabAmont) {
            if (!n->TabAmont || n->TabAmont->NomTab.compare(*nomTabAmont, Qt::CaseInsensitive) != 0)
                continue;
        } else {
            // Mode 2 belongs to both views, mode 1 to view 0 and mode 3 to view 1.
            const bool inView = n->Mode == 2 || (view == 0 && n->Mode == 1) || (view == 1 && n->Mode == 3);
            if (!inView)
                continue;
        }
        return n.get();
    }
    return nullptr;
}

void TListCollCir::EnterIndex(TCir* node, bool replace)
{
    if (replace || !FByIndex.contains(node->NoIndex))
        FByIndex.insert(node->NoIndex, node);
}

void TListCollCir::RebuildDictionaries()
{
    FByName.clear();
    FByIndex.clear();
    for (const auto& n : FItems) {
        FByName.insert(n->NomCir.toUpper(), n.get());
        if (!FByIndex.contains(n->NoIndex))
            FByIndex.insert(n->NoIndex, n.get());
    }
}

// ---------------------------------------------------------------- cells

void TListCirData::Clear()
{
    FItems.clear();
    FByName.clear();
    FByIndex.clear();
    MaxX = MaxY = MinX = 0;
    FHasExtent = false;
}

TCirData* TListCirData::SetData(int sX, int sY, const QString& name, const TCir* cir, int symbole, bool distribution)
{
    if (!cir)
        return nullptr;
    int index = cir->NoIndex;
    // Index 12 becomes 10012; an index already above 10000 is not raised a second time.
    if (distribution && index <= kDistribIndex)
        index += kDistribIndex;
    const quint64 key = Key(sX, sY);
    auto it = FItems.find(key);
    // An existing cell keeps its mark, text direction and calculation kind from its creation.
    if (it != FItems.end()) {
        TCirData& c = it->second;
        c.Symbole = symbole;
        c.Index = index;
        c.Errone = cir->aRecalc;
        c.Locked = cir->Locked;
    } else {
        TCirData c;
        c.X = sX;
        c.Y = sY;
        c.Repere = name;
        c.TextVert = !name.isEmpty() && (symbole < 256 || symbole > 258);
        c.Symbole = symbole;
        c.Index = index;
        c.Errone = cir->aRecalc;
        c.Locked = cir->Locked;
        c.TypeCalculCir = cir->TypeCalculCir;
        // The first cell sets the bounds outright; otherwise MinX would stay at 0 for a grid
        // starting further right.
        if (!FHasExtent) {
            MaxX = MinX = sX;
            MaxY = sY;
            FHasExtent = true;
        } else {
            MaxX = std::max(MaxX, sX);
            MinX = std::min(MinX, sX);
            MaxY = std::max(MaxY, sY);
        }
        it = FItems.emplace(key, c).first;
    }
    if (!it->second.Repere.isEmpty())
        FByName.insert(it->second.Repere.toUpper(), key);
    if (!FByIndex.contains(it->second.Index))
        FByIndex.insert(it->second.Index, key);
    return &it->second;
}

TCirData* TListCirData::CirDataFindItem(int x, int y)
{
    auto it = FItems.find(Key(x, y));
    return it == FItems.end() ? nullptr : &it->second;
}

const TCirData* TListCirData::CirDataFindItem(int x, int y) const
{
    auto it = FItems.find(Key(x, y));
    return it == FItems.end() ? nullptr : &it->second;
}

const TCirData* TListCirData::FindItemByIndex(int index) const
{
    const auto k = FByIndex.constFind(index);
    if (k == FByIndex.constEnd())
        return nullptr;
    auto it = FItems.find(k.value());
    return it == FItems.end() ? nullptr : &it->second;
}

const TCirData* TListCirData::FindFirstItemByIndex(int index) const
{
    const TCirData* best = nullptr;
    // On equal columns the later cell in key order wins: of (3,5) and (3,8), the one in row 8.
    for (const auto& [key, c] : FItems)
        if (c.Index == index && (!best || c.X <= best->X))
            best = &c;
    return best;
}

int TListCirData::FindIndex(const QString& repere) const
{
    const auto k = FByName.constFind(repere.toUpper());
    if (k == FByName.constEnd())
        return -1;
    auto it = FItems.find(k.value());
    return it == FItems.end() ? -1 : it->second.Index;
}

int TListCirData::GetDataIndex(int x, int y) const
{
    const TCirData* c = CirDataFindItem(x, y);
    return c ? c->Index : -1;
}

int TListCirData::GetSymbol(int x, int y, int emptySymbol) const
{
    const TCirData* c = CirDataFindItem(x, y);
    return c ? c->Symbole : emptySymbol;
}

void TListCirData::Shift(int shift)
{
    // The column is part of the key, so the map is built anew. Cell pointers obtained earlier are
    // no longer valid after the swap.
    std::map<quint64, TCirData> moved;
    for (auto& [key, c] : FItems) {
        c.X += shift;
        moved.emplace(Key(c.X, c.Y), c);
    }
    FItems.swap(moved);
    MaxX += shift;
    MinX += shift;
    RebuildDictionaries();
}

// Cells are walked by row, then column, so an index now leads to its topmost, leftmost cell rather
// than to the one entered first.
void TListCirData::RebuildDictionaries()
{
    FByName.clear();
    FByIndex.clear();
    for (const auto& [key, c] : FItems) {
        if (!c.Repere.isEmpty())
            FByName.insert(c.Repere.toUpper(), key);
        if (!FByIndex.contains(c.Index))
            FByIndex.insert(c.Index, key);
    }
}

} // namespace fer

/*
 * Keeps, per thread, a map from folded reference to record position for the slots looked up while
 * a scope is open. Scopes nest through a counter, and the outermost destructor drops the maps. A
 * look-up compares the stored snapshot with the slot, rebuilds on a difference, then answers from
 * the map or returns -1.
 */
#include "protection/ref_index.h"

#include "catalogues/catalogue_reads.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace fer {

namespace {

// Built tells that indexing was attempted, Usable that the map can answer. Data, Size, Nb and
// Reads are the slot's state at build time, which Fits compares.
struct TSlotIndex {
    bool Built = false;
    const TTypDIS* Data = nullptr;
    std::size_t Size = 0;
    int Nb = 0;
    std::uint64_t Reads = 0;
    bool Usable = false;
    std::unordered_map<std::string, int> First;

    bool Fits(const TConsSlot<TTypDIS>& slot, std::uint64_t reads) const
    {
        return Built && Data == slot.Data() && Size == slot.Size() && Nb == slot.nb && Reads == reads;
    }
};

struct TRegistry {
    int Open = 0;
    std::unordered_map<const TConsSlot<TTypDIS>*, TSlotIndex> Slots;
};

TRegistry& Registry()
{
    thread_local TRegistry registry;
    return registry;
}

void Build(TSlotIndex& index, const TConsSlot<TTypDIS>& slot, std::uint64_t reads)
{
    index = TSlotIndex{};
    index.Built = true;
    index.Data = slot.Data();
    index.Size = slot.Size();
    index.Nb = slot.nb;
    index.Reads = reads;
    // The smaller count bounds the loop, so an nb above the slot's size reads nothing past its
    // end.
    const int count = std::min<int>(slot.nb, int(slot.Size()));
    std::string key;
    for (int n = 1; n <= count; ++n) {
        const ShortString<25>& s = slot.At(n)->RefInterne;
        std::size_t begin = 0, end = s.length();
        while (begin < end && refindex::IsBlank(s.bytes[begin]))
            ++begin;
        while (end > begin && refindex::IsBlank(s.bytes[end - 1]))
            --end;
        key.clear();
        for (std::size_t i = begin; i < end; ++i) {
            if (static_cast<unsigned char>(s.bytes[i]) >= 0x80) {
                // Built stays true and Usable false, so an unindexable slot is not read through
                // again at each look-up until its snapshot changes.
                index.First.clear();
                return; // not usable: such a reference compares through its text
            }
            key.push_back(refindex::Fold(s.bytes[i]));
        }
        index.First.emplace(key, n); // the first of twins stays
    }
    index.Usable = true;
}

} // namespace

TRefIndexScope::TRefIndexScope()
{
    ++Registry().Open;
}

TRefIndexScope::~TRefIndexScope()
{
    TRegistry& registry = Registry();
    if (--registry.Open == 0)
        registry.Slots.clear();
}

namespace refindex {

int Lookup(const TConsSlot<TTypDIS>& slot, const std::string& folded)
{
    TRegistry& registry = Registry();
    if (registry.Open == 0)
        return -1;
    // A slot met for the first time gets a default entry here; its Built is false, so Fits fails
    // and Build runs.
    TSlotIndex& index = registry.Slots[&slot];
    const std::uint64_t reads = CatalogueReads();
    if (!index.Fits(slot, reads))
        Build(index, slot, reads);
    if (!index.Usable)
        return -1;
    const auto found = index.First.find(folded);
    return found == index.First.end() ? 0 : found->second;
}

} // namespace refindex

} // namespace fer

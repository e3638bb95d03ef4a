#pragma once
// Room for the nodes of a node-based container (std::map) taken from a few
// blocks side by side instead of a memory block each: a container of
// thousands of nodes is walked within a few hundred kilobytes, not through
// nodes scattered among everything else allocated meanwhile. Nodes given
// back are reused; the blocks go with the pool, after the container.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace fer {

class TNodePool {
public:
    static constexpr std::size_t kSlot = 64; // bytes of a node at most
    static constexpr std::size_t kSlotsPerBlock = 512;

    void* Take()
    {
        if (FFree) {
            void* slot = FFree;
            FFree = *static_cast<void**>(slot);
            return slot;
        }
        if (FBlocks.empty() || FUsed == kSlotsPerBlock) {
            FBlocks.emplace_back(new std::byte[kSlot * kSlotsPerBlock]);
            FUsed = 0;
        }
        return FBlocks.back().get() + kSlot * FUsed++;
    }
    void Give(void* slot)
    {
        *static_cast<void**>(slot) = FFree;
        FFree = slot;
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    std::size_t FUsed = 0;
    void* FFree = nullptr;
};

// The allocator of a container whose nodes come from `pool` (which outlives
// it); an allocation of more than one element, or of a larger one, is served
// by the heap.
template <typename T>
class TNodePoolAllocator {
public:
    using value_type = T;

    explicit TNodePoolAllocator(TNodePool* pool) noexcept : FPool(pool) {}
    template <typename U>
    TNodePoolAllocator(const TNodePoolAllocator<U>& other) noexcept : FPool(other.Pool())
    {
    }

    T* allocate(std::size_t n)
    {
        if (n == 1 && FromPool())
            return static_cast<T*>(FPool->Take());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n == 1 && FromPool())
            FPool->Give(p);
        else
            ::operator delete(p);
    }
    TNodePool* Pool() const noexcept { return FPool; }

    template <typename U>
    bool operator==(const TNodePoolAllocator<U>& other) const noexcept
    {
        return FPool == other.Pool();
    }

private:
    static constexpr bool FromPool()
    {
        return sizeof(T) <= TNodePool::kSlot && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
               sizeof(T) >= sizeof(void*);
    }
    TNodePool* FPool;
};

} // namespace fer

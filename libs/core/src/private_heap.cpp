/*
 * Hands out memory blocks that can all be released at once by destroying the heap. Small blocks
 * are cut one after another from a large arena, while others get a platform allocation of their
 * own. Each block has its total size in front of it, and Free compares that with the threshold to
 * tell the two kinds apart. Arenas and single allocations hang in one chunk list, which the
 * destructor walks.
 */
#include <qv/core/private_heap.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace qv::core {

namespace {

// Every allocation from the platform is linked into the heap's list so that the heap
// can release everything at once.
struct Chunk {
    Chunk* prev;
    Chunk* next;
};

constexpr std::size_t kHeader = 4; // total size of the block, in front of it

class PrivateHeapImpl final : public QVPrivateHeap {
public:
    // The threshold must stay the same for the heap's life: Free repeats the comparison made in
    // Alloc, and a changed value would make it take one kind of block for the other.
    explicit PrivateHeapImpl(std::uint32_t threshold) : m_threshold(threshold) {}
    ~PrivateHeapImpl() override
    {
        for (Chunk* c = m_chunks; c;) {
            Chunk* next = c->next;
            std::free(c);
            c = next;
        }
    }

    void* Alloc(std::uint32_t size, std::uint32_t flags) override
    {
        std::uint64_t total = static_cast<std::uint64_t>(size) + kHeader;
        if (total > 0xFFFFFFFFu)
            return nullptr;
        if (!m_created) {
            m_created = true; // the platform heap: the chunk list, empty
            m_arenaStart = m_arenaEnd = nullptr;
        }
        // The header counts too: with a threshold of 1000, a request for 995 bytes totals 999 and
        // goes to the arena, while 996 totals 1000 and gets its own allocation.
        if (total < m_threshold) {
            std::uint64_t arenaSize = 100ull * m_threshold;
            // A full arena is replaced, not freed: its blocks are still in use, and the chunk list
            // keeps it until the heap goes.
            if (!m_arenaStart || static_cast<std::uint64_t>(m_arenaEnd - m_arenaStart) + total > arenaSize) {
                // The arena is zeroed once and its space never handed out twice, so small blocks
                // are zero whatever the flags say. The fallback to Direct asks for zeros to match.
                auto* arena = static_cast<std::uint8_t*>(Platform(static_cast<std::size_t>(arenaSize), true));
                if (arena)
                    m_arenaStart = m_arenaEnd = arena;
                else
                    return Direct(total, true);
            }
            std::uint8_t* block = m_arenaEnd;
            WriteHeader(block, static_cast<std::uint32_t>(total));
            m_arenaEnd += total;
            return block + kHeader;
        }
        return Direct(total, (flags & eZeroFill) != 0);
    }

    void Free(void* block) override
    {
        if (!block)
            return;
        auto* header = static_cast<std::uint8_t*>(block) - kHeader;
        std::uint32_t total;
        std::memcpy(&total, header, sizeof total);
        if (total < m_threshold)
            return; // an arena block: released with the heap
        // Only a block with its own allocation has a Chunk right in front of its header. One made
        // by the fallback in Alloc has it too, but its small total makes Free leave it until the
        // heap is destroyed.
        Chunk* chunk = reinterpret_cast<Chunk*>(header) - 1;
        Unlink(chunk);
        std::free(chunk);
    }

    // The heap and every block still held from it are gone after this call.
    void Destroy() override { delete this; }

    // Test aids: the current arena.
    const std::uint8_t* ArenaStart() const { return m_arenaStart; }

private:
    static void WriteHeader(std::uint8_t* at, std::uint32_t total) { std::memcpy(at, &total, sizeof total); }

    void* Direct(std::uint64_t total, bool zero)
    {
        auto* p = static_cast<std::uint8_t*>(Platform(static_cast<std::size_t>(total), zero));
        if (!p)
            return nullptr;
        WriteHeader(p, static_cast<std::uint32_t>(total));
        return p + kHeader;
    }

    // A block of the platform heap, linked into the chunk list.
    void* Platform(std::size_t bytes, bool zero)
    {
        void* raw = zero ? std::calloc(1, sizeof(Chunk) + bytes) : std::malloc(sizeof(Chunk) + bytes);
        if (!raw)
            return nullptr;
        auto* chunk = static_cast<Chunk*>(raw);
        chunk->prev = nullptr;
        chunk->next = m_chunks;
        if (m_chunks)
            m_chunks->prev = chunk;
        m_chunks = chunk;
        return chunk + 1;
    }

    void Unlink(Chunk* c)
    {
        // No predecessor means the chunk is the head, so the list itself must move on.
        if (c->prev)
            c->prev->next = c->next;
        else
            m_chunks = c->next;
        if (c->next)
            c->next->prev = c->prev;
    }

    std::uint32_t m_threshold;
    bool m_created = false;
    std::uint8_t* m_arenaStart = nullptr;
    std::uint8_t* m_arenaEnd = nullptr;
    Chunk* m_chunks = nullptr;
};

} // namespace

QVPrivateHeap::QVPrivateHeap() = default;
QVPrivateHeap::QVPrivateHeap(const QVPrivateHeap&) {}
QVPrivateHeap& QVPrivateHeap::operator=(const QVPrivateHeap&) { return *this; }
QVPrivateHeap::~QVPrivateHeap() = default;

QVPrivateHeap* QVPrivateHeap::Create(std::uint32_t threshold) { return new (std::nothrow) PrivateHeapImpl(threshold); }

} // namespace qv::core

#pragma once
// A heap of the caller's own: small blocks are carved out of zero-filled arenas and never
// given back one by one; larger blocks are freed individually; Destroy releases all.
#include <cstdint>

#include <qv/core/export.h>

namespace qv::core {

class QV_CORE_API QVPrivateHeap {
public:
    enum eAllocFlags : std::uint32_t { eZeroFill = 0x1 };

    virtual void* Alloc(std::uint32_t size, std::uint32_t flags) = 0;
    virtual void Free(void* block) = 0;
    virtual void Destroy() = 0;
    virtual ~QVPrivateHeap();

    // A new heap whose blocks below threshold bytes (header included) go to arenas of
    // 100 x threshold bytes. Null when it cannot be made.
    static QVPrivateHeap* Create(std::uint32_t threshold);

protected:
    QVPrivateHeap();
    QVPrivateHeap(const QVPrivateHeap&);
    QVPrivateHeap& operator=(const QVPrivateHeap&);
};

} // namespace qv::core

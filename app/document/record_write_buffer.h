#pragma once
// Record writes kept in memory for a while and written to their file at once:
// a calculation run writes every circuit and board it sizes, each otherwise a
// write of its own at its offset. The bytes kept are laid over what is read
// back meanwhile, so that a reader sees the file as if they were written.
// A write that fails leaves the bytes it did not write kept: nothing is lost,
// and the next flush tries them again.
#include "document/node_pool.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace fer {

class TRecordWriteBuffer {
public:
    TRecordWriteBuffer() = default;
    TRecordWriteBuffer(const TRecordWriteBuffer&) = delete;
    TRecordWriteBuffer& operator=(const TRecordWriteBuffer&) = delete;
    // The bytes of [offset, offset + size) kept, over any kept before there.
    void Keep(int64_t offset, const void* data, int32_t size);
    // The kept bytes of [offset, offset + size) laid over `data`, which holds
    // what the file holds there.
    void Overlay(void* data, int64_t offset, int32_t size) const;
    // Whether some kept byte lies in [offset, offset + size).
    bool Holds(int64_t offset, int32_t size) const;
    // Whether one run kept holds all of [offset, offset + size): then
    // Overlay gives every byte and the file need not be read.
    bool Covers(int64_t offset, int32_t size) const;
    // When one run kept holds all of [offset, offset + size), its bytes
    // copied into `data` and true (Covers and Overlay in one look-up).
    bool CopyCovered(void* data, int64_t offset, int32_t size) const;
    bool IsEmpty() const { return FKept.empty(); }
    // The bytes kept.
    int64_t Bytes() const { return FLive; }
    // One past the last byte kept (0 when nothing is).
    int64_t End() const;
    // What is kept, written into the file `fd` in the order of the offsets;
    // true once all of it is. At the first failed write, false with its reason
    // in `error`: what was written leaves the buffer, the rest stays.
    bool Flush(int fd, QString& error);
    // Each run kept, in the order of the offsets: f(offset, bytes, size).
    template <typename F>
    void ForEachRun(F&& f) const
    {
        for (const auto& [offset, run] : FKept)
            f(offset, static_cast<const char*>(run.Data), run.Size);
    }
    // Nothing kept any more.
    void Clear();

private:
    // A run's bytes, which live in the buffer's blocks.
    struct TRun {
        char* Data = nullptr;
        int64_t Size = 0;
    };
    using TRuns = std::map<int64_t, TRun, std::less<int64_t>, TNodePoolAllocator<std::pair<const int64_t, TRun>>>;
    // Room for `size` bytes in the blocks: the bytes of a run are not a
    // memory block of their own each (a run is kept for every record written).
    char* Allocate(int64_t size);
    // The runs copied into blocks of their own when most of the room the
    // blocks hold is no longer any run's (runs merged or partly written).
    void Compact();
    // The run holding all of [offset, offset + size), if one does.
    const TRuns::value_type* RunCovering(int64_t offset, int32_t size) const;
    // The last run beginning at or before `offset` (FKept.end() when none
    // does) and the first after it (as FKept.upper_bound), told by a run met
    // lately when the offset lies between it and the run after it: a
    // calculation reads the record after the one it just wrote, and the
    // board and the feeder of a circuit again and again.
    struct TAround {
        TRuns::const_iterator Before, After;
    };
    TAround Around(int64_t offset) const;
    void Remember(TRuns::const_iterator run, TRuns::const_iterator next) const;
    // `run` just put in the map, before `next`.
    void Inserted(TRuns::const_iterator run, TRuns::const_iterator next);
    // To be called before a run leaves the map.
    void Forget() const { FFingers = 0; }
    // Runs of bytes by their first offset, none overlapping another; their
    // nodes side by side, as a read looks for its run among thousands.
    std::unique_ptr<TNodePool> FNodes = std::make_unique<TNodePool>();
    TRuns FKept{TRuns::allocator_type(FNodes.get())};
    std::vector<std::unique_ptr<char[]>> FBlocks;
    int64_t FBlockUsed = 0, FBlockSize = 0; // of the last block
    int64_t FRoom = 0;                      // bytes the blocks hold
    int64_t FLive = 0;                      // bytes the runs hold
    // Runs met lately, each with the run after it (or the end), the first
    // FFingers of them; the next replaced at FNextFinger.
    struct TFinger {
        TRuns::const_iterator Run, Next;
    };
    static constexpr int kFingers = 8;
    mutable TFinger FFinger[kFingers];
    mutable int FFingers = 0, FNextFinger = 0;
};

} // namespace fer

/*
 * Checks the life of counted objects: a new one starts at one use, and the release that brings the
 * count to zero destroys it. The two helper types report their destruction through an int owned by
 * the test, which can still be read once the object is gone. A separate table checks how errno
 * numbers turn into results.
 */
#include <cerrno>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include <qv/core/refcounted.h>
#include <qv/core/result.h>

using namespace qv;
using namespace qv::core;

namespace {

// Copies share the `destroyed` pointer, so one int adds up the destructions of all of them. The
// defaulted copy operations let the base class decide what happens to the count.
struct Counted : QVRefCounted {
    explicit Counted(int* destroyed) : destroyed(destroyed) {}
    Counted(const Counted&) = default;
    Counted& operator=(const Counted&) = default;
    ~Counted() override { ++*destroyed; }
    int* destroyed;
};

struct Placed : QVPlacementRefCounted {
    explicit Placed(int* destroyed) : destroyed(destroyed) {}
    ~Placed() override { ++*destroyed; }
    int* destroyed;
};

} // namespace

TEST(RefCounted, NewObjectCountsOneAndLastReleaseDestroysOnce)
{
    int destroyed = 0;
    auto* obj = new Counted(&destroyed);
    EXPECT_EQ(obj->GetUseCount(), 1u);
    obj->AddRef();
    EXPECT_EQ(obj->GetUseCount(), 2u);
    obj->Release();
    EXPECT_EQ(destroyed, 0);
    obj->Release();
    EXPECT_EQ(destroyed, 1);
}

// The count is copied along with the object: a reaches 3 and so does its copy, b reaches 5, and
// the assignment lifts a to 5. Each object then needs as many releases as its own count, 5, 5 and
// 3, for three destructions.
TEST(RefCounted, CopyAndAssignmentTakeTheSourceCount)
{
    int destroyed = 0;
    auto* a = new Counted(&destroyed);
    a->AddRef();
    a->AddRef();
    auto* copy = new Counted(*a);
    EXPECT_EQ(copy->GetUseCount(), 3u);
    auto* b = new Counted(&destroyed);
    for (int i = 0; i < 4; ++i)
        b->AddRef();
    *a = *b;
    EXPECT_EQ(a->GetUseCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        a->Release();
        b->Release();
    }
    for (int i = 0; i < 3; ++i)
        copy->Release();
    EXPECT_EQ(destroyed, 3);
}

// The block must come from malloc, since the last release gives it back with free(); the test must
// not free it again.
TEST(PlacementRefCounted, LastReleaseRunsDestructorAndFreesTheBlock)
{
    int destroyed = 0;
    void* block = std::malloc(sizeof(Placed));
    auto* obj = new (block) Placed(&destroyed);
    obj->AddRef();
    obj->Release();
    EXPECT_EQ(destroyed, 0);
    obj->Release(); // frees with free(); a mismatch would show under the sanitizers
    EXPECT_EQ(destroyed, 1);
}

TEST(ErrnoToQVResult, MapsTheListedNumbers)
{
    struct Case {
        int err;
        QVResult expected;
    } cases[] = {
        {0, QV_SUCCESS},
        {ENOENT, QVFailure(0x8002002A)},
        {EACCES, QVFailure(0x80020006)},
        {EINVAL, QVFailure(0x80020002)},
        {EFBIG, QVFailure(0x8002002E)},
        {28, QVFailure(0x80020001)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errnoToQVResult(c.err), c.expected) << c.err;
}

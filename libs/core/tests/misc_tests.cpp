// Private heap, resources manager, identifiers, system queries.
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include <qv/core/private_heap.h>
#include <qv/core/resources.h>
#include <qv/core/system.h>
#include <qv/core/uuid.h>

using namespace qv;
using namespace qv::core;

// The argument of Create is a threshold on the total block size, which is the request plus 4
// bytes. Smaller blocks are laid out one after another in an arena; others are allocated on their
// own.
TEST(PrivateHeap, SmallBlocksShareAnArena)
{
    QVPrivateHeap* heap = QVPrivateHeap::Create(64);
    ASSERT_NE(heap, nullptr);
    auto* a = static_cast<std::uint8_t*>(heap->Alloc(10, 0));
    auto* b = static_cast<std::uint8_t*>(heap->Alloc(10, 0));
    // 10 requested bytes plus the 4 extra ones make a stride of 14, with no padding for alignment.
    EXPECT_EQ(b - a, 14);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a[i], 0);
    heap->Free(a); // arena blocks stay
    std::uint8_t* last = b;
    // Blocks 0 and 1 exist already, so the loop makes blocks 2 to 456. Together they take 457 * 14
    // = 6398 bytes, and the next block no longer fits. The distance checked afterwards also shows
    // that the freed first block was not reused.
    for (int i = 2; i < 457; ++i)
        last = static_cast<std::uint8_t*>(heap->Alloc(10, 0));
    EXPECT_EQ(last - a, 456 * 14);
    auto* next = static_cast<std::uint8_t*>(heap->Alloc(10, 0));
    EXPECT_NE(next - last, 14);       // a new arena
    void* large = heap->Alloc(60, 0); // total 64: not below the threshold
    ASSERT_NE(large, nullptr);
    heap->Free(large);
    heap->Free(nullptr);
    heap->Destroy();
    // A heap that has served no request must be destroyable too.
    QVPrivateHeap::Create(64)->Destroy();
}

namespace {

// A resource that counts its destructions in an integer of the test, which therefore has to
// outlive it. The name is kept as a bare pointer and not copied.
struct Res : QVResource {
    Res(const char* name, int kind, int* destroyed) : name(name), kind(kind), destroyed(destroyed) {}
    ~Res() override { ++*destroyed; }
    std::int32_t GetKind() const override { return kind; }
    const char* GetName() const override { return name; }
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    const char* name;
    int kind;
    int* destroyed;
};

} // namespace

TEST(ResourcesMgr, RegistrationLookupAndPurge)
{
    QVResourcesMgr& mgr = GetResourcesMgr();
    // The manager is shared with the rest of the process, so counts are compared with this
    // starting value rather than with zero.
    std::uint32_t before = mgr.GetResourceCount();
    int destroyed = 0;
    auto* a = new Res("A-test", 7, &destroyed);
    ASSERT_EQ(mgr.AddResource(a, nullptr), QV_SUCCESS);
    QVResource* found = mgr.GetResource("A-test", nullptr);
    EXPECT_EQ(found, a);
    // One reference each for the creator, the manager and the lookup.
    EXPECT_EQ(a->GetUseCount(), 3u);
    auto* twin = new Res("A-test", 7, &destroyed);
    // The name is taken within this group, so the manager refuses the twin and takes no reference.
    // The same name in another group is accepted.
    EXPECT_EQ(mgr.AddResource(twin, nullptr), QV_NOTHING);
    std::string other = "other-test";
    EXPECT_EQ(mgr.AddResource(twin, &other), QV_SUCCESS);
    EXPECT_EQ(mgr.AddResource(nullptr, nullptr), QV_E_INVALIDARG);
    std::vector<QVResource*> list;
    EXPECT_EQ(mgr.ListResources(99, list, nullptr), 0u);
    // The list holds a reference to what it returns, so the twin now has three: creator, manager
    // and list.
    EXPECT_EQ(mgr.ListResources(7, list, &other), 1u);

    a->Release();
    found->Release();
    // Giving up both outside references does not delete the resource; the manager's own keeps it
    // registered until idle ones are purged.
    EXPECT_EQ(mgr.GetResourceCount(), before + 2);
    // Destroys a, which the manager alone still holds. The twin belongs to another group and is
    // untouched.
    mgr.ReleaseIdleInGroup(nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(mgr.ContainsResource(a));

    EXPECT_EQ(mgr.RemoveResource(twin), QV_SUCCESS);
    // Removal drops the manager's reference, 3 - 1 = 2. Removing again changes nothing, so the two
    // releases below end the twin's life exactly once.
    EXPECT_EQ(twin->GetUseCount(), 2u);
    EXPECT_EQ(mgr.RemoveResource(twin), QV_NOTHING);
    twin->Release();
    twin->Release();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(mgr.GetResourceCount(), before);
}

TEST(UUID, TextFormsAndComparison)
{
    QVUUID::UUID lower{}, upper{};
    ASSERT_TRUE(QVUUID::FromString("0a1b2c3d-4e5f-6789-abcd-ef0123456789", lower));
    ASSERT_TRUE(QVUUID::FromString("0A1B2C3D-4E5F-6789-ABCD-EF0123456789", upper));
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(lower.data1, 0x0a1b2c3du);
    EXPECT_EQ(lower.data4[0], 0xab);
    EXPECT_EQ(QVUUID::ToString(upper, false), "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    // The three rejected texts have a digit too few, a digit too many, and the right length with
    // the first hyphen one place late.
    EXPECT_FALSE(QVUUID::IsValidUUID("0a1b2c3d-4e5f-6789-abcd-ef012345678"));
    EXPECT_FALSE(QVUUID::IsValidUUID("0a1b2c3d-4e5f-6789-abcd-ef01234567890"));
    EXPECT_FALSE(QVUUID::IsValidUUID("0a1b2c3d4-e5f-6789-abcd-ef0123456789"));
    EXPECT_FALSE(QVUUID::IsValidUUID(nullptr));
    QVUUID::UUID keep = lower;
    // A failed parse leaves the output as it was.
    EXPECT_FALSE(QVUUID::FromString("nope", keep));
    EXPECT_EQ(keep, lower);
    // Default construction generates a fresh identifier, so two of them differ.
    EXPECT_NE(QVUUID(), QVUUID());
    // The cast selects the constructor taking a UUID pointer. Null yields a null identifier, and
    // copying it must not generate a new one.
    QVUUID null(static_cast<const QVUUID::UUID*>(nullptr));
    QVUUID copy = null;
    EXPECT_TRUE(copy.IsNull());
}

TEST(TextIdentifier, Syntax)
{
    const char* uuid = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";
    // The fields are scheme, module, domain, identifier, result and target, separated by colons.
    // The result is hexadecimal and read as a signed 32-bit number, so FFFFFFFF is -1.
    std::string good = std::string("qvx:elec:dom:") + uuid + ":FFFFFFFF:target/x";
    QVTI ti(good.c_str());
    ASSERT_TRUE(ti.IsValid());
    EXPECT_EQ(ti.Module(), 10);
    EXPECT_EQ(ti.Result(), -1);
    EXPECT_STREQ(ti.Target(), "target/x");
    EXPECT_EQ(ti.Domain(), "dom");
    EXPECT_EQ(QVUUID::ToString(ti.ID(), false), uuid);
    // Domain, identifier and result may be empty, but the colons must stay and the target is
    // required.
    QVTI emptyDomain("qv:core::::t");
    EXPECT_TRUE(emptyDomain.IsValid());
    EXPECT_EQ(emptyDomain.Domain(), "");

    // Rejected are an empty target, an extra colon, a capital in the module, nine result digits,
    // an unknown scheme and a space in the domain.
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"qv:core::::", false},           {"qv:core:::::t", false},     {"qv:Elec::::t", false},
                 {"qv:elec:::123456789:t", false}, {"qv:elec:::1f:t", true},     {"xv:core::::t", false},
                 {"qv:core:d d:::t", false},       {"qv:gcs:a-b.c~:::t?#", true}};
    for (const Case& c : cases)
        EXPECT_EQ(QVTI::IsValid(c.text), c.valid) << c.text;
    EXPECT_EQ(QVTI::GetModuleFromString("elec"), 10);
    EXPECT_EQ(QVTI::GetModuleFromString("Elec"), 0);
    QVTI bad("nonsense");
    EXPECT_TRUE(bad.IsNull());
    EXPECT_EQ(bad.Get(), nullptr);
}

TEST(System, VersionNumbers)
{
    // The major number takes the top 8 bits, the minor the next 8 and the last number the low 16.
    std::uint32_t v = 5u << 24 | 16u << 16 | 3u;
    EXPECT_EQ(QVVersion32ToString(v), "5.16.3");
    std::uint32_t zero = 0;
    EXPECT_EQ(QVVersion32ToString(zero), "0.0.0");
    std::uint32_t parsed = 0;
    EXPECT_EQ(ParseQVVersion32("5.16.3", &parsed), QV_SUCCESS);
    EXPECT_EQ(parsed, v);
    // The third number may be missing and then counts as 0; the second is required.
    EXPECT_EQ(ParseQVVersion32("5.16", &parsed), QV_SUCCESS);
    EXPECT_EQ(parsed, 5u << 24 | 16u << 16);
    EXPECT_EQ(ParseQVVersion32("5", &parsed), QV_E_FAIL);
    EXPECT_EQ(ParseQVVersion32("", &parsed), QV_E_INVALIDARG);
    // Numbers too large for their field are cut to its width without an error: 300 becomes 44 and
    // 70000 becomes 4464.
    EXPECT_EQ(ParseQVVersion32("300.2.70000", &parsed), QV_SUCCESS);
    EXPECT_EQ(parsed, (300u & 0xFF) << 24 | 2u << 16 | (70000u & 0xFFFF));
}

TEST(System, ElapsedTime)
{
    // The seconds since the previous call lie between the monotonic clock's
    // readings inside and around the two calls, once it has moved on 50 ms.
    using Clock = std::chrono::steady_clock;
    const auto outerStart = Clock::now();
    // The result is dropped; the call just sets the starting point for the one measured below.
    GetElapsedTimeInSeconds();
    const auto innerStart = Clock::now();
    while (Clock::now() - innerStart < std::chrono::milliseconds(50))
        std::this_thread::yield();
    const auto innerEnd = Clock::now();
    const double dt = GetElapsedTimeInSeconds();
    const auto outerEnd = Clock::now();
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    // The result goes through single precision.
    EXPECT_GE(dt, seconds(innerEnd - innerStart) * (1 - 1e-6));
    // The relative slack of one millionth on both bounds covers the rounding to single precision,
    // which keeps about seven digits.
    EXPECT_LE(dt, seconds(outerEnd - outerStart) * (1 + 1e-6));
    EXPECT_EQ(GetWindowsVersion(), eWindows10);
}

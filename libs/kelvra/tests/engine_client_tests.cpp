/*
 * Checks how the library talks to its host and how standards are created. A fake host answers
 * requests for an allocator and a logger and records them, while its logger stores each message
 * for inspection. An engine context wraps the host, is reference counted and is shared by whatever
 * is created with it, so each test must balance acquire and release. The later tests cover the
 * standard factory and the typical values of the two arc-flash standards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_standard.h"
#include "kelvra/qve_standard_aflsh.h"

using namespace qv::elec;

namespace {

// A logger that records what it is given.
class RecordingLogger final : public qv::core::QVLogger {
public:
    // Text and file name are copied into strings, because the caller's buffers may be gone by the
    // time a test looks. Both pointers must therefore be non-null.
    struct Line {
        std::string text;
        int category;
        std::string file;
        int line;
    };
    std::vector<Line> lines;
    // One switch stands for all categories; the category argument is ignored.
    bool enabled = true;
    int32_t verbosity = 0;

    qv::QVResult LogString(const char* text, eCategory category, const char* file, std::int32_t line) override
    {
        lines.push_back({text, category, file, line});
        return 2;
    }
    qv::QVResult FormatLogStringV(eCategory category, const char* file, std::int32_t line, const char* format,
                                  va_list args) override
    {
        // Longer messages are cut to 1023 characters plus the terminator.
        char buffer[1024];
        vsnprintf(buffer, sizeof(buffer), format, args);
        return LogString(buffer, category, file, line);
    }
    qv::QVResult EnableCategory(eCategory, bool enable) override
    {
        enabled = enable;
        return 2;
    }
    bool IsCategoryEnabled(eCategory) override { return enabled; }
    void SetUserValue(std::int32_t value) override { verbosity = value; }
    std::int32_t GetUserValue() override { return verbosity; }
    // Nothing to free: the logger is a member of Host and ends with it.
    void Destroy() override {}
};

// Counts allocations only, so tests compare it with an earlier reading instead of an absolute
// number.
int g_hostAllocations = 0;
void* HostAllocate(size_t size)
{
    ++g_hostAllocations;
    return std::malloc(size);
}
void HostFree(void* p) { std::free(p); }

class Host final : public ICalcEngineClient {
public:
    RecordingLogger logger;
    bool giveAllocator = false;
    // Makes the host claim success while leaving the free function null.
    bool nullFree = false;
    std::vector<uint32_t> requests;

    // Each request is recorded before it is answered, so refused ones are listed too. A result of
    // 0 means the host does not provide the service.
    intptr_t Request(ClientRequest* request) override
    {
        requests.push_back(request->code);
        if (request->code == CLIENT_REQ_ALLOCATOR) {
            if (!giveAllocator)
                return 0;
            // The payload holds the addresses of two function slots, and the host writes through
            // them.
            auto* f = static_cast<AllocatorFunctions*>(request->payload);
            *f->allocateSlot = &HostAllocate;
            *f->freeSlot = nullFree ? nullptr : &HostFree;
            return 1;
        }
        // The logger travels as an integer of pointer size, which the receiver casts back.
        if (request->code == CLIENT_REQ_LOGGER)
            return reinterpret_cast<intptr_t>(&logger);
        return 0;
    }
};

} // namespace

TEST(EngineClientContext, AsksTheHostOnceForAllocatorAndLogger)
{
    Host host;
    host.giveAllocator = true;
    EngineClientContext* ctx = AcquireEngineContext(&host);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->GetClientType(), 0x9E700000u);
    EXPECT_EQ(ctx->State(), 1u);
    EXPECT_EQ(ctx->Mode(), ALLOC_HOST_FUNCTIONS);
    EXPECT_EQ(ctx->Logger(), &host.logger);
    // The order matters as well: allocator first, then logger.
    EXPECT_EQ(host.requests, (std::vector<uint32_t>{138, 139}));
    const int before = g_hostAllocations;
    void* p = ctx->Allocate(32);
    EXPECT_EQ(g_hostAllocations, before + 1);
    // The memory came from the host's malloc through the context, so it must go back through the
    // same context.
    ctx->Free(p);
    // An engine context handed to a factory is shared, not wrapped again.
    EngineClientContext* shared = AcquireEngineContext(ctx);
    EXPECT_EQ(shared, ctx);
    EXPECT_EQ(ctx->GetUseCount(), 2u);
    // Gives back only the second reference; ctx stays usable until the last release.
    ReleaseEngineContext(shared);
    EXPECT_EQ(host.requests.size(), 2u);
    ReleaseEngineContext(ctx);
}

TEST(EngineClientContext, NullFreeFunctionKeepsTheLibraryHeap)
{
    Host host;
    host.giveAllocator = true;
    host.nullFree = true;
    EngineClientContext* ctx = AcquireEngineContext(&host);
    // The host answered 1, so the context has to notice the null slot itself. A host allocator
    // without its matching free function is not used at all.
    EXPECT_EQ(ctx->Mode(), ALLOC_LIBRARY_HEAP);
    const int before = g_hostAllocations;
    ctx->Free(ctx->Allocate(16));
    EXPECT_EQ(g_hostAllocations, before);
    ReleaseEngineContext(ctx);
    EXPECT_EQ(AcquireEngineContext(nullptr), nullptr);
}

TEST(EngineClientContext, MessagesFollowTheLoggersSettings)
{
    Host host;
    EngineClientContext* ctx = AcquireEngineContext(&host);
    // Level 0 passes the logger's user value of 0, while level 1 in the later call exceeds it and
    // is dropped.
    LogFormatted(ctx, 4, 0, -1, "src\\x", 12, "value %d", 7);
    ASSERT_EQ(host.logger.lines.size(), 1u);
    EXPECT_EQ(host.logger.lines[0].text, "value 7");
    EXPECT_EQ(host.logger.lines[0].category, 4);
    EXPECT_EQ(host.logger.lines[0].file, "src\\x");
    LogFormatted(ctx, 4, 1, -1, "src\\x", 13, "too verbose");
    host.logger.enabled = false;
    LogFixed(ctx, "muted", "src\\x", 14);
    EXPECT_EQ(host.logger.lines.size(), 1u);
    // A null context is accepted and logs nothing.
    LogFixed(nullptr, "no context", "src\\x", 15);
    ReleaseEngineContext(ctx);
}

TEST(StandardFactory, IdentifiersAndFamilies)
{
    // Only the low 16 bits of the id count, so 0xABCD0000 + 3001 still creates 3001. Family
    // numbers such as 3000 and 4000 are no standards themselves. Members of a family share its
    // first standard as their series.
    struct {
        uint32_t id;
        bool created;
        uint16_t own, family, series;
    } cases[] = {{3001, true, 3001, 3000, 3001},
                 {3002, true, 3002, 3000, 3001},
                 {0xABCD0000u + 3001, true, 3001, 3000, 3001},
                 {4001, true, 4001, 4000, 4001},
                 {4002, true, 4002, 4000, 4001},
                 {1000, false, 0, 0, 0},
                 {1002, false, 0, 0, 0},
                 {2000, false, 0, 0, 0},
                 {3000, false, 0, 0, 0},
                 {4000, false, 0, 0, 0},
                 {0, false, 0, 0, 0}};
    for (const auto& c : cases) {
        QVStandard* s = QVStandard::Create(c.id, nullptr);
        ASSERT_EQ(s != nullptr, c.created) << c.id;
        if (s == nullptr)
            continue;
        EXPECT_EQ(s->GetStandardID(), c.own);
        EXPECT_EQ(s->GetFamilyID(), c.family);
        EXPECT_EQ(s->GetSeriesID(), c.series);
        EXPECT_EQ(s->GetClientContext(), nullptr);
        // Create returns a raw pointer, so the test gives the object back itself; the other tests
        // leave that to QVDestroySelf.
        s->Release();
    }
}

TEST(StandardFactory, InvalidIdIsLoggedAndContextsAreShared)
{
    Host host;
    EngineClientContext* ctx = AcquireEngineContext(&host);
    EXPECT_EQ(QVStandard::Create(1050, ctx), nullptr);
    ASSERT_EQ(host.logger.lines.size(), 1u);
    EXPECT_EQ(host.logger.lines[0].text, "Error Loading Standard : Invalid id");
    EXPECT_EQ(host.logger.lines[0].file, "src\\qve_standard");
    // The file name and line are fixed values that the library passes with the message, so moving
    // its code must not change them.
    EXPECT_EQ(host.logger.lines[0].line, 75);
    {
        QVDestroySelf<QVStandard> s = QVStandard::Unique(3002, ctx);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GetClientContext(), ctx);
        // A count of 2 also shows that the failed creation above kept no reference.
        EXPECT_EQ(ctx->GetUseCount(), 2u); // the standard's reference; the logging one was given back
    }
    // Leaving the block destroyed the standard, which released its share of the context.
    EXPECT_EQ(ctx->GetUseCount(), 1u);
    ReleaseEngineContext(ctx);
}

TEST(ArcFlashStandards, TypicalValues)
{
    QVDestroySelf<QVStandard> s2002 = QVStandard::Unique(3001, nullptr);
    QVDestroySelf<QVStandard> s2018 = QVStandard::Unique(3002, nullptr);
    auto* a = dynamic_cast<QVStandardAFlsh*>(s2002.get());
    auto* b = dynamic_cast<QVStandardAFlsh*>(s2018.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Two errors are told apart: 0x800A000A when there is no value for the voltage and class,
    // 0x800A0005 for a bad selector. A gap of 0 can also be a success, as for 3001 at 20000 V, so
    // callers must check the code.
    struct {
        QVStandardAFlsh* s;
        double v;
        uint16_t cls, selector;
        int32_t code;
        double gap;
    } gaps[] = {{a, 480, 1, 0, 2, 10},
                {a, 480, 1, 1, 2, 40},
                {a, 480, 1, 2, 2, 25},
                {a, 4160, 2, 0, 2, 13},
                {a, 4160, 4, 1, Code(0x800A000Au), 0},
                {a, 200, 2, 1, Code(0x800A000Au), 0},
                {a, 20000, 2, 1, 2, 0},
                {a, 480, 2, 3, Code(0x800A0005u), 0},
                {b, 480, 1, 1, Code(0x800A000Au), 0},
                {b, 4160, 3, 1, 2, 104},
                {b, 13800, 2, 0, 2, 152},
                {b, 20000, 5, 1, 2, 13},
                {b, 20000, 2, 1, Code(0x800A000Au), 0},
                {b, 480, 4, 5, Code(0x800A0005u), 0}};
    for (const auto& c : gaps) {
        // Starts at -1 so that a gap of 0 after an error is seen to be written by the call.
        double gap = -1;
        EXPECT_EQ(c.s->GetTypicalGap(c.v, c.cls, c.selector, &gap), c.code) << c.v << " " << c.cls;
        EXPECT_EQ(gap, c.gap) << c.v << " " << c.cls;
    }
    double d = 0;
    EXPECT_EQ(a->GetTypicalWorkingDistance(13800, 2, 0, &d), 2);
    EXPECT_EQ(d, 910.0);
    EXPECT_EQ(b->GetTypicalWorkingDistance(4160, 3, 0, &d), 2);
    // The standards differ slightly in their distances, 910.0 against 914.4, so the values cannot
    // be shared.
    EXPECT_EQ(d, 914.4);
    EXPECT_EQ(b->GetTypicalWorkingDistance(480, 1, 0, &d), Code(0x800A000Au));
    std::vector<uint16_t> list;
    EXPECT_EQ(b->GetSupportedElectrodeConfigurations(list), 2);
    EXPECT_EQ(list, (std::vector<uint16_t>{51, 52, 53, 54, 55}));
    list.clear();
    EXPECT_EQ(a->GetSupportedEquipmentClasses(list), 2);
    // The order is part of the check: class 4 comes before class 3.
    EXPECT_EQ(list, (std::vector<uint16_t>{1, 2, 4, 3, 5}));
}

/*
 * Checks which flags the protection sizing sets for each pair of system and content, and which
 * context values it copies to the result. One sizing object and one result serve all the calls, so
 * values left over from an earlier call would show. It also covers the voltage limit, another
 * kind, and creation with other standards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_protection_sizing.h"

namespace qv::elec {
namespace {

QVProtectionContext Context(double voltage, uint16_t kind, uint16_t content, uint32_t system)
{
    QVProtectionContext c{};
    c.voltage = voltage;
    c.kind = kind;
    c.content = content;
    c.system = system;
    // The value and the three ids all differ, so a mix-up between fields would fail the checks.
    c.value = 12.5;
    c.first = 11;
    c.second = 22;
    c.third = 33;
    return c;
}

TEST(ProtectionSizing, FlagsBySystemAndContent)
{
    QVStandard* iec = QVStandard::Create(1001, nullptr);
    std::unique_ptr<IQVProtectionSizing> p(CreateNewProtectionSizingObject(iec, 7, nullptr));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetStandard(), iec);
    struct Case {
        uint32_t system;
        uint16_t content;
        uint32_t flags;
    } cases[] = {{1, 1, 0x7E000}, {1, 6, 0x120},   {1, 8, 0x30}, {2, 5, 0x7C000}, {5, 7, 0x120},
                 {5, 8, 0x20},    {3, 2, 0x7C000}, {6, 6, 0x20}, {7, 8, 0x20},    {4, 3, 0},
                 {4, 2, 0x7E000}, {4, 8, 0x30},    {8, 1, 0},    {1, 9, 0},       {1, 0, 0}};
    QVProtectionResult r;
    for (const Case& c : cases) {
        ASSERT_EQ(p->DoProtectionSizing(Context(1000.0, 1, c.content, c.system), r), QVE_S_OK);
        EXPECT_EQ(r.flags, c.flags) << c.system << "/" << c.content;
        EXPECT_EQ(r.value0, 12.5);
        EXPECT_EQ(r.value16, 12.5);
        EXPECT_EQ(r.third, 33u);
    }
    std::vector<uint32_t> bits;
    QVElecBasicTools::Flags32ToList(0x7E000, bits);
    // Bit positions count from zero: 0x7E000 is bits 13 to 18, while 0x7C000 lacks bit 13.
    EXPECT_EQ(bits, (std::vector<uint32_t>{13, 14, 15, 16, 17, 18}));
    // 1000 V still gets flags, 1000.5 V gets none, yet the ids are copied.
    ASSERT_EQ(p->DoProtectionSizing(Context(1000.5, 1, 1, 1), r), QVE_S_OK);
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(r.first, 11u);
    ASSERT_EQ(p->DoProtectionSizing(Context(400.0, 5, 1, 1), r), QVE_S_OK);
    EXPECT_EQ(r.flags, 0u);
    // With kind 5 even the copied values are zero, replacing those of the previous call.
    EXPECT_EQ(r.value0, 0.0);
    EXPECT_EQ(r.first, 0u);
    // The sizing object is destroyed before the standard it was created with is released.
    p.reset();
    QVStandard* nec = QVStandard::Create(1051, nullptr);
    EXPECT_EQ(CreateNewProtectionSizingObject(nec, 0, nullptr), nullptr);
    std::unique_ptr<IQVProtectionSizing> none(CreateNewProtectionSizingObject(nullptr, 0, nullptr));
    EXPECT_NE(none, nullptr);
    nec->Release();
    iec->Release();
}

} // namespace
} // namespace qv::elec

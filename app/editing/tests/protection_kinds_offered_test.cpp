// The protection kinds a circuit's list of kinds hides: receivers, a DC
// supply, and a feeder inside the utility's domain of a monitored-power
// connection (NF C 14-100).
#include "editing/protection_kinds_offered.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::edittest;

namespace {

class ProtectionKindsOffered : public EditFixture {
protected:
    // TGBT of network `boardType` fed by SRC of kind `nature`; its incoming
    // device a switch (kind 11).
    void Build(uint8_t boardType, uint8_t nature)
    {
        TRecTab tgbt = Tab("TGBT", "SRC");
        tgbt.TypeReseau = TTypeReseau(boardType);
        tgbt.TabData.ProtTabN = 11;
        const int board = Add(tgbt);
        ASSERT_GT(board, 0);
        window->TableauxItems().GetIdx(board)->TypeReseau = boardType;
        window->FNormale->FData.NatSource = nature;
        SetTabName(*window, "TGBT");
    }
    static TProtMask Kinds(std::initializer_list<int> kinds)
    {
        TProtMask m;
        for (const int k : kinds)
            m.set(size_t(k));
        return m;
    }
    TProtMask Hidden(uint8_t receiver, uint8_t protBase)
    {
        TRecCir rec = Cir("C9", "TGBT", receiver);
        rec.DataSais.ProtBase = protBase;
        return ProtectionKindsHidden(*window, rec);
    }
};

TEST_F(ProtectionKindsOffered, ABoardFeederInsideTheUtilitysDomainTakesOnlyTheDomainsKinds)
{
    Build(2, 6);
    // Under the board's incoming switch a board feeder is offered kinds 1
    // and 10 and no device (15), whatever catalogues are installed.
    EXPECT_EQ(Hidden(6, 2), ProtKinds(2, 9) | ProtKinds(11, 14) | ProtKinds(16, 20));
    // A receiver circuit is not a feeder: the receivers' own rule.
    const TProtMask receiver = Hidden(2, 2);
    EXPECT_TRUE(receiver.test(0));
    EXPECT_EQ(receiver & ProtKinds(11, 14), ProtKinds(11, 14));
}

TEST_F(ProtectionKindsOffered, OutsideTheDomainAFeederTakesTheReceiversRule)
{
    Build(1, 6);
    const TProtMask feeder = Hidden(6, 2);
    EXPECT_TRUE(feeder.test(0));
    EXPECT_EQ(feeder & ProtKinds(11, 14), ProtKinds(11, 14));
}

TEST_F(ProtectionKindsOffered, ABatteryHasNoDeviceOfTheACKinds)
{
    Build(2, 8);
    const TProtMask dc = Kinds({5, 8, 9, 16, 18, 19, 20});
    EXPECT_EQ(Hidden(6, 2) & dc, dc);
    EXPECT_EQ(Hidden(2, 2) & dc, dc);
}

} // namespace

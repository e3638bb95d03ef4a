// Whether a circuit may change its protection kind (and go without a device
// of its own), and the change of a protection's manufacturer file.
#include "calcrules/tests/calc_fixture.h"

#include "calculation/c_amont.h"
#include "document/busbar_feeders.h"
#include "protection/manufacturer_file.h"
#include "services/folders.h"

#include <memory>

namespace fer::calctest {
namespace {

// Runs the protection kind rules against a small installation held in the window: board TD1,
// busbar JDB1 fed by J1 with protection kind 2, and a circuit C2 fed from that busbar. The tests
// change J1 through SetBusbarKind, which writes it back to the window, and the rules then read the
// stored records again. C2 is never added; it is handed to the rule as a record. The last test
// leaves the installation alone and checks which values a change of manufacturer file clears.
class ProtectionKindRules : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        Add(Board("TD1", ""));
        bus = Busbar("J1", "TD1", "JDB1");
        bus.DataSais.ProtBase = 2;
        Add(bus);
        cir = Circuit("C2", "TD1", 5, "JDB1");
    }
    void TearDown() override
    {
        window->FAmont.reset();
        CalcFixture::TearDown();
    }
    void SetBusbarKind(std::uint8_t kind)
    {
        bus.DataSais.ProtBase = kind;
        ASSERT_TRUE(window->EcritCir("J1", bus, nullptr));
    }
    TRecCir bus{}, cir{};
};

TEST_F(ProtectionKindRules, ABusbarFedThroughARealProtection)
{
    EXPECT_TRUE(IsJdBWithProt(*window, "TD1", "JDB1"));
    EXPECT_TRUE(IsJdBWithProt(*window, "td1", "jdb1")) << "marks compare without regard to case";
    EXPECT_FALSE(IsJdBWithProt(*window, "TD1", "JDB2"));
    EXPECT_FALSE(IsJdBWithProt(*window, "TD2", "JDB1"));
    // Each of these kinds alone makes the busbar count as unprotected, although its feeder J1
    // still exists.
    for (std::uint8_t kind : {0, 11, 12, 15}) {
        SetBusbarKind(kind);
        EXPECT_FALSE(IsJdBWithProt(*window, "TD1", "JDB1")) << int(kind);
    }
}

TEST_F(ProtectionKindRules, ABusbarWithoutADeviceIsProtectedByTheBusbarAboveIt)
{
    // J2 feeds JDB2 from JDB1 through a switch (13): JDB1's breaker protects JDB2.
    TRecCir j2 = Busbar("J2", "TD1", "JDB2", "JDB1");
    j2.DataSais.ProtBase = 13;
    Add(j2);
    EXPECT_TRUE(IsJdBWithProt(*window, "TD1", "JDB2"));
    // J2 is unchanged here. The answer flips because the walk from JDB2 reaches JDB1, whose feeder
    // now has kind 0.
    SetBusbarKind(0);
    EXPECT_FALSE(IsJdBWithProt(*window, "TD1", "JDB2"));
    // A busbar fed from itself ends the walk.
    TRecCir j3 = Busbar("J3", "TD1", "JDB3", "JDB3");
    j3.DataSais.ProtBase = 13;
    Add(j3);
    EXPECT_FALSE(IsJdBWithProt(*window, "TD1", "JDB3"));
    // Two busbars feeding each other, neither with a device.
    TRecCir j4 = Busbar("J4", "TD1", "JDB4", "JDB5"), j5 = Busbar("J5", "TD1", "JDB5", "JDB4");
    // The walk goes JDB4, JDB5, JDB4 and so on. Comparing a busbar with its own source alone would
    // not stop it, so a longer loop must end in false too.
    j4.DataSais.ProtBase = j5.DataSais.ProtBase = 12;
    Add(j4);
    Add(j5);
    EXPECT_FALSE(IsJdBWithProt(*window, "TD1", "JDB4"));
    // With kind 2 back on J1, JDB2 is protected again, and the looping busbars added since do not
    // disturb its walk.
    SetBusbarKind(2);
    EXPECT_TRUE(IsJdBWithProt(*window, "TD1", "JDB2"));
}

TEST_F(ProtectionKindRules, WhetherTheProtectionKindMayChange)
{
    struct Case {
        std::uint8_t busbarKind, upstreamKind;
        bool otherStandard;
        bool modifiable;
    } cases[] = {
        {2, 15, false, true},   // the busbar's feeder protects the circuit
        {11, 15, false, false}, // nothing breaks upstream
        {11, 11, false, false}, // a switch upstream
        {11, 0, false, false},
        {11, 2, false, true},   // a breaker upstream, one supply
        {11, 15, true, true},   // calculated under another standard
    };
    for (const Case& c : cases) {
        SetBusbarKind(c.busbarKind);
        window->FAmont->FData.ProtA = c.upstreamKind;
        // A fresh copy for each row keeps the other standard of one case out of the next.
        TRecCir r = cir;
        r.CirCalcule = c.otherStandard ? TTypeCalcul::tc_AutreReferentiel : TTypeCalcul{};
        EXPECT_EQ(IsProtBaseModifiable(*window, r), c.modifiable)
            << int(c.busbarKind) << " " << int(c.upstreamKind) << " " << c.otherStandard;
    }
}

TEST_F(ProtectionKindRules, ChangingTheFileKeepsNothingOfTheOldDevice)
{
    // The base folder outlives this test, so it is put back at the end. The checks between are
    // EXPECT, not ASSERT, so a failed one still reaches that line.
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    window->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
    // Both numbers start away from 0, so the zeros checked below can only come from the call.
    can().NumPRCC = 5;
    can().NumPRSur = 5;
    QString file = "Old.dmi";
    bool forced = true;
    TProtChoice choice{1, "DZC16", 16, 160, 16};
    // The file name, the forced flag and the choice are all changed in place. For kind 2 the new
    // name is the one set in PdjFichier above.
    SetProtFicConst(*window, 2, file, nullptr, forced, choice, false);
    EXPECT_EQ(file, QString("DiziModulaires.dmi"));
    EXPECT_FALSE(forced);
    EXPECT_EQ(choice.ModeChoixProt, 0);
    EXPECT_TRUE(choice.RefInterne.isEmpty());
    EXPECT_EQ(choice.Calibre, 0) << "the forced flag is cleared first: the rating goes too";
    EXPECT_EQ(choice.InSurch, 0);
    EXPECT_EQ(can().NumPRCC, 0);
    EXPECT_EQ(can().NumPRSur, 0);
    Folders().SetRepBase(saved);
}

} // namespace
} // namespace fer::calctest

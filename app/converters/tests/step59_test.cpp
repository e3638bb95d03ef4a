// Version 5.9 to 5.10: the touch-voltage check of circuits and the cable
// texts of locked supplies linked to the main board by cable.
#include "converters/v510/layout510.h"
#include "converters/v59/conv59to510.h"
#include "converters/v59/layout59.h"
#include "old_file_builder.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

TEST(Step59, TheTouchVoltageCheckComesFromTheLimitChosen)
{
    ASSERT_EQ(v59::Layout().cir.size(), 5302);
    ASSERT_EQ(v59::Layout().optCalc.size(), 1729);
    // The code in ULMaxi selects the limit: a voltage of 30 passes under code 0 and fails under
    // code 2. Code 3 accepts 100 but not 120.
    const struct {
        std::uint8_t ulMaxi;
        std::int16_t uc;
        bool ok;
    } cases[] = {{2, 30, false}, {0, 30, true}, {3, 100, true}, {3, 120, false}, {4, 59, true}, {1, 50, false}};
    for (const auto& k : cases) {
        TRecCir c = Circuit(QStringLiteral("C1"));
        c.CtrlX2.ULMaxi = k.ulMaxi;
        c.UCCalc = k.uc;
        c.CtrlX1.PCAssocie = 3.5;
        TRecCir x;
        // Packing and expanding passes the circuit through the 5.9 record, so the rule sees what a
        // file of that version would deliver.
        v59::Layout().cir.Expand(v59::Layout().cir.Pack(&c), &x);
        TRules59To510().Cir(x);
        EXPECT_EQ(bool(x.CirConformite.UL_UC), k.ok) << int(k.ulMaxi) << " " << k.uc;
        EXPECT_EQ(x.CtrlX1.PCAssocie, 3.5);
        EXPECT_EQ(x.CtrlX1.Icn, 0.0);
    }
}

namespace {

// Meets the conditions for new texts: locked, not marked for recalculation, with a cable type and
// no cable text yet. Numbers and sections are left to the caller.
TRecSource LockedSupply(TLiaison link)
{
    TRecSource s{};
    s.Verrou = true;
    s.LiaisonTrTGBT = link;
    s.LTRTGBT = 20;
    s.TypKanTr.setText(QStringLiteral("U1000 R2V"));
    s.NatureAlim = TContenu::tc3PNT;
    return s;
}

} // namespace

TEST(Step59, ALockedSupplyGetsTheTextsOfItsCableLink)
{
    TRecSource s = LockedSupply(TLiaison::tlCable);
    s.NbPHG = 2;
    s.NbNEG = 1;
    s.NBTG = 1;
    s.SPhNorme.setText(QStringLiteral("95 mm²"));
    s.SNeNorme.setText(QStringLiteral("50 mm²"));
    s.SPeNorme.setText(QStringLiteral("50 mm²"));
    // SourceMarked writes into its argument, and a supply that has a cable text is skipped, so
    // each run needs a fresh copy of s.
    TRecSource a = s;
    TRules59To510().SourceMarked(a);
    EXPECT_EQ(a.Cable.text(), "2X3X(1x95)");
    EXPECT_EQ(a.NEUTRE.text(), "1x50");
    EXPECT_EQ(a.PE.text(), "1x50");
    s.NbPHG = 1;
    s.NBTG = 2;
    TRecSource b = s;
    TRules59To510().SourceMarked(b);
    // A single conductor per phase drops the leading "2X", while two PE conductors bring in the
    // brackets.
    EXPECT_EQ(b.Cable.text(), "3X(1x95)");
    EXPECT_EQ(b.PE.text(), "2X(1x50)");

    // A multi-core cable takes its sections from the numeric fields, and its neutral joins the
    // cable text as "+50", leaving NEUTRE empty.
    TRecSource m = LockedSupply(TLiaison::tlCableMulti);
    m.NbPHG = 1;
    m.SPHG = 95.0f;
    m.NbNEG = 1;
    m.SNEG = 50.0f;
    m.NBTG = 2;
    m.STG = 2.5f;
    TRules59To510().SourceMarked(m);
    EXPECT_EQ(m.Cable.text(), "3X95+50");
    EXPECT_TRUE(m.NEUTRE.text().isEmpty());
    EXPECT_EQ(m.PE.text(), QStringLiteral("2×1X2.5 "));

    // A supply with a cable text, not locked, to be calculated again or without cable type keeps its texts.
    for (int i = 0; i < 4; ++i) {
        // Each pass breaks one condition of a supply that got its texts above. With i = 0 the
        // existing cable text also keeps PE from being filled.
        TRecSource k = s;
        k.Cable.setText(i == 0 ? QStringLiteral("4X240") : QString());
        k.Verrou = i != 1;
        k.ARecalculer = i == 2;
        if (i == 3)
            k.TypKanTr.clear();
        TRules59To510().SourceMarked(k);
        EXPECT_EQ(k.Cable.text(), i == 0 ? QStringLiteral("4X240") : QString()) << i;
        EXPECT_TRUE(k.PE.text().isEmpty()) << i;
    }
}

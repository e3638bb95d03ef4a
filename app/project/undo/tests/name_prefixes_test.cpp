/*
 * Checks the name prefixes per circuit kind, their joining with the distribution name and the
 * loading of the automatic-name registers. Each test starts from a fresh set of options made by
 * Options() and changes its own copy, so no test depends on another.
 */
#include "project/auto_names.h"
#include "project/name_prefixes.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TOptPrefix Options()
{
    TOptPrefix o{};
    o.PrefixBase.PrefixCirs.setText("C");
    o.PrefixBase.PrefixCirAss.setText("A");
    o.PrefixBase.PrefixJdb.setText("JdB");
    o.PrefixBase.PrefixTableaux.setText("TD");
    o.PrefixBase.PrefixFormat = 3;
    o.PrefixEx.PrefixMoteur.setText("M");
    o.PrefixEquip.PrefixCable.setText("K");
    o.PrefixEquip.PrefixRecept.setText("R");
    return o;
}

} // namespace

TEST(NamePrefixes, DistributionNameIsCutToFit)
{
    TOptPrefix o = Options();
    o.PrefixBase.CirUseDistName = true;
    const QString dist30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    // The cut leaves room for the prefix and the digits: 21 + 1 + 3 = 25, and with 2 digits 22 + 1
    // + 2 = 25.
    EXPECT_EQ(MkPrefixCirs(o, 0, dist30), dist30.left(21) + "C");
    o.PrefixBase.PrefixFormat = 1; // counts as 2 digits
    EXPECT_EQ(MkPrefixCirs(o, 0, dist30), dist30.left(22) + "C");
    o.PrefixBase.PrefixFormat = 0;
    // Format 0 is cut like format 1: 22 + 1 = 23.
    EXPECT_EQ(MkPrefixCirs(o, 0, dist30).size(), 23);
}

TEST(NamePrefixes, KindsAndSwitches)
{
    TOptPrefix o = Options();
    EXPECT_EQ(MkPrefixCirs(o, 0, "TGBT"), "C");
    EXPECT_EQ(MkPrefixCirs(o, 1, "TGBT"), "M");
    EXPECT_EQ(MkPrefixCirs(o, 3, "TGBT"), ""); // per-kind prefix left empty
    EXPECT_EQ(MkPrefixCirs(o, 11, "TGBT"), "A");
    EXPECT_EQ(MkPrefixCirs(o, 127, "TGBT"), "K");
    EXPECT_EQ(MkPrefixCirs(o, 128, "TGBT"), "R");
    EXPECT_EQ(MkPrefixCirs(o, 12, "TGBT"), "");
    EXPECT_EQ(MkPrefixCirs(o, 126, "TGBT"), "");

    o.PrefixBase.CirUseDistName = true;
    // With its own prefix empty, kind 0 falls back on the distribution name alone, but kind 3
    // below stays empty.
    o.PrefixBase.PrefixCirs.clear();
    EXPECT_EQ(MkPrefixCirs(o, 0, "TGBT"), "TGBT");
    EXPECT_EQ(MkPrefixCirs(o, 1, "TGBT"), "TGBTM");
    EXPECT_EQ(MkPrefixCirs(o, 3, "TGBT"), "");
    EXPECT_EQ(MkPrefixCirs(o, 11, "TGBT"), "A"); // its own switch
    o.PrefixBase.CirAssoUseDistName = true;
    o.PrefixEquip.CableUseDistName = true;
    EXPECT_EQ(MkPrefixCirs(o, 11, "TD1"), "TD1A");
    EXPECT_EQ(MkPrefixCirs(o, 127, "TD1"), "TD1K");
    // The cable switch has no effect on kind 128.
    EXPECT_EQ(MkPrefixCirs(o, 128, "TD1"), "R");
}

TEST(NamePrefixes, RegistersAreLoaded)
{
    TOptPrefix o = Options();
    o.PrefixBase.CirUseDistName = true;
    o.PrefixEx.UseAdvancedPrefix = true;
    TAutoNameCir cirs(1);
    TAutoName cables(1), recepts(1), jdb(12), asso(11), tabs(26);
    MajPrefixesCir(o, "TD2", {&cirs, &cables, &recepts, &jdb, &asso});
    EXPECT_TRUE(cirs.UsePrefixEx());
    EXPECT_EQ(cirs.GetNamePrefix(0), "TD2C");
    EXPECT_EQ(cirs.GetNamePrefix(1), "TD2M");
    EXPECT_EQ(cirs.PrefixFormat(), 3);
    EXPECT_EQ(cables.NamePrefix(), "K");
    EXPECT_EQ(jdb.NamePrefix(), "JdB"); // never with the distribution name
    EXPECT_EQ(asso.NamePrefix(), "A");
    EXPECT_EQ(asso.PrefixFormat(), 3);
    // Null stands for a register that is not to be loaded; here the boards' one alone is given.
    MajPrefixesItems(o, {&tabs, nullptr, nullptr, nullptr});
    EXPECT_EQ(tabs.NamePrefix(), "TD");
    EXPECT_EQ(tabs.PrefixFormat(), 3);
}

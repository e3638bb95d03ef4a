/*
 * Checks the functions behind the protection rows of a board on hand-filled values, without
 * opening a form. ProtRowsLayout turns a TProtRowsInput into row states, and ApplyProtRowRules
 * then takes that layout together with the same input and writes the consequences into a TRecTab,
 * so the record and the input have to be filled to agree. Other functions work on the record
 * directly, and there a bool picks the supply: false for the fields ending in N, true for those
 * ending in S. Table-driven loops append the case values to each message, so a failure can be
 * traced to its row.
 */
#include "boardforms/board_protection_rows.h"

#include <gtest/gtest.h>

#include <QList>
#include <cstring>

namespace fer {
namespace {

TEST(BoardProtectionRows, EachSupplyReadsAndWritesOnlyItsOwnFields)
{
    // The braces zero the record. The check that the normal side's IInstantOnOff is false depends
    // on this, since the backup flag is the one set below.
    TRecTab rec{};
    rec.TabData.ProtTabN = 1;
    rec.TabData.ProtTabS = 7;
    rec.NSData.CalProtN = 63;
    rec.NSData.INCCProtS = 125;
    rec.TabEx.IInstantOnOffS = true;
    rec.T3LogicN = 40;
    rec.KDeclFusS = 0.9f;
    rec.NSData.FicConstTS.setText(QStringLiteral("Fus.dfu"));
    EXPECT_EQ(GetProtSide(rec, false).ProtTab, 1);
    EXPECT_EQ(GetProtSide(rec, false).CalProt, 63);
    EXPECT_EQ(GetProtSide(rec, false).T3Logic, 40);
    EXPECT_FALSE(GetProtSide(rec, false).IInstantOnOff);
    EXPECT_EQ(GetProtSide(rec, true).ProtTab, 7);
    EXPECT_EQ(GetProtSide(rec, true).INCCProt, 125);
    EXPECT_TRUE(GetProtSide(rec, true).IInstantOnOff);
    EXPECT_FLOAT_EQ(GetProtSide(rec, true).KDeclFus, 0.9f);
    EXPECT_EQ(GetProtSide(rec, true).FicConstT, QStringLiteral("Fus.dfu"));

    // Writing the backup supply back leaves the normal one byte for byte.
    const TRecTab before = rec;
    // SetProtSide takes a whole side, so s starts from the values now in the record and three
    // members are changed. Building s from nothing would write blanks over the rest of the backup
    // side.
    TProtSide s = GetProtSide(rec, true);
    s.ProtTab = 11;
    s.FamProt1 = QStringLiteral("INS");
    s.RegCrans.NoCranPasLRtFin = 3;
    SetProtSide(rec, true, s);
    EXPECT_EQ(rec.TabData.ProtTabS, 11);
    EXPECT_EQ(rec.NSData.FamProtS1.text(), QStringLiteral("INS"));
    EXPECT_EQ(rec.RegCransS.NoCranPasLRtFin, 3);
    EXPECT_EQ(rec.TabData.ProtTabN, before.TabData.ProtTabN);
    // Comparing the raw memory of the structure catches a change to any of its members without
    // naming them.
    EXPECT_EQ(0, std::memcmp(&rec.RegCransN, &before.RegCransN, sizeof rec.RegCransN));
    EXPECT_TRUE(rec.NSData.FamProtN1.sameText(before.NSData.FamProtN1));
    EXPECT_EQ(rec.NSData.CalProtN, 63);
}

TEST(BoardProtectionRows, RowsFollowTheDeviceKind)
{
    struct Case {
        int kind;
        bool inSurch, trip, incc, inccReadOnly;
        const char* inccCaption;
        // famForce stands for two rows: the loop checks both FamProtForceVisible and
        // FicConstTVisible against it. A kind that separated the two would need a column of its
        // own.
        bool famForce, declFus;
    };
    const Case cases[] = {
        {1, true, true, true, false, "Isd", true, false},     // moulded-case breaker
        {2, false, true, true, true, "Isd", true, false},     // modular breaker: Isd fixed
        {5, true, true, true, true, "Isd", true, false},      // motor breaker
        {17, true, true, true, false, "Isd", true, false},    // air breaker
        {7, false, false, true, false, "Cal. Fus.", true, true}, // gG fuse
        {8, true, false, true, false, "Cal. Fus.", true, true},  // aM fuse with relay
        {11, false, false, false, false, "", true, false},    // switch: no short-circuit row
        {14, false, false, false, false, "", false, false},   // cut-off device
        {15, false, false, false, false, "", true, false},    // no device
    };
    for (const Case& c : cases) {
        // A fresh input for each kind keeps a value set for one case from reaching the next.
        TProtRowsInput in;
        in.Kind = uint8_t(c.kind);
        // Without a rating, ProtectionButton0 is hidden for an automatic choice, as the test of
        // the choice rows shows. The 63 lets the loop expect that button for every kind in the
        // table.
        in.CalProt = 63;
        const TProtRowsLayout l = ProtRowsLayout(in);
        EXPECT_EQ(l.InSurchProtVisible, c.inSurch) << c.kind;
        EXPECT_EQ(l.DeclencheurVisible, c.trip) << c.kind;
        EXPECT_EQ(l.INCCProtVisible, c.incc) << c.kind;
        EXPECT_EQ(l.INCCProtReadOnly, c.inccReadOnly) << c.kind;
        EXPECT_EQ(l.INCCProtCaption, QString::fromUtf8(c.inccCaption)) << c.kind;
        EXPECT_EQ(l.FamProtForceVisible, c.famForce) << c.kind;
        EXPECT_EQ(l.FicConstTVisible, c.famForce) << c.kind;
        EXPECT_EQ(l.DeclFusVisible, c.declFus) << c.kind;
        // A cut-off device has no mode menu, its device dialog always.
        EXPECT_EQ(l.ProtectionButton1, c.kind != 14) << c.kind;
        EXPECT_TRUE(l.ProtectionButton0) << c.kind;
    }
}

// Caption and enabled state are computed apart from visibility. Kinds 7 and 8 are checked here
// although the test by device kind expects their row hidden, and 8 keeps the trip unit caption but
// is greyed.
TEST(BoardProtectionRows, TheTripUnitRowIsABreakersTripUnitOrAFuseOrSwitchsFunction)
{
    struct Case {
        int kind;
        const char* caption;
        bool enabled;
    };
    const Case cases[] = {
        {1, "Déclencheur", true}, {10, "Déclencheur", true}, {17, "Déclencheur", true},
        {7, "Fonction", true},    {11, "Fonction", true},    {20, "Fonction", true},
        {8, "Déclencheur", false}, {14, "Déclencheur", false}, {15, "Déclencheur", false},
    };
    for (const Case& c : cases) {
        TProtRowsInput in;
        in.Kind = uint8_t(c.kind);
        const TProtRowsLayout l = ProtRowsLayout(in);
        EXPECT_EQ(l.DeclencheurCaption, QString::fromUtf8(c.caption)) << c.kind;
        EXPECT_EQ(l.DeclencheurEnabled, c.enabled) << c.kind;
    }
}

// One input is reused from start to end, so each step builds on the values left by the one before
// and the steps cannot be reordered freely.
TEST(BoardProtectionRows, ButtonsModeAndCurrentSupplyDecideTheChoiceRows)
{
    TProtRowsInput in;
    in.Kind = 1;
    // No rating yet, automatic choice: only the mode menu.
    TProtRowsLayout l = ProtRowsLayout(in);
    EXPECT_FALSE(l.ProtectionButton0);
    EXPECT_TRUE(l.ProtectionButton1);
    // A forced device: no mode menu.
    in.Forced = true;
    // CalProt is still unset at this point; ProtectionButton0 appears with the forced flag and an
    // overload setting of 40.
    in.InSurchProt = 40;
    l = ProtRowsLayout(in);
    EXPECT_TRUE(l.ProtectionButton0);
    EXPECT_FALSE(l.ProtectionButton1);
    // Out of catalogue or the costing tool's choice: no file nor forced-family rows.
    for (uint8_t mode : {uint8_t(2), uint8_t(3)}) {
        in.Mode = mode;
        l = ProtRowsLayout(in);
        EXPECT_FALSE(l.FicConstTVisible) << int(mode);
        EXPECT_FALSE(l.FamProtForceVisible) << int(mode);
    }
    // The forced-family row is not the user's on the other supply's mode.
    in.Mode = 0;
    struct Side {
        bool backup;
        uint8_t current;
        bool enabled;
    };
    // The row is refused when the current mode belongs to the other supply. On the normal side
    // modes 1 and 2 enable it and 3 does not; on the backup side 3 enables it and 1 does not. Kind
    // 1 and the forced flag still hold from the steps above.
    for (const Side& s : {Side{false, 1, true}, Side{false, 2, true}, Side{false, 3, false}, Side{true, 1, false},
                          Side{true, 3, true}}) {
        in.Backup = s.backup;
        in.CurrentMode = s.current;
        EXPECT_EQ(ProtRowsLayout(in).FamProtForceEnabled, s.enabled) << s.backup << int(s.current);
    }
}

TEST(BoardProtectionRows, DelayFuseAndResidualCurrentRows)
{
    TProtRowsInput in;
    in.Kind = 1;
    in.TypeFichier = 1;
    EXPECT_TRUE(ProtRowsLayout(in).IsRetardCCVisible);
    in.TypeFichier = 2;
    EXPECT_FALSE(ProtRowsLayout(in).IsRetardCCVisible);
    // Each condition is put back before the next one is broken, so that every false has one cause:
    // the file type returns to 1 before the mode becomes 3, and the mode returns to 0 before the
    // kind becomes 7.
    in.TypeFichier = 1;
    in.Mode = 3;
    EXPECT_FALSE(ProtRowsLayout(in).IsRetardCCVisible);
    in.Mode = 0;
    in.Kind = 7;
    EXPECT_FALSE(ProtRowsLayout(in).IsRetardCCVisible);

    // The neutral fuse row for the fuse arrangements with a neutral fuse only.
    for (uint8_t poles : {uint8_t(6), uint8_t(12), uint8_t(4)}) {
        in.PolProt = poles;
        EXPECT_EQ(ProtRowsLayout(in).InFusNeVisible, poles != 4) << int(poles);
    }
    // The input still has kind 7 here, so the size row is checked on a fuse.
    in.FuseSizes = true;
    EXPECT_TRUE(ProtRowsLayout(in).TailleFusVisible);

    // Residual-current rows; the delay box not on modular and motor breakers.
    struct Rcd {
        int kind, protUC;
        bool settings, delayBox;
    };
    // The settings show for ProtUC 2 to 5, and 1 and 6 test the values just outside. The delay box
    // needs more than that: kinds 3 and 5 show the settings but not the box, while kinds 1 and 7
    // show both.
    for (const Rcd& r : {Rcd{1, 1, false, false}, Rcd{1, 2, true, true}, Rcd{1, 5, true, true}, Rcd{3, 3, true, false},
                         Rcd{5, 4, true, false}, Rcd{7, 2, true, true}, Rcd{1, 6, false, false}}) {
        TProtRowsInput x;
        x.Kind = uint8_t(r.kind);
        x.ProtUC = uint8_t(r.protUC);
        const TProtRowsLayout l = ProtRowsLayout(x);
        EXPECT_EQ(l.IrDiffTVisible, r.settings) << r.kind << "/" << r.protUC;
        EXPECT_EQ(l.TempoDiffTVisible, r.settings) << r.kind << "/" << r.protUC;
        EXPECT_EQ(l.IsRetardDDRVisible, r.delayBox) << r.kind << "/" << r.protUC;
    }
}

// Both row states are optional values. An empty one means that this layout leaves the row as it
// is, while true or false decides it. The sense of the switch is inverted: IInstantOnOff true
// means the instantaneous setting is switched off, so its value row is hidden.
TEST(BoardProtectionRows, InstantaneousRowsFollowTheirSwitch)
{
    TProtRowsInput in;
    in.Kind = 1;
    in.IInstantOnOffShown = true;
    in.IInstantOnOff = true;
    in.IInstant = 10;
    TProtRowsLayout l = ProtRowsLayout(in);
    EXPECT_FALSE(l.IInstantOnOffVisible.has_value()); // left as the setting rows put it
    // An empty optional does not compare equal to false, so this also requires the layout to have
    // made a decision.
    EXPECT_EQ(l.IInstantVisible, false);
    in.IInstantOnOff = false;
    EXPECT_EQ(ProtRowsLayout(in).IInstantVisible, true);
    // Without its switch the row is the setting rows' to show.
    in.IInstantOnOffShown = false;
    EXPECT_FALSE(ProtRowsLayout(in).IInstantVisible.has_value());
    in.IInstantOnOffShown = true;
    // Out of catalogue without an instantaneous setting: neither row.
    in.Mode = 3;
    // 0.01 counts as no instantaneous setting here. The switch is shown and not set, which in mode
    // 0 with a value of 10 made the value row visible, so the false below comes from the new mode
    // and value.
    in.IInstant = 0.01f;
    l = ProtRowsLayout(in);
    EXPECT_EQ(l.IInstantVisible, false);
    EXPECT_EQ(l.IInstantOnOffVisible, false);
}

TEST(BoardProtectionRows, LogicSelectivityDelaysOnlyWithAnSchFile)
{
    struct Case {
        int typeSelLogic;
        bool isSelLogic, sch;
        // rowShown, t2 and t3 describe the layout; keptSelLogic and keptDelays describe the record
        // after the rules have run.
        bool rowShown, t2, t3, keptSelLogic, keptDelays;
    };
    // An enabled row does not mean a kept value. In the second case the T3 row is enabled and the
    // logic selectivity flag survives, yet the stored 50 and 80 both become 0. In the last case
    // the row is hidden, so the flag itself is cleared as well as the delays.
    const Case cases[] = {
        {1, true, true, true, true, true, true, true},
        {1, true, false, true, false, true, true, false}, // another maker: only T3, both delays 0
        {2, false, true, true, false, false, false, false},
        {0, true, true, false, false, false, false, false}, // no logic selectivity in the catalogue
    };
    for (const Case& c : cases) {
        TRecTab rec{};
        rec.TabData.ProtTabN = 1;
        // The record and the input below get the same flag, because the layout is computed from
        // the input while the rules change the record.
        rec.IsSelLogicN = c.isSelLogic;
        // The two delays differ and are not zero, so a cleared or swapped value shows.
        rec.T2LogicN = 50;
        rec.T3LogicN = 80;
        TProtRowsInput in;
        in.Kind = 1;
        in.TypeSelLogic = c.typeSelLogic;
        in.IsSelLogic = c.isSelLogic;
        in.MakerSCH = c.sch;
        const TProtRowsLayout l = ProtRowsLayout(in);
        EXPECT_EQ(l.IsSelLogicVisible, c.rowShown) << c.typeSelLogic << c.isSelLogic << c.sch;
        EXPECT_EQ(l.T2LogicEnabled, c.t2) << c.typeSelLogic << c.isSelLogic << c.sch;
        EXPECT_EQ(l.T3LogicEnabled, c.t3) << c.typeSelLogic << c.isSelLogic << c.sch;
        ApplyProtRowRules(rec, false, l, in);
        EXPECT_EQ(bool(rec.IsSelLogicN), c.keptSelLogic) << c.typeSelLogic << c.isSelLogic << c.sch;
        EXPECT_EQ(rec.T2LogicN, c.keptDelays ? 50 : 0) << c.typeSelLogic << c.isSelLogic << c.sch;
        EXPECT_EQ(rec.T3LogicN, c.keptDelays ? 80 : 0) << c.typeSelLogic << c.isSelLogic << c.sch;
    }
}

// The first call must rewrite the family, the mode and the forced flag and return true to report
// the change. The second call finds mode 3 already set and must return false, so that showing the
// rows again does not mark the board as modified.
TEST(BoardProtectionRows, ACutOffDeviceEndsOutOfCatalogueAsCoupure)
{
    TRecTab rec{};
    rec.TabData.ProtTabS = 14;
    // Mode 1, the forced flag and two family names are set beforehand so that each replacement can
    // be seen.
    rec.NSData.ModeChoixProtecS = 1;
    rec.NSData.ProtecForceS = true;
    rec.NSData.FamProtS1.setText(QStringLiteral("INS"));
    rec.NSData.FamProtS2.setText(QStringLiteral("X"));
    TProtRowsInput in;
    in.Kind = 14;
    in.Mode = 1;
    in.Backup = true;
    EXPECT_TRUE(ApplyProtRowRules(rec, true, ProtRowsLayout(in), in));
    EXPECT_EQ(rec.NSData.FamProtS1.text(), QStringLiteral("Coupure"));
    EXPECT_TRUE(rec.NSData.FamProtS2.isEmpty());
    EXPECT_EQ(rec.NSData.ModeChoixProtecS, 3);
    EXPECT_FALSE(rec.NSData.ProtecForceS);
    // Already out of catalogue: its own family stays and nothing is marked.
    rec.NSData.FamProtS1.setText(QStringLiteral("Coupe-circuit"));
    // The input's mode is brought in line with the 3 that the first call stored in the record.
    in.Mode = 3;
    EXPECT_FALSE(ApplyProtRowRules(rec, true, ProtRowsLayout(in), in));
    EXPECT_EQ(rec.NSData.FamProtS1.text(), QStringLiteral("Coupe-circuit"));
}

TEST(BoardProtectionRows, FuseDeratingIsTheBoardsOptionUnlessForced)
{
    struct Case {
        int kind;
        bool forced;
        float stored, expected;
        bool forcedAfter;
    };
    // The forced flag counts on a fuse alone among these cases. On kind 1 the stored 0.8 is
    // replaced by 1 and the flag is dropped, so a later change to a fuse does not start from a
    // leftover forced value.
    const Case cases[] = {
        {7, false, 0.8f, 0.95f, false}, // the board's option
        {7, true, 0.8f, 0.8f, true},    // the user's value
        {1, true, 0.8f, 1.0f, false},   // no derating row: 1, not forced
    };
    for (const Case& c : cases) {
        TRecTab rec{};
        rec.TabData.ProtTabN = uint8_t(c.kind);
        rec.TabOptions.LocDeclasstFus = 0.95f;
        // The stored 0.8 differs from the board's 0.95 and from 1, so the result tells which
        // source was used.
        rec.KDeclFusN = c.stored;
        rec.KDeclFusForcN = c.forced;
        TProtRowsInput in;
        in.Kind = uint8_t(c.kind);
        ApplyProtRowRules(rec, false, ProtRowsLayout(in), in);
        EXPECT_FLOAT_EQ(rec.KDeclFusN, c.expected) << c.kind << c.forced;
        EXPECT_EQ(bool(rec.KDeclFusForcN), c.forcedAfter) << c.kind << c.forced;
    }
}

// The text is the first family, a space, the second family, two spaces, the rating followed by A,
// a space and the poles. A missing rating takes its own space with it, giving "DZI C  4P", and
// with no family either the two spaces go too, leaving "4P". The poles are passed in as ready
// text.
TEST(BoardProtectionRows, TheProtectionTextNamesFamiliesRatingAndPoles)
{
    TRecTab rec{};
    rec.TabData.ProtTabN = 2;
    rec.NSData.FamProtN1.setText(QStringLiteral("DZI"));
    rec.NSData.FamProtN2.setText(QStringLiteral("C"));
    rec.NSData.CalProtN = 63;
    EXPECT_EQ(InitFamilleProtection(rec, false, QStringLiteral("4P")), QStringLiteral("DZI C  63A 4P"));
    // No rating: the overload setting.
    rec.NSData.CalProtN = 0;
    rec.NSData.InSurchProtN = 40;
    EXPECT_EQ(InitFamilleProtection(rec, false, QStringLiteral("3P")), QStringLiteral("DZI C  40A 3P"));
    // A fuse shows its fuse rating, not the rating field.
    rec.TabData.ProtTabN = 7;
    // The rating 500, the overload setting 40 and the fuse rating 125 are all present, so a text
    // built from the wrong field would show its number.
    rec.NSData.CalProtN = 500;
    rec.NSData.INCCProtN = 125;
    EXPECT_EQ(InitFamilleProtection(rec, false, QStringLiteral("3P")), QStringLiteral("DZI C  125A 3P"));
    // A device not chosen yet, as on a new board: its poles, no rating of 0 A.
    rec.TabData.ProtTabN = 2;
    // All three possible sources are cleared, because one left over could still supply a rating.
    rec.NSData.CalProtN = rec.NSData.InSurchProtN = rec.NSData.INCCProtN = 0;
    EXPECT_EQ(InitFamilleProtection(rec, false, QStringLiteral("4P")), QStringLiteral("DZI C  4P"));
    rec.NSData.FamProtN1.clear();
    rec.NSData.FamProtN2.clear();
    EXPECT_EQ(InitFamilleProtection(rec, false, QStringLiteral("4P")), QStringLiteral("4P"));
    // No device: no text.
    rec.TabData.ProtTabN = 15;
    EXPECT_TRUE(InitFamilleProtection(rec, false, QStringLiteral("3P")).isEmpty());
}

TEST(BoardProtectionRows, TheProtectionPageShowsByTheSupplyMode)
{
    struct Case {
        // n and s are the device kinds of the normal and the backup supply, with 15 for no device.
        // sep tells whether the backup supply has its own protection.
        int modeTab, n, s;
        bool sep;
        TPageVisibility v;
    };
    // Mode 1 looks at the normal device, so a backup device alone leaves the page hidden. In mode
    // 2 a backup device alone counts when the protections are separate. In mode 3 with separate
    // protections the backup device decides, and 15 hides the page although the normal side has
    // kind 1; when shared, 15 and 7 show it. Mode 0 gives Unchanged, which is different from
    // Hidden.
    const Case cases[] = {
        {1, 1, 15, false, TPageVisibility::Shown},   {1, 15, 1, false, TPageVisibility::Hidden},
        {2, 15, 1, false, TPageVisibility::Hidden},  {2, 15, 1, true, TPageVisibility::Shown},
        {2, 1, 15, false, TPageVisibility::Shown},   {3, 1, 15, true, TPageVisibility::Hidden},
        {3, 15, 7, false, TPageVisibility::Shown},   {0, 1, 1, true, TPageVisibility::Unchanged},
    };
    for (const Case& c : cases) {
        TRecTab rec{};
        rec.HorsData.ModeTab = uint8_t(c.modeTab);
        rec.TabData.ProtTabN = uint8_t(c.n);
        rec.TabData.ProtTabS = uint8_t(c.s);
        EXPECT_EQ(ProtectionPageVisible(rec, c.sep), c.v) << c.modeTab << " " << c.n << " " << c.s << c.sep;
    }
}

TEST(BoardProtectionRows, AKindChangeResetsTheDeviceUnlessBothAreGeneralPurposeBreakers)
{
    struct Case {
        int mode, from, to;
        bool resets;
    };
    // Kinds 1 and 17 may replace each other in modes 0 and 1. Modes 2 and 3 are stricter: mode 2
    // resets even when the kind stays 1, and mode 3 resets on 1 to 17.
    const Case cases[] = {
        {0, 1, 17, false}, {0, 17, 1, false}, {0, 1, 2, true}, {0, 7, 8, true},
        {0, 1, 1, false},  {2, 1, 1, true},   {3, 1, 17, true}, {1, 1, 17, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProtTabChangeResets(uint8_t(c.mode), uint8_t(c.from), uint8_t(c.to)), c.resets)
            << c.mode << " " << c.from << "->" << c.to;
}

// The arguments of ResetProtection after the record are the side that changed, whether the
// supplies have separate protections, and the supply mode. The kind must be stored in the record
// before the call, because the reset reads it there, both to decide whether the file stays and to
// copy it to the other side.
TEST(BoardProtectionRows, TheResetClearsTheDeviceAndCopiesItToTheOtherSupplyWhenShared)
{
    for (const bool separate : {false, true}) {
        TRecTab rec{};
        rec.TabData.ProtTabN = 2;
        rec.NSData.FicConstTN.setText(QStringLiteral("Modulaires.dmi"));
        rec.NSData.RefInterneN.setText(QStringLiteral("DZC16"));
        rec.NSData.FamProtN1.setText(QStringLiteral("DZC"));
        rec.NSData.CalProtN = 16;
        rec.NSData.INCCProtN = 160;
        rec.NSData.TempoTN = 20;
        rec.NSData.IsCCRetardeN = true;
        rec.NSData.PolProtN = 4;
        rec.RegCransN.NoCranPasInst = 5;
        // The backup side starts with another kind and another file, so a copy can be told from a
        // side left alone.
        rec.TabData.ProtTabS = 1;
        rec.NSData.FicConstTS.setText(QStringLiteral("Boitiers.dmo"));
        ResetProtection(rec, false, separate, 2);
        // The poles are reset to 20, not to zero like the numeric settings below.
        EXPECT_EQ(rec.NSData.PolProtN, 20);
        EXPECT_TRUE(rec.NSData.RefInterneN.isEmpty());
        EXPECT_TRUE(rec.NSData.FamProtN1.isEmpty());
        EXPECT_EQ(rec.NSData.CalProtN, 0);
        EXPECT_EQ(rec.NSData.INCCProtN, 0);
        EXPECT_EQ(rec.NSData.TempoTN, 0);
        EXPECT_FALSE(rec.NSData.IsCCRetardeN);
        EXPECT_EQ(rec.RegCransN.NoCranPasInst, 0);
        // The catalogue file survives the reset because the device still has a kind; the
        // references and ratings chosen from it do not.
        EXPECT_EQ(rec.NSData.FicConstTN.text(), QStringLiteral("Modulaires.dmi"));
        EXPECT_EQ(rec.TabData.ProtTabS, separate ? 1 : 2) << separate;
        EXPECT_EQ(rec.NSData.FicConstTS.text(), separate ? QStringLiteral("Boitiers.dmo")
                                                         : QStringLiteral("Modulaires.dmi"))
            << separate;
    }
    // No device: no file either; the backup side's change goes to the normal side.
    TRecTab rec{};
    rec.TabData.ProtTabS = 15;
    rec.NSData.FicConstTS.setText(QStringLiteral("Boitiers.dmo"));
    rec.TabData.ProtTabN = 1;
    ResetProtection(rec, true, false, 2);
    EXPECT_TRUE(rec.NSData.FicConstTS.isEmpty());
    EXPECT_EQ(rec.TabData.ProtTabN, 15);
    // Mode 1: nothing copied.
    rec.TabData.ProtTabN = 1;
    // The normal kind was just put back to 1 while the backup kind is still 15, so a copy made in
    // mode 1 would be seen.
    ResetProtection(rec, true, false, 1);
    EXPECT_EQ(rec.TabData.ProtTabN, 1);
}

TEST(BoardProtectionRows, ArcFaultDetectionStaysOnlyOnModularBreakers)
{
    for (int kind : {1, 2, 3, 4, 5, 7, 15}) {
        TRecTab rec{};
        rec.TabData.ProtTabN = uint8_t(kind);
        rec.ProtArcFaultN = true;
        rec.ProtArcFaultTypeN = 2;
        ClearArcFaultUnlessModular(rec, false);
        // Kinds 1 and 5 lie just outside the range 2 to 4 and check both of its ends. The type
        // must be cleared together with the flag, otherwise a 2 would stay behind a detection that
        // is off.
        const bool modular = kind >= 2 && kind <= 4;
        EXPECT_EQ(bool(rec.ProtArcFaultN), modular) << kind;
        EXPECT_EQ(rec.ProtArcFaultTypeN, modular ? 2 : 0) << kind;
    }
}

} // namespace
} // namespace fer

namespace fer {
namespace {

TEST(BoardProtectionRows, ATemperatureOptionConcernsOnlyTheDevicesItDerates)
{
    struct Case {
        const char* editor;
        QList<int> kinds; // the kinds it concerns, among 1..20
    };
    const Case cases[] = {
        {"dxDBTetaProtDis", {1, 5, 17}},
        {"DXDBTETAPROTPDJ", {2, 3, 4}}, // told apart without case
        {"dxDBkDeclasstTh", {6, 8, 9}},
        {"dxDBkDeclasstFus", {7}},
        {"dxDBIdxTempInter", {}},
    };
    // Every kind from 1 to 20 is tried with every editor, so a kind missing from a list is checked
    // to give false. The empty list means that the option concerns none of them.
    for (const Case& c : cases)
        for (int kind = 1; kind <= 20; ++kind)
            EXPECT_EQ(OptionMattersForKind(QLatin1String(c.editor), uint8_t(kind)), c.kinds.contains(kind))
                << c.editor << " " << kind;
}

} // namespace
} // namespace fer

namespace fer {
namespace {

TEST(BoardProtectionRows, ADeviceMarkIsUpperCaseUpToItsFirstDigit)
{
    // Letters are raised until the first digit: in "qf12b" the q and f change, the 1 stops the
    // work and b stays small. A dash does not stop it, and é is left as typed. The last case has
    // 26 letters and keeps 25, so the mark is also cut to that length.
    const std::pair<const char*, const char*> cases[] = {
        {"q1a", "Q1a"},   {"qf12b", "QF12b"}, {"Qs", "QS"},  {"1q", "1q"},
        {"q-é2x", "Q-é2x"}, {"", ""},
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
    };
    for (const auto& [typed, mark] : cases)
        EXPECT_EQ(DeviceMark(QString::fromUtf8(typed)), QString::fromUtf8(mark)) << typed;
}

TEST(BoardProtectionRows, CurvesAreCopiedOnlyFromACalculatedBoardsKnownDevice)
{
    struct Case {
        int errone, kind;
        bool found, copy;
    };
    // A first value other than 0 refuses the copy even when the device is found. Kind 1 must be
    // found, kinds 7 and 20 are accepted without it, and kind 11 is refused even when found.
    for (const Case& c : {Case{0, 1, true, true}, Case{0, 1, false, false}, Case{2, 1, true, false},
                          Case{0, 7, false, true}, Case{0, 20, false, true}, Case{0, 11, true, false},
                          Case{0, 15, false, false}, Case{1, 7, false, false}})
        EXPECT_EQ(CurveCopyPossible(uint8_t(c.errone), uint8_t(c.kind), c.found), c.copy)
            << c.errone << " " << c.kind << c.found;
}

} // namespace
} // namespace fer

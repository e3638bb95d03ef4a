// The nine settings stores of the main window over a private registry.
#include "mainwindow/main_settings_stores.h"
#include "catalogues/catalogue_databases.h"
#include "startup_fixture.h"

using namespace fer;
using fer::test_support::kVersionKey;

namespace {

// Parent of the Themes keys too: the tests reach deeper keys by appending to this path.
const QString kOptions = kVersionKey + QStringLiteral("\\Options");

// Common ground for the tests: each one builds its stores over a TMainSettings of its own and the
// folders held here, then checks the effect through the settings, the folders or the registry.
// Declare the settings before the stores, so that they are destroyed after them.
class Stores : public fer::test_support::StartupFixture {
protected:
    // The language goes in as "fra", while the tests look for its values under the \FRA key.
    // Without hooks the stores get a default TSettingsHooks, with no callback set by the test.
    std::unique_ptr<TMainSettingsStores> make(TMainSettings& s, TSettingsHooks hooks = {})
    {
        return std::make_unique<TMainSettingsStores>(s, folders, kVersionKey,
                                                     QStringLiteral("Software\\Lumet\\pravelo"), QStringLiteral("fra"),
                                                     std::move(hooks));
    }
    // A key that cannot be opened gives an empty list, so a missing key and a key without values
    // look the same to the caller.
    QStringList valueNames(const QString& key) const
    {
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        return cu.OpenKeyReadOnly(key) ? cu.GetValueNames() : QStringList();
    }
    // Restoring fills this object and saving reads it. As a member it outlives any stores made
    // within one test, so paths left by a first set are still there for a second unless it is
    // reset.
    TFolders folders;
};

// With nothing stored beforehand, RestoreAll leaves the built-in values in the settings and
// SaveAll then creates the keys. The exact counts below must be adjusted whenever a value is added
// to or removed from a table.
TEST_F(Stores, FirstRunWritesEveryValueOfTheTables)
{
    TMainSettings s;
    auto stores = make(s);
    stores->RestoreAll();
    ASSERT_TRUE(stores->SaveAll());
    // Table A holds 96 values (the component properties add their own), table B 23.
    const QStringList options = valueNames(kOptions);
    for (const char* name : {"LocalFormatSetting", "AutoCalc_ArretCirc", "PrintMargins", "WatchDogTimeout",
                             "PasserelleVXL", "MatomoLogging", "HearderSize", "CurrentDir", "AFR"})
        EXPECT_TRUE(options.contains(QLatin1String(name))) << name;
    EXPECT_EQ(stores->Options().Count(), 96);
    EXPECT_EQ(valueNames(kVersionKey + QStringLiteral("\\FRA")).size(), 23);
    EXPECT_EQ(valueNames(QStringLiteral("Software\\Lumet\\pravelo\\User")).size(), 2);
    // Only the values directly under the key are listed, so the EC, NC and OP subkeys do not
    // appear beside CurrentTheme.
    EXPECT_EQ(valueNames(kOptions + QStringLiteral("\\Themes")), QStringList{QStringLiteral("CurrentTheme")});
    EXPECT_EQ(valueNames(kOptions + QStringLiteral("\\Themes\\EC")).size(), 5);
    EXPECT_EQ(valueNames(kOptions + QStringLiteral("\\Themes\\NC")).size(), 9);
    EXPECT_EQ(valueNames(kOptions + QStringLiteral("\\Themes\\OP")).size(), 9);
    // Rule 8: the built-in selectivity colours are written, not 0.
    EXPECT_EQ(userValue(kOptions + QStringLiteral("\\Themes\\IKTH"), QStringLiteral("ClrIKTHPartialOp")),
              QString::number(0x4B9EE3));
    // Here 0 is the expected built-in colour itself, unlike ClrDifferentialNullOp, where a stored
    // 0 comes back as 255 in the rule cases.
    EXPECT_EQ(userValue(kOptions + QStringLiteral("\\Themes\\Differential"),
                        QStringLiteral("ClrDifferentialNotApplicableOp")),
              QStringLiteral("0"));
    EXPECT_EQ(userValue(kOptions, QStringLiteral("FastSave")), QStringLiteral("TRUE"));
    // Colours are compared as decimal text: 0xF7ECE4 is 16248036, the same number the odd_colour_0
    // case expects after a stored 0.
    EXPECT_EQ(userValue(kOptions, QStringLiteral("OddColor")), QString::number(0xF7ECE4));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("DefaultNorme")),
              QStringLiteral("C1510002"));
}

// One stored value and what a restore followed by a save turns it into. The label becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct RuleCase {
    const char* label;
    const char* key; // below the version key
    const char* name;
    const char* stored;
    const char* written; // after restore and save
};

class StoredRules : public Stores, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(StoredRules, RestoreAndSaveFollowTheRules)
{
    const RuleCase& c = GetParam();
    const QString key = kVersionKey + QLatin1Char('\\') + QLatin1String(c.key);
    const QString name = QLatin1String(c.name);
    {
        // The inner block ends the life of this registry object before the stores are made.
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        ASSERT_TRUE(cu.OpenKey(key, true));
        bool isNumber = false;
        // The text decides the stored type: "10" and "-1" go in as integers, while "5,6,7,8",
        // "TRUE" and the empty text fail the conversion and go in as strings.
        const int n = QString::fromLatin1(c.stored).toInt(&isNumber);
        if (isNumber)
            cu.WriteInteger(name, n);
        else
            cu.WriteString(name, QString::fromLatin1(c.stored));
    }
    TMainSettings s;
    auto stores = make(s);
    stores->RestoreAll();
    ASSERT_TRUE(stores->SaveAll());
    EXPECT_EQ(userValue(key, name), QString::fromUtf8(c.written));
}

// Values in range survive and the others are replaced: a watchdog of 10 rises to 40 but 60 stays,
// and theme 4 stays but 5 and -1 become 0. Margins are all or nothing: "5,6,7" loses all its
// numbers and becomes 0,0,-1,-1, the corners of an empty QRect. The logo text of 30 characters
// keeps its first 25, ending at y. "Y" is read as true, whereas "peut-etre" does not convert and
// leaves FastSave at its built-in TRUE.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredRules,
    ::testing::Values(RuleCase{"watchdog_below_40", "Options", "WatchDogTimeout", "10", "40"},
                      RuleCase{"watchdog_60", "Options", "WatchDogTimeout", "60", "60"},
                      RuleCase{"margins", "Options", "PrintMargins", "5,6,7,8", "5,6,7,8"},
                      RuleCase{"margins_two_commas", "Options", "PrintMargins", "5,6,7", "0,0,-1,-1"},
                      RuleCase{"margins_not_integer", "Options", "PrintMargins", "5,6,x,8", "0,0,-1,-1"},
                      RuleCase{"mdbshared_false", "FRA", "MDBShared", "FALSE", "TRUE"},
                      RuleCase{"shrink_true", "Options", "ShrinkUnifGen", "TRUE", "FALSE"},
                      RuleCase{"earthing_false", "Options", "EarthingNetwork", "FALSE", "TRUE"},
                      RuleCase{"webbrowser_without_url", "Options", "ShowWebBrowser", "TRUE", "FALSE"},
                      RuleCase{"bool_not_converting", "Options", "FastSave", "peut-etre", "TRUE"},
                      RuleCase{"bool_yes", "Options", "TrackCirs", "Y", "TRUE"},
                      RuleCase{"odd_colour_0", "Options", "OddColor", "0", "16248036"},
                      RuleCase{"even_colour_set", "Options", "EvenColor", "255", "255"},
                      RuleCase{"logo_cut_25", "FRA", "DefaultLogo", "abcdefghijklmnopqrstuvwxyz0123",
                               "abcdefghijklmnopqrstuvwxy"},
                      RuleCase{"ikth_0_builtin", "Options\\Themes\\IKTH", "ClrIKTHTotalOp", "0", "32768"},
                      RuleCase{"ikth_chosen", "Options\\Themes\\IKTH", "ClrIKTHTotalOp", "5", "5"},
                      RuleCase{"differential_0_builtin", "Options\\Themes\\Differential",
                               "ClrDifferentialNullOp", "0", "255"},
                      RuleCase{"theme_4_kept", "Options\\Themes", "CurrentTheme", "4", "4"},
                      RuleCase{"theme_above_4", "Options\\Themes", "CurrentTheme", "5", "0"},
                      RuleCase{"theme_negative", "Options\\Themes", "CurrentTheme", "-1", "0"},
                      RuleCase{"default_norme_empty", "FRA", "DefaultNorme", "", "C1510002"},
                      RuleCase{"format_image_empty", "Options", "FormatImage", "", "AutoCAD Files"},
                      RuleCase{"arret_circ", "Options", "AutoCalc_ArretCirc", "2", "2"}),
    [](const ::testing::TestParamInfo<RuleCase>& i) { return std::string(i.param.label); });

// Both options are stored as TRUE, so the false expected below can only come from the rule linking
// them, not from the stored value.
TEST_F(Stores, CompareVersionForcesTheStopOnErroneousCircuitsOff)
{
    setUserValue(kOptions, QStringLiteral("CompareVersion"), QStringLiteral("TRUE"));
    setUserValue(kOptions, QStringLiteral("CalculAuto_StopCirErrone"), QStringLiteral("TRUE"));
    TMainSettings s;
    auto stores = make(s);
    stores->RestoreAll();
    EXPECT_FALSE(s.CalculAuto_StopCirErrone);
    EXPECT_TRUE(s.CompareVisible);
}

TEST_F(Stores, TheCableListOptionReachesTheCircuitSheet)
{
    for (const bool stored : {true, false}) {
        setUserValue(kOptions, QStringLiteral("AffChoixCables"), stored ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        // Start from the opposite value, otherwise a restore that never touched the sheet's flag
        // would pass.
        SetAffChoixCables(!stored);
        TMainSettings s;
        auto stores = make(s);
        stores->RestoreAll();
        EXPECT_EQ(s.AffChoixCables, stored);
        EXPECT_EQ(AffChoixCables(), stored) << "the sheet's button";
    }
    // The flag lives outside the settings object and would carry over into later tests. The
    // expectations above do not stop the test, so this line is reached even when one fails.
    SetAffChoixCables(false);
}

TEST_F(Stores, SettingsLastAcrossTwoStarts)
{
    // The folder has to exist on disk: a stored path that is gone can make the restore ask for a
    // replacement.
    QDir().mkpath(root + QStringLiteral("/projets"));
    {
        TMainSettings s;
        auto stores = make(s);
        stores->RestoreAll();
        s.OptGenU.OptEnregU.FastSave = false;
        s.CalcAuto.ArretCirc = TCalcAutoArret::caa_Jamais;
        s.PGlobal.ColorCC = 0x112233;
        s.CurrentThemeIndex = 3;
        s.UserName = QStringLiteral("Ada");
        // The two points are the corners, so the rectangle stands for left 1, top 2, right 3 and
        // bottom 4.
        s.PrintMargins = QRect(QPoint(1, 2), QPoint(3, 4));
        // The second path contains a comma and a space; the size of 2 checked later shows that it
        // is not split into two entries.
        s.RecentLists[QStringLiteral("MRUCab")] = {QStringLiteral("/b/x.cab"), QStringLiteral("/b/y, z.cab")};
        folders.SetRepAFR(root + QStringLiteral("/projets"));
        ASSERT_TRUE(stores->SaveAll());
    }
    TMainSettings s;
    // Drops the paths set in the first half, so that RepAFR below can only come from the registry.
    folders = TFolders();
    auto stores = make(s);
    stores->RestoreAll();
    EXPECT_FALSE(s.OptGenU.OptEnregU.FastSave);
    EXPECT_EQ(s.CalcAuto.ArretCirc, TCalcAutoArret::caa_Jamais);
    EXPECT_EQ(s.PGlobal.ColorCC, 0x112233);
    EXPECT_EQ(s.CurrentThemeIndex, 3);
    EXPECT_EQ(s.UserName, QStringLiteral("Ada"));
    EXPECT_EQ(s.PrintMargins, QRect(QPoint(1, 2), QPoint(3, 4)));
    EXPECT_EQ(s.RecentLists.value(QStringLiteral("MRUCab")).size(), 2);
    // The path was set without a final slash and comes back with one.
    EXPECT_EQ(folders.RepAFR(), root + QStringLiteral("/projets/"));
}

TEST_F(Stores, InactiveStoresWriteNothingButTheSelectivityThemes)
{
    TMainSettings s;
    auto stores = make(s);
    stores->RestoreAll();
    // Switched off after the restore, so the settings are filled and only the writing is held
    // back. SaveAll still reports success.
    stores->SetSettingsStoresActive(false);
    ASSERT_TRUE(stores->SaveAll());
    EXPECT_TRUE(valueNames(kOptions).isEmpty());
    EXPECT_TRUE(valueNames(kVersionKey + QStringLiteral("\\FRA")).isEmpty());
    EXPECT_EQ(valueNames(kOptions + QStringLiteral("\\Themes\\IKTH")).size(), 3);
}

TEST_F(Stores, UserFoldersTakeTheProjectsFolderOnceItIsKnown)
{
    QDir().mkpath(root + QStringLiteral("/projets"));
    // Only the projects folder is stored; the two user folders have no value of their own and
    // depend on it.
    setUserValue(kOptions, QStringLiteral("AFR"), root + QStringLiteral("/projets/"));
    TMainSettings s;
    auto stores = make(s);
    // First showing: the language store restores before the projects folder is known.
    stores->RestoreAll();
    EXPECT_EQ(folders.RepAFR(), root + QStringLiteral("/projets/"));
    // An empty string and a null one compare equal in Qt, so either passes.
    EXPECT_EQ(folders.RepSchUser(), QString());
    EXPECT_EQ(folders.RepUserDocs(), QString());
    // Restored again (a change of the configuration folder): the projects folder is known.
    stores->Langue().RestoreValues();
    EXPECT_EQ(folders.RepSchUser(), root + QStringLiteral("/projets/"));
    EXPECT_EQ(folders.RepUserDocs(), root + QStringLiteral("/projets/"));
}

TEST_F(Stores, MissingFoldersAskTheirReplacement)
{
    // This path is never created, which is what triggers the question to the hook.
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("BASE"), root + QStringLiteral("/gone/"));
    QStringList asked;
    TSettingsHooks hooks;
    // The hook gets the value's name and the stored path. It captures by reference, so what it
    // uses must outlive the stores. It answers for BASE alone and returns an empty string for any
    // other name.
    hooks.changeRep = [&](const QString& key, const QString& stored) {
        asked << key + QLatin1Char('=') + stored;
        return key == QLatin1String("BASE") ? install + QStringLiteral("Base") : QString();
    };
    TMainSettings s;
    auto stores = make(s, hooks);
    stores->RestoreAll();
    // A search rather than an exact list, since other folders may be asked about as well.
    EXPECT_TRUE(asked.contains(QStringLiteral("BASE=") + root + QStringLiteral("/gone/")));
    EXPECT_EQ(folders.RepBase(), install + QStringLiteral("Base/"));
    // The replacement must also be saved, so that the next start finds a valid path instead of
    // asking again.
    ASSERT_TRUE(stores->SaveAll());
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("BASE")),
              install + QStringLiteral("Base/"));
}

TEST_F(Stores, UserNameFallsBackOnTheInstallation)
{
    // The name is put in the machine's branch only. With none in the user's branch, the restore
    // has to fall back on this one.
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.OpenKey(kVersionKey, true));
    lm.WriteString(QStringLiteral("UserName"), QStringLiteral("Poste 3"));
    TMainSettings s;
    auto stores = make(s);
    stores->RestoreAll();
    EXPECT_EQ(s.UserName, QStringLiteral("Poste 3"));
}

} // namespace

// The start-up configuration and the restore of the user's configuration.
#include "helpers/fer_exceptions.h"
#include "helpers/localized_texts.h"
#include "mainwindow/folio_text_hook.h"
#include "mainwindow/restore_configuration.h"
#include "platform/dialogs/task_dialog.h"
#include "startup_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTranslator>

using namespace fer;
using fer::test_support::kVersionKey;

namespace {

class StartupConfig : public fer::test_support::StartupFixture {
protected:
    QString localeOverride() const
    {
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        if (!cu.OpenKeyReadOnly(LocaleOverrideKeys().first()))
            return QStringLiteral("<none>");
        const QStringList names = cu.GetValueNames();
        return names.isEmpty() ? QStringLiteral("<none>") : cu.ReadString(names.first());
    }
};

TEST_F(StartupConfig, FreshAccountWithAnUninstalledLanguageEndsInFrench)
{
    // The user's language has no configuration in either hive.
    SaveLocaleOverride(QStringLiteral("ENU"));
    InitStartupConfig();
    EXPECT_EQ(AppLanguage, QStringLiteral("FRA"));
    EXPECT_EQ(CfgRoot, platform::HKEY::HKEY_CURRENT_USER);
    EXPECT_EQ(StartupCfgFolder, install + QStringLiteral("Config/"));
    // Restored from the installation, with the user's projects folder and the demonstrations.
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG")),
              install + QStringLiteral("Config/"));
    EXPECT_EQ(userValue(kVersionKey, QStringLiteral("ResetUsersKeysVers")), QStringLiteral("5.16.0.21"));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("AFR")), documents());
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("CurrentDir")), documents());
    EXPECT_TRUE(QFileInfo::exists(documents() + QStringLiteral("Demos/Exemple.afr")));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Dialogs\\SysInfoForm"), QStringLiteral("Width")),
              QStringLiteral("640"));
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(informations.isEmpty()) << informations.join(QLatin1Char('|')).toStdString();
}

TEST_F(StartupConfig, OverrideWithAListKeepsItsFirstLanguage)
{
    SaveLocaleOverride(QStringLiteral("FRA,ENG"));
    InitAppLanguage();
    EXPECT_EQ(AppLanguage, QStringLiteral("FRA"));
    EXPECT_EQ(localeOverride(), QStringLiteral("FRA,ENG"));
    ClearLocaleOverrides();
    InitAppLanguage();
    EXPECT_EQ(AppLanguage, QStringLiteral("FRA"));
    EXPECT_EQ(localeOverride(), QStringLiteral("FRA"));
}

TEST_F(StartupConfig, InstallationWithoutTheLanguageStopsTheStart)
{
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.DeleteKey(kVersionKey + QStringLiteral("\\FRA")));
    SaveLocaleOverride(QStringLiteral("FRA"));
    EXPECT_THROW(InitStartupConfig(), EFerFileSilence);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("n'a pas été installé correctement")));
}

struct VersionCase {
    const char* label;
    const char* stored; // nullptr: none
    const char* program;
    bool userKeyDeleted; // a release reset
    const char* storedAfter;
};

class VersionResets : public StartupConfig, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionResets, RenewTheUserKeysOnceAVersion)
{
    const VersionCase& c = GetParam();
    // A set-up user with a folder of its own and a value only the user has.
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG"), install + QStringLiteral("Config/"));
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("FOLIOS"), root + QStringLiteral("/mine/"));
    setUserValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("Mine"), QStringLiteral("kept"));
    if (c.stored)
        setUserValue(kVersionKey, QStringLiteral("ResetUsersKeysVers"), QString::fromLatin1(c.stored));
    SaveLocaleOverride(QStringLiteral("FRA"));
    ProgramVersion = QString::fromLatin1(c.program);

    InitStartupConfig();

    EXPECT_EQ(userValue(kVersionKey, QStringLiteral("ResetUsersKeysVers")), QString::fromLatin1(c.storedAfter));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("Mine")),
              c.userKeyDeleted ? QStringLiteral("<none>") : QStringLiteral("kept"));
    // The folders come from the installation after either renewal.
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("FOLIOS")),
              install + QStringLiteral("Folios/"));
    EXPECT_EQ(AppLanguage, QStringLiteral("FRA"));
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionResets,
                         ::testing::Values(VersionCase{"new_build", "5.16.0.21", "5.16.0.22", false, "5.16.0.22"},
                                           VersionCase{"new_release", "5.15.3.1", "5.16.0.21", true, "5.16.0.21"},
                                           VersionCase{"none_stored", nullptr, "5.16.0.21", true, "5.16.0.21"}),
                         [](const ::testing::TestParamInfo<VersionCase>& i) { return std::string(i.param.label); });

TEST_F(StartupConfig, SameBuildChangesNothing)
{
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG"), install + QStringLiteral("Config/"));
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("FOLIOS"), root + QStringLiteral("/mine/"));
    setUserValue(kVersionKey, QStringLiteral("ResetUsersKeysVers"), QStringLiteral("5.16.0.21"));
    SaveLocaleOverride(QStringLiteral("FRA"));
    const QByteArray before = userHive();
    InitStartupConfig();
    EXPECT_EQ(userHive(), before);
}

struct DialogCase {
    const char* label;
    int choice;
    bool throws;
    const char* cfgAfter; // relative to the test root; nullptr: the installation's
};

class MissingConfigFolder : public StartupConfig, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(MissingConfigFolder, DialogSearchesRestoresOrCancels)
{
    const DialogCase& c = GetParam();
    // The user's folder exists but lacks the field-label database.
    QDir().mkpath(root + QStringLiteral("/empty"));
    QDir().mkpath(root + QStringLiteral("/found"));
    touch(root + QStringLiteral("/found/pravelo.FBT"));
    setUserValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG"), root + QStringLiteral("/empty/"));
    setUserValue(kVersionKey, QStringLiteral("ResetUsersKeysVers"), QStringLiteral("5.16.0.21"));
    SaveLocaleOverride(QStringLiteral("FRA"));
    dialogChoice = c.choice;
    chosenFolder = root + QStringLiteral("/found/");
    if (c.throws) {
        EXPECT_THROW(InitStartupConfig(), EFerFileSilence);
        EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG")),
                  root + QStringLiteral("/empty/"));
        return;
    }
    InitStartupConfig();
    const QString expected = c.cfgAfter ? root + QLatin1String(c.cfgAfter) : install + QStringLiteral("Config/");
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG")), expected);
    EXPECT_EQ(StartupCfgFolder, expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, MissingConfigFolder,
                         ::testing::Values(DialogCase{"search", 0, false, "/found/"},
                                           DialogCase{"restore", 1, false, nullptr},
                                           DialogCase{"cancel", 2, true, nullptr}),
                         [](const ::testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.label); });

TEST_F(StartupConfig, CheckCfgKeyAnswersMissingEmptyOrIncomplete)
{
    const QString key = kVersionKey + QStringLiteral("\\FRA");
    EXPECT_EQ(CheckCfgKey(platform::HKEY::HKEY_CURRENT_USER, key), 1);
    setUserValue(key, QStringLiteral("CFG"), QString());
    EXPECT_EQ(CheckCfgKey(platform::HKEY::HKEY_CURRENT_USER, key), 2);
    QDir().mkpath(root + QStringLiteral("/bare"));
    setUserValue(key, QStringLiteral("CFG"), root + QStringLiteral("/bare"));
    EXPECT_EQ(CheckCfgKey(platform::HKEY::HKEY_CURRENT_USER, key), 2);
    EXPECT_EQ(StartupCfgFolder, root + QStringLiteral("/bare/"));
    EXPECT_EQ(CheckCfgKey(platform::HKEY::HKEY_LOCAL_MACHINE, key), 0);
}

TEST_F(StartupConfig, CopyKeepsTheUsersValuesButTheFiveColours)
{
    setUserValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("TipOfDay"), QStringLiteral("TRUE"));
    {
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        ASSERT_TRUE(cu.OpenKey(kVersionKey + QStringLiteral("\\Options"), true));
        cu.WriteInteger(QStringLiteral("ClrSelColler"), 7);
        ASSERT_TRUE(cu.OpenKey(kVersionKey + QStringLiteral("\\Options\\Themes\\EC"), true));
        cu.WriteInteger(QStringLiteral("ClrConforme"), 7);
    }
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.OpenKey(kVersionKey + QStringLiteral("\\Options"), true));
    lm.WriteString(QStringLiteral("TipOfDay"), QStringLiteral("FALSE"));
    CopyRegistryKey(kVersionKey, false);
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("TipOfDay")), QStringLiteral("TRUE"));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("ClrSelColler")),
              QString::number(0x123456));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options\\Themes\\EC"), QStringLiteral("ClrConforme")),
              QString::number(0x010203));
    // A key the user lacks comes whole; a language key is not copied here.
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Dialogs\\SysInfoForm"), QStringLiteral("Width")),
              QStringLiteral("640"));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG")), QStringLiteral("<none>"));
}

struct LogoCase {
    const char* standard;
    const char* logo;
};

class SplashLogos : public ::testing::TestWithParam<LogoCase> {};

TEST_P(SplashLogos, FollowTheDefaultStandard)
{
    EXPECT_EQ(StandardLogoName(QString::fromLatin1(GetParam().standard)), QString::fromLatin1(GetParam().logo));
}

INSTANTIATE_TEST_SUITE_P(Standards, SplashLogos,
                         ::testing::Values(LogoCase{"C15100-20", "LogoOMRA2023"}, LogoCase{"c15100-20", "LogoOMRA2023"},
                                           LogoCase{"C1510024", "LogoOMRA2025"}, LogoCase{"c1510026", "LogoOMRA2025"},
                                           LogoCase{"C15100-24", ""}, LogoCase{"c15100-24", ""},
                                           LogoCase{"C1510002", "LogoOMRA"}, LogoCase{"c1510002", ""},
                                           LogoCase{"IEC60364", ""}, LogoCase{"", ""}),
                         [](const ::testing::TestParamInfo<LogoCase>& i) {
                             std::string n = i.param.standard;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return "s" + n + "_" + std::to_string(i.index);
                         });

TEST_F(StartupConfig, EditionKeysNeedTheirOwnKey)
{
    EXPECT_EQ(ProductKeyForEdition(QString()), ProductRegKey);
    EXPECT_EQ(ProductKeyForEdition(QStringLiteral("rx_deu")), ProductRegKey);
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.OpenKey(QStringLiteral("Software\\Orvo\\Ferlan RX Edition"), true));
    EXPECT_EQ(ProductKeyForEdition(QStringLiteral("rx_deu")), QStringLiteral("Software\\Orvo\\Ferlan RX Edition"));
    EXPECT_EQ(ProductKeyForEdition(QStringLiteral("VELDAN_ME")), ProductRegKey);
}

} // namespace

namespace {

// A translation that names the Boolean texts in English.
class EnglishBooleans : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString s = QString::fromUtf8(source);
        if (s == QLatin1String("False"))
            return QStringLiteral("No value");
        if (s == QLatin1String("True"))
            return QStringLiteral("Yes value");
        if (s == QLatin1String("Oui"))
            return QStringLiteral("Yes");
        if (s == QLatin1String("Non"))
            return QStringLiteral("No");
        return {};
    }
};

TEST_F(StartupConfig, QtsOwnDialogsSpeakTheInterfaceLanguage)
{
    const auto texts = [] {
        return QStringList{QCoreApplication::translate("QFileDialog", "Look in:"),
                           QCoreApplication::translate("QFileDialog", "File &name:"),
                           QCoreApplication::translate("QPlatformTheme", "&Yes")};
    };
    struct TBack {
        ~TBack() { LoadQtCatalogue(QStringLiteral("ENU")); }
    } back;
    // An English override, which falls back to French: no English is left behind.
    SaveLocaleOverride(QStringLiteral("ENU"));
    InitStartupConfig();
    EXPECT_EQ(AppLanguage, QStringLiteral("FRA"));
    EXPECT_EQ(texts(), (QStringList{"Voir dans :", "&Nom de fichier :", "&Oui"}));
    // The file dialogs' kinds of files, which Qt's catalogue lacks, and the
    // system's errors that Qt passes on.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), "Dossier");
    QFile missing(QDir::temp().filePath(QStringLiteral("no-such-folder/x.afr")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(missing.errorString().startsWith(QStringLiteral("Aucun fichier ou dossier")))
        << qPrintable(missing.errorString());
    // The program's own question boxes show Qt's words; the test hook keeps naming them as ever.
    EXPECT_EQ(platform::TTaskDialog::shownCaptionOf(platform::cbYes), "&Oui");
    EXPECT_EQ(platform::TTaskDialog::shownCaptionOf(platform::cbCancel), "Annuler");
    EXPECT_EQ(platform::TTaskDialog::captionOf(platform::cbYes), "&Yes");
    // English is Qt's own: its catalogue goes.
    LoadQtCatalogue(QStringLiteral("ENU"));
    EXPECT_EQ(texts(), (QStringList{"Look in:", "File &name:", "&Yes"}));
    EXPECT_EQ(platform::TTaskDialog::shownCaptionOf(platform::cbYes), "&Yes");
    LoadQtCatalogue(QStringLiteral("FRA"));
    EXPECT_EQ(texts().first(), "Voir dans :");
}

TEST_F(StartupConfig, InstallsTheFolioHookAndTheBooleanTextsOfTheLanguage)
{
    ResetFolioTextHook();
    SaveLocaleOverride(QStringLiteral("FRA"));
    InitStartupConfig();
    EXPECT_TRUE(FolioTextHook());
    EXPECT_EQ(LocalizedFalse(), QStringLiteral("False"));
    EXPECT_EQ(LocalizedTrue(), QStringLiteral("True"));
    EXPECT_EQ(LocalizedNon(), QStringLiteral("Non"));
    EXPECT_EQ(LocalizedOui(), QStringLiteral("Oui"));
    EnglishBooleans english;
    QCoreApplication::installTranslator(&english);
    InitStartupConfig();
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(LocalizedFalse(), QStringLiteral("No value"));
    EXPECT_EQ(LocalizedTrue(), QStringLiteral("Yes value"));
    EXPECT_EQ(LocalizedNon(), QStringLiteral("No"));
    EXPECT_EQ(LocalizedOui(), QStringLiteral("Yes"));
    LoadLocalizedBooleans();
    LoadLocalizedYesNo();
    EXPECT_EQ(LocalizedTrue(), QStringLiteral("True"));
}

} // namespace

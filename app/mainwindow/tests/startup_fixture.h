/*
 * Each test gets a temporary directory, and the process-wide state a start reads is pointed at it:
 * environment variables, version and language globals, folder table, dialog hooks. SetUp builds
 * the installation tree first, then writes the machine hive that names its folders. Hooked dialogs
 * append what they were asked to lists and take their answers from fields, so a test sets the
 * fields, runs the start, then checks the lists and the user's hive. TearDown removes the hooks
 * and puts HOME back.
 */
#pragma once
// A private registry, home folder and installation for start-up tests: the
// installation's registry (local machine) names a configuration folder that
// holds the required files; the user's hive starts empty. The program's
// dialogs are replaced by recorded answers.
#include "helpers/language_module.h"
#include "helpers/program_identity.h"
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "services/folders.h"
#include "mainwindow/startup_configuration.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer::test_support {

// Ends in the same 5.16 that SetUp assigns to VersionKey; the two change together.
inline const QString kVersionKey = QStringLiteral("Software\\Lumet\\pravelo\\5.16");

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        // Symbolic links in the temporary path are resolved here, so paths built from root compare
        // equal to resolved ones.
        root = QDir(m_dir.path()).canonicalPath();
        qputenv("FERLAN_REGISTRY_DIR", (root + QStringLiteral("/registry")).toLocal8Bit());
        // Read before the next line overwrites it; TearDown restores this value.
        m_home = qgetenv("HOME");
        qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        QDir().mkpath(root + QStringLiteral("/home"));
        QDir().mkpath(root + QStringLiteral("/registry"));
        // The trailing slash matters: subfolder and file names are appended directly, here and in
        // writeInstallation.
        install = root + QStringLiteral("/share/ferlan/");
        for (const char* sub : {"Config", "Base", "Folios", "Logos", "Schemas", "Demos"})
            QDir().mkpath(install + QLatin1String(sub));
        // These files are created empty, so they offer their presence but no content.
        for (const char* file :
             {"Pravelo.fbt", "Pravelo.bib", "Normes.nrm", "PROTECT.NCO", "PROTECT.PTC", "MONNAIES.DAT", "Pravelo.sty"})
            touch(install + QStringLiteral("Config/") + QLatin1String(file));
        // The settings file and the cable catalogue are read at the first showing: the shipped ones.
        copyShippedConfig(install + QStringLiteral("Config/"));
        touch(install + QStringLiteral("Base/PraveloDB.inf"));
        touch(install + QStringLiteral("Demos/Exemple.afr"));
        ProgramVersion = QStringLiteral("5.16.0.21");
        VersionKey = QStringLiteral("5.16");
        ProductKey = ProductRegKey;
        AppLanguage = QStringLiteral("FRA");
        EditionCode.clear();
        RestoreUserLanguageFallback();
        // Every dialog answers "cancel"; the folder chooser picks nothing.
        StartupUi().chooseDataFolder = [this](const QString& key, QString& folder) {
            // The key is recorded before the answer is decided, so a cancelled choice is listed
            // too.
            chooserKeys << key;
            // The field is read at the call, not in SetUp: a test can set chosenFolder later.
            // While it is empty, `folder` is left untouched.
            if (chosenFolder.isEmpty())
                return false;
            folder = chosenFolder;
            return true;
        };
        StartupUi().restoreCfgDialog = [this] { return dialogChoice; };
        StartupUi().information = [this](const QString& text) { informations << text; };
        StartupUi().choixRepDialog = [this](const QString& key, const QString&) {
            choixRepKeys << key;
            return choixRepChoice;
        };
        platform::DialogTestHook::reset();
        answerDialogsWith(platform::DialogAnswer{}.result);
        // Needs `install` and FERLAN_REGISTRY_DIR already set, since it writes paths built from
        // the first into the hive the second locates.
        writeInstallation();
        // The folder table outlives a test, so it is replaced to drop the previous test's paths.
        Folders() = TFolders();
        // A start an earlier test stopped, or whose window failed, must not
        // stop this one's window.
        ResetFatalQuitFlag();
        StartupCode = 0;
    }
    void TearDown() override
    {
        // The handlers capture this fixture, so they must go before it is destroyed.
        platform::DialogTestHook::reset();
        ResetStartupUi();
        qunsetenv("FERLAN_REGISTRY_DIR");
        qputenv("HOME", m_home);
    }

    static void touch(const QString& path)
    {
        // Opening with WriteOnly alone truncates: an existing file is emptied. The parent folder
        // must exist already.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
    // The shipped settings file and cable catalogue, copied into a configuration folder.
    static void copyShippedConfig(const QString& folder)
    {
        for (const char* file : {"Pravelo.wpa", "Pravelo.cdb"}) {
            // QFile::copy refuses to overwrite, so an existing target would make the copy fail.
            QFile::remove(folder + QLatin1String(file));
            ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/") + QLatin1String(file),
                                    folder + QLatin1String(file)))
                << file;
        }
    }

    void writeInstallation()
    {
        platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(lm.OpenKey(kVersionKey, true));
        lm.WriteString(QStringLiteral("ResetUsersKeys"), QStringLiteral("True"));
        ASSERT_TRUE(lm.OpenKey(kVersionKey + QStringLiteral("\\Options"), true));
        lm.WriteString(QStringLiteral("AFR"), QString());
        lm.WriteInteger(QStringLiteral("ClrSelColler"), 0x123456);
        ASSERT_TRUE(lm.OpenKey(kVersionKey + QStringLiteral("\\Options\\Themes\\EC"), true));
        lm.WriteInteger(QStringLiteral("ClrConforme"), 0x010203);
        ASSERT_TRUE(lm.OpenKey(kVersionKey + QStringLiteral("\\Dialogs\\SysInfoForm"), true));
        lm.WriteInteger(QStringLiteral("Width"), 640);
        // The folder values sit under the language's subkey, the same FRA that SetUp puts in
        // AppLanguage.
        ASSERT_TRUE(lm.OpenKey(kVersionKey + QStringLiteral("\\FRA"), true));
        lm.WriteString(QStringLiteral("CFG"), install + QStringLiteral("Config/"));
        lm.WriteString(QStringLiteral("BASE"), install + QStringLiteral("Base/"));
        lm.WriteString(QStringLiteral("FOLIOS"), install + QStringLiteral("Folios/"));
        lm.WriteString(QStringLiteral("LABELS"), install + QStringLiteral("Logos/"));
        lm.WriteString(QStringLiteral("ORVOSCHEMA"), install + QStringLiteral("Schemas/"));
        lm.WriteString(QStringLiteral("DefaultNorme"), QStringLiteral("C1510002"));
    }

    // Returns any value as text for easy comparison: integers in decimal, so a stored 0x010203
    // reads "66051".
    QString userValue(const QString& key, const QString& name) const
    {
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        if (!cu.OpenKeyReadOnly(key) || !cu.ValueExists(name))
            return QStringLiteral("<none>");
        if (cu.GetDataType(name) == platform::TRegDataType::rdInteger)
            return QString::number(cu.ReadInteger(name));
        if (cu.GetDataType(name) == platform::TRegDataType::rdBinary)
            return QStringLiteral("<binary>");
        return cu.ReadString(name);
    }
    void setUserValue(const QString& key, const QString& name, const QString& value)
    {
        platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
        ASSERT_TRUE(cu.OpenKey(key, true));
        cu.WriteString(name, value);
    }
    // Every dialog from now on answered `result`, its instruction and its
    // text kept in `dialogs`.
    void answerDialogsWith(int result)
    {
        // `result` is captured by value, so the caller's variable may go away. `dialogs` is
        // appended to, never cleared here; a test that counts only later dialogs clears it first.
        platform::DialogTestHook::setHandler([this, result](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{result, std::nullopt, QString()};
        });
    }
    // The same with the answer `result` holds when each dialog shows.
    void answerDialogsFrom(const int& result)
    {
        // The reference is captured: the variable must live as long as a dialog can show. Setting
        // it to 2, then to 1 between two dialogs, answers 2 and then 1.
        platform::DialogTestHook::setHandler([this, &result](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{result, std::nullopt, QString()};
        });
    }
    // A temporary would be gone when the dialog shows: constant answers take answerDialogsWith.
    void answerDialogsFrom(const int&& result) = delete;
    // Raw bytes, for comparing the hive before and after a step; a file that cannot be opened
    // gives an empty array.
    QByteArray userHive() const
    {
        QFile f(platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Only the path is built; SetUp creates the home folder but not this one.
    QString documents() const { return root + QStringLiteral("/home/Documents/Pravelo/"); }

    // Deleted with the fixture object, after TearDown has run.
    QTemporaryDir m_dir;
    QByteArray m_home;
    QString root;
    QString install;
    QString chosenFolder;
    int dialogChoice = 2;
    QStringList chooserKeys;
    // The folder dialog's answer: 0 cancel, 1 restore, 2 choose.
    int choixRepChoice = 0;
    QStringList choixRepKeys;
    QStringList informations;
    QStringList dialogs;
};

} // namespace fer::test_support

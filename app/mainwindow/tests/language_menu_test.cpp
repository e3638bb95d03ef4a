// The list of interface languages: available and configured languages, by
// name, the running one checked.
#include "mainwindow/language_menu.h"
#include "settings/language_table.h"

#include "platform/files/open_file.h"
#include "platform/registry/registry.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

// Row 0 is never offered.
const TLanguageList kTable = {
    {QStringLiteral("Afrikaans (South Africa)"), 0x0436, QStringLiteral("AFK")},
    {QStringLiteral("English (United States)"), 0x0409, QStringLiteral("ENU")},
    {QStringLiteral("English (United Kingdom)"), 0x0809, QStringLiteral("ENG")},
    {QStringLiteral("French (France)"), 0x040C, QStringLiteral("FRA")},
    {QStringLiteral("French (Belgium)"), 0x080C, QStringLiteral("FRB")},
    {QStringLiteral("German (Germany)"), 0x0407, QStringLiteral("DEU")},
};

// Reduces a menu to its names, in menu order, for comparison.
QStringList names(const TLanguageMenu& m)
{
    QStringList out;
    for (const TLanguageMenuEntry& e : m.entries)
        out << e.name;
    return out;
}

// The menu joins three inputs: available languages by code, configured ones by name, and the table
// that links the two. A language must be in both lists to be offered.
TEST(LanguageMenu, ListsTheAvailableLanguagesThatAreConfigured)
{
    struct Case {
        const char* what;
        QStringList available;
        QStringList known;
        QString current;
        QStringList expected;
        int selected;
        int lcidErrone;
    };
    const QString fr = QStringLiteral("French (France)");
    const QString de = QStringLiteral("German (Germany)");
    const QString enGB = QStringLiteral("English (United Kingdom)");
    const QString enUS = QStringLiteral("English (United States)");
    // In the two-letter case "EN" matches both ENG and ENU, and "fra" finds FRA whatever its case.
    // French sorts after the two English names, hence index 2.
    const Case cases[] = {
        {"the built-in language only", {"FRA"}, {fr}, "FRA", {fr}, 0, 0x040C},
        {"sorted by name, the running one checked", {"DEU", "FRA"}, {fr, de}, "DEU", {fr, de}, 1, 0x0407},
        {"a language without settings is left out", {"DEU", "FRA"}, {fr}, "FRA", {fr}, 0, 0x040C},
        {"two letters stand for every language they start", {"EN", "FRA"}, {enGB, enUS, fr}, "fra",
         {enGB, enUS, fr}, 2, 0x040C},
        {"the first row of the table is never offered", {"AFK", "FRA"}, {fr, "Afrikaans (South Africa)"}, "FRA",
         {fr}, 0, 0x040C},
        {"the running language unconfigured: nothing checked", {"DEU", "FRA"}, {fr}, "DEU", {fr}, -1, 0x0407},
        {"an unknown extension adds nothing", {"XYZ", "FRA"}, {fr}, "FRA", {fr}, 0, 0x040C},
    };
    for (const Case& c : cases) {
        const TLanguageMenu m = BuildLanguageMenu(c.available, kTable, c.known, c.current);
        EXPECT_EQ(names(m), c.expected) << c.what;
        EXPECT_EQ(m.selected, c.selected) << c.what;
        // The language identifier follows the running language even when it is not in the menu:
        // with DEU unconfigured nothing is selected, yet 0x0407 is reported.
        EXPECT_EQ(m.lcidErrone, c.lcidErrone) << c.what;
        for (const TLanguageMenuEntry& e : m.entries)
            EXPECT_FALSE(e.chooseCountry) << c.what;
    }
}

TEST(LanguageMenu, ATableWithoutAPlaceholderRowOffersItsFirstRow)
{
    const TLanguageList system = {{QStringLiteral("French (France)"), 0x040C, QStringLiteral("FRA")},
                                  {QStringLiteral("German (Germany)"), 0x0407, QStringLiteral("DEU")}};
    const QStringList known = {QStringLiteral("French (France)"), QStringLiteral("German (Germany)")};
    // By default row 0 is taken for a placeholder and skipped. French stands there in this table,
    // so the menu comes out empty although the language is available and configured.
    EXPECT_TRUE(BuildLanguageMenu({QStringLiteral("FRA")}, system, known, QStringLiteral("FRA")).entries.isEmpty());
    // The last argument is the first row to offer; 0 brings French back.
    const TLanguageMenu m = BuildLanguageMenu({QStringLiteral("FRA")}, system, known, QStringLiteral("FRA"), 0);
    EXPECT_EQ(names(m), QStringList{QStringLiteral("French (France)")});
    EXPECT_EQ(m.selected, 0);
}

TEST(LanguageMenu, KeepsTheFirstTwentyEntriesInSortedOrder)
{
    // This row only fills the skipped position, so that "Langue A" sits in row 1 and can be
    // offered.
    TLanguageList table{{QStringLiteral("Row zero"), 1, QStringLiteral("ZZZ")}};
    QStringList available, known;
    // Makes 25 languages, LA to LY, five more than the menu holds.
    for (int i = 0; i < 25; ++i) {
        const QString ext = QStringLiteral("L%1").arg(QChar(QLatin1Char('A' + i)));
        const QString name = QStringLiteral("Langue %1").arg(QChar(QLatin1Char('A' + i)));
        table.append({name, 100 + i, ext});
        available << ext;
        known << name;
    }
    const TLanguageMenu m = BuildLanguageMenu(available, table, known, QStringLiteral("LY"));
    // The limit is applied after sorting: of A to Y, the twenty names A to T stay.
    ASSERT_EQ(m.entries.size(), TLanguageMenu::kMaxEntries);
    EXPECT_EQ(m.entries.first().name, QStringLiteral("Langue A"));
    EXPECT_EQ(m.entries.last().name, QStringLiteral("Langue T"));
    // The running language dropped out of the list: nothing is checked.
    EXPECT_EQ(m.selected, -1);
    // LY is the last one made, with i = 24, so its identifier is 124. It is still reported
    // although its entry was cut.
    EXPECT_EQ(m.lcidErrone, 100 + 24);
}

TEST(LanguageMenu, AvailableLanguagesAreTheBuiltInOneAndTheTranslationFiles)
{
    QTemporaryDir dir;
    // The ASSERT leaves only this lambda, not the test, so a file that cannot be written shows up
    // again in the comparison of the lists. The file is closed when the lambda ends, before
    // anything reads it.
    const auto write = [&](const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    const QByteArray qm = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") + QByteArray(8, '\0');
    write("Pravelo", "program");
    write("Pravelo.DEU", qm);
    write("Pravelo.eng", qm);
    write("Pravelo.FRA", qm);
    write("Pravelo.txt", "not a translation");
    // Has a language's extension but not the leading bytes of the others, so it must be left out:
    // the content counts, not the name alone.
    write("Pravelo.ITA", "not a translation either");
    write("Gradimo.ESP", qm);
    // The order ignores case, "eng" keeps the case of its file, and FRA appears once although it
    // is both built in and present as a file. The file named after another program is not picked
    // up.
    EXPECT_EQ(GetLanguesDisponibles(dir.filePath(QStringLiteral("Pravelo"))),
              (QStringList{QStringLiteral("DEU"), QStringLiteral("eng"), QStringLiteral("FRA")}));
    // A folder that does not exist is no error; the built-in language remains.
    EXPECT_EQ(GetLanguesDisponibles(dir.filePath(QStringLiteral("Absent/Pravelo"))),
              QStringList{QStringLiteral("FRA")});
}

TEST(LanguageMenu, AFolderUnderAModulesNameIsRefusedAndNamedNotTaken)
{
    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("Pravelo")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The name fits the pattern of a module, but it belongs to a folder, which cannot be read as a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Pravelo.start")));
    QStringList refused;
    platform::SetRefusedReadHandler([&](const QString& path, const QString& why) { refused << path + " : " + why; });
    const QStringList languages = GetLanguesDisponibles(dir.filePath(QStringLiteral("Pravelo")));
    // The handler captures `refused` by reference, so it is removed before that list goes out of
    // scope.
    platform::SetRefusedReadHandler({});
    EXPECT_EQ(languages, QStringList{QStringLiteral("FRA")});
    // The refusal reports the full path and the reason, exactly once.
    EXPECT_EQ(refused, QStringList{dir.filePath(QStringLiteral("Pravelo.start")) + " : c'est un dossier"});
}

TEST(LanguageMenu, ConfiguredNamesSkipAFailingRow)
{
    const QList<TLanguageRow> rows = {{0x040C, QStringLiteral("FRA")},
                                      {0x0407, QStringLiteral("BAD")},
                                      {0x0809, QStringLiteral("ENG")},
                                      {0x0409, QStringLiteral("ENU")}};
    QStringList failures;
    // Turns rows of codes into names by asking a callback about each code. The names keep the
    // order of the rows, French before English here; no sorting takes place at this step.
    const QStringList known = ConfiguredLanguageNames(
        rows,
        [](const QString& code) {
            // A throw stands for a row whose settings cannot be read. Its message goes to the
            // failure callback and the rows after it are still examined.
            if (code == QLatin1String("BAD"))
                throw std::runtime_error("row");
            // A plain refusal drops ENU without a message, unlike the failing row.
            return code != QLatin1String("ENU");
        },
        [&](const QString& message) { failures << message; }, kTable);
    EXPECT_EQ(known, (QStringList{QStringLiteral("French (France)"), QStringLiteral("English (United Kingdom)")}));
    EXPECT_EQ(failures, QStringList{QStringLiteral("row")});
}

TEST(LanguageMenu, ALanguageIsConfiguredByItsMachineKeyOrItsUsersValidFolders)
{
    platform::test_support::app();
    QTemporaryDir dir;
    // Sends the registry to a temporary folder, so the keys written below do not reach the user's
    // settings. It is declared after `dir`, so it is undone before the folder is deleted.
    platform::test_support::ScopedEnv env("FERLAN_REGISTRY_DIR", dir.filePath(QStringLiteral("reg")).toLocal8Bit());
    const QString version = QStringLiteral("Software\\Lumet\\pravelo\\5.16");
    // The closing slash is needed, since file names are appended directly to both folders.
    const QString cfg = dir.filePath(QStringLiteral("cfg/"));
    const QString base = dir.filePath(QStringLiteral("base/"));
    QDir().mkpath(cfg);
    QDir().mkpath(base);
    // The temporary object creates an empty file and closes it at the end of the statement.
    QFile(cfg + QStringLiteral("Pravelo.fbt")).open(QIODevice::WriteOnly);
    // Replaces the real check of the database by one on the file's name, so the empty file passes.
    const auto fbtValid = [](const QString& file) { return file.endsWith(QLatin1String("Pravelo.fbt")); };

    platform::TRegistry machine(platform::HKEY::HKEY_LOCAL_MACHINE);
    // For the machine the key alone is enough: no value is written under DEU, yet it counts as
    // configured.
    ASSERT_TRUE(machine.OpenKey(version + QStringLiteral("\\DEU"), true));
    machine.CloseKey();
    platform::TRegistry user(platform::HKEY::HKEY_CURRENT_USER);
    ASSERT_TRUE(user.OpenKey(version + QStringLiteral("\\FRA"), true));
    // A user's key is not enough by itself. Both folders it names are checked, CFG for the
    // database and BASE for its marker file.
    user.WriteString(QStringLiteral("CFG"), cfg);
    user.WriteString(QStringLiteral("BASE"), base);
    user.CloseKey();

    EXPECT_TRUE(IsLanguageConfigured(version, QStringLiteral("DEU"), fbtValid));
    EXPECT_FALSE(IsLanguageConfigured(version, QStringLiteral("ITA"), fbtValid));
    // An empty code is refused, even though the version key above the two languages exists.
    EXPECT_FALSE(IsLanguageConfigured(version, QString(), fbtValid));
    // The base folder lacks its marker.
    EXPECT_FALSE(IsLanguageConfigured(version, QStringLiteral("FRA"), fbtValid));
    // Adding the marker is the only change since the check above, so it alone turns the answer to
    // true. The lower-case code finds the same key.
    QFile(base + QStringLiteral("PraveloDB.inf")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(IsLanguageConfigured(version, QStringLiteral("fra"), fbtValid));
    // A field-label database the data module refuses.
    EXPECT_FALSE(IsLanguageConfigured(version, QStringLiteral("FRA"), [](const QString&) { return false; }));
}

} // namespace

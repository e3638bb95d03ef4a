/*
 * Tests Gradimo from its stored settings and command line up to its window, its device sheets and
 * the staged program itself. The window tests write a small catalogue into a temporary folder,
 * open the form on it with chosen stored values, and read back the widgets and what closing has
 * stored. Settings and language are shared by the whole process, so tests that need a clean start
 * delete the keys or clear the language first. The last test runs the installed binary as a
 * separate process with its own settings folder.
 */
#include "catalogue_fixture.h"
#include "device_sheet_texts.h"
#include "gradimo_start.h"
#include "selectivity_form.h"

#include "helpers/language_module.h"
#include "platform/testing/test_application.h"
#include "platform/testing/interface_font.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstring>

using namespace gradimo;
using namespace gradimo::testing;

// The machine's key counts only while the user has none. The test goes through the three states in
// order: no key, the machine's alone, then both, where the user's wins.
TEST(GradimoStart, DataBaseKeyOfTheUserElseOfTheMachine)
{
    // No key under either root (a window closed earlier in this process wrote the user's).
    for (platform::HKEY root : {platform::HKEY::HKEY_CURRENT_USER, platform::HKEY::HKEY_LOCAL_MACHINE})
        platform::TRegistry(root).DeleteKey(kGradimoKey);
    EXPECT_FALSE(ReadDataBaseKey().has_value());
    {
        platform::TRegistry machine(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(kGradimoKey, true));
        // The quotes are part of the stored value; reading must take them off, as the expected
        // folder below shows.
        machine.WriteString("DataBase", "\"/opt/ferlan/Base\"");
        machine.WriteInteger("CmbxTypeAmont_ItemIndex", 3);
    }
    ASSERT_TRUE(ReadDataBaseKey().has_value());
    EXPECT_EQ(*ReadDataBaseKey(), platform::HKEY::HKEY_LOCAL_MACHINE);
    // The values found under the machine's root are written under the user's.
    TGradimoStored stored = ReadStoredValues(platform::HKEY::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(stored.dataBase, QString("/opt/ferlan/Base"));
    EXPECT_EQ(stored.choices.typeAmont, 3);
    // Neither value was written to the key, so both come back as the defaults of TStoredChoices.
    EXPECT_EQ(stored.choices.refAmontIndex, -1);
    EXPECT_TRUE(stored.choices.ficheModale);
    // No root is passed: the values go under the user's key, which hides the machine's from then
    // on although that one still exists.
    ASSERT_TRUE(WriteStoredValues(stored));
    EXPECT_EQ(*ReadDataBaseKey(), platform::HKEY::HKEY_CURRENT_USER);
    EXPECT_EQ(ReadStoredValues(platform::HKEY::HKEY_CURRENT_USER).choices.typeAmont, 3);
}

// The text is read with a point whatever the locale, and a word such as "seize" gives 0 instead of
// an error, which leaves the other rating usable.
TEST(GradimoStart, StoredRatingsUseAPointAndAreZeroWhenNoNumber)
{
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey(kGradimoKey, true));
    reg.WriteString("DataBase", "/base");
    reg.WriteString("CmbxCalibreAmont_Value", "63.5");
    reg.WriteString("CmbxCalibreAval_Value", "seize");
    const TGradimoStored s = ReadStoredValues(platform::HKEY::HKEY_CURRENT_USER);
    EXPECT_DOUBLE_EQ(s.choices.cal1, 63.5);
    EXPECT_DOUBLE_EQ(s.choices.cal2, 0);
}

TEST(GradimoStart, CommandLineSwitches)
{
    QTemporaryDir tmp;
    // Switch letters are accepted in either case, here "/a" and "/B". The caption suffix is put in
    // upper case, the folder is not.
    const TGradimoStart a = ReadCommandLine({"/a=Pravelo", "/B=" + tmp.path(), "/LC=1250"});
    EXPECT_EQ(GradimoCaption(a.captionSuffix), QString("Association et sélectivité[PRAVELO]"));
    EXPECT_EQ(a.baseFolder, tmp.path()); // the folder keeps its letter case
    EXPECT_TRUE(a.baseFromSwitch);
    EXPECT_DOUBLE_EQ(a.ratingLimit, 1250);
    // A folder that does not exist is dropped while reading, so the flag stays false as if the
    // switch had not been given.
    const TGradimoStart missing = ReadCommandLine({"/B=" + tmp.path() + "/absent"});
    EXPECT_TRUE(missing.baseFolder.isEmpty());
    EXPECT_FALSE(missing.baseFromSwitch);
    // A value that is no number ends the reading: "/LC" after it is not read.
    const TGradimoStart bad = ReadCommandLine({"/A=x", "/W=abc", "/LC=100"});
    // What was read before the bad value is kept; the limit stays 0, meaning none given.
    EXPECT_EQ(bad.captionSuffix, QString("X"));
    EXPECT_DOUBLE_EQ(bad.ratingLimit, 0);
    EXPECT_EQ(GradimoCaption(QString()), QString("Association et sélectivité"));
    // 0 stands for no limit: two zeros give the largest int, the same value as the model's
    // default, and a single 0 gives way to the other limit.
    EXPECT_DOUBLE_EQ(EffectiveRatingLimit(0, 0), 2147483647.0);
    EXPECT_DOUBLE_EQ(EffectiveRatingLimit(0, 400), 400);
    EXPECT_DOUBLE_EQ(EffectiveRatingLimit(100, 400), 100);
}

TEST(GradimoSheets, SwitchLinesAndCodes)
{
    const QLocale fr(QLocale::French, QLocale::France);
    fer::TTypInter sw;
    std::memset(static_cast<void*>(&sw), 0, sizeof sw);
    sw.Calibre = 125;
    // Entries count from 1: entry 1 is the 60V line and entry 3 the 240V line. A 255 leaves the
    // line blank after "= ", whereas the untouched entry 2, being 0, ends at the "=" itself.
    sw.Icm.set(1, 255);
    sw.Icm.set(3, 2.5);
    // No TIcw entry is set yet, but one line for 1 s is still given: 1,500kA is 12 times the 125 A
    // of Calibre.
    EXPECT_EQ(SwitchIcwLines(sw, fr), QStringList({"t = 1\"     I = 1,500kA"}));
    const QStringList icm = SwitchIcmLines(sw, fr);
    EXPECT_EQ(icm.value(0), QString("    60V = "));
    EXPECT_EQ(icm.value(1), QString("  133V ="));
    EXPECT_EQ(icm.value(2), QString("  240V = 2,5kA"));
    sw.TIcw.set(1, {1.0f, 6.0f});
    sw.TIcw.set(2, {0.0f, 9.0f}); // no time: left out
    sw.TIcw.set(3, {3.0f, 4.5f});
    // Numbers are given after the skipping, so entry 3 becomes t2. The line worked out from
    // Calibre is gone once real entries exist.
    EXPECT_EQ(SwitchIcwLines(sw, fr), QStringList({"t1 = 1\"     I1 = 6,000kA", "t2 = 3\"     I2 = 4,500kA"}));

    EXPECT_EQ(ManufacturerCodeText(0), QString("User"));
    EXPECT_EQ(ManufacturerCodeText(33), QString("ALB"));
    // 33 is the last code accepted; the next one throws instead of giving an empty text.
    EXPECT_THROW(ManufacturerCodeText(34), std::out_of_range);
    const struct {
        int code;
        const char* name;
    } units[] = {{2, "Courbe C"},           {200, "Magnétique seul "},        {202, "Magnétique seul"},
                 {300, "Electronique"},     {345, ""},                        {384, "Electronique moteur"},
                 {396, "Electronique sélectif"}, {351, "Magnéto-thermique générateur"}, {398, ""}, {50, ""}};
    // Unlike the manufacturer codes, a trip unit code without a name (345, 398, 50) gives an empty
    // text and does not throw. The blank at the end of the name for 200 is part of the expected
    // text.
    for (const auto& u : units)
        EXPECT_EQ(TripUnitName(u.code), QString::fromUtf8(u.name)) << u.code;
}

TEST(GradimoSheets, BreakerSheetShowsArcDetectionOnlyWhenPresent)
{
    const QLocale fr(QLocale::French, QLocale::France);
    fer::TTypDIS r = MakeBreaker({"MC63", 2, 63}, 1);
    r.Declencheur = 2;
    // Captures the record by reference and builds the sheet anew at each call, so a change of AFD
    // between two calls is seen.
    auto hasArc = [&] {
        for (const TSheetGroup& g : BreakerFiche(r, fr))
            for (const auto& f : g.fields)
                if (f.first == QString("Détection d'arcs"))
                    return true;
        return false;
    };
    EXPECT_FALSE(hasArc());
    r.AFD = 2;
    EXPECT_TRUE(hasArc());
    r.Technologie = 9; // beyond the list
    EXPECT_THROW(BreakerFiche(r, fr), std::out_of_range);
    // The fields are checked by position: one inserted before them shifts every index below.
    const auto info = InformationFields(Header(10, "ORVO", "2026", 1), "Modul.dmi", 2, 1, false, fr);
    EXPECT_EQ(info[2].second, QString("Modul.dmd"));
    EXPECT_EQ(info[6].second, QString("ORVO"));
    EXPECT_EQ(info[7].second, QString("Tarnel"));
    // The header's 46023 days counted from 30/12/1899, in the French short format.
    EXPECT_EQ(info[8].second, QString("01/01/2026"));
}

TEST(GradimoWindow, OpensOnAssociationAndShowsTheChosenFunction)
{
    platform::test_support::app();
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/";
    WriteCatalogue(base + "Modul.dmi", Header(10, "ORVO", "2026"),
                   Breakers({{"MC40", 2, 40, 0, 8}, {"MC63", 2, 63, 0, 9}}));
    // With no items the file is empty, whatever the item size.
    WriteTable(base + "GradimoDB.inf", 12, {});
    TGradimoStart start = ReadCommandLine({"/A=Pravelo", "/B=" + tmp.path()});
    TGradimoStored stored;
    stored.choices.typeAmont = kModularC;
    stored.choices.typeAval = kModularC;
    // cal1 is the upstream rating and cal2 the downstream one, so MC63 stands above MC40.
    stored.choices.cal1 = 63;
    stored.choices.cal2 = 40;
    // Not one of the four TFunction values, and the window must still open on association.
    stored.choices.selectedFunction = 11;
    stored.choices.ficheModale = false;
    TFrmSelectivite form(start, stored);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.windowTitle(), QString("Association et sélectivité[PRAVELO]"));
    EXPECT_EQ(form.Model().Function(), kAssociation);
    auto* memo = form.findChild<QPlainTextEdit*>("MmResultat");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), QString("Table d'association inexistante"));
    auto groups = form.findChildren<QButtonGroup*>();
    ASSERT_FALSE(groups.isEmpty());
    // The function buttons are taken to be the form's first button group, with the TFunction
    // values as their ids.
    groups.first()->button(kSelectivity)->click();
    // Without a table the memo still gives a calculated limit: 315 A is 5 times the upstream 63 A.
    EXPECT_EQ(memo->toPlainText(),
              QString("Table de sélectivité inexistante\nPour information, limite calculée: 315 A"));

    // The sheet of the same device is shown again, not rebuilt.
    form.ShowSheet(true);
    QDialog* first = form.findChild<QDialog*>("FDisjoncteur");
    ASSERT_NE(first, nullptr);
    first->hide();
    form.ShowSheet(true);
    EXPECT_EQ(form.findChild<QDialog*>("FDisjoncteur"), first);
    EXPECT_TRUE(first->isVisible());

    // A folder without marker file is refused; the base stays.
    QTemporaryDir other;
    // The refusal opens a modal box that would block the test. The timer is queued beforehand, so
    // it fires inside the box's own event loop and closes it.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    EXPECT_FALSE(form.ChangeBaseFolder(other.path()));
    EXPECT_EQ(form.Model().BaseFolder(), base);
    form.close();
    // Closing the form writes its values under the user's key. The folder is stored with the "/"
    // added by the model, hence base and not tmp.path().
    EXPECT_EQ(ReadStoredValues(platform::HKEY::HKEY_CURRENT_USER).dataBase, base);
}

TEST(GradimoStart, LanguageCodesTakeTheProgramsForms)
{
    // Two-letter codes are mapped in either case; three-letter codes and unknown ones such as "XY"
    // pass through unchanged. Note that "fr" gives FRB while "fra" gives FRA.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "FRB"}, {"DE", "DEU"}, {"en", "ENG"}, {"ES", "ESP"}, {"it", "ITA"}, {"NL", "NLD"},
        {"pt", "PTG"}, {"fra", "FRA"}, {"ENU", "ENU"}, {"XY", "XY"}, {"", ""}};
    for (const auto& [given, taken] : cases)
        EXPECT_EQ(NormalizeLanguageCode(QString::fromLatin1(given)), QString::fromLatin1(taken)) << given;
}

// Pravelo's language change stores the language under Gradimo's program file,
// its real path: the language Gradimo takes at its next start.
TEST(GradimoStart, TheLanguageStoredForItsProgramFileIsTheOneItTakes)
{
    platform::test_support::app();
    fer::ClearLocaleOverrides();
    fer::SaveLocaleOverride(QStringLiteral("DEU"),
                            QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(SelectLanguage(), QString("DEU"));
    // The chosen language holds for the whole process; it is undone here so that later tests do
    // not inherit German.
    fer::ClearLocaleOverrides();
    fer::RestoreUserLanguageFallback();
    fer::SetResourceInstance(nullptr);
}

TEST(GradimoStart, WithoutAStoredLanguageFrenchIsWrittenForTheUser)
{
    platform::test_support::app();
    fer::ClearLocaleOverrides();
    // A language left by an earlier test would make the French default below untestable.
    ASSERT_TRUE(fer::StoredLocaleOverride().isEmpty());
    EXPECT_EQ(SelectLanguage(), QString("FRA"));
    // SelectLanguage does not just return the default, it also stores it.
    EXPECT_EQ(fer::StoredLocaleOverride(), QString("FRA"));
    // A two-letter code stored by hand takes the program's form.
    fer::SaveLocaleOverride(QStringLiteral("en"));
    EXPECT_EQ(SelectLanguage(), QString("ENG"));
    fer::ClearLocaleOverrides();
    fer::RestoreUserLanguageFallback();
    fer::SetResourceInstance(nullptr);
}

TEST(GradimoWindow, ThePlaceTheContextMenuAndThePictureOfEachFunction)
{
    platform::test_support::app();
    // Measured in the program's interface face, not the machine's default.
    const platform::test_support::InterfaceFontScope face;
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/";
    WriteCatalogue(base + "Modul.dmi", Header(10, "ORVO", "2026"),
                   Breakers({{"MC40", 2, 40, 0, 8}, {"MC63", 2, 63, 0, 9}}));
    WriteTable(base + "GradimoDB.inf", 12, {});
    const TGradimoStart start = ReadCommandLine({"/B=" + tmp.path()});
    TGradimoStored stored;
    // Declared outside the block: the first window is destroyed before the second opens, yet its
    // placement can still be compared.
    QByteArray place;
    {
        TFrmSelectivite form(start, stored);
        form.show();
        QApplication::processEvents();
        form.move(40, 30);
        QApplication::processEvents();
        // The context menu's entries, in their order; the hints start off.
        QStringList entries;
        for (QAction* a : form.actions())
            if (!a->isSeparator())
                entries << a->text();
        EXPECT_EQ(entries, QStringList({"A propos ...", "Bulles d'aide", "Afficher une fiche matériel",
                                        "Afficher deux fiches matériel", "Quitter"}));
        EXPECT_FALSE(form.HintsShown());
        // Two sheets at once is kept for the next run.
        form.SetOneSheetAtATime(false);
        // Each function has its own picture.
        auto* picture = form.findChild<QLabel*>("Image1");
        ASSERT_NE(picture, nullptr);
        auto groups = form.findChildren<QButtonGroup*>();
        ASSERT_FALSE(groups.isEmpty());
        QList<QImage> pictures;
        for (int f : {kAssociation, kCoordination, kSelectivity, kReinforced}) {
            groups.first()->button(f)->click();
            ASSERT_FALSE(picture->pixmap().isNull()) << f;
            pictures << picture->pixmap().toImage();
        }
        // Compares each pair once, six for four pictures. QImage compares pixels, so two copies of
        // one picture would be caught.
        for (int i = 0; i < pictures.size(); ++i)
            for (int j = i + 1; j < pictures.size(); ++j)
                EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
        form.close();
        place = form.StoredValues().placement;
    }
    const TGradimoStored again = ReadStoredValues(platform::HKEY::HKEY_CURRENT_USER);
    // Two empty placements would also be equal, so the comparison below proves nothing without
    // this check.
    EXPECT_FALSE(again.placement.isEmpty());
    EXPECT_EQ(again.placement, place);
    // SetOneSheetAtATime(false) comes back as ficheModale being off.
    EXPECT_FALSE(again.choices.ficheModale);
    TFrmSelectivite reopened(start, again);
    reopened.show();
    QApplication::processEvents();
    EXPECT_EQ(reopened.saveGeometry(), place);
}

// The start: the settings' base folder, else the command line's; without
// either the program says why.
TEST(GradimoStart, StartsFromTheSettingsOrTheCommandLineElseSaysWhy)
{
    // Windows closed by earlier tests have written the user's key, which would supply a base
    // folder here.
    for (platform::HKEY root : {platform::HKEY::HKEY_CURRENT_USER, platform::HKEY::HKEY_LOCAL_MACHINE})
        platform::TRegistry(root).DeleteKey(kGradimoKey);
    QTemporaryDir base;
    QString why;
    // "/A=" only sets the caption, so no base folder is known from either source.
    EXPECT_FALSE(StartRoot(ReadCommandLine({"/A=PRAVELO"}), &why).has_value());
    EXPECT_TRUE(why.contains(QStringLiteral("le dossier des catalogues n'est pas connu"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("/B="))) << why.toStdString();
    // A folder that does not exist is no base folder.
    EXPECT_FALSE(StartRoot(ReadCommandLine({"/B=" + base.filePath("absent")})).has_value());
    // Neither root holds a key at this point; a folder from the command line alone gives the
    // user's root.
    EXPECT_EQ(StartRoot(ReadCommandLine({"/A=PRAVELO", "/B=" + base.path()})), platform::HKEY::HKEY_CURRENT_USER);
    {
        platform::TRegistry machine(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey(kGradimoKey, true));
        machine.WriteString("DataBase", base.path());
    }
    EXPECT_EQ(StartRoot(ReadCommandLine({})), platform::HKEY::HKEY_LOCAL_MACHINE);
}

namespace {

// The staged program, started as a user starts it: its own settings folder
// holding the installation's settings (or none), no display.
int RunStaged(const QStringList& arguments, bool installedSettings, QByteArray& err, bool& keptRunning)
{
    QTemporaryDir dir;
    // QFile::copy does not create the target's folder, so it must exist before the settings are
    // copied.
    QDir().mkpath(dir.filePath("registry"));
    if (installedSettings && !QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/etc/registry.ini"),
                                          dir.filePath("registry/HKLM.ini")))
        return -10;
    QProcess p;
    // Starts from the caller's environment and replaces only what leads to a display or to
    // settings, so the program neither reads nor changes those of the person running the tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("FERLAN_REGISTRY_DIR", dir.filePath("registry"));
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Gradimo"), arguments);
    if (!p.waitForStarted(10000))
        return -11;
    // A program still alive after 3 seconds counts as started. It is then killed and reported as
    // 0, since its exit code after the kill would say nothing.
    keptRunning = !p.waitForFinished(3000);
    if (keptRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    err = p.readAllStandardError();
    return keptRunning ? 0 : p.exitCode();
}

} // namespace

// Each successful start costs the full 3 seconds of RunStaged, so this test takes at least 9.
TEST(GradimoStart, AFreshInstallationStartsItAndAStartWithoutBaseSaysWhy)
{
    QByteArray err;
    bool running = false;
    // As the menu starts it, and by hand.
    for (const QStringList& args : {QStringList{"/A=Pravelo", "/B=" FERLAN_STAGE_DIR "/share/ferlan/Base/"}, QStringList{}}) {
        EXPECT_EQ(RunStaged(args, true, err, running), 0) << err.toStdString();
        // 0 alone is not enough: a program that ended at once without an error would return it
        // too.
        EXPECT_TRUE(running) << args.join(' ').toStdString() << err.toStdString();
    }
    // The command line's folder alone starts it.
    EXPECT_EQ(RunStaged({"/B=" FERLAN_STAGE_DIR "/share/ferlan/Base/"}, false, err, running), 0);
    EXPECT_TRUE(running) << err.toStdString();
    // Without any: ended, and said.
    EXPECT_EQ(RunStaged({}, false, err, running), 255);
    // 255 is the program's own exit code, distinct from the helper's -10 and -11 for a failed copy
    // or start.
    EXPECT_FALSE(running);
    EXPECT_TRUE(QString::fromUtf8(err).contains(QStringLiteral("le dossier des catalogues n'est pas connu")))
        << err.toStdString();
}

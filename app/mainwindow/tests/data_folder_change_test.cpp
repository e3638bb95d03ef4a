// Replacing a folder that is not valid: the installation's folder through the
// folder dialog, else the folder chooser.
#include "mainwindow/choix_rep_form.h"
#include "mainwindow/data_folder_change.h"
#include "startup_fixture.h"

#include <QLabel>
#include <QRadioButton>

using namespace fer;

namespace {

// One situation: what the user answers, what state the installation is in, which folder must come
// back and which of the two dialogs must have appeared.
struct ChangeCase {
    const char* name;
    const char* key;
    int dialogChoice;      // 0 cancel, 1 restore, 2 choose
    bool chooserPicks;     // the folder chooser confirms a folder
    bool removeBaseMarker; // the installation's catalogue folder lacks its key file
    // The text after "install:" is appended to the installation folder, "chosen" means the folder
    // picked in the chooser, and an empty text means that no folder is returned.
    const char* expected;  // "install:<sub>", "chosen" or ""
    bool dialogShown;
    bool chooserShown;
};

class ChangeDataFolderTest : public fer::test_support::StartupFixture,
                             public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeDataFolderTest, Answers)
{
    const ChangeCase& c = GetParam();
    // The key file has to be gone before ChangeDataFolder runs, since the call decides from it
    // whether the installation's folder can be offered.
    if (c.removeBaseMarker)
        QFile::remove(install + QStringLiteral("Base/PraveloDB.inf"));
    choixRepChoice = c.dialogChoice;
    // An empty chosenFolder stands for a chooser that was cancelled. Both answers are set before
    // the call because the dialogs are run inside it.
    chosenFolder = c.chooserPicks ? root + QStringLiteral("/picked/") : QString();
    const QString result = ChangeDataFolder(QString::fromLatin1(c.key), root + QStringLiteral("/gone/"));
    const QString expected = QString::fromLatin1(c.expected);
    // "install:" is 8 characters long, so mid(8) turns "install:Config/" into "Config/", which is
    // then looked for under the installation folder.
    if (expected.startsWith(QLatin1String("install:")))
        EXPECT_EQ(result, install + expected.mid(8));
    else if (expected == QLatin1String("chosen"))
        EXPECT_EQ(result, chosenFolder);
    else
        EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    // The two key lists record the dialogs that were run, so a list that is not empty means its
    // dialog was shown.
    EXPECT_EQ(!choixRepKeys.isEmpty(), c.dialogShown);
    EXPECT_EQ(!chooserKeys.isEmpty(), c.chooserShown);
    if (c.dialogShown) {
        // Comparing the whole list also checks that the dialog ran just once, with the key that
        // was passed in.
        EXPECT_EQ(choixRepKeys, QStringList{QString::fromLatin1(c.key)});
    }
}

// The last two rows set the restore answer and still expect the chooser. Without a usable
// installation folder there is nothing to restore, so the first dialog is skipped and its answer
// is not used. For BASE this comes from the removed key file.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChangeDataFolderTest,
    ::testing::Values(
        ChangeCase{"RestoreGivesTheInstallationsFolder", "CFG", 1, true, false, "install:Config/", true, false},
        ChangeCase{"ChooseRunsTheChooser", "CFG", 2, true, false, "chosen", true, true},
        ChangeCase{"ChooseThenCancelGivesNothing", "CFG", 2, false, false, "", true, true},
        ChangeCase{"CancelGivesNothing", "CFG", 0, true, false, "", true, false},
        ChangeCase{"FolderWithoutKeyFileRestores", "FOLIOS", 1, true, false, "install:Folios/", true, false},
        ChangeCase{"NoInstallationValueGoesToTheChooser", "USERDOCS", 1, true, false, "chosen", false, true},
        ChangeCase{"InstallationWithoutKeyFileGoesToTheChooser", "BASE", 1, true, true, "chosen", false, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(ChoixRepForm, TextNamesTheFolderAndItsKind)
{
    // The key is matched without regard to case: "cfg" is found here, and "OrvoSchema" below.
    EXPECT_EQ(FolderKindDescription(QStringLiteral("cfg")), QStringLiteral("les fichiers de configuration"));
    EXPECT_EQ(FolderKindDescription(QStringLiteral("OrvoSchema")),
              QStringLiteral("les Schémas annexes - type Pravelo"));
    EXPECT_TRUE(FolderKindDescription(QStringLiteral("USERDOCS")).isEmpty());
    // The doubled single quotes and the space before the line break belong to the displayed text,
    // so the comparison covers them too.
    EXPECT_EQ(ChoixRepText(QStringLiteral("BASE"), QStringLiteral("/opt/base/")),
              QStringLiteral("Le répertoire ''/opt/base/'' n'est pas valide. \nChoisissez un autre répertoire pour les "
                             "fichiers de constructeurs"));
    // A kind without description is named as it is rather than leaving a placeholder.
    EXPECT_EQ(ChoixRepText(QStringLiteral("USERDOCS"), QStringLiteral("/d/")),
              QStringLiteral("Le répertoire ''/d/'' n'est pas valide. \nChoisissez un autre répertoire pour USERDOCS"));
}

TEST(ChoixRepForm, RestoreIsCheckedAtStartAndTheLabelIsFilledAtShowing)
{
    // Qt needs an application object before any widget is built, so this call has to stay ahead of
    // the form.
    platform::test_support::app();
    TChoixRepForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Répertoire"));
    EXPECT_TRUE(form.rbRestore->isChecked());
    EXPECT_FALSE(form.rbChoice->isChecked());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    // Kind and path are set after construction and before show(), which is when the label is
    // composed from them. Values set after showing are not covered here.
    form.FPathType = QStringLiteral("LABELS");
    form.FPath = QStringLiteral("/x/");
    form.show();
    EXPECT_TRUE(form.Label->text().endsWith(QStringLiteral("les logos et tampons")));
    form.close();
}

} // namespace

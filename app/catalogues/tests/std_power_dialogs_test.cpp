// The names dialog of a standard receiver or class and the take-over and
// set-choice dialogs: which name change reaches the panel, the empty names
// given to missing languages, the enabling of "OK" and of the method.
#include "catalogues/catalogue_databases.h"
#include "catalogues/catalogue_files_form.h"
#include "catalogues/database_panel_grid.h"
#include "catalogues/std_power_dialogs.h"
#include "catalogues/std_power_panels.h"
#include "helpers/message_dialogs.h"
#include "helpers/tests/cfg_test_support.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The small receivers database the names tests work on. It is built anew in a temporary folder for
// each test and holds one receiver, the user's, under id -1. That receiver has a French and an
// English name and no German one, so a test that asks for DEU meets a missing language.
class StdPowerDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        CloseCatalogueDatabases();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        TCatalogueConnection db(folder + QStringLiteral("Pravelo.pui"));
        // Has to be set before open(), since the temporary folder starts empty and there is no
        // file to open yet.
        db.setCreateIfMissing(true);
        db.open();
        // The key of PuisStandardTrad compares Langue without regard to case, so a receiver can
        // have one name row for FRA and a row 'fra' would collide with it.
        db.executeScript(QStringLiteral(
            "CREATE TABLE PuisStandard (IDRec SMALLINT PRIMARY KEY, Fichier TEXT, Consom TEXT, TypRecept BYTE);"
            "CREATE TABLE UserPuisStandard (IDRec SMALLINT PRIMARY KEY, Fichier TEXT, Consom TEXT, TypRecept BYTE);"
            "CREATE TABLE PuisStandardTrad (IDEntity SMALLINT, Langue TEXT COLLATE NOCASE, LongName TEXT,"
            " ShortName TEXT, PRIMARY KEY (IDEntity, Langue));"
            "INSERT INTO UserPuisStandard VALUES (-1, 'User', '2kW', 4);"
            "INSERT INTO PuisStandardTrad VALUES (-1, 'FRA', 'Radiateur', 'Rad'), (-1, 'ENG', 'Heater', 'H');"));
    }
    // The hooks set by the tests capture local variables by reference. Clearing the hook here,
    // which also happens after a failed ASSERT, keeps a later dialog from calling a lambda whose
    // variables are gone.
    void TearDown() override { StdPowerDialogHook() = nullptr; }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(StdPowerDialogs, OnlyANameOfTheProgramsLanguageReachesThePanel)
{
    TCatalogueConnection db(folder + QStringLiteral("Pravelo.pui"));
    db.open();
    bool added = false;
    // FRA is passed as the program's language, the one that ModifCurLanguage and ModifValue report
    // on. Three languages are asked for and two are stored, so one row is added: 2 + 1 = 3 rows,
    // and the flag comes back true.
    TTraductionModel names(db, QStringLiteral("PuisStandardTrad"), -1, QStringLiteral("FRA"),
                           {QStringLiteral("FRA"), QStringLiteral("ENG"), QStringLiteral("DEU")}, added);
    // The missing language gets an empty row.
    EXPECT_TRUE(added);
    EXPECT_EQ(names.Names().RowCount(), 3);
    ASSERT_GE(names.CurrentLanguageRow(), 0);
    // Any row but the French one will do here, and the row order is not assumed: row 1 is taken if
    // French is row 0, row 0 otherwise.
    const int eng = names.CurrentLanguageRow() == 0 ? 1 : 0;
    ASSERT_TRUE(names.SetLongName(eng, QStringLiteral("Radiator")));
    EXPECT_TRUE(names.Modified());
    // Two separate flags: a change in another language marks the names as modified but must not
    // announce a new name for the panel. The French change below raises the second flag too.
    EXPECT_FALSE(names.ModifCurLanguage());
    ASSERT_TRUE(names.SetLongName(names.CurrentLanguageRow(), QStringLiteral("Convecteur")));
    EXPECT_TRUE(names.ModifCurLanguage());
    EXPECT_EQ(names.ModifValue(), QStringLiteral("Convecteur"));
    // The new name is already in the table although the test calls no save: SetLongName writes
    // through the connection at once.
    EXPECT_EQ(db.select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity = -1 AND Langue = 'FRA'"))
                  .asString(0),
              QStringLiteral("Convecteur"));
}

// Goes through the whole path: a row is selected in the user's grid, Traduire opens the dialog,
// the hook edits one name and accepts, and the panel's own column is then read. Changing the
// English name must leave the French text in the grid and the table unchanged; changing the French
// one must do the opposite.
TEST_F(StdPowerDialogs, TraduireShowsTheNewNameInTheUsersGrid)
{
    platform::ScopedDialogAnswers answers;
    TFichiersDBModel model(folder, folder, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    form.SetDatabaseFolders(folder, folder);
    ASSERT_TRUE(form.SelectFile(0, QString(), false));
    auto* panel = dynamic_cast<TStdPowersPanel*>(form.DbPanel());
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* langue;
        const char* name;
        const char* shown;
        bool changed;
    };
    // The order of the cases matters. The English case expects "Radiateur", the name from SetUp,
    // which the French case then overwrites with "Convecteur".
    for (const Case& c : {Case{"ENG", "Radiator", "Radiateur", false}, Case{"FRA", "Convecteur", "Convecteur", true}}) {
        form.findChild<QTabWidget*>()->setCurrentIndex(1);
        TDbPanelGrid* user = form.DbGrid(1);
        user->SelectTableRow(0);
        ASSERT_TRUE(form.TraduireButton()->isEnabled());
        QString caption;
        // The hook receives the finished dialog and its return value serves as the dialog's
        // result, so no one has to click. It is set anew in each round because it captures that
        // round's case and caption by reference.
        StdPowerDialogHook() = [&](QDialog& dialog) {
            caption = dialog.windowTitle();
            // A static_cast checks nothing at run time, so this relies on Traduire opening the
            // names dialog and no other.
            auto& names = static_cast<TF_TraductionPStd&>(dialog);
            TDbPanelGrid* grid = names.Grid();
            for (int r = 0; r < grid->model()->rowCount(); ++r) {
                // Columns: the entity (hidden), the language, the long and the short name.
                EXPECT_TRUE(grid->isColumnHidden(0));
                // The row is found by its language code, not by its position. Only the long name,
                // column 2, is edited.
                if (grid->model()->index(r, 1).data(Qt::EditRole).toString() == QLatin1String(c.langue)) {
                    grid->setCurrentIndex(grid->model()->index(r, 2));
                    EXPECT_TRUE(grid->model()->setData(grid->model()->index(r, 2), QString::fromLatin1(c.name),
                                                       Qt::EditRole));
                }
            }
            return int(QDialog::Accepted);
        };

        // Cleared just before the call, so that Changed() afterwards tells about this translation
        // alone and not about the previous round.
        panel->User().SetChanged(false);
        ASSERT_TRUE(form.Traduire());
        // An EXPECT that fails inside the hook does not stop the test. This line does, before
        // results of a half-done edit are compared.
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(caption, QStringLiteral("Traduction de la puissance standard sélectionnée"));
        EXPECT_EQ(panel->User().Value(0, QStringLiteral("NamePuisStd")).toString(), QString::fromLatin1(c.shown));
        EXPECT_EQ(panel->User().Changed(), c.changed) << c.langue;
    }
    form.done(QDialog::Rejected);
}

// The choice is a sum: the user's box counts 1 and the maker's box 2, so both give 3 and neither
// gives 0. "OK" needs a sum above 0. The method needs the user's box: the maker's box alone gives
// 2, with "OK" enabled and the method disabled.
TEST(TakeOverDialogs, OkNeedsABoxAndTheMethodFollowsTheUsersBox)
{
    platform::test_support::app();
    struct Case {
        bool maker, user;
        bool ok, method;
        int choice;
    };
    for (const Case& c : {Case{false, false, false, false, 0}, Case{true, false, true, false, 2},
                          Case{false, true, true, true, 1}, Case{true, true, true, true, 3}}) {
        // A new model and form for each case, because the starting state is checked too. In the
        // case of the user's box alone, both setChecked calls repeat the state already there and
        // emit no signal, so that case tests what the constructor set up.
        TReprisePStdModel model;
        TReprisePStdForm form(nullptr, model);
        EXPECT_TRUE(form.UserBox()->isChecked()); // at start
        EXPECT_FALSE(form.MakerBox()->isChecked());
        form.MakerBox()->setChecked(c.maker);
        form.UserBox()->setChecked(c.user);
        EXPECT_EQ(form.OkButton()->isEnabled(), c.ok);
        EXPECT_EQ(form.MethodGroup()->isEnabled(), c.method);
        EXPECT_EQ(model.Choice(), c.choice);
    }
}

// A typed name that differs from a listed one only in case is replaced by the listed spelling:
// "bureaux" gives "Bureaux". An unlisted name is taken as typed. Cancelling, or accepting blanks,
// returns false and leaves the caller's name alone.
TEST(TakeOverDialogs, ANewClassTakesTheListedSpellingOfItsSet)
{
    platform::test_support::app();
    QString typed;
    bool accept = true;
    // One hook serves all the cases: it reads the typed text and the answer by reference, so both
    // must be set before each call of AskClConsoFile.
    StdPowerDialogHook() = [&](QDialog& dialog) {
        dialog.findChild<QComboBox*>()->setEditText(typed);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    };
    struct Case {
        const char* typed;
        bool accept;
        bool result;
        const char* chosen;
    };
    for (const Case& c : {Case{"bureaux", true, true, "Bureaux"}, Case{"Ateliers", true, true, "Ateliers"},
                          Case{"Bureaux", false, false, "Logements"}, Case{"  ", true, false, "Logements"}}) {
        typed = QString::fromLatin1(c.typed);
        accept = c.accept;
        // Starts from a name that no successful case expects, so a result left untouched can be
        // told from a chosen one.
        QString chosen = QStringLiteral("Logements");
        EXPECT_EQ(AskClConsoFile(nullptr, {QStringLiteral("Bureaux"), QStringLiteral("Logements")}, chosen), c.result);
        EXPECT_EQ(chosen, QString::fromLatin1(c.chosen)) << c.typed;
    }
    // This test has no fixture and so no TearDown. The hook refers to local variables and must be
    // cleared before they go.
    StdPowerDialogHook() = nullptr;
}

} // namespace

namespace {

// A project whose configuration database holds no class and no user receiver.
class ProjectDefaults : public ::testing::Test {
protected:
    // Makes three databases with the same tables and puts rows in one: the program's class file
    // gets two classes. The project's configuration stays empty, which is the state the tests
    // start from.
    void SetUp() override
    {
        platform::test_support::app();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        const char* tables =
            "CREATE TABLE PuisStandard (IDRec SMALLINT PRIMARY KEY, Fichier TEXT, Consom TEXT, TypRecept BYTE);"
            "CREATE TABLE UserPuisStandard (IDRec SMALLINT PRIMARY KEY, Fichier TEXT, Consom TEXT, TypRecept BYTE);"
            "CREATE TABLE PuisStandardTrad (IDEntity SMALLINT, Langue TEXT, LongName TEXT, ShortName TEXT);"
            "CREATE TABLE ClasseConso (IDRec SMALLINT PRIMARY KEY, ClassName TEXT, TypeRecepteur INTEGER,"
            " Coef1 SINGLE, Coef2 SINGLE, CoefNext SINGLE);"
            "CREATE TABLE ClasseConsoTrad (IDEntity SMALLINT, Langue TEXT, LongName TEXT, ShortName TEXT);";
        for (const char* name : {"Pravelo.clc", "Pravelo.pui", "afrcfg.cfg"}) {
            TCatalogueConnection db(folder + QLatin1String(name));
            db.setCreateIfMissing(true);
            db.open();
            db.executeScript(QString::fromLatin1(tables));
        }
        TCatalogueConnection program(folder + QStringLiteral("Pravelo.clc"));
        program.open();
        program.execute(QStringLiteral("INSERT INTO ClasseConso VALUES (1, 'Pravelo', 4, 1, 0.8, 0.5), "
                                       "(2, 'Pravelo', 8, 1, 1, 0.9)"));
        SetCatalogueDatabasesFolder(folder);
        doc.name = folder + QStringLiteral("afrcfg.cfg");
        doc.connection = std::make_unique<TCatalogueConnection>(doc.name);
        doc.connection->open();
    }
    void TearDown() override
    {
        StdPowerDialogHook() = nullptr;
        CloseCatalogueDatabases();
    }

    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    QString folder;
    // Declared after the temporary folder and therefore destroyed before it, so the project's
    // connection is closed by the time the folder is removed.
    fer::testing::FakeCfgDocument doc;
};

// The same command on two empty project tables: for receivers one dialog opens, without the merge
// choice; for classes nothing is asked and the program's two classes are loaded at once.
TEST_F(ProjectDefaults, AnEmptyProjectIsOfferedNoMergeAndItsClassesAreReplacedWithoutAQuestion)
{
    TFichiersDBModel model(folder, folder, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    form.SetDatabaseFolders(folder, folder);
    form.SetCurDoc(&doc);
    int dialogs = 0;
    bool mergeShown = true;
    StdPowerDialogHook() = [&](QDialog& dialog) {
        ++dialogs;
        // The button is found by its label. isHidden() tells whether it was hidden explicitly,
        // which also works for a dialog that is not on screen. The flag starts as true, so a
        // button that is not found fails the test as well.
        for (QRadioButton* b : dialog.findChildren<QRadioButton*>())
            if (b->text() == QStringLiteral("Par fusion des deux fichiers"))
                mergeShown = !b->isHidden();
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(form.SelectFile(0, QString(), false));
    EXPECT_FALSE(form.DefaultButton()->isHidden());
    EXPECT_FALSE(form.DefaultOptionsBox()->isHidden());
    form.ReloadDefaults();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(mergeShown);

    dialogs = 0;
    ASSERT_TRUE(form.SelectFile(1, QString(), false));
    ASSERT_EQ(form.DbPanel()->Table(0).RowCount(), 0);
    form.ReloadDefaults();
    EXPECT_EQ(dialogs, 0);
    ASSERT_NE(form.DbPanel(), nullptr);
    EXPECT_EQ(form.DbPanel()->Table(0).RowCount(), 2);
    // The loaded classes are still in an open transaction at this point.
    EXPECT_TRUE(form.DbPanel()->Connection()->inTransaction());
    form.done(QDialog::Rejected);
    // Rejecting the form does not take the loaded classes away: the project's own connection still
    // counts both.
    EXPECT_EQ(doc.connection->select(QStringLiteral("SELECT COUNT(*) FROM ClasseConso")).asInteger(0), 2);

    // Without a project neither is shown.
    TFichiersDB alone(nullptr, model, false, false);
    alone.SetDatabaseFolders(folder, folder);
    ASSERT_TRUE(alone.SelectFile(1, QString(), false));
    EXPECT_TRUE(alone.DefaultButton()->isHidden());
    alone.done(QDialog::Rejected);
}

} // namespace

namespace {

// The project's check must run when changed classes are saved and not when they are dropped.
// Leaving the classes for another entry raises the question, so SelectFile(4) triggers either
// outcome.
TEST_F(ProjectDefaults, SavedClassesHaveTheProjectCheckItsCircuitsAndANewClassTakesTheCurrentSet)
{
    doc.connection->execute(QStringLiteral("INSERT INTO ClasseConso VALUES (1, 'Bureaux', 4, 1, 0.8, 0.5)"));
    int checks = 0;
    ClassesSavedHook() = [&](TCfgDocument& project) {
        EXPECT_EQ(&project, &doc);
        ++checks;
    };
    int dialogs = 0;
    StdPowerDialogHook() = [&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    };
    TFichiersDBModel model(folder, folder, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    form.SetDatabaseFolders(folder, folder);
    form.SetCurDoc(&doc);
    // No has to come before Yes. After No the new class is gone, so the second round again starts
    // with one class and reaches two. After Yes both stay, which is the count the last part
    // expects.
    for (const int answer : {mrNo, mrYes}) {
        ASSERT_TRUE(form.SelectFile(1, QString(), false));
        form.DbGrid(0)->SelectTableRow(0);
        // Not grouped by set: the new class is in the current row's set, nothing asked.
        form.NewClass();
        EXPECT_EQ(dialogs, 0);
        ASSERT_EQ(form.DbPanel()->Table(0).RowCount(), 2);
        EXPECT_EQ(form.DbPanel()->Table(0).Value(1, QStringLiteral("ClassName")).toString(), QStringLiteral("Bureaux"));
        // The answer is queued before the call that asks for it. The counter runs over both
        // rounds: 0 after No, 1 after Yes.
        platform::DialogTestHook::push(answer);
        ASSERT_TRUE(form.SelectFile(4, QString(), false));
        EXPECT_EQ(checks, answer == mrYes ? 1 : 0);
    }
    // Grouped by set, the set is asked (cancelled here: no class).
    ASSERT_TRUE(form.SelectFile(1, QString(), false));
    form.SetClassesGrouped(true);
    form.NewClass();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(form.DbPanel()->Table(0).RowCount(), 2);
    form.done(QDialog::Rejected);
    // The fixture's TearDown clears the dialog hook but not this one, which refers to local
    // variables of the test.
    ClassesSavedHook() = nullptr;
}

} // namespace

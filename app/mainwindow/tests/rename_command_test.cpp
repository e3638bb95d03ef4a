// "Repérer..." from the main window on a copy of the sample: the circuits and
// cables of TD1 take its name, one undo takes them back; over the whole
// project the boards are numbered again and keep their names once saved; the
// prefix options are edited from the dialog.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "mainwindow/main_window.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/rename_objects_dialog.h"
#include "records/rec_cir.h"
#include "sample_projects_fixture.h"
#include "settings/prefs_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace fer;

namespace {

// Drives the rename command through hooks that stand in for the user. A test installs a hook that
// clicks the dialog's buttons, runs the command by name, then reads the project's circuits and
// boards back.
class RenameCommand : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // Message boxes get a default answer at once, so none waits for a user, and their texts
        // are kept for the tests to search.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shownTexts << s.content;
            return platform::DialogAnswer{};
        });
        // The remembered choice outlives a dialog. Since the hooks use click(), which toggles a
        // check box, a choice left by an earlier test would turn boxes off instead of on.
        RememberedRenameChoice() = TRenameChoice{};
    }
    void TearDown() override
    {
        // Both hooks outlive the test. The preferences one captures a local variable by reference,
        // so it must not remain after the test's body has ended.
        SetRenameObjectsDialogHook(nullptr);
        ExecPrefsDialog = nullptr;
        SampleProjectsFixture::TearDown();
    }
    // Climbs the parents, starting with the child itself, to the first project window. Gives null
    // when there is none; the callers here use the result unchecked.
    static TProjectWindow* FrameOf(TMDIChild* child)
    {
        for (QObject* o = child; o; o = o->parent())
            if (auto* frame = qobject_cast<TProjectWindow*>(o))
                return frame;
        return nullptr;
    }
    // Makes the board current in the tree, at whatever depth it stands. The match is on the whole
    // text, without regard to case. With no match value(0) is null and the tree is left without a
    // current item.
    void Select(TMDIChild* child, const QString& board)
    {
        QTreeWidget* tree = FrameOf(child)->DistributionTree();
        tree->setCurrentItem(tree->findItems(board, Qt::MatchFixedString | Qt::MatchRecursive).value(0));
        QCoreApplication::processEvents();
    }
    // Marks in list order. The list counts from 1, so the loop includes Count().
    static QStringList Marks(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            out << c.Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    static QString Cable(TMDIChild& c, const QString& mark)
    {
        TRecCir rec{};
        c.LitCir(c.Circuits().NoItem(mark), rec);
        return rec.DataSais.RepereCable.text();
    }
    static QStringList Boards(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Tableaux().Count(); ++i)
            out << c.Tableaux().GetIdx(i)->Repere.text();
        return out;
    }
    // Edits a copy of the general options, hands it back with SetOptGen, then refreshes the
    // prefixes. With these rules the tests expect circuits such as TD1-01 (board name, dash,
    // two-digit number), cables marked like their circuit, and boards such as TD01.
    static void NamingRules(TMDIChild& c)
    {
        TPreferencesAfr prefs = c.FOptGen;
        prefs.OptPrefix.PrefixBase.PrefixCirs.setText("-");
        prefs.OptPrefix.PrefixBase.CirUseDistName = true;
        prefs.OptPrefix.PrefixBase.PrefixFormat = 2;
        prefs.OptPrefix.PrefixBase.PrefixTableaux.setText("TD");
        prefs.OptPrefix.PrefixEquip.CableIdentiqueCir = true;
        c.SetOptGen(prefs);
        c.MajPrefixes();
    }
    QStringList shownTexts;
};

TEST_F(RenameCommand, TheCircuitsAndCablesOfTheCurrentBoardTakeItsNameAndOneUndoTakesThemBack)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("rename.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    NamingRules(*child);
    Select(child, "TD1");
    // Checks that the selection reached the project before the command depends on it.
    ASSERT_EQ(child->FCurDistrib.FName, "TD1");
    const QStringList before = Marks(*child);
    SetRenameObjectsDialogHook([](TRenameObjects& dialog) {
        dialog.CBCircuit->click();
        dialog.CBCables->click();
        dialog.BtnOK->click();
        // Cancel follows OK to close the dialog. The renaming is expected to hold all the same, so
        // this click must not take it back.
        dialog.BtnCancel->click();
    });
    w.RunCommand(QStringLiteral("ActOutilRenommer"), nullptr);
    QStringList expected = before;
    // The anchors limit the change to the exact marks C6 and C7; all the other circuits must keep
    // theirs, in the same order.
    expected.replaceInStrings(QRegularExpression("^C6$"), "TD1-01");
    expected.replaceInStrings(QRegularExpression("^C7$"), "TD1-02");
    EXPECT_EQ(Marks(*child), expected);
    EXPECT_EQ(Cable(*child, "TD1-01"), "TD1-01");
    EXPECT_EQ(Cable(*child, "TD1-02"), "TD1-02");
    EXPECT_EQ(child->FCurDistrib.FName, "TD1");
    ASSERT_NE(child->LogDial(), nullptr);
    // The log line is matched letter for letter, so this text and the program's must change
    // together.
    EXPECT_FALSE(child->LogDial()->Lines().filter("Circuits renommés pour la distibution TD1").isEmpty());
    EXPECT_TRUE(shownTexts.filter("Echec").isEmpty()) << shownTexts.join("\n").toStdString();

    // A single undo has to restore marks and cables together. The cable is then looked up by the
    // old mark, C6.
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_EQ(Marks(*child), before);
    EXPECT_EQ(Cable(*child, "C6"), QString()) << "the sample's cables had no marks";
}

// Renames boards but not circuits, so C5 and C6 can still be found by their marks, and checks that
// the records pointing to TD1 follow it to TD01, first in memory and then from the saved file.
TEST_F(RenameCommand, OverTheWholeProjectTheBoardsAreNumberedAgainAndKeepTheirNamesOnceSaved)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("rename-all.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    NamingRules(*child);
    Select(child, "TGBT");
    SetRenameObjectsDialogHook([](TRenameObjects& dialog) {
        dialog.CBDistribs->click();
        // The button with id 1 widens the run from the current board to the whole project.
        dialog.RGEtendue->button(1)->click();
        dialog.BtnOK->click();
        dialog.BtnCancel->click();
    });
    w.RunCommand(QStringLiteral("ActOutilRenommer"), nullptr);
    EXPECT_EQ(Boards(*child), (QStringList{"TGBT", "TD01"}));
    TRecCir c5{};
    child->LitCir(child->Circuits().NoItem("C5"), c5);
    EXPECT_EQ(c5.CtrlX2.RepAval.text(), "TD01") << "C5 feeds TD01";
    // Exactly one item: the tree must show the renamed board, and not twice.
    EXPECT_EQ(FrameOf(child)->DistributionTree()->findItems("TD01", Qt::MatchFixedString | Qt::MatchRecursive).size(), 1);

    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    // The flag is lowered so that the window closes as an unmodified project. From here on child
    // is not used again.
    child->SetAffModified(false);
    ASSERT_TRUE(w.SubWindowOf(child)->close());
    QCoreApplication::processEvents();
    // Opening the same path again shows what reached the file, not what was in memory.
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Boards(*again), (QStringList{"TGBT", "TD01"}));
    TRecCir c6{};
    again->LitCir(again->Circuits().NoItem("C6"), c6);
    // C6 names the board it hangs from, so this link must have been saved under the new name too.
    EXPECT_EQ(c6.DataSais.TabAmont.text(), "TD01");
}

TEST_F(RenameCommand, ThePrefixOptionsAreEditedFromTheDialogOnTheirPageAlone)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("rename-prefix.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    int opened = 0;
    // Stands in for running the preferences dialog; returning true counts as accepting it.
    ExecPrefsDialog = [&opened](QDialog& d) {
        ++opened;
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("PrefixCirs"));
        EXPECT_NE(edit, nullptr);
        // The dialog itself is never shown here, so isVisible() would be false whatever the page.
        // isVisibleTo asks whether the field would show if the dialog did.
        EXPECT_TRUE(edit && edit->isVisibleTo(&d)) << "the prefixes page is the one shown";
        if (edit) {
            // Selecting first makes the typed K replace the old prefix instead of adding to it.
            edit->selectAll();
            QTest::keyClicks(edit, "K");
        }
        return true;
    };
    SetRenameObjectsDialogHook([](TRenameObjects& dialog) {
        ASSERT_TRUE(dialog.BtnPrefixAuto->isEnabled());
        dialog.BtnPrefixAuto->click();
        dialog.BtnCancel->click();
    });
    w.RunCommand(QStringLiteral("ActOutilRenommer"), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(child->FOptGen.OptPrefix.PrefixBase.PrefixCirs.text(), "K");
    EXPECT_TRUE(child->AffModified());
    EXPECT_EQ(child->Circuits().UsedCirNumbers()->GetNamePrefix(0), "K")
        << "closed without a run, the new prefix still reaches the project's registers";
}

} // namespace

// "Raccordement du secours" from the main window on a copy of the sample
// given a backup source that feeds an empty backup-only board: the user picks
// a board in the dialog, the backup supply moves there in one undo step and
// stays there once the project is saved and opened again.
#include "boards/board_list.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/backup_board_dialog.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "document/record_store.h"
#include "records/rec_tab.h"
#include "sample_projects_fixture.h"
#include "sources/source.h"

#include <QListWidget>
#include <QMdiSubWindow>

using namespace fer;

namespace {

// The test gives an open project a second supply through AddBackup, then runs the command with
// ExecTabSecouru making the choice in the board dialog. It checks the result through Board, first
// in the open document, then in a second one read back from the same path after saving and
// closing. ExecTabSecouru is global and has to be set before the command runs.
class BackupConnectionCommand : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsWith(mrOk);
    }
    void TearDown() override
    {
        // The hook captures a local list of the test by reference, so it must not outlast the
        // test.
        ExecTabSecouru = nullptr;
        SampleProjectsFixture::TearDown();
    }
    // The backup source GE feeding TGBTS, a copy of TGBT without circuits.
    static void AddBackup(TMDIChild& child)
    {
        // An existing backup source is reused; either way its record is filled in below.
        if (!child.FSecours)
            child.FSecours = TSource::CreateSecours(&child);
        TRecSource& s = child.FSecours->FData;
        s.Repere.setText("GE");
        // The backup takes its schema and supply nature from the normal source, so the two agree.
        s.Schema = child.FNormale->FData.Schema;
        s.NatureAlim = child.FNormale->FData.NatureAlim;
        ASSERT_TRUE(child.EcritSource(false));
        TRecTab t{};
        // TGBT's record is read whole, so the new board differs only in the fields changed below.
        ASSERT_TRUE(child.LitTab(child.Tableaux().NoItem("TGBT"), t));
        t.TabData.RepTab.setText("TGBTS");
        t.TabData.CircAmontN.clear();
        // This must be the mark given to the source above: it is what ties the board to GE, while
        // the cleared normal feed leaves it no other supply.
        t.TabData.CircAmontS.setText("GE");
        t.HorsData.ModeTab = 3;
        TTabEx ex = t.TabEx;
        // Without this, the new board would carry the same GUID as TGBT.
        ex.GUID.clear();
        t.TabEx = ex;
        TRecordStore(child).AddRecord(child.Tableaux(), &t);
        ASSERT_TRUE(child.SecoursExiste());
    }
    static const TIdx* Board(TMDIChild& child, const char* name)
    {
        // Numbers start at 1, so zero or less gives null. The entry belongs to the board list, so
        // callers look it up afresh instead of keeping it.
        const int no = child.Tableaux().NoItem(name);
        return no > 0 ? child.Tableaux().GetIdx(no) : nullptr;
    }
};

TEST_F(BackupConnectionCommand, ThePickedBoardTakesTheBackupSupplyAndKeepsItOnceSaved)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("secours.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    AddBackup(*child);
    QStringList offered;
    ExecTabSecouru = [&offered](TTabSecouruForm& form) {
        for (int i = 0; i < form.ListTab->count(); ++i)
            offered << form.ListTab->item(i)->text();
        const auto found = form.ListTab->findItems("TD1", Qt::MatchExactly);
        // Without TD1 in the list the hook picks nothing, and the checks after the command fail.
        if (found.isEmpty())
            return false;
        form.ListTab->setCurrentItem(found.first());
        return true;
    };
    w.RunCommand(QStringLiteral("ActSrcRaccordSecours"), nullptr);
    EXPECT_TRUE(offered.contains("TD1")) << offered.join(",").toStdString();
    EXPECT_TRUE(offered.contains("TGBTS")) << "the backup board itself is offered";
    EXPECT_EQ(Board(*child, "TGBTS"), nullptr) << "the empty backup-only board went";
    ASSERT_NE(Board(*child, "TD1"), nullptr);
    // GE was the upstream mark of TGBTS; finding it on TD1 shows that the supply moved.
    EXPECT_EQ(Board(*child, "TD1")->Distrib.AmontS.text(), "GE");
    EXPECT_EQ(Board(*child, "TD1")->Distrib.ModeSecTab, 2);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Re direction du secours");
    EXPECT_TRUE(dialogs.join("|").contains("Le recalcul du tableau Normal-Secours")) << dialogs.join("|").toStdString();

    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    child->SetAffModified(false);
    ASSERT_TRUE(w.SubWindowOf(child)->close());
    QCoreApplication::processEvents();
    // The closed document's pointer is not used again; the checks below read what the file kept.
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(Board(*again, "TD1"), nullptr);
    EXPECT_EQ(Board(*again, "TD1")->Distrib.AmontS.text(), "GE");
    EXPECT_EQ(Board(*again, "TGBTS"), nullptr);
    EXPECT_TRUE(again->SecoursExiste());
}

} // namespace

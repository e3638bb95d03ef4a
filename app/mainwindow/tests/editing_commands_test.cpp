// The editing commands as a new user tries them on the sample project: a
// distribution deleted and undone, a board renamed in the tree, a board
// created from the editing bar's style, the project saved and opened again,
// and the undo gallery.
#include "boardforms/distribution_form_base.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/editing_commands.h"
#include "mainwindow/main_window.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/new_circuit_form.h"
#include "projectwindow/project_window.h"
#include "circuits/list_circuits.h"
#include "boards/list_distributions.h"
#include "sample_projects_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace fer;

namespace {

// Drives the main window's commands on copies of the sample project and checks the boards and
// circuits the document then holds. The fixture answers message dialogs with Yes and picks TD1 in
// place of the user when a distribution is to be deleted. The first test is one long chain in
// which each step starts from the state left by the one before, down to the reopened file. The
// second opens the current board's form by two commands and cancels it each time.
class EditingCommands : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsWith(mrYes);
        // Stands in for the choice of a distribution: it records the names offered, so that the
        // test can check them, and returns true as an accepted choice would. It captures the
        // fixture, so TearDown has to clear it before the fixture goes away.
        ChooseDistributionToDelete = [this](const QStringList& names, const QString&, QString& chosen) {
            offered = names;
            chosen = QStringLiteral("TD1");
            return true;
        };
    }
    void TearDown() override
    {
        ChooseDistributionToDelete = nullptr;
        SampleProjectsFixture::TearDown();
    }
    // Climbs the QObject parents, beginning with the child itself, until one is a project window;
    // null when the chain ends without one.
    static TProjectWindow* FrameOf(TMDIChild* child)
    {
        for (QObject* o = child; o; o = o->parent())
            if (auto* frame = qobject_cast<TProjectWindow*>(o))
                return frame;
        return nullptr;
    }
    // Gives the marks of the circuits whose upstream board is the given one, in the order of the
    // document's list. Indexes run from 1 to Count() inclusive, as in Boards.
    static QStringList CircuitsOf(TMDIChild& c, const QString& board)
    {
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            if (SameRef(c.Circuits().GetIdx(i)->Cir.TabAmont.text(), board))
                out << c.Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    static QStringList Boards(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Tableaux().Count(); ++i)
            out << c.Tableaux().GetIdx(i)->Repere.text();
        return out;
    }
    QStringList offered;
};

TEST_F(EditingCommands, DeleteUndoRenameNewBoardSaveAndReopen)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("edition.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(Boards(*child), (QStringList{"TGBT", "TD1"}));

    // "E&ffacer une distribution", TD1, Yes.
    w.RunCommand(QStringLiteral("ActDistDel"), nullptr);
    EXPECT_TRUE(offered.contains(QStringLiteral("TD1")));
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("La distribution 'TD1' comporte des circuits.")));
    EXPECT_EQ(Boards(*child), QStringList{"TGBT"});
    // C5 has gone along with TD1; it must come back on TGBT with the undo below, as must C6 and C7
    // on TD1.
    EXPECT_EQ(CircuitsOf(*child, "TGBT"), (QStringList{"C1", "C2", "C3", "C4"}));

    // Ctrl+Z.
    QAction* undo = w.Command(QStringLiteral("ActEditUndo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    EXPECT_EQ(Boards(*child), (QStringList{"TGBT", "TD1"}));
    EXPECT_EQ(CircuitsOf(*child, "TGBT"), (QStringList{"C1", "C2", "C3", "C4", "C5"}));
    EXPECT_EQ(CircuitsOf(*child, "TD1"), (QStringList{"C6", "C7"}));

    // The tree node TD1 edited to "td2 ".
    TProjectWindow* frame = FrameOf(child);
    ASSERT_NE(frame, nullptr);
    QTreeWidget* tree = frame->DistributionTree();
    const QList<QTreeWidgetItem*> td1 = tree->findItems("TD1", Qt::MatchFixedString | Qt::MatchRecursive);
    ASSERT_EQ(td1.size(), 1);
    EXPECT_TRUE(td1.first()->flags() & Qt::ItemIsEditable);
    // Changing the item's text is what sets off the rename. The typed "td2 " must end as "TD2",
    // without the space and in capitals, in the document and in the tree alike. The node is then
    // looked up again by name instead of through the old pointer.
    td1.first()->setText(0, QStringLiteral("td2 "));
    QCoreApplication::processEvents();
    EXPECT_EQ(Boards(*child), (QStringList{"TGBT", "TD2"}));
    EXPECT_EQ(CircuitsOf(*child, "TD2"), (QStringList{"C6", "C7"}));
    EXPECT_EQ(tree->findItems("TD2", Qt::MatchFixedString | Qt::MatchRecursive).size(), 1);

    // Style "Tableau" in the editing bar, "&Nouveau": the dialog "Nouveau
    // circuit" takes the feeder's and the board's references typed; OK.
    tree->setCurrentItem(tree->findItems("TGBT", Qt::MatchFixedString | Qt::MatchRecursive).value(0));
    // The expected C8 belongs on TGBT, so the selection in the tree must have made it the current
    // distribution before the command runs.
    ASSERT_EQ(child->FCurDistrib.FName, QStringLiteral("TGBT"));
    QComboBox* style = frame->EditingBar()->StyleSelector();
    style->setCurrentText(QStringLiteral("Tableau"));
    // The hook must be in place before ActCirNew runs, since it fills in and accepts the form
    // during the command. It is emptied right afterwards so that no later form is answered by it.
    SetNewCirFormHook([&](TNewCirForm& form) {
        EXPECT_EQ(form.Model().Rec().Style, QStringLiteral("Tableau"));
        form.dxRepCir->setText(QStringLiteral("C8"));
        form.dxRepAval->setText(QStringLiteral("TD3"));
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    });
    w.RunCommand(QStringLiteral("ActCirNew"), nullptr);
    SetNewCirFormHook({});
    const QStringList onTgbt = CircuitsOf(*child, "TGBT");
    // The five circuits from before plus the new feeder.
    ASSERT_EQ(onTgbt.size(), 6);
    const QStringList boards = Boards(*child);
    ASSERT_EQ(boards.size(), 3);
    const QString newBoard = boards.last();
    TRecTab t{};
    // Index 3 is the last of the three boards, the new one; its record must name the same feeder
    // that was added on TGBT.
    child->Tableaux().GetItems(3, t);
    // The new feeder follows the circuit of the sheet's active row.
    QStringList added = onTgbt;
    for (const char* mark : {"C1", "C2", "C3", "C4", "C5"})
        added.removeAll(QString::fromLatin1(mark));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first(), t.TabData.CircAmontN.text());
    EXPECT_EQ(added.first(), "C8") << "the references typed in the dialog are kept";
    EXPECT_EQ(newBoard, "TD3");

    // The gallery lists the actions newest first.
    ASSERT_TRUE(w.UndoActionNames);
    const QStringList names = w.UndoActionNames(*child);
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.first(), QStringLiteral("Nouveau circuit"));
    // The rename is listed under TD1, the mark the board had before it became TD2.
    EXPECT_EQ(names.at(1), QStringLiteral("Saisie distribution TD1"));

    // Saved, closed, opened again: all there.
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    child->SetAffModified(false);
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    // The first document is closed before the same path is opened again, so the checks below read
    // the saved project through a new child.
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Boards(*again), (QStringList{"TGBT", "TD2", newBoard}));
    EXPECT_EQ(CircuitsOf(*again, "TD2"), (QStringList{"C6", "C7"}));
    EXPECT_EQ(CircuitsOf(*again, "TGBT").size(), 6);
}

// "Informations..." and "Connecter un onduleur..." of the distributions menu
// open the current board's form, the second on its UPS page; cancelled, the
// board is left as it was.
TEST_F(EditingCommands, TheDistributionMenuOpensTheCurrentBoardsForm)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("informations.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->FCurDistrib.FName, QStringLiteral("TGBT"));
    const int board = child->Tableaux().NoItem(QStringLiteral("TGBT"));
    ASSERT_GT(board, 0);
    TRecTab before{};
    child->Tableaux().GetItems(board, before);
    // The board must start without a UPS, or finding none after the cancelled form would prove
    // nothing.
    ASSERT_FALSE(before.HorsData.ASI_Oui);
    // Refreshes the actions' states, which the loop reads with isEnabled().
    w.UpdateMenuItems();
    const struct {
        const char* command;
        const char* page; // empty: the form's own choice
    } cases[] = {{"ActDistInfo", ""}, {"ActDistOnduleur", "TSASI"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.command);
        QAction* action = w.Command(name);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_TRUE(action->isEnabled()) << c.command;
        QString mark, page;
        bool opened = false;
        // Queued before the command because the form is modal: RunCommand returns only once it is
        // closed, so the timer has to fire in the form's own event loop. Mark and page are read
        // first, then reject() lets the command finish.
        QTimer::singleShot(0, [&] {
            if (auto* form = dynamic_cast<TDistributionFormBase*>(QApplication::activeModalWidget())) {
                opened = true;
                mark = form->DataTab.TabData.RepTab.text();
                page = form->PageControl->currentWidget()->objectName();
                form->reject();
            }
        });
        w.RunCommand(name, nullptr);
        // Stays false if the active modal widget was not a distribution form, which keeps the
        // command from passing without having opened one.
        EXPECT_TRUE(opened) << c.command;
        EXPECT_EQ(mark, QStringLiteral("TGBT")) << c.command;
        // ActDistInfo has an empty page name, so its page is not compared; ActDistOnduleur must
        // show "TSASI".
        if (*c.page) {
            EXPECT_EQ(page, QString::fromLatin1(c.page)) << c.command;
        }
        TRecTab after{};
        child->Tableaux().GetItems(board, after);
        EXPECT_FALSE(after.HorsData.ASI_Oui) << c.command;
        EXPECT_EQ(child->FCurDistrib.FName, QStringLiteral("TGBT")) << c.command;
    }
}

} // namespace

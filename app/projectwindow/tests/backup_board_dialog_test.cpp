// The backup-connection dialog: the boards it offers, the board it starts on,
// what OK returns and the recalculation warning.
#include "circuits/tests/circuit_fixture.h"

#include "boards/board_list.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/backup_board_dialog.h"

#include <QListWidget>

namespace fer::circuittest {
namespace {

QStringList Lines(const QListWidget& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// TGBT fed by both sources; TD1 under F1; TD5 under F1 with a backup feeder;
// TD7 at another voltage. All 400 V (TD7 230 V), neutral 3, 3PNT.
class BackupBoard : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        window->FSecours->FData.Repere.setText("GE");
        TRecTab tgbt = Board("TGBT", "SRC");
        tgbt.TabData.CircAmontS.setText("GE");
        Add(Fitted(tgbt, 400));
        Add(Fitted(Board("TD1", "F1"), 400));
        TRecTab td5 = Board("TD5", "F1");
        td5.TabData.CircAmontS.setText("F1");
        Add(Fitted(td5, 400));
        Add(Fitted(Board("TD7", "F1"), 230));
        platform::DialogTestHook::reset();
        platform::AnswerDialogsFrom(shown, answer);
    }
    void TearDown() override
    {
        ExecTabSecouru = nullptr;
        platform::DialogTestHook::reset();
        CircuitFixture::TearDown();
    }
    static TRecTab Fitted(TRecTab t, int16_t us)
    {
        t.TabData.UsTab = us;
        t.TabData.TabNeutre = 3;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        return t;
    }
    // Answers the dialog by choosing the line `line` (none: cancels); keeps what it offered.
    void Choose(const QString& line)
    {
        ExecTabSecouru = [this, line](TTabSecouruForm& form) {
            offered = Lines(*form.ListTab);
            preselected = form.ListTab->currentItem() ? form.ListTab->currentItem()->text() : QString();
            const auto found = form.ListTab->findItems(line, Qt::MatchExactly);
            if (found.isEmpty())
                return false;
            form.ListTab->setCurrentItem(found[0]);
            return true;
        };
    }

    QStringList shown;
    int answer = 1;
    QStringList offered;
    QString preselected;
};

TEST_F(BackupBoard, TheChosenBoardsNumberOrOneMoreForTheNewBoard)
{
    Choose("TD1");
    EXPECT_EQ(ChoixTableauSecouru(*window, "TD5", "TGBTS"), 2);
    EXPECT_EQ(offered, QStringList({"TGBT", "TD1", "TD5", "TGBTS (Nouveau tableau)"})) << "TD7: another voltage";
    EXPECT_EQ(preselected, "TD5");
    // TD5 is not fed by the sources themselves: its new board is worth recalculating.
    EXPECT_EQ(shown, QStringList({"|Le recalcul du tableau Normal-Secours qui vient d'être créé est recommandé."}));

    shown.clear();
    Choose("TGBTS (Nouveau tableau)");
    EXPECT_EQ(ChoixTableauSecouru(*window, "TD5", "TGBTS"), 5);

    Choose("(cancel)");
    EXPECT_EQ(ChoixTableauSecouru(*window, "TD5", "TGBTS"), 0);
    EXPECT_EQ(ChoixTableauSecouru(*window, "TD9", "TGBTS"), 0) << "not a board";
}

TEST_F(BackupBoard, ABoardFedByBothSourcesGivesNoWarning)
{
    Choose("TGBT");
    EXPECT_EQ(ChoixTableauSecouru(*window, "TGBT", "TGBT"), 1);
    EXPECT_EQ(offered, QStringList({"TGBT", "TD1", "TGBT"}));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(BackupBoard, ABoardNotListedStartsOnTheFirstLineAndTheNewBoardIsReturnedByItsReference)
{
    TTabSecouruForm form;
    QString choice = "TD7";
    QString newBoard = "TGBTS";
    form.FirstInit(&choice, &newBoard, 3, 400, TContenu::tc3PNT, 2, true, window.get());
    ASSERT_EQ(Lines(*form.ListTab), QStringList({"TGBT", "TD1", "TGBTS (Nouveau tableau)"}));
    EXPECT_EQ(form.ListTab->currentRow(), 0);
    EXPECT_FALSE(form.TabARacIsOk) << "the board is in error (state 2)";
    form.ListTab->setCurrentRow(2);
    form.BtnOKClick();
    EXPECT_EQ(choice, "TGBTS");
    EXPECT_TRUE(shown.isEmpty());

    // Without a project window nothing is listed and OK keeps the choice.
    TTabSecouruForm empty;
    empty.FirstInit(&choice, &newBoard, 3, 400, TContenu::tc3PNT, 0, true, nullptr);
    EXPECT_EQ(empty.ListTab->count(), 0);
    EXPECT_TRUE(empty.TabARacIsOk);
    empty.BtnOKClick();
    EXPECT_EQ(choice, "TGBTS");
}

} // namespace
} // namespace fer::circuittest

// The locks of a distribution and of the project, and the removal of the
// backup supply, on the editing sample (TGBT with C1-C5 on SRC, TD1 with C6, C7).
#include "editing/backup_supply_removal.h"
#include "editing/distribution_locks.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

namespace fer::edittest {
namespace {

struct DistributionLocks : EditFixture {
    // Associated circuits on TD1: A1 of C6 (exists), A2 of a circuit that is gone.
    void AddAssociated()
    {
        for (const auto& [rep, base] : {std::pair{"A1", "C6"}, std::pair{"A2", "C99"}}) {
            TRecCir a = Cir(rep, "TD1", 11);
            a.DebR.tRec = 11;
            a.CtrlX2.RepAval.setText(base);
            Store().AddRecord(window->CircuitsAsso(), &a);
        }
    }
    bool Locked(const QString& rep)
    {
        TRecCir rec{};
        if (window->LitCir(rep, rec))
            return rec.DataSais.Verrou;
        TListCircuits& asso = window->CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i)
            if (asso.GetIdx(i)->Repere.text() == rep && window->LitCirAss(i, rec))
                return rec.DataSais.Verrou;
        ADD_FAILURE() << rep.toStdString();
        return false;
    }
    QStringList LockedOnes()
    {
        QStringList out;
        for (const char* rep : {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "A1", "A2"})
            if (Locked(rep))
                out << rep;
        return out;
    }
};

TEST_F(DistributionLocks, ABoardsLockReachesItsCircuitsAndTheLinkedAssociatedOnesAndIsOneUndoStep)
{
    Sample();
    AddAssociated();
    const undotest::Snapshot before = Take();
    const auto steps = undo->Journal().ListeUndo().size();
    VerrouTab(*window, "td1", true);
    EXPECT_EQ(LockedOnes(), (QStringList{"C6", "C7", "A1"}));
    ASSERT_EQ(undo->Journal().ListeUndo().size(), steps + 1);
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Verrou");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
    // Unlocking takes them all back; an empty reference changes nothing.
    VerrouTab(*window, "TD1", true);
    VerrouTab(*window, "TD1", false);
    EXPECT_EQ(LockedOnes(), QStringList());
    VerrouTab(*window, "", true);
    EXPECT_EQ(LockedOnes(), QStringList());
}

TEST_F(DistributionLocks, TheProjectsLockReachesTheSuppliesAndEveryCircuitButNoBoardRecord)
{
    Sample();
    AddAssociated();
    window->FSecours->FData.Repere.setText("GE");
    window->FSecours->FData.Schema = 3;
    ASSERT_TRUE(window->SecoursExiste());
    const undotest::Snapshot before = Take();
    VerrouAfr(*window, true);
    EXPECT_EQ(LockedOnes(), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "A1", "A2"}));
    EXPECT_TRUE(window->FNormale->FData.Verrou);
    EXPECT_TRUE(window->FSecours->FData.Verrou);
    const undotest::Snapshot locked = Take();
    EXPECT_EQ(locked.items.at(kRecTab), before.items.at(kRecTab));
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(DistributionLocks, TheProjectsUnlockWritesOnlyTheCircuitsThatWereLocked)
{
    Sample();
    AddAssociated();
    VerrouTab(*window, "TD1", true);
    ASSERT_EQ(LockedOnes(), (QStringList{"C6", "C7", "A1"}));
    const undotest::Snapshot partly = Take();
    const int64_t start = undo->Journal().FileSize();
    VerrouAfr(*window, false);
    EXPECT_EQ(LockedOnes(), QStringList());
    const int64_t threeUnlocked = undo->Journal().FileSize() - start;
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), partly);
    // Nothing locked: the circuits are not written again, the records stay as they are.
    VerrouAfr(*window, false);
    const undotest::Snapshot unlocked = Take();
    const int64_t again = undo->Journal().FileSize();
    VerrouAfr(*window, false);
    // The supplies are written again, the circuits' records are not.
    EXPECT_EQ(Take().items, unlocked.items);
    EXPECT_LT(undo->Journal().FileSize() - again + 2 * int64_t(sizeof(TRecCir)), threeUnlocked);
}

// Lists that read their records through their event are read whole, a lock
// byte as the rest: the project's lock and unlock reach every circuit alike.
TEST_F(DistributionLocks, TheProjectsLockAndUnlockReachEveryCircuitOfListsReadThroughTheirEvent)
{
    Sample();
    AddAssociated();
    const auto read = [this](void* item, int32_t size, int32_t seek) { return window->ReadAff(item, size, seek); };
    window->Circuits().OnReadItem = read;
    window->CircuitsAsso().OnReadItem = read;
    VerrouTab(*window, "TD1", true);
    ASSERT_EQ(LockedOnes(), (QStringList{"C6", "C7", "A1"}));
    VerrouAfr(*window, true);
    EXPECT_EQ(LockedOnes(), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "A1", "A2"}));
    VerrouAfr(*window, false);
    EXPECT_EQ(LockedOnes(), QStringList());
}

TEST_F(DistributionLocks, AReadOnlyProjectTakesNoLock)
{
    Sample();
    window->FLectureSeule = true;
    const undotest::Snapshot before = Take();
    VerrouTab(*window, "TGBT", true);
    VerrouAfr(*window, true);
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(window->FNormale->FData.Verrou);
}

TEST_F(DistributionLocks, TheBackupSupplyGoesOnlyUnlockedAndAfterTheQuestion)
{
    Sample();
    BackupOnlyBoard();
    const undotest::Snapshot before = Take();
    // Locked: said, nothing removed.
    window->FSecours->FData.Verrou = true;
    shown.clear();
    EXPECT_FALSE(DeleteSecours(*window));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.last().contains("La source GE est verrouillée, elle ne peut être supprimée"));
    EXPECT_EQ(Take(), before);
    // Unlocked, answered No: nothing removed.
    window->FSecours->FData.Verrou = false;
    answer = mrNo;
    shown.clear();
    EXPECT_FALSE(DeleteSecours(*window));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.last().contains("Voulez-vous réellement supprimer le secours ?"));
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1", "TS1"}));
    // Answered Yes: the backup-only board goes.
    answer = mrYes;
    EXPECT_TRUE(DeleteSecours(*window));
    EXPECT_EQ(Boards(), (QStringList{"TGBT", "TD1"}));
    // Without a backup supply there is nothing to remove, and nothing is asked.
    shown.clear();
    window->FSecours->FData.Repere.clear();
    EXPECT_FALSE(DeleteSecours(*window));
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace fer::edittest

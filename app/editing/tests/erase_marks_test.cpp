// Erasing the equipment marks: which records lose which marks, locked ones
// spared or not, and the whole erase taken back by one undo.
#include "editing/erase_marks.h"
#include "editing_fixture.h"

#include "boards/board_list.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

using namespace fer;
using namespace fer::edittest;

namespace {

// Every circuit and both boards start with all their marks, so a dash in a result can only come
// from the erase under test.
class EraseMarks : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Sample();
        for (const char* c : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
            Mark(c);
        for (const char* t : {"TGBT", "TD1"}) {
            TTRec rec{};
            // The board is read whole before its marks are set, then written back, so that its
            // other fields keep their values.
            window->LitTabKan(QString::fromLatin1(t), rec);
            rec.Tab.RepereAppN.RepereProt.setText(QStringLiteral("Q0"));
            rec.Tab.BornierN.NumBornier.setText(QStringLiteral("X0"));
            rec.Tab.BornierN.BorneNum.setText(QStringLiteral("1"));
            window->EcritTabKan(QString::fromLatin1(t), rec);
        }
        // The remembered choices outlive a single call and would pass from one test to the next;
        // each test starts from the defaults.
        RememberedEraseMarks() = TEraseMarks{};
    }
    // The marks carry the circuit's name, except the terminal block and its numbers, which are the
    // same everywhere. Calling it again restores all the marks of a circuit that has lost some.
    void Mark(const char* c)
    {
        const QString m = QString::fromLatin1(c);
        TRecCir rec = Read(m);
        rec.CtrlX2.RepRecept.setText(QStringLiteral("M") + m);
        rec.DataSais.RepereCable.setText(QStringLiteral("W") + m);
        rec.ReperesApp.RepereProt.setText(QStringLiteral("Q") + m);
        rec.ReperesApp.RepereContact.setText(QStringLiteral("K") + m);
        rec.Bornier.NumBornier.setText(QStringLiteral("X1"));
        rec.Bornier.BorneNum.setText(QStringLiteral("1-3"));
        Write(m, rec);
    }
    // Which of the receiver, cable, protection, block and terminal marks a circuit still has.
    QString Left(const char* c)
    {
        const TRecCir r = Read(QString::fromLatin1(c));
        QString out;
        out += r.CtrlX2.RepRecept.isEmpty() ? '-' : 'M';
        out += r.DataSais.RepereCable.isEmpty() ? '-' : 'W';
        // Protection and contact count as one kind. The dash appears only when both are gone, so
        // an erase that forgot the contact would still show Q.
        out += r.ReperesApp.RepereProt.isEmpty() && r.ReperesApp.RepereContact.isEmpty() ? '-' : 'Q';
        out += r.Bornier.NumBornier.isEmpty() ? '-' : 'X';
        out += r.Bornier.BorneNum.isEmpty() ? '-' : 'B';
        return out;
    }
    // A board has neither receiver nor cable mark, so the result has three letters, in the same
    // order as for a circuit.
    QString BoardLeft(const char* t)
    {
        TTRec rec{};
        window->LitTabKan(QString::fromLatin1(t), rec);
        QString out;
        out += rec.Tab.RepereAppN.RepereProt.isEmpty() ? '-' : 'Q';
        out += rec.Tab.BornierN.NumBornier.isEmpty() ? '-' : 'X';
        out += rec.Tab.BornierN.BorneNum.isEmpty() ? '-' : 'B';
        return out;
    }
    // All five kinds are chosen. An etendue of 0 limits the erase to the current distribution, and
    // 1 extends it to the others. Locked elements are spared unless the caller passes false.
    static TEraseMarks Every(int etendue, bool spare = true)
    {
        TEraseMarks e;
        e.Recepteurs = e.Cables = e.Protections = e.Borniers = e.Bornes = true;
        e.Etendue = etendue;
        e.SpareLocked = spare;
        return e;
    }
};

TEST_F(EraseMarks, TheCurrentDistributionLosesEveryMarkButThoseOfItsLockedCircuit)
{
    // With extent 0 the result depends on which distribution is current, so TD1 has to be chosen
    // before the erase. Only C6 is locked; C7 and the board TD1 itself are not protected by that.
    SetTabName(*window, QStringLiteral("TD1"));
    TRecCir c6 = Read(QStringLiteral("C6"));
    c6.DataSais.Verrou = true;
    Write(QStringLiteral("C6"), c6);
    DelReperes(*window, Every(0));
    EXPECT_EQ(Left("C6"), "MWQXB") << "locked";
    EXPECT_EQ(Left("C7"), "-----");
    EXPECT_EQ(Left("C1"), "MWQXB") << "another distribution";
    EXPECT_EQ(BoardLeft("TD1"), "---");
    EXPECT_EQ(BoardLeft("TGBT"), "QXB");
}

TEST_F(EraseMarks, ForcedTerminalsKeepTheirBlockAndNumbersOnly)
{
    TRecCir c2 = Read(QStringLiteral("C2"));
    // Forced terminals protect less than a lock does: C2 keeps its block and terminal numbers but
    // loses its receiver, cable and protection marks.
    c2.Bornier.ForceBorne = true;
    Write(QStringLiteral("C2"), c2);
    TRecCir c5 = Read(QStringLiteral("C5"));
    // The lock on C5 reaches one step further than the circuit. TD1, which it feeds, keeps its own
    // marks too.
    c5.DataSais.Verrou = true;
    Write(QStringLiteral("C5"), c5);
    DelReperes(*window, Every(1));
    EXPECT_EQ(Left("C2"), "---XB");
    EXPECT_EQ(BoardLeft("TD1"), "QXB") << "its feeder C5 is locked";
    EXPECT_EQ(BoardLeft("TGBT"), "---") << "fed by the supply: never spared";
    EXPECT_EQ(Left("C5"), "MWQXB");
    // The option off: locked elements lose their marks too.
    DelReperes(*window, Every(1, false));
    // The first letter is dropped from the comparison because the receiver mark comes back when
    // the record is written; the other four must be gone. C2 shows that forced terminals lose
    // their protection along with the locks.
    EXPECT_EQ(Left("C5").mid(1), "----") << "a board feeder's receiver mark is its board's name, written again";
    EXPECT_EQ(Left("C2"), "-----");
    EXPECT_EQ(BoardLeft("TD1"), "---");
}

TEST_F(EraseMarks, EachKindErasesItsOwnMarksAndTerminalBlocksTakeTheirTerminals)
{
    struct Case {
        const char* name;
        std::function<void(TEraseMarks&)> set;
        const char* left;
    };
    // Each row chooses one kind and lists what remains. Choosing only Borniers also removes the
    // terminal numbers, while choosing only Bornes leaves the block in place.
    const std::vector<Case> cases = {
        {"Recepteurs", [](TEraseMarks& e) { e.Recepteurs = true; }, "-WQXB"},
        {"Cables", [](TEraseMarks& e) { e.Cables = true; }, "M-QXB"},
        {"Protections", [](TEraseMarks& e) { e.Protections = true; }, "MW-XB"},
        {"Bornes", [](TEraseMarks& e) { e.Bornes = true; }, "MWQX-"},
        {"BorniersTakeBornes", [](TEraseMarks& e) { e.Borniers = true; }, "MWQ--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // C3 gets all its marks back at each pass; otherwise the erasures would add up from case
        // to case and hide one another.
        Mark("C3");
        TEraseMarks e;
        e.Etendue = 1;
        c.set(e);
        DelReperes(*window, e);
        EXPECT_EQ(Left("C3"), c.left);
        EXPECT_EQ(RememberedEraseMarks().Borniers, e.Borniers) << "the choices are kept for the next opening";
    }
}

TEST_F(EraseMarks, OneUndoStepGivesEveryRecordBackByteForByte)
{
    const undotest::Snapshot before = Take();
    // The step is opened and closed around the erase by the caller. All the records it changes
    // then belong to one entry of the journal, and one undo restores them all, locked or not.
    window->BeginUndo(QStringLiteral("Suppression des repères"));
    DelReperes(*window, Every(1, false));
    window->EndUndo();
    EXPECT_EQ(Left("C1"), "-----");
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Suppression des repères");
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

} // namespace

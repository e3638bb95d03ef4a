/*
 * Exercises the main and associated circuit lists: their capacity, the look-ups by mark, board and
 * GUID, the mark dictionary, and the entries and records that have to follow when a circuit or a
 * board is renamed. A typical test adds records through the fixture and then reads back the list
 * entry, the stored record or both, since the two must agree after a change. Positions count from
 * 1, and look-ups in the associated list add kCirAssOffset to them, so that one number also tells
 * which list it belongs to. Tests that change the MaxCirs setting save it first and put it back at
 * the end.
 */
#include "circuit_fixture.h"

#include "helpers/fer_exceptions.h"
#include "services/program_limits.h"

namespace fer::circuittest {
namespace {

struct CapacityCase {
    int maxCirs;
    bool associated;
    int32_t capacity;
};

class Capacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, AssociatedListGetsTwentyPercentMoreRoundedHalfToEven)
{
    EXPECT_EQ(TListCircuits::Capacity(GetParam().maxCirs, GetParam().associated), GetParam().capacity);
}

// The extra fifth of 253 comes to 303.6 and gives 304, that of 252 to 302.4 and gives 302. The
// last row is the highest setting accepted: 27306 comes to 32767.2 and gives 32767.
INSTANTIATE_TEST_SUITE_P(Table, Capacity,
                         ::testing::Values(CapacityCase{250, false, 250}, CapacityCase{250, true, 300},
                                           CapacityCase{253, true, 304}, CapacityCase{252, true, 302},
                                           CapacityCase{10000, true, 12000}, CapacityCase{27306, true, 32767}),
                         [](const auto& info) {
                             // 250 stands in the table twice, and gtest refuses two cases of one
                             // name; the suffix makes them 250Main and 250Asso.
                             return std::to_string(info.param.maxCirs) + (info.param.associated ? "Asso" : "Main");
                         });

TEST(MaxCirs, SettingIsClampedSoThatAssociatedPositionsFitSixteenBits)
{
    // The setting outlives the test, so the value found here is restored below; otherwise lists
    // built by later tests would get another capacity.
    const uint16_t saved = MaxCirs();
    // Values out of range are moved to the nearest limit, not refused: 0 becomes 1 and 40000
    // becomes 27306.
    SetMaxCirs(0);
    EXPECT_EQ(MaxCirs(), 1);
    SetMaxCirs(40000);
    EXPECT_EQ(MaxCirs(), 27306);
    // The highest associated position is the capacity plus the offset, so this sum is what has to
    // fit an unsigned 16-bit number at the upper limit.
    EXPECT_LE(TListCircuits::Capacity(MaxCirs(), true) + kCirAssOffset, 65535);
    SetMaxCirs(saved);
    EXPECT_EQ(kDefaultMaxCirs, 10000);
}

TEST_F(CircuitFixture, ListsTakeTheirCapacityFromTheSetting)
{
    const uint16_t saved = MaxCirs();
    SetMaxCirs(253);
    // Built after the setting is changed, so that its lists are made under 253; the fixture's own
    // window already exists by then.
    TMDIChild other;
    EXPECT_EQ(other.Circuits().MaxItems(), 253);
    EXPECT_EQ(other.CircuitsAsso().MaxItems(), 304);
    EXPECT_EQ(other.CircuitsAsso().TypeRec(), kRecCirAss);
    EXPECT_EQ(other.Circuits().TypeRec(), kRecCirFirst);
    SetMaxCirs(saved);
}

TEST_F(CircuitFixture, SearchesByMarkBoardAndGuid)
{
    Add(Circuit("C1", "TGBT"));
    Add(Circuit("C2", "TD1"));
    Add(Associated("A1", "TD1", "C2"));
    EXPECT_EQ(circuits().NoItem("c2"), 2) << "marks compare without letter case";
    EXPECT_EQ(circuits().NoItem("C"), 0) << "whole texts";
    // IndexOf answers -1 for a miss where NoItem answers 0, so a test for one must not be used on
    // the other.
    EXPECT_EQ(circuits().IndexOf("C9"), -1);
    EXPECT_EQ(circuits().IndexOf("c1"), 1);
    EXPECT_EQ(circuits().NoItem("C2", "TD1"), 2);
    EXPECT_EQ(circuits().NoItem("C2", "TGBT"), 0);
    EXPECT_EQ(circuits().NoItem("c2", "td1"), 2) << "mark and board without letter case";
    EXPECT_EQ(circuits().NoItem("C9", "TD1"), 0);
    EXPECT_EQ(circuits().NoItem("C1", QString()), 0) << "no board: a circuit of no board";
    // An associated mark is only unique with its board.
    EXPECT_EQ(asso().NoItem("A1"), -1);
    // A hit carries the offset, but a miss stays a plain 0 without it, so 0 can be tested before
    // the offset is taken off.
    EXPECT_EQ(asso().NoItem("a1", "td1"), 1 + kCirAssOffset);
    EXPECT_EQ(asso().NoItem("A1", "TGBT"), 0);
    // {G-C2} gives position 2 although the mark passed with it is C1. When no entry has the GUID,
    // the mark decides, and with the board left empty C1 is found although it stands on TGBT.
    EXPECT_EQ(circuits().NumItem("{G-C2}", "C1", ""), 2) << "the GUID first";
    EXPECT_EQ(circuits().NumItem("{none}", "C1", ""), 1);
    EXPECT_EQ(asso().NumItem("{none}", "A1", "TD1"), 1 + kCirAssOffset);
}

struct MarkCase {
    const char16_t* sought;
    // Position in the main list counted from 1, or -1 when no circuit has the mark.
    int position;
};

// CircuitFixture already brings the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second ::testing::Test base.
class MarkLookUp : public CircuitFixture, public ::testing::WithParamInterface<MarkCase> {};

// A mark missing from the dictionary is missing from the list only when no
// mark of another letter case could have another key: the Kelvin sign equals
// k without case yet is its own capital, and a capital sharp s equals the
// small one whose capital is SS.
TEST_P(MarkLookUp, FindsTheMarkWhateverItsLetterCaseAndAnswersAMissAtOnceOnlyWhenExact)
{
    Add(Circuit("C1", "TGBT"));
    // Upper-casing the sought k2 gives a plain K and a 2, not this mark, so a comparison of keys
    // alone would miss position 2. The sharp s at position 3 does the same for a mark sought with
    // the small letter.
    Add(Circuit(QString::fromUtf16(u"\u212A2"), "TGBT"));
    Add(Circuit(QString::fromUtf16(u"\u1E9E3"), "TGBT"));
    Add(Circuit("D4", "TGBT"));
    // Four marks must give four keys, so that the first look-up below runs against a complete
    // dictionary and the second against one that lacks D4.
    ASSERT_EQ(circuits().Dic().Count(), circuits().Count());
    const QString sought = QString::fromUtf16(GetParam().sought);
    EXPECT_EQ(circuits().IndexOf(sought), GetParam().position) << sought.toStdString();
    // A dictionary out of step with its list (an entry without its key): the
    // list still answers.
    circuits().Dic().Remove("D4");
    EXPECT_EQ(circuits().IndexOf(sought), GetParam().position) << sought.toStdString();
    EXPECT_EQ(circuits().IndexOf("d4"), 4);
}

INSTANTIATE_TEST_SUITE_P(Table, MarkLookUp,
                         ::testing::Values(MarkCase{u"c1", 1}, MarkCase{u"SOURCE", -1}, MarkCase{u"k2", 2},
                                           MarkCase{u"K2", 2}, MarkCase{u"\u00DF3", 3}, MarkCase{u"D4", 4},
                                           MarkCase{u"D5", -1}, MarkCase{u"", -1}));

TEST_F(CircuitFixture, CountsAndFirstLastOfBoardsAndBusbars)
{
    Add(Circuit("C1", "TGBT"));
    Add(Busbar("B1", "TGBT", "J1"));
    Add(Circuit("C2", "TGBT", 2, "J1"));
    Add(Circuit("C3", "TD1"));
    Add(Circuit("C4", "TGBT", 2, "J1"));
    // A busbar counts as a circuit of its board: C1, B1, C2 and C4 make 4, while C3 stands on TD1.
    EXPECT_EQ(circuits().GetNbCirInTab("tgbt"), 4);
    // The flag asks for the first position when true and the last when false; 0 means that the
    // board has no circuit.
    EXPECT_EQ(circuits().GetFirstLastCirInTab("TGBT", true), 1);
    EXPECT_EQ(circuits().GetFirstLastCirInTab("TGBT", false), 5);
    EXPECT_EQ(circuits().GetFirstLastCirInTab("TX", true), 0);
    // Narrowed to what hangs from J1, which is C2 at 3 and C4 at 5. B1 at 2 makes the busbar but
    // is not one of its circuits.
    EXPECT_EQ(circuits().GetFirstLastCirInJdb("TGBT", "J1", true), 3);
    EXPECT_EQ(circuits().GetFirstLastCirInJdb("TGBT", "J1", false), 5);
    EXPECT_EQ(circuits().GetNbJdb(), 1);
    EXPECT_TRUE(circuits().JdbExist());
    EXPECT_EQ(asso().GetNbJdb(), 0);
    // Starts with old values to show that GetCircuits replaces the content instead of adding to
    // it. Position 4, C3 on TD1, is left out of the result.
    std::vector<int32_t> list{7, 7};
    circuits().GetCircuits("TGBT", list);
    EXPECT_EQ(list, (std::vector<int32_t>{0, 1, 2, 3, 5}));
    circuits().GetCircuits("EMPTY", list);
    EXPECT_EQ(list, (std::vector<int32_t>{0})) << "a board without circuits: the leading 0 alone";
}

TEST_F(CircuitFixture, RecordsOutsideTheListOrNeverWrittenRaiseTheListIndexError)
{
    Add(Circuit("C1", "TGBT"));
    TRecCir r{};
    // With a single entry, 1 is the one valid position; these three lie outside it, and the
    // message must repeat the position asked for.
    for (const int bad : {0, 2, -1})
        try {
            circuits().GetItems(bad, r);
            ADD_FAILURE() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(bad));
        }
    int at = 2;
    // The qualified name runs the base class's insertion. Position 2 then lies inside the list but
    // has no record behind it, so being in range is not enough for GetItems or SetItems.
    circuits().TAfrListItems::InsertItem(at); // an entry never written
    EXPECT_THROW(circuits().GetItems(2, r), EListError);
    EXPECT_THROW(circuits().SetItems(2, r), EListError);
    circuits().GetItems(1, r);
    EXPECT_EQ(r.DataSais.RepCir.text(), "C1");
}

TEST_F(CircuitFixture, DictionaryRecordAccessByMark)
{
    Add(Circuit("C1", "TGBT"));
    TRecCir r{};
    // A value set beforehand shows that an unknown mark clears the caller's record instead of
    // leaving it as it was.
    r.DataSais.NbRecept = 7;
    GetDicItem(circuits().Dic(), "C9", &r);
    EXPECT_EQ(r.DataSais.NbRecept, 0) << "zero for an unknown mark";
    GetDicItem(circuits().Dic(), "c1", &r);
    EXPECT_EQ(r.DataSais.RepCir.text(), "C1");
    r.DataSais.NbRecept = 3;
    SetDicItem(circuits().Dic(), "C1", &r);
    // Writing under an unknown mark adds nothing and raises nothing, hence the count of 1 below.
    SetDicItem(circuits().Dic(), "C9", &r);
    EXPECT_EQ(Read(circuits(), 1).DataSais.NbRecept, 3);
    EXPECT_EQ(circuits().Count(), 1);
}

TEST_F(CircuitFixture, RecordOfTheOtherListsKindIsIndexedThere)
{
    // Written through the main list, an associated circuit lands in the associated list.
    TRecCir a = Associated("A1", "TGBT", "C1");
    // The kind of the record decides which list gets the entry, not the list the call names.
    EXPECT_EQ(Store().AddRecord(circuits(), &a), 0) << "no entry in the main list";
    EXPECT_EQ(circuits().Count(), 0);
    ASSERT_EQ(asso().Count(), 1);
    EXPECT_EQ(asso().GetIdx(1)->Recept, 11);
    // And a receiver given to the associated list goes to the main list.
    TRecCir c = Circuit("C5", "TGBT", 5);
    // The position passed is the next free one of the associated list, yet the record is indexed
    // at position 1 of the main list and the associated count stays at 1.
    asso().MajIdx(asso().Count() + 1, 0, &c);
    ASSERT_EQ(circuits().Count(), 1);
    EXPECT_EQ(circuits().GetIdx(1)->Repere.text(), "C5");
    EXPECT_EQ(asso().Count(), 1);
}

TEST_F(CircuitFixture, RenamingACircuitCarriesItsMarkToItsAssociatedItemsAndItsBoard)
{
    // C1 feeds TD1, and both associated circuits name it, A1 on its own board and A2 on the board
    // it feeds, so the renaming cannot stop at one board.
    Add(Feeder("C1", "TGBT", "TD1"));
    Add(Board("TD1", "C1"));
    Add(Associated("A1", "TGBT", "C1"));
    Add(Associated("A2", "TD1", "C1"));
    TRecCir r = Read(circuits(), 1);
    r.DataSais.RepCir.setText("C7");
    // This single write has to update the entry, the dictionary key, the associated records and
    // the board that names C1 as its feeder.
    ASSERT_TRUE(Store().WriteRecord(circuits(), 1, &r));
    EXPECT_EQ(circuits().GetIdx(1)->Repere.text(), "C7");
    EXPECT_TRUE(circuits().Dic().ItemExists("C7"));
    EXPECT_FALSE(circuits().Dic().ItemExists("C1"));
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(Read(asso(), i).CtrlX2.RepAval.text(), "C7");
    TRecTab board{};
    // The feeder's mark is held twice, in the board's record and in its list entry, so both are
    // read.
    ASSERT_TRUE(Store().ReadRecord(window->Tableaux(), 1, &board));
    EXPECT_EQ(board.TabData.CircAmontN.text(), "C7");
    EXPECT_EQ(window->Tableaux().GetIdx(1)->Distrib.AmontN.text(), "C7");
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, RenamingABoardRenamesItsCircuitsAndItsFeederWritingEachRecordOnce)
{
    Add(Feeder("C1", "TGBT", "TD1"));
    Add(Circuit("C2", "TD1"));
    Add(Busbar("B1", "TD1", "J1"));
    Add(Circuit("C3", "TGBT"));
    Add(Associated("A1", "TD1", "C2"));
    TWriteCounter counter;
    // The counter takes the recorder's place to count the writes at each record offset. It is a
    // local object, so the pointer is cleared again before the checks.
    window->SetUndoRecorder(&counter);
    // Each list renames only its own circuits, so both calls are needed. The old name is matched
    // without letter case.
    circuits().TabRenamed("td1", "TD9");
    asso().TabRenamed("TD1", "TD9");
    window->SetUndoRecorder(nullptr);
    // C1 stands on TGBT and feeds TD1: two of its fields take the new name in one write, and its
    // own board stays as it is.
    EXPECT_EQ(Read(circuits(), 1).CtrlX2.RepAval.text(), "TD9");
    EXPECT_EQ(Read(circuits(), 1).CtrlX2.RepRecept.text(), "TD9");
    EXPECT_EQ(Read(circuits(), 1).DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(Read(circuits(), 2).DataSais.TabAmont.text(), "TD9");
    EXPECT_EQ(Read(circuits(), 3).DataSais.TabAmont.text(), "TD9");
    EXPECT_EQ(Read(asso(), 1).DataSais.TabAmont.text(), "TD9");
    EXPECT_EQ(asso().NoItem("A1", "TD9"), 1 + kCirAssOffset);
    EXPECT_EQ(counter.writes.size(), 4u) << "C1, C2, B1 and A1; C3 is untouched";
    for (const auto& [offset, n] : counter.writes)
        EXPECT_EQ(n, 1) << offset;
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, InsertedEntryBelongsToTheCurrentDistribution)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT"));
    // Makes the board at position 1 the current distribution, which is where the inserted entry
    // takes its board from, as no record has been written for it.
    window->SetCurTabIdx({1, kRecTab});
    int at = 1;
    EXPECT_EQ(circuits().InsertItem(at), 2);
    EXPECT_EQ(circuits().GetIdx(1)->Cir.TabAmont.text(), "TGBT");
    EXPECT_EQ(window->CirDistrib(), (std::vector<int32_t>{0, 1, 2})) << "the rows are rebuilt";
}

TEST_F(CircuitFixture, ClearPrefixNameEmptiesEveryRegistersPrefix)
{
    circuits().UsedNumbersRepCable()->SetNamePrefix("W");
    circuits().ClearPrefixName();
    // The circuit register keeps its prefix in its default names, the other registers directly.
    EXPECT_EQ(circuits().UsedCirNumbers()->DefaultNames().NamePrefix(), "");
    EXPECT_EQ(circuits().UsedNumbersJdb()->NamePrefix(), "");
    EXPECT_EQ(circuits().UsedNumbersRepCable()->NamePrefix(), "");
    asso().ClearPrefixName();
    EXPECT_EQ(asso().UsedNumbers()->NamePrefix(), "");
    EXPECT_EQ(asso().UsedNumbersJdb(), nullptr) << "the associated list has no busbar register";
}

} // namespace
} // namespace fer::circuittest

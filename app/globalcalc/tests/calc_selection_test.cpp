// The calculation of the circuits a view selects.
#include "calc_fixture.h"

using namespace fer;
using namespace fer::test;

namespace {

// The tests read the outcome in two places: `sized`, the circuits that reached the sizing, and the
// list of numbers, which the calculation may change.
struct Selection : CalcFixture {
    void SetUp() override
    {
        CalcFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that call, so without this test the
        // line below would still use `doc`.
        if (HasFatalFailure())
            return;
        // The supply calculated, as after a global calculation.
        doc->FNormale->FData.ARecalculer = false;
    }
    std::vector<int32_t> Numbers(const QStringList& refs)
    {
        // The count comes first and the circuit numbers follow from index 1: {"C1", "C3"} gives
        // {2, number of C1, number of C3}.
        std::vector<int32_t> v{int32_t(refs.size())};
        for (const QString& r : refs)
            v.push_back(doc->Circuits().IndexOf(r));
        return v;
    }
};

TEST_F(Selection, CalculatesTheSelectedCircuitsOnly)
{
    std::vector<int32_t> numbers = Numbers({"C1", "C3"});
    EXPECT_TRUE(doc->CalculerCircuits(numbers));
    EXPECT_EQ(sized, (QStringList{"C1", "C3"}));
    EXPECT_EQ(Etat("C1"), 0);
    // C2 was not in the list, so its state stays at 2.
    EXPECT_EQ(Etat("C2"), 2);
    EXPECT_FALSE(doc->FCalculEnCours);
    EXPECT_NE(numbers[1], 0);
}

TEST_F(Selection, LockedCircuitIsLeftAndKept)
{
    TRecCir c2 = Cir("C2");
    c2.DataSais.Verrou = true;
    Write(c2);
    std::vector<int32_t> numbers = Numbers({"C2"});
    EXPECT_TRUE(doc->CalculerCircuits(numbers));
    EXPECT_TRUE(sized.isEmpty());
    // A locked circuit keeps its number though it was not sized, unlike C6 below, whose entry
    // becomes 0.
    EXPECT_NE(numbers[1], 0);
}

TEST_F(Selection, AnEmptySelectionRunsThrough)
{
    std::vector<int32_t> numbers{0};
    EXPECT_TRUE(doc->CalculerCircuits(numbers));
    EXPECT_TRUE(sized.isEmpty());
}

TEST_F(Selection, ACircuitOfAnUncalculatedBoardIsNotCalculated)
{
    // TD1 hangs on C5, still to recalculate.
    std::vector<int32_t> numbers = Numbers({"C6"});
    // The call still returns true; only the zeroed entry tells that C6 was dropped.
    EXPECT_TRUE(doc->CalculerCircuits(numbers));
    EXPECT_TRUE(sized.isEmpty());
    EXPECT_EQ(numbers[1], 0);
}

} // namespace

namespace {

TEST_F(Selection, EachCircuitIsPreparedAsForItsSheetBeforeItIsCalculated)
{
    // Out-of-range factors of a stored circuit are brought back before the sizing.
    TRecCir c1 = Cir("C1");
    c1.DataSais.KSimult = 0;
    c1.PosThermique = 0;
    Write(c1);
    std::vector<int32_t> numbers = Numbers({"C1"});
    EXPECT_TRUE(doc->CalculerCircuits(numbers));
    EXPECT_EQ(sized, (QStringList{"C1"}));
    // Read again because `c1` still holds the zeros.
    const TRecCir after = Cir("C1");
    EXPECT_EQ(after.DataSais.KSimult, 1.0f);
    EXPECT_EQ(after.PosThermique, 1);
    EXPECT_EQ(Etat("C1"), 0);
}

} // namespace

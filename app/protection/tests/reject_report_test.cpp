// The message that tells why breakers were rejected.
#include "protection/reject_report.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// A reason's number is used directly as its position in the set, with no shift, so Set({2, 4})
// marks positions 2 and 4.
TRaisonsRejet Set(std::initializer_list<int> reasons)
{
    TRaisonsRejet s;
    for (int n : reasons)
        s.set(std::size_t(n));
    return s;
}

// Keeps the last message only; count shows whether there was more than one. The type starts as
// mtCustom, so an expected error or warning must really have been written by the sink.
struct Logged {
    int count = 0;
    QString mark, text;
    TMsgDlgType type = mtCustom;
    // The returned function holds a pointer to this object, so the object must stay alive and in
    // place while the report may call it.
    TRejectLog Sink()
    {
        return [this](const QString& m, const QString& t, TMsgDlgType ty, int) {
            ++count;
            mark = m;
            text = t;
            type = ty;
        };
    }
};

} // namespace

TEST(RejectReport, ForcedBreakerShortOfBreakingCapacity)
{
    Logged log;
    const auto r = RapportRejetsDisj(log.Sink(), false, false, "C1", Set({5}), 1, false, false, true);
    EXPECT_EQ(r.Result, 50);
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(log.mark, "C1");
    EXPECT_EQ(log.text, "Le pouvoir de coupure du disjoncteur est insuffisant.");
    EXPECT_EQ(log.type, mtError);
}

// With three candidates left the outcome is a warning and a result of 0, not an error and 50. The
// two reasons yield a single sentence, followed by the advice to consult the list.
TEST(RejectReport, TwoReasonsAmongCandidatesLeft)
{
    Logged log;
    const auto r = RapportRejetsDisj(log.Sink(), false, true, "C2", Set({2, 4}), 3, false, false, false);
    EXPECT_EQ(r.Result, 0);
    EXPECT_EQ(log.text, "Aucun disjoncteur ayant les pôles requis n'a été trouvé.\nConsulter la liste des protections.");
    EXPECT_EQ(log.type, mtWarning);
}

TEST(RejectReport, ChosenBreakerWithTheWrongResidualCurrentDevice)
{
    // Here each of the two reasons gets its own sentence, while the advice to consult the list
    // comes once, at the end.
    Logged log;
    RapportRejetsDisj(log.Sink(), true, true, "C3", Set({8, 9}), 1, false, false, true);
    EXPECT_EQ(log.text, "La sensibilité du DDR ne correspond pas.\nLe retard du DDR ne correspond pas.\n"
                        "Consulter la liste des protections.");
    EXPECT_EQ(log.type, mtWarning);
}

TEST(RejectReport, ResidualCurrentDeviceWithAndWithoutCandidates)
{
    Logged none;
    EXPECT_EQ(RapportRejetsDisj(none.Sink(), false, false, "C4", Set({7}), 0, false, false, true).Result, 50);
    EXPECT_EQ(none.text, "Le DDR du disjoncteurs ne correspond pas aux critères.");
    EXPECT_EQ(none.type, mtError);
    // A fresh log, so that the second half cannot pass on text left by the first. The reason is
    // the same; two candidates instead of none turn the error into a warning with other words.
    Logged left;
    RapportRejetsDisj(left.Sink(), false, true, "C4", Set({7}), 2, false, false, true);
    EXPECT_EQ(left.text, "Le DDR est considéré comme séparé\nConsulter la liste des protections.");
    EXPECT_EQ(left.type, mtWarning);
}

// Reason 5 again, but with no candidate left and the last flag off: the sentence now speaks of the
// presumed short-circuit current and carries the circuit's mark in its text.
TEST(RejectReport, EveryCandidateFailsOnBreakingCapacity)
{
    Logged log;
    const auto r = RapportRejetsDisj(log.Sink(), false, false, "C11", Set({5}), 0, false, false, false);
    EXPECT_EQ(r.Result, 50);
    EXPECT_EQ(log.text, "Court-circuit présumé est trop élevé pour le type de protection (C11)");
    EXPECT_EQ(log.type, mtError);
}

// The whole text is compared, so the order is fixed too: the general sentence, then the one on the
// delay, then the hint about the pole filter options.
TEST(RejectReport, NoCandidateForSeveralReasons)
{
    Logged log;
    RapportRejetsDisj(log.Sink(), false, false, "C5", Set({4, 6, 16}), 0, false, false, false);
    EXPECT_EQ(log.text, "Aucun disjoncteur correspondant aux critères n'a été trouvé.\n"
                        "Aucun disjoncteur ayant le retard CC requis n'a été trouvé.\n"
                        "Vérifiez le cas échéant les options de filtrage des pôles des protections dans les options "
                        "de calculs.");
}

TEST(RejectReport, SilentCases)
{
    Logged log;
    // Without reasons the number of candidates alone decides the result: 50 for none, 0 for two.
    EXPECT_EQ(RapportRejetsDisj(log.Sink(), false, false, "C6", {}, 0, false, false, false).Result, 50);
    EXPECT_EQ(RapportRejetsDisj(log.Sink(), false, false, "C6", {}, 2, false, false, false).Result, 0);
    // A warning among candidates left is not logged unless asked.
    const auto r = RapportRejetsDisj(log.Sink(), false, false, "C6", Set({9}), 2, false, false, false);
    // The lines are still built when nothing is logged, so the caller can read them from the
    // result. The log is shared by the three calls, and its count of 0 covers them all.
    EXPECT_FALSE(r.Logged);
    EXPECT_EQ(log.count, 0);
    EXPECT_EQ(r.Lines.size(), 2);
}

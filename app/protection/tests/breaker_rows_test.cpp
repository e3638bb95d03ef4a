// The rows of the possible breakers: their cells, the recognition of the
// breaker looked for, and the size the candidate tables keep.
#include "calcrules/tests/calc_fixture.h"
#include "protection/breaker_rows.h"
#include "protection/choice_context.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TDonDisjCir Breaker(const char* ref, double rating, double icu)
{
    TDonDisjCir d{};
    d.RefInterne.setText(QString::fromLatin1(ref));
    d.RefCoupure.setText(QStringLiteral("DZ"));
    d.RefDecl.setText(QStringLiteral("C"));
    d.RefDR.setText(QStringLiteral("-"));
    d.Calibre = rating;
    d.CaliBlocCoupure = 63;
    d.IrThMin = rating;
    d.PdcNom = icu;
    d.Declencheur = 2;
    d.AFD = 1;
    return d;
}

TEST(BreakerRowsTest, CellsOfARow)
{
    TIcuSelection icus;
    icus.IcuAssDis = 25.04;
    icus.LimFilSelRenforcee = 10;
    const QStringList afd{QStringLiteral("Sans"), QStringLiteral("Intégrée"), QStringLiteral("Associée")};
    const QString row = LigneChoixDisjTexte(Breaker("X16", 16, 25.0000025), icus, false, afd);
    ASSERT_TRUE(row.endsWith(QStringLiteral("\r\n")));
    const QStringList cells = row.chopped(2).split(QLatin1Char('\t'));
    ASSERT_EQ(cells.size(), 13);
    EXPECT_EQ(cells.at(0), QStringLiteral("DZ C -"));
    EXPECT_EQ(cells.at(1), QStringLiteral("63"));
    EXPECT_EQ(cells.at(2), QStringLiteral("16"));
    // The device's capacity to the nearest, the association's rounded upward in brackets.
    EXPECT_EQ(cells.at(4), QStringLiteral("25.0 [25.1]"));
    EXPECT_EQ(cells.at(6), QStringLiteral("Courbe C"));
    EXPECT_EQ(cells.at(12), QStringLiteral("Intégrée"));
    icus.LimFilSelRenforcee = 0;
    EXPECT_TRUE(LigneChoixDisjTexte(Breaker("X", 16, 25), icus, false, afd).contains(QStringLiteral("25.0 (25.1)")));
    // A battery supply: no capacity, no association.
    EXPECT_EQ(LigneChoixDisjTexte(Breaker("X", 16, 25), icus, true, afd).split(QLatin1Char('\t')).at(4), QStringLiteral("-"));
    EXPECT_TRUE(TripUnitName(345).isEmpty());
    EXPECT_EQ(TripUnitName(200), QStringLiteral("Magnétique seul "));
}

class CandidateTables : public calctest::CalcFixture {};

TEST_F(CandidateTables, RecognitionAndLimits)
{
    TChoiceContext ctx(*window);
    TParamProt p;
    p.RefInt = QStringLiteral("X3");
    TBreakerLists lists;
    for (int i = 1; i <= 900; ++i) {
        TArrayDisj e;
        e.Index = i;
        e.Don = Breaker(QStringLiteral("X%1").arg(i).toLatin1().constData(), 10 + i, 25);
        lists.Base.push_back(e);
        lists.Retained.push_back(i);
    }
    const int before = int(shown.size());
    EXPECT_EQ(StockeLignesCandidats(ctx, p, lists), 3);
    const TRecCan& can = window->FRecCan;
    EXPECT_EQ(int(can.NumDisPossible.size()), kMaxCandidateRows);
    EXPECT_EQ(can.RefIntDisPossible.at(2), QStringLiteral("X3"));
    EXPECT_EQ(can.NumDisPossible.at(799), 800);
    EXPECT_EQ(can.ChoixDis.count(QLatin1Char('\r')), kMaxCandidateRows);
    EXPECT_LE(can.ChoixDis.size(), kMaxCandidateText);
    EXPECT_EQ(int(shown.size()) - before, 1) << "one line for the cut";

    // Long rows: the text's 80,000 characters end the list at a whole row.
    for (TArrayDisj& e : lists.Base) {
        e.Don.RefCoupure.setText(QString(25, QLatin1Char('R')));
        e.Don.RefDecl.setText(QString(25, QLatin1Char('D')));
        e.Don.RefDR.setText(QString(25, QLatin1Char('F')));
    }
    p.RefInt = QStringLiteral("none");
    p.RefC = QStringLiteral("DZ");
    EXPECT_EQ(StockeLignesCandidats(ctx, p, lists), 0);
    EXPECT_LE(can.ChoixDis.size(), kMaxCandidateText);
    EXPECT_TRUE(can.ChoixDis.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(can.ChoixDis.count(QLatin1Char('\r')), int(can.NumDisPossible.size()));
    EXPECT_LT(int(can.NumDisPossible.size()), kMaxCandidateRows);
}

} // namespace

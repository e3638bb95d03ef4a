// The rows of the possible breakers: their cells, the recognition of the
// breaker looked for, and the size the candidate tables keep.
#include "calcrules/tests/calc_fixture.h"
#include "protection/breaker_rows.h"
#include "protection/choice_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string_view>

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
    EXPECT_EQ(StockeLignesCandidats(ctx, p, lists, true), 3);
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
    EXPECT_EQ(StockeLignesCandidats(ctx, p, lists, true), 0);
    EXPECT_LE(can.ChoixDis.size(), kMaxCandidateText);
    EXPECT_TRUE(can.ChoixDis.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(can.ChoixDis.count(QLatin1Char('\r')), int(can.NumDisPossible.size()));
    EXPECT_LT(int(can.NumDisPossible.size()), kMaxCandidateRows);
}

// The breaker looked for is known by its reference, trimmed and in any letter
// case, which wins over the first row of its families and rating; without
// its reference the first such row is it; a text longer or shorter by one
// letter is another one.
TEST_F(CandidateTables, TheBreakerLookedForByReferenceOrByFamilies)
{
    TChoiceContext ctx(*window);
    TBreakerLists lists;
    const char* refs[] = {"A16", "B16", "B20", "  b20x ", "C25", "B20"};
    const double ratings[] = {16, 16, 20, 20, 25, 20};
    for (int i = 0; i < 6; ++i) {
        TArrayDisj e;
        e.Index = i + 1;
        e.Don = Breaker(refs[i], ratings[i], 25);
        lists.Base.push_back(e);
        lists.Retained.push_back(i + 1);
    }
    lists.Base[1].Don.RefDecl.setText(QStringLiteral("D"));
    const struct {
        const char* ref;
        const char* refC;
        const char* refD;
        double rating;
        int row;
    } cases[] = {
        {" B20X", "", "", 0, 4},        // by reference, trimmed, any letter case
        {"c25", "dz", "c", 20, 5},      // by reference after the families' row 3
        {"", " dz ", "C", 20, 3},       // by families: the first of rows 3 and 6
        {"", "DZ", "C", 16, 1},         // row 2 has other trip units
        {"", "DZ", "D", 16, 2},
        {"B2", "DZX", "C", 20, 0},      // one letter short, one letter more
        {"", "DZ", "C", 32, 0},         // no device of that rating
    };
    for (const auto& c : cases) {
        TParamProt p;
        p.RefInt = QString::fromLatin1(c.ref);
        p.RefC = QString::fromLatin1(c.refC);
        p.RefD = QString::fromLatin1(c.refD);
        p.RefR = QStringLiteral("-");
        p.CalCC = c.rating;
        EXPECT_EQ(StockeLignesCandidats(ctx, p, lists, false), c.row) << c.ref << " " << c.refC << " " << c.rating;
        TLigneChoixState state;
        for (const TArrayDisj& e : lists.Base)
            LigneChoixDisj(ctx, p, false, e, state, {});
        EXPECT_EQ(state.Found ? state.FoundRow : 0, c.row) << "row by row, " << c.ref;
    }
}

// Without a list to show, the rows' texts are written only when they could end
// the tables: a few rows do so only through a device whose row has no bound
// (a capacity beyond any "%.1f" text of a bounded length).
TEST_F(CandidateTables, AFewRowsAreWrittenOnlyForADeviceWithoutABound)
{
    TChoiceContext ctx(*window);
    const struct {
        double icu, assoc, reinforced;
        int retained; // rows of 3 devices, the odd one among them
        bool written;
    } cases[] = {
        {25, 0, 0, 3, false},
        {1e14, 1e14, 1, 3, false},
        {1e15, 0, 0, 3, true},
        {std::nan(""), 0, 0, 3, false}, // "nan" has a bound
        {INFINITY, 0, 0, 3, false},
        {25, 1e15, 0, 3, true},
        {25, 0, 1e15, 3, false}, // the association's capacity is the one shown
        {25, -1e16, 1, 3, true},
        {25, 1e16, 0, 0, false}, // the odd device is not retained
    };
    for (const auto& c : cases) {
        TBreakerLists lists;
        for (int i = 1; i <= 3; ++i) {
            TArrayDisj e;
            e.Index = i;
            e.Don = Breaker("X", 16 * i, i == 2 ? c.icu : 25);
            if (i == 2) {
                e.IcuAssDis = c.assoc;
                e.LimFilSelRenforcee = c.reinforced;
            }
            lists.Base.push_back(e);
        }
        lists.Retained = {1, 3};
        if (c.retained == 3)
            lists.Retained.push_back(2);
        lists.Retained.push_back(7); // beyond the list: no row
        TParamProt p;
        StockeLignesCandidats(ctx, p, lists, false);
        const TRecCan& can = window->FRecCan;
        EXPECT_EQ(can.NumDisPossible.size(), lists.Retained.size() - 1);
        EXPECT_EQ(!can.ChoixDis.isEmpty(), c.written) << c.icu << " " << c.assoc << " " << c.reinforced;
    }
}

// A row is the breaker looked for by its families when each family text,
// trimmed, equals the one looked for in any letter case: as the fields'
// texts compare, whatever bytes they hold (spaces and controls at either
// end, code page letters, a length byte beyond the field); the text looked
// for is trimmed too.
TEST_F(CandidateTables, TheFamiliesOfARowCompareAsTheirTexts)
{
    TChoiceContext ctx(*window);
    const auto field = [](std::string_view bytes, int len = -1) {
        ShortString<25> f{};
        std::memcpy(f.bytes, bytes.data(), std::min<std::size_t>(bytes.size(), 25));
        f.len = std::uint8_t(len >= 0 ? len : int(bytes.size()));
        return f;
    };
    const struct {
        ShortString<25> refC;
        QString looked;
    } cases[] = {
        {field("DZ"), QStringLiteral("dz")},
        {field("DZ"), QStringLiteral("DZ ")},
        {field(" \tdz\r\n\v\f"), QStringLiteral("DZ")},
        {field("D Z"), QStringLiteral("d z")},
        {field("DZ\x1f"), QStringLiteral("DZ")},
        {field(std::string_view("DZ\0", 3)), QStringLiteral("DZ")},
        {field("DZK"), QStringLiteral("dz\u212A")}, // the Kelvin sign folds to k
        {field("\xa0" "DZ\xa0"), QStringLiteral("dz")}, // no-break spaces are trimmed
        {field("DZ\x85"), QStringLiteral("dz")},          // an ellipsis is not
        {field("DZ\x85"), QStringLiteral("dz\u2026")},
        {field("\xc9TE"), QStringLiteral("\u00e9te")},
        {field("   "), QString()},
        {field(""), QString()},
        {field(""), QStringLiteral("DZ")},
        {field("DZ", 200), QString(QStringLiteral("DZ") + QString(23, QChar(0)))},
        {field("ABCDEFGHIJKLMNOPQRSTUVWXY", 200), QStringLiteral("abcdefghijklmnopqrstuvwxy")},
        {field("DZ"), QStringLiteral("DZX")},
        {field("DZX"), QStringLiteral("DZ")},
    };
    int found = 0;
    for (const auto& c : cases) {
        TBreakerLists lists;
        TArrayDisj e;
        e.Index = 1;
        e.Don = Breaker("X1", 16, 25);
        e.Don.RefCoupure = c.refC;
        lists.Base.push_back(e);
        lists.Retained.push_back(1);
        TParamProt p;
        p.RefC = c.looked;
        p.RefD = QStringLiteral("c");
        p.RefR = QStringLiteral(" - ");
        p.CalCC = 16;
        const QString text = c.refC.text().trimmed(), looked = p.RefC.trimmed();
        const bool expected = text.size() == looked.size() && text.compare(looked, Qt::CaseInsensitive) == 0;
        EXPECT_EQ(StockeLignesCandidats(ctx, p, lists, false), expected ? 1 : 0) << c.looked.toStdString();
        found += expected;
    }
    EXPECT_GE(found, 10);
}

// The longest row a device can write is never longer than its bound, whatever
// its values; a value no bound covers says so.
TEST(BreakerRowsTest, ARowIsNeverLongerThanItsBound)
{
    const QStringList afd{QStringLiteral("Sans"), QStringLiteral("Intégrée"), QStringLiteral("Associée à un long nom")};
    struct Case {
        double rating, icu, assoc, reinforced;
        int trip, afdCode;
        bool battery;
    };
    const Case cases[] = {
        {16, 25.0000025, 25.04, 10, 2, 1, false},
        {-1.23456789012345e-300, -0.000123456789012345, 0, 0, 100, 2, false},
        {1.0 / 3, 999999999999999.0 - 0.5, 999999999999999.0 - 0.5, 0, 357, 2, false},
        {-1e300, -98765432109876.5, -98765432109876.5, 1, 322, 0, false},
        {2.5e-5, 6, 0, 0, 200, 7, true},
        {6300.123456789, std::nan(""), 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        TDonDisjCir d = Breaker("X", c.rating, c.icu);
        d.RefCoupure.setText(QString(25, QChar(0x00e9)));
        d.RefDecl.setText(QString(25, QLatin1Char('D')));
        d.CaliBlocCoupure = -c.rating / 7;
        d.IrThMin = c.rating * 0.123456789;
        d.Declencheur = c.trip;
        d.AFD = c.afdCode;
        TIcuSelection icus;
        icus.IcuAssDis = c.assoc;
        icus.LimFilSelRenforcee = c.reinforced;
        const QString row = LigneChoixDisjTexte(d, icus, c.battery, afd);
        EXPECT_GE(LongueurMaxLigneChoixDisj(d, icus, c.battery, afd), row.size()) << qPrintable(row);
        EXPECT_GE(LongueurMaxLigneChoixDisjBound(afd), LongueurMaxLigneChoixDisj(d, icus, c.battery, afd));
    }
    TIcuSelection none;
    EXPECT_EQ(LongueurMaxLigneChoixDisj(Breaker("X", 16, 1e20), none, false, afd), -1);
    EXPECT_GT(LongueurMaxLigneChoixDisj(Breaker("X", 16, 1e20), none, true, afd), 0) << "a battery shows no capacity";
}

// Without the texts (no list will show them) the tables hold the same rows,
// references, places and found row, and end at the same row, as with them:
// rows cut by their count, by their texts' length, and a list short of both.
TEST_F(CandidateTables, WithoutTextsTheTablesEndAtTheSameRow)
{
    TChoiceContext ctx(*window);
    struct Case {
        int devices;
        int refLength;
    };
    for (const Case c : {Case{900, 2}, Case{900, 25}, Case{850, 12}, Case{40, 25}}) {
        SCOPED_TRACE(c.devices * 100 + c.refLength);
        TBreakerLists lists;
        for (int i = 1; i <= c.devices; ++i) {
            TArrayDisj e;
            e.Index = i;
            e.Don = Breaker(QStringLiteral("X%1").arg(i).toLatin1().constData(), 10 + i, 25);
            e.Don.RefCoupure.setText(QString(c.refLength, QLatin1Char('R')));
            e.Don.RefDecl.setText(QString(c.refLength, QLatin1Char('D')));
            e.Don.RefDR.setText(QString(c.refLength, QLatin1Char('F')));
            lists.Base.push_back(e);
            if (i % 9 != 0)
                lists.Retained.push_back(i);
        }
        lists.Retained.push_back(c.devices + 5); // outside the base: left out
        TParamProt p;
        p.RefInt = QStringLiteral("X%1").arg(c.devices - 3);
        struct Tables {
            int found = 0;
            std::vector<QString> refs;
            std::vector<int32_t> places;
            int logLines = 0;
        };
        Tables t[2];
        for (const bool withText : {true, false}) {
            const int before = int(shown.size());
            Tables& x = t[withText ? 0 : 1];
            x.found = StockeLignesCandidats(ctx, p, lists, withText);
            x.refs = window->FRecCan.RefIntDisPossible;
            x.places = window->FRecCan.NumDisPossible;
            x.logLines = int(shown.size()) - before;
            if (withText) {
                EXPECT_EQ(window->FRecCan.ChoixDis.count(QLatin1Char('\r')), int(x.refs.size()));
            }
            EXPECT_EQ(window->FRecCan.IcuDisSelection.size(), x.refs.size());
        }
        EXPECT_EQ(t[0].found, t[1].found);
        EXPECT_EQ(t[0].refs, t[1].refs);
        EXPECT_EQ(t[0].places, t[1].places);
        EXPECT_EQ(t[0].logLines, t[1].logLines);
    }
}

} // namespace

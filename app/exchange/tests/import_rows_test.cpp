// The circuit rows of associated circuits in an import by model: moved
// after the ordinary rows when the model takes associated circuits, dropped
// when it does not.
#include "exchange/import_by_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fer;

namespace {

const QStringList kFields = {"GUID", "RepCir", "Style", "TypRecepteur"};

QStringList refs(const TExchangeRows& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << r.value(1);
    return out;
}

TEST(ImportRows, AssociatedCircuitRowsEndAfterTheOthersInTheirOrder)
{
    TExchangeRows rows = {{"", "C1", "Eclairage", "1"}, {"", "A1", "", "11"}, {"", "A2", "", "11"},
                          {"", "C2", "Moteur", "3"},    {"", "A3", "Divers", "11"}, {"", "C3", "", "5"}};
    MoveAssociatedCircuitRows(rows, kFields);
    EXPECT_EQ(refs(rows), (QStringList{"C1", "C2", "A1", "A2", "A3", "C3"}));
    // Without both columns nothing moves.
    TExchangeRows same = {{"", "A1", ""}, {"", "C1", "Eclairage"}};
    MoveAssociatedCircuitRows(same, {"GUID", "RepCir", "Style"});
    EXPECT_EQ(refs(same), (QStringList{"A1", "C1"}));
}

TEST(ImportRows, AssociatedCircuitRowsAreDroppedAsTheRulesSay)
{
    const auto known = [](const QString& guid) { return guid == QLatin1String("{G2}"); };
    struct Case {
        bool byGuid;
        QStringList kept;
    } cases[] = {
        {true, {"C1", "A4", "A5"}},
        {false, {"C1", "A2", "A4", "A5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byGuid);
        TExchangeRows rows = {{"{G1}", "C1", "Eclairage", "1"}, {"", "A1", "", "11"}, {"{G2}", "A2", "", "0"},
                              {"{G3}", "A4", "", "0"},        {"{G4}", "A5", "Divers", "11"}};
        const int removed = DropAssociatedCircuitRows(rows, kFields, c.byGuid, known);
        EXPECT_EQ(refs(rows), c.kept);
        EXPECT_EQ(removed, 5 - int(c.kept.size()));
    }
}

} // namespace

// The rows read from a file: the boundary between filled and empty rows,
// found by halving from the last row (an empty row inside the data can end
// the reading there).
TEST(ImportRows, TheRowsReadStopAtTheBoundaryFoundByHalving)
{
    struct Case {
        int rows;
        std::vector<int> filled; // 1-based
        int read;
    };
    const auto range = [](int from, int to) {
        std::vector<int> v;
        for (int r = from; r <= to; ++r)
            v.push_back(r);
        return v;
    };
    std::vector<int> withHole = range(1, 15);
    withHole.erase(withHole.begin() + 9); // row 10 empty
    const Case cases[] = {
        {20, range(1, 7), 7},   {20, range(1, 20), 20}, {20, {}, 0}, {20, {1}, 1},
        {1, {1}, 1},            {1, {}, 0},             {0, {}, 0},  {20, withHole, 9},
        {2, {1}, 1},
    };
    for (const Case& c : cases) {
        TExchangeRows rows;
        for (int r = 1; r <= c.rows; ++r)
            rows << QStringList{QString(), QStringLiteral(" ")};
        for (int r : c.filled)
            rows[r - 1][1] = QStringLiteral("C%1").arg(r);
        EXPECT_EQ(TrimEmptyGridRows(rows), c.read) << c.rows << " rows, " << c.filled.size() << " filled";
    }
}

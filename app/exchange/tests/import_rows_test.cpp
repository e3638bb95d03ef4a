// The circuit rows of associated circuits in an import by model: moved
// after the ordinary rows when the model takes associated circuits, dropped
// when it does not.
#include "exchange/import_by_model.h"

#include <gtest/gtest.h>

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

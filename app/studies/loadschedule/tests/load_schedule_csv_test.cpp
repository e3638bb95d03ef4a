// The decimals a display format asks for, and the CSV name of a model's
// circuit file.
#include "exchange/exchange_kinds.h"
#include "exchange/impexp_models.h"
#include "studies/loadschedule/load_schedule_csv.h"

#include <gtest/gtest.h>

using namespace fer;

// A format without a point, or without a digit after it, asks for 0 decimals.
TEST(LoadScheduleCsv, TheDecimalsFollowTheFirstPointOfTheFormat)
{
    struct TCase {
        const char* format;
        int decimals;
    };
    // Both 0 and # count after the point, so "#,##0.0##" gives 3. Of two sections the first
    // decides: "0.00;-0.00" gives 2, not 4.
    for (const TCase& k : {TCase{"0.00", 2}, TCase{"#,##0.0##", 3}, TCase{"0", 0}, TCase{"", 0}, TCase{"0.0 A", 1},
                           TCase{"0.00;-0.00", 2}, TCase{".", 0}})
        EXPECT_EQ(DecimalesFormat(QString::fromLatin1(k.format)), k.decimals) << k.format;
}

TEST(LoadScheduleCsv, TheCircuitFileNameTakesTheCsvExtension)
{
    TImpExpModel model;
    const size_t ci = size_t(ExchangeKindOf(QStringLiteral("CI")));
    // Just the last extension is replaced, so an inner point survives, and a name without an
    // extension gets one added.
    for (const auto& [name, csv] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ZedIve", "ZedIve.CSV"}, {"Bilan.txt", "Bilan.CSV"}, {"Bilan.tableau.xlsx", "Bilan.tableau.CSV"}}) {
        model.FileNames[ci] = QString::fromLatin1(name);
        EXPECT_EQ(NomFichierCSVCircuit(model), QString::fromLatin1(csv)) << name;
    }
}

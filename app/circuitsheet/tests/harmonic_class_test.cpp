// The receivers' class of harmonics on the circuit sheet: the shipped
// sample's circuits each have a class of the list, the sheet names it, and a
// code the list does not hold is said by its number, never left blank.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "editing/circuit_entry_prep.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <QComboBox>

namespace fer::test {
namespace {

struct HarmonicClass : SampleC4Entry {};

TEST_F(HarmonicClass, TheSamplesCircuitsHaveAClassOfTheListAndTheSheetNamesIt)
{
    TShippedDataModule data{QStringLiteral("FRA")};
    const QStringList classes = SheetPickList(QStringLiteral("GEN"), QStringLiteral("TypeHarmoniq"));
    ASSERT_FALSE(classes.isEmpty());
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir r{};
        ASSERT_TRUE(doc->LitCir(i, r));
        SCOPED_TRACE(r.DataSais.RepCir.text().toStdString());
        EXPECT_GE(int(r.DataSais.TypeHarmoniq), 1);
        EXPECT_LE(int(r.DataSais.TypeHarmoniq), int(classes.size()));
    }
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, c4, false);
    EXPECT_EQ(f.dxHarmonic->currentText(), classes.at(rec.DataSais.TypeHarmoniq - 1));
}

TEST_F(HarmonicClass, ACodeTheListDoesNotHoldIsSaidByItsNumber)
{
    TShippedDataModule data{QStringLiteral("FRA")};
    for (const uint8_t code : {uint8_t(0), uint8_t(9)}) {
        SCOPED_TRACE(int(code));
        TRecCir r = rec;
        r.DataSais.TypeHarmoniq = code;
        TCirForm f(*doc, nullptr);
        f.FirstInit(r, c4, false);
        EXPECT_EQ(f.dxHarmonic->currentText(), QString::number(code));
    }
}

} // namespace
} // namespace fer::test

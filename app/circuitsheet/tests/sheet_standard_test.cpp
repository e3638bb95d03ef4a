// The sheet of a project just opened, before any calculation loaded its
// standard: the rules it applies at loading read the project's own standard
// (an alternating-current one for the sample), so a circuit opened and left
// as it is comes back as it was.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"


namespace fer::test {
namespace {

struct SheetStandard : SampleC4Entry {};

TEST_F(SheetStandard, ACircuitOfAProjectJustOpenedKeepsItsTouchVoltageLimit)
{
    ASSERT_EQ(doc->FRecCan.DefVar.CODE_NORME, 0) << "no calculation has loaded the standard yet";
    ASSERT_EQ(rec.CtrlX2.ULMaxi, 1) << "the sample's circuits are at 50 V";
    TCirForm form(*doc, nullptr);
    form.FirstInit(rec, c4, false);
    EXPECT_EQ(doc->FRecCan.DefVar.NrmFrequence, 50);
    EXPECT_EQ(form.Model().RecCir.CtrlX2.ULMaxi, 1) << "an alternating-current circuit keeps a 50 V limit";
    EXPECT_FALSE(form.Model().FModified);
}

} // namespace
} // namespace fer::test

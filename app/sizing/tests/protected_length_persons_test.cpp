// The protected-length search limited by the protection of persons, its
// trials reading the upstream impedances of the circuit's board.
#include "link_fixture.h"
#include "sizing_fakes.h"

#include "calculation/c_amont.h"
#include "records/rec_cir.h"
#include "sizing/calc_errors.h"

namespace fer::sizingtest {
namespace {

// 80 m on 6 mm² under a board whose PE loop upstream is 50 mΩ; the earth
// fault at the end is 230 V over that loop plus 1 mΩ a metre, and a breaker
// of 630 A (tolerance 1.2) clears it down to 756 A: up to 254 m.
class ProtectedLengthPersons : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        rec.DataSais.CabContenu = TContenu::tc3PT;
        rec.DataSais.Longueur = 80;
        rec.DataSais.ProtUC = 1;
        rec.IsCalcDU = false;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 6;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        board.InfoData.R1PhPEAmN = 0.05f;
        SetAmont(board);
        InitEtatCalculCir(*window, rec);
        can().ProtFictiveCir = 1;
        can().TolCCDisj = 1.2;
        can().MaxCondParalManu = 2;
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        rules.clearing = 0.001; // 6 mm² withstand every fault
        SizingServices().CalculIDefautCir = [this](TProjectDocument&, TRecCir& r) {
            r.CtrlX1.ID = float(230 / (double(can().R1PhPERefAMN) + 0.001 * r.DataSais.Longueur));
            // What else the fault currents leave in the calculation record.
            can().R1PhPERefAMN = 0;
            ++faults;
        };
    }
    FakeRules rules;
    int faults = 0;
};

TEST_F(ProtectedLengthPersons, EveryTrialSeesTheBoardsUpstreamLoop)
{
    CalculLMaxProtegee(*window, rec);
    EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), "254 m (#3)");
    EXPECT_GT(faults, 3) << "the search tried several lengths";
}

TEST_F(ProtectedLengthPersons, TheNextSearchSeesAnotherUpstreamLoop)
{
    CalculLMaxProtegee(*window, rec);
    board.InfoData.R1PhPEAmN = 0.1f; // 230 / 756 - 0.1: up to 204 m
    SetAmont(board);
    CalculLMaxProtegee(*window, rec);
    EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), "204 m (#3)");
}

} // namespace
} // namespace fer::sizingtest

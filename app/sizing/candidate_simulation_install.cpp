/*
 * Plugs the sizing functions into the protection module's simulation interface, so that code there
 * can size a circuit through the installed object.
 */
#include "sizing/candidate_simulation_install.h"

#include "protection/candidate_simulation.h"
#include "sizing/circuit_sizing.h"
#include "sizing/protection_checks.h"

namespace fer {

namespace {

class TSizingSimulation : public TCandidateSimulation {
public:
    void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, const TParamDlg& params, int fileFormat) override
    {
        fer::VerifPouvoirCoupure(doc, rec, params, fileFormat);
    }
    void DimensionneCircuit(TProjectDocument& doc, TRecCir& rec, std::uint8_t mode) override
    {
        fer::DimensionneCircuit(doc, rec, mode, false);
    }
};

TSizingSimulation g_simulation;

} // namespace

void InstallCandidateSimulation() { SetCandidateSimulation(&g_simulation); }

// Withdraws the simulation only while this one is installed, so another set in the meantime stays
// in place.
void RetireCandidateSimulation()
{
    if (CandidateSimulation() == &g_simulation)
        SetCandidateSimulation(nullptr);
}

} // namespace fer

#pragma once
// What the choice lists ask of the sizing above them: the simulation of a
// candidate on a copy of the circuit (its device put into the circuit with
// its capacities checked, then the circuit sized again). The sizing installs
// it; a list that finds it unset logs an error and simulates nothing (it never
// takes that for a pass). The results window is refreshed through the
// document's view hook (Views.ShowResults) that the project window installs.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TParamDlg;
struct TRecCir;

class TCandidateSimulation {
public:
    virtual ~TCandidateSimulation() = default;
    // The candidate of `params` put into `rec`, its breaking and making capacities checked;
    // `fileFormat` is the manufacturer file's format (1 the full one).
    virtual void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, const TParamDlg& params,
                                     int fileFormat) = 0;
    // The circuit sized again as a choice list simulates it (mode 2 or 3).
    virtual void DimensionneCircuit(TProjectDocument& doc, TRecCir& rec, std::uint8_t mode) = 0;
};

TCandidateSimulation* CandidateSimulation();
void SetCandidateSimulation(TCandidateSimulation* simulation);

} // namespace fer

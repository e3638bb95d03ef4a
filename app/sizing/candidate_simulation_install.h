#pragma once
// The sizing's simulation of a choice list's candidate, installed for the
// choice lists of the protection choice (protection/candidate_simulation.h).
namespace fer {

void InstallCandidateSimulation();
void RetireCandidateSimulation();

} // namespace fer

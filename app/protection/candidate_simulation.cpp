/*
 * Keeps one process-wide pointer to the installed simulation, null until set and not owned here.
 */
#include "protection/candidate_simulation.h"

namespace fer {

namespace {
TCandidateSimulation* g_simulation = nullptr;
} // namespace

TCandidateSimulation* CandidateSimulation() { return g_simulation; }
void SetCandidateSimulation(TCandidateSimulation* simulation) { g_simulation = simulation; }

} // namespace fer

#pragma once
// The short-circuit currents of a circuit that its selectivity graphs show:
// upstream of the circuit, at its first receiver and at its end.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TSelecGraf;

// Every item without a current is empty (likelihood 3).
void InitSelecGrafCir(TRecCir& rec);
// Every item cleared and empty.
void RazSelecGrafCir(TRecCir& rec);
// The upstream items from the board or the busbar trunking that supplies the circuit.
void IkAmontSelecGraf(TProjectDocument& doc, TRecCir& rec);
// Likelihood of the selectivity at a receiver kind: 2 for distributions, 1 otherwise.
uint8_t ProbabiliteRecepteur(int typRecepteur, int code);
void ProbabiliteSelecGraf(TRecCir& rec, int typRecepteur, int code);
// The whole record (currents in kA). A busbar-trunking feeder brings its
// trunking (FRecFer.Aval) up to date first.
void CalculSelectiviteCir(TProjectDocument& doc, TRecCir& rec);
// The current bounding the graph for one group of the record: 1 upstream and
// 2 first receiver give their largest current, 3 downstream its smallest
// positive one; 0 for another group or a downstream group without current.
float CourantGroupeSelec(const TRecCir& rec, int groupe);

} // namespace fer

#pragma once
// The Joule-loss study of a sized circuit: the energy its conductors lose
// over the study's horizon and its cost, for the section the sizing chose and
// for the alternative a number of standard sizes away, stored with the
// circuit's study.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Runs the circuit's study and stores it; a failure is reported as
// "Pertes Joule: " and its cause, and never stops the sizing.
void CalculCoutPertesJoule(TProjectDocument& doc, TRecCir& rec);

} // namespace fer

#pragma once
// A circuit's earth network (measured, or bare-copper conductors) in the
// calculations: what it replaces in the contents and its impedances.
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;
struct TResTerre;
struct TElementResTerre;
struct TRecCir;

// For a measured (1) or bare-copper (2) earth network the protective
// conductor of the contents is dropped (3PPEN becomes 3PN); true for those kinds.
bool AdapteContenuResTerre(TTypeReseauTerre kind, TContenu& contenu);
// R and X (Ω) of one bare-copper element; both 0 without length, number or section.
void CalculRXElementTerre(const TProjectDocument& doc, const TElementResTerre& e, double& r, double& x);
// A present run without reactance per metre takes the project's default.
void DefautXTeParM(const TProjectDocument& doc, TElementResTerre& e);
// Writes Rte and Xte (Ω) of the bare-copper runs: CPP1 and CPP2, and CP with
// `avecCP` (each given the default reactance first), conductors of a run in
// parallel, runs in series. The kind is not looked at: a measured network's
// impedance (ZteMesure) is taken by the fault loop itself.
void CalculRXResTerre(const TProjectDocument& doc, TResTerre& res, bool avecCP);
// R and X (Ω) of the CP run alone; 0 without a network or without the run.
void CalculRXCPResTerre(const TProjectDocument& doc, const TResTerre& res, double& r, double& x);
// Clears length, number and section of the three runs.
void EffaceElementsResTerre(TResTerre& res);
// Equivalent copper section (mm²): the least number × section of the runs
// with a length, 0 without one; while the theoretical section is searched,
// that section × the number of conductors of the limiting run.
double SectionCuResTerre(const TProjectDocument& doc, const TResTerre& res);
// The least number × section, 0 without run.
double SectionMinResTerre(const TResTerre& res);
// The limiting run: 3 CP, 2 CPP2, 1 CPP1 (a tie goes to the later), 0 none.
uint8_t SectionTerreSuffisante(const TResTerre& res);
// The contents the results window shows for a circuit with an earth network:
// the given contents with a protective conductor (3PNT for any other).
TContenu ContenuAfficheAvecTerre(const TRecCir& rec, TContenu contenu);
// Remembers an entered measured or bare-copper network when the project
// declares earth networks (impedances, numbers, sections, reactances per metre).
void MemoResTerre(TProjectDocument& doc, const TResTerre& res);
// Fills the empty values of a network from the remembered one: with earth
// networks declared and a measured or bare-copper kind, missing impedances and
// the number and section of every element without length × number × section,
// and every element's reactance per metre (the remembered one, else the
// project's default); otherwise only reactances that are not positive take
// the project's default.
void InitResTerreDefaut(const TProjectDocument& doc, TResTerre& res);

} // namespace fer

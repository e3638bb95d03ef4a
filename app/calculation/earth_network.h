#pragma once
// A circuit's earth network (measured, or bare-copper conductors) in the
// calculations: what it replaces in the contents and its impedances.
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;
struct TResTerre;
struct TElementResTerre;

// For a measured (1) or bare-copper (2) earth network the protective
// conductor of the contents is dropped (3PPEN becomes 3PN); true for those kinds.
bool AdapteContenuResTerre(TTypeReseauTerre kind, TContenu& contenu);
// R and X (Ω) of one bare-copper element; both 0 without length, number or section.
void CalculRXElementTerre(const TProjectDocument& doc, const TElementResTerre& e, double& r, double& x);
// Writes Rte and Xte (Ω) of the network: the sum of its first two bare-copper
// elements, and of the third with `avecCP`; a measured network takes its
// measured impedance as resistance; no network gives 0.
void CalculRXResTerre(const TProjectDocument& doc, TResTerre& res, bool avecCP);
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

#pragma once
// Changes of the cable kind between the passes of the link sizing: the core
// metal when the program may choose it by section, and the arrangement
// (multi-core, multi-core with a separate protective conductor, single-core).
// A change that leaves the family without any section is undone and blocked
// for the rest of the sizing through the options' 2000 mm² limits, which the
// sizing puts back at its end.
#include "document/rec_can.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the cable kind changed and the link must be sized again; sets IErrDon to 0 first.
bool AdapteTypeCable(TProjectDocument& doc, TRecCir& rec, TypPol cabPolDepart, uint8_t ameCableDepart);
// The reduced rule used while minimum sections are imposed; true when the arrangement changed.
bool BasculeUnipolaire(TProjectDocument& doc, TRecCir& rec);
// Selects the family's section lists for the circuit as the sizing does; the number of sections.
int SelectSectionsCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer

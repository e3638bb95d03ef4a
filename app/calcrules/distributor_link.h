#pragma once
// The cable of the link from the energy distributor to the installation: the
// distributor's standard sections, forced on the circuit that stands for it.
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The reason of non-calculation that marks a circuit as the distributor's link.
QString MotifLiaisonDistributeur();

// Sets up the link's cable on a circuit marked as the distributor's link (out
// of the study or calculated under another reference) whose phase number and
// section are not forced yet: aluminium, four or five cores, 240/95 mm² from
// a main board (95/47.5 mm² elsewhere), PE 25 mm² in TN; the numbers and
// sections are then forced. With `forcingOnly` the cable is kept and only
// forced. Nothing for any other circuit.
void InitLiaisonDistributeur(TProjectDocument& doc, TRecCir& rec, bool forcingOnly);

} // namespace fer

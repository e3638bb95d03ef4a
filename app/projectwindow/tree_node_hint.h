#pragma once
// The hint of a node of the distribution tree: a board's normal and backup
// upstream circuits with the authorised, consumed and available currents of
// the supply the tree shows; a busbar trunking's upstream circuit and
// currents. A node drawn with the to-calculate mark adds a note.
#include <QString>

namespace fer {

class TProjectDocument;

// The hint in its stored form (lines separated by CR, ending with "|"); empty
// for a node that is no board, LV/LV transformer or busbar trunking.
// `normalTree`: the tree shows the normal supply (TypeArbo 1).
QString DistributionNodeHint(TProjectDocument& doc, const QString& name, bool normalTree, bool stateImage);

// The hint as a tool tip shows it: the lines, without the trailing "|".
QString HintAsToolTip(const QString& hint);

} // namespace fer

#pragma once
// The current-capacity column of a circuit's installation method.
#include "records/shared_enums.h"

#include <QString>
#include <bitset>

namespace fer {

class TProjectDocument;

// Finds `pose` among the standard's methods (row left in FRecCan.NumPoseCol)
// and gives its column for the cable's polarity, insulation and loaded
// conductors; 0 without contents. A missing method reports C80 once (23 goes
// into `reported`) and gives 0.
int ChercheModePose(TProjectDocument& doc, const QString& pose, std::bitset<256>& reported, const QString& repCir,
                    TContenu contenu);

} // namespace fer

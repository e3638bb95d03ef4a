#pragma once
// The current-capacity column of a circuit's installation method.
#include "records/shared_enums.h"
#include "records/text_fields.h"

#include <QString>
#include <QStringView>
#include <bitset>

namespace fer {

class TProjectDocument;

// Finds `pose` among the standard's methods, letter case ignored (row left in
// FRecCan.NumPoseCol; a row with an empty code ends the search on itself) and
// gives its column (ColonneTableIz); 0 without contents. A missing method
// sets IErrDon 1, reports C80 once (23 goes into `reported`) and gives 0.
int ChercheModePose(TProjectDocument& doc, const QString& pose, std::bitset<256>& reported, const QString& repCir,
                    TContenu contenu);
// The current-capacity column of the method row FRecCan.NumPoseCol for the
// cable: single-core or multi-core (also with a separate PE) by CabPol, 3
// loaded conductors for three-phase contents else 2, PVC (70 °C) or PR
// (90 °C) by the family's insulation; 0 for no contents or another arrangement.
uint8_t ColonneTableIz(const TProjectDocument& doc, TContenu contenu);
// Whether a method code of the tables is `key` but for letter case, as
// comparing its text with `key` ignoring case tells (plain ASCII compared
// from the stored bytes).
bool MemeCodePose(const ShortString<3>& code, QStringView key);

} // namespace fer

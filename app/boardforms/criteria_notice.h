#pragma once
// The notice a distribution form shows when one of its calculation criteria
// boxes ("Surcharges", "Chute de tension", "Contacts Indirects",
// "Court-circuit") changes: the criteria now off leave the downstream
// circuits outside the technical approval.
class QWidget;

namespace platform {
class TDataSet;
}

namespace fer {

// Reads the four criteria of the record `record` holds (fields IsCalcSI,
// IsCalcDU, IsCalcCI, IsCalcCC); the forms have no Icu/Icm box, so that
// check counts as made.
void ShowDistributionCriteriaNotice(QWidget* form, const platform::TDataSet& record);

} // namespace fer

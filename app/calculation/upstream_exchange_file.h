#pragma once
// The exchange file through which the upstream data copied from a
// distribution pass between projects and running instances: its place, its
// checked reading and its atomic writing.
#include "records/recup_don_tab.h"

#include <QString>

namespace fer {

// "CRCE_IKT" in the user's private temporary root; empty when there is none.
QString FichierEchangeRX();
// Writes the record whole (a temporary file renamed over the old one); false on failure.
bool EcritEchangeRX(const TRecupDonTab& rec, const QString& file = FichierEchangeRX());
// Reads the record: false unless the file holds exactly one record whose
// values are finite and whose codes are in range.
bool LitEchangeRX(TRecupDonTab& rec, const QString& file = FichierEchangeRX());
// The record's values are finite and its codes in range.
bool EchangeRXValide(const TRecupDonTab& rec);

} // namespace fer

#pragma once
// The rules of the UPS page that need no window: the number of UPS units and
// its bounds, the UPS's own mark, the switch between a catalogue UPS and one
// out of catalogue, and when the safety-supply rows are shown.
#include "records/rec_asi.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

// "Nbre", "Nbre Min", "Nbre Max" typed: the bounds follow so that
// Min <= Max <= Nbre while Nbre is at least 1 (Nbre 0 leaves both at 1).
void NbreChange(TDataAsi& asi, int value);
void NbreMinChange(TDataAsi& asi, int value);
void NbreMaxChange(TDataAsi& asi, int value);

// The UPS mark typed: refused (the error text) when another UPS of the
// project carries it; the UPS's own stored mark, retyped, is accepted.
// `usedByUps(mark)` tells whether a UPS of the project carries a mark.
QString ValideRepereASI(const QString& typed, const QString& ownStoredMark,
                        const std::function<bool(const QString&)>& usedByUps);

// "Hors catalogue" checked: the catalogue, maker, reference and code are
// cleared. Unchecked: a catalogue UPS of `projectCatalogue` whose
// characteristics are all back to zero, keeping its mark, its link to its
// distribution, its network and its safety-supply data, one unit.
void SetHorsCatalogue(TRecASI& rec, bool horsCatalogue, const QString& projectCatalogue);

// The safety-supply rows are shown for the standards that know vital supplies.
bool VitalCategoryShown(int standardCode);
// The duration that goes with a safety-supply type chosen.
uint8_t VitalDurationFor(bool categoryShown, uint8_t type, uint8_t duration);

// The fields whose change needs no recalculation of the distribution.
QStringList UpsFieldsNoRecalc();
// Whether a change puts the distribution to recalculate: a row edited in the
// grid does unless it is the UPS's mark; after a reference choice, the field
// reported (the power) does unless it is one of UpsFieldsNoRecalc.
bool UpsChangeRecalculates(const QString& field, bool afterReferenceChoice);

// The recent values of the "Catalogue" editor: the main window's list with
// the record's catalogue added when absent.
QStringList UpsRecentCatalogues(const QStringList& recent, const QString& recordCatalogue);
// A catalogue name typed or chosen, checked against the UPS database's names
// (letter case ignored): an unknown name gives an empty result; a known one is
// returned as the database spells it and added to `recent` when absent.
QString ValideCatalogueASI(const QString& typed, const QStringList& names, QStringList& recent);
// Another catalogue chosen: the record becomes a new UPS of that catalogue,
// keeping its mark, its link to its distribution, its voltage, earthing
// system and output contents (as both contents) and its safety-supply data;
// a transformer's UPS is galvanically isolated.
void NewCatalogueRecord(TRecASI& rec, const QString& catalogue, bool isTrBTBT);

} // namespace fer

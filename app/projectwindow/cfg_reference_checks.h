#pragma once
// Project window: the project's own copies of the standard receivers and of
// the consumption classes in its configuration database. A table the project
// lacks, or cannot read, is copied from the program's database; one that is
// there gets the columns of its record declaration that it lacks.
#include <cstdint>

namespace fer {

class TMDIChild;

// What a check is asked to take again from the program's database on top of
// the check: the user's translated names (IDEntity below 0), the program's
// own (above 0). Any of them also says a reset asked for the check.
enum TRepriseFicStd : uint8_t {
    rfsAucune = 0,
    rfsUtilisateur = 1,
    rfsStandard = 2,
};

// The standard-receiver tables (PuisStandardTrad, PuisStandard,
// UserPuisStandard). True when no table had to be copied after a failed read.
bool CheckStandardReceiverTables(TMDIChild& doc, uint8_t reprise);

// The consumption-class tables (ClasseConsoTrad, ClasseConso); likewise.
bool CheckConsumptionClassTables(TMDIChild& doc, uint8_t reprise);

} // namespace fer

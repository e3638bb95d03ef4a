#pragma once
// The installation-method tables of the project's standard (".pse" methods
// and ".cof" current-capacity coefficients of the configuration folder),
// loaded with the standard, and the questions other rules ask of a method.
#include "helpers/fer_exceptions.h"

#include <QString>

namespace fer {

class TProjectDocument;

// A table of the standard is missing.
class EErrFichiersNormes : public EFerError {
public:
    using EFerError::EFerError;
};

// Loads the standard `name` and its two tables unless they are the ones
// loaded (names compared without letter case); an empty name is the default
// standard's. Extra records beyond 120 methods or 200 coefficient columns are
// left out with one warning. Raises EErrFichiersNormes for a missing table of
// a modifiable project.
bool ChargeTablesModesPose(TProjectDocument& doc, QString& name, const QString& cfgFolder);
// The configuration folder of the program.
QString DossierConfiguration();

// VDE methods 72A/72B/73A/73B and 72C..73F, 85, 85A..85C under the standards that have them.
bool IsPose72AB73AB(const TProjectDocument* doc, const QString& pose);
bool IsPose72CF73CF85(const TProjectDocument* doc, const QString& pose);
bool IsPose3135Norme(const TProjectDocument* doc, const QString& pose, int cabMode);
// The row (1-based) of a method code, 0 when absent.
int IndexModePose(const TProjectDocument& doc, const QString& pose);
// A buried method (kinds 1 and 2 count as buried for the temperature).
bool IsPoseEnterree(TProjectDocument& doc, const QString& pose);

} // namespace fer

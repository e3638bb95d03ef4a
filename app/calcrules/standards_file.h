#pragma once
// The standards file "Normes.nrm": loading a project's standard into the
// calculation record, the default standard and the values derived from it.
#include <QString>

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCan;

// The name of the default standard.
inline constexpr const char* kNormeDefaut = "C1510002";

// Loads the standard `name` from `cfgFolder` + "Normes.nrm" into can.DefVar.
// True when a record of that name was found or, in a modifiable project, the
// default standard was put in its place (then `name` becomes "C1510002" and a
// warning tells why). A read-only project without a match gets the default
// standard's values, keeps its name and the result is false.
bool ChargeFichierNorme(TProjectDocument& doc, TRecCan& can, QString& name, const QString& cfgFolder);
// The project's standard as a user knows it: the title and year of the loaded
// standard when it is the normal supply's, else the supply's standard name.
QString IntituleNormeAffaire(const TProjectDocument& doc);
// The frequency of the normal supply in Hz: 0 for direct current (code 3 or a
// battery), 60 for code 2, 50 otherwise; 50 without a supply.
int16_t FrequenceSourceNormale(const TProjectDocument* doc);
// Writes the default standard into can.DefVar; its frequency is that of the
// project's normal supply when there is one (50, 60 or 0 for direct current).
void InitNormeDefaut(TRecCan& can, const TProjectDocument* doc = nullptr);
// Parallel-conductor and circuit-style defaults of the loaded standard;
// `prefParalleles` is the main window's preference (0 when not set).
void InitParamNorme(TRecCan& can, int prefParalleles);
// Voltage factors and resistivity tables of the loaded standard.
void CopieCoefNorme(TRecCan& can);

} // namespace fer

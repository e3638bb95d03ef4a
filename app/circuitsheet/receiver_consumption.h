#pragma once
// The receiver panel's consumption and the EV charging point's product rows
// of the circuit sheet (its catalogue row is catalogue_rows.h's). No widget.
#include <QString>

namespace fer {

class TCirFormModel;
struct TRecCir;

// What a receiver edit brings along (`sender`: the editor left, such as
// "dxKFoison" or "dxConsommation"): one receiver or none has no diversity and
// a single receiver sits at the end of the line; a diversity factor typed is
// checked against a single receiver at the end; the design current follows
// the project's standard receivers (read again from the table for the
// consumption, contents and receiver name); a transformer feeder gives the
// transformer its power; the overload current and a capacitor bank's
// overload factor follow the new current; the cable result is to size again
// and the consumption class is brought up to date.
void MajConsommation(TCirFormModel& model, const QString& sender = QString());

// The exit of the receiver count, utilisation factor, efficiency, consumption
// or receiver contents (`sender` the editor's name) once its value was
// written: the standard receivers take the circuit, a charging point loses
// the point chosen (its catalogue is kept), then MajConsommation; a diversity
// factor that does not apply becomes 1.
void dxNbReceptExit(TCirFormModel& model, const QString& sender);

// The internal voltage drop of the drive (%) is typed for a circuit fed by a
// drive.
bool DUVariatVisible(const TRecCir& rec);

// A receiver field left once its value was written (`sender` the editor's
// name: "dxCosPhi", "dxDUMax", ...): the consumption and what follows it
// (MajConsommation). Returns the warning to show after "dxDUMax" when the
// circuit's voltage-drop limit is above the standard's (empty: none).
QString dxFieldExit(TCirFormModel& model, const QString& sender);

// The diversity factor applies to two receivers or more on a circuit not fed
// by a drive (whose own voltage-drop field takes its place).
bool UpdateKFoison(const TRecCir& rec);
// The motor efficiency shows for a motor when the project has standard
// receivers whose consumption is not a current.
bool RendementVisible(const TCirFormModel& model);

// The product rows of the charging point show when one is chosen.
bool ProduitIrveVisible(const TRecCir& rec);

} // namespace fer

#pragma once
// The small rules that a circuit's fault-loop, touch-voltage and thermal-stress
// checks share: the touch voltage of the protective path, the k factor of a
// conductor, the time a conductor withstands a current, the energy the
// protection lets through, and the clean-up of forced conductors after a
// change of contents.
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TResTerre;

// Conductor kinds of the callers: 3 is the protective conductor, any other a live one.
inline constexpr int kCondPE = 3;

// Touch voltage (V) across the CP element of a measured or bare-copper earth
// network; 0 for any other network kind.
float CalculZResTerre(const TProjectDocument& doc, const TResTerre& res, float id, float ifMax);
// Touch voltage (V) of the circuit's protective path. A circuit with a measured
// or bare-copper earth network loses the protective conductor of its contents.
float TensionContactCir(TProjectDocument& doc, TRecCir& rec);
// k factor (A·s½/mm²) of a conductor of `section` mm² for the thermal-stress check.
float CalculKCond(TProjectDocument& doc, const TRecCir& rec, int kind, double section);
// The standard's k table (metal 1 copper, 2 and 4 aluminium; PE kind 1 or 2).
float KCondNorme(const TProjectDocument& doc, int metal, int kind, double section, int peKind);
// The table of standards outside the CENELEC family; 0 for a case it does not list.
float KCondNonCenelec(const TProjectDocument& doc, int metal, bool incorporated, int peKind);
// Time (s, at most 5) that `nbParal` conductors of `section` mm² withstand `current` A.
float CalculRapportZTerre(TProjectDocument& doc, const TRecCir& rec, int nbParal, double current, double section,
                          int kind);
// Energy (A²s) the circuit's protection of kind `protBase` lets through at a
// fault current (A), from its limitation curve or its clearing time. When no
// limitation curve or no time-current curve can be read, `message` receives
// the notice and the result is 0 (unknown, never a pass).
float CalculI2tLimite(TProjectDocument& doc, int protBase, const TRecCir& rec, QString& message, double current);
// The notice of a clearing time that cannot be read on the characteristic.
QString TexteCourbeTempsAbsente(const QString& what);
// The notice of a missing limitation curve.
QString TexteLimitationAbsente(const QString& what);
// Releases the forced neutral and PE values the contents no longer use (PEN
// contents: no residual-current device, unequal forced N and PE released).
void AjusteForcagePEN(TProjectDocument& doc, TRecCir& rec);

} // namespace fer

#pragma once
// What the link sizing asks of the thermal-stress, earth-fault and fault-loop
// rules and of the protection's clearing times. They are installed by the
// code that owns them (the circuit sizing's start-up, tests install fakes);
// one left unset is reported once per circuit and answers as a failed check,
// never as a pass.
#include "calcrules/voltage_drop_sizing.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

struct TSizingServices {
    // Thermal-stress state of `nbCond` conductors of kind `conducteur` (1
    // phase, 2 neutral, 3 PE) of section `section`: 0 fits, 1 too small, 2 too
    // small for the short-circuit protection, 4 not checked, 5 too small on
    // the earth-fault loop.
    std::function<int(TProjectDocument&, TRecCir&, int nbCond, int typeProtDefaut, int conducteur, double section)>
        EtatContrainteThermique;
    // How earth faults of the circuit are cleared (1 not by the overcurrent device, 3, 4).
    std::function<int(TProjectDocument&, const TRecCir&)> TypeProtDefaut;
    // The circuit's voltage exceeds the conventional touch-voltage limit of code `ul`.
    std::function<bool(TProjectDocument&, const TRecCir&, uint8_t ul)> IsTensionSupUL;
    // The earth-fault current at the end of the circuit into CtrlX1.ID.
    std::function<void(TProjectDocument&, TRecCir&)> CalculIDefautCir;
    // The minimum short-circuit currents of the circuit.
    std::function<void(TProjectDocument&, TRecCir&)> CalculIccMinCir;
    // The clearing time (s) of the circuit's device at a current; false when unknown.
    std::function<bool(TProjectDocument&, const TRecCir&, int courbe, bool flag, double courant, double& secondes)>
        GetTempsCoupureArc;
    // The touch voltage (V) of the circuit's protective path at its earth-fault current.
    std::function<double(TProjectDocument&, TRecCir&)> TensionContact;
    // The program-wide option that keeps the earth conductor's section asked
    // by the indirect-contact criterion while its theoretical section is searched.
    bool GardeSteUCTheo = true;
};

TSizingServices& SizingServices();

// The choice list the sizing shows the user (list kind, selected line in/out
// (1-based), the lines separated by CR LF with tab-separated columns, the
// column titles, the title); true when a line was accepted. Unset: the
// program's choice list (nothing shown in the batch comparison mode).
using TChoixListe = std::function<bool(TProjectDocument& doc, int kind, int& num, const QString& liste,
                                       const QString& colonnes, const QString& titre)>;
TChoixListe& ChoixListe();
bool ExecChoixListe(TProjectDocument& doc, int kind, int& num, const QString& liste, const QString& colonnes,
                    const QString& titre);

// Reports once per circuit (through the warning set's bit 255) that a rule the
// sizing needs is not installed; sets IErrDon 255 when it is 0.
void SignaleServiceAbsent(TProjectDocument& doc, const TRecCir& rec, const QString& nom, TErreursSignalees* deja);

} // namespace fer

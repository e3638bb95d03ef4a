#pragma once
// Whether the conductors of a circuit withstand the fault currents for the
// time its protection needs to clear them, whether an earth fault is cleared
// in time, and the times shown on the circuit.
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// Conductor kinds of the thermal-stress checks.
enum : int { kConducteurPhase = 1, kConducteurNeutre = 2, kConducteurPE = 3 };
// States of EtatContrainteThermique.
enum : int {
    kContrainteOk = 0,      // the conductor withstands
    kContrainteFin = 1,     // not the least fault current at the end (or it is below the magnetic threshold)
    kContrainteOrigine = 2, // not the largest current at the origin
    kContraintePEFin = 5,   // state 1 for a protective conductor on an earth fault
};

// Contents that hold a protective conductor (PEN included) / a neutral or a PEN.
bool ContenuAvecConducteurPE(TContenu c);
bool ContenuAvecNeutreOuPEN(TContenu c);

// Clearing time (s) of the upstream device at `current` A: its trip time,
// its short-time delay between its short-time and instantaneous thresholds,
// 10 s below its short-time threshold; negative without upstream data.
double TempsCoupureAmont(TProjectDocument& doc, double current);

// Whether an admissible time `adm` (s), rounded up to the millisecond
// (ArrondiSup(3, adm)), is still below the clearing time `t2` (s).
bool AdmissibleArrondiSousTemps(double adm, double t2);

// Energy (A²s) that `n` conductors of a kind and `section` mm² withstand,
// (k × S × n)²; for a PE whose fault runs through a bare-copper earth network,
// that network's copper section × the options' k. 0 when k is not known.
double CalculK2S2(TProjectDocument& doc, const TRecCir& rec, int conducteur, int n, double section, bool cheminTerre);

// The least fault current of a circuit as the checks of its conductors, one
// after the other, share it: the circuit's bytes as they stood before and
// after the calculation, and the values the calculation leaves in the
// calculation record. A later check takes them only while the circuit is byte
// for byte as the last calculation found it; the document is one whose other
// inputs to that current the checks do not change. Lives for one series of
// checks; the bytes are written before they are read (Kept). After is
// written only when the calculation changed the circuit (not Unchanged).
struct TIccMinPartage {
    bool Kept = false;
    bool Unchanged = false;
    const TProjectDocument* Doc = nullptr;
    bool WithID = false;
    int32_t Kind = 1;
    double Current = 0;
    float Zboucle = 0, IpFaultAval = 0;
    alignas(TRecCir) unsigned char Before[sizeof(TRecCir)];
    alignas(TRecCir) unsigned char After[sizeof(TRecCir)];
};

// State of `n` conductors of kind `conducteur` and `section` mm² of the
// circuit, whose earth faults are cleared as `typeProtDefaut` says (1-5).
// With `partage`, the least fault current is taken from there when it holds
// it for the circuit as it stands, and kept there otherwise.
int EtatContrainteThermique(TProjectDocument& doc, TRecCir& rec, int n, int typeProtDefaut, int conducteur,
                            float section, TIccMinPartage* partage = nullptr);

// Whether an earth fault at the end of the circuit is cleared within the
// standard's time (sets FRecCan.TFonct_UC in s and TfSupTAdmUC).
bool VerifTempsCoupureDefaut(TProjectDocument& doc, TRecCir& rec);

// The times shown on the circuit: tMaxProt, tUC, tPE, tNE, tPH (ms).
void CalculTempsCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer

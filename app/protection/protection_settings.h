#pragma once
// Rules the protection choice, the verification passes and the editing forms
// share: the current a protection is judged by, magnetic thresholds with their
// tolerances, the rounding and admissibility of settings, the standard voltage
// class, the trip class of a motor start, coded texts, pole codes in a set,
// internal references after a catalogue change and logic selectivity times.
#include "calcrules/protection_derating.h"
#include "records/def_var_si.h"
#include "catalogues/dta_cons.h"
#include "catalogues/arrondi_reglage.h"
#include "protection/pole_arrangements.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>

namespace fer {

class TCrans;

// 1 → 20 °C, 2 → 30, 4 → 50, 5 → 60, 6 → 70, any other → 40.
int TemperatureDeCode(int code);
// The first reject reason present: bits 3, 5, 4, 12, 11, 1, 2, 6 in that order; 0 when none.
int CodeRejetPrincipal(std::uint32_t flags);
// The current a protection is judged by, by device kind.
double GetINProt(int kind, double calibreDeclasse, double incc, double insur);

// The lowest magnetic threshold of a modular breaker with its tolerance
// (curve codes 2, 3, 4 take 5, 3 or 10 times the rating).
double GetIMagMinTol(const TDefVarSi& norme, double tolerance, int curveCode, int kind, double threshold,
                     double rating);

struct TIrmInput {
    int ProtKind = 0;    // protection kind of the circuit or board
    double K = 0;        // tolerance coefficient, 0 or below: the standard's
    double If = 0;       // fault current
    double Ic = 0;       // minimum short-circuit current
    double Ik3 = 0;      // maximum three-phase short-circuit current
    int ProtUC = 0;      // residual-current code
    int Kind = 0;        // device kind
    int Schema = 0;      // earthing system
    bool NotPEA = false; // upstream: no protective conductor
};
// The highest magnetic threshold that still trips on the fault currents (A).
double GetIrmMinDisj(const TDefVarSi& norme, const TIrmInput& in);

// Default settings: an overload setting of 0 takes the rating (the fuse
// rating for kinds 8 and 9), then a short-circuit setting of 0 the overload one.
void InitReglagesDefaut(int kind, bool automatic, int mode, double& incc, double& insur, double rating,
                        double fuseRating);
// Setting code 2 to 5 allowed by its flag (code 2 the third, 3 the second, 4
// the first, 5 the fourth) and within the bounds.
bool VerifReglagePossible(int code, double value, const bool flags[4], double min, double max);
// The standard voltage of a measured one; any other voltage rounded.
double GetTensionNormalisee(double voltage);
// Trip class of a motor start from its cos φ and current ratio; 0 on a DC standard.
int GetTypeDeclDemarrage(bool directCurrent, double cosPhi, double ratio);
bool IsAFDPossible(int receiver, int kind);
// The last character of a file name without its extension.
QString DernierCarNomFichier(const QString& fileName);
// The edition of a loaded breaker file by its extension; 1900 for another.
int GetAnneeFicProt(const TDtaCons& dta, const QString& fileName);
// An empty primary step takes the fine step's number, for each pair.
void DeplaceCransVides(double& prim1, double& fine1, double& prim2, double& fine2);
// The Ir setting from its two step numbers when the Ir table is in amperes.
bool ReglagesCransLRi(TCrans* crans, double primary, double fine, double& value);
// 1-based index of the first fuse-with-relay record (g1T, aMT) whose rating
// reaches the current; 0 when none.
int IndexG1tParCalibre(const TDtaCons& dta, double current);
int IndexAMtParCalibre(const TDtaCons& dta, double current);
// The first thermal relay whose setting reaches the current and whose class
// byte lists the trip class's first digit; 0 when none.
int IndexRelaisThermique(const TDtaCons& dta, int tripClass, double current);
// The text of a code among "id=text" lines; "?" when absent.
QString GetTexteCodeListe(const QStringList& lines, int code);
// The pole code to take from the codes a breaker offers.
std::uint8_t ChoixPoleDansEnsemble(int kind, std::uint8_t wanted, const std::set<std::uint8_t>& offered, int classValue,
                                   const TPoleList& preference, bool halfNeutral);
// The internal reference to keep after a change of breaker file: the current
// one when it is still a candidate, else the first candidate, else empty.
QString MajRefInterneProtDoc(const TDtaCons& dta, const TEnTeteDis& header, int kind, const QString& families,
                             std::uint8_t pole, double rating, const QString& current);

// Logic selectivity between a breaker and its upstream breaker: the time
// checks on the opening time o, the tripping time T and the circuit's T2 and
// T3 (ms; 0 or below take their defaults). The first failing check's message
// and whether it is an error come back.
struct TSelLogicResult {
    bool Possible = false;
    QString Message;
    bool IsError = false;
    double T2 = 0, T3 = 0; // the delays checked, defaults taken (ms)
};
TSelLogicResult VerifTempsSelLogique(int tDeclench, double t, double tempoDiff, double t2, double t3);
// Both breakers of one file (names compared without extension, "a." read as
// "."), a logic-selectivity type 1 or 2; with the "SCH" mark also a
// short-time delay range above 30 ms.
bool IsSelLogicPossibleFiles(const QString& fileAval, const QString& fileAmont, int typeSelLogic, bool markSCH,
                             int tempoMin, int tempoMax);

// The current a switch must carry; `warnSum` is set when the board it feeds
// is protected by fuses or switches (the sum of the downstream ratings counts).
double GetIbInterrupteur(int kind, int boardKind, double ibc, double incc, double insur, double kSurC, bool& warnSum);
// "Assurez vous que le calibre de l'interrupteur est ≥ à la somme ..."
QString SwitchRatingSumText();

} // namespace fer

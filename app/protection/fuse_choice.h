#pragma once
// Choosing a fuse from the project's fuse files: the first fuse in file order
// whose rating, size and breaking capacity fit, the check and look-up of a
// rating, the breaking capacity of the chosen fuse, the operating time of a
// fuse at a current, the selectivity of two fuses and the power-factor
// correction of semiconductor-type fuses.
#include "catalogues/dta_cons.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

struct TFuseSelectivity;

// The per-circuit state a fuse choice writes (indices are 1-based, 0 none).
struct TFuseState {
    std::int32_t NumPRCC = 0, NumPRSur = 0;     // phase fuse
    std::int32_t NumPRCCNe = 0, NumPRSurNe = 0; // neutral fuse
    std::int32_t IErrDon = 0;                   // 11: fuse not found
    std::int32_t MemErrFus = 0;
};

// Where a fuse choice reports: the name, the text and the help number, as an error.
using TFuseWarning = std::function<void(const QString& name, const QString& text, int help)>;

struct TFuseDemand {
    int Kind = 7;
    QString Name;      // for the messages
    int Size = 0;      // s: 0 any size
    bool Phase = true; // the phase fuse, else the neutral one
    int Column = 0;    // voltage column of the breaking capacities (1-based)
    double Ik = 0;     // maximum short-circuit current, kA
    double Ip = 0;     // prospective peak current, kA
    double Il = 0;     // limited peak current, kA
    bool Warn = true;
    bool AsIs = false;   // take In as the rating
    double A = 0, B = 0; // the two currents
    double In = 0;       // the required current when taken as is
    bool Marine = false; // marine standard
};

// "Calibre du fusible incompatible Ou inexistant, ... (G4)"
QString FuseNotFoundText();

// Fills Fuse (always the gG layout) with the first fitting fuse of the kind's
// file; on failure it keeps the required current as its rating.
void ChoixFusible(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, const TFuseDemand& demand,
                  TTypgG& fuse);
// The rating of the first fuse at or above the required current, its index
// and parallel mark; the default rating when none.
double VerifCalibreFusible(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, int kind,
                           const QString& name, bool& parallel, int& index, bool asIs, double a, double b,
                           double defaultRating);
// The 1-based index of the fuse of exactly that rating; 0 when none.
int IndexFusibleParCalibre(const TDtaCons& dta, TFuseState& state, const TFuseWarning& warn, int kind,
                           const QString& name, bool warnFlag, double rating);
// The breaking capacity (kA) of the chosen phase fuse at a voltage column;
// 100 when none is chosen, the column is 0 or outside the record, or the
// kind is no fuse kind.
double GetIcuFusible(const TDtaCons& dta, const TFuseState& state, int kind, int column);
// The operating time (s) of fuse Index (1-based) of an array at current I
// for rating In; 0 when the curve does not reach, for a current or rating
// of 0 or less, or an index outside the array.
double GetTempsFusible(const TTypgG* fuses, int count, int index, bool limit, double current, double rating);
// Two fuses are selective: by the tables of the upstream rating, else by the
// ratio of the ratings.
bool IsCalibreFusibleStd(const TFuseSelectivity* tables, int kindAmont, int kindAval, double ratingAval,
                         double ratingAmont);
// The correction factor of the semiconductor-type fuses (kinds 18 to 20) for
// the short circuit's power factor; 1 for the other kinds.
double GetCoefTempFusible(int protFictive, double cosPhi);
// The number of fuses loaded for a fuse kind (0 for another kind).
int NbFusibles(const TDtaCons& dta, int kind);
// The kind's loaded file holds fuses of several sizes.
bool IsFicFusCalibresMultiples(const TDtaCons& dta, int kind);

} // namespace fer

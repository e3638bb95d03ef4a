#pragma once
// The operating (clearing) time of a circuit's protection read on its
// time-current characteristic, in seconds, for the sizing's checks.
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// The time given back when the characteristic cannot be read: never a time
// of 0 nor a pass.
inline constexpr double kTempsCoupureInconnu = -1;

// Cases of the time read: the circuit's own device, or the earth-fault case.
enum : int { kTempsProtCircuit = 0, kTempsDefautTerre = 3 };

// The clearing time (s) of the circuit's protection at `current` (A), read on
// its total-clearing curve. False, with `seconds` = kTempsCoupureInconnu, when
// the protection has no curve, the device files are not loaded or the current
// is not positive. `fromBoard` reads the incoming protection (normal side) of
// the board the circuit feeds instead of the circuit's own.
bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int kind, bool fromBoard, double current,
                        double& seconds);

// While one is alive on a thread, the clearing times read there keep what
// they find of each protection's tripping curve in its file (the curve
// number, the fuse of a rating, the curve and its times at the currents
// asked) and the catalogue folder, so a check that reads many times of one
// circuit looks the device and the folder up once. Within a calculation run
// (a platform::DiskLookupScope), the devices and the curves whose files were
// read without a word are kept for the scopes that follow in the same run.
class TTempsCoupureScope {
public:
    TTempsCoupureScope();
    ~TTempsCoupureScope();
    TTempsCoupureScope(const TTempsCoupureScope&) = delete;
    TTempsCoupureScope& operator=(const TTempsCoupureScope&) = delete;

private:
    bool FOuvert = false;
};

// Loads the curves of the circuit's protection into the calculation record:
// the tripping band (DonCrbeTCMax, DonCrbeTCMin) and, for a breaker, its
// let-through energy and peak curves (DonCrbeI2t, DonCrbeIp); a curve the
// files do not give stays empty (Num 0).
void ChargeCourbesProtCir(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer

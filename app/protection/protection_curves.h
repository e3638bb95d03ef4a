#pragma once
// The curves of one protection for a circuit: its tripping band, those of an
// associated device, its let-through energy and peak curves, read from the
// curve file of its device file and scaled for fuses in parallel, several
// devices and parallel lines.
#include "protection/device_curves.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TProtCurvesInput {
    int Kind = 0;              // device kind
    QString File;              // its device file
    QString Ref;               // a breaker's internal reference
    double Rating = 0;         // the rating (of the whole set for fuses)
    std::uint8_t Contents = 0; // the circuit's contents (TContenu)
    std::uint8_t Pole = 0;     // its pole code
    double Voltage = 0;        // a given voltage, taken only for contents 0
    double UpstreamVoltage = 0;         // of the upstream distribution
    std::uint8_t UpstreamContents = 0;  // of the board or busbar trunking feeding the circuit
    bool FusesInParallel = false;
    int Delay = 0;             // delay compared with the curves' delay class
    // An associated device read by its reference; none when empty.
    QString AssocRef;
    int AssocKind = 0;         // 0: the protection's kind
    QString AssocFile;         // empty: the protection's file
    // A breaker's settings, which its tripping curves in multiples of the
    // settings are laid on; none given leaves those curves as read.
    TCurveSetting Setting;
    double G = 1;              // overall factor, 0 taken as 1
    double F = 1;              // number of devices
    double L = 1;              // number of parallel lines
};

struct TProtCurves {
    // The tripping band: the total-clearing (maximum, MinMax 0) and the
    // non-tripping (minimum, MinMax 1) curves, breakers' in amperes.
    TDataCourbe TCMax{}, TCMin{};
    TDataCourbe AssocMax{}, AssocMin{}; // the associated device's
    TDataCourbe I2t{}, Ip{};            // let-through energy and peak
    bool I2tFound = false, IpFound = false;
    bool CrbesTCOk = false; // the tripping curves (of the associated device when named) were found
    float KUI2tUR = 0;      // energy correction of the semiconductor fuses at the voltage
    float IMinAdmUR = 0;    // smallest admissible current of an aR fuse
    double Voltage = 0;     // the voltage the curves were read at
};

// Reads and scales the curves of a protection. `dta` gives the breakers'
// curve numbers and the fuse of half the rating for fuses in parallel.
TProtCurves GetICCTableau(TCourbesEnMemoire& curves, const QString& folder, const TDtaCons& dta,
                          const TProtCurvesInput& in);

} // namespace fer

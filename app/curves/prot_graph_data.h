#pragma once
// The tripping characteristic of one protection as the curve readers need it:
// the total-clearing curve scaled to amperes and the time read on it at a
// current, log-log between its points. A protection without a curve has no
// time, which is told apart from a time of 0.
#include "protection/device_curves.h"

#include <QString>

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// A protective device as a time-current chart draws it: its settings
// (ratings and thermal setting in A, IrCC, IInst and Icu in kA except IrCC of
// a fuse in A, fault currents in A, times in s, tolerances in percent) and,
// when read from a curve file, its pair of tripping curves scaled to amperes.
struct TProtGraphData {
    bool HasCurve = false;
    TDataCourbe Lower{}; // non-tripping or pre-arcing bound, in amperes
    TDataCourbe Upper{}; // total-clearing bound, in amperes

    QString Repere, Construct, Familles, RefInterne, Designation;
    std::int32_t NumDisj = 0;
    std::int32_t TypeProt = 0; // the protection kind (ProtBase)
    double Calibre = 0, TfInst = 0, Icu = 0, RetardCC = 0, IrCC = 0;
    double IkMaxAv = 0, IkMaxAm = 0, IkMinAv = 0, IrthMin = 0;
    bool IsElectronic = false;
    std::int32_t ReglINIr = 0; // 2: the magnetic multiples are of Ir, else of In
    std::int32_t TolCRMax = 0, TolIMax = 0;
    std::uint8_t IsI2tOn = 0;
    double RetardLR = 0, IInst = 0;
    bool IInstOnOff = false; // the instantaneous release is switched off
    double Tension = 0;
    QString FamilleRth;
    double RetardMin = 0;
    bool IsPseudoChroMxAm = false, IsPseudoChroMxAv = false, IsPseudoChroMiAv = false;
    std::uint8_t ModeChoixProt = 0;
    std::uint8_t TypeCrbeTI = 0;
    double Irs = 0;
    float KpI2t = 1, KUI2t = 1, I2tAdmRec = 0, TMaxLR = 0;
    std::uint8_t TolCRMin = 0, TolIMin = 0;
};

// The generic curve of a device and the withstand line of a conductor.
struct TGraphData {
    QString Repere;
    double TTherm = 0, TMaxCC = 0, TMinCC = 0, IrCCMin = 0, IrCCMax = 0, Icu = 0;
    double IzWithTol = 0, K2S2 = 0;
    bool WithSurch = false;
    std::int32_t TypeCond = 0; // 1 phase, 2 neutral, 3 protective conductor
    std::int32_t Decaler = 0;
    double IInstMin = 0, IInstMax = 0, TMaxIInst = 0, TMinIInst = 0;
};

// The curves of a protection: breaker curves (read in multiples of In) are
// scaled by the rating, fuse curves are in amperes already.
TProtGraphData GetProtGraphData(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request,
                                double rating);

// The circuit's own device as a chart draws it, from the circuit and its
// breaker's catalogue data; its tripping, relay and let-through curves are
// loaded into the project's calculation record (a main circuit, `isMain`).
// False, with `message` telling why, for a device the curves do not handle,
// a breaker without breaking capacity, or (asked to draw) one entered out of
// catalogue. `withFaults` fills the fault currents the chart marks.
bool GetProtGraphData(TProjectDocument& doc, const TRecCir& rec, TProtGraphData& out, bool askDraw, bool withFaults,
                      bool isMain, QString& message);

// The upstream device of a circuit as a chart draws it, from the project's
// upstream data (its base protection); false, with `message` telling why, for
// no device, a switch, a device the curves do not handle or one without
// breaking capacity. `withCaption` false leaves out its caption (Familles),
// which only a drawn chart shows.
bool GetProtGraphDataAmont(TProjectDocument& doc, const TRecCir& rec, TProtGraphData& out, QString& message,
                           bool withCaption = true);

// The generic curve parameters of a device (its magnetic band with tolerances,
// short-time and instantaneous parts), and the generic maximum and minimum
// curves they give (currents in A, curve function 0, points 6 to 11).
void Prot2GraphData(const TProtGraphData& device, TGraphData& out);
void GraphData2DataCourbe(const TGraphData& data, TDataCourbe& out);
void GraphData2DataCourbeMin(const TGraphData& data, TDataCourbe& out);

// The texts shown instead of the curves (built-in French texts).
QString TexteI2tNonTraitee();
QString TexteSelNonTraitee();

// The clearing time (s) at a current on the total-clearing curve; `hasTime`
// is false when the protection has no curve or the current is not above 0.
double TempsCoupureCourbe(const TProtGraphData& data, double current, bool& hasTime);
// The same in whole milliseconds, 0 without a curve.
int GetTempsCoupureCourbeMs(const TProtGraphData& data, double current, bool& hasTime);

} // namespace fer

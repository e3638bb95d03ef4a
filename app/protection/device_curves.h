#pragma once
// The curve files beside the device files: loading one into memory, finding a
// device's curves in it, and reading a value on a curve by log-log
// interpolation between its points.
#include "catalogues/dta_cons.h"
#include "document/curves_in_memory.h"
#include "protection/setting_curves.h"
#include "records/curve_record.h"

#include <QByteArray>
#include <QString>

namespace fer {

inline constexpr int kCurveRecordSize = int(sizeof(TDataCourbe));

// The curve file name of a device file: its extension replaced by ".crb".
QString CurveFileName(const QString& deviceFile);
// 1 when that curve file is already in memory, 0 when it is not in Folder,
// else the number of curves loaded. A damaged curve (a point not a number or
// negative, a current going back) is skipped with one warning, kept in
// curves.Avertissements and the warning log.
int ChargeFicCourbes(TCourbesEnMemoire& curves, const QString& folder, const QString& deviceFile);
// What the loading found wrong with curve files since the last call, each
// text once (a curve file missing beside its device file, empty, unreadable or
// ending inside a curve, and the damaged curves): the calculation of a circuit
// takes them to explain its state. `curvesLost` (when given) tells whether a
// whole file's curves were lost (missing, empty, unreadable).
QStringList TakeCurveFileNotices(bool* curvesLost = nullptr);
int CurveCount(const TCourbesEnMemoire& curves);
// Curve n (0-based) of the file in memory; false past its end.
bool CurveAt(const TCourbesEnMemoire& curves, int n, TDataCourbe& curve);

// The voltage class of the curves of a device kind (curve kind k).
int VoltageClass(int kind, int curveKind, double voltage);

struct TCurveRequest {
    int Kind = 0;             // device kind
    QString File;             // device file
    bool Association = false; // the curves of an associated device
    double Voltage = 400;
    int CurveKind = 0; // k: 0 tripping, 4 energy, 5 peak, 11 energy correction
    int Delay = 0;     // delay value compared with the curves' delay class
    QString NameText;  // a fuse's rating as text, else the curve reference
    int Number = -1;   // curve number, −1 to search by name
    // The settings a tripping curve in multiples of the settings is laid on
    // once read (the search itself does not look at them).
    TCurveSetting Setting;
};

// Finds a device's curve (and the second bound of its band) in the curve file
// of its device file; the 1-based place of the curve, 0 when there is none.
int LitProtFichier(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request, TDataCourbe& first,
                   TDataCourbe& second);

// y at x on points First to Last (1 to 12, 0 for the ends); −1 when the curve
// has no valid point there, or when the value is beyond single precision. Beyond the last point the last distinct segment
// is extended.
float InterpolePoints12(int first, int last, const TDataCourbe& curve, double x);
// y at x on the line through (x1, y1) and (x2, y2) on log-log axes; y1 when
// the abscissas are equal or any value is 0 or below.
double InterpoleLogLog(double y1, double y2, double x1, double x2, double x);
// Walking down from the point before Index, the first point that differs from
// point Index; 0 when none.
int DernierPointCourbe(const TDataCourbe& curve, int index);
// Every point's abscissa multiplied by kx and its value by ky.
void ScaleCurvePoints(TDataCourbe& curve, double kx, double ky);
// A curve with at least one point whose values are both above 0.
bool IsCourbeValide(const TDataCourbe& curve);

// The current let through by a limiting protection (A): the peak read on its
// limitation curve at the prospective current (kA), at most `maxKA`; `maxKA`
// itself when the curve starts at or above the prospective current, has no
// first value or no valid point there.
double CourantLimiteProt(const TDataCourbe& curve, double maxKA, double prospectiveKA);

// The value on a fuse's tripping curve at a current: on its first bound, or
// its second; −1 when it has no curve.
double GetValeurCourbeFusible(TCourbesEnMemoire& curves, const QString& folder, int kind, const QString& file,
                              bool firstBound, double current, double rating);
// The record of the breaker of a reference in the loaded file of its kind; none when it is not there.
const TTypDIS* DisjoncteurParRef(const TDtaCons& dta, int kind, const QString& ref);
// The three curve numbers of the breaker of a reference; −1 each when it is not in the file.
void GetNumCourbesDisj(const QString& ref, const TDtaCons& dta, int kind, int& decl, int& i2t, int& ip);

} // namespace fer

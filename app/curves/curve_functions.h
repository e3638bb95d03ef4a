#pragma once
// The curves a curve graph draws (a function evaluated on demand, or a list
// of points) and the numeric helpers of its axes: decades, labels with a
// number of significant digits, value/pixel conversions on log and linear
// axes, points of a segment.
#include <QString>

#include <functional>
#include <vector>

class QXmlStreamWriter;

namespace fer {

enum class TTypeParcours { psYfX = 0, psXfY = 1 };

// A curve: its colour (0x00BBGGRR) and the bounds it is drawn within (a
// bound of 0 or less: none on that side). Its creator owns it.
class TCurve {
public:
    virtual ~TCurve() = default;
    std::uint32_t Color = 0;
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

class TCurveFunction : public TCurve {
public:
    std::function<double(double)> OnCalculate;
    TTypeParcours TypeParcours = TTypeParcours::psYfX;

    bool IsAssignedCalculate() const { return bool(OnCalculate); }
    // The event's value; an overflow gives the largest double, an underflow
    // the smallest normal one.
    double Calculate(double x) const;
};

struct TCurvePoint {
    double X = 0, Y = 0;
};

class TCurvePoints : public TCurve {
public:
    void Add(double x, double y) { items.push_back({x, y}); }
    void ClearPoints() { items.clear(); }
    int Count() const { return int(items.size()); }
    const TCurvePoint& Get(int index) const { return items.at(std::size_t(index)); }
    std::vector<TCurvePoint> items;
};

// The largest power of ten not above |x| (1 for x = 0 or x ≤ -1).
double DecadeOf(double x);
// x rounded to n significant digits, in the program's decimal separator.
QString FormatSignificant(int n, double x);
QString FormatSignificantLinear(int n, double x);
// Pixels and values: −1 for what cannot be placed.
double LogPixelToValue(double p, double min, double scale);
double LinPixelToValue(double p, double min, double scale);
int LogValueToPixel(double min, double scale, double v);
int LinValueToPixel(double min, double scale, double v);
// The point of a segment at a row or a column.
int LineXAtY(double y, double x0, double y0, double x1, double y1);
int LineYAtX(double x, double x0, double y0, double x1, double y1);
// A child element holding a number in the program's decimal separator.
void AddValueChild(QXmlStreamWriter& xml, const QString& name, double value);

} // namespace fer

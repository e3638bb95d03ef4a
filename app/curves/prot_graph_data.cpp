#include "curves/prot_graph_data.h"

#include <cmath>

namespace fer {

namespace {

bool IsFuse(int kind) { return (kind >= 7 && kind <= 9) || kind == 16 || (kind >= 18 && kind <= 20); }

void Scale(TDataCourbe& c, double factor)
{
    for (int i = 1; i <= 12; ++i) {
        TPointCourbe p = c.PtData.at(i);
        p.x *= factor;
        c.PtData.set(i, p);
    }
}

} // namespace

TProtGraphData GetProtGraphData(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request,
                                double rating)
{
    TProtGraphData data;
    if (LitProtFichier(curves, folder, request, data.Lower, data.Upper) <= 0)
        return data;
    if (!IsFuse(request.Kind)) {
        if (rating <= 0)
            return TProtGraphData{};
        Scale(data.Lower, rating);
        Scale(data.Upper, rating);
    }
    data.HasCurve = IsCourbeValide(data.Upper);
    return data;
}

double TempsCoupureCourbe(const TProtGraphData& data, double current, bool& hasTime)
{
    hasTime = false;
    if (!data.HasCurve || current <= 0)
        return 0;
    const float t = InterpolePoints12(0, 0, data.Upper, current);
    if (t < 0)
        return 0;
    hasTime = true;
    return t;
}

int GetTempsCoupureCourbeMs(const TProtGraphData& data, double current, bool& hasTime)
{
    return int(std::trunc(TempsCoupureCourbe(data, current, hasTime) * 1000));
}

} // namespace fer

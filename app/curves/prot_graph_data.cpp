#include "curves/prot_graph_data.h"

#include "protection/fuse_choice.h"

#include <cmath>

namespace fer {

TProtGraphData GetProtGraphData(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request,
                                double rating)
{
    TProtGraphData data;
    if (LitProtFichier(curves, folder, request, data.Lower, data.Upper) <= 0)
        return data;
    if (!IsFuseKind(request.Kind)) {
        if (rating <= 0)
            return TProtGraphData{};
        ScaleCurvePoints(data.Lower, rating, 1);
        ScaleCurvePoints(data.Upper, rating, 1);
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

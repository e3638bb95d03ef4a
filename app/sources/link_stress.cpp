// The thermal withstand of a supply's link conductors: the k factor of a
// conductor of the link and the admissible short-circuit time of a section.
#include "sources/source.h"

#include "document/project_document.h"
#include "sizing/earth_path.h"

#include <cmath>

namespace fer {

float TSource::CalculKCondLiaison(uint8_t metal, int kind, double section) const
{
    TRecCir rec{};
    rec.DataSais.TypCable.setText(FData.TypKanTr.text());
    rec.IsPEAccole = FData.IsPEAccole;
    rec.DataSais.Pose.setText(FData.PoseG.text());
    rec.DataSais.KT = FData.KTG;
    rec.DataSais.AmeCable = metal;
    rec.CirOptions.PECondTC = 1;
    return CalculKCond(*FAffaire, rec, kind, section);
}

double TSource::CalculTempsAdmissible(double sectionTotale, int kind, double current)
{
    TProjectDocument& doc = *FAffaire;
    const uint8_t nat = FData.NatSource;
    if (doc.FRecCan.IErrDon == 48 || !FData.IsCalcCC || (nat != 1 && nat != 2))
        return 0;
    const double k = CalculKCondLiaison(FData.AmeLiaison, kind, sectionTotale);
    double ik = current;
    if (FData.NbSourceMax < 2)
        ik = GetIkMaxBornesSrces(false, FUVideNom, 2.0 * FXPhC, FR0PhPhC, 2.0 * FData.XPhG, FData.R0PhPhG);
    if (!(ik > 0) || !(k > 0))
        return 0;
    const double t = (k * sectionTotale) * (k * sectionTotale) / (ik * ik) * 1000;
    return std::isfinite(t) ? t : 0;
}

} // namespace fer

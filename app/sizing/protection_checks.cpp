#include "sizing/protection_checks.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"

#include <algorithm>

namespace fer {

namespace {

bool Triphase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

} // namespace

double CorrigeCourantRecepteur(const TProjectDocument& doc, int kind, const TDataCourbe& curve, bool forceLimitation,
                               double bound, float ik)
{
    const bool disjoncteur = IsBreakerFileKind(kind);
    const TOptCalcProt& o = doc.FOptCalc.OptCalcProt;
    const bool limite = forceLimitation || (disjoncteur ? bool(o.AvecLim) : bool(o.LimitationFus));
    if (!limite || (disjoncteur && curve.Num == 0))
        return ik;
    return CourantLimiteProt(curve, bound, ik) / 1000.0;
}

float GetIccTriAmontIT(const TProjectDocument& doc, int side, TContenu contenu, float current)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || !(amont->FSchemaA == 1 || amont->FSchemaA == 4) ||
        !(contenu == TContenu::tc2P || contenu == TContenu::tc2PT))
        return current;
    const TTRec& up = doc.FRecFer.Amont;
    const uint8_t kind = up.recordType();
    if ((kind == 26 || kind == 28) && Triphase(up.Tab.HorsData.ContenuTab)) {
        const float n = up.Tab.NSData.ICCMaxTabTriN, s = up.Tab.NSData.ICCMaxTabTriS;
        if (side == 1)
            return n;
        if (side == 2)
            return std::max(n, s);
        if (side == 3)
            return s;
        return current;
    }
    if (kind == 27 && Triphase(up.Kan.KanData.ContenuKan))
        return up.Kan.ResultKan.ICCMTeteTriKan;
    return current;
}

} // namespace fer

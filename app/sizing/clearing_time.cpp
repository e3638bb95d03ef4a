#include "sizing/clearing_time.h"

#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "records/rec_tab.h"

namespace fer {

bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int /*kind*/, bool fromBoard, double current,
                        double& seconds)
{
    seconds = kTempsCoupureInconnu;
    if (!(current > 0))
        return false;
    TRecTab board{};
    if (fromBoard) {
        const TTRec& aval = doc.FRecFer.Aval;
        if (aval.recordType() != 26 && aval.recordType() != 28)
            return false;
        board = aval.Tab;
    }
    bool hasTime = false;
    const int ms = GetTempsCoupureCourbe(doc, rec, board, current / 1000.0, fromBoard, 1, &hasTime);
    if (!hasTime || ms < 0)
        return false;
    seconds = ms / 1000.0;
    return true;
}

void ChargeCourbesProtCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    can.DonCrbeTCMax = can.DonCrbeTCMin = can.DonCrbeRthMax = can.DonCrbeRthMin = TDataCourbe{};
    can.DonCrbeI2t = can.DonCrbeIp = TDataCourbe{};
    const TCurveFiles files = CurveFilesOf(doc);
    if (!files.Dta || !files.Courbes)
        return;
    TCurveRequest request;
    double rating = 0;
    if (!TrippingCurveRequest(rec, *files.Dta, request, rating))
        return;
    const TProtGraphData g = GetProtGraphData(*files.Courbes, files.Folder, request, rating);
    if (g.HasCurve) {
        can.DonCrbeTCMax = g.Upper;
        can.DonCrbeTCMin = g.Lower;
    }
    if (!IsBreakerFileKind(rec.DataSais.ProtBase))
        return;
    int decl = -1, i2t = -1, ip = -1;
    GetNumCourbesDisj(rec.DataForc.RefInterne.text(), *files.Dta, rec.DataSais.ProtBase, decl, i2t, ip);
    auto lit = [&](int number, int kind, TDataCourbe& out) {
        if (number < 0)
            return;
        TCurveRequest r = request;
        r.CurveKind = kind;
        r.Number = number;
        TDataCourbe first{}, second{};
        if (LitProtFichier(*files.Courbes, files.Folder, r, first, second) > 0)
            out = first;
    };
    lit(i2t, 4, can.DonCrbeI2t);
    lit(ip, 5, can.DonCrbeIp);
}

} // namespace fer

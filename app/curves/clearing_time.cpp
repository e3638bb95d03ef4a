/*
 * Finds how long the protection of a circuit or a board takes to clear a given current, from its
 * tripping curves. A board's incoming protection is first copied into an emptied circuit record,
 * so that one path serves both. The record is turned into a curve request, the request fetches the
 * curve data, and the time is read from that data. A step that fails ends the reading with 0 and
 * leaves the caller's flag false.
 */
#include "curves/clearing_time.h"

#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QString>

namespace fer {

TCurveFiles CurveFilesOf(TProjectDocument& doc)
{
    return CurveFilesOf(doc, TCatalogueFiles(nullptr, {}).BaseFolder());
}

TCurveFiles CurveFilesOf(TProjectDocument& doc, const QString& folder)
{
    // The two pointers borrow from `doc`, so the result must not outlive the document.
    return TCurveFiles{doc.FRecCan.DtaCons.get(), &doc.FRecCan.Courbes, folder};
}

void TabVersCirCourbe(const TRecTab& board, int side, TRecCir& out)
{
    // What `out` held before is dropped first, so that a field not copied below cannot pass for
    // one of the board's.
    out = TRecCir{};
    const TTabNSData& ns = board.NSData;
    const bool normal = side == 1;
    out.DataSais.ProtBase = normal ? board.TabData.ProtTabN : board.TabData.ProtTabS;
    out.CtrlX1.FicConst = normal ? ns.FicConstTN : ns.FicConstTS;
    out.DataForc.ProtecForce = normal ? ns.ProtecForceN : ns.ProtecForceS;
    out.DataForc.RefInterne = normal ? ns.RefInterneN : ns.RefInterneS;
    out.DataForc.ProtFamille1 = normal ? ns.FamProtN1 : ns.FamProtS1;
    out.DataForc.ProtFamille2 = normal ? ns.FamProtN2 : ns.FamProtS2;
    out.DataForc.ProtFamille3 = normal ? ns.FamProtN3 : ns.FamProtS3;
    out.CtrlX1.ModeChoixProtec = normal ? ns.ModeChoixProtecN : ns.ModeChoixProtecS;
    out.CtrlX1.ProtNeutre = normal ? ns.PolProtN : ns.PolProtS;
    out.DataForc.ProtCalibre = normal ? ns.CalProtN : ns.CalProtS;
    out.DataForc.INSUR = normal ? ns.InSurchProtN : ns.InSurchProtS;
    out.DataForc.INCC = normal ? ns.INCCProtN : ns.INCCProtS;
    out.DataResult.Magnetique = normal ? ns.MagnetiqueNTab : ns.MagnetiqueSTab;
    out.CtrlX1.Tempo = normal ? ns.TempoTN : ns.TempoTS;
}

bool TrippingCurveRequest(const TRecCir& rec, const TDtaCons& dta, TCurveRequest& request, double& rating)
{
    const int kind = rec.DataSais.ProtBase;
    request = TCurveRequest{};
    request.Kind = kind;
    request.File = rec.CtrlX1.FicConst.text().trimmed();
    request.CurveKind = 0;
    request.Delay = rec.CtrlX1.Tempo;
    // A fuse's curves are those of its rating, the short-circuit setting: a
    // fuse-switch's own rating is its switch's.
    rating = IsFuseKind(kind) && rec.DataForc.INCC > 0 ? double(rec.DataForc.INCC) : rec.DataForc.ProtCalibre;
    if (request.File.isEmpty() || !(rating > 0))
        return false;
    // A fuse needs no search among the breakers, its rating being its curve's name: a
    // short-circuit setting of 63 in a switch rated 125 gives the rating 63 and the name "63".
    if (IsFuseKind(kind)) {
        request.NameText = QString::number(rating, 'g', 15);
        return true;
    }
    if (!IsBreakerKind(kind))
        return false;
    const TTypDIS* d = DisjoncteurParRef(dta, kind, rec.DataForc.RefInterne.text());
    if (!d)
        return false;
    request.Number = d->CrbesDecl;
    request.Setting = ReglageCourbe(*d, kind, rec.DataForc.ProtCalibre, rec.DataForc.INSUR, rec.DataForc.INCC,
                                    rec.CtrlX1.Tempo, GetKImagPercent(TDefVarSi{}, kind));
    // A negative curve number fails the request although `request` and `rating` are filled by
    // then, so callers must go by the result.
    return request.Number >= 0;
}

int GetTempsCoupureCourbe(const TCurveFiles& files, const TRecCir& circuit, const TRecTab& board, double currentKA,
                          bool fromBoard, int side, bool* hasTime)
{
    bool found = false;
    if (hasTime)
        *hasTime = false;
    // Declared outside the `if` because `rec` may refer to it until the function returns.
    TRecCir fromTab;
    if (fromBoard)
        TabVersCirCourbe(board, side, fromTab);
    const TRecCir& rec = fromBoard ? fromTab : circuit;
    TCurveRequest request;
    double rating = 0;
    // The pointers are tested first, since building the request dereferences `files.Dta`.
    if (!files.Dta || !files.Courbes || !TrippingCurveRequest(rec, *files.Dta, request, rating))
        return 0;
    const TProtGraphData data = GetProtGraphData(*files.Courbes, files.Folder, request, rating);
    if (!data.HasCurve || data.Upper.Num <= 0 || data.Upper.Nom.text().trimmed().isEmpty())
        return 0;
    // The curve is read in amperes: 6 kA is passed as 6000.
    const int ms = GetTempsCoupureCourbeMs(data, currentKA * 1000, found);
    if (hasTime)
        *hasTime = found;
    return ms;
}

int GetTempsCoupureCourbe(TProjectDocument& doc, const TRecCir& circuit, const TRecTab& board, double currentKA,
                          bool fromBoard, int side, bool* hasTime)
{
    return GetTempsCoupureCourbe(CurveFilesOf(doc), circuit, board, currentKA, fromBoard, side, hasTime);
}

} // namespace fer

#include "calcrules/install_method.h"

#include "calcrules/install_tables.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"

namespace fer {

int ChercheModePose(TProjectDocument& doc, const QString& pose, std::bitset<256>& reported, const QString& repCir,
                    TContenu contenu)
{
    TRecCan& can = doc.FRecCan;
    const int row = IndexModePose(doc, pose);
    can.NumPoseCol = row;
    if (row < 1) {
        if (!reported.test(23)) {
            doc.Warning(repCir, QStringLiteral("Mode de pose incorrect (C80)"), 280, mtError);
            reported.set(23);
        }
        return 0;
    }
    if (contenu == TContenu::tcNeant)
        return 0;
    const TTypPos& p = can.DtaCons2.PoseCol[std::size_t(row - 1)];
    const bool trois = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tc3P ||
                       contenu == TContenu::tc3PN || contenu == TContenu::tc3PPEN;
    const bool pvc = doc.FerCables && doc.FerCables->TempMaxPose() == 70;
    if (can.CabPol == UNIPOL)
        return pvc ? (trois ? p.UPVC3 : p.UPVC2) : (trois ? p.UPR3 : p.UPR2);
    return pvc ? (trois ? p.MPVC3 : p.MPVC2) : (trois ? p.MPR3 : p.MPR2);
}

} // namespace fer

/*
 * Sorts conductor kinds into ranges by their integer value, so renumbering TModePol would change
 * the answers. GetListDisiPose walks the document's methods and filters them through IsPosesOk,
 * while IsModifPoleCableForPose stands apart and also weighs the standard's code. Nothing is
 * stored between calls.
 */
#include "document/pose_conductors.h"

#include "document/project_document.h"

#include <QStringList>

namespace fer {

bool IsModifPoleCableForPose(int codeNorme, TModePol kind, TModePol oldKind)
{
    if (kind == oldKind)
        return false;
    const auto isolated = [](TModePol k) { return k == TModePol::Cond_Isole; };
    // Tested before the standard, so a change to or from Cond_Isole counts under every code.
    if (isolated(kind) || isolated(oldKind))
        return true;
    const bool listed = (codeNorme >= 3 && codeNorme <= 12) || (codeNorme >= 14 && codeNorme <= 37) ||
                        (codeNorme >= 40 && codeNorme <= 47) || (codeNorme >= 201 && codeNorme <= 205);
    static const int others[] = {82, 83, 84, 86, 89, 90, 97, 98, 105, 106, 109, 111, 112, 114, 116, 117, 124, 125, 127, 128, 226, 227};
    bool inOthers = false;
    for (int c : others)
        inOthers = inOthers || c == codeNorme;
    if (!listed && !inOthers)
        return false;
    const int a = int(kind), o = int(oldKind);
    const auto multi = [](int k) { return k >= 1 && k <= 3; };
    const auto single = [](int k) { return k >= 4 && k <= 7; };
    const auto uni = [](int k) { return k >= 4 && k <= 6; };
    // From 4 to 5 is true through uni, from 1 to 2 false. Leaving kind 0 counts, whereas going to
    // 0 counts here only from 4, 5 or 6.
    return (multi(a) && single(o)) || (single(a) && multi(o)) || o == 0 || uni(a) || uni(o);
}

bool IsPosesOk(TModePol aTypeCond, std::uint8_t m)
{
    const int k = int(aTypeCond);
    if (k == 0)
        return true;
    if (k >= 1 && k <= 3)
        return m == 0 || m == 2 || m == 4;
    if (k >= 4 && k <= 6)
        return m == 0 || m == 2 || m == 3 || m == 5 || m == 6 || m == 7;
    if (aTypeCond == TModePol::Cond_Isole)
        return m >= 1 && m <= 3;
    return false;
}

QString GetListDisiPose(const TProjectDocument& doc, TModePol kind, bool enterrable)
{
    const TDtaCons2& poses = doc.FRecCan.DtaCons2;
    QStringList fitting, all;
    // Bounded by the declared count and by the real size, so a count that is too large reads
    // nothing past the end.
    for (int i = 0; i < poses.nbTypPose && i < int(poses.PoseCol.size()); ++i) {
        const TTypPos& pose = poses.PoseCol[size_t(i)];
        const QString desi = pose.Desi.text();
        all << desi;
        const bool placeOk = pose.TypePose == 0 || pose.TypePose == 2 || (enterrable && pose.TypePose == 1);
        if (placeOk && IsPosesOk(kind, pose.TypeCond))
            fitting << desi;
    }
    return (fitting.isEmpty() ? all : fitting).join(QStringLiteral("\r\n"));
}

} // namespace fer

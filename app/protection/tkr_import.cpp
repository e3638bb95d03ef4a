/*
 * Finds a described breaker in a loaded manufacturer file by scanning its records in order and
 * comparing families, ratings, poles and residual-current data. ImporteProtTKR drives the search
 * and calls the two predicates for each record whose earlier fields already agree. Any way of
 * ending without a reference, including a kind that is not searched or a blank file name, leads to
 * the same error code and warning.
 */
#include "protection/tkr_import.h"

#include "document/project_document.h"
#include "protection/list_name_value.h"
#include "protection/magnetic_tolerances.h"

#include <QVariant>

namespace fer {

namespace {

bool isSearchedKind(int kind)
{
    return (kind >= 1 && kind <= 6) || kind == 10 || kind == 17;
}

} // namespace

bool IsCodePoleDisponible(int poleCode, const RangeArray<Bool8, 1, 8>& poles, const TListNameValue& poleList)
{
    // The added 1 turns the list's 0-based index into the 1-based flag position; an index of -1
    // becomes 0 and is refused before the array is read.
    const int position = poleList.GetIndexOfID(poleCode) + 1;
    return position >= 1 && position <= 8 && poles.at(position);
}

bool VerifDDRImport(const RangeArray<Bool8, 1, 4>& ddr, int position, double irDiffMax, double irDiffMin,
                    const TDDRImportRequest& request)
{
    // Codes 2, 3 and 4 pass only through their own flag (3, 2 and 1 in that order) and otherwise
    // end in false. Code 5 needs the flag at `position` and a sensitivity within the record's
    // range. A zero sensitivity, as in a default request, passes at once.
    const int code = request.code;
    const bool fixedCovers = (code == 4 && ddr.at(1)) || (code == 3 && ddr.at(2)) || (code == 2 && ddr.at(3));
    if (request.sensitivity == 0 || (request.flag && irDiffMax == 0) || code == 1 || code == 6 || code == 7 ||
        fixedCovers)
        return true;
    if (!RangeArray<Bool8, 1, 4>::contains(position) || !ddr.at(position))
        return false;
    if (code == 5)
        return DansPlageVariantTol(QVariant(irDiffMin), QVariant(irDiffMax), QVariant(request.sensitivity));
    return false;
}

QString ImporteProtTKR(TProjectDocument& doc, TProtFiles& pf, const TListNameValue& poleList, const QString& mark,
                       const QString& fileName, int kind, const QString& famCoupure, const QString& famDecl,
                       const QString& famDDR, double caliBlocCoupure, double calibre, int poleCode,
                       const TDDRImportRequest& request)
{
    QString ref;
    if (isSearchedKind(kind) && pf.DtaCons && !fileName.trimmed().isEmpty()) {
        TEnTeteDis header;
        const int count = ChargeFicConst(pf, fileName, kind, header);
        // Records of kind 17 carry technology 7; the other kinds carry their own number.
        const int technologie = kind == 17 ? 7 : kind;
        // Records count from 1. The scan stops at the first match with a non-empty reference, so a
        // match whose reference is empty does not end it.
        for (int i = 1; i <= count && ref.isEmpty(); ++i) {
            const TEnTeteDis* h = nullptr;
            const TTypDIS* dis = DisjParIndex(fileName, *pf.DtaCons, kind, i, h);
            if (!dis)
                continue;
            if (dis->RefCoupure.text().compare(famCoupure, Qt::CaseInsensitive) == 0 &&
                dis->RefDecl.text().compare(famDecl, Qt::CaseInsensitive) == 0 &&
                dis->RefDR.text().compare(famDDR, Qt::CaseInsensitive) == 0 && dis->Technologie == technologie &&
                dis->CaliBlocCoupure == caliBlocCoupure && IsCodePoleDisponible(poleCode, dis->Poles, poleList) &&
                VerifDDRImport(dis->DDR, 3, dis->IrDiff_Max, dis->IrDiff_Min, request) && dis->Calibre == calibre)
                ref = dis->RefInterne.text();
        }
    }
    if (ref.trimmed().isEmpty()) {
        doc.FRecCan.IErrDon = 51;
        doc.Warning(mark,
                    QStringLiteral("La protection sélectionnée dans le TKR comporte des caractéristiques incorrectes "
                                   "ou n'existe pas dans le catalogue de Pravelo"),
                    0, mtError);
    }
    return ref;
}

} // namespace fer

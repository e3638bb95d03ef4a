/*
 * Computes a reference coefficient for the protection and its receiver, warns when the value in
 * use conflicts with it, then returns one coefficient by priority: direct value, style's own,
 * start ratio, computed one.
 */
#include "protection/receiver_check.h"

#include "document/project_document.h"
#include "helpers/receiver_coefficient.h"

#include <cmath>

namespace fer {

QString ProtRecepteurWarningText()
{
    return QString::fromUtf8("Vérifier si la protection est adaptée à ce type de récepteur (C56)");
}

double VerifProtRecepteur(TProjectDocument* doc, const TStyle& style, const QString& name, int kind, bool noCheck,
                          bool silent, double directValue, bool direct, double ratio)
{
    const double coef = CoefProtRecepteur(style, std::uint8_t(kind), float(ratio));
    const double own = style.Protection.KSurCal;
    const bool namesKind = style.Protection.TypProt == kind;
    const bool namesRatio = std::fabs(double(style.Recepteur.IDIN) - ratio) < 1e-6;
    const int receiver = style.BaseStd;
    if (!noCheck && !silent && doc) {
        // Receiver 9 warns whatever the values. Otherwise a direct value warns when it is below
        // the computed one, and the style's own value does so only if the style names both this
        // kind and this ratio.
        const bool warn = receiver == 9 || (direct ? directValue < coef : coef > own && namesKind && namesRatio);
        if (warn)
            doc->Warning(name, ProtRecepteurWarningText(), 256, mtWarning);
    }
    if (direct)
        return directValue;
    if (namesKind && (receiver != 3 || namesRatio))
        return own;
    if (!noCheck && receiver == 3)
        return ratio;
    return coef;
}

bool IsTabC14100(const TProjectDocument& doc, const QString& board, std::uint8_t upstreamProtCCA)
{
    // An unset TabIsC14100 answers false instead of being called.
    return upstreamProtCCA == 7 && doc.TabIsC14100 && doc.TabIsC14100(board);
}

} // namespace fer

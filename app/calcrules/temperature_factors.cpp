/*
 * Converts between an ambient temperature and the factor k = sqrt((tmax - ta) / (tmax - tref)), in
 * both directions, and steps a cable choice up to its next size. The reference tref comes from the
 * loaded standard, so that must be in place first.
 */
#include "calcrules/temperature_factors.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"

#include <QRegularExpression>

#include <cmath>

namespace fer {

namespace {

double Reference(const TProjectDocument& doc, bool enterre)
{
    const TDefVarSi& n = doc.FRecCan.DefVar;
    return std::nearbyint(double(enterre ? n.T_SOL : n.T_AIR));
}

float Facteur(TProjectDocument& doc, double tmax, double ta, bool enterre)
{
    const double tref = Reference(doc, enterre);
    // The margin is held at 10 °C near the limit: with tmax 70 and tref 30, ta 50 gives
    // sqrt(20/40) = 0.71, but ta 65 gives sqrt(10/40) = 0.5.
    const double num = ta > tmax - 10 ? 10 : tmax - ta;
    const double den = tmax - tref;
    const double k = std::sqrt(num / den);
    // An insulation without a known maximum arrives as tmax 0, which makes den negative for a 30
    // °C reference and ends here.
    if (!(den > 0) || !std::isfinite(k)) {
        doc.Warning(QString(),
                    QStringLiteral("Le facteur de température ne peut pas être calculé (température maximale %1 °C, "
                                   "température de référence %2 °C) : il est pris égal à 1.")
                        .arg(tmax)
                        .arg(tref),
                    0, mtError);
        return 1;
    }
    return float(k);
}

float Ambiante(const TProjectDocument& doc, double tmax, bool enterre, double k)
{
    if (tmax == 0)
        return 1;
    if (!(k > 0))
        return float(tmax);
    // Facteur solved for ta: 70 - 0.5 × 40 = 50 when k² is 0.5. The 10 °C floor is not undone, so
    // k = 0.5 gives 60 even if ta was 65.
    return float(tmax - k * k * (tmax - Reference(doc, enterre)));
}

} // namespace

int TempMaxIsolant(TProjectDocument& doc, const QString& isolant)
{
    if (doc.FerCables)
        return doc.FerCables->GetTempMaxAdm(isolant);
    // Without a catalogue the number before "°C" in the text is used, and 0 when there is none.
    static const QRegularExpression degrees(QStringLiteral("(\\d+)\\s*°\\s*C"));
    const QRegularExpressionMatch m = degrees.match(isolant);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

float CalculKT(TProjectDocument& doc, const QString& isolant, double ta, bool enterre)
{
    return Facteur(doc, TempMaxIsolant(doc, isolant), ta, enterre);
}

float CalculKTKana(TProjectDocument& doc, double ta, bool enterre, double tmax) { return Facteur(doc, tmax, ta, enterre); }

float CalculTempAmbiante(TProjectDocument& doc, const QString& isolant, bool enterre, double k)
{
    return Ambiante(doc, TempMaxIsolant(doc, isolant), enterre, k);
}

float CalculTempAmbianteKana(TProjectDocument& doc, bool enterre, double tmax, double k)
{
    return Ambiante(doc, tmax, enterre, k);
}

bool IncrementeNbParallele(TProjectDocument& doc, double& section, int& nbParallele, int& position, int limite)
{
    if (!doc.FerCables)
        return false;
    TFerCables& cables = *doc.FerCables;
    TRecCan& can = doc.FRecCan;
    // Written to the project's shared record, so the wider limit remains after this call.
    if (nbParallele > 3)
        can.SecMax = float(cables.SMaxFileReel());
    // At the largest section a conductor is added instead, and the size restarts from the
    // changeover section; at the limit, section, count and position stay untouched.
    if (section >= can.SecMax - 0.5) {
        if (nbParallele >= limite)
            return false;
        position = cables.GetNumSectionSupEgale(cables.Constante(TFerCables::cteSBasculeNPhEnParal));
        section = cables.GetSectionIdx(position);
        ++nbParallele;
        return true;
    }
    ++position;
    section = cables.GetSectionIdx(position);
    return true;
}

} // namespace fer

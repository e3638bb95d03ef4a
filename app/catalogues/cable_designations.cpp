/*
 * Turns a cable choice into the texts and dimensions stored in the circuit record. NewEcritCable
 * is the entry point: it clears the old texts, writes the new ones, then calls
 * SetDimensionsLiaison and AddInituleLES. The label step has to come last because it appends to
 * the PE text just written. Single-core links are described conductor by conductor, other links by
 * whole cables, and both the texts and the dimensions follow that split.
 */
#include "catalogues/cable_designations.h"
#include "catalogues/conductor_contents.h"

#include "catalogues/standard_sections.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {
// Delphi's Round: halves to even.
double RoundEven(double v) { return std::nearbyint(v); }

// The single-core designation of one conductor.
QString SingleCore(const TSectionSel& sel, const QString& label, const TCableChoice& c)
{
    const QString commerciale = sel.CableDB.SectionCommerciale.text();
    // The commercial designation is used only when a cable was found and nothing asks for the
    // standard form; otherwise the text is built from the section label, with "1x" in front.
    if (!sel.HasCable() || c.StandardSectionsOnly || c.PESepStd || commerciale.isEmpty())
        return QStringLiteral("1x") + SectionSansUnite(label, c.Metric);
    return commerciale;
}
} // namespace

// Active conductors include the neutral or PEN, so tc3PN gives 4 and tcPN gives 2. Contents not
// listed fall to 3.
uint8_t GetNbCondActRequis(TypPol cabPol, TContenu contenu)
{
    if (cabPol == UNIPOL)
        return 1;
    switch (contenu) {
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: return 4;
    case TContenu::tc1P:
    case TContenu::tc1PT: return 1;
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc2P:
    case TContenu::tc2PT: return 2;
    default: return 3;
    }
}

// For single-core links the neutral is a cable of its own and is not counted: tc3PN gives 3 here
// and tcPN gives 1. Other pole types count all active conductors of the cable.
uint8_t GetNbPhRequis(TypPol cabPol, TContenu contenu)
{
    if (cabPol != UNIPOL)
        return GetNbCondActRequis(cabPol, contenu);
    switch (contenu) {
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc1P:
    case TContenu::tc1PT: return 1;
    case TContenu::tc2P:
    case TContenu::tc2PT: return 2;
    default: return 3;
    }
}

QString SansUniteSection(const QString& label)
{
    const int p = int(label.indexOf(QStringLiteral("mm²")));
    if (p <= 0)
        return label;
    return label.left(p).trimmed();
}

void NewEcritCable(TRecCir& rec, const TCableChoice& c, bool earthNetwork)
{
    rec.DataResult.Cable.clear();
    rec.DataResult.Neutre.clear();
    rec.DataResult.PE.clear();
    // With length 0 the three texts stay empty, while NbCab and the link dimensions keep their
    // earlier values.
    if (rec.DataSais.Longueur == 0)
        return;
    const int nPh = rec.IsDeuxConParPole ? c.NbreCabParal : rec.DataForc.NBCPH;
    const int nNe = rec.DataForc.NBCN;
    int nPe = rec.DataForc.NBCPE;
    if (c.CabPol == UNIPOL) {
        rec.DataResult.NbCab = int16_t(nPh);
        // Three phases with one conductor each of 1x95 give 3X(1x95); with two per phase the text
        // becomes 2X3X(1x95). NbCondSup raises the inner count.
        const int n = GetNbPhRequis(c.CabPol, c.Contenu) + c.NbCondSup;
        const QString u = SingleCore(c.Ph, rec.SPhNorme.text(), c);
        rec.DataResult.Cable.setText(nPh == 1 ? QStringLiteral("%1X(%2)").arg(n).arg(u)
                                              : QStringLiteral("%1X%2X(%3)").arg(nPh).arg(n).arg(u));
        if (ContenuNeutralConductor(c.Contenu)) {
            const QString un = SingleCore(c.Ne, rec.SNeNorme.text(), c);
            rec.DataResult.Neutre.setText(nNe == 1 ? un : QStringLiteral("%1X(%2)").arg(nNe).arg(un));
        }
        if (ContenuHasPE(c.Contenu)) {
            const QString up = SingleCore(c.Pe, rec.SPeNorme.text(), c);
            rec.DataResult.PE.setText(nPe == 1 ? up : QStringLiteral("%1X(%2)").arg(nPe).arg(up));
        }
    } else {
        // Conductors of different roles share the same cables here, so the largest count gives the
        // number of cables. The PE takes part only for MULTIPOL; for TSEPAREE it has its own
        // cables.
        int nb = std::max(nPh, nNe);
        if (ContenuHasPE(c.Contenu) && c.CabPol == MULTIPOL)
            nb = std::max(nb, nPe);
        rec.DataResult.NbCab = int16_t(nb);
        if (c.Ph.HasCable())
            rec.DataResult.Cable.setText(c.Ph.CableDB.SectionCommerciale.text());
        if (ContenuHasPE(c.Contenu) && c.CabPol == TSEPAREE && c.Pe.HasCable()) {
            // Converts conductors to cables, rounding up: 5 conductors in cables of 2 give (5 + 2
            // - 1) / 2 = 3. The test on NbConducteur avoids a division by zero.
            if (c.RemediationSetASectUni && c.Pe.CableDB.NbConducteur > 0)
                nPe = (nPe + c.Pe.CableDB.NbConducteur - 1) / c.Pe.CableDB.NbConducteur;
            const QString d = c.Pe.CableDB.SectionCommerciale.text();
            rec.DataResult.PE.setText(nPe == 1 ? d : QStringLiteral("%1×%2 ").arg(nPe).arg(d));
        }
    }
    if (!c.StandardSectionsOnly)
        SetDimensionsLiaison(rec, c);
    AddInituleLES(rec, c, earthNetwork);
}

void AddInituleLES(TRecCir& rec, const TCableChoice& c, bool earthNetwork)
{
    const uint8_t state = rec.DataResult.EtatCir;
    // A locked circuit keeps its PE text as it is, except in states 2 and 16.
    if (bool(rec.DataSais.Verrou) && state != 2 && state != 16)
        return;
    // Appends to the present text, so a second call without clearing PE would add the label twice.
    // The cut at 30 characters drops the end of the label first.
    if ((ContenuHasPE(c.Contenu) || earthNetwork) && c.LESnecessaire)
        rec.DataResult.PE.setText((rec.DataResult.PE.text() + QStringLiteral("+ ") + c.LabelLES).left(30));
}

void SetDimensionsLiaison(TRecCir& rec, const TCableChoice& c)
{
    // Zeroed before the early return, so a link without a usable phase diameter shows no stale
    // dimensions.
    rec.CtrlX2.LargLiaison = 0;
    rec.CtrlX2.hLiaison = 0;
    rec.CtrlX2.PoidsLiaison = 0;
    if (!c.Ph.HasCable() || c.Ph.CableDB.Diametre < 0.01)
        return;
    const int nPh = rec.IsDeuxConParPole ? c.NbreCabParal : rec.DataForc.NBCPH;
    const int nNe = rec.DataForc.NBCN;
    const int nPe = rec.DataForc.NBCPE;
    const double dph = c.Ph.CableDB.Diametre, wph = c.Ph.CableDB.Poids;
    const double dne = c.Ne.HasCable() ? c.Ne.CableDB.Diametre : 0, wne = c.Ne.HasCable() ? c.Ne.CableDB.Poids : 0;
    const double dpe = c.Pe.HasCable() ? c.Pe.CableDB.Diametre : 0, wpe = c.Pe.HasCable() ? c.Pe.CableDB.Poids : 0;
    const bool separe = rec.DataSais.CabMode == TModePol::UNI_Separe;
    double width = 0, weight = 0;
    if (c.CabPol == UNIPOL) {
        const int cph = GetNbPhRequis(c.CabPol, c.Contenu);
        double k = 1;
        int counted = cph;
        const auto v = uint8_t(c.Contenu);
        // A trefoil group is two cables wide and 1 + √3/2 diameters high: at 20 per cable, 40 wide
        // and 37 high after rounding. Only the width uses `counted`; the weight below still uses
        // the full phase count.
        if (((v >= 1 && v <= 4) || v == 7) && rec.DataSais.CabMode == TModePol::UNI_Trefle) {
            k = 1.866;
            counted = 2;
        }
        const int w = nPh * counted;
        // Separated cables have a gap of one diameter between neighbours: three cables of 20 take
        // 5 × 20 = 100 instead of 60.
        width = RoundEven(separe ? (2 * w - 1) * dph : w * dph);
        const double hph = k * dph;
        double hne = 0, hpe = 0;
        weight = (nPh * cph + c.NbCondSup) * wph;
        if (ContenuNeutralConductor(c.Contenu) && c.Ne.HasCable() && dne > 0.01) {
            width = RoundEven(width + (separe ? 2 * nNe * dne : nNe * dne));
            weight += nNe * wne;
            hne = dne;
        }
        if (ContenuHasPE(c.Contenu) && c.Pe.HasCable() && dpe > 0.01) {
            width = RoundEven(width + (separe ? 2 * nPe * dpe : nPe * dpe));
            weight += nPe * wpe;
            hpe = dpe;
        }
        rec.CtrlX2.hLiaison = int16_t(RoundEven(std::max({hpe, hne, hph})));
        // Adds space between parallel phase groups, based on the thickest cable. With nPh = 3 and
        // s = 20 that is 40 for separated cables and 80 otherwise.
        if (rec.DataSais.KN == 1.0f && nPh > 1 && c.Ne.HasCable() && c.Pe.HasCable()) {
            const double s = RoundEven(std::max({dph, dne, dpe}));
            width = RoundEven(width + (separe ? (nPh - 1) * s : 2 * (nPh - 1) * s));
        }
        width = RoundEven(width + c.NbCondSup * dph);
    } else {
        width = RoundEven(nPh * dph);
        weight = nPh * wph;
        if (ContenuHasPE(c.Contenu) && c.CabPol == TSEPAREE && c.Pe.HasCable() && dpe > 0.01) {
            width = RoundEven(width + nPe * dpe);
            weight += nPe * wpe;
        }
        if (c.Pe.HasCable())
            rec.CtrlX2.hLiaison = int16_t(RoundEven(std::max(dph, dpe)));
        if (rec.DataSais.KN == 1.0f && nPh >= 2)
            width = RoundEven(width + 2 * dph * (nPh - 1));
    }
    weight /= 1000;
    static const char* const c15500[] = {"C15 500 (2015)", "C15 500 (2018)", "C15 500 (2020)", "C15 500 (2025)",
                                         "C15 500 (2026)"};
    bool isC15500 = false;
    for (const char* r : c15500)
        isC15500 = isC15500 || c.RefCalculIk == QLatin1String(r);
    // Adds room for a separate PE under the listed references only, matched on the exact text.
    // Separated links are left out; the single-core branch already gave their PE twice its
    // diameter.
    if (isC15500 && c.Pe.HasCable() && !bool(rec.IsPEAccole) && ContenuSeparatePE(c.Contenu) && !separe &&
        c.DocCabPol != MULTIPOL)
        width = RoundEven(width + (rec.DataForc.NBCPH < 2 ? dpe : dpe * rec.DataForc.NBCPE));
    // Each step above rounds the width, so this cast drops no fraction.
    rec.CtrlX2.LargLiaison = int16_t(width);
    rec.CtrlX2.PoidsLiaison = float(weight);
}

} // namespace fer

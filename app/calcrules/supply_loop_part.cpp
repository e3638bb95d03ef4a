#include "calcrules/supply_loop_part.h"

#include "calcrules/supply_loop_sets.h"
#include "calculation/supply_contents.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "document/source_data.h"

#include <cmath>

namespace fer {

namespace {

bool PointMilieuDC(const TProjectDocument& doc)
{
    return doc.SourceNormale() && bool(doc.SourceNormale()->FData.WithPtMilieuDC);
}

} // namespace

SourcePart PartSource(const TProjectDocument& doc, const LoopCase& k, const TSrce& src)
{
    const bool aMin = k.aMin;
    const double ku = k.ku, m = k.m;
    auto pick = [aMin](double a, double b) { return aMin ? a : b; };
    SourcePart p;
    if (k.viaAsi) {
        double rs, xs;
        if (ContenuANeutre(k.natureAlim)) {
            rs = pick(src.R1PhNe, src.R0PhNe), xs = pick(src.XPhNe, src.X0PhNe);
        } else if (ContenuAPE(k.natureAlim) && k.useTerre) {
            rs = pick(src.R1PhTe, src.R0PhTe), xs = pick(src.X1PhTe, src.X0PhTe);
        } else if (ContenuAPE(k.natureAlim)) {
            rs = pick(src.R1PhPe, src.R0PhPe), xs = pick(src.X1PhPe, src.X0PhPe);
        } else {
            rs = pick(src.R1PhPh, src.R0PhPh), xs = pick(src.XPhPh, src.X0PhPh);
        }
        p.g = ku * std::fabs(rs - pick(src.R1PhPh, src.R0PhPh) / 2) * pick(m, 1);
        p.h = ku * std::fabs(xs - pick(src.XPhPh, src.X0PhPh) / 2) * pick(m, 1);
        return p;
    }
    if (k.useTerre) {
        const bool half = k.normal && k.battery && (k.s == 1 || (k.s == 3 && PointMilieuDC(doc)));
        const double d = half ? 2 : 1;
        p.g = ku * pick(m * src.R1PhTe / d, src.R0PhTe);
        p.h = ku * pick(m * src.X1PhTe / d, src.X0PhTe);
        return p;
    }
    const bool it = k.s == 1 || k.s == 4;
    if (ContenuAPE(k.natureAlim)) {
        if (!it || k.typeLastTransfo != 0 || (k.couplage != 1 && k.couplage != 3)) {
            const double d = k.s == 1 && !(k.normal && k.battery) ? 2 : 1;
            p.g = ku * pick(m * src.R1PhPe, src.R0PhPe / (k.s == 1 ? d : 1));
            p.h = ku * pick(m * src.X1PhPe, src.X0PhPe / (k.s == 1 ? d : 1));
        } else {
            const double d = k.s == 1 && !(!k.normal && k.battery) ? 2 : 1;
            p.g = ku * pick(m * src.R1PhPh, src.R0PhPh / d);
            p.h = ku * pick(m * src.XPhPh, src.X0PhPh / d);
        }
        return p;
    }
    const bool trAval = doc.InCalculTrAval;
    // A TN supply without protective conductor: the least current's fault
    // returns to the supply through its neutral, bonded to the PE at the
    // board, else through a conductor like a phase (the phase-to-phase
    // loop), as the supply's own least fault current takes it; never through
    // the phase conductor alone, which would count no way back. A
    // single-phase supply has no second phase: its largest current takes the
    // same way back, through the neutral (half a phase-to-phase loop it has
    // not would give no current at all).
    const bool tnSansPE = !trAval && !k.delta && k.s == 3 && !k.battery;
    if (tnSansPE && aMin) {
        if (ContenuANeutre(k.natureAlim)) {
            p.g = ku * m * src.R1PhNe;
            p.h = ku * m * src.XPhNe;
        } else {
            p.g = ku * m * src.R1PhPh;
            p.h = ku * m * src.XPhPh;
        }
        return p;
    }
    if (tnSansPE && k.natureAlim == TContenu::tcPN) {
        p.g = ku * src.R0PhNe;
        p.h = ku * src.X0PhNe;
        return p;
    }
    if (!trAval && !k.delta && k.s != 4) {
        const double d0 = k.battery ? 1 : 2;
        p.g = ku * pick(m * src.R1PhPh / 2, src.R0PhPh / d0);
        p.h = ku * pick(m * src.XPhPh / 2, src.X0PhPh / d0);
        return p;
    }
    const TRecTab& aval = doc.FRecFer.Aval.Tab;
    const uint8_t cpl = aval.Couplage;
    if (k.delta || (trAval && aval.TypeTransfo == 0 && (cpl == 1 || cpl == 3))) {
        const double d0 = k.s == 1 ? 2 : 1;
        p.g = ku * pick(m * src.R1PhPh, src.R0PhPh / d0);
        p.h = ku * pick(m * src.XPhPh, src.X0PhPh / d0);
        return p;
    }
    p.g = ku * pick(m * src.R1PhNe, src.R0PhNe);
    p.h = ku * pick(m * src.XPhNe, src.X0PhNe);
    return p;
}

SourcePart BoucleDefautMinTableauPrincipal(const TProjectDocument& doc, const TRecSource& g, bool normal)
{
    if (g.Schema == 2)
        return {};
    // No LV/LV transformer, UPS or earth network between the supply and its
    // main board: the loops the upstream walk hands the board's circuits.
    const TSrce src = BouclesSourceVues(g, false, TContenu::tcNeant, false);
    LoopCase k{};
    k.aMin = true, k.normal = normal;
    k.battery = doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8;
    k.useTerre = false, k.viaAsi = false, k.delta = false;
    k.s = g.Schema, k.typeLastTransfo = 0, k.couplage = 0;
    k.ku = 1, k.m = MultiplicateurBoucleMin(g.Schema);
    k.natureAlim = g.NatureAlim;
    return PartSource(doc, k, src);
}

} // namespace fer

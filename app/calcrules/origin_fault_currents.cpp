#include "calcrules/origin_fault_currents.h"

#include "calcrules/board_feeders.h"
#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/trunking_impedances.h"
#include "calcrules/upstream_reads.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/ups_fault_current.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "helpers/protection_kinds.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kRecTab = 26, kRecKan = 27, kRecTransfo = 28;
constexpr int kIFMax = 4, kIFMin = 8;

void Nettoie(float& v)
{
    if (!std::isfinite(v) || std::fabs(v) <= 0.1f)
        v = 0;
}

// The loop of one network before the supply: maximum (R0, X0) and minimum (R1, X1).
struct Loop {
    double r0 = 0, x0 = 0, r1 = 0, x1 = 0;
};

} // namespace

double ArrondiCourantDefaut(double value, double step)
{
    if (!(value > 0.1))
        return value;
    if (!(step > 0))
        step = 1;
    // The nearest whole number of steps, halves to the even one (the
    // default rounding mode), then a thousandth above it.
    const double r = std::nearbyint(value / step) * step + 0.001;
    return std::isfinite(r) ? r : value;
}

bool IsKanaAmontResTerre(TProjectDocument& doc, const QString& repKan)
{
    if (repKan.isEmpty())
        return false;
    TTRec kan{};
    if (!doc.LitTabKan(repKan, kan) || kan.recordType() != kRecKan)
        return false;
    TRecCir feeder; // read only once LitCir has filled it
    if (!doc.LitCir(kan.Kan.KanData.CircAmontKan.text(), feeder))
        return false;
    return feeder.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
}

void CalculIccAmont(TProjectDocument& doc, TRecCir& rec, int32_t length, bool noKan, int32_t nbPh, double sPh,
                    int32_t nbPe, double sPe, TIccAmont& io, bool secondBTBT, bool store)
{
    const TConducteursCir k(doc, rec);
    CalculIccAmont(doc, rec, length, noKan, nbPh, sPh, nbPe, sPe, io, secondBTBT, store, k);
}

void CalculIccAmont(TProjectDocument& doc, TRecCir& rec, int32_t length, bool noKan, int32_t nbPh, double sPh,
                    int32_t nbPe, double sPe, TIccAmont& io, bool secondBTBT, bool store, const TConducteursCir& k)
{
    for (float* v : {&io.IfMaxN, &io.IfMaxS, &io.IdN, &io.IdS, &io.KappaN, &io.IpN, &io.KappaS, &io.IpS})
        Nettoie(*v);
    // The loops read the conductors of the board the circuit feeds (in IT
    // without neutral the largest double fault counts the supply's loop once
    // behind a two-pole board, twice behind another): those it takes from
    // the circuit, as its own pass gives them later.
    AvalPrendContenuDuDepart(doc, rec);
    TRecCan& can = doc.FRecCan;
    const TTRec& amont = doc.FRecFer.Amont;
    const TTRec& aval = doc.FRecFer.Aval;
    const uint8_t recept = rec.DataSais.TypRecepteur;
    if (rec.CirBoucle && recept == 7 && aval.Kan.KanData.TypDistrKan == 4)
        noKan = true;
    double kr0 = 0, kr1 = 0, kx = 0, pr0 = 0, pr1 = 0, px0 = 0, px1 = 0;
    if (!noKan) {
        kr0 = can.R0PhPeKan, kr1 = CalculZBoucleKana(doc, rec, 3), kx = can.XPhPEKan;
        pr0 = can.R0PhKan, pr1 = can.R1PhKan, px0 = can.XPhKan, px1 = can.XPhPhKan / 2.0;
    }
    const bool fromBoard = upstreamreads::FeedOf(doc, rec.DataSais.RepCir).FromBoard;
    TContenu contenu = rec.DataSais.CabContenu;
    const bool earthUsed = AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
    rec.DataSais.CabContenu = contenu;
    // Read in place: only the loop at a transformer's secondary changes the
    // circuit's earth network, after the last reading of it here.
    const TResTerre& terre = rec.ReseauTerre;

    double q = 1, rf = 0, xf = 0, rl = 0, xl = 0;
    TContenu origine = C::tcNeant;
    Loop n, s;
    if (!secondBTBT) {
        if (fromBoard && amont.recordType() == kRecTab) {
            origine = amont.Tab.HorsData.ContenuTab;
        } else if (fromBoard && amont.recordType() == kRecTransfo) {
            // An LV/LV transformer: the contents of the circuit feeding it.
            TRecCir feeder; // read only once LitCir has filled it
            const QString up = amont.Tab.TabData.CircAmontN.text().isEmpty() ? amont.Tab.TabData.CircAmontS.text()
                                                                             : amont.Tab.TabData.CircAmontN.text();
            origine = doc.LitCir(up, feeder) ? TContenu(feeder.DataSais.CabContenu) : amont.Tab.HorsData.ContenuTab;
        } else if (amont.recordType() == kRecKan) {
            origine = amont.Kan.KanData.ContenuKan;
        }
        const double lc = rec.DataSais.Longueur, l = length;
        auto x = [&](double len, bool pe, int nb) { return k.X(len, pe, nb); };
        if (earthUsed) {
            const bool fuseFeeder = IsFuseKind(rec.DataSais.ProtBase) && (recept == 6 || recept == 7 || recept == 9);
            const double kRho = fuseFeeder ? doc.FOptCalc.OptCalcCab.KRho2Te : doc.FOptCalc.OptCalcCab.KRho1Te;
            const bool cuNu = terre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe;
            const TConducteursCir::TRunsDefaut runs = k.RDefaut(lc, l, sPh, nbPh, sPe, nbPe, false);
            rf = runs.phaseCold + terre.Rte;
            xf = x(lc, false, nbPh) + terre.Xte;
            rl = runs.phaseHot + (cuNu ? terre.Rte * kRho : terre.Rte);
            xl = l == lc ? xf : x(l, false, nbPh) + terre.Xte;
        } else {
            const TConducteursCir::TRunsDefaut runs = k.RDefaut(lc, l, sPh, nbPh, sPe, nbPe, true);
            rf = runs.phaseCold + runs.peCold;
            xf = x(lc, false, nbPh) + x(lc, true, nbPe);
            rl = runs.phaseHot + runs.peHot;
            // At the circuit's own length the two reactances are the same sum.
            xl = l == lc ? xf : x(l, false, nbPh) + x(l, true, nbPe);
        }
        if (lc > 0 && rec.CirBoucle && recept != 7) {
            const double d = rec.DataSais.Dist1erRecep > 0 ? rec.DataSais.Dist1erRecep : 1;
            rf = Anneau(rf, d, lc);
            xf = Anneau(xf, d, lc);
        }
        if (earthUsed || (!fromBoard && IsKanaAmontResTerre(doc, rec.DataSais.TabAmont.text()))) {
            n = {rf + kr0 + can.R0PhTeRefAmN, xf + kx + can.XPhTeRefAmN, rl + kr1 + can.R1PhTeRefAmN,
                 xl + kx + can.XPhTeRefAmN};
        } else {
            n = {rf + kr0 + can.R0PhPeRefAMN, xf + kx + can.XPhPERefAMN, rl + kr1 + can.R1PhPERefAMN,
                 xl + kx + can.XPhPERefAMN};
        }
        if (earthUsed) {
            s = {rf + pr0 + can.R0PhTeRefAmS, xf + px0 + can.XPhTeRefAmS, rl + pr1 + can.R1PhTeRefAmS,
                 xl + px1 + can.XPhTeRefAmS};
        } else {
            s = {rf + kr0 + can.R0PhPeRefAMS, xf + kx + can.XPhPERefAMS, rl + kr1 + can.R1PhPERefAMS,
                 xl + kx + can.XPhPERefAMS};
        }
    } else {
        // At the secondary of the transformer the circuit feeds: its own
        // upstream values, no conductor of the circuit.
        const TTabInfoData& i = aval.Tab.InfoData;
        if (earthUsed) {
            n = {i.R0PhTeAmN, i.XPhTeAmN, i.R1PhTeAmN, i.XPhTeAmN};
            s = {i.R0PhTeAmS, i.XPhTeAmS, i.R1PhTeAmS, i.XPhTeAmS};
        } else {
            n = {i.R0PhPeAmN, i.XPhPEAmN, i.R1PhPEAmN, i.XPhPEAmN};
            s = {i.R0PhPeAmS, i.XPhPEAmS, i.R1PhPEAmS, i.XPhPEAmS};
            rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
        }
        origine = aval.Tab.HorsData.ContenuTab;
    }

    const TCAmont* first = doc.Amont();
    const uint8_t mode = rec.DataSais.ModeCir;
    const TContenu cir = rec.DataSais.CabContenu;
    // The UPS rule writes only the circuit's UPS mode.
    const TResTerre& terreCir = rec.ReseauTerre;
    // One network: its minimum and maximum loops, then through the UPS found
    // on that side, when there is one. Inlined at its calls (an out-of-line
    // call of it costs about as much as its own work).
    auto network = [&](bool backup, const Loop& lp, float& idv, float& ifmax, float& kappa,
                       float& ip) __attribute__((always_inline)) {
        const uint8_t schema = first ? first->FSchemaReseauA : 0;
        float k = 1, p = 0, dummyK = 1, dummyP = 0;
        CalculZBouclesAmont(doc, fromBoard, float(lp.r1), float(lp.x1), float(lp.r0), float(lp.x0), secondBTBT, backup,
                            origine, cir, idv, ifmax, k, p, schema, terreCir);
        kappa = k, ip = p;
        const TCAmont* side = backup && doc.AmontS() ? doc.AmontS() : first;
        if (!side || !(backup ? side->FAsiTrouveS : side->FAsiTrouveN))
            return;
        const int path = backup ? 3 : 1;
        const double qq = backup ? std::sqrt(double(can.KuSecBTBTSrceS)) : q;
        const TDataAsi asi = side->GetDonASI(path);
        const double rfu = secondBTBT ? 0 : rf, xfu = secondBTBT ? 0 : xf;
        const double rlu = secondBTBT ? 0 : rl, xlu = secondBTBT ? 0 : xl;
        const uint8_t schemaAsi = side->FSchemaA;
        // Minimum, through the UPS.
        double xa = 0, ra = 0;
        side->SetReseauASI(path, kIFMin, secondBTBT, earthUsed, xa, ra);
        float r1 = float(rlu + kr1 + ra), x1 = float(xlu + kx + xa), iku = 0;
        CalculZBoucleAmont(doc, true, fromBoard, r1, x1, secondBTBT, backup, origine, cir, iku, dummyK, dummyP, true,
                           schemaAsi, terreCir);
        CalculIkASI(doc, store, kIFMin, doc.FRecFer.Aval, rec, float(asi.nI1Max / qq), float(asi.nI1Min / qq), path,
                    idv, iku, r1, x1, idv);
        // Maximum, through the UPS.
        xa = 0, ra = 0;
        side->SetReseauASI(path, kIFMax, secondBTBT, earthUsed, xa, ra);
        const float r0 = float(rfu + kr0 + ra), x0 = float(xfu + kx + xa);
        iku = 0;
        CalculZBoucleAmont(doc, false, fromBoard, r0, x0, secondBTBT, backup, origine, cir, iku, dummyK, dummyP, true,
                           schemaAsi, terreCir);
        CalculIkASI(doc, store, kIFMax, doc.FRecFer.Aval, rec, float(asi.nI1Max / qq), float(asi.nI1Min / qq), path,
                    ifmax, iku, r0, x0, ifmax);
    };
    if (secondBTBT)
        q = std::sqrt(double(can.KuSecBTBTSrceN));
    if (mode == 1 || mode == 2)
        network(false, n, io.IdN, io.IfMaxN, io.KappaN, io.IpN);
    if (mode == 2 || mode == 3)
        network(true, s, io.IdS, io.IfMaxS, io.KappaS, io.IpS);

    double id = 0;
    if (io.IdN > 0 && io.IdS > 0)
        id = std::min(io.IdN, io.IdS);
    else if (io.IdN > 0)
        id = io.IdN;
    else if (io.IdS > 0)
        id = io.IdS;
    const float ifMax = std::max(io.IfMaxN, io.IfMaxS);
    can.IpFaultAval = std::max(io.IpN, io.IpS);
    const double step = can.TolCCDisj;
    if (step > 0) {
        id = ArrondiCourantDefaut(id, step);
        if (mode == 1 || mode == 2)
            io.IdN = float(ArrondiCourantDefaut(io.IdN, step));
        if (mode == 2 || mode == 3)
            io.IdS = float(ArrondiCourantDefaut(io.IdS, step));
    }
    if (store) {
        rec.CtrlX1.ID = float(id);
        rec.DataHors.IfMax = ifMax;
    }
}

} // namespace fer

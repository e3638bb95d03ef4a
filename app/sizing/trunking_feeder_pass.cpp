/*
 * Brings the trunking record fed by a circuit up to date, then hands its earth-fault results back
 * to the circuit. VerifCourantsDefautCir drives the pass: it refreshes the catalogue header, works
 * out the upstream network, writes the loop impedances of the supplied sides, then the currents
 * and the current balance. The document carries the shared state: impedances are read from FRecCan
 * and results go to FRecFer.Aval.Kan. CopieIDefautAmont reads that same record, so it gives
 * up-to-date values only after the pass has run.
 */
#include "sizing/trunking_feeder_pass.h"

#include "calcrules/earthing_systems.h"
#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/manufacturer_files.h"
#include "calcrules/max_fault_currents.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "document/record_compare.h"
#include "helpers/msg_dlg_type.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "services/main_window_services.h"
#include "sizing/feeder_sides.h"
#include "sizing/upstream_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace fer {

namespace {

int Code(TContenu c) { return static_cast<int>(c); }

// The trunking catalogue of the record's distribution type, its header read
// again when the trunking names another file.
void RelitEnteteKana(TProjectDocument& doc, const TRecKan& k)
{
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    TConsSlot<TTypKan>& slot = k.KanData.TypDistrKan == 5 ? doc.FRecCan.DtaCons->Kas : doc.FRecCan.DtaCons->Kan;
    const QString fic = k.KanData.FicConstKan.text().trimmed();
    // The slot's file name serves as the cache key and is compared without case: a trunking naming
    // ABC.KAN after abc.kan reuses the header already read.
    if (QString::compare(slot.Fic, fic, Qt::CaseInsensitive) == 0)
        return;
    slot.Fic = fic;
    const TMainWindowServices* main = MainWindowServices();
    // Only a plain file name of the catalogue folder is read.
    const QString path = CatalogueFilePath(main ? main->GetRepBase() : QString(), fic);
    if (path.isEmpty() || LitEnTeteFichierConst(path, slot) <= 0) {
        slot.Clear();
        // The name is put back after Clear, so a file that cannot be read is not tried again at
        // each pass, only once another name has been asked for.
        slot.Fic = fic;
    }
}

} // namespace

// Each loop is the upstream loop plus the circuit conductors it crosses. The side picks both the
// upstream reference and the place of the results; the values of the other side are left as they
// were.
void ImpedancesAmontKana(const TRecCan& c, TRecKan& k, bool s, double rte, double r1te, double xte)
{
    const TRefAmont r = RefAmont(c, s);
    // The thirteen values of a side follow one another in the record, as in a board's.
    TCoteTab v{};
    // A phase-to-phase loop goes out and back through the circuit, hence the factor 2: with 4 mΩ
    // per phase conductor and 10 mΩ upstream the loop is 18 mΩ.
    v.R0PhPh = 2 * c.R0Phcir + r.R0PhPh;
    v.R1PhPh = 2 * c.R1PhCir + r.R1PhPh;
    v.XPhPh = 2 * c.XPhCir + r.XPhPh;
    v.XPh = r.XPh + c.XPhCir;
    // Without a neutral in the trunking the phase-neutral values keep the zeros given by the
    // initialiser.
    if (ContenuAvecNeutre(k.KanData.ContenuKan)) {
        v.R0PhNe = r.R0PhNe + c.R0Phcir + c.R0Necir;
        v.R1PhNe = r.R1PhN + c.R1PhCir + c.R1NCir;
        v.XPhN = r.XPhN + c.XPhCir + c.XNCir;
    }
    v.R0PhPe = r.R0PhPe + c.R0Phcir + c.R0Pecir;
    v.R1PhPE = r.R1PhPE + c.R1PhCir + c.R1PECir;
    v.XPhPE = r.XPhPE + c.XPhCir + c.XPECir;
    // The earth loop returns through the circuit's earth network, so rte, r1te and xte take the
    // place of a return conductor.
    v.R0PhTe = float(r.R0PhTe + c.R0Phcir + rte);
    v.R1PhTe = float(r.R1PhTe + c.R1PhCir + r1te);
    v.XPhTe = float(r.XPhTe + c.XPhCir + xte);
    static_assert(sizeof(TCoteTab) == 52);
    // The normal side's block starts at InfoData and the backup side's 52 bytes later. The field
    // order of TCoteTab must therefore follow that of the record; the assertion checks the size
    // only.
    auto* base = reinterpret_cast<unsigned char*>(&k) + offsetof(TRecKan, InfoData);
    std::memcpy(base + (s ? 52 : 0), &v, sizeof v);

    TCalculASI a = k.CalculASI;
    // Both sides take the two-phase reactance as the board fed by a circuit
    // does: the circuit's phase conductor counted twice, as in the resistance.
    const float r0Ph2 = 2 * c.R0Phcir + r.Ru0PhPh2, x0Ph2 = 2 * c.XPhCir + r.Xu0PhPh2;
    const float r1Ph3 = 2 * c.R1PhCir + r.Ru1PhPh3, x1Ph3 = 2 * c.XPhCir + r.Xu1PhPh3;
    if (s)
        a.R0Ph2_S = r0Ph2, a.X0Ph2_S = x0Ph2, a.R1Ph3_S = r1Ph3, a.X1Ph3_S = x1Ph3;
    else
        a.R0Ph2_N = r0Ph2, a.X0Ph2_N = x0Ph2, a.R1Ph3_N = r1Ph3, a.X1Ph3_N = x1Ph3;
    k.CalculASI = a;
    // A trunking with IsRaccToLEP set does not count the circuit's PE conductor: only the upstream
    // PE resistance is accumulated.
    const float rpe = r.RPEAmont + (k.IsRaccToLEP ? 0.f : c.R1PECir);
    if (s)
        k.RPECumuleS = rpe;
    else
        k.RPECumuleN = rpe;
}

namespace {

// Used for a feeder supplied by a drive: CourantsKana is not run then, and without this the
// currents of an earlier pass would remain in the record.
void AnnuleCourants(TRecKan& k)
{
    TResultKan r = k.ResultKan;
    r.ICCMTeteTriKan = r.ICCMExtrTriKan = r.IDKan = r.ICCMTeteMonoKan = r.ICCMExtrMonoKan = r.ICC1Kan = 0;
    k.ResultKan = r;
    TKanEx e = k.KanEx;
    e.ICCMTeteTriKanS = e.ICCMExtrTriKanS = e.ICCMTeteMonoKanS = e.ICCMExtrMonoKanS = e.IZKanS = 0;
    e.KAsymN = e.KAsymS = e.IpKS = e.Ik2MaxKN = e.Ik2MaxKS = 0;
    k.KanEx = e;
    k.KanConformite.IpCal = 0;
    k.ICrete = TICrete{};
    k.Ik2MaxExtrKN = k.Ik2MaxExtrKS = k.Ik2MinKN = k.Ik2MinKS = k.Ik1KS = 0;
    k.Ip2N = k.Ip2S = k.KAsym2N = k.KAsym2S = 0;
    k.IfMaxTeteKN = k.IfMaxTeteKS = k.IfMaxExtrKN = k.IfMaxExtrKS = 0;
}

// Computes on local copies of the result sub-records and stores them at the end. Anything a called
// function wrote into those sub-records of k in the meantime would be overwritten.
void CourantsKana(TProjectDocument& doc, TRecCir& rec, TRecKan& k)
{
    const TContenu cc = rec.DataSais.CabContenu;
    const int ck = Code(k.KanData.ContenuKan);
    const bool tetePics = ck == 2 || ck == 4 || ck == 5; // the head's peaks stand for the trunking's
    const double l = rec.DataSais.Longueur;
    TResultKan res = k.ResultKan;
    TKanEx ex = k.KanEx;
    TICrete cr = k.ICrete;
    if (ContenuAvecNeutre(cc)) {
        TIkCircuit h, e;
        // For the CalculIk calls the flag is false at the head and true at the end of the
        // trunking.
        CalculIk1Cir(doc, rec, l, false, h);
        CalculIk1Cir(doc, rec, l, true, e);
        res.ICCMTeteMonoKan = h.IkN, ex.ICCMTeteMonoKanS = h.IkS;
        res.ICCMExtrMonoKan = e.IkN, ex.ICCMExtrMonoKanS = e.IkS;
        const TIkCircuit& p = tetePics ? h : e;
        cr.IpMonoN = p.IpN, cr.IpMonoS = p.IpS, cr.KAsymMonoN = p.KappaN, cr.KAsymMonoS = p.KappaS;
    } else {
        res.ICCMExtrMonoKan = 0;
    }
    if (ContenuMono(cc)) {
        res.ICCMTeteTriKan = res.ICCMExtrTriKan = 0;
        ex.ICCMTeteTriKanS = ex.ICCMExtrTriKanS = 0;
        ex.Ik2MaxKN = ex.Ik2MaxKS = 0;
        k.Ik2MaxExtrKN = k.Ik2MaxExtrKS = 0;
    } else if ((Code(cc) >= 1 && Code(cc) <= 4) || (Code(cc) >= 7 && Code(cc) <= 11)) {
        TIkCircuit h3, h2, e3, e2;
        CalculIk3Cir(doc, rec, l, false, h3);
        CalculIk2Cir(doc, rec, l, false, h2);
        res.ICCMTeteTriKan = h3.IkN, ex.ICCMTeteTriKanS = h3.IkS;
        ex.Ik2MaxKN = h2.IkN, ex.Ik2MaxKS = h2.IkS;
        // The head's peak of each side: the two-phase one when it is higher.
        float ipN = h3.IpN, kN = h3.KappaN, ipS = h3.IpS, kS = h3.KappaS;
        // The peak factor moves together with its peak: with 30 in three-phase and 32 in
        // two-phase, the side keeps 32 and the two-phase factor.
        if (h2.IpN > ipN)
            ipN = h2.IpN, kN = h2.KappaN;
        if (h2.IpS > ipS)
            ipS = h2.IpS, kS = h2.KappaS;
        CalculIk3Cir(doc, rec, l, true, e3);
        CalculIk2Cir(doc, rec, l, true, e2);
        res.ICCMExtrTriKan = e3.IkN, ex.ICCMExtrTriKanS = e3.IkS;
        ex.KAsymN = e3.KappaN, ex.KAsymS = e3.KappaS, ex.IpKS = e3.IpS;
        float ipCal = e3.IpN;
        k.Ik2MaxExtrKN = e2.IkN, k.Ik2MaxExtrKS = e2.IkS;
        k.KAsym2N = e2.KappaN, k.KAsym2S = e2.KappaS, k.Ip2N = e2.IpN, k.Ip2S = e2.IpS;
        // The end's peaks were stored first and are replaced here by the head's; the two-phase
        // peaks Ip2N and Ip2S remain those of the end.
        if (tetePics) {
            ex.KAsymN = kN, ex.KAsymS = kS, ipCal = ipN, ex.IpKS = ipS;
        }
        k.KanConformite.IpCal = ipCal;
    }
    // Earth faults, at the head then at the end.
    const TCirResultForc f = rec.DataForc;
    TIccAmont head, end;
    // The flag has the opposite sense to the CalculIk calls: true gives the head, false the end.
    // The length is passed as an integer, so 12.7 becomes 12 here.
    CalculIccAmont(doc, rec, int32_t(l), true, f.NBCPH, f.SPH, f.NBCPE, f.SPE, head, false, false);
    CalculIccAmont(doc, rec, int32_t(l), false, f.NBCPH, f.SPH, f.NBCPE, f.SPE, end, false, false);
    k.IfMaxTeteKN = head.IfMaxN, k.IfMaxTeteKS = head.IfMaxS;
    k.IfMaxExtrKN = end.IfMaxN, k.IfMaxExtrKS = end.IfMaxS;
    res.IDKan = end.IdN, ex.IZKanS = end.IdS;
    const TIccAmont& p = tetePics ? head : end;
    cr.KAsymPEN = p.KappaN, cr.IpPEN = p.IpN, cr.KAsymPES = p.KappaS, cr.IpPES = p.IpS;

    // Minimum currents.
    TCalculASI asi = k.CalculASI;
    // Mode 2 has two supplies, so each side gets its own minimum currents. The other modes have a
    // single supply, and both sides receive the circuit's values.
    if (k.HorsData.ModeKan == 2) {
        TIccMin m;
        CalculIccMinASI(doc, rec, true, m);
        asi.Ik3MinS = m.I3MinS, asi.Ik3MinN = m.I3MinN;
        k.Ik2MinKS = m.I2MinS, k.Ik2MinKN = m.I2MinN;
        k.Ik1KS = m.I1MinS, res.ICC1Kan = m.I1MinN;
        // The earth-fault current of each supply on its own.
        for (const uint8_t mode : {uint8_t(1), uint8_t(3)}) {
            // The mode is forced on a copy, so that CalculIDefautCir works for one supply at a
            // time and the circuit keeps its own mode and ID.
            TRecCir copie = rec;
            copie.DataSais.ModeCir = mode;
            CalculIDefautCir(doc, copie, f.NBCPH, f.SPH, f.NBCPE, f.SPE);
            if (mode == 1)
                res.IDKan = copie.CtrlX1.ID;
            else
                ex.IZKanS = copie.CtrlX1.ID;
        }
    } else {
        res.ICC1Kan = k.Ik1KS = rec.CtrlX1.ICC1;
        k.Ik2MinKN = k.Ik2MinKS = rec.CtrlX1.ICC2Min;
        res.IDKan = ex.IZKanS = rec.CtrlX1.ID;
        asi.Ik3MinN = asi.Ik3MinS = rec.DataASI.Ik3Min;
    }
    k.CalculASI = asi;
    k.ResultKan = res;
    k.KanEx = ex;
    k.ICrete = cr;
}

} // namespace

// The order of the steps matters: the upstream network is computed before the sides that use it,
// and the record's mode is set before the currents, because CourantsKana branches on it.
void VerifCourantsDefautCir(TProjectDocument& doc, TRecCir& rec, bool conseilHarmoniques)
{
    TRecKan& k = doc.FRecFer.Aval.Kan;
    const TRecCan& can = doc.FRecCan;
    TCAmont* amont = doc.Amont();
    if (amont != nullptr)
        k.KanData.KanNeutre = amont->FSchemaReseauA;
    TCalculASI asi = k.CalculASI;
    asi.ModeFncASIN = TModeFncASI{};
    asi.ModeFncASIS = TModeFncASI{};
    k.CalculASI = asi;
    TResTerre terre = rec.ReseauTerre;
    CalculRXResTerre(doc, terre, false);
    const double rte = terre.Rte, xte = terre.Xte;
    // The hot-state value is the R0 earth resistance scaled by the calculation option: 10 Ω with a
    // coefficient of 1.25 gives 12.5 Ω. The reactance is not scaled.
    const double r1te = rte * doc.FOptCalc.OptCalcCab.KRho1Te;

    RelitEnteteKana(doc, k);
    CalculZAmontCir(doc, rec.DataSais.RepCir.text(), rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe,
                    rec.DataSais.CabContenu);
    auto* info = reinterpret_cast<unsigned char*>(&k) + offsetof(TRecKan, InfoData);
    // Clears the leading LastField_RX bytes before the sides are written. In modes 1 and 3 only
    // one side is written afterwards, so values not cleared here would last from the previous
    // pass.
    std::memset(info, 0, TKanInfoData::LastField_RX);
    k.ResultKan.DUamontK = 0;
    k.HorsData.ErroneKan = 0;
    k.HorsData.ModeKan = rec.DataSais.ModeCir;
    const uint8_t mode = k.HorsData.ModeKan;

    float duVariat = 0;
    const bool variateur = GetDUVariatAmont(doc, rec, duVariat);
    const double du = ChuteTensionCir(doc, rec.DataForc.NBCPH, rec, rec.DataForc.SPH);
    // Mode 1 fills the normal side, mode 3 the backup side and mode 2 both.
    if (mode != 3) {
        ImpedancesAmontKana(can, k, false, rte, r1te, xte);
        k.ResultKan.DUamontK = float(du + (variateur ? duVariat : can.DUamontN));
    }
    if (mode == 2 || mode == 3) {
        ImpedancesAmontKana(can, k, true, rte, r1te, xte);
        // In mode 2 this replaces the drop stored for the normal side and keeps the worse supply:
        // 1.5 % in the circuit with 1.2 % and 2.0 % upstream gives 3.5 %. A drive's drop, when
        // there is one, stands in for the upstream figure.
        const double amontS = mode == 2 ? std::max(can.DUamontN, can.DUamontS) : can.DUamontS;
        k.ResultKan.DUamontK = float(du + (variateur ? duVariat : amontS));
    }
    // The trunking's own impedances.
    TKanInfoData i = k.InfoData;
    i.R0PhPh = can.R0PhPhKan, i.R1PhPh = can.R1PhPhKan, i.XPh = can.XPhKan, i.XPhPh = can.XPhPhKan;
    i.R0PhN = can.R0PhNKan, i.R1PhN = can.R1PhNkan, i.XPhN = can.XPhNkan;
    i.R0PhPe = can.R0PhPeKan, i.R1PhPe = can.R1PhPEkan, i.XPhPe = can.XPhPEKan;
    k.InfoData = i;

    const TSchemaLiaison sch =
        DecodeSchemaLiaison(rec.DataSais.TypRecepteur, k.KanData.ContenuKan, rec.DataHors.RepPh.text());
    k.HorsData.KanPhase = sch.phase;
    k.HorsData.KanAvecN = sch.neutre;
    k.HorsData.KanAvecT = sch.pe;
    k.HorsData.KanAvecPEN = sch.pen;
    k.HorsData.RepartiPhase.setText(sch.repPh);

    const bool drive = amont != nullptr && amont->FData.IsAlimVariatA;
    // Three cases: a drive upstream zeroes the currents, a special style without a drive leaves
    // them as they stand, and otherwise they are computed.
    if (rec.StyleSpec != 0 || drive) {
        if (drive)
            AnnuleCourants(k);
    } else {
        CourantsKana(doc, rec, k);
    }

    // Balance of the trunking.
    const float ib = rec.DataResult.IBC;
    // Mode 2 passes both tests, so each side gets its own balance against the same circuit
    // current.
    if (rec.DataSais.ModeCir == 1 || rec.DataSais.ModeCir == 2) {
        k.ResultKan.IAutoriseKan = ib;
        // Rounded to a whole ampere: 250 A allowed less 183.4 A gives 67 A. The value goes
        // negative when SigmaIKan exceeds the allowed current.
        k.ResultKan.IDispoKan = float(std::nearbyint(ib - k.ResultKan.SigmaIKan));
    }
    if (rec.DataSais.ModeCir == 3 || rec.DataSais.ModeCir == 2) {
        k.BilanSecours.IAutoriseKanS = ib;
        k.BilanSecours.IDispoKanS = float(std::nearbyint(ib - k.BilanSecours.SigmaIKanS));
    }
    const uint8_t etat = rec.DataResult.EtatCir;
    if (conseilHarmoniques && rec.DataSais.TypeHarmoniq >= 3 && etat != 2 && etat != 16 && k.HorsData.ErroneKan == 0)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Le choix de la canalisation préfabriquée pour le taux d'harmoniques > 33% doit "
                                   "être validée par le fabricant."),
                    0, mtInformation);
    // The date changes at each pass, even when the results come out the same.
    k.HorsData.KanModif = NowAsDateTime();
}

// With both supplies the cautious value differs by use: withstand needs the largest current,
// tripping the smallest. Head currents of 8000 and 5000 A give IfMax 8000, and earth-fault
// currents of 900 and 600 A give ID 600. After a drive has zeroed the record, the circuit receives
// zeros; an unknown mode changes nothing.
void CopieIDefautAmont(TProjectDocument& doc, TRecCir& rec)
{
    const TRecKan& k = doc.FRecFer.Aval.Kan;
    const float idN = k.ResultKan.IDKan, idS = k.KanEx.IZKanS;
    switch (rec.DataSais.ModeCir) {
    case 1:
        rec.DataHors.IfMax = k.IfMaxTeteKN;
        rec.CtrlX1.ID = idN;
        break;
    case 2:
        rec.DataHors.IfMax = std::max(k.IfMaxTeteKN, k.IfMaxTeteKS);
        rec.CtrlX1.ID = std::min(idN, idS);
        break;
    case 3:
        rec.DataHors.IfMax = k.IfMaxTeteKS;
        rec.CtrlX1.ID = idS;
        break;
    default:
        break;
    }
}

} // namespace fer

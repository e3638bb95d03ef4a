// The protective devices met by the upstream walk: the base protection of an
// upstream circuit or board head, its RCD, the coordination device, the
// overload protection and the drive feeder.
#include "upstream/upstream_walk.h"

#include "calculation/upstream_services.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "curves/clearing_time.h"
#include "helpers/protection_kinds.h"
#include "protection/device_file_slots.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_curves.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/protection_settings.h"
#include "upstream/upstream_common.h"
#include "upstream/upstream_device_cache.h"

namespace fer {

using namespace upstream;

namespace {

// The ratio of the settings: that of an LV/LV transformer met before the
// overload protection, else 1.
double KU(double kuIntercal) { return kuIntercal != 0 ? kuIntercal : 1.0; }

// Looks at the normal source alone; a project without one counts as not on a battery. The answer
// is part of the breaker cache key and zeroes the breaking capacities below.
bool Battery(TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

// The base breaker's catalogue record found by its internal reference in the
// project's device files; false without device files or record.
bool LitDisjoncteur(TProjectDocument& doc, const QString& file, int kind, const QString& ref, TTypDIS& dis)
{
    // Both outcomes are stored, so a reference the catalogue lacks costs one search per scope.
    // `dis` is to be used only when the result is true. The cache key takes the file name as given
    // while the search takes it trimmed: names that differ by outer blanks get separate entries
    // with the same content.
    const TCurveFiles cf = CurveFilesOf(doc);
    if (!cf.Dta || file.trimmed().isEmpty() || ref.trimmed().isEmpty())
        return false;
    const bool battery = Battery(doc);
    bool found = false;
    if (KeptUpstreamBreaker(cf, file, kind, ref, battery, found, dis))
        return found;
    TProtFiles pf;
    pf.DtaCons = cf.Dta;
    pf.RepBase = cf.Folder;
    pf.SourceCCBatterie = battery;
    TEnTeteDis header;
    found = GetTypDisByRef(pf, file.trimmed(), kind, false, dis, header, ref) > 0;
    KeepUpstreamBreaker(cf, file, kind, ref, battery, found, dis);
    return found;
}

// What the base protection takes from its breaker's record: the curve number,
// the rated breaking capacity at the voltage column × m (0 outside columns
// 1-8 or under a battery), the catalogue references, and the record kept with
// its defaults (a trip time of 0 reads 30, tolerances of 0 the kind's own).
void DonneesDisjoncteur(TProjectDocument& doc, TTypDIS dis, int kind, int column, double m, TDonAmont& d,
                        TTypDIS& kept)
{
    // `dis` came in by value, so these defaults reach `kept` and FData but not the caller's
    // record.
    if (dis.TDeclench == 0)
        dis.TDeclench = 30;
    if (dis.Tolerance_CC == 0)
        dis.Tolerance_CC = GetKImagPercent(doc.FRecCan.DefVar, kind);
    // Must follow the default of Tolerance_CC, which it inherits: with both at 0, both end at the
    // kind's percentage; with Tolerance_CC at 20 and TolInst at 0, both end at 20.
    if (dis.TolInst == 0)
        dis.TolInst = dis.Tolerance_CC;
    kept = dis;
    d.NoCDIA = dis.NoCDI;
    // Replaces the capacity the caller had set from the project. For column 3 holding 25 and m = 2
    // the result is 50; column 0 or 9 gives 0 without touching the table.
    d.IcuNomA = column >= 1 && column <= 8 && !Battery(doc) ? dis.PdcNom.at(column) * m : 0.0;
    d.RefInterneA = dis.RefInterne.text();
    d.FamCoupA = dis.RefCoupure.text();
    d.FamDeclA = dis.RefDecl.text();
    d.FamDDRA = dis.RefDR.text();
}

// The base fuse chosen again as the circuit's own calculation chose it (its
// size, its voltage column, the peak values upstream, a rating of `incc`):
// its number for the phase and, with a neutral fuse rating `inNe`, for the
// neutral, and its breaking capacity at the column. Nothing changes when the
// device files hold no such fuse.
void ChoixFusibleBase(TProjectDocument& doc, int kind, const QString& name, int size, int column, double ik,
                      double ip, double il, double incc, double inNe, TDonAmont& d)
{
    const TDtaCons* dta = doc.FRecCan.DtaCons.get();
    if (!dta)
        return;
    TFuseState state;
    TFuseDemand demand;
    demand.Kind = kind;
    demand.Name = name;
    demand.Size = size;
    demand.Column = column;
    demand.Ik = ik, demand.Ip = ip, demand.Il = il;
    demand.Warn = false;
    // A window just under the wanted rating makes the search land on that rating: for 63 it runs
    // from 62.99999 to 63.
    demand.A = incc - 0.00001, demand.B = incc;
    demand.Marine = doc.FRecCan.DefVar.IsTypeMarine;
    TTypgG fuse{};
    ChoixFusible(*dta, state, {}, demand, fuse);
    if (state.NumPRCC <= 0)
        return;
    // The neutral starts with the phase fuse's number and keeps it unless the second search below
    // finds a fuse of its own.
    d.NoCDIA = d.NumFusPhA = d.NumFusNeA = state.NumPRCC;
    d.IcuNomA = GetIcuFusible(*dta, state, kind, column);
    // The second search reuses the demand and the state, changing just the phase flag and the
    // rating window, and its answer is read from NumPRCCNe. The breaking capacity is taken before
    // it, while the state still describes the phase choice.
    if ((kind == 7 || kind == 16 || kind >= 18) && inNe > 0) {
        demand.Phase = false;
        demand.A = inNe - 0.00001, demand.B = inNe;
        ChoixFusible(*dta, state, {}, demand, fuse);
        if (state.NumPRCCNe > 0)
            d.NumFusNeA = state.NumPRCCNe;
    }
}

double CoefTempProtAmont(const TProjectDocument& doc, int kind, const TTabOptions& options, double kDeclFus)
{
    TCoefTempInput in;
    in.Marine = doc.FRecCan.DefVar.IsTypeMarine;
    in.AmontLocDeclasstTh = options.LocDeclasstTh;
    in.AmontKDeclFusA = kDeclFus;
    return GetCoefTempProt(in, kind, false, false, kDeclFus, 0);
}

} // namespace

// Fills FData from the upstream circuit FRec in layers: first what the circuit recorded, then what
// the breaker catalogue or the fuse search gives in its place, and last the curves. The curves
// must stay last because their reading takes the kind, file, voltage, ratio, delay and breaker
// record from the members set here.
void TCAmontReseau::GetDonProtCirAmont()
{
    TProjectDocument& doc = *FCurDoc;
    const TRecCir& r = FRec;
    TDonAmont& d = FData;
    // The device files brought up to date with the base folder before they
    // are read again; the walk writes no record, the names it loaded with
    // stay in this copy.
    TRecCir files = r;
    MajFichiersProtCir(doc, files);
    // The voltage comes from the board feeding the circuit, else from the source of its mode, and
    // stays 0 when there is neither.
    int u = 0;
    if (const TTRec* up = DistRef(doc, r.DataSais.TabAmont.text()))
        u = UDist(*up);
    else if (const TSourceData* s = Source(doc, r.DataSais.ModeCir))
        u = s->FData.UTransfo;
    // A single-phase circuit sees the phase-to-neutral voltage: 400 / √3 = 230.9, which Arrondi
    // then makes an integer.
    if (Mono(r.DataSais.CabContenu))
        u = Arrondi(u / std::sqrt(3.0));
    d.UnProtA = int16_t(u);
    d.KUAmAv = KU(FKUIntercal);
    d.RepereA = r.DataSais.RepCir.text();
    d.DesignA = r.DataSais.zDesiCir.text();
    const uint8_t p = r.DataSais.ProtBase;
    d.ProtA = d.ProtCCA = p;
    const TNameCons& names = doc.FOptCalc.NameCons;
    d.FicProtA = p == 8 ? names.FaMFichier.text() : p == 9 ? names.FusFichier.text() : files.CtrlX1.FicConst.text();
    // Kinds that do not scale keep their currents in the device's own amperes here, and
    // CalculInSurchDec applies the ratio to them later; scaling now would count it twice. For the
    // others an INSUR of 100 with a ratio of 2 becomes 200.
    const double k = IsKindNonScale(p) ? 1.0 : d.KUAmAv;
    d.INSurA = r.DataForc.INSUR * k;
    d.INSurMaxA = d.INSurA;
    d.INCCA = float(r.DataForc.INCC * k);
    d.MagnA = r.DataResult.Magnetique;
    FTempoA = r.CtrlX1.Tempo;
    d.PolProtA = r.CtrlX1.ProtNeutre;
    const double calibre = r.DataForc.ProtCalibre;
    d.CalibreA = calibre * d.KUAmAv;
    // The larger of the rating and the breaking unit's rating, so a unit recorded as 0 falls back
    // to the rating.
    d.CalibreBlocA = std::max(calibre, double(r.ConfHarmoV5.CalBlocCoupure)) * d.KUAmAv;
    d.ProtReferencePGOA = r.ProtReferencePGO.text();
    d.I2tOnOffA = r.CirEx.I2TOnOff;
    d.IInstOnOffA = r.CirEx.IInstantOnOff;
    d.RetardLRA = r.TLongRetard;
    d.IInstA = r.CirEx.IInstant * d.KUAmAv;
    d.ModeChoixA = r.CtrlX1.ModeChoixProtec;
    d.RepereProtA = r.ReperesApp.RepereProt.text();
    d.RefInterneA = r.DataForc.RefInterne.text();
    d.FamCoupA = r.DataForc.ProtFamille1.text();
    d.FamDeclA = r.DataForc.ProtFamille2.text();
    d.FamDDRA = r.DataForc.ProtFamille3.text();
    // The breaking capacity the circuit recorded at its voltage column.
    d.IcuNomA = Battery(doc) ? 0.0 : r.CtrlX1.PCProtection * (IsBreakerKind(p) ? d.KUAmAv : 1.0);
    TTypDIS dis{};
    // When the record is found, its capacity and references overwrite those copied from the
    // circuit above; otherwise the circuit's own values stand.
    if (IsBreakerKind(p) && LitDisjoncteur(doc, files.CtrlX1.FicConst.text(), p, d.RefInterneA, dis))
        DonneesDisjoncteur(doc, dis, p, r.CirConformite.ColPdCNominal, d.KUAmAv, d, FDataDisjA);
    if (IsFuseKind(p)) {
        // The rating passed is the circuit's unscaled INCC, since the search is for the physical
        // fuse and not for its equivalent seen from downstream.
        ChoixFusibleBase(doc, p, d.RepereA, r.TailleFus, r.CirConformite.ColPdCNominal, r.DataResult.ICCMaxAm,
                         r.IpAmont, r.CirConformite.IpLimAmont, r.DataForc.INCC, r.InFusNe, d);
        d.KDeclFusA = r.KDeclFus;
    }
    d.KIbA = double(r.DataHors.KSurC) * r.DataResult.IBC * d.KUAmAv;
    ChargeCourbesBase(files, r.DataSais.CabContenu, calibre, false);
    // An origin of 4 marks a circuit as the base, and GetTFonctProtAmont then reads the copy in
    // FBaseCir; origins 1 and 3 mark a board head on the normal or backup side and use FBaseTab.
    FBaseOrigine = 4;
    FBaseCir = r;
}

// Does for the head of a board what GetDonProtCirAmont does for a circuit. Side 3 selects the
// backup fields of the record, and any other side the normal ones. Parallel sources add a second
// ratio: currents are multiplied by the smallest number of heads in service, while KUAmAv ends up
// holding the largest.
void TCAmontReseau::GetDonProtTabAmont(int side)
{
    TProjectDocument& doc = *FCurDoc;
    const TRecTab& t = FDonDist.Tab;
    TDonAmont& d = FData;
    const bool s = side == 3;
    FBaseTrouvee = true;
    FBaseOrigine = s ? 3 : 1;
    FBaseTab = t;
    d.RepereA = t.TabData.RepTab.text();
    d.DesignA = t.TabData.DesiTab.text();
    d.UnProtA = t.TabData.UsTab;
    d.KUAmAv = KU(FKUIntercal);
    const bool main = s ? Same(doc.TabSuivCir(doc.SourceSecours() ? doc.SourceSecours()->FData.Repere.text() : QString()),
                               d.RepereA)
                        : doc.TabIsTGBTN(d.RepereA);
    if (main)
        if (const TSourceData* src = Source(doc, side)) {
            // Source counts apply to the main board alone. A count of 0 is raised to 1 so that it
            // can't cancel the currents multiplied by it.
            d.NbreMinProtParalA = std::max<uint8_t>(1, src->FData.NbSourceMin);
            d.NbreMaxProtParalA = std::max<uint8_t>(1, src->FData.NbSourceMax);
        }
    // `m` must be taken before the next line changes KUAmAv. With 2 to 3 sources and a ratio of 1,
    // m is 2 and KUAmAv becomes 3; in the other order m would be 6.
    const double m = d.NbreMinProtParalA * d.KUAmAv;
    d.KUAmAv = d.NbreMaxProtParalA * d.KUAmAv;
    const uint8_t uc = s ? t.TabData.ProtUCS : t.TabData.ProtUCN;
    const uint8_t p = s ? t.TabData.ProtTabS : t.TabData.ProtTabN;
    // The first residual-current device met wins: once the flag is set, boards further up no
    // longer replace its data. A head of kind 15 is passed over.
    if (!FDDRTrouve && p != 15 && IsUCDiff(uc)) {
        FDDRTrouve = true;
        GetDonDDRTab(side);
    }
    const TTabNSData& ns = t.NSData;
    const double icu = s ? t.HorsData.PdCNominal_S : t.HorsData.PdCNominal_N;
    // Breaker capacities add up over the parallel heads and are 0 on a battery; for other kinds
    // the recorded value is taken as it is.
    if (IsBreakerKind(p))
        d.IcuNomA = Battery(doc) ? 0.0 : icu * m;
    else
        d.IcuNomA = icu;
    d.RepereProtA = (s ? t.RepereAppS : t.RepereAppN).RepereProt.text();
    d.RefInterneA = (s ? ns.RefInterneS : ns.RefInterneN).text();
    d.FamCoupA = (s ? ns.FamProtS1 : ns.FamProtN1).text();
    d.FamDeclA = (s ? ns.FamProtS2 : ns.FamProtN2).text();
    d.FamDDRA = (s ? ns.FamProtS3 : ns.FamProtN3).text();
    TTypDIS dis{};
    if (IsBreakerKind(p) && LitDisjoncteur(doc, (s ? ns.FicConstTS : ns.FicConstTN).text(), p, d.RefInterneA, dis))
        DonneesDisjoncteur(doc, dis, p, s ? t.HorsData.ColPdCNominal_S : t.HorsData.ColPdCNominal_N, m, d,
                           FDataDisjA);
    if (IsFuseKind(p)) {
        if (p == 7 || p == 16 || p >= 18) {
            TRecTab files = t;
            MajFichiersProtTab(doc, files, s);
        }
        // The board stores this current in amperes; the division by 1000 below brings it to the
        // unit of ICCMaxAm, which the circuit path passes undivided.
        const float ik = Mono(t.HorsData.ContenuTab) ? (s ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN)
                                                     : (s ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN);
        ChoixFusibleBase(doc, p, d.RepereA, s ? t.TailleFusS : t.TailleFusN,
                         s ? t.HorsData.ColPdCNominal_S : t.HorsData.ColPdCNominal_N, ik / 1000.0,
                         s ? t.TabEx.IpS : t.TabEx.IpN, s ? t.TabEx.IpLimS : t.TabEx.IpLimN,
                         s ? ns.INCCProtS : ns.INCCProtN, s ? t.InFusNeS : t.InFusNeN, d);
        d.KDeclFusA = s ? t.KDeclFusS : t.KDeclFusN;
    }
    d.ProtReferencePGOA = (s ? t.ProtReferencePGOS : t.ProtReferencePGON).text();
    d.ProtCCA = d.ProtA = p;
    const double k = IsKindNonScale(p) ? 1.0 : m;
    const float incc = s ? ns.INCCProtS : ns.INCCProtN;
    const float insur = s ? ns.InSurchProtS : ns.InSurchProtN;
    d.INCCA = float(incc * k);
    d.INSurA = insur * k;
    // INSurA counts the fewest heads and INSurMaxA the most: an overload setting of 100 with 2 to
    // 3 sources and a ratio of 1 gives 200 and 300. CalculInSurchDec works from the larger one.
    d.INSurMaxA = insur * (IsKindNonScale(p) ? 1.0 : d.KUAmAv);
    TRecCir feeder{};
    // The load factor and design current come from the circuit feeding the board; without such a
    // circuit the source's consumption stands in, and without a source KIbA is left unchanged.
    if (LitCirRep(doc, (s ? t.TabData.CircAmontS : t.TabData.CircAmontN).text(), feeder))
        d.KIbA = double(feeder.DataHors.KSurC) * feeder.DataResult.IBC * m;
    else if (const TSourceData* src = Source(doc, side))
        d.KIbA = src->FData.InConso * m;
    const double cal = s ? ns.CalProtS : ns.CalProtN;
    d.CalibreA = cal * m;
    d.CalibreBlocA = m * std::max(cal, double(s ? t.TabEx.CalBlocS : t.TabEx.CalBlocN));
    const TNameCons& names = doc.FOptCalc.NameCons;
    d.FicProtA = (p == 7 || p == 9) ? names.FusFichier.text()
                 : (p == 8 || p == 16) ? names.FaMFichier.text()
                                       : (s ? ns.FicConstTS : ns.FicConstTN).text();
    d.PolProtA = s ? ns.PolProtS : ns.PolProtN;
    d.ModeChoixA = s ? ns.ModeChoixProtecS : ns.ModeChoixProtecN;
    if (IsBreakerKind(p)) {
        d.MagnA = s ? ns.MagnetiqueSTab : ns.MagnetiqueNTab;
        FTempoA = s ? ns.TempoTS : ns.TempoTN;
        d.I2tOnOffA = s ? t.TabEx.I2TOnOffS : t.TabEx.I2TOnOffN;
        d.IInstOnOffA = s ? t.TabEx.IInstantOnOffS : t.TabEx.IInstantOnOffN;
        d.RetardLRA = s ? t.TLongRetardS : t.TLongRetardN;
        d.IInstA = (s ? t.TabEx.IInstantS : t.TabEx.IInstantN) * m;
    }
    // The head is rewritten as a circuit record so that boards and circuits share one curve
    // reader.
    TRecCir head{};
    TabVersCirCourbe(t, s ? 3 : 1, head);
    ChargeCourbesBase(head, t.HorsData.ContenuTab, cal, true);
}

// Clears the previous curves before anything else, so that a device without curves, or a failed
// reading, can't leave those of an earlier one in place. FData must already describe the device.
void TCAmontReseau::ChargeCourbesBase(const TRecCir& device, TContenu contenu, double rating, bool fromBoard)
{
    TDonAmont& d = FData;
    DonCrbeTCMaxA = DonCrbeTCMinA = DonCrbeRthMaxA = DonCrbeRthMinA = TDataCourbe{};
    DonCrbeIpA = DonCrbeI2tA = TDataCourbe{};
    const uint8_t p = d.ProtA;
    // Kind 0 and kinds 11 to 15 have no curves to read.
    const bool loaded = p != 0 && !(p >= 11 && p <= 15);
    // A board head without curves of its own keeps the flag; a circuit is
    // tested whatever its kind.
    if (!loaded && fromBoard)
        return;
    const TCurveFiles cf = CurveFilesOf(*FCurDoc);
    if (loaded && cf.Dta && cf.Courbes)
        LitCourbesBase(cf, device, contenu, rating);
    // The band's second bound tells whether the tripping curves were found.
    d.CrbesTCOkA = DonCrbeTCMinA.Num != 0 && !DonCrbeTCMinA.Nom.text().trimmed().isEmpty() &&
                   IsCourbeValide(DonCrbeTCMinA);
}

// Builds the full curve request from FData and the device record, then asks the cache before the
// files. The caller has checked that both file pointers are set, as they are dereferenced here
// without a test.
void TCAmontReseau::LitCourbesBase(const TCurveFiles& cf, const TRecCir& device, TContenu contenu, double rating)
{
    const TDonAmont& d = FData;
    TProtCurvesInput in;
    in.Kind = d.ProtA;
    in.File = d.FicProtA;
    in.Ref = device.DataForc.RefInterne.text();
    in.Rating = rating;
    in.Contents = static_cast<uint8_t>(contenu);
    in.Pole = d.PolProtA;
    in.Voltage = d.UnProtA;
    in.UpstreamVoltage = d.UnProtA;
    in.Delay = FTempoA;
    in.G = d.KUAmAv;
    // Only breakers have settings that shape the curve; for other kinds the default setting stays
    // and goes into the cache key as such. The rating and currents are the device's own, unscaled,
    // and the ratio travels apart in `G`.
    if (IsBreakerKind(d.ProtA))
        in.Setting = ReglageCourbe(FDataDisjA, d.ProtA, rating, device.DataForc.INSUR, device.DataForc.INCC,
                                   device.CtrlX1.Tempo, GetKImagPercent(FCurDoc->FRecCan.DefVar, d.ProtA));
    // The circuits of a board find the same protection upstream: its curves are read once a run.
    TProtCurves c;
    if (!KeptUpstreamCurves(cf, in, c)) {
        c = GetICCTableau(*cf.Courbes, cf.Folder, *cf.Dta, in);
        KeepUpstreamCurves(cf, in, c);
    }
    DonCrbeTCMaxA = c.TCMax, DonCrbeTCMinA = c.TCMin;
    DonCrbeRthMaxA = c.AssocMax, DonCrbeRthMinA = c.AssocMin;
    DonCrbeI2tA = c.I2t, DonCrbeIpA = c.Ip;
}

// Both delay fields start equal. They are in milliseconds, as the division by 1000 in
// GetTFonctProtAmont shows.
void TCAmontReseau::GetDonDDRCir()
{
    FData.ProtUCA = FRec.DataSais.ProtUC;
    FData.IrDiffA = FRec.CtrlX1.zzIrDiff;
    FData.TpDiffA = FData.TpDiffASel = FRec.CtrlX1.zzTempoDiff;
}

void TCAmontReseau::GetDonDDRTab(int side)
{
    const TTabNSData ns = FDonDist.Tab.NSData;
    const bool s = side == 3;
    FData.ProtUCA = s ? FDonDist.Tab.TabData.ProtUCS : FDonDist.Tab.TabData.ProtUCN;
    FData.IrDiffA = s ? ns.IrDiffTS : ns.IrDiffTN;
    FData.TpDiffA = FData.TpDiffASel = s ? ns.TempoDiffTS : ns.TempoDiffTN;
}

// Takes the coordination data from the circuit (origin 4) or from the board head. The result is
// true and the found flag is set even when the device is of another family, so the walk's search
// ends here in either case.
bool TCAmontReseau::GetDonCoordAmont(int side, int origin)
{
    TProjectDocument& doc = *FCurDoc;
    // The family of the circuit's own file, whatever its extension.
    const QString ref = FFicConstCoord + QStringLiteral(".x");
    // The association numbers of a breaker of the same family, when the
    // project asks for coordination.
    const TOptCalcProt& opt = doc.FOptCalc.OptCalcProt;
    const bool coordination = bool(opt.AvecCoord) || bool(opt.AvecCoordIT);
    // Leaves the association numbers untouched unless coordination is asked for, the device is a
    // breaker and its record is found.
    auto association = [&](const QString& file, int kind, const QString& refInterne) {
        TTypDIS dis{};
        if (coordination && IsBreakerKind(kind) && LitDisjoncteur(doc, file, kind, refInterne, dis)) {
            FData.NoAssoCoorA = dis.NoAsso;
            FData.NoAssoCoorTNA = dis.NoCoordTN;
        }
    };
    if (origin == 4) {
        const TRecCir& r = FRec;
        if (SameFileFamily(r.CtrlX1.FicConst.text(), ref))
            association(r.CtrlX1.FicConst.text(), r.DataSais.ProtBase, r.DataForc.RefInterne.text());
        // For a circuit the kind, file and rating are recorded whatever the family; the family
        // test governs just the association numbers. For a board head it governs all of them.
        FData.NoAssoRenfCoorA = 0;
        FData.FicProtCoorA = r.CtrlX1.FicConst.text();
        FData.ProtCoorA = r.DataSais.ProtBase;
        // Rounded to a whole ampere, halves going to the even number in the default rounding mode:
        // 62.5 gives 62.
        FData.INCCCoorA = float(std::nearbyint(r.DataForc.INCC));
    } else {
        const TRecTab& t = FDonDist.Tab;
        const bool s = side == 3;
        const uint8_t p = s ? t.TabData.ProtTabS : t.TabData.ProtTabN;
        const QString fic = (s ? t.NSData.FicConstTS : t.NSData.FicConstTN).text();
        const bool main = s ? doc.TabIsTGBTS(t.TabData.RepTab.text()) : doc.TabIsTGBTN(t.TabData.RepTab.text());
        const TSourceData* src = Source(doc, side);
        // The head of a main board that can have two or more sources in parallel is not taken as a
        // coordination device.
        const bool parallel = main && src && src->FData.NbSourceMax >= 2;
        if (SameFileFamily(fic, ref) && IsKindBase(p) && !parallel) {
            association(fic, p, (s ? t.NSData.RefInterneS : t.NSData.RefInterneN).text());
            FData.FicProtCoorA = fic;
            FData.ProtCoorA = p;
            FData.INCCCoorA = float(std::nearbyint(s ? t.NSData.INCCProtS : t.NSData.INCCProtN));
        }
    }
    FCoordTrouvee = true;
    return true;
}

// Leaves FData as it was when the scan finds no overload protection. Of the values copied,
// InSurSurchA alone is scaled by the transformer ratio; the ratings stay in the device's own
// amperes.
void TCAmontReseau::GetProtSurchAmont(const TRecCir& cur)
{
    TUpstreamOverload o;
    if (!ScanProtSurchargeAmont(*FCurDoc, cur, o))
        return;
    FData.CalibreDeclasseA = o.CalibreDeclasse;
    FData.InCCSurchA = o.InCC;
    FData.CalibreSurchA = o.Calibre;
    FData.ProtSurchA = o.Prot;
    FData.InSurSurchA = float(o.InSur * KU(FKUIntercal));
    if (o.InTherm > 0)
        FOptionsDistr = o.Options;
}

// Works out the overload current that counts for the phase and for the neutral. The base
// protection is used if its kind protects against overload, else the separate overload device,
// else INSurMaxA as it stands, without a temperature factor. It needs the base and overload data
// already in FData.
void TCAmontReseau::CalculInSurchDec()
{
    TDonAmont& d = FData;
    const double dflt = d.INSurMaxA;
    int p = 0;
    double base = 0;
    if (IsOverloadKind(d.ProtCCA)) {
        p = d.ProtCCA;
        base = p == 7 ? d.INCCA : d.INSurMaxA;
    } else if (IsOverloadKind(d.ProtSurchA)) {
        p = d.ProtSurchA;
        base = d.InSurSurchA;
    }
    if (p == 0) {
        d.InSurSurchDecA = d.I2FusNeA = float(dflt);
        return;
    }
    const double g = CoefTempProtAmont(*FCurDoc, p, FOptionsDistr, d.KDeclFusA);
    // The test is on the base protection, not on `p`. A fuse number with no catalogue entry leaves
    // its I2 at 0, which makes InSurchDecFusible estimate from the rating instead.
    if (IsKindNonScale(d.ProtCCA)) {
        double i2Ph = 0, i2Ne = 0;
        int annee = 0;
        if (const TDtaCons* dta = FCurDoc->FRecCan.DtaCons.get()) {
            const auto& slot = d.ProtCCA == 7 ? dta->Fus : d.ProtCCA == 19 ? dta->FusGR : dta->FusGS;
            if (const TTypgG* f = slot.At(d.NumFusPhA))
                i2Ph = f->I2;
            if (const TTypgG* f = slot.At(d.NumFusNeA))
                i2Ne = f->I2;
            annee = AnneeEnteteDis(slot.Entete);
        }
        const double ph = InSurchDecFusible(d.ProtCCA, d.KUAmAv, d.INCCA, i2Ph, annee);
        d.InSurSurchDecA = float(ph);
        // A neutral without a fuse of its own, or with no known I2, takes the phase value.
        d.I2FusNeA = d.NumFusNeA > 0 && i2Ne > 0 ? float(InSurchDecFusible(d.ProtCCA, d.KUAmAv, d.INCCA, i2Ne, annee))
                                                  : d.InSurSurchDecA;
    } else {
        d.InSurSurchDecA = float(base > 0 ? base : dflt);
        d.I2FusNeA = float(dflt);
    }
    // The temperature factor applies to phase and neutral alike, except for kinds 6, 8 and 9,
    // which keep the values above.
    if (p != 6 && p != 8 && p != 9) {
        d.InSurSurchDecA = float(d.InSurSurchDecA * g);
        d.I2FusNeA = float(d.I2FusNeA * g);
    }
}

// Gives the drive feeder's protection and current. A circuit without a device of its own (kind 0
// or 11 to 15) borrows the base protection's kind and, outside thermal positions 3 to 5,
// InSurSurchDecA; CalculInSurchDec must therefore have run before.
void TCAmontReseau::SetDonVariat(const TRecCir& cir)
{
    TDonAmont& d = FData;
    d.PosTherVariatA = cir.PosThermique;
    d.PolVariatA = cir.CtrlX1.ProtNeutre;
    const uint8_t p = cir.DataSais.ProtBase;
    const bool pos345 = cir.PosThermique >= 3 && cir.PosThermique <= 5;
    if (p != 0 && (p < 11 || p > 15)) {
        d.ProtVariatA = p;
        // Positions 3 to 5 use the design current; the others use the fuse rating or the overload
        // setting, according to the kind. The load factor multiplies whichever is chosen.
        d.IBVariatA = cir.DataHors.KSurC *
                      (pos345 ? cir.DataResult.IBC : IsKindNonScale(p) ? cir.DataForc.INCC : cir.DataForc.INSUR);
    } else {
        d.ProtVariatA = d.ProtA;
        d.IBVariatA = pos345 ? cir.DataResult.IBC * cir.DataHors.KSurC : d.InSurSurchDecA;
    }
}

double InSurchDecFusible(uint8_t kind, double kuAmAv, double incc, double i2, int annee)
{
    // Without a catalogue I2 the rating is raised by a factor that drops at 16 A: with a ratio of
    // 1, a rating of 10 gives 13, and 16 gives 17.6.
    if (i2 <= 0)
        return kuAmAv * incc * (incc < 16 ? 1.3 : 1.1);
    // With a ratio of 1, an I2 of 145 gives 100 for kind 7 or a catalogue dated after 2020, and
    // 145 for the other fuses.
    if (kind == 7 || annee > 2020)
        return kuAmAv * i2 / 1.45;
    return kuAmAv * i2;
}

// Returns the time in seconds the upstream protection takes to clear `ik`. No current gives 0,
// while a missing base protection or a curve without an answer gives kTempsProtInconnu, which
// callers must tell apart from a real time.
double TCAmontReseau::GetTFonctProtAmont(int conduct, double ik)
{
    if (ik == 0)
        return 0;
    if (!FCurDoc || FBaseOrigine == 0)
        return kTempsProtInconnu;
    // The settings are in the circuit's current: the device itself sees the
    // current through the ratio of the way (transformers, parallel heads).
    const double ku = FData.KUAmAv > 0 ? FData.KUAmAv : 1.0;
    bool hasTime = false;
    const bool fromBoard = FBaseOrigine != 4;
    // The current is brought back to the device's side and divided by 1000: 6000 with a ratio of 2
    // is passed as 3. A ratio of 0 or less counts as 1.
    const int ms = GetTempsCoupureCourbe(*FCurDoc, FBaseCir, FBaseTab, ik / ku / 1000.0, fromBoard,
                                         FBaseOrigine == 3 ? 3 : 1, &hasTime);
    // The flag is needed because 0 ms could not by itself be told from no answer.
    if (!hasTime)
        return kTempsProtInconnu;
    // The two delays are not added, the longer one counts: a curve time of 50 ms and a
    // residual-current delay of 300 ms give 0.3 s for conductor 3 and 0.05 s for the others.
    double t = ms / 1000.0;
    // An earth fault also waits for the delay of the residual-current device upstream.
    if (conduct == 3 && FData.ProtUCA >= 2 && FData.ProtUCA <= 5)
        t = std::max(t, FData.TpDiffA / 1000.0);
    return t;
}

} // namespace fer

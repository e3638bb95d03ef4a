/*
 * Recomputes a distribution board from the circuit that feeds it: fault currents at the board
 * first, then the choice or check of the incoming device on the normal or the backup side.
 * VerifProtectionsCir drives the pass and works in place on the document's downstream board record
 * and on the circuit record. A TPass carries both records with the design current, the peak and
 * the outcome from step to step; CourantsTableau fills the currents that VerifCote later reads.
 * VerifCote works on a TCote copy of one side, which has to be written back before a call that
 * uses the board and read again after it. Failures are passed on through state codes in the
 * records and through warnings on the document, not through a return value.
 */
#include "helpers/protection_kinds.h"
#include "sizing/board_feeder_pass.h"

#include "calcrules/allowed_poles.h"
#include "calcrules/board_feeders.h"
#include "calcrules/board_upstream_currents.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/fault_loops.h"
#include "calcrules/hand_protection.h"
#include "calcrules/impedances.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/tensions_vide.h"
#include "calculation/c_amont.h"
#include "calculation/earth_fault_rules.h"
#include "curves/clearing_time.h"
#include "curves/logic_selectivity.h"
#include "document/project_document.h"
#include "document/record_compare.h"
#include "document/source_data.h"
#include "helpers/msg_dlg_type.h"
#include "protection/circuit_magnetic_setting.h"
#include "protection/derated_rating.h"
#include "protection/device_file_slots.h"
#include "protection/device_files.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "protection/protection_settings.h"
#include "protection/switch_choice.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/switch_record.h"
#include "sizing/calc_errors.h"
#include "sizing/feeder_sides.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The making capacity of a switch below the single-phase peak currents.
QString TexteIpMono(const TProjectDocument& doc)
{
    // The %1 closes the sentence in both cases, so each alternative brings its own full stop; with
    // FiliationFus set, the coordination clause is added before it.
    return QStringLiteral("Ip Mono est > à Ip Tri.\rVérifiez dans la fiche de l'inter que Icm sous Uo est ≥ à Ip "
                          "Mono%1\rSi cette condition n'est pas remplie, sélectionnez un autre inter dans la liste.")
        .arg(doc.FOptCalc.OptCalcProt.FiliationFus
                 ? QStringLiteral(", ou qu'il y a coordination dans les tables fabricant.")
                 : QStringLiteral("."));
}

// The tests on contents compare these numbers with fixed ranges, so renumbering TContenu would
// change which fault currents are calculated for a board.
int Code(TContenu c) { return static_cast<int>(c); }

// The incoming device of one side of the board, read whole and written back
// whole around each operation that reads or writes the board itself.
struct TCote {
    // Set by Lit and used by Ecrit to pick the target fields, so a copy read from one side goes
    // back to that same side.
    bool s = false;
    uint8_t ProtTab = 0, ProtUC = 0, Mode = 0, PolProt = 0, Magnetique = 0, Categorie = 0;
    bool Force = false, IInstantOnOff = false, IsSelLogic = false;
    double CalProt = 0;
    float InSurch = 0, INCC = 0, CalBloc = 0, CalibreDeclasse = 0, KDeclFus = 0, IInstant = 0, IpLim = 0;
    float Tri = 0, Mono = 0, ID = 0, ICC1 = 0, IfMin = 0, IkForIcw = 0, TForIcw = 0;
    int16_t T2Logic = 0, T3Logic = 0;
    // Ref goes back to the board, cut to 25 characters. Fic and Amont are read but not written by
    // Ecrit, so a change made to them here stays in the copy.
    QString Ref, Fic, Amont;

    // Takes a snapshot that does not follow the board. After a call that may have changed the
    // board, read it again, or the next Ecrit puts the old values back over the new ones.
    static TCote Lit(const TRecTab& t, bool s)
    {
        const TTabNSData n = t.NSData;
        TCote c;
        c.s = s;
        c.ProtTab = s ? t.TabData.ProtTabS : t.TabData.ProtTabN;
        c.ProtUC = s ? t.TabData.ProtUCS : t.TabData.ProtUCN;
        c.Mode = s ? n.ModeChoixProtecS : n.ModeChoixProtecN;
        c.PolProt = s ? n.PolProtS : n.PolProtN;
        c.Magnetique = s ? n.MagnetiqueSTab : n.MagnetiqueNTab;
        c.Categorie = s ? t.CategorieS : t.CategorieN;
        c.Force = s ? bool(n.ProtecForceS) : bool(n.ProtecForceN);
        c.IInstantOnOff = s ? bool(t.TabEx.IInstantOnOffS) : bool(t.TabEx.IInstantOnOffN);
        c.IsSelLogic = s ? bool(t.IsSelLogicS) : bool(t.IsSelLogicN);
        c.CalProt = s ? n.CalProtS : n.CalProtN;
        c.InSurch = s ? n.InSurchProtS : n.InSurchProtN;
        c.INCC = s ? n.INCCProtS : n.INCCProtN;
        c.CalBloc = s ? t.TabEx.CalBlocS : t.TabEx.CalBlocN;
        c.CalibreDeclasse = s ? t.CalibreDeclasseS : t.CalibreDeclasseN;
        c.KDeclFus = s ? t.KDeclFusS : t.KDeclFusN;
        c.IInstant = s ? t.TabEx.IInstantS : t.TabEx.IInstantN;
        c.IpLim = s ? t.TabEx.IpLimS : t.TabEx.IpLimN;
        c.Tri = s ? n.ICCMaxTabTriS : n.ICCMaxTabTriN;
        c.Mono = s ? n.ICCMaxTabMonoS : n.ICCMaxTabMonoN;
        c.ID = s ? n.IDTabS : n.IDTabN;
        c.ICC1 = s ? n.ICC1TabS : n.ICC1TabN;
        c.IfMin = s ? t.IfMinS : t.IfMinN;
        c.IkForIcw = s ? t.IkForIcwS : t.IkForIcwN;
        c.TForIcw = s ? t.TForIcwS : t.TForIcwN;
        c.T2Logic = s ? t.T2LogicS : t.T2LogicN;
        c.T3Logic = s ? t.T3LogicS : t.T3LogicN;
        c.Ref = (s ? n.RefInterneS : n.RefInterneN).text();
        c.Fic = (s ? n.FicConstTS : n.FicConstTN).text();
        c.Amont = (s ? t.TabData.CircAmontS : t.TabData.CircAmontN).text();
        return c;
    }
    // Starts from the board's present NSData and replaces this side's fields in it, so changes
    // made meanwhile to the other side, or to fields that TCote does not carry, survive. Fields
    // that TCote does carry are overwritten whatever happened to them since Lit.
    void Ecrit(TRecTab& t) const
    {
        TTabNSData n = t.NSData;
        if (s) {
            t.TabData.ProtTabS = ProtTab, t.TabData.ProtUCS = ProtUC;
            n.ModeChoixProtecS = Mode, n.PolProtS = PolProt, n.MagnetiqueSTab = Magnetique, n.ProtecForceS = Force;
            n.CalProtS = CalProt, n.InSurchProtS = InSurch, n.INCCProtS = INCC;
            n.ICCMaxTabTriS = Tri, n.ICCMaxTabMonoS = Mono, n.IDTabS = ID, n.ICC1TabS = ICC1;
            n.RefInterneS.setText(Ref.left(25));
            t.CategorieS = Categorie, t.TabEx.CalBlocS = CalBloc, t.CalibreDeclasseS = CalibreDeclasse;
            t.KDeclFusS = KDeclFus, t.TabEx.IInstantS = IInstant, t.TabEx.IpLimS = IpLim, t.IfMinS = IfMin;
            t.IkForIcwS = IkForIcw, t.TForIcwS = TForIcw, t.T2LogicS = T2Logic, t.T3LogicS = T3Logic;
        } else {
            t.TabData.ProtTabN = ProtTab, t.TabData.ProtUCN = ProtUC;
            n.ModeChoixProtecN = Mode, n.PolProtN = PolProt, n.MagnetiqueNTab = Magnetique, n.ProtecForceN = Force;
            n.CalProtN = CalProt, n.InSurchProtN = InSurch, n.INCCProtN = INCC;
            n.ICCMaxTabTriN = Tri, n.ICCMaxTabMonoN = Mono, n.IDTabN = ID, n.ICC1TabN = ICC1;
            n.RefInterneN.setText(Ref.left(25));
            t.CategorieN = Categorie, t.TabEx.CalBlocN = CalBloc, t.CalibreDeclasseN = CalibreDeclasse;
            t.KDeclFusN = KDeclFus, t.TabEx.IInstantN = IInstant, t.TabEx.IpLimN = IpLim, t.IfMinN = IfMin;
            t.IkForIcwN = IkForIcw, t.TForIcwN = TForIcw, t.T2LogicN = T2Logic, t.T3LogicN = T3Logic;
        }
        t.NSData = n;
    }
};

// What the pass keeps of the board at entry and gives back on every exit.
class TGardeTableau {
public:
    explicit TGardeTableau(TProjectDocument& doc) : FDoc(doc)
    {
        const TTabNSData n = Tab().NSData;
        FForceN = n.ProtecForceN, FForceS = n.ProtecForceS;
    }
    ~TGardeTableau()
    {
        TRecTab& t = Tab();
        t.HorsData.TabModif = NowAsDateTime();
        t.NSData.ProtecForceN = FForceN;
        t.NSData.ProtecForceS = FForceS;
    }
    // Copying is barred because a second guard would restore the flags and stamp the board a
    // second time, at its own end of scope.
    TGardeTableau(const TGardeTableau&) = delete;
    TGardeTableau& operator=(const TGardeTableau&) = delete;

private:
    TRecTab& Tab() { return FDoc.FRecFer.Aval.Tab; }
    TProjectDocument& FDoc;
    bool FForceN = false, FForceS = false;
};

// Clears the fault currents of one side and leaves the other side alone. The peaks in t.ICrete are
// not touched, so a caller that needs them at zero has to clear them itself, as CourantsTableau
// does behind a drive.
void ZeroCourantsCote(TRecTab& t, bool s)
{
    TTabNSData n = t.NSData;
    if (s) {
        n.ICC1TabS = n.IDTabS = n.ICCMaxTabTriS = n.ICCMaxTabMonoS = 0;
        t.TabEx.Ik2MaxS = t.Ik2MinS = t.IfMinS = t.Ip2S = t.KAsym2S = 0;
    } else {
        n.ICC1TabN = n.IDTabN = n.ICCMaxTabTriN = n.ICCMaxTabMonoN = 0;
        t.TabEx.Ik2MaxN = t.Ik2MinN = t.IfMinN = t.Ip2N = t.KAsym2N = 0;
    }
    t.NSData = n;
}

// State of one pass. The references point into the caller's records, so what the methods write is
// seen at once outside. VerifCote sets resultat and nonConforme, and VerifProtectionsCir reads
// them afterwards to decide on the balance and on the closing message.
struct TPass {
    TProjectDocument& doc;
    TRecCir& rec;
    TRecTab& t;
    double courant = 0;     // the design current of the circuit
    double ipk = 0;         // the peak at the board, kA
    bool entreeVerrouillee = false;
    bool nonConforme = false;
    int resultat = 0;       // 0 ok, 3 no protection found, 4 device files missing

    // Marks three places at once: the circuit gets the given state, the board gets code 16 and the
    // calculation record gets 200. Steps that write EtatCir or ErroneTab directly do so without
    // touching IErrDon.
    void Erreur(uint8_t etat)
    {
        rec.DataResult.EtatCir = etat;
        t.HorsData.ErroneTab = 16;
        doc.FRecCan.IErrDon = 200;
    }

    // Both results must be set to zero by the caller, because the early return leaves them as they
    // came in.
    void CourantsTableau(double& ikminN, double& ikminS);
    void VerifCote(bool s);
};

// Calculates the single-phase, three-phase and two-phase currents that the contents allow, then
// the earth faults, then the minimum currents. The values build up in the local copies n and cr,
// which are stored at the end; where they are also stored earlier, a call that receives the
// document follows.
void TPass::CourantsTableau(double& ikminN, double& ikminS)
{
    TRecCan& can = doc.FRecCan;
    const TCAmont* amont = doc.Amont();
    const bool avecAmontS = doc.AmontS() != nullptr;
    const int ct = Code(t.HorsData.ContenuTab);
    const double l = rec.DataSais.Longueur;
    const bool drive = amont != nullptr && amont->FData.IsAlimVariatA;
    // A circuit with a special style or behind a variable-speed drive gets no calculation here.
    // Behind a drive the board's currents and peaks are cleared first, so that values from an
    // earlier pass do not remain; with a special style alone they are left as they are.
    if (rec.StyleSpec != 0 || drive) {
        if (drive) {
            ZeroCourantsCote(t, false);
            ZeroCourantsCote(t, true);
            t.TabEx.Ik2MaxN = t.TabEx.Ik2MaxS = 0;
            t.ICrete = TICrete{};
        }
        return;
    }
    TTabNSData n = t.NSData;
    TICrete cr = t.ICrete;
    // This test and the three-phase one below overlap on purpose of the codes: 2, 4 and 7 go
    // through both, 5 and 6 through the single-phase part alone, and 1, 3, 8 and 9 through the
    // three-phase part alone.
    if (ct == 2 || (ct >= 4 && ct <= 7)) {
        TIkCircuit o;
        CalculIk1Cir(doc, rec, l, false, o);
        rec.CirConformite.IpNonLimAval = o.IpMax;
        cr.IpMonoS = o.IpS, cr.IpMonoN = o.IpN, cr.KAsymMonoS = o.KappaS, cr.KAsymMonoN = o.KappaN;
        n.ICCMaxTabMonoS = o.IkS, n.ICCMaxTabMonoN = o.IkN;
        // For codes 5 and 6 no three-phase calculation follows, so the upstream currents are set
        // here from the single-phase values, and the three-phase maxima are put to zero
        // afterwards.
        if (ct == 5 || ct == 6) {
            t.NSData = n, t.ICrete = cr;
            if (avecAmontS)
                SetIccAmontTab(doc, rec, n.IDTabS, n.IDTabN, cr.IpMonoS * 1000.0, cr.IpMonoN * 1000.0, n.ICCMaxTabMonoS,
                               n.ICCMaxTabMonoN);
            else
                SetIccAmontTab(doc, rec, n.IDTabS, n.IDTabN, 0, o.IpMax * 1000.0, 0, o.IkLim);
            n.ICCMaxTabTriN = n.ICCMaxTabTriS = 0;
        }
    } else {
        n.ICCMaxTabMonoN = n.ICCMaxTabMonoS = 0;
    }
    // For codes 2, 4 and 7 the IpNonLimAval written by the single-phase part is replaced here by
    // the larger of the three-phase and two-phase peaks.
    if ((ct >= 1 && ct <= 4) || (ct >= 7 && ct <= 9)) {
        TIkCircuit o3, o2;
        CalculIk3Cir(doc, rec, l, false, o3);
        CalculIk2Cir(doc, rec, l, false, o2);
        t.TabEx.IpS = o3.IpS, t.TabEx.IpN = o3.IpN, t.TabEx.KAsymS = o3.KappaS, t.TabEx.KAsymN = o3.KappaN;
        rec.CtrlX1.ICC3 = o3.IkLim;
        n.ICCMaxTabTriS = o3.IkS, n.ICCMaxTabTriN = o3.IkN;
        t.Ip2S = o2.IpS, t.Ip2N = o2.IpN, t.KAsym2S = o2.KappaS, t.KAsym2N = o2.KappaN;
        rec.Ik2Max = o2.IkLim;
        t.TabEx.Ik2MaxS = o2.IkS, t.TabEx.Ik2MaxN = o2.IkN;
        const float ipNonLim = std::max(o3.IpMax, o2.IpMax);
        rec.CirConformite.IpNonLimAval = ipNonLim;
        t.NSData = n;
        // The larger of the three-phase and two-phase values is passed on for each side. Peaks are
        // multiplied by 1000 to match the currents: peaks of 21.5 and 18.6 give 21500. Without a
        // backup feeder the backup arguments are 0 and the single unsplit value stands for the
        // normal side.
        if (avecAmontS)
            SetIccAmontTab(doc, rec, n.IDTabS, n.IDTabN, std::max(o3.IpS, o2.IpS) * 1000.0,
                           std::max(o3.IpN, o2.IpN) * 1000.0, std::max(n.ICCMaxTabTriS, o2.IkS),
                           std::max(n.ICCMaxTabTriN, o2.IkN));
        else
            SetIccAmontTab(doc, rec, n.IDTabS, n.IDTabN, 0, ipNonLim * 1000.0, 0,
                           std::max(rec.CtrlX1.ICC3, rec.Ik2Max));
    }
    // Earth faults at the board.
    const TSourceData* normale = doc.SourceNormale();
    const bool batterie = normale != nullptr && normale->FData.NatSource == 8;
    // Earth faults need both a positive ID and a positive IfMax on the circuit. With source kind 8
    // they are calculated only when IsIDefautCalcule answers false. Otherwise the earth-fault
    // fields of both sides are cleared, so no result of an earlier pass is kept.
    if (rec.CtrlX1.ID > 0 && rec.DataHors.IfMax > 0 && (!batterie || !IsIDefautCalcule(doc, rec))) {
        const TCirResultForc f = rec.DataForc;
        TIccAmont io;
        // The board keeps the largest earth-fault current in IDTab and the smallest in IfMin.
        io.IfMaxN = n.IDTabN, io.IfMaxS = n.IDTabS, io.IdN = t.IfMinN, io.IdS = t.IfMinS;
        io.IpN = cr.IpPEN, io.KappaN = cr.KAsymPEN, io.IpS = cr.IpPES, io.KappaS = cr.KAsymPES;
        CalculIccAmont(doc, rec, int32_t(l), false, f.NBCPH, f.SPH, f.NBCPE, f.SPE, io, false, false);
        cr.IpPES = io.IpS, cr.KAsymPES = io.KappaS, cr.IpPEN = io.IpN, cr.KAsymPEN = io.KappaN;
        n.IDTabS = io.IfMaxS, n.IDTabN = io.IfMaxN, t.IfMinS = io.IdS, t.IfMinN = io.IdN;
    } else {
        cr.IpPES = cr.KAsymPES = cr.IpPEN = cr.KAsymPEN = 0;
        t.IfMinS = t.IfMinN = 0, n.IDTabS = n.IDTabN = 0;
    }
    // Minimum currents.
    TIccMin m;
    // Has to come after the earth-fault block, since the direct-current case below reads the IfMin
    // values that block has just written.
    CalculIccMinASI(doc, rec, false, m);
    TCalculASI asi = t.CalculASI;
    asi.Ik3MinS = m.I3MinS, asi.Ik3MinN = m.I3MinN;
    t.CalculASI = asi;
    ikminS = m.I2MinS, ikminN = m.I2MinN;
    // With source kind 8 at zero frequency, an earth-fault minimum above 0.1 takes the place of
    // the two-phase minimum, side by side. For example, IfMinN = 850 makes ikminN 850, while
    // IfMinS = 0 leaves ikminS as calculated.
    if (batterie && can.DefVar.NrmFrequence == 0) {
        if (t.IfMinN > 0.1f)
            ikminN = t.IfMinN;
        if (t.IfMinS > 0.1f)
            ikminS = t.IfMinS;
    }
    // A single-phase minimum of exactly 0 means there is none to use, so the value in ikmin stands
    // in: I1MinN = 0 with ikminN = 620 stores 620, while I1MinN = 410 stores 410.
    n.ICC1TabN = m.I1MinN == 0 ? float(ikminN) : m.I1MinN;
    n.ICC1TabS = m.I1MinS == 0 ? float(ikminS) : m.I1MinS;
    t.NSData = n;
    t.ICrete = cr;
}

void TPass::VerifCote(bool s)
{
    TRecCan& can = doc.FRecCan;
    const TCAmont* amont = doc.Amont();
    const QString repTab = t.TabData.RepTab.text();
    const QString cote = s ? QStringLiteral("Secours") : QStringLiteral("Normal");
    TCote c = TCote::Lit(t, s);
    const int kind = c.ProtTab;
    // 1. The current the device is chosen for.
    double i = courant;
    // Kinds 10 to 16 and 18 are sized on a current worked out by GetIbInterrupteur from the
    // circuit's current and the side's settings; the other kinds keep the design current stored in
    // the pass.
    if ((kind >= 10 && kind <= 16) || kind == 18) {
        bool somme = false;
        i = GetIbInterrupteur(kind, kind, rec.DataResult.IBC, c.INCC, c.InSurch, rec.DataHors.KSurC, somme);
    }
    // Saved because step 3 sets the field to 0 for the normal side. The early return for missing
    // files happens before that step, so a single restore near the end is enough; a new return
    // placed between the two would need its own.
    const uint8_t memProtUC = can.MemProtUCCir;
    // Closes the side on the failure path, so that the tolerated current is still refreshed and
    // the copy written back before leaving.
    const auto fin = [&] {
        c.CalBloc = float(GetCourantTolere(doc, c.Mode, uint8_t(kind), c.PolProt, c.CalProt, c.INCC, c.CalBloc));
        c.Ecrit(t);
    };
    // 2. The device files of the side.
    {
        c.Ecrit(t);
        // The copy is written first because the call works from the board, and it is read again on
        // both outcomes so that later writes do not undo what the call stored.
        if (!MajFichiersProtTab(doc, t, s)) {
            // A fuse kind depends on two names, the side's file and the ConstrFus text. If either
            // is blank the message says the files are absent or not selected; if both are filled,
            // it names them as impossible to load.
            const bool fusible = IsFuseKind(kind);
            const QString inter = (s ? t.TabEx.ConstrFusS : t.TabEx.ConstrFusN).text().trimmed();
            QString texte;
            if (fusible && (c.Fic.trimmed().isEmpty() || inter.isEmpty()))
                texte = QStringLiteral("Les fichiers Inter et/ou Fusible du circuit sont absents ou ne sont pas "
                                       "sélectionnés");
            else
                texte = QStringLiteral("Le fichier de protection %1 n'a pu être chargé.\rCalcul impossible.")
                            .arg(fusible ? c.Fic + QStringLiteral(" et/ou ") + inter : c.Fic);
            doc.Warning(rec.DataSais.RepCir.text(), texte, 0, mtError);
            resultat = 4;
            Erreur(2);
            c = TCote::Lit(t, s);
            fin();
            return;
        }
        c = TCote::Lit(t, s);
    }
    // 3. The residual-current code imposed on circuits is not used for a board.
    if (!s)
        can.MemProtUCCir = 0;
    // Mode 3 is the off-catalogue device, whose magnetic setting is kept as entered.
    if (c.Mode != 3)
        c.Magnetique = 1;
    // 4. The kind handed to the choice.
    const uint8_t kindChoix = (kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 7 || kind == 11 ||
                               kind == 14 || kind == 15 || kind == 17)
                                  ? uint8_t(kind)
                                  : uint8_t(15);
    // 5. The work copy carries the board's current.
    TRecCir travail = rec;
    travail.DataResult.IBC = float(i);
    // 6. The allowed pole arrangements.
    if (s) {
        t.HorsData.ColPdCNominal_S = t.HorsData.ColPdCNominal_N;
        t.HorsData.ColPdCIT_S = t.HorsData.ColPdCIT_N;
        t.HorsData.ColPdC1TN_S = t.HorsData.ColPdC1TN_N;
    }
    TPolesInput in;
    // Without an upstream device the earthing system comes from the board itself.
    in.SchemaN = amont ? amont->FSchemaA : t.TabData.TabNeutre;
    in.HasBackup = doc.AmontS() != nullptr;
    in.CodeNorme = can.DefVar.CODE_NORME;
    in.Is1P1DAuto = can.DefVar.Is1P1DAuto;
    in.AutomatProt = doc.FOptCalc.OptCalcProt.AutomatProt;
    in.FiltreAutorise = FiltrePolesAutorises(doc);
    in.Mode = c.Mode;
    in.Verify = t.IsVerifIcu;
    in.PenCode = c.ProtUC;
    in.ReducedNeutral = true;
    in.AutoReset = true;
    in.PenSpecial = true;
    in.LoadedNeutral = rec.DataSais.IsNeCharge;
    in.Harmonic = rec.DataSais.TypeHarmoniq;
    in.NeutralRequest = 1;
    in.Contents = uint8_t(t.HorsData.ContenuTab);
    // True when the protection code lies between 2 and 5 on the board's side or on the circuit;
    // one of the two is enough.
    in.ResidualCurrent = (c.ProtUC >= 2 && c.ProtUC <= 5) || (rec.DataSais.ProtUC >= 2 && rec.DataSais.ProtUC <= 5);
    in.Kind = uint8_t(kind);
    in.Receiver = 6;
    const TSourceData* normale = doc.SourceNormale();
    in.SourceBatterie = normale != nullptr && normale->FData.NatSource == 8;
    const TPoleList poles = ChoixPolesProtection(in);
    // 7. The pole code of the side.
    const bool dansListe = IsInTab8(poles, c.PolProt);
    // A code of 0 is replaced by the first allowed arrangement even when forced. Another code
    // survives if the side is forced, or if it is in the list and the mode is 1 or 3. For example,
    // an allowed code in mode 0 without force gives way to poles[0], while the same code in mode 1
    // is kept.
    if (c.PolProt == 0 || (!c.Force && (!dansListe || (c.Mode != 1 && c.Mode != 3))))
        c.PolProt = poles[0];
    // 8. Behind a variable-speed drive the backup side has no fault currents.
    if (s && amont != nullptr && amont->FData.IsAlimVariatA) {
        c.Tri = c.Mono = c.ID = c.IfMin = c.ICC1 = 0;
        TICrete cr = t.ICrete;
        cr.IpMonoS = cr.KAsymMonoS = cr.IpPES = cr.KAsymPES = 0;
        t.ICrete = cr;
    }
    c.Ecrit(t);
    // 9. A device with trip units: chosen or checked.
    TTypDIS dis{};
    TEnTeteDis entete{};
    const TCurveFiles cf = CurveFilesOf(doc);
    TProtFiles pf;
    pf.DtaCons = cf.Dta;
    pf.RepBase = cf.Folder;
    pf.SourceCCBatterie = in.SourceBatterie;
    // Some kinds pass through both this step and the next: 7, 16 and 18 to 20 do, while 11 goes to
    // step 10 alone. Kinds 12 and 13 enter neither.
    if (kind != 0 && !(kind >= 11 && kind <= 15)) {
        if (!t.IsVerifIcu && IsBreakerKind(kind) && c.Mode != 3)
            doc.Warning(repTab,
                        QStringLiteral("Aucune vérification sur Icu et Icm des disjoncteurs n'a été faite par Pravelo. %1")
                            .arg(QStringLiteral("Vérifiez l'Icu ou la coordination donnée par les tables du fabricant")),
                        0, mtWarning);
        // The choice is made under the board's reference instead of the circuit's; the circuit's
        // own name is unaffected because this is the work copy.
        travail.DataSais.RepCir.setText(repTab);
        const double icc = CorrigeCourantBiSurASI(doc, travail.DataSais.ModeCir == 3 ? 3 : 1, c.Tri);
        TChoixProtArgs args;
        // The pole list is indexed from 0 and the argument from 1, hence the shift. The list must
        // hold eight entries.
        for (int k = 1; k <= 8; ++k)
            args.PolesPossibles.set(k, poles[size_t(k - 1)]);
        args.Normal = !s;
        args.AvecTabDonne = false;
        // The larger of two figures on the same scale is used. A stored IkMax of 12.5 becomes
        // 12500, and against an icc of 9800 the device is chosen for 12500.
        args.IkMax = std::max(double(s ? can.GIkIcuIcmS.IkMax : can.GIkIcuIcmN.IkMax) * 1000.0, icc);
        args.ProtBase = kindChoix;
        args.IsTab = true;
        args.OptionsTab = t.TabOptions;
        args.IpAmont = ipk;
        args.ModeReglages = 1;
        args.UDesign = t.TabData.UsTab;
        const QString choisie = ChoixProtection(doc, args, travail, t, can.TolCCDisj);
        // The board is read again before Ref is set, since the reverse order would lose the
        // reference returned by the choice. The cut to 25 characters is the same as in Ecrit, so
        // the catalogue search uses the text that the board will hold.
        c = TCote::Lit(t, s);
        c.Ref = choisie.left(25);
        if (!c.Ref.isEmpty())
            GetTypDisByRef(pf, c.Fic, kind, false, dis, entete, c.Ref);
        if (c.IInstantOnOff)
            c.IInstant = 0;
    }
    // 10. Switches and fuse boards: the switch of the side.
    if (kind == 7 || kind == 11 || kind == 16 || (kind >= 18 && kind <= 20)) {
        // ErroneTab serves as a return channel for the switch choice. A nonzero code is moved to
        // the circuit's state and the board then gets its earlier code back, so a code set by the
        // switch choice does not by itself stop step 17, which requires 0.
        const uint8_t erroneAvant = t.HorsData.ErroneTab;
        c.Ecrit(t);
        TRecCir copie = rec;
        TSwitchChoiceArgs args;
        args.Position = -1;
        // A temperature index of 0 counts as not set and is replaced by 5.
        args.TempCol = t.IdxTempInter != 0 ? t.IdxTempInter : 5;
        args.U = t.TabData.UsTab;
        args.Schema = amont ? amont->FSchemaA : 0;
        args.Options = t.TabOptions;
        args.IsTab = true;
        args.Normal = !s;
        // The list is offered only when automatic choice is off and the side is not forced. The
        // flag is read from the board, which is current because the copy was written just before.
        args.ShowList = !doc.FOptCalc.OptCalcProt.AutomatProt && !(s ? t.NSData.ProtecForceS : t.NSData.ProtecForceN);
        for (int k = 1; k <= 8; ++k)
            args.Poles.set(k, poles[size_t(k - 1)]);
        QString ref = c.Ref;
        ChoixInterrupteur(doc, copie, t, args, ref);
        can.ToRedefineCrbeTC = true;
        if (t.HorsData.ErroneTab != 0)
            rec.DataResult.EtatCir = t.HorsData.ErroneTab;
        t.HorsData.ErroneTab = erroneAvant;
        c = TCote::Lit(t, s);
    } else {
        // A side outside these kinds has no switch data, so the two values are cleared to keep
        // those of a former switch from staying on the board.
        c.IkForIcw = c.TForIcw = 0;
    }
    // 11. A hand-chosen device is checked against the board's current.
    if (c.Force || c.Mode == 1 || c.Mode == 2) {
        c.Ecrit(t);
        // With PosThermique 3 the plain design current is compared; otherwise it is multiplied by
        // KSurC first. For example, 100 A with a factor of 1.25 is checked as 125 A.
        const double ib = rec.PosThermique == 3 ? rec.DataResult.IBC
                                                : double(float(rec.DataResult.IBC * rec.DataHors.KSurC));
        // A failed check marks the circuit and the board but leaves resultat alone, so the minimum
        // currents and the balance are still worked out afterwards.
        if (VerifParamProtTableau(doc, s ? 3 : 1, ib)) {
            rec.DataResult.EtatCir = 8;
            t.HorsData.ErroneTab = 16;
        }
        c = TCote::Lit(t, s);
    }
    // 12. Single-phase currents above the three-phase one: the breaker's capacity under Uo.
    const int ct = Code(t.HorsData.ContenuTab);
    // Needs a catalogue breaker on a three-phase board. A three-phase current of 0 means there is
    // nothing to compare with, so the test is skipped.
    if (c.Mode != 3 && !c.Ref.isEmpty() && ContenuTriphase(t.HorsData.ContenuTab) && c.Tri > 0 &&
        (c.Tri < c.Mono || c.Tri < c.ID) && IsBreakerKind(kind)) {
        // The capacity is read one entry before the nominal column, except that column 1 has none
        // before it and is used itself: column 3 reads entry 2, column 1 reads entry 1. The clamp
        // keeps the index between 1 and 7.
        const int col = std::clamp(int(travail.CirConformite.ColPdCNominal), 1, 8);
        double icu = dis.PdcNom.at(col == 1 ? 1 : col - 1);
        if (icu > 253)
            icu = 0; // not given by the catalogue
        // Currents are in amperes and the capacity in kiloamperes. A single-phase current of 12500
        // A against a capacity of 10 compares 12.5 with 10 and gives the warning. A capacity not
        // given counts as 0 and therefore warns too.
        if (icu < std::max(c.Mono, c.ID) / 1000.0)
            doc.Warning(repTab + QStringLiteral(" (") + cote + QStringLiteral(")"),
                        QStringLiteral("Ik Mono est > à Ik Tri.\rVérifiez dans la fiche de la protection que Icu sous "
                                       "Uo est ≥ à Ik Mono%1\rSi cette condition n'est pas remplie, sélectionnez un "
                                       "autre disjoncteur dans la liste.")
                            .arg(doc.FOptCalc.OptCalcProt.AvecCoord
                                     ? QStringLiteral(", ou qu'il y a coordination dans les tables fabricant.")
                                     : QStringLiteral(".")),
                        0, mtWarning);
    }
    (void)ct;
    // ... and a switch's making capacity under Uo against the single-phase peaks.
    if (kind == 11 && c.Mode != 3 && !c.Ref.isEmpty() && doc.FOptCalc.OptCalcProt.VerifPdFInter &&
        ContenuTriphase(t.HorsData.ContenuTab) && c.Tri > 0 && (c.Tri < c.Mono || c.Tri < c.ID)) {
        // The switch is loaded from its file here because step 9, which fills dis, does not run
        // for kind 11. If the reference is not found, no comparison is made.
        TTypInter inter{};
        TEnTeteDis enteteInter{};
        if (GetTypInterByRef(pf, c.Fic, kind, inter, enteteInter, c.Ref) > 0) {
            const int col = std::clamp(int(travail.CirConformite.ColPdCNominal), 1, 8);
            double icm = inter.Icm.at(col == 1 ? 1 : col - 1);
            if (icm > 253)
                icm = 0; // not given by the catalogue
            const TICrete cr = t.ICrete;
            // The larger of the single-phase peak and the earth-fault peak of this side counts.
            // Peaks are already in the unit of the making capacity, so nothing is divided: peaks
            // of 17.2 and 12 against an Icm of 15 give the warning.
            const double ip = s ? std::max(cr.IpMonoS, cr.IpPES) : std::max(cr.IpMonoN, cr.IpPEN);
            if (icm < ip)
                doc.Warning(repTab + QStringLiteral(" (") + cote + QStringLiteral(")"), TexteIpMono(doc), 0,
                            mtWarning);
        }
    }
    // 13. Settings of the device found.
    if (kind != 11 && c.Mode != 3) {
        // No usable protection was found. In both cases resultat 3 makes the caller skip the
        // minimum currents and the balance. A locked circuit just takes state 8, whereas an
        // unlocked one has its board and the calculation record marked as well.
        if (can.NumPRCC == 0 || can.IErrDon == 51) {
            resultat = 3;
            c.Ecrit(t);
            if (rec.DataSais.Verrou)
                rec.DataResult.EtatCir = 8;
            else
                Erreur(2);
            c = TCote::Lit(t, s);
        } else if (IsBreakerKind(kind)) {
            TIrmInput irm;
            irm.ProtKind = kind;
            irm.K = can.TolCCDisj;
            irm.If = c.IfMin;
            irm.Ic = c.ICC1;
            irm.Ik3 = c.Tri;
            irm.ProtUC = c.ProtUC;
            irm.Kind = kind;
            irm.Schema = t.TabData.TabNeutre;
            // True when the board has neither a protective conductor nor a combined one.
            irm.NotPEA = !t.HorsData.TabAvecT && !t.HorsData.TabAvecPEN;
            double w = GetIrmMinDisj(can.DefVar, irm), coef = 1;
            GetReglageMagCir(pf, nullptr, can.NumPRCC, c.Fic, c.Ref, kind, w, coef, c.InSurch);
            // Without setting steps a forced device keeps its own threshold.
            if (!(c.Force && c.INCC != 0))
                c.INCC = float(w);
            // Logic selectivity is judged against the upstream device, so it needs one. The copy
            // is written first because the circuit image is built from the board and must include
            // the threshold just set.
            if (c.IsSelLogic && amont != nullptr) {
                c.Ecrit(t);
                TRecCir image{};
                TabVersCirCourbe(t, s ? 3 : 1, image);
                image.IsSelLogic = true;
                double t3 = c.T3Logic, t2 = c.T2Logic;
                IsSelLogicPossible(doc, image, amont->FData.ProtA, amont->FData.FicProtA, t3, t2);
                // Each side's delays go to the board's own fields of that side.
                c.T3Logic = int16_t(std::lround(t3));
                c.T2Logic = int16_t(std::lround(t2));
            }
        }
    }
    // 14. A device out of catalogue is not checked.
    if (c.Mode == 3)
        doc.Warning(repTab,
                    QStringLiteral("Aucune vérification n'est effectuée sur les caractéristiques d'une protection hors "
                                   "catalogue.\rVérifiez votre choix"),
                    0, mtWarning);
    if (!s)
        can.MemProtUCCir = memProtUC;
    // 15. and 16. The tolerated current and the derated rating.
    c.CalBloc = float(GetCourantTolere(doc, c.Mode, uint8_t(kind), c.PolProt, c.CalProt, c.INCC, c.CalBloc));
    if (c.Mode != 3) {
        const float d = GetCalibreDeclasse(cf.Dta, can.NumPRSur, kind, t.TabOptions, dis, c.CalProt, c.INCC,
                                           c.CalibreDeclasse, c.KDeclFus);
        // A negative result means no new value, and the derated rating already held is kept.
        if (d >= 0)
            c.CalibreDeclasse = d;
    }
    // 17. Settings that do not cover the current.
    if (t.HorsData.ErroneTab == 0 && VerifReglageProtForcee(doc, kind, 0, 1, 1.0, i, c.InSurch, c.INCC, c.CalProt,
                                                            c.CalibreDeclasse, c.Mode) == 8) {
        nonConforme = true;
        t.HorsData.ErroneTab = 16;
    }
    // 18. A neutral pole without trip unit in IT with distributed neutral.
    if (amont != nullptr) {
        TPoleNeutreInput pn;
        pn.SchemaN = amont->FSchemaA;
        pn.IsDDRImmediatA = amont->FData.IsDDRImmediatA;
        pn.PolProtA = amont->FData.PolProtA;
        pn.ProtA = amont->FData.ProtA;
        pn.IsC15100France = can.DefVar.IsC15100France;
        const TSourceData* normaleSrc = doc.SourceNormale();
        pn.NameNorme = normaleSrc ? normaleSrc->FData.NameNorme.text().trimmed() : QString();
        const QString texte =
            WarningPoleNeutreText(pn, false, t.IsVerifIcu, c.PolProt, c.ProtUC, rec.DataSais.ProtUC);
        if (!texte.isEmpty())
            doc.Warning(QStringLiteral("Tableau ") + repTab, texte, 0, mtError);
    }
    // Stores what steps 13 to 16 changed in the copy; without this write those settings would be
    // lost.
    c.Ecrit(t);
}

} // namespace

// Runs straight through to its end: even when the two feeders disagree, the closing steps are
// reached. The flag actif is used only to work out the contents of a board fed from both sides.
void VerifProtectionsCir(TProjectDocument& doc, TRecCir& rec, bool actif)
{
    TRecTab& t = doc.FRecFer.Aval.Tab;
    TGardeTableau garde(doc);
    TRecCan& can = doc.FRecCan;
    TPass p{doc, rec, t};
    // 1. Before anything else.
    TCalculASI asi = t.CalculASI;
    asi.ModeFncASIN = TModeFncASI{};
    asi.ModeFncASIS = TModeFncASI{};
    t.CalculASI = asi;
    for (const bool s : {false, true}) {
        if ((s ? t.TabData.ProtTabS : t.TabData.ProtTabN) != 7)
            continue;
        float k = s ? t.KDeclFusS : t.KDeclFusN;
        bool forc = s ? t.KDeclFusForcS : t.KDeclFusForcN;
        // A fuse factor below 0.001 counts as not entered and loses its forced mark, so the
        // board's own LocDeclasstFus then applies. A forced 0.85 is kept; an unforced 0.85 is
        // replaced in the same way.
        if (k < 0.001f)
            k = 1, forc = false;
        if (!forc)
            k = t.TabOptions.LocDeclasstFus;
        if (s)
            t.KDeclFusS = k, t.KDeclFusForcS = forc;
        else
            t.KDeclFusN = k, t.KDeclFusForcN = forc;
    }
    // Read before step 4 clears the code, because the locked test in step 3 needs the state in
    // which the board came in.
    const uint8_t erroneEntree = t.HorsData.ErroneTab;
    if (t.TabData.ProtUCN == 0)
        t.TabData.ProtUCN = 1;
    if (t.TabData.ProtUCS == 0)
        t.TabData.ProtUCS = 1;
    // Kind 15 is refused by the test ahead of VerifCote, so a side with no kind given is not
    // checked.
    if (t.TabData.ProtTabN == 0)
        t.TabData.ProtTabN = 15;
    if (t.TabData.ProtTabS == 0)
        t.TabData.ProtTabS = 15;
    p.courant = rec.DataResult.IBC;
    const uint8_t mode = rec.DataSais.ModeCir;
    // 2. The feeder references.
    ReconcilieAmontsTab(doc, rec, t, true);
    // 3. Upstream impedances, and what the board can no longer hold.
    CalculZAmontCir(doc, rec.DataSais.RepCir.text(), rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe,
                    rec.DataSais.CabContenu);
    // A locked circuit whose board came in without error keeps its devices: the reset below and
    // the side checks are skipped, while the currents are still recalculated. If the board came in
    // with an error, the lock does not prevent the checks.
    p.entreeVerrouillee = rec.DataSais.Verrou && erroneEntree == 0;
    TCAmont* amont = doc.Amont();
    if (!p.entreeVerrouillee) {
        for (const bool s : {false, true}) {
            TCote c = TCote::Lit(t, s);
            const bool sansAmont = c.Amont.trimmed().isEmpty();
            // The order of the two tests matters. A side without feeder first loses its force
            // flag, but mode 2 or a locked circuit sets the flag again, and the rating is then
            // kept further down.
            if (sansAmont || c.ProtTab == 15) {
                c.Mode = 0, c.PolProt = 20, c.Force = false;
            }
            if (c.Mode == 2 || rec.DataSais.Verrou)
                c.Force = true;
            c.Ecrit(t);
            // Circuit mode 1 feeds the normal side, 3 the backup side and 2 both. On a fed side,
            // family names are cleared when the feeder reference is empty or when the device is
            // neither forced nor off-catalogue.
            const bool coteAlimente = s ? (mode == 2 || mode == 3) : (mode == 1 || mode == 2);
            if (coteAlimente && (c.Amont.isEmpty() || (!c.Force && c.Mode != 3))) {
                TTabNSData n = t.NSData;
                (s ? n.FamProtS1 : n.FamProtN1).clear();
                (s ? n.FamProtS2 : n.FamProtN2).clear();
                (s ? n.FamProtS3 : n.FamProtN3).clear();
                t.NSData = n;
            }
            if (sansAmont) {
                EcritCoteTab(t, s, TCoteTab{});
                // Read again because EcritCoteTab has just changed the side; writing the older
                // copy would bring back what it cleared.
                TCote d = TCote::Lit(t, s);
                if (!d.Force)
                    d.CalProt = 0;
                d.InSurch = d.INCC = 0, d.Magnetique = 0, d.ICC1 = d.ID = d.Tri = d.Mono = 0, d.IfMin = 0;
                d.Ecrit(t);
                if (s) {
                    t.NSData.DUamontTabS = 0;
                    t.TabEx.Ik2MaxS = t.Ik2MinS = t.Ip2S = t.KAsym2S = 0;
                } else {
                    t.NSData.DUamontTabN = 0;
                    t.TabEx.Ik2MaxN = t.Ik2MinN = t.Ip2N = t.KAsym2N = 0;
                }
            }
        }
        if (amont != nullptr)
            t.TabData.TabNeutre = amont->FSchemaReseauA;
        const bool refN = !t.TabData.CircAmontN.text().trimmed().isEmpty();
        const bool refS = !t.TabData.CircAmontS.text().trimmed().isEmpty();
        // 2 when both feeders are present and 3 for the backup alone; 1 covers the normal side
        // alone and also a board without feeders.
        t.HorsData.ModeTab = refN && refS ? 2 : (refS ? 3 : 1);
    }
    // 4. The board's contents.
    t.HorsData.ErroneTab = 0;
    TContenu contenu = rec.DataSais.CabContenu;
    if (t.HorsData.ModeTab == 2)
        contenu = ContenuTabAlimNS(doc, t.TabData.RepTab.text(), mode == 3, t.NSData.PolProtS, t.NSData.PolProtN, actif,
                                   amont ? amont->FSchemaReseauA : t.TabData.TabNeutre, rec.DataSais.CabContenu);
    // Code 0 means that no contents could be settled. The cable's contents are used so that the
    // calculation can go on, but the board and the circuit are marked in error.
    if (Code(contenu) == 0) {
        contenu = rec.DataSais.CabContenu;
        t.HorsData.ErroneTab = 16;
        rec.DataResult.EtatCir = 2;
    }
    t.HorsData.ContenuTab = contenu;
    // 5. Impedances, conductors and voltages.
    CopieImpedancesAmontTab(doc, rec);
    const TSchemaLiaison sch =
        DecodeSchemaLiaison(rec.DataSais.TypRecepteur, t.HorsData.ContenuTab, rec.DataHors.RepPh.text());
    t.HorsData.TabPhase = sch.phase;
    t.HorsData.TabAvecN = sch.neutre;
    t.HorsData.TabAvecT = sch.pe;
    t.HorsData.TabAvecPEN = sch.pen;
    t.HorsData.RepartiPhase.setText(sch.repPh);
    {
        int16_t uVide = t.UVideTransfo, u0 = t.TabData.U0Tab, us = t.TabData.UsTab;
        GetTensionsCir(doc, rec, t.HorsData.ContenuTab, doc.FRecFer.Amont, uVide, u0, us);
        t.UVideTransfo = uVide, t.TabData.U0Tab = u0, t.TabData.UsTab = us;
    }
    if (Code(t.HorsData.ContenuTab) == 7 || Code(rec.DataSais.CabContenu) == 7) {
        // For contents 7 the protective conductor is lent to the neutral while the currents are
        // calculated: one conductor of 35 gives NBCN 1 and SN 35. When the board itself has code
        // 7, both fields are put to 0 right after the calculation.
        rec.DataForc.NBCN = rec.DataForc.NBCPE;
        rec.DataForc.SN = rec.DataForc.SPE;
    }
    // 6. Short-circuit currents at the board.
    double ikminN = 0, ikminS = 0;
    p.CourantsTableau(ikminN, ikminS);
    if (Code(t.HorsData.ContenuTab) == 7) {
        rec.DataForc.NBCN = 0;
        rec.DataForc.SN = 0;
    }
    // 7. Two feeders that do not agree.
    const uint8_t compat = VerifTensionsAlimTab(doc, t.TabData.CircAmontN.text(), rec, t.TabData.CircAmontS.text());
    // Code 1 stands for different earthing systems, 5 for different frequencies, and another
    // nonzero code for different voltages. The currents of both sides are then cleared and no
    // device is chosen or checked.
    if (compat != 0) {
        const QString rep = rec.DataSais.RepCir.text();
        if (compat == 1)
            doc.Warning(rep,
                        QStringLiteral("Tableau aval erroné car alimenté par deux schémas de liaisons à la terre "
                                       "différents (T2)"),
                        502, mtError);
        else if (compat == 5)
            doc.Warning(rep, QStringLiteral("Tableau aval erroné car alimenté par deux fréquences (T7)"), 0, mtError);
        else
            doc.Warning(rep,
                        QStringLiteral("Tableau aval erroné car alimenté par deux niveaux de tension différentes (T7)"),
                        507, mtError);
        ZeroCourantsCote(t, false);
        ZeroCourantsCote(t, true);
        p.Erreur(2);
    } else {
        // 8. What the side checks share.
        t.BilanData.PTrBT = 0;
        t.BilanData.UccTrBT = 0;
        t.HorsData.ColPdCNominal_N = rec.CirConformite.ColPdCNominal;
        t.HorsData.ColPdCIT_N = rec.CirConformite.ColPdCIT;
        t.HorsData.ColPdC1TN_N = rec.CirConformite.ColPdC1TN;
        // In the marine case the peak comes from IpNonLimAval, which CourantsTableau may have just
        // updated, so this must follow it. Otherwise it is derived from ICCMaxAv, converted to
        // amperes for the call and back to kiloamperes.
        p.ipk = can.DefVar.IsTypeMarine ? rec.CirConformite.IpNonLimAval
                                        : CalculIpCrete(rec.DataResult.ICCMaxAv * 1000.0) / 1000;
        const bool dc = can.DefVar.NrmFrequence == 0;
        // A forced device or a locked circuit keeps its category.
        if (!t.NSData.ProtecForceN && !rec.DataSais.Verrou)
            t.CategorieN = uint8_t(GetTypeDeclDemarrage(dc, t.BilanData.CosPhiTab, 1.0));
        // 9. The normal side; 11. the backup side of a backup-only feeder.
        const auto verifiable = [](uint8_t k) { return k != 14 && k != 15; };
        // The modes in the two tests exclude each other, so at most one side is checked in a pass.
        // With both feeders present in mode 2, that is the normal side.
        if (!p.entreeVerrouillee && (mode == 1 || mode == 2) && verifiable(t.TabData.ProtTabN)) {
            // Has to be set before VerifCote, which reads this field into its copy at the start
            // and writes it back at the end.
            t.TabEx.IpLimN = rec.CtrlX1.ICCCrLimite;
            p.VerifCote(false);
        }
        if (!p.entreeVerrouillee && mode == 3 && verifiable(t.TabData.ProtTabS)) {
            if (!t.NSData.ProtecForceS && !rec.DataSais.Verrou)
                t.CategorieS = uint8_t(GetTypeDeclDemarrage(dc, t.BilanData.CosPhiTab, 1.0));
            t.TabEx.IpLimS = rec.CtrlX1.ICCCrLimite;
            p.VerifCote(true);
        }
        // 12. The board's minimum currents and balance.
        if (p.resultat == 0) {
            // A locked circuit whose board is without error keeps its stored minimum currents, but
            // the balance below is still updated.
            if (!(rec.DataSais.Verrou && t.HorsData.ErroneTab == 0)) {
                if (mode == 1 || mode == 2)
                    t.Ik2MinN = float(ikminN);
                if (mode == 2 || mode == 3)
                    t.Ik2MinS = float(ikminS);
            }
            MajIDispoTabAval(doc, rec, float(p.courant));
        }
    }
    // 13. End of the pass.
    if (t.NSData.ModeChoixProtecN == 2)
        t.NSData.ProtecForceN = false;
    if (t.NSData.ModeChoixProtecS == 2)
        t.NSData.ProtecForceS = false;
    // Placed after the side checks so that state 2 replaces the state they may have left on the
    // circuit, such as 8.
    if (p.nonConforme) {
        doc.Warning(QStringLiteral("Tableau ") + t.TabData.RepTab.text(),
                    QStringLiteral("Un ou des paramètres de la protection %1 ne sont pas conformes.")
                        .arg(QStringLiteral("du tableau")),
                    0, mtError);
        rec.DataResult.EtatCir = 2;
    }
    VerifProtTabPEN(t);
}

} // namespace fer

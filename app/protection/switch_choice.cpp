/*
 * Chooses a switch, with its fuses when the kind is a fuse-switch, for a circuit or one side of a
 * board. ChoixInterrupteur copies the source into a working TRecCir, filters the rows of the
 * switch file into candidates, and narrows them by making capacity, short-time withstand and
 * residual-current device. One candidate is then written into the working record, which
 * EcritInterTableau copies back only on success. ChargeTableInterCDI has to run before
 * GetAssoInterAmont, which relies on the coordination flag and list it sets. Error codes and file
 * row numbers go straight into the project's shared records, so they can change even when the
 * choice fails.
 */
#include "protection/switch_choice.h"

#include "platform/dialogs/unattended.h"

#include "calculation/c_amont.h"
#include "calculation/supply_contents.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "helpers/message_dialogs.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/coordination_choice.h"
#include "protection/device_files.h"
#include "protection/field_texts.h"
#include "protection/fuse_choice.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_settings.h"
#include "protection/rcd_check.h"
#include "protection/switch_icw.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "services/main_window_services.h"
#include "platform/rtl/format.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

namespace fer {

namespace {

// The fuses a fuse-switch takes for a circuit.
struct TSwitchFuses {
    // Set last, once the tests have passed. NumPh can be set while Ok is false: the phase fuse
    // exists but a later test failed, which a forced fuse-switch accepts at first.
    bool Ok = false;
    double Ph = 0, Ne = 0; // ratings, A
    int NumPh = 0, NumNe = 0; // 1-based in the fuse file
    bool Paral = false;
    QString Nom;
    double I2 = 0;
};

struct TSwitchCandidate {
    // Borrowed from the loaded switch file through SwitchAt and not owned by the candidate.
    const TTypInter* Data = nullptr;
    int Number = 0;      // 1-based in the file
    std::uint8_t IcmState = 0; // 2: the association covers the making current
    // In kA; -1 for an association without limit, 0 when the switch did not need one.
    double IcmAsso = 0;
    TSwitchFuses Fuses;
};

bool IsFuseSwitchKind(int kind)
{
    // These kinds read their switch file from FicDTH instead of FicConst, and need a fuse file as
    // well.
    return kind == 7 || kind == 16 || (kind >= 18 && kind <= 20);
}

// The smallest fuse a switch takes for a fuse kind; 0 for a switch without fuse holders.
double FusibleMinInter(const TTypInter& s, int kind)
{
    // Kinds 16 and 18 read CalMinaM, the others CalMingG. FusiblesInter takes 0 as the sign that
    // the switch holds no fuse.
    return kind == 16 || kind == 18 ? s.CalMinaM : s.CalMingG;
}

// A protected neutral pole: the neutral carries a fuse too.
bool NeutreProtege(std::uint8_t pc)
{
    // Codes 2 and 4 reuse the phase fuse for the neutral; 6 and 12 get a search of their own in
    // FusiblesInter.
    return pc == 2 || pc == 4 || pc == 6 || pc == 12;
}

// The current of the neutral fuse: half the phase current under a reduced
// neutral (code 6), the harmonic share under a harmonic neutral (code 12).
double CourantNeutreFusible(const TRecCan& can, const TRecCir& w, double current)
{
    const std::uint8_t pc = w.CtrlX1.ProtNeutre;
    // A phase current of 100 A gives 50 A here.
    if (pc == 6)
        return current / 2;
    // Code 12 with a harmonic type below 3 falls through to the full phase current.
    if (pc == 12 && w.DataSais.TypeHarmoniq >= 3)
        return current * can.KHarmo;
    return current;
}

// The fuses of a fuse-switch for the current: the first fuse of the kind's
// file at or above the current and the switch's smallest fuse (or the
// rating entered, taken as it is), of the size the switch takes, breaking
// the fault current, and a neutral fuse for a protected neutral. `limits`:
// the fuses must also fit the switch (its rating, its largest neutral fuse,
// fuses in parallel).
TSwitchFuses FusiblesInter(const TChoiceContext& ctx, const TRecCir& w, const TTypInter& s, int kind, double current,
                           bool asEntered, bool limits)
{
    TSwitchFuses r;
    const double least = FusibleMinInter(s, kind);
    // Ok and NumPh both stay unset, so even a forced fuse-switch drops this record.
    if (!(least > 0))
        return r; // a plain switch takes no fuse
    const TDtaCons& dta = *ctx.Files.DtaCons;
    TFuseState st;
    TFuseDemand d;
    d.Kind = kind;
    d.Name = w.DataSais.RepCir.text();
    d.Size = s.Taille;
    d.Column = w.CirConformite.ColPdCNominal;
    d.Ik = w.DataResult.ICCMaxAm;
    d.Warn = false;
    d.Marine = ctx.Norme().IsTypeMarine;
    // The search gets both the current and this floor: 40 A with a smallest fuse of 25 A and a
    // MinProt of 50 A looks for a fuse of at least 50 A.
    const double k = std::max(least, double(w.DataHors.MinProt));
    // An entered rating counts only when it is above 0; without one, a forced protection goes
    // through the ordinary search.
    if (asEntered && w.DataForc.INCC > 0) {
        d.AsIs = true;
        d.In = w.DataForc.INCC;
    } else {
        d.A = current;
        d.B = k;
    }
    TTypgG f{};
    ChoixFusible(dta, st, {}, d, f);
    // Row 0 or a zero rating means that no fuse was found.
    if (st.NumPRCC <= 0 || !(f.Calibre > 0))
        return r;
    // Filled in before the limit tests, so that the caller can still read the fuses when one of
    // those tests fails.
    r.Ph = f.Calibre;
    r.NumPh = st.NumPRCC;
    r.Paral = f.IsInParal;
    r.Nom = f.Nom.text().trimmed();
    r.I2 = f.I2;
    // The small margin absorbs rounding: a 100 A switch takes a fuse of up to 100.001 A.
    if (limits && r.Ph > s.Calibre * (1 + 0.00001))
        return r;
    const std::uint8_t pc = w.CtrlX1.ProtNeutre;
    if (NeutreProtege(pc)) {
        if (pc == 6 || pc == 12) {
            TFuseDemand n = d;
            n.Phase = false;
            // The state is shared with the phase search; clearing the neutral rows makes the test
            // after the call depend on this search alone.
            st.NumPRCCNe = st.NumPRSurNe = 0;
            n.AsIs = false;
            // Once the phase fuse is taken as entered, the neutral share is worked from its rating
            // and not from the circuit's current.
            n.A = CourantNeutreFusible(ctx.Doc.FRecCan, w, asEntered && w.DataForc.INCC > 0 ? r.Ph : current);
            n.B = least;
            TTypgG fn{};
            ChoixFusible(dta, st, {}, n, fn);
            if (st.NumPRCCNe <= 0 || !(fn.Calibre > 0))
                return r;
            r.Ne = fn.Calibre;
            r.NumNe = st.NumPRCCNe;
        } else {
            r.Ne = r.Ph;
            r.NumNe = r.NumPh;
        }
        if (limits && s.CalMaxNe < r.Ne)
            return r;
    }
    if (limits && w.IsFusInParal && !s.IsFusInParal)
        return r;
    r.Ok = true;
    return r;
}

const TTypInter* SwitchAt(const TDtaCons& dta, int n)
{
    // Rows count from 1; the candidate loop tests the result for null.
    return dta.Int.At(n);
}

// The upstream clearing time (s) at a current (A), the longer of the two
// sides; negative when no curve gives it.
double TempsCoupureAmontMax(const TChoiceContext& ctx, double currentA)
{
    // Starts at the unknown value and skips negative times, so a side without a curve does not
    // hide the other: 0.1 s and 0.4 s give 0.4 s, unknown and 0.1 s give 0.1 s.
    double t = kTempsProtInconnu;
    for (TCAmont* a : {ctx.AmontN, ctx.AmontS})
        if (a) {
            const double ta = a->GetTFonctProtAmont(1, currentA);
            if (ta >= 0)
                t = std::max(t, ta);
        }
    return t;
}

double IcmOf(const TTypInter& s, int column)
{
    // A column outside 1 to 8 gives 0, which the making-capacity test reads as no capacity given.
    return column >= 1 && column <= 8 ? s.Icm.at(column) : 0;
}

// The association value (kA) of a switch behind the upstream device of the
// normal side, -1 for one without limit, 0 when none.
double GetAssoInterAmont(TChoiceContext& ctx, const TTypInter& s, double required, bool icm)
{
    // WithCoordN is the flag ChargeTableInterCDI sets; without it the list may belong to other
    // devices and is not read.
    if (!ctx.AmontN || !ctx.Doc.FRecCan.WithCoordN)
        return 0;
    const int kind = ctx.AmontN->FData.ProtA;
    int number = 0;
    // The switch holds separate association numbers for upstream breakers, for fuse kinds 7 and 9,
    // and for fuse kinds 8 and 16. For another upstream kind the number stays 0.
    if (IsBreakerKind(kind))
        number = icm ? s.NoAsIcmDisj : s.NoAsIcwDisj;
    else if (kind == 7 || kind == 9)
        number = icm ? s.NoAsIcmgG : s.NoAsIcwgG;
    else if (kind == 8 || kind == 16)
        number = icm ? s.NoAsIcmaM : s.NoAsIcwaM;
    // The row comes from the upstream fuse's own association number when it has one, else from the
    // upstream breaker data.
    const TAssoInter v = CoordLists(ctx.Doc.FRecCan).ListAssoInter.Value(ctx.AmontN->FData.NoAssoFusA > 0 && IsFuseKind(kind)
                                                                            ? ctx.AmontN->FData.NoAssoFusA
                                                                            : ctx.AmontN->FDataDisjA.NoAsso,
                                                                        number);
    const double value = icm ? v.IcmAss : v.IcwAss;
    // A limit below the need counts as no association: for 40 kA required, 50 gives 50, 30 gives 0
    // and -1 stays -1.
    return value == -1 || value >= required ? value : 0;
}

void ChargeTableInterCDI(TChoiceContext& ctx, const QString& switchFile, int u)
{
    TRecCan& can = ctx.Doc.FRecCan;
    TListAssoInter& list = CoordLists(can).ListAssoInter;
    // Cleared first, so that the early return and the mismatch branch both leave coordination off.
    can.WithCoordN = false;
    const TOptCalcProt& opt = ctx.Options();
    TCAmont* a = ctx.AmontN;
    // Coordination needs a single upstream device with a named file, a supply other than a
    // battery, and either a coordination option or manual choice of protections.
    if (!a || a->FData.NbreMaxProtParalA != 1 || a->FData.FicProtA.trimmed().isEmpty() || ctx.Battery() ||
        !(opt.AvecCoord || opt.AvecCoordIT || !opt.AutomatProt)) {
        can.WithCoordS = can.WithCoordN;
        return;
    }
    const int kind = a->FData.ProtA;
    const auto base = [](const QString& f) { return QFileInfo(ChangeExtFicBase(f)).completeBaseName(); };
    const bool breaker = IsBreakerKind(kind);
    // An upstream breaker must come from the file of the same base name as the switch, compared
    // without case. An upstream fuse needs no such match; any other kind marks the tables as
    // mismatched.
    if ((breaker && base(a->FData.FicProtA).compare(base(switchFile), Qt::CaseInsensitive) != 0) ||
        (!breaker && !IsFuseKind(kind))) {
        list.SetTablesDiscordantes(true);
    } else {
        list.LoadFromFile(ctx.Files.RepBase + NomTableInterCDI(switchFile, u));
        // The table must have been found, hold entries and not be marked as mismatched, and KUA
        // must be 1.
        can.WithCoordN = list.Count() > 0 && list.Trouvee() && !list.TablesDiscordantes() && a->FData.KUA == 1;
    }
    can.WithCoordS = can.WithCoordN;
}

// The row the user takes in the switch list (1-based), 0 for a cancel; the
// proposed row without a list to show (none installed, or the batch
// comparison mode).
int ChoixDansListeInter(TProjectDocument& doc, const std::vector<TSwitchCandidate>& list, int proposed,
                        const QString& mark, bool isTab, const QString& file, int kind, int column, bool battery,
                        int tempColumn)
{
    const TSwitchListService& service = SwitchChoiceListService();
    const TMainWindowServices* main = MainWindowServices();
    // Without a user (a batch run) the proposed row is taken, as the automatic option does.
    if (!service || (main && main->IsModeCompare()) || platform::Unattended::active())
        return proposed;
    TSwitchListRequest request;
    request.Mark = mark;
    request.IsTab = isTab;
    request.Proposed = proposed;
    request.GroupHeads = QFileInfo(file).completeBaseName().endsWith(QLatin1Char('a'), Qt::CaseInsensitive);
    request.ColIcuNom = column;
    request.IdxTempInter = tempColumn;
    request.Kind = kind;
    // The lists are filled in candidate order, so the row the service answers leads straight back
    // to an entry of `list`.
    for (const TSwitchCandidate& c : list) {
        request.Records.push_back(*c.Data);
        request.LimAssoIcm.push_back(c.IcmAsso);
        request.TypeAssoIcm.push_back(c.IcmState);
        request.Refs << c.Data->RefInterne.text();
        TInterCandidatRow row;
        row.LimAssoIcm = c.IcmAsso;
        row.TypeAssoIcm = c.IcmState;
        row.Number = c.Number;
        request.Rows << LigneInterCandidat(*c.Data, row, kind, column, battery, QString());
    }
    const int row = service(doc, request);
    // An answer outside the list is treated as a cancel.
    return row >= 1 && row <= int(list.size()) ? row : 0;
}

// The working record back into the circuit, or into the board side.
void EcritInterTableau(const TSwitchChoiceArgs& a, const TRecCir& w, TRecTab& tab, TRecCir& cir)
{
    // A circuit takes the whole working record. A board side takes only the fields named below, so
    // a value newly set on the working record reaches a board only through a line here.
    if (!a.IsTab) {
        cir = w;
        return;
    }
    TTabNSData& ns = tab.NSData;
    (a.Normal ? ns.RefInterneN : ns.RefInterneS) = w.DataForc.RefInterne;
    (a.Normal ? ns.FamProtN1 : ns.FamProtS1) = w.DataForc.ProtFamille1;
    (a.Normal ? ns.FamProtN2 : ns.FamProtS2) = w.DataForc.ProtFamille2;
    (a.Normal ? ns.FamProtN3 : ns.FamProtS3) = w.DataForc.ProtFamille3;
    (a.Normal ? ns.ProtecForceN : ns.ProtecForceS) = w.DataForc.ProtecForce;
    (a.Normal ? ns.CalProtN : ns.CalProtS) = w.DataForc.ProtCalibre;
    (a.Normal ? ns.INCCProtN : ns.INCCProtS) = w.DataForc.INCC;
    (a.Normal ? ns.PolProtN : ns.PolProtS) = w.CtrlX1.ProtNeutre;
    (a.Normal ? ns.IrDiffTN : ns.IrDiffTS) = w.CtrlX1.zzIrDiff;
    (a.Normal ? ns.TempoDiffTN : ns.TempoDiffTS) = w.CtrlX1.zzTempoDiff;
    (a.Normal ? tab.HorsData.PdCNominal_N : tab.HorsData.PdCNominal_S) = w.CtrlX1.PCProtection;
    (a.Normal ? tab.TabEx.PdFDisjN : tab.TabEx.PdFDisjS) = w.CirEx.PdFDisj;
    (a.Normal ? tab.TabEx.DDRSepareN : tab.TabEx.DDRSepareS) = w.ConfHarmoV5.DDRSepare;
    (a.Normal ? tab.TabEx.ConstrFusN : tab.TabEx.ConstrFusS) = w.CtrlX1.FicDTH;
    (a.Normal ? tab.TechnoInterN : tab.TechnoInterS) = w.TechnoInter;
    (a.Normal ? tab.FncInterN : tab.FncInterS) = w.FncInter;
    (a.Normal ? tab.TForIcwN : tab.TForIcwS) = w.TForIcw;
    (a.Normal ? tab.IkForIcwN : tab.IkForIcwS) = w.IkForIcw;
    (a.Normal ? tab.InFusNeN : tab.InFusNeS) = w.InFusNe;
    (a.Normal ? tab.IsFusInParalN : tab.IsFusInParalS) = w.IsFusInParal;
}

// The fuses of a forced fuse-switch fit it: the phase fuse not below the
// switch's smallest fuse, a neutral fuse between that and its largest neutral
// fuse (its phase fuse when none is given) for contents with a neutral.
bool FusiblesCompatibles(const TTypInter& s, int kind, const TRecCir& w, const TSwitchFuses& f)
{
    const double least = FusibleMinInter(s, kind);
    // With a smallest fuse of 25 A and a 125 A switch, phase fuses from 25 to 125 A pass; a
    // missing one, rated 0, does not.
    if (!(f.Ph > 0) || f.Ph < least || f.Ph > s.Calibre * (1 + 0.00001))
        return false;
    // Without a neutral conductor the neutral rating is ignored, as it will be stored as 0.
    if (f.Ne > 0 && ContenuANeutre(w.DataSais.CabContenu)) {
        const double limit = s.CalMaxNe > 0 ? s.CalMaxNe : f.Ph;
        if (f.Ne < least || f.Ne > limit)
            return false;
    }
    return true;
}

} // namespace

TSwitchListService& SwitchChoiceListService()
{
    // One service for the whole program, empty until somebody assigns it; while it is empty the
    // proposed row is taken without a list.
    static TSwitchListService service;
    return service;
}

QString NomTableInterCDI(const QString& switchFile, int u)
{
    // The voltage bands select the table: 400 V gives the base name followed by 380.CDI, 230 V the
    // one with 220. A voltage between bands, such as 600 V, gives the bare base name without an
    // extension.
    const QString base = QFileInfo(ChangeExtFicBase(switchFile)).completeBaseName();
    QString code;
    if (u <= 240)
        code = QStringLiteral("220");
    else if (u >= 380 && u <= 415)
        code = QStringLiteral("380");
    else if (u == 440)
        code = QStringLiteral("440");
    else if (u > 498 && u <= 525)
        code = QStringLiteral("500");
    else if (u > 658 && u <= 690)
        code = QStringLiteral("660");
    return code.isEmpty() ? base : base + code + QStringLiteral(".CDI");
}

// `ref` comes in as the reference wanted and goes out as the one taken. On false, `ref`, `cir` and
// `tab` are as the caller left them, while the project's error code and row numbers may have
// changed.
bool ChoixInterrupteur(TProjectDocument& doc, TRecCir& cir, TRecTab& tab, const TSwitchChoiceArgs& a, QString& ref)
{
    TChoiceContext ctx(doc);
    TRecCan& can = doc.FRecCan;
    const TOptCalcProt& opt = ctx.Options();
    // The working record: the circuit, or the board side's protection fields.
    TRecCir w = cir;
    if (a.IsTab) {
        const TTabNSData& ns = tab.NSData;
        // Starts from a blank record, so nothing of the circuit's own protection leaks into the
        // board side; a field not copied below keeps its default during the choice.
        w = TRecCir{};
        w.DataSais.RepCir.setText(QStringLiteral("Tableau ") + tab.TabData.RepTab.text());
        w.DataSais.ProtBase = a.Normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
        w.DataSais.ProtUC = a.Normal ? tab.TabData.ProtUCN : tab.TabData.ProtUCS;
        w.CtrlX1.FicConst = a.Normal ? ns.FicConstTN : ns.FicConstTS;
        w.DataForc.ProtecForce = a.Normal ? ns.ProtecForceN : ns.ProtecForceS;
        w.DataForc.RefInterne = a.Normal ? ns.RefInterneN : ns.RefInterneS;
        w.DataForc.ProtFamille1 = a.Normal ? ns.FamProtN1 : ns.FamProtS1;
        w.DataForc.ProtFamille3 = a.Normal ? ns.FamProtN3 : ns.FamProtS3;
        w.CtrlX1.ProtNeutre = a.Normal ? ns.PolProtN : ns.PolProtS;
        w.CtrlX1.zzIrDiff = a.Normal ? ns.IrDiffTN : ns.IrDiffTS;
        w.CtrlX1.zzTempoDiff = a.Normal ? ns.TempoDiffTN : ns.TempoDiffTS;
        w.CtrlX1.IsDDRRetarde = a.Normal ? ns.IsDDRRetardeN : ns.IsDDRRetardeS;
        w.CtrlX1.ModeChoixProtec = a.Normal ? ns.ModeChoixProtecN : ns.ModeChoixProtecS;
        w.CtrlX1.FicDTH = a.Normal ? tab.TabEx.ConstrFusN : tab.TabEx.ConstrFusS;
        w.DataForc.INCC = a.Normal ? ns.INCCProtN : ns.INCCProtS;
        w.DataForc.INSUR = a.Normal ? ns.InSurchProtN : ns.InSurchProtS;
        w.InFusNe = a.Normal ? tab.InFusNeN : tab.InFusNeS;
        w.IsFusInParal = a.Normal ? tab.IsFusInParalN : tab.IsFusInParalS;
        w.TailleFus = a.Normal ? tab.TailleFusN : tab.TailleFusS;
        w.CirConformite.ColPdCNominal = a.Normal ? tab.HorsData.ColPdCNominal_N : tab.HorsData.ColPdCNominal_S;
        // For a board, the design current and the largest fault current still come from `cir`, so
        // the caller must have filled them in there.
        w.DataResult.IBC = cir.DataResult.IBC;
        w.DataHors.KSurC = 1;
        w.DataResult.ICCMaxAm = cir.DataResult.ICCMaxAm;
    }
    const QString mark = w.DataSais.RepCir.text();
    const int kind = w.DataSais.ProtBase;
    const bool fuseSwitch = IsFuseSwitchKind(kind);
    // A fuse-switch names its fuse file and, as its second file, its switch file.
    QString file = (fuseSwitch ? w.CtrlX1.FicDTH : w.CtrlX1.FicConst).text().trimmed();
    // A fuse-switch without a file of its own falls back on the switch file named in the
    // calculation options.
    if (fuseSwitch && file.isEmpty())
        file = doc.FOptCalc.NameCons.IntFichier.text().trimmed();
    const bool forced = w.DataForc.ProtecForce;
    if (fuseSwitch && can.MemErrFus == 11) {
        can.IErrDon = 11; // the fuse choice failed already: no fuse to put in a switch
        return false;
    }
    TEnTeteDis header;
    // -1 stands for no file name; it joins the empty or unreadable file in the error below. The
    // rows loaded here are the ones SwitchAt reads later.
    const int count = file.isEmpty() ? -1 : ChargeFicInter(ctx.Files, file, 11, header);
    if (count <= 0 || (fuseSwitch && NbFusibles(*ctx.Files.DtaCons, kind) <= 0)) {
        ctx.Log(mark, QStringLiteral("Les fichiers Inter et/ou Fusible du tableau sont absents ou ne sont pas "
                                     "sélectionnés"),
                mtWarning);
        can.IErrDon = 11;
        return false;
    }
    // Eleven ambient temperature columns in steps of 5 °C: column 1 is 20 °C, column 11 is 70 °C.
    const int col = std::clamp(a.TempCol, 1, 11);
    // The caller's current wins when it is above 0. Otherwise the design current is multiplied by
    // KSurC, 0 counting as 1: 80 A with 1.25 gives 100 A.
    const double current = a.Courant > 0 ? a.Courant
                                         : double(w.DataResult.IBC) *
                                               (w.DataHors.KSurC != 0 ? double(w.DataHors.KSurC) : 1.0);
    // Mode 3 skips the candidate search altogether: the reference stays as entered, only the fuse
    // ratings and the values for the Icw check are updated.
    const bool asEntered = w.CtrlX1.ModeChoixProtec == 3;
    if (asEntered) {
        // The protection is taken as entered: its fuses checked against the fuse file.
        if (fuseSwitch) {
            TFuseState st;
            bool parallel = false;
            int index = 0;
            // Without an entered rating the circuit's current is checked instead, and the rating
            // that comes back is stored as the phase fuse.
            const double ph = w.DataForc.INCC > 0 ? w.DataForc.INCC : current;
            const double rating =
                VerifCalibreFusible(*ctx.Files.DtaCons, st, {}, kind, mark, parallel, index, true, ph, ph, ph);
            w.DataForc.INCC = float(rating);
            can.NumPRCC = index;
            const std::uint8_t pc = w.CtrlX1.ProtNeutre;
            // Only codes 6 and 12 have a neutral fuse that differs from the phase fuse; for the
            // others InFusNe is left as it was.
            if (pc == 6 || pc == 12) {
                const double ne = CourantNeutreFusible(can, w, rating);
                int neIndex = 0;
                w.InFusNe = float(
                    VerifCalibreFusible(*ctx.Files.DtaCons, st, {}, kind, mark, parallel, neIndex, true, ne, ne, ne));
                can.NumPRCCNe = can.NumPRSurNe = neIndex;
            }
        }
        AjusteIkIcwInter(ctx, w, a.IsTab);
        ref = w.DataForc.RefInterne.text();
        EcritInterTableau(a, w, tab, cir);
        return true;
    }
    const std::uint8_t protUC = w.DataSais.ProtUC;
    // Outside codes 2 to 5 a switch with a built-in residual-current device is refused further
    // down.
    const bool rcdRequired = protUC >= 2 && protUC <= 5;
    // The caller's poles count from 1, the list handed to IsPoleCompatible from 0.
    TPoleList wanted{};
    for (int i = 1; i <= 8; ++i)
        wanted[size_t(i - 1)] = a.Poles.at(i);
    // The candidates of the file, with the first cause of an empty list.
    std::vector<TSwitchCandidate> list;
    QString firstCause;
    // Keeps the first text only, since a later filter on an already empty list says nothing about
    // the real cause.
    const auto fail = [&](const QString& text) {
        if (firstCause.isEmpty())
            firstCause = text;
    };
    // The cause of an empty list is that of the first step no record passed.
    int passed[5] = {0, 0, 0, 0, 0};
    for (int n = 1; n <= count; ++n) {
        const TTypInter* s = SwitchAt(*ctx.Files.DtaCons, n);
        // Rows without a rating or a breaking-unit reference are passed over before anything is
        // counted.
        if (!s || !(s->Calibre > 0) || s->RefCoupure.text().trimmed().isEmpty())
            continue;
        if (!IsPoleCompatible(s->NbPole, true, wanted, w.CtrlX1.ProtNeutre))
            continue;
        ++passed[0];
        // The rating is read in the column of the ambient temperature, so a switch large enough at
        // 20 °C can fail here at 50 °C.
        if (s->CalibreDecl.at(col) < current * (1 - 0.00001))
            continue;
        ++passed[1];
        TSwitchFuses fuses;
        if (fuseSwitch) {
            // A forced fuse-switch keeps its fuses; their limits are checked when it is written.
            fuses = FusiblesInter(ctx, w, *s, kind, current, forced, !forced);
            // A forced fuse-switch stays as long as a phase fuse was found, even if its neutral
            // fuse was not; without one the record is dropped.
            if (!fuses.Ok && !(forced && fuses.NumPh > 0))
                continue;
        }
        ++passed[2];
        const std::uint8_t pc = w.CtrlX1.ProtNeutre;
        // For these neutral codes the switch must have either DecInt or IsCoupOmni set.
        if ((pc == 4 || pc == 6 || pc == 12) && !s->DecInt && !s->IsCoupOmni)
            continue;
        ++passed[3];
        // A circuit that needs no residual-current device does not get a switch that contains one.
        if (!rcdRequired && s->IDiffMax != 0)
            continue;
        ++passed[4];
        TSwitchCandidate c;
        c.Data = s;
        c.Number = n;
        c.Fuses = fuses;
        list.push_back(c);
    }
    if (list.empty()) {
        // The texts follow the order of the counters in `passed`: poles, current, fuses, neutral
        // breaking, residual-current device. A filter added or moved above must move its counter
        // and its text together.
        const QString causes[5] = {
            QStringLiteral("Nombre de pôles requis non trouvé."),
            QStringLiteral("Ib (%1A) trop important ou température déclassement (%2°C) non traitée")
                .arg(int(std::nearbyint(current)))
                .arg(20 + 5 * (col - 1)),
            FuseNotFoundText(),
            QStringLiteral("Aucun appareil à coupure omnipolaire n'a été trouvé"),
            QStringLiteral("Aucun appareil sans DDR n'a été trouvé.")};
        // The counters can only fall from one step to the next, so the first zero marks the step
        // that removed the last records.
        for (int i = 0; i < 5; ++i)
            if (passed[i] == 0) {
                fail(causes[i]);
                break;
            }
    }
    // Removes an error 11 left by an earlier attempt now that candidates exist; other error codes
    // are kept.
    if (!list.empty() && can.IErrDon == 11)
        can.IErrDon = 0;
    // Must come before the making-capacity filter, which asks GetAssoInterAmont for the
    // associations loaded here.
    ChargeTableInterCDI(ctx, file, a.U);
    // Making capacity against the peak current of each side.
    if (!ctx.Battery() && opt.VerifPdFInter && !list.empty()) {
        // Without a backup supply the second peak is 0 and does not restrict anything.
        const double ipN = can.GIkIcuIcmN.IpMax, ipS = ctx.HasBackupUpstream() ? can.GIkIcuIcmS.IpMax : 0;
        std::erase_if(list, [&](TSwitchCandidate& c) {
            const double f = IcmOf(*c.Data, w.CirConformite.ColPdCNominal);
            // Half a percent of margin: 20 kA counts as 20.1 kA. Values of 0 or less, or from 254
            // up, count as no making capacity.
            const double g = f > 0 && f < 254 ? f * 1.005 : 0;
            if (g >= ipN && g >= ipS)
                return false;
            // The association has to cover the larger of the two peaks. It keeps a switch that
            // would fail alone, and state 2 records that for the Icw filter and for the final
            // write.
            const double asso = GetAssoInterAmont(ctx, *c.Data, std::max(ipN, ipS), true);
            if (asso > 0 || asso == -1) {
                c.IcmState = 2;
                c.IcmAsso = asso;
                return false;
            }
            return true;
        });
        if (list.empty())
            fail(QStringLiteral("Pouvoir de Fermeture Icm insuffisant ou inexistant."));
    }
    // Short-time withstand against the upstream clearing time.
    bool icwUnchecked = !opt.VerIcw;
    if (!ctx.Battery() && opt.VerIcw && !list.empty()) {
        const double ikAm = w.DataResult.ICCMaxAm;
        std::erase_if(list, [&](const TSwitchCandidate& c) {
            // A switch kept through its association is not tested again on its short-time
            // withstand.
            if (opt.VerifPdFInter && c.IcmState == 2)
                return false;
            bool any = false;
            for (int i = 1; i <= 5; ++i) {
                const TIcwPoint pt = c.Data->TIcw.at(i);
                // Empty points are skipped, and so are points above the fault current, which the
                // fault cannot reach.
                if (!(pt.Icw > 0.0001) || ikAm < pt.Icw)
                    continue;
                any = true;
                // Icw is in kA and the curves are read in amperes. The time is taken at the
                // point's own current, not at the fault current.
                const double l = TempsCoupureAmontMax(ctx, pt.Icw * 1000);
                if (l < 0) {
                    icwUnchecked = true; // no curve upstream: the withstand cannot be checked
                    continue;
                }
                // One failing point removes the switch. With Tcw at 1 s, a clearing time of 1.1 s
                // gives 1.0945 s and rejects it, while 1.004 s still passes.
                if (pt.Tcw < l * 0.995)
                    return true;
            }
            if (!any) {
                // No point could be used, so 12 times the rating for 1 s stands in: a 250 A switch
                // gives 3 kA. It is tested only when the fault current reaches that value.
                const double icw = c.Data->Calibre * 12 / 1000;
                if (ikAm >= icw) {
                    const double l = TempsCoupureAmontMax(ctx, icw * 1000);
                    if (l < 0)
                        icwUnchecked = true;
                    else if (1 < l * 1.005)
                        return true;
                }
            }
            return false;
        });
        if (list.empty())
            fail(QStringLiteral("Tenue Ik courte durée Icw insuffisant."));
    }
    // Residual-current sensitivity and delay asked for.
    bool separate = false;
    double irDiff = w.CtrlX1.zzIrDiff;
    // Code 5 without a sensitivity is taken as 30 mA.
    if (protUC == 5 && !(irDiff > 0))
        irDiff = 30;
    if (irDiff > 0 && rcdRequired && !list.empty()) {
        std::vector<TSwitchCandidate> kept;
        for (const TSwitchCandidate& c : list) {
            const TTypInter& s = *c.Data;
            // An adjustable device needs the value within its range; for the other codes the
            // device must be fixed at exactly that value.
            bool ok = protUC == 5 ? DansPlageTol(s.IDiffMin, s.IDiffMax, irDiff)
                                  : s.IDiffMin == irDiff && s.IDiffMax == irDiff;
            // A delayed device must offer a delay above 0; an undelayed one must be able to go
            // down to 0.
            if (w.CtrlX1.IsDDRRetarde)
                ok = ok && s.TempoMax > 0;
            else
                ok = ok && s.TempoMin == 0;
            if (ok)
                kept.push_back(c);
        }
        if (kept.empty()) {
            fail(QStringLiteral("Aucun DDR n'a été trouvé. Le DDR est considéré comme séparé"));
            separate = true; // the switches without residual-current device stay
        } else {
            list = kept;
        }
    }
    // The switch taken: the one of the reference given, else the first.
    const TSwitchCandidate* chosen = nullptr;
    // The caller's reference goes before the one stored in the record.
    const QString given = ref.trimmed().isEmpty() ? w.DataForc.RefInterne.text().trimmed() : ref.trimmed();
    for (const TSwitchCandidate& c : list)
        if (!given.isEmpty() && SameRefInterne(c.Data->RefInterne.text(), given)) {
            chosen = &c;
            break;
        }
    // A forced protection is not replaced by another switch: without a match `chosen` stays null
    // and the choice ends in an error.
    if (!chosen && !forced && !list.empty())
        chosen = &list.front();
    // The list is shown only when there is a row to propose, so a forced reference without a match
    // goes to the error below without asking the user.
    if (chosen && a.ShowList) {
        // The user's choice in the list; a cancel ends the choice without success.
        const int row = ChoixDansListeInter(doc, list, int(chosen - list.data()) + 1, mark, a.IsTab, file, kind,
                                            w.CirConformite.ColPdCNominal, ctx.Battery(), std::clamp(a.TempCol, 1, 11));
        if (row <= 0)
            return false;
        chosen = &list[size_t(row - 1)];
        // A switch whose residual-current device is separate locks the protection, hence the
        // confirmation; any answer but OK ends the choice with nothing written.
        if (chosen->Data->TypeDDR == 2 && !forced) {
            if (MessageDlgEx(QStringLiteral("Le choix du DDR séparé va entraîner le verrouillage de la protection.\r\n"
                                            "Aucun contrôle n'est effectué sur les réglages du DDR."),
                             mtWarning, mbOK | mbCancel | mbHelp, 0) != mrOk)
                return false;
            // `forced` was read at the start and remains false, so the remaining steps still treat
            // this protection as an unforced one.
            w.DataForc.ProtecForce = true;
            separate = true;
        }
    }
    if (!chosen) {
        if (forced) {
            // Silencieux mutes only this message; the error code and the false result remain.
            if (!a.Silencieux)
                ctx.Log(mark,
                        QStringLiteral("Aucun appareil ne correspond aux critères requis dans la table.\r%1")
                            .arg(a.IsTab ? QStringLiteral("La protection forcée du tableau est incorrecte.")
                                         : QStringLiteral("La protection forcée du circuit est incorrecte.")),
                        mtError, 118);
        } else {
            ctx.Log(mark,
                    QStringLiteral("Aucun appareil ne correspond aux critères requis dans la table.\rPremière cause "
                                   "possible:\r%1")
                        .arg(firstCause),
                    a.IsTab ? mtError : mtWarning);
        }
        can.IErrDon = 11;
        return false;
    }
    // The switch written into the record.
    const TTypInter& s = *chosen->Data;
    // The switch's row for now; a fuse-switch replaces it below with the row of its phase fuse.
    can.NumPRCC = chosen->Number;
    // A board's backup side, or a circuit of mode 3, records the row in the S field, the others in
    // the N field.
    if (a.IsTab ? !a.Normal : w.DataSais.ModeCir == 3)
        doc.FRecFer.GNoInBaseInterS = chosen->Number;
    else
        doc.FRecFer.GNoInBaseInterN = chosen->Number;
    w.TechnoInter = s.Techno;
    w.FncInter = s.Fonction;
    w.DataResult.Filiation = 0;
    w.CtrlX1.PCAssocie = 0;
    w.CirConformite.TypeProtCC = 3;
    // Texts are cut to 25 characters here and for the family fields below.
    w.DataForc.RefInterne.setText(s.RefInterne.text().left(25));
    w.DataForc.ProtFamille1.setText(s.RefCoupure.text().left(25));
    w.DataForc.ProtFamille2.setText(s.RefDecl.text().left(25));
    w.DataForc.ProtFamille3.setText(s.RefDR.text().left(25));
    w.DataForc.ProtCalibre = s.Calibre;
    // The pole code asked for gives way to the switch's own from here on, so the later tests on
    // the code read the device and not the request.
    w.CtrlX1.ProtNeutre = s.NbPole;
    w.CirEx.PdFDisj = float(IcmOf(s, w.CirConformite.ColPdCNominal));
    w.CtrlX1.PCProtection = 0;
    // One second is the default time; only an Icw point given for another time changes it below.
    w.TForIcw = 1;
    if (fuseSwitch) {
        const TSwitchFuses& f = chosen->Fuses;
        // The limits were not applied to a forced fuse-switch during the search, so they are
        // checked now, before anything is copied back. A failure leaves the caller's record
        // unchanged, with error 51.
        if (forced && !FusiblesCompatibles(s, kind, w, f)) {
            ctx.Log(mark, QStringLiteral("Le calibre du fusible n'est pas compatible avec l'appareil"), mtError);
            can.IErrDon = 51;
            return false;
        }
        w.DataForc.INCC = float(f.Ph);
        w.InFusNe = ContenuANeutre(w.DataSais.CabContenu) ? float(f.Ne) : 0.f;
        w.IsFusInParal = f.Paral;
        // From here the project's protection rows point into the fuse file and no longer into the
        // switch file.
        can.NumPRCC = can.NumPRSur = f.NumPh;
        can.NumPRCCNe = can.NumPRSurNe = f.NumNe;
        w.DataForc.ProtFamille2.setText(
            (s.RefDecl.text().trimmed() + QLatin1Char(' ') + f.Nom).trimmed().left(25));
        // Kind 7 stores the fuse's I2 as it is, kinds 19 and 20 store 1.45 times it (100 becomes
        // 145), and the other kinds store 0.
        w.ConfHarmoV5.I2ProtNe = kind == 7 ? float(f.I2) : (kind == 19 || kind == 20) ? float(f.I2 * 1.45) : 0.f;
        const std::uint8_t pc = s.NbPole;
        if ((pc == 4 || pc == 6 || pc == 12) && !s.IsCoupOmni)
            ctx.Log(mark,
                    QStringLiteral("Prévoir un dispositif assurant la coupure omnipolaire sur fusion du fusible du "
                                   "neutre."),
                    mtWarning);
    }
    bool icwGiven = false;
    // A withstand given for exactly 1 s is preferred, whatever its place among the five points.
    for (int i = 1; i <= 5 && !icwGiven; ++i) {
        const TIcwPoint pt = s.TIcw.at(i);
        if (pt.Icw > 0 && pt.Tcw == 1) {
            w.CtrlX1.PCProtection = pt.Icw;
            icwGiven = true;
        }
    }
    // Otherwise the first point is taken with its own time: 5 kA for 0.5 s sets PCProtection to 5
    // and TForIcw to 0.5.
    if (!icwGiven && s.TIcw.at(1).Icw > 0) {
        w.CtrlX1.PCProtection = s.TIcw.at(1).Icw;
        w.TForIcw = s.TIcw.at(1).Tcw;
        icwGiven = true;
    }
    if (!icwGiven) {
        // With no point at all, the same 12 times the rating as in the filter, for the default 1
        // s.
        w.CtrlX1.PCProtection = s.Calibre * 12 / 1000;
        if (opt.VerIcw)
            ctx.Log(mark,
                    QStringLiteral("Aucun Icw n'étant spécifié pour l'interrupteur, Icw est pris égal à 12 fois le "
                                   "courant assigné sous 1 s (IEC60947-3)."),
                    mtInformation);
    }
    // A fuse-switch's fuses clear what it must withstand: the current of its
    // Icw check is read on their characteristic, for the withstand time above.
    if (fuseSwitch)
        AjusteIkIcwInter(ctx, w, a.IsTab);
    if (rcdRequired && !separate) {
        // The delay is brought into the device's range: 0 ms on a device of 60 to 200 ms becomes
        // 60 ms.
        if (s.TempoMax > 0 || s.TempoMin > 0)
            w.CtrlX1.zzTempoDiff = std::int16_t(std::clamp<int>(w.CtrlX1.zzTempoDiff, s.TempoMin, s.TempoMax));
        // The fixed sensitivity, in mA, that codes 2, 3 and 4 stand for. Code 5 gives 0 and skips
        // the replacement below.
        const double need = protUC == 2 ? 300 : protUC == 3 ? 30 : protUC == 4 ? 10 : 0;
        // The device differs from the fixed value asked for, so the circuit is recorded as code 5,
        // the adjustable one, and the user is told.
        if (need > 0 && s.IDiffMin != need && s.IDiffMax > 0) {
            w.DataSais.ProtUC = 5;
            can.MemProtUCCir = 5;
            ctx.Log(mark,
                    QStringLiteral("Le type de DDR sélectionné associé à l'inter n'a pas été trouvé, il est remplacé "
                                   "par le type le plus approprié."),
                    mtWarning);
        }
        // The sensitivity is also held within the device's range: 30 mA on a device of 100 to 500
        // mA becomes 100 mA.
        if (s.IDiffMax > 0)
            w.CtrlX1.zzIrDiff = std::clamp(irDiff, s.IDiffMin, s.IDiffMax);
    }
    w.ConfHarmoV5.DDRSepare = separate;
    if (chosen->IcmState == 2) {
        w.CirConformite.TypeProtCC = 1;
        w.DataResult.Filiation = 1;
        // An association without limit (-1) has no figure to store, so the peak current of the
        // normal side is written instead.
        w.CtrlX1.PCAssocie = chosen->IcmAsso > 0 ? chosen->IcmAsso : can.GIkIcuIcmN.IpMax;
    } else {
        w.CtrlX1.PCAssocie = w.CirEx.PdFDisj;
    }
    // True when the option is off, or when some withstand point had no upstream curve to compare
    // with.
    if (icwUnchecked)
        ctx.Log(mark,
                QStringLiteral("Aucune vérification n'a été effectuée sur Icw (Courant de courte durée admissible) "
                               "de l'interrupteur"),
                mtWarning);
    // The making-capacity filter does not run on a battery supply, so the user is asked to check
    // it.
    if (ctx.Battery())
        ctx.Log(mark, QStringLiteral(" Courant continu: Vérifier le pouvoir de fermeture (Icm)."), mtInformation);
    else if (opt.VerifPdFInter && !(w.CirEx.PdFDisj > 0 && w.CirEx.PdFDisj < 254) && chosen->IcmState != 2)
        ctx.Log(mark,
                QStringLiteral("Aucune vérification n'a été effectuée sur Icm (pouvoir de fermeture) de "
                               "l'interrupteur"),
                mtWarning);
    const double o = w.DataForc.ProtCalibre;
    const double ib = current;
    // The rating follows from the minimum protection, not from the current: with MinProt 32 A and
    // a 10 A circuit, a 40 A switch is within 48 A and gives no warning.
    const bool minRule = w.DataHors.MinProt > ib && o <= w.DataHors.MinProt * 1.5;
    // Otherwise ratings above 10 A are reported beyond 1.5 times the current: for 40 A, a 63 A
    // switch is reported and a 50 A one is not. Forced protections and choice mode 1 are exempt.
    if (!minRule && o > 10 && !forced && w.CtrlX1.ModeChoixProtec != 1 && o > ib * 1.5)
        ctx.Log(mark,
                platform::Format(QStringLiteral("Un ou plusieurs paramètres ont conduit au surcalibrage de la "
                                                "protection (%fA) par rapport à l'intensité du circuit (%fA)."),
                                 {o, ib}),
                mtWarning);
    // Read from the working record, so the caller gets the reference as stored, cut to 25
    // characters.
    ref = w.DataForc.RefInterne.text();
    EcritInterTableau(a, w, tab, cir);
    return true;
}

} // namespace fer

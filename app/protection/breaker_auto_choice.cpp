/*
 * Chooses a breaker for a circuit or a board from a manufacturer's file, in two passes.
 * ChoixDisjParAssociation walks the file and keeps in lists.Base the devices whose rating, poles
 * and breaking capacity fit. ChoixCandidatDisjAuto filters these by delay and residual-current
 * device into lists.Retained, then settles on one. VerifAssociationDisj runs both and writes the
 * parameters to the circuit or board; ChoixDisjoncteurAvecListe calls it, may let the user pick
 * another row, and derives the settings. The passes communicate through TParamProt and
 * ctx.Doc.FRecCan, and a result of 50 means no suitable device.
 */
#include "protection/breaker_auto_choice.h"

#include "protection/breaker_rows.h"
#include "services/main_window_services.h"

#include <optional>

#include "calculation/c_amont.h"
#include "catalogues/arrondi_reglage.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_file_walk.h"
#include "protection/choice_context.h"
#include "protection/coordination_choice.h"
#include "protection/fuse_choice.h"
#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "protection/param_prot_io.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_settings.h"
#include "protection/rcd_check.h"
#include "protection/selective_settings.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "platform/rtl/format.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The device lists of one choice, taken from those the thread's previous
// choices left: a walk keeps up to 800 devices of some 500 bytes, whose
// storage a fresh list would ask of the system and give back at every
// circuit. A choice made inside another (the list's simulation of a
// candidate) takes lists of its own. They come back empty.
class TListsLease {
public:
    TListsLease()
    {
        auto& spare = Spare();
        if (!spare.empty()) {
            // The spare is moved out of the store, so a choice nested in this one cannot get the
            // same lists. Clearing them below empties them but keeps their storage.
            m_lists = std::move(spare.back());
            spare.pop_back();
        }
        m_lists.Base.clear();
        m_lists.Retained.clear();
    }
    ~TListsLease()
    {
        auto& spare = Spare();
        // At most kKept lists are stored per thread. push_back may itself need memory and throw; a
        // destructor must not let that out, so on failure the lists are simply freed.
        if (spare.size() < kKept) {
            try {
                spare.push_back(std::move(m_lists));
            } catch (...) {
            }
        }
    }
    TListsLease(const TListsLease&) = delete;
    TListsLease& operator=(const TListsLease&) = delete;
    TBreakerLists& Lists() { return m_lists; }

private:
    static constexpr std::size_t kKept = 4;
    static std::vector<TBreakerLists>& Spare()
    {
        // One store per thread, so leases need no lock.
        thread_local std::vector<TBreakerLists> spare;
        return spare;
    }
    TBreakerLists m_lists;
};

double Round7(double x)
{
    return ArrondiPuissance10(-7, 0, x);
}

bool SamePart(const QString& a, const QString& b)
{
    // Spaces around the text and letter case do not count: " ab1 " equals "AB1". Two empty texts
    // are equal, so a reference absent on both sides counts as a match.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool SingleBreakingContent(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

TPoleList PoleListOf(const TChampPoles& poles)
{
    TPoleList l{};
    // The field counts its places from 1 to 8, the list from 0 to 7.
    for (int i = 1; i <= 8; ++i)
        l[size_t(i - 1)] = poles.at(i);
    return l;
}

bool OffersPoles(const TDonDisjCir& d, int flagIndex)
{
    // `flagIndex` counts from 0 while Poles counts from 1, so index 1 reads Poles.at(2).
    return d.Poles.at(flagIndex + 1) != 0;
}

// The pole test of a choice: the arrangement wanted, the list allowed and
// the rules, the same for every candidate of a walk. `exact`: the wanted
// arrangement itself must be offered; `halfNeutral`: a device offering only
// 4P3D+N/2 does not fit.
struct TPoleTest {
    std::uint8_t Wanted = 0;
    TPoleCodes Listed; // the codes of the list allowed
    TPolesVerif Rules;
};

TPoleTest PoleTestOf(const TChoiceContext& ctx, const TParamProt& p, double current, bool ratingCheck,
                     bool exact = false, bool halfNeutral = false)
{
    TPoleTest t;
    t.Wanted = p.PolesDec;
    t.Listed = PoleCodesOfList(PoleListOf(p.ListPolPoss));
    TPolesVerif& v = t.Rules;
    // Two-pole units are kept as soon as one of the two association options is on or the breaking
    // capacity is not checked.
    v.KeepTwoPoleUnits = ctx.Options().AvecCoord || ctx.Options().FiliationFus || !p.IsVerifiIcu;
    v.Contents = std::uint8_t(p.Contenu);
    v.Ik = p.IFaultMax;
    v.HarmonicTest = ratingCheck;
    v.SingleRequired = exact;
    v.HalfNeutralFirst = halfNeutral;
    // The `current` argument goes into the rules as the neutral factor, which is why callers pass
    // a current, not a ratio.
    v.NeutralFactor = current;
    v.KHarmo = ctx.Doc.FRecCan.KHarmo;
    return t;
}

// 1 fits, 2 fits with an arrangement excluded for its two-pole capacity, 0
// and 3 no fit; `codes` the arrangements kept.
int TestPoles(const TPoleTest& t, const TDonDisjCir& d, TPoleCodes& codes)
{
    TPolesCandidat c;
    for (int i = 0; i < 8; ++i)
        c.Poles[size_t(i)] = OffersPoles(d, i);
    c.AptCoup1P = d.AptCoup1P;
    c.Icu2P2DSqrt3 = d.Icu2P2DSqrt3;
    c.CaliBlocCoupure = d.CaliBlocCoupure;
    c.Calibre = d.Calibre;
    return VerifPolesDisjCandidat(t.Wanted, t.Listed, t.Rules, c, codes);
}

// The pole test of one candidate (see PoleTestOf).
int TestPolesPdc(const TChoiceContext& ctx, const TParamProt& p, const TDonDisjCir& d, double current,
                 bool ratingCheck, TPoleCodes& codes, bool exact = false, bool halfNeutral = false)
{
    return TestPoles(PoleTestOf(ctx, p, current, ratingCheck, exact, halfNeutral), d, codes);
}

bool HarmonicRatingCheck(const TParamProt& p)
{
    // The same pole codes for which TRequiredRating prepares its own pole test; the two conditions
    // have to stay in step.
    return p.TypeHarmon >= 3 && (p.PolesDec == 4 || p.PolesDec == 5 || p.PolesDec == 12);
}

// The required rating and current of a device under harmonics for one set of
// choice parameters: what does not depend on the device (the rounded
// current, the pole test's rules) is worked out once, for a whole walk.
class TRequiredRating {
public:
    TRequiredRating(const TChoiceContext& ctx, const TParamProt& p, bool raise)
        : m_k(ctx.Doc.FRecCan.KHarmo), m_polesDec(p.PolesDec), m_harmonic(p.TypeHarmon >= 3 && p.PolesDec != 3)
    {
        // `raise` lifts the current to the smallest rating allowed. The file walk works without
        // it, the final choice with it.
        m_current = Round7(p.IRef);
        if (raise)
            m_current = std::max(m_current, p.CalibreMini);
        // The test is prepared only for the pole codes under which Of() reads it; for the others
        // m_test stays at its defaults.
        if (m_harmonic && (m_polesDec == 4 || m_polesDec == 5 || m_polesDec == 12))
            m_test = PoleTestOf(ctx, p, m_current, true);
    }

    void Of(const TDonDisjCir& d, double& rating, double& current) const
    {
        // Take a current of 100 and a factor of 1.2. Without harmonics both results are 100. With
        // pole code 4, 5 or 12 and a device whose poles fit, the rating is 120 and the current
        // stays 100. If the poles do not fit, code 12 leaves both at 100 and codes 4 and 5 give
        // 120 for both, as do the other harmonic cases.
        current = m_current;
        rating = current;
        if (!m_harmonic)
            return;
        const double k = m_k;
        if (m_polesDec == 4 || m_polesDec == 5 || m_polesDec == 12) {
            TPoleCodes codes;
            const int r = TestPoles(m_test, d, codes);
            if (r != 0 && r != 3) {
                rating = current * k;
                // When arrangement 4 is kept without 5 or 12, the current is raised as well, so
                // both ratings of the device must cover the harmonics.
                if (codes.test(4) && !codes.test(5) && !codes.test(12))
                    current = rating;
                return;
            }
            if (m_polesDec == 12)
                return;
        }
        rating *= k;
        current = rating;
    }

private:
    double m_k;
    std::uint8_t m_polesDec;
    bool m_harmonic;
    double m_current = 0;
    TPoleTest m_test;
};

// The required rating and current of a device under harmonics.
void CalibreRequisHarmoniques(const TChoiceContext& ctx, const TParamProt& p, double& rating, double& current,
                              const TDonDisjCir& d, bool raise)
{
    // Redoes the preparation at each call, which suits a single device; a walk should keep one
    // TRequiredRating.
    TRequiredRating(ctx, p, raise).Of(d, rating, current);
}

double FaultLimit(const TChoiceContext& ctx, const TSideFaults& f)
{
    // A known upstream IfMaxA takes precedence and is divided by 1000 to the scale of IkMax, 6000
    // giving 6. Without it the larger IkMax of the two sides is the limit.
    const double ifMaxA = ctx.AmontN ? ctx.AmontN->FData.IfMaxA : 0;
    return ifMaxA > 0 ? ifMaxA / 1000 : std::max(f.N.IkMax, f.S.IkMax);
}

bool RcdAccepted(const TChoiceContext& ctx, const TParamProt& p, const TDonDisjCir& d)
{
    // A code stored in MemProtUCCir takes precedence over that of the parameters. Codes 2 to 5
    // accept any device; with another code, one whose residual-current part cannot be separated is
    // refused. Without a stored code that refusal also needs IsCalcCI.
    const std::uint8_t mem = ctx.Doc.FRecCan.MemProtUCCir;
    if (mem != 0)
        return (mem >= 2 && mem <= 5) || !d.DDR_Non_Sep;
    return !((p.ProtecUC < 2 || p.ProtecUC > 5) && d.DDR_Non_Sep && p.IsCalcCI);
}

bool FourReferencesMatch(const TParamProt& p, const TDonDisjCir& d)
{
    // All four references must match. This is how a forced device is recognised in both passes.
    return SamePart(d.RefInterne.text(), p.RefInt) && SamePart(d.RefCoupure.text(), p.RefC) &&
           SamePart(d.RefDecl.text(), p.RefD) && SamePart(d.RefDR.text(), p.RefR);
}

int FileYear(const TChoiceContext& ctx, const QString& file)
{
    return GetAnneeFicProt(*ctx.Files.DtaCons, file);
}

// The residual-current device a circuit feeding an EV charging point needs
// (outside mode T4), against the charging point's own detection.
bool EvChargingAccepts(const TChoiceContext& ctx, const TRecCir& cir, const TDonDisjCir& d)
{
    // Other circuits, and charging points in mode T4, are not concerned and accept any device.
    if (!IsCirType5Attr10(cir) || cir.BorneIRVE.IrveModeT4 == 1)
        return true;
    const std::uint8_t schema = ctx.SchemaA();
    const bool calcCI = cir.IsCalcCI;
    if (schema != 2 && schema != 3)
        return !calcCI; // IT
    const int t = cir.BorneIRVE.IrveTypeDifferentiel;
    const bool dc = cir.BorneIRVE.IrveDifferentielCC == 1;
    const int type = d.TypeDifferentiel;
    const int uc = cir.DataSais.ProtUC;
    // For code 5 the outcome depends on the setting: above 30 it is treated like codes 1, 2, 6 and
    // 7 in the line below.
    const bool above30 = uc == 5 && cir.CtrlX1.zzIrDiff > 30;
    const bool s = uc == 1 || uc == 2 || uc == 6 || uc == 7 || above30;
    // These detections of the charging point are enough by themselves, whatever the device.
    if (t == 5 || (dc && (t == 3 || t == 4)) || (dc && t >= 8 && t <= 254))
        return true;
    // With direct-current detection of another type, the refusal applies only when calcCI is set.
    if (dc)
        return !(calcCI && (type == 1 || type == 2 || type == 6 || type == 7 || s));
    // Without that detection and with calcCI set, a device of type 2 under code 3 is refused here,
    // while one of type 5 under code 3 passes down to the end and is accepted.
    if (calcCI && (type == 2 || type == 3 || type == 4 || type == 6 || type == 7) && (uc == 3 || uc == 4 || above30))
        return false;
    // Type 1 is refused here even when calcCI is not set.
    if (type == 1)
        return false;
    return !(calcCI && s);
}

// The one-pole capacity a side's association gives against the limit: the
// fuse's limitation when the upstream device is a fuse, else the associated
// capacity; the smaller of the two sides when the backup one has a value.
double CapaciteAssociee(const TResAssoPdc& n, const TResAssoPdc& s)
{
    // A zero on the backup side means no value there and is ignored: 25 and 0 give 25, 25 and 15
    // give 15. The normal side alone decides whether the fuse figures are used.
    if (n.AmontFusible)
        return s.IcuLimitation > 0 ? std::min(n.IcuLimitation, s.IcuLimitation) : n.IcuLimitation;
    return s.IcuAsso > 0 ? std::min(n.IcuAsso, s.IcuAsso) : n.IcuAsso;
}

// The single-phase Icn of a device that does not hold the fault current
// alone: a board side through the smaller one-pole association of its sides;
// a circuit side by side, each side held by its one-pole association or by
// the Icn, against the side's limit (its earth-fault current when the
// upstream one is known, else its largest current).
bool IcnParAssociation(const TChoiceContext& ctx, const TAutoChoiceInput& in, const TDonDisjCir& d,
                       const TResAssoPdc& rn, const TResAssoPdc& rs, const TSideFaults& f, double bound)
{
    if (in.IsTab)
        return std::min(rn.IcuAsso1P, rs.IcuAsso1P) >= bound;
    // Both sides use the same kind of limit, the earth-fault current or the largest current,
    // depending on what is known upstream.
    const bool withIf = ctx.AmontN && ctx.AmontN->FData.IfMaxA > 0;
    const double limN = withIf ? f.N.IfMax : f.N.IkMax;
    const double limS = withIf ? f.S.IfMax : f.S.IkMax;
    // With an association on one side only, the other side falls back on the device's own Icn.
    // With none the answer is no, since the caller has already found the Icn too small for the
    // bound.
    if (rn.AssoUtilisee && rs.AssoUtilisee)
        return rn.IcuAsso1P >= limN && rs.IcuAsso1P >= limS;
    if (rn.AssoUtilisee)
        return rn.IcuAsso1P >= limN && d.Icn >= limS;
    if (rs.AssoUtilisee)
        return rs.IcuAsso1P >= limS && d.Icn >= limN;
    return false;
}

// The one-pole breaking checks of a device kept by the walk under the
// standards that ask for them and in TN single-phase circuits; an
// association may hold what the device does not hold alone. What they read
// of the choice, the circuit and the upstream devices is the same for every
// device of a walk: it is worked out once, when the checks are made.
class TOnePoleChecks {
public:
    TOnePoleChecks(const TChoiceContext& ctx, const TParamProt& p, const TAutoChoiceInput& in, const TRecCir& cir,
                   const TSideFaults& f)
        : m_ctx(ctx), m_p(p), m_in(in), m_cir(cir), m_f(f)
    {
        // The results below are a snapshot of the parameters, but references are kept as well: the
        // choice, circuit and faults must outlive this object and not change in what it reads
        // while it is used.
        const std::uint8_t schema = ctx.SchemaA();
        const bool tn = schema == 3;
        m_limit = FaultLimit(ctx, f);
        m_upstreamFuse = ctx.AmontN && IsFuseKind(ctx.AmontN->FData.ProtA);
        m_cableSingle = SingleBreakingContent(cir.DataSais.CabContenu);
        m_avecCoord = ctx.Options().AvecCoord;
        m_tnStandard = ctx.TnStandard();
        // The earthed TN check leaves out a single-phase cable behind an upstream fuse. Under the
        // same standards, that is the one case where Hold() applies the Icn check instead.
        m_tnEarthed = m_tnStandard && p.IsVerifiIcu && tn && (CirHasPE(cir) || CirIsPEN(cir)) &&
                      !(m_upstreamFuse && m_cableSingle);
        m_tnAssociated = m_tnStandard && tn && m_avecCoord;
        // Requires schema 1 or 4, whereas the two TN flags above require schema 3, so it never
        // applies together with them.
        m_sourceOnePole = (in.SourceN || in.SourceS) && ctx.Norme().CODE_NORME == 123 && p.IsVerifiIcu &&
                          (schema == 1 || schema == 4) && ctx.Env.NatSourceNormal == 1 && in.IsTab;
        // Content PN counts as single-phase here only when TypeRecept is 10.
        const bool contentSingle =
            SingleBreakingContent(p.Contenu) && (p.Contenu != TContenu::tcPN || p.TypeRecept == 10);
        m_icnApplies = tn && contentSingle && p.IsVerifiIcu;
        // The upstream protection voltage is used when known, otherwise that of the choice.
        // Divided by the root of three, 400 gives about 231 and passes the 240 limit, while 440
        // gives about 254 and does not.
        const double unProt = ctx.AmontN ? ctx.AmontN->FData.UnProtA : in.U;
        m_lowVoltage = unProt / std::sqrt(3.0) <= 240;
        m_bound = in.IsTab ? in.IDTabMaxkA : m_limit;
        m_itOnePole = ctx.Norme().CODE_NORME == 123 && p.IsVerifiIcu && (schema == 1 || schema == 4);
        m_evCharging = IsCirType5Attr10(cir) && cir.BorneIRVE.IrveModeT4 != 1;
    }

    bool Hold(const TDonDisjCir& d, TResAssoPdc& rn, TResAssoPdc& rs) const
    {
        // Starts as true so that a device to which no one-pole check applies is accepted. Each
        // block below can only matter when its flag was set by the constructor.
        bool onePole = true;
        if (m_tnEarthed) {
            onePole = d.Pdc1TN >= m_limit;
            // A side without an associated capacity takes over the other side's flag. The change
            // reaches the caller, which reads rs.AssoUtilisee afterwards to judge the sides and to
            // fill the list entry.
            if (rs.IcuAsso == 0)
                rs.AssoUtilisee = rn.AssoUtilisee;
            // Three figures are tried in turn: the one-pole capacity, the Icn, then the smaller
            // association. With a limit of 6, a capacity of 4.5 fails but an Icn of 6 saves the
            // device.
            if (!onePole && d.Icn > 0)
                onePole = d.Icn >= m_limit;
            const double asso1P = std::min(rn.IcuAsso1P, rs.IcuAsso1P);
            if (!onePole && m_avecCoord && asso1P > 0)
                onePole = asso1P >= m_limit;
        }
        // The last chance in TN, only when both sides use their association.
        if (!onePole && m_tnAssociated && rn.AssoUtilisee && rs.AssoUtilisee)
            onePole = CapaciteAssociee(rn, rs) >= m_limit;
        if (m_sourceOnePole)
            onePole = d.Pdc1TN >= m_limit;
        bool icn = true;
        bool applies = m_icnApplies && OffersPoles(d, 1);
        // Under these standards the Icn is examined only for the fuse and single-phase cable case
        // that the first block leaves out.
        if (applies && m_tnStandard)
            applies = m_upstreamFuse && m_cableSingle;
        if (applies && m_lowVoltage) {
            // A device that gives no Icn is not compared with the bound; it is accepted only from
            // a file dated before 2020.
            if (d.Icn > 0)
                icn = d.Icn >= m_bound || IcnParAssociation(m_ctx, m_in, d, rn, rs, m_f, m_bound);
            else
                icn = FileYear(m_ctx, m_p.FicConstr) < 2020;
        }
        bool it = true;
        if (m_itOnePole)
            it = d.AptCoup1P != 2;
        return onePole && icn && it && (!m_evCharging || EvChargingAccepts(m_ctx, m_cir, d));
    }

private:
    const TChoiceContext& m_ctx;
    const TParamProt& m_p;
    const TAutoChoiceInput& m_in;
    const TRecCir& m_cir;
    const TSideFaults& m_f;
    double m_limit = 0;
    bool m_upstreamFuse = false, m_cableSingle = false, m_avecCoord = false, m_tnStandard = false;
    bool m_tnEarthed = false, m_tnAssociated = false, m_sourceOnePole = false, m_icnApplies = false;
    bool m_lowVoltage = false, m_itOnePole = false, m_evCharging = false;
    double m_bound = 0;
};

} // namespace

// First pass: fills lists.Base and returns 0 when at least one device is kept, otherwise reports
// the reasons and returns 50. It also changes the parameters: the pole list comes from the input,
// TempDiff may receive a default, and Icn follows the devices examined.
std::int32_t ChoixDisjParAssociation(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in,
                                     const TRecCir& cir, TBreakerLists& lists)
{
    // A selective residual-current device with a sensitivity but no delay gets a delay of 40, for
    // kinds 2 to 4 and codes 2 to 5 only. A delay already given is kept.
    if (p.DDRSelecRequis && p.IrDiff > 0 && p.TempDiff == 0 && p.ProtecUC >= 2 && p.ProtecUC <= 5 &&
        p.TypeProtBase >= 2 && p.TypeProtBase <= 4)
        p.TempDiff = 40;
    lists.Base.clear();
    p.ListPolPoss = in.Poles;
    // Reasons start set and are cleared as soon as a device passes the matching test. Those still
    // set at the end are the tests that stopped the whole file, and they are what the report
    // explains.
    TRaisonsRejet reasons;
    for (int r : {1, 2, 4, 5})
        reasons.set(size_t(r));
    const bool ev = IsCirType5Attr10(cir) && cir.BorneIRVE.IrveModeT4 != 1;
    if (ev)
        reasons.reset(2), reasons.reset(5);
    const bool a = p.ModeChoixProt == 1 || !ctx.Options().AutomatProt;
    TResAssoPdc resN, resS;
    InitResAssoPdc(ctx, resN, resS);
    const TSideFaults faults = FaultsOfChoice(ctx, in.IsTab, in.IkMaxkA, in.IccMonoIT);
    const int kind = p.TypeProtBase;
    // With no record the walk is skipped, Base stays empty and the function ends in the report.
    const int n = ctx.LoadBreakerFile(p.FicConstr, kind);
    if (n > 0) {
        if (!ctx.Battery()) {
            if (ctx.Marine())
                reasons.set(51);
            // The coordination tables are loaded before the walk, since VerifPdcAssociation runs
            // for the candidates inside it. On a battery neither is used.
            ChargeCoordinationDoc(ctx, in.U, p.FicConstr, QStringLiteral(".csr"), std::uint8_t(kind), p.Contenu);
            ChargeCoordinationDoc(ctx, in.U, p.FicConstr, QStringLiteral(".cor"), std::uint8_t(kind), p.Contenu);
        }
        // Every record of the file, converted for the same inputs.
        TBreakerFileWalk walk(ctx.Env, p.FicConstr, kind, p.ColIcuNom, p.ColIcuIT, p.TabOptions, p.Contenu, true,
                              p.ColIcu1TN);
        {
            // The reference lasts only until the walk is asked for another device, so the figures
            // are copied at once. They give the parameters a starting value even if no device is
            // kept.
            const TDonDisjCir& first = walk.At(1);
            p.Icn = first.Icn;
            p.Icu1TN = first.Pdc1TN;
        }
        const bool arcFault = p.ProtArcFault && IsAFDPossible(p.TypeRecept, kind);
        // What the walk tests every device against: the device-free parts of the
        // tests, worked out once (nothing in the walk changes what they read).
        const TPoleTest poleTest = PoleTestOf(ctx, p, p.IRef, HarmonicRatingCheck(p));
        const TRequiredRating required(ctx, p, false);
        const TOnePoleChecks onePole(ctx, p, in, cir, faults);
        const TPdcWalkInputs pdc = PdcWalkInputsOf(ctx, faults, p);
        // A device of the wrong rating, kind or residual-current device
        // (tests of the device alone, in any order).
        const auto refused = [&](const TDonDisjCir& d) {
            // A device must cover the required current with its derated rating and the required
            // rating with its breaking unit; the small tolerance keeps equal values from failing
            // through rounding.
            double rh = 0, ih = 0;
            required.Of(d, rh, ih);
            // When derating raises the rating, the breaking unit is raised in proportion: 100
            // becoming 110 gives 1.1, so a unit of 100 is compared as 110. A lowered rating leaves
            // it unchanged.
            const double ratio = d.Calibre < d.CalibreDec ? d.CalibreDec / d.Calibre : 1.0;
            return ih > d.CalibreDec + 1e-5 || rh > (d.CaliBlocCoupure + 1e-5) * ratio ||
                   !(kind == d.Technologie || kind == 6 || kind == 10) || !RcdAccepted(ctx, p, d);
        };
        lists.Base.reserve(std::size_t(std::min(n, kMaxBreakerCandidates)));
        // Stops at the end of the file or once the list is full, whichever comes first. The loop
        // counter can also jump forward inside the body.
        for (int i = 1; i <= n && int(lists.Base.size()) < kMaxBreakerCandidates; ++i) {
            // The pole test of a device clears reasons 3 and 4 when it fits,
            // kept or not: once both are clear, a refused device need not be
            // tested, and the kept conversions it would be among are passed
            // over without asking for each (the last one's Icn taken).
            const TDonDisjCir* passed = nullptr;
            if (!reasons.test(3) && !reasons.test(4)) {
                float icn = 0;
                bool icnSet = false;
                // The loop index moves to the first device not refused, or past `n` when there is
                // none, which ends the walk.
                i = walk.FirstNotRefused(i, n, refused, icn, icnSet, passed);
                if (icnSet)
                    p.Icn = icn;
                if (i > n)
                    break;
            }
            // Valid until the walk's next asking, none in this turn; one the
            // walk stopped at is known not refused.
            const TDonDisjCir& d = passed ? *passed : walk.At(i);
            if (d.Calibre <= 0)
                continue; // a record that could not be read (logged)
            p.Icn = d.Icn;
            // A device refused on its rating still has its poles tested while reason 3 or 4 is
            // set, because the report must tell a lack of poles from a lack of rating.
            const bool fails = !passed && refused(d);
            if (fails && !reasons.test(3) && !reasons.test(4))
                continue;
            TPoleCodes codes;
            const int poles = TestPoles(poleTest, d, codes);
            // Only a full fit clears the pole reasons. Result 2 lets the device go on but leaves
            // them set.
            if (poles == 1)
                reasons.reset(3), reasons.reset(4);
            if (poles == 0 || poles == 3 || fails)
                continue;
            // Reached only by a device with the right rating and poles, so the rating is no longer
            // what stops the choice.
            reasons.reset(2);
            // Fresh copies for each device, as the checks write their findings into them. Without
            // a backup source the second side starts as a copy of the normal one, so tests on both
            // sides do not meet an empty side.
            TResAssoPdc rn = resN, rs = faults.HasBackup ? resS : resN;
            bool okN = true, okS = true;
            if (!ctx.Battery())
                VerifPdcAssociation(ctx, pdc, reasons, okN, okS, rn, rs, d, p.IsVerifiIcu, faults, p);
            // Comes after the association check, whose results it reads and may change, and before
            // the side test that uses them.
            if (!onePole.Hold(d, rn, rs))
                continue;
            // A forced device with matching references skips the capacity and arc-fault tests
            // below, but it has had to pass the rating, pole and one-pole tests above.
            const bool forcedMatch = p.IsProtForce && FourReferencesMatch(p, d);
            if (!forcedMatch) {
                // A side fails only if the device does not hold it alone and no association is
                // used there. A device with arc-fault detection is also passed over when that
                // detection is not wanted.
                const bool sideFails = (!okN && !rn.AssoUtilisee) || (!okS && !rs.AssoUtilisee);
                if ((p.IsVerifiIcu && sideFails) || (!arcFault && d.AFD != 0))
                    continue;
            }
            // Made in its place: the device copied once, nothing cleared before.
            lists.Base.emplace_back(i, d, rn.AssoUtilisee || rs.AssoUtilisee, std::max(rn.IcuAsso, rs.IcuAsso),
                                    rn.LimSelRenf, 0.0, rn.SelRenfTrouvee || rs.SelRenfTrouvee, walk.ReferenceTexts());
        }
    }
    // One kept device is enough: reasons still set are not reported by this pass.
    if (!lists.Base.empty())
        return 0;
    const TRejectReport r = RapportRejetsDisj(ctx.RejectLog(), false, in.Automatic, p.RepereParent, reasons, 0, a,
                                              false, p.IsProtForce);
    return r.Result != 50 ? 50 : r.Result;
}

// Second pass: retains the devices of lists.Base that meet the delay and residual-current
// conditions, settles on one and copies its data into the parameters. For a new choice `position`
// is a 1-based place in lists.Retained; without one it is the device's number in the file, and the
// device is read again by its reference. When nothing is retained the chosen device is cleared and
// the result is not zero.
std::int32_t ChoixCandidatDisjAuto(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in, int& position,
                                   double& tolCCDisj, bool forcedSections, TDonDisjCir& chosen,
                                   TBreakerLists& lists, TFileFormatAsked* formats)
{
    const int kind = p.TypeProtBase;
    // The rating to cover is at least CalibreMini, except for types 8 and 9, where the reference
    // current alone counts.
    const double r = p.TypeRecept == 8 || p.TypeRecept == 9 ? p.IRef : std::max(p.CalibreMini, p.IRef);
    p.ListPolPoss = in.Poles;
    TRaisonsRejet reasons;
    // As in the first pass, these reasons are cleared by the first device that meets the
    // condition.
    reasons.set(6), reasons.set(7), reasons.set(16);
    const bool a = p.ModeChoixProt == 1 || !ctx.Options().AutomatProt;
    // Steps change the conversion of the general breakers only: the others are taken as the walk left them.
    const bool stepsMatter = kind == 1 || kind == 17;
    // `entry` is the number in the file, not a place in Base. The walk's copy is used when the
    // steps make no difference to it; otherwise, or when the device is not in the list, it is
    // converted again.
    const auto convert = [&](int entry, bool steps) {
        if (!stepsMatter || steps)
            for (const TArrayDisj& e : lists.Base)
                if (e.Index == entry)
                    return e.Don;
        return ctx.Breaker(p.FicConstr, entry, kind, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN, p.TabOptions, p.Contenu,
                           QString(), steps);
    };
    bool matched = false;
    bool cheaperPoles = false; // reason 18: cheaper devices without the exact poles
    const std::uint8_t code = ctx.Doc.FRecCan.MemProtUCCir != 0 ? ctx.Doc.FRecCan.MemProtUCCir : p.ProtecUC;
    lists.Retained.clear();
    lists.Retained.reserve(std::min(lists.Base.size(), std::size_t(kMaxBreakerCandidates)) + 1);
    if (!in.NewChoice) {
        chosen = ctx.Breaker(p.FicConstr, 0, kind, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN, p.TabOptions, p.Contenu,
                             p.RefInt, true);
        p.Icn = chosen.Icn;
        // The stored device is taken without filtering, so there is no reason to report.
        reasons.reset();
        position = ctx.Doc.FRecCan.NumPRCC;
        lists.Retained.push_back(position);
    } else {
        // The reference survives only in mode 1; in the other modes a former device must not
        // influence the new choice.
        if (p.ModeChoixProt != 1)
            p.RefInt.clear();
        position = std::max(position, 1);
        // Remembers the device that met the most conditions. If nothing is retained, what that
        // device lacked makes a better explanation than reasons gathered over the whole list.
        int bestCount = -1;
        TRaisonsRejet bestMissing;
        TDonDisjCir converted;
        for (size_t k = 0; k < lists.Base.size() && k < size_t(kMaxBreakerCandidates) &&
                           int(lists.Retained.size()) < kMaxBreakerCandidates;
             ++k) {
            // For the kinds whose conversion depends on the steps, the device is converted without
            // them into `converted`; for the others the walk's copy is read in place.
            const TDonDisjCir& d = stepsMatter ? (converted = convert(lists.Base[k].Index, false)) : lists.Base[k].Don;
            int count = 0;
            TRaisonsRejet missing;
            for (int m = 1; m <= 9; ++m)
                missing.set(size_t(m));
            // Selectivity on short circuit requires a device whose delay can reach at least 21; if
            // it is not required, this condition is met.
            const bool selOk = !p.IsCCSeleRequis || d.TempoMax_CR >= 21;
            if (selOk) {
                reasons.reset(6);
                // Reason 16 goes only when the requested delay falls in the range of a device,
                // which is stricter than the test for retaining it.
                if (DansPlageTol(d.TempoMin_CR, d.TempoMax_CR, p.TempoCC))
                    reasons.reset(16);
                missing.reset(6);
                ++count;
            }
            TRaisonsRejet detail;
            bool rcdOk = VerifDDRDisj(p.DDRSelecRequis, p.TempDiff, code, p.IrDiff, d, detail, !p.IsProtForce, true);
            // These codes do not go with a residual-current part that cannot be separated, even if
            // the general check accepted it.
            if ((code == 1 || code == 6 || code == 7) && d.DDR_Non_Sep)
                rcdOk = false;
            if (rcdOk) {
                missing.reset(7), missing.reset(8), missing.reset(9);
                ++count;
                reasons.reset(7);
            } else if (detail.none()) {
                // A failure that gives no detail is not put down to the residual-current device.
                reasons.reset(7);
            }
            // A device without an inseparable residual-current part is retained whatever the check
            // said. By then the check has already served for the count and the reasons.
            if (!d.DDR_Non_Sep)
                rcdOk = true;
            const bool refs = p.IsProtForce && FourReferencesMatch(p, d);
            // Retained holds 1-based places in Base, hence the + 1. A forced device with matching
            // references is retained even when it fails the conditions.
            if (refs || (selOk && rcdOk))
                lists.Retained.push_back(int(k) + 1);
            if (count > bestCount)
                bestCount = count, bestMissing = missing;
            if (refs) {
                matched = true;
                position = int(lists.Retained.size());
                // In mode 0 the forced device settles the matter. In the other modes the loop goes
                // on, so that the list also holds the devices after it.
                if (p.ModeChoixProt == 0)
                    break;
            }
        }
        if (lists.Retained.empty()) {
            position = 1;
            // The best device's shortcomings are used only when no general reason is left, and
            // reason 19 only when those are empty as well, so the report always has something to
            // say.
            if (reasons.none() && bestCount > 0)
                reasons = bestMissing;
            if (reasons.none())
                reasons.set(19);
        }
    }
    // The device at a position of the retained list (without a new choice,
    // the position is the device's number in its file): the walk's own
    // conversion when it serves, else `scratch` converted afresh. Valid until
    // `scratch` is used again.
    const auto deviceAt = [&](int pos, bool steps, TDonDisjCir& scratch) -> const TDonDisjCir& {
        if (pos >= 1 && pos <= int(lists.Retained.size()) && in.NewChoice) {
            // Two steps back to the device: with Retained holding 1 and 4, position 2 gives 4,
            // which is Base[3].
            const TArrayDisj& e = lists.Base[size_t(lists.Retained[size_t(pos - 1)] - 1)];
            if (!stepsMatter || steps)
                return e.Don;
            scratch = ctx.Breaker(p.FicConstr, e.Index, kind, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN, p.TabOptions,
                                  p.Contenu, QString(), steps);
            return scratch;
        }
        scratch = convert(pos, steps);
        return scratch;
    };
    TDonDisjCir scratch;
    const bool found = !lists.Retained.empty();
    double rh = 0, ih = 0;
    // The search for a position applies to a new choice only, and not when a forced device has
    // already fixed it.
    if (found && in.NewChoice && !matched) {
        const TDonDisjCir& d0 = deviceAt(position, true, scratch);
        // Required figures for the device at the starting position; the searches and the
        // oversizing test below use them until the final device is known.
        CalibreRequisHarmoniques(ctx, p, rh, ih, d0, true);
        // The first retained device whose derated rating covers the reference current.
        int first = 0, arc = 0;
        for (int pos = 1; pos <= int(lists.Retained.size()); ++pos) {
            const TDonDisjCir& d = deviceAt(pos, false, scratch);
            // The search stops at the first device that covers the current, so the order of the
            // file decides between several that fit. With arc-fault protection it continues until
            // a device with that detection is found too.
            if (first == 0 && d.CalibreDec >= r - 1e-6)
                first = pos;
            if (p.ProtArcFault && arc == 0 && (d.AFD == 1 || d.AFD == 2) && d.CalibreDec >= r - 1e-6)
                arc = pos;
            if (first && (!p.ProtArcFault || arc))
                break;
        }
        // A device with arc-fault detection is preferred even if a plain one comes earlier.
        if (arc)
            position = arc;
        else if (first)
            position = first;
        // The search starts at the position already reached, so the rating gained above is not
        // lost. If no device from there on accepts the residual-current request, the code falls
        // back to 1 and the position stays.
        if (p.ProtecUC >= 2 && p.ProtecUC <= 5) {
            int rcdPos = 0;
            for (int pos = position; pos <= int(lists.Retained.size()) && !rcdPos; ++pos) {
                TRaisonsRejet detail;
                if (VerifDDRDisj(p.DDRSelecRequis, p.TempDiff, p.ProtecUC, p.IrDiff, deviceAt(pos, false, scratch),
                                 detail, !p.IsProtForce, true))
                    rcdPos = pos;
            }
            if (rcdPos)
                position = rcdPos;
            else
                p.ProtecUC = 1;
        }
        // The residual-current search may have moved to a device without arc-fault detection; in
        // that case the searches below no longer insist on it.
        bool arcSearch = p.ProtArcFault && arc != 0;
        if (arcSearch) {
            const TDonDisjCir& d = deviceAt(position, true, scratch);
            arcSearch = d.AFD == 1 || d.AFD == 2;
        }
        // The first candidate from the position whose poles and capacity fit
        // and whose residual-current device does: with any allowed
        // arrangement (P1), with the exact one (P2).
        const auto premierPdc = [&](double current, bool exact, bool halfNeutral) {
            // Positions start at 1, so 0 means that nothing was found. That is also the answer
            // when the smallest rating allowed exceeds the current asked for.
            if (p.CalibreMini > current)
                return 0;
            for (int pos = std::max(position, 1); pos <= int(lists.Retained.size()); ++pos) {
                const TDonDisjCir& d = deviceAt(pos, false, scratch);
                if (arcSearch && !(d.AFD == 1 || d.AFD == 2))
                    continue;
                TPoleCodes codes;
                // Results 1 and 2 both count as a fit here. The current passed is the reference
                // current less 0.01.
                const int t = TestPolesPdc(ctx, p, d, p.IRef - 0.01, false, codes, exact, halfNeutral);
                TRaisonsRejet detail;
                if ((t == 1 || t == 2) &&
                    VerifDDRDisj(p.DDRSelecRequis, p.TempDiff, p.ProtecUC, p.IrDiff, d, detail, !p.IsProtForce, true))
                    return pos;
            }
            return 0;
        };
        // p1 accepts any allowed arrangement but not a half neutral alone; p2 wants the exact
        // arrangement. Both start from the same position.
        const int p1 = premierPdc(ih, false, true);
        int p2 = premierPdc(ih, true, false);
        // The exact arrangement is found only further along than another acceptable one, which is
        // worth telling the user. Tested before p2 is searched again below.
        if (!forcedSections && !a && p2 > p1) {
            reasons.set(18);
            cheaperPoles = true;
        }
        // When the exact arrangement lies further on, that device is examined first, as insisting
        // on it may lead to a much larger breaker.
        if (position < p2) {
            const TDonDisjCir& d2 = deviceAt(p2, true, scratch);
            if (arcSearch)
                arcSearch = d2.AFD == 1 || d2.AFD == 2;
            // The device is too large when both its ratings exceed one and a half times the
            // required one and are above 10: for 40 the threshold is 60, so 63 is too large. The
            // search is then repeated without requiring the exact arrangement.
            if (!p.IsProtForce && !a && position >= 1 && 1.5 * rh < d2.CaliBlocCoupure && 1.5 * rh < d2.Calibre &&
                d2.CaliBlocCoupure > 10 && ih >= p.CalibreMini && d2.Calibre > 10)
                p2 = premierPdc(ih, false, false);
        }
        // If the search found nothing, the position reached by rating is kept.
        if (p2 >= 1)
            position = p2;
    }
    // Ends before the parameters receive any device data, so `position` and the returned code must
    // not be read as a device found.
    if (!found) {
        // Nothing retained: the parameters keep what they were given.
        const TRejectReport rep = RapportRejetsDisj(ctx.RejectLog(), false, in.Automatic && ctx.Options().AutomatProt,
                                                    p.RepereParent, reasons, 0, a, false, p.IsProtForce);
        p.IsDDRSepare = reasons.test(7) || reasons.test(8) || reasons.test(9);
        chosen = TDonDisjCir{};
        return rep.Result == 0 ? 50 : rep.Result;
    }
    // Mode 2 is kept; the others become 0 once a device has been settled, so later tests on the
    // mode see this new value.
    if (p.ModeChoixProt != 2)
        p.ModeChoixProt = 0;
    // The searches read the devices without their steps; the chosen one is now taken with them,
    // since its setting ranges are used below.
    if (in.NewChoice)
        chosen = deviceAt(position, true, scratch);
    p.Icu1TN = chosen.Pdc1TN;
    // Worked out again, because the first figures belonged to the device at the starting position.
    CalibreRequisHarmoniques(ctx, p, rh, ih, chosen, true);
    int polesPos = 0;
    if (in.NewChoice && ctx.AmontN && ctx.AmontN->FData.IsDDRImmediatA && !(p.ProtecUC >= 2 && p.ProtecUC <= 5) &&
        !p.IsProtForce && !(p.ModeChoixProt >= 1 && p.ModeChoixProt <= 3) &&
        (p.Contenu == TContenu::tc3PNT || p.Contenu == TContenu::tc3PN || p.Contenu == TContenu::tcPNT ||
         p.Contenu == TContenu::tcPN)) {
        // Under an instantaneous RCD upstream in the same distribution: the
        // first candidate offering the arrangement that breaks the neutral.
        const std::uint8_t wantedCode = SingleBreakingContent(p.Contenu) ? 2 : 4;
        // The arrangement can be imposed only if it is among those allowed for this choice.
        bool listed = false;
        for (int i = 1; i <= 8; ++i)
            listed = listed || p.ListPolPoss.at(i) == wantedCode;
        if (listed) {
            // A copy carries the wanted code through the search, so that the real parameters stay
            // as they are if no device offers it.
            TParamProt q = p;
            q.PolesDec = wantedCode;
            int firstPassed = 0;
            for (int pos = 1; pos <= int(lists.Retained.size()) && polesPos == 0; ++pos) {
                const TDonDisjCir& d = deviceAt(pos, false, scratch);
                TPoleCodes codes;
                const int t = TestPolesPdc(ctx, q, d, q.IRef - 0.01, false, codes);
                if (t != 1 && t != 2)
                    continue;
                // A device that offers the arrangement but lies under the smallest rating is
                // remembered, and used only if no larger one is found.
                if (firstPassed == 0)
                    firstPassed = pos;
                if (d.CalibreDec >= p.CalibreMini - 1e-6)
                    polesPos = pos;
            }
            if (polesPos == 0)
                polesPos = firstPassed;
            if (polesPos > 0) {
                p.PolesDec = wantedCode;
                position = polesPos;
                // The device changes here, so what was derived from the former one is worked out
                // again.
                chosen = deviceAt(position, true, scratch);
                p.Icu1TN = chosen.Pdc1TN;
                CalibreRequisHarmoniques(ctx, p, rh, ih, chosen, true);
            }
        }
    }
    // Skipped when the search above has just set the pole code. Otherwise the code is aligned with
    // what the chosen device really offers.
    if (polesPos == 0) {
        TPoleCodes codes;
        TestPolesPdc(ctx, p, chosen, p.IRef - 0.01, false, codes);
        if (codes.any() && !codes.test(p.PolesDec)) {
            // Code 1 is first replaced by 2; only if the device does not offer that either is
            // another code looked for.
            if (p.PolesDec == 1)
                p.PolesDec = 2;
            if (!codes.test(p.PolesDec)) {
                // The arrangements kept are turned into bits, bit c for code c. If
                // CodeRejetPrincipal finds no main one among them, the lowest is taken: 5 and 12
                // give 5.
                std::uint32_t flags = 0;
                for (std::size_t c = 0; c < 32; ++c)
                    if (codes.test(c))
                        flags |= 1u << c;
                std::size_t lowest = 0;
                while (!codes.test(lowest))
                    ++lowest;
                const int principal = CodeRejetPrincipal(flags);
                p.PolesDec = std::uint8_t(principal ? principal : int(lowest));
            }
        }
    }
    // A forced device keeps the user's settings as far as its ranges allow, so they are adjusted
    // here instead of being replaced.
    if (p.IsProtForce && p.ModeChoixProt != 2) {
        double lo = chosen.IrmgMin, hi = chosen.IrmgMax;
        p.IrCC = AjusteReglageLR(kind, lo, hi, false, false, {}, chosen.Calibre, chosen.ReglInIr, p.InSurch, p.IrCC, {});
        // Without an instantaneous maximum the setting is zero. A value already given is held
        // between the larger of IrCC and the device's minimum, and its maximum: 400 becomes 500
        // when IrCC is 500, the minimum 300 and the maximum 1000. Otherwise the maximum is taken.
        if (!(chosen.IInstMax > 0))
            p.IInstantane = 0;
        else if (p.IInstantane > 0.01)
            p.IInstantane = std::clamp(p.IInstantane, std::max(p.IrCC, double(chosen.IInstMin)), double(chosen.IInstMax));
        else
            p.IInstantane = chosen.IInstMax;
    }
    p.RefInt = chosen.RefInterne.text().trimmed();
    // The same oversizing test as in the search, now on the final device. It only logs a warning;
    // the choice stands.
    if (!p.IsProtForce && !a && position >= 1 && 1.5 * rh < chosen.CaliBlocCoupure && 1.5 * rh < chosen.Calibre &&
        chosen.CaliBlocCoupure > 10 && ih >= p.CalibreMini && chosen.Calibre > 10)
        ctx.Log(p.RepereParent,
                platform::Format(QStringLiteral("Un ou plusieurs paramètres ont conduit au surcalibrage de la "
                                                "protection (%fA) par rapport à l'intensité du circuit (%fA)."),
                                 {chosen.CalibreDec, r}),
                mtWarning);
    bool report = in.Automatic && ctx.Options().AutomatProt;
    // Outside the automatic choice the user is told as well, unless the forced device was found
    // again.
    if (a && !matched)
        report = true;
    p.ProtArcFaultType = chosen.AFD;
    if (in.IsTab && p.ProtArcFault && !(chosen.AFD == 1 || chosen.AFD == 2))
        reasons.set(52);
    // A residual-current reason still set means that the protection comes from a separate device.
    // This has to be known before the delay and sensitivity are worked out below, as both
    // calculations read it.
    p.IsDDRSepare = reasons.test(7) || reasons.test(8) || reasons.test(9);
    const TRejectReport rep = RapportRejetsDisj(ctx.RejectLog(), false, report, p.RepereParent, reasons,
                                                std::int32_t(lists.Retained.size()), a && !matched, cheaperPoles,
                                                p.IsProtForce);
    std::int32_t result = rep.Result;
    tolCCDisj = GetCoefTolMagEx(ctx.Norme(), chosen.Tolerance_CC, chosen.Technologie);
    p.CalBlocCoupure = std::nearbyint(chosen.CaliBlocCoupure);
    p.CalibreDeclasse = p.InNominalDeclasse = float(chosen.CalibreDec);
    // The caller may supply an object that has already asked for this file's format; without one
    // it is asked for here.
    const std::int32_t format = formats ? formats->Of(ctx.Files, p.FicConstr, kind, p.ModeChoixProt)
                                        : GetFormatFicConst(ctx.Files, p.FicConstr, kind, p.ModeChoixProt);
    const bool formatOne = format == 1;
    // With no upstream device its delay counts as zero.
    const std::int32_t tempoA = ctx.AmontN ? ctx.AmontN->FTempoA : 0;
    p.TempoCC = TempoSelective(tempoA, p.IsProtForce, p.IsCCSeleRequis, p.TempoCC, chosen.TempoMin_CR,
                               chosen.TempoMax_CR, formatOne, false);
    p.TypeMagnet = chosen.TypeDecl;
    // Technology 17 is recorded as 7 in the parameters.
    p.Techno = chosen.Technologie == 17 ? 7 : chosen.Technologie;
    p.Declencheur = chosen.Declencheur;
    p.Differentiel = chosen.IrDiff_Max != 0;
    p.BlocLimiteur = chosen.IsBlocLimiteur;
    // The two ends are put in order first, because std::clamp requires its low bound not to exceed
    // the high one. A zero setting means none was given and takes the device's maximum.
    p.TLongRetard = p.TLongRetard != 0 ? std::clamp(p.TLongRetard, std::min(chosen.TLRMin, chosen.TLRMax),
                                                    std::max(chosen.TLRMin, chosen.TLRMax))
                                       : chosen.TLRMax;
    p.PdF = chosen.PdF;
    if (p.ProtecUC >= 2 && p.ProtecUC <= 5) {
        // Default upstream data for the case without an upstream device. It must live as long as
        // `up`, which may refer to it.
        const TDonAmont none;
        const TDonAmont& up = ctx.AmontN ? ctx.AmontN->FData : none;
        p.TempDiff = TempoSelective(up.TpDiffA, p.IsProtForce, p.DDRSelecRequis, p.TempDiff, chosen.TempoDiff_Min,
                                    chosen.TempoDiff_Max, formatOne, p.IsDDRSepare);
        p.IrDiff = IrDiffRegle(p.ProtecUC, p.IsProtForce, p.IsDDRSepare, up.IrDiffA, p.IrDiff, chosen.IrDiff_Min,
                               chosen.IrDiff_Max);
    }
    if (ctx.Options().AutomatProt && report && ctx.Marine() && chosen.PdF == 0)
        ctx.Log(p.RepereParent, QStringLiteral("Le pouvoir de fermeture du disjoncteur n'a pas pu être vérifié."),
                mtWarning);
    // A forced device counts as found only if its four references matched during this pass;
    // settling on another one is an error, not a replacement.
    if (p.IsProtForce && result == 0 && !matched) {
        ctx.Log(p.RepereParent, QStringLiteral("Le disjoncteur forcé ne répond plus aux conditions requises."),
                mtError);
        ctx.Doc.FRecCan.IErrDon = 51;
        result = 50;
    }
    // Only a result of 0 records the Icn. Otherwise the parameters keep the one they had before.
    if (result == 0)
        p.Icn = chosen.Icn;
    (void)forcedSections;
    return result;
}

std::int32_t VerifAssociationDisj(TChoiceContext& ctx, const TAutoChoiceInput& in, TRecCir& cir, TRecTab& tab,
                                  TParamProt& p, int& position, double& tolCCDisj, TBreakerLists& lists)
{
    // Without a file nothing is searched, and neither the circuit nor the board is written.
    if (p.FicConstr.trimmed().isEmpty())
        return 50;
    // A device picked by model may have become too small once harmonics raise the current. It is
    // read again by its reference and compared with the raised figures: a current of 100 and a
    // factor of 1.2 ask for 120. If it falls short, the choice returns to mode 0 and the first
    // allowed arrangement.
    if (p.TypeHarmon >= 3 && p.ModeChoixProt == 1) {
        const double k = ctx.Doc.FRecCan.KHarmo;
        const bool harmonicPoles = p.PolesDec == 1 || p.PolesDec == 2 || p.PolesDec == 4 || p.PolesDec == 5;
        const double required = harmonicPoles ? p.IRef * k : p.IRef;
        const TDonDisjCir d = ctx.Breaker(p.FicConstr, 0, p.TypeProtBase, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN,
                                          p.TabOptions, p.Contenu, p.RefInt, false);
        const bool ratingPoles = p.PolesDec == 1 || p.PolesDec == 2 || p.PolesDec == 4 || p.PolesDec == 6;
        // A rating of zero means the device could not be read, and then the mode is left alone.
        if (d.Calibre > 0 && ((ratingPoles && d.Calibre < p.IRef * k) || d.CaliBlocCoupure < required)) {
            p.ModeChoixProt = 0;
            EcritParamProt(in.IsTab, in.Normal, cir, tab, p);
            p.PolesDec = in.Poles.at(1);
        }
    }
    position = 0;
    const bool forcedSections = !in.IsTab && cir.DataForc.SPHForce && cir.DataForc.SNForce;
    // The candidate pass asks for the file's format again.
    TFileFormatAsked formats;
    p.FormatDisj = std::uint8_t(formats.Of(ctx.Files, p.FicConstr, p.TypeProtBase, p.ModeChoixProt));
    std::int32_t result = 0;
    // When the first pass keeps nothing the second is not run, and the parameters are not written
    // back.
    if (in.NewChoice && ChoixDisjParAssociation(ctx, p, in, cir, lists) == 50)
        return 50;
    TDonDisjCir chosen{};
    result = ChoixCandidatDisjAuto(ctx, p, in, position, tolCCDisj, forcedSections, chosen, lists, &formats);
    // The first pass lets through a device without Icn from a file dated before 2020. This message
    // asks the user to check by hand what could not be compared there.
    if (result != 50 && ctx.SchemaA() == 3 && !chosen.RefInterne.text().trimmed().isEmpty() &&
        SingleBreakingContent(p.Contenu) && chosen.AptCoup1P == 0 && p.PolesDec == 1 && chosen.Icn == 0 &&
        FileYear(ctx, p.FicConstr) < 2020 && p.IsVerifiIcu)
        ctx.Log(p.RepereParent,
                QStringLiteral("%1 Vérifier l'association dans la table %2V du constructeur.\rSi l'association n'est "
                               "pas assurée, choisir un autre disjoncteur et recalculer.")
                    .arg(QStringLiteral("L'Icn du disjoncteur sur 1 pôle pour Ief max n'est pas assuré."))
                    .arg(int(GetTensionNormalisee(std::sqrt(3.0) * in.U))),
                mtError);
    // Written whatever the second pass returned, so the circuit or board reflects the parameters
    // even after a failure.
    EcritParamProt(in.IsTab, in.Normal, cir, tab, p);
    return result;
}

TBreakerListService& BreakerChoiceListService()
{
    // Returned by reference so that the application can install its service here; until it does,
    // the service is empty and no list is shown.
    static TBreakerListService service;
    return service;
}

TParamDlg ParamDlgDepuisParamProt(const TChoiceContext& ctx, const TParamProt& p, bool isTab, int row)
{
    TParamDlg d;
    // The origin and the reference are cut to 25 characters; the other texts go through whole.
    d.RepereOrigine = p.RepereParent.left(25);
    d.RefInterne = p.RefInt.left(25);
    d.FichConstruct = p.FicConstr;
    d.TypeProt = p.TypeProtBase;
    d.Calibre = p.CalCC;
    d.RefCoup = p.RefC;
    d.RefDec = p.RefD;
    d.RefDDR = p.RefR;
    d.ColIcuNom = p.ColIcuNom;
    d.ColIcuIT = p.ColIcuIT;
    d.ColIcu1TN = p.ColIcu1TN;
    d.PoleDisCir = p.PolesDec;
    d.ProtUCCir = p.ProtecUC;
    d.Contenu = p.Contenu;
    d.ModeChoix = p.ModeChoixProt;
    d.ProtForcee = p.IsProtForce;
    d.AutomatProt = ctx.Options().AutomatProt;
    d.InSurch = p.InSurch;
    d.TypeHarmoniq = p.TypeHarmon;
    d.IRef = p.IRef;
    d.IsDDRSepare = p.IsDDRSepare;
    d.CalibreDeclasse = p.CalibreDeclasse;
    d.IfMaxi = ctx.Doc.FRecCan.IfMaxAmont;
    d.OptionsDist = p.TabOptions;
    d.RegNe = ctx.SchemaA();
    d.TypeAff = 1;
    // Rows count from 1, so a row of zero or less selects the first.
    d.NumChoisDis = std::max(row, 1);
    (void)isTab;
    return d;
}

TAutoChoiceOutput ChoixDisjoncteurAvecListe(TChoiceContext& ctx, TParamProt& p, const TAutoChoiceInput& in, TRecCir& cir,
                                       TRecTab& tab, std::uint32_t& rejects)
{
    TAutoChoiceOutput out;
    // The choice replaces the pole list in the parameters, so the incoming list and options are
    // saved here and put back afterwards.
    const TChampPoles poles = p.ListPolPoss;
    const TTabOptions options = p.TabOptions;
    // The device the choice looks for (the previous or forced one) and its mode.
    const TParamProt before = p;
    // Must stay alive to the end of the function: `lists` and, further down, `entry` refer to what
    // it holds.
    TListsLease lease;
    TBreakerLists& lists = lease.Lists();
    int position = 0;
    double tol = 1;
    const std::int32_t result = VerifAssociationDisj(ctx, in, cir, tab, p, position, tol, lists);
    // The chosen device's data as the walk left them, then the saved inputs back.
    const TParamProt chosenP = p;
    p.ListPolPoss = poles;
    p.TabOptions = options;
    // Result 16 is tolerated, as only the requested delay was not met. Any other non-zero result
    // records error 11, in the document and as bit 11 of `rejects`, and returns an output without
    // a device.
    if (result != 0 && result != 16) {
        ctx.Doc.FRecCan.IErrDon = 11;
        rejects |= 1u << 11;
        return out;
    }
    // The list, when the user chooses.
    const TBreakerListService& service = BreakerChoiceListService();
    const TMainWindowServices* main = MainWindowServices();
    // The list appears only when the automatic option is off, the call allows it, a service is
    // installed and the main window is not comparing.
    const bool listShown = !ctx.Options().AutomatProt && in.Automatic && service && !(main && main->IsModeCompare());
    // The possible breakers in the candidate tables (their texts for the list); the previous device's row.
    const int previousRow = StockeLignesCandidats(ctx, before, lists, listShown);
    // Counted after StockeLignesCandidats has filled the tables. It is the upper bound for any row
    // the user may pick.
    const int rows = int(ctx.Doc.FRecCan.NumDisPossible.size());
    // The row the candidate pass settled on; a device chosen by model keeps its row.
    int row = std::max(position, 1);
    // Looks at the mode as it was before the choice, because the second pass has changed it in the
    // parameters since.
    const bool byModel = before.ModeChoixProt == 1 && previousRow > 0;
    if (byModel)
        row = previousRow;
    std::optional<TParamDlg> taken;
    if (listShown && rows > 0) {
        TBreakerListRequest request;
        request.Poles = poles;
        request.IsTab = in.IsTab;
        request.IsSecours = in.IsTab && !in.Normal;
        request.Cir = &cir;
        // The list opens on the device found, but with the mode and the forced flag the user had,
        // not those the choice left behind.
        TParamProt proposed = chosenP;
        proposed.RefInt = row <= rows ? ctx.Doc.FRecCan.RefIntDisPossible[size_t(row - 1)] : proposed.RefInt;
        proposed.ModeChoixProt = before.ModeChoixProt;
        proposed.IsProtForce = before.IsProtForce;
        request.Params = ParamDlgDepuisParamProt(ctx, proposed, in.IsTab, row);
        bool selected = false;
        // The selection counts only if the service succeeds, reports one and gives a row that
        // exists. Otherwise the row found automatically stays in force.
        if (service(ctx.Doc, request, selected) && selected && request.Params.NumChoisDis >= 1 &&
            request.Params.NumChoisDis <= rows) {
            taken = request.Params;
            row = request.Params.NumChoisDis;
        }
    }
    // Keeps the double indexing below inside the retained list; beyond it the output is returned
    // without a device.
    if (row > std::min(int(lists.Retained.size()), rows))
        return out;
    const TArrayDisj& entry = lists.Base[size_t(lists.Retained[size_t(row - 1)] - 1)];
    // Converted again with the saved options, as the row may be another one than the second pass
    // settled on.
    const TDonDisjCir d = ctx.Breaker(p.FicConstr, entry.Index, p.TypeProtBase, p.ColIcuNom, p.ColIcuIT,
                                      p.ColIcu1TN, p.TabOptions, p.Contenu);
    // Starts again from the result of the choice; the device's own data is then written over it,
    // so a row picked by the user does not keep figures of the automatic one.
    p = chosenP;
    p.ListPolPoss = poles;
    p.TabOptions = options;
    if (taken) {
        // With a selection the residual-current code, the mode, the forced flag and, in mode 1
        // without the automatic option or when forced, the pole code come from the list.
        p.ProtecUC = taken->ProtUCCir;
        p.ModeChoixProt = taken->ModeChoix;
        p.IsProtForce = taken->ProtForcee;
        p.IsDDRSepare = taken->IsDDRSepare;
        if (p.ModeChoixProt == 1 && (!ctx.Options().AutomatProt || p.IsProtForce))
            p.PolesDec = taken->PoleDisCir;
    } else if (byModel) {
        // The second pass set the mode to 0; a device chosen by model must keep mode 1 to be
        // looked for again next time.
        p.ModeChoixProt = 1;
    } else if (p.ModeChoixProt == 3) {
        p.ModeChoixProt = 0;
    }
    p.Icn = d.Icn;
    p.RefInt = d.RefInterne.text().trimmed();
    p.RefC = d.RefCoupure.text().trimmed();
    p.RefD = d.RefDecl.text().trimmed();
    p.RefR = d.RefDR.text().trimmed();
    p.CalCC = d.Calibre;
    p.CalBlocCoupure = d.CaliBlocCoupure;
    p.CalibreDeclasse = p.InNominalDeclasse = float(d.CalibreDec);
    p.IcuNom = d.PdcNom;
    // QuelIkMax tells which fault current governs: for 0, 2 and 3 the nominal breaking capacity is
    // checked, for other values PdcNomUo.
    const int q = ctx.Doc.FRecCan.GIkIcuIcmN.QuelIkMax;
    p.IcuNomVerifIcu = q != 0 && q != 2 && q != 3 ? d.PdcNomUo : d.PdcNom;
    p.PdF = d.PdF;
    p.IcuIT = d.PdcIT;
    p.BlocLimiteur = d.IsBlocLimiteur;
    p.TLongRetard = p.TLongRetard != 0 ? std::clamp(p.TLongRetard, std::min(d.TLRMin, d.TLRMax), std::max(d.TLRMin, d.TLRMax))
                                       : d.TLRMax;
    if (ctx.Battery())
        ctx.Log(p.RepereParent, QStringLiteral(" Courant continu: Vérifier le pouvoir de coupure (Icu)."),
                mtInformation);
    // Left at its default when there is no association. The figure below falls back on the same
    // capacity if the entry has none of its own.
    if (entry.IcuAssDis > 0)
        out.PCAssocie = entry.IcuAssDis;
    out.IcuAsso400V = entry.IcuAssSqrt3Dis > 0 ? entry.IcuAssSqrt3Dis : entry.IcuAssDis;
    ctx.Doc.FRecCan.LimFilSelRenfCir = entry.LimFilSelRenforcee;
    ctx.Doc.FRecCan.WithCoordSelRenf = entry.IsCoordSelRenf;
    p.SelRenf = entry.LimFilSelRenforcee > 0 ? 1 : 0;
    // Filled only behind a fuse, or behind a coordinated fuse when the option allows it: 1 when an
    // association is used for the device, 2 when not.
    if (ctx.AmontN && (IsFuseKind(ctx.AmontN->FData.ProtA) ||
                       (IsFuseKind(ctx.AmontN->FData.ProtCoorA) && ctx.Options().FiliationFus)))
        out.Filiation = entry.IsCoordDisPossible ? 1 : 2;
    // The settings from the device.
    const int kind = p.TypeProtBase;
    // The thermal setting follows the current for this option and these load types; otherwise it
    // takes the derated rating or the value fixed for the kind.
    const bool byCurrent = ctx.Doc.FOptCalc.OptCalc.ReglageTh == 1 || p.TypeRecept == 1 || p.TypeRecept == 7 ||
                           p.TypeRecept == 9;
    if (kind == 1 || kind == 5 || kind == 17) {
        // The current is held within the device's range: with a range of 64 to 160, 87 stays 87
        // and 50 becomes 64.
        p.InSurch = byCurrent ? std::clamp(p.IRef, std::min(d.IrThMin, d.CalibreDec), std::max(d.IrThMin, d.CalibreDec))
                              : d.CalibreDec;
        // Must follow InSurch, which it uses. When ReglInIr is 2 the magnetic minimum is scaled
        // with the thermal setting: 800 at 160 becomes 400 at 80.
        p.IrCC = d.ReglInIr == 2 && d.CalibreDec > 0 ? d.IrmgMin * p.InSurch / d.CalibreDec : d.IrmgMin;
        p.IInstantane = d.IInstMax;
    } else if (kind >= 2 && kind <= 4) {
        // For kinds 2 to 4 the magnetic setting is the device's maximum, and the instantaneous one
        // is left as it was.
        p.IrCC = d.IrmgMax;
        p.InSurch = byCurrent ? d.IrThMin : d.CalibreDec;
    } else if (kind == 6 || kind == 10) {
        p.IrCC = d.IrmgMin;
        p.IInstantane = d.IInstMax;
        p.InSurch = p.IRef;
    }
    // Comes after the branches above, which would otherwise overwrite it: with pole code 4 the
    // setting must cover at least the current raised by the harmonic factor.
    if (p.TypeHarmon > 2 && p.PolesDec == 4)
        p.InSurch = std::max(p.InSurch, p.IRef * ctx.Doc.FRecCan.KHarmo);
    // The number in the file is kept in the document; ChoixCandidatDisjAuto reads it back when it
    // is called without a new choice.
    ctx.Doc.FRecCan.NumPRCC = entry.Index;
    ctx.Doc.FRecCan.NumPRSur = entry.Index;
    out.Entry = entry.Index;
    // Taken after the harmonic correction, so the caller receives the final setting.
    out.InSurchFound = p.InSurch;
    out.TolCCDisj = tol;
    return out;
}

} // namespace fer

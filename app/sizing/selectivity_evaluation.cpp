/*
 * Rates one circuit's protection against the protection in doc.Amont() and writes codes, a short
 * text, a limit current and a length into the circuit record. EvalueSelectiviteCir drives the
 * work: fault currents first, then the early exits, then logic selectivity, coordination tables or
 * time-current curves, and last TexteSelectiviteCir, which turns the codes into the text. The
 * steps pass their findings on through TypeSelCC, SelTherm and LimSelect of the record and through
 * flags of doc.FRecCan, so their order matters. LimSelect is in amperes, while the IkLim fields
 * and the chart limits are in kA.
 */
#include "helpers/protection_kinds.h"
#include "sizing/selectivity_evaluation.h"

#include "calcrules/impedances.h"
#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "curves/circuit_chart.h"
#include "curves/logic_selectivity.h"
#include "curves/orvo_chart.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "helpers/msg_dlg_type.h"
#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "sizing/curve_limits_memo.h"
#include "sizing/selectivity_data.h"
#include "sizing/selectivity_tables.h"
#include "sizing/two_decimals.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

bool CodeDDR(int uc) { return uc >= 2 && uc <= 5; }

// The text is cut at 12 characters; a limit such as "I<100.00kA+" takes 11 and still fits.
void SetTexte(TRecCir& rec, const QString& s) { rec.DataResult.Selectivite.setText(s.left(12)); }

// "Normal", "Secours" or a blank for a circuit without backup upstream.
QString Cote(const TProjectDocument& doc, const TRecCir& rec)
{
    if (doc.AmontS() == nullptr)
        return QStringLiteral(" ");
    return rec.DataSais.ModeCir == 3 ? QStringLiteral("Secours") : QStringLiteral("Normal");
}

// Fault kind for LongueurSelective, from the conductors of the cable: 1 takes the Ik1 or If
// currents, 2 to 4 the three-phase maxima, and 4 also multiplies the upstream current by √3. A
// content outside the list counts as 3.
int TypeDefaut(const TRecCir& rec)
{
    using C = TContenu;
    switch (rec.DataSais.CabContenu) {
    case C::tcPNT:
    case C::tcPN:
        return 1;
    case C::tc2P:
    case C::tc2PT:
        return 2;
    case C::tc3PT:
    case C::tc3P:
        return rec.DataSais.TypRecepteur == 3 ? 4 : 3;
    default:
        return 3;
    }
}

// The warning of a short-circuit failure for the side (Cote), from the texts
// as they stand.
QString MessageC81(const TProjectDocument& doc, const TRecCir& rec)
{
    if (doc.AmontS() == nullptr)
        return QStringLiteral("Sélectivité sur court-circuit nulle avec l'amont   (C81)");
    return rec.DataSais.ModeCir == 3 ? QStringLiteral("Sélectivité sur court-circuit nulle avec l'amont Secours (C81)")
                                     : QStringLiteral("Sélectivité sur court-circuit nulle avec l'amont Normal (C81)");
}

// Short-circuit failure: not selective, reported for the side.
void EchecCC(TProjectDocument& doc, TRecCir& rec, bool rapport)
{
    // The text and the code are set even when rapport is false; just the warning depends on it.
    // LimSelect keeps its value.
    SetTexte(rec, QStringLiteral("0"));
    rec.CirConformite.TypeSelCC = 2;
    if (rapport)
        doc.Warning(rec.DataSais.RepCir.text(), MessageC81(doc, rec), 281, mtWarning);
}

// Null when the document has no upstream record, so the result is tested before it is read.
const TDonAmont* Amont(const TProjectDocument& doc)
{
    const TCAmont* a = doc.Amont();
    return a ? &a->FData : nullptr;
}

// The curve part: what the chart answers, read into the circuit's codes.
void SelectiviteParCourbes(TProjectDocument& doc, TRecCir& rec, bool besoin, double& limiteTh, TLimitesCourbes& l)
{
    if (!besoin)
        return;
    // Two fuses under the same voltage: by their ratings.
    const TDonAmont* a = Amont(doc);
    const auto fusibleCourbes = [](int b) { return (b >= 7 && b <= 9) || b == 16; };
    if (a != nullptr && fusibleCourbes(rec.DataSais.ProtBase) && fusibleCourbes(a->ProtA) &&
        std::fabs(a->KUA - 1) < 1e-6) {
        // The ratings answer instead of the chart. l keeps Lues false, so the time-delay test of
        // EvalueSelectiviteCir cannot apply to this pair.
        SelectiviteFusibles(doc, rec);
        return;
    }
    // An empty reader gives the default limits, whose Lues is false, and the pair then ends as not
    // determined.
    l = LecteurCourbesSelectivite() ? LecteurCourbesSelectivite()(doc, rec) : TLimitesCourbes{};
    rec.CtrlX1.LimSelect = 0;
    if (!l.Lues) {
        // No chart: neither limit can be read.
        rec.CtrlX1.SelTherm = 3;
        rec.CirConformite.TypeSelCC = 3;
        return;
    }
    if (l.LimTh == -1)
        rec.CtrlX1.SelTherm = 3;
    else if (l.LimTh != 0) {
        // A limit current and -2 both mean code 2, but just the current sets limiteTh: 1.2 kA
        // becomes 1200 A, while -2 leaves the value the caller passed in.
        rec.CtrlX1.SelTherm = 2;
        if (l.LimTh != -2)
            limiteTh = l.LimTh * 1000;
    } else {
        rec.CtrlX1.SelTherm = 1;
    }
    // Example with ikMax 10 and ikExt 4: a limit of 12 lies beyond the largest fault, so code 1
    // without a limit; 6 gives code 1, LimSelect 6000 and, being at or above the end current,
    // SelTherm 6; 3 gives code 1 and LimSelect 3000 and leaves SelTherm alone.
    const double lim = l.LimCC, ikMax = rec.IkLimMax, ikExt = rec.IkLimMaxExt;
    if (lim == -1) {
        rec.CirConformite.TypeSelCC = 3;
    } else if (lim == -2) {
        rec.CirConformite.TypeSelCC = 2;
        if (limiteTh > ikMax * 1000)
            rec.CtrlX1.LimSelect = float(limiteTh);
    } else if (lim == 0 || lim > ikMax) {
        rec.CirConformite.TypeSelCC = 1;
    } else {
        rec.CirConformite.TypeSelCC = 1;
        rec.CtrlX1.LimSelect = float(lim * 1000);
        if (lim >= ikExt)
            rec.CtrlX1.SelTherm = 6;
    }
    // A thermal code 2 overrides the short-circuit answer. This test has to follow the block
    // above, where a limit that reaches the end current has already turned SelTherm into 6 and so
    // escapes the override.
    if (rec.CtrlX1.SelTherm == 2) {
        rec.CirConformite.TypeSelCC = 2;
        if (limiteTh > 0)
            rec.CtrlX1.LimSelect = float(limiteTh);
    }
}

} // namespace

TLimitesCourbes LitLimitesCourbes(TProjectDocument& doc, const TRecCir& rec)
{
    const TCourbesCirChart courbes = CourbesCirChart(doc, rec, true, false);
    const double ik = rec.IkLimMax;
    return LimitesCourbesDuCalcul(courbes, ik, [&] {
        TLimitesCourbes l;
        // One chart on the thread, laid again for every circuit: its curves'
        // room is allocated once.
        thread_local TOrvoChart chart(false);
        // When the curves cannot be laid, the defaults go back: Lues false and both limits at -1.
        // Curve 5 is read for the circuit and curve 0 for the upstream device. The times are
        // rounded to whole milliseconds, so IsSelChrono compares its 40 ms gap on whole numbers.
        if (PoseCourbesCir(chart, courbes)) {
            l.Lues = true;
            l.LimTh = chart.GetLimSelTh().X;
            l.LimCC = chart.GetLimSelCC().X;
            l.WithLimit = chart.FWithLimit;
            l.TempsAval = std::nearbyint(chart.GetTfonc(5, ik) * 1000);
            l.TempsAmont = std::nearbyint(chart.GetTfonc(0, ik) * 1000);
        }
        return l;
    });
}

// Returned by reference: assigning to it changes the reader for later evaluations in the whole
// process.
TLecteurCourbesSel& LecteurCourbesSelectivite()
{
    static TLecteurCourbesSel lecteur = &LitLimitesCourbes;
    return lecteur;
}

void SetTypeSelectivite(TRecCir& rec, uint8_t courtCircuit, uint8_t thermique)
{
    rec.CirConformite.TypeSelCC = courtCircuit;
    rec.CtrlX1.SelTherm = thermique;
}

double RapportFusibleI2(double calibre)
{
    if (calibre <= 4)
        return 2.1;
    if (calibre < 16)
        return 1.9;
    return 1.6;
}

bool IsSelChrono(int base, double tAval, double tAmont)
{
    // With 20 ms for the circuit, an upstream time of 60 ms passes and 59 ms does not.
    return IsBreakerKind(base) && tAmont > 0 && tAmont - tAval >= 40;
}

uint8_t RapportSelectiviteThermique(int magnAmont, int magnCir, int base, double iCir, double iAmont)
{
    // Written as negated comparisons so that a NaN setting also ends as not determined instead of
    // reaching the ratio.
    if (!(iAmont > 0.0001) || !(iCir > 0))
        return 3;
    const double r = iAmont / iCir;
    // A ratio equal to the threshold still gives 2. Upstream 125 A over 100 A is 1.25: code 1 when
    // both magnetic codes are 4 and base is 1, 5 or 17, but code 2 under the 1.4 rule below.
    if ((base == 1 || base == 5 || base == 17) && magnAmont == 4 && magnCir == 4)
        return r <= 1.2 ? 2 : 1;
    if ((base >= 1 && base <= 6) || base == 8 || base == 9 || base == 17)
        return r <= 1.4 ? 2 : 1;
    // A circuit setting of 10 A has the factor 1.9, so the upstream one must exceed 19 A: 20 A
    // gives 1 and 16 A gives 2.
    if (base == 7)
        return iAmont > RapportFusibleI2(iCir) * iCir ? 1 : 2;
    return 3;
}

uint8_t SelectiviteDifferentielle(TProjectDocument& doc, TRecCir& rec)
{
    const TDonAmont* a = Amont(doc);
    // Code 5 when ProtUC is outside 2 to 5 or there is no upstream data, and just below when the
    // upstream threshold is 0 or the circuit's kind is 15.
    if (!CodeDDR(rec.DataSais.ProtUC) || a == nullptr)
        return 5;
    if (a->IrDiffA == 0 || rec.DataSais.ProtBase == 15)
        return 5;
    uint8_t code;
    if (a->IrDiffA <= rec.CtrlX1.zzIrDiff) {
        code = (a->ProtUCA == 1 || a->ProtUCA == 6 || a->ProtUCA == 7) ? 5 : 2;
    } else {
        // Code 4 needs both a threshold ratio of at least 3 and a delay gap above 39. For a
        // circuit at 30 without delay, an upstream at 300 delayed by 60 gives 4, 300 without delay
        // gives 3, and 50 without delay gives 2.
        const bool sensibilite = a->IrDiffA >= 3 * rec.CtrlX1.zzIrDiff;
        const bool retard = a->TpDiffASel > 0 && a->TpDiffASel - rec.CtrlX1.zzTempoDiff > 39;
        code = sensibilite && retard ? 4 : (sensibilite || retard ? 3 : 2);
    }
    // With ModeCir 2 the warning is left out, but the code is returned all the same.
    if (code == 2 && rec.DataSais.ModeCir != 2)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Sélectivité différentielle nulle %1 (C83)").arg(Cote(doc, rec)), 283, mtWarning);
    return code;
}

int LongueurSelective(TProjectDocument& doc, TRecCir& rec, const QString& suffixe)
{
    const int kind = TypeDefaut(rec);
    const double l = rec.DataSais.Longueur, lim = rec.CtrlX1.LimSelect;
    const TDonAmont* a = Amont(doc);
    if (kind == 0 || !(l > 0) || !(lim > 0) || a == nullptr)
        return 0;
    const bool pseudo = doc.FRecCan.IsPseudoPoss;
    double i, iup, longueur = 0;
    if (kind < 2 || kind > 4) {
        // i and iup must come from the same pair of fields, since the formula compares the two
        // ends of one cable. The If pair is used when it is at least as large as the Ik1 maximum
        // at the end and ProtUC is not a residual-current code.
        if (!CodeDDR(rec.DataSais.ProtUC) && rec.DataHors.IfMax >= rec.CtrlX1.ICC1max)
            i = rec.DataHors.IfMax, iup = a->IfMaxA;
        else
            i = rec.CtrlX1.ICC1max, iup = a->Ik1MaxA;
        // 1/I is taken as growing linearly along the cable, and the line solves this for I = lim.
        // With l 100 m, iup 10000 A, i 2000 A and lim 5000 A: 2000 × 100 × 5000 / (5000 × 8000) =
        // 25 m. The test i < iup keeps the divisor positive.
        if (i < iup)
            longueur = std::nearbyint(i * l * (iup - lim) / (lim * (iup - i)));
    } else {
        // These fields are in kA, hence the factor 1000 to match lim. IsPseudoPoss selects the
        // currents limited by MajIkSelectiviteCir, which therefore has to run first.
        if (pseudo)
            i = rec.IkLimMaxExt * 1000.0, iup = rec.IkLimMax * 1000.0;
        else
            i = rec.DataResult.ICCMaxAv * 1000.0, iup = rec.DataResult.ICCMaxAm * 1000.0;
        const double t = kind == 4 ? kSqrt3 : 1.0;
        if (i < iup)
            longueur = std::nearbyint(l * i * (t * iup - lim) / (lim * (t * iup - i)));
    }
    // An effect beyond the returned length: LimSelect becomes the current at the end.
    // TexteSelectiviteCir copies the limit before it asks for the length, so its text is not
    // touched by this.
    if ((pseudo || suffixe.contains(QLatin1Char('+'))) && rec.DataHors.IfMax < a->IfMaxA)
        rec.CtrlX1.LimSelect = float(i);
    // A limit above the upstream current makes the length negative; that and a non-finite quotient
    // return 0. The cap below fits the int16_t in which MajLongueurSelective stores the result.
    if (!std::isfinite(longueur) || longueur < 0)
        return 0;
    return int(std::min(longueur, 32767.0));
}

void MajLongueurSelective(TProjectDocument& doc, TRecCir& rec, const QString& suffixe)
{
    rec.CtrlX1.zzLongSel = int16_t(LongueurSelective(doc, rec, suffixe));
}

void MajIkSelectiviteCir(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const TCAmont* a = doc.Amont();
    const int base = rec.DataSais.ProtBase;
    const bool secours = doc.AmontS() != nullptr;
    const float ikSide = rec.DataSais.ModeCir == 3 ? can.GIkIcuIcmS.IkMax : can.GIkIcuIcmN.IkMax;
    // The maximum at the end as the upstream breaker lets it through.
    const auto limite = [&](double ikKA) {
        // Without a limitation curve the upstream device lets the whole current through.
        if (a == nullptr || !IsCourbeValide(a->DonCrbeIpA))
            return ikKA;
        const double v = GetIkMinEquivalent(a->DonCrbeIpA, a->FData.ProtA, false, ikKA, CalculIpCrete(ikKA * 1000),
                                            can.DefVar.IsTypeMarine) /
                         1000;
        // The curve may lower the current but not raise it: a larger, non-finite or non-positive
        // value gives ikKA back.
        return std::isfinite(v) && v > 0 ? std::min(v, ikKA) : ikKA;
    };
    const double ikMin = GetIccMinCir(doc, rec) / 1000.0;
    // With a backup upstream the current of the side named by ModeCir counts, so ModeCir must be
    // set before this call.
    const double ikMaxAm = secours ? ikSide : rec.DataResult.ICCMaxAm;
    // Cleared before the option is looked at, so that the flag of a previous evaluation does not
    // stay on.
    can.IsPseudoPoss = false;
    rec.IkLimMinExt = float(ikMin);
    rec.IkLimMaxExt = float(limite(rec.DataResult.ICCMaxAv));
    rec.IkLimMax = float(ikMaxAm);
    if (doc.FOptCalc.OptCalcProt.IsPseudoChrono && ((base >= 1 && base <= 10) || (base >= 16 && base <= 20))) {
        const double lim = limite(ikMaxAm);
        rec.IkLimMinExt = float(limite(ikMin));
        rec.IkLimMax = float(lim);
        // Limitation counts above 2 %: 10 kA cut to 9.7 kA sets the flag, 9.9 kA does not.
        // LongueurSelective then works on the limited currents, and TexteSelectiviteCir shifts
        // TypeCalcSel.
        can.IsPseudoPoss = ikMaxAm > 0 && std::fabs(lim - ikMaxAm) / ikMaxAm > 0.02;
    }
    rec.IkMaxChoixProt = ikSide;
}

bool SelectiviteNonEvaluee(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    // Done before the exits, so that an evaluation that stops here still leaves a residual-current
    // code, an empty text and the currents of the graphs.
    rec.CtrlX1.SelectDiff = 5;
    SetTexte(rec, QString());
    CalculSelectiviteCir(doc, rec);
    const TDonAmont* a = Amont(doc);
    if (a != nullptr && a->ModeChoixA == 3) {
        SetTypeSelectivite(rec, 3, 3);
        return true;
    }
    if (can.DefVar.IsTypeMarine && doc.FRecFer.Amont.recordType() == kRecTransfo &&
        rec.DataSais.JdbAmont.text().trimmed().isEmpty()) {
        SetTypeSelectivite(rec, 3, 3);
        return true;
    }
    rec.CirConformite.TypeCalcSel = 6;
    // These codes are final for kind 15, which leaves just below. For the others
    // EvalueSelectiviteCir sets TypeSelCC again from 0.
    SetTypeSelectivite(rec, 2, 2);
    if (rec.DataSais.ProtBase == 15) {
        can.IsSelCCPossible = true;
        return true;
    }
    if (can.NumPRCC == 0)
        can.NumPRCC = can.NumPRSur;
    return false;
}

void TexteSelectiviteCir(TProjectDocument& doc, TRecCir& rec, const TTexteSel& args)
{
    const TRecCan& can = doc.FRecCan;
    const TDonAmont* a = Amont(doc);
    const int base = rec.DataSais.ProtBase, baseA = a ? a->ProtA : 0;
    QString texte;
    // 1. Not determined by the curves: the ratio of the settings.
    if ((args.Courbes || args.Logique) && rec.CtrlX1.SelTherm == 3)
        rec.CtrlX1.SelTherm = RapportSelectiviteThermique(a ? a->MagnA : 0, rec.DataResult.Magnetique, base,
                                                          rec.DataForc.INSUR, a ? a->INSurA : 0);
    // Working copy of the limit: it may be set to the breaking capacity, and it must keep its
    // value when LongueurSelective changes the record's field.
    double lim = rec.CtrlX1.LimSelect;
    bool echec = false;
    // 2. No thermal selectivity beyond a current.
    if (rec.CtrlX1.SelTherm == 2) {
        const int fictive = can.ProtFictiveCir;
        if (args.Rapport && rec.DataForc.INSUR > 0 && ((baseA >= 1 && baseA <= 6) || baseA == 17) &&
            ((fictive >= 1 && fictive <= 5) || fictive == 17)) {
            const double au = args.LimiteTh > 0.01 ? args.LimiteTh : (a ? a->INSurA : 0);
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Sélectivité thermique nulle au-delà de %1A    (C82)").arg(au, 0, 'f', 0), 282,
                        mtWarning);
        }
        // Thermal code 2 becomes a short-circuit failure when the curves gave a limit or the
        // short-circuit code is already 2. Otherwise, without curves, it goes back to 1, so that
        // the limit alone is judged below.
        if (!args.Logique) {
            if ((lim > 0.0001 && args.Courbes) || rec.CirConformite.TypeSelCC == 2 || lim == -2)
                echec = true;
            else if (!args.Courbes)
                rec.CtrlX1.SelTherm = 1;
        }
    }
    if (echec) {
        EchecCC(doc, rec, args.Rapport);
    } else if (args.Logique) {
        // 3. By logic selectivity.
        SetTexte(rec, QStringLiteral("1"));
        rec.CirConformite.TypeCalcSel = 7;
        rec.CirConformite.TypeSelCC = 1;
        rec.CtrlX1.zzLongSel = 0;
        // Leaves before step 6, which would replace the 7 just set.
        return;
    } else {
        const uint8_t th = rec.CtrlX1.SelTherm;
        if ((th == 1 || th == 3 || th == 6 || (th == 2 && args.Courbes)) && lim > 0.0001) {
            if (th == 6)
                rec.CtrlX1.SelTherm = 2;
            // A limit at or above the breaker's breaking capacity stands for it.
            const double pc = rec.CtrlX1.PCProtection;
            bool releve = false;
            // With a breaking capacity of 15 kA, a limit of 25000 A is brought to 15000 A, and so
            // is 14600 A, since it rounds to 15. LimSelect is cleared further down, while the text
            // is still chosen from lim.
            if (IsBreakerKind(base) && args.Suffixe.isEmpty() && pc > 0 && std::nearbyint(lim / 1000) >= pc) {
                lim = pc * 1000;
                releve = true;
            }
            const double maxCir = (args.Courbes ? rec.IkLimMax : rec.IkMaxChoixProt) * 1000.0;
            // As "%.2f" writes it, the text put together at once.
            const auto limite = [&] {
                QString s;
                s.reserve(16 + args.Suffixe.size());
                s += QLatin1String("I<");
                AjouteDeuxDecimales(s, lim / 1000);
                s += QLatin1String("kA");
                s += args.Suffixe;
                return s;
            };
            // Example with curves, IkLimMax 10 kA and a single receiver: a limit of 12000 A gives
            // "1". A limit of 5000 A gives "2" when the end current is 4 kA, as faults at the end
            // stay below it, and "I<5.00kA" when the end current is 6 kA.
            if (lim >= maxCir) {
                texte = QStringLiteral("1") + args.Suffixe;
            } else {
                if (!args.Courbes)
                    rec.CirConformite.TypeCalcSel = 1;
                MajLongueurSelective(doc, rec, args.Suffixe);
                const int longSel = rec.CtrlX1.zzLongSel;
                const double l = rec.DataSais.Longueur, d1 = rec.DataSais.Dist1erRecep;
                // With several receivers the first one decides, provided it lies within the cable.
                // For a selective length of 25 m, a first receiver at 40 m gives "2" and one at 10
                // m gives the limit text. A length of 0 means none was found and is treated like
                // the second case.
                if (rec.DataSais.NbRecept > 1 && d1 > 0 && d1 < l) {
                    if (longSel == 0 || d1 <= longSel) {
                        if (args.TexteLimite)
                            texte = limite();
                        else
                            echec = true;
                    } else {
                        texte = QStringLiteral("2") + args.Suffixe;
                    }
                } else {
                    const double ext = (args.Courbes ? rec.IkLimMaxExt : rec.DataResult.ICCMaxAv) * 1000.0;
                    if (lim > ext)
                        texte = QStringLiteral("2") + args.Suffixe;
                    else if (args.TexteLimite)
                        texte = limite();
                    else
                        echec = true;
                }
                if (rec.CtrlX1.zzLongSel > l)
                    rec.CtrlX1.zzLongSel = 0;
            }
            if (releve)
                rec.CtrlX1.LimSelect = 0;
            if (echec)
                EchecCC(doc, rec, args.Rapport);
            else
                SetTexte(rec, texte);
        } else if (rec.CirConformite.TypeSelCC == 2) {
            // 5. Without a limit.
            EchecCC(doc, rec, args.Rapport);
        } else if (rec.CirConformite.TypeSelCC != 3) {
            // Code 3 skips this and keeps the text it came with, which EvalueSelectiviteCir has
            // set to "3".
            SetTexte(rec, QStringLiteral("1"));
        }
    }
    // 6. The text and how the selectivity was established.
    if (rec.DataResult.Selectivite.isEmpty())
        SetTexte(rec, QStringLiteral("0"));
    if (!args.Courbes) {
        rec.CirConformite.TypeCalcSel = 1;
    } else {
        const bool deuxFusibles = IsFuseKind(base) && IsFuseKind(baseA);
        rec.CirConformite.TypeCalcSel = (can.CrbesTCOk && a && a->CrbesTCOkA && !deuxFusibles) ? 2 : 6;
    }
    // The time delay wins over the code just chosen and must be applied before the shift below,
    // which turns 2, 3 and 6 into 4, 5 and 8 and leaves 1 alone.
    if (rec.CirConformite.TypeSelCC == 4)
        rec.CirConformite.TypeCalcSel = 3;
    if (can.IsPseudoPoss && !IsFuseKind(base) && !IsFuseKind(baseA) && rec.CirConformite.TypeCalcSel != 1)
        rec.CirConformite.TypeCalcSel = uint8_t(rec.CirConformite.TypeCalcSel + 2);
}

void EvalueSelectiviteCir(TProjectDocument& doc, TRecCir& rec, const TLigneSel* row, bool report, bool& tables,
                          bool& courbes)
{
    // Set before the early exit, so that a caller reusing its variables does not read the answers
    // of an earlier call.
    tables = courbes = false;
    MajIkSelectiviteCir(doc, rec);
    if (SelectiviteNonEvaluee(doc, rec))
        return;
    TRecCan& can = doc.FRecCan;
    rec.CtrlX1.LimSelect = 0;
    rec.CtrlX1.zzLongSel = 0;
    rec.CirConformite.TypeSelCC = 0;
    // Text of a pair that stays undetermined; the last branch of this function leaves it in place.
    SetTexte(rec, QStringLiteral("3"));
    const TCAmont* amont = doc.Amont();
    const TDonAmont* a = amont ? &amont->FData : nullptr;
    const int base = rec.DataSais.ProtBase, baseA = a ? a->ProtA : 0;
    if (base != 0 && baseA != 0 && !IsSwitchOrNoProtectionKind(base) && !IsSwitchOrNoProtectionKind(baseA) &&
        rec.CtrlX1.ModeChoixProtec != 3 && rec.DataForc.INCC > 0.001) {
        // 1. Logic selectivity.
        bool logique = false;
        if (rec.IsSelLogic) {
            // IsSelLogicPossible gets the delays as doubles, and they are rounded back into the
            // int16_t fields even when it answers no.
            double t3 = rec.T3Logic, t2 = rec.T2Logic;
            logique = IsSelLogicPossible(doc, rec, baseA, a->FicProtA, t3, t2);
            rec.T3Logic = int16_t(std::lround(t3));
            rec.T2Logic = int16_t(std::lround(t2));
        }
        // 2. and 3. The makers' tables decide without curves when the option
        // asks for them, the upstream has tables of the circuit's maker
        // (or the choice found a reinforced coordination) and the pair has a row.
        const bool tablesSel = TablesSelectiviteUtilisables(doc);
        const bool avecTables = can.WithCoordSelRenf || tablesSel;
        if (baseA == 7 || avecTables)
            SetTypeSelectivite(rec, 2, 2);
        else
            rec.CirConformite.TypeSelCC = 3;
        bool besoinCourbes = true;
        QString suffixe;
        TLigneSel ligne;
        // Two things can spare the curves: a reinforced coordination, for which the row is not
        // searched, or a row found by LigneSelectivite. The two tests that follow can still ask
        // for the curves again.
        if (!logique && doc.FOptCalc.OptCalcProt.AvecSel == 1 && avecTables && can.IsSelCCPossible)
            besoinCourbes = !(can.WithCoordSelRenf || LigneSelectivite(doc, rec, row, ligne));
        // 4. Curves for a parallel upstream set above the ratio, and for non-breakers.
        const int code = can.DefVar.CODE_NORME;
        if (a->NbreMinProtParalA == 1 && a->KUA >= 1.1 && ((code >= 1 && code <= 80) || (code >= 200 && code <= 220)))
            besoinCourbes = true;
        if (!IsBreakerKind(base) || !IsBreakerKind(baseA))
            besoinCourbes = true;
        if (!besoinCourbes && !logique) {
            // A true result means the tables did not settle the pair and the curves are still
            // needed, so tables is its opposite.
            besoinCourbes = SelectiviteParTables(doc, rec, suffixe, ligne);
            tables = !besoinCourbes;
        }
        // Comes last because the tests above may have asked for curves, which logic selectivity
        // does without.
        if (logique)
            besoinCourbes = false;
        // 5. The curves.
        double limiteTh = 0;
        TLimitesCourbes l;
        SelectiviteParCourbes(doc, rec, besoinCourbes, limiteTh, l);
        courbes = besoinCourbes;
        // 6. Without curves nor logic, the thermal part stays undetermined;
        // a delay of the upstream breaker may still make it selective.
        if (!logique && !besoinCourbes && rec.CtrlX1.SelTherm != 1)
            rec.CtrlX1.SelTherm = 3;
        if (!logique && IsBreakerKind(baseA) && rec.CtrlX1.SelTherm != 2 && rec.CtrlX1.LimSelect <= 0) {
            const double inst = a->IInstOnOffA ? 0 : a->IInstA / 1000;
            const double magMin =
                GetIMagMinTol(can.DefVar, 0, a->MagnA, baseA, a->INCCA, a->INSurA) / 1000;
            // The delay helps for a fault between the upstream magnetic threshold and its
            // instantaneous one. With 3 kA, 20 kA, a fault of 10 kA and times of 20 and 120 ms the
            // code becomes 4. An instantaneous value of 0 sets no upper bound, and l.Lues requires
            // times that were really read.
            if (magMin > 0 && magMin <= rec.IkLimMax && (inst <= 0 || rec.IkLimMax < inst) && l.Lues &&
                IsSelChrono(base, l.TempsAval, l.TempsAmont))
                rec.CirConformite.TypeSelCC = 4;
        }
        // 7. The text and the warnings.
        TTexteSel t;
        t.Courbes = besoinCourbes;
        t.Logique = logique;
        t.Rapport = report;
        t.LimiteTh = limiteTh;
        t.Suffixe = suffixe;
        TexteSelectiviteCir(doc, rec, t);
        // 8. Residual current.
        rec.CtrlX1.SelectDiff = SelectiviteDifferentielle(doc, rec);
        // Read after TexteSelectiviteCir, which may still turn the code into 2.
        rec.CirConformite.Selec_Magn = rec.CirConformite.TypeSelCC != 2;
    } else {
        // The residual-current part does not depend on the short-circuit comparison, so it is
        // evaluated here too.
        rec.CtrlX1.SelectDiff = SelectiviteDifferentielle(doc, rec);
        SetTypeSelectivite(rec, 3, 3);
    }
    InitSelecGrafCir(rec);
}

} // namespace fer

/*
 * Evaluates a circuit's selectivity under its normal and its backup supply and keeps the results
 * of the side that governs. CalculSelectiviteAmonts evaluates the normal side, swaps the upstream
 * data, evaluates the backup side and compares the two through NoteSelectiviteCir, where a lower
 * note is better; if the normal side is the worse one, it is evaluated again. Both passes work in
 * the same circuit record, so a side's values are copied to locals before the next pass overwrites
 * them. A closing step then restores the shared currents and notes which side governs.
 */
#include "sizing/selectivity_sides.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "protection/coordination_choice.h"
#include "protection/receiver_check.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "sizing/device_record.h"
#include "sizing/protection_checks.h"
#include "sizing/selectivity_data.h"
#include "sizing/selectivity_evaluation.h"
#include "sizing/selectivity_tables.h"
#include "sizing/thermal_notices.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The backup upstream data stand in for the normal ones until put back, at the
// latest when the guard goes.
class TAmontSecoursEnPlace {
public:
    explicit TAmontSecoursEnPlace(TProjectDocument& doc) : FDoc(doc)
    {
        FDoc.EchangeAmonts();
        FEchange = true;
    }
    ~TAmontSecoursEnPlace() { Remet(); }
    void Remet()
    {
        // Remet can be called early and again by the destructor: the flag keeps the second call
        // from swapping once more, which would bring the backup data back.
        if (FEchange)
            FDoc.EchangeAmonts();
        FEchange = false;
    }
    // A copy would undo the same exchange a second time.
    TAmontSecoursEnPlace(const TAmontSecoursEnPlace&) = delete;
    TAmontSecoursEnPlace& operator=(const TAmontSecoursEnPlace&) = delete;

private:
    TProjectDocument& FDoc;
    bool FEchange = false;
};

// The three fault current limits in kA, kept so that those of one side survive the evaluation of
// the other.
struct TLimites {
    float MinExt = 0, MaxExt = 0, Max = 0;
    static TLimites De(const TRecCir& r) { return TLimites{r.IkLimMinExt, r.IkLimMaxExt, r.IkLimMax}; }
    void Vers(TRecCir& r) const { r.IkLimMinExt = MinExt, r.IkLimMaxExt = MaxExt, r.IkLimMax = Max; }
};

// The magnetic setting of a side is the chosen one for the kinds whose
// threshold is fixed by their curve, and for a forced or hand-chosen device.
bool ReglageFixe(const TRecCir& rec)
{
    const int k = rec.DataSais.ProtBase;
    return rec.DataForc.ProtecForce || rec.CtrlX1.ModeChoixProtec != 0 || (k >= 2 && k <= 4) || (k >= 7 && k <= 9) ||
           k == 16 || (k >= 18 && k <= 20);
}

// The selectivity tables behind the upstream device in place (read only
// when the options ask for a selectivity by tables).
void ChargeTablesCote(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (amont != nullptr && doc.FOptCalc.OptCalcProt.AvecSel == 1)
        ChargeTablesSelectivite(doc, rec, *amont);
}

// The short-circuit setting of an automatically chosen breaker fitted below
// the threshold of the upstream device in place, and checked at switch-on.
void ReglageCote(TProjectDocument& doc, TRecCir& rec, const TTypDIS* dis)
{
    if (dis == nullptr || rec.DataForc.ProtecForce || rec.CtrlX1.ModeChoixProtec != 0)
        return;
    // Must be read before INCC is zeroed below; a NaN, infinite, zero or negative answer brings it
    // back.
    const float choisi = rec.DataForc.INCC;
    // Forced and hand-chosen devices have already left, so here the test comes down to the
    // protection kinds.
    if (!ReglageFixe(rec))
        rec.DataForc.INCC = 0;
    const double r = VerifDeclenchementDemarrage(doc, rec, *dis, true);
    // A setting the device files cannot give keeps the chosen one.
    rec.DataForc.INCC = std::isfinite(r) && r > 0 ? float(r) : choisi;
}

// Separates two sides with equal notes: "1" beats "2", "2" beats a limit text or "3", which score
// 1, and "0" comes last.
int Score(const QString& texte)
{
    if (texte.startsWith(QLatin1Char('1')))
        return 100;
    if (texte.startsWith(QLatin1Char('2')))
        return 10;
    if (texte.startsWith(QLatin1Char('0')))
        return 0;
    return 1;
}

} // namespace

int NoteSelectiviteCir(const TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* a = doc.Amont();
    const int protA = a ? a->FData.ProtA : 0;
    if (protA == 0 || (protA >= 11 && protA <= 15))
        return 10;
    const QString s = rec.DataResult.Selectivite.text();
    const uint8_t calc = rec.CirConformite.TypeCalcSel, cc = rec.CirConformite.TypeSelCC;
    const float lim = rec.CtrlX1.LimSelect;
    // Base note of each class, lower being better: 30 for logic, 50 or 70 selective, 90 or 110
    // selective up to a limit or from a length, 130 not selective, 200 undetermined. The additions
    // below total at most 14, so classes do not overlap: 50 + 14 = 64 stays under 70. The test
    // against 200 in CalculSelectiviteAmonts relies on this.
    int g = 30;
    if (calc != 7) {
        if (s.startsWith(QLatin1Char('2')))
            g = calc == 1 ? 90 : 110;
        else if (s == QLatin1String("1") || s == QLatin1String("1+") || (cc == 1 && lim <= 0.001f))
            g = calc == 1 ? 50 : 70;
        else if (cc == 2)
            g = 130;
        else if (cc == 1 && lim > 0.001f)
            g = calc == 1 ? 90 : 110;
        else
            g = 200;
    }
    // Text "1" with SelTherm 1 gives 71 for TypeCalcSel 2 and 61 for TypeCalcSel 1; "1+" in the
    // latter case gives 51.
    if (calc == 1 && !s.contains(QLatin1Char('+')))
        g += 10;
    switch (rec.CtrlX1.SelTherm) {
    case 1:
        g += 1;
        break;
    case 6:
        g += 2;
        break;
    case 2:
        g += 3;
        break;
    case 3:
        g += 4;
        break;
    default:
        break;
    }
    return g;
}

void CalculSelectiviteAmonts(TProjectDocument& doc, TRecCir& rec, const TLigneSel* assoc,
                             const std::set<uint8_t>* codes)
{
    (void)codes;
    rec.CtrlX1.SelTherm = 0;
    int gN = 200, gS = 200;
    const int base = rec.DataSais.ProtBase;
    const TCAmont* amont = doc.Amont();
    const bool sansProt = base == 0 || (base >= 12 && base <= 15);
    if (sansProt ||
        IsTabC14100(doc, rec.DataSais.TabAmont.text(), amont ? amont->FData.ProtCCA : uint8_t(0))) {
        // Without a protection the limits are zeroed, so that those of an earlier calculation do
        // not remain.
        if (sansProt)
            rec.IkLimMinExt = rec.IkLimMaxExt = rec.IkLimMax = 0;
        CalculSelectiviteCir(doc, rec);
        return;
    }
    rec.ModeSelI = 0;
    rec.ModeSelDDR = 0;
    bool f1 = false, f2 = false;
    if (doc.AmontS() == nullptr) {
        rec.DataResult.Selectivite.setText(QString());
        ChargeTablesCote(doc, rec);
        EvalueSelectiviteCir(doc, rec, assoc, true, f1, f2);
        return;
    }
    // The chosen breaker's record, for the associations and settings of each side.
    TTypDIS dis{};
    // Null when the device's record cannot be read: no association is then searched, and
    // ReglageCote leaves the setting as it is.
    const TTypDIS* disCir = LitAppareilCir(doc, rec, dis) ? &dis : nullptr;
    const auto association = [&](int side) {
        if (disCir != nullptr)
            ChercheAssociation(doc, side, *disCir, rec.CtrlX1.PCProtection);
    };
    // Kept aside for the closing.
    const float iccMaxAm = rec.DataResult.ICCMaxAm, ikChoix = rec.IkMaxChoixProt;
    uint8_t dN = rec.CtrlX1.SelectDiff, dS = dN;
    float lN = 0;
    TLimites limN = TLimites::De(rec);
    bool secoursMieux = false, normalMieux = false;
    const auto fermeture = [&] {
        rec.ModeSelI = secoursMieux ? 1 : (normalMieux ? 3 : 0);
        rec.DataSais.ModeCir = 2;
        // The text and the two currents saved earlier are put back after CalculIkFinCir, so that
        // the result of the comparison stands whatever that call writes.
        const QString texte = rec.DataResult.Selectivite.text();
        CalculIkFinCir(doc, rec);
        rec.DataResult.Selectivite.setText(texte);
        rec.DataResult.ICCMaxAm = iccMaxAm;
        rec.IkMaxChoixProt = ikChoix;
        if (secoursMieux) {
            // Taken before limN overwrites the field.
            const float minExt = std::min(limN.MinExt, rec.IkLimMinExt);
            limN.Vers(rec);
            rec.IkLimMinExt = minExt;
        }
        // The lower code governs: 2 on the normal side and 4 on the backup side give SelectDiff 2
        // and ModeSelDDR 1. Equal codes give 3, and a result of 5 or below 2 gives 0.
        rec.CtrlX1.SelectDiff = std::min(dN, dS);
        rec.ModeSelDDR = dN < dS ? 1 : 3;
        if (rec.CtrlX1.SelectDiff < 2 || rec.CtrlX1.SelectDiff == 5)
            rec.ModeSelDDR = 0;
        TTRec& aval = doc.FRecFer.Aval;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if ((kind == 6 || kind == 9) && aval.recordType() != 27)
            aval.Tab.HorsData.ModeTab = rec.DataSais.ModeCir;
        else if (kind == 7 && aval.recordType() == 27)
            aval.Kan.HorsData.ModeKan = rec.DataSais.ModeCir;
    };
    try {
        // The normal side.
        rec.DataSais.ModeCir = 1;
        ChargeTablesCote(doc, rec);
        association(1);
        CalculIkFinCir(doc, rec);
        ReglageCote(doc, rec, disCir);
        const float inN = rec.DataForc.INCC;
        const int16_t tN = rec.CtrlX1.Tempo;
        EvalueSelectiviteCir(doc, rec, assoc, true, f1, f2);
        const bool n1 = f1, n2 = f2;
        limN = TLimites::De(rec);
        dN = rec.CtrlX1.SelectDiff;
        gN = gS = NoteSelectiviteCir(doc, rec);
        // The backup side, when the normal one established a selectivity.
        if (gN < 200) {
            lN = rec.CtrlX1.LimSelect;
            const QString sN = rec.DataResult.Selectivite.text();
            association(3);
            // The guard goes out of scope before the closing step, on an exception too, since
            // unwinding destroys it before the handler runs. The closing therefore works on the
            // normal upstream data.
            TAmontSecoursEnPlace secours(doc);
            rec.DataSais.ModeCir = 3;
            ChargeTablesCote(doc, rec);
            CalculIkFinCir(doc, rec);
            ReglageCote(doc, rec, disCir);
            const float inS = rec.DataForc.INCC;
            const int16_t tS = rec.CtrlX1.Tempo;
            EvalueSelectiviteCir(doc, rec, assoc, true, f1, f2);
            const bool s1 = f1, s2 = f2;
            // The backup results stay in the record unless the normal side is evaluated again, so
            // the smaller minimum of both sides is carried over here.
            rec.IkLimMinExt = std::min(limN.MinExt, rec.IkLimMinExt);
            dS = rec.CtrlX1.SelectDiff;
            gS = NoteSelectiviteCir(doc, rec);
            const float lS = rec.CtrlX1.LimSelect;
            const QString sS = rec.DataResult.Selectivite.text();
            if (gS < 200 && gS < gN) {
                secoursMieux = true;
            } else if (gS == gN && (lN != 0 || lS != 0)) {
                // With lN 5000 and lS 8000 the backup side is the better one, its limit being
                // higher. When the tables decided the normal side but not the backup side, the
                // backup side counts as better whatever the limits.
                if (!n1 || s1) {
                    if (lN < lS || (s2 && !n2))
                        secoursMieux = true;
                    else
                        normalMieux = true;
                } else {
                    secoursMieux = true;
                }
            } else if (sN.compare(sS, Qt::CaseInsensitive) != 0) {
                if (gS < gN)
                    secoursMieux = true;
                else if (gN < gS)
                    normalMieux = true;
                else if (Score(sN) > Score(sS))
                    normalMieux = true;
                else if (Score(sS) > Score(sN))
                    secoursMieux = true;
            }
            if (secoursMieux) {
                // The normal side governs: evaluated again, on the smaller settings of both sides.
                secours.Remet();
                // Must come before the evaluation, as MajIkSelectiviteCir picks the upstream
                // current by ModeCir.
                rec.DataSais.ModeCir = 1;
                ChargeTablesCote(doc, rec);
                association(1);
                CalculIkFinCir(doc, rec);
                if (!ReglageFixe(rec)) {
                    // One device serves both supplies with one setting: 2400 A on the normal side
                    // and 2000 A on the backup side give 2000 A.
                    rec.DataForc.INCC = std::min(inN, inS);
                    rec.CtrlX1.Tempo = std::min(tN, tS);
                }
                doc.FRecCan.INCCX = rec.DataForc.INCC;
                // report is false because the first pass on the normal side has already reported.
                EvalueSelectiviteCir(doc, rec, assoc, false, f1, f2);
            }
        }
    } catch (...) {
        // The closing also runs on failure, so that ModeCir does not stay at the side being
        // evaluated.
        fermeture();
        throw;
    }
    fermeture();
}

} // namespace fer

/*
 * Finds which calculation options changed between two sets and settles how far the changes are
 * applied to circuits and boards. ComputeChangements gives the changes as a set, which ToBytes and
 * FromBytes turn into five bytes and back; IsSignificantOptionChange is a separate yes or no over
 * its own choice of options. AffecterQuestion asks the user for the scope, and
 * PromoteAffecterResult may widen that answer and adjust the set. The remaining functions convert
 * option values for the dialog or for a battery supply.
 */
#include "settings/option_changes.h"

#include <cmath>

namespace fer {

namespace {

// Exact comparison without tolerance. A NaN on either side counts as a difference, even when both
// are NaN.
bool Differs(float a, float b) { return std::isnan(a) || std::isnan(b) || a != b; }
// Compared as truth values, so two different stored forms of true are no change.
bool Differs(Bool8 a, Bool8 b) { return bool(a) != bool(b); }
// For the other types; both arguments must have the same type. The float() casts in
// ComputeChangements send a value to the float overload above instead.
template <class T>
bool Differs(T a, T b)
{
    return !(a == b);
}

} // namespace

TChangements::TChangements(std::initializer_list<TChangement> members)
{
    for (TChangement m : members)
        Include(m);
}

TChangements TChangements::All()
{
    TChangements all;
    all.FBits.set();
    return all;
}

// Change n goes to bit n % 8 of byte n / 8: change 10 sets bit 2 of byte 1, value 4. Five bytes
// hold 40 changes, so kChangementCount must not exceed 40.
std::array<uint8_t, 5> TChangements::ToBytes() const
{
    std::array<uint8_t, 5> bytes{};
    for (int n = 0; n < kChangementCount; ++n)
        if (FBits.test(n))
            bytes[n / 8] |= uint8_t(1u << (n % 8));
    return bytes;
}

// The inverse of ToBytes with the same numbering. Bits at or beyond kChangementCount are ignored,
// so they do not survive a round trip.
TChangements TChangements::FromBytes(const std::array<uint8_t, 5>& bytes)
{
    TChangements set;
    for (int n = 0; n < kChangementCount; ++n)
        if (bytes[n / 8] & (1u << (n % 8)))
            set.FBits.set(n);
    return set;
}

// Compares from `o` to `n`, and the order matters for the one-way tests. Both sets must count
// their codes from the same base: if only one went through OptionsToDialogCounting, PECondT and
// NbCabPE would seem changed.
TChangements ComputeChangements(const TOptCalcul& o, const TOptCalcul& n, bool paramChanged)
{
    TChangements set;
    auto mark = [&set](TChangement m, bool changed) {
        if (changed)
            set.Include(m);
    };
    // Always compared.
    mark(Chgt_TypePEMin, Differs(o.OptCalcCab.TypePEMin, n.OptCalcCab.TypePEMin));
    // One-way: only losing the earth network is a change; gaining it leaves the set as it is.
    mark(Chgt_ReseauTerre, bool(o.OptCalcCab.PresenceReseauTerre) && !bool(n.OptCalcCab.PresenceReseauTerre));
    // One-way in the other direction: only switching the transfer on is marked.
    mark(Chgt_TransfertTypCalcCir, !bool(o.OptCalc.TransfertTypCalcCir) && bool(n.OptCalc.TransfertTypCalcCir));
    // Without `paramChanged` the set holds at most the three changes tested above, whatever else
    // differs.
    if (!paramChanged)
        return set;
    mark(Chgt_NonAssSurchCC, Differs(o.OptCalc.NonAssSurchCC, n.OptCalc.NonAssSurchCC));
    mark(Chgt_PECondT, Differs(o.OptCalcCab.PECondT, n.OptCalcCab.PECondT));
    mark(Chgt_NbCabPE, Differs(o.OptCalcCab.NbCabPE, n.OptCalcCab.NbCabPE));
    mark(Chgt_KDeclasstTh, Differs(float(o.OptCalcProt.kDeclasstTh), float(n.OptCalcProt.kDeclasstTh)));
    mark(Chgt_KDeclasstFus, Differs(float(o.OptCalcProt.kDeclasstFus), float(n.OptCalcProt.kDeclasstFus)));
    mark(Chgt_TetaProtDis, Differs(o.OptCalcProt.TetaProtDis, n.OptCalcProt.TetaProtDis));
    mark(Chgt_TetaProtPdj, Differs(o.OptCalcProt.TetaProtPdj, n.OptCalcProt.TetaProtPdj));
    mark(Chgt_BornesSectionMax, Differs(float(o.BornesSectionMax), float(n.BornesSectionMax)));
    mark(Chgt_IdxTempInter, Differs(o.OptCalcProt.IdxTempInter, n.OptCalcProt.IdxTempInter));
    mark(Chgt_IsCalcSI, Differs(o.OptCalc.IsCalcSI, n.OptCalc.IsCalcSI));
    mark(Chgt_IsCalcDU, Differs(o.OptCalc.IsCalcDU, n.OptCalc.IsCalcDU));
    mark(Chgt_IsCalcCI, Differs(o.OptCalc.IsCalcCI, n.OptCalc.IsCalcCI));
    mark(Chgt_IsCalcCC, Differs(o.OptCalc.IsCalcCC, n.OptCalc.IsCalcCC));
    mark(Chgt_IsVerifIcu, Differs(o.OptCalc.IsVerifIcu, n.OptCalc.IsVerifIcu));
    mark(Chgt_IsDiagSelMasq, Differs(o.OptCalc.IsDiagSelMasq, n.OptCalc.IsDiagSelMasq));
    // The change and the field it watches have different names here, as they do for AugmenterSph
    // below; search for both when altering either.
    mark(Chgt_ReservePuissanceDistribution, Differs(o.OptBilanPuis.DispoBP, n.OptBilanPuis.DispoBP));
    mark(Chgt_TypeCalculBP, Differs(o.OptBilanPuis.TypeCalculBP, n.OptBilanPuis.TypeCalculBP));
    mark(Chgt_TypeCoefSimult, Differs(o.OptBilanPuis.TypeCoefSimult, n.OptBilanPuis.TypeCoefSimult));
    const TOptPertesJoule& a = o.OptPertesJoule;
    const TOptPertesJoule& b = n.OptPertesJoule;
    mark(Chgt_PertesJouleActiver, Differs(a.IsPJActiver, b.IsPJActiver));
    mark(Chgt_PertesJouleNbSauts, Differs(a.AugmenterSph, b.AugmenterSph));
    mark(Chgt_PertesJouleFactPerte, Differs(float(a.FacteurPerte), float(b.FacteurPerte)));
    mark(Chgt_PertesJoulePrixElec, Differs(float(a.PrixElectricite), float(b.PrixElectricite)));
    mark(Chgt_PertesJouleTauxPrixElec,
         Differs(float(a.PrixElectriciteTauxAugmAnnuel), float(b.PrixElectriciteTauxAugmAnnuel)));
    mark(Chgt_PertesJouleNbAnnees, Differs(a.AnneeMax, b.AnneeMax));
    mark(Chgt_PertesJouleCirDist, Differs(a.IsCalculerCirDist, b.IsCalculerCirDist));
    mark(Chgt_PertesJouleCirEcl, Differs(a.IsCalculerCirEcl, b.IsCalculerCirEcl));
    mark(Chgt_PertesJouleCirChauf, Differs(a.IsCalculerCirChauf, b.IsCalculerCirChauf));
    mark(Chgt_PertesJouleCirMot, Differs(a.IsCalculerCirMot, b.IsCalculerCirMot));
    mark(Chgt_PertesJouleCirPC, Differs(a.IsCalculerCirPC, b.IsCalculerCirPC));
    mark(Chgt_PertesJouleCirDiv, Differs(a.IsCalculerCirDiv, b.IsCalculerCirDiv));
    mark(Chgt_PertesJouleCirCond, Differs(a.IsCalculerCirCond, b.IsCalculerCirCond));
    return set;
}

// Not derived from ComputeChangements: it also looks at ReglageTh, CalcSpoParTab, RedNTab,
// kSurchSrcTGBT and TolInSurch, which have no mark there. Only ReglageTh depends on
// `paramChanged`; the two TetaProt values and IdxTempInter count here even without it.
bool IsSignificantOptionChange(const TOptCalcul& o, const TOptCalcul& n, bool paramChanged)
{
    return (paramChanged && Differs(o.OptCalc.ReglageTh, n.OptCalc.ReglageTh)) ||
           Differs(o.OptCalc.CalcSpoParTab, n.OptCalc.CalcSpoParTab) ||
           Differs(o.OptCalcProt.TetaProtDis, n.OptCalcProt.TetaProtDis) ||
           Differs(o.OptCalcProt.TetaProtPdj, n.OptCalcProt.TetaProtPdj) ||
           Differs(o.OptCalcCab.RedNTab, n.OptCalcCab.RedNTab) ||
           Differs(o.OptCalcProt.IdxTempInter, n.OptCalcProt.IdxTempInter) ||
           Differs(o.OptCalcCab.kSurchSrcTGBT, n.OptCalcCab.kSurchSrcTGBT) ||
           (bool(n.OptCalcCab.kSurchSrcTGBT) && Differs(o.OptCalcCab.TolInSurch, n.OptCalcCab.TolInSurch)) ||
           Differs(o.OptCalcCab.TypePEMin, n.OptCalcCab.TypePEMin) ||
           (bool(o.OptCalcCab.PresenceReseauTerre) && !bool(n.OptCalcCab.PresenceReseauTerre));
}

// A change of Chgt_TypePEMin cannot stay limited to new circuits: kAffecterNouveaux becomes
// kAffecterTous and the set is kept. An answer that matches no test is returned unchanged, along
// with its set.
int PromoteAffecterResult(int answer, TChangements& changes)
{
    if (answer == kAffecterNouveaux && changes.Contains(Chgt_TypePEMin))
        answer = kAffecterTous;
    if (answer == kAffecterNouveaux && changes.Contains(Chgt_ReseauTerre)) {
        changes.Include(Chgt_ReseauTerre);
        answer = kAffecterTous;
    }
    // Reapplying everything replaces the computed set with the full one, less Chgt_TypePEMin, even
    // if that change had been found.
    if (answer == kAffecterTout) {
        changes = TChangements::All();
        changes.Exclude(Chgt_TypePEMin);
    }
    return answer;
}

// With a battery supply, 4 and 6 become 2 and 5 becomes 3; other codes pass through. Since 2 and 3
// map to themselves, applying it twice gives the same result as once.
uint8_t DCAdjustUConsom(uint8_t uconsom, bool batterySupply)
{
    if (!batterySupply)
        return uconsom;
    switch (uconsom) {
    case 4:
    case 6: return 2;
    case 5: return 3;
    default: return uconsom;
    }
}

namespace {
// The one list of fields whose codes are shifted for the dialog. Both conversions go through it,
// so a field added here is shifted in both directions and they remain exact inverses.
template <class F>
void EachCountedFromOne(TOptCalcul& o, F f)
{
    f(o.OptCalcProt.AvecSel);
    f(o.OptCalc.OptUC);
    f(o.OptCalc.UConsom);
    f(o.OptCalc.OptMagBas);
    f(o.OptCalcCab.PECondT);
    f(o.OptCalcCab.NbCabPE);
    f(o.OptCalc.ReglageTh);
}
} // namespace

// Code 1 becomes 0. A stored 0 wraps to 255, and OptionsFromDialogCounting brings it back to 0.
// Each call shifts once more, so the two must be called in pairs.
void OptionsToDialogCounting(TOptCalcul& options)
{
    EachCountedFromOne(options, [](uint8_t& v) { v = uint8_t(v - 1); });
}

void OptionsFromDialogCounting(TOptCalcul& options)
{
    EachCountedFromOne(options, [](uint8_t& v) { v = uint8_t(v + 1); });
}

} // namespace fer

#include "helpers/message_dialogs.h"
#include "platform/dialogs/task_dialog.h"

namespace fer {

// Without a change the question is a plain yes or no, and every answer but Yes, closing the box
// included, means kAffecterNouveaux. With a change the user picks one of three commands or
// cancels.
int AffecterQuestion(bool changement, QWidget* parent)
{
    if (!changement) {
        const int answer =
            MessageDlgEx(QStringLiteral("Réappliquer tous les paramètres à tous les circuits et distributions ? (C77)"),
                         mtConfirmation, mbYes | mbNo | mbHelp, 277);
        return answer == mrYes ? kAffecterTout : kAffecterNouveaux;
    }
    platform::TTaskDialog dialog;
    dialog.Title = QStringLiteral("Pravelo");
    dialog.Instruction = QStringLiteral("Des options de calcul ont changé");
    dialog.Content = QStringLiteral("Veuillez choisir l'opération à effectuer");
    dialog.Icon = platform::TTaskDialogIcon::tiQuestion;
    dialog.CustomButtons = {
        QStringLiteral("Appliquer les modifications uniquement aux nouveaux circuits et distributions (C77)"),
        QStringLiteral("Appliquer les modifications à tous les circuits et distributions (C77)"),
        QStringLiteral("Réappliquer tous les paramètres à tous les circuits et distributions ? (C77)")};
    dialog.Options = platform::doCommandLinks | platform::doAllowDialogCancel;
    dialog.ExpandControlText = QStringLiteral("Masquer l'aide");
    dialog.CollapsControlText = QStringLiteral("Afficher l'aide");
    dialog.HelpTopic = QStringLiteral("277");
    dialog.ModalParent = parent;
    // Returned as Execute gives it, with no translation to the kAffecter constants as in the
    // branch above, so the result depends on how the dialog numbers its buttons.
    return dialog.Execute();
}

} // namespace fer

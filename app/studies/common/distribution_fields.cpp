/*
 * Puts one set of accessors over two record layouts. Lit fills R, whose type byte then decides
 * through IsKan whether an accessor works on R.Kan or R.Tab; whatever is not a busbar trunking
 * takes the R.Tab side. The setters change R alone, so a change reaches the project only when
 * Ecrit is called. A wrong type byte would make the accessors read the fields of the other layout.
 */
#include "studies/common/distribution_fields.h"

#include "document/project_document.h"
#include "document/record_types.h"

namespace fer {

bool TDistRec::Lit(TProjectDocument& doc, const QString& name)
{
    // Cleared before the name is tested, so an empty name leaves a blank record and not the one
    // read earlier.
    R = TTRec{};
    if (name.isEmpty())
        return false;
    return doc.LitTabKan(name, R);
}

// The key is the reference held in the record itself, not the name that was given to Lit.
void TDistRec::Ecrit(TProjectDocument& doc) const { doc.EcritTabKan(Repere(), R); }

bool TDistRec::IsKan() const { return R.DebR.tRec == kRecKan; }
// Transformers share the board layout, so no accessor here needs this test; it lets a caller tell
// them from boards.
bool TDistRec::IsTransfo() const { return R.DebR.tRec == kRecTransfo; }

QString TDistRec::Repere() const { return IsKan() ? R.Kan.KanData.RepKan.text() : R.Tab.TabData.RepTab.text(); }

QString TDistRec::Design() const { return IsKan() ? R.Kan.KanData.DesiKan.text() : R.Tab.TabData.DesiTab.text(); }

void TDistRec::SetDesign(const QString& text)
{
    if (IsKan())
        R.Kan.KanData.DesiKan.setText(text);
    else
        R.Tab.TabData.DesiTab.setText(text);
}

QString TDistRec::NumeroPlan() const
{
    // Both layouts have a TabOptions part, so the name does not mark the field as a board's.
    return IsKan() ? R.Kan.TabOptions.NumeroPlan.text() : R.Tab.TabOptions.NumeroPlan.text();
}

void TDistRec::SetNumeroPlan(const QString& text)
{
    if (IsKan())
        R.Kan.TabOptions.NumeroPlan.setText(text);
    else
        R.Tab.TabOptions.NumeroPlan.setText(text);
}

// The part that holds a value can differ by kind: the contents are in KanData for a trunking but
// in HorsData for a board, while the voltage on the next line is in KanData and TabData.
TContenu TDistRec::Contenu() const { return IsKan() ? R.Kan.KanData.ContenuKan : R.Tab.HorsData.ContenuTab; }
int16_t TDistRec::Us() const { return IsKan() ? R.Kan.KanData.UsKan : R.Tab.TabData.UsTab; }
uint8_t TDistRec::Mode() const { return IsKan() ? R.Kan.HorsData.ModeKan : R.Tab.HorsData.ModeTab; }
bool TDistRec::BilVide() const { return IsKan() ? bool(R.Kan.BilKanVide) : bool(R.Tab.BilTabVide); }

void TDistRec::SetBilVide(bool value)
{
    if (IsKan())
        R.Kan.BilKanVide = value;
    else
        R.Tab.BilTabVide = value;
}

float TDistRec::KFoist() const { return IsKan() ? R.Kan.KanData.KFoistK : R.Tab.TabData.kFoistT; }

void TDistRec::SetKFoist(float value)
{
    if (IsKan())
        R.Kan.KanData.KFoistK = value;
    else
        R.Tab.TabData.kFoistT = value;
}

QString TDistRec::CircAmont(bool secours) const
{
    if (IsKan())
        return R.Kan.KanData.CircAmontKan.text();
    return secours ? R.Tab.TabData.CircAmontS.text() : R.Tab.TabData.CircAmontN.text();
}

// For both kinds the normal network's text is in HorsData and the backup's in BilanSecours.
QString TDistRec::RepartiPhase(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanSecours.RepartiPhaseS.text() : R.Kan.HorsData.RepartiPhase.text();
    return secours ? R.Tab.BilanSecours.RepartiPhaseS.text() : R.Tab.HorsData.RepartiPhase.text();
}

void TDistRec::SetRepartiPhase(bool secours, const QString& text)
{
    // At most three characters are stored: "1234" becomes "123", and a shorter text is kept as it
    // is.
    const QString t = text.left(3);
    if (IsKan()) {
        if (secours)
            R.Kan.BilanSecours.RepartiPhaseS.setText(t);
        else
            R.Kan.HorsData.RepartiPhase.setText(t);
    } else if (secours) {
        R.Tab.BilanSecours.RepartiPhaseS.setText(t);
    } else {
        R.Tab.HorsData.RepartiPhase.setText(t);
    }
}

float TDistRec::ZZI(bool secours, int k) const
{
    if (IsKan()) {
        const auto& h = R.Kan.HorsData;
        const auto& s = R.Kan.BilanSecours;
        // The three phases are separate named fields, so they are copied into arrays that k can
        // index. k must be 0, 1 or 2, since it is used as it comes.
        const float n[3] = {h.ZZI1Kan, h.ZZI2Kan, h.ZZI3Kan};
        const float b[3] = {s.ZZI1KanS, s.ZZI2KanS, s.ZZI3KanS};
        return secours ? b[k] : n[k];
    }
    const auto& h = R.Tab.HorsData;
    const auto& s = R.Tab.BilanSecours;
    const float n[3] = {h.ZZI1Tab, h.ZZI2Tab, h.ZZI3Tab};
    const float b[3] = {s.ZZI1TabS, s.ZZI2TabS, s.ZZI3TabS};
    return secours ? b[k] : n[k];
}

void TDistRec::SetZZI(bool secours, int k, float v)
{
    if (IsKan()) {
        // These must be references: with copies, the assignment below would never reach R.
        auto& h = R.Kan.HorsData;
        auto& s = R.Kan.BilanSecours;
        // The conditional yields the field itself, so it can be assigned to. With secours true and
        // k = 1, v goes to ZZI2KanS; a k other than 0 or 1 selects the third phase.
        if (secours)
            (k == 0 ? s.ZZI1KanS : k == 1 ? s.ZZI2KanS : s.ZZI3KanS) = v;
        else
            (k == 0 ? h.ZZI1Kan : k == 1 ? h.ZZI2Kan : h.ZZI3Kan) = v;
        return;
    }
    auto& h = R.Tab.HorsData;
    auto& s = R.Tab.BilanSecours;
    if (secours)
        (k == 0 ? s.ZZI1TabS : k == 1 ? s.ZZI2TabS : s.ZZI3TabS) = v;
    else
        (k == 0 ? h.ZZI1Tab : k == 1 ? h.ZZI2Tab : h.ZZI3Tab) = v;
}

float TDistRec::CosReel(bool secours, int k) const
{
    if (IsKan()) {
        const TRecKan& r = R.Kan;
        // The first phase is stored apart from the others: its factor is in HorsData, or in
        // BilanSecours for the backup, while phases two and three are directly on the record.
        const float n[3] = {r.HorsData.CosPhiReel, r.CosPhiReelN2, r.CosPhiReelN3};
        const float b[3] = {r.BilanSecours.CosPhiReelS, r.CosPhiReelS2, r.CosPhiReelS3};
        return secours ? b[k] : n[k];
    }
    const TRecTab& r = R.Tab;
    const float n[3] = {r.HorsData.CosPhiReel, r.CosPhiReelN2, r.CosPhiReelN3};
    const float b[3] = {r.BilanSecours.CosPhiReelS, r.CosPhiReelS2, r.CosPhiReelS3};
    return secours ? b[k] : n[k];
}

void TDistRec::SetCosReel(bool secours, int k, float v)
{
    if (IsKan()) {
        TRecKan& r = R.Kan;
        // Has to follow the same field layout as CosReel, or a value written for a phase would not
        // be read back for it. For k = 2 on the normal network both use CosPhiReelN3.
        if (secours)
            (k == 0 ? r.BilanSecours.CosPhiReelS : k == 1 ? r.CosPhiReelS2 : r.CosPhiReelS3) = v;
        else
            (k == 0 ? r.HorsData.CosPhiReel : k == 1 ? r.CosPhiReelN2 : r.CosPhiReelN3) = v;
        return;
    }
    TRecTab& r = R.Tab;
    if (secours)
        (k == 0 ? r.BilanSecours.CosPhiReelS : k == 1 ? r.CosPhiReelS2 : r.CosPhiReelS3) = v;
    else
        (k == 0 ? r.HorsData.CosPhiReel : k == 1 ? r.CosPhiReelN2 : r.CosPhiReelN3) = v;
}

// Returns a copy, so changing one figure means reading the structure, altering it and passing it
// whole to SetITotal. There is one structure per record, with no choice of network; PTotal works
// the same way.
TITotalDistEquil TDistRec::ITotal() const { return IsKan() ? R.Kan.ITotalDistEquil : R.Tab.ITotalDistEquil; }

void TDistRec::SetITotal(const TITotalDistEquil& v)
{
    if (IsKan())
        R.Kan.ITotalDistEquil = v;
    else
        R.Tab.ITotalDistEquil = v;
}

TPTotalDistEquil TDistRec::PTotal() const { return IsKan() ? R.Kan.PTotalDistEquil : R.Tab.PTotalDistEquil; }

void TDistRec::SetPTotal(const TPTotalDistEquil& v)
{
    if (IsKan())
        R.Kan.PTotalDistEquil = v;
    else
        R.Tab.PTotalDistEquil = v;
}

// Also a copy: altering the result leaves R as it was until SetBilan is called for the same
// network.
TBilanPuissance TDistRec::Bilan(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanPuissancePS : R.Kan.BilanPuissancePN;
    return secours ? R.Tab.BilanPuissancePS : R.Tab.BilanPuissancePN;
}

void TDistRec::SetBilan(bool secours, const TBilanPuissance& v)
{
    if (IsKan())
        (secours ? R.Kan.BilanPuissancePS : R.Kan.BilanPuissancePN) = v;
    else
        (secours ? R.Tab.BilanPuissancePS : R.Tab.BilanPuissancePN) = v;
}

float TDistRec::IMoyInstal(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.IMoyInstalS : R.Kan.IMoyInstalN;
    return secours ? R.Tab.IMoyInstalS : R.Tab.IMoyInstalN;
}

void TDistRec::SetIMoyInstal(bool secours, float v)
{
    if (IsKan())
        (secours ? R.Kan.IMoyInstalS : R.Kan.IMoyInstalN) = v;
    else
        (secours ? R.Tab.IMoyInstalS : R.Tab.IMoyInstalN) = v;
}

// The normal figure is in ResultKan for a trunking and in BilanData for a board, whereas the
// backup figure is in BilanSecours for both. IDispo, SigmaI and CosPhi are split the same way.
float TDistRec::IAutorise(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanSecours.IAutoriseKanS : R.Kan.ResultKan.IAutoriseKan;
    return secours ? R.Tab.BilanSecours.IAutoriseTabS : R.Tab.BilanData.IAutoriseTab;
}

void TDistRec::SetIAutorise(bool secours, float v)
{
    if (IsKan())
        (secours ? R.Kan.BilanSecours.IAutoriseKanS : R.Kan.ResultKan.IAutoriseKan) = v;
    else
        (secours ? R.Tab.BilanSecours.IAutoriseTabS : R.Tab.BilanData.IAutoriseTab) = v;
}

float TDistRec::IDispo(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanSecours.IDispoKanS : R.Kan.ResultKan.IDispoKan;
    return secours ? R.Tab.BilanSecours.IDispoTabS : R.Tab.BilanData.IDispoTab;
}

float TDistRec::SigmaI(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanSecours.SigmaIKanS : R.Kan.ResultKan.SigmaIKan;
    return secours ? R.Tab.BilanSecours.SigmaITabS : R.Tab.BilanData.SigmaITab;
}

// One factor for the whole distribution, unlike CosReel, which holds one per phase. Like SigmaI,
// it has no setter in this class.
float TDistRec::CosPhi(bool secours) const
{
    if (IsKan())
        return secours ? R.Kan.BilanSecours.CosPhiKanS : R.Kan.ResultKan.CosPhiKan;
    return secours ? R.Tab.BilanSecours.CosPhiTabS : R.Tab.BilanData.CosPhiTab;
}

void TDistRec::SetIDispo(bool secours, float v)
{
    if (IsKan())
        (secours ? R.Kan.BilanSecours.IDispoKanS : R.Kan.ResultKan.IDispoKan) = v;
    else
        (secours ? R.Tab.BilanSecours.IDispoTabS : R.Tab.BilanData.IDispoTab) = v;
}

uint8_t TDistRec::ModeCalc() const { return IsKan() ? R.Kan.ModeCalc : R.Tab.ModeCalc; }
// The parentheses matter: the conditional first picks the field of the right layout, and the
// assignment then writes to it.
void TDistRec::SetModeCalc(uint8_t v) { (IsKan() ? R.Kan.ModeCalc : R.Tab.ModeCalc) = v; }
bool TDistRec::Adjusted() const { return IsKan() ? bool(R.Kan.Adjusted) : bool(R.Tab.Adjusted); }

void TDistRec::SetAdjusted(bool v)
{
    if (IsKan())
        R.Kan.Adjusted = v;
    else
        R.Tab.Adjusted = v;
}

// Like ModeCalc and the two adjusted flags, this is held once per record and serves both networks.
float TDistRec::Disponibilite() const { return IsKan() ? R.Kan.Disponibilite : R.Tab.Disponibilite; }
void TDistRec::SetDisponibilite(float v) { (IsKan() ? R.Kan.Disponibilite : R.Tab.Disponibilite) = v; }
bool TDistRec::SJBAdjusted() const { return IsKan() ? bool(R.Kan.SJBAdjusted) : bool(R.Tab.SJBAdjusted); }

void TDistRec::SetSJBAdjusted(bool v)
{
    if (IsKan())
        R.Kan.SJBAdjusted = v;
    else
        R.Tab.SJBAdjusted = v;
}

} // namespace fer

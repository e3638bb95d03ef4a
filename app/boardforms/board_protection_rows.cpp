/*
 * Moves one supply's protection fields between a board record and the side-neutral TProtSide, and
 * derives from plain values how the rows of that supply's inspector appear. GetProtSide and
 * SetProtSide are the pair through which the rule and reset functions work: they take a copy,
 * change it and write it back, so a change has no effect on the record until SetProtSide runs.
 * ProtRowsLayout reads its input and returns a layout; ApplyProtRowRules needs that layout
 * afterwards, because the fuse derating depends on whether its row shows. The remaining functions
 * are tests and text builders that leave the record unchanged.
 */
#include "boardforms/board_protection_rows.h"

#include "helpers/protection_kinds.h"
#include "platform/rtl/format.h"

#include <QCoreApplication>

namespace fer {

namespace {

// The strings are looked up in the "TTabForm" translation context although these are free
// functions. When no translation is found, Qt returns the source text.
QString Tr(const char* text) { return QCoreApplication::translate("TTabForm", text); }

// Both bounds are included: InRange(k, 2, 5) accepts 2 and 5.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsResidualCurrent(int protUC) { return InRange(protUC, 2, 5); }

} // namespace

// The side letter is the last character, so SideField("CalProt", true) gives "CalProtS". For the
// three family fields the digit has to be added after the call: "FamProtN" + "1".
QString SideField(const char* base, bool backup)
{
    return QLatin1String(base) + (backup ? QLatin1Char('S') : QLatin1Char('N'));
}

// The two branches here and the two in SetProtSide must name the same fields. A field that is
// written there but not read here would go back to the record with TProtSide's default each time a
// caller reads, changes and writes a side.
TProtSide GetProtSide(const TRecTab& rec, bool backup)
{
    TProtSide s;
    const TTabNSData& ns = rec.NSData;
    if (!backup) {
        s.ProtTab = rec.TabData.ProtTabN;
        s.ProtUC = rec.TabData.ProtUCN;
        s.FicConstT = ns.FicConstTN.text();
        s.ProtecForce = ns.ProtecForceN;
        s.RefInterne = ns.RefInterneN.text();
        s.FamProt1 = ns.FamProtN1.text();
        s.FamProt2 = ns.FamProtN2.text();
        s.FamProt3 = ns.FamProtN3.text();
        s.ModeChoixProtec = ns.ModeChoixProtecN;
        s.IsDDRRetarde = ns.IsDDRRetardeN;
        s.PolProt = ns.PolProtN;
        s.CalProt = ns.CalProtN;
        s.InSurchProt = ns.InSurchProtN;
        s.INCCProt = ns.INCCProtN;
        s.TempoT = ns.TempoTN;
        s.TempoDiffT = ns.TempoDiffTN;
        s.IrDiffT = ns.IrDiffTN;
        s.IsCCRetarde = ns.IsCCRetardeN;
        s.IInstant = rec.TabEx.IInstantN;
        s.IInstantOnOff = rec.TabEx.IInstantOnOffN;
        s.I2TOnOff = rec.TabEx.I2TOnOffN;
        s.KDeclFus = rec.KDeclFusN;
        s.KDeclFusForc = rec.KDeclFusForcN;
        s.IsSelLogic = rec.IsSelLogicN;
        s.T2Logic = rec.T2LogicN;
        s.T3Logic = rec.T3LogicN;
        s.ProtArcFault = rec.ProtArcFaultN;
        s.ProtArcFaultType = rec.ProtArcFaultTypeN;
        s.RegCrans = rec.RegCransN;
    } else {
        s.ProtTab = rec.TabData.ProtTabS;
        s.ProtUC = rec.TabData.ProtUCS;
        s.FicConstT = ns.FicConstTS.text();
        s.ProtecForce = ns.ProtecForceS;
        s.RefInterne = ns.RefInterneS.text();
        s.FamProt1 = ns.FamProtS1.text();
        s.FamProt2 = ns.FamProtS2.text();
        s.FamProt3 = ns.FamProtS3.text();
        s.ModeChoixProtec = ns.ModeChoixProtecS;
        s.IsDDRRetarde = ns.IsDDRRetardeS;
        s.PolProt = ns.PolProtS;
        s.CalProt = ns.CalProtS;
        s.InSurchProt = ns.InSurchProtS;
        s.INCCProt = ns.INCCProtS;
        s.TempoT = ns.TempoTS;
        s.TempoDiffT = ns.TempoDiffTS;
        s.IrDiffT = ns.IrDiffTS;
        s.IsCCRetarde = ns.IsCCRetardeS;
        s.IInstant = rec.TabEx.IInstantS;
        s.IInstantOnOff = rec.TabEx.IInstantOnOffS;
        s.I2TOnOff = rec.TabEx.I2TOnOffS;
        s.KDeclFus = rec.KDeclFusS;
        s.KDeclFusForc = rec.KDeclFusForcS;
        s.IsSelLogic = rec.IsSelLogicS;
        s.T2Logic = rec.T2LogicS;
        s.T3Logic = rec.T3LogicS;
        s.ProtArcFault = rec.ProtArcFaultS;
        s.ProtArcFaultType = rec.ProtArcFaultTypeS;
        s.RegCrans = rec.RegCransS;
    }
    return s;
}

// Overwrites every field of the side, including those the caller did not touch, so s should start
// as a GetProtSide copy and not as a default-built TProtSide. The other supply's fields stay as
// they are.
void SetProtSide(TRecTab& rec, bool backup, const TProtSide& s)
{
    TTabNSData& ns = rec.NSData;
    if (!backup) {
        rec.TabData.ProtTabN = s.ProtTab;
        rec.TabData.ProtUCN = s.ProtUC;
        ns.FicConstTN.setText(s.FicConstT);
        ns.ProtecForceN = s.ProtecForce;
        ns.RefInterneN.setText(s.RefInterne);
        ns.FamProtN1.setText(s.FamProt1);
        ns.FamProtN2.setText(s.FamProt2);
        ns.FamProtN3.setText(s.FamProt3);
        ns.ModeChoixProtecN = s.ModeChoixProtec;
        ns.IsDDRRetardeN = s.IsDDRRetarde;
        ns.PolProtN = s.PolProt;
        ns.CalProtN = s.CalProt;
        ns.InSurchProtN = s.InSurchProt;
        ns.INCCProtN = s.INCCProt;
        ns.TempoTN = s.TempoT;
        ns.TempoDiffTN = s.TempoDiffT;
        ns.IrDiffTN = s.IrDiffT;
        ns.IsCCRetardeN = s.IsCCRetarde;
        rec.TabEx.IInstantN = s.IInstant;
        rec.TabEx.IInstantOnOffN = s.IInstantOnOff;
        rec.TabEx.I2TOnOffN = s.I2TOnOff;
        rec.KDeclFusN = s.KDeclFus;
        rec.KDeclFusForcN = s.KDeclFusForc;
        rec.IsSelLogicN = s.IsSelLogic;
        rec.T2LogicN = s.T2Logic;
        rec.T3LogicN = s.T3Logic;
        rec.ProtArcFaultN = s.ProtArcFault;
        rec.ProtArcFaultTypeN = s.ProtArcFaultType;
        rec.RegCransN = s.RegCrans;
    } else {
        rec.TabData.ProtTabS = s.ProtTab;
        rec.TabData.ProtUCS = s.ProtUC;
        ns.FicConstTS.setText(s.FicConstT);
        ns.ProtecForceS = s.ProtecForce;
        ns.RefInterneS.setText(s.RefInterne);
        ns.FamProtS1.setText(s.FamProt1);
        ns.FamProtS2.setText(s.FamProt2);
        ns.FamProtS3.setText(s.FamProt3);
        ns.ModeChoixProtecS = s.ModeChoixProtec;
        ns.IsDDRRetardeS = s.IsDDRRetarde;
        ns.PolProtS = s.PolProt;
        ns.CalProtS = s.CalProt;
        ns.InSurchProtS = s.InSurchProt;
        ns.INCCProtS = s.INCCProt;
        ns.TempoTS = s.TempoT;
        ns.TempoDiffTS = s.TempoDiffT;
        ns.IrDiffTS = s.IrDiffT;
        ns.IsCCRetardeS = s.IsCCRetarde;
        rec.TabEx.IInstantS = s.IInstant;
        rec.TabEx.IInstantOnOffS = s.IInstantOnOff;
        rec.TabEx.I2TOnOffS = s.I2TOnOff;
        rec.KDeclFusS = s.KDeclFus;
        rec.KDeclFusForcS = s.KDeclFusForc;
        rec.IsSelLogicS = s.IsSelLogic;
        rec.T2LogicS = s.T2Logic;
        rec.T3LogicS = s.T3Logic;
        rec.ProtArcFaultS = s.ProtArcFault;
        rec.ProtArcFaultTypeS = s.ProtArcFaultType;
        rec.RegCransS = s.RegCrans;
    }
}

// Values not assigned below keep the defaults of TProtRowsLayout: hidden, disabled, empty caption.
// The two optional values are set in step 5 alone, and only when one of its conditions holds.
TProtRowsLayout ProtRowsLayout(const TProtRowsInput& in)
{
    TProtRowsLayout l;
    const int k = in.Kind;
    const bool outOfCatalogue = in.Mode == 3;
    // Either value is enough: a device with CalProt 0 and InSurchProt 63 still counts as rated and
    // keeps its device button.
    const bool rated = in.InSurchProt > 0 || in.CalProt > 0;
    // 1. The buttons of the Protection row.
    l.ProtectionButton0 = outOfCatalogue || k == 14 || rated;
    l.ProtectionButton1 = !in.Forced && k != 14;
    // 2. Forced family and catalogue file.
    l.FamProtForceVisible = (in.Mode == 0 || in.Mode == 1) && k != 14;
    l.FicConstTVisible = l.FamProtForceVisible;
    // ProtectionPageVisible ties mode 1 to supply N and mode 3 to supply S. The row is therefore
    // disabled for the supply the mode leaves out: N in mode 3, S in mode 1. In mode 2 it is
    // enabled for both.
    l.FamProtForceEnabled = in.CurrentMode != (in.Backup ? 1 : 3);
    // 3. Ratings and trip unit.
    l.InSurchProtVisible = k == 1 || k == 5 || k == 6 || k == 8 || k == 9 || k == 17;
    l.DeclencheurVisible = IsBreakerKind(k);
    {
        // A kind in neither group, such as 8, 9 or 12 to 15, gets the caption "Déclencheur" on a
        // disabled row. These lists set the caption and the enabling; visibility comes from
        // IsBreakerKind above.
        const bool breaker = InRange(k, 1, 6) || k == 10 || k == 17;
        const bool fuseOrSwitch = k == 7 || k == 11 || k == 16 || InRange(k, 18, 20);
        l.DeclencheurCaption = fuseOrSwitch ? Tr("Fonction") : Tr("Déclencheur");
        l.DeclencheurEnabled = breaker || fuseOrSwitch;
    }
    l.INCCProtReadOnly = InRange(k, 2, 5);
    l.INCCProtVisible = !InRange(k, 11, 15);
    if (l.INCCProtVisible) {
        // The colon belongs to the translated text and is cut after translation, so "Isd:" becomes
        // "Isd" and a translation without a colon is kept whole. For kinds 11 to 15 the caption
        // stays empty because the row is hidden.
        QString caption = IsFuseKind(k) ? Tr("Cal. Fus.:") : Tr("Isd:");
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        l.INCCProtCaption = caption;
    }
    // 4. Delays and fuse rows.
    l.IsRetardCCVisible = in.TypeFichier == 1 && !outOfCatalogue && k != 7 && k != 11 && k != 14;
    l.InFusNeVisible = IsFuseKind(k) && (in.PolProt == 6 || in.PolProt == 12);
    l.DeclFusVisible = IsFuseKind(k);
    l.TailleFusVisible = in.FuseSizes;
    // 5. The instantaneous setting.
    if (in.IInstantOnOffShown)
        l.IInstantVisible = !in.IInstantOnOff;
    // Comes after the on/off rule because it overrides it: out of catalogue with IInstant at 0.01
    // or below, both rows hide even if the switch row was showing. At 50 the result of the
    // previous test stands.
    if (outOfCatalogue && !(in.IInstant > 0.01f)) {
        l.IInstantVisible = false;
        l.IInstantOnOffVisible = false;
    }
    // 6. Residual-current rows.
    l.IrDiffTVisible = IsResidualCurrent(in.ProtUC);
    l.TempoDiffTVisible = l.IrDiffTVisible;
    // Kinds 2 to 5 show the residual current and its delay but not this switch: with ProtUC 3 and
    // kind 2, IrDiffT and TempoDiffT are visible and IsRetardDDR is not.
    l.IsRetardDDRVisible = IsResidualCurrent(in.ProtUC) && !InRange(k, 2, 5);
    // 7 and 13. Logic selectivity.
    l.IsSelLogicVisible = in.TypeSelLogic == 1 || in.TypeSelLogic == 2;
    const bool selLogic = in.IsSelLogic && in.TypeSelLogic != 0;
    l.T2LogicEnabled = selLogic && in.MakerSCH;
    l.T3LogicEnabled = selLogic;
    return l;
}

// Pass the layout and the input built for the same side as backup. The side is written back on
// every call, while the result reports the family rewrite of step 10 alone; a changed derating or
// a cleared selectivity does not make it true.
bool ApplyProtRowRules(TRecTab& rec, bool backup, const TProtRowsLayout& layout, const TProtRowsInput& in)
{
    TProtSide s = GetProtSide(rec, backup);
    bool modified = false;
    // 8. Fuse derating.
    if (!s.KDeclFusForc)
        s.KDeclFus = rec.TabOptions.LocDeclasstFus;
    // Runs after the board's option has been copied, so the missing row wins: an option of 0.8 on
    // a device without the derating row ends as 1. The forced flag is dropped too, so the option
    // applies again if the device later becomes a fuse.
    if (!layout.DeclFusVisible) {
        s.KDeclFus = 1.0f;
        s.KDeclFusForc = false;
    }
    // 10. A cut-off device's family.
    if (s.ProtTab == 14 && s.ModeChoixProtec != 3) {
        // Step 12 sets the mode to 3, so this step has to come first. On the next call the mode is
        // already 3, the family is left alone and the form is not marked modified again. The cut
        // at 25 characters limits a long translation.
        s.FamProt1 = Tr("Coupure").left(25);
        s.FamProt2.clear();
        s.FamProt3.clear();
        modified = true;
    }
    // 12. A cut-off device is out of catalogue.
    if (s.ProtTab == 14) {
        s.ModeChoixProtec = 3;
        s.ProtecForce = false;
    }
    // 13. Logic selectivity.
    if (in.TypeSelLogic == 0)
        s.IsSelLogic = false;
    // IsSelLogic has just been cleared for a TypeSelLogic of 0, so both delays become 0 in that
    // case even with an "SCH" file.
    if (!(s.IsSelLogic && in.MakerSCH)) {
        s.T2Logic = 0;
        s.T3Logic = 0;
    }
    SetProtSide(rec, backup, s);
    return modified;
}

// The first rating that is not 0 is used: a breaker with CalProt 0 and InSurchProt 63 shows "63A".
// For a fuse CalProt is not looked at.
QString InitFamilleProtection(const TRecTab& rec, bool backup, const QString& poleText)
{
    const TProtSide s = GetProtSide(rec, backup);
    if (s.ProtTab == 15)
        return QString();
    double rating = IsFuseKind(s.ProtTab) ? double(s.INCCProt) : s.CalProt;
    if (rating == 0)
        rating = s.InSurchProt;
    // A device not chosen yet (a new board's) has no rating to show: not "0A".
    if (rating == 0)
        return platform::Format(Tr("%s %s %s %s"), {s.FamProt1, s.FamProt2, s.FamProt3, poleText}).trimmed();
    // INCCProt and InSurchProt are floats widened to double. Five significant digits hide the
    // rounding this brings out, so 6.3f shows as 6.3 and not 6.3000002.
    return platform::Format(Tr("%s %s %s %.5gA %s"), {s.FamProt1, s.FamProt2, s.FamProt3, rating, poleText});
}

// Kind 15 counts as no device on that supply.
TPageVisibility ProtectionPageVisible(const TRecTab& rec, bool secSepare)
{
    const bool n = rec.TabData.ProtTabN != 15;
    const bool s = rec.TabData.ProtTabS != 15;
    switch (rec.HorsData.ModeTab) {
    case 1: return n ? TPageVisibility::Shown : TPageVisibility::Hidden;
    // The condition groups as (n || (secSepare && s)). With kind 15 on N and a device on S, the
    // page shows only if the backup network is separate.
    case 2: return n || (secSepare && s) ? TPageVisibility::Shown : TPageVisibility::Hidden;
    case 3: return s ? TPageVisibility::Shown : TPageVisibility::Hidden;
    default: return TPageVisibility::Unchanged;
    }
}

// In modes 2 and 3 the answer is true even when the kind has not changed. In mode 0, going from 1
// to 17 keeps the device and going from 1 to 5 resets it.
bool ProtTabChangeResets(uint8_t mode, uint8_t oldKind, uint8_t newKind)
{
    const auto generalPurpose = [](int k) { return k == 1 || k == 17; };
    return mode == 3 || mode == 2 || (newKind != oldKind && !(generalPurpose(oldKind) && generalPurpose(newKind)));
}

// The new kind must already be in the record, since ProtTab is read from it, tested for 15 and
// copied to the other supply. Choice mode, forced flag, instantaneous, selectivity and arc-fault
// fields are not reset here.
void ResetProtection(TRecTab& rec, bool backup, bool secSepare, uint8_t currentMode)
{
    TProtSide s = GetProtSide(rec, backup);
    s.PolProt = 20;
    s.FamProt1.clear();
    s.FamProt2.clear();
    s.FamProt3.clear();
    s.RefInterne.clear();
    s.CalProt = 0;
    s.InSurchProt = 0;
    s.INCCProt = 0;
    s.IrDiffT = 0;
    s.TempoT = 0;
    s.TempoDiffT = 0;
    s.IsCCRetarde = false;
    s.IsDDRRetarde = false;
    if (s.ProtTab == 15)
        s.FicConstT.clear();
    s.RegCrans = TReglagesCrans{};
    SetProtSide(rec, backup, s);
    // The other side is read afresh and receives the kind and file alone; its own ratings and
    // settings stay. The copy goes from the side being reset to the opposite one, in whichever
    // direction that is.
    if (currentMode == 2 && !secSepare) {
        TProtSide other = GetProtSide(rec, !backup);
        other.ProtTab = s.ProtTab;
        other.FicConstT = s.FicConstT;
        SetProtSide(rec, !backup, other);
    }
}

// "qf1a" becomes "QF1a": the loop stops at the first digit. Letters outside a to z, such as "é",
// are not changed, and the cut to 25 characters comes last.
QString DeviceMark(const QString& typed)
{
    QString mark = typed;
    for (QChar& c : mark) {
        if (c.isDigit())
            break;
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
    }
    return mark.left(25);
}

// The board's error state is tested first and rules out a copy for every kind. breakerFound counts
// for breakers alone; a kind that is neither breaker nor fuse gives false.
bool CurveCopyPossible(uint8_t erroneTab, uint8_t kind, bool breakerFound)
{
    if (erroneTab != 0)
        return false;
    if (IsBreakerKind(kind))
        return breakerFound;
    return IsFuseKind(kind);
}

// Apart from case the whole editor name must match, and a name not listed gives false. For example
// "DXDBKDECLASSTFUS" matters for kind 7 and for no other.
bool OptionMattersForKind(const QString& editorName, uint8_t kind)
{
    const auto is = [&](const char* name) { return editorName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("dxDBTetaProtDis"))
        return kind == 1 || kind == 5 || kind == 17;
    if (is("dxDBTetaProtPdj"))
        return kind >= 2 && kind <= 4;
    if (is("dxDBkDeclasstTh"))
        return kind == 6 || kind == 8 || kind == 9;
    if (is("dxDBkDeclasstFus"))
        return kind == 7;
    return false;
}

// For kinds 2 to 4 the function returns before writing, so their arc-fault choice is kept. Call it
// once the new kind is in the record.
void ClearArcFaultUnlessModular(TRecTab& rec, bool backup)
{
    TProtSide s = GetProtSide(rec, backup);
    if (InRange(s.ProtTab, 2, 4))
        return;
    s.ProtArcFault = false;
    s.ProtArcFaultType = 0;
    SetProtSide(rec, backup, s);
}

} // namespace fer

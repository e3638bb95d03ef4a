/*
 * Works out which protection settings the circuit sheet shows, enables and offers steps for, and
 * applies the values entered. Update reads the circuit, asks the device rules and the panel rules,
 * corrects record fields that no longer fit, and leaves the result in FState. Valide and the
 * switch setters write to the record and then call Update, so the state follows each accepted
 * change. Field names are the common key: ValueOf and Write map the same names to record members,
 * ignoring case, and must be kept in step.
 */
#include "circuitsheet/setting_editors.h"

#include "calculation/c_amont.h"
#include "catalogues/catalogue_files.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/manufacturer_file.h"
#include "records/rec_cir.h"
#include "sizing/protection_setting_steps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

bool In(int value, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), value) != set.end(); }
// Both bounds are included.
bool Between(int value, int lo, int hi) { return value >= lo && value <= hi; }

// Fuses and switch-fuses: the short-circuit group holds the fuse.
bool GroupeFusible(int kind) { return In(kind, {7, 8, 9, 16, 18, 19, 20}); }

QString CaptionSurcharge(int kind)
{
    if (kind == 15)
        return QStringLiteral("Protection surcharge");
    // Tested before the range below, because 7 lies within 1 to 10 and the others lie above 15.
    // What is left for "Appareil" is 0 and 11 to 14. Kinds 8 and 9 count as fuses for the
    // short-circuit group but keep the overload caption here.
    if (In(kind, {7, 16, 18, 19, 20}))
        return QStringLiteral("Support");
    if (Between(kind, 1, 10) || kind > 15)
        return QStringLiteral("Protection surcharge");
    return QStringLiteral("Appareil");
}

bool Is(const QString& field, const char* name) { return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

} // namespace

bool I2TOnOffVisible(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.DataSais.ProtBase == 15)
        return false;
    // The rules take a record they may alter, so they are given a copy and the caller's circuit
    // stays as it was. The file format is fixed at 1 here, whereas Update works it out from the
    // circuit.
    TRecCir copy = rec;
    TProtectionControls c;
    AfficheRetardCC(doc, copy, 1, c);
    return c.I2TOnOff.shown;
}

TSettingEditors::TSettingEditors(TCirFormModel& model) : FModel(model) {}

// The one test of whether the circuit may be edited, used both to enable the editors and to refuse
// entries.
bool TSettingEditors::Libre() const { return !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite(); }

int TSettingEditors::TypeFichier() const
{
    const TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    // A circuit that names no file yet (a new one) takes the project's file
    // of its kind at the calculation: its format is that file's.
    QString file = r.CtrlX1.FicConst.text().trimmed();
    if (file.isEmpty()) {
        // Built once, at first use, for projects that carry no catalogues of their own. The file
        // name found stays in the local variable and is not written to the circuit.
        static const TCatalogueFiles programs(nullptr, TCatalogueMessage());
        const TCatalogueFiles& catalogues = doc.FCatalogues ? *doc.FCatalogues : programs;
        catalogues.MajFicConst(doc.FOptCalc.NameCons, r.DataSais.ProtBase, file, false, nullptr);
    }
    TChoiceContext ctx(doc);
    return GetFormatFicConst(ctx.Files, file, r.DataSais.ProtBase, r.CtrlX1.ModeChoixProtec);
}

double TSettingEditors::ValueOf(const QString& field) const
{
    const TRecCir& r = FModel.RecCir;
    if (Is(field, "ProtCalibre"))
        return r.DataForc.ProtCalibre;
    if (Is(field, "INSUR"))
        return r.DataForc.INSUR;
    if (Is(field, "INCC"))
        return r.DataForc.INCC;
    if (Is(field, "Tempo"))
        return r.CtrlX1.Tempo;
    if (Is(field, "IInstant"))
        return r.CirEx.IInstant;
    if (Is(field, "InFusNe"))
        return r.InFusNe;
    if (Is(field, "TLongRetard"))
        return r.TLongRetard;
    if (Is(field, "zzIrDiff"))
        return r.CtrlX1.zzIrDiff;
    if (Is(field, "zzTempoDiff"))
        return r.CtrlX1.zzTempoDiff;
    if (Is(field, "T2Logic"))
        return r.T2Logic;
    if (Is(field, "T3Logic"))
        return r.T3Logic;
    // Not a number marks a field this class does not edit; Valide relies on it to refuse the entry
    // before anything is written.
    return std::nan("");
}

void TSettingEditors::Write(const QString& field, double value)
{
    TRecCir& r = FModel.RecCir;
    // Delays are stored in 16 bits, so the value is rounded and limited before it is narrowed:
    // 99.6 gives 100 and 40000 gives 32767.
    const auto delay = [value] { return int16_t(std::clamp<long>(std::lround(value), 0, 32767)); };
    if (Is(field, "ProtCalibre"))
        r.DataForc.ProtCalibre = value;
    else if (Is(field, "INSUR"))
        r.DataForc.INSUR = float(value);
    else if (Is(field, "INCC"))
        r.DataForc.INCC = float(value);
    else if (Is(field, "Tempo"))
        r.CtrlX1.Tempo = delay();
    else if (Is(field, "IInstant"))
        r.CirEx.IInstant = float(value);
    else if (Is(field, "InFusNe"))
        r.InFusNe = float(value);
    else if (Is(field, "TLongRetard"))
        r.TLongRetard = float(value);
    else if (Is(field, "zzIrDiff"))
        r.CtrlX1.zzIrDiff = value;
    else if (Is(field, "zzTempoDiff"))
        r.CtrlX1.zzTempoDiff = delay();
    else if (Is(field, "T2Logic"))
        r.T2Logic = delay();
    else if (Is(field, "T3Logic"))
        r.T3Logic = delay();
}

TSettingEditor TSettingEditors::Editor(const QString& field, const TControlState& rules, bool shown, bool libre) const
{
    TSettingEditor e;
    e.Field = field;
    // The panel and the device rules must both agree to show an editor; enabling it further needs
    // an editable circuit.
    e.Shown = shown && rules.shown;
    e.Enabled = e.Shown && rules.enabled && libre;
    e.Value = ValueOf(field);
    // Only an editor that may be changed offers its steps.
    if (e.Enabled)
        e.Steps = CransOffertsCir(FModel.CurDoc, FModel.RecCir, field);
    return e;
}

const TSettingEditorsState& TSettingEditors::Update()
{
    TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    const int kind = r.DataSais.ProtBase;
    const int uc = r.DataSais.ProtUC;
    const bool libre = Libre();
    // Built apart from FState, whose former content is still needed below, and copied over it at
    // the end.
    TSettingEditorsState s;

    // Without a device the indirect contacts are protected otherwise; with one,
    // the residual-current group stands for the residual-current kinds.
    const TSourceData* normale = doc.SourceNormale();
    const bool batterie = normale != nullptr && normale->FData.NatSource == 8;
    // The trip unit code is corrected here, before the record goes to the device rules. For kind
    // 15 a code other than 6 or 7 becomes 1. For the other kinds, codes 2 to 5 show the
    // residual-current group, unless the normal source is of nature 8.
    if (kind == 15) {
        if (uc != 6 && uc != 7)
            r.DataSais.ProtUC = 1;
        s.DDRShown = false;
    } else {
        s.DDRShown = Between(uc, 2, 5) && !batterie;
        // Outside codes 2 to 5 the residual-current setting is reset. Where only the source hides
        // the group, the setting is kept.
        if (!Between(uc, 2, 5))
            r.CtrlX1.zzIrDiff = 0;
    }
    s.SurchargeCaption = CaptionSurcharge(kind);

    // What the device allows.
    const int typeFichier = TypeFichier();
    AfficheRetardCC(doc, r, typeFichier, FControls);
    const TProtectionPanelShown panel = UpdateProtectionPanel(FModel);
    const TProtectionControls& c = FControls;

    const bool fusible = GroupeFusible(kind);
    // The short-circuit "Retardé uniquement" box beside the delay: the flag and
    // the delay the file's format allows.
    TSelectivityFlags flags;
    flags.Tempo = r.CtrlX1.Tempo;
    flags.IsCCRetarde = r.CtrlX1.IsCCRetarde;
    // The box's visibility at the last refresh is an input to the new one, so the result depends
    // on the former state as well as on the circuit.
    flags.RequiredBoxShown = FState.RetardCCShown;
    InitFlagsSelectivite(typeFichier == 1, 0, kind, panel.Tempo, flags);
    // Stored before the editors are built, since the Tempo editor reads its value back from the
    // record.
    r.CtrlX1.Tempo = flags.Tempo;
    r.CtrlX1.IsCCRetarde = flags.IsCCRetarde;
    s.RetardCCShown = flags.RequiredBoxShown;
    // The box lies in the short-circuit group, so showing it shows the group even when the panel
    // rules would not.
    s.CourtCircuitShown = panel.GroupeCourtCircuit || s.RetardCCShown;
    s.CourtCircuitCaption = fusible ? QStringLiteral("Fusible") : QStringLiteral("Protection court-circuit");
    s.LblINCC = fusible ? QStringLiteral("Cal. Fus.:") : QStringLiteral("Isd:");
    s.LblINSUR = panel.IrVariateur ? QStringLiteral("IrTh variateur:") : QStringLiteral("Ir:");

    // For kinds 8, 9 and 15 the rating editor is hidden and its label names the ratio instead.
    const bool calibre = !In(kind, {8, 9, 15});
    s.LblCalibre = calibre ? QStringLiteral("Calibre: ") : QStringLiteral("K sur C: ");
    s.ProtCalibre = Editor(QStringLiteral("ProtCalibre"), c.ProtCalibre, calibre, libre);
    TControlState insur = c.INSUR;
    if (panel.IrVariateur)
        insur.enabled = false; // the drive's setting, shown only
    s.INSUR = Editor(QStringLiteral("INSUR"), insur, panel.Ir, libre);
    s.INCC = Editor(QStringLiteral("INCC"), c.INCC, panel.Icc, libre);
    s.Tempo = Editor(QStringLiteral("Tempo"), c.Tempo, panel.Tempo, libre);
    // The neutral fuse has no rules of its own and follows those of INCC. It is offered for fuse
    // kinds when the neutral protection code is 6 or 12.
    s.InFusNe = Editor(QStringLiteral("InFusNe"), c.INCC, fusible && In(r.CtrlX1.ProtNeutre, {6, 12}), libre);
    // Out of catalogue, an instantaneous setting never entered is not offered.
    const bool instantane = !(r.CtrlX1.ModeChoixProtec == 3 && !(r.CirEx.IInstant > 0.01f));
    s.IInstant = Editor(QStringLiteral("IInstant"), c.IInstant, instantane && kind != 15, libre);
    s.TLongRetard = Editor(QStringLiteral("TLongRetard"), c.TLongRetard, kind != 15, libre);
    s.IrDiff = Editor(QStringLiteral("zzIrDiff"), c.IrDiff, s.DDRShown, libre);
    s.TempoDiff = Editor(QStringLiteral("zzTempoDiff"), c.TempoDiff, s.DDRShown, libre);

    s.IInstantOnOff = {instantane && kind != 15 && c.IInstantOnOff.shown, libre, bool(r.CirEx.IInstantOnOff)};
    s.I2TOnOff.Field = QStringLiteral("I2TOnOff");
    s.I2TOnOff.Shown = kind != 15 && c.I2TOnOff.shown;
    s.I2TOnOff.Enabled = s.I2TOnOff.Shown && libre;
    s.I2TOnOff.Value = r.CirEx.I2TOnOff;
    // The two codes are fixed choices, so they do not come from the device's steps and stay listed
    // even when the editor is disabled.
    s.I2TOnOff.Steps = {1, 2};
    s.RegleParConsole = {kind != 15 && c.RegleParConsole.shown, libre, bool(r.RegleParConsole)};
    s.RetardCCEnabled = libre && c.RetardCCRequis.enabled;
    s.RetardDDREnabled = libre && c.RetardDDRRequis.enabled;
    FState = s;
    return FState;
}

bool TSettingEditors::Valide(const QString& field, double value, const TSettingMessage& box)
{
    // Currents and delays are never negative.
    if (!FModel.FInitialized || !Libre() || !std::isfinite(value) || value < 0)
        return false;
    const double before = ValueOf(field);
    // The tolerance is relative above 1 and absolute below it: at 630 a difference up to about
    // 6.3e-7 counts as no change. This keeps leaving an editor untouched from forcing a
    // recalculation.
    if (std::isnan(before) || std::fabs(value - before) <= 1e-9 * std::max(1.0, std::fabs(before)))
        return false;
    TProjectDocument& doc = FModel.CurDoc;
    // The lambda ignores its argument because Write reaches the record through FModel. The old
    // value must be read before this point, as it is passed on below as the text to fall back on.
    FModel.EditField(field, [&](TRecCir&) { Write(field, value); });
    TRecCir& r = FModel.RecCir;
    TSettingChange change;
    change.Name = field;
    change.PreviousText = QString::number(before, 'g', 12);
    change.EditControl = true;
    change.TypeFichier = TypeFichier();
    const TTRec& amont = doc.FRecFer.Amont;
    const uint8_t type = amont.DebR.tRec;
    // The upstream record's type decides which of its two parts supplies the options: Tab for
    // types 26 and 28, Kan for the rest.
    change.Options = type == 26 || type == 28 ? amont.Tab.TabOptions : amont.Kan.TabOptions;
    change.KDeclFus = r.KDeclFus;
    // The lowest overload setting is the design current times the circuit's ratio: 80 A with a
    // ratio of 1.25 gives 100 A.
    change.INSURMin = double(r.DataResult.IBC) * double(r.DataHors.KSurC);
    change.InstantOff = r.CirEx.IInstantOnOff;
    // The device's settings on its steps, then the value checked against its
    // ranges; once more when the check moved a setting the steps apply to.
    const auto applique = [&] {
        AjusteReglagesCransCir(doc, r);
        bool modified = false, again = false;
        // The call comes first in the condition because it sets the flag tested after it.
        return ChangeProtectionCir(doc, r, change, modified, again, box) && again;
    };
    // Two passes at most: the second result is ignored, so steps and ranges that keep moving each
    // other cannot loop.
    if (applique())
        applique();
    Update();
    // True means the entry was processed, not that the typed value was kept. The steps or ranges
    // may have changed it, so the value to show is the one in State().
    return true;
}

void TSettingEditors::SetIInstantOnOff(bool checked)
{
    // The stored flag is compared as a boolean, so any non-zero value counts as checked and
    // checking the box again changes nothing.
    if (!FModel.FInitialized || !Libre() || bool(FModel.RecCir.CirEx.IInstantOnOff) == checked)
        return;
    FModel.EditField(QStringLiteral("IInstantOnOff"), [checked](TRecCir& r) { r.CirEx.IInstantOnOff = checked; });
    Update();
}

void TSettingEditors::SetI2TOnOff(int code)
{
    if (!FModel.FInitialized || !Libre() || (code != 1 && code != 2) || FModel.RecCir.CirEx.I2TOnOff == code)
        return;
    FModel.EditField(QStringLiteral("I2TOnOff"), [code](TRecCir& r) { r.CirEx.I2TOnOff = uint8_t(code); });
    // Unlike the two check boxes, this switch explicitly asks for a recalculation, before the
    // editors are refreshed.
    FModel.EstARecalculer();
    Update();
}

void TSettingEditors::SetRegleParConsole(bool checked)
{
    if (!FModel.FInitialized || !Libre() || bool(FModel.RecCir.RegleParConsole) == checked)
        return;
    FModel.EditField(QStringLiteral("RegleParConsole"), [checked](TRecCir& r) { r.RegleParConsole = checked; });
    Update();
}

QString TSettingEditors::Hint(const QString& field, bool showHints) const
{
    const TRecCir& r = FModel.RecCir;
    TProjectDocument& doc = FModel.CurDoc;
    const int kind = r.DataSais.ProtBase;
    if (showHints && Is(field, "INSUR")) {
        // An overload set on the drive upstream.
        const TCAmont* amont = doc.Amont();
        // Without an upstream circuit the drive current is 0, which fails the test below and leads
        // to the ordinary hint.
        const float drive = amont != nullptr ? amont->FData.IBVariatA : 0;
        if (In(r.PosThermique, {2, 5}) && (kind == 0 || Between(kind, 10, 16) || kind == 18) && r.StyleSpec == 2 &&
            drive > 0) {
            const float ib = r.DataResult.IBC;
            const QString head = QStringLiteral("Entrer le réglage thermique du variateur");
            // With a design current of 32 and a drive current of 40 the hint ends in ": 32 à 40
            // A"; when both are 40 it ends in ": 40 A".
            if (ib != drive)
                return head + QStringLiteral(": %1 %2 %3 A")
                                  .arg(QString::number(ib, 'g', 5), QStringLiteral("à"), QString::number(drive, 'g', 5));
            return head + QStringLiteral(": %1 A").arg(QString::number(ib, 'g', 5));
        }
    }
    TSettingControl control;
    control.Name = field;
    control.EditControl = true;
    // Reached for the other fields and also with hints off; the flag is passed on, so the shared
    // text routine decides what is left to show.
    TexteReglagesProtCir(doc, r, control, showHints);
    return control.Hint;
}

} // namespace fer

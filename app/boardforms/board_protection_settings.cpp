/*
 * Works out, for one incoming device, which setting rows change and how, and corrects the record
 * flags that go with them. Out-of-catalogue devices take one branch and catalogue devices the
 * other; a last rule on the kind applies to both. The rows are kept by name, so a later statement
 * for the same row and property replaces an earlier one, and the order of statements matters. The
 * caller has to apply the returned layout, since the input is not modified.
 */
#include "boardforms/board_protection_settings.h"

#include "helpers/protection_kinds.h"

namespace fer {

namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
// Kind 5 is not in this group, although the console row and the short-time delay rule below do
// accept it.
bool AdjustableBreaker(int k) { return k == 1 || k == 6 || k == 10 || k == 17; }

// Holds a reference to the layout's hash, so it must not outlive it. The first access inserts an
// empty TRowChange; setting one property leaves the other two unset, and so unchanged on the form.
struct TRows {
    QHash<QString, TRowChange>& rows;
    void visible(const char* name, bool on) { rows[QLatin1String(name)].Visible = on; }
    void enabled(const char* name, bool on) { rows[QLatin1String(name)].Enabled = on; }
    void readOnly(const char* name, bool on) { rows[QLatin1String(name)].ReadOnly = on; }
};

} // namespace

TReglagesLayout GereReglagesProt(const TReglagesInput& in)
{
    TReglagesLayout out;
    TRows r{out.Rows};
    const int k = in.Kind;
    const bool e = in.Editable;
    // Working copies: the rules below correct them before they are returned in the layout.
    bool isCCRetarde = in.IsCCRetarde;
    bool isDDRRetarde = in.IsDDRRetarde;
    bool iInstantOnOff = in.IInstantOnOff;
    uint8_t i2t = in.I2TOnOff;

    // 2. The I²t switch is on unless an adjustable breaker shows it set.
    if (!(AdjustableBreaker(k) && i2t != 0 && in.I2TRowVisible))
        i2t = 1;

    if (in.Mode == 3) {
        // 3. Out of catalogue: every value is the user's.
        for (const char* name : {"ProtType", "Declencheur", "ProtBlocLimiteur"})
            r.readOnly(name, false);
        for (const char* name : {"CalProt", "InSurchProt", "INCCProt", "IInstant", "TempoT", "IsRetardCC", "IsRetardDDR",
                                 "TempoDiffT", "IrDiffT"})
            r.enabled(name, true);
        r.visible("ProtectionButton0", true);
        for (const char* name : {"IInstantOnOff", "TLongRetard", "I2TOnOff"})
            r.visible(name, AdjustableBreaker(k));
        // A set flag hides the value row; the board form passes this same flag on as InstantOff
        // when a setting is checked.
        r.visible("IInstant", !iInstantOnOff);
    } else {
        // 4. From the catalogue.
        r.readOnly("Declencheur", true);
        r.readOnly("ProtBlocLimiteur", true);
        r.visible("I2TOnOff", IsBreakerKind(k));
        // Stays null for a kind that is not a breaker, even if a record was passed in. Each later
        // test on d therefore also means "is a breaker", and the rows shared by all catalogue
        // kinds hide for fuses and switches.
        const TTypDIS* d = IsBreakerKind(k) ? in.Dis : nullptr;
        // A breaker without a catalogue record counts as not forced; other kinds keep the flag
        // they came with.
        const bool forced = d ? in.Forced : (IsBreakerKind(k) ? false : in.Forced);
        bool separate = false;
        if (IsBreakerKind(k)) {
            const bool steps = d && (d->NoCranLRI > 0 || d->NoCranLRt > 0 || d->NoCranCRI > 0 || d->NoCranCRt > 0 ||
                                     d->NoCranInst > 0 || d->NoCranDDRi > 0 || d->NoCranDDRt > 0);
            r.enabled("RegleParConsole",
                      d && d->IsConsolable && (k == 1 || k == 5 || k == 6 || k == 10 || k == 17) && steps);
            // Replaces the visibility set above for every breaker. Without a curve the row stays
            // visible; with one, equal currents at the sixth and seventh points hide it.
            if (AdjustableBreaker(k) && in.CurveFound)
                r.visible("I2TOnOff", in.CurveFnc != 6 && in.CurveFnc != 7 && in.CurveI6 != in.CurveI7);
            // With ProtUC 3, a forced device, DDR_Non_Sep false and settings the device cannot
            // provide, this is true. The residual delay row then shows and can be edited even if
            // the breaker's own range is a single value.
            separate = d && InRange(in.ProtUC, 2, 5) && forced && !(d->DDR_Non_Sep || in.ResidualSettingsPossible);
            const bool modular = InRange(k, 2, 4);
            r.enabled("CalProt", false);
            // Equal limits leave nothing to adjust: Calibre 160 with IrThMin 160 disables the row,
            // with IrThMin 64 it can be edited. The next rows follow the same principle with their
            // own limits.
            r.enabled("InSurchProt", e && !modular && d && d->Calibre != d->IrThMin);
            r.enabled("INCCProt", e && !modular && d && d->IrmgMax != d->IrmgMin);
            r.enabled("IInstant", e && !modular && d && d->IInstMax != d->IInstMin);
            r.enabled("TempoT", d && d->TempoMin_CR != d->TempoMax_CR);
            if (forced) {
                if (!separate) {
                    r.enabled("IsRetardDDR", false);
                    // The minimum itself does not count as a delay: with a minimum of 0, a maximum
                    // of 150 and file kind 1, a TempoDiffT of 60 sets the flag and 0 clears it.
                    isDDRRetarde = in.TempoDiffT > 0 && d && d->TempoDiff_Min < in.TempoDiffT && d->TempoDiff_Max > 0 &&
                                   in.FileKind == 1;
                }
                if (in.FileKind != 1 && !in.IsRetardCCRowVisible)
                    isCCRetarde = false;
            } else {
                r.enabled("IsRetardCC", true);
                r.enabled("IsRetardDDR", true);
            }
            r.enabled("IrDiffT", e && in.ProtUC == 5 && d && (d->IrDiff_Max != d->IrDiff_Min || separate));
            r.visible("TempoDiffT", (InRange(in.ProtUC, 2, 5) && !modular) ||
                                        (d && d->TempoDiff_Min != d->TempoDiff_Max) || separate);
            r.enabled("TempoDiffT", e && d && (d->TempoDiff_Min != d->TempoDiff_Max || separate));
        } else if (IsFuseKind(k)) {
            r.enabled("CalProt", false);
            r.enabled("INCCProt", e);
            r.enabled("IsRetardCC", !forced);
            r.enabled("InSurchProt", e && (k == 8 || k == 9));
        } else if (InRange(k, 11, 14)) {
            r.enabled("CalProt", false);
        }
        // Every catalogue kind.
        r.visible("TLongRetard", d && d->TLRMax > 0.001f);
        r.enabled("TLongRetard", d && d->TLRMin < d->TLRMax);
        if (!IsBreakerKind(k)) {
            // With ProtUC 2 to 4 the delay can be edited but the current cannot; with 5 both can.
            if (!InRange(in.ProtUC, 2, 4)) {
                r.enabled("IrDiffT", e && (in.ProtUC == 5 || separate));
                r.enabled("TempoDiffT", e && (in.ProtUC == 5 || separate));
            } else {
                r.enabled("IsRetardDDR", !forced);
                r.enabled("IrDiffT", false);
                r.enabled("TempoDiffT", e);
            }
        }
        r.enabled("FamProtForce", e);
        r.visible("ProtectionButton0", e);
        // Without an on/off switch the value row depends on IInstMin alone, and the flag is
        // cleared below so that a value left by an earlier device does not remain.
        const bool onOff = d && d->IInstMin > 0 && d->InstOnOffable;
        r.visible("IInstantOnOff", onOff);
        r.visible("IInstant", d && d->IInstMin > 0 && (!d->InstOnOffable || !iInstantOnOff));
        if (!onOff)
            iInstantOnOff = false;
        out.SeparateRcd = separate;
    }
    // 5. Only breakers with a short-time delay keep it.
    if (!(k == 1 || k == 5 || k == 6 || k == 10 || k == 17))
        isCCRetarde = false;
    out.IsCCRetarde = isCCRetarde;
    out.IsDDRRetarde = isDDRRetarde;
    out.IInstantOnOff = iInstantOnOff;
    out.I2TOnOff = i2t;
    return out;
}

} // namespace fer

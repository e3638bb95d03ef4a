/*
 * Works out from the circuit's protection kind and catalogue device which settings can be seen and
 * edited. In choice mode 3 the controls open without consulting a catalogue; in the other modes
 * the breaker comes from the caller or the manufacturer file, and most settings open only where it
 * offers a range. The same pass corrects circuit flags. Some tests read control states left by the
 * previous refresh, so the caller needs to keep the same TProtectionControls between calls.
 */
#include "sizing/protection_controls.h"

#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/rcd_check.h"

namespace fer {

namespace {

bool Dans(int v, int lo, int hi) { return v >= lo && v <= hi; }
// Kind 5 is the one kind KindRetard accepts and this test refuses: it may keep a short-circuit
// delay request but gets no I2t switch.
bool KindI2t(int k) { return k == 1 || k == 6 || k == 10 || k == 17; }
bool KindRetard(int k) { return k == 1 || k == 5 || k == 6 || k == 10 || k == 17; }
bool KindSansReglage(int k) { return k == 0 || Dans(k, 7, 9) || Dans(k, 11, 14) || k == 16 || Dans(k, 18, 20); }

void Show(TControlState& s, bool on) { s.shown = on; }
void Enable(TControlState& s, bool on) { s.enabled = on; }

bool AUnCran(const TDonDisjCir& d)
{
    return d.NoCranLRI > 0 || d.NoCranLRT > 0 || d.NoCranCRI > 0 || d.NoCranCRT > 0 || d.NoCranInst > 0;
}

bool DDRIntegre(const TDonDisjCir& d)
{
    // Slot 0 is left out, so a device with only that slot set counts as having no built-in
    // residual-current protection.
    for (int i = 1; i <= 4; ++i)
        if (d.DDR.at(i))
            return true;
    return false;
}

} // namespace

void AfficheRetardCC(TProjectDocument& doc, TRecCir& rec, int typeFichier, TProtectionControls& c,
                     const TDonDisjCir* device)
{
    const int kind = rec.DataSais.ProtBase;
    const uint8_t uc = rec.DataSais.ProtUC;
    const int mode = rec.CtrlX1.ModeChoixProtec;
    const bool set = rec.DataForc.ProtCalibre > 0 || rec.DataForc.INSUR > 0;
    bool force = rec.DataForc.ProtecForce;

    // Reads the visibility left by the previous refresh, so it has to run before I2TOnOff is shown
    // or hidden below. A flag of 0 comes out as 1.
    if (!(KindI2t(kind) && rec.CirEx.I2TOnOff != 0 && c.I2TOnOff.shown))
        rec.CirEx.I2TOnOff = 1;
    Show(c.RegleParConsole, false);

    if (mode == 3) {
        for (TControlState* s : {&c.ProtCalibre, &c.INSUR, &c.INCC, &c.IInstant, &c.Tempo, &c.RetardCCRequis,
                                 &c.RetardDDRRequis, &c.IrDiff, &c.TempoDiff, &c.RefProt, &c.InspRelaisTh})
            Enable(*s, true);
        const bool disj = KindI2t(kind);
        for (TControlState* s : {&c.IInstantOnOff, &c.I2TOnOff, &c.lbI2TOnOff, &c.TLongRetard, &c.lbTLongRetard})
            Show(*s, disj);
        if (disj)
            Enable(c.TLongRetard, true);
        const bool inst = c.IInstantOnOff.shown && !rec.CirEx.IInstantOnOff;
        Show(c.IInstant, inst);
        Show(c.lbIInstant, inst);
    } else {
        Show(c.I2TOnOff, false);
        Show(c.lbI2TOnOff, false);
        // Stays zeroed when there is no breaker or its file does not load, so the range tests
        // after the breaker block see equal bounds.
        TDonDisjCir d{};
        bool trouve = false;
        if (IsBreakerKind(kind)) {
            if (device) {
                d = *device;
            } else {
                TChoiceContext ctx(doc);
                const QString file = rec.CtrlX1.FicConst.text();
                if (ctx.LoadBreakerFile(file, kind) > 0)
                    d = ctx.Breaker(file, 0, kind, 0, 0, 0, TTabOptions{}, rec.DataSais.CabContenu,
                                    rec.DataForc.RefInterne.text(), false);
            }
            trouve = !d.RefInterne.text().trimmed().isEmpty();
            if (!trouve)
                force = false;
            if (KindRetard(kind) && trouve && d.IsConsolable && AUnCran(d))
                Show(c.RegleParConsole, true);
            if (KindI2t(kind) && trouve && d.I2TOnOff != 0) {
                Show(c.I2TOnOff, true);
                Show(c.lbI2TOnOff, true);
            }
            Enable(c.ProtCalibre, false);
            // Equal bounds mean a fixed setting: IrThMin 100 with Calibre 100 closes INSUR, 40
            // with 100 lets it open. Kinds 2 to 4 keep these three closed whatever their ranges.
            const bool reglable = set && trouve && !Dans(kind, 2, 4);
            Enable(c.INSUR, reglable && d.IrThMin != d.Calibre);
            Enable(c.INCC, reglable && d.IrmgMin != d.IrmgMax);
            Enable(c.IInstant, reglable && d.IInstMin != d.IInstMax);
            Enable(c.Tempo, set && trouve && d.TempoMin_CR != d.TempoMax_CR);
            if (trouve && Dans(uc, 2, 5) && force) {
                TRaisonsRejet raisons;
                const bool admis = VerifDDRDisj(rec.CtrlX1.IsDDRRetarde, rec.CtrlX1.zzTempoDiff, uc, rec.CtrlX1.zzIrDiff,
                                                d, raisons, false, true);
                // Settled before the tests below, which read it: the residual-current device is
                // separate only when the breaker has none built in and the check refuses it.
                rec.ConfHarmoV5.DDRSepare = !DDRIntegre(d) && !admis;
            }
            if (force && trouve) {
                if (!rec.ConfHarmoV5.DDRSepare) {
                    Enable(c.RetardDDRRequis, false);
                    // With a device minimum of 60 ms, a setting of 60 does not count as delayed
                    // but 150 does.
                    rec.CtrlX1.IsDDRRetarde = rec.CtrlX1.zzTempoDiff > 0 && rec.CtrlX1.zzTempoDiff > d.TempoDiff_Min &&
                                              d.TempoDiff_Max > 0;
                }
                if (typeFichier != 1) {
                    if (!c.RetardDDRRequis.enabled)
                        rec.CtrlX1.IsDDRRetarde = false;
                    if (!c.RetardCCRequis.enabled)
                        rec.CtrlX1.IsCCRetarde = false;
                }
            } else if (!force) {
                Enable(c.RetardCCRequis, true);
                Enable(c.RetardDDRRequis, true);
            }
            const bool ddr5 = set && uc == 5 && trouve;
            Enable(c.IrDiff, ddr5 && (d.IrDiff_Min != d.IrDiff_Max || rec.ConfHarmoV5.DDRSepare));
            Enable(c.TempoDiff, ddr5 && (d.TempoDiff_Min != d.TempoDiff_Max || rec.ConfHarmoV5.DDRSepare));
        }
        if (Dans(kind, 7, 9) || kind == 16 || Dans(kind, 18, 20)) {
            Enable(c.ProtCalibre, false);
            Enable(c.INCC, set);
            Enable(c.RetardCCRequis, !force);
            if (kind == 8 || kind == 9)
                Enable(c.INSUR, set);
        } else if (Dans(kind, 11, 14)) {
            Enable(c.ProtCalibre, false);
        }
        const bool tlr = trouve && d.TLRMax > 0.001;
        Show(c.TLongRetard, tlr);
        Show(c.lbTLongRetard, tlr);
        Enable(c.TLongRetard, d.TLRMin < d.TLRMax);
        // For codes 2 to 4 the sensitivity is closed and only the delay can open; otherwise both
        // open together, for code 5 or a separate device.
        if (KindSansReglage(kind)) {
            if (Dans(uc, 2, 4)) {
                Enable(c.RetardDDRRequis, !force);
                Enable(c.IrDiff, false);
                Enable(c.TempoDiff, set);
            } else {
                Enable(c.IrDiff, set && (uc == 5 || rec.ConfHarmoV5.DDRSepare));
                Enable(c.TempoDiff, c.IrDiff.enabled);
            }
        }
        Enable(c.Verrou, set);
        Enable(c.RefProt, set);
        Enable(c.InspRelaisTh, false);
        const bool inst = trouve && d.IInstMin > 0;
        const bool instShown = inst && (!d.InstOnOffable || !rec.CirEx.IInstantOnOff);
        Show(c.IInstant, instShown);
        Show(c.lbIInstant, instShown);
        Show(c.IInstantOnOff, inst && d.InstOnOffable);
        // A hidden switch must not keep the instantaneous threshold turned off, so the flag falls
        // back to false.
        if (!c.IInstantOnOff.shown)
            rec.CirEx.IInstantOnOff = false;
    }
    // Copied after both branches so that the label takes the final state of its field.
    c.lbTempoDiff = c.TempoDiff;
    if (!KindRetard(kind))
        rec.CtrlX1.IsCCRetarde = false;
}

} // namespace fer

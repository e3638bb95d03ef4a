/*
 * Handles the edit of one protection setting on a circuit or a board, and builds the hint that
 * gives its permitted range. The field name is turned into a category, the record's settings are
 * copied into a TProtectionSettings, and shared code checks the copy against the breaker's
 * catalogue data. A refused value gives way to the one held before the edit. The record is written
 * back only when the check returns true, so an abandoned edit leaves it as it was. Circuits and
 * boards differ only in the thin layers that read and write their records and in a few tests on
 * the `board` flag.
 */
#include "helpers/protection_kinds.h"
#include "sizing/protection_setting_entry.h"

#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "protection/breaker_steps.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "protection/trip_steps.h"
#include "records/device_records.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// The position of a name is its category, so the three tables must keep the same order as each
// other and as the cr constants tested in the switches. INSUR, InSurchProtN and InSurchProtS all
// stand at index 2.
const char* const kChampsCir[] = {"ProtUC", "ProtCalibre", "INSUR",    "INCC",        "Tempo",
                                  "zzIrDiff", "zzTempoDiff", "IInstant", "TLongRetard", "ProtecForce"};
const char* const kChampsTabN[] = {"ProtUCN",  "CalProtN",    "InSurchProtN", "INCCProtN",    "TempoTN",
                                   "IrDiffTN", "TempoDiffTN", "IInstantN",    "TLongRetardN", "ProtecForceN"};
const char* const kChampsTabS[] = {"ProtUCS",  "CalProtS",    "InSurchProtS", "INCCProtS",    "TempoTS",
                                   "IrDiffTS", "TempoDiffTS", "IInstantS",    "TLongRetardS", "ProtecForceS"};

int Categorie(const char* const (&names)[10], const QString& name, bool withForced)
{
    // The last name, the forced flag at index 9, is matched only on request. Hint and Change
    // refuse categories above 8, so their callers leave it out.
    const int n = withForced ? 10 : 9;
    for (int i = 0; i < n; ++i)
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool CodeDDR(int code) { return code >= 2 && code <= 5; }

// The precision counts significant digits, not decimals: with 5, 1600 gives "1600" but 123456
// gives "1.2346e+05".
QString G(double v, int precision) { return QString::number(v, 'g', precision); }

// ": a" or ": a à b" with the unit.
QString Plage(double a, double b, int precision, const QString& unit, bool range)
{
    // Without a range `b` is ignored, which is why callers pass 0 for it: 16 with unit A gives ":
    // 16 A".
    if (!range)
        return QStringLiteral(": %1 %2").arg(G(a, precision), unit);
    return QStringLiteral(": %1 %2 %3 %4").arg(G(a, precision), QStringLiteral("à"), G(b, precision), unit);
}

QString PlageMs(int a, int b)
{
    if (a == b)
        return QStringLiteral(": %1 ms").arg(a);
    return QStringLiteral(": %1 %2 %3 ms").arg(a).arg(QStringLiteral("à")).arg(b);
}

// The protection whose settings a form shows.
struct TAppareil {
    int Kind = 0;
    QString File, Ref;
};

bool LitAppareil(TProjectDocument& doc, const TAppareil& a, bool fitSteps, TTypDIS& dis)
{
    // Only breakers have catalogue data to read here. Callers must treat false as "no ranges
    // known" and not use `dis`.
    if (!IsBreakerKind(a.Kind) || a.File.trimmed().isEmpty())
        return false;
    TChoiceContext ctx(doc);
    TEnTeteDis header;
    return GetTypDisByRef(ctx.Files, a.File, a.Kind, fitSteps, dis, header, a.Ref) > 0;
}

// The short-circuit range of the breaker fitted to its steps for the settings in hand.
void PlageCourtCircuit(TProjectDocument& doc, const TAppareil& a, const TProtectionSettings& s, double& lo, double& hi)
{
    TChoiceContext ctx(doc);
    std::unique_ptr<TCrans> crans;
    TReglagesCrans steps{};
    LoadCransProt(crans, ctx.Files, a.Kind, a.File, steps, a.Ref);
    double coef = 0;
    // Zero bounds stand for an unknown range; TexteReglage then shows the plain title without
    // figures.
    lo = hi = 0;
    GetReglagesMagDisj(ctx.Files, crans.get(), a.File, a.Ref, 0, a.Kind, s.INSUR, s.INCC, coef, lo, hi);
}

void Hint(TProjectDocument& doc, const TAppareil& a, const TProtectionSettings& s, int category, bool circuitSheet,
          bool showHints, const TSettingHintContext& ctx, TSettingControl& control)
{
    if (!showHints || !IsBreakerKind(a.Kind) || category < 0 || category > 8)
        return;
    TTypDIS dis{};
    if (!LitAppareil(doc, a, true, dis))
        return;
    double lo = 0, hi = 0;
    // This range depends on the settings in hand and needs the device's steps loaded as well, so
    // it is worked out for this category alone.
    if (category == crCourtCircuit)
        PlageCourtCircuit(doc, a, s, lo, hi);
    // The list of codes is offered only for a forced breaker without a separate residual-current
    // device; otherwise the hint keeps the value the caller gave it.
    if (category == crProtUC && !(s.ProtecForce && !s.DDRSepare))
        return;
    control.Hint = TexteReglage(category, dis, a.Kind, s, lo, hi, circuitSheet, ctx);
}

// The value a field held before the edit; 0 when empty or unreadable.
double ValeurPrecedente(const QString& text, bool board)
{
    QString t = text.trimmed();
    // On a board the text may end with a unit, so "25 A" is cut to "25". On a circuit the same
    // text is not cut, cannot be read as a number and gives 0.
    if (board)
        while (!t.isEmpty() && !t.back().isDigit())
            t.chop(1);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The conversion can accept texts such as "inf" or "nan", which must not come back as a
    // setting.
    return ok && std::isfinite(v) ? v : 0;
}

// The first positive derated rating from a temperature column on.
double CalibreTemperature(const TTypDIS& dis, int index)
{
    // Columns run from 1 to 10, and an index below 1 starts at 1. If column 3 is asked for and
    // holds 0 while column 4 holds 95, the result is 95.
    for (int i = std::max(1, index); i <= 10; ++i)
        if (const double c = dis.CalibreDec.at(i); c > 0)
            return c;
    return dis.Calibre; // a catalogue without derated ratings: the rating itself
}

constexpr const char* kAncienFormat =
    "Vérifiez que le disjoncteur choisi permet ce choix.\n\rLe fichier %1 est au format Pravelo V4 et ne permet pas "
    "à Pravelo de faire la vérification.";
constexpr const char* kDdrInutile = "La protection forcée comporte un DDR. Aucun DDR n'est requis.";

// Checks one edited setting in `s`, which already holds the new value. False means the caller must
// drop `s`; true means `s` can be stored, even if the typed value was refused and replaced.
// `modified` tells whether the value finally kept differs from the previous text.
bool Change(TProjectDocument& doc, bool board, int category, const TAppareil& a, const QString& mark,
            const TSettingChange& ch, TProtectionSettings& s, bool& modified, const TSettingMessage& box)
{
    modified = false;
    if (a.File.trimmed().isEmpty() || category < 0 || category > 8)
        return false;
    const TSettingMessage message = box ? box : TSettingMessage([](const QString& text) {
        MessageDlgEx(text, mtWarning, btn(mbOK), 0, nullptr);
    });
    const int kind = a.Kind;
    int typeFichier = ch.TypeFichier;
    TTypDIS dis{};
    if (IsBreakerKind(kind)) {
        // The steps are not fitted here: the bounds used below are the catalogue ones, and the
        // short-circuit case loads the steps itself.
        if (!LitAppareil(doc, a, false, dis))
            return false;
    } else {
        // No settings of its own: the device is what the circuit holds.
        typeFichier = 1;
        // The ranges shrink to the present settings, and the file type is taken as current so that
        // the old-format warnings stay silent.
        dis.Calibre = s.Calibre;
        dis.IrDiff_Min = dis.IrDiff_Max = s.IrDiff;
        dis.IrThMin = s.INSUR;
        dis.IrmgMin = dis.IrmgMax = s.INCC;
    }
    const TTabOptions& o = ch.Options;
    double r;
    // `r` is the rating after derating. For the breaker kinds it is the only value the rating case
    // accepts and the upper bound of the thermal setting.
    if (kind >= 2 && kind <= 4)
        r = CalibreTemperature(dis, o.LocTetaProtPdj);
    else if (kind == 1 || kind == 5 || kind == 17)
        r = CalibreTemperature(dis, o.LocTetaProtDis);
    else if (IsFuseKind(kind))
        r = double(s.INCC) * ch.KDeclFus;
    else
        r = double(s.INSUR) * double(o.LocDeclasstTh);
    const bool ddrAppareil = dis.IrDiff_Max > 0;

    if (category == crProtUC) {
        if (CodeDDR(s.ProtUC) && typeFichier != 1)
            doc.Warning(mark, QString::fromUtf8(kAncienFormat).arg(a.File), 0, mtWarning);
        // A code without residual-current protection cannot keep its sensitivity, delay or
        // separate device. This branch leaves `modified` false, so a change of code alone does not
        // mark the breaker as forced.
        if (!CodeDDR(s.ProtUC)) {
            s.IrDiff = 0;
            s.TempoDiff = 0;
            s.IsDDRRetarde = false;
            s.DDRSepare = false;
            if (typeFichier == 1 && s.ProtecForce && ddrAppareil)
                message(QString::fromUtf8(kDdrInutile));
        }
    } else {
        // A circuit edit without an edit control is abandoned here, before anything is checked; a
        // board edit goes on.
        if (!board && !ch.EditControl)
            return false;
        if (typeFichier == 1 && s.ProtecForce && !CodeDDR(s.ProtUC) && ddrAppareil)
            doc.Warning(mark, QString::fromUtf8(kDdrInutile), 0, mtError);
        const double p = ValeurPrecedente(ch.PreviousText, board);
        // The thermal range below divides by this rating, so a zero must stop the edit first.
        if (dis.Calibre == 0)
            return false;
        // Kept from before the adjustment below, so that a refused short-circuit setting can also
        // undo the threshold it has pushed up.
        const float instantAvant = s.IInstant;
        // The instantaneous threshold may not lie below the short-circuit setting, and the
        // device's range has the last word. With a range of 600 to 1200, a threshold of 500 and
        // INCC 800 give 800; INCC 1500 gives 1200. A threshold of 0 is left alone.
        if (dis.IInstMax > 0 && s.IInstant > 0)
            s.IInstant = float(std::clamp(std::max(double(s.IInstant), double(s.INCC)), double(dis.IInstMin),
                                          double(dis.IInstMax)));
        // A value out of [lo, hi] is replaced by the previous one, with the range message.
        const auto dansPlage = [&](double v, double lo, double hi, bool entier) {
            // Delays are whole milliseconds, so the value and both bounds are rounded before they
            // are compared and shown in the message.
            const QVariant value = entier ? QVariant(int(std::lround(v))) : QVariant(v);
            const QVariant min = entier ? QVariant(int(std::lround(lo))) : QVariant(lo);
            const QVariant max = entier ? QVariant(int(std::lround(hi))) : QVariant(hi);
            return EgalVariantTol(value, min, max, message);
        };
        double v = 0;
        switch (category) {
        case crCalibre:
            v = s.Calibre;
            // Both bounds are the derated rating, so the range holds a single value.
            if (!dansPlage(v, r, r, false))
                v = p;
            // The previous text may hold a negative number; the stored rating never goes below 0,
            // and `v` is read again so that `modified` compares what was stored.
            s.Calibre = std::max(0.0, v);
            v = s.Calibre;
            break;
        case crSurcharge: {
            // A board setting under the given minimum is raised before the range check, so the
            // raised value is the one tested.
            if (board && ch.INSURMin > 0.001 && s.INSUR < ch.INSURMin)
                s.INSUR = float(ch.INSURMin);
            v = s.INSUR;
            // On a circuit the range is checked only once a rating has been set; a board is
            // checked without that condition.
            const bool avecPlage = board ? true : (dis.Calibre > 0 && s.Calibre > 0);
            if ((kind >= 1 && kind <= 5) || kind == 17) {
                // Without a derated rating there is no range to compare with, so the previous
                // setting returns without a message.
                if (board && r == 0) {
                    v = p;
                } else if (avecPlage) {
                    // Compared as the sheet shows it (two decimals); stored as typed.
                    const double shown = std::round(v * 100) / 100;
                    // The lower bound is derated in the same proportion as the rating: IrThMin 40,
                    // Calibre 100 and `r` 90 accept 36 to 90.
                    if (!dansPlage(shown, dis.IrThMin * r / dis.Calibre, r, false))
                        v = p;
                }
            }
            s.INSUR = float(v);
            break;
        }
        case crCourtCircuit:
            v = s.INCC;
            // Other kinds have no steps or range to fit, so the typed value is stored unchecked.
            if (IsBreakerKind(kind)) {
                TChoiceContext ctx(doc);
                std::unique_ptr<TCrans> crans;
                TReglagesCrans steps{};
                LoadCransProt(crans, ctx.Files, kind, a.File, steps, a.Ref);
                double lo = dis.IrmgMin, hi = dis.IrmgMax;
                TCrans* c = crans.get();
                // The lambda borrows the steps owned by `crans` and must not outlive this case. It
                // reports failure when no steps were loaded or the step found is not positive.
                const TShortTimeSteps pas = [c](double bound, double reference, double& value) {
                    if (!c)
                        return false;
                    double step = 0, primary = 0, fine = 0;
                    value = c->GetValues(ccCRi, step, false, primary, fine, bound, reference);
                    return step > 0;
                };
                const double fitted =
                    AjusteReglageLR(kind, lo, hi, true, true, pas, dis.Calibre, dis.ReglInIr, s.INSUR, v, message);
                if (fitted < 0) {
                    // No step fits: the settings before the edit come back.
                    v = p;
                    s.IInstant = instantAvant;
                }
            }
            s.INCC = float(v);
            break;
        case crTempo:
            v = s.Tempo;
            if (!dansPlage(v, dis.TempoMin_CR, dis.TempoMax_CR, true))
                v = p;
            s.Tempo = int16_t(std::lround(v));
            break;
        case crIrDiff:
            v = s.IrDiff;
            // A separate residual-current device is not bound by the breaker's range, so its
            // sensitivity is kept as typed.
            if (IsBreakerKind(kind) && !s.DDRSepare && !dansPlage(v, dis.IrDiff_Min, dis.IrDiff_Max, false))
                v = p;
            s.IrDiff = v;
            break;
        case crTempoDiff:
            v = s.TempoDiff;
            if (IsBreakerKind(kind) && !s.DDRSepare) {
                if (!dansPlage(v, dis.TempoDiff_Min, dis.TempoDiff_Max, true))
                    v = p;
                else
                    s.IsDDRRetarde = v > 0 && v > dis.TempoDiff_Min;
            }
            s.TempoDiff = int16_t(std::lround(v));
            break;
        case crInstantane:
            v = s.IInstant;
            // Without a rating the threshold cannot be set and the previous one returns. A device
            // with IInstMin 0 gives no range to check.
            if (s.Calibre > 0) {
                if (dis.IInstMin > 0 && !dansPlage(v, dis.IInstMin, dis.IInstMax, false))
                    v = p;
            } else {
                v = p;
            }
            s.IInstant = float(v);
            break;
        case crLongRetard:
            v = s.TLongRetard;
            if (!dansPlage(v, dis.TLRMin, dis.TLRMax, false))
                v = p;
            s.TLongRetard = float(v);
            break;
        default: break;
        }
        // A refused value was replaced by `p` and so counts as unmodified. If the previous text
        // was empty or unreadable, `p` is 0 and a non-zero setting counts as modified.
        modified = std::fabs(v - p) > 1e-9;
        if (typeFichier != 1 && modified && (s.Tempo != 0 || s.IrDiff != 0 || s.TempoDiff != 0))
            doc.Warning(mark, QString::fromUtf8(kAncienFormat).arg(a.File), 0, mtWarning);
    }
    // Done after the checks so that it overrides the threshold they kept, whichever setting was
    // edited.
    if (ch.InstantOff)
        s.IInstant = 0;
    // Changing a breaker's setting by hand makes it a forced device.
    if (IsBreakerKind(kind) && modified)
        s.ProtecForce = true;
    return true;
}

// Gathers settings that are spread over several parts of the record. It must stay the exact mirror
// of EcritReglagesCir: a field read here but not written there would lose its edit.
TProtectionSettings ReglagesCir(const TRecCir& rec)
{
    TProtectionSettings s;
    s.Calibre = rec.DataForc.ProtCalibre;
    s.INSUR = rec.DataForc.INSUR;
    s.INCC = rec.DataForc.INCC;
    s.Tempo = rec.CtrlX1.Tempo;
    s.IrDiff = rec.CtrlX1.zzIrDiff;
    s.TempoDiff = rec.CtrlX1.zzTempoDiff;
    s.IInstant = rec.CirEx.IInstant;
    s.TLongRetard = rec.TLongRetard;
    s.ProtUC = rec.DataSais.ProtUC;
    s.ProtecForce = rec.DataForc.ProtecForce;
    s.IsDDRRetarde = rec.CtrlX1.IsDDRRetarde;
    s.DDRSepare = rec.ConfHarmoV5.DDRSepare;
    return s;
}

// A setting the trip unit's steps apply to is not what it was.
bool ReglagesDeplaces(const TProtectionSettings& a, const TProtectionSettings& b)
{
    // The code, the forced flag, the delay flag and the separate flag are left out. Removing
    // residual-current protection still counts when it sets a non-zero sensitivity or delay to 0.
    // Exact comparison works because untouched fields are plain copies.
    return a.Calibre != b.Calibre || a.INSUR != b.INSUR || a.INCC != b.INCC || a.Tempo != b.Tempo ||
           a.IrDiff != b.IrDiff || a.TempoDiff != b.TempoDiff || a.IInstant != b.IInstant ||
           a.TLongRetard != b.TLongRetard;
}

void EcritReglagesCir(const TProtectionSettings& s, TRecCir& rec)
{
    rec.DataForc.ProtCalibre = s.Calibre;
    rec.DataForc.INSUR = s.INSUR;
    rec.DataForc.INCC = s.INCC;
    rec.CtrlX1.Tempo = s.Tempo;
    rec.CtrlX1.zzIrDiff = s.IrDiff;
    rec.CtrlX1.zzTempoDiff = s.TempoDiff;
    rec.CirEx.IInstant = s.IInstant;
    rec.TLongRetard = s.TLongRetard;
    rec.DataSais.ProtUC = s.ProtUC;
    rec.DataForc.ProtecForce = s.ProtecForce;
    rec.CtrlX1.IsDDRRetarde = s.IsDDRRetarde;
    rec.ConfHarmoV5.DDRSepare = s.DDRSepare;
}

TAppareil AppareilCir(const TRecCir& rec)
{
    return {rec.DataSais.ProtBase, rec.CtrlX1.FicConst.text(), rec.DataForc.RefInterne.text()};
}

// `normal` selects the N fields of the board, otherwise the S fields. EcritReglagesTab must be
// called with the same value, or one side's settings would overwrite the other's.
TProtectionSettings ReglagesTab(const TRecTab& tab, bool normal)
{
    TProtectionSettings s;
    const TTabNSData& d = tab.NSData;
    if (normal) {
        s.Calibre = d.CalProtN, s.INSUR = d.InSurchProtN, s.INCC = d.INCCProtN, s.Tempo = d.TempoTN;
        s.IrDiff = d.IrDiffTN, s.TempoDiff = d.TempoDiffTN, s.IInstant = tab.TabEx.IInstantN;
        s.TLongRetard = tab.TLongRetardN, s.ProtUC = tab.TabData.ProtUCN, s.ProtecForce = d.ProtecForceN;
        s.IsDDRRetarde = d.IsDDRRetardeN, s.DDRSepare = tab.TabEx.DDRSepareN;
    } else {
        s.Calibre = d.CalProtS, s.INSUR = d.InSurchProtS, s.INCC = d.INCCProtS, s.Tempo = d.TempoTS;
        s.IrDiff = d.IrDiffTS, s.TempoDiff = d.TempoDiffTS, s.IInstant = tab.TabEx.IInstantS;
        s.TLongRetard = tab.TLongRetardS, s.ProtUC = tab.TabData.ProtUCS, s.ProtecForce = d.ProtecForceS;
        s.IsDDRRetarde = d.IsDDRRetardeS, s.DDRSepare = tab.TabEx.DDRSepareS;
    }
    return s;
}

void EcritReglagesTab(const TProtectionSettings& s, TRecTab& tab, bool normal)
{
    TTabNSData& d = tab.NSData;
    if (normal) {
        d.CalProtN = s.Calibre, d.InSurchProtN = s.INSUR, d.INCCProtN = s.INCC, d.TempoTN = s.Tempo;
        d.IrDiffTN = s.IrDiff, d.TempoDiffTN = s.TempoDiff, tab.TabEx.IInstantN = s.IInstant;
        tab.TLongRetardN = s.TLongRetard, tab.TabData.ProtUCN = s.ProtUC, d.ProtecForceN = s.ProtecForce;
        d.IsDDRRetardeN = s.IsDDRRetarde, tab.TabEx.DDRSepareN = s.DDRSepare;
    } else {
        d.CalProtS = s.Calibre, d.InSurchProtS = s.INSUR, d.INCCProtS = s.INCC, d.TempoTS = s.Tempo;
        d.IrDiffTS = s.IrDiff, d.TempoDiffTS = s.TempoDiff, tab.TabEx.IInstantS = s.IInstant;
        tab.TLongRetardS = s.TLongRetard, tab.TabData.ProtUCS = s.ProtUC, d.ProtecForceS = s.ProtecForce;
        d.IsDDRRetardeS = s.IsDDRRetarde, tab.TabEx.DDRSepareS = s.DDRSepare;
    }
}

TAppareil AppareilTab(const TRecTab& tab, bool normal)
{
    if (normal)
        return {tab.TabData.ProtTabN, tab.NSData.FicConstTN.text(), tab.NSData.RefInterneN.text()};
    return {tab.TabData.ProtTabS, tab.NSData.FicConstTS.text(), tab.NSData.RefInterneS.text()};
}

} // namespace

int CategorieReglageCir(const QString& name, bool withForced) { return Categorie(kChampsCir, name, withForced); }

int CategorieReglageTab(const QString& name, bool withForced, bool* normal)
{
    // The N names are tried first. A name found in neither table returns -1 with `normal` false,
    // so the category has to be tested before the side is relied on.
    int c = Categorie(kChampsTabN, name, withForced);
    const bool n = c >= 0;
    if (!n)
        c = Categorie(kChampsTabS, name, withForced);
    if (normal)
        *normal = n;
    return c;
}

QString TexteProtUC(const TTypDIS& dis, const TSettingHintContext& ctx)
{
    QString text = QStringLiteral("Protection aux contacts indirects");
    for (int k = 2; k <= 5; ++k) {
        // A set bit hides its code: a mask of 12, bits 2 and 3, leaves only codes 4 and 5. The
        // device's own table is shifted by one, code 2 being in slot 1.
        if (ctx.ProtUCMask & (1u << k))
            continue;
        if (!dis.DDR.at(k - 1))
            continue;
        // A code with no text supplied is shown as its number.
        text += QLatin1Char('\r') + (k < ctx.ProtUCTexts.size() ? ctx.ProtUCTexts.at(k) : QString::number(k));
    }
    return text;
}

QString TexteReglage(int category, const TTypDIS& dis, int kind, const TProtectionSettings& s, double iccMin,
                     double iccMax, bool circuitSheet, const TSettingHintContext& ctx)
{
    const QString a = QStringLiteral("A");
    switch (category) {
    case crProtUC: return TexteProtUC(dis, ctx);
    case crCalibre: return QStringLiteral("Entrer le calibre déclencheur") + Plage(dis.Calibre, 0, 5, a, false);
    case crSurcharge:
        if (!((kind >= 1 && kind <= 5) || kind == 17) || !(dis.IrThMin > 0))
            return QStringLiteral("Intensité de réglage du thermique.");
        return QStringLiteral("Entrer le réglage thermique") +
               (dis.IrThMin != dis.Calibre ? Plage(dis.IrThMin, dis.Calibre, 5, a, true)
                                           : Plage(dis.Calibre, 0, 5, a, false));
    case crCourtCircuit:
        // Written as negations so that a bound that is not a number also falls back to the plain
        // title.
        if (!(iccMin > 0) || !(iccMax > 0))
            return QStringLiteral("Intensité de réglage du court-retard.");
        return QStringLiteral("Entrer le réglage seuil CC") + Plage(iccMin, iccMax, 5, a, iccMin != iccMax);
    case crTempo: return QStringLiteral("Entrer le temps de retard") + PlageMs(dis.TempoMin_CR, dis.TempoMax_CR);
    case crIrDiff:
        // On a circuit with a separate residual-current device the range comes from the context,
        // since the breaker's own does not apply to it.
        if (circuitSheet && s.DDRSepare)
            return QStringLiteral("Entrer la sensibilité") + Plage(ctx.IrDiffMin, ctx.IrDiffMax, 6, QStringLiteral("mA"), true);
        return QStringLiteral("Entrer la sensibilité") +
               Plage(dis.IrDiff_Min, dis.IrDiff_Max, 6, QStringLiteral("mA"), dis.IrDiff_Min != dis.IrDiff_Max);
    case crTempoDiff:
        if (circuitSheet && s.DDRSepare)
            return QStringLiteral("Entrer le temps de retard") +
                   QStringLiteral(": %1 à %2 ms").arg(ctx.TempoDiffMin).arg(ctx.TempoDiffMax);
        return QStringLiteral("Entrer le temps de retard") + PlageMs(dis.TempoDiff_Min, dis.TempoDiff_Max);
    case crInstantane: {
        const QString title = QStringLiteral("Entrer le réglage seuil I instantané");
        // The lower bound shown is raised to the short-circuit setting: a range of 500 to 1500
        // with INCC 800 gives ": 800 à 1500A". With INCC at 1500 or more no range is left, and
        // IInstMin is shown alone.
        if (dis.IInstMin != dis.IInstMax && dis.IInstMax > s.INCC) {
            const double lo = std::max(double(dis.IInstMin), double(s.INCC));
            // The range form of this setting has no blank before its unit.
            return title + QStringLiteral(": %1 à %2A").arg(G(lo, 5), G(dis.IInstMax, 5));
        }
        return title + Plage(dis.IInstMin, 0, 5, a, false);
    }
    case crLongRetard:
        if (dis.TLRMin < dis.TLRMax)
            return QStringLiteral("Entrer le temps long retard (s)") + Plage(dis.TLRMin, dis.TLRMax, 5, QStringLiteral("s"), true);
        return QStringLiteral("Entrer le temps long retard (s)");
    default: return QString();
    }
}

void TexteReglagesProtCir(TProjectDocument& doc, const TRecCir& rec, TSettingControl& control, bool showHints,
                          const TSettingHintContext& ctx)
{
    // Hint returns early in several cases without writing, so an old text would otherwise remain
    // on the control.
    control.Hint.clear();
    Hint(doc, AppareilCir(rec), ReglagesCir(rec), CategorieReglageCir(control.Name, false), true, showHints, ctx,
         control);
}

void TexteReglagesProtTab(TProjectDocument& doc, const TRecTab& tab, TSettingControl& control, bool showHints,
                          const TSettingHintContext& ctx)
{
    bool normal = true;
    const int category = CategorieReglageTab(control.Name, false, &normal);
    Hint(doc, AppareilTab(tab, normal), ReglagesTab(tab, normal), category, false, showHints, ctx, control);
}

bool ChangeProtectionCir(TProjectDocument& doc, TRecCir& rec, const TSettingChange& change, bool& modified,
                         const TSettingMessage& box)
{
    // For callers that do not need to know whether a setting has moved.
    bool again = false;
    return ChangeProtectionCir(doc, rec, change, modified, again, box);
}

bool ChangeProtectionCir(TProjectDocument& doc, TRecCir& rec, const TSettingChange& change, bool& modified,
                         bool& again, const TSettingMessage& box)
{
    modified = false;
    again = false;
    // The untouched copy serves to tell afterwards whether any setting moved, including those
    // changed as a side effect of the edit, such as the instantaneous threshold.
    const TProtectionSettings before = ReglagesCir(rec);
    TProtectionSettings s = before;
    const bool done = Change(doc, false, CategorieReglageCir(change.Name, false), AppareilCir(rec),
                             rec.DataSais.RepCir.text(), change, s, modified, box);
    if (done) {
        EcritReglagesCir(s, rec);
        again = ReglagesDeplaces(before, s);
    }
    return done;
}

bool ChangeProtectionTab(TProjectDocument& doc, TRecTab& tab, const TSettingChange& change, bool& modified,
                         const TSettingMessage& box)
{
    modified = false;
    bool normal = true;
    // The field name alone decides which side of the board is edited, and the same `normal` serves
    // for reading, checking and writing back.
    const int category = CategorieReglageTab(change.Name, false, &normal);
    TProtectionSettings s = ReglagesTab(tab, normal);
    const bool done =
        Change(doc, true, category, AppareilTab(tab, normal), tab.TabData.RepTab.text(), change, s, modified, box);
    if (done)
        EcritReglagesTab(s, tab, normal);
    return done;
}

} // namespace fer

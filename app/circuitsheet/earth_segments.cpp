/*
 * Edits the three segments CPP1, CPP2 and CP of a circuit's earth network, numbered 1 to 3, and
 * warns when their lengths, counts and sections disagree. A typed section, length or count is
 * parsed, stored in the record through EditField and only then checked, so that the warning speaks
 * of the new values. The check has two steps: FlagsCompositionResTerre sets bits for what it finds
 * and TexteCompositionResTerre turns them into sentences. UpdateReseauTerre stands apart and drops
 * a network type the circuit can't carry.
 */
#include "circuitsheet/earth_segments.h"

#include "calcrules/earth_presence.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include "platform/rtl/float_text.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Any number other than 1 and 2 gives CP, so a caller must refuse segments outside 1 to 3 before
// writing through this reference.
TElementResTerre& Element(TResTerre& r, int segment) { return segment == 1 ? r.CPP1 : segment == 2 ? r.CPP2 : r.CP; }

struct TSegment {
    double L, N, E;
};

// E is the total section of the parallel conductors, the value the check compares: 2 conductors of
// 25 mm² give 50.
TSegment Lit(const TElementResTerre& e)
{
    return {double(e.Long), double(e.Nbre), double(e.Nbre) * double(e.SectionCu)};
}

// "a > b" that an unordered value makes true.
bool Plus(double a, double b) { return !(a <= b); }
bool Moins(double a, double b) { return !(a >= b); }

} // namespace

QString NomTroncon(int segment)
{
    switch (segment) {
    case 1: return QStringLiteral("CPP1");
    case 2: return QStringLiteral("CPP2");
    case 3: return QStringLiteral("CP");
    default: return QString();
    }
}

// Sections are compared only between segments that have a length, and only in pairs that include
// `segment`. The order kept is CPP1 >= CPP2 >= CP. With CPP1 at 1 x 16 and CPP2 at 1 x 25, both
// with a length, segment 1 gives bit 1 (value 2) and segment 2 gives bit 3 (value 8): the same
// disorder seen from either side.
uint8_t FlagsCompositionResTerre(const TResTerre& res, int segment)
{
    const TSegment s1 = Lit(res.CPP1), s2 = Lit(res.CPP2), s3 = Lit(res.CP);
    const TSegment k = segment == 1 ? s1 : segment == 2 ? s2 : s3;
    uint8_t f = 0;
    if (segment < 1 || segment > 3)
        return 0;
    if (!(k.L > 0) && Plus(k.E, 0))
        f |= 1;
    if (k.L > 0) {
        if (!(k.N > 0))
            f |= 0x80;
        if (segment == 1) {
            if (s2.L > 0 && Plus(s2.E, s1.E))
                f |= 1 << 1;
            if (s3.L > 0 && Plus(s3.E, s1.E))
                f |= 1 << 2;
        } else if (segment == 2) {
            if (s1.L > 0 && Moins(s1.E, s2.E))
                f |= 1 << 3;
            if (s3.L > 0 && Plus(s3.E, s2.E))
                f |= 1 << 4;
        } else {
            if (s1.L > 0 && Moins(s1.E, s3.E))
                f |= 1 << 5;
            if (s2.L > 0 && Moins(s2.E, s3.E))
                f |= 1 << 6;
        }
    }
    return f;
}

QString TexteCompositionResTerre(uint8_t flags, int segment)
{
    if (flags == 0)
        return QString();
    const QChar cr = QLatin1Char('\r');
    QString t = QStringLiteral("Incohérences dans la composition du réseau de terre:") + cr;
    if (flags & 1)
        t += QStringLiteral("  - Longueur %1 nulle").arg(NomTroncon(segment)) + cr;
    if (flags & 0x80)
        t += QStringLiteral("  - Nombre %1 nul").arg(NomTroncon(segment)) + cr;
    struct Ligne {
        int bit;
        int a;
        const char* op;
        int b;
    };
    // Each row ties a bit to its sentence, so the table must stay in step with the bits set in
    // FlagsCompositionResTerre: bit 3 reads "Section CPP2 > Section CPP1".
    const Ligne lignes[] = {{1, 1, "<", 2}, {2, 1, "<", 3}, {3, 2, ">", 1},
                            {4, 2, "<", 3}, {5, 3, ">", 1}, {6, 3, ">", 2}};
    for (const Ligne& l : lignes)
        if (flags & (1 << l.bit))
            t += QStringLiteral("  - Section %1 %2 Section %3")
                     .arg(NomTroncon(l.a), QLatin1String(l.op), NomTroncon(l.b)) +
                 cr;
    t += cr;
    t += QStringLiteral("Vérifiez les longueurs et sections des tronçons du réseau de terre");
    return t;
}

void VerifCompositionResTerre(TCirFormModel& model, int segment)
{
    const QString text = TexteCompositionResTerre(FlagsCompositionResTerre(model.RecCir.ReseauTerre, segment), segment);
    if (!text.isEmpty())
        model.CurDoc.Warning(model.RecCir.DataSais.RepCir.text(), text, 0, mtWarning);
}

QString LabelSection(const QString& text)
{
    const int paren = text.indexOf(QLatin1Char('('));
    return (paren >= 0 ? text.left(paren) : text).trimmed();
}

// Until the form is initialized, or on a locked or read-only circuit, the text comes back as typed
// and nothing is stored. Otherwise the section is stored even when it is 0, for an unknown label
// or an empty `sectionOf`.
QString SetSectionTroncon(TCirFormModel& model, int segment, const QString& text,
                          const std::function<double(const QString& label)>& sectionOf, bool awg)
{
    if (segment < 1 || segment > 3 || !model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return text;
    // The label before " (" of an AWG text: the label and its section in mm²
    // would match no label.
    const QString label = LabelSection(text);
    const double section = sectionOf ? sectionOf(label) : 0.0;
    model.EditField(QStringLiteral("SectionCu"), [segment, section](TRecCir& r) {
        TResTerre res = r.ReseauTerre;
        Element(res, segment).SectionCu = float(section);
        r.ReseauTerre = res;
    });
    QString shown = label;
    // LabelSection cuts this bracket off again when the shown text is submitted, so the label is
    // still found.
    if (awg)
        shown += QStringLiteral(" (") + platform::FormatFloat(QStringLiteral("#.### mm²"), section) +
                 QLatin1Char(')');
    VerifCompositionResTerre(model, segment);
    return shown;
}

void SetXTeParMTroncon(TCirFormModel& model, int segment, float value)
{
    if (segment < 1 || segment > 3)
        return;
    // NaN fails the comparison and takes the default as well.
    const float v = value > 0 ? value : model.CurDoc.FOptCalc.OptCalcCab.XTeParM;
    model.EditField(QStringLiteral("XTeParM"), [segment, v](TRecCir& r) {
        TResTerre res = r.ReseauTerre;
        Element(res, segment).XTeParM = v;
        r.ReseauTerre = res;
    });
}

namespace {

// The integer of a typed segment number: trailing units and a bracketed
// remark dropped, either decimal separator, the fraction cut.
TSaisieTroncon LitEntierTroncon(const QString& text)
{
    TSaisieTroncon out;
    QString t = text;
    const int paren = t.indexOf(QLatin1Char('('));
    if (paren >= 0)
        t = t.left(paren);
    t = t.trimmed();
    // Chops from the end up to the last digit: "12,7 m" becomes "12,7", then 12.7, and is stored
    // as 12. A text without a digit ends up empty and is refused.
    while (!t.isEmpty() && !t.back().isDigit())
        t.chop(1);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        out.Error = true;
        out.ErrorText = QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text.trimmed());
        return out;
    }
    // The upper limit is applied before the cast because the value goes into 16 bits: 40000
    // becomes 32767, and -3 becomes 0.
    out.Value = v < 0 ? 0 : int(std::min(std::trunc(v), 32767.0));
    return out;
}

// Shared by length and count. A segment outside 1 to 3 still returns the parsed value, but nothing
// is stored.
TSaisieTroncon SetEntierTroncon(TCirFormModel& model, int segment, const QString& text, bool longueur)
{
    TSaisieTroncon out = LitEntierTroncon(text);
    if (out.Error || segment < 1 || segment > 3)
        return out;
    const auto value = std::int16_t(out.Value);
    model.EditField(longueur ? QStringLiteral("Long") : QStringLiteral("Nbre"), [segment, value, longueur](TRecCir& r) {
        TResTerre res = r.ReseauTerre;
        TElementResTerre& e = Element(res, segment);
        if (longueur)
            e.Long = value;
        else
            e.Nbre = value;
        r.ReseauTerre = res;
    });
    if (model.FInitialized)
        VerifCompositionResTerre(model, segment);
    return out;
}

} // namespace

TSaisieTroncon SetLongTroncon(TCirFormModel& model, int segment, const QString& text)
{
    return SetEntierTroncon(model, segment, text, true);
}

TSaisieTroncon SetNbreTroncon(TCirFormModel& model, int segment, const QString& text)
{
    return SetEntierTroncon(model, segment, text, false);
}

void SetZteMesure(TCirFormModel& model, float value)
{
    // NaN or an infinity leaves the earlier measurement in place.
    if (!std::isfinite(value))
        return;
    model.EditField(QStringLiteral("ZteMesure"), [value](TRecCir& r) {
        TResTerre res = r.ReseauTerre;
        res.ZteMesure = value;
        r.ReseauTerre = res;
    });
}

bool UpdateReseauTerre(TCirFormModel& model)
{
    TResTerre& t = model.RecCir.ReseauTerre;
    if (t.TypeResTerre == TTypeReseauTerre::rt_SansResTe || ReseauTerrePossible(model.CurDoc, model.RecCir))
        return false;
    t.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    // The type was written straight into RecCir, without EditField, so the modified state is set
    // here.
    model.SetModified(true);
    return true;
}

} // namespace fer

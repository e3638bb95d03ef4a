/*
 * Turns the figures of one distribution node into a background colour, text, bars and a report
 * line, each chosen by the current view. The functions keep no state between calls: the node
 * record and the settings come in as arguments. DrawSynopticNode builds the picture from
 * NodeColour, Bar and NodeValuesText, while VerifyReport strings together the results of
 * VerifyLine. Loading and saving share Bind, which ties the fields of a settings record to named
 * values under a per-user registry key, so a stored setting is added in one place for both
 * directions.
 */
#include "generaldiagram/synoptic_views.h"

#include "generaldiagram/synoptic_chart.h"

#include "helpers/number_helpers.h"
#include "helpers/program_identity.h"
#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"

#include <QLinearGradient>
#include <QPixmap>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace fer {

namespace {

// Red is in the lowest byte: 0xD7D7FF gives red 255, green 215, blue 215, a light pink.
QColor FromTColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Pads on the left so that the figures of successive report lines align; a text already longer
// than `width` is kept whole.
QString Fixed(double v, int width) { return ShownDecimal(v, 2).rightJustified(width, QLatin1Char(' ')); }

// A bar of the node: from its base line up (or down) by `height` pixels, in a
// gradient from its colour at the base to the highlight colour at its end;
// plain when cut.
void Bar(QPainter& p, double left, double width, double base, double height, bool down, uint32_t colour, bool plain)
{
    // A zero current still leaves a line one pixel high at the base.
    const double h = std::max(1.0, height);
    const QRectF r = down ? QRectF(left, base, width, h) : QRectF(left, base - h, width, h);
    if (plain) {
        p.fillRect(r, FromTColor(colour));
        return;
    }
    QLinearGradient g(QPointF(0, base), QPointF(0, down ? base + h : base - h));
    g.setColorAt(0, FromTColor(colour));
    g.setColorAt(1, QColor(Qt::white));
    p.fillRect(r, g);
}

} // namespace

QString SynopticSettingsKey() { return JvAppRegistryStorageForms().Path + QStringLiteral("\\SynoptiqueForm"); }

namespace {

// The fourteen stored values, in order, bound to the fields of a settings record.
void Bind(platform::TSettingsStore& store, TSynopticSettings& s)
{
    // The value the field holds on entry is registered as the default, so the record must be
    // filled before Bind. The closures refer to the caller's record, not to a copy, and that
    // record has to outlive the store's use of them.
    auto colour = [&](const char* name, uint32_t& field) {
        const uint32_t def = field;
        store.AddInteger(
            QString::fromLatin1(name), int(def), [&field](int& v) { field = uint32_t(v); },
            [&field] { return int(field); });
    };
    auto flag = [&](const char* name, bool& field) {
        const bool def = field;
        store.AddBool(
            QString::fromLatin1(name), def, [&field](bool& v) { field = v; }, [&field] { return field; });
    };
    colour("ClrIAutorise", s.ClrIAutorise);
    colour("ClrIDispo", s.ClrIDispo);
    colour("ClrIConso", s.ClrIConso);
    colour("ClrDispoNegatif", s.ClrDispoNegatif);
    flag("SizeSuivantISource", s.SizeSuivantISource);
    flag("DispDispoNegatif", s.DispDispoNegatif);
    colour("ClrDistribCalculee", s.ClrDistribCalculee);
    colour("ClrDistribErronee", s.ClrDistribErronee);
    colour("ClrDistribCalcCirErrones", s.ClrDistribCalcCirErrones);
    colour("ClrPhase1", s.ClrPhase1);
    colour("ClrPhase2", s.ClrPhase2);
    colour("ClrPhase3", s.ClrPhase3);
    // A stored value out of range is pulled in on reading: 250 becomes 100, and -5 becomes 0,
    // which turns the highlight off.
    store.AddInteger(
        QStringLiteral("ValDesequilibre"), s.ValDesequilibre,
        [&s](int& v) { s.ValDesequilibre = std::clamp(v, 0, 100); }, [&s] { return s.ValDesequilibre; });
    colour("ClrDesequilibre", s.ClrDesequilibre);
}

} // namespace

TSynopticSettings LoadSynopticSettings(const QString& key)
{
    // The member initialisers of the fresh record serve as the defaults Bind registers.
    TSynopticSettings s;
    platform::TSettingsStore store(platform::HKEY::HKEY_CURRENT_USER, key);
    store.SetActive(false);
    Bind(store, s);
    // Restoring comes after Bind, which tells the store the names to read and the fields to fill.
    store.RestoreValues();
    return s;
}

bool SaveSynopticSettings(const TSynopticSettings& settings, const QString& key)
{
    // Bind needs a record it may write to, so it works on a copy and the caller's settings stay
    // untouched.
    TSynopticSettings s = settings;
    platform::TSettingsStore store(platform::HKEY::HKEY_CURRENT_USER, key);
    store.SetActive(false);
    Bind(store, s);
    return store.SaveValues();
}

std::optional<uint32_t> NodeColour(TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec, bool isRoot,
                                   bool supplyToRecalc)
{
    switch (view) {
    case TSynopticView::Standard: return std::nullopt;
    case TSynopticView::EtatDist:
        // The root is judged by the supply's recalculation flag alone; its circuit counts are not
        // looked at.
        if (isRoot)
            return supplyToRecalc ? s.ClrDistribErronee : s.ClrDistribCalculee;
        // A distribution not calculated itself takes precedence over the state of its circuits.
        // Once it is calculated, a single uncalculated circuit is enough for the third colour.
        if (!rec.DistIsCalc)
            return s.ClrDistribErronee;
        return rec.NbCirNonCalc <= 0 ? s.ClrDistribCalculee : s.ClrDistribCalcCirErrones;
    case TSynopticView::RepartPhase: {
        const float m = std::max({rec.I1Tab, rec.I2Tab, rec.I3Tab});
        // Without current on any phase there is nothing to compare, and a threshold below 1 means
        // the highlight is off.
        if (m <= 1e-10f || s.ValDesequilibre < 1)
            return std::nullopt;
        // Comparisons with NaN are false, so an undefined unbalance needs its own test to be
        // highlighted. The limit itself is accepted: at a threshold of 20, 20.0 stays plain and
        // 20.5 is coloured.
        if (std::isnan(rec.Desequilibre) || rec.Desequilibre > float(s.ValDesequilibre))
            return s.ClrDesequilibre;
        return std::nullopt;
    }
    case TSynopticView::Consommation:
        if (rec.IDispo < 0)
            return s.ClrDispoNegatif;
        return std::nullopt;
    }
    return std::nullopt;
}

QString NodeValuesText(TSynopticView view, const TNodeRec& rec, bool isSupply)
{
    const auto f = [](float v) { return ShownDecimal(double(v), 2); };
    switch (view) {
    case TSynopticView::Standard: return {};
    case TSynopticView::EtatDist: {
        // Lines are separated by "\r\n" here; DrawSynopticNode converts them before drawing.
        QString t = QStringLiteral("Nb circuits:%1\r\n").arg(rec.NbCirTotal);
        if (rec.NbCirNonCalc > 0)
            t += QStringLiteral("  non calculés:%1").arg(rec.NbCirNonCalc);
        return t;
    }
    case TSynopticView::RepartPhase:
        if (std::max({rec.I1Tab, rec.I2Tab, rec.I3Tab}) <= 1e-10f)
            return {};
        return QStringLiteral("Phase 1:%1A\r\nPhase 2:%2A\r\nPhase 3:%3A").arg(f(rec.I1Tab), f(rec.I2Tab), f(rec.I3Tab));
    case TSynopticView::Consommation:
        // The supply shows its authorised current only.
        if (isSupply)
            return QStringLiteral("Autorisé:%1A").arg(f(rec.IAutorise));
        return QStringLiteral("Autorisé:%1A\r\nConsommé:%2A\r\nDisponible:%3A")
            .arg(f(rec.IAutorise), f(rec.SigmaI), f(rec.IDispo));
    }
    return {};
}

QString ReportCaption(TSynopticView view)
{
    switch (view) {
    case TSynopticView::EtatDist: return QStringLiteral("Etat des distributions de l'affaire");
    case TSynopticView::RepartPhase: return QStringLiteral("Répartition des phases de l'affaire");
    case TSynopticView::Consommation: return QStringLiteral("Consommation de l'affaire");
    default: return {};
    }
}

std::optional<TReportLine> VerifyLine(TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec)
{
    TReportLine l;
    l.Repere = rec.NameDist;
    switch (view) {
    case TSynopticView::Standard: return std::nullopt;
    case TSynopticView::EtatDist:
        // The calculated count is derived: 12 circuits with 3 uncalculated are reported as 12, 9
        // and 3.
        l.Text = QStringLiteral("Nombre de circuits de la distribution : %1,\tcircuits calculés : %2,\t"
                                "circuits non calculés : %3")
                     .arg(rec.NbCirTotal, 4)
                     .arg(rec.NbCirTotal - rec.NbCirNonCalc, 4)
                     .arg(rec.NbCirNonCalc, 4);
        // An uncalculated distribution is an error whatever its circuits; a calculated one is
        // information when no circuit is left over, otherwise a warning.
        l.Kind = !rec.DistIsCalc ? 1 : rec.NbCirNonCalc <= 0 ? 2 : 0;
        break;
    case TSynopticView::RepartPhase:
        l.Text = QStringLiteral("Phase 1: %1 A,\tPhase 2 : %2 A,\tPhase 3 : %3 A,\tDéséquilibre : %4 %")
                     .arg(Fixed(rec.I1Tab, 10), Fixed(rec.I2Tab, 10), Fixed(rec.I3Tab, 10),
                          Fixed(rec.Desequilibre, 10));
        l.Kind = rec.Desequilibre > float(s.ValDesequilibre) ? 1 : 2;
        break;
    case TSynopticView::Consommation:
        l.Text = QStringLiteral("Autorisé: %1 A,\tConsommé : %2 A,\tDisponible : %3 A")
                     .arg(Fixed(rec.IAutorise, 10), Fixed(rec.SigmaI, 10), Fixed(rec.IDispo, 10));
        // The negative availability is tested first, so it stays an error even when the authorised
        // current is 0; a zero authorised current alone is a warning.
        l.Kind = rec.IDispo < 0 ? 1 : rec.IAutorise == 0 ? 0 : 2;
        break;
    }
    return l;
}

QStringList VerifyReport(TSynopticView view, const TSynopticSettings& s, const QString& projectName,
                         const QString& when, const std::vector<TNodeRec>& nodes)
{
    QStringList out;
    out << projectName << QStringLiteral("Vérification effectuée le : %1\r").arg(when);
    if (view == TSynopticView::RepartPhase && s.ValDesequilibre > 0)
        out << QStringLiteral("Déséquilibrage des phases accepté : %1 %").arg(s.ValDesequilibre);
    for (const TNodeRec& rec : nodes) {
        const std::optional<TReportLine> l = VerifyLine(view, s, rec);
        // The standard view yields no lines, which leaves its report with the heading and the
        // closing rule.
        if (!l)
            continue;
        QString line = l->Repere.isEmpty() ? l->Text : l->Repere + QLatin1Char('\t') + l->Text;
        // The pair goes first so that it becomes one space; replacing '\r' first would leave the
        // '\n' behind and break the node's single line.
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        out << line;
    }
    out << QStringLiteral("------------");
    return out;
}

void DrawSynopticNode(QPainter& p, TSynopticView view, const TSynopticSettings& s, const TNodeRec& rec,
                      const QRectF& rect, bool isRoot, bool supplyToRecalc, float supplyCurrent, bool selected,
                      const QPixmap* icon, const QString& name)
{
    const std::optional<uint32_t> colour = NodeColour(view, s, rec, isRoot, supplyToRecalc);
    // This save and its restore confine the smaller font of the values, so the name below is drawn
    // in the caller's font.
    p.save();
    p.fillRect(rect, colour ? FromTColor(*colour) : QColor(Qt::white));
    // The width is split into six columns and the bars use the three on the right. For a box from
    // 0 to 120, `a` is 20 and column(0), column(1) and column(2) start at 100, 80 and 60.
    const double a = std::round(rect.width() / 6);
    // The upper fifth of the box is left out of the scale, as room for the name.
    const double top = rect.top() + std::round(rect.height() * 20 / 100);
    const double bottom = rect.bottom();
    auto column = [&](int n) { return rect.right() - a * (n + 1); };
    if (view == TSynopticView::RepartPhase) {
        const float m = std::max({rec.I1Tab, rec.I2Tab, rec.I3Tab});
        if (m > 1e-10f) {
            // The most loaded phase fills the height. With top 20, bottom 100 and a maximum of 40
            // A the scale is 79 / 40 = 1.975, so 40 A gives 79 pixels and 20 A gives 39. The test
            // above keeps the division from zero.
            const double scale = (bottom - 1 - top) / m;
            // Phase 3 takes the rightmost column, so the bars read 1, 2, 3 from left to right.
            Bar(p, column(0) - 1, a, bottom - 1, std::trunc(rec.I3Tab * scale), false, s.ClrPhase3, false);
            Bar(p, column(1) - 1, a, bottom - 1, std::trunc(rec.I2Tab * scale), false, s.ClrPhase2, false);
            Bar(p, column(2) - 1, a, bottom - 1, std::trunc(rec.I1Tab * scale), false, s.ClrPhase1, false);
        }
    } else if (view == TSynopticView::Consommation) {
        // When negative availabilities are shown the base moves to mid-height, which leaves room
        // for a bar going down.
        const double base = s.DispDispoNegatif ? std::floor((top + bottom) / 2) : bottom;
        // Scaling by the supply's current makes the bars of different nodes comparable; scaling by
        // the node's own makes its authorised bar full height. With 80 pixels and 100 A
        // authorised, 60 A consumed is 48 pixels on the node's own scale, but 24 against a supply
        // of 200 A. A node with no authorised current falls back to the supply.
        const float ref = (s.SizeSuivantISource || rec.IAutorise == 0) ? supplyCurrent : rec.IAutorise;
        // A zero reference gives scale 0, and Bar then draws its one-pixel minimum.
        const double scale = ref > 0 ? (base - top) / ref : 0;
        if (s.DispDispoNegatif && rec.IDispo < 0) {
            const double h = std::trunc(-rec.IDispo * scale);
            const double room = bottom - base;
            // A bar longer than its room is cut and loses its gradient, which marks it as cut: 55
            // pixels in a room of 40 becomes a plain bar of 40.
            Bar(p, column(0), a, base, std::min(h, room), true, s.ClrIDispo, h > room);
        } else if (rec.IDispo > 0) {
            const double h = std::trunc(rec.IDispo * scale);
            // Upward bars are cut at the box's edge, not at `top`, so one that exceeds the
            // reference may run into the name's band.
            Bar(p, column(0), a, base, std::min(h, base - rect.top()), false, s.ClrIDispo, h > base - rect.top());
        }
        if (rec.SigmaI > 0) {
            const double h = std::trunc(rec.SigmaI * scale);
            Bar(p, column(1), a, base, std::min(h, base - rect.top()), false, s.ClrIConso, h > base - rect.top());
        }
        if (rec.IAutorise > 0)
            Bar(p, column(2), a, base, std::trunc(rec.IAutorise * scale), false, s.ClrIAutorise, false);
    }
    const QString values = NodeValuesText(view, rec, isRoot);
    if (!values.isEmpty()) {
        QFont f = p.font();
        // pointSizeF is -1 for a font sized in pixels; the lower bound keeps the size valid then
        // too.
        f.setPointSizeF(std::max(4.0, f.pointSizeF() - 2));
        p.setFont(f);
        p.setPen(Qt::black);
        const QFontMetricsF fm(f);
        const QRectF r(rect.left() + 2, rect.bottom() - 4 * fm.height(), rect.width() - 4, 4 * fm.height());
        // replace works in place, hence the copy of the constant text.
        p.drawText(r, Qt::AlignRight | Qt::AlignBottom, QString(values).replace(QStringLiteral("\r\n"), "\n"));
    }
    p.restore();
    // The frame, the icon and the name over the bars.
    p.save();
    p.setPen(selected ? QColor(0x33, 0x66, 0xcc) : QColor(Qt::darkGray));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
    QRectF text = rect.adjusted(4, 4, -4, -4);
    // Both a null pointer and an empty pixmap mean no icon, and the name then starts at the
    // margin. A 16-pixel icon moves it to 24 pixels from the box's left edge.
    if (icon && !icon->isNull()) {
        p.drawPixmap(QPointF(text.left(), text.top()), *icon);
        text.setLeft(text.left() + icon->width() + 4);
    }
    p.setPen(Qt::black);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name);
    p.restore();
}

} // namespace fer

/*
 * Turns the route records of a project into a line drawing and finds the route under a point.
 * InitSchema copies names, links and coordinates into tables indexed by record number, settles the
 * drawing order in Traces and ends with CalcLimites, whose limits and scale ViewportOrigin turns
 * into a translation. TraceChem then walks Traces, projects both ends of a route and draws or
 * tests the segment, so InitSchema has to run first. Zoom, filters and drawing origin are read
 * from the project's options, which DrawRouteDiagramInto changes during a print and puts back.
 */
#include "studies/routes/route_diagram.h"

#include "document/project_document.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace fer {

namespace {

using platform::gdi::TA_BOTTOM;
using platform::gdi::TA_LEFT;
using platform::gdi::TA_RIGHT;
using platform::gdi::TA_TOP;
using platform::gdi::TRANSPARENT;

// Red sits in the low byte, as ColorOf unpacks it: 0x0000FF gives (255, 0, 0) and 0x008000 gives
// (0, 128, 0).
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x008000, kGray = 0x808080, kBlack = 0;
constexpr double kInt32Max = double(std::numeric_limits<int32_t>::max());

// Round half to even, as every conversion of the diagram.
int RoundI(double v)
{
    // The negated test also catches NaN, for which the comparison is false; NaN ends up as the
    // largest int. Without this guard the cast of an oversized value would be undefined. Ties go
    // to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!(std::abs(v) < kInt32Max))
        return v < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return int(std::nearbyint(v));
}

// Tells a real position from one that RoundI would pin to the 32-bit limits; TraceChem neither
// draws nor tests a segment with such an end.
bool InRange(const QPointF& p)
{
    return std::abs(std::nearbyint(p.x())) <= kInt32Max && std::abs(std::nearbyint(p.y())) <= kInt32Max;
}

QPoint ToPoint(const QPointF& p) { return {RoundI(p.x()), RoundI(p.y())}; }

QColor ColorOf(uint32_t ref) { return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF)); }

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void SetPen(platform::TCanvas& c, uint32_t color, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(ColorOf(color));
    pen.setStyle(style);
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transformation.
    pen.setWidth(0);
    c.painter().setPen(pen);
}

// A label at the pen position: transparent background, the alignment given;
// a right-aligned one a pixel to the left.
void TexteRepere(platform::TCanvas& c, const QString& text, uint32_t align, uint32_t color)
{
    const QPoint at = c.PenPos();
    c.SetBkMode(TRANSPARENT);
    c.SetTextAlign(align);
    c.SetTextColor(ColorOf(color));
    c.TextOut((align & TA_RIGHT) ? at.x() - 1 : at.x(), at.y(), text);
    // Puts the pen back on the anchor, so that a second label for the same point starts from the
    // same position.
    c.MoveTo(at.x(), at.y());
}

// The bounds test matters because LstItineraires is filled by the owner and may be shorter than
// the route table; a number beyond it counts as not marked.
bool Marked(const QBitArray& bits, int n) { return n >= 0 && n < bits.size() && bits.testBit(n); }

} // namespace

bool SegmentProche(const QPointF& pt, const QPointF& a, const QPointF& b, double tolerance)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    // t is the position of the nearest point along the segment, 0 at a and 1 at b. It stays 0 for
    // a segment of no length, which avoids a division by zero and measures the distance to a.
    double t = 0;
    if (len2 > 0)
        t = std::clamp(((pt.x() - a.x()) * dx + (pt.y() - a.y()) * dy) / len2, 0.0, 1.0);
    // Squares are compared, so no root is needed. With a (0, 0), b (10, 0), pt (12, 0) and a
    // tolerance of 2, t is 1.2 clamped to 1, px is -2, and 4 <= 4 is a hit.
    const double px = a.x() + t * dx - pt.x(), py = a.y() + t * dy - pt.y();
    return px * px + py * py <= tolerance * tolerance;
}

float RouteDiagramPrintFactor(const QRect& rect)
{
    // A rectangle of 400 by 450 gives 0.5 and 0.75, so the factor is 0.5 and the width decides.
    const float kx = float(rect.width()) / 800.0f, kz = float(rect.height()) / 600.0f;
    return std::min(kx, kz);
}

QString TailleEcranText() { return QStringLiteral("Taille écran"); }

// Before the first InitSchema there is no project, and the diagram's own default options answer
// instead.
const TOptChem& TTraceChem::Options() const { return FDoc ? FDoc->FOptCalc.OptChemin : FOpt; }

void TTraceChem::InitSchema(TProjectDocument& doc, const QRect& page)
{
    FDoc = &doc;
    FOrigine = doc.FRecCan.Origine;
    TOptChem& opt = doc.FOptCalc.OptChemin;
    if (!(opt.FactZoom > 0)) {
        // The options are changed on a copy and handed over through SetOptCalc; the zoom must be
        // positive before FKx is derived from it below.
        TOptCalcul k = doc.FOptCalc;
        k.OptChemin.FactZoom = 100;
        doc.SetOptCalc(k);
    }
    // Pixels per metre: a zoom of 100 with CentPourCent at 10 gives 10. AjusteEchelle applies the
    // inverse to return a percentage.
    FKx = Options().FactZoom / CentPourCent;

    // The routes as the index and their records hold them.
    TListChemins& list = doc.Chemins();
    const int count = list.Count();
    // Records are numbered from 1, so both tables get one entry more and entry 0 stays a
    // placeholder.
    FRoutes.assign(size_t(count) + 1, TRoute{});
    pTableCoord.assign(size_t(count) + 1, TCoordChemin{});
    for (int n = 1; n <= count; ++n) {
        // The index item may be absent. Names then come from the record, and the upstream number
        // also falls back to the record when the index holds 0.
        const TIdx* idx = list.GetIdx(n);
        TRecChem rec{};
        list.GetItems(n, rec);
        TRoute& r = FRoutes[size_t(n)];
        r.Tenant = idx ? idx->Chem.Tenant.text() : rec.ChemData.Tenant.text();
        r.About = idx ? idx->Chem.About.text() : rec.ChemData.Aboutissant.text();
        r.NumTenant = idx && idx->Chem.NumTenant ? idx->Chem.NumTenant : rec.ChemData.NumTenant;
        r.AfficheRepere = (idx && idx->Chem.AfficheRepere) || rec.ChemData.AfficheRep;
        // A record without an upstream name keeps the coordinates 0, 0, 0 set above.
        if (!rec.ChemData.Tenant.text().isEmpty())
            pTableCoord[size_t(n)] = {float(rec.ChemData.CoordX), float(rec.ChemData.CoordY),
                                      float(rec.ChemData.CoordZ)};
    }
    // A network not checked yet starts where its first route starts.
    if (FOrigine.isEmpty() && count >= 1)
        FOrigine = FRoutes[1].Tenant;
    // Needs FRoutes complete, because the downstream marks are found by comparing the names in it.
    initAPartirDe();
    InitAngles();
    FrPage = page;

    // The routes in drawing order: a route whose upstream route comes later
    // in the list is left out, with the routes below it.
    Traces.assign(size_t(list.MaxItems()) + 1, 0);
    // Traces is used from entry 1 to NbTraces; the entries after that stay 0 and are not read.
    NbTraces = 0;
    if (count >= 2) {
        std::vector<char> drawn(size_t(count) + 1, 0);
        const auto add = [&](int n) {
            Traces[size_t(++NbTraces)] = n;
            drawn[size_t(n)] = 1;
        };
        // The first record enters without a condition; the later ones must pass the test in the
        // loop.
        add(1);
        for (int n = 2; n <= count; ++n) {
            const TRoute& r = FRoutes[size_t(n)];
            // A route with no upstream number hangs from the origin and needs both names.
            // Otherwise its upstream must already be drawn: if route 3 names route 5, drawn[5] is
            // still 0 when 3 is examined, so 3 is skipped, and a route 6 that names 3 is skipped
            // as well. The range test comes first because it protects the index into drawn.
            if (r.NumTenant == 0 ? (!r.Tenant.isEmpty() && !r.About.isEmpty())
                                 : (r.NumTenant > 0 && r.NumTenant <= count && drawn[size_t(r.NumTenant)]))
                add(n);
        }
    }
    // Comes last because it reads the drawing order, the coordinates, the angles, the scale, the
    // page and the downstream marks prepared above.
    CalcLimites();
}

void TTraceChem::initAPartirDe()
{
    const int count = int(FRoutes.size()) - 1;
    // Starts with no mark set; the lower bound of 0 covers a call with an empty FRoutes, where
    // count is -1.
    aPartirDe = QBitArray(std::max(count + 1, 0));
    const QString from = Options().VueApartir.text();
    if (from.isEmpty())
        return;
    // Marks what lies downstream of the chosen place; the loop below adds the routes that end
    // there, so the segment leading to the place is shown too. If several end there, LeTenant
    // takes the upstream name of the last one.
    marqueAval(from);
    for (int n = 1; n <= count; ++n)
        if (SameName(FRoutes[size_t(n)].About, from)) {
            aPartirDe.setBit(n);
            LeTenant = FRoutes[size_t(n)].Tenant;
        }
}

void TTraceChem::marqueAval(const QString& point)
{
    // Depth first in record order, each route followed once (a loop ends).
    std::vector<QString> pending{point};
    // An explicit stack replaces recursion, so the depth of the network does not load the call
    // stack. The bit array must already have the size of FRoutes.
    while (!pending.empty()) {
        const QString p = pending.back();
        pending.pop_back();
        std::vector<QString> next;
        for (int n = 1; n < int(FRoutes.size()); ++n)
            if (!aPartirDe.testBit(n) && SameName(FRoutes[size_t(n)].Tenant, p)) {
                // The mark doubles as the visited flag. It is set before the end point is queued,
                // so a route in a loop cannot be queued again and the walk ends.
                aPartirDe.setBit(n);
                next.push_back(FRoutes[size_t(n)].About);
            }
        // Reversed because the stack is read from the back: if the routes lead to B and then C,
        // the stack receives C, B and B is followed first.
        pending.insert(pending.end(), next.rbegin(), next.rend());
    }
}

void TTraceChem::InitAngles()
{
    const TOptChem& o = Options();
    const float a = float(o.zProjection);
    AngleProjSin = std::sin(a * float(M_PI) / 180.0f);
    AngleProjCos = std::cos(a * float(M_PI) / 180.0f);
    XAngleProjSin = 1;
    XAngleProjCos = 1;
    // At 0 degrees x drops out and the oblique view shows y across and z up. At 90 degrees both y
    // terms drop out and it shows x across and z up.
    if (o.zProjection == 0)
        XAngleProjSin = 0;
    if (o.zProjection == 90)
        AngleProjSin = AngleProjCos = 0;
    const float y = float(o.yRotate3d) / 180.0f * float(M_PI), z = float(o.zRotate3d) / 180.0f * float(M_PI);
    CoszRotate = std::cos(z);
    SinzRotate = std::sin(z);
    CosyRotate = std::cos(y);
    SinyRotate = std::sin(y);
}

bool TTraceChem::TronconVisible(int n, bool itineraire, float z) const
{
    const TOptChem& o = Options();
    bool visible = true;
    // The complete view skips the level and starting-place filters, but not the itinerary filter
    // further down.
    if (!o.VueComplete) {
        // Both level bounds are inclusive, and the height tested is that of the route's end point.
        visible = float(o.VueNivInf) <= z && z <= float(o.VueNivSup);
        // The starting-place filter applies only when at least one route was marked; a place that
        // matches no route therefore leaves the view unfiltered instead of empty.
        if (visible && o.VueApartir.text() != FOrigine && aPartirDe.count(true) > 0)
            visible = Marked(aPartirDe, n);
    }
    if (visible && itineraire)
        visible = Marked(LstItineraires, n);
    return visible;
}

namespace {

// The projection of a point without origin and scale: (u, v), v upwards.
QPointF ProjUV(const TTraceChem& d, uint8_t vue, float x, float y, float z)
{
    switch (vue) {
    case 1:
        // Oblique view: y recedes along the projection angle. At 45 degrees the point (1, 2, 3)
        // gives u = 1 + 1.41 = 2.41 and v = 3 + 1.41 = 4.41.
        return {d.XAngleProjSin * x + d.AngleProjCos * y, d.XAngleProjCos * z + d.AngleProjSin * y};
    case 2: {
        // The first rotation turns x and y, the second turns its x with z, so the order counts.
        // With both angles at 0 the point (1, 2, 3) gives (2, -2).
        const float x1 = x * d.CosyRotate - y * d.SinyRotate, y1 = x * d.SinyRotate + y * d.CosyRotate;
        const float x2 = x1 * d.CoszRotate - z * d.SinzRotate, z2 = x1 * d.SinzRotate + z * d.CoszRotate;
        return {y1, x2 - z2};
    }
    default:
        return {x, y};
    }
}

} // namespace

QPointF TTraceChem::Projette(float x, float y, float z) const
{
    const TOptChem& o = Options();
    const QPointF uv = ProjUV(*this, o.Vue3D, x, y, z);
    // v grows upwards while logical y grows downwards, hence the subtraction. In plan, with the
    // origin at 0, 0 and FKx at 10, the point (3, 4) lands on (30, -40). The result stays in
    // double so that a caller can test it with InRange before rounding.
    return {double(o.xOrg) + uv.x() * double(FKx), double(o.zOrg) - uv.y() * double(FKx)};
}

float TTraceChem::CalcLimites()
{
    const TOptChem& o = Options();
    // Starting from 0 keeps the network's origin inside the limits even when the routes lie on one
    // side of it.
    FxMin = FxMax = zMin = FzMax = 0;
    for (int m = 1; m <= NbTraces; ++m) {
        const int n = Traces[size_t(m)];
        const TCoordChemin& c = pTableCoord[size_t(n)];
        // Heights are collected before the visibility test, so the height range also covers routes
        // the filters hide.
        const int h = RoundI(c.CoordZ);
        hMax = std::max(hMax, h);
        hMin = std::min(hMin, h);
        if (!TronconVisible(n, false, c.CoordZ))
            continue;
        // Limits are in metres and leave out xOrg and zOrg; ViewportOrigin applies the scale.
        const QPointF uv = ProjUV(*this, o.Vue3D, c.CoordX, c.CoordY, c.CoordZ);
        FxMin = std::min(FxMin, RoundI(uv.x()));
        FxMax = std::max(FxMax, RoundI(uv.x()));
        zMin = std::min(zMin, RoundI(uv.y()));
        FzMax = std::max(FzMax, RoundI(uv.y()));
    }
    // The margins also make each extent at least 10 m, so AjusteEchelle does not divide by zero
    // for a single point.
    FxMin -= 5;
    FxMax += 5;
    zMin -= 5;
    FzMax += 5;
    float percent = -1;
    if (FAjusteEchelle)
        percent = AjusteEchelle();
    // Reads FKx after a possible fit to the page, so the new scale counts; a scale of 0 is
    // excluded because it divides below.
    if (o.Vue3D == 2 && FKx > 0) {
        const double w = FrPage.width(), h = FrPage.height(), k = FKx;
        if (w > (FxMax - FxMin) * k) {
            FxMin -= RoundI((w - (FxMax - FxMin) * k) / (2 * k));
            FxMax += RoundI((w - (FxMax - FxMin) * k) / (2 * k));
        }
        if (h > (FzMax - zMin) * k) {
            zMin -= RoundI((h - (FzMax - zMin) * k) / (2 * k));
            FzMax += RoundI((h - (FzMax - zMin) * k) / (2 * k));
        }
    }
    return percent;
}

float TTraceChem::AjusteEchelle()
{
    // A page of 800 by 600 pixels and limits of 40 by 20 m give 20 and 30. The smaller, 20, keeps
    // both directions on the page, and with CentPourCent at 10 the result is 200 percent.
    const float kx = std::abs(float(FrPage.width()) / float(FxMax - FxMin));
    const float kz = std::abs(float(FrPage.height()) / float(FzMax - zMin));
    FKx = std::min(kx, kz);
    return FKx * CentPourCent;
}

QPoint TTraceChem::GethMinMax(TProjectDocument& doc, const QRect& page)
{
    if (hMin == 0 && hMax == 0)
        InitSchema(doc, page);
    return {hMin, hMax};
}

bool TTraceChem::ViewportOrigin(QPoint& origin)
{
    // With FxMin -5, FzMax 25 and FKx 10 the origin becomes (50, 250): the top of the drawing, at
    // logical y -250, lands on 0. Both members are updated even when the function returns false.
    FxMin1 = RoundI(double(FxMin) * FKx);
    FzMax1 = RoundI(double(FzMax) * FKx);
    if (std::abs(double(FxMin1)) > 32767 || std::abs(double(FzMax1)) > 32767)
        return false;
    origin = QPoint(-FxMin1, FzMax1);
    return true;
}

bool TTraceChem::passeFiltrePoint(const QString& name) const
{
    // Without UsedSiteOnly every name passes.
    return !Options().UsedSiteOnly || LstReferences.contains(name);
}

void TTraceChem::traceNiveaux(platform::TCanvas& c)
{
    const TOptChem& o = Options();
    if (o.Vue3D == 2)
        return;
    // Kept in double so that the products below cannot overflow an int before fit clamps them.
    const double k = FKx;
    const QPen saved = c.painter().pen();
    SetPen(c, kGray, Qt::DotLine);
    const auto label = [&](int x, int y, int h) {
        c.MoveTo(x, y);
        TexteRepere(c, (QString::number(h) + QLatin1Char('m')).left(10), TA_BOTTOM | TA_LEFT, kBlack);
    };
    // A coordinate brought back into 32 bits by lowering the parameter by 1 at a time.
    const auto fit = [](double v) { return std::clamp(v, -kInt32Max, kInt32Max); };
    if (o.Vue3D == 1) {
        // Heights are rounded to whole metres and each is drawn once; 0 is listed first, so the
        // ground level appears even without a route on it.
        std::set<int> done;
        std::vector<int> levels{0};
        for (int m = 1; m <= NbTraces; ++m)
            levels.push_back(RoundI(pTableCoord[size_t(Traces[size_t(m)])].CoordZ));
        // The page diagonal, multiplied by the scale, serves as the length of the receding line of
        // a level.
        const double d = std::sqrt(double(FrPage.right()) * FrPage.right() + double(FrPage.bottom()) * FrPage.bottom());
        for (const int h : levels) {
            if (!done.insert(h).second)
                continue;
            // Same formula as the projection of a point with x and y at 0, so the line meets the
            // routes of that height.
            const int y0 = RoundI(fit(o.zOrg - XAngleProjCos * h * k));
            c.MoveTo(o.xOrg, y0);
            c.LineTo(FrPage.right(), y0);
            c.MoveTo(o.xOrg, y0);
            c.LineTo(RoundI(fit(o.xOrg + d * k * AngleProjCos)), RoundI(fit(y0 - d * k * AngleProjSin)));
            label(o.xOrg + 10, y0 - 1, h);
        }
    } else {
        std::set<int> done;
        for (int m = 1; m <= NbTraces; ++m) {
            const int v = RoundI(pTableCoord[size_t(Traces[size_t(m)])].CoordY);
            if (!done.insert(v).second)
                continue;
            // Rounded after scaling: 4 m at 10 pixels per metre with zOrg 0 gives -40, the height
            // at which Projette places that coordinate.
            const int y = RoundI(fit(o.zOrg - double(RoundI(v * k))));
            c.MoveTo(0, y);
            c.LineTo(FrPage.right(), y);
            label(FrPage.left() + 2, y - 2, v);
        }
        // X and Y values are unrelated: without the reset, a vertical line at 5 m would be lost
        // whenever a horizontal one at 5 m exists.
        done.clear();
        for (int m = 1; m <= NbTraces; ++m) {
            const int v = RoundI(pTableCoord[size_t(Traces[size_t(m)])].CoordX);
            if (!done.insert(v).second)
                continue;
            const int x = RoundI(fit(double(RoundI(v * k)) + o.xOrg));
            c.MoveTo(x, FrPage.bottom());
            c.LineTo(x, 0);
            label(x - 2, FrPage.bottom() - 5, v);
        }
    }
    c.painter().setPen(saved);
}

int TTraceChem::TraceChem(platform::TCanvas* c, const QPoint& pt, bool findCoupe, bool visuCoupe, bool printing)
{
    const TOptChem& o = Options();
    // Drawn before the routes so that these lie over the level lines.
    if (c && !findCoupe && !printing && o.AvecNiveaux)
        traceNiveaux(*c);
    const QPointF origin(o.xOrg, o.zOrg);
    if (c) {
        c->SetTextColor(ColorOf(kBlack));
        c->MoveTo(o.xOrg, o.zOrg);
        // The text follows the scale within bounds: FKx 10 gives 8 points on screen, and 2 when
        // printing, by integer division.
        int s = std::clamp(RoundI(FKx * 8.0 / 10.0), 6, 25);
        if (printing)
            s /= 3;
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(std::max(s, 1));
        c->SetFont(font);
        // Uses the pen position set at the origin just above; a partial view names the origin only
        // when it is the point upstream of the chosen place.
        if (!findCoupe && (o.VueComplete || SameName(FOrigine, LeTenant)))
            TexteRepere(*c, FOrigine.left(25), TA_BOTTOM | TA_RIGHT, kRed);
    }
    const bool black = printing && !PrintColorSchema;
    // The second pass draws the itinerary's routes again in their own colour over the first. A hit
    // test needs one pass only.
    const int passes = (LstItineraires.count(true) > 0 && !findCoupe) ? 2 : 1;
    int found = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        if (c) {
            SetPen(*c, black ? kBlack : (pass == 1 ? ColorChem : ColorItin));
            c->MoveTo(o.xOrg, o.zOrg);
        }
        for (int m = 1; m <= NbTraces; ++m) {
            const int n = Traces[size_t(m)];
            const TRoute& r = FRoutes[size_t(n)];
            const TCoordChemin& e = pTableCoord[size_t(n)];
            // A route without an upstream number starts at the drawing origin, which is also where
            // Projette puts 0, 0, 0.
            QPointF start = origin;
            if (r.NumTenant > 0 && r.NumTenant < int(pTableCoord.size())) {
                const TCoordChemin& s = pTableCoord[size_t(r.NumTenant)];
                start = Projette(s.CoordX, s.CoordY, s.CoordZ);
            }
            const QPointF end = Projette(e.CoordX, e.CoordY, e.CoordZ);
            const bool visible = TronconVisible(n, pass == 2, e.CoordZ);
            const bool endInRange = InRange(end);
            // The black place names depend on this: a name appears only when its segment is really
            // drawn in the current pass.
            const bool drew = endInRange && InRange(start) && visible && !findCoupe;
            // Captures findCoupe by reference, so its current value decides at each call whether a
            // line is drawn.
            const auto trace = [&](bool itineraire) {
                if (!c)
                    return;
                const bool startInRange = InRange(start);
                if (startInRange)
                    c->MoveTo(ToPoint(start).x(), ToPoint(start).y());
                // A segment that is not drawn still moves the pen to its end, because the labels
                // that follow are placed at the pen position.
                if (startInRange && endInRange && TronconVisible(n, itineraire, e.CoordZ) && !findCoupe)
                    c->LineTo(ToPoint(end).x(), ToPoint(end).y());
                else if (endInRange)
                    c->MoveTo(ToPoint(end).x(), ToPoint(end).y());
            };
            trace(pass == 2);
            bool hit = false;
            if (findCoupe && endInRange && InRange(start))
                hit = SegmentProche(QPointF(pt), start, end, 2.0);
            if (c && !TronconFin.isEmpty() && SameName(r.About, TronconFin))
                TexteRepere(*c, ItineraireDe, TA_TOP | TA_LEFT, kRed);
            if (c && !findCoupe) {
                if (!o.VueComplete && passeFiltrePoint(r.About) && SameName(r.About, LeTenant) && r.AfficheRepere)
                    TexteRepere(*c, r.About, TA_BOTTOM | TA_RIGHT, kRed);
                if (passeFiltrePoint(r.About) && o.AvecLieux && drew && r.AfficheRepere)
                    TexteRepere(*c, r.About, TA_BOTTOM | TA_RIGHT, kBlack);
            }
            if (findCoupe && hit) {
                found = n;
                // Ends the testing, so found keeps the first hit in drawing order.
                findCoupe = false;
            }
            if (c && ((hit && visuCoupe) || (!CoupeDe.isEmpty() && SameName(CoupeDe, r.About)))) {
                const QPen saved = c->painter().pen();
                SetPen(*c, kGreen);
                const bool oldFind = findCoupe;
                // trace draws nothing while findCoupe is set, hence the switch around the green
                // line. Passing false skips the itinerary filter, so the route is redrawn even if
                // it is not part of the itinerary.
                findCoupe = false;
                trace(false);
                findCoupe = oldFind;
                c->painter().setPen(saved);
            }
            // Without a canvas there is nothing left to do after a hit; with one the loop goes on
            // to finish the drawing.
            if (!findCoupe && found && !c)
                return found;
        }
    }
    return found;
}

void TTraceChem::RecordPage(platform::TMetafile& page, const QSize& size, bool visuCoupe)
{
    page.Clear();
    // An empty size becomes 1 by 1.
    page.SetSize(std::max(size.width(), 1), std::max(size.height(), 1));
    // Declaration order matters: the canvas goes first on leaving, then the painter, and the
    // device last, so the painter never outlives what it paints on.
    platform::TMetafileDevice device(page);
    QPainter painter(&device);
    platform::TCanvas canvas(painter);
    QPoint origin;
    if (ViewportOrigin(origin))
        painter.translate(origin);
    TraceChem(&canvas, QPoint(), false, visuCoupe, false);
}

void DrawRouteDiagramInto(TTraceChem& d, TProjectDocument& doc, platform::TCanvas& canvas, const QRect& rect,
                          bool printing)
{
    QPainter& painter = canvas.painter();
    painter.save();
    canvas.IntersectClipRect(platform::TRect::fromQRect(rect));
    // A project without a zoom of its own is drawn at 100 %, as on screen,
    // but a print stores nothing in it: it stays as it was.
    const TOptCalcul savedOpt = doc.FOptCalc;
    // Setting the zoom here keeps InitSchema out of its own default branch, which would go through
    // SetOptCalc.
    if (!(doc.FOptCalc.OptChemin.FactZoom > 0)) {
        TOptCalcul k = doc.FOptCalc;
        k.OptChemin.FactZoom = 100;
        doc.SetOptCalcTemp(k);
    }
    d.InitSchema(doc, d.FrPage);
    // Taken after InitSchema, so what is put back matches the drawing just rebuilt and not an
    // earlier one.
    const QRect savedPage = d.FrPage;
    const float savedKx = d.FKx;
    const int savedxMin = d.FxMin, savedzMax = d.FzMax;
    struct TRestore {
        TTraceChem& d;
        TProjectDocument& doc;
        QPainter& painter;
        QRect page;
        float kx;
        int xMin, zMax;
        const TOptCalcul& opt;
        // Runs on every exit from here on, including an exception. The options restored are
        // limited to the origin and the zoom.
        ~TRestore()
        {
            painter.restore();
            d.FrPage = page;
            d.FKx = kx;
            d.FxMin1 = RoundI(double(d.FxMin) * kx);
            d.FzMax1 = RoundI(double(d.FzMax) * kx);
            TOptCalcul k = doc.FOptCalc;
            k.OptChemin.xOrg = opt.OptChemin.xOrg;
            k.OptChemin.zOrg = opt.OptChemin.zOrg;
            k.OptChemin.FactZoom = opt.OptChemin.FactZoom;
            doc.SetOptCalcTemp(k);
            d.FxMin = xMin;
            d.FzMax = zMax;
        }
    } restore{d, doc, painter, savedPage, savedKx, savedxMin, savedzMax, savedOpt};

    // The page starts at 0, 0 because the painter is moved to the rectangle's corner below.
    d.FrPage = QRect(0, 0, rect.width(), rect.height());
    const float e = RouteDiagramPrintFactor(rect);
    d.FKx = d.FKx * e;
    // Recomputes the limits for the new page and scale. With FAjusteEchelle set it also replaces
    // the factor just applied by a scale fitted to the rectangle.
    d.CalcLimites();
    painter.translate(rect.topLeft());
    QPoint origin;
    if (d.ViewportOrigin(origin))
        painter.translate(origin);
    TOptCalcul k = doc.FOptCalc;
    // The origin is in pixels and Projette adds it unscaled, so it needs the same factor: 100 with
    // a factor of 0.5 becomes 50. It is taken from the saved options.
    k.OptChemin.xOrg = int16_t(RoundI(double(savedOpt.OptChemin.xOrg) * e));
    k.OptChemin.zOrg = int16_t(RoundI(double(savedOpt.OptChemin.zOrg) * e));
    doc.SetOptCalcTemp(k);
    d.TraceChem(&canvas, QPoint(), false, false, printing);
}

} // namespace fer

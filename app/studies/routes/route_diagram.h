#pragma once
// The line diagram of a project's cable-route network: each route is a
// straight segment from the end point of its upstream route (or from the
// network's origin) to its own end point, placed by its coordinates in
// metres, seen in plan, in an oblique projection or in a rotated view, with
// the names of the points, level lines, the highlighted itinerary of one
// circuit and the route whose cross-section is shown.
//
// One drawing routine (TraceChem) serves the screen, the folio and the hit
// test: it draws with a canvas in logical pixels (the recorded page of the
// screen view, the folio's page), or, without a canvas, only follows the
// segments to find the one under a point.
#include "records/opt_calcul.h"

#include <QBitArray>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform {
class TCanvas;
class TMetafile;
}

namespace fer {

class TProjectDocument;

// The coordinates of a route's end point, in metres (Z is the height).
struct TCoordChemin {
    float CoordX = 0, CoordY = 0, CoordZ = 0;
};

// True when `pt` lies within `tolerance` of the segment from `a` to `b`
// (a segment of no length: within `tolerance` of its point).
bool SegmentProche(const QPointF& pt, const QPointF& a, const QPointF& b, double tolerance);

// The scale factor of a diagram drawn into a rectangle of a page: the
// smaller of width / 800 and height / 600, so that what fits the screen's
// 800 × 600 fits the rectangle.
float RouteDiagramPrintFactor(const QRect& rect);

// The text of the zoom entry that fits the drawing to the page.
QString TailleEcranText();

class TTraceChem {
public:
    // ---- what the owner of the diagram sets
    // The scale that means 100 %, in pixels per metre.
    float CentPourCent = 10;
    // The zoom entry fits the drawing to the page ("Taille écran").
    bool FAjusteEchelle = false;
    // Colours (0x00BBGGRR) of the routes and of an itinerary; whether a
    // printed diagram keeps them (else black).
    uint32_t ColorChem = 0, ColorItin = 0x800000;
    bool PrintColorSchema = true;
    // The point lists of the itineraries (for UsedSiteOnly), the routes of
    // the current itinerary, its circuit and last point, and the route whose
    // cross-section is shown.
    QString LstReferences;
    QBitArray LstItineraires;
    QString ItineraireDe, TronconFin, CoupeDe;

    // ---- the drawing's state
    std::vector<TCoordChemin> pTableCoord;
    std::vector<int> Traces;
    int NbTraces = 0;
    float FKx = 0;
    QRect FrPage;
    int FxMin = 0, FxMax = 0, zMin = 0, FzMax = 0;
    int FxMin1 = 0, xMax1 = 0, zMin1 = 0, FzMax1 = 0;
    int hMin = 0, hMax = 0;
    float AngleProjSin = 0, AngleProjCos = 0, XAngleProjSin = 0, XAngleProjCos = 0;
    float CosyRotate = 1, SinyRotate = 0, CoszRotate = 1, SinzRotate = 0;
    QBitArray aPartirDe;
    QString LeTenant;

    // Rebuilds everything the drawing needs from the project `doc` for a page
    // rectangle, then computes the limits. The diagram keeps `doc` until the
    // next call.
    void InitSchema(TProjectDocument& doc, const QRect& page);
    // Limits of the projected drawing with their 5 m margins, fit to the page
    // when FAjusteEchelle is set (its percentage returned, else -1), and
    // centring in the rotated view.
    float CalcLimites();
    // The scale that fits the whole drawing to FrPage; its percentage.
    float AjusteEchelle();
    // The lowest and highest height met (hMin, hMax), after InitSchema when
    // both are still 0.
    QPoint GethMinMax(TProjectDocument& doc, const QRect& page);
    // The projection and rotation coefficients from the options.
    void InitAngles();
    // Whether route record `n` is shown (the itinerary filter with `itineraire`).
    bool TronconVisible(int n, bool itineraire, float z) const;

    // Draws the diagram on `canvas` in logical pixels; without a canvas only
    // the hit test runs. With `findCoupe` the point `pt` (logical) is tested
    // against the segments in drawing order, 2 pixels of tolerance; the
    // result is the record number of the first segment hit, else 0.
    // `visuCoupe` redraws the segment hit in green; `printing` marks a
    // printed page (no level lines, labels a third of the size, black unless
    // PrintColorSchema).
    int TraceChem(platform::TCanvas* canvas, const QPoint& pt, bool findCoupe, bool visuCoupe, bool printing);

    // The viewport origin the screen and the folio give the drawing
    // (−FxMin1, FzMax1), relative to the page's top-left; false when either
    // coordinate lies outside ±32767, and the origin is then left as it was.
    bool ViewportOrigin(QPoint& origin);

    // The logical point of a projected position (X, Y, Z in metres).
    QPointF Projette(float x, float y, float z) const;

    // The options the diagram was prepared with (those of the project).
    const TOptChem& Options() const;
    TProjectDocument* Document() const { return FDoc; }

    // Records the diagram into `page` (sized to `size`): the screen's
    // drawing, the viewport origin applied when it fits.
    void RecordPage(platform::TMetafile& page, const QSize& size, bool visuCoupe);

private:
    struct TRoute {
        QString Tenant, About;
        int NumTenant = 0;
        bool AfficheRepere = false;
    };
    void initAPartirDe();
    void marqueAval(const QString& point);
    void traceNiveaux(platform::TCanvas& canvas);
    bool passeFiltrePoint(const QString& name) const;
    TProjectDocument* FDoc = nullptr;
    TOptChem FOpt{};
    QString FOrigine;
    std::vector<TRoute> FRoutes; // entry 0 unused
};

// Draws `diagram` into the rectangle `rect` of a printed page: the drawing
// prepared again for the project, scaled by RouteDiagramPrintFactor, placed
// at the rectangle's top-left, then the diagram's page rectangle, scale and
// limits and the project's drawing origin put back, also when drawing fails
// (the failure goes on to the caller). `printing` as TraceChem's.
void DrawRouteDiagramInto(TTraceChem& diagram, TProjectDocument& doc, platform::TCanvas& canvas, const QRect& rect,
                          bool printing);

} // namespace fer

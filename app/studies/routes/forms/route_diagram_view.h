#pragma once
// The page that shows the route network diagram (route_diagram.h) of a
// project and lets the user work with it: the zoom box, a zoom rectangle
// drawn with the left button, the previous zoom, scrolling with the bars or
// by dragging with the middle button, the mouse's coordinates in the status
// bar, the cross-section of a route by a double click and the itinerary of a
// circuit. The diagram is recorded into a page and the page played on the
// paint area; the segment under the mouse is found geometrically.
#include "studies/routes/route_diagram.h"
#include "studies/routes/route_screen_play.h"

#include "platform/metafile/metafile.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QComboBox;
class QScrollBar;

namespace fer {

class TProjectDocument;

// The zoom entries of the box, in order.
QStringList RouteZoomItems();

class TRouteDiagramView : public QWidget {
    Q_OBJECT
public:
    explicit TRouteDiagramView(QWidget* parent = nullptr);

    TTraceChem& Diagram() { return FDiagram; }
    void SetDocument(TProjectDocument* doc);
    TProjectDocument* Document() const { return FDoc; }

    QComboBox* BtnZoomChem = nullptr;
    QWidget* PaintBox1 = nullptr;
    QScrollBar* ScrollBarV = nullptr;
    QScrollBar* ScrollBarH = nullptr;

    // The diagram prepared again from the project, the scroll bars placed
    // from the stored drawing origin.
    void InitSchema();
    // The scroll ranges from the limits of the drawing.
    void Panel2Resize();
    // The zoom box's text applied as a change made by the user: a
    // percentage strictly between 0 and 400 zooms, "Taille écran" fits; any
    // other percentage keeps the scale; the box then shows the stored one.
    void BtnZoomChemChange(const QString& text);
    // Back to the percentage before the last zoom change.
    void ZoomPrecedent();
    // The box shows `percent` ("%.0f%%"): the list item of that text
    // selected, else the text added as an extra last item (VuePerso), the
    // extra item shown before removed first.
    void ShowPercentage(float percent);
    // The zoom box moved out of the page into the tool bar `bar` of a
    // window, at `index`; the page keeps acting on it.
    void PlaceZoomBox(QBoxLayout& bar, int index);
    // The record number of the route whose segment lies under a point of
    // the paint area, else 0; with `visuCoupe` it is highlighted.
    int ChercheTroncon(const QPoint& pt, bool visuCoupe);
    // The circuit `de` made the current itinerary from the itineraries the
    // project keeps (an empty name clears it).
    void NouvelItineraire(const QString& de);
    // The number of the route between two points (either direction), or
    // whose end point is `fin` when `debut` is empty; 0 when none.
    int ChercheChemin(const QString& debut, const QString& fin) const;
    // The cross-section named by a route ("A, B" or an end point): the
    // handler below is called with the route found, the route highlighted
    // meanwhile, then the highlight cleared.
    void AfficheCoupe(const QString& route);
    std::function<void(int route, const QString& about)> OnCoupe;

    // The zoom rectangle and the middle-button drag, in paint-area pixels
    // (what the mouse events of the paint area do).
    void MouseDown(Qt::MouseButton button, const QPoint& pos);
    void MouseMove(Qt::MouseButtons buttons, const QPoint& pos);
    void MouseUp(Qt::MouseButton button, const QPoint& pos);
    void DoubleClick(const QPoint& pos);

    // The page the paint area plays (recorded again when out of date).
    const platform::TMetafile& Page();
    // The status text of the mouse's coordinates for a paint-area point.
    QString CoordinatesText(const QPoint& pos) const;
    float ZoomPrec() const { return FZoomPrec; }
    bool VuePerso() const { return FVuePerso; }
    // The same two, for a window that holds them as its own fields.
    float& ZoomPrecField() { return FZoomPrec; }
    bool& VuePersoField() { return FVuePerso; }
    QRect SelectRect() const { return RSelect; }
    bool Dragging() const { return m_bOnDrag || FPanning; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Paints the part `area` of the paint area (the part repainted).
    void paintDiagram(const QRect& area);
    void storeOptions(const TOptCalcul& k);
    void showPercentage();
    void syncOriginFromScroll();
    TProjectDocument* FDoc = nullptr;
    TTraceChem FDiagram;
    platform::TMetafile FPage;
    bool FPageValid = false;
    // The page played with its point names laid out once.
    TRouteScreenPlay FScreen;
    // The page's recordings so far, and the one whose play the paint area
    // keeps: a repaint of an unchanged page (a window moved over it, the
    // zoom rectangle drawn) copies the kept pixels.
    quint64 FPageGeneration = 0;
    quint64 FPaintedGeneration = 0;
    QImage FPainted;
    // The kept pixels brought up to the page's last recording.
    const QImage& painted(const platform::TMetafile& page);
    float FZoomPrec = 100;
    bool FVuePerso = false;
    // The user typed into the zoom box since it last showed the zoom.
    bool FBoxEdited = false;
    QRect rZoom, RSelect;
    bool m_bOnDrag = false;
    bool FArmed = false;
    bool FPanning = false;
    QPoint FPanStart;
    QPoint FViewport;
};

// Shows the route network diagram of `doc` in a window of its own ("Graphe
// des cheminements"), closed with the project.
TRouteDiagramView* ShowRouteDiagram(TProjectDocument& doc, QWidget* parent);

} // namespace fer

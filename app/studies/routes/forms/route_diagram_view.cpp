/*
 * Shows a project's route diagram and turns mouse, scroll bar and zoom box input into changes of
 * its scale and origin. The document's options hold the stored zoom and origin; the scroll bars
 * hold the same origin with the opposite sign, and syncOriginFromScroll copies them back before a
 * page is recorded or a segment searched. Drawing runs in three stages: FDiagram is recorded into
 * FPage, FPage is played into FPainted, and paint events copy pixels from FPainted. Code that
 * changes what the diagram looks like must clear FPageValid and ask PaintBox1 for an update, or
 * the old recording stays on screen. Scale changes also need Panel2Resize before the bars are
 * moved.
 */
#include "studies/routes/forms/route_diagram_view.h"

#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "services/main_window_services.h"
#include "services/route_colours.h"
#include "studies/routes/list_chemins.h"

#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fer {

namespace {

// Scale at and above which the left button draws no zoom rectangle (500 %).
constexpr float kZoomMax = 50;

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundI(double v) { return int(std::nearbyint(v)); }

// At most two decimals, no trailing zeros nor trailing separator.
QString Decimals2(double v) { return ShownDecimalShort(v, 2); }

// Names compared folding the letters A to Z only.
bool SameAscii(const QString& a, const QString& b)
{
    // Folding keeps the length, so different lengths settle the answer at once and the loop can
    // index both strings with one counter.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        // Lower case letters lie 32 above upper case in Unicode, so "a1" equals "A1". Accented
        // letters are outside the range and are compared as they are: "é" and "É" differ.
        if (x >= QLatin1Char('a') && x <= QLatin1Char('z'))
            x = QChar(x.unicode() - 32);
        if (y >= QLatin1Char('a') && y <= QLatin1Char('z'))
            y = QChar(y.unicode() - 32);
        if (x != y)
            return false;
    }
    return true;
}

// Rounds to a whole percent, so 87.4 gives "87%". The text doubles as the key for finding an item
// of the zoom box, so its form must match that of RouteZoomItems.
QString PercentText(float p) { return QString::asprintf("%.0f%%", double(p)); }

} // namespace

QStringList RouteZoomItems()
{
    // The fitting entry is told from the others by having no "%" sign, which InitSchema and
    // BtnZoomChemChange rely on. With 13 entries here, the extra percentage added by
    // ShowPercentage lands at index 13.
    return {QStringLiteral("10%"),  QStringLiteral("20%"),  QStringLiteral("30%"),  QStringLiteral("40%"),
            QStringLiteral("50%"),  QStringLiteral("60%"),  QStringLiteral("70%"),  QStringLiteral("80%"),
            QStringLiteral("90%"),  QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"),
            TailleEcranText()};
}

TRouteDiagramView::TRouteDiagramView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BtnZoomChem = new QComboBox(this);
    BtnZoomChem->setObjectName(QStringLiteral("BtnZoomChem"));
    BtnZoomChem->setEditable(true);
    BtnZoomChem->addItems(RouteZoomItems());
    BtnZoomChem->setMaxVisibleItems(15);
    // Without NoInsert, Enter would add the typed text to the list, and the extra item that
    // FVuePerso stands for would no longer be sure to be the last one.
    BtnZoomChem->setInsertPolicy(QComboBox::NoInsert);
    BtnZoomChem->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(BtnZoomChem, 0, Qt::AlignLeft);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    PaintBox1 = new QWidget(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Moves must arrive with no button held, for the coordinates in the status bar and the hand
    // cursor over a segment.
    PaintBox1->setMouseTracking(true);
    // Qt does not erase the background first, so paintDiagram has to cover the whole repainted
    // part itself, with the white-filled image or with plain white.
    PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent);
    PaintBox1->setMinimumSize(100, 100);
    // PaintBox1 is a plain QWidget; its painting and mouse handling are done in eventFilter.
    PaintBox1->installEventFilter(this);
    ScrollBarV = new QScrollBar(Qt::Vertical, this);
    ScrollBarV->setObjectName(QStringLiteral("ScrollBarV"));
    ScrollBarH = new QScrollBar(Qt::Horizontal, this);
    ScrollBarH->setObjectName(QStringLiteral("ScrollBarH"));
    ScrollBarV->setVisible(false);
    ScrollBarH->setVisible(false);
    grid->addWidget(PaintBox1, 0, 0);
    grid->addWidget(ScrollBarV, 0, 1);
    grid->addWidget(ScrollBarH, 1, 0);
    layout->addLayout(grid, 1);
    // A moved bar only marks the page out of date. The new origin reaches the options later, when
    // Page or ChercheTroncon calls syncOriginFromScroll.
    for (QScrollBar* bar : {ScrollBarV, ScrollBarH})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            FPageValid = false;
            PaintBox1->update();
        });
    // A list item chosen (also a typed text that is one, on Enter); a text
    // typed by the user, on Enter. The box showing the zoom again ends the
    // user's change, so one Enter applies it once.
    connect(BtnZoomChem, &QComboBox::activated, this,
            [this](int index) { BtnZoomChemChange(BtnZoomChem->itemText(index)); });
    connect(BtnZoomChem->lineEdit(), &QLineEdit::textEdited, this, [this] { FBoxEdited = true; });
    connect(BtnZoomChem->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (FBoxEdited)
            BtnZoomChemChange(BtnZoomChem->currentText());
    });
}

// Passing the same document again renews the colours, schema and zoom text without connecting
// twice. The view does not own the document; it drops its pointer when the document is destroyed.
void TRouteDiagramView::SetDocument(TProjectDocument* doc)
{
    if (doc != FDoc) {
        if (FDoc)
            disconnect(FDoc, nullptr, this, nullptr);
        FDoc = doc;
        // The signal comes from the QObject destructor, when the project part of the object is
        // already gone, so the handler may compare the pointer but not use the document.
        if (FDoc)
            connect(FDoc, &QObject::destroyed, this, [this](QObject* gone) {
                if (gone == FDoc)
                    FDoc = nullptr;
            });
    }
    const TRouteColours colours = RouteColours();
    FDiagram.ColorChem = colours.ColorChem;
    FDiagram.ColorItin = colours.ColorItin;
    if (FDoc) {
        FZoomPrec = FDoc->FOptCalc.OptChemin.FactZoom;
        InitSchema();
        showPercentage();
    }
}

// Takes the whole option record: callers copy FOptCalc, change their fields in the copy and pass
// it here, so the other options keep their values.
void TRouteDiagramView::storeOptions(const TOptCalcul& k)
{
    if (FDoc)
        FDoc->SetOptCalc(k);
}

void TRouteDiagramView::InitSchema()
{
    if (!FDoc)
        return;
    // The scale is fitted when the box shows a text without a closing "%", so the box's present
    // text has an effect on the preparation that follows.
    FDiagram.FAjusteEchelle = !BtnZoomChem->currentText().endsWith(QLatin1Char('%'));
    FDiagram.InitSchema(*FDoc, PaintBox1->rect());
    // The ranges come first because a scroll bar clamps a value to its range; set earlier, a
    // stored origin could be cut down to the old maximum.
    Panel2Resize();
    const TOptChem& o = FDoc->FOptCalc.OptChemin;
    {
        // The bars are only being matched to the stored origin, so their handler is kept quiet. An
        // origin of -120 puts the bar at 120.
        const QSignalBlocker bh(ScrollBarH), bv(ScrollBarV);
        ScrollBarH->setValue(-o.xOrg);
        ScrollBarV->setValue(-o.zOrg);
    }
    FPageValid = false;
    PaintBox1->update();
}

void TRouteDiagramView::Panel2Resize()
{
    TTraceChem& d = FDiagram;
    // Renewed even when the method returns early below, since MouseUp takes the size of the paint
    // area from FrPage.
    d.FrPage = PaintBox1->rect();
    if (d.FKx == 0 || d.FxMin == 0 || d.FxMax == 0 || d.zMin == 0 || d.FzMax == 0)
        return;
    // The limits are turned from drawing units into pixels at the present scale. MouseUp needs
    // these values for its new bar positions, so it calls this method first.
    d.FxMin1 = RoundI(double(d.FxMin) * d.FKx);
    d.xMax1 = RoundI(double(d.FxMax) * d.FKx);
    d.zMin1 = RoundI(double(d.zMin) * d.FKx);
    d.FzMax1 = RoundI(double(d.FzMax) * d.FKx);
    // The range is the part of the drawing that does not fit: 1200 pixels of drawing in an area
    // 500 high give a maximum of 700 and a page step of 125. A drawing that fits gives 0, and the
    // bar is hidden.
    const int vMax = std::max(0, (d.FzMax1 - d.zMin1) - d.FrPage.height());
    ScrollBarV->setMaximum(vMax);
    ScrollBarV->setPageStep(std::max(1, (d.FrPage.bottom() + 1) / 4));
    // Showing or hiding a bar changes the room left for PaintBox1. The resize event that follows
    // comes back here through eventFilter, and the ranges are worked out again for the new size.
    ScrollBarV->setVisible(vMax > 0);
    const int hMax = std::max(0, (d.xMax1 - d.FxMin1) - d.FrPage.width());
    ScrollBarH->setMaximum(hMax);
    ScrollBarH->setPageStep(std::max(1, (d.FrPage.right() + 1) / 4));
    ScrollBarH->setVisible(hMax > 0);
    FPageValid = false;
}

void TRouteDiagramView::showPercentage()
{
    if (FDoc)
        ShowPercentage(FDoc->FOptCalc.OptChemin.FactZoom);
}

void TRouteDiagramView::ShowPercentage(float percent)
{
    FBoxEdited = false;
    const QString text = PercentText(percent);
    // Removing and adding items can move the current index, which must not reach listeners as a
    // change of the zoom.
    const QSignalBlocker block(BtnZoomChem);
    // The old extra item goes before the search, so at most one extra item exists. Showing 87 and
    // then 100 leaves the plain list again, with "100%" selected.
    if (FVuePerso) {
        BtnZoomChem->removeItem(BtnZoomChem->count() - 1);
        FVuePerso = false;
    }
    const int i = BtnZoomChem->findText(text, Qt::MatchExactly);
    if (i >= 0) {
        BtnZoomChem->setCurrentIndex(i);
    } else {
        BtnZoomChem->addItem(text);
        BtnZoomChem->setCurrentIndex(BtnZoomChem->count() - 1);
        FVuePerso = true;
    }
    BtnZoomChem->setEditText(text);
    FDiagram.FAjusteEchelle = false;
}

void TRouteDiagramView::BtnZoomChemChange(const QString& text)
{
    if (!FDoc)
        return;
    TTraceChem& d = FDiagram;
    // Read before the options are changed below, so that ZoomPrecedent can come back to it.
    FZoomPrec = FDoc->FOptCalc.OptChemin.FactZoom;
    // The extra item is dropped unless the chosen text is that very item. A text found nowhere
    // gives -1, which also differs from the last index, so the item goes then too.
    if (FVuePerso && BtnZoomChem->findText(text, Qt::MatchExactly) != BtnZoomChem->count() - 1) {
        const QSignalBlocker block(BtnZoomChem);
        BtnZoomChem->removeItem(BtnZoomChem->count() - 1);
        FVuePerso = false;
    }
    float p = 0;
    bool fitted = false;
    if (text.contains(QLatin1Char('%'))) {
        // The last character is taken to be the "%" sign, and a decimal comma is accepted: "87,5%"
        // becomes "87.5" and then 87.5.
        QString number = text.left(text.size() - 1).trimmed();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        p = number.toFloat(&ok);
        if (!ok) {
            // The zoom stays as it was.
            showPercentage();
            return;
        }
    } else {
        // The flag is raised just for this call, so that CalcLimites works out the fitting scale.
        // Left on, it would make the next CalcLimites fit again instead of keeping the scale
        // chosen.
        d.FAjusteEchelle = true;
        p = d.CalcLimites();
        d.FAjusteEchelle = false;
        fitted = true;
    }
    if (p > 0 && p < 400) {
        // FKx is the scale in pixels per drawing unit, not a percentage. Taking the factor of 10
        // that follows from 500 % at a scale of 50, 150 % gives 15, and the line storing FactZoom
        // turns 15 back into 150.
        d.FKx = p / 100.0f * d.CentPourCent;
        d.CalcLimites();
        Panel2Resize();
        FPageValid = false;
        PaintBox1->update();
    } else if (fitted) {
        Panel2Resize();
        FPageValid = false;
        PaintBox1->update();
    }
    // Reached for refused percentages as well. "450%" leaves FKx alone, so the present zoom is
    // stored again and the box goes back to showing it.
    TOptCalcul k = FDoc->FOptCalc;
    k.OptChemin.FactZoom = d.FKx * d.CentPourCent;
    storeOptions(k);
    showPercentage();
}

// The argument is built before BtnZoomChemChange replaces FZoomPrec with the present zoom, so two
// calls swap between two zooms: from 150 back to 100, then to 150 again. The step goes through the
// whole-percent text, so decimals are lost.
void TRouteDiagramView::ZoomPrecedent() { BtnZoomChemChange(PercentText(FZoomPrec)); }

void TRouteDiagramView::PlaceZoomBox(QBoxLayout& bar, int index)
{
    // The box is taken out of the page's layout before it enters the other one. Its signals stay
    // connected to this view, so it works the same from the new place.
    if (layout())
        layout()->removeWidget(BtnZoomChem);
    bar.insertWidget(index, BtnZoomChem);
}

void TRouteDiagramView::syncOriginFromScroll()
{
    if (!FDoc)
        return;
    // Turns a bar value into the 16-bit stored origin with its sign reversed, 120 giving -120. The
    // largest int counts as no offset.
    const auto pos16 = [](int v) { return v == std::numeric_limits<int>::max() ? int16_t(0) : int16_t(-v); };
    TOptCalcul k = FDoc->FOptCalc;
    k.OptChemin.xOrg = pos16(ScrollBarH->value());
    k.OptChemin.zOrg = pos16(ScrollBarV->value());
    // Stored only when something moved, because this runs at each repaint and at each mouse move
    // that searches for a segment.
    if (k.OptChemin.xOrg != FDoc->FOptCalc.OptChemin.xOrg || k.OptChemin.zOrg != FDoc->FOptCalc.OptChemin.zOrg) {
        storeOptions(k);
        FPageValid = false;
    }
    QPoint origin;
    // When no origin can be given, FViewport keeps its last value.
    if (FDiagram.ViewportOrigin(origin))
        FViewport = origin;
}

const platform::TMetafile& TRouteDiagramView::Page()
{
    // Must come before the test of FPageValid, as it may find a new origin and mark the page out
    // of date.
    syncOriginFromScroll();
    if (!FPageValid && FDoc) {
        FPage.Clear();
        FPage.SetSize(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
        platform::TMetafileDevice device(FPage);
        QPainter painter(&device);
        platform::TCanvas canvas(painter);
        // The scroll offset is recorded into the page itself, which is why scrolling needs a new
        // recording and not just a shifted copy.
        painter.translate(FViewport);
        FDiagram.TraceChem(&canvas, QPoint(), false, true, false);
        FPageValid = true;
        // Tells painted that its kept pixels belong to an older recording.
        ++FPageGeneration;
    }
    return FPage;
}

const QImage& TRouteDiagramView::painted(const platform::TMetafile& page)
{
    // The image is kept in device pixels: an area of 800 by 600 at a ratio of 1.5 needs 1200 by
    // 900. A window moved to a screen with another ratio therefore gets a new play.
    const qreal dpr = PaintBox1->devicePixelRatioF();
    const QSize size = (QSizeF(PaintBox1->size()) * dpr).toSize();
    if (FPainted.size() == size && FPainted.devicePixelRatio() == dpr && FPaintedGeneration == FPageGeneration)
        return FPainted;
    if (FPainted.size() != size)
        FPainted = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter below work in the widget's own units, so the page plays at its own size
    // while the image keeps the finer pixels.
    FPainted.setDevicePixelRatio(dpr);
    FPainted.fill(Qt::white);
    QPainter painter(&FPainted);
    FScreen.Play(painter, page, QRectF(0, 0, page.Width(), page.Height()));
    FPaintedGeneration = FPageGeneration;
    return FPainted;
}

void TRouteDiagramView::paintDiagram(const QRect& area)
{
    QPainter painter(PaintBox1);
    // An empty area stands for the whole paint area.
    const QRect part = area.isEmpty() ? PaintBox1->rect() : area & PaintBox1->rect();
    if (!FDoc) {
        painter.fillRect(part, Qt::white);
        return;
    }
    const QImage& image = painted(Page());
    const qreal dpr = image.devicePixelRatio();
    // The source rectangle is in device pixels and the target in widget units: at a ratio of 1.5,
    // a part at (10, 20) of size 100 by 50 is read from (15, 30) with size 150 by 75.
    painter.drawImage(QRectF(part), image, QRectF(QPointF(part.topLeft()) * dpr, QSizeF(part.size()) * dpr));
    if (!area.isEmpty() && area != PaintBox1->rect())
        painter.setClipRect(area);
    // The rectangle is drawn over the copied pixels and never enters the page, so dragging it
    // costs no new recording.
    if (m_bOnDrag && RSelect.width() > 0 && RSelect.height() > 0) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(RSelect.adjusted(0, 0, -1, -1));
    }
    if (TMainWindowServices* s = MainWindowServices())
        s->ShowStatusMessage(FDiagram.ItineraireDe.isEmpty() ? QString()
                                                             : QStringLiteral("Itinéraire de :") + FDiagram.ItineraireDe);
}

int TRouteDiagramView::ChercheTroncon(const QPoint& pt, bool visuCoupe)
{
    if (!FDoc || FDiagram.NbTraces == 0)
        return 0;
    // FViewport must match the bars before it is used to turn the point into diagram coordinates.
    syncOriginFromScroll();
    // With no canvas, TraceChem draws nothing and gives back the number of the segment found at
    // the point.
    const int n = FDiagram.TraceChem(nullptr, pt - FViewport, true, false, false);
    if (n > 0 && visuCoupe) {
        if (const TIdx* idx = FDoc->Chemins().GetIdx(n))
            FDiagram.CoupeDe = idx->Chem.About.text();
        FPageValid = false;
        // Painted at once and not queued, so the highlight is on screen before the caller goes on.
        PaintBox1->repaint();
    }
    return n;
}

QString TRouteDiagramView::CoordinatesText(const QPoint& pos) const
{
    if (!FDoc)
        return QString();
    const TOptChem& o = FDoc->FOptCalc.OptChemin;
    // Coordinates can be read back only from the flat view, or from the 3D view with a projection
    // of 0 or 90; other views give an empty text.
    const bool elevation = o.Vue3D == 1 && (o.zProjection == 0 || o.zProjection == 90);
    if ((o.Vue3D != 0 && !elevation) || !(FDiagram.FKx > 0))
        return QString();
    const double k = FDiagram.FKx;
    // Undoes scale and origin. At scale 10 with FxMin 5 and xOrg -50, pixel 150 gives (150 + 50 +
    // 50) / 10 = 25. The y value is measured down from FzMax, so it grows upwards on screen.
    const double x = (pos.x() + FDiagram.FxMin * k - o.xOrg) / k;
    const double y = (o.zOrg + FDiagram.FzMax * k - pos.y()) / k;
    if (!std::isfinite(x) || !std::isfinite(y))
        return QString();
    return QStringLiteral("x ") + Decimals2(x) + QStringLiteral(" m; y ") + Decimals2(y) + QStringLiteral(" m");
}

void TRouteDiagramView::MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    if (button == Qt::MiddleButton) {
        FPanning = true;
        FPanStart = pos;
        PaintBox1->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (button != Qt::LeftButton || !(FDiagram.FKx < kZoomMax))
        return;
    // The top left corner of rZoom stays at the pressed point during the whole drag; later moves
    // set the other corner only.
    rZoom = QRect(pos, pos);
    RSelect = rZoom;
    // Arming is kept apart from dragging: a press without a move stays a click, and a held button
    // whose press did not come through here starts no rectangle.
    FArmed = true;
}

void TRouteDiagramView::MouseMove(Qt::MouseButtons buttons, const QPoint& pos)
{
    // An empty text is sent only when no itinerary is set, so that the itinerary's name written by
    // paintDiagram stays in the status bar.
    if (TMainWindowServices* s = MainWindowServices())
        if (const QString t = CoordinatesText(pos); !t.isEmpty() || FDiagram.ItineraireDe.isEmpty())
            s->ShowStatusMessage(t);
    if (FPanning) {
        // The view follows the mouse: each move scrolls by what it moved.
        const QPoint d = FPanStart - pos;
        // Moving the mouse 10 pixels to the right gives -10 and lowers the bar by 10, so the
        // drawing goes right with the mouse. The bar's range stops the movement at the edges.
        if (d.x() != 0)
            ScrollBarH->setValue(ScrollBarH->value() + d.x());
        if (d.y() != 0)
            ScrollBarV->setValue(ScrollBarV->value() + d.y());
        FPanStart = pos;
        return;
    }
    m_bOnDrag = FArmed && FDiagram.FKx < kZoomMax && (buttons & Qt::LeftButton);
    if (m_bOnDrag) {
        const QRect before = RSelect;
        rZoom.setBottomRight(pos);
        // Puts the corners in order for a drag in any direction. From (100, 80) to (60, 120) the
        // rectangle starts at (60, 80); QRect counts both end pixels, giving 41 by 41, and the
        // next line makes it 40 by 40.
        RSelect = QRect(QPoint(std::min(rZoom.left(), pos.x()), std::min(rZoom.top(), pos.y())),
                        QPoint(std::max(rZoom.left(), pos.x()), std::max(rZoom.top(), pos.y())));
        RSelect.setSize(RSelect.size() - QSize(1, 1));
        // Only where the rectangle was and now is.
        PaintBox1->update(before.united(RSelect).adjusted(-2, -2, 2, 2));
        return;
    }
    PaintBox1->setCursor(ChercheTroncon(pos, false) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TRouteDiagramView::MouseUp(Qt::MouseButton button, const QPoint& pos)
{
    if (button == Qt::MiddleButton && FPanning) {
        FPanning = false;
        PaintBox1->unsetCursor();
        return;
    }
    const bool dragged = m_bOnDrag;
    FArmed = false;
    if (!dragged || !FDoc)
        return;
    m_bOnDrag = false;
    PaintBox1->update();
    TTraceChem& d = FDiagram;
    // Taken before storeOptions replaces it, since it becomes the previous zoom at the end.
    const float before = FDoc->FOptCalc.OptChemin.FactZoom;
    rZoom.setBottomRight(pos);
    const int left = std::min(rZoom.left(), pos.x()), right = std::max(rZoom.left(), pos.x());
    const int top = std::min(rZoom.top(), pos.y()), bottom = std::max(rZoom.top(), pos.y());
    // A rectangle without width or height would lead to a division by zero below.
    if (left != right && top != bottom && d.FKx < kZoomMax) {
        const TOptChem& o = FDoc->FOptCalc.OptChemin;
        const double k = d.FKx;
        // The rectangle's top left corner in drawing units, worked out while FKx and the stored
        // origin are still the old ones.
        const double x0 = (left + k * d.FxMin - o.xOrg) / k;
        const double z0 = (o.zOrg + d.FzMax * k - top) / k;
        const double kx = double(d.FrPage.width()) * k / (right - left);
        const double kz = double(d.FrPage.height()) * k / (bottom - top);
        // The smaller ratio keeps the whole rectangle visible. At scale 10, a rectangle of 200 by
        // 100 in an area of 800 by 600 gives 40 and 60, so the scale becomes 40, below the limit
        // of 50.
        d.FKx = float(std::min({kx, kz, double(kZoomMax)}));
        TOptCalcul opt = FDoc->FOptCalc;
        opt.OptChemin.FactZoom = d.FKx * d.CentPourCent;
        storeOptions(opt);
        showPercentage();
        Panel2Resize();
        // Brings the kept corner to the top left of the area. With x0 = 20, a new scale of 40 and
        // FxMin1 = 200, the bar goes to 600. Panel2Resize has to run first, for FxMin1, FzMax1 and
        // the wider ranges.
        ScrollBarH->setValue(RoundI(x0 * d.FKx - d.FxMin1));
        ScrollBarV->setValue(RoundI(d.FzMax1 - z0 * d.FKx));
        FPageValid = false;
        PaintBox1->update();
    }
    FZoomPrec = before;
}

void TRouteDiagramView::DoubleClick(const QPoint& pos)
{
    // The search leaves the route's end point in CoupeDe, and that name alone is passed on, so
    // AfficheCoupe looks the route up by its end point.
    const int n = ChercheTroncon(pos, true);
    if (n <= 0 || !FDoc)
        return;
    AfficheCoupe(FDiagram.CoupeDe);
}

int TRouteDiagramView::ChercheChemin(const QString& debut, const QString& fin) const
{
    if (!FDoc)
        return 0;
    TListChemins& list = FDoc->Chemins();
    // Record numbers start at 1, which leaves 0 free for "none". When several routes match, the
    // lowest number is returned.
    for (int n = 1; n <= list.Count(); ++n) {
        const TIdx* idx = list.GetIdx(n);
        const QString t = idx->Chem.Tenant.text(), a = idx->Chem.About.text();
        if (debut.isEmpty() ? SameAscii(a, fin)
                            : ((SameAscii(t, debut) && SameAscii(a, fin)) || (SameAscii(t, fin) && SameAscii(a, debut))))
            return n;
    }
    return 0;
}

void TRouteDiagramView::AfficheCoupe(const QString& route)
{
    if (route.isEmpty() || !FDoc)
        return;
    QString debut, fin = route;
    // "A, B" gives debut "A" and fin "B"; without a comma the whole text is the end point and
    // debut stays empty.
    if (const qsizetype comma = route.indexOf(QLatin1Char(',')); comma >= 0) {
        debut = route.left(comma).trimmed();
        fin = route.mid(comma + 1).trimmed();
    }
    const int n = ChercheChemin(debut, fin);
    if (n <= 0)
        return;
    const QString about = FDoc->Chemins().GetIdx(n)->Chem.About.text();
    // DoubleClick passes CoupeDe itself as `route`, so this assignment changes `route` too.
    // Everything needed from it has to be read before this line.
    FDiagram.CoupeDe = about;
    FPageValid = false;
    PaintBox1->update();
    // The destructor clears the highlight however the handler ends, even by an exception. The view
    // must therefore still exist when OnCoupe returns.
    struct TClear {
        TRouteDiagramView& v;
        ~TClear()
        {
            v.FDiagram.CoupeDe.clear();
            v.FPageValid = false;
            v.PaintBox1->update();
        }
    } clear{*this};
    if (OnCoupe)
        OnCoupe(n, about);
}

void TRouteDiagramView::NouvelItineraire(const QString& de)
{
    TTraceChem& d = FDiagram;
    d.ItineraireDe = de.left(25);
    // One bit more than there are routes, so that a record number is its own index; bit 0 stays
    // unused. The old itinerary is wiped here, before the return for an empty name.
    d.LstItineraires = QBitArray(FDoc ? FDoc->Chemins().Count() + 1 : 0);
    d.TronconFin.clear();
    FPageValid = false;
    PaintBox1->update();
    if (de.isEmpty() || !FDoc)
        return;
    for (const QString& row : FDoc->FGridItineraires) {
        const QStringList cells = row.split(QLatin1Char('\t'));
        if (cells.isEmpty() || cells[0].trimmed().compare(de, Qt::CaseInsensitive) != 0)
            continue;
        // The second cell lists the points passed through, and each neighbouring pair is looked up
        // as a route. "A,B,C" marks the routes found for A to B and B to C, and TronconFin becomes
        // "C". Pairs without a route are skipped.
        const QStringList points = cells.value(1).split(QLatin1Char(','));
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const int n = FDoc->Chemins().NoItem(points[i].trimmed(), points[i + 1].trimmed());
            if (n > 0 && n < d.LstItineraires.size())
                d.LstItineraires.setBit(n);
        }
        if (points.size() >= 2)
            d.TronconFin = points.last().trimmed().left(25);
        // The first row with the circuit's name is used; later rows of the same name are not read.
        break;
    }
}

bool TRouteDiagramView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != PaintBox1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        paintDiagram(static_cast<QPaintEvent*>(event)->rect());
        // True ends the handling here, so the widget's own paint handler does not run after it.
        return true;
    case QEvent::Resize:
        Panel2Resize();
        FPageValid = false;
        // False lets PaintBox1 handle its resize as well. The scale is kept; only the ranges and
        // the page change.
        return false;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        PaintBox1->setFocus();
        MouseDown(e->button(), e->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        MouseMove(e->buttons(), e->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        MouseUp(e->button(), e->position().toPoint());
        return true;
    }
    // Qt sends this in place of a second press, so MouseDown does not run and the release that
    // follows finds no drag to finish.
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton)
            DoubleClick(e->position().toPoint());
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

TRouteDiagramView* ShowRouteDiagram(TProjectDocument& doc, QWidget* parent)
{
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("GrapheChemins"));
    window->setWindowTitle(QStringLiteral("Graphe des cheminements"));
    // The view is a child of the window and is deleted with it, so the returned pointer must not
    // be used once the window has been closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    auto* view = new TRouteDiagramView(window);
    layout->addWidget(view);
    window->resize(900, 650);
    QObject::connect(&doc, &QObject::destroyed, window, &QDialog::close);
    window->show();
    // Done after show, when the layout has given PaintBox1 its size, because InitSchema hands that
    // rectangle to the diagram.
    view->SetDocument(&doc);
    return view;
}

} // namespace fer

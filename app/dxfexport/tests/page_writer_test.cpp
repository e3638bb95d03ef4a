// The page writer on small record lists: pens and their line types, colours,
// polylines, rectangles, ellipses, arcs, blocks, texts, the transform, and a
// stopped run.
#include "dxfexport/dxf_page_writer.h"
#include "dxfexport/dxf_markers.h"
#include "dxfexport/dxf_replay.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"

#include <QTransform>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;
using platform::TDxfEntity;

namespace {

// The ellipse test compares an end angle with 2 * kPi exactly, so this literal has to round to the
// same double as the writer's own value.
constexpr double kPi = 3.141592653589793;

// Builds one record as the replay would hand it over: an EMF record number and its parameters in
// the order the writer reads them. An empty list suits records that carry no data, such as 61.
TElementDessin element(uint32_t type, std::vector<TDxfParam> params = {})
{
    TElementDessin e;
    e.iType = type;
    e.ListParams = std::move(params);
    return e;
}

// 70 is the number of the EMF comment record; every marker reaches the writer as the text of such
// a record.
TElementDessin commentElement(const QString& text) { return element(70, {TComment{text}}); }

// Feeds single records to a page writer and looks at the drawing it fills. dxf stands before w
// because members are built in order of declaration and w takes dxf in its constructor. GoogleTest
// builds a new fixture for each test, so no pens, layers or blocks carry over.
struct Writer : ::testing::Test {
    TDXFReader dxf;
    TDxfPageWriter w{dxf};
    std::vector<TObjetDessin> objects;
    void SetUp() override
    {
        w.Begin(0, 0);
        // The writer gets the address of the vector, not of its elements, so pen() and font() may
        // grow it, and a test may assign it anew, after this line.
        w.ObjectTable = &objects;
    }
    // The parameter is taken by value, so a temporary from element() can be passed on to Handle as
    // a named object.
    void run(TElementDessin e) { w.Handle(e); }
    void marker(const QString& text) { run(commentElement(text)); }
    // Puts a pen into the object table and then selects it with record 37, the order a page uses:
    // the handle must be in the table before the selection looks it up. The width goes into
    // Width.X and Space alike, as the replay does for a created pen. The colour is a COLORREF,
    // with red in the lowest byte.
    void pen(uint32_t hd, uint32_t style, int width, uint32_t colour = 0)
    {
        TObjetDessin o;
        o.hd = hd;
        o.iType = objPen;
        o.Pen.Style = style;
        o.Pen.Width = {width, 0};
        o.Pen.Space = width;
        o.Pen.Color = colour;
        objects.push_back(o);
        run(element(37, {TObjetRef{hd, 0}}));
    }
    // Defines and selects a font in the same two steps as pen(). The orientation counts tenths of
    // a degree, so 900 is a quarter turn.
    void font(uint32_t hd, int height, int orientation = 0)
    {
        TObjetDessin o;
        o.hd = hd;
        o.iType = objFont;
        o.Font4DXF.Name = QStringLiteral("Romans");
        o.Font4DXF.Height = height;
        o.Font4DXF.Orientation = orientation;
        objects.push_back(o);
        run(element(37, {TObjetRef{hd, 0}}));
    }
    // Runs one text record (84) at page coordinates, Y growing downwards. The bounds shrink to the
    // reference point, cut to whole numbers.
    void text(double x, double y, const QString& s)
    {
        TTexte t;
        t.X = x;
        t.Y = y;
        t.Text = s;
        t.RectBounds.Left = t.RectBounds.Right = int(x);
        t.RectBounds.Top = t.RectBounds.Bottom = int(y);
        run(element(84, {t}));
    }
    int count(const QString& type) const
    {
        int n = 0;
        for (const TDxfEntity& e : dxf.Entities)
            n += e.EntityType == type;
        return n;
    }
    // Item counts from 1, so the last entity has the index Count(), and at least one entity must
    // exist. A reference kept from here is read before the next record runs, since that record may
    // add to the list.
    const TDxfEntity& last() { return dxf.Entities.Item(dxf.Entities.Count()); }
};

} // namespace

// Width 3 gives a dash of 3 and a gap stored as -3, together a pattern length of 6, with a line
// type scale of 10. A second dashed pen finds the name DASHED taken and rewrites that entry.
TEST_F(Writer, ADashedPenMakesItsLineTypeOnceAndTheLastPenSetsItsPattern)
{
    pen(1, platform::gdi::PS_DASH, 3);
    ASSERT_EQ(FindLineType(dxf, QStringLiteral("DASHED")), 1);
    const platform::TDxfLineType& t = dxf.LineTypes.Item(1);
    EXPECT_EQ(t.LineTypeElements.Count(), 2);
    EXPECT_EQ(t.LineTypeElements.Item(1).DashDotSpaceLength, 3);
    EXPECT_EQ(t.LineTypeElements.Item(2).DashDotSpaceLength, -3);
    EXPECT_EQ(t.PatternLength, 6);
    EXPECT_EQ(dxf.CurrentLineType, QStringLiteral("DASHED"));
    EXPECT_EQ(w.S.LineTypeScale, 10.0);
    EXPECT_EQ(dxf.CELTSCALE, 10.0f);
    // The count stays at 1 while the dash grows from 3 to 5, so lines already drawn with DASHED
    // share the new pattern.
    pen(2, platform::gdi::PS_DASH, 5);
    EXPECT_EQ(dxf.LineTypes.Count(), 1);
    EXPECT_EQ(dxf.LineTypes.Item(1).LineTypeElements.Item(1).DashDotSpaceLength, 5);
    pen(3, platform::gdi::PS_SOLID, 1);
    EXPECT_EQ(dxf.CurrentLineType, QStringLiteral("SOLID"));
    EXPECT_EQ(w.S.LineTypeScale, 1.0);
    // A null pen has no line type: the current name becomes empty, not SOLID.
    pen(4, platform::gdi::PS_NULL, 1);
    EXPECT_TRUE(dxf.CurrentLineType.isEmpty());
}

// Width 0 stays 0, width 1 becomes 0.25 at either scale, and width 3 is kept as it is. The width
// is read after a polyline has run, not straight after the pen is selected.
TEST_F(Writer, LineWidthsOfThePen)
{
    struct TCase {
        int width;
        float m11;
        double expected;
    } cases[] = {{0, 1, 0}, {1, 1, 0.25}, {1, 0.5f, 0.25}, {3, 1, 3}};
    for (const TCase& c : cases) {
        pen(10 + c.width, 0, c.width);
        w.S.eM11 = c.m11;
        run(element(4, {TCoordinate{0, 0}, TCoordinate{1, 1}}));
        EXPECT_EQ(w.S.LineWidth, c.expected) << c.width << " " << c.m11;
        // The scale goes back to 1 before the next pen is selected, so that a case does not start
        // under the 0.5 of the one before.
        w.S.eM11 = 1;
    }
}

TEST(DxfColours, PaletteColoursTakeTheirNumberOthersTheNearestButWhite)
{
    struct TCase {
        uint32_t colorRef;
        int aci;
    } cases[] = {
        {0x0000FF, 1},   // red
        {0xFF0000, 5},   // blue
        {0x000000, 7},   // black
        {0x808080, 8},   // (128, 128, 128)
        {0x7F7F7F, 8},   // (127, 127, 127): the nearest grey, not dark red
        {0xF0F0F0, 255}, // near white: the light grey, not red
        {0x7F7FFF, 11},  // (255, 127, 127)
        {0xFFFFFF, 255}, // white is drawn on white paper as 7 would: the light grey instead
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DxfColourRule(c.colorRef), c.aci) << std::hex << c.colorRef;
}

// Record 4 is a polyline. Y is negated on the way, as the page grows downwards and the drawing
// upwards: (30, 40) becomes (30, -40).
TEST_F(Writer, APolylineOfThreePointsAndTheClosedFigure)
{
    run(element(4, {TCoordinate{10, 20}, TCoordinate{30, 40}, TCoordinate{50, 60}}));
    ASSERT_EQ(dxf.Entities.Count(), 1);
    const TDxfEntity& e = last();
    EXPECT_EQ(e.EntityType, QStringLiteral("POLYLINE"));
    EXPECT_EQ(e.LayerName, dxf.CurrentLayer);
    // The fallback -1 tells a flag that was never set from one that was set to 0.
    EXPECT_EQ(e.g70.value_or(-1), 0);
    ASSERT_EQ(e.Vertexes.Count(), 3);
    EXPECT_EQ(e.Vertexes.Item(2).X0, 30);
    EXPECT_EQ(e.Vertexes.Item(2).Y0, -40);
    // Record 61 closes a figure and comes before the points it applies to. It marks the next
    // polyline with 1 and is then used up, so the polyline after that is open again.
    run(element(61));
    run(element(4, {TCoordinate{0, 0}, TCoordinate{1, 1}}));
    EXPECT_EQ(last().g70.value_or(-1), 1);
    run(element(4, {TCoordinate{0, 0}, TCoordinate{1, 1}}));
    EXPECT_EQ(last().g70.value_or(-1), 0);
}

// Record 2 is a Bézier curve of four control points. More than four vertices shows that the curve
// was sampled, and a g42 of 0 on each vertex that its pieces are straight.
TEST_F(Writer, ABezierBecomesStraightVerticesAlongItsCurve)
{
    run(element(2, {TCoordinate{0, 0}, TCoordinate{0, 100}, TCoordinate{100, 100}, TCoordinate{100, 0}}));
    const TDxfEntity& e = last();
    ASSERT_GT(e.Vertexes.Count(), 4);
    for (const platform::TDxfVertex& v : e.Vertexes)
        EXPECT_EQ(v.g42, 0);
    EXPECT_EQ(e.Vertexes.Item(1).X0, 0);
    EXPECT_EQ(e.Vertexes.Item(e.Vertexes.Count()).X0, 100);
    // The curve reaches 75 below its ends (Y negated), not its control points' 100.
    double lowest = 0;
    for (const platform::TDxfVertex& v : e.Vertexes)
        lowest = std::min(lowest, v.Y0);
    // Halfway along, the two middle points weigh 3/8 each: 0.375 * 100 + 0.375 * 100 = 75. The
    // tolerance allows for samples that miss that exact point.
    EXPECT_NEAR(lowest, -75, 0.5);
}

// A plain rectangle (43) under a hollow brush gives four LINE entities and no SOLID, while a
// rounded one (44) gives a SOLID under the same brush.
TEST_F(Writer, HollowAndSolidBrushesNeverFillRoundedRectanglesAlways)
{
    TObjetDessin brush;
    brush.hd = 5;
    brush.iType = objBrush;
    // A brush keeps its style and colour in the Pen part of the object; iType tells which kind of
    // object it is.
    brush.Pen.Style = platform::gdi::BS_NULL;
    brush.Pen.Color = 0xFF;
    objects.push_back(brush);
    run(element(37, {TObjetRef{5, 0}}));
    TRectangle box;
    box.Left = 0, box.Top = 0, box.Right = 100, box.Bottom = 50;
    run(element(43, {box}));
    EXPECT_EQ(count(QStringLiteral("SOLID")), 0);
    EXPECT_EQ(count(QStringLiteral("LINE")), 4);
    // The stock hollow brush the pages select.
    run(element(37, {TObjetRef{0x80000000u | 5, 0}}));
    run(element(43, {box}));
    EXPECT_EQ(count(QStringLiteral("SOLID")), 0);
    run(element(44, {box, TCoordinate{10, 10}}));
    // The count is over the whole drawing. It can be exactly 1 only because neither plain
    // rectangle before it wrote a SOLID.
    ASSERT_EQ(count(QStringLiteral("SOLID")), 1);
    // No outline or fill may carry a negative colour, whichever brush was selected.
    for (const TDxfEntity& e : dxf.Entities)
        EXPECT_GE(e.Color, 0) << e.EntityType.toStdString();
}

TEST_F(Writer, TheTransformPutsRotatedContentWhereThePageDrewIt)
{
    // A quarter turn about the origin, then 1000 to the right.
    TTransform t;
    t.Mode = -1;
    t.eM11 = 0, t.eM12 = 1, t.eM21 = -1, t.eM22 = 0, t.eDx = 1000, t.eDy = 0;
    // The transform applies to what is drawn after it: x' = eM11 * x + eM21 * y + eDx and y' =
    // eM12 * x + eM22 * y + eDy. Y is negated after that, not before.
    run(element(35, {t}));
    TRectangle box;
    box.Left = 0, box.Top = 0, box.Right = 100, box.Bottom = 50;
    run(element(43, {box}));
    // (100, 50) on the page: x' = -50 + 1000, y' = 100, so (950, -100) in the drawing.
    bool found = false;
    // Any of the four sides may end in this corner, so the test searches the lines and does not
    // rely on the order they are written in.
    for (const TDxfEntity& e : dxf.Entities)
        found = found || (e.EntityType == QLatin1String("LINE") && e.X1 == 950 && e.Y1 == -100);
    EXPECT_TRUE(found);
    font(7, 10);
    text(100, 0, QStringLiteral("T"));
    // The reference point of a text goes the same way: (100, 0) turns to (0, 100), moves to (1000,
    // 100) and is stored as (1000, -100).
    EXPECT_EQ(last().X0, 1000);
    EXPECT_EQ(last().Y0, -100);
}

// X0 and Y0 hold the centre, X1 and Y1 the end of the long axis measured from the centre, g40 the
// short axis over the long one, and g41 and g42 the start and end angles. The zero part of the
// axis is written as 1e-10, and the test expects that very value.
TEST_F(Writer, AnEllipseAndArcs)
{
    TRectangle circle;
    circle.Left = 0, circle.Top = 0, circle.Right = 100, circle.Bottom = 100;
    run(element(42, {circle}));
    const TDxfEntity& c = last();
    EXPECT_EQ(c.EntityType, QStringLiteral("ELLIPSE"));
    EXPECT_EQ(c.X0, 50);
    EXPECT_EQ(c.Y0, -50);
    EXPECT_EQ(c.X1, 50);
    EXPECT_EQ(c.Y1, 1e-10);
    EXPECT_EQ(c.g40.value(), 1);
    EXPECT_EQ(c.g42.value(), 2 * kPi);
    TRectangle tall;
    tall.Left = 0, tall.Top = 0, tall.Right = 100, tall.Bottom = 200;
    // Half the height, 100, exceeds half the width, 50, so the long axis now points along Y and
    // the ratio is 50 / 100 = 0.5.
    run(element(42, {tall}));
    EXPECT_EQ(last().X1, 1e-10);
    EXPECT_EQ(last().Y1, 100);
    EXPECT_EQ(last().g40.value(), 0.5);
    // Arcs: start straight above the centre, end straight left of it.
    run(element(45, {circle, TCoordinate{50, 0}, TCoordinate{0, 50}}));
    EXPECT_NEAR(last().g41.value(), kPi / 2, 1e-12);
    EXPECT_NEAR(last().g42.value(), kPi, 1e-12);
    // An arc leaves the current position at its end point, in drawing coordinates: (0, 50) on the
    // page is (0, -50) here.
    EXPECT_EQ(w.S.CurrentPos.X, 0);
    EXPECT_EQ(w.S.CurrentPos.Y, -50);
    // Straight below: -π/2; the same direction twice: the whole circle.
    run(element(45, {circle, TCoordinate{50, 100}, TCoordinate{50, 100}}));
    EXPECT_NEAR(last().g41.value(), -kPi / 2, 1e-12);
    // Equal start and end directions count as a full turn, not as an empty arc: the end angle is
    // the start plus 2π.
    EXPECT_NEAR(last().g42.value() - last().g41.value(), 2 * kPi, 1e-12);
}

// The begin marker carries a name, the insertion point and a colour mode. The first use of a name
// opens a definition; a later use only adds an INSERT. The content is stored relative to the
// insertion point, so one definition serves both places.
TEST_F(Writer, ABlockDrawnTwiceIsDefinedOnceAndInsertedTwice)
{
    marker(DxfMarker(dxfBeginBlock) + QStringLiteral("SYM 100 200 1"));
    EXPECT_EQ(w.S.BlockOffset.X, 100);
    EXPECT_EQ(w.S.BlockOffset.Y, 200);
    EXPECT_EQ(w.S.BlockColorMode, 1);
    ASSERT_EQ(dxf.Blocks.Count(), 1);
    EXPECT_EQ(dxf.Blocks.Item(1).Flag, 2);
    run(element(4, {TCoordinate{100, 200}, TCoordinate{100, 300}}));
    marker(DxfMarker(dxfEndBlock) + QStringLiteral("SYM 100 200"));
    ASSERT_EQ(dxf.Entities.Count(), 1);
    EXPECT_EQ(last().EntityType, QStringLiteral("INSERT"));
    EXPECT_EQ(last().X0, 100);
    EXPECT_EQ(last().Y0, -200);
    const platform::TDxfBlock& b = dxf.Blocks.Item(1);
    ASSERT_EQ(b.Entities.Count(), 1);
    EXPECT_EQ(b.Entities.Item(1).Vertexes.Item(2).X0, 0);
    // 300 on the page less the block offset of 200 is 100, negated to -100.
    EXPECT_EQ(b.Entities.Item(1).Vertexes.Item(2).Y0, -100);
    // In DXF, colour 0 and layer 0 inside a block mean that the content takes the colour and layer
    // of its INSERT.
    EXPECT_EQ(b.Entities.Item(1).Color, 0);
    EXPECT_EQ(b.Entities.Item(1).LayerName, QStringLiteral("0"));
    // The lower-case name finds the block SYM, so names are compared without regard to case.
    // Everything up to the end marker is then skipped, and the definition keeps its single
    // polyline.
    marker(DxfMarker(dxfBeginBlock) + QStringLiteral("sym 400 200 1"));
    EXPECT_TRUE(w.S.SkipBlockContent);
    run(element(4, {TCoordinate{400, 200}, TCoordinate{400, 300}}));
    marker(DxfMarker(dxfEndBlock) + QStringLiteral("sym 400 200"));
    EXPECT_EQ(dxf.Blocks.Item(1).Entities.Count(), 1);
    EXPECT_EQ(count(QStringLiteral("INSERT")), 2);
    EXPECT_EQ(last().X0, 400);
}

// The marker with a name pushes that layer, and without a name it returns to the layer before.
// Pushes and pops have to balance for a page to end on the layer it began with.
TEST_F(Writer, LayersArePushedAndPoppedByTheirMarker)
{
    const QString start = dxf.CurrentLayer;
    marker(DxfMarker(dxfChangeLayer) + QStringLiteral("FOLIO"));
    marker(DxfMarker(dxfChangeLayer) + QStringLiteral("TEXT"));
    EXPECT_EQ(dxf.CurrentLayer, QStringLiteral("TEXT"));
    marker(DxfMarker(dxfChangeLayer));
    EXPECT_EQ(dxf.CurrentLayer, QStringLiteral("FOLIO"));
    marker(DxfMarker(dxfChangeLayer));
    EXPECT_EQ(dxf.CurrentLayer, start);
    // Words that are not markers change nothing.
    marker(QStringLiteral("CHANGELAYERS X"));
    marker(QStringLiteral("CHANGELAYER"));
    EXPECT_EQ(dxf.CurrentLayer, start);
}

// Tables carry no name, so each gets a running number and a block of its own, even when two have
// the same content. Each table is also inserted once.
TEST_F(Writer, TablesBecomeBlocksOfTheirOwn)
{
    for (int i = 0; i < 2; ++i) {
        marker(DxfMarker(dxfBeginTableau));
        run(element(4, {TCoordinate{0, 0}, TCoordinate{10, 0}}));
        marker(DxfMarker(dxfEndTableau));
    }
    ASSERT_EQ(dxf.Blocks.Count(), 2);
    EXPECT_EQ(dxf.Blocks.Item(1).BlockName, QStringLiteral("TABLEAU0"));
    EXPECT_EQ(dxf.Blocks.Item(2).BlockName, QStringLiteral("TABLEAU1"));
    EXPECT_EQ(dxf.Blocks.Item(2).Y0, -2.5);
    EXPECT_EQ(count(QStringLiteral("INSERT")), 2);
}

TEST_F(Writer, ATextOfOneLetterAndItsJustification)
{
    font(1, 10);
    text(100, 50, QStringLiteral("A"));
    const TDxfEntity& e = last();
    EXPECT_EQ(e.EntityType, QStringLiteral("TEXT"));
    EXPECT_EQ(e.X0, 100);
    EXPECT_EQ(e.X1, 100);
    EXPECT_EQ(e.Y0, -50);
    // A font height of 10 gives a text height of 6.5. The comparison is made in float because 6.5
    // may come from single-precision arithmetic.
    EXPECT_FLOAT_EQ(float(e.g40.value()), 6.5f);
    EXPECT_EQ(e.LayerName, dxf.CurrentLayer);
    // A lone blank still gives a text entity, but with an empty string.
    text(10, 10, QStringLiteral(" "));
    EXPECT_TRUE(last().Text.isEmpty());
    marker(DxfMarker(dxfDrawTable));
    // Record 22 sets the text alignment, and its value travels in the first field of a TTransform.
    // 6 is TA_CENTER with TA_TOP, which comes out as g72 = 1 (centred) and g73 = 3 (top).
    run(element(22, {TTransform{6}}));
    text(10, 10, QStringLiteral("x"));
    EXPECT_EQ(last().g73.value(), 3);
    EXPECT_EQ(last().g72.value(), 1);
}

// The lines after the marker give the tag, the prompt and the default value. The first text drawn
// inside turns into the ATTDEF, which shows the default "C?", while the drawn string is kept as
// the value of the ATTRIB written with the INSERT.
TEST_F(Writer, TheAttributeOfABlockGetsTheValueOfItsText)
{
    font(1, 10);
    marker(DxfMarker(dxfBeginBlock) + QStringLiteral("SYM 100 100 1"));
    marker(DxfMarker(dxfBeginAttDef) + QStringLiteral("\r\nCI103\r\nNom du circuit\r\nC?"));
    text(150, 120, QStringLiteral("C3\r\nbis"));
    // A second text of the same definition is an ordinary text.
    text(150, 140, QStringLiteral("autre"));
    // The first text already ends the definition, before the end marker comes; that is why the
    // second is stored as plain text.
    EXPECT_FALSE(w.S.InAttDef);
    marker(DxfMarker(dxfEndAttDef));
    marker(DxfMarker(dxfEndBlock) + QStringLiteral("SYM 100 100"));
    const platform::TDxfBlock& b = dxf.Blocks.Item(1);
    ASSERT_EQ(b.Entities.Count(), 2);
    EXPECT_EQ(b.Entities.Item(1).EntityType, QStringLiteral("ATTDEF"));
    EXPECT_EQ(b.Entities.Item(1).TagString, QStringLiteral("CI103"));
    EXPECT_EQ(b.Entities.Item(1).PromptString, QStringLiteral("Nom du circuit"));
    EXPECT_EQ(b.Entities.Item(1).Text, QStringLiteral("C?"));
    EXPECT_EQ(b.Entities.Item(2).Text, QStringLiteral("autre"));
    ASSERT_EQ(count(QStringLiteral("ATTRIB")), 1);
    const TDxfEntity& a = last();
    EXPECT_EQ(a.TagString, QStringLiteral("CI103"));
    // A line break inside the value becomes one blank, as an attribute is a single line.
    EXPECT_EQ(a.Text, QStringLiteral("C3 bis"));
    // The ATTRIB stands in the drawing, not in the block, so its position is not reduced by the
    // block offset of (100, 100).
    EXPECT_EQ(a.X0, 150);
    EXPECT_EQ(a.Y0, -120);
}

// The begin marker gives the page's offset and number. It must undo whatever the page before left
// behind: the scale of 2, the red pen and the saved pen on the stack.
TEST_F(Writer, ADossierPageStartsFromAFreshDrawingState)
{
    pen(1, platform::gdi::PS_SOLID, 3, 0xFF);
    run(element(33));
    TTransform t;
    t.Mode = -1;
    t.eM11 = 2, t.eM22 = 2;
    run(element(35, {t}));
    marker(DxfMarker(dxfBeginDxf) + QStringLiteral("1200 0 3"));
    EXPECT_EQ(w.S.BaseOffset.X, -1200);
    EXPECT_EQ(w.S.DxfPage, 3);
    EXPECT_EQ(w.S.eM11, 1);
    EXPECT_EQ(w.S.PenColor, 7);
    EXPECT_TRUE(w.S.PenStack.empty());
    TObjetDessin a, b, c;
    a.PageNumber = 3, b.PageNumber = 3, c.PageNumber = 4;
    objects = {a, b, c};
    // The end marker names page 3, so the objects of page 3 leave the table and those of page 4
    // stay.
    marker(DxfMarker(dxfEndDxf) + QStringLiteral("0 0 3"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].PageNumber, 4);
}

// Record 33 saves the state and 34 restores it. The dashed red pen comes back with its colour and
// line type, but the line type scale remains the 1.0 that the solid pen set, not the dashed pen's
// 10.
TEST_F(Writer, SaveAndRestoreGiveBackThePenTheTextAndTheTransformButNotTheScale)
{
    pen(1, platform::gdi::PS_DASH, 3, 0xFF);
    run(element(33));
    pen(2, platform::gdi::PS_SOLID, 1, 0xFF0000);
    font(3, 20, 900);
    TTransform t;
    t.Mode = -1;
    t.eM11 = 3, t.eM22 = 3;
    run(element(35, {t}));
    run(element(34));
    EXPECT_EQ(w.S.PenColor, 1);
    EXPECT_EQ(dxf.CurrentLineType, QStringLiteral("DASHED"));
    EXPECT_EQ(w.S.TextOrientation, 0);
    EXPECT_EQ(w.S.eM11, 1);
    EXPECT_EQ(w.S.LineTypeScale, 1.0);
    // A restore with nothing saved changes nothing.
    run(element(34));
    EXPECT_EQ(w.S.PenColor, 1);
}

// A stop is an exception to the caller. By then the list has been released through the reference
// passed in, nothing has been drawn, and the end hook has run twice.
TEST(DxfRun, AStopAtTheFirstPollLeavesNoEntityAndEmptiesTheList)
{
    int ends = 0;
    TDxfWaitHooks hooks;
    hooks.cancelled = [] { return true; };
    hooks.end = [&](bool) { ++ends; };
    SetDxfWaitHooks(hooks);
    TDXFReader dxf;
    auto list = std::make_unique<TRecordList>();
    list->Elements.push_back(element(4, {TCoordinate{0, 0}, TCoordinate{1, 1}}));
    EXPECT_THROW(RecordsToDXF(dxf, 0, 0, list), EAbortExportDxfReader);
    // The hooks outlast the test and one of them refers to the local counter, so they have to be
    // cleared before the function returns.
    SetDxfWaitHooks({});
    EXPECT_FALSE(list);
    EXPECT_EQ(dxf.Entities.Count(), 0);
    EXPECT_EQ(ends, 2);
    // The next run starts afresh.
    auto next = std::make_unique<TRecordList>();
    next->Elements.push_back(element(4, {TCoordinate{0, 0}, TCoordinate{1, 1}}));
    // The same drawing is used again: a finished run returns -1 and writes its polyline, so the
    // stop left no state that blocks a new run.
    EXPECT_EQ(RecordsToDXF(dxf, 0, 0, next), -1);
    EXPECT_EQ(dxf.Entities.Count(), 1);
}

// An end marker with no open block ends in std::out_of_range, and the list is released on this
// path as well.
TEST(DxfRun, AnEndMarkerWithoutItsBeginEndsTheRunWithAnError)
{
    TDXFReader dxf;
    auto list = std::make_unique<TRecordList>();
    list->Elements.push_back(commentElement(DxfMarker(dxfEndBlock) + QStringLiteral("X 0 0")));
    EXPECT_THROW(RecordsToDXF(dxf, 0, 0, list), std::out_of_range);
    EXPECT_FALSE(list);
}

// A chord (46) draws nothing but moves the current position to its start point, (100, 50), whereas
// an arc moves it to its end. The line record (54) holds only its target and so starts there.
TEST_F(Writer, AChordWritesNothingAndALineAfterItStartsAtItsStartPoint)
{
    TRectangle box;
    box.Left = 0, box.Top = 0, box.Right = 100, box.Bottom = 100;
    run(element(46, {box, TCoordinate{100, 50}, TCoordinate{0, 50}}));
    EXPECT_EQ(dxf.Entities.Count(), 0);
    run(element(54, {TCoordinate{200, 50}}));
    ASSERT_EQ(dxf.Entities.Count(), 1);
    EXPECT_EQ(last().X0, 100);
    EXPECT_EQ(last().Y0, -50);
    EXPECT_EQ(last().X1, 200);
    EXPECT_EQ(last().Y1, -50);
}

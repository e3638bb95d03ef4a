// The pictures over the board diagram dragged by the pointer: turned
// rectangles, the angle a turn gives, the grips, and a move or resize within
// its limits.
#include "boarddiagram/image_geometry.h"
#include "boarddiagram/image_list.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// An 800 × 400 picture at 12.5 %: 100 × 50 pixels at a 30-pixel cell, 9 pixels
// from its column's left and 60 from the top.
TInsertImgEx Picture(bool proportional)
{
    TInsertImgEx r;
    std::memset(&r, 0, sizeof r);
    r.Width = 800;
    r.Height = 400;
    r.x0 = 10;
    r.y0 = 20;
    r.ProportionX = r.ProportionY = 12.5f;
    r.Proportional = proportional;
    return r;
}

} // namespace

TEST(ImageGeometry, TheAngleATurnGivesFollowsThePointerAboutTheCentre)
{
    const QRect rect(0, 0, 100, 50); // centre (50, 25)
    struct Case {
        QPoint pointer;
        int angle;
    } cases[] = {
        {{50, -40}, 0},    // straight above
        {{180, 25}, 90},   // straight right
        {{-70, 25}, -90},  // straight left
        {{50, 200}, -180}, // straight below
        {{150, -75}, 45},  // up and right
        {{50, 25}, 90},    // on the centre: angle 0, hence 90
    };
    for (const Case& c : cases) {
        TInsertImgEx image = Picture(false);
        TImageCapture capture;
        capture.Start(icRotate, QPoint(50, -10), image, rect, 30);
        QRect r = rect;
        capture.Move(c.pointer, image, r);
        EXPECT_TRUE(capture.End(image, rect) || c.pointer == RectCentre(rect)) << c.pointer.x() << "," << c.pointer.y();
        if (c.pointer != RectCentre(rect)) {
            EXPECT_EQ(image.AngleRotation, c.angle) << c.pointer.x() << "," << c.pointer.y();
        }
    }
}

TEST(ImageGeometry, PointsTurnClockwiseOnScreenToFourDecimals)
{
    EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 90), QPoint(0, 10));
    EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 45), QPoint(7, 7)); // 7.071 truncated
    EXPECT_EQ(RotatePoint({-10, 0}, {0, 0}, 45), QPoint(-7, -7));
    EXPECT_EQ(PointsBounds({}), QRect(0, 0, 0, 0));
    // A 100 × 50 rectangle turned by 90 degrees stands 50 wide and 100 high about the same centre.
    EXPECT_EQ(RotatedRectBounds(QRect(0, 0, 100, 50), 90), QRect(25, -25, 50, 100));
    EXPECT_TRUE(PtInRotatedRect({30, -20}, QRect(0, 0, 100, 50), 90));
    EXPECT_FALSE(PtInRotatedRect({30, -20}, QRect(0, 0, 100, 50), 0));
    // Right and Bottom lie outside.
    EXPECT_FALSE(PtInRotatedRect({100, 10}, QRect(0, 0, 100, 50), 0));
    EXPECT_TRUE(PtInRotatedRect({99, 49}, QRect(0, 0, 100, 50), 0));
}

TEST(ImageGeometry, APictureThatKeepsItsProportionsHasNoEdgeGripsAndOnlyDrawingsTurn)
{
    const QRect rect(9, 60, 100, 50);
    const TImageGrips kept = ImageGrips(rect, 0, 30, true, false);
    EXPECT_TRUE(kept.rect[icTop].isEmpty());
    EXPECT_TRUE(kept.rect[icRotate].isEmpty());
    // The middle of the top edge is the body then.
    EXPECT_EQ(GripHit(kept, QPoint(59, 60), rect, 0, true, false), icMove);
    EXPECT_EQ(GripHit(kept, QPoint(9, 60), rect, 0, true, false), icTopLeft);
    EXPECT_EQ(GripHit(kept, QPoint(109, 110), rect, 0, true, false), icBottomRight);
    const TImageGrips free = ImageGrips(rect, 0, 30, false, true);
    EXPECT_EQ(GripHit(free, QPoint(59, 60), rect, 0, false, true), icTop);
    EXPECT_EQ(GripHit(free, QPoint(9, 85), rect, 0, false, true), icLeft);
    EXPECT_EQ(GripHit(free, QPoint(59, 51), rect, 0, false, true), icRotate); // 3 × 3 pixels above the top
    EXPECT_EQ(GripHit(free, QPoint(300, 300), rect, 0, false, true), icNone);
}

TEST(ImageGeometry, AVerticalDragMovesThePicture)
{
    TInsertImgEx image = Picture(false);
    QRect rect = InitPicRect(image, 30);
    ASSERT_EQ(rect, QRect(9, 60, 100, 50));
    TImageCapture capture;
    capture.Start(icMove, QPoint(50, 80), image, rect, 30);
    EXPECT_FALSE(capture.Move(QPoint(50, 80), image, rect)); // not moved yet
    EXPECT_TRUE(capture.Move(QPoint(50, 110), image, rect));
    EXPECT_EQ(image.x0, 10);
    EXPECT_EQ(image.y0, 30);
    EXPECT_EQ(rect, QRect(9, 90, 100, 50));
    EXPECT_TRUE(capture.End(image, rect));
}

TEST(ImageGeometry, AReleaseWithoutAMoveChangesNothing)
{
    TInsertImgEx image = Picture(false);
    const TInsertImgEx before = image;
    QRect rect = InitPicRect(image, 30);
    TImageCapture capture;
    capture.Start(icBottomRight, QPoint(109, 110), image, rect, 30);
    EXPECT_FALSE(capture.End(image, rect));
    EXPECT_EQ(std::memcmp(&image, &before, sizeof image), 0);
}

TEST(ImageGeometry, ResizingStopsAtTwoAndNinetyFiveHundredPercent)
{
    struct Case {
        TImageCaptureKind kind;
        QPoint pointer;
        float px, py;
    } cases[] = {
        {icBottomRight, {-5000, -5000}, 2.0f, 2.0f},        // 16 and 8 pixels: 2 % of 800 and 400
        {icBottomRight, {200000, 200000}, 9500.0f, 9500.0f}, // 95 times the reference size
        {icRight, {-5000, 85}, 2.0f, 12.5f},                 // an edge changes its direction only
        {icBottom, {59, 100000}, 12.5f, 9500.0f},
        {icBottomRight, {209, 110}, 25.0f, 12.5f},           // 200 wide: twice as wide, as high
    };
    for (const Case& c : cases) {
        TInsertImgEx image = Picture(false);
        QRect rect = InitPicRect(image, 30);
        TImageCapture capture;
        capture.Start(c.kind, QPoint(109, 110), image, rect, 30);
        ASSERT_TRUE(capture.Move(c.pointer, image, rect));
        EXPECT_FLOAT_EQ(image.ProportionX, c.px) << int(c.kind) << " " << c.pointer.x();
        EXPECT_FLOAT_EQ(image.ProportionY, c.py) << int(c.kind) << " " << c.pointer.x();
        EXPECT_EQ(rect.topLeft(), QPoint(9, 60)); // the fixed edges stay
    }
}

TEST(ImageGeometry, ACornerDragKeepsTheAspectOfAProportionalPicture)
{
    for (const QPoint pointer : {QPoint(209, 90), QPoint(60, 300), QPoint(401, 61)}) {
        TInsertImgEx image = Picture(true);
        QRect rect = InitPicRect(image, 30);
        TImageCapture capture;
        capture.Start(icBottomRight, QPoint(109, 110), image, rect, 30);
        ASSERT_TRUE(capture.Move(pointer, image, rect));
        EXPECT_EQ(image.ProportionX, image.ProportionY);
        EXPECT_EQ(rect.width(), 2 * rect.height()) << pointer.x() << "," << pointer.y();
        // The size the record gives is the rectangle drawn.
        EXPECT_EQ(InitPicRect(image, 30).size(), rect.size());
    }
    // The edges are not live for such a picture.
    TInsertImgEx image = Picture(true);
    QRect rect = InitPicRect(image, 30);
    TImageCapture capture;
    capture.Start(icRight, QPoint(109, 85), image, rect, 30);
    EXPECT_FALSE(capture.Move(QPoint(300, 85), image, rect));
    EXPECT_FALSE(capture.End(image, rect));
}

TEST(ImageGeometry, ATopLeftDragMovesThePositionWithTheEdge)
{
    TInsertImgEx image = Picture(false);
    QRect rect = InitPicRect(image, 30);
    TImageCapture capture;
    capture.Start(icTopLeft, QPoint(9, 60), image, rect, 30);
    ASSERT_TRUE(capture.Move(QPoint(-81, 30), image, rect)); // 90 left, 30 up
    EXPECT_EQ(rect, QRect(-81, 30, 190, 80));
    EXPECT_EQ(image.x0, -90); // -81 pixels is -90 % of a 90-pixel column
    EXPECT_EQ(image.y0, 10);
    EXPECT_EQ(InitPicRect(image, 30), rect);
}

TEST(ImageGeometry, TheStatusTextNamesThePictureAndItsPlace)
{
    EXPECT_EQ(ImageStatusText(QStringLiteral("C3"), QStringLiteral("plan.png"), QRect(0, 0, 100, 50), 10, 35, 12.5f,
                              150.0f),
              QStringLiteral("Circuit:C3 Schéma:plan.png X:  10 Y:  35 H: 100 L:  50 Px:12.5% Py:150.0%"));
    EXPECT_TRUE(ImageStatusText(QStringLiteral("C3"), QString(), QRect(), 0, 0, 1, 1).isEmpty());
    // Names are taken as they are.
    EXPECT_TRUE(ImageStatusText(QStringLiteral("C%1"), QStringLiteral("a%3.png"), QRect(0, 0, 1, 1), 0, 0, 1, 1)
                    .startsWith(QStringLiteral("Circuit:C%1 Schéma:a%3.png X:")));
}

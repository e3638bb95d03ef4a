// The keys of the board diagram: columns reached, nudges of the selected
// picture, and a row's text written into the column's texts.
#include "boarddiagram/board_keys.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// NavigationColumn gives the column to go to, or -1 for a key it does not deal with, such as Left.
// Paging moves by the number of visible columns and is then held within the board: from 10, 10 + 8
// = 18 becomes 12, and from 5, 5 - 8 becomes 1. An empty board still gives column 1.
TEST(BoardKeys, HomeEndAndPagesStayWithinTheColumnsAndTheGrid)
{
    struct Case {
        int key, active, columns, gridColumns, visible, expected;
    } cases[] = {
        {Qt::Key_End, 3, 12, 10000, 8, 12},     // the board's columns, not the grid's
        {Qt::Key_End, 3, 12, 9, 8, 9},          // nor beyond the grid
        {Qt::Key_Home, 7, 12, 10000, 8, 1},
        {Qt::Key_PageDown, 10, 12, 10000, 8, 12},
        {Qt::Key_PageDown, 2, 12, 10000, 8, 10},
        {Qt::Key_PageUp, 10, 12, 10000, 8, 2},
        {Qt::Key_PageUp, 5, 12, 10000, 8, 1},
        {Qt::Key_PageDown, 1, 0, 10000, 8, 1},  // an empty board
        {Qt::Key_Left, 5, 12, 10000, 8, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavigationColumn(c.key, c.active, c.columns, c.gridColumns, c.visible), c.expected)
            << c.key << " from " << c.active;
}

// Ctrl with an arrow moves the picture by one, Shift with an arrow changes its proportions by one,
// and Shift with plus or minus on the keypad turns it by one. The cases hold y0 between 1 and 110,
// and show the width stopping at 1 and at 200.
TEST(BoardKeys, PictureNudgesKeepTheirLimits)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        // When set, a change of one proportion is applied to the other too: narrower takes 80 and
        // 80 to 79 and 79.
        bool proportional;
        int16_t x0, y0;
        float px, py;
        int16_t angle;
        // The expected return value: false when the key means nothing here and also when a limit
        // stops the nudge, as for up at y0 = 1.
        bool changed;
        int16_t x0After, y0After;
        float pxAfter, pyAfter;
        int16_t angleAfter;
    } cases[] = {
        {"left", Qt::Key_Left, ctrl, false, 5, 10, 100, 100, 0, true, 4, 10, 100, 100, 0},
        {"right", Qt::Key_Right, ctrl, false, 5, 10, 100, 100, 0, true, 6, 10, 100, 100, 0},
        {"up at 1", Qt::Key_Up, ctrl, false, 5, 1, 100, 100, 0, false, 5, 1, 100, 100, 0},
        {"up", Qt::Key_Up, ctrl, false, 5, 2, 100, 100, 0, true, 5, 1, 100, 100, 0},
        {"down at 110", Qt::Key_Down, ctrl, false, 5, 110, 100, 100, 0, false, 5, 110, 100, 100, 0},
        {"down", Qt::Key_Down, ctrl, false, 5, 109, 100, 100, 0, true, 5, 110, 100, 100, 0},
        {"wider at 200", Qt::Key_Right, shift, false, 5, 10, 200, 50, 0, false, 5, 10, 200, 50, 0},
        {"wider", Qt::Key_Right, shift, false, 5, 10, 150, 50, 0, true, 5, 10, 151, 50, 0},
        {"narrower at 1", Qt::Key_Left, shift, false, 5, 10, 1, 50, 0, false, 5, 10, 1, 50, 0},
        {"narrower, proportional", Qt::Key_Left, shift, true, 5, 10, 80, 80, 0, true, 5, 10, 79, 79, 0},
        {"taller", Qt::Key_Down, shift, false, 5, 10, 70, 50, 0, true, 5, 10, 70, 51, 0},
        {"shorter, proportional", Qt::Key_Up, shift, true, 5, 10, 60, 60, 0, true, 5, 10, 59, 59, 0},
        {"turned", Qt::Key_Plus, shift | Qt::KeypadModifier, false, 5, 10, 100, 100, 89, true, 5, 10, 100, 100, 90},
        {"turned back", Qt::Key_Minus, shift | Qt::KeypadModifier, false, 5, 10, 100, 100, 0, true, 5, 10, 100, 100, -1},
        {"plus off the pad", Qt::Key_Plus, shift, false, 5, 10, 100, 100, 0, false, 5, 10, 100, 100, 0},
        {"arrow alone", Qt::Key_Left, Qt::NoModifier, false, 5, 10, 100, 100, 0, false, 5, 10, 100, 100, 0},
    };
    for (const Case& c : cases) {
        // A fresh picture for each case, so that no nudge carries over into the next one.
        TInsertImgEx image{};
        image.Proportional = c.proportional;
        image.x0 = c.x0;
        image.y0 = c.y0;
        image.ProportionX = c.px;
        image.ProportionY = c.py;
        image.AngleRotation = c.angle;
        // Starts as false, since a key that does not turn the picture must leave it so.
        bool turned = false;
        EXPECT_EQ(ImageKey(image, c.key, c.modifiers, &turned), c.changed) << c.what;
        EXPECT_EQ(image.x0, c.x0After) << c.what;
        EXPECT_EQ(image.y0, c.y0After) << c.what;
        EXPECT_EQ(image.ProportionX, c.pxAfter) << c.what;
        EXPECT_EQ(image.ProportionY, c.pyAfter) << c.what;
        EXPECT_EQ(image.AngleRotation, c.angleAfter) << c.what;
        // The flag reports a rotation alone: 89 to 90 sets it, while a move or a resize returns
        // true without setting it.
        EXPECT_EQ(turned, c.angle != c.angleAfter) << c.what;
    }
}

// Each flag tells whether that picture is marked for deletion; the second argument is the current
// index and the last one reverses the direction. Marked pictures are stepped over and the search
// wraps at both ends.
TEST(BoardKeys, TabGoesRoundThePicturesLeftInTheList)
{
    EXPECT_EQ(NextImage({false}, 0, false), -1); // a single picture
    EXPECT_EQ(NextImage({}, -1, false), -1);
    EXPECT_EQ(NextImage({false, false, false}, 0, false), 1);
    EXPECT_EQ(NextImage({false, false, false}, 2, false), 0);
    EXPECT_EQ(NextImage({false, false, false}, 0, true), 2);
    EXPECT_EQ(NextImage({false, true, false}, 0, false), 2); // one marked for deletion
    // With the other two marked, the search comes round to the picture it started from and returns
    // 0. That differs from a list of one picture, which gives -1.
    EXPECT_EQ(NextImage({false, true, true}, 0, false), 0);
}

// A column's row texts share one string in which the text of row n follows the nth tab, for rows 1
// to 10. The whole string, tabs included, may hold 160 characters: 1 + 150 + 1 + 8 = 160 is
// accepted, 1 + 150 + 1 + 11 = 163 is refused.
TEST(BoardKeys, ARowTextIsWrittenInItsFieldAndAnOverlongOneIsRefused)
{
    struct Case {
        QString before;
        // Rows 0 and 11 lie just outside the valid range and are refused without touching the
        // text.
        int row;
        QString text;
        bool written;
        QString after;
    } cases[] = {
        {QString(), 3, QStringLiteral("Ik"), true, QStringLiteral("\t\t\tIk")},
        {QStringLiteral("\tA\tB"), 1, QStringLiteral("Z"), true, QStringLiteral("\tZ\tB")},
        {QStringLiteral("\tA\tB"), 2, QString(), true, QStringLiteral("\tA")}, // trailing separators dropped
        {QStringLiteral("\tA\tB"), 10, QStringLiteral("J"), true, QStringLiteral("\tA\tB\t\t\t\t\t\t\t\tJ")},
        // 150 characters elsewhere: 11 more do not fit, and nothing is cut.
        {QStringLiteral("\t") + QString(150, QLatin1Char('x')), 2, QString(11, QLatin1Char('y')), false,
         QStringLiteral("\t") + QString(150, QLatin1Char('x'))},
        {QStringLiteral("\t") + QString(150, QLatin1Char('x')), 2, QString(8, QLatin1Char('y')), true,
         QStringLiteral("\t") + QString(150, QLatin1Char('x')) + QStringLiteral("\t") + QString(8, QLatin1Char('y'))},
        // Characters, not bytes: 159 accented letters and their separator fit.
        {QString(), 1, QString(159, QChar(0xE9)), true, QStringLiteral("\t") + QString(159, QChar(0xE9))},
        {QString(), 1, QString(160, QChar(0xE9)), false, QString()},
        {QStringLiteral("\tA"), 0, QStringLiteral("x"), false, QStringLiteral("\tA")},
        {QStringLiteral("\tA"), 11, QStringLiteral("x"), false, QStringLiteral("\tA")},
    };
    for (const Case& c : cases) {
        // SetRowText edits its argument in place, so each case works on a copy and c.before stays
        // available for comparison.
        QString txt = c.before, message;
        EXPECT_EQ(SetRowText(txt, c.row, c.text, message), c.written) << c.row << " " << c.text.size();
        EXPECT_EQ(txt, c.after) << c.row << " " << c.text.size();
        // Reading the row back gives the new text after a success and the former one after a
        // refusal.
        EXPECT_EQ(RowText(txt, c.row), c.written ? c.text : RowText(c.before, c.row));
    }
    // Writing to row 3 needs two more tabs: 151 + 2 + 20 = 173 characters, over the limit. The
    // figure in the message depends on the separators the text needs, not on the room left by the
    // other rows.
    QString txt = QStringLiteral("\t") + QString(150, QLatin1Char('x')), message;
    EXPECT_FALSE(SetRowText(txt, 3, QString(20, QLatin1Char('y')), message));
    // Three separators leave 157 characters of text.
    EXPECT_EQ(message, QStringLiteral("Dépassement de capacité. (157 caractères maximum par circuit)."));
}

} // namespace

// The expansion of field references in the texts of images drawn without a
// project window, and the zoom of the main window's track bar both ways.
#include "mainwindow/image_text_fields.h"
#include "mainwindow/zoom_track.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Small fake of the lookups an expansion needs: two table names, two dictionary labels and one
// pick list of nine lines under number 27. Any other number gives an empty label or list.
TImageTextSources Sources()
{
    TImageTextSources s;
    s.IsTable = [](const QString& sig) { return sig == "CI" || sig == "TAB"; };
    s.DicLabel = [](int n) {
        switch (n) {
        case 12: return QStringLiteral("Calibre");
        case 5: return QStringLiteral("Section");
        default: return QString();
        }
    };
    s.DicPickList = [](int n) {
        QStringList lines;
        if (n == 27)
            for (int i = 0; i < 9; ++i)
                lines << QStringLiteral("ligne %1").arg(i);
        return lines;
    };
    return s;
}

// Runs one expansion for display. The output starts as "unset", so a call that never writes it
// shows up in the comparison.
QString Expand(const QString& text, bool* handledOut = nullptr, const TImageTextSources& s = Sources())
{
    bool handled = false;
    QString out = QStringLiteral("unset");
    ImageGetText(text, kDisplayDrawing, handled, out, s);
    if (handledOut)
        *handledOut = handled;
    return out;
}

} // namespace

TEST(ImageTextFields, DictionaryReferencesBecomeTheirLabels)
{
    struct Case {
        const char* text;
        const char* expected;
        bool handled;
    };
    // A reference to a table that IsTable knows, as in "@CI 5", empties the text and sets handled.
    // "@XYZ 3" has the same form but names no table, so it stays as written and handled stays
    // false.
    for (const Case& c : std::vector<Case>{
             {"Prise @DIC12", "Prise Calibre", false},
             {"Sans champ", "Sans champ", false},
             {"@DIC12 / @DIC5", "Calibre / Section", false},
             {"@CI 5", "", true},   // another table: nothing drawn
             {"@DIC", "@DIC", false}, // no number: passed over and kept
             {"@XYZ 3 fin", "@XYZ 3 fin", false},
         }) {
        bool handled = true;
        EXPECT_EQ(Expand(QString::fromUtf8(c.text), &handled), QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(handled, c.handled) << c.text;
    }
}

TEST(ImageTextFields, EntryTwentySevenFollowsTheSymbolBeingDrawn)
{
    TImageTextSources s = Sources();
    // With no symbol being drawn, entry 27 gives nothing, although its pick list has lines.
    EXPECT_EQ(Expand("@DIC27", nullptr, s), QString());
    s.SymbolFunction = 1;
    s.SymbolGenre = 14;
    EXPECT_EQ(Expand("@DIC27", nullptr, s), QStringLiteral("ligne 6"));
    s.SymbolGenre = 12;
    EXPECT_EQ(Expand("@DIC27", nullptr, s), QStringLiteral("ligne 7"));
    s.SymbolGenre = 20;
    EXPECT_EQ(Expand("@DIC27", nullptr, s), QString());
}

TEST(ImageTextFields, TheUntouchedDisplayTypeLeavesBothOutputsAlone)
{
    // Both starting values differ from what an expansion of this text would leave, "Prise Calibre"
    // and false, so any write is noticed.
    bool handled = true;
    QString out = QStringLiteral("caller");
    ImageGetText(QStringLiteral("Prise @DIC12"), kDisplayUntouched, handled, out, Sources());
    EXPECT_EQ(out, QStringLiteral("caller"));
    EXPECT_TRUE(handled);
}

TEST(ZoomTrack, PositionsAboveOneHundredZoomThreeTimesAsSteeplyBothWays)
{
    struct Case {
        int position, zoom;
    };
    // Up to 100 the zoom equals the position; above it each step adds 3, so 150 gives 100 + 3 * 50
    // = 250.
    for (const Case& c : std::vector<Case>{{30, 30}, {100, 100}, {101, 103}, {150, 250}, {200, 400}})
        EXPECT_EQ(ZoomOfTrackPosition(c.position), c.zoom) << c.position;
    // Going back, a zoom between two steps takes the nearest position: 104 is 1.33 steps above 100
    // and 102 is 0.67, and both give 101. Cutting off the fraction would send 102 to 100.
    for (const Case& c : std::vector<Case>{{30, 30}, {100, 100}, {101, 103}, {101, 104}, {150, 250}, {101, 102}})
        EXPECT_EQ(TrackPositionOfZoom(c.zoom), c.position) << c.zoom;
}

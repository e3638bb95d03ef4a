// The ribbon's diagram items and side panels for the active project, and the
// project mark of floating tool windows.
#include "mainwindow/diagram_items.h"

#include "platform/rtl/format_settings.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(DiagramItems, SectionTextFollowsTheProgramsDecimalSeparator)
{
    // Starts from the invariant settings and changes the separator alone, so the expected texts do
    // not depend on the language of the machine running the test.
    platform::TFormatSettings french = platform::TFormatSettings::invariant();
    french.DecimalSeparator = QLatin1Char(',');
    platform::FormatSettingsScope scope(french);
    struct Case {
        float value;
        const char* text;
    };
    // Zero and negative sections give an empty text. Whole values show no decimals, and 0.1f,
    // which a float cannot hold exactly, must still read "0,1" and not a longer fraction.
    const Case cases[] = {
        {0.0f, ""}, {-1.0f, ""}, {35.0f, "35 mm²"}, {2.5f, "2,5 mm²"}, {0.1f, "0,1 mm²"}, {240.0f, "240 mm²"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SectionMaxText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(DiagramItems, TerminalItemsComeFromTheBoardOrTheTrunking)
{
    // The braces clear every field, so each flag not set below is false. That is why bornesCirs
    // and surPE are expected to be false for the board.
    TTRec board{};
    board.Tab.BornesSectionMax = 16.0f;
    board.Tab.Schematique.BarreTerre = true;
    board.Tab.Schematique.BornierAsso = true;
    board.Tab.Schematique.TypeBorneDefaut = 2;
    // The second argument selects the part that is read: true takes the values from Tab, false, as
    // further down, takes them from Kan.
    const TTerminalItems b = TerminalItemsOf(board, true);
    EXPECT_EQ(b.sectionText, QStringLiteral("16 mm²"));
    EXPECT_TRUE(b.barreTerre);
    EXPECT_FALSE(b.bornesCirs);
    EXPECT_TRUE(b.bornesAsso);
    EXPECT_FALSE(b.surPE);
    EXPECT_EQ(b.typeBorne, 2);

    TTRec trunking{};
    trunking.Kan.BornesSectionMax = 0.0f;
    // The trunking fills other items than the board did: BornierPuissance gives bornesCirs and
    // BornierPE gives surPE, while barreTerre stays false. Its section of 0 gives an empty text.
    trunking.Kan.Schematique.BornierPuissance = true;
    trunking.Kan.Schematique.BornierPE = true;
    const TTerminalItems k = TerminalItemsOf(trunking, false);
    EXPECT_TRUE(k.sectionText.isEmpty());
    EXPECT_TRUE(k.bornesCirs);
    EXPECT_TRUE(k.surPE);
    EXPECT_FALSE(k.barreTerre);
}

TEST(DiagramItems, ZoomAndToolPanelsFollowTheViewAndTheGroup)
{
    using V = TShowVision;
    // The first five values are the inputs: whether a project is open, which ribbon group is in
    // front, the current view and the grid view. The last five are the expected panel states.
    struct Case {
        const char* what;
        bool project, study, synoptic;
        V view, showGrid;
        bool layout, enabled, zoom, unifTab, unifGen;
    };
    // In the study group the zoom follows the view: off for the sheet, on for the two diagrams,
    // each with its own tool panel. The synoptic group turns the zoom on even with the sheet as
    // view and shows neither tool panel. In the last row the view is tvNone, so the layout is left
    // alone although the grid view names a diagram.
    const Case cases[] = {
        {"no project: everything hidden", false, true, true, V::tvUnifTab, V::tvUnifTab, true, true, false, false,
         false},
        {"sheet in the study group", true, true, false, V::tvTableur, V::tvTableur, true, false, false, false, false},
        {"board diagram in the study group", true, true, false, V::tvUnifTab, V::tvUnifTab, true, true, true, true,
         false},
        {"general diagram in the study group", true, true, false, V::tvUnifGen, V::tvUnifGen, true, true, true,
         false, true},
        {"synoptic group", true, false, true, V::tvTableur, V::tvTableur, true, true, true, false, false},
        {"diagram view outside the study group", true, false, false, V::tvUnifTab, V::tvUnifTab, true, false,
         false, false, false},
        {"no view yet: only the enabling", true, true, false, V::tvNone, V::tvUnifTab, false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        const TAdvPanelState st = AdvPanelStateOf(c.project, c.study, c.synoptic, c.view, c.showGrid, true);
        // The "Set" flags tell whether a state is to be applied at all, apart from its value.
        // Without a project zoomEnabledSet is false, so the false in zoomEnabled is not an order
        // to disable; without a view layoutSet is false in the same way.
        EXPECT_EQ(st.zoomEnabledSet, c.project) << c.what;
        EXPECT_EQ(st.layoutSet, c.layout) << c.what;
        EXPECT_EQ(st.zoomEnabled, c.enabled) << c.what;
        EXPECT_EQ(st.zoomVisible, c.zoom) << c.what;
        EXPECT_EQ(st.unifTabTools, c.unifTab) << c.what;
        EXPECT_EQ(st.unifGenTools, c.unifGen) << c.what;
    }
}

TEST(DiagramItems, FloatingToolWindowsNameTheirProjectWhileInactiveToolsShow)
{
    const QString file = QStringLiteral("/home/u/Projets/Usine.afr");
    // Shown for every project: the floating window names its project, once.
    const QString marked = MarkedToolCaption(QStringLiteral("Résultats"), true, false, file);
    // The mark is the file's name without its folders: "/home/u/Projets/Usine.afr" gives
    // "[Usine.afr]".
    EXPECT_EQ(marked, QStringLiteral("Résultats [Usine.afr]"));
    // Marking a caption that already carries the mark changes nothing, so the function can be
    // called again on its own result without the name piling up.
    EXPECT_EQ(MarkedToolCaption(marked, true, false, file), marked);
    // Hidden when inactive: the mark goes.
    EXPECT_EQ(MarkedToolCaption(marked, true, true, file), QStringLiteral("Résultats"));
    // A caption without a mark passes through unchanged when there is nothing to take off.
    EXPECT_EQ(MarkedToolCaption(QStringLiteral("Résultats"), true, true, file), QStringLiteral("Résultats"));
    // A docked window keeps its caption.
    EXPECT_EQ(MarkedToolCaption(QStringLiteral("Résultats"), false, false, file), QStringLiteral("Résultats"));
}

TEST(DiagramItems, UndoSelectionTextCountsTheActions)
{
    // With no action selected the text is the bare verb, without a count. One action takes the
    // singular and three take the plural.
    EXPECT_EQ(UndoSelectionText(0), QStringLiteral("Annuler"));
    EXPECT_EQ(UndoSelectionText(1), QStringLiteral("Annuler 1 Action"));
    EXPECT_EQ(UndoSelectionText(3), QStringLiteral("Annuler 3 Actions"));
}

} // namespace

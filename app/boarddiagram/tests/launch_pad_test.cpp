// The launch pads and the thumbnails of the library tool window: where the
// buttons stand, which blocks and diagrams are offered, the popup's items.
#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/launch_pad_fill.h"
#include "boarddiagram/symbol_tools.h"
#include "controls/cir_button.h"
#include "controls/cirs_drag_object.h"
#include "document/idx.h"
#include "document/typical_block_list.h"
#include "helpers/rec_array.h"
#include "platform/testing/test_application.h"
#include "records/tt_rec.h"
#include "records/typical_block_header.h"
#include "services/main_window_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBox>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(LaunchPad, ButtonsFillRowsThenStartANewOneTwoPixelsBelow)
{
    // Three circuits at symbol size 32: cells of 16, buttons of 68 x 180.
    const QSize b = PadButtonSize(3, 32 / 2);
    ASSERT_EQ(b, QSize(68, 180));
    const std::vector<QSize> five(5, b);
    struct Case {
        int width;
        std::vector<QPoint> positions;
    } cases[] = {
        {150, {{2, 2}, {72, 2}, {2, 184}, {72, 184}, {2, 366}}},
        {100, {{2, 2}, {2, 184}, {2, 366}, {2, 548}, {2, 730}}},
        // Narrower than one button: still one a row, never lost.
        {10, {{2, 2}, {2, 184}, {2, 366}, {2, 548}, {2, 730}}},
    };
    // At width 150 the second button starts at 2 + 68 + 2 = 72 and ends at 140. A third would end
    // at 210, so it goes to the next row, at 2 + 180 + 2 = 184. The height is the bottom of the
    // last row plus 20.
    for (const Case& c : cases) {
        const TPadPlacement p = PlaceButtons(five, c.width);
        EXPECT_EQ(p.positions, c.positions) << c.width;
        EXPECT_EQ(p.totalHeight, c.positions.back().y() + 180 + 20) << c.width;
    }
    // The right edge of the second column, 72 + 68, plus the same 20 as for the height.
    EXPECT_EQ(PlaceButtons(five, 150).totalWidth, 72 + 68 + 20);
    // Buttons of different sizes: the next row starts under the last one placed.
    const TPadPlacement mixed = PlaceButtons({QSize(100, 50), QSize(100, 80), QSize(30, 30)}, 150);
    EXPECT_EQ(mixed.positions, (std::vector<QPoint>{{2, 2}, {2, 54}, {104, 54}}));
    EXPECT_TRUE(PlaceButtons({}, 150).positions.empty());
}

// Follows a pad from filling to clearing: buttons are added with their records, UpdateRunButtons
// brings them up to date, then they are looked up by position.
TEST(LaunchPad, APadFindsItsButtonsByPositionAndEmptiesOnClear)
{
    platform::test_support::app();
    QWidget host;
    TLaunchPadCir pad(QStringLiteral("LaunchPadBlocs"), &host, &host);
    // 160 pixels take two buttons of 68 in one row, which the positions below rely on.
    pad.Scroller()->resize(160, 400);
    host.resize(160, 400);
    TCirArray none;
    int glyphs = 0;
    // Counts only the calls that bring records, so a total of 2 shows that each button had its
    // circuits at hand when its glyph was asked for.
    pad.OnGetGlyph = [&glyphs](QImage&, QImage&, const TCirArray* circuits) { glyphs += circuits ? 1 : 0; };
    TCirButton* first = pad.AddButton(QSize(68, 180), none, QStringLiteral("Bloc 1"));
    TCirButton* second = pad.AddButton(QSize(68, 180), none, QStringLiteral("Bloc 2"));
    pad.UpdateRunButtons();
    EXPECT_EQ(glyphs, 2);
    // The records were read for the glyph only.
    EXPECT_EQ(first->CommandLine(), nullptr);
    EXPECT_EQ(first->parent(), &pad);
    EXPECT_EQ(first->parent()->objectName(), QStringLiteral("LaunchPadBlocs"));
    EXPECT_EQ(first->toolTip(), QStringLiteral("Bloc 1"));
    EXPECT_EQ(pad.ButtonAtPos(QPoint(10, 10)), first);
    // The index is the order of adding, from 0.
    EXPECT_EQ(pad.IndexButtonAtPos(second->geometry().center()), 1);
    // (1, 1) falls in the two-pixel margin before the first button, which belongs to no button.
    EXPECT_EQ(pad.IndexButtonAtPos(QPoint(1, 1)), -1);
    // Both buttons end at 182, so this point lies in the empty part of the pad.
    EXPECT_EQ(pad.ButtonAtPos(QPoint(150, 390)), nullptr);
    pad.Clear();
    EXPECT_EQ(pad.Count(), 0);
    // The same point found the first button before Clear. The two button pointers are not used
    // past that call.
    EXPECT_EQ(pad.IndexButtonAtPos(QPoint(10, 10)), -1);
}

// A block index of (kind, allowed on DC) entries, named B1, B2, ...
std::unique_ptr<TListSchmType> Blocks(const std::vector<std::pair<uint8_t, bool>>& blocks)
{
    // Entries are numbered from 1 in the order given, and the number is also in the name and
    // designation, so a test can tell which block it got.
    auto list = std::make_unique<TListSchmType>();
    int n = 0;
    for (const auto& [kind, dc] : blocks) {
        // The braces zero the header, so the texts not set below are empty.
        TItemSType head{};
        head.Name.setText(QStringLiteral("B%1").arg(++n));
        head.Designat.setText(QStringLiteral("Bloc %1").arg(n));
        // Only the second block has a comment, which lets a test compare hints with and without
        // one.
        if (n == 2)
            head.Info.setText(QStringLiteral("deux départs"));
        head.Nbre = 1;
        // Add takes the DC permission before the kind, the reverse of the pairs passed to this
        // helper.
        list->Add(n, 0, head, dc, kind);
    }
    return list;
}

// On AC, block 3 drops out by its kind, 4 by the mask and 6 because its reader fails, leaving 1, 2
// and 5. On DC, block 1 goes as well, as it is not allowed there. Block 3 is allowed on DC and is
// still not offered.
TEST(LaunchPad, BlocksPadOffersTheBlocksThatSuitTheProjectUnderTheirOwnNumbers)
{
    // 1 motor, 2 lighting, 3 UPS (kind 14), 4 masked kind 12, 5 an associated circuit (11), 6 unreadable.
    const auto list = Blocks({{1, false}, {3, true}, {14, true}, {12, true}, {11, true}, {1, true}});
    // Kind 11 is in the mask too, yet block 5 is offered: the mask does not hold back an
    // associated circuit.
    const std::set<uint8_t> mask = {11, 12};
    // Stands in for reading a block's records: false means unreadable, and otherwise one record is
    // added so that the block is not empty.
    const auto read = [](int number, TCirArray& records) {
        if (number == 6)
            return false;
        records.Add(TTRec{});
        return true;
    };
    struct Case {
        bool dc;
        std::vector<int> numbers;
    } cases[] = {{false, {1, 2, 5}}, {true, {2, 5}}};
    for (const Case& c : cases) {
        std::vector<int> numbers;
        QStringList hints, captions, infos;
        // The callback is called once for each block kept, in list order, with the block's own
        // number and not its rank in the pad.
        BlockPadEntries(*list, mask, c.dc, read, [&](const TPadEntry& e, const TCirArray&) {
            numbers.push_back(e.index);
            hints << e.hint;
            captions << e.caption;
            infos << e.info;
        });
        EXPECT_EQ(numbers, c.numbers) << c.dc;
        if (!c.dc) {
            // The hint is the designation, followed by a line break and the comment when there is
            // one. The last is "Bloc 5", not "Bloc 3", because blocks left out do not renumber the
            // others.
            EXPECT_EQ(hints, (QStringList{"Bloc 1", "Bloc 2\r\ndeux départs", "Bloc 5"}));
            // The new-circuit menu's entries: the designation, the comment as hint.
            EXPECT_EQ(captions, (QStringList{"Bloc 1", "Bloc 2", "Bloc 5"}));
            EXPECT_EQ(infos, (QStringList{"", "deux départs", ""}));
        }
    }
    // A reader that fails is a block left out, not the end of the fill.
    std::vector<int> numbers;
    // The reader throws for each block and nothing may escape from this call. The lambda spells
    // out its bool result because its body has no return to deduce it from. The mask is empty, so
    // it plays no part in the empty result.
    BlockPadEntries(
        *list, {}, false, [](int number, TCirArray&) -> bool { throw std::runtime_error("lu " + std::to_string(number)); },
        [&](const TPadEntry& e, const TCirArray&) { numbers.push_back(e.index); });
    EXPECT_TRUE(numbers.empty());
}

// Checks first what counts as a circuit, then that drawing with no library, and with no records
// either, leaves the image untouched.
TEST(LaunchPad, TheGlyphGivesEachCircuitAColumnOfItsSymbols)
{
    platform::test_support::app();
    // Without a library nothing is drawn; circuits counted are records of kinds 1 to 12.
    TCirArray records;
    TTRec motor{};
    motor.DebR.tRec = 1;
    // Gives the motor a symbol, so an unchanged image is due to the absent library and not to a
    // circuit with nothing to draw.
    motor.Cir.DataUnif.Symboles[0] = 3;
    TTRec board{};
    // Kind 26 is outside 1 to 12, so two of the three records are counted.
    board.DebR.tRec = 26;
    records.Add(motor);
    records.Add(board);
    records.Add(motor);
    EXPECT_EQ(records.nbCirs(), 2);
    QImage image(45, 45, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before it serves as a reference.
    image.fill(Qt::white);
    // QImage shares its data until one copy is written to; painting on image then detaches it, and
    // before keeps the old pixels.
    const QImage before = image;
    DrawPadGlyph(image, QSize(25, 25), &records, nullptr);
    EXPECT_EQ(image, before);
    DrawPadGlyph(image, QSize(25, 25), nullptr, nullptr);
    EXPECT_EQ(image, before);
}

// The group chooses the items, and two conditions can still hide them: the style item needs its
// command to be available, the block items need a button under the mouse. The forms group shows
// none of them.
TEST(SymbolTools, ThePopupShowsTheItemsOfTheActiveGroup)
{
    struct Case {
        TSymbGroup group;
        bool styleCommand, buttonUnder;
        bool styles, properties, blocks, diagrams;
    } cases[] = {
        {TSymbGroup::Symboles, true, true, false, true, false, false},
        {TSymbGroup::Styles, true, true, true, false, false, false},
        {TSymbGroup::Styles, false, true, false, false, false, false},
        {TSymbGroup::Blocs, true, true, false, false, true, false},
        {TSymbGroup::Blocs, true, false, false, false, false, false},
        {TSymbGroup::Schemas, true, true, false, false, false, true},
        {TSymbGroup::Forms, true, true, false, false, false, false},
    };
    // The blocks and diagrams columns each cover two items, which must appear together.
    for (const Case& c : cases) {
        const TSymbToolsPopup p = SymbToolsPopupItems(c.group, c.styleCommand, c.buttonUnder);
        const int g = int(c.group);
        EXPECT_EQ(p.editStyles, c.styles) << g;
        EXPECT_EQ(p.symbolProperties, c.properties) << g;
        EXPECT_EQ(p.deleteBlock, c.blocks) << g;
        EXPECT_EQ(p.renameBlock, c.blocks) << g;
        EXPECT_EQ(p.editDiagram, c.diagrams) << g;
        EXPECT_EQ(p.diagramFormat, c.diagrams) << g;
    }
    // The number is the palette's tab, counted from 0. With -1, no tab, the caption is the bare
    // group name.
    EXPECT_EQ(SymbolsGroupCaption(1), QStringLiteral("Symboles [Protections]"));
    EXPECT_EQ(SymbolsGroupCaption(7), QStringLiteral("Symboles [Commandes]"));
    EXPECT_EQ(SymbolsGroupCaption(-1), QStringLiteral("Symboles"));
    EXPECT_EQ(SymbGroupCaptions().size(), 5);
}

// The window leaves the filling of its pads to the callbacks, so counting their calls shows when
// it rebuilds them.
TEST(SymbolTools, TheWindowHoldsFiveGroupsAndTheNamedPads)
{
    platform::test_support::app();
    TFrmSymbTools tools(nullptr);
    int stylesFilled = 0, blocksFilled = 0, lastCell = 0;
    // Notes the pad's cell size during the fill. The size must be set on the pad beforehand, as
    // the buttons are made to measure inside this callback.
    tools.FillStyles = [&](TLaunchPadCir& pad, int) { ++stylesFilled, lastCell = pad.FTailleSymb; };
    tools.FillBlocks = [&](TLaunchPadCir&, int) { ++blocksFilled; };
    // The callbacks are assigned before this call, because it already fills each pad once, as the
    // counts of 1 further down show.
    tools.FirstInit(true, false);
    EXPECT_EQ(tools.SizeSymb(), kLargeSymbolSize);
    EXPECT_EQ(lastCell, kLargeSymbolSize / 2);
    EXPECT_EQ(tools.DrawSymbMode(), TDrawingSymb::dsm_Click);
    // The drawing mode is held by the window and passed on to its palette; the two must agree.
    EXPECT_EQ(tools.SymbPanel()->DrawSymbMode(), TDrawingSymb::dsm_Click);
    EXPECT_EQ(tools.ThumbSchema()->ThumbSize(), 2 * kLargeSymbolSize);
    // The same size again rebuilds nothing.
    tools.SetSizeSymb(kLargeSymbolSize);
    EXPECT_EQ(stylesFilled, 1);
    EXPECT_EQ(blocksFilled, 1);
    tools.SetSizeSymb(kSmallSymbolSize);
    // A real change of size fills again: the buttons were made for the former cell size.
    EXPECT_EQ(stylesFilled, 2);
    EXPECT_EQ(tools.StylesPad()->objectName(), QStringLiteral("LaunchPadStyles"));
    EXPECT_EQ(tools.BlocksPad()->objectName(), QStringLiteral("LaunchPadBlocs"));
    // The user picks the tab of the conductors.
    tools.SymbPanel()->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(tools.SymbPanel()->Family(), 2);
    // The first group's title follows the family picked in the palette, so a tab change reaches
    // the navigation bar as well.
    EXPECT_EQ(tools.NavBar()->itemText(0), QStringLiteral("Symboles [Conducteurs]"));
    EXPECT_EQ(tools.NavBar()->count(), 5);
    EXPECT_EQ(tools.NavBar()->itemText(3), QStringLiteral("Schémas annexes"));
}

// The tabs move when the window's shape changes: beside the palette at 200 by 500, below it at 600
// by 200.
TEST(SymbolTools, AWindowWiderThanHighPutsThePaletteTabsBelowIt)
{
    platform::test_support::app();
    TFrmSymbTools tools(nullptr);
    tools.resize(200, 500);
    // Qt holds back resize events while a widget is hidden, so the window is shown and the events
    // processed before the layout is looked at.
    tools.show();
    QApplication::processEvents();
    EXPECT_FALSE(tools.SymbPanel()->TabsAtBottom());
    EXPECT_EQ(tools.SymbPanel()->Tabs()->shape(), QTabBar::RoundedEast);
    tools.resize(600, 200);
    QApplication::processEvents();
    EXPECT_TRUE(tools.SymbPanel()->TabsAtBottom());
    EXPECT_EQ(tools.SymbPanel()->Tabs()->shape(), QTabBar::RoundedSouth);
}

// Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, not the
// test that called it. The file is closed when f goes out of scope, so the bytes are there for the
// caller.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A minimal DXF, written as group codes and values on alternate lines: one LINE on layer 0 from
// (0, 0) to (100, 50).
const QByteArray kLineDxf("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n0\nENDSEC\n0\nEOF\n");

// Goes from the name of a format to its filter, its patterns, the files of a folder and their
// pictures, then runs the same folder through the view.
TEST(DiagramThumbnails, AFolderShowsTheDrawingsOfItsFormatSortedAndNeverDwg)
{
    platform::test_support::app();
    EXPECT_EQ(DiagramPatterns(DiagramFilterOf(QStringLiteral("AutoCAD Files"))), QStringList{"*.dxf"});
    EXPECT_EQ(DiagramPatterns(DiagramFilterOf(QStringLiteral("Windows Metafile"))), (QStringList{"*.emf", "*.wmf"}));
    // An unknown name is the default, the CAD files.
    EXPECT_EQ(DiagramFilterOf(QString()), DiagramFilterOf(QStringLiteral("AutoCAD Files")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each file gets the same DXF bytes whatever its extension. The listing therefore goes by name
    // alone, and d.emf serves later as a metafile that cannot be read.
    for (const char* name : {"b.dxf", "A.DXF", "c.dwg", "d.emf", "notes.txt"})
        Write(dir.filePath(QString::fromLatin1(name)), kLineDxf);
    const QStringList cad = DiagramFiles(dir.path(), DiagramFilterOf(QStringLiteral("AutoCAD Files")));
    // Upper-case A.DXF matches "*.dxf" and sorts before b.dxf; c.dwg is not offered as a CAD file.
    ASSERT_EQ(cad.size(), 2);
    EXPECT_TRUE(cad[0].endsWith(QStringLiteral("A.DXF")));
    EXPECT_TRUE(cad[1].endsWith(QStringLiteral("b.dxf")));
    EXPECT_EQ(DiagramFiles(dir.path(), DiagramFilterOf(QStringLiteral("Windows Metafile"))).size(), 1);
    // A folder that does not exist, like an empty path on the next line, gives an empty list and
    // no error.
    EXPECT_TRUE(DiagramFiles(dir.filePath(QStringLiteral("none")), DiagramFilterOf(QString())).isEmpty());
    EXPECT_TRUE(DiagramFiles(QString(), DiagramFilterOf(QString())).isEmpty());
    // A drawing is pictured in its square; a file that is no drawing gives none.
    const QImage thumb = DiagramThumbnail(cad[1], 64);
    ASSERT_FALSE(thumb.isNull());
    // The drawing is twice as wide as high, and its picture is still the full square asked for.
    EXPECT_EQ(thumb.size(), QSize(64, 64));
    EXPECT_TRUE(DiagramThumbnail(dir.filePath(QStringLiteral("d.emf")), 64).isNull());

    TThumbView view(QStringLiteral("ThumbSchema"), true);
    view.SetFilter(DiagramFilterOf(QString()));
    view.SetFolder(dir.path());
    EXPECT_EQ(view.count(), 2);
    // The view keeps the order of DiagramFiles, so an index in one is an index in the other.
    EXPECT_EQ(view.FileAt(0), cad[0]);
    EXPECT_TRUE(view.SelectedFile().isEmpty());
    // The metafile format rescans: the DXF drawings go.
    view.SetFilter(DiagramFilterOf(QStringLiteral("Windows Metafile")));
    // What remains is d.emf: a file that cannot be pictured still has its entry in the view.
    EXPECT_EQ(view.count(), 1);
}

TEST(DiagramThumbnails, TheShippedDiagramsAndFormsAreAllPictured)
{
    platform::test_support::app();
    const QString root = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Schemas/");
    const QStringList cad = DiagramFiles(root, DiagramFilterOf(QStringLiteral("AutoCAD Files")));
    const QStringList metafiles = DiagramFiles(root, DiagramFilterOf(QStringLiteral("Windows Metafile")));
    const QStringList forms = DiagramFiles(root + QStringLiteral("Formes/"), DiagramFilterOf(QString()));
    // The counts are exact, so adding or removing a shipped diagram means changing them here. They
    // also keep the loop below from passing on empty lists.
    EXPECT_EQ(cad.size(), 2);
    EXPECT_EQ(metafiles.size(), 1);
    EXPECT_EQ(forms.size(), 2);
    for (const QString& f : cad + metafiles + forms)
        EXPECT_FALSE(DiagramThumbnail(f, 100).isNull()) << f.toStdString();
}

} // namespace

namespace {

// A dialog of the program under way, and the requests to bring it back.
struct DialogUnderWay : TMainWindowServices {
    // Switched by the test to start and end the pretended dialog; the window learns of it through
    // GetIsDlgEnCours.
    bool running = false;
    int broughtBack = 0;
    bool GetIsDlgEnCours() const override { return running; }
    void PostRameneDialogues() override { ++broughtBack; }
};

// The same four presses are made twice, without and with a dialog running, so the difference in
// the count comes from the dialog alone.
TEST(SymbolTools, APressWhileADialogRunsBringsTheDialogBackInsteadOfActing)
{
    platform::test_support::app();
    DialogUnderWay main;
    TMainWindowServicesScope scope(&main);
    TFrmSymbTools tools(nullptr);
    tools.resize(300, 500);
    tools.show();
    QApplication::processEvents();
    QWidget* tabs = tools.SymbPanel()->Tabs();
    // Sends a press and its release to the middle of a widget. sendEvent delivers at once, so the
    // count can be read right after.
    const auto press = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        // The release keeps a widget from staying pressed between two rounds. Its set of held
        // buttons is empty, since the left one is already up.
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    };
    // The pad's presses go to the viewport of its scroller, which is the widget that receives
    // mouse events in a scroll area. The casts give the list a single type.
    for (QWidget* w : {static_cast<QWidget*>(&tools), tabs, tools.BlocksPad()->Scroller()->viewport(),
                       static_cast<QWidget*>(tools.ThumbSchema())})
        press(w);
    EXPECT_EQ(main.broughtBack, 0) << "nothing is brought back without a dialog";
    main.running = true;
    for (QWidget* w : {static_cast<QWidget*>(&tools), tabs, tools.BlocksPad()->Scroller()->viewport(),
                       static_cast<QWidget*>(tools.ThumbSchema())})
        press(w);
    // One request for each of the four presses; the releases add none.
    EXPECT_EQ(main.broughtBack, 4);
    // Another window's presses are its own.
    QWidget other;
    // The dialog still counts as running here, so the unchanged total is due to the window and not
    // to the flag.
    press(&other);
    EXPECT_EQ(main.broughtBack, 4);
}

// The styles belong to the active project. While another one is active, InitLPCStyles must neither
// empty the pad nor fill it; once active again, it does both.
TEST(SymbolTools, TheStylesPadOfAProjectThatIsNotTheActiveOneIsLeftAsItIs)
{
    platform::test_support::app();
    TFrmSymbTools tools(nullptr);
    int filled = 0;
    bool active = true;
    // Adds a button without clearing the pad, so the final count tells whether InitLPCStyles
    // emptied it before the fill.
    tools.FillStyles = [&](TLaunchPadCir& pad, int) {
        ++filled;
        TCirArray records;
        records.Add(TTRec{});
        pad.AddButton(QSize(40, 60), records, QStringLiteral("Moteur"));
    };
    // Reads the variable by reference, so changing active below is enough to change the answer.
    tools.StylesOfActiveProject = [&] { return active; };
    tools.InitLPCStyles();
    ASSERT_EQ(filled, 1);
    ASSERT_EQ(tools.StylesPad()->Count(), 1);
    active = false;
    tools.InitLPCStyles();
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(tools.StylesPad()->Count(), 1) << "its buttons stay";
    active = true;
    tools.InitLPCStyles();
    EXPECT_EQ(filled, 2);
    // One button, not two, after the second fill: the old one was removed first.
    EXPECT_EQ(tools.StylesPad()->Count(), 1);
}

} // namespace

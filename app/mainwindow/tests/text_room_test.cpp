// Texts a user reads whole at 1280 × 800: each text is measured against the
// room its control gives it (the editing bar's designation and the header
// band with a backup supply, the print preview's status and tool bar, the
// balancing window's split button, the cells of "Bilan de charges").
#include "controls/html_label.h"
#include "editing/availability_label.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "print/framework/preview_windows.h"
#include "printing_fixture.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/forms/equil_phase_dialog.h"
#include "studies/phasebalance/forms/equil_phase_export.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_view.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Opens a project copy in a main window of 1280 × 800 and silences dialogs and the balancing
// report, so each test can measure laid-out controls. The tests compare the width of a text in the
// control's own font with the pixels left for it.
class TextRoom : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // ListPrinters answers an empty list, whatever printers the machine has.
        platform::Printer().ListPrinters = [] { return QStringList(); };
        installShipped({"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups",
                        "Config/Bilan de charges.xlsx"});
        CreateProgramModules();
        // A dialog that goes through the hook is answered No at once, so no test waits for a user.
        platform::DialogTestHook::setHandler(
            [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrNo, std::nullopt, QString()}; });
        // Both hooks are reached by reference and outlive the fixture, so their present values are
        // kept here and put back in TearDown.
        savedHook = EquilPhaseShowHook();
        savedReport = RapportDesequilibresHook();
        RapportDesequilibresHook() = [](const QString&, const QStringList&) {};
        // The main window as shown on a screen of 1280 × 800.
        shown().resize(1280, 800);
        // The new size reaches the layouts through events; widths read before they are handled
        // could be the old ones.
        QCoreApplication::processEvents();
        child = openedCopy(QStringLiteral("textes.afr"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use child without
        // checking it again.
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        EquilPhaseShowHook() = savedHook;
        RapportDesequilibresHook() = savedReport;
        platform::DialogTestHook::reset();
        // The window is destroyed while the program modules still exist, and the base fixture is
        // taken down last, the reverse of SetUp.
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
    // Whether `w` shows on its tool bar (not behind the extension mark).
    static bool OnTheBar(const QWidget* w) { return w->isVisible() && w->width() > 0; }
    TMDIChild* child = nullptr;
    std::function<bool(TEquilPhase&)> savedHook;
    std::function<void(const QString&, const QStringList&)> savedReport;
};

TEST_F(TextRoom, TheEditingBarShowsEachDesignationAndBothSuppliesAvailabilityWhole)
{
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    TEditingBar* bar = frame->EditingBar();
    ASSERT_NE(bar, nullptr);
    QLineEdit* design = bar->Designation();
    auto* dispo = bar->findChild<TJvHTLabelA*>(QStringLiteral("LblDispo"));
    ASSERT_NE(dispo, nullptr);
    // A designation of some thirty letters, as a designer writes one.
    const QString longer = QStringLiteral("Pompe de relevage des eaux");
    TRecCir c4{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C4"), c4));
    // EcritCir takes the record as it was read beside the changed one, so this copy must be made
    // before the designation is edited.
    const TRecCir before = c4;
    c4.DataSais.zDesiCir.setText(longer);
    ASSERT_TRUE(child->EcritCir(QStringLiteral("C4"), c4, &before));
    child->RafraichitVueActive();
    QCoreApplication::processEvents();
    // Each circuit of the sample's main board, its designation as the bar shows it.
    QStringList seen;
    for (int row = 1; row <= 5; ++row) {
        // Selecting the row is what brings its circuit's texts into the bar; they are read only
        // after the events have been handled.
        child->EditServices.AffectSelectorCir(row, 0);
        QCoreApplication::processEvents();
        const QString text = design->text();
        seen << text;
        ASSERT_TRUE(OnTheBar(design)) << text.toStdString();
        // The room is what remains inside the frame and the text margins, less 4 pixels: a
        // contents width of 200 without text margins leaves 196 for the text.
        const int textRoom = design->contentsRect().width() - design->textMargins().left() - design->textMargins().right() - 4;
        EXPECT_LE(design->fontMetrics().horizontalAdvance(text), textRoom) << text.toStdString();
        // A line edit scrolls to keep its cursor in view, so a cursor at 0 means the beginning
        // shows. With the focus, the cursor may stand elsewhere.
        EXPECT_EQ(design->cursorPosition() == 0 || design->hasFocus(), true) << "the designation shows from its start";
        EXPECT_TRUE(OnTheBar(dispo)) << "the header band stays on the bar beside " << text.toStdString();
        // Beside a long designation, on a bar short of room, the consumption
        // and the length still show whole (the bar gives up room elsewhere).
        for (int width : {1150, 1200, 1280}) {
            // The widths end at 1280, so the next row's designation, and the header band after the
            // loop, are again measured at full width.
            window->resize(width, 800);
            QCoreApplication::processEvents();
            for (QLineEdit* field : {bar->Consumption(), bar->Length()}) {
                const int room =
                    field->contentsRect().width() - field->textMargins().left() - field->textMargins().right() - 4;
                EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), room)
                    << field->objectName().toStdString() << " \"" << field->text().toStdString() << "\" beside "
                    << text.toStdString() << " at " << width;
            }
        }
    }
    // Empty texts would fit in any room. These two checks prove that the loop met the sample's own
    // designation and the long one written to C4.
    EXPECT_TRUE(seen.contains(QStringLiteral("Pompe de relevage"))) << seen.join(u'|').toStdString();
    EXPECT_TRUE(seen.contains(longer)) << seen.join(u'|').toStdString();
    // The header band of a board fed by both supplies.
    TTRec board{};
    // Only these four currents are set; the other fields of the record keep their zero values.
    board.Tab.BilanData.IDispoTab = 778;
    board.Tab.BilanData.SigmaITab = 132;
    board.Tab.BilanSecours.IDispoTabS = 361;
    board.Tab.BilanSecours.SigmaITabS = 50;
    bar->SetDispoMarkup(DistribHeaderTexts(board, false, true, false).dispo);
    QCoreApplication::processEvents();
    ASSERT_TRUE(OnTheBar(dispo));
    EXPECT_LE(dispo->TextWidth(), dispo->width()) << dispo->Caption().toStdString();
    // 361 is the IDispoTabS given above, so finding it proves that the width just checked was that
    // of a text including the backup supply.
    EXPECT_TRUE(bar->DispoMarkup().contains(QStringLiteral("361 A")));
}

TEST_F(TextRoom, ThePrintPreviewShowsItsStatusAndItsToolBarWhole)
{
    // The checks sit inside the handler and would be skipped silently if no preview came up; this
    // flag turns that case into a failure.
    bool previewed = false;
    platform::PrintTestHook::setHandler([&](const platform::PrintSnapshot& s) {
        if (s.kind != QStringLiteral("preview"))
            return platform::PrintAnswer{};
        // The snapshot does not give the window itself, so the preview is looked for among the
        // application's top-level widgets.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* preview = dynamic_cast<TFrmStdPreview*>(top);
            if (!preview)
                continue;
            previewed = true;
            // The window as it opens (on a screen of 1280 pixels at least).
            preview->show();
            QCoreApplication::processEvents();
            auto* tools = preview->findChild<QToolBar*>();
            // The handler returns a value, which rules out the ASSERT macros; a failed EXPECT
            // followed by a test of the pointer takes their place.
            EXPECT_TRUE(tools != nullptr);
            if (tools) {
                // The window may not be made narrower than its tool bar, unless the screen is
                // narrower still. With a tool bar of 900 pixels the minimum must reach 900 on a
                // screen of 1280, but only 800 on a screen of 800.
                EXPECT_LE(std::min(preview->screen()->availableGeometry().width(), tools->sizeHint().width()),
                          preview->minimumWidth());
                EXPECT_LE(tools->sizeHint().width(), 1280) << "every button shows on a screen of 1280 pixels";
            }
            for (QLabel* panel : preview->StatusBar->findChildren<QLabel*>()) {
                if (panel->text().isEmpty())
                    continue;
                EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->width())
                    << panel->text().toStdString();
            }
            EXPECT_FALSE(s.texts.filter(QStringLiteral("Taille: ")).isEmpty()) << s.texts.join(u'|').toStdString();
        }
        return platform::PrintAnswer{};
    });
    window->RunCommand(QStringLiteral("ActFilePreview"), nullptr);
    QCoreApplication::processEvents();
    // The handler holds a reference to the local flag, so it is removed before the test returns.
    platform::PrintTestHook::reset();
    EXPECT_TRUE(previewed) << "Aperçu avant impression showed no preview";
}

TEST_F(TextRoom, TheBalancingWindowsSplitButtonAndTheLoadScheduleCellsShowWhole)
{
    SetTabName(*child, QStringLiteral("TGBT"));
    bool shown = false;
    // The hook stands in for showing the balancing window: it builds its own dialog on the same
    // model and uses show, not a modal loop, so the test goes on by itself.
    EquilPhaseShowHook() = [&](TEquilPhase& m) {
        shown = true;
        TEquilPhaseDialog dialog(m);
        dialog.show();
        QCoreApplication::processEvents();
        auto* split = dialog.findChild<QToolButton*>(QStringLiteral("btExport"));
        EXPECT_NE(split, nullptr);
        if (!split)
            return false;
        // The button is given each entry's text in turn, so its width must do for the longest of
        // them.
        for (QAction* entry : split->menu()->actions()) {
            split->setText(entry->text());
            QCoreApplication::processEvents();
            QStyleOptionToolButton option;
            option.initFrom(split);
            const int needed = split->fontMetrics().horizontalAdvance(entry->text());
            // The arrow part of the button is not available to the text: a button 120 pixels wide
            // with an arrow part of 16 takes texts up to 104.
            EXPECT_LE(needed, split->width() - split->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, split))
                << entry->text().toStdString();
        }
        return false;
    };
    EquilibrageDistrib(child);
    EXPECT_TRUE(shown);
    // "Bilan de charges" on the circuits of the board: each cell's text in its column.
    TFeuilleBilanForm sheet(*child, install + QStringLiteral("Config/Bilan de charges.xlsx"),
                            {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4"),
                             QStringLiteral("C5")});
    ASSERT_TRUE(sheet.FormShow());
    sheet.resize(1280, 760);
    sheet.show();
    QCoreApplication::processEvents();
    platform::spread::SpreadSheet* page = sheet.ActiveSheet();
    ASSERT_NE(page, nullptr);
    const QWidget* view = sheet.findChild<platform::spread::SpreadView*>();
    ASSERT_NE(view, nullptr);
    // As the grid draws a cell: the cell's font over the grid's, within the cell's margins.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int cells = 0;
    // Rows and columns count from 1 up to and including the maximum, and the sheet's calls take
    // the column before the row.
    for (int32_t r = 1; r <= page->maxRows(); ++r)
        for (int32_t c = 1; c <= page->maxCols(); ++c) {
            if (!page->hasData(c, r) || page->data(c, r).isEmpty())
                continue;
            ++cells;
            // The room of the cell: its column, or the columns it runs over.
            platform::spread::CellSpan span;
            // The span is read only when spanAt answers true; otherwise the cell has the room of
            // its own column.
            const bool spanned = page->spanAt(c, r, span);
            // A merged block is measured once, from its first cell. For a block starting in column
            // 2 and three columns wide, the widths of columns 2, 3 and 4 are added up, and the
            // cells in 3 and 4 are passed over.
            if (spanned && (span.col != c || span.row != r))
                continue;
            double room = 0;
            for (int32_t k = c; k < c + (spanned ? span.numCols : 1); ++k)
                room += page->colWidth(k);
            // What the cell's font sets itself wins; resolve takes the remaining attributes from
            // the view's font.
            const double text = QFontMetricsF(page->font(c, r).resolve(view->font())).horizontalAdvance(page->data(c, r));
            // Column widths are in characters and pixelsPerChar turns them into pixels: 10
            // characters at 7 pixels with a margin of 3 on each side leave 64.
            EXPECT_LE(text, room * page->pixelsPerChar - 2 * margin)
                << page->data(c, r).toStdString() << " (" << c << ", " << r << ")";
        }
    // A sheet left empty would pass the loop without a single measurement, so a minimum of filled
    // cells is required.
    EXPECT_GT(cells, 20);
}

} // namespace

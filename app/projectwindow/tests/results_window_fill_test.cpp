// The results window while hidden: its grid is written when it is shown or
// read, and then holds what writing it at every record would have given.
#include "controls/fspread8.h"
#include "projectwindow/result_rows.h"
#include "projectwindow/results_window.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace fer;

namespace {

TRecCir Circuit(const char* rep, float ib)
{
    TRecCir rec{};
    rec.DataSais.RepCir.setText(rep);
    rec.DataSais.TypRecepteur = 1;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.Longueur = 35;
    rec.DataSais.DUmax = 5;
    rec.IsCalcSI = true;
    rec.DataResult.Cable.setText("4G6");
    rec.DataResult.IBC = ib;
    rec.DataResult.IrthMax = 40;
    rec.CirConformite.InSurchToler = 42;
    rec.DataResult.DUTotal = 1.2f;
    return rec;
}

// Everything the window shows: its two texts, then per row the cells' texts,
// colours and whether the row is hidden, and the columns' widths.
std::string Content(TResultDial& dial)
{
    std::ostringstream out;
    out << dial.NameText().toStdString() << " | " << dial.ComplianceText().toStdString() << '\n';
    TFSpread8& grid = *dial.Sheet();
    out << "rows " << grid.MaxRows() << " widths " << grid.GetColWidthInPixels(2) << ' '
        << grid.GetColWidthInPixels(3) << '\n';
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        out << row << (grid.IsRowHidden(row) ? " hidden" : "");
        for (int32_t col = 2; col <= 3; ++col) {
            TColor back = 0, fore = 0;
            grid.GetCellColor(col, row, back, fore);
            out << " [" << grid.GetData(col, row).toStdString() << ' ' << back << ' ' << fore << ']';
        }
        out << '\n';
    }
    return out.str();
}

struct TStep {
    TRecCir rec;
    TResultats kind = TResultats::trNone;
    int etat = 0; // the state the project gives the circuit
};

struct TFillCase {
    const char* name;
    std::vector<TStep> steps;
    int fillsBeforeRead = 0; // an emptied grid keeps the widths of the rows before: those are written then
};

// A board fed by a circuit: its own rows, one of them hidden, with a label
// column the user widened and kept.
std::vector<TResultRow> BoardRows(const TRecCir& feeder, TResultats, const TResultContext&)
{
    std::vector<TResultRow> rows(3);
    rows[0].label = QStringLiteral("Tableau");
    rows[0].value = feeder.DataSais.RepCir.text();
    rows[1].label = QStringLiteral("ΔU totale");
    rows[1].value = QStringLiteral("1.20 %");
    rows[1].style = 2;
    rows[2].label = QStringLiteral("Ik max");
    rows[2].hidden = true;
    return rows;
}

TEST(ResultsWindowFill, AHiddenWindowReadLaterHoldsWhatFillingItAtEveryRecordGives)
{
    platform::test_support::app();
    TRecCir calculated = Circuit("C2", 25);
    calculated.DataResult.IBC = 41; // Ib above Iz after the calculation: orange
    calculated.DataResult.DUTotal = 5.2f;
    TRecCir empty{};
    const std::vector<TFillCase> cases = {
        {"a circuit", {{Circuit("C1", 25)}}},
        {"a board", {{Circuit("C1", 25), TResultats::trTab}}},
        {"a change of circuit", {{Circuit("C1", 25)}, {Circuit("C2", 25)}}},
        {"a board, then a circuit", {{Circuit("C1", 25), TResultats::trTab}, {Circuit("C2", 25)}}},
        {"after a calculation", {{Circuit("C2", 25), TResultats::trNone, 2}, {calculated, TResultats::trNone, 1}}},
        {"then the entry row", {{Circuit("C1", 25)}, {empty}}, 1},
    };
    for (const TFillCase& c : cases) {
        // Read at every record (as a shown window fills), and read at the end only.
        TResultDial eager, lazy;
        int etat = 0;
        for (TResultDial* d : {&eager, &lazy}) {
            d->resize(420, 600);
            d->Context = [&etat](const TRecCir&) {
                TResultContext ctx;
                ctx.etat = etat;
                return ctx;
            };
            d->DistributionRows = BoardRows;
            d->SetLabelColumnWidth(150);
        }
        for (const TStep& s : c.steps) {
            etat = s.etat;
            eager.UpdateResults(&s.rec, s.kind, false);
            Content(eager);
            lazy.UpdateResults(&s.rec, s.kind, false);
        }
        const bool rowsShown = !lazy.Rows().empty();
        EXPECT_EQ(lazy.FillPending(), rowsShown) << c.name << ": a hidden window writes no rows";
        EXPECT_EQ(lazy.Rebuilds(), c.fillsBeforeRead) << c.name;
        EXPECT_EQ(Content(lazy), Content(eager)) << c.name;
        EXPECT_FALSE(lazy.FillPending()) << c.name;
        EXPECT_EQ(lazy.Rebuilds(), 1) << c.name << ": one fill for all the records";
        // Shown, the grid follows the window alike.
        eager.show();
        lazy.show();
        QApplication::processEvents();
        EXPECT_EQ(Content(lazy), Content(eager)) << c.name << ", shown";
    }
}

TEST(ResultsWindowFill, AShownWindowFillsAtOnceAndAHiddenOneWhenItShows)
{
    platform::test_support::app();
    TResultDial dial;
    dial.Context = [](const TRecCir&) { return TResultContext{}; };
    const TRecCir c1 = Circuit("C1", 25);
    dial.UpdateResults(&c1, TResultats::trNone, false);
    ASSERT_TRUE(dial.FillPending());
    dial.show();
    EXPECT_FALSE(dial.FillPending()) << "shown, the window writes the rows it was given";
    EXPECT_TRUE(dial.Sheet()->isVisible()) << "the grid shows with its window";
    EXPECT_EQ(dial.Sheet()->parentWidget(), &dial);
    EXPECT_EQ(dial.Rebuilds(), 1);
    const TRecCir c2 = Circuit("C2", 30);
    dial.UpdateResults(&c2, TResultats::trNone, false);
    EXPECT_FALSE(dial.FillPending());
    EXPECT_EQ(dial.Rebuilds(), 2);
    // The label column a board keeps, set while rows are owed, applies to those rows.
    dial.hide();
    dial.DistributionRows = BoardRows;
    dial.UpdateResults(&c1, TResultats::trTab, false);
    ASSERT_TRUE(dial.FillPending());
    dial.SetLabelColumnWidth(90);
    EXPECT_EQ(dial.LabelColumnWidth(), 90);
    EXPECT_EQ(dial.Sheet()->GetData(3, 1), "C1");
}

} // namespace

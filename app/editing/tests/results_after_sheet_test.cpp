// The results window shows the circuit as the project holds it once its
// sheet is closed: the figures of an edit confirmed, never those of an edit
// cancelled.
#include "editing_fixture.h"

#include "editing/circuit_sheet_entry.h"

#include <cstring>

namespace fer::edittest {
namespace {

using ResultsAfterSheet = EditFixture;

TEST_F(ResultsAfterSheet, TheResultsWindowShowsTheStoredCircuitAfterOKAndAfterCancel)
{
    Sample();
    const int no = window->Circuits().NoItem("C2");
    ASSERT_GT(no, 0);
    TRecCir stored{};
    ASSERT_TRUE(window->LitCir(no, stored));
    TRecCir shown{};
    int shows = 0;
    window->Views.ShowResults = [&](const TRecCir& rec) {
        shown = rec;
        ++shows;
    };
    TCircuitSheetOpener& opener = CircuitSheetOpener();
    const auto saved = opener.Show;
    struct TRestore {
        TCircuitSheetOpener& o;
        decltype(saved) s;
        ~TRestore() { o.Show = s; }
    } restore{opener, saved};
    bool accept = false;
    opener.Show = [&](TProjectDocument& doc, TRecCir& rec, int, const QString&, bool& modified) {
        // While the sheet is open it shows its own working figures.
        rec.DataSais.Longueur = stored.DataSais.Longueur + 40;
        rec.DataResult.IrthMax = 0;
        if (doc.Views.ShowResults)
            doc.Views.ShowResults(rec);
        modified = true;
        return accept;
    };
    QString nom;
    EXPECT_FALSE(SaisCir(*window, no, nom));
    ASSERT_GT(shows, 1);
    EXPECT_EQ(shown.DataSais.Longueur, stored.DataSais.Longueur) << "the cancelled length";
    EXPECT_EQ(float(shown.DataResult.IrthMax), float(stored.DataResult.IrthMax)) << "the cancelled edit's Iz";
    accept = true;
    EXPECT_TRUE(SaisCir(*window, no, nom));
    TRecCir after{};
    ASSERT_TRUE(window->LitCir(no, after));
    EXPECT_EQ(after.DataSais.Longueur, stored.DataSais.Longueur + 40);
    EXPECT_EQ(std::memcmp(&shown, &after, sizeof after), 0) << "the record the project holds";
}

} // namespace
} // namespace fer::edittest

// The route dialogs: the circuit whose itinerary is followed, the section
// whose cross-section is shown, and that cross-section.
#include "sample_project_fixture.h"

#include "document/record_store.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/forms/route_dialogs.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace fer::test {
namespace {

// The tests take `doc`, the sample project's document, from the base fixture, and give each dialog
// a null parent, so a dialog lives on the test's stack.
struct RouteDialogs : SampleProjectTest {};

TEST_F(RouteDialogs, TheCircuitChoiceStartsEmptyAndPreviewsWithoutClosing)
{
    TChoixCheminForm dlg(nullptr);
    dlg.FirstInit(QString(), *doc);
    ASSERT_GT(dlg.ListCircuits->count(), 1);
    EXPECT_EQ(dlg.ListCircuits->item(0)->text(), QStringLiteral("(aucun)"));
    EXPECT_EQ(dlg.ListCircuits->item(1)->text(), QStringLiteral("C1"));
    // An empty name selects no row at all, which differs from row 0, where "(aucun)" is a choice
    // the user has made.
    EXPECT_EQ(dlg.ListCircuits->currentRow(), -1);
    QString previewed;
    dlg.OnApercu = [&previewed](const QString& c) { previewed = c; };
    dlg.ListCircuits->setCurrentRow(2);
    dlg.findChild<QPushButton*>(QStringLiteral("BtnApercu"))->click();
    EXPECT_EQ(previewed, dlg.ListCircuits->item(2)->text());
    EXPECT_EQ(dlg.CheminDe, previewed);
    EXPECT_EQ(dlg.result(), 0) << "the dialog stays open";
    // Row 0 stands for no circuit: accept() must replace the name left by the preview with an
    // empty string, not with the caption "(aucun)".
    dlg.ListCircuits->setCurrentRow(0);
    dlg.accept();
    EXPECT_EQ(dlg.CheminDe, QString());

    TChoixCheminForm again(nullptr);
    again.FirstInit(QStringLiteral("C3"), *doc);
    EXPECT_EQ(again.ListCircuits->currentItem()->text(), QStringLiteral("C3"));
}

TEST_F(RouteDialogs, TheSectionChoicePreselectsTheSectionShown)
{
    for (const auto& [t, a] : {std::pair{"TGBT", "J"}, std::pair{"J", "R1"}}) {
        TRecChem r{};
        r.ChemData.Tenant.setText(QString::fromLatin1(t));
        r.ChemData.Aboutissant.setText(QString::fromLatin1(a));
        ASSERT_GT(TRecordStore(*doc).AddRecord(doc->Chemins(), &r), 0);
    }
    TChoixCoupeForm dlg(nullptr);
    dlg.FirstInit(QStringLiteral("J, R1"), *doc);
    ASSERT_EQ(dlg.ListTroncons->count(), 3);
    // Sections sit one row lower than their number would give from zero: with two sections and
    // three rows, the second section is at row 2.
    EXPECT_EQ(dlg.ListTroncons->currentRow(), 2);
    dlg.ListTroncons->setCurrentRow(1);
    dlg.accept();
    EXPECT_EQ(dlg.CoupeDe, QStringLiteral("TGBT, J"));
}

TEST_F(RouteDialogs, ALongCrossSectionKeepsItsRowAtLeastAsHighAsFirstShown)
{
    QString circuits;
    // The names take 18 + 270 + 1204 characters and the 399 separators 798 more, so the text is
    // 2290 characters long.
    for (int i = 1; i <= 400; ++i)
        circuits += QStringLiteral("%1C%2").arg(i > 1 ? ", " : "").arg(i);
    // The cells are number, start, end, length, count of circuits and their names, hence columns 4
    // and 5 below.
    const TRecCoupe coupe = CoupeOfRow({"3", "J", "R2", "10", "400", circuits});
    EXPECT_EQ(coupe.Coupe, circuits) << "kept whole, beyond 2,048 characters";
    TCoupeForm dlg(nullptr);
    dlg.resize(600, 260);
    dlg.show();
    dlg.FirstInit(coupe);
    EXPECT_EQ(dlg.CoupeSheet->item(0, 5)->text(), circuits);
    EXPECT_EQ(dlg.CoupeSheet->item(0, 4)->text(), QStringLiteral("400"));
    const int first = dlg.MinRowHeight;
    EXPECT_GT(first, 0);
    // At 4000 pixels the text needs far fewer lines, so a row fitted to its text alone would
    // shrink below the first height.
    dlg.CoupeSheet->setColumnWidth(5, 4000);
    EXPECT_GE(dlg.CoupeSheet->rowHeight(0), first);
}

} // namespace
} // namespace fer::test

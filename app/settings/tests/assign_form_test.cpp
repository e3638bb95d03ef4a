// The assignment dialog: which rows a user's clicks mark, the project lock
// excluding the circuits' lock, the backup row greyed without a backup
// supply, a new revision index offered for creation, and the columns' growth.
#include "controls/button_groups.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "settings/assign_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// B is the current index of the two, so a typed index that is not accepted must show B again. The
// two flags decide whether the supply mode row and the first scope button can be used.
TAffecterModel::TInit Init(bool backup = true, bool selection = true)
{
    TAffecterModel::TInit init;
    init.indices = {QStringLiteral("A"), QStringLiteral("B")};
    init.indiceCourant = QStringLiteral("B");
    init.modesAlim = {QStringLiteral("Normal"), QStringLiteral("Normal et secours"), QStringLiteral("Secours")};
    init.reseauxTerre = {QStringLiteral("Aucun"), QStringLiteral("Mesuré"), QStringLiteral("Cuivre nu")};
    init.secoursExiste = backup;
    init.selectionPossible = selection;
    return init;
}

TEST(AssignModel, LockingTheProjectExcludesLockingItsCircuits)
{
    TAffecterModel m(Init());
    // The circuits' row is marked first, so that the project lock has a mark to clear.
    m.ClickTick(arVerrouCircuits);
    EXPECT_TRUE(m.Apply(arVerrouCircuits));
    m.PressApply(arVerrouAffaire);
    EXPECT_TRUE(m.Apply(arVerrouAffaire));
    EXPECT_FALSE(m.Apply(arVerrouCircuits)) << "its mark cleared";
    EXPECT_TRUE(m.Locked(arVerrouCircuits));
    m.ClickTick(arVerrouCircuits);
    EXPECT_FALSE(m.Apply(arVerrouCircuits)) << "a locked row takes no click";
    // A second press takes the project lock off again. The circuits' row is then free, but its
    // earlier mark does not come back.
    m.PressApply(arVerrouAffaire);
    EXPECT_FALSE(m.Locked(arVerrouCircuits));
    EXPECT_FALSE(m.Apply(arVerrouCircuits)) << "restored unmarked";
}

TEST(AssignModel, ValuesMarkTheirRowsAndTheSupplyModeNeedsABackupSupply)
{
    TAffecterModel m(Init(false));
    EXPECT_TRUE(m.Locked(arModeAlim));
    // The setter is called directly, without a click, and the locked row still takes no mark.
    m.SetModeAlim(2);
    EXPECT_FALSE(m.Apply(arModeAlim));
    m.SetReseauTerre(2);
    EXPECT_TRUE(m.Apply(arReseauTerre));
    EXPECT_EQ(m.ReseauTerre(), 2);
    m.PressApply(arSupprConso);
    EXPECT_TRUE(m.Apply(arSupprConso));
    // PressApply toggles: the first press marks the row and the second clears it.
    m.PressApply(arSupprConso);
    EXPECT_FALSE(m.Apply(arSupprConso));
    // Rows count from 1. The earth network row is the only one left marked, so neither the refused
    // supply mode nor the toggled row may have left a mark behind.
    for (int row = 1; row <= TAffecterModel::kRows; ++row) {
        if (row != arReseauTerre) {
            EXPECT_FALSE(m.Apply(row)) << row;
        }
    }
}

TEST(AssignModel, ATypedRevisionIndexIsCreatedOnlyWhenTheUserConfirmsIt)
{
    // `confirm` is the user's answer to the question, `created` is what the creation callback
    // returns, and `asked` counts the questions. `shown` and `marked` are the index and the row's
    // mark afterwards.
    struct Case {
        const char* name;
        QString typed;
        bool confirm;
        bool created;
        QString shown;
        bool marked;
        int asked;
    };
    // "a" matches the existing A without regard to case, so no question is asked and the typed
    // spelling is shown. A new index needs both a confirmation and a successful creation; when
    // either is false, B stays and the row is unmarked. "ABCDEF" is cut to its first four
    // characters.
    const Case cases[] = {
        {"Existing", QStringLiteral("a"), true, true, QStringLiteral("a"), true, 0},
        {"NewConfirmed", QStringLiteral("C"), true, true, QStringLiteral("C"), true, 1},
        {"NewDialogCancelled", QStringLiteral("C"), true, false, QStringLiteral("B"), false, 1},
        {"NewRefused", QStringLiteral("C"), false, true, QStringLiteral("B"), false, 1},
        {"CutToFour", QStringLiteral("ABCDEF"), true, true, QStringLiteral("ABCD"), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAffecterModel m(Init());
        int asked = 0;
        m.SetIndice(
            c.typed, [&](const QString&) { ++asked; return c.confirm; }, [&](const QString&) { return c.created; });
        EXPECT_EQ(m.Indice(), c.shown);
        EXPECT_EQ(m.Apply(arIndice), c.marked);
        EXPECT_EQ(asked, c.asked);
        // The list is searched for the cut form, "ABCD" in the last case. A refused C must not
        // have been added to it.
        EXPECT_EQ(m.Indices().contains(c.typed.left(4), Qt::CaseInsensitive), c.marked);
    }
}

TEST(AssignModel, ColumnsGrowToFillTheGridAndNeverShrink)
{
    struct Case {
        int width, scroll, w1, w2, w3, want2, want3;
    };
    // Columns 2 and 3 share the free width in proportion to their own widths. First case: 600 - 60
    // - 300 - 100 leaves 140, which is 0.35 of 400, so 300 becomes 405 and 100 becomes 135. Last
    // case: 100 free over 80 is 1.25, so 60 becomes 135 and 20 becomes 45.
    const Case cases[] = {
        {600, 0, 60, 300, 100, 405, 135},  // f = 140/400
        {600, 20, 60, 300, 100, 390, 130}, // a scroll bar takes its width
        {300, 0, 60, 300, 100, 300, 100},  // no room: unchanged
        {200, 0, 20, 60, 20, 135, 45},
    };
    for (const Case& c : cases) {
        // ColumnWidths changes these two in place, so each case works on copies.
        int w2 = c.w2, w3 = c.w3;
        TAffecterModel::ColumnWidths(c.width, c.scroll, c.w1, w2, w3);
        EXPECT_EQ(w2, c.want2) << c.width << " " << c.scroll;
        EXPECT_EQ(w3, c.want3) << c.width << " " << c.scroll;
    }
}

TEST(AssignForm, TheDialogIsWalkedAsAUserWould)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    // Stands in for the user and answers Yes to the creation question. It is installed before the
    // index is typed, because the question comes up while the Return key is handled.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        EXPECT_TRUE((s.instruction + s.content).contains(QStringLiteral("Créer l'indice de révision ?")));
        return platform::DialogAnswer{mrYes, std::nullopt, QString()};
    });
    // Declared before the form, whose callback holds a reference to it.
    QStringList created;
    TAffecterFrm form(Init(false, false), [&created](const QString& name) {
        created << name;
        return true;
    });
    form.show();
    QTableWidget* grid = form.Affectation();
    // The model counts rows from 1 and the grid from 0, hence the - 1 wherever a row constant
    // addresses a cell.
    EXPECT_EQ(grid->item(arModeAlim - 1, 1)->text(), "Mode d'alimentation");
    EXPECT_FALSE(form.ModeCombo()->isEnabled()) << "no backup supply";
    EXPECT_FALSE(form.RdGrpEtendue()->Button(0)->isEnabled()) << "nothing selected";
    EXPECT_TRUE(form.RdGrpEtendue()->Button(0)->isVisible()) << "shown greyed";
    EXPECT_TRUE(form.RdGrpEtendue()->Button(1)->isChecked());
    // Another scope chosen reaches the model.
    form.RdGrpEtendue()->Button(2)->click();
    EXPECT_EQ(form.Model().Etendue(), 2);
    EXPECT_FALSE(form.RdGrpEtendue()->Button(1)->isChecked());
    // The tick box of the circuits' protection marks its row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(arForceProtCir - 1, 2)).center());
    EXPECT_TRUE(form.Model().Apply(arForceProtCir));
    EXPECT_TRUE(form.Model().Ticked(arForceProtCir));
    EXPECT_EQ(grid->item(arForceProtCir - 1, 0)->text(), "1");
    // A new index typed in row 6, created when asked.
    form.IndiceCombo()->lineEdit()->selectAll();
    // The whole text was selected, so the typed letter replaces it instead of being added to it.
    // Return then commits the index.
    QTest::keyClicks(form.IndiceCombo()->lineEdit(), QStringLiteral("c"));
    QTest::keyClick(form.IndiceCombo()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(created, QStringList({"c"}));
    EXPECT_EQ(form.Model().Indice(), "c");
    EXPECT_TRUE(form.Model().Apply(arIndice));
    // The combo started with A and B at 0 and 1, so the new index comes third, spelled as it was
    // typed.
    EXPECT_EQ(form.IndiceCombo()->findText(QStringLiteral("c")), 2);
    form.TerreCombo()->setCurrentIndex(2);
    EXPECT_TRUE(form.Model().Apply(arReseauTerre));
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// The "Affecter" column holds "0" or "1" but shows only its box: a cell
// looks the same with its value as without any text.
TEST(AssignForm, TheApplyColumnShowsItsBoxWithoutItsValue)
{
    platform::test_support::app();
    TAffecterFrm form(Init(false, false), [](const QString&) { return true; });
    form.show();
    QTableWidget* grid = form.Affectation();
    QTableWidgetItem* mark = grid->item(arForceProtCir - 1, 0);
    // Were the text already empty, the two pictures would be equal without proving anything.
    ASSERT_EQ(mark->text(), "0");
    const QRect cell = grid->visualItemRect(mark);
    // Both pictures are taken from the same cell rectangle, so the text is the only thing that
    // differs between them.
    const QImage withValue = grid->viewport()->grab(cell).toImage();
    mark->setText(QString());
    const QImage withoutText = grid->viewport()->grab(cell).toImage();
    EXPECT_EQ(withValue, withoutText);
}

} // namespace

// The style selector combo: the full list with the project's family selected,
// the short list when the set-up fails, and the user's choices (a family,
// or the organiser of the favourite styles).
#include "circuits/style_favourites_form.h"
#include "circuits/style_favourites_model.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/style_selector.h"
#include "sample_project_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

// Checks the combo that chooses the family of styles, first alone and then in a project window.
// The first test gives SetUpStyleSelector a callback that may throw and compares the rows, the
// selected row and the kind it leaves. The second plays the user's choices on the window's combo,
// then opens another window to see that the family was kept.
TEST(StyleSelectorCombo, TheFullListSelectsTheActiveFamilyAndAFailureFallsBackToTheShortList)
{
    platform::test_support::app();
    struct Case {
        uint8_t kind;
        bool fails;
        int rows, row, kindAfter;
    } cases[] = {{3, false, 6, 3, 3}, {0, false, 6, 0, 0}, {4, true, 2, 0, 1}, {9, false, 6, 0, 9}};
    // Kind 9 matches no row: row 0 is selected, yet the kind stays 9. With kind 4 the callback
    // throws, so the list shrinks to 2 rows and the kind becomes 1.
    for (const Case& k : cases) {
        QComboBox combo;
        uint8_t kind = k.kind;
        int enabled = 0;
        SetUpStyleSelector(combo, kind, [&] {
            ++enabled;
            if (k.fails)
                throw std::runtime_error("styles");
        });
        EXPECT_EQ(enabled, 1);
        EXPECT_EQ(combo.count(), k.rows) << int(k.kind);
        EXPECT_EQ(combo.currentIndex(), k.row) << int(k.kind);
        EXPECT_EQ(int(kind), k.kindAfter) << int(k.kind);
        EXPECT_EQ(StyleSelectorValue(combo), k.fails ? 1 : StyleKindItems()[size_t(k.row)].value);
    }
}

TEST(StyleSelectorCombo, ChoosingAFamilyIsKeptAndManagingFavouritesOpensTheirOrganiser)
{
    platform::test_support::app();
    platform::DialogTestHook::reset();
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrNo, std::nullopt, QString()};
    });
    QTemporaryDir dir;
    fer::test::SetUpConfigFolder(dir.filePath("cfg"));
    TProjectWindow w;
    ASSERT_TRUE(w.Open(fer::test::CopySample(dir)));
    QComboBox* combo = w.StyleSelector();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->objectName(), "CBTousStyle");
    ASSERT_EQ(combo->count(), 6);
    combo->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so the
    // test emits it.
    emit combo->activated(2);
    EXPECT_EQ(w.Document().FActiveStylesKind, 2);
    int organised = 0;
    StylesFavorisFormHook() = [&organised](TStylesFavorisFrm& form) {
        ++organised;
        EXPECT_FALSE(form.Model().Available().empty());
        return false;
    };
    combo->setCurrentIndex(kManageFavourites);
    emit combo->activated(kManageFavourites);
    // The hook captures a local counter by reference, so it is removed before the test ends.
    StylesFavorisFormHook() = nullptr;
    EXPECT_EQ(organised, 1);
    EXPECT_EQ(w.Document().FActiveStylesKind, 2);
    // The organiser's entry is no family: after it the combo returns to row 2, the family in use.
    EXPECT_EQ(combo->currentIndex(), 2);
    // The next window offers the family chosen last.
    TProjectWindow next;
    QFile::copy(dir.filePath("Exemple.afr"), dir.filePath("Second.afr"));
    ASSERT_TRUE(next.Open(dir.filePath("Second.afr")));
    EXPECT_EQ(next.Document().FActiveStylesKind, 2);
    EXPECT_EQ(next.StyleSelector()->currentIndex(), 2);
    platform::DialogTestHook::reset();
}

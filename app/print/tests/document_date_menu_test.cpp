// The document-date menu of the print dialogs: the dates its entries give
// and the entry that waits for a revision index.
#include "platform/rtl/date_time.h"
#include "platform/testing/test_application.h"
#include "print/documents/document_date_menu.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A plain table of cases with 46000 passed in as today's date, so the result does not depend on
// the clock. Today's entry ignores the document's dates, while the other two hand on 0 when their
// date is missing.
TEST(DocumentDateMenu, EachEntryGivesItsDateAndNoneWithoutIt)
{
    using C = TDocumentDateChoice;
    const TDocumentDates dated{45000, 45500}, undated{};
    const struct {
        C choice;
        const TDocumentDates& dates;
        double given;
    } cases[] = {{C::dcToday, dated, 46000},  {C::dcToday, undated, 46000},   {C::dcCreation, dated, 45000},
                 {C::dcCreation, undated, 0}, {C::dcLastRevision, dated, 45500}, {C::dcLastRevision, undated, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DocumentDateOf(c.choice, c.dates, 46000), c.given) << int(c.choice);
}

TEST(DocumentDateMenu, TheLastRevisionEntryWaitsForAnIndexAndAChoiceHandsItsDateOn)
{
    // A QMenu is a widget and needs the application object first.
    platform::test_support::app();
    // With revision 0 the third entry must be disabled, with 45500 enabled.
    for (const double revision : {0.0, 45500.0}) {
        QMenu menu;
        // No entry triggered here gives -1, so a callback that never ran cannot pass the checks.
        double chosen = -1;
        FillDocumentDateMenu(menu, {45000, revision}, [&chosen](double v) { chosen = v; });
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(actions[0]->text(), QStringLiteral("Date du jour"));
        EXPECT_EQ(actions[2]->text(), QStringLiteral("Date du dernier indice"));
        EXPECT_EQ(actions[2]->isEnabled(), revision > 0);
        actions[1]->trigger();
        EXPECT_EQ(chosen, 45000);
        actions[0]->trigger();
        EXPECT_EQ(chosen, platform::Date());
    }
}

} // namespace

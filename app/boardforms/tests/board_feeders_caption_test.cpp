// The feeders in a board form's title: a slash only between two names, and
// the sample's main board, fed by its supply alone, shows that name alone.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_feeders_caption.h"
#include "boardforms/board_form.h"
#include "projectwindow/distribution_info.h"

#include <QLabel>

namespace fer::test {
namespace {

TEST(BoardFeedersCaption, ASlashStandsOnlyBetweenTwoNames)
{
    struct Case {
        const char* normal;
        const char* backup;
        const char* shown;
    };
    const Case cases[] = {
        {"SOURCE", "", "SOURCE"},
        {"TGBT", "GE", "TGBT/GE"},
        {"", "GE", "GE"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardFeedersText(QString::fromUtf8(c.normal), QString::fromUtf8(c.backup)),
                  QString::fromUtf8(c.shown))
            << c.normal << " / " << c.backup;
}

struct BoardFeedersOnSample : SampleSizing {};

TEST_F(BoardFeedersOnSample, TheMainBoardsTitleNamesItsOnlySupplyWithoutASlash)
{
    Open("Exemple");
    QString title;
    TBoardEditContext ctx = BoardEditContext(*doc, [&](TDistributionFormBase& base) {
        title = dynamic_cast<TTabForm&>(base).Label1->text();
        return false;
    });
    ShowBoard(ctx, QStringLiteral("TGBT"), QString());
    EXPECT_EQ(title, QStringLiteral("Tableau alimenté par : SOURCE"));
}

} // namespace
} // namespace fer::test

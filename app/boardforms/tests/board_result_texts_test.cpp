// The results of a calculated board as its form shows them: the Ik/ΔU page
// and the Intensités page give each value with its unit and the precision of
// the circuit pages, never the raw figure of the stored single.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "globalcalc/calc_global.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/edit_value.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format.h"
#include "projectwindow/distribution_info.h"

#include <QTreeView>

namespace fer::test {
namespace {

struct BoardResultTexts : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
    }
    // The text the form's grids show for `field`, empty when no row shows it.
    static QString Shown(TTabForm& form, const QString& field)
    {
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (platform::TcxDBEditorRow* row = grid->RowByFieldName(field))
                    return platform::EditDisplayText(row->Properties().EditProperties(),
                                                     row->Properties().BoundField());
        ADD_FAILURE() << "no row " << field.toStdString();
        return QString();
    }
};

TEST_F(BoardResultTexts, TheShortCircuitAndCurrentPagesShowUnitsAndTheCircuitPagesPrecision)
{
    struct Case {
        const char* field;
        const char* shown; // "." stands for the decimal separator
    };
    // TGBT of the sample, calculated; it has no backup supply (its side shows zeros).
    const Case cases[] = {
        {"ICCMaxTabTriN", "21161 A"},  {"IpN", "44438 A"},       {"KAsymN", "2.10"},       {"Ik2MaxN", "18326 A"},
        {"Ip2N", "38484 A"},           {"KAsym2N", "2.10"},      {"ICCMaxTabMonoN", "19759 A"}, {"IpMonoN", "39519 A"},
        {"KAsymMonoN", "2.00"},        {"IDTabN", "19759 A"},    {"IpPEN", "39519 A"},     {"KAsymPEN", "2.00"},
        {"Ik3MinN", "17527 A"},        {"Ik2MinN", "15179 A"},   {"ICC1TabN", "15260 A"},  {"IfMinN", "15260 A"},
        {"DUamontTabN", "0.25 %"},     {"ICCMaxTabTriS", "0 A"}, {"IpS", "0 A"},           {"KAsymS", "0.00"},
        {"ICC1TabS", "0 A"},           {"DUamontTabS", "0.00 %"}, {"IAutoriseTab", "909.3 A"},
        {"IDispoTab", "778.0 A"},      {"SigmaITab", "131.6 A"},
    };
    const QChar separator = platform::FormatSettings().DecimalSeparator;
    bool seen = false;
    TBoardEditContext ctx = BoardEditContext(*doc, [&](TDistributionFormBase& base) {
        auto& form = dynamic_cast<TTabForm&>(base);
        seen = true;
        for (const Case& c : cases)
            EXPECT_EQ(Shown(form, QLatin1String(c.field)), QString::fromUtf8(c.shown).replace(u'.', separator))
                << c.field;
        return false;
    });
    ShowBoard(ctx, QStringLiteral("TGBT"), QString());
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace fer::test

// The terminal types of a distribution's "Schématique" page are offered by
// name (the default type of its circuits and its incoming block's type),
// each standing for its stored number, never typed as bare numbers.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_form.h"
#include "boardforms/terminal_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer::circuittest {
namespace {

class TerminalTypeRows : public CircuitFixture {};

TEST_F(TerminalTypeRows, TheBoardsTerminalTypesAreOfferedByName)
{
    const QStringList names = fer::TerminalTypeNames();
    ASSERT_GE(names.size(), 2);
    for (const QString& n : names) {
        bool number = false;
        n.toInt(&number);
        EXPECT_FALSE(number) << n.toStdString();
    }
    Add(Board("TGBT", "SRC"));
    TRecTab tgbt{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt));
    TTabForm form(*window);
    form.FirstInit(tgbt, TRecASI{}, 1);
    ASSERT_TRUE(form.SelectPage(QStringLiteral("TSSchematique")));
    for (const char* field : {"TypeBorneDefaut", "TypeBorneN"}) {
        SCOPED_TRACE(field);
        platform::TcxDBEditorRow* row = form.InspSchematique->RowByFieldName(QLatin1String(field));
        ASSERT_NE(row, nullptr);
        auto* combo = dynamic_cast<platform::TcxImageComboBoxProperties*>(&row->Properties().EditProperties());
        ASSERT_NE(combo, nullptr) << "a list of names, not a number";
        ASSERT_EQ(combo->Items.Count(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            EXPECT_EQ(combo->Items.Item(i).Value.toInt(), i);
            EXPECT_EQ(combo->DescriptionOf(i), names[i]);
        }
    }
}

} // namespace
} // namespace fer::circuittest

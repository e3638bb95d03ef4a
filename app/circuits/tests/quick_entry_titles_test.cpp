// The quick-entry grid's column titles: French as built in; in another label
// language the field list's label of the column's circuit field, else the
// built-in title.
#include "catalogues/tests/field_list_in_module.h"
#include "circuits/quick_entry_columns.h"
#include "controls/fspread8.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(QuickEntryTitles, AnotherLabelLanguageTakesTheFieldsLabelWhereItHasOne)
{
    test::TFieldListInModule list({QStringLiteral("INSERT INTO FieldList_Orvo VALUES "
                                                  "('CI', 'Longueur', 'Longueur', '', '', 'FRA'),"
                                                  "('CI', 'Longueur', 'Length', '', '', 'ENG'),"
                                                  "('CI', 'RepCir', 'Mark', '', '', 'ENG'),"
                                                  "('CI', 'Pose', '  ', '', '', 'ENG')")});
    TPrintModule1& module = list.Module();
    const struct {
        int col;
        const char* french;
        const char* english;
    } cases[] = {{qcLongueur, "Longueur", "Length"},
                 {qcRepere, "Repère", "Mark"},
                 // A blank label, a field without a row, a column without a field: the built-in title.
                 {qcPose, "Pose", "Pose"},
                 {qcConsommation, "Consommation", "Consommation"},
                 {qcStyle, "Style", "Style"}};
    for (const auto& c : cases) {
        module.FCurrentLanguageShort = QStringLiteral("FRA");
        EXPECT_EQ(QuickEntryShownTitle(c.col), QString::fromUtf8(c.french)) << c.col;
        module.FCurrentLanguageShort = QStringLiteral("ENG");
        EXPECT_EQ(QuickEntryShownTitle(c.col), QString::fromUtf8(c.english)) << c.col;
    }
    // The grid shows them; the titles a copied block is headed by stay the
    // built-in ones, so that a paste reads them in any language.
    TFSpread8 grid;
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    EXPECT_EQ(grid.Columns()->Items(qcLongueur - 1)->Text(), QStringLiteral("Length"));
    EXPECT_EQ(QuickEntryTitles().value(qcLongueur - 1), QStringLiteral("Longueur"));
    module.FCurrentLanguageShort = QStringLiteral("FRA");
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    EXPECT_EQ(grid.Columns()->Items(qcLongueur - 1)->Text(), QStringLiteral("Longueur"));
}

} // namespace

// A UPS given to TD1 of the shipped sample as a user would: the "A.S.I." page
// shown, a UPS of a mark of its own from the default catalogue, its counts kept
// in order as they are typed, and the UPS linked to its board once saved and
// reopened.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/board_form.h"
#include "boardforms/ups_page.h"
#include "boards/board_list.h"
#include "boards/ups_list.h"
#include "controls/record_dataset.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <array>

namespace fer::test {
namespace {

struct BoardUpsOnSample : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
    }
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        TBoardEditContext ctx = BoardEditContext(*doc, [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); });
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    // The user sets a row of the board page, or of the UPS page, as the grid's editor does.
    static void Type(TJvKprFerDataset& ds, platform::TcxDBVerticalGrid* grid, const char* field, const QVariant& value)
    {
        ASSERT_NE(grid, nullptr) << field;
        platform::TcxDBEditorRow* row = grid->RowByFieldName(QLatin1String(field));
        ASSERT_NE(row, nullptr) << field;
        ds.FieldByName(QLatin1String(field)).SetValue(value);
        row->Properties().EditProperties().OnChange(row);
    }
    static platform::TcxDBVerticalGrid* GridOf(QWidget& form, const char* field)
    {
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (grid->RowByFieldName(QLatin1String(field)))
                    return grid;
        return nullptr;
    }
    static std::array<int, 3> Counts(TJvKprFerDataset& ds)
    {
        return {ds.FieldByName(QStringLiteral("ASI_Nbre")).AsInteger(),
                ds.FieldByName(QStringLiteral("ASI_NbreMin")).AsInteger(),
                ds.FieldByName(QStringLiteral("ASI_NbreMax")).AsInteger()};
    }
};

TEST_F(BoardUpsOnSample, TheUpsTypedOnTheBoardIsLinkedByItsGuidOnceSavedAndReopened)
{
    TRecTab td1{};
    doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    const QString guid = td1.TabEx.GUID.text();
    ASSERT_FALSE(guid.isEmpty());
    ASSERT_EQ(doc->AsiList().Count(), 0);
    QString mark;
    ASSERT_TRUE(Edit([&](TTabForm& form) {
        const int page = form.PageControl->indexOf(form.TSASI);
        EXPECT_FALSE(form.PageControl->isTabVisible(page));
        Type(form.Dataset(), GridOf(form, "ASI_Oui"), "ASI_Oui", true);
        EXPECT_TRUE(form.PageControl->isTabVisible(page));
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSASI")));
        EXPECT_EQ(form.PageControl->tabText(form.PageControl->currentIndex()), QStringLiteral("A.S.I."));
        if (!form.FASIForm) {
            ADD_FAILURE() << "no UPS page";
            return false;
        }
        TJvKprFerDataset& ups = form.FASIForm->Dataset();
        platform::TcxDBVerticalGrid* grid = form.FASIForm->InspectorASI;
        mark = ups.FieldByName(QStringLiteral("ASI_Repere")).AsString();
        EXPECT_EQ(ups.FieldByName(QStringLiteral("ASI_Catalogue")).AsString(), QStringLiteral("Generic 2017"));
        // Each count's caption names the count its editor shows.
        for (const auto& [field, caption] : {std::pair{"ASI_Nbre", "Nbre"}, std::pair{"ASI_NbreMin", "Nbre Min"},
                                             std::pair{"ASI_NbreMax", "Nbre Max"}}) {
            platform::TcxDBEditorRow* row = grid ? grid->RowByFieldName(QLatin1String(field)) : nullptr;
            EXPECT_EQ(row ? row->Properties().Caption : QStringLiteral("no row"), QLatin1String(caption)) << field;
        }
        // Nbre 2 between 1 and 3: the maximum comes down to the count.
        Type(ups, grid, "ASI_NbreMin", 1);
        Type(ups, grid, "ASI_NbreMax", 3);
        Type(ups, grid, "ASI_Nbre", 2);
        EXPECT_EQ(Counts(ups), (std::array<int, 3>{2, 1, 2}));
        // A minimum of 4 above them: all three follow it.
        Type(ups, grid, "ASI_NbreMin", 4);
        EXPECT_EQ(Counts(ups), (std::array<int, 3>{4, 4, 4}));
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    EXPECT_FALSE(mark.isEmpty());
    for (const char* other : {"TGBT", "TD1", "C5", "SOURCE"})
        EXPECT_NE(mark.compare(QLatin1String(other), Qt::CaseInsensitive), 0) << other;

    QString inPlace;
    ASSERT_TRUE(doc->WriteFile(inPlace));
    const QString project = doc->FileName();
    OpenFile(project);
    const int ups = doc->AsiList().NoItemByGUID(guid);
    ASSERT_GT(ups, 0);
    TRecASI rec{};
    ASSERT_TRUE(doc->LitAsi(ups, rec));
    EXPECT_EQ(rec.AsiData.RepTab.text(), QStringLiteral("TD1"));
    EXPECT_EQ(rec.AsiData.ASI_Repere.text(), mark);
    EXPECT_EQ(rec.AsiData.ASI_Catalogue.text(), QStringLiteral("Generic 2017"));
    EXPECT_EQ(int(rec.AsiData.ASI_Nbre), 4);
    EXPECT_EQ(int(rec.AsiData.ASI_NbreMin), 4);
    EXPECT_EQ(int(rec.AsiData.ASI_NbreMax), 4);
}

} // namespace
} // namespace fer::test

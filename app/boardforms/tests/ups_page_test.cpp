// The UPS page's rows by catalogue mode, its catalogue choice, its recent
// catalogues, its recalculation marking and its number checks.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/ups_page.h"
#include "boardforms/ups_page_rules.h"
#include "controls/record_dataset.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/format_settings.h"
#include "services/recent_lists.h"

#include <QComboBox>

namespace fer::circuittest {
namespace {

// Keeps a complete UPS record in rec that Open loads into a new page. The catalogue names come
// from a hook with two fixed entries, so these tests need no UPS database.
class UpsPage : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The recent list outlives a page, so it is emptied before and after a test; otherwise
        // names left by one test would show up in the next.
        SetRecentList(QStringLiteral("MRUUPS"), {});
        rec.AsiData.ASI_Catalogue.setText("Generic 2017");
        rec.AsiData.ASI_Reference.setText("UPS-040K-400");
        rec.AsiData.IDFabricant.setText("GEN");
        rec.AsiData.ASI_Repere.setText("ASI1");
        rec.AsiData.RepTab.setText("TD1");
        rec.AsiData.GUIDTab.setText("{TD1}");
        rec.AsiData.ASI_Un = 400;
        rec.AsiData.ASI_Puissance = 40;
        // Input and output contents differ on purpose: after a change of catalogue both must be 2,
        // which shows that the input took the output's value.
        rec.AsiData.ContenuEntree = TContenu(3);
        rec.AsiData.ContenuSortie = TContenu(2);
        rec.AsiData.RegNeSortie = 3;
        rec.AsiData.ISurchA = 44;
        rec.AsiData.VitalAlimSecours = TTypeAlimSecuriteVital(1);
        rec.AsiData.VitalDureeFonct = 30;
        // Counts other than 1, so that their reset to 1 can be seen.
        rec.AsiData.ASI_Nbre = 2;
        rec.AsiData.ASI_NbreMin = 1;
        rec.AsiData.ASI_NbreMax = 2;
    }
    void TearDown() override
    {
        SetRecentList(QStringLiteral("MRUUPS"), {});
        CircuitFixture::TearDown();
    }
    // Sets the hooks before FirstInit, so that they already serve while the record is loaded. The
    // hooks capture the fixture, so a page must not outlive it.
    std::unique_ptr<TASIForm> Open(bool horsCatalogue, bool transformer = false)
    {
        auto page = std::make_unique<TASIForm>(*window);
        page->UpsCatalogueNames = [] { return QStringList{QStringLiteral("Generic 2017"), QStringLiteral("Other 2020")}; };
        // Once true, recalc stays true until a test clears it, and Open does not clear it. A test
        // that opens several pages has to reset it itself.
        page->DisplayState = [this](bool v) { recalc = recalc || v; };
        rec.AsiData.HorsCataLogue = horsCatalogue;
        page->FirstInit(rec, false, transformer);
        return page;
    }
    platform::TcxDBEditorRow& Row(TASIForm& page, const char* field)
    {
        platform::TcxDBEditorRow* r = page.InspectorASI->RowByFieldName(QLatin1String(field));
        EXPECT_NE(r, nullptr) << field;
        return *r;
    }
    // The cast is unchecked and holds only as long as the catalogue row is edited with a combo
    // box.
    platform::TcxComboBoxProperties& CatalogueEditor(TASIForm& page)
    {
        return static_cast<platform::TcxComboBoxProperties&>(Row(page, "ASI_Catalogue").Properties().EditProperties());
    }
    TRecASI rec{};
    bool recalc = false;
};

TEST_F(UpsPage, TheNetworkAndCharacteristicRowsAreHiddenOrReadOnlyByCatalogueMode)
{
    struct Case {
        const char* field;
        bool visible;
        bool readOnlyInCatalogue;
        bool readOnlyOutOfCatalogue;
    };
    // Visibility is the same in both modes; only the lock changes. Icw is locked in catalogue mode
    // and open outside it, ASI_Catalogue is the reverse, and ASI_Un stays locked in both.
    const Case cases[] = {
        {"ASI_Un", false, true, true},          {"ContenuEntree", false, true, true},
        {"ContenuSortie", false, true, true},   {"RegNeSortie", false, true, true},
        {"Ukr", false, true, false},            {"PosTransfo", false, true, false},
        {"UnBypassParASI", false, false, false}, {"Icw", true, true, false},
        {"Tcw", true, true, false},             {"ISurchA", true, true, false},
        {"tSurchE", true, true, false},         {"ASI_Catalogue", true, false, true},
        {"WithIsoGalva", true, false, false},   {"ASI_OffLine", true, false, false},
    };
    for (const bool hors : {false, true}) {
        std::unique_ptr<TASIForm> page = Open(hors);
        for (const Case& c : cases) {
            platform::TcxDBEditorRow& r = Row(*page, c.field);
            EXPECT_EQ(r.Visible(), c.visible) << c.field;
            EXPECT_EQ(r.Properties().EditProperties().ReadOnly, hors ? c.readOnlyOutOfCatalogue : c.readOnlyInCatalogue)
                << c.field << (hors ? " out of catalogue" : " in catalogue");
        }
        EXPECT_EQ(page->CatSurcharges->Expanded(), !hors) << "the overloads are folded out of catalogue";
        EXPECT_EQ(CatalogueEditor(*page).Buttons.value(0).Visible, !hors);
    }
    // Checking "Hors catalogue" folds the overloads and unlocks them.
    std::unique_ptr<TASIForm> page = Open(false);
    platform::TcxDBEditorRow& hors = Row(*page, "HorsCataLogue");
    page->Dataset().SetFieldValue(QStringLiteral("HorsCataLogue"), true);
    // Called by hand after the value is stored, since the handler is given the row and not the new
    // value.
    hors.Properties().EditProperties().OnChange(&hors);
    EXPECT_FALSE(page->CatSurcharges->Expanded());
    EXPECT_FALSE(Row(*page, "ISurchB").Properties().EditProperties().ReadOnly);
    EXPECT_FALSE(Row(*page, "Ukr").Properties().EditProperties().ReadOnly);
    EXPECT_FALSE(CatalogueEditor(*page).Buttons.value(0).Visible);
    // A transformer's UPS keeps its isolation read-only in both modes.
    for (const bool h : {false, true})
        EXPECT_TRUE(Row(*Open(h, true), "WithIsoGalva").Properties().EditProperties().ReadOnly);
}

TEST_F(UpsPage, AnotherCatalogueFromTheListMakesANewUpsOfItKeepingItsMarkAndLink)
{
    for (const bool transformer : {false, true}) {
        recalc = false;
        // The record opens with its isolation flag false, so the true expected further down for a
        // transformer is set by the page itself.
        std::unique_ptr<TASIForm> page = Open(false, transformer);
        ASSERT_EQ(page->dxCatalogueASI->count(), 2);
        EXPECT_FALSE(page->dxCatalogueASI->isVisible());
        // The same catalogue chosen again changes nothing.
        page->dxCatalogueASI->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it. Entry 0 is the catalogue the record already has.
        emit page->dxCatalogueASI->activated(0);
        EXPECT_EQ(page->GetDataAsi().AsiData.ASI_Reference.text(), QStringLiteral("UPS-040K-400"));
        EXPECT_FALSE(page->GetModified());
        EXPECT_FALSE(recalc);

        page->dxCatalogueASI->setCurrentIndex(1);
        emit page->dxCatalogueASI->activated(1);
        // The new record drops what described the old unit, such as its reference, maker, power
        // and the overload current of 44. It keeps what ties the UPS to the project: mark, board
        // link, voltage, output contents, earthing and safety supply.
        const TDataAsi got = page->GetDataAsi().AsiData;
        EXPECT_EQ(got.ASI_Catalogue.text(), QStringLiteral("Other 2020"));
        EXPECT_TRUE(got.ASI_Reference.text().isEmpty());
        EXPECT_TRUE(got.IDFabricant.text().isEmpty());
        EXPECT_FLOAT_EQ(got.ASI_Puissance, 0.0f);
        EXPECT_FLOAT_EQ(got.ISurchA, 0.0f);
        EXPECT_EQ(got.ASI_Repere.text(), QStringLiteral("ASI1"));
        EXPECT_EQ(got.RepTab.text(), QStringLiteral("TD1"));
        EXPECT_EQ(got.GUIDTab.text(), QStringLiteral("{TD1}"));
        EXPECT_EQ(got.ASI_Un, 400);
        EXPECT_EQ(int(got.ContenuEntree), 2) << "both contents are the output's";
        EXPECT_EQ(int(got.ContenuSortie), 2);
        EXPECT_EQ(got.RegNeSortie, 3);
        EXPECT_EQ(int(got.VitalAlimSecours), 1);
        EXPECT_EQ(got.VitalDureeFonct, 30);
        EXPECT_EQ(bool(got.WithIsoGalva), transformer);
        // The count of 2 goes back to 1, as for a newly created UPS.
        EXPECT_EQ(got.ASI_Nbre, 1);
        EXPECT_EQ(got.ASI_NbreMax, 1);
        EXPECT_FALSE(page->dxCatalogueASI->isVisible());
        EXPECT_TRUE(page->GetModified());
        EXPECT_TRUE(recalc);
        EXPECT_TRUE(page->RecentCatalogues().contains(QStringLiteral("Other 2020")));
    }
}

TEST_F(UpsPage, ATypedCatalogueIsRefusedUnlessTheUpsDatabaseKnowsIt)
{
    struct Case {
        const char* typed;
        bool refused;
        const char* kept;
    };
    // The name is matched without regard to case and rewritten as the database spells it: "other
    // 2020" becomes "Other 2020". An unknown or empty name is refused and the record's own comes
    // back.
    const Case cases[] = {
        {"Inconnu", true, "Generic 2017"},
        {"", true, "Generic 2017"},
        {"other 2020", false, "Other 2020"},
        {"Generic 2017", false, "Generic 2017"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TASIForm> page = Open(false);
        platform::TcxComboBoxProperties& editor = CatalogueEditor(*page);
        QVariant value = QString::fromUtf8(c.typed);
        QString text;
        bool error = false;
        // value and error are passed by reference and carry the outcome: the name to keep and
        // whether the typed one was refused.
        editor.OnValidate(&Row(*page, "ASI_Catalogue"), value, text, error);
        EXPECT_EQ(error, c.refused) << c.typed;
        EXPECT_EQ(value.toString(), QLatin1String(c.kept)) << c.typed;
        // The drop-down holds recent names and not the whole database, so "Other 2020" appears in
        // it only once it has been accepted. That makes the third case the one where true is
        // expected.
        EXPECT_EQ(editor.Items.contains(QStringLiteral("Other 2020")), !c.refused && c.kept[0] == 'O') << c.typed;
    }
}

TEST_F(UpsPage, TheRecentCataloguesComeFromTheMainWindowsListAndGoBackToIt)
{
    // Filled before the page is opened, because the page takes its recent names from this list.
    SetRecentList(QStringLiteral("MRUUPS"), {QStringLiteral("Other 2020")});
    std::unique_ptr<TASIForm> page = Open(false);
    // The stored names keep their place and the record's catalogue goes after them.
    EXPECT_EQ(page->RecentCatalogues(), (QStringList{QStringLiteral("Other 2020"), QStringLiteral("Generic 2017")}))
        << "the record's catalogue is added";
    // Read back unchanged: the main window's list stays.
    page->GetDataAsi();
    EXPECT_EQ(RecentList(QStringLiteral("MRUUPS")), QStringList{QStringLiteral("Other 2020")});
    QVariant value = QStringLiteral("Other 2020");
    page->Dataset().SetFieldValue(QStringLiteral("ASI_Catalogue"), value.toString());
    platform::TcxDBEditorRow& row = Row(*page, "ASI_Catalogue");
    // This change is what makes the next GetDataAsi write the list back. Without it, as checked
    // above, the stored list keeps its single name although the page knows two.
    CatalogueEditor(*page).OnChange(&row);
    page->GetDataAsi();
    EXPECT_EQ(RecentList(QStringLiteral("MRUUPS")),
              (QStringList{QStringLiteral("Other 2020"), QStringLiteral("Generic 2017")}));
}

TEST_F(UpsPage, EveryEditButTheMarkPutsTheDistributionToRecalculate)
{
    struct Case {
        const char* field;
        bool recalculates;
    };
    const Case cases[] = {{"ASI_Repere", false}, {"ASI_Reference", true}, {"Icw", true},
                          {"ASI_OffLine", true}, {"ASI_Nbre", true}};
    for (const Case& c : cases) {
        // Cleared before the page is opened, so a recalculation asked for while loading would
        // count too, and the ASI_Repere case would then fail.
        recalc = false;
        // Opened out of catalogue, where the reference and Icw rows can be edited.
        std::unique_ptr<TASIForm> page = Open(true);
        platform::TcxDBEditorRow& r = Row(*page, c.field);
        // No value is changed first: it is the field of the row that decides whether to
        // recalculate.
        r.Properties().EditProperties().OnChange(&r);
        EXPECT_EQ(recalc, c.recalculates) << c.field;
        EXPECT_EQ(page->FARecalculerTableau, c.recalculates) << c.field;
        EXPECT_TRUE(page->GetModified()) << c.field;
    }
    // After a reference choice only a field outside the no-recalculation list marks it.
    EXPECT_TRUE(UpsChangeRecalculates(QStringLiteral("ASI_Puissance"), true));
    // The second argument says that a reference has been chosen. CodeTKR then needs no
    // recalculation, but an edit of it without such a choice does.
    EXPECT_FALSE(UpsChangeRecalculates(QStringLiteral("CodeTKR"), true));
    EXPECT_TRUE(UpsChangeRecalculates(QStringLiteral("CodeTKR"), false));
}

TEST_F(UpsPage, NumbersTypedInTheUpsRowsGoThroughTheNumericCheck)
{
    // Takes the current settings and changes just the decimal separator, so the results do not
    // depend on the machine's locale. Declared before the page, it is still in force when the page
    // is destroyed.
    platform::FormatSettingsScope point{[] {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char('.');
        return fs;
    }()};
    struct Case {
        const char* field;
        const char* typed;
        double kept;
    };
    // A typed unit is dropped and a comma is read as the decimal separator, so "12,5 kA" gives
    // 12.5. In a whole-number field the fraction is cut and not rounded, 40.6 giving 40, and 300
    // is held to 255, the largest value of a byte.
    const Case cases[] = {
        {"Icw", "12,5 kA", 12.5}, {"ISurchB", "7 A", 7.0}, {"t2Min", "40.6", 40}, {"VitalDureeFonct", "300", 255},
        {"ASI_Un", "230 V", 230}, {"ASI_NbreMax", "2", 2},
    };
    std::unique_ptr<TASIForm> page = Open(true);
    for (const Case& c : cases) {
        platform::ScopedDialogAnswers answers;
        platform::TcxDBEditorRow& r = Row(*page, c.field);
        // Stops the test if the row has no check attached, before the handler is called below.
        ASSERT_TRUE(bool(r.Properties().EditProperties().OnValidate)) << c.field;
        QVariant value = QString::fromUtf8(c.typed);
        QString text;
        bool error = false;
        r.Properties().EditProperties().OnValidate(&r, value, text, error);
        EXPECT_NEAR(value.toDouble(), c.kept, 1e-9) << c.field;
    }
    // A comma typed in a decimal row's editor is the locale's point.
    platform::TcxDBEditorRow& icw = Row(*page, "Icw");
    // The in-place editor does not exist until a row has the focus and ShowEdit has run, hence
    // this order and the null check that follows.
    page->show();
    page->InspectorASI->SetFocusedRow(&icw);
    page->InspectorASI->ShowEdit();
    ASSERT_NE(page->InspectorASI->InplaceEditor(), nullptr);
    QChar key = QLatin1Char(',');
    // The key is passed by reference, and the handler replaces the comma with the separator set at
    // the top of the test.
    page->InspectorASI->OnKeyPress(&icw, key);
    EXPECT_EQ(key, QLatin1Char('.'));
    page->InspectorASI->HideEdit();
}

} // namespace
} // namespace fer::circuittest

// The sheet's print button walked on the shipped sample: the models offered
// in its drop-down, the model of the active page printed for C3 alone,
// previewed while "Aperçu" is checked and sent to the printer once it is not;
// the project's print settings and modified flag as they were.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_sheet_print_menu.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_screen_pages.h"
#include "globalcalc/calc_global.h"
#include "platform/settings/settings_store.h"
#include "print/framework/printer_out.h"
#include "services/fatal_quit.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace fer::test {
namespace {

struct SheetPrintButton : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        InstallSheetFolioFactory();
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
        doc->FParamImp.LangueImp = 1036;
        doc->FParamImp.NumeroPlan.setText(QStringLiteral("PLAN-7"));
        doc->SetAffModified(false);
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
        no = doc->Circuits().NoItem(QStringLiteral("C3"));
        ASSERT_GT(no, 0);
        // "Aperçu" is a stored option of the sheet: each test starts from its default.
        StorePreview(true);
    }
    static void StorePreview(bool checked)
    {
        const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
        platform::TSettingsStore store(storage.Root, storage.Path + QStringLiteral("\\Options\\"));
        store.AddBool(QStringLiteral("Apercu1"), true, [](bool&) {}, [checked] { return checked; });
        store.SaveValues();
    }
    static bool StoredPreview()
    {
        const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
        platform::TSettingsStore store(storage.Root, storage.Path + QStringLiteral("\\Options\\"));
        bool stored = true;
        store.AddBool(QStringLiteral("Apercu1"), true, [&stored](bool& v) { stored = v; });
        store.RestoreValues();
        return stored;
    }
    // Each page's model the circuit sheets' own ("Fiches circuits").
    static TCircuitPrintModels SheetModels()
    {
        TModeleDoc sheet;
        sheet.IdxModel = 23;
        sheet.ModelType = 8;
        sheet.TitreDocument = QStringLiteral("Fiches circuits");
        return {sheet, sheet, sheet, sheet, sheet, sheet};
    }
    TRecCir c3{};
    int no = 0;
};

TEST_F(SheetPrintButton, PrintsTheActivePagesModelForTheCircuitAndListsTheModelsOffered)
{
    TCircuitPrintModels models = SheetModels();
    models.Conformite.IdxModel = 30;
    models.Conformite.ModelType = 22;
    models.Conformite.TitreDocument = QStringLiteral("Conformité");
    models.Selectivite.IdxModel = -1;
    models.CourbeI2t.IdxModel = -1;
    struct Printed {
        QString title;
        bool preview;
        int pages;
    };
    QVector<Printed> printed;
    {
        TCirForm form(*doc, nullptr);
        form.FirstInit(c3, no, false);
        TSheetPrintMenu& menu = form.PrintMenu();
        menu.Models = [&]() -> const TCircuitPrintModels& { return models; };
        menu.Run = [&](TPrinterOut& folio, bool preview) {
            folio.GetPageCount();
            printed.append({folio.Title, preview, folio.PageCount});
        };
        form.show();
        QStringList items;
        for (QAction* a : menu.pmPrint->actions())
            if (!a->isSeparator())
                items << a->text();
        EXPECT_EQ(items, (QStringList{QStringLiteral("Aperçu"), QStringLiteral("Fiches circuits"),
                                      QStringLiteral("Conformité")}))
            << "no missing model, no arc-flash item while the study is not active";
        ASSERT_TRUE(menu.btnPrint->defaultAction());
        EXPECT_EQ(menu.btnPrint->defaultAction()->text(), QStringLiteral("Imprimer la fiche"));
        menu.btnPrint->defaultAction()->trigger();
        form.SetActivePage(QStringLiteral("TSConformite"));
        menu.Apercu1->trigger(); // unchecked: to the printer
        menu.btnPrint->defaultAction()->trigger();
        form.reject();
    }
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].title, QStringLiteral("Fiches circuits"));
    EXPECT_TRUE(printed[0].preview);
    EXPECT_EQ(printed[0].pages, 1) << "one folio of C3";
    EXPECT_EQ(printed[1].title, QStringLiteral("Conformité"));
    EXPECT_FALSE(printed[1].preview);
    EXPECT_EQ(doc->FParamImp.LangueImp, 1036);
    EXPECT_EQ(doc->FParamImp.NumeroPlan.text(), QStringLiteral("PLAN-7"));
    EXPECT_FALSE(doc->AffModified());
}

TEST_F(SheetPrintButton, ItsHintNamesTheSheetOfThePageShown)
{
    struct Case {
        const char* page;
        const char* hint;
    };
    const Case cases[] = {
        {"TSCircuit", "Impression de la fiche de calcul"},
        {"TSConformite", "Impression de la fiche de conformité du circuit"},
        {"TSCourbe", "Impression de la fiche de association câble protection"},
        {"TSSelectivite", "Impression de la fiche de sélectivité par courbes"},
        {"TSDonneeSup", "Impression de la fiche de calcul"},
        {"", "Impression de la fiche de calcul"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(TSheetPrintMenu::HintForPage(QLatin1String(k.page)), QString::fromUtf8(k.hint)) << k.page;
    // On the sheet: the hint follows the page shown, and comes back.
    TCirForm form(*doc, nullptr);
    form.FirstInit(c3, no, false);
    QToolButton* button = form.PrintMenu().btnPrint;
    EXPECT_EQ(button->toolTip(), QStringLiteral("Impression de la fiche de calcul"));
    form.SetActivePage(QStringLiteral("TSConformite"));
    ASSERT_EQ(form.ActivePage(), QStringLiteral("TSConformite"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Impression de la fiche de conformité du circuit"));
    form.SetActivePage(QStringLiteral("TSDonneeSup"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Impression de la fiche de calcul"));
    form.reject();
}

TEST_F(SheetPrintButton, OnTheDownstreamPageTheSheetTakesThatPagesEditsBeforePrinting)
{
    // C5 feeds TD1: leaving its downstream page writes the board it feeds into the circuit.
    TRecCir c5{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C5"), c5));
    ASSERT_EQ(c5.DataSais.TypRecepteur, 6);
    TCircuitPrintModels models = SheetModels();
    QString printedFeeds;
    int printed = 0;
    {
        TCirForm form(*doc, nullptr);
        form.FirstInit(c5, doc->Circuits().NoItem(QStringLiteral("C5")), false);
        TSheetPrintMenu& menu = form.PrintMenu();
        menu.Models = [&]() -> const TCircuitPrintModels& { return models; };
        menu.Run = [&](TPrinterOut& folio, bool) {
            ++printed;
            if (auto* ecran = qobject_cast<TPrintEcran*>(&folio))
                printedFeeds = ecran->FRecCirForPrint.CtrlX2.RepAval.text();
        };
        form.show();
        form.SetActivePage(QStringLiteral("TSTabAval"));
        // What the page has not handed over yet.
        form.Model().RecCir.CtrlX2.RepAval.setText(QString());
        menu.btnPrint->defaultAction()->trigger();
        // The page is shown again as it was.
        EXPECT_EQ(form.ActivePage(), QStringLiteral("TSTabAval"));
        form.reject();
    }
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(printedFeeds, QStringLiteral("TD1"));
    EXPECT_FALSE(doc->AffModified());
}

// "Aperçu" unticked and a print to the printer: the next sheet shows it
// unticked and prints to the printer too, and the setting is in the stored
// options the next start reads; ticked again, it is kept so as well.
TEST_F(SheetPrintButton, ThePreviewChoiceIsKeptForTheNextSheetAndTheNextStart)
{
    TCircuitPrintModels models = SheetModels();
    // One sheet: its menu's "Aperçu" as shown, `choice` made, then a print.
    const auto oneSheet = [&](bool choice, bool accept) {
        std::vector<bool> printed;
        bool shown = false;
        {
            TCirForm form(*doc, nullptr);
            form.FirstInit(c3, no, false);
            TSheetPrintMenu& menu = form.PrintMenu();
            menu.Models = [&]() -> const TCircuitPrintModels& { return models; };
            menu.Run = [&](TPrinterOut&, bool preview) { printed.push_back(preview); };
            form.show();
            shown = menu.Apercu1->isChecked();
            if (menu.Apercu1->isChecked() != choice)
                menu.Apercu1->trigger();
            menu.btnPrint->defaultAction()->trigger();
            if (accept)
                form.accept();
            else
                form.reject();
        }
        EXPECT_EQ(printed, std::vector<bool>{choice});
        return shown;
    };
    const struct {
        const char* what;
        bool choice, accept;
    } steps[] = {{"unticked, the sheet cancelled", false, false},
                 {"left unticked, the sheet accepted", false, true},
                 {"ticked again", true, false}};
    bool expected = true;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(oneSheet(step.choice, step.accept), expected) << "as the last sheet left it";
        EXPECT_EQ(StoredPreview(), step.choice) << "what the next start reads";
        expected = step.choice;
    }
    EXPECT_TRUE(StoredPreview());
}

} // namespace
} // namespace fer::test

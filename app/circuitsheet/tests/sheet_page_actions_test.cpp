// The circuit sheet's "Onglets" commands, as a user reaches them through the
// sheet's pop-up menu on the calculated sample: a page unchecked leaves the
// navigation tree (the sheet moving off it when it was shown), stays hidden
// on the next sheet opened, and comes back when checked again.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_page_actions.h"
#include "circuitsheet/sheet_popup_menu.h"
#include "circuit_records.h"
#include "services/main_window_services.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace fer::test {
namespace {

struct SheetPageActions : SheetOnSample {
    void TearDown() override
    {
        // The checks are the sheet's stored options: every page offered again.
        if (doc) {
            TCirForm form(*doc, nullptr);
            for (int i = 0; i < kSheetPageCount; ++i)
                form.PageActions().Action(static_cast<TSheetPage>(i))->setChecked(true);
            form.PageActions().Save();
        }
        SheetOnSample::TearDown();
    }
    // The sheet on circuit `mark`.
    std::unique_ptr<TCirForm> Sheet(const char* mark)
    {
        const int n = doc->Circuits().IndexOf(QLatin1String(mark));
        EXPECT_GT(n, 0);
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(n, rec));
        auto form = std::make_unique<TCirForm>(*doc, nullptr);
        form->FirstInit(rec, n, false);
        return form;
    }
    static QMenu* Onglets(TCirForm& f)
    {
        auto* popup = f.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        if (!popup)
            return nullptr;
        for (QAction* a : popup->actions())
            if (a->menu() && a->menu()->objectName() == QLatin1String("Onglets1"))
                return a->menu();
        return nullptr;
    }
    static QAction* Command(QMenu& onglets, const char* name)
    {
        for (QAction* a : onglets.actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        return nullptr;
    }
    static bool Offered(TCirForm& f, const char* page)
    {
        QWidget* w = f.PCCircuit->findChild<QWidget*>(QLatin1String(page));
        const QTreeWidgetItem* node = w ? f.ItemsPanel->topLevelItem(f.PCCircuit->indexOf(w)) : nullptr;
        return node && !node->isHidden();
    }
};

TEST_F(SheetPageActions, TheMenuOffersSixPageCommandsAllChecked)
{
    auto form = Sheet("C5");
    QMenu* onglets = Onglets(*form);
    ASSERT_NE(onglets, nullptr);
    QStringList captions;
    for (QAction* a : onglets->actions()) {
        captions << a->text();
        EXPECT_TRUE(a->isCheckable() && a->isChecked()) << a->text().toStdString();
    }
    EXPECT_EQ(captions, QStringList({"Distribution amont", "Résultats complémentaires", "Conformité", "Textes",
                                     "Coordination Câble/Protection", "Distribution aval"}));
    for (const char* page : {"TSTabAmont", "TSResultSup", "TSConformite", "TSTextes", "TSCourbe", "TSTabAval"})
        EXPECT_TRUE(Offered(*form, page)) << page;
}

TEST_F(SheetPageActions, AnUncheckedPageLeavesTheTreeMovesTheSheetOffItAndStaysHiddenOnTheNextSheet)
{
    {
        auto form = Sheet("C5");
        QMenu* onglets = Onglets(*form);
        ASSERT_NE(onglets, nullptr);
        form->SetActivePage(QStringLiteral("TSTabAmont"));
        ASSERT_EQ(form->ActivePage(), QStringLiteral("TSTabAmont"));
        QAction* amont = Command(*onglets, "ActAmontVisible");
        QAction* textes = Command(*onglets, "ActTextesVisibles");
        ASSERT_TRUE(amont && textes);
        amont->trigger();
        EXPECT_FALSE(amont->isChecked());
        EXPECT_FALSE(Offered(*form, "TSTabAmont"));
        EXPECT_EQ(form->ActivePage(), QStringLiteral("TSCircuit"));
        // A page that is not shown just leaves the tree.
        form->SetActivePage(QStringLiteral("TSResultSup"));
        textes->trigger();
        EXPECT_FALSE(Offered(*form, "TSTextes"));
        EXPECT_EQ(form->ActivePage(), QStringLiteral("TSResultSup"));
        EXPECT_TRUE(Offered(*form, "TSTabAval"));
        form->done(QDialog::Rejected);
    }
    auto next = Sheet("C4");
    QMenu* onglets = Onglets(*next);
    ASSERT_NE(onglets, nullptr);
    EXPECT_FALSE(Command(*onglets, "ActAmontVisible")->isChecked());
    EXPECT_FALSE(Offered(*next, "TSTabAmont"));
    EXPECT_FALSE(Offered(*next, "TSTextes"));
    EXPECT_TRUE(Offered(*next, "TSResultSup"));
    Command(*onglets, "ActAmontVisible")->trigger();
    EXPECT_TRUE(Offered(*next, "TSTabAmont"));
}

// "Distribution aval" checked shows the downstream page only for a circuit that
// feeds a distribution; unchecked it hides it there too.
TEST_F(SheetPageActions, TheDownstreamPageFollowsItsCommandOnlyWhereTheCircuitFeedsADistribution)
{
    auto feeder = Sheet("C5");
    QMenu* onglets = Onglets(*feeder);
    ASSERT_NE(onglets, nullptr);
    ASSERT_TRUE(Offered(*feeder, "TSTabAval"));
    feeder->SetActivePage(QStringLiteral("TSTabAval"));
    Command(*onglets, "ActAvalVisible")->trigger();
    EXPECT_FALSE(Offered(*feeder, "TSTabAval"));
    EXPECT_EQ(feeder->ActivePage(), QStringLiteral("TSCircuit"));
    Command(*onglets, "ActAvalVisible")->trigger();
    EXPECT_TRUE(Offered(*feeder, "TSTabAval"));
    feeder->done(QDialog::Rejected);

    auto receiver = Sheet("C4");
    EXPECT_TRUE(Command(*Onglets(*receiver), "ActAvalVisible")->isChecked());
    EXPECT_FALSE(Offered(*receiver, "TSTabAval"));
}

// The main window's settings of the curves as the sheet reads them when it
// restores its options.
struct CurveSettings : TMainWindowServices {
    bool selectivite = true, coordination = true;
    bool SelectiviteVisible() const override { return selectivite; }
    bool CoordinationVisible() const override { return coordination; }
};

// The curves button and the pop-up's "Courbes de sélectivité" show only with
// the main window's selectivity curves, the selectivity page never (its curves
// are the curves panel's); the coordination page and its command only with
// the main window's coordination curves.
TEST_F(SheetPageActions, TheCurvePagesFollowTheMainWindowsCurveSettings)
{
    struct Case {
        bool selectivite, coordination;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "selectivity " << c.selectivite << ", coordination " << c.coordination);
        CurveSettings settings;
        settings.selectivite = c.selectivite;
        settings.coordination = c.coordination;
        TMainWindowServicesScope scope(&settings);
        auto form = Sheet("C5");
        EXPECT_FALSE(Offered(*form, "TSSelectivite"));
        EXPECT_FALSE(form->PageActions().Checked(TSheetPage::Selectivite));
        EXPECT_EQ(Offered(*form, "TSCourbe"), c.coordination);
        QMenu* onglets = Onglets(*form);
        ASSERT_NE(onglets, nullptr);
        QAction* coordination = Command(*onglets, "ActCoordinationVisible");
        ASSERT_NE(coordination, nullptr);
        EXPECT_EQ(coordination->isVisible(), c.coordination);
        auto* curves = form->findChild<QToolButton*>(QStringLiteral("CrbSelectiviteBtn"));
        ASSERT_NE(curves, nullptr);
        EXPECT_EQ(curves->isVisibleTo(form.get()), c.selectivite);
        EXPECT_EQ(curves->isEnabled(), c.selectivite);
        auto* popup = dynamic_cast<TSheetPopupMenu*>(form->findChild<QObject*>(QStringLiteral("PopupMenu1Handlers")));
        ASSERT_NE(popup, nullptr);
        popup->PopupMenu1Popup();
        EXPECT_EQ(popup->CourbesSelectivite1->isVisible(), c.selectivite);
        EXPECT_FALSE(popup->CourbesSelectivite1->isChecked()) << "no curves window shows";
        // A hidden page is never the one the sheet goes to.
        form->SetActivePage(QStringLiteral("TSCourbe"));
        EXPECT_EQ(form->ActivePage(), c.coordination ? QStringLiteral("TSCourbe") : QStringLiteral("TSCircuit"));
        form->done(QDialog::Rejected);
    }
}

// The page "Sélectivité par courbes" never shows once the sheet's options are
// restored, whatever the stored checks, on any circuit's sheet, and the sheet
// never goes to it; the curves button is offered.
TEST_F(SheetPageActions, TheSelectivityPageNeverShowsAfterTheOptionsAreRestored)
{
    CurveSettings settings;
    TMainWindowServicesScope scope(&settings);
    {
        // Every check stored on, the selectivity page's too.
        TCirForm form(*doc, nullptr);
        for (int i = 0; i < kSheetPageCount; ++i)
            form.PageActions().Action(static_cast<TSheetPage>(i))->setChecked(true);
        form.PageActions().Save();
    }
    for (const char* mark : {"C5", "C4", "C3"}) {
        SCOPED_TRACE(mark);
        auto form = Sheet(mark);
        EXPECT_FALSE(form->PageActions().Checked(TSheetPage::Selectivite));
        EXPECT_FALSE(form->PageActions().Allowed(TSheetPage::Selectivite, 1));
        EXPECT_FALSE(Offered(*form, "TSSelectivite"));
        form->SetActivePage(QStringLiteral("TSSelectivite"));
        EXPECT_EQ(form->ActivePage(), QStringLiteral("TSCircuit"));
        // A page command toggled shows the pages again: not that one.
        QAction* textes = Command(*Onglets(*form), "ActTextesVisibles");
        ASSERT_NE(textes, nullptr);
        textes->trigger();
        textes->trigger();
        EXPECT_FALSE(Offered(*form, "TSSelectivite"));
        // The curves themselves are offered.
        auto* curves = form->findChild<QToolButton*>(QStringLiteral("CrbSelectiviteBtn"));
        ASSERT_NE(curves, nullptr);
        EXPECT_TRUE(curves->isVisibleTo(form.get()));
        form->done(QDialog::Rejected);
    }
}

// A busbar circuit (receiver kind 10) has no coordination page, nor its
// command; the next circuit of another kind has both again.
TEST_F(SheetPageActions, ABusbarCircuitHasNoCoordinationPage)
{
    test_support::AddBusbarCircuit(*doc);
    auto busbar = Sheet("CJ1");
    EXPECT_FALSE(Offered(*busbar, "TSCourbe"));
    EXPECT_FALSE(Offered(*busbar, "TSSelectivite"));
    QMenu* onglets = Onglets(*busbar);
    ASSERT_NE(onglets, nullptr);
    EXPECT_FALSE(Command(*onglets, "ActCoordinationVisible")->isVisible());
    EXPECT_TRUE(Command(*onglets, "ActCoordinationVisible")->isChecked()) << "the stored check is kept";
    busbar->done(QDialog::Rejected);
    auto feeder = Sheet("C5");
    EXPECT_TRUE(Offered(*feeder, "TSCourbe"));
    EXPECT_TRUE(Command(*Onglets(*feeder), "ActCoordinationVisible")->isVisible());
}

} // namespace
} // namespace fer::test

// "Préférences..." from the main window: on a copy of the sample a new
// circuit prefix names the next new circuit, is one undo step and stays once
// the project is saved and opened again; without a project the defaults of
// the settings file take the preferences.
#include "document/settings_file.h"
#include "circuits/list_circuits.h"
#include "circuits/row_glyphs.h"
#include "controls/fspread8.h"
#include "platform/spread/spread_view.h"
#include "document/afr_list_items.h"
#include "mainwindow/main_window.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/new_circuit_form.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "records/fixed_part.h"
#include "sample_projects_fixture.h"
#include "settings/prefs_form.h"
#include "settings/prefs_form_model.h"
#include "studies/routes/forms/cheminements.h"
#include "route_records.h"
#include "studies/routes/forms/route_diagram_view.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "projectwindow/work_views.h"
#include "platform/testing/event_counter.h"

#include <QAction>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace fer;

namespace {

// Runs the main window's commands with the preferences dialog handed to a callback instead of a
// user, then checks what reached the project, its views or the settings file. ExecPrefsDialog is a
// shared hook whose return value stands for OK (true) or cancel (false). SetUp installs one that
// types `prefix` and counts the openings, several tests replace it to reach other fields, and
// TearDown clears it. Tests that go through several cases on new windows drop `window` at the end
// of each pass.
class PrefsCommand : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // Message boxes get a default answer, so no question can hold up the run.
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) { return platform::DialogAnswer{}; });
        ExecPrefsDialog = [this](QDialog& d) {
            ++opened;
            EXPECT_EQ(d.objectName(), "PrefsForm");
            auto* edit = d.findChild<QLineEdit*>(QStringLiteral("PrefixCirs"));
            EXPECT_NE(edit, nullptr);
            // An empty `prefix` leaves the field as the dialog filled it. Otherwise the old text
            // is selected first, so that typing replaces it: "k" typed after a stored "C" would
            // give "Ck".
            if (edit && !prefix.isEmpty()) {
                edit->selectAll();
                QTest::keyClicks(edit, prefix);
            }
            return true;
        };
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must not outlive it.
        ExecPrefsDialog = nullptr;
        SampleProjectsFixture::TearDown();
    }
    static TProjectWindow* FrameOf(TMDIChild* child)
    {
        // Climbs the parents, starting with the child itself, and gives null when no project
        // window is above it.
        for (QObject* o = child; o; o = o->parent())
            if (auto* frame = qobject_cast<TProjectWindow*>(o))
                return frame;
        return nullptr;
    }
    static QStringList CircuitsOf(TMDIChild& c, const QString& board)
    {
        // Keeps the order of the project's list, which counts from 1. Board names are compared
        // with SameRef and not byte for byte.
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            if (SameRef(c.Circuits().GetIdx(i)->Cir.TabAmont.text(), board))
                out << c.Circuits().GetIdx(i)->Repere.text();
        return out;
    }
    // "Nouveau circuit" on TGBT; the mark of the circuit it added.
    QString NewCircuitOnTgbt(TMainFerlan5& w, TMDIChild* child)
    {
        TProjectWindow* frame = FrameOf(child);
        EXPECT_NE(frame, nullptr);
        if (!frame)
            return {};
        QTreeWidget* tree = frame->DistributionTree();
        // The search goes down the whole tree, since boards can be nested. If TGBT is not found,
        // value(0) is null and no item is current.
        tree->setCurrentItem(tree->findItems("TGBT", Qt::MatchFixedString | Qt::MatchRecursive).value(0));
        // The new mark is found by difference. If the board had C1 and C2 and now has C1, C2 and
        // C8, removing the first two leaves C8.
        const QStringList before = CircuitsOf(*child, "TGBT");
        frame->EditingBar()->StyleSelector()->setCurrentText(QStringLiteral("Tableau"));
        // The dialog "Nouveau circuit" confirmed as it opens: the references the project names.
        SetNewCirFormHook([](TNewCirForm& form) {
            form.BtnOK->click();
            // Reports whether the click really accepted the form, so a form that refuses its
            // proposed values is not taken as confirmed.
            return form.result() == QDialog::Accepted;
        });
        w.RunCommand(QStringLiteral("ActCirNew"), nullptr);
        // Removed at once, so the automatic confirmation serves this one command.
        SetNewCirFormHook({});
        QStringList added = CircuitsOf(*child, "TGBT");
        for (const QString& mark : before)
            added.removeAll(mark);
        // An empty string when no circuit was added, which then fails the caller's comparison.
        return added.value(0);
    }
    QString prefix;
    int opened = 0;
};

} // namespace

TEST_F(PrefsCommand, ACircuitPrefixNamesTheNextNewCircuitAndStaysOnceSaved)
{
    struct Case {
        const char* prefix;
        const char* firstNew;
        const char* afterReopening;
    };
    // "C" carries on the sample's numbering, so C8 comes first and C9 after reopening. "k" is a
    // new prefix, stored in upper case, and starts at K1.
    for (const Case& c : {Case{"C", "C8", "C9"}, Case{"k", "K1", "K2"}}) {
        TMainFerlan5& w = shown();
        const QString path = sampleCopy(QStringLiteral("prefs.afr"));
        TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
        prefix = QString::fromUtf8(c.prefix);
        w.RunCommand(QStringLiteral("ActOutilPrefs"), nullptr);
        EXPECT_EQ(opened, 1);
        // Back to zero so that the next pass can again expect exactly one opening.
        opened = 0;
        EXPECT_EQ(child->FOptGen.OptPrefix.PrefixBase.PrefixCirs.text(), QString::fromUtf8(c.prefix).toUpper());
        // "C" is the prefix the sample's circuits already use, so only the other case is expected
        // to leave an undo step.
        if (QString::fromUtf8(c.prefix) != "C") {
            EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Préférences utilisateur");
        }
        EXPECT_EQ(NewCircuitOnTgbt(w, child), c.firstNew);

        // Marked modified before the save and unmarked after it, so that the file is written and
        // closing has nothing left to ask.
        child->SetAffModified(true);
        w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
        child->SetAffModified(false);
        // The document has to be closed first, so that opening the path again reads the file and
        // not the project in memory.
        ASSERT_TRUE(w.SubWindowOf(child)->close());
        QCoreApplication::processEvents();
        TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
        ASSERT_NE(again, nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(again->FOptGen.OptPrefix.PrefixBase.PrefixCirs.text(), QString::fromUtf8(c.prefix).toUpper());
        // The number goes on from the circuit added before the save, which shows that the circuit
        // was stored as well as the prefix.
        EXPECT_EQ(NewCircuitOnTgbt(w, again), c.afterReopening);
        // The next pass starts from a new main window, with nothing of this project left open.
        window.reset();
    }
}

TEST_F(PrefsCommand, WithoutAProjectTheDefaultsOfTheSettingsFileTakeThePreferences)
{
    TMainFerlan5& w = shown();
    prefix = QStringLiteral("Z");
    w.RunCommand(QStringLiteral("ActOutilPrefs"), nullptr);
    EXPECT_EQ(opened, 1);
    // Reads the file through a separate object, so the check sees what was stored and not what the
    // window remembers.
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TPreferencesAfr stored{};
    // Copies the bytes at the preferences' offset straight into the structure, so its size and
    // layout must be those the program writes.
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof stored), &stored));
    EXPECT_EQ(stored.OptPrefix.PrefixBase.PrefixCirs.text(), "Z");
}

TEST_F(PrefsCommand, TheGridCommandsInvertTheProjectsLookAndShowIt)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("grid.afr"));
    ASSERT_NE(child, nullptr);
    // Pairs a command with a reader of the option it inverts. A new grid command needs only one
    // more entry in the table.
    struct Case {
        const char* command;
        std::function<bool(const TMDIChild&)> flag;
    };
    const Case cases[] = {
        {"ActGridSRapideGrille", [](const TMDIChild& c) { return bool(c.FOptGen.OptGrids.ShowGrid); }},
        {"ActGridSRapideRowHeader", [](const TMDIChild& c) { return bool(c.FOptGen.OptGrids.ShowRowsHeader); }},
    };
    for (const Case& c : cases) {
        // The starting value is read and not assumed. If it is true, the first run must give
        // false, with the action unchecked, and the second true again.
        const bool before = c.flag(*child);
        w.RunCommand(QLatin1String(c.command), nullptr);
        EXPECT_EQ(c.flag(*child), !before) << c.command;
        ASSERT_NE(w.Command(QLatin1String(c.command)), nullptr);
        EXPECT_EQ(w.Command(QLatin1String(c.command))->isChecked(), !before) << c.command;
        w.RunCommand(QLatin1String(c.command), nullptr);
        EXPECT_EQ(c.flag(*child), before) << c.command;
    }
}

// The preferences' OK gives the sheet the project's stored look: on the
// sample the sheet keeps its row headers, with the circuits' status glyphs,
// and its grid lines as they were, whether the window style changed or
// nothing did.
TEST_F(PrefsCommand, TheSheetKeepsItsRowHeadersAndGridLinesAfterTheDialogsOk)
{
    // The empty name stands for an OK that changes nothing, the other for a change of window
    // style.
    for (const char* style : {"", "Windows10 Dark"}) {
        TMainFerlan5& w = shown();
        TMDIChild* child = openedCopy(QStringLiteral("look.afr"));
        ASSERT_NE(child, nullptr);
        w.ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
        ASSERT_EQ(child->ShowGrid(), TShowVision::tvTableur);
        auto* grid = dynamic_cast<TCustomFSpread8*>(child->Views.FontGrid(TShowVision::tvTableur));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->View(), nullptr);
        QHeaderView* rows = grid->View()->verticalHeader();
        // isVisibleTo tells whether the header would show with its view, so the answer does not
        // depend on the window being on screen.
        ASSERT_TRUE(rows->isVisibleTo(grid->View())) << style;
        // Kept as found, because the test asks that the grid lines stay the same and not that they
        // be on.
        const bool lines = grid->GetBool(9);
        ExecPrefsDialog = [style](QDialog& d) {
            auto* box = d.findChild<QComboBox*>(QStringLiteral("cxSysStyleNames"));
            EXPECT_NE(box, nullptr);
            // With an empty style the box is left alone and the dialog is confirmed untouched.
            if (box && *style)
                box->setCurrentIndex(box->findText(QString::fromUtf8(style)));
            return true;
        };
        w.RunCommand(QStringLiteral("ActOutilPrefs"), nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(rows->isVisibleTo(grid->View())) << style;
        EXPECT_TRUE(child->FOptGen.OptGrids.ShowRowsHeader) << style;
        // The glyphs are a child of the header's viewport, so they are looked for there and
        // checked apart from the header itself.
        auto* glyphs = rows->viewport()->findChild<TRowGlyphs*>();
        ASSERT_NE(glyphs, nullptr) << style;
        EXPECT_TRUE(glyphs->isVisibleTo(grid->View())) << style;
        EXPECT_EQ(grid->GetBool(9), lines) << style;
        // The light style back for what follows.
        w.ChangeActiveSystemStyle(QStringLiteral("Windows"));
        w.ApplyStyleToPanes();
        // The changes are given up, so dropping the window has no unsaved project to ask about.
        child->SetAffModified(false);
        window.reset();
    }
}

// The general diagram's configuration opens the preferences on its page
// alone; the preferences command afterwards shows the list of pages again.
TEST_F(PrefsCommand, TheGeneralDiagramsConfigurationOpensItsPageWithoutTheListOfPages)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("ugencfg.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    std::vector<bool> listShown;
    ExecPrefsDialog = [&listShown](QDialog& d) {
        auto* pages = d.findChild<QListWidget*>(QStringLiteral("ItemsPanel"));
        EXPECT_NE(pages, nullptr);
        // isHidden reports an explicit hide, which can be told even if the dialog is not on
        // screen. A missing list counts as not shown.
        listShown.push_back(pages && !pages->isHidden());
        // Cancelled, so the second command meets the same preferences as the first.
        return false;
    };
    w.RunCommand(QStringLiteral("ActUGenCfg"), nullptr);
    w.RunCommand(QStringLiteral("ActOutilPrefs"), nullptr);
    // The order matters: the list must be hidden for the diagram's page and then come back, so the
    // single-page mode does not stick to the next opening.
    EXPECT_EQ(listShown, (std::vector<bool>{false, true}));
}

// The route commands: the configuration opens the preferences on the
// "Cheminements" page alone; the calculation runs only while something waits
// to be computed and leaves nothing pending.
TEST_F(PrefsCommand, TheRouteCommandsOpenTheirPageAndComputeWhatWaits)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("chemcfg.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // The routes' view is brought up first, because the test then works on the view object of that
    // page.
    w.RunCommand(QStringLiteral("ActDispChemins"), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvChemins);
    auto* routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins));
    ASSERT_NE(routes, nullptr);
    std::vector<QString> pages;
    ExecPrefsDialog = [&pages](QDialog& d) {
        auto* form = dynamic_cast<TPrefsForm*>(&d);
        EXPECT_NE(form, nullptr);
        auto* list = d.findChild<QListWidget*>(QStringLiteral("ItemsPanel"));
        EXPECT_TRUE(list && list->isHidden());
        // Turns the page's index into its caption. A dialog of another type gives an empty string,
        // which fails the comparison below.
        pages.push_back(form ? PrefsPageCaptions().value(form->ActivePage()) : QString());
        return false;
    };
    QAction* calcul = w.Command(QStringLiteral("ActChemCalcul"));
    ASSERT_NE(calcul, nullptr);
    w.RunCommand(QStringLiteral("ActChemCgf"), nullptr);
    EXPECT_EQ(pages, (std::vector<QString>{QStringLiteral("Cheminements")}));

    // Puts the view by hand in the state where a computation waits, without having to edit a
    // route.
    routes->FRecalcArbre = true;
    // The command's enabled state is checked only after the menus are updated, here and again
    // after the calculation.
    w.UpdateMenuItems();
    EXPECT_TRUE(calcul->isEnabled());
    w.RunCommand(QStringLiteral("ActChemCalcul"), nullptr);
    // After the run nothing may wait and nothing may still be going on. Either one left set would
    // mean an unfinished calculation.
    EXPECT_FALSE(routes->RecalcPending());
    EXPECT_FALSE(routes->InProgress);
    w.UpdateMenuItems();
    EXPECT_FALSE(calcul->isEnabled());
}

namespace {

// Collects the strings of the page's Unicode text records in drawing order, so a test can tell
// what the diagram says without comparing pixels.
QStringList DiagramTexts(TRouteDiagramView& view)
{
    QStringList texts;
    for (const platform::TMetaRecord& r : view.Page().Records())
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    return texts;
}

} // namespace

// The routes' configuration confirmed: the network diagram shown takes the
// options at once ("Avec lieux" cleared: the points lose their names).
TEST_F(PrefsCommand, TheRoutesDiagramTakesTheOptionsOfTheConfiguration)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("chemlieux.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // Two routes in a row, 0 to A and A to B. B is the end point whose name the test looks for in
    // the drawing.
    test_support::AddRoutes(*child, {{"0", "A", 20, 0, 0, 20, 0, 0, 0}, {"A", "B", 0, 60, 0, 20, 60, 0, 1}});
    // A fatal failure inside the helper ends only the helper, so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    // The options are copied, changed and handed back whole through SetOptCalc. Both are set on,
    // so that clearing "Avec lieux" later makes a visible difference.
    TOptCalcul opt = child->FOptCalc;
    opt.OptChemin.AvecLieux = true;
    opt.OptChemin.VueComplete = true;
    child->SetOptCalc(opt);
    w.RunCommand(QStringLiteral("ActDispChemins"), nullptr);
    QCoreApplication::processEvents();
    auto* routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins));
    ASSERT_NE(routes, nullptr);
    routes->ShowPage(TCheminements::pgGraphe);
    auto* view = routes->TSGraphe->findChild<TRouteDiagramView*>(QStringLiteral("PageSchema"));
    ASSERT_NE(view, nullptr);
    // B must be drawn before the dialog, or its absence afterwards would prove nothing.
    ASSERT_TRUE(DiagramTexts(*view).contains(QStringLiteral("B"))) << DiagramTexts(*view).join(',').toStdString();
    QWidget* area = view->findChild<QWidget*>(QStringLiteral("PaintBox1"));
    ASSERT_NE(area, nullptr);
    // Lets the paints already waiting go by before the counter is installed, so that those counted
    // come after this point.
    QCoreApplication::processEvents();
    platform::test_support::EventCounter paints(QEvent::Paint);
    area->installEventFilter(&paints);
    // Clears the one option and answers OK. The rest of the configuration stays as the dialog
    // loaded it.
    ExecPrefsDialog = [](QDialog& d) {
        auto* names = d.findChild<QCheckBox*>(QStringLiteral("AvecLieux"));
        EXPECT_NE(names, nullptr);
        if (names)
            names->setChecked(false);
        return true;
    };
    w.RunCommand(QStringLiteral("ActChemCgf"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(child->FOptCalc.OptChemin.AvecLieux);
    EXPECT_GT(paints.count, 0) << "the diagram shown is drawn again";
    area->removeEventFilter(&paints);
    // The page's records are read again, which shows that the drawing itself was rebuilt: a
    // repaint of the old page would satisfy the counter but still name B.
    EXPECT_FALSE(DiagramTexts(*view).contains(QStringLiteral("B"))) << DiagramTexts(*view).join(',').toStdString();
    child->SetAffModified(false);
}

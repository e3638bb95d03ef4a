// The search panel walked on the sample as a user would: a designation, then
// a length comparison, each listed under "Résultats de la recherche"; a row's
// "Editer..." opens its circuit's sheet.
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "document/record_store.h"
#include "records/rec_indice.h"
#include "controls/fspread8.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/search_panel.h"
#include "projectwindow/search_row_commands.h"
#include "helpers/rec_array.h"
#include "services/main_window_services.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct SearchPanelWalk : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TSearchPanel* panel = nullptr;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        w->resize(1400, 900);
        w->show();
        panel = SearchPanelOf(w->Document());
        ASSERT_TRUE(panel);
        ToggleSearchPanel(w->Document());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        TSearchPanel::PickRowMenu = {};
        w.reset();
        ProjectFolderTest::TearDown();
    }
    void Search(const QString& field, const QString& text)
    {
        panel->SearchField()->setCurrentIndex(panel->SearchField()->findData(field));
        panel->FindEdit()->setText(text);
        panel->OkButton()->click();
        QApplication::processEvents();
    }
    QStringList Refs()
    {
        TCustomFSpread8& g = *w->Document().FSprFindCir;
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetData(g.GetColFromID("Repere"), r);
        return out;
    }
};

} // namespace

TEST_F(SearchPanelWalk, ADesignationThenALengthAreListedUnderTheResultsNode)
{
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->FindIn()->currentText(), "Circuits");
    Search("zDesiCir", "pompe");
    EXPECT_EQ(Refs(), QStringList{"C3"});
    QTreeWidgetItem* current = w->DistributionTree()->currentItem();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->text(0), "Résultats de la recherche");
    EXPECT_TRUE(w->Document().FSprFindCir->isVisible());
    // In the place of the views, not a sliver over them.
    EXPECT_GT(w->Document().FSprFindCir->height(), 200);
    Search("Longueur", ">=40");
    EXPECT_EQ(Refs(), (QStringList{"C3", "C5"}));
    // Added to the selection: only what is not listed yet.
    panel->AddBox()->setChecked(true);
    Search("zDesiCir", "*e");
    EXPECT_EQ(Refs().mid(0, 2), (QStringList{"C3", "C5"}));
    EXPECT_EQ(Refs().count("C3"), 1);
    // Nothing found: said in the header.
    panel->AddBox()->setChecked(false);
    Search("zDesiCir", "introuvable");
    EXPECT_TRUE(Refs().isEmpty());
    EXPECT_TRUE(panel->Header()->text().endsWith("<aucun résultat>"));
}

TEST_F(SearchPanelWalk, EditOnARowOpensItsCircuitsSheetAndAnUnreadableNumberIsRefused)
{
    Search("Longueur", ">=40");
    ASSERT_EQ(Refs().size(), 2);
    int opened = 0;
    w->Document().SaisCir = [&opened](int no) {
        opened = no;
        return true;
    };
    TSearchPanel::PickRowMenu = [](const QStringList& entries) {
        EXPECT_TRUE(entries.contains("Editer..."));
        return QStringLiteral("Editer...");
    };
    TCustomFSpread8& g = *w->Document().FSprFindCir;
    ASSERT_TRUE(g.OnRightClick);
    g.OnRightClick(&g, 1, 1, 1, 0, 0);
    EXPECT_EQ(opened, w->Document().Circuits().NoItem("C3"));
    EXPECT_EQ(w->Document().FCurDistrib.FName, "TGBT");
    // "<" alone is no number: said, and the rows stay.
    Search("Longueur", "<");
    EXPECT_EQ(Refs().size(), 2);
    EXPECT_FALSE(shown.isEmpty());
}

TEST_F(SearchPanelWalk, DistributionsAreSearchedInTheirOwnGrid)
{
    panel->FindIn()->setCurrentIndex(1);
    EXPECT_EQ(panel->CurrentGrid(), w->Document().FSprFindDist);
    Search("Repere", "TD");
    TCustomFSpread8& g = *w->Document().FSprFindDist;
    ASSERT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(g.GetData(1, 1), "TD1");
}

TEST_F(SearchPanelWalk, EachContextSearchesItsOwnGrid)
{
    TMDIChild& doc = w->Document();
    TRecordStore store(doc);
    for (const char* name : {"A", "B1", "B2"}) {
        TRecIndice r{};
        r.Data.Indice.setText(QString::fromLatin1(name));
        r.Data.Objet.setText(QStringLiteral("Texte %1").arg(QString::fromLatin1(name)));
        ASSERT_GT(store.AddRecord(doc.Indices(), &r), 0);
    }
    struct Case {
        QString scope;
        TCustomFSpread8* grid;
        bool findIn;
        QString firstField;
    };
    for (const Case& k : {Case{"Indices de révision", doc.FSprFindIndice, false, "Indice"},
                          Case{"Bibliothèque de symboles", doc.FSprFindBiblio, false, QString()},
                          Case{"Etude", doc.FSprFindCir, true, "Repere"}}) {
        panel->SetScope(k.scope, 0);
        EXPECT_EQ(panel->CurrentGrid(), k.grid) << k.scope.toStdString();
        EXPECT_EQ(panel->Header()->text(), "Rechercher dans " + k.scope);
        EXPECT_EQ(panel->FindIn()->isVisible(), k.findIn) << "\"Dans:\" is the study's only";
        EXPECT_EQ(panel->SearchField()->itemData(0).toString(), k.firstField);
    }
    // The study's kind of search: 2 the distributions, 0 keeps "Dans:" as it is.
    panel->SetScope("Etude", 2);
    EXPECT_EQ(panel->CurrentGrid(), doc.FSprFindDist);
    panel->SetScope("Etude", 0);
    EXPECT_EQ(panel->CurrentGrid(), doc.FSprFindDist);
    panel->SetScope("Etude", 1);
    EXPECT_EQ(panel->CurrentGrid(), doc.FSprFindCir);
    // The revision indices: the index grid gets the indices found.
    panel->SetScope("Indices de révision", 0);
    panel->SearchField()->setCurrentIndex(panel->SearchField()->findData("Objet"));
    panel->FindEdit()->setText("*B");
    panel->OkButton()->click();
    TCustomFSpread8& g = *doc.FSprFindIndice;
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetData(g.GetColFromID("Objet"), 1), "Texte B1");
    EXPECT_EQ(g.GetData(g.GetColFromID("Objet"), 2), "Texte B2");
    EXPECT_EQ(w->DistributionTree()->currentItem()->text(0), "Résultats de la recherche");
    EXPECT_TRUE(g.isVisible());
    EXPECT_FALSE(doc.FSprFindCir->isVisible());
    // The results node searches again in the context it was made in.
    EXPECT_FALSE(panel->OldRecherche.isEmpty());
    panel->OldRecherche = QStringLiteral("Indices de révision");
    UpdatePanels(doc, true, 0);
    EXPECT_EQ(panel->Scope(), "Indices de révision");
    // Hidden with its grids.
    UpdatePanels(doc, false, 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(g.isVisible());
    doc.SetAffModified(false);
}

namespace {

// The main window's part of "Imprimer la sélection": the circuits it is handed.
struct PrintedSelection : TMainWindowServices {
    QStringList marks;
    int calls = 0;
    void PrintSelection(TProjectDocument&, const TCirArray& circuits) override
    {
        ++calls;
        marks.clear();
        for (int i = 0; i < circuits.Count(); ++i) {
            marks << circuits.Items(i).as<TRecCir>().DataSais.RepCir.text();
        }
    }
};

} // namespace

// The rows' commands: moved down and up, printed, one taken out, the rest
// emptied once the user agrees; the project keeps every circuit.
TEST_F(SearchPanelWalk, TheResultRowsAreMovedPrintedTakenOutAndEmptiedWithoutTouchingTheProject)
{
    PrintedSelection main;
    TMainWindowServicesScope scope(&main);
    Search("Longueur", ">=40");
    ASSERT_EQ(Refs(), (QStringList{"C3", "C5"}));
    TCustomFSpread8& g = *w->Document().FSprFindCir;
    QStringList offered;
    QString pick;
    TSearchPanel::PickRowMenu = [&](const QStringList& entries) {
        offered = entries;
        return pick;
    };
    const auto rightClick = [&](int row, const char* entry) {
        pick = QString::fromUtf8(entry);
        g.OnRightClick(&g, 1, 1, row, 0, 0);
    };
    // On the first row: no move up; on the last: no move down.
    rightClick(1, "");
    EXPECT_EQ(offered, (QStringList{"Editer...", "Atteindre", "Retirer de la sélection", "Imprimer la sélection",
                                    "Vider la sélection", "Déplacer vers le bas"}));
    rightClick(2, "");
    EXPECT_FALSE(offered.contains("Déplacer vers le bas"));
    EXPECT_TRUE(offered.contains("Déplacer vers le haut"));

    rightClick(1, "Déplacer vers le bas");
    EXPECT_EQ(Refs(), (QStringList{"C5", "C3"}));
    EXPECT_EQ(g.ActiveRow(), 2);
    rightClick(2, "Déplacer vers le haut");
    EXPECT_EQ(Refs(), (QStringList{"C3", "C5"}));

    rightClick(1, "Imprimer la sélection");
    EXPECT_EQ(main.calls, 1);
    EXPECT_EQ(main.marks, (QStringList{"C3", "C5"}));

    const int circuits = w->Document().Circuits().Count();
    g.DeSelectBlock();
    rightClick(1, "Retirer de la sélection");
    EXPECT_EQ(Refs(), QStringList{"C5"});
    EXPECT_EQ(w->Document().Circuits().Count(), circuits);

    // "Vider la sélection" asks first: No keeps the rows, Yes empties the grid.
    shown.clear();
    answer = mrNo;
    rightClick(1, "Vider la sélection");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Supprimer tous les éléments de la sélection ?")) << shown[0].toStdString();
    EXPECT_EQ(Refs(), QStringList{"C5"});
    answer = mrYes;
    rightClick(1, "Vider la sélection");
    EXPECT_TRUE(Refs().isEmpty());
    EXPECT_EQ(w->Document().Circuits().Count(), circuits);
}

// "Atteindre" goes to a found row in the view shown: offered only while the
// project window shows the quick-entry grid or one of the two diagrams, in
// the circuit grid as in the distribution grid; "Editer..." always.
TEST_F(SearchPanelWalk, GoToIsOfferedOnlyFromTheGridAndTheDiagrams)
{
    Search("Longueur", ">=40");
    ASSERT_EQ(Refs().size(), 2);
    TCustomFSpread8& g = *w->Document().FSprFindCir;
    QStringList offered;
    TSearchPanel::PickRowMenu = [&](const QStringList& entries) {
        offered = entries;
        return QString();
    };
    const struct {
        TShowVision view;
        bool goTo;
    } cases[] = {{TShowVision::tvTableur, true},   {TShowVision::tvUnifTab, true},
                 {TShowVision::tvUnifGen, true},   {TShowVision::tvChemins, false},
                 {TShowVision::tvArmoire, false},  {TShowVision::tvNomenclature, false},
                 {TShowVision::tvNone, false}};
    const TShowVision shown = w->Document().ShowGrid();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        w->Document().SetShowGrid(c.view);
        g.OnRightClick(&g, 1, 1, 1, 0, 0);
        EXPECT_TRUE(offered.contains("Editer..."));
        EXPECT_EQ(offered.contains("Atteindre"), c.goTo);
    }
    // Picked where it is not offered, it does nothing.
    w->Document().SetShowGrid(TShowVision::tvChemins);
    const QString before = w->Document().FCurDistrib.FName;
    TSearchPanel::PickRowMenu = [](const QStringList&) { return QStringLiteral("Atteindre"); };
    g.OnRightClick(&g, 1, 1, 1, 0, 0);
    EXPECT_EQ(w->Document().FCurDistrib.FName, before);
    w->Document().SetShowGrid(shown);
}

// The distribution grid's rows offer neither the removal nor the print.
TEST_F(SearchPanelWalk, TheDistributionRowsOfferNeitherRemovalNorPrint)
{
    panel->FindIn()->setCurrentIndex(1);
    Search("Repere", "T");
    TCustomFSpread8& g = *w->Document().FSprFindDist;
    ASSERT_GE(g.MaxRows(), 1);
    QStringList offered;
    TSearchPanel::PickRowMenu = [&](const QStringList& entries) {
        offered = entries;
        return QString();
    };
    g.OnRightClick(&g, 1, 1, 1, 0, 0);
    EXPECT_TRUE(offered.contains("Editer..."));
    EXPECT_FALSE(offered.contains("Retirer de la sélection"));
    EXPECT_FALSE(offered.contains("Imprimer la sélection"));
}

// "Retirer de la sélection" and "Imprimer la sélection" belong to a data row
// of the circuit grid: a click below the data (a row the grid reports past
// its last) offers neither, and picking the print there prints nothing.
TEST_F(SearchPanelWalk, RemovalAndPrintAreOfferedOnADataRowOnly)
{
    PrintedSelection main;
    TMainWindowServicesScope scope(&main);
    Search("Longueur", ">=40");
    TCustomFSpread8& g = *w->Document().FSprFindCir;
    ASSERT_EQ(g.MaxRows(), 2);
    QStringList offered;
    QString pick;
    TSearchPanel::PickRowMenu = [&](const QStringList& entries) {
        offered = entries;
        return pick;
    };
    const struct {
        int row;
        bool data;
    } cases[] = {{1, true}, {2, true}, {3, false}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        g.OnRightClick(&g, 1, 1, c.row, 0, 0);
        EXPECT_EQ(offered.contains("Retirer de la sélection"), c.data);
        EXPECT_EQ(offered.contains("Imprimer la sélection"), c.data);
        EXPECT_EQ(offered.contains("Editer..."), c.data);
        EXPECT_TRUE(offered.contains("Vider la sélection")) << "the grid has rows";
        const TFoundRowCommands commands = FoundRowCommandsOf(g, c.row, true, w->Document().ShowGrid());
        EXPECT_EQ(commands.sup, c.data);
        EXPECT_EQ(commands.print, c.data);
        const TFoundRowCommands distributions = FoundRowCommandsOf(g, c.row, false, w->Document().ShowGrid());
        EXPECT_FALSE(distributions.sup) << "never in the distribution grid";
        EXPECT_FALSE(distributions.print) << "never in the distribution grid";
    }
    pick = QStringLiteral("Imprimer la sélection");
    g.OnRightClick(&g, 1, 1, 3, 0, 0);
    EXPECT_EQ(main.calls, 0);
    g.OnRightClick(&g, 1, 1, 2, 0, 0);
    EXPECT_EQ(main.calls, 1);
    EXPECT_EQ(Refs().size(), 2) << "the grid keeps its rows";
}

// The found numbers read with their fields' decimals and the window's
// separator (the design current with 1, the coefficient of simultaneity with
// 2), the cells keeping the numbers; a French comparison finds the same rows.
TEST_F(SearchPanelWalk, TheFoundNumbersReadWithTheirDecimalsAndTheWindowsSeparator)
{
    struct Case {
        QLocale locale;
        const char* ref;
        const char* ib;
        const char* kSimult;
    } cases[] = {
        {QLocale(QLocale::French, QLocale::France), "C1", "11,2", "1,00"},
        {QLocale(QLocale::French, QLocale::France), "C4", "61,1", "1,00"},
        {QLocale::c(), "C1", "11.2", "1.00"},
        {QLocale::c(), "C3", "12.7", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.locale.name() + QLatin1Char(' ') + QLatin1String(c.ref)));
        const platform::ThreadLocaleScope locale(c.locale);
        Search("Repere", c.ref);
        TCustomFSpread8& g = *w->Document().FSprFindCir;
        ASSERT_EQ(Refs(), QStringList{QString::fromLatin1(c.ref)});
        EXPECT_EQ(g.GetData(g.GetColFromID("Ib"), 1), QString::fromLatin1(c.ib));
        EXPECT_EQ(g.GetData(g.GetColFromID("KSimult"), 1), QString::fromLatin1(c.kSimult));
        // The cell keeps the number itself, not its shown text.
        const double ib = g.GetValue(g.GetColFromID("Ib"), 1).toDouble();
        EXPECT_NEAR(ib, QString::fromLatin1(c.ib).replace(u',', u'.').toDouble(), 0.05);
        EXPECT_NE(ib, QString::fromLatin1(c.ib).replace(u',', u'.').toDouble()) << "more than the shown decimal";
    }
    const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
    Search("Ib", ">=50,9");
    EXPECT_EQ(Refs(), (QStringList{"C4", "C5"}));
    Search("Ib", ">=50.9");
    EXPECT_EQ(Refs(), (QStringList{"C4", "C5"}));
}

// The editing bar works with the project's own styles, not the program's
// library: a style made in the project is offered by the bar's selector and
// its drop-down list, a circuit made of it takes that style's values, and a
// renamed style shows under its new name at once.
#include "circuits/project_styles.h"
#include "circuits/style_chooser.h"
#include "circuits/style_file.h"
#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/style_drop_down.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>
#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

struct ProjectStylesInTheBar : ProjectFolderTest {
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        // As in the program: the library's service is there beside the project's.
        library = std::make_unique<TStyleDef>(nullptr);
        TStyleDef::SetGlobal(library.get());
    }
    void TearDown() override
    {
        TStyleDef::SetGlobal(nullptr);
        library.reset();
        ProjectFolderTest::TearDown();
    }
    // A lighting style of the project, with its own least rating.
    static void AddLightingStyle(TMDIChild& doc, int position, const char* name, const char* ident, double calMin)
    {
        TStyleDef* project = ProjectStyleDef(doc);
        ASSERT_TRUE(project);
        auto style = std::make_unique<TStyle>();
        ASSERT_TRUE(project->GetStylePrim(3, *style, true, false));
        style->BaseStd = 3;
        style->StyleName.setText(QString::fromLatin1(name));
        style->StyleIdent.setText(QString::fromLatin1(ident));
        style->StyleBase.setText(TStyleDef::BuiltInStyleName(3, true));
        style->Protection.InitCalMin = 1;
        style->Protection.CalMin = float(calMin);
        ASSERT_TRUE(WriteStyleRecord(position, ProjectStyleFile(doc), *style, &doc));
    }
    static QStringList Offered(TEditingBar& bar)
    {
        QStringList items;
        for (int i = 0; i < bar.StyleSelector()->count(); ++i)
            items << bar.StyleSelector()->itemText(i);
        return items;
    }
    static QStringList Listed(TEditingBar& bar)
    {
        bar.StyleDropDown()->InitStyleListe();
        TChoixStyleFrm* chooser = bar.StyleDropDown()->Chooser();
        chooser->UpdateStyleListe(QString());
        QStringList items;
        for (QTreeWidgetItemIterator it(chooser->JvListView1); *it; ++it)
            items << (*it)->text(0);
        return items;
    }
    std::unique_ptr<TStyleDef> library;
};

TEST_F(ProjectStylesInTheBar, AProjectStyleIsOfferedAppliedWithItsValuesAndFollowsItsRename)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    TMDIChild& doc = w.Document();
    TEditingBar* bar = w.EditingBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(QFileInfo::exists(ProjectStyleFile(doc)));
    AddLightingStyle(doc, 0, "EclairageLED", "ELED", 20);
    ASSERT_FALSE(library->AllStyles().contains(QStringLiteral("ELED"))) << "the library does not hold it";
    bar->ShowSelectedCircuit();
    EXPECT_TRUE(Offered(*bar).contains(QStringLiteral("ELED"))) << Offered(*bar).join(',').toStdString();
    EXPECT_TRUE(Listed(*bar).contains(QStringLiteral("ELED"))) << Listed(*bar).join(',').toStdString();
    // A circuit of the style takes the project's values: its least rating.
    const TRecCir made = NewCircuitOfStyle(doc, QStringLiteral("ELED"));
    EXPECT_EQ(made.DataSais.TypRecepteur, 3);
    EXPECT_DOUBLE_EQ(made.DataHors.MinProt, 20.0);
    // Renamed in the project's file: the bar and its list show the new name.
    const int position = StyleRecordCount(QFileInfo(ProjectStyleFile(doc)).size());
    AddLightingStyle(doc, position, "EclairageLED2", "ELED2", 20);
    bar->ShowSelectedCircuit();
    EXPECT_TRUE(Offered(*bar).contains(QStringLiteral("ELED2")));
    EXPECT_FALSE(Offered(*bar).contains(QStringLiteral("ELED")));
    EXPECT_TRUE(Listed(*bar).contains(QStringLiteral("ELED2")));
    EXPECT_FALSE(Listed(*bar).contains(QStringLiteral("ELED")));
}

} // namespace

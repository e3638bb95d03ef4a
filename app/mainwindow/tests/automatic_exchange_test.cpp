// The main window's automatic exchange models: the export model runs without
// its form when a project is saved, the import model when one is opened;
// and the catalogue files' node of the information group embeds the
// catalogue-files dialog, freed when the node is left.
#include "exchange/exchange_history.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/catalogue_files_host.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/project_info_group.h"
#include "projectwindow/project_window.h"
#include "sample_projects_fixture.h"
#include "settings/catalogue_files_dialog.h"
#include "../../projectwindow/tests/shipped_data_module.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTreeWidget>

using namespace fer;

namespace {

// Each test opens its own sample copy in the shown main window, drives it by command or tree
// selection, then looks at the disk or the widgets. The handler set in SetUp answers mrOk to what
// is shown and keeps the text in dialogs, so failed expectations can print it. Both tests clear
// the project's modified flag as their last step.
class AutomaticExchange : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            // Instruction and content go into one entry, so a search of the joined list finds
            // wording from either part.
            dialogs << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    QStringList dialogs;
};

TEST_F(AutomaticExchange, TheExportModelRunsWhenTheProjectIsSaved)
{
    TMainFerlan5& w = shown();
    // The exchange models of the shipped program database.
    fer::test::TShippedDataModule models(QStringLiteral("FRA"));
    // Set before the project is opened, so the check below also proves that opening alone does not
    // start the export model.
    w.Settings().ModelExportAuto = QStringLiteral("Circuits CSV");
    TMDIChild* child = openedCopy(QStringLiteral("auto.afr"));
    ASSERT_NE(child, nullptr);
    const QString file = QFileInfo(child->FileName()).absoluteDir().filePath(QStringLiteral("Circuits.CSV"));
    EXPECT_FALSE(QFileInfo::exists(file)) << "nothing exported at the opening";
    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    EXPECT_TRUE(QFileInfo::exists(file)) << dialogs.join(QLatin1Char('\n')).toStdString();
    // The file's existence would not reveal a second run; the count of exactly one does.
    EXPECT_EQ(TGestionExchangeHistory::Of(child).NbEntryOf(TIOType::ioExportText), 1);
    // An unknown automatic model says nothing.
    w.Settings().ModelExportAuto = QStringLiteral("Inconnu");
    // Drops the first save's messages, so the search below covers only the save with the unknown
    // model.
    dialogs.clear();
    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    EXPECT_FALSE(dialogs.join(QLatin1Char('\n')).contains(QStringLiteral("n'existe pas")));
    child->SetAffModified(false);
}

TEST_F(AutomaticExchange, TheCatalogueNodeEmbedsTheCatalogueFilesDialog)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("catalogues.afr"));
    ASSERT_NE(child, nullptr);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    TProjectInfoGroup* group = frame->InfoGroup();
    QTreeWidget* tree = group->TVInfoAffaire();
    frame->SetActiveGroup(NBGroupInfos);
    QApplication::processEvents();
    // Another node is selected first, because Qt signals no change when the current item is set to
    // itself.
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeConstructeur));
    QApplication::processEvents();
    ASSERT_NE(group->CataloguePanel(), nullptr);
    // QPointer turns null when the dialog is destroyed, so it can still be tested after the node
    // is left, where a raw pointer would dangle.
    QPointer<TFicConstructeursFrm> dialog = group->CataloguePanel()->findChild<TFicConstructeursFrm*>();
    ASSERT_TRUE(dialog);
    // Not being a window shows that the dialog sits inside the panel as a child widget.
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    tree->setCurrentItem(group->Node(TProjectInfoGroup::NodeDocImp));
    QApplication::processEvents();
    EXPECT_FALSE(dialog) << "freed when the node is left";
    EXPECT_EQ(group->CataloguePanel(), nullptr);
    child->SetAffModified(false);
}

} // namespace

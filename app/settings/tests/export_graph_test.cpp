// The graphic export window: its rules without a window, and one walk
// through the window as a user would.
#include "helpers/page_list.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "settings/export_graph_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Starting data shared by the model and form tests. The third value of a distribution is the index
// of its parent, -1 for the root: TD1 and TD2 hang under TGBT at index 1, which hangs under
// SOURCE. The first two documents have the same number 3, so the number alone does not tell them
// apart.
TExportGraphModel::TInit project()
{
    TExportGraphModel::TInit init;
    init.Distributions = {{QStringLiteral("SOURCE"), true, -1, false},
                          {QStringLiteral("TGBT"), false, 0, false},
                          {QStringLiteral("TD1"), false, 1, false},
                          {QStringLiteral("TD2"), false, 1, false}};
    init.Documents = {{true, 3, QStringLiteral("*Dossier complet"), 0},
                      {true, 3, QStringLiteral("Dossier complet"), 0},
                      {false, 12, QStringLiteral("Schéma unifilaire"), 10}};
    init.Languages = {QStringLiteral("Français"), QStringLiteral("English")};
    init.PrintLanguage = QStringLiteral("English");
    init.ProjectsFolder = QStringLiteral("/home/u/Affaires/");
    // The current folder lacks the final slash that the temporary folder has. The two must still
    // be taken for the same place, otherwise the export would open on the temporary folder.
    init.CurrentFolder = QStringLiteral("/tmp/pravelo");
    init.TemporaryFolder = QStringLiteral("/tmp/pravelo/");
    init.Options.OptPrint.PageGarde = true;
    init.Options.OptPrint.ListeFolios = true;
    // Type 1 with number 12 designates the third document, index 2 in the list.
    init.Options.OptPrint.TypeDoc = 1;
    init.Options.OptPrint.IDDoc = 12;
    return init;
}

} // namespace

TEST(ExportGraphModel, PageTexts)
{
    // Semicolons separate the parts and blanks around a dash are accepted. A range needs both
    // ends, and a text without any number, the empty one included, is refused.
    const std::pair<const char*, bool> cases[] = {{"1-3;5", true}, {"7", true},    {"1 - 3", true},
                                                  {"-3", false},   {"3-", false},  {"1--3", false},
                                                  {"1a", false},   {";", false},   {"", false}};
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(ValidPageList(QLatin1String(text)), valid) << text;
}

TEST(ExportGraphModel, OpensOnAllDistributionsTheSavedDocumentAndTheProjectsFolder)
{
    TExportGraphModel m;
    m.FirstInit(project());
    EXPECT_TRUE(m.Toutes);
    EXPECT_EQ(m.SelectedDocument, 2);
    EXPECT_TRUE(m.CoverBoxesEnabled);
    EXPECT_TRUE(m.PageGarde);
    // PrintLanguage is given by name, and "English" is found at index 1 of the languages.
    EXPECT_EQ(m.Language, 1);
    // The current folder is the working copies' one: the projects folder instead.
    EXPECT_EQ(m.Folder, QStringLiteral("/home/u/Affaires/"));
}

TEST(ExportGraphModel, ADossierTurnsTheCoverBoxesOffADocumentGivesThemBack)
{
    TExportGraphModel m;
    m.FirstInit(project());
    m.SelectDocument(1);
    EXPECT_FALSE(m.CoverBoxesEnabled);
    EXPECT_FALSE(m.PageGarde);
    EXPECT_FALSE(m.ListeFolios);
    // The boxes were cleared for the dossier, yet both come back checked. The model therefore has
    // to keep the user's choices apart from the cleared values.
    m.SelectDocument(2);
    EXPECT_TRUE(m.PageGarde);
    EXPECT_TRUE(m.ListeFolios);
}

TEST(ExportGraphModel, CheckingADistributionChecksItsSubtreeASupplyNever)
{
    TExportGraphModel m;
    m.FirstInit(project());
    // Index 0 is the supply: the click leaves it unchecked, and since nothing is chosen the export
    // still covers all distributions.
    m.ClickDistribution(0, true);
    EXPECT_FALSE(m.Distributions[0].Checked);
    EXPECT_TRUE(m.Toutes);
    m.ClickDistribution(1, true);
    EXPECT_TRUE(m.Distributions[2].Checked && m.Distributions[3].Checked);
    EXPECT_FALSE(m.Toutes);
    // Clearing TD2 leaves its parent TGBT and its sibling TD1 checked, so the list read after Ok
    // holds these two names in tree order.
    m.ClickDistribution(3, false, true);
    QString message;
    ASSERT_TRUE(m.Ok(&message));
    EXPECT_EQ(m.DistToExport, QStringList({"TGBT", "TD1"}));
}

TEST(ExportGraphModel, TheArrangementButtonFollowsTheFileSplitAndThePresentation)
{
    TExportGraphModel m;
    m.FirstInit(project());
    m.DxfFiles = dxfParFolio;
    EXPECT_FALSE(m.ArrangementEnabled());
    m.DxfFiles = dxfUnSeulFichier;
    EXPECT_TRUE(m.ArrangementEnabled());
    // The stacked presentation turns the button off even with a single file, the one split tested
    // here that had enabled it.
    m.Empiles = true;
    EXPECT_FALSE(m.ArrangementEnabled());
    // The second argument counts for choice 2 alone, where 7 comes back as 7. Choices 0 and 1 give
    // the fixed values -1 and 0.
    EXPECT_EQ(TExportGraphModel::ArrangementFromChoice(0, 7), -1);
    EXPECT_EQ(TExportGraphModel::ArrangementFromChoice(1, 7), 0);
    EXPECT_EQ(TExportGraphModel::ArrangementFromChoice(2, 7), 7);
}

TEST(ExportGraphModel, OkRefusesWithoutAModelOrWithABadPageTextAndChangesNothing)
{
    TExportGraphModel m;
    TExportGraphModel::TInit init = project();
    // With an empty document list there is nothing to select, which is the first reason for Ok to
    // refuse.
    init.Documents.clear();
    m.FirstInit(init);
    QString message;
    EXPECT_FALSE(m.Ok(&message));
    EXPECT_EQ(message, QStringLiteral("Vous devez sélectionner un modèle d'exportation"));
    // The same model is initialised again, so FirstInit must replace what the refused attempt left
    // behind.
    m.FirstInit(project());
    // A malformed list, digits of other scripts (which no page number reads)
    // and a number longer than any page are refused alike.
    for (const char* bad : {"3-", "\uFF11", "\u0661\u0662", "1-9999999999"}) {
        SCOPED_TRACE(bad);
        message.clear();
        // The text is decoded as UTF-8 because two of the cases hold digits outside Latin-1: a
        // full-width 1 and the Arabic-Indic 1 and 2. A test based on "is a digit" in the Unicode
        // sense would let them through.
        m.SetPagesText(QString::fromUtf8(bad));
        // Typing a page text leaves the "all pages" choice even when the text is invalid, so the
        // mistake is reported instead of every page being exported.
        EXPECT_FALSE(m.ToutesPages);
        EXPECT_FALSE(m.Ok(&message));
        EXPECT_EQ(message, QStringLiteral("Le groupe de pages à imprimer n'est pas valide"));
        // Ok has to check the text before it fills ParamExp; a refusal must leave no half-written
        // options.
        EXPECT_TRUE(m.ParamExp.OptExport.Pages.isEmpty());
    }
    // The blank after the semicolon is accepted and dropped: "1-3; 5" is stored as "1-3;5".
    m.SetPagesText(QStringLiteral("1-3; 5"));
    m.FormatIndex = 2;
    m.DxfFiles = dxfParDistribution;
    m.Prefix = QStringLiteral("EXP_");
    ASSERT_TRUE(m.Ok(&message));
    EXPECT_EQ(m.ParamExp.OptExport.Pages, QStringLiteral("1-3;5"));
    EXPECT_EQ(m.ParamExp.OptExport.ExpType, eg_DXF);
    EXPECT_EQ(m.ParamExp.OptExport.ExpFolder, QStringLiteral("/home/u/Affaires/"));
    EXPECT_TRUE(m.ParamExp.OptPrint.DossierParTableau);
    EXPECT_EQ(m.ParamExp.OptPrint.TypeDoc, 1);
    EXPECT_EQ(m.ParamExp.OptPrint.IDDoc, 12);
}

TEST(ExportGraphForm, AUserChoosesAFolioListOfPagesAndTheDxfFormat)
{
    platform::test_support::app();
    TExportGraphFrm form;
    form.FirstInit(project());
    // The form must be shown before the visibility checks, because Qt reports a child of a hidden
    // window as not visible, whatever its own state.
    form.show();
    EXPECT_FALSE(form.DxfGroup->isVisible());
    // Index 2 is the DXF format. Its group appears, but the arrangement button waits for the
    // single-file choice made next.
    form.Format->setCurrentIndex(2);
    EXPECT_TRUE(form.DxfGroup->isVisible());
    EXPECT_FALSE(form.Arrangement->isEnabled());
    form.UnSeulFichier->setChecked(true);
    EXPECT_TRUE(form.Arrangement->isEnabled());
    // Item 0 is a dossier, so choosing it in the tree turns the cover box off, as SelectDocument
    // does in the model.
    form.Documents->setCurrentItem(form.Documents->topLevelItem(0));
    EXPECT_FALSE(form.PageGarde->isEnabled());
    // A refused page text keeps the window open with its message.
    QStringList shown;
    // The hook answers the message box and collects its text in shown. Without it the click on OK
    // would wait for a user.
    platform::AnswerDialogsWith(shown, 1);
    form.PagesEdit->setText(QStringLiteral("3-"));
    // QLineEdit emits textEdited for typing but not for setText, so the test emits it by hand to
    // make the form switch to the selected pages.
    emit form.PagesEdit->textEdited(form.PagesEdit->text());
    EXPECT_TRUE(form.SelectedPages->isChecked());
    form.OkButton->click();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QLatin1String("groupe de pages"))) << shown[0].toStdString();
    // No textEdited follows this time, so the corrected text must reach the model by the time OK
    // is handled.
    form.PagesEdit->setText(QStringLiteral("1-3;5"));
    form.OkButton->click();
    platform::DialogTestHook::reset();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Model.ParamExp.OptExport.Pages, QStringLiteral("1-3;5"));
    EXPECT_TRUE(form.Model.ParamExp.OptExport.UnSeulFichier);
    EXPECT_EQ(form.Model.ParamExp.OptPrint.TypeDoc, 2);
    EXPECT_TRUE(form.Model.ParamExp.OptPrint.ModeFolioActif);
}

TEST(ExportGraphForm, TheWindowOpensOnTheChoicesOfTheLastExport)
{
    platform::test_support::app();
    TExportGraphModel::TInit init = project();
    init.Options.OptExport.ExpType = eg_DXF;
    init.Options.OptExport.UnSeulFichier = true;
    // The saved "whole extent" flag comes back as the checked AllPages button and as ToutesPages
    // in the model, just as UnSeulFichier comes back as both a button and DxfFiles.
    init.Options.OptExport.Etendue_Toute = true;
    init.Options.OptExport.DXFPresentation = p_Empilee;
    init.Options.OptExport.ExpPrefix = QStringLiteral("EXP_");
    TExportGraphFrm form;
    form.FirstInit(init);
    form.show();
    EXPECT_EQ(form.Format->currentIndex(), 2);
    EXPECT_TRUE(form.UnSeulFichier->isChecked());
    EXPECT_TRUE(form.AllPages->isChecked());
    EXPECT_TRUE(form.Empiles->isChecked());
    EXPECT_EQ(form.Prefix->text(), QStringLiteral("EXP_"));
    // The model is checked as well as the widgets, since Ok works from the model: buttons that
    // merely looked right would export with other choices.
    EXPECT_TRUE(form.Model.ToutesPages);
    EXPECT_EQ(form.Model.DxfFiles, dxfUnSeulFichier);
}

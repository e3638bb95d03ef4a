// The page-setup dialog of a project walked as a user would: the dossier
// the project names is chosen, a model picked instead, a distribution
// ticked, one dossier per distribution asked for; what OK stores; and a
// dossier too large for one print per distribution refused.
#include "platform/print/print_test_hook.h"
#include "platform/testing/test_application.h"
#include "print/documents/document_model.h"
#include "print/documents/page_setup_form.h"
#include "print/framework/print_dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct PageSetupForm : ::testing::Test {
    QTemporaryDir dir;
    TPageSetupDialogEx dialog;
    TPageSetupForm form;
    TPageSetupProject project;
    std::optional<TPageSetupResult> stored;
    QStringList messages;

    void SetUp() override
    {
        platform::test_support::app();
        const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        SetDocumentModelDatabase(file);
        dialog.SetTemplateDialogEx(QStringLiteral("PGSETUPFERLAN4"));
        form.Attach(dialog);
        form.Project = [this](TPageSetupProject& p) {
            p = project;
            return true;
        };
        form.Store = [this](const TPageSetupResult& r) { stored = r; };
        form.ShowMessage = [this](const QString& m) { messages << m; };
        project.params.TypeDoc = 2;
        project.params.IDDoc = 1;
        project.params.PageGarde = true;
        project.params.LangueImp = 1036;
        project.startPage = 3;
        project.distributions = {{QStringLiteral("SOURCE"), 0, false},
                                 {QStringLiteral("TGBT"), 1, false},
                                 {QStringLiteral("TD1"), 2, false}};
        project.boards = 2;
        project.folders = {QStringLiteral("FRA"), QStringLiteral("0,1"), QStringLiteral("13")};
        project.languages = {{QStringLiteral("English"), 2057}, {QStringLiteral("Français"), 1036}};
    }
    void TearDown() override { SetDocumentModelDatabase(QString()); }

    QTreeWidgetItem* node(QTreeWidget* tree, const QString& text)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
};

TEST_F(PageSetupForm, AUserPicksAModelATicksADistributionAndAsksForOneDossierEach)
{
    bool walked = false;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        if (s.kind != QLatin1String("pagesetup"))
            return a;
        walked = true;
        // The project's dossier is chosen: no cover or folio list of its own.
        QTreeWidget* docs = form.DocumentsTree();
        EXPECT_EQ(docs->currentItem() ? docs->currentItem()->text(0) : QString(), QStringLiteral("Dossier d'étude"));
        EXPECT_FALSE(form.CheckBox(idPgCover)->isEnabled());
        EXPECT_TRUE(form.Radio(idPgAllDistrib)->isChecked());
        EXPECT_EQ(form.FirstPageEdit()->value(), 3);
        EXPECT_EQ(form.LanguageBox()->currentText(), QStringLiteral("Français"));
        // A model instead: its cover can be asked for again.
        docs->setCurrentItem(node(docs, QStringLiteral("Circuits")));
        EXPECT_TRUE(form.CheckBox(idPgCover)->isEnabled());
        form.CheckBox(idPgCover)->click();
        // TD1 ticked: a selection.
        node(form.DistributionsTree(), QStringLiteral("TD1"))->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(form.Radio(idPgSelDistrib)->isChecked());
        EXPECT_FALSE(form.Radio(idPgAllDistrib)->isChecked());
        // One dossier per distribution: no first page number, the global cover offered.
        form.CheckBox(idPgPerDistrib)->click();
        EXPECT_FALSE(form.FirstPageEdit()->isEnabled());
        EXPECT_EQ(form.FirstPageEdit()->value(), 0);
        EXPECT_TRUE(form.CheckBox(idPgGlobalCover)->isEnabled());
        EXPECT_FALSE(form.PlanNumberEdit()->isEnabled());
        form.CheckBox(idPgGlobalCover)->click();
        EXPECT_TRUE(form.PlanNumberEdit()->isEnabled());
        form.PlanNumberEdit()->setText(QStringLiteral("PL-12"));
        a.accepted = true;
        return a;
    });
    EXPECT_TRUE(dialog.Execute());
    ASSERT_TRUE(walked);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->modified);
    EXPECT_EQ(stored->params.TypeDoc, 1);
    EXPECT_EQ(stored->params.IDDoc, 4);
    // The dossier took the cover away; the model's was asked for again.
    EXPECT_TRUE(stored->params.PageGarde);
    EXPECT_TRUE(stored->params.DossierParTableau);
    EXPECT_TRUE(stored->params.PageDeGardeGlobale);
    EXPECT_FALSE(stored->params.bDistri_Toutes);
    EXPECT_EQ(stored->params.NumeroPlan.text(), QStringLiteral("PL-12"));
    EXPECT_EQ(stored->startPage, 0);
    EXPECT_EQ(stored->lists.all, QStringList{QStringLiteral("TD1")});
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PageSetupForm, CancelStoresNothingAndOkWithoutChangesLeavesTheProjectUnmodified)
{
    {
        platform::ScopedPrintAnswers answers;
        EXPECT_FALSE(dialog.Execute());
    }
    EXPECT_FALSE(stored);
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    project.params.bDistri_Toutes = true;
    // A dossier has no cover of its own: the project has none to lose.
    project.params.PageGarde = false;
    EXPECT_TRUE(dialog.Execute());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->modified);
    EXPECT_EQ(stored->startPage, 3);
}

TEST_F(PageSetupForm, ADossierPerDistributionPastNineHundredDocumentsKeepsTheDialogOpen)
{
    // The shipped dossier holds 12 models (the power balance's included): 75
    // distributions make 900 documents, 76 make 912.
    const auto withBoards = [&](int count) {
        project.distributions = {{QStringLiteral("SOURCE"), 0, false}};
        for (int i = 1; i <= count; ++i)
            project.distributions << TDistPrintNode{QStringLiteral("TD%1").arg(i), 1, false};
        project.params.DossierParTableau = true;
        project.params.bDistri_Toutes = true;
        stored.reset();
        messages.clear();
        platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
            platform::PrintAnswer a;
            a.accepted = true;
            return a;
        });
        return dialog.Execute();
    };
    EXPECT_TRUE(withBoards(75));
    EXPECT_TRUE(stored);
    EXPECT_FALSE(withBoards(76));
    EXPECT_FALSE(stored);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Le dossier d'impression est trop volumineux")));
}

TEST_F(PageSetupForm, WithoutAProjectTheDialogSaysSoAndStoresNothing)
{
    form.Project = [](TPageSetupProject&) { return false; };
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    dialog.Execute();
    EXPECT_FALSE(stored);
    EXPECT_EQ(messages, QStringList{QStringLiteral("MDIChild must exist")});
}

} // namespace

namespace {

TEST_F(PageSetupForm, ThePrintLanguagesLocaleLastsAsLongAsTheDialog)
{
    // The picker follows the print language while the dialog is open; the
    // program's own locale comes back when it closes.
    const QLocale before;
    project.params.LangueImp = 1031;
    QString shownDecimal;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        shownDecimal = QLocale().decimalPoint();
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    dialog.Execute();
    EXPECT_EQ(shownDecimal, QStringLiteral(","));
    EXPECT_EQ(QLocale().name(), before.name());
}

TEST_F(PageSetupForm, AModelPrintedPerDistributionCountsOneDocumentEach)
{
    // 181 distributions and the cover model alone (model 1): 181 documents,
    // accepted; the models of dossier 1, which shares the model's number, do
    // not count (they would make 905).
    project.distributions = {{QStringLiteral("SOURCE"), 0, false}};
    for (int i = 1; i <= 181; ++i)
        project.distributions << TDistPrintNode{QStringLiteral("TD%1").arg(i), 1, false};
    project.params.TypeDoc = 1;
    project.params.IDDoc = 1;
    project.params.DossierParTableau = true;
    project.params.bDistri_Toutes = true;
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace

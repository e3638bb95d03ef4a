// The print management window walked as a user would, offscreen: a model
// "Essai" named, moved up and deleted; a dossier of two documents made and
// reordered, found again when the window opens anew.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "print/documents/composition_preview.h"
#include "print/documents/models_window.h"
#include "services/help_requests.h"
#include "settings/label_languages_form.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test works on its own copy of the database in a temporary folder, so a model or dossier
// made by one test cannot show up in another. The dialog handler set in SetUp captures this
// fixture, which is why TearDown has to take it away again.
struct Window : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    QStringList asked;
    void SetUp() override
    {
        // Qt needs the application object before the first widget is built, so this comes ahead of
        // everything else.
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        // QFile::copy carries over the permissions of the source, so an installed file that is
        // read-only would give a read-only copy. The tests store models and dossiers in it, hence
        // the write permission.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // Message dialogs are answered Yes without waiting for a user, and their text is kept in
        // asked. A test can thus check what was asked as well as that nothing was asked.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            asked << s.instruction + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
    // The caller owns the window. Calling this again within a test opens the same file, which is
    // how a test sees what an earlier window stored. The page is the index of the tab shown first.
    std::unique_ptr<TPrintManagementWindow> open(int page)
    {
        auto w = std::make_unique<TPrintManagementWindow>(file, QStringLiteral("FRA"), QStringLiteral("13"),
                                                          QStringLiteral("0,1,2"), page);
        w->show();
        return w;
    }
    // The key press is delivered at once to the given widget, with no window system involved, and
    // no release follows.
    static void press(QWidget* target, Qt::Key key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
    }
    // insert() adds at the cursor and does not empty the field first, so the text typed is the
    // whole name only when the field was empty.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->insert(text);
    }
    // The texts come in row order, so comparing the result with a list checks the order as well as
    // the content.
    static QStringList texts(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

TEST_F(Window, AModelIsNamedMovedUpAndDeleted)
{
    auto w = open(0);
    EXPECT_EQ(w->Pages()->currentIndex(), 0);
    QListWidget* list = w->ModelList();
    const int before = list->count();
    ASSERT_GE(before, 9);
    // The shipped models are locked: no delete.
    list->setCurrentRow(0);
    EXPECT_FALSE(w->Button(QStringLiteral("Supprimer"))->isEnabled());
    list->setFocus();
    // A disabled button does not show that the keyboard is refused too, so Delete is sent as well.
    // The row must stay and no confirmation may be asked: the refusal comes before the question.
    press(w.get(), Qt::Key_Delete);
    EXPECT_EQ(list->count(), before);
    EXPECT_TRUE(asked.isEmpty());
    // A new one after the circuits' model.
    list->setCurrentRow(3);
    type(w->NewName(), QStringLiteral("Essai"));
    w->Button(QStringLiteral("Nouveau"))->click();
    ASSERT_EQ(list->count(), before + 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Essai"));
    // The field is emptied once the model is made, so the next name starts from nothing.
    EXPECT_TRUE(w->NewName()->text().isEmpty());
    w->Button(QStringLiteral("DocUp"))->click();
    // With 9 models at first, the new one is added on row 9 and one step up brings it to row 8,
    // that is before - 1. The selection has to move with it, since the deletion that follows is
    // meant for this model.
    EXPECT_EQ(list->item(before - 1)->text(), QStringLiteral("Essai"));
    EXPECT_EQ(list->currentRow(), before - 1);
    ASSERT_TRUE(w->Button(QStringLiteral("Supprimer"))->isEnabled());
    w->Button(QStringLiteral("Supprimer"))->click();
    EXPECT_EQ(list->count(), before);
    EXPECT_FALSE(texts(list).contains(QStringLiteral("Essai")));
    // Exactly one question is expected, naming the model; the handler's Yes lets the deletion go
    // through. The size is asserted first because asked[0] is read next.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Essai")));
}

TEST_F(Window, DetailsOpensTheCompositionOfATableModelOnly)
{
    auto w = open(0);
    QVector<int> opened;
    // This callback takes the place of the details dialog: it notes the id it is given and returns
    // at once, so no modal dialog holds up the test.
    w->DetailsDialog = [&](int id) {
        opened << id;
        return true;
    };
    QListWidget* list = w->ModelList();
    // The rows are looked up by their text, which includes the lock mark, and not by a fixed
    // number. indexOf gives -1 for a missing name, so both are asserted before they are used as
    // rows.
    const int circuits = texts(list).indexOf(QStringLiteral("Circuits (verrouillé)"));
    const int cover = texts(list).indexOf(QStringLiteral("Page de garde (verrouillé)"));
    ASSERT_GE(circuits, 0);
    ASSERT_GE(cover, 0);
    list->setCurrentRow(cover);
    EXPECT_FALSE(w->Button(QStringLiteral("BtnSuite"))->isEnabled());
    list->setCurrentRow(circuits);
    ASSERT_TRUE(w->Button(QStringLiteral("BtnSuite"))->isEnabled());
    w->Button(QStringLiteral("BtnSuite"))->click();
    // One click gives one call, and what is handed over is the model's id, 4, not its row in the
    // list.
    EXPECT_EQ(opened, QVector<int>{4});
}

TEST_F(Window, ADossierOfTwoDocumentsIsMadeReorderedAndKept)
{
    {
        // The inner block destroys this first window before the second one opens, so what the
        // second shows has been read from the file.
        auto w = open(1);
        EXPECT_EQ(w->Pages()->currentIndex(), 1);
        type(w->NewDossierName(), QStringLiteral("Essai dossier"));
        w->Button(QStringLiteral("A_AddFolder"))->click();
        // The new dossier must be the selected one, because the documents added below are expected
        // to go into it.
        ASSERT_EQ(w->DossierList()->currentItem()->text(), QStringLiteral("Essai dossier"));
        // The supplies and the circuits, chosen together.
        QListWidget* available = w->AvailableList();
        for (int i = 0; i < available->count(); ++i)
            if (available->item(i)->text() == QLatin1String("Sources") ||
                available->item(i)->text() == QLatin1String("Circuits"))
                available->item(i)->setSelected(true);
        w->Button(QStringLiteral("AddDoc"))->click();
        EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Circuits"}));
        // Moving the first document down makes the order differ from the order of adding. The
        // check after reopening would otherwise not tell a stored order from a default one.
        w->CompositionList()->setCurrentRow(0);
        w->Button(QStringLiteral("ElemDown"))->click();
        EXPECT_EQ(texts(w->CompositionList()), QStringList({"Circuits", "Sources"}));
    }
    // Opened again: the dossier and its order are there.
    auto w = open(1);
    const QStringList dossiers = texts(w->DossierList());
    // A lost dossier gives -1, and the assertion then prints the names that were found.
    const int i = int(dossiers.indexOf(QStringLiteral("Essai dossier")));
    ASSERT_GE(i, 0) << dossiers.join(QLatin1Char('|')).toStdString();
    // The composition list follows the selected dossier, so the row is chosen before the list is
    // read.
    w->DossierList()->setCurrentRow(i);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Circuits", "Sources"}));
    // The shipped dossier keeps its documents.
    w->DossierList()->setCurrentRow(0);
    EXPECT_FALSE(w->Button(QStringLiteral("A_DelFolder"))->isEnabled());
    EXPECT_FALSE(w->Button(QStringLiteral("AddDoc"))->isEnabled());
}

} // namespace

namespace {

TEST_F(Window, DroppedModelsAndElementsLandWhereTheyAreDroppedAndDossiersTakeTheTargetsPlace)
{
    // The drop methods are called directly with row numbers, without mouse events. A target of -1
    // stands for the end of the list.
    auto w = open(1);
    type(w->NewDossierName(), QStringLiteral("Glissé"));
    w->Button(QStringLiteral("A_AddFolder"))->click();
    QListWidget* available = w->AvailableList();
    // The former selection is cleared first, so a drop takes exactly the documents named here.
    const auto choose = [&](const QStringList& names) {
        available->clearSelection();
        for (int i = 0; i < available->count(); ++i)
            if (names.contains(available->item(i)->text()))
                available->item(i)->setSelected(true);
    };
    choose({QStringLiteral("Sources"), QStringLiteral("Circuits")});
    w->DropModels(-1);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Circuits"}));
    // Dropped onto the second element: inserted there.
    choose({QStringLiteral("Page de garde")});
    w->DropModels(1);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Page de garde", "Circuits"}));
    // The drop also clears the choice in the available list, so the next one starts with nothing
    // selected.
    EXPECT_TRUE(available->selectedItems().isEmpty());
    // The first below the last; the last onto the first.
    w->DropElement(0, -1);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Page de garde", "Circuits", "Sources"}));
    // Sources leaves row 2 for row 0, and the two documents before it each move down by one.
    w->DropElement(2, 0);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Page de garde", "Circuits"}));
    w->DropElement(2, -1);
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Page de garde", "Circuits"})) << "already last";
    // The selected element dropped onto "Retirer".
    w->CompositionList()->clearSelection();
    // DropOnRemove takes no row and works on the selection, so the one document to remove, Page de
    // garde on row 1, is selected beforehand.
    w->CompositionList()->item(1)->setSelected(true);
    w->DropOnRemove();
    EXPECT_EQ(texts(w->CompositionList()), QStringList({"Sources", "Circuits"}));
    // The new dossier (last) dropped onto the one before it takes its place.
    const int last = w->DossierList()->count() - 1;
    // The drop needs a dossier in front of the new one, so at least two rows must exist.
    ASSERT_GE(last, 1);
    const QString before = w->DossierList()->item(last - 1)->text();
    w->DropDossier(last, last - 1);
    EXPECT_EQ(w->DossierList()->item(last - 1)->text(), QStringLiteral("Glissé"));
    // Between neighbours, taking the target's place pushes the target one row down: with last = 1,
    // the new dossier goes to row 0 and the former row 0 to row 1. The selection follows the
    // dossier that moved.
    EXPECT_EQ(w->DossierList()->item(last)->text(), before);
    EXPECT_EQ(w->DossierList()->currentRow(), last - 1);
}

TEST_F(Window, ANewModelIsTurnedToPortraitAndLaidOnThePortraitTemplate)
{
    auto w = open(0);
    // The folder is given before a row is chosen, because the template box and the preview are
    // checked straight after the selection.
    w->SetFoliosFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios"));
    QListWidget* list = w->ModelList();
    // A shipped model: its template shown, nothing to change.
    list->setCurrentRow(3);
    // An entry is the file name followed by a title in brackets, whereas the model's row keeps the
    // bare file name, as the FolioName check further down shows.
    EXPECT_EQ(w->TemplateBox()->currentText(), QStringLiteral("A4_Paysage.inf (A4 paysage)"));
    EXPECT_FALSE(w->TemplateBox()->isEnabled());
    EXPECT_FALSE(w->OrientationBox()->isEnabled());
    EXPECT_EQ(w->Preview()->DrawingCount(), 1);
    // The cover's template is offered to the cover model only.
    list->setCurrentRow(0);
    // findText returns a position: 0 means the cover's template is the first entry, -1 that the
    // folio list's template is not offered for this model.
    EXPECT_EQ(w->TemplateBox()->findText(QStringLiteral("A4_PageDeGarde.inf (Page de garde A4)")), 0);
    EXPECT_EQ(w->TemplateBox()->findText(QStringLiteral("A4_ListeFolios.inf (Liste des folios A4)")), -1);
    // A new model like the circuits' one, turned to portrait: the portrait templates.
    list->setCurrentRow(3);
    type(w->NewName(), QStringLiteral("Essai"));
    w->Button(QStringLiteral("Nouveau"))->click();
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Essai"));
    ASSERT_TRUE(w->OrientationBox()->isEnabled());
    // 0 is portrait, the value read back from row.Orientation below. The landscape template must
    // leave the box at this point, before another one is chosen.
    w->ChooseOrientation(0);
    QStringList offered;
    for (int i = 0; i < w->TemplateBox()->count(); ++i)
        offered << w->TemplateBox()->itemText(i);
    EXPECT_EQ(offered, QStringList{QStringLiteral("A4_Portrait.inf (A4 portrait)")});
    w->ChooseTemplate(0);
    // The list and Rows() are in the same order, so the list's current row also finds the model's
    // data.
    const TModelRow& row = w->Models().Rows()[list->currentRow()];
    EXPECT_EQ(row.Orientation, 0);
    EXPECT_EQ(row.FolioName, QStringLiteral("A4_Portrait.inf"));
    EXPECT_EQ(row.ACDCDoc, 0);
    EXPECT_EQ(w->TemplateBox()->currentText(), QStringLiteral("A4_Portrait.inf (A4 portrait)"));
    // The count is 1 again after the change of template: the new drawing replaces the former one
    // and is not added to it.
    EXPECT_EQ(w->Preview()->DrawingCount(), 1);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
}

} // namespace

#include "settings/name_translations.h"

namespace {

TEST_F(Window, ANewModelIsTranslatedAndALockedOneIsNot)
{
    auto w = open(0);
    QListWidget* list = w->ModelList();
    list->setCurrentRow(0);
    EXPECT_FALSE(w->Button(QStringLiteral("BtnTraduire"))->isEnabled());
    // This counter hides the fixture's list of the same name; here it counts how often the
    // translation dialog is opened.
    int asked = 0;
    w->TranslationDialog = [&](TNameTranslations&) { ++asked; };
    // A disabled button ignores clicks, so the method is called directly to show that it refuses a
    // locked model by itself.
    w->TranslateModel();
    EXPECT_EQ(asked, 0);
    type(w->NewName(), QStringLiteral("Essai"));
    w->Button(QStringLiteral("Nouveau"))->click();
    ASSERT_TRUE(w->Button(QStringLiteral("BtnTraduire"))->isEnabled());
    // The dialog shows one row per language; its English name changed.
    QStringList languages;
    // The callback plays the user inside the dialog. It runs during TranslateModel, so the
    // languages it collects can be checked as soon as that call returns.
    w->TranslationDialog = [&](TNameTranslations& names) {
        for (int i = 0; i < names.Rows().size(); ++i) {
            languages << names.Rows()[i].language;
            if (names.Rows()[i].language == QLatin1String("ENG")) {
                EXPECT_TRUE(names.SetLabel(i, QStringLiteral("Trial")));
            }
        }
        // A label made of spaces is refused, so the name given just before stays in place.
        EXPECT_FALSE(names.SetLabel(0, QStringLiteral("  ")));
        // ENG was changed, and it is recognised in lower case too; FRA was left alone and answers
        // false.
        EXPECT_TRUE(names.ModifCurLanguage(QStringLiteral("eng")));
        EXPECT_FALSE(names.ModifCurLanguage(QStringLiteral("FRA")));
        EXPECT_TRUE(names.Save());
    };
    w->TranslateModel();
    EXPECT_EQ(languages, (QStringList{QStringLiteral("ENG"), QStringLiteral("FRA")}));
    // The window was opened in French, so a new English name must not alter the text in the list.
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Essai"));
    const int id = w->Models().Rows()[list->currentRow()].IDDocument;
    // A separate object loads the names from the file, which shows that Save wrote them and that
    // they do not live in the window alone.
    TNameTranslations back(file, id, 2);
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.Rows().size(), 2);
    EXPECT_EQ(back.Rows()[0].label, QStringLiteral("Trial"));
    EXPECT_EQ(back.Rows()[1].label, QStringLiteral("Essai"));
    // Names keep 50 characters.
    EXPECT_TRUE(back.SetLabel(0, QString(80, QLatin1Char('n'))));
    // The 80 characters were accepted and cut to 50; a label that is too long is shortened, unlike
    // a blank one, which is refused.
    EXPECT_EQ(back.Rows()[0].label.size(), 50);
}

TEST_F(Window, LanguagesOfPrintingOpenOnTheTranslationsPage)
{
    auto w = open(2);
    EXPECT_EQ(w->Pages()->currentIndex(), 2);
    EXPECT_EQ(w->Pages()->tabText(2), QStringLiteral("Traductions"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestionnaire d'impressions"));
    // The page shows the languages' panel, listing the translated languages
    // of the program database, the interface language selected.
    QWidget* panel = w->Localisation().Main_Panel();
    EXPECT_TRUE(w->Pages()->widget(2)->isAncestorOf(panel));
    // A widget counts as visible only when its parents are shown too, so this also proves that its
    // tab is the active one.
    EXPECT_TRUE(panel->isVisible());
    QListWidget* languages = w->Localisation().Languages();
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->item(0)->text(), QStringLiteral("English (United Kingdom)"));
    EXPECT_EQ(languages->item(1)->text(), QStringLiteral("French (France)"));
    // Row 1 is French, matching the FRA the window was opened with.
    EXPECT_EQ(languages->currentRow(), 1);
    // The English row of the circuits' length reads "Length".
    languages->setCurrentRow(0);
    QTableWidget* grid = w->Localisation().Grid();
    QString length;
    // The row is searched by its table and field, so its position does not matter. If none
    // matches, the text stays empty and the comparison fails.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, TF_ModifLbPckl::colTable)->text() == QStringLiteral("CI") &&
            grid->item(r, TF_ModifLbPckl::colField)->text() == QStringLiteral("Longueur"))
            length = grid->item(r, TF_ModifLbPckl::colLabel)->text();
    EXPECT_EQ(length, QStringLiteral("Length"));
    // Escape on that idle page closes the window.
    press(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

// No window is needed here. An empty list could also come from a database without languages; the
// error text is what tells the two apart.
TEST(LabelLanguages, AnUnreadableDatabaseListsNoneAndSaysWhy)
{
    QString error;
    EXPECT_TRUE(ReadLabelLanguages(QStringLiteral("/nonexistent/Pravelo.fbt"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Window, HelpShowsTheTopicOfTheActivePageByF1AndByItsButton)
{
    QVector<std::pair<int, int>> shown;
    // The handler outlives this call and refers to the local list, so it is removed at the end of
    // the test before that list goes away.
    SetHelpHandler([&shown](int command, int context) { shown.push_back({command, context}); });
    auto w = open(0);
    const struct {
        int page;
        int context;
    } pages[] = {{0, 0}, {1, 0}, {2, 2003}};
    for (const auto& p : pages) {
        w->Pages()->setCurrentIndex(p.page);
        EXPECT_EQ(w->HelpContext(), p.context) << p.page;
        // Emptying the list for each page leaves exactly two entries to compare, the one from F1
        // and then the one from the button. Both carry command 15 and the page's own context.
        shown.clear();
        press(w.get(), Qt::Key_F1);
        w->Button(QStringLiteral("Aide"))->click();
        EXPECT_EQ(shown, (QVector<std::pair<int, int>>{{15, p.context}, {15, p.context}})) << p.page;
    }
    // F1 is the dialog's: the window stays open.
    EXPECT_TRUE(w->isVisible());
    SetHelpHandler(nullptr);
}

} // namespace

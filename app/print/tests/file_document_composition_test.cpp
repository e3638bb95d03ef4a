// The parameters of the documents printed from outside files, on a copy of
// the program database: nothing written before a confirmed change, the
// composed name's proposal, the scale of 0, the stored form of the fixed
// file written with the macro of its folder and the dossiers' rows following the model; the dialog walked.
#include "program_database_fixture.h"
#include "print/documents/compose_file_form.h"
#include "services/folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Adds documents 90 and 91 to the copied program database and points the folio folder at the
// test's own directory, so that files placed there can be stored with a folder macro. That folder
// is a shared setting, so it is saved before the change and put back afterwards.
struct FileDocument : print_test::ProgramDatabaseTest {
    QString folios;
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        // A fatal assertion in the base class only leaves the base's own SetUp, so this check is
        // what stops the inserts from running without a database.
        if (HasFatalFailure())
            return;
        // A text document (kind 11) and a picture document (kind 12).
        db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                                   "Position) VALUES (90, 0, 10, '', 0, 90), (91, 0, 11, '', 0, 91)"));
        folios = Folders().RepFolios();
        // The folder is given with its trailing slash, which dir.path() does not include.
        Folders().SetRepFolios(dir.path() + QStringLiteral("/"));
    }
    void TearDown() override { Folders().SetRepFolios(folios); }
    // Counts the document's rows over all dossiers, so 0 means that nothing at all was written for
    // it.
    int rows(int id)
    {
        auto rs = db->select(QStringLiteral("SELECT COUNT(*) FROM ParamFichier WHERE IDDoc = ?"), {id});
        return int(rs.value(0).toInt());
    }
    // Reads one column of one row. The column name is put into the text because SQL parameters can
    // stand only for values. A missing row gives the text <no row>, so it can't be mistaken for an
    // empty or null column.
    QVariant stored(int id, int dossier, const QString& column)
    {
        auto rs = db->select(QStringLiteral("SELECT %1 FROM ParamFichier WHERE IDDoc = ? AND IDDossier = ?").arg(column),
                             {id, dossier});
        return rs.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rs.value(0);
    }
};

TEST_F(FileDocument, ANewRowIsWrittenOnlyWhenAChangeIsConfirmedAndAComposedNameIsProposed)
{
    {
        // Opened and saved without a change: Save reports success, but the row count after this
        // block must still be 0.
        TFileDocumentComposition c(*db, 90);
        ASSERT_TRUE(c.Open());
        EXPECT_TRUE(c.FichierTexte());
        EXPECT_FALSE(c.Modified());
        EXPECT_TRUE(c.Save()) << "nothing to save";
    }
    EXPECT_EQ(rows(90), 0);
    TFileDocumentComposition c(*db, 90);
    ASSERT_TRUE(c.Open());
    // This is the only change made. It brings the proposed name and extension with it, and it is
    // what makes the following Save write a row.
    c.SetComposed(true);
    EXPECT_EQ(c.Template(false), QStringLiteral("[Proj][Dist]"));
    EXPECT_EQ(c.Extension(false), QStringLiteral(".txt"));
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(stored(90, 0, QStringLiteral("NomGenerique")).toString(), QStringLiteral("[Proj][Dist]"));
    EXPECT_EQ(stored(90, 0, QStringLiteral("Extension")).toString(), QStringLiteral(".txt"));
    // The font was never set by the test, so the new row must have received a default one.
    EXPECT_FALSE(stored(90, 0, QStringLiteral("FontLog")).toByteArray().isEmpty()) << "the text's default font";
}

// Follows one picture document through load, change, save and reload, with two rows stored
// beforehand: the document's own, under dossier 0, and one for dossier 1.
TEST_F(FileDocument, AScaleOfZeroShowsAndSavesAHundredAndTheFixedFileKeepsItsFolderMacro)
{
    db->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, Scale, wfFlags) VALUES (0, 91, 0, 4)"));
    // Starts with a different scale, 50, so that the later 100 shows the row was really rewritten.
    db->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, Scale) VALUES (1, 91, 50)"));
    TFileDocumentComposition c(*db, 91);
    ASSERT_TRUE(c.Open());
    EXPECT_EQ(c.Scale(), 100);
    // The scale is raised from 0 to 100 while loading, and the composition is already modified
    // before any setter runs. Without this, Save would have nothing to do and the 0 would stay
    // stored.
    EXPECT_TRUE(c.Modified()) << "the raised scale counts as a change";
    // Centring takes two bits, 2 and 4. The stored 4 alone does not count, and SetCentred(true)
    // adds the 2, giving the 6 checked below.
    EXPECT_FALSE(c.Centred()) << "one centring bit alone";
    c.SetCentred(true);
    // The full path is split when saved: the file name goes to NomFic and the folder to CheminFic,
    // where it starts with a macro since the file lies in the folio folder.
    c.SetFichier(dir.filePath(QStringLiteral("Plan.png")));
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(stored(91, 0, QStringLiteral("Scale")).toInt(), 100);
    EXPECT_EQ(stored(91, 0, QStringLiteral("wfFlags")).toInt(), 6);
    EXPECT_EQ(stored(91, 0, QStringLiteral("NomFic")).toString(), QStringLiteral("Plan.png"));
    EXPECT_TRUE(stored(91, 0, QStringLiteral("CheminFic")).toString().startsWith(QStringLiteral("$[")))
        << stored(91, 0, QStringLiteral("CheminFic")).toString().toStdString();
    // The dossier's row of the same model follows it.
    EXPECT_EQ(stored(91, 1, QStringLiteral("Scale")).toInt(), 100);
    // Dossier 1 had no file name before, so the model's save also fills in columns the row had
    // left empty.
    EXPECT_EQ(stored(91, 1, QStringLiteral("NomFic")).toString(), QStringLiteral("Plan.png"));
    TFileDocumentComposition again(*db, 91);
    ASSERT_TRUE(again.Open());
    // Reading back must expand the macro again and give the same full path that was set.
    EXPECT_EQ(again.Fichier(), dir.filePath(QStringLiteral("Plan.png")));
    EXPECT_TRUE(again.Centred());
}

// Drives the dialog the way a user would, with the file browser replaced by a function, and then
// reads the saved row.
TEST_F(FileDocument, TheDialogShowsTheTextOptionsForATxtOnlyAndSavesTheProportionalText)
{
    TFileDocumentComposition c(*db, 90);
    ASSERT_TRUE(c.Open());
    TF_ComposeFicExt form(c);
    form.show();
    // Document 90 is a text document, so the picture options are hidden whatever file is chosen.
    EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.ImageTab)));
    EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TextTab))) << "no file yet";
    // Stands in for the file browser and returns a path at once, since a real browser would block
    // the test.
    form.ChooseFile = [&] { return dir.filePath(QStringLiteral("Notes.txt")); };
    // The browse button is found by its caption.
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("..."))
            b->click();
    // The .txt extension of the chosen file is what brings up the text options.
    EXPECT_TRUE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TextTab)));
    form.Proportional->setChecked(true);
    form.PrintPage->click();
    form.OkButton->click();
    EXPECT_TRUE(form.UneModif());
    EXPECT_EQ(stored(90, 0, QStringLiteral("NomFic")).toString(), QStringLiteral("Notes.txt"));
    // Proportional text is the bit of value 8. The mask keeps the check independent of the other
    // bits in wfFlags.
    EXPECT_EQ(stored(90, 0, QStringLiteral("wfFlags")).toInt() & 8, 8);
    EXPECT_TRUE(stored(90, 0, QStringLiteral("AllwaysImpPgFichier")).toBool());
}

// Project mode: the rows and titles of a project's dossier in its own
// configuration database, beside the program database of the fixture.
struct ProjectFileDocument : FileDocument {
    // The project's own database, a second connection beside db. It is opened on a file in the
    // test's directory, so TearDown closes it before the base class cleans up.
    std::unique_ptr<platform::SqlConnection> project;
    QStringList languages;
    // Counts the calls to the callback given to SetProjectMode, that is, how often the project was
    // marked modified.
    int marked = 0;
    void SetUp() override
    {
        FileDocument::SetUp();
        if (HasFatalFailure())
            return;
        const QString cfg = dir.filePath(QStringLiteral("Projet.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries over the source's permissions, so a read-only source would leave a
        // copy that the inserts below could not change.
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        project = std::make_unique<platform::SqlConnection>(cfg);
        project->open();
        // Sorted, so that languages.first() is the same language for the stored title, the current
        // language and the checks.
        for (auto rs = db->select(QStringLiteral("SELECT DISTINCT [Language] FROM FieldList_Users ORDER BY [Language]"));
             !rs.eof(); rs.next())
            languages << rs.value(0).toString();
        // One language gets a stored title and the others none. With a single language the
        // fallback to the document's name would go untested.
        ASSERT_GE(languages.size(), 2) << "the program's field lists hold two languages at least";
        // The document's name in each language, kept in the program database. A title missing from
        // the project falls back on it, for example "Notice " followed by the language.
        for (const QString& l : languages)
            db->execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, DisplayLabel, Langue, TypeEntity) VALUES (90, ?, ?, 2)"),
                        {QStringLiteral("Notice ") + l, l});
        // Dossier 3 has its row and its title in the first language; dossier 4 a row of its own.
        project->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomFic, RevisionIndex) VALUES (3, 90, 'A.txt', 'A')"));
        project->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, NomFic) VALUES (4, 90, 'B.txt')"));
        project->execute(QStringLiteral("INSERT INTO NameDoc (IDDoc, Langue, DisplayLabel) VALUES (90, ?, 'Titre du projet')"),
                         {languages.first()});
    }
    void TearDown() override
    {
        project.reset();
        FileDocument::TearDown();
    }
    // The order matters: project mode is set before Open, and the titles are loaded last, with the
    // first language as the current one.
    void Open(TFileDocumentComposition& c)
    {
        c.SetProjectMode(*db, [this] { ++marked; });
        ASSERT_TRUE(c.Open());
        c.LoadTitleTranslations(languages.first());
    }
    QString projectValue(const QString& sql, const QVariantList& values = {})
    {
        auto rs = project->select(sql, values);
        return rs.isEmpty() ? QStringLiteral("<none>") : rs.value(0).toString();
    }
};

TEST_F(ProjectFileDocument, TitlesPerLanguageAndTheIndexAreTheProjectsAndTheOtherDossiersKeepTheirRows)
{
    TFileDocumentComposition c(*project, 90, 3);
    Open(c);
    EXPECT_TRUE(c.ModeFonctionAfr());
    EXPECT_EQ(c.RevisionIndex(), QStringLiteral("A"));
    ASSERT_EQ(c.Titles().size(), languages.size());
    ASSERT_GE(c.CurrentTitle(), 0);
    EXPECT_EQ(c.Title(), QStringLiteral("Titre du projet")) << "the stored title of the current language";
    for (const TFileDocumentComposition::TTitle& t : c.Titles()) {
        if (t.Langue != languages.first()) {
            EXPECT_EQ(t.Title, QStringLiteral("Notice ") + t.Langue) << "a missing title is the document's name";
        }
    }
    EXPECT_FALSE(c.Modified()) << "titles proposed are no change";
    // Opening proposes a title for every language but writes none: the table still holds only the
    // fixture's row.
    EXPECT_EQ(projectValue(QStringLiteral("SELECT COUNT(*) FROM NameDoc")), QStringLiteral("1"));

    // Six characters are typed, and only the first four, B123, are stored.
    c.SetRevisionIndex(QStringLiteral("B12345"));
    c.SetTitle(c.CurrentTitle(), QStringLiteral("Notice de maintenance"));
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(marked, 1) << "the project marked modified";
    EXPECT_EQ(projectValue(QStringLiteral("SELECT RevisionIndex FROM ParamFichier WHERE IDDossier = 3 AND IDDoc = 90")),
              QStringLiteral("B123"));
    EXPECT_EQ(projectValue(QStringLiteral("SELECT DisplayLabel FROM NameDoc WHERE IDDoc = 90 AND Langue = ?"),
                           {languages.first()}),
              QStringLiteral("Notice de maintenance"));
    // Only one title was edited, yet saving writes a row for each language, the proposed names
    // included.
    EXPECT_EQ(projectValue(QStringLiteral("SELECT COUNT(*) FROM NameDoc WHERE IDDoc = 90")),
              QString::number(languages.size()));
    // The project's other dossier and the program database are untouched.
    EXPECT_EQ(projectValue(QStringLiteral("SELECT NomFic FROM ParamFichier WHERE IDDossier = 4 AND IDDoc = 90")),
              QStringLiteral("B.txt"));
    // Project mode reads the names from the program database but must write no parameters there.
    EXPECT_EQ(rows(90), 0);

    // Read again: nothing more to save.
    TFileDocumentComposition again(*project, 90, 3);
    Open(again);
    EXPECT_EQ(again.Title(), QStringLiteral("Notice de maintenance"));
    // After the save each title comes from a stored row and none is a proposal any more.
    EXPECT_TRUE(std::all_of(again.Titles().cbegin(), again.Titles().cend(),
                            [](const TFileDocumentComposition::TTitle& t) { return t.Stored; }));
    EXPECT_TRUE(again.Save());
    // The second Save succeeds without a change, so the callback must not run again.
    EXPECT_EQ(marked, 1) << "no change, no mark";
}

// Dossier 5 has no row, so the file comes from the record handed over before Open and not from the
// database.
TEST_F(ProjectFileDocument, ANewRowOfTheDossierStartsFromTheFileItWasListedWith)
{
    TFileDocumentComposition c(*project, 90, 5);
    c.SetFicExtRecord(QStringLiteral("Plan.rtf"), dir.path() + QStringLiteral("/"));
    Open(c);
    EXPECT_EQ(c.Fichier(), dir.filePath(QStringLiteral("Plan.rtf")));
    // An unrelated change, made so that Save has a reason to write. The new row must then hold the
    // listed file as well.
    c.SetPrintWhenMissing(true);
    ASSERT_TRUE(c.Save());
    EXPECT_EQ(projectValue(QStringLiteral("SELECT NomFic FROM ParamFichier WHERE IDDossier = 5 AND IDDoc = 90")),
              QStringLiteral("Plan.rtf"));
}

TEST_F(ProjectFileDocument, AnOlderTableGainsTheColumnsItLacksAndKeepsEverySettingSaved)
{
    // The oldest form of a project's table: the keys and the fixed file only.
    project->execute(QStringLiteral("DROP TABLE ParamFichier"));
    // The composition has to work on this table as it stands and add the columns itself; nothing
    // in the test adds them.
    project->execute(
        QStringLiteral("CREATE TABLE ParamFichier (IDDossier INTEGER NOT NULL, IDDoc INTEGER NOT NULL, "
                       "CheminFic TEXT(255), NomFic TEXT(255), PRIMARY KEY (IDDossier, IDDoc))"));
    {
        TFileDocumentComposition c(*project, 90, 3);
        Open(c);
        // Each setting from here to the save needs at least one column that the table above does
        // not have. A column not added would lose its setting.
        c.SetComposed(true);
        c.SetPrintWhenMissing(true);
        c.SetRevisionIndex(QStringLiteral("C"));
        c.SetProportional(true);
        c.SetTerminalTemplate(QStringLiteral("BORN"));
        c.SetTerminalOption(QStringLiteral("PT_multiple"), true);
        c.SetTerminalOption(QStringLiteral("PT_addCircuitOnApp"), true);
        ASSERT_TRUE(c.Save());
    }
    // Expected values are texts because projectValue returns text, so a flag that is on reads 1.
    // The last two were never set and must read as empty, which also shows that their columns
    // exist.
    const struct {
        const char* column;
        const char* value;
    } cases[] = {
        {"AllwaysImpPgFichier", "1"}, {"RevisionIndex", "C"},  {"NomGenerique", "[Proj][Dist]"},
        {"Extension", ".txt"},        {"PT_template", "BORN"}, {"PT_multiple", "1"},
        {"PT_addCircuitOnApp", "1"},  {"PT_array", ""},        {"NomFic", ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(projectValue(QStringLiteral("SELECT \"%1\" FROM ParamFichier WHERE IDDossier = 3 AND IDDoc = 90")
                                   .arg(QLatin1String(k.column))),
                  QLatin1String(k.value))
            << k.column;
    // Checked apart from the table because only the proportional bit, 8, matters here.
    EXPECT_EQ(
        projectValue(QStringLiteral("SELECT wfFlags FROM ParamFichier WHERE IDDossier = 3 AND IDDoc = 90")).toInt() & 8,
        8);
    // Read again, the settings are the saved ones.
    TFileDocumentComposition again(*project, 90, 3);
    Open(again);
    EXPECT_TRUE(again.PrintWhenMissing());
    EXPECT_TRUE(again.Composed());
    EXPECT_EQ(again.RevisionIndex(), QStringLiteral("C"));
}

// Runs the four ways the choice can end: a known index, a refused creation, a creation that fails
// and one that succeeds. Only the last stores an index the project did not have.
TEST_F(ProjectFileDocument, AnIndexTheProjectLacksIsCreatedOnlyWhenAskedForAndConfirmed)
{
    struct Case {
        const char* typed;
        bool yes, created;
        const char* index; // stored after OK
        bool asked;
    };
    // B is in the list, so no question is asked and B is stored. Z is not: refused, or accepted
    // but not created, the stored index stays A; accepted and created, it becomes Z.
    for (const Case& k : {Case{"B", false, false, "B", false}, Case{"Z", false, false, "A", true},
                          Case{"Z", true, false, "A", true}, Case{"Z", true, true, "Z", true}}) {
        SCOPED_TRACE(std::string(k.typed) + (k.yes ? " yes" : " no") + (k.created ? " created" : ""));
        // The cases share one database, so the index goes back to A before each of them. Otherwise
        // the B saved by the first case would be the start of the second.
        project->execute(QStringLiteral("UPDATE ParamFichier SET RevisionIndex = 'A' WHERE IDDossier = 3"));
        TFileDocumentComposition c(*project, 90, 3);
        Open(c);
        // Declared before the form, which receives its address, so it is destroyed after the form.
        TComposeProjectLinks links;
        links.RevisionIndices = {QStringLiteral("A"), QStringLiteral("B")};
        QStringList created;
        // Records the request and answers with the case's outcome. It must be reached only after
        // the question was answered yes, which the check on created.size() verifies.
        links.CreateRevisionIndex = [&](const QString& index, QWidget*) {
            created << index;
            return k.created;
        };
        TF_ComposeFicExt form(c, nullptr, false, &links);
        bool asked = false;
        form.Confirm = [&](const QString& question) {
            asked = true;
            EXPECT_TRUE(question.startsWith(QStringLiteral("L'indice de révision Z n'existe pas"))) << question.toStdString();
            return k.yes;
        };
        form.show();
        ASSERT_TRUE(form.RevisionIndexBox);
        EXPECT_EQ(form.TitleEdit->text(), QStringLiteral("Titre du projet"));
        // With project links the title is only shown here. It is edited in the translation tab.
        EXPECT_TRUE(form.TitleEdit->isReadOnly());
        form.RevisionIndexBox->setCurrentText(QString::fromLatin1(k.typed));
        // Called directly after the text is set, to run the check on the index that the dialog
        // makes once a choice is finished.
        form.RevisionIndexChosen();
        EXPECT_EQ(asked, k.asked);
        EXPECT_EQ(created.size(), k.yes ? 1 : 0);
        form.OkButton->click();
        EXPECT_EQ(projectValue(QStringLiteral("SELECT RevisionIndex FROM ParamFichier WHERE IDDossier = 3 AND IDDoc = 90")),
                  QString::fromLatin1(k.index));
        // The list gains Z only when the creation succeeded. A refused or failed index must not be
        // offered afterwards.
        EXPECT_EQ(form.RevisionIndexBox->findText(QStringLiteral("Z")) >= 0, k.created);
    }
}

TEST_F(ProjectFileDocument, TheTranslationTabEditsTheTitlesAndOnlyProjectModeShowsIt)
{
    {
        TFileDocumentComposition plain(*db, 90);
        ASSERT_TRUE(plain.Open());
        TF_ComposeFicExt form(plain);
        // Without project links the tab and the index box are not created at all, so code using
        // these pointers must expect nullptr.
        EXPECT_EQ(form.TranslationTab, nullptr);
        EXPECT_EQ(form.RevisionIndexBox, nullptr);
        for (int i = 0; i < form.Tabs->count(); ++i)
            EXPECT_NE(form.Tabs->tabText(i), QStringLiteral("Traduction"));
    }
    TFileDocumentComposition c(*project, 90, 3);
    Open(c);
    TComposeProjectLinks links;
    TF_ComposeFicExt form(c, nullptr, false, &links);
    form.show();
    ASSERT_TRUE(form.Translations);
    ASSERT_EQ(form.Translations->rowCount(), languages.size());
    EXPECT_FALSE(form.Translations->item(0, 0)->flags() & Qt::ItemIsEditable) << "the language is read-only";
    form.Tabs->setCurrentWidget(form.TranslationTab);
    // The row is the title's position in Titles() and column 1 holds the title, column 0 being the
    // language.
    form.Translations->item(c.CurrentTitle(), 1)->setText(QStringLiteral("Schéma de câblage"));
    // Leaving the tab is what carries the edited text back to the title field, before OK is
    // pressed.
    form.Tabs->setCurrentIndex(0);
    EXPECT_EQ(form.TitleEdit->text(), QStringLiteral("Schéma de câblage")) << "back from the tab, the title follows";
    form.OkButton->click();
    EXPECT_TRUE(form.UneModif());
    EXPECT_EQ(projectValue(QStringLiteral("SELECT DisplayLabel FROM NameDoc WHERE IDDoc = 90 AND Langue = ?"),
                           {languages.first()}),
              QStringLiteral("Schéma de câblage"));
    EXPECT_EQ(marked, 1);
}

} // namespace

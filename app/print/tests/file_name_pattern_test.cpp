// The file-name pattern dialog: tokens inserted at the caret, the folder a
// browser starts in and the pattern written relative to the project after a
// folder was chosen; its use from the external-file parameters.
#include "program_database_fixture.h"
#include "print/documents/compose_file_form.h"
#include "print/documents/file_name_pattern_form.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Covers the three edits a token button can make: replacing a selection, inserting at the caret,
// and being taken back by undo.
TEST(FileNamePattern, TokensGoAtTheCaretReplacingTheSelectionAndCanBeUndone)
{
    platform::test_support::app();
    TComposeNomFicFrm form{QString()};
    // isVisibleTo tells whether the button would appear if the form were shown. The form never is,
    // so isVisible would be false for every widget and prove nothing.
    EXPECT_FALSE(form.BtnMdl->isVisibleTo(&form));
    EXPECT_FALSE(form.ExtensionBox->isVisibleTo(&form));
    form.DxNomFichier->setText(QStringLiteral("Plan_XX_fin"));
    // Five characters in, two long: exactly the XX, which the token then replaces.
    form.DxNomFichier->setSelection(5, 2);
    form.BtnDist->click();
    EXPECT_EQ(form.DxNomFichier->text(), QStringLiteral("Plan_[Dist]_fin"));
    form.DxNomFichier->setCursorPosition(0);
    form.BtnProj->click();
    EXPECT_EQ(form.DxNomFichier->text(), QStringLiteral("[Proj]Plan_[Dist]_fin"));
    // One undo removes the whole token and leaves the earlier replacement in place.
    form.DxNomFichier->undo();
    EXPECT_EQ(form.DxNomFichier->text(), QStringLiteral("Plan_[Dist]_fin"));
    form.BtnClear->click();
    EXPECT_TRUE(form.DxNomFichier->text().isEmpty());
}

// The last part of the pattern is the file name and is dropped; the rest is resolved against the
// folder of the project file.
TEST(FileNamePattern, TheBrowserStartsInThePatternsFolderRelativeToTheProject)
{
    const QString project = QStringLiteral("/data/affaires/Usine/Usine.afr");
    // An empty pattern, or one without a folder, gives the project's own folder. An absolute
    // pattern ignores that folder, but [Proj] is still replaced: /srv/plans/[Proj]/[Dist] gives
    // /srv/plans/Usine.
    const struct {
        const char* pattern;
        const char* folder;
    } cases[] = {{"", "/data/affaires/Usine"},
                 {"[Proj]_[Dist]", "/data/affaires/Usine"},
                 {"plans/[Proj]_[Dist]", "/data/affaires/Usine/plans"},
                 {"../communs/[Dist]", "/data/affaires/communs"},
                 {"/srv/plans/[Proj]/[Dist]", "/srv/plans/Usine"}};
    for (const auto& c : cases)
        EXPECT_EQ(PatternStartFolder(QString::fromLatin1(c.pattern), project), QString::fromLatin1(c.folder))
            << c.pattern;
}

TEST(FileNamePattern, AChosenFolderIsWrittenRelativeToTheProjectWithItsNameAsAToken)
{
    const QString project = QStringLiteral("/data/affaires/Usine/Usine.afr");
    // The old folder, anciens, is replaced and the name [Dist]_plan kept. Folders inside the
    // project start with ./ and the one beside it with ../. In Usine_docs the project's name
    // becomes [Proj], giving ./[Proj]_docs.
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {{"/data/affaires/Usine/plans", "./plans/[Dist]_plan"},
                 {"/data/affaires/Usine", "./[Dist]_plan"},
                 {"/data/affaires/communs", "../communs/[Dist]_plan"},
                 {"/data/affaires/Usine/Usine_docs", "./[Proj]_docs/[Dist]_plan"}};
    for (const auto& c : cases)
        EXPECT_EQ(PatternInFolder(QStringLiteral("anciens/[Dist]_plan"), QString::fromLatin1(c.folder), project),
                  QString::fromLatin1(c.expected))
            << c.folder;
}

TEST(FileNamePattern, AMissingStartFolderIsMadeForTheBrowserAndRemovedAfterwards)
{
    platform::test_support::app();
    QTemporaryDir dir;
    // Only the path is needed. The project file itself is never created.
    const QString project = dir.filePath(QStringLiteral("Usine.afr"));
    TComposeNomFicFrm form(project);
    form.DxNomFichier->setText(QStringLiteral("plans/[Dist]"));
    QString seen;
    bool existed = false;
    // Runs at the moment the browser would be open, which is the only time the temporary folder
    // can be seen: it must exist here and be gone after ChooseFolder returns.
    form.FolderChooser = [&](const QString& start) {
        seen = start;
        existed = QFileInfo(start).isDir();
        return dir.filePath(QStringLiteral("sorties"));
    };
    form.ChooseFolder();
    EXPECT_EQ(seen, QDir::cleanPath(dir.filePath(QStringLiteral("plans"))));
    EXPECT_TRUE(existed);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("plans"))));
    // The chosen folder was never created, so the pattern is worked out from the path alone.
    EXPECT_EQ(form.DxNomFichier->text(), QStringLiteral("./sorties/[Dist]"));
    // Cancelled: the pattern stays.
    form.FolderChooser = [](const QString&) { return QString(); };
    // An empty path is how the chooser reports a cancel.
    form.ChooseFolder();
    EXPECT_EQ(form.DxNomFichier->text(), QStringLiteral("./sorties/[Dist]"));
}

struct PatternButtons : print_test::ProgramDatabaseTest {};

// Follows the pattern from the proposal, through the editor's replacement, to the stored row.
TEST_F(PatternButtons, TheTemplatesButtonComposesTheNameAndOkStoresIt)
{
    db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                               "FolioName, Position, VerouOrvo) VALUES (60, 0, 11, '', 0, 'A4_Portrait.inf', 60, 0)"));
    TFileDocumentComposition comp(*db, 60);
    ASSERT_TRUE(comp.Open());
    TF_ComposeFicExt form(comp);
    form.show();
    // Only with the composed name.
    EXPECT_FALSE(form.ComposeButton->isEnabled());
    form.ComposedName->setChecked(true);
    ASSERT_TRUE(form.ComposeButton->isEnabled());
    QString given;
    // Takes the place of the pattern dialog. It receives the current pattern by reference, changes
    // it in place and returns true to have the change accepted.
    form.EditPattern = [&given](QString& pattern) {
        given = pattern;
        pattern = QStringLiteral("plans/[Proj]_[Dist]");
        return true;
    };
    form.ComposeButton->click();
    // The editor was opened with the name proposed when the composed name was checked, not with an
    // empty text.
    EXPECT_EQ(given, QStringLiteral("[Proj][Dist]"));
    EXPECT_EQ(form.TemplateEdit->text(), QStringLiteral("plans/[Proj]_[Dist]"));
    form.OkButton->click();
    EXPECT_TRUE(form.UneModif());
    EXPECT_EQ(db->select(QStringLiteral("SELECT NomGenerique FROM ParamFichier WHERE IDDoc=60 AND IDDossier=0"))
                  .asString(QStringLiteral("NomGenerique")),
              QStringLiteral("plans/[Proj]_[Dist]"));
}

TEST_F(PatternButtons, FrontPanelsAndTerminalBlocksGetTheirOwnTabsOutsideTheModelsWindow)
{
    // Model type 22 is kind 26 (front panel), 23 kind 27 (terminal blocks).
    db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                               "FolioName, Position, VerouOrvo) VALUES (61, 0, 22, '', 0, '', 61, 0), "
                               "(62, 0, 23, '', 0, '', 62, 0)"));
    // Only document 61 gets a stored row, and its .dxf does not match what its TypeFav of 12 leads
    // to. Document 62 starts without a row.
    db->execute(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, TypeFav, Extension, Scale) VALUES "
                               "(0, 61, 12, '.dxf', 100)"));
    {
        TFileDocumentComposition comp(*db, 61);
        ASSERT_TRUE(comp.Open());
        // The kind decides the extension, whatever was stored.
        EXPECT_EQ(comp.Extension(false), QStringLiteral(".wmf"));
        // The extension follows the kind at once: 2 gives .dxf, and 4 goes back to .wmf.
        comp.SetFrontPanelKind(2);
        EXPECT_EQ(comp.Extension(false), QStringLiteral(".dxf"));
        comp.SetFrontPanelKind(4);
        EXPECT_EQ(comp.Extension(false), QStringLiteral(".wmf"));
        // The same composition is shown both ways. The constructor's third argument alone decides
        // between the front panel's tab and the picture tab, and the terminal tab stays hidden in
        // both.
        for (const bool kindTabs : {false, true}) {
            TF_ComposeFicExt form(comp, nullptr, kindTabs);
            EXPECT_EQ(form.Tabs->isTabVisible(form.Tabs->indexOf(form.FrontPanelTab)), kindTabs);
            EXPECT_EQ(form.Tabs->isTabVisible(form.Tabs->indexOf(form.ImageTab)), !kindTabs);
            EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TerminalTab)));
        }
    }
    TFileDocumentComposition comp(*db, 62);
    ASSERT_TRUE(comp.Open());
    TF_ComposeFicExt form(comp, nullptr, true);
    form.show();
    EXPECT_TRUE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.TerminalTab)));
    EXPECT_FALSE(form.Tabs->isTabVisible(form.Tabs->indexOf(form.ImageTab)));
    // Asked relative to its own tab, so the result does not depend on which tab is in front.
    EXPECT_FALSE(form.SeveralRows->isVisibleTo(form.TerminalTab));
    // These two boxes are saved as PT_addautoTj and PT_addCircuitOnApp. Nothing sets PT_multiple,
    // which must come out as 0.
    form.AutoTerminals->setChecked(true);
    form.DirectWiring->setChecked(true);
    form.OkButton->click();
    EXPECT_TRUE(form.UneModif());
    auto rs = db->select(QStringLiteral("SELECT PT_addautoTj, PT_addCircuitOnApp, PT_multiple FROM ParamFichier WHERE "
                                        "IDDoc=62 AND IDDossier=0"));
    // Document 62 had no row before, so this also shows that OK created one. The values below
    // can't be read without it.
    ASSERT_FALSE(rs.isEmpty());
    EXPECT_EQ(rs.asInteger(QStringLiteral("PT_addautoTj")), 1);
    EXPECT_EQ(rs.asInteger(QStringLiteral("PT_addCircuitOnApp")), 1);
    EXPECT_EQ(rs.asInteger(QStringLiteral("PT_multiple")), 0);
}

} // namespace

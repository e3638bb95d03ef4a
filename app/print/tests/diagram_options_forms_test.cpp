// The options of the diagram and curve documents on a copy of the program
// database: a new row's defaults, the scale list with a computed folio size,
// the board diagram's dependent boxes, an older table without a column, and
// the saving on OK only.
#include "program_database_fixture.h"
#include "print/documents/diagram_options_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Adds a read helper to the shared database fixture. The tests mostly follow one path: a
// TOptionRow is opened for a table and a document id, a form is built on that row, and stored
// reads the database behind them. A check through stored therefore sees what was written, not what
// the form holds.
struct DiagramOptions : print_test::ProgramDatabaseTest {
    // Table and column names cannot be bound as SQL parameters, so they are put into the text and
    // the id alone is bound. A missing row gives a text instead of a null, which keeps it apart
    // from a row whose column is null.
    QVariant stored(const QString& table, const QString& column, int id)
    {
        auto rs = db->select(QStringLiteral("SELECT %1 FROM %2 WHERE IDDoc = ?").arg(column, table), {id});
        return rs.isEmpty() ? QVariant(QStringLiteral("<no row>")) : rs.value(0);
    }
};

TEST_F(DiagramOptions, ANewGeneralDiagramDocumentGetsItsDefaultsAtOnceAndShowsAHundredPercent)
{
    TOptionRow row(*db, QStringLiteral("ParamUnifGen"), 80, TComposeUnifGenForm::Defaults());
    ASSERT_TRUE(row.Open());
    // Read before a form exists, so these values can come from Open alone, which inserted the row
    // with the defaults.
    EXPECT_EQ(stored("ParamUnifGen", "UnifType", 80).toInt(), 1);
    EXPECT_EQ(stored("ParamUnifGen", "Complet", 80).toInt(), 1);
    EXPECT_EQ(stored("ParamUnifGen", "CirsTerminaux", 80).toInt(), 1);
    EXPECT_EQ(stored("ParamUnifGen", "EchelleImp", 80).toInt(), 9);
    TComposeUnifGenForm form(row, false);
    EXPECT_EQ(form.List(QStringLiteral("EchelleImp"))->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(form.List(QStringLiteral("UnifType"))->currentText(), QStringLiteral("Source Normale"));
    EXPECT_TRUE(form.Box(QStringLiteral("CirsTerminaux"))->isChecked());
    // Filling the controls from the row must not count as a change, so leaving at once reports
    // nothing modified.
    form.reject();
    EXPECT_FALSE(form.IsModified());
}

TEST_F(DiagramOptions, AComputedFolioSizeOffersNoFullPageAndAStoredFullPageShowsNoScale)
{
    db->execute(QStringLiteral("INSERT INTO ParamUnifGen (IDDoc, EchelleImp, UnifType) VALUES (81, 12, 2)"));
    // The row was inserted just above, so no defaults are passed.
    TOptionRow row(*db, QStringLiteral("ParamUnifGen"), 81);
    ASSERT_TRUE(row.Open());
    TComposeUnifGenForm form(row, true);
    QComboBox* scale = form.List(QStringLiteral("EchelleImp"));
    // Twelve entries have the indexes 0 to 11. The stored 12 finds no entry here, and the list
    // stays without a selection instead of showing a wrong scale.
    EXPECT_EQ(scale->count(), 12);
    EXPECT_EQ(scale->findText(QStringLiteral("Pleine page")), -1);
    EXPECT_EQ(scale->currentIndex(), -1);
    EXPECT_EQ(form.List(QStringLiteral("UnifType"))->currentText(), QStringLiteral("Sources Normale et Secours"));
}

TEST_F(DiagramOptions, TheSymbolTextsBoxHoldsItsDependantsAndOkSavesTheChange)
{
    TOptionRow row(*db, QStringLiteral("ParamUnifTab"), 82, TComposeUnifTabForm::Defaults());
    ASSERT_TRUE(row.Open());
    TComposeUnifTabForm form(row);
    form.show();
    QCheckBox* texts = form.Box(QStringLiteral("UnifShowSymbText"));
    ASSERT_TRUE(texts->isChecked());
    // setChecked signals a change only when the state differs, which is why the box must be
    // checked before this step.
    texts->setChecked(false);
    for (const char* c : {"DisplayRefMarks", "DisplayPhases", "DisplayNbPoles", "DisplayOtherInfo"})
        EXPECT_FALSE(form.Box(QString::fromLatin1(c))->isEnabled()) << c;
    EXPECT_FALSE(form.List(QStringLiteral("DisplayAuxiliaries"))->isEnabled());
    EXPECT_TRUE(form.List(QStringLiteral("DrawContacts"))->isEnabled());
    EXPECT_EQ(stored("ParamUnifTab", "UnifShowSymbText", 82).toInt(), 1) << "nothing written before OK";
    form.OkButton()->click();
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(stored("ParamUnifTab", "UnifShowSymbText", 82).toInt(), 0);
}

TEST_F(DiagramOptions, AnOlderBoardDiagramTableWithoutTheRepresentationHidesIt)
{
    db->execute(QStringLiteral("DROP TABLE ParamUnifTab"));
    db->execute(QStringLiteral("CREATE TABLE ParamUnifTab (IDDoc INTEGER NOT NULL PRIMARY KEY, ImpTableauVide BOOLEAN, "
                               "UnifShowSymbText BOOLEAN, DisplayAuxiliaries SMALLINT)"));
    // The defaults also name columns that this table lacks. An INSERT with an unknown column would
    // be refused, so Open must leave those out and still create the row.
    TOptionRow row(*db, QStringLiteral("ParamUnifTab"), 83, TComposeUnifTabForm::Defaults());
    ASSERT_TRUE(row.Open());
    EXPECT_EQ(stored("ParamUnifTab", "UnifShowSymbText", 83).toInt(), 1) << "the defaults of the columns it has";
    TComposeUnifTabForm form(row);
    // isVisible is true only when the parent window is shown too. Without this call even the list
    // that should stay would count as hidden.
    form.show();
    EXPECT_FALSE(form.List(QStringLiteral("DrawContacts"))->isVisible());
    EXPECT_TRUE(form.List(QStringLiteral("DisplayAuxiliaries"))->isVisible());
    // OK without a change in the controls leaves IsModified false.
    form.OkButton()->click();
    EXPECT_FALSE(form.IsModified());
}

TEST_F(DiagramOptions, TheCurvesPageOptionIsSavedOnOkAndACancelKeepsTheRow)
{
    {
        // The block destroys the first form and its row before the same id is opened again below,
        // so the second form starts from the database.
        TOptionRow row(*db, QStringLiteral("ParamCourbesSel"), 84);
        ASSERT_TRUE(row.Open());
        TComposeCourbeSelForm form(row);
        EXPECT_FALSE(form.Box(QStringLiteral("ImpCourbeVide"))->isChecked()) << "an empty value shows unchecked";
        form.Box(QStringLiteral("ImpCourbeVide"))->setChecked(true);
        form.reject();
    }
    // A null proves two things: the row was created, since a missing one would give the "<no row>"
    // text, and the cancelled tick was not written.
    EXPECT_TRUE(stored("ParamCourbesSel", "ImpCourbeVide", 84).isNull());
    TOptionRow row(*db, QStringLiteral("ParamCourbesSel"), 84);
    ASSERT_TRUE(row.Open());
    TComposeCourbeSelForm form(row);
    form.Box(QStringLiteral("ImpCourbeVide"))->setChecked(true);
    form.OkButton()->click();
    EXPECT_TRUE(form.IsModified());
    EXPECT_EQ(stored("ParamCourbesSel", "ImpCourbeVide", 84).toInt(), 1);
}

} // namespace

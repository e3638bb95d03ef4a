// The table composition on a copy of the program database: the parameter
// row made when missing, the field tree of a circuit table, the bill's kinds
// and total, the separator rule, and the rewriting of the columns.
#include "program_database_fixture.h"
#include "helpers/record_field_lists.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/table_border_editor.h"
#include "print/documents/table_composition.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// ShowError fills errors through the fixture's own pointer, so a composition made by open must not
// outlive its test.
struct Composition : print_test::ProgramDatabaseTest {
    QStringList errors;
    // Reads the document's kind and opens its composition under model number type + 1, so a stored
    // ModelType of 16 becomes model 17. The checks are EXPECT and not ASSERT because ASSERT cannot
    // leave a function that returns a value, so a failed opening is reported and the pointer still
    // returned.
    std::unique_ptr<TTableComposition> open(int id)
    {
        int type = 0;
        QString code;
        EXPECT_TRUE(ReadDocumentKind(*db, id, type, code));
        auto c = std::make_unique<TTableComposition>(*db, id, type + 1, code, QStringLiteral("FRA"));
        c->ShowError = [this](const QString& m) { errors << m; };
        EXPECT_TRUE(c->Open());
        return c;
    }
    static QStringList names(const QVector<TChosenField>& fields)
    {
        QStringList out;
        for (const auto& f : fields)
            out << f.name;
        return out;
    }
};

TEST_F(Composition, ADocumentWithoutParametersGetsItsRowWithTheDefaultFontsAtOnce)
{
    // Only the Document row is inserted here, so the ParamTableur row read below has to come from
    // opening the composition, and Modified must stay false although a row was written.
    db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                               "Position) VALUES (60, 0, 4, 'TAB', 1, 60)"));
    {
        auto c = open(60);
        EXPECT_FALSE(c->Modified());
    } // closed without saving
    auto rs = db->select(QStringLiteral("SELECT FontHeader, FontCells FROM ParamTableur WHERE IDDoc = 60"));
    ASSERT_EQ(rs.rowCount(), 1);
    for (const char* column : {"FontHeader", "FontCells"}) {
        const auto font = LogFontFromBlob(rs.value(QString::fromLatin1(column)).toByteArray());
        ASSERT_TRUE(font) << column;
        EXPECT_EQ(font->FaceName, QStringLiteral("Tahoma"));
        // A negative LOGFONT height measures the characters and not the cell, so the sign counts
        // as much as the 11.
        EXPECT_EQ(font->Height, -11);
    }
}

TEST_F(Composition, ACircuitTableOffersItsFieldsThenTheComplianceFieldsAndTheCategories)
{
    auto c = open(4);
    EXPECT_EQ(c->TabAssoc(), QStringLiteral("CI"));
    EXPECT_EQ(c->Caption(), QStringLiteral("Composition du tableau à partir des champs de type Circuits"));
    EXPECT_EQ(c->TitleText(), QStringLiteral("Titre du tableau : Circuits"));
    const auto& tree = c->Categories();
    // The fatal check comes first because tree[0] is read below.
    ASSERT_GE(tree.size(), 3);
    EXPECT_EQ(tree[0].name, QStringLiteral("Tous les champs"));
    QStringList all;
    for (const auto& f : tree[0].fields)
        all << f.name;
    EXPECT_TRUE(all.contains(QStringLiteral("Longueur")));
    // Case is ignored, so a hidden field offered under another spelling still fails the test.
    for (const QString& hidden : GetHiddenFieldsList(QStringLiteral("CI")))
        EXPECT_FALSE(all.contains(hidden, Qt::CaseInsensitive)) << qPrintable(hidden);
    // -1 stands for not found. Both categories are looked up by name, so their positions may
    // change, and the tests for > 0 also refuse position 0, which belongs to the root of all
    // fields.
    int suite = -1, cable = -1;
    for (int i = 0; i < tree.size(); ++i) {
        if (tree[i].name == QStringLiteral("Tous les champs (suite)"))
            suite = i;
        if (tree[i].name == QStringLiteral("Câble"))
            cable = i;
    }
    ASSERT_GT(suite, 0) << "the compliance root";
    EXPECT_FALSE(tree[suite].fields.isEmpty());
    ASSERT_GT(cable, 0);
    ASSERT_FALSE(tree[cable].fields.isEmpty());
    EXPECT_EQ(tree[cable].fields[0].name, QStringLiteral("Cable"));
    // The stored columns are listed in their order.
    EXPECT_EQ(names(c->Chosen()).first(), QStringLiteral("RepCir"));
}

// The box index is not the stored kind: box 2 gives kind 1, box 0 alone gives 0, and boxes 0 and 1
// together give 7. The code of the field table then follows from the kind.
TEST_F(Composition, BothKindsOfCablesMakeKindSevenAndOfferTheFieldsOfItsElement)
{
    auto c = open(20);
    EXPECT_EQ(c->TabAssoc(), QStringLiteral("NC"));
    c->ToggleBillBox(2, true); // "Protections"
    EXPECT_EQ(c->IntValue(QStringLiteral("TypeNomenclature")), 1);
    EXPECT_EQ(c->TabAssoc(), QStringLiteral("NP"));
    c->ToggleBillBox(0, true);
    c->ToggleBillBox(1, true);
    EXPECT_EQ(c->IntValue(QStringLiteral("TypeNomenclature")), 7);
    // Elements are counted from 0, so NC stands at 0, 5 and 7. The code alone cannot tell these
    // kinds apart, which is why TypeNomenclature is checked as well.
    EXPECT_EQ(c->TabAssoc(), QStringLiteral("NC")) << "element 7 of NC,NP,NK,NR,,NC,NA,NC";
    c->ToggleBillBox(1, false);
    // Box 0 is the last one checked after box 1 is cleared. Clearing it would leave a bill without
    // a kind, so it stays checked and the kind falls back from 7 to 0.
    c->ToggleBillBox(0, false); // the only box left: checked again
    EXPECT_TRUE(c->BillBoxes()[0]);
    EXPECT_EQ(c->IntValue(QStringLiteral("TypeNomenclature")), 0);
    EXPECT_TRUE(c->Modified());
}

// One column holds two settings: cumul 0 with the total on is stored as 2, and opening splits the
// 2 back into Total and cumul 0. That split must not count as a change, hence the last check on
// Modified.
TEST_F(Composition, ATotalOfReceiversForTheProjectIsStoredAsCumulTwoAndShownAgain)
{
    {
        auto c = open(21);
        // The box comes first because the total is offered according to the kind of bill, and
        // TotalVisible is asserted before the total is set.
        c->ToggleBillBox(5, true); // "Récepteurs"
        ASSERT_TRUE(c->TotalVisible());
        c->SetCumul(0);
        c->SetTotal(true);
        ASSERT_TRUE(c->Save(nullptr));
    }
    auto rs = db->select(QStringLiteral("SELECT TypeCumul, TypeNomenclature FROM ParamTableur WHERE IDDoc = 21"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeCumul")), 2);
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypeNomenclature")), 3);
    auto again = open(21);
    EXPECT_TRUE(again->Total());
    EXPECT_EQ(again->IntValue(QStringLiteral("TypeCumul")), 0) << "\"Pour l'affaire\"";
    EXPECT_FALSE(again->Modified());
}

TEST_F(Composition, TheProjectsCumulClearsAndDisablesTheSeparator)
{
    auto c = open(20);
    // Cumul 1 enables the separator and 2 gives it a value, so the return to 0 below can be told
    // from a value that was never set.
    c->SetCumul(1);
    c->SetValue(QStringLiteral("SeparateurTable"), 2);
    EXPECT_TRUE(c->SeparatorEnabled());
    c->SetCumul(0);
    EXPECT_FALSE(c->SeparatorEnabled());
    EXPECT_EQ(c->IntValue(QStringLiteral("SeparateurTable")), 0);
}

// For a circuit table TypeNomenclature holds bits and not a kind: option n is worth 1 << n, so
// options 0 and 2 give 1 + 4 = 5 while option 1 stays off.
TEST_F(Composition, ACircuitTableStaysPerBoardAndItsOptionsAreBits)
{
    auto c = open(4);
    EXPECT_EQ(c->IntValue(QStringLiteral("TypeCumul")), 1);
    c->SetCircuitOption(0, true);
    c->SetCircuitOption(2, true);
    EXPECT_EQ(c->IntValue(QStringLiteral("TypeNomenclature")), 5);
    EXPECT_TRUE(c->CircuitOption(2));
    EXPECT_FALSE(c->CircuitOption(1));
}

TEST_F(Composition, ReorderingAloneRewritesTheColumnsKeepingTheirWidthsAndAFieldMayComeTwice)
{
    auto c = open(5);
    const QStringList before = storedColumns(5);
    ASSERT_GE(before.size(), 3);
    // Move takes the target position as it is after the removal, like QList::move below: A, B, C
    // becomes B, C, A. Adding DesiTab at position 0 then gives DesiTab, B, C, A.
    c->Move(0, 2);
    EXPECT_TRUE(c->Modified());
    c->Add({{QStringLiteral("DesiTab"), QStringLiteral("DesiTab")}}, 0);
    ASSERT_TRUE(c->Save(nullptr));
    QStringList expected = before;
    expected.move(0, 2);
    expected.prepend(QStringLiteral("DesiTab"));
    EXPECT_EQ(storedColumns(5), expected);
    auto rs = db->select(QStringLiteral("SELECT ColWidth FROM ChampsTableur WHERE IDDoc = 5 AND GlobalFieldName = "
                                        "'RepTab'"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.asInteger(QStringLiteral("ColWidth")), 900) << "the moved column keeps its width";
    // Two rows are expected because DesiTab was already a stored column: adding it again makes a
    // second column and does not replace or refuse the first.
    rs = db->select(QStringLiteral("SELECT ColWidth FROM ChampsTableur WHERE IDDoc = 5 AND GlobalFieldName = "
                                   "'DesiTab' ORDER BY rowid"));
    ASSERT_EQ(rs.rowCount(), 2);
}

TEST_F(Composition, AColumnTheDatabaseRefusesKeepsTheStoredColumnsAndTellsWhy)
{
    // The trigger refuses UsTab alone, so the failure arises while the columns are being
    // rewritten. The stored list must then come back whole, without the removal of column 0 or a
    // partial set of rows.
    db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ChampsTableur WHEN NEW.GlobalFieldName = "
                               "'UsTab' BEGIN SELECT RAISE(ABORT, 'column refused'); END"));
    auto c = open(5);
    const QStringList before = storedColumns(5);
    c->Remove({0});
    EXPECT_FALSE(c->Save(nullptr));
    EXPECT_EQ(storedColumns(5), before);
    // One failed save gives one message, and it must carry the text raised by the database.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("column refused")));
}

TEST_F(Composition, TheBorderEditorsChangesAreSavedWithTheRow)
{
    auto c = open(5);
    TTableBorderEditor borders(c->BorderParams());
    borders.ChooseStyle(2);
    // x = 15 of 200 is close to the left side and y = 60 is half of the height of 120, far from
    // both corners, so the click can only mean that edge.
    borders.Click(QPoint(15, 60), QSize(200, 120), false); // the left edge
    // The editor is handed over by address, so it has to be alive during Save; its changes are
    // expected in the same row as the other parameters.
    ASSERT_TRUE(c->Save(&borders));
    auto rs = db->select(QStringLiteral("SELECT TypBord, Selection FROM ParamTableur WHERE IDDoc = 5"));
    EXPECT_EQ(rs.asInteger(QStringLiteral("TypBord")), 2);
    EXPECT_EQ(rs.asInteger(QStringLiteral("Selection")), 2);
}

TEST_F(Composition, ARouteGraphHasNoFieldTabsAndSectionsHeadTheirRows)
{
    // Counted from 0, CHC is element 1 of the code list, which is what route kind 1 selects below.
    // Kind 3 lies past the end of the three codes and has no field tabs.
    db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                               "Position) VALUES (61, 0, 16, 'CHE,CHC,CHI', 1, 61)"));
    auto c = open(61);
    EXPECT_EQ(c->Modele(), 17);
    c->SetRouteKind(3);
    EXPECT_FALSE(c->FieldTabsVisible());
    c->SetRouteKind(1);
    EXPECT_TRUE(c->FieldTabsVisible());
    EXPECT_EQ(c->TabAssoc(), QStringLiteral("CHC"));
    ASSERT_TRUE(c->Save(nullptr));
    // Nothing in the test sets UserRowHeader directly, so the composition itself must have turned
    // it on for a table of sections.
    auto rs = db->select(QStringLiteral("SELECT UserRowHeader FROM ParamTableur WHERE IDDoc = 61"));
    EXPECT_TRUE(rs.asBoolean(QStringLiteral("UserRowHeader")));
}

} // namespace

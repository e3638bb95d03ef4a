// The page arithmetic of the folio printers: the pages of a list of folios,
// the folio a table page shows, the field codes of the templates and the
// arithmetic suffix of a field.
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "exchange/exchange_history.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/field_operations.h"
#include "folios/print_list.h"
#include "folios/print_tabs.h"
#include "platform/dataset/field.h"
#include "platform/testing/test_application.h"
#include "print/documents/document_model.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

using namespace fer;

namespace {

// Checks how folio printers turn lines into pages and field codes into values. The page tests set
// a grid, fill or compute a printer's folios and then ask which lines a page shows; the code tests
// parse a template's text to a dataset and a field number, and apply the arithmetic written after
// a field. The last tests join these steps on project data: a model and a project window are given
// to a printer, BuildLines orders the lines, and a page is begun to load its records into the
// dataset found by signature. That page must be ended with DoAfterPage by the test that began it.
struct ListPagesCase {
    int others, perPage, pages;
};

class ListPages : public ::testing::TestWithParam<ListPagesCase> {};

TEST_P(ListPages, TheListCountsItsOwnPagesAmongTheFolios)
{
    const ListPagesCase c = GetParam();
    EXPECT_EQ(TPrintList::ListPageCount(c.others, c.perPage), c.pages) << c.others << " / " << c.perPage;
}

// The list is a folio itself, so P = others + 1. Its own pages need lines too, which adds a second
// term: 4 others at one line a page give P = 5, five pages for these lines and five more for the
// list's pages, 10 in all. Zero lines a page is taken as one, which avoids a division by zero: 7
// others give P = 8 and 8 + 8 = 16.
INSTANTIATE_TEST_SUITE_P(Cases, ListPages,
                         ::testing::Values(ListPagesCase{49, 50, 2},  // 50 / 50 = 1, + 1/50: two pages
                                           ListPagesCase{99, 50, 3},  // 100 / 50 = 2, + 2/50: three
                                           ListPagesCase{48, 50, 1},  // 49 lines and the list fit one page
                                           ListPagesCase{0, 50, 1},   // the list alone
                                           ListPagesCase{4, 1, 10},   // one line a page: x = 5 + 5
                                           ListPagesCase{7, 0, 16})); // no rows in the template: one a page

TEST(ListPagesOneAPage, ATemplateWithoutRowsTakesOneLinePerPage)
{
    // 5 pages before: P = 6, x = 6 + 6 = 12 pages of one line each.
    EXPECT_EQ(TPrintList::ListPageCount(5, 1), 12);
}

struct FolioCase {
    bool byCols;
    int page, folio;
};

class TableFolios : public ::testing::TestWithParam<FolioCase> {};

// The folios are stored column page by column page, while the pages may be asked for in either
// direction; PagesByCols says which.
TEST_P(TableFolios, APageShowsTheFolioOfItsColumnPageAndRowPage)
{
    platform::test_support::app();
    const FolioCase c = GetParam();
    TModeleDoc model;
    model.ModelType = 4;
    model.TitreDocument = QStringLiteral("Circuits");
    TPrintTabs printer(nullptr, model);
    printer.Tab2Print()->PagesByCols = c.byCols;
    // Three column pages of four row pages: folios 1-4 are column page 1.
    printer.SetPageGrid(3, 4);
    // The line ranges 1-10, 11-20, 21-30 and 31-40 repeat for each column page. Equal first and
    // last lines therefore do not prove the right folio, and the returned folio number is compared
    // as well.
    for (int i = 0; i < 12; ++i) {
        TRFolio& f = printer.TabRFolio.Add();
        f.Deb = (i % 4) * 10 + 1;
        f.Fin = f.Deb + 9;
        f.FirstChp = 1;
    }
    int first = 0, last = 0, colPage = 0;
    EXPECT_EQ(printer.DoGetFirstLast(c.page, first, last, colPage), c.folio);
    const TRFolio expected = printer.TabRFolio.GetItems(c.folio - 1);
    EXPECT_EQ(first, expected.Deb);
    EXPECT_EQ(last, expected.Fin);
}

// Without PagesByCols the pages run across the three column pages first: folio = ((page - 1) mod
// 3) * 4 + (page - 1) / 3 + 1. Page 2 gives 4 + 0 + 1 = 5, page 4 gives 0 + 1 + 1 = 2 and page 12
// gives 8 + 3 + 1 = 12. With it the pages follow the stored order, so page and folio are equal.
INSTANTIATE_TEST_SUITE_P(Cases, TableFolios,
                         ::testing::Values(FolioCase{false, 1, 1}, FolioCase{false, 2, 5}, FolioCase{false, 3, 9},
                                           FolioCase{false, 4, 2}, FolioCase{false, 12, 12},
                                           FolioCase{true, 2, 2}, FolioCase{true, 5, 5}));

TEST(TableFoliosBeyond, APageBeyondTheFoliosLoadsNothing)
{
    platform::test_support::app();
    TModeleDoc model;
    model.ModelType = 4;
    TPrintTabs printer(nullptr, model);
    printer.SetPageGrid(1, 1);
    printer.TabRFolio.Add() = TRFolio{};
    // The 7s stand for the values of an earlier page. They must be reset to 0, not left alone, or
    // a page past the end would load those lines again.
    int first = 7, last = 7, colPage = 7;
    printer.DoGetFirstLast(3, first, last, colPage);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(colPage, 0);
}

// A plain table (no board separation) cut at `perPage` lines a page: the
// folios' first and last lines.
struct PlainCase {
    int lines, perPage;
    // First and last line of each folio, counted from 1, both included.
    std::vector<std::pair<int, int>> folios;
};

// GoogleTest finds this by its name in the namespace of PlainCase. Without it a failing case would
// be shown as a dump of the structure's bytes.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.lines << " lines at " << c.perPage << " a page"; }

class PlainTableFolios : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTableFolios, AFullPageBreaksBeforeTheNextLineAndNoPageIsLeftEmpty)
{
    platform::test_support::app();
    const PlainCase c = GetParam();
    TModeleDoc model;
    model.ModelType = 25;
    TPrintTabs printer(nullptr, model);
    // The column list is rebuilt so that the result does not depend on what the constructor put
    // there: two entries, the second with NoPageHoriz set to 1.
    printer.Tab2Print()->Tableau.Clear();
    printer.Tab2Print()->Tableau.Add();
    printer.Tab2Print()->Tableau.Add().NoPageHoriz = 1;
    for (int i = 1; i <= c.lines; ++i)
        printer.IdxLinesPrint.append(TIdxLinePrint{i, 0, 0});
    printer.SetPageGrid(1, 1);
    // ComputeFolios starts from this count and leaves the number of folios in it.
    printer.PageCount = 1;
    printer.ComputeFolios(c.perPage);
    EXPECT_EQ(printer.PageCount, int(c.folios.size())) << c.lines << " / " << c.perPage;
    // This has to stop the test, since the loop below indexes the expected folios by the actual
    // count.
    ASSERT_EQ(printer.TabRFolio.Count(), int(c.folios.size()));
    for (int i = 0; i < printer.TabRFolio.Count(); ++i) {
        EXPECT_EQ(printer.TabRFolio.GetItems(i).Deb, c.folios[size_t(i)].first) << "folio " << i + 1;
        EXPECT_EQ(printer.TabRFolio.GetItems(i).Fin, c.folios[size_t(i)].second) << "folio " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainTableFolios,
                         ::testing::Values(PlainCase{10, 5, {{1, 5}, {6, 10}}},        // two full folios, not three
                                           PlainCase{11, 5, {{1, 5}, {6, 10}, {11, 11}}},
                                           PlainCase{5, 5, {{1, 5}}},                  // exactly one page
                                           PlainCase{4, 5, {{1, 4}}},
                                           PlainCase{3, 1, {{1, 1}, {2, 2}, {3, 3}}})); // a line a page

struct CodeCase {
    const char* text;
    const char* signature;
    int number;
    bool label;
};

class FieldCodes : public ::testing::TestWithParam<CodeCase> {};

// ExpandChamp gives the dataset, the field number and whether the code asks for the field's label
// (teName) or its value. It is asserted first because the definition is only meaningful when it
// succeeded.
TEST_P(FieldCodes, ACodeNamesItsDatasetAndField)
{
    platform::test_support::app();
    const CodeCase c = GetParam();
    TChampsDef def;
    ASSERT_TRUE(ExpandChamp(QString::fromUtf8(c.text), def)) << c.text;
    ASSERT_NE(def.Table, nullptr);
    EXPECT_EQ(def.Table->Signature, QString::fromLatin1(c.signature));
    EXPECT_EQ(def.ChpNum, c.number);
    EXPECT_EQ(def.Entitie == teName, c.label);
}

// The separator before the number may be missing, a space or "!", and the number ends at the first
// character that is no digit, so "@CA 4*2" is field 4 and the "*2" is left for the arithmetic. A
// longer or shorter prefix can name the same dataset: GENN gives GEN, SHTS gives SHT and CO gives
// CONF. A doubled @ asks for the label, as does DIC with a single one.
INSTANTIATE_TEST_SUITE_P(Cases, FieldCodes,
                         ::testing::Values(CodeCase{"@CI12|x", "CI", 12, false}, CodeCase{"@CI!12", "CI", 12, false},
                                           CodeCase{"@GENN3", "GEN", 3, false}, CodeCase{"@SHTS 2", "SHT", 2, false},
                                           CodeCase{"@CO 5", "CONF", 5, false}, CodeCase{"@@TAB 4", "TAB", 4, true},
                                           CodeCase{"@DIC 7", "DIC", 7, true}, CodeCase{"@CA 4*2", "CA", 4, false}));

TEST(FieldCodeTexts, EveryCodeOfATextIsListedWithItsCompanion)
{
    platform::test_support::app();
    std::vector<TChampsDef> list;
    // The first code ends at the slash and the second keeps both its digits, so "@CA 10" is not
    // cut to "@CA 1".
    ASSERT_TRUE(ExpandChamps(QStringLiteral("@CA 4/@CA 10"), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Texte, QStringLiteral("@CA 4"));
    EXPECT_EQ(list[1].Texte, QStringLiteral("@CA 10"));
    list.clear();
    ASSERT_TRUE(ExpandChamps(QStringLiteral("Ib : @CI 63 et @CONF 2"), list));
    ASSERT_EQ(list.size(), 2u);
    // In a text that mixes circuits and CONF, Table2 of each code is the dataset of the other.
    ASSERT_NE(list[0].Table2, nullptr);
    EXPECT_EQ(list[0].Table2->Signature, QStringLiteral("CONF"));
    ASSERT_NE(list[1].Table2, nullptr);
    EXPECT_EQ(list[1].Table2->Signature, QStringLiteral("CI"));
    list.clear();
    // An @ followed by an unknown signature is ordinary text, and the result is false when no code
    // was found.
    EXPECT_FALSE(ExpandChamps(QStringLiteral("@XYZ 3 and no code"), list));
}

TEST(Expressions, TheFourOperationsAndBrackets)
{
    // The result is dereferenced without a test, which is valid only for an expression that
    // computes; the last three show what does not.
    EXPECT_DOUBLE_EQ(*EvaluateExpression(QStringLiteral("2 + 3 * 4")), 14);
    EXPECT_DOUBLE_EQ(*EvaluateExpression(QStringLiteral("(2 + 3) * 4")), 20);
    EXPECT_DOUBLE_EQ(*EvaluateExpression(QStringLiteral("-3 / 4")), -0.75);
    EXPECT_DOUBLE_EQ(*EvaluateExpression(QStringLiteral("1.5e3 - 1")), 1499);
    // Trailing text, a division by zero and an open bracket give no result at all, not the part
    // that could be read, so the caller can keep the text as it was.
    EXPECT_FALSE(EvaluateExpression(QStringLiteral("12 A * 2")).has_value());
    EXPECT_FALSE(EvaluateExpression(QStringLiteral("4 / 0")).has_value());
    EXPECT_FALSE(EvaluateExpression(QStringLiteral("(1 + 2")).has_value());
}

TEST(Operations, TheArithmeticStartsFromTheStoredValueNotItsRoundedText)
{
    platform::test_support::app();
    std::unique_ptr<TJvKprFerDataset> cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    ASSERT_NE(cirs, nullptr);
    // Open and Append give the field a current record to hold the values set below.
    cirs->Open();
    cirs->Append();
    platform::TField& field = cirs->FieldByName(QStringLiteral("SPH"));
    // The section is shown with three decimals at most.
    const struct {
        // The value the field holds; text is what it shows, already rounded, with the operation
        // behind it.
        double stored;
        const char *text, *result;
    } cases[] = {
        // Shown "0.025 mm²": 0.0254 × 1000, not 0.025 × 1000.
        {0.0254, "0.025 mm² *1000", "25.4 mm²"},
        {0.0254, "0.025 mm² *1000|x", "25.4 mm² x"},
        // Every digit of the stored value counts: 1234.5678 × 1, shown with its three decimals.
        {1234.5678, "1234.568 mm² *1", "1234.568 mm²"},
        {1234.5678, "1234.568 mm² *1000", "1234567.8 mm²"},
        // No operation, or one that does not compute: the text as it is.
        {0.0254, "0.025 mm²", "0.025 mm²"},
        {0.0254, "0.025 mm² *x", "0.025 mm² *x"},
    };
    for (const auto& c : cases) {
        // The number is taken from the field and the unit and operation from the text, so the
        // field must be set before the call. The text alone would give 0.025 * 1000 = 25 instead
        // of 25.4. What follows a "|" is added after the unit, as in "25.4 mm² x".
        field.SetAsFloat(c.stored);
        EXPECT_EQ(ParseValueForOperation(field, QString::fromUtf8(c.text)).toStdString(), c.result) << c.text;
    }
}

// In these cases the code selects both ends of the name: 1000 and 1001 begin with PJ, 1002 and
// 1003 with PJResultats, the even ones end in DimBT and the odd ones in Simul. The middle part is
// N_Force when the section is not forced; when it is, optimised chooses 2C over 1C. The letters of
// a code may be in either case.
TEST(JouleLossTitles, EachTitleNamesTheColumnOfTheCircuitsSectionChoice)
{
    struct {
        const char* code;
        bool forced, optimised;
        const char* field;
    } const cases[] = {
        {"@PJ1000", false, true, "PJ_N_Force_DimBT"},
        {"@pj1001", true, true, "PJ_Force_2C_Simul"},
        {"@PJ1002", true, false, "PJResultats_Force_1C_DimBT"},
        {"@PJ1003", false, false, "PJResultats_N_Force_Simul"},
        {"@PJ1003", true, true, "PJResultats_Force_2C_Simul"},
    };
    for (const auto& c : cases) {
        const int title = JouleLossTitleCode(QString::fromLatin1(c.code));
        EXPECT_EQ(JouleLossTitleField(title, c.forced, c.optimised), QString::fromLatin1(c.field)) << c.code;
    }
    // A code that is too short, past 1003, split by a space or of another dataset gives -1, so
    // ordinary field codes are not mistaken for titles.
    for (const char* other : {"@PJ100", "@PJ1004", "@PJ 1000", "@CI1000"})
        EXPECT_EQ(JouleLossTitleCode(QString::fromLatin1(other)), -1) << other;
}

} // namespace

namespace {

// The one page of a table printer showing lines first..last, begun: the
// dataset of `signature` its lines loaded (the caller ends the page).
TJvKprFerDataset* LoadedPage(TPrintTabs& printer, int first, int last, const char* signature)
{
    // With a grid of one by one, page 1 is the first folio, so this helper is for a printer that
    // has no folios yet; a second call on the same printer would add one that page 1 does not
    // show.
    printer.SetPageGrid(1, 1);
    TRFolio& folio = printer.TabRFolio.Add();
    folio.Deb = first;
    folio.Fin = last;
    folio.FirstChp = 1;
    // The folio must be complete and the lines built before this call, which loads the records of
    // lines first to last. The dataset returned afterwards is the shared one and is not the
    // caller's to delete.
    printer.DoBeforePage(1);
    return GetTableFromSignature(QLatin1String(signature));
}

TEST(JournalTables, EachEntryIsALineInTheOrderOfItsKindThenNumberAndAPageLoadsItsEntries)
{
    platform::test_support::app();
    TMDIChild child;
    // Entries written as the exchanges happen: an export, a print, another export.
    const struct {
        TIOType type;
        const char* file;
    } made[] = {{TIOType::ioFile, "a.dxf"}, {TIOType::ioPrinter, "b.pdf"}, {TIOType::ioFile, "c.dxf"}};
    // The entries are numbered in the order they are added: a.dxf is 1, b.pdf is 2 and c.dxf is 3.
    for (const auto& m : made) {
        TExchangeHistory entry{};
        entry.IOType = m.type;
        entry.IONomFichier.setText(QString::fromLatin1(m.file));
        TGestionExchangeHistory::Of(&child).AddEntry(entry);
    }
    TModeleDoc model;
    model.ModelType = 25;
    model.Signature = QStringLiteral("XCH");
    TPrintTabs printer(nullptr, model);
    // BuildLines reads the journal of this window, so the window must be set first.
    printer.SetDocAff(&child);
    printer.BuildLines();
    QVector<int> numbers;
    for (const TIdxLinePrint& line : printer.IdxLinesPrint)
        numbers << line.noCir;
    EXPECT_EQ(numbers, (QVector<int>{2, 1, 3})) << "the print first, then the files by number";
    EXPECT_EQ(printer.Tab2Print()->MaxRows, 3);
    // A page of lines 2 and 3 loads those entries.
    TJvKprFerDataset* journal = LoadedPage(printer, 2, 3, "XCH");
    ASSERT_NE(journal, nullptr);
    ASSERT_EQ(journal->RecordCount(), 2);
    journal->First();
    EXPECT_EQ(journal->FieldByName(QStringLiteral("IONomFichier")).AsString(), QStringLiteral("a.dxf"));
    journal->Next();
    EXPECT_EQ(journal->FieldByName(QStringLiteral("IONomFichier")).AsString(), QStringLiteral("c.dxf"));
    printer.DoAfterPage();
}

} // namespace

namespace {

TEST(RouteTables, EachRouteIsALineAndAPageLoadsItsRoutes)
{
    platform::test_support::app();
    // A project window over an empty working copy, its records writable.
    QTemporaryDir dir;
    // Declared after the directory, the window is destroyed before it, so the folder still exists
    // while the window closes down.
    TMDIChild child;
    child.SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
    {
        QFile f(child.TmpFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is exactly as long as the fixed part and filled with zeros; the routes are
        // added to it below.
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    // The undo object is tied to the window and has its own file beside the working copy.
    TProjectUndo undo(child, dir.filePath(QStringLiteral("afr.und")));
    child.SetDocState(tsOperational);
    for (const char* end : {"TD1", "TD2"}) {
        TRecChem route{};
        route.ChemData.Tenant.setText(QStringLiteral("TGBT"));
        route.ChemData.Aboutissant.setText(QString::fromLatin1(end));
        // A positive result means that the route was stored; without this check a failed write
        // would show up later as a wrong line count.
        ASSERT_GT(TRecordStore(child).AddRecord(child.Chemins(), &route), 0);
    }
    for (const int kind : {0, 1}) {
        TModeleDoc model;
        model.ModelType = 17;
        model.Signature = QStringLiteral("CHE");
        // The kind is set before the printer is built from the model, and a fresh model and
        // printer for each kind keep the lines of one out of the other.
        model.Params.TypeChemin = uint8_t(kind);
        TPrintTabs printer(nullptr, model);
        printer.SetDocAff(&child);
        printer.BuildLines();
        // The cross-sections (kind 1) are rows of the route window: no line here.
        EXPECT_EQ(printer.IdxLinesPrint.size(), kind == 0 ? 2 : 0) << kind;
        // Kind 1 has no lines, so there is no page to load or to end.
        if (kind != 0)
            continue;
        TJvKprFerDataset* routes = LoadedPage(printer, 1, 2, "CHE");
        ASSERT_NE(routes, nullptr);
        ASSERT_EQ(routes->RecordCount(), 2);
        // The last record is read because both routes start at TGBT and only the end, TD1 or TD2,
        // tells them apart. It also shows that the rows follow the order in which the routes were
        // added.
        routes->Last();
        EXPECT_EQ(routes->FieldByName(QStringLiteral("Aboutissant")).AsString(), QStringLiteral("TD2"));
        // The page is ended while its printer still exists, as the printer goes at the end of each
        // pass.
        printer.DoAfterPage();
    }
}

} // namespace

// What a folio printer writes for its template's texts: the title block's
// document label of a page, and a field of several records drawn record
// after record across the template's columns, recorded on a page.
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "folios/print_tabs.h"
#include "platform/dataset/field.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/rtl/date_time.h"
#include "platform/testing/test_application.h"
#include "print/documents/document_model.h"
#include "print/folio/folio.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace fer;

namespace {

TEST(TitleBlock, TheDocumentLabelIsThePageNameUpToItsPageNumber)
{
    platform::test_support::app();
    const struct {
        const char *page, *label;
    } cases[] = {
        {"Circuits (Page 1)", "Circuits"},
        {"Fiches circuits TGBT (Page 3)", "Fiches circuits TGBT"},
        {"X (Page 12)", "X"},
        {"Nomenclature", "Nomenclature"},
    };
    for (const auto& c : cases) {
        TModeleDoc model;
        model.ModelType = 25;
        TPrintTabs printer(nullptr, model);
        printer.Documents = QStringList{QString::fromUtf8(c.page)};
        printer.InitCartouche(1);
        TJvKprFerDataset* block = GetTableFromSignature(QStringLiteral("CA"));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->RecordCount(), 1);
        EXPECT_EQ(block->FieldByName(QStringLiteral("Libelle")).AsString().toStdString(), c.label) << c.page;
        EXPECT_EQ(block->FieldByName(QStringLiteral("NomDoc")).AsString().toStdString(), c.page);
    }
}

// A title block whose project never set a document date carries the day of
// printing, never day zero (which prints as 30/12/1899).
TEST(TitleBlock, AProjectWithoutDocumentDatePrintsTheDayOfPrinting)
{
    platform::test_support::app();
    TModeleDoc model;
    model.ModelType = 25;
    TPrintTabs printer(nullptr, model);
    printer.Documents = QStringList{QStringLiteral("Circuits (Page 1)")};
    for (const double stored : {0.0, 45000.0}) {
        printer.LocParamImp.DateDoc = stored;
        printer.InitCartouche(1);
        TJvKprFerDataset* block = GetTableFromSignature(QStringLiteral("CA"));
        ASSERT_NE(block, nullptr);
        const double printed = block->FieldByName(QStringLiteral("Date")).AsFloat();
        EXPECT_EQ(printed, stored > 0 ? stored : std::floor(platform::Now())) << stored;
        EXPECT_NE(block->FieldByName(QStringLiteral("Date")).AsString(), QStringLiteral("30/12/1899"));
    }
}

// The left edges of the texts recorded on a page, in their order.
QVector<int> textLefts(const platform::TMetafile& page)
{
    QVector<int> x;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW || r.Type == platform::emr::EXTTEXTOUTA)
            x << r.P1.x();
    return x;
}

// A field code of the circuits' dataset, which holds three circuits, written
// by a template whose columns are 1000 units apart and whose texts are drawn
// at `scale`: each circuit's text one column pitch (scaled as the texts are)
// to the right of the one before.
TEST(SeveralRecords, EachRecordTakesTheNextColumnAtThePitchScaledAsTheTemplatesTexts)
{
    platform::test_support::app();
    TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI"));
    ASSERT_NE(cirs, nullptr);
    cirs->Close();
    for (int i = 1; i <= 3; ++i) {
        TRecCir r{};
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        SetCirRec(*cirs, -1, r);
    }
    ASSERT_EQ(cirs->RecordCount(), 3);
    const int mark = FieldNameToChpNum(QStringLiteral("RepCir"), *cirs);
    ASSERT_GT(mark, 0);
    const QString one = QStringLiteral("@CI %1").arg(mark);
    const QString two = QStringLiteral("@CI %1 @CI %1").arg(mark);
    const struct {
        QString code;
        double scale;
        QVector<int> offsets;
    } cases[] = {
        {one, 1.0, {0, 1000, 2000}},
        {one, 0.5, {0, 500, 1000}},
        {two, 0.5, {0, 500, 1000}}, // several codes in one text
        {two, 0.25, {0, 250, 500}},
    };
    for (const auto& c : cases) {
        TModeleDoc model;
        model.ModelType = 4;
        TPrintTabs printer(nullptr, model);
        printer.FNbCirPerPage = 3;
        printer.Folio()->FFactEchelleTxt = c.scale;
        platform::TStringList params;
        params.SetValues(QStringLiteral("@LargCol"), QStringLiteral("1000"));
        printer.Folio()->SetParams(params);
        platform::TMetaRecord text;
        text.Type = platform::emr::EXTTEXTOUTW;
        text.P1 = QPoint(300, 400);
        text.Text = c.code;
        platform::TMetafile page(4000, 2000);
        {
            platform::TMetafileCanvas canvas(page);
            QString value;
            bool handled = false;
            printer.DoFolioGetText(&printer, c.code, value, &canvas.canvas(), &text, handled);
            EXPECT_TRUE(handled) << c.code.toStdString();
        }
        const QVector<int> lefts = textLefts(page);
        ASSERT_EQ(lefts.size(), 3) << c.code.toStdString() << " at " << c.scale;
        QVector<int> offsets;
        for (int x : lefts)
            offsets << x - lefts.front();
        EXPECT_EQ(offsets, c.offsets) << c.code.toStdString() << " at " << c.scale;
    }
    cirs->Close();
}

} // namespace

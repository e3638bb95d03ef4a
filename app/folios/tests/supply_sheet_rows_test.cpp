// The rows of the shipped supply sheet read what the supply dialog shows: the
// nominal sizes of the link's conductors (a 50 mm² conductor, 47.5 mm² in the
// calculations, prints 50), the transformer's RT and XT however it is given,
// and each figure in its caption's font.
#include "sheet_printer_fixture.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "document/source_data.h"
#include "platform/dataset/field.h"

#include <QRegularExpression>

using namespace fer;

namespace {

// The supply field the sheet prints on the row of a caption.
int fieldOfRow(const QString& frame, const QString& caption)
{
    const QRegularExpression row(QStringLiteral("TEXT \\d+ (\\d+) #%1\\s*\\nTEXT \\d+ \\1 @GEN (\\d+)\\|").arg(caption));
    const QRegularExpressionMatch m = row.match(frame);
    return m.hasMatch() ? m.captured(2).toInt() : 0;
}

class SupplySheetRows : public test::SheetPrinterFixture {
protected:
    void SetUp() override
    {
        OpenSheet(3, QStringLiteral("A4_FicheSource.inf"));
        if (HasFatalFailure())
            return;
        gen = GetTableFromSignature(QStringLiteral("GEN"));
        ASSERT_NE(gen, nullptr);
    }
    void TearDown() override
    {
        if (gen)
            gen->Close();
    }
    void load(const TRecSource& s)
    {
        gen->Close();
        gen->Open();
        gen->SetRec(-1, &s, sizeof s);
    }
    QString text(int field) { return SheetPrinterFixture::text(QStringLiteral("@GEN %1").arg(field)); }
    TJvKprFerDataset* gen = nullptr;
};

TEST_F(SupplySheetRows, TheConductorsPrintTheirNominalSizes)
{
    const QString frame = shippedFrame("A4_FicheSource_Cadre.frame");
    TRecSource s = doc->SourceNormale()->FData;
    // A 50 mm² protective conductor: 47.5 mm² in the calculations.
    s.STG = 47.5f;
    s.SPeNorme.setText("50");
    load(s);
    const int pe = fieldOfRow(frame, QStringLiteral("SPE"));
    ASSERT_GT(pe, 0);
    EXPECT_TRUE(text(pe).startsWith(QStringLiteral("50"))) << text(pe).toStdString();
    EXPECT_FALSE(text(pe).contains(QStringLiteral("47"))) << text(pe).toStdString();
    for (const char* caption : {"SPH", "SNE", "SPE"}) {
        const int n = fieldOfRow(frame, QString::fromLatin1(caption));
        ASSERT_GT(n, 0) << caption;
        EXPECT_TRUE(ChpNumToField(n, *gen)->FieldName.endsWith(QLatin1String("Norme"))) << caption;
    }
}

TEST_F(SupplySheetRows, ATransformerGivenByItsUkrPrintsItsRtAndXt)
{
    const QString frame = shippedFrame("A4_FicheSource_Cadre.frame");
    const TRecSource& s = doc->SourceNormale()->FData;
    ASSERT_EQ(int(s.NatSource), 1);
    ASSERT_NE(int(s.CaractSource), 5) << "the sample's transformer is given by its Ukr";
    ASSERT_GT(s.Rt, 0);
    load(s);
    for (const char* caption : {"RT", "XT"}) {
        const int n = fieldOfRow(frame, QString::fromLatin1(caption));
        ASSERT_GT(n, 0) << caption;
        EXPECT_FALSE(text(n).isEmpty()) << caption;
    }
}

// Each figure is drawn in the font of its caption: its box is as high as the captions' letters.
TEST_F(SupplySheetRows, TheFiguresAreAsHighAsTheirCaptions)
{
    const QString frame = shippedFrame("A4_FicheSource_Cadre.frame");
    const QRegularExpression font(QStringLiteral("^FONT Arial (\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpression value(QStringLiteral("^TEXT \\d+ \\d+ @GEN \\d+\\|J \\d+ (\\d+)$"),
                                   QRegularExpression::MultilineOption);
    int current = 0, checked = 0;
    for (const QString& line : frame.split(QLatin1Char('\n'))) {
        if (const auto f = font.match(line); f.hasMatch())
            current = f.captured(1).toInt();
        if (const auto v = value.match(line); v.hasMatch() && current == 28) {
            EXPECT_EQ(v.captured(1).toInt(), current) << line.toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 20);
}

} // namespace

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

#include <QFont>
#include <QFontMetricsF>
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

// Each figure is drawn in the font of its caption, its top on its caption's:
// its box (in the fields' units, 2.27 of the template's 0.1 mm) holds one line
// of that font and less than the 1.8 lines at which the fit would enlarge it,
// and ends inside the frame (x 2000), where a longer value is made smaller.
TEST_F(SupplySheetRows, TheFiguresAreAsHighAsTheirCaptions)
{
    constexpr double kFieldUnit = 2.27;
    const QRegularExpression font(QStringLiteral("^FONT Arial (\\d+)( bold)?$"));
    const QRegularExpression value(QStringLiteral("^TEXT (\\d+) \\d+ @(GEN|TAB) \\d+\\|J (\\d+) (\\d+)$"));
    for (const char* name : {"A4_FicheSource_Cadre.frame", "A4_FicheSourceDC_Cadre.frame"}) {
        SCOPED_TRACE(name);
        QFont current;
        int checked = 0;
        for (const QString& line : shippedFrame(name).split(QLatin1Char('\n'))) {
            if (const auto f = font.match(line); f.hasMatch()) {
                current = QFont(QStringLiteral("Arial"));
                current.setPixelSize(f.captured(1).toInt());
                current.setBold(f.hasCaptured(2));
            }
            const auto v = value.match(line);
            if (!v.hasMatch())
                continue;
            const QFontMetricsF m(current);
            const double lineHeight = m.ascent() + m.descent();
            const double width = v.captured(3).toInt() * kFieldUnit, height = v.captured(4).toInt() * kFieldUnit;
            EXPECT_GE(height, lineHeight) << line.toStdString();
            EXPECT_LT(height, 1.8 * lineHeight) << line.toStdString();
            EXPECT_LE(v.captured(1).toInt() + width, 2000.0) << line.toStdString();
            ++checked;
        }
        EXPECT_GE(checked, 14);
    }
}

} // namespace

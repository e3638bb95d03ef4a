// The rows of the shipped circuit sheet: every figure the sheet prints for a
// circuit of the calculated sample has its label beside it, the consumption
// and the cable (whose texts the field filters write) as the circuits table
// heads them.
#include "sheet_printer_fixture.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <QRegularExpression>

using namespace fer;

namespace {

class CircuitSheetRows : public test::SheetPrinterFixture {
protected:
    void SetUp() override
    {
        OpenSheet(8, QStringLiteral("A4_FicheCircuit.inf"));
        if (HasFatalFailure())
            return;
        cirs = GetTableFromSignature(QStringLiteral("CI"));
        ASSERT_NE(cirs, nullptr);
    }
    void TearDown() override
    {
        if (cirs)
            cirs->Close();
    }
    void load(const QString& mark)
    {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(mark, rec)) << mark.toStdString();
        cirs->Close();
        cirs->Open();
        SetCirRec(*cirs, -1, rec);
    }
    // The circuit fields whose label the shipped sheet prints ("@@CI n").
    static QList<int> labelledFields()
    {
        QList<int> out;
        const QRegularExpression label(QStringLiteral("@@CI (\\d+)"));
        for (auto it = label.globalMatch(shippedFrame("A4_FicheCircuit_Cadre.frame")); it.hasNext();)
            out << it.next().captured(1).toInt();
        return out;
    }
    TJvKprFerDataset* cirs = nullptr;
};

TEST_F(CircuitSheetRows, EveryFigureOfTheSheetHasItsLabel)
{
    const QList<int> fields = labelledFields();
    ASSERT_GE(fields.size(), 10);
    for (const QString& mark : {QStringLiteral("C3"), QStringLiteral("C4")}) {
        load(mark);
        int printed = 0;
        for (int n : fields) {
            const QString value = text(QStringLiteral("@CI %1").arg(n));
            if (value.isEmpty())
                continue;
            ++printed;
            EXPECT_FALSE(text(QStringLiteral("@@CI %1").arg(n)).isEmpty())
                << mark.toStdString() << " field " << n << " prints \"" << value.toStdString() << "\" alone";
        }
        EXPECT_GE(printed, 8) << mark.toStdString();
    }
}

TEST_F(CircuitSheetRows, TheConsumptionAndTheCableAreLabelledAsTheCircuitsTableHeadsThem)
{
    {
        // The labels of the program's field dictionary, in French.
        test::TShippedDataModule labels(QStringLiteral("FRA"));
        cirs = GetTableFromSignature(QStringLiteral("CI"));
        ASSERT_NE(cirs, nullptr);
        load(QStringLiteral("C3"));
        for (const auto& [name, label] : {std::pair{"Consommation", "Consommation"}, std::pair{"Cable", "Câble"}}) {
            const int n = FieldNameToChpNum(QString::fromLatin1(name), *cirs);
            ASSERT_GT(n, 0) << name;
            EXPECT_FALSE(text(QStringLiteral("@CI %1").arg(n)).isEmpty()) << name;
            EXPECT_EQ(text(QStringLiteral("@@CI %1").arg(n)), QString::fromUtf8(label)) << name;
        }
        cirs->Close();
    }
    cirs = GetTableFromSignature(QStringLiteral("CI"));
}

// The rating prints in its field's format, the unit spaced from a single
// digit as from two or three ("6 A" beside "10 A").
TEST_F(CircuitSheetRows, TheRatingPrintsWithItsUnitSpacedWhateverItsDigits)
{
    const int n = FieldNameToChpNum(QStringLiteral("ProtCalibre"), *cirs);
    ASSERT_GT(n, 0);
    const struct {
        float rating;
        const char* printed;
    } cases[] = {{6, "6 A"}, {10, "10 A"}, {13, "13 A"}, {16, "16 A"}, {100, "100 A"}};
    for (const auto& c : cases) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), rec));
        rec.DataForc.ProtCalibre = c.rating;
        cirs->Close();
        cirs->Open();
        SetCirRec(*cirs, -1, rec);
        EXPECT_EQ(text(QStringLiteral("@CI %1").arg(n)), QString::fromUtf8(c.printed)) << c.rating;
    }
}

} // namespace

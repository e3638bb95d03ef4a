// The circuits of the sample exported by the shipped model "Circuits CSV"
// written as a workbook ("Texte...", the model's file type a spreadsheet):
// the figures of its number fields are numbers of the workbook, the marks
// and the headings texts, as Python's own reader sees them; the program's
// reader takes the file back.
#include "exchange/exchange_files.h"
#include "exchange/export_by_model.h"
#include "exchange/impexp_models.h"
#include "folios/exchange_printed_text.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/workbook_cells.h"
#include "projectwindow/project_exchange.h"
#include "sample_projects_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace fer;

namespace {

class SpreadsheetExports : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        InstallExchangePrintedText();
    }
    QStringList dialogs;
};

// The column of a heading in the title row, as a reference's letters ("A" ...).
QString ColumnOf(const QMap<QString, platform::test_support::TWorkbookCell>& cells, const QString& heading)
{
    for (auto it = cells.begin(); it != cells.end(); ++it)
        if (it.key().endsWith(QLatin1String("1")) && it.key().size() == 2 && it.value().value == heading)
            return it.key().left(1);
    return QString();
}

} // namespace

TEST_F(SpreadsheetExports, TheCircuitsNumberFieldsAreNumbersOfTheWorkbook)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("export.afr"));
    ASSERT_NE(child, nullptr);
    const QString fbt = root + QStringLiteral("/models.fbt");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), fbt));
    QFile::setPermissions(fbt, QFile::ReadOwner | QFile::WriteOwner);
    platform::SqlConnection db(fbt);
    db.open();
    TImpExpModels models(db, QStringLiteral("FRA"));
    std::optional<TImpExpModel> model = models.ModelNamed(QStringLiteral("Circuits CSV"));
    ASSERT_TRUE(model);
    model->tTypFic = 2;
    TProjectExchange project(*child);
    const QString file = ExchangeKindFileName(*model, 4, project.ProjectFolder());
    ASSERT_TRUE(file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) << file.toStdString();
    TExportByModel exporter(project, models, QStringLiteral("FRA"));
    exporter.ShowMessage = [this](const QString& m) { dialogs << m; };
    exporter.Execute(*model, false);
    ASSERT_TRUE(exporter.DataOk) << dialogs.join(QLatin1Char('\n')).toStdString();
    const QMap<QString, platform::test_support::TWorkbookCell> cells = platform::test_support::WorkbookCells(file);
    ASSERT_FALSE(cells.isEmpty()) << file.toStdString();
    // The title row: texts.
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key().mid(1) == QLatin1String("1")) {
            EXPECT_FALSE(it.value().number) << it.key().toStdString();
        }
    }
    // The fields of the model by their names: the marks texts, the numbers numbers.
    const QString mark = ColumnOf(cells, QStringLiteral("RepCir"));
    ASSERT_FALSE(mark.isEmpty());
    int rows = 0;
    for (const char* field : {"Longueur", "ProtCalibre", "TypRecepteur", "ModeCir"}) {
        SCOPED_TRACE(field);
        const QString column = ColumnOf(cells, QString::fromLatin1(field));
        ASSERT_FALSE(column.isEmpty());
        int numbers = 0;
        for (int row = 2; cells.contains(mark + QString::number(row)); ++row) {
            EXPECT_FALSE(cells.value(mark + QString::number(row)).number);
            const QString ref = column + QString::number(row);
            if (!cells.contains(ref))
                continue;
            const platform::test_support::TWorkbookCell cell = cells.value(ref);
            EXPECT_TRUE(cell.number) << ref.toStdString() << " " << cell.value.toStdString();
            bool ok = false;
            cell.value.toDouble(&ok);
            EXPECT_TRUE(ok) << cell.value.toStdString();
            ++numbers;
            rows = std::max(rows, row - 1);
        }
        EXPECT_GT(numbers, 0);
    }
    EXPECT_GE(rows, 5) << "the sample's circuits";
    // C3's length as the project holds it.
    TRecCir c3{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C3"), c3));
    const QString length = ColumnOf(cells, QStringLiteral("Longueur"));
    bool found = false;
    for (int row = 2; cells.contains(mark + QString::number(row)); ++row)
        if (cells.value(mark + QString::number(row)).value == QLatin1String("C3")) {
            found = true;
            EXPECT_DOUBLE_EQ(cells.value(length + QString::number(row)).value.toDouble(),
                             double(c3.DataSais.Longueur));
        }
    EXPECT_TRUE(found);
    // The program's reader takes the numbers back as texts of numbers.
    TExchangeRows back;
    QString error;
    ASSERT_TRUE(ReadExchangeFile(*model, file, back, &error)) << error.toStdString();
    EXPECT_GE(back.size(), rows);
    child->SetAffModified(false);
}

// A cell reads as a number in the user's separators, or as none.
TEST(ExchangeCellNumbers, AFiguresTextReadsAsItsNumberAndItsDecimals)
{
    const struct {
        const char* text;
        bool number;
        double value;
        int decimals;
    } cases[] = {
        {"35", true, 35, 0},        {"2,5", true, 2.5, 1},     {"-0,125", true, -0.125, 3},
        {"1 234,50", true, 1234.5, 2}, {" 13 ", true, 13, 0},  {"1,5E3", true, 1500, 1},
        {"C3", false, 0, 0},        {"", false, 0, 0},         {"3x2,5", false, 0, 0},
        {"2,5 mm²", false, 0, 0},   {"1,2,3", false, 0, 0},    {"Deprecated", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int decimals = -1;
        const std::optional<double> v =
            ExchangeCellNumber(QString::fromUtf8(c.text), QLatin1Char(','), QLatin1Char(' '), &decimals);
        ASSERT_EQ(v.has_value(), c.number);
        if (c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value);
            EXPECT_EQ(decimals, c.decimals);
        }
    }
}

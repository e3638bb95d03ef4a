// The sample's normal supply sheet printed from the supply dialog's print,
// read back from its PDF: each value stands on its caption's line, in its
// caption's font.
#include "mainwindow/main_window.h"
#include "print/documents/model_documents.h"
#include "print/framework/folio_run.h"
#include "projectwindow/mdi_child.h"
#include "sources/source_print.h"
#include "printing_fixture.h"

#include <QProcess>
#include <QRegularExpression>

using namespace fer;

namespace {

struct TWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

// The words of the first page of a PDF with their boxes (points, y down).
QVector<TWord> pdfWords(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), file,
                                          QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QVector<TWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

class SupplySheetPrint : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
};

TEST_F(SupplySheetPrint, EachValueStandsOnItsCaptionsLineInItsFont)
{
    shown();
    TMDIChild& child = opened();
    // The sheet goes where the project's dossier goes.
    const QString pdf = projects + QStringLiteral("Exemple.pdf");
    const TModeleDoc sheet = SourcePrintModels().SourceN;
    ASSERT_GE(sheet.IdxModel, 0);
    TSourcePrintRun run;
    run.run = [](TPrinterOut& folio) { PreviewOrPrint(folio, false); };
    ASSERT_TRUE(PrintSourceFolio(child, sheet, run));
    const QVector<TWord> words = pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    const auto find = [&](const QString& text, double left, double right) -> const TWord* {
        for (const TWord& w : words)
            if (w.text == text && w.xMin >= left && w.xMin < right)
                return &w;
        return nullptr;
    };
    // The captions start 30 mm in (85 pt), the values 100 mm in (283 pt); the
    // rows are 5 mm (14 pt) apart.
    for (const char* name : {"Nature", "Puissance", "Ucc", "Couplage", "Courant"}) {
        SCOPED_TRACE(name);
        const TWord* caption = find(QString::fromUtf8(name), 80, 90);
        ASSERT_NE(caption, nullptr);
        const TWord* value = nullptr;
        QStringList right;
        for (const TWord& w : words)
            if (w.xMin > 280 && w.xMin < 290) {
                right << QStringLiteral("%1@%2").arg(w.text).arg(w.yMin);
                if (std::abs(w.yMin - caption->yMin) < 7)
                    value = &w;
            }
        ASSERT_NE(value, nullptr) << caption->yMin << ": " << right.join(QLatin1Char(' ')).toStdString();
        // One baseline and one font: the same top and bottom of their letters' boxes.
        EXPECT_NEAR(value->yMin, caption->yMin, 0.3) << value->text.toStdString();
        EXPECT_NEAR(value->yMax, caption->yMax, 0.3) << value->text.toStdString();
    }
    // The supply's reference beside the sheet's title, on its line too.
    const TWord* title = find(QStringLiteral("Source"), 65, 75);
    const TWord* reference = find(QStringLiteral("SOURCE"), 280, 290);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(reference, nullptr);
    EXPECT_NEAR(reference->yMax, title->yMax, 0.5);
}

} // namespace

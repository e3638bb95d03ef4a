// The sample's normal supply sheet printed from the supply dialog's print,
// read back from its PDF: each value stands on its caption's line, in its
// caption's font.
#include "mainwindow/main_window.h"
#include "print/documents/model_documents.h"
#include "print/framework/folio_run.h"
#include "projectwindow/mdi_child.h"
#include "sources/source_print.h"
#include "pdf_words.h"
#include "printing_fixture.h"

#include <QProcess>
#include <QRegularExpression>

using namespace fer;
using fer::test_support::TPdfWord;

namespace {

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
    const QVector<TPdfWord> words = fer::test_support::PdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    const auto find = [&](const QString& text, double left, double right) -> const TPdfWord* {
        for (const TPdfWord& w : words)
            if (w.text == text && w.box.left() >= left && w.box.left() < right)
                return &w;
        return nullptr;
    };
    // The captions start 30 mm in (85 pt), the values 100 mm in (283 pt); the
    // rows are 5 mm (14 pt) apart.
    for (const char* name : {"Nature", "Puissance", "Ucc", "Couplage", "Courant"}) {
        SCOPED_TRACE(name);
        const TPdfWord* caption = find(QString::fromUtf8(name), 80, 90);
        ASSERT_NE(caption, nullptr);
        const TPdfWord* value = nullptr;
        QStringList right;
        for (const TPdfWord& w : words)
            if (w.box.left() > 280 && w.box.left() < 290) {
                right << QStringLiteral("%1@%2").arg(w.text).arg(w.box.top());
                if (std::abs(w.box.top() - caption->box.top()) < 7)
                    value = &w;
            }
        ASSERT_NE(value, nullptr) << caption->box.top() << ": " << right.join(QLatin1Char(' ')).toStdString();
        // One baseline and one font: the same top and bottom of their letters' boxes.
        EXPECT_NEAR(value->box.top(), caption->box.top(), 0.3) << value->text.toStdString();
        EXPECT_NEAR(value->box.bottom(), caption->box.bottom(), 0.3) << value->text.toStdString();
    }
    // The supply's reference beside the sheet's title, on its line too.
    const TPdfWord* title = find(QStringLiteral("Source"), 65, 75);
    const TPdfWord* reference = find(QStringLiteral("SOURCE"), 280, 290);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(reference, nullptr);
    EXPECT_NEAR(reference->box.bottom(), title->box.bottom(), 0.5);
}

} // namespace

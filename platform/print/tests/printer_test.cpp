// The printer object: the printers offered, the chosen one, and the PDF
// output that stands in when the machine has no print system.
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/testing/test_application.h"

#include <QPrinter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct PrinterCase {
    const char* name;
    QStringList system;
    int index;
    QString chosen;
    int indexAfter;
};

class PrinterChoice : public ::testing::TestWithParam<PrinterCase> {};

TEST_P(PrinterChoice, GivesTheChosenOrTheDefaultPrinter)
{
    const PrinterCase& c = GetParam();
    TPrinterObject printer;
    printer.ListPrinters = [&c] { return c.system; };
    printer.SetPrinterIndex(c.index);
    EXPECT_EQ(printer.PrinterName(), c.chosen);
    EXPECT_EQ(printer.PrinterIndex(), c.indexAfter);
    EXPECT_NO_THROW(printer.CheckPrinterSelected());
}

INSTANTIATE_TEST_SUITE_P(Printers, PrinterChoice,
                         ::testing::Values(PrinterCase{"NoPrintSystemGivesThePdfOutput", {}, -1, "PDF", -1},
                                           PrinterCase{"PdfIsTheOnlyChoiceWithoutPrinters", {}, 0, "PDF", 0},
                                           PrinterCase{"DefaultIsTheFirst", {"Bureau", "Atelier"}, -1, "Bureau", -1},
                                           PrinterCase{"SecondPrinter", {"Bureau", "Atelier"}, 1, "Atelier", 1},
                                           PrinterCase{"IndexPastTheEndIsTheDefault", {"Bureau"}, 3, "Bureau", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrinterObject, ThePdfOutputWritesTheGivenFile)
{
    test_support::app();
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    QPrinter target;
    printer.Configure(target, QStringLiteral("/tmp/x/Exemple.pdf"));
    EXPECT_TRUE(printer.IsPdfOutput());
    EXPECT_EQ(target.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(target.outputFileName(), QStringLiteral("/tmp/x/Exemple.pdf"));
}

TEST(PrintTestHook, RecordsWhatWasShownAndGivesTheAnswer)
{
    {
        ScopedPrintAnswers answers([](const PrintSnapshot& s) {
            PrintAnswer a;
            a.accepted = s.kind == QLatin1String("print");
            return a;
        });
        PrintSnapshot s;
        s.kind = QStringLiteral("print");
        ASSERT_TRUE(PrintTestHook::active());
        EXPECT_TRUE(PrintTestHook::answer(s)->accepted);
        s.kind = QStringLiteral("preview");
        EXPECT_FALSE(PrintTestHook::answer(s)->accepted);
        ASSERT_EQ(PrintTestHook::shown().size(), 2);
        EXPECT_EQ(PrintTestHook::shown()[0].kind, QStringLiteral("print"));
    }
    EXPECT_FALSE(PrintTestHook::active());
    EXPECT_FALSE(PrintTestHook::answer(PrintSnapshot{}).has_value());
    EXPECT_TRUE(PrintTestHook::shown().isEmpty());
}

} // namespace

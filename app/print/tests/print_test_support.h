#pragma once
// Helpers of the print tests: the PDF output on a machine without printers,
// the texts and page sizes of a PDF file read back by the poppler tools, and
// a simple document of numbered pages.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/testing/test_application.h"
#include "print/framework/printer_out.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer::print_test {

// The text of a PDF file, its pages separated by form feeds.
inline QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's "Pages:" and "Page size:" lines.
inline int pdfPages(const QString& file, QString* size = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpression sz(QStringLiteral("Page size:\\s+([0-9.]+ x [0-9.]+) pts"));
    if (size)
        *size = sz.match(out).captured(1);
    return pages.match(out).captured(1).toInt();
}

inline QString pdfTitle(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(out).captured(1).trimmed();
}

// Every print window answered: OK, the PDF output into `pdf`.
inline platform::PrintAnswer acceptInto(const QString& pdf)
{
    platform::PrintAnswer a;
    a.accepted = true;
    a.pdfFile = pdf;
    return a;
}

// The machine without printers: the PDF output alone, at its resolution.
struct PdfPrinterFixture : ::testing::Test {
    QTemporaryDir dir;
    // The messages shown (every message box is answered OK).
    QStringList messages;
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            messages << (s.instruction + QLatin1Char('\n') + s.content).trimmed();
            return platform::DialogAnswer{1, std::nullopt, QString()};
        });
        platform::Printer().ListPrinters = [] { return QStringList(); };
        platform::Printer().SetPrinterIndex(-1);
        platform::Printer().SetOrientation(platform::poPortrait);
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        platform::PrintTestHook::reset();
        platform::Printer().ListPrinters = nullptr;
        platform::Printer().Refresh();
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

// A document of `pages` pages, each carrying "Page n" at the top left.
inline void numberedPages(TPrinterOut& p, int pages, const QString& prefix = QStringLiteral("Page "))
{
    p.OnPrintClient = [&p, pages, prefix](TCustomPrinterOut*, int page) {
        TCanvas* c = p.Canvas();
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(12);
        c->SetFont(f);
        c->TextOut(p.RectDraw.Left + 100, p.RectDraw.Top + 100, prefix + QString::number(page));
        p.Continue = page < pages;
    };
}

} // namespace fer::print_test

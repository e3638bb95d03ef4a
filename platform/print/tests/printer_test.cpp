// The printer object: the printers offered, the chosen one, and the PDF
// output that stands in when the machine has no print system.
#include "platform/files/durable_file.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/print/deferred_page.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_files.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <unistd.h>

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

// The size of each page of a PDF file in whole points, as pdfinfo reads it.
QStringList pdfPageSizes(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("99"), file});
    p.waitForFinished(30000);
    QStringList sizes;
    const QRegularExpression size(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
    for (auto it = size.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

// The text of each page of a PDF file, as pdftotext reads it.
QStringList pdfPageTexts(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

// The PDF output drawn on directly, and with its pages painted by a thread of
// their own while the next ones are drawn.
class PdfOutput : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Painting, PdfOutput, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Deferred" : "Direct"); });

TEST_P(PdfOutput, LaysEachPageOnItsOwnPaperAndComesBackToTheChosenOne)
{
    test_support::app();
    QTemporaryDir dir;
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    printer.SetOrientation(poLandscape);
    printer.PdfFile = dir.filePath(QStringLiteral("pages.pdf"));
    // An A3 page, a page on the chosen A4, an A3 page again.
    printer.SetPagePaper(QPageSize(QPageSize::A3));
    EXPECT_TRUE(printer.PagePaper().isEquivalentTo(QPageSize(QPageSize::A3)));
    printer.BeginDoc(GetParam());
    EXPECT_EQ(printer.DeferringPages(), GetParam());
    const QRect a3 = printer.PaperRect();
    EXPECT_EQ(printer.Canvas()->device()->width(), printer.PageRect().width());
    printer.Canvas()->drawText(100, 100, QStringLiteral("A3"));
    printer.SetPagePaper(QPageSize());
    printer.NewPage();
    EXPECT_LT(printer.PaperRect().width(), a3.width());
    EXPECT_EQ(printer.GetDeviceCaps(PHYSICALWIDTH), printer.PaperRect().width());
    EXPECT_EQ(printer.Canvas()->device()->width(), printer.PageRect().width()) << "the page drawn measures as its paper";
    printer.Canvas()->drawText(100, 100, QStringLiteral("A4"));
    printer.SetPagePaper(QPageSize(QPageSize::A3));
    printer.NewPage();
    EXPECT_EQ(printer.PaperRect(), a3);
    printer.Canvas()->drawText(100, 100, QStringLiteral("A3 again"));
    EXPECT_TRUE(printer.EndDoc()) << printer.LastError().toStdString();
    EXPECT_FALSE(printer.DeferringPages());
    EXPECT_EQ(pdfPageSizes(printer.PdfFile), (QStringList{"1191x842", "842x595", "1191x842"}));
    EXPECT_EQ(pdfPageTexts(printer.PdfFile), (QStringList{"A3", "A4", "A3 again"}));
    // The chosen paper is what the next document starts on.
    EXPECT_TRUE(printer.PagePaper().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_TRUE(printer.PaperSize().isEquivalentTo(QPageSize(QPageSize::A4)));
}

// Many pages painted by the thread while the next ones are drawn come out
// whole and in their order, each with what was drawn on it, the recorded
// pages played on them included.
TEST(PdfOutputDeferred, KeepsThePagesInTheirOrder)
{
    test_support::app();
    QTemporaryDir dir;
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    printer.PdfFile = dir.filePath(QStringLiteral("many.pdf"));
    printer.BeginDoc(true);
    QStringList expected;
    for (int i = 1; i <= 40; ++i) {
        if (i > 1)
            printer.NewPage();
        QPainter& canvas = *printer.Canvas();
        TDeferredPage* later = TDeferredPage::Of(canvas);
        ASSERT_NE(later, nullptr);
        TMetafile page(2000, 1000);
        {
            TMetafileCanvas recording(page);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(60);
            recording.canvas().SetFont(f);
            recording.canvas().TextOut(100, 100, QStringLiteral("Circuit C%1").arg(i));
        }
        canvas.drawText(100, 100, QStringLiteral("Folio %1/40").arg(i));
        later->AddPlay(canvas, std::move(page), QRectF(0, 400, 2000, 1000));
        expected << QStringLiteral("Folio %1/40 Circuit C%1").arg(i);
    }
    ASSERT_TRUE(printer.EndDoc()) << printer.LastError().toStdString();
    EXPECT_EQ(pdfPageTexts(printer.PdfFile), expected);
}

namespace {

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// Two pages into the PDF output `file`; what EndDoc answered. `whileWriting`
// runs between the pages.
bool PrintTwoPages(TPrinterObject& printer, const QString& file, const std::function<void()>& whileWriting = {},
                   bool deferred = false)
{
    printer.PdfFile = file;
    printer.BeginDoc(deferred);
    printer.Canvas()->drawText(100, 100, QStringLiteral("Folio 1"));
    printer.NewPage();
    if (whileWriting)
        whileWriting();
    printer.Canvas()->drawText(100, 100, QStringLiteral("Folio 2"));
    return printer.EndDoc();
}

} // namespace

// The PDF output is written under a temporary name beside its file and takes
// the file's name only once whole: while it is written, after an abort and
// after a failure, the file is as it was (or absent) and no temporary stays.
TEST_P(PdfOutput, AppearsOnlyWhole)
{
    const bool deferred = GetParam();
    test_support::app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Exemple.pdf"));
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    ASSERT_TRUE(PrintTwoPages(
        printer, pdf, [&] { EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing under the final name while the job runs"; },
        deferred))
        << printer.LastError().toStdString();
    EXPECT_EQ(PdfIncompleteReason(pdf), QString());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("Exemple.pdf")});
    QFile whole(pdf);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray first = whole.readAll();
    whole.close();

    // Aborted half way: the first document stays.
    printer.BeginDoc(deferred);
    printer.Canvas()->drawText(100, 100, QStringLiteral("Folio 1"));
    printer.NewPage();
    printer.Canvas()->drawText(100, 100, QStringLiteral("Folio 2"));
    printer.Abort();
    EXPECT_FALSE(printer.DeferringPages());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("Exemple.pdf")});

    // A full disk: no document under the name of a new file, the old one kept
    // under its own, "disque plein" naming the file.
    SetWriteFailureHook([](const QString& temp) { return temp.contains(QStringLiteral(".pdf.")) ? ENOSPC : 0; });
    const QString fresh = dir.filePath(QStringLiteral("Neuf.pdf"));
    EXPECT_FALSE(PrintTwoPages(printer, fresh, {}, deferred));
    EXPECT_TRUE(printer.LastError().contains(QStringLiteral("disque plein"))) << printer.LastError().toStdString();
    EXPECT_TRUE(printer.LastError().contains(QDir::toNativeSeparators(fresh))) << printer.LastError().toStdString();
    EXPECT_FALSE(PrintTwoPages(printer, pdf, {}, deferred));
    SetWriteFailureHook({});
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("Exemple.pdf")});
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    EXPECT_EQ(whole.readAll(), first);
}

TEST(PrinterObject, AnIncompletePdfIsToldApart)
{
    test_support::app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("A.pdf"));
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    ASSERT_TRUE(PrintTwoPages(printer, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const auto written = [&](const QByteArray& content) {
        const QString name = dir.filePath(QStringLiteral("B.pdf"));
        QFile out(name);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.close();
        return PdfIncompleteReason(name);
    };
    EXPECT_TRUE(written(bytes).isEmpty());
    EXPECT_FALSE(written(bytes.left(bytes.size() / 2)).isEmpty()) << "cut in the middle";
    EXPECT_FALSE(written(bytes.left(bytes.size() - 10)).isEmpty()) << "its last line missing";
    // A block lost in the middle (a write refused by a full disk, the next ones taken).
    EXPECT_FALSE(written(bytes.left(200) + bytes.mid(4296)).isEmpty());
    EXPECT_FALSE(written(QByteArray()).isEmpty());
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

// A print answered through the hook keeps the pages it plays only when the
// caller asked for them: a long print (a benchmark's dossier) holds none.
TEST(PrintTestHook, KeepsThePrintedPagesOnlyWhenAskedForThem)
{
    const TMetafile page(100, 50, 96, 96);
    const QRectF target(0, 0, 200, 100);
    const struct {
        const char* what;
        PrintedPages pages;
        qsizetype kept;
    } cases[] = {
        {"the pages not asked for", PrintedPages::Dropped, 0},
        {"the pages asked for", PrintedPages::Kept, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScopedPrintAnswers answers(nullptr, c.pages);
            PrintTestHook::pagePrinted(page, target);
            PrintTestHook::pagePrinted(page, target);
            ASSERT_EQ(PrintTestHook::printedPages().size(), c.kept);
            if (c.kept > 0) {
                EXPECT_EQ(PrintTestHook::printedPages().front().target, target);
            }
        }
        EXPECT_TRUE(PrintTestHook::printedPages().isEmpty()) << "forgotten with the scope";
    }
    // Asked for, then no handler: a print without the hook keeps nothing;
    // a reset stops keeping them for the next handler.
    PrintTestHook::keepPrintedPages();
    PrintTestHook::pagePrinted(page, target);
    EXPECT_TRUE(PrintTestHook::printedPages().isEmpty());
    PrintTestHook::reset();
    PrintTestHook::setHandler([](const PrintSnapshot&) { return PrintAnswer{}; });
    PrintTestHook::pagePrinted(page, target);
    EXPECT_TRUE(PrintTestHook::printedPages().isEmpty());
    PrintTestHook::reset();
}

} // namespace

namespace {

// A device another painter holds (as a job left open on it): no document can
// be begun on it while it lives.
class THeldPrinter : public QPrinter {
public:
    explicit THeldPrinter(const QString& file) : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(file);
        m_holder.begin(this);
    }
    ~THeldPrinter() override { m_holder.end(); }

private:
    QPainter m_holder;
};

} // namespace

// A PDF output that cannot start says why and leaves the printer ready for
// the next document: without a file, in a folder that cannot take the file,
// and on a device that cannot begin it, the message names the file, its
// folder and the cause; the next start, with a file it can write, prints (on
// a new device after one that could not begin).
TEST(PrinterObject, AStartThatCannotWriteSaysWhyAndTheNextOnePrints)
{
    test_support::app();
    QTemporaryDir dir;
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    const auto refused = [&printer](const QString& file) {
        printer.PdfFile = file;
        try {
            printer.BeginDoc();
        } catch (const EPrinter& e) {
            EXPECT_FALSE(printer.Printing());
            return QString::fromUtf8(e.what());
        }
        printer.Abort();
        return QString();
    };
    EXPECT_TRUE(refused(QString()).contains(QStringLiteral("pas de fichier"))) << refused(QString()).toStdString();
    const QString missing = dir.filePath(QStringLiteral("absent/Exemple.pdf"));
    const QString why = refused(missing);
    EXPECT_TRUE(why.contains(QStringLiteral("Exemple.pdf"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("absent"))))) << why.toStdString();
    EXPECT_TRUE(why.contains(SystemErrorText(ENOENT))) << why.toStdString();
    // A folder the user cannot write in (permissions do not stop the superuser).
    if (::geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("verrou"));
        ASSERT_TRUE(QDir().mkpath(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        const QString denied = refused(locked + QStringLiteral("/Exemple.pdf"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(denied.contains(SystemErrorText(EACCES))) << denied.toStdString();
        EXPECT_TRUE(denied.contains(QDir::toNativeSeparators(locked))) << denied.toStdString();
    }
    const QString pdf = dir.filePath(QStringLiteral("Exemple.pdf"));
    QTemporaryDir elsewhere;
    int made = 0;
    printer.MakeDevice = [&]() -> std::unique_ptr<QPrinter> {
        if (made++ > 0)
            return nullptr;
        return std::make_unique<THeldPrinter>(elsewhere.filePath(QStringLiteral("Autre.pdf")));
    };
    printer.Refresh();
    const QString held = refused(pdf);
    EXPECT_TRUE(held.contains(QStringLiteral("Exemple.pdf"))) << held.toStdString();
    EXPECT_TRUE(held.contains(QStringLiteral("n'a pas pu y être commencé"))) << held.toStdString();
    EXPECT_EQ(FilesIn(dir.path()), QStringList()) << "no temporary file left";
    ASSERT_TRUE(PrintTwoPages(printer, pdf)) << printer.LastError().toStdString();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pdfPageTexts(pdf), (QStringList{"Folio 1", "Folio 2"}));
}

// What stands at the PDF's name and is no regular file is refused before the
// job starts, named with its reason, and left as it is: a named pipe is not
// waited on, nothing is written through a link (to a private device, or to
// a file out of the folder); the next start on a regular name prints.
TEST(PrinterObject, APdfNameThatIsNoRegularFileIsRefusedAndLeftAsItIs)
{
    test_support::app();
    QTemporaryDir dir, elsewhere;
    TPrinterObject printer;
    printer.ListPrinters = [] { return QStringList(); };
    const QString pdf = dir.filePath(QStringLiteral("Exemple.pdf"));
    const QString other = elsewhere.filePath(QStringLiteral("autre.pdf"));
    ASSERT_TRUE(platform::test_support::WriteFileBytes(other, "someone else's"));
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* words;
    } cases[] = {
        {"a named pipe", [&] { return test_support::MakePipe(pdf); }, "tube nommé"},
        {"a folder", [&] { return QDir().mkdir(pdf); }, "dossier"},
        {"a link to a device",
         [&] {
             return test_support::MakeDevice(elsewhere.filePath(QStringLiteral("dev"))) &&
                    test_support::MakeLink(elsewhere.filePath(QStringLiteral("dev")), pdf);
         },
         "périphérique"},
        {"a link to a file outside", [&] { return test_support::MakeLink(other, pdf); }, "non suivi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        QDir(pdf).removeRecursively();
        if (!c.make()) {
            std::printf("skipped: %s cannot be made here\n", c.name);
            continue;
        }
        printer.PdfFile = pdf;
        QString why;
        {
            const test_support::HangGuard guard("a print onto what is no regular file");
            try {
                printer.BeginDoc();
                printer.Abort();
            } catch (const EPrinter& e) {
                why = QString::fromUtf8(e.what());
            }
        }
        EXPECT_TRUE(why.contains(QStringLiteral("Le fichier PDF %1 ne peut pas être remplacé").arg(pdf))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.words))) << why.toStdString();
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(FilesIn(dir.path()).filter(QStringLiteral(".Exemple.pdf.")), QStringList());
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "someone else's");
    }
    if (QFileInfo::exists(elsewhere.filePath(QStringLiteral("dev")))) {
        EXPECT_TRUE(test_support::IsStillDevice(elsewhere.filePath(QStringLiteral("dev"))));
    }
    QFile::remove(pdf);
    ASSERT_TRUE(PrintTwoPages(printer, pdf)) << printer.LastError().toStdString();
    EXPECT_EQ(pdfPageTexts(pdf), (QStringList{"Folio 1", "Folio 2"}));
}

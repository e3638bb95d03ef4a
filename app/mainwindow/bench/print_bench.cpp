// Times the print framework: a table document of 200 pages counted and
// printed to PDF, a folio template loaded, and a recorded page written as an
// enhanced metafile and read back. Each step runs several times; the median
// is held against its goal, with the minimum and maximum beside it.
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/folio/folio.h"
#include "print/framework/printer_out.h"
#include "print/framework/table_printer.h"
#include "projectwindow/bench/bench_goals.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

// Runs each printing step several times through timed and passes the median to Report, with the
// extremes in the text. TTableDocument serves most of the steps: its constructor works out how
// many rows fill the wanted pages, and the same object is then counted, printed to PDF and drawn
// once into a metafile. That recorded page is the input of the EMF round trip, so it must be
// recorded first. The folio step stands apart and needs only the staged template.
struct Figures {
    double min, median, max;
};

Figures timed(int runs, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        step();
        ms.push_back(Ms(Clock::now() - t0));
    }
    // Sorting puts the extremes at the ends. For 5 runs the median is index 2, the true middle;
    // for 20 it is index 10, the upper of the two middle values. runs must be at least 1, as front
    // and back need an element.
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void report(const char* what, const Figures& f, double goal)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s (min %.1f, max %.1f)", what, f.min, f.max);
    Report(line, f.median, goal);
}

// A document of `pages` pages of an eight-column table.
class TTableDocument : public TPrinterOut {
public:
    explicit TTableDocument(int pages)
    {
        tab.PrinterOut = this;
        tab.Tableau.Add();
        for (int c = 0; c < 8; ++c) {
            TTabChamp& col = tab.Tableau.Add();
            col.Name = QStringLiteral("C%1").arg(c);
            col.Size = 10;
        }
        tab.OnGetTabData = [](TTab2Print*, int, int line, const QString& name) {
            return line == 0 ? name : QStringLiteral("%1 %2 kA").arg(name).arg(line);
        };
        State = psPrinting;
        SetRectPage(PrinterRectPage());
        tab.RectToDraw = RectPage();
        // A 1 by 1 metafile gives BeginPrinting a canvas to lay out on without any real output.
        platform::TMetafile scratch(1, 1);
        platform::TMetafileCanvas c(scratch);
        int n = 0;
        // The first pass, with a single row, serves to learn the lines per page; the second lays
        // out the real length. At 40 lines a page, 200 pages would take 8,000 rows. n holds the
        // page count of the second pass.
        tab.MaxRows = 1;
        tab.BeginPrinting(c.canvas(), n);
        tab.MaxRows = pages * tab.LinesPerPage();
        tab.BeginPrinting(c.canvas(), n);
        total = n;
        State = psNone;
        // The callback keeps this, so the document must stay where it was built. Continue turns
        // false on page total, which ends the printing.
        OnPrintClient = [this](TCustomPrinterOut*, int page) {
            tab.RectToDraw = RectDraw;
            tab.PrintClientPg(*Canvas(), page);
            Continue = page < total;
        };
    }
    TTab2Print tab;
    int total = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Keeps a platform named in the environment and falls back to offscreen. It must be set before
    // QApplication, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{1, std::nullopt, QString()};
    });
    platform::Printer().ListPrinters = [] { return QStringList(); }; // the PDF output
    QTemporaryDir dir;

    TTableDocument doc(200);
    std::printf("table document: %d pages\n", doc.total);
    report("200 table pages counted", timed(5, [&] { doc.GetPageCount(); }), 200);
    // "count": the counting alone, for a profiler.
    if (argc > 1 && QByteArray(argv[1]) == "count") {
        timed(20, [&] { doc.GetPageCount(); });
        return 0;
    }
    // Accepts the print dialog and names the PDF, so the three timed runs write to the same path.
    platform::PrintTestHook::setHandler([&](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        a.pdfFile = dir.filePath(QStringLiteral("bench.pdf"));
        return a;
    });
    report("200 table pages printed to PDF", timed(3, [&] { doc.Print(false, true); }), 5000);

    const QString folioFile = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/A4_Portrait.inf");
    report("a folio template loaded", timed(20, [&] {
               TFolio folio;
               folio.ImportFromFile(folioFile);
           }),
           20);

    // One table page recorded at the printer's resolution.
    platform::TMetafile page;
    doc.State = psPreview;
    {
        const TPageRect r = doc.PrinterRectPage();
        platform::TMetafile target(r.Width(), r.Height(), 600, 600);
        platform::TMetafileCanvas c(target);
        doc.GetPageCount();
        // Set again after the count, so that the page is drawn in preview state whatever the count
        // left in State.
        doc.State = psPreview;
        doc.BeginPage(c.canvas(), 1, r);
        // Recording is ended before the metafile is copied out to page.
        c.End();
        page = target;
    }
    doc.State = psNone;
    std::printf("recorded page: %d records\n", int(page.Records().size()));
    report("a page to EMF and back", timed(50, [&] {
               platform::TMetafile back;
               back.LoadFromEmf(page.SaveToEmf());
           }),
           5);
    return failures == 0 ? 0 : 1;
}

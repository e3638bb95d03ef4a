/*
 * Lays a rich-text document out at 96 units per inch and prints chosen pages of it. Counting and
 * printing build the same laid-out copy, so both get the same page breaks when given the same
 * printable size. Printing draws each page into a recording of its own, adds the page number, then
 * plays the recording onto the device. The caller's document is only cloned, never laid out again
 * itself.
 */
#include "print/framework/text_document_print.h"

#include "helpers/page_list.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/print_test_hook.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// The document's units: pixels at 96 per inch.
constexpr double kDocumentDpi = 96.0;

// A copy of a document laid out on pages of `inches` (the device's
// printable area), within 2 cm margins, on the recorded pages' device.
struct TLaidOutDocument {
    TLaidOutDocument(const QTextDocument& document, const QSizeF& inches)
        : page(std::max(1, int(std::lround(inches.width() * kDocumentDpi))),
               std::max(1, int(std::lround(inches.height() * kDocumentDpi))))
        , scratch(page.width(), page.height(), kDocumentDpi, kDocumentDpi)
        , measure(scratch, kDocumentDpi, kDocumentDpi)
        , copy(document.clone())
    {
        // Set before the page size, so that the text is measured with the recording's metrics and
        // not the screen's.
        copy->documentLayout()->setPaintDevice(&measure);
        QTextFrameFormat frame = copy->rootFrame()->frameFormat();
        frame.setMargin(margin);
        copy->rootFrame()->setFrameFormat(frame);
        copy->setPageSize(QSizeF(page));
    }
    int pageCount() const { return std::max(1, copy->pageCount()); }

    // 2 cm is about 75.6 units at 96 per inch.
    const double margin = 2 / 2.54 * kDocumentDpi;
    const QSize page;
    platform::TMetafile scratch;
    platform::TMetafileDevice measure;
    // Declared last and so destroyed first: its layout holds a pointer to measure, which is built
    // on scratch.
    const std::unique_ptr<QTextDocument> copy;
};

} // namespace

int TextDocumentPageCount(const QTextDocument& document, const QSizeF& pageInches)
{
    return TLaidOutDocument(document, pageInches).pageCount();
}

bool PrintTextDocument(const QTextDocument& document, QPagedPaintDevice& device, const QString& pages,
                       bool descending)
{
    const TLaidOutDocument laid(document, device.pageLayout().paintRect(QPageLayout::Inch).size());
    const QSize page = laid.page;
    QTextDocument* copy = laid.copy.get();
    const double margin = laid.margin;
    const int count = laid.pageCount();
    QVector<int> printed;
    // Page numbers count from 1; those below 1 are dropped, which keeps the index i below from
    // going negative.
    if (pages.isEmpty())
        for (int n = 1; n <= count; ++n)
            printed << n;
    else
        for (int n : ParsePageList(pages, count, false))
            if (n >= 1)
                printed << n;
    if (descending)
        std::reverse(printed.begin(), printed.end());
    // Tested before the painter begins, so an empty selection succeeds without starting a job on
    // the device.
    if (printed.isEmpty())
        return true;
    QPainter p;
    if (!p.begin(&device))
        return false;
    const QRectF target(0, 0, device.width(), device.height());
    for (int k = 0; k < printed.size(); ++k) {
        const int i = printed[k] - 1;
        // Beginning the painter already opened the first page.
        if (k > 0)
            device.newPage();
        platform::TMetafile recorded(page.width(), page.height(), kDocumentDpi, kDocumentDpi);
        {
            platform::TMetafileCanvas canvas(recorded, kDocumentDpi, kDocumentDpi);
            QPainter& painter = canvas.painter();
            // The document is one tall strip: with pages 1122 high, i = 2 starts at 2244, and the
            // translation brings that to 0. The clip is set after the translation because it is in
            // document coordinates.
            const QRectF view(0, i * double(page.height()), page.width(), page.height());
            painter.save();
            painter.translate(0, -view.top());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            painter.setClipRect(view);
            copy->documentLayout()->draw(&painter, context);
            painter.restore();
            // The page's number in the bottom margin, on the right.
            painter.setFont(copy->defaultFont());
            const QFontMetricsF fm(copy->defaultFont(), painter.device());
            const QString number = QString::number(i + 1);
            painter.drawText(QPointF(page.width() - margin - fm.horizontalAdvance(number),
                                     page.height() - margin + fm.ascent() + 5 * kDocumentDpi / 72.0),
                             number);
            // The recording is ended before it is played below.
            canvas.End();
        }
        platform::PrintTestHook::pagePrinted(recorded, target);
        platform::PlayMetafile(p, recorded, target);
    }
    return p.end();
}

} // namespace fer

#include "print/framework/text_document_print.h"

#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/print_test_hook.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <cmath>
#include <memory>

namespace fer {

namespace {

// The document's units: pixels at 96 per inch.
constexpr double kDocumentDpi = 96.0;

} // namespace

bool PrintTextDocument(const QTextDocument& document, QPagedPaintDevice& device)
{
    const QSizeF inches = device.pageLayout().paintRect(QPageLayout::Inch).size();
    const QSize page(std::max(1, int(std::lround(inches.width() * kDocumentDpi))),
                     std::max(1, int(std::lround(inches.height() * kDocumentDpi))));
    // The copy laid out on the recorded pages' device, within its margins.
    platform::TMetafile scratch(page.width(), page.height(), kDocumentDpi, kDocumentDpi);
    platform::TMetafileDevice measure(scratch, kDocumentDpi, kDocumentDpi);
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&measure);
    const double margin = 2 / 2.54 * kDocumentDpi;
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(margin);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(page));
    const int pages = std::max(1, copy->pageCount());
    QPainter p;
    if (!p.begin(&device))
        return false;
    const QRectF target(0, 0, device.width(), device.height());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        platform::TMetafile recorded(page.width(), page.height(), kDocumentDpi, kDocumentDpi);
        {
            platform::TMetafileCanvas canvas(recorded, kDocumentDpi, kDocumentDpi);
            QPainter& painter = canvas.painter();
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
            canvas.End();
        }
        platform::PrintTestHook::pagePrinted(recorded, target);
        platform::PlayMetafile(p, recorded, target);
    }
    return p.end();
}

} // namespace fer

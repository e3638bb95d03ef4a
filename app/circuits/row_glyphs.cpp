#include "circuits/row_glyphs.h"

#include "circuits/srapide.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractScrollArea>

#include <algorithm>

namespace fer {

TRowGlyphs::TRowGlyphs(TSRapide& sheet, QHeaderView& header)
    : QWidget(header.viewport()), FSheet(sheet), FHeader(header)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The row number at the left, the glyphs at the right.
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FitHeader();
    header.viewport()->installEventFilter(this);
    // The glyphs grow with the rows (a larger cell font) and the numbers with
    // the header's font: the header is widened again for both.
    const auto refit = [this] {
        FitHeader();
        update();
    };
    connect(&header, &QHeaderView::geometriesChanged, this, refit);
    connect(&header, &QHeaderView::sectionResized, this, refit);
    connect(&header, &QHeaderView::sectionCountChanged, this, refit);
    // The rows scrolled.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(header.parentWidget()))
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    setGeometry(header.viewport()->rect());
    show();
}

int TRowGlyphs::GlyphWidth() const { return std::max(20, 5 * FHeader.defaultSectionSize() - 10); }

int TRowGlyphs::NumberWidth() const { return FHeader.sizeHint().width(); }

void TRowGlyphs::FitHeader()
{
    // The header's own hint measures the numbers only; the glyphs come beside them.
    const int wanted = NumberWidth() + GlyphWidth();
    if (FHeader.minimumWidth() != wanted)
        FHeader.setMinimumWidth(wanted);
}

bool TRowGlyphs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FHeader.viewport()) {
        if (event->type() == QEvent::Resize)
            setGeometry(FHeader.viewport()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void TRowGlyphs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = GlyphWidth();
    for (int y = 0; y < height();) {
        const int logical = FHeader.logicalIndexAt(y);
        if (logical < 0)
            break;
        const int top = FHeader.sectionViewportPosition(logical);
        const int size = FHeader.sectionSize(logical);
        if (size <= 0)
            break;
        p.save();
        FSheet.PaintRowGlyphs(p, QRect(width() - w, top, w, size), logical + 1);
        p.restore();
        y = top + size;
    }
}

} // namespace fer

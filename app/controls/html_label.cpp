/*
 * Lays out a marked-up caption in one QTextDocument and answers size, link and paint requests from
 * it. Setters store their value, then refit or repaint the widget. The measuring methods rebuild
 * the document from the caption, font, alignment and width before they read it, so they need no
 * earlier layout call. Painting and link lookup both place the text with TextRect, which keeps the
 * drawn links and the clickable ones together.
 */
#include "controls/html_label.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace fer {

TJvHTLabelA::TJvHTLabelA(QWidget* parent) : QWidget(parent), m_doc(new QTextDocument(this))
{
    // Without tracking, move events come only while a button is held, and the hand cursor would
    // not appear on hovering.
    setMouseTracking(true);
    m_doc->setDocumentMargin(0);
}

TJvHTLabelA::~TJvHTLabelA() = default;

void TJvHTLabelA::layoutDocument() const
{
    m_doc->setDefaultFont(font());
    QTextOption opt = m_doc->defaultTextOption();
    opt.setAlignment(m_alignment & Qt::AlignHorizontal_Mask);
    opt.setWrapMode(QTextOption::NoWrap);
    m_doc->setDefaultTextOption(opt);
    m_doc->setHtml(m_caption);
    // A width of -1 leaves the document unbounded, so its size is that of the text; otherwise the
    // widget's width gives the alignment room to act.
    m_doc->setTextWidth(m_autoSize ? -1 : width());
}

void TJvHTLabelA::SetCaption(const QString& markup)
{
    m_caption = markup;
    layoutDocument();
    adjustSize_();
    update();
}

void TJvHTLabelA::SetLayout(TTextLayout l)
{
    m_layout = l;
    update();
}

void TJvHTLabelA::SetAlignment(Qt::Alignment a)
{
    m_alignment = a;
    layoutDocument();
    adjustSize_();
    update();
}

void TJvHTLabelA::SetAutoSize(bool on)
{
    m_autoSize = on;
    layoutDocument();
    adjustSize_();
}

int TJvHTLabelA::TextHeight() const
{
    layoutDocument();
    return int(std::ceil(m_doc->size().height()));
}

int TJvHTLabelA::TextWidth() const
{
    layoutDocument();
    return int(std::ceil(m_doc->idealWidth()));
}

QSize TJvHTLabelA::sizeHint() const { return QSize(TextWidth(), TextHeight()); }

void TJvHTLabelA::adjustSize_()
{
    // Without AutoSize the geometry belongs to the owner and is left alone.
    if (!m_autoSize)
        return;
    const int w = TextWidth();
    const int h = TextHeight();
    // A right-aligned label keeps its right edge.
    const int left = (m_alignment & Qt::AlignRight) ? geometry().right() + 1 - w : x();
    // QRect::right() is left + width - 1, hence the + 1 above: a label at x 10, 50 wide, whose
    // text now takes 30 goes to 60 - 30 = 30, and its right edge stays at 59.
    setGeometry(left, y(), w, h);
}

QRect TJvHTLabelA::TextRect() const
{
    QRect r = rect();
    const int th = TextHeight();
    // Text taller than the label gets a negative top: height 20 with text of 30 is centred from
    // -5, cut equally at both ends.
    if (m_layout == TTextLayout::tlCenter)
        r.setTop((height() - th) / 2);
    else if (m_layout == TTextLayout::tlBottom)
        r.setTop(height() - th);
    return r;
}

QString TJvHTLabelA::LinkAt(const QPoint& p) const
{
    layoutDocument();
    const QRect r = TextRect();
    return m_doc->documentLayout()->anchorAt(QPointF(p - r.topLeft()));
}

void TJvHTLabelA::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Transparent)
        p.fillRect(rect(), Color.isValid() ? Color : palette().color(QPalette::Window));
    layoutDocument();
    const QRect r = TextRect();
    auto draw = [&](const QPoint& at, const QColor* colour) {
        p.save();
        p.translate(at);
        QAbstractTextDocumentLayout::PaintContext ctx;
        if (colour) {
            // The disabled caption drawn in one colour (its markup's colours put aside).
            QTextDocument plain;
            plain.setDocumentMargin(0);
            plain.setDefaultFont(font());
            plain.setDefaultTextOption(m_doc->defaultTextOption());
            plain.setPlainText(m_doc->toPlainText());
            // The same width and text options as the marked-up document keep the plain copy
            // aligned where the original would be.
            plain.setTextWidth(m_doc->textWidth());
            ctx.palette.setColor(QPalette::Text, *colour);
            plain.documentLayout()->draw(&p, ctx);
        } else {
            ctx.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
            m_doc->documentLayout()->draw(&p, ctx);
        }
        p.restore();
    };
    if (isEnabled()) {
        draw(r.topLeft(), nullptr);
    } else {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        // The light copy goes first, one pixel down and right, so that the dark one covers it
        // except at the edges.
        draw(r.topLeft() + QPoint(1, 1), &light);
        draw(r.topLeft(), &dark);
    }
}

void TJvHTLabelA::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    setCursor(LinkAt(e->position().toPoint()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void TJvHTLabelA::mousePressEvent(QMouseEvent* e)
{
    const QString link = LinkAt(e->position().toPoint());
    if (!link.isEmpty() && OnHyperLinkClick)
        OnHyperLinkClick(this, link);
    QWidget::mousePressEvent(e);
}

void TJvHTLabelA::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A new font changes the measured size, so a self-sizing label must be fitted again.
    if (e->type() == QEvent::FontChange) {
        layoutDocument();
        adjustSize_();
    }
}

} // namespace fer

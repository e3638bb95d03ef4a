/*
 * Shows read-only text in a scroll area, one unwrapped row per line, with a selection made by
 * mouse or by call. AddLine splits incoming text at its breaks and keeps the lines, the position
 * where each starts and the widest width; UpdateScrollBars then turns these into ranges. Positions
 * count characters as in toPlainText, with one for each break between lines. The vertical bar's
 * value is the index of the top line, so painting and hit testing start from it and handle just
 * the lines concerned. Mouse input goes through PositionAt to SetCursor, which changes the
 * selection, repaints and signals.
 */
#include "globalcalc/result_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The blank around the text and the tab stops, as a text page has them.
constexpr int kMargin = 4;
constexpr qreal kTabStop = 80;
constexpr int kAutoScrollMs = 50;

// A "\r\n" pair is two breaks for this test; AddLine is what joins them into one.
bool IsBreak(char16_t u) { return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029; }

// A character whose width depends on its neighbours or on a tab stop: its
// line is measured laid out.
bool NeedsLayout(QChar c)
{
    const char16_t u = c.unicode();
    // Takes in the tab as well as \n and \r.
    if (u < 0x20 || (u >= 0x7f && u < 0xa0))
        return true;
    // A quick way out for Latin text, which needs none of the slower tests below.
    if (u < 0x300)
        return false;
    // U+2028 and U+2029 are tested here because they lie above the early return. Every break must
    // make this true: AddLine looks for breaks only in a line that LineWidth has refused to
    // measure.
    return IsBreak(u) || c.isSurrogate() || c.isMark() || (u >= 0x0590 && u < 0x1100) || (u >= 0xfb1d && u < 0xff00);
}

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

QString ShortcutText(QKeySequence::StandardKey key)
{
    // In a menu, the text after a tab is shown in the shortcut column; it doesn't register a
    // shortcut.
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

TResultPage::TResultPage(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // Horizontal steps are pixels, vertical steps are whole lines.
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(1);
    // Sets the line height and empties the advance caches, which every later measure relies on;
    // VisibleLines divides by that height.
    FontChanged();
}

TResultPage::~TResultPage() = default;

// ---- the text

void TResultPage::AddLine(const QString& line)
{
    // A negative width means that the line holds a break or needs a layout, so simple lines skip
    // both the search and the layout.
    qreal width = LineWidth(line);
    if (width < 0) {
        const qsizetype n = line.size();
        const QChar* c = line.constData();
        if (std::any_of(c, c + n, [](QChar ch) { return IsBreak(ch.unicode()); })) {
            // The pieces hold no break, so the recursion goes one level deep. "a\r\nb\n" gives
            // "a", "b" and an empty last line: the pair counts once, and the text after the final
            // break is added even when empty.
            qsizetype from = 0;
            for (qsizetype i = 0; i < n; ++i) {
                if (!IsBreak(c[i].unicode()))
                    continue;
                AddLine(line.mid(from, i - from));
                if (c[i] == u'\r' && i + 1 < n && c[i + 1] == u'\n')
                    ++i;
                from = i + 1;
            }
            AddLine(line.mid(from));
            return;
        }
        QTextLayout layout;
        LayOut(layout, line);
        width = layout.lineCount() ? layout.lineAt(0).naturalTextWidth() : 0;
    }
    // TextLength() must be read before the line is appended, as it pairs the last start with the
    // last line. "ab" then "cde" start at 0 and 3, the extra one being the break, and the text
    // length is 6.
    FStarts.push_back(TextLength() + (FLines.isEmpty() ? 0 : 1));
    FLines.append(line);
    FWidest = std::max(FWidest, width);
}

void TResultPage::AppendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The position must be compared before UpdateScrollBars raises the maximum, or a view at the
    // end would no longer look so. Text that fits entirely has value and maximum 0 and counts as
    // being at the end.
    QScrollBar* bar = verticalScrollBar();
    // The view follows the end only when it shows the last line now.
    const bool follow = isVisible() && bar->value() >= bar->maximum();
    for (const QString& line : lines)
        AddLine(line);
    // The range has to grow before the value is set, because the bar limits its value to the
    // range. The selection needs no change: text added at the end leaves earlier positions as they
    // were.
    UpdateScrollBars();
    if (follow)
        bar->setValue(bar->maximum());
    viewport()->update();
}

// An empty text still adds an empty line here, whereas setPlainText with an empty text leaves no
// line at all.
void TResultPage::appendPlainText(const QString& text) { AppendLines(QStringList{text}); }

void TResultPage::Reset()
{
    // FLines and FStarts are emptied together, since they run in parallel by index. The scroll
    // bars, the repaint and the signal are left to the callers.
    FLines.clear();
    FStarts.clear();
    FWidest = 0;
    FAnchor = FCaret = 0;
    FSelecting = false;
    FAutoScroll.stop();
}

void TResultPage::clear()
{
    Reset();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    // The cursor is back at the start, as after any change of the whole text.
    emit cursorPositionChanged();
}

void TResultPage::setPlainText(const QString& text)
{
    // The old text goes first, so that AddLine counts positions from 0 and the widest width is
    // that of the new text. The view then shows the start, unlike AppendLines, which may follow
    // the end.
    Reset();
    if (!text.isEmpty())
        AddLine(text);
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    emit cursorPositionChanged();
}

QString TResultPage::toPlainText() const { return FLines.join(QLatin1Char('\n')); }

// The start of the last line already counts all earlier lines and breaks; no break is counted
// after the last line.
qsizetype TResultPage::TextLength() const { return FLines.isEmpty() ? 0 : FStarts.back() + FLines.back().size(); }

// Gives the index of the line holding `position`, or -1 for an empty page or a position outside
// the text.
int TResultPage::LineAt(qsizetype position) const
{
    if (FLines.isEmpty() || position < 0 || position > TextLength())
        return -1;
    return int(std::upper_bound(FStarts.begin(), FStarts.end(), position) - FStarts.begin()) - 1;
}

// ---- measures

void TResultPage::FontChanged()
{
    const QFontMetricsF fm(font());
    // A whole number of pixels, so that rows can be placed and found with integer arithmetic, and
    // at least 1 because it is a divisor.
    FLineHeight = std::max(1, int(std::ceil(fm.height())));
    FAscent = fm.ascent();
    // -1 marks an advance not measured yet. The old values belong to the previous font, so they
    // must be dropped before the lines are measured again.
    FLatinAdvance.fill(-1);
    FOtherAdvance.clear();
    FWidest = 0;
    for (const QString& line : std::as_const(FLines)) {
        qreal width = LineWidth(line);
        if (width < 0) {
            QTextLayout layout;
            LayOut(layout, line);
            width = layout.lineCount() ? layout.lineAt(0).naturalTextWidth() : 0;
        }
        FWidest = std::max(FWidest, width);
    }
    UpdateScrollBars();
    viewport()->update();
}

// Returns -1 when a character needs a layout; the callers then measure the line with LayOut.
// Advances are cached as they are first met, so a long text asks the font once for each distinct
// character.
qreal TResultPage::LineWidth(const QString& line)
{
    // The sum of the characters' advances: a line of simple text is as wide
    // within a pixel or two (kerning), enough for the scroll bar's range.
    qreal width = 0;
    for (const QChar c : line) {
        if (NeedsLayout(c))
            return -1;
        const char16_t u = c.unicode();
        // The codes below 256 index a plain table; the others are looked up by code in
        // FOtherAdvance.
        if (u < 256) {
            qreal& advance = FLatinAdvance[u];
            if (advance < 0)
                advance = QFontMetricsF(font()).horizontalAdvance(c);
            width += advance;
        } else {
            auto it = FOtherAdvance.find(u);
            if (it == FOtherAdvance.end())
                it = FOtherAdvance.insert(u, QFontMetricsF(font()).horizontalAdvance(c));
            width += *it;
        }
    }
    return width;
}

// Lays the text out as a single line, which is why the callers read lineAt(0). Measuring,
// painting, cursorRect and PositionAt share it, so their tab stops and direction agree.
void TResultPage::LayOut(QTextLayout& layout, const QString& text) const
{
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(kTabStop);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // A width far beyond a normal line; together with NoWrap it keeps the text in one row.
        line.setLineWidth(qreal(1 << 24));
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

// Counts whole lines only: a height of 108 with lines of 20 gives (108 - 8) / 20 = 5. A very low
// viewport still counts one.
int TResultPage::VisibleLines() const { return std::max(1, (viewport()->height() - 2 * kMargin) / FLineHeight); }

void TResultPage::UpdateScrollBars()
{
    const int visible = VisibleLines();
    QScrollBar* v = verticalScrollBar();
    v->setPageStep(visible);
    // The highest value puts the last line at the bottom: 12 lines with 5 visible give a range of
    // 0 to 7.
    v->setRange(0, std::max(0, LineCount() - visible));
    QScrollBar* h = horizontalScrollBar();
    // Read after the vertical range is set, since that can show or hide the vertical bar and so
    // change the width.
    const int width = viewport()->width();
    h->setPageStep(std::max(1, width));
    // Leaves room for both margins: a widest line of 400.2 in a viewport of 300 gives 401 + 8 -
    // 300 = 109.
    h->setRange(0, std::max(0, int(std::ceil(FWidest)) + 2 * kMargin - width));
}

// ---- painting

void TResultPage::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int top = verticalScrollBar()->value();
    const qreal x = kMargin - horizontalScrollBar()->value();
    const int first = std::max(top, top + (area.top() - kMargin) / FLineHeight);
    const int last = std::min(LineCount() - 1, top + std::max(0, area.bottom() - kMargin) / FLineHeight);
    const qsizetype low = std::min(FAnchor, FCaret), high = std::max(FAnchor, FCaret);
    QTextCharFormat selected;
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    FPaintedFirst = first;
    FPaintedCount = 0;
    for (int i = first; i <= last; ++i) {
        ++FPaintedCount;
        const QString& text = FLines.at(i);
        const qsizetype start = FStarts[size_t(i)];
        // The selection of this line, its line break included (drawn as a blank).
        QList<QTextLayout::FormatRange> ranges;
        // Both limits are relative to the line. With "ab" and "cde" and a selection from 1 to 4,
        // the first line gets from 1 and length 2, the "b" and its break, and the second gets from
        // 0 and length 1.
        if (low < high && low <= start + text.size() && high > start) {
            const qsizetype from = std::max(low, start) - start;
            const qsizetype to = std::min(high, start + text.size() + 1) - start;
            ranges.append(QTextLayout::FormatRange{int(from), int(to - from), selected});
        }
        // The top of the row: drawText needs the baseline and so adds the ascent, while the
        // layout's draw takes the top itself.
        const qreal y = kMargin + (i - top) * FLineHeight;
        if (ranges.isEmpty()) {
            // Drawn as its layout would draw it, without building one.
            if (!text.isEmpty())
                painter.drawText(QPointF(x, y + FAscent), text);
            continue;
        }
        QTextLayout layout;
        LayOut(layout, text);
        layout.draw(&painter, QPointF(x, y), ranges);
    }
}

void TResultPage::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A view scrolled to the end stays there (a scroll bar that comes or goes
    // changes how many lines it shows); any other keeps its first line.
    QScrollBar* bar = verticalScrollBar();
    // Tested before the range changes. The value must be above 0, so a page that showed its whole
    // text from the first line isn't moved to the end when it shrinks.
    const bool atEnd = bar->value() > 0 && bar->value() >= bar->maximum();
    UpdateScrollBars();
    if (atEnd)
        bar->setValue(bar->maximum());
}

void TResultPage::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // The line height, the cached advances and the widest width all depend on the font.
    if (event->type() == QEvent::FontChange)
        FontChanged();
}

// ---- the cursor and the selection

QRect TResultPage::cursorRect(qsizetype position) const
{
    // The rectangle is in viewport coordinates and may lie outside the view when the line is
    // scrolled away. A position outside the text gives the start of the first line.
    const int line = LineAt(position);
    qreal x = 0;
    if (line >= 0) {
        QTextLayout layout;
        LayOut(layout, FLines[line]);
        x = layout.lineAt(0).cursorToX(int(position - FStarts[size_t(line)]));
    }
    const int row = std::max(0, line) - verticalScrollBar()->value();
    return QRect(int(std::lround(kMargin - horizontalScrollBar()->value() + x)), kMargin + row * FLineHeight, 1,
                 FLineHeight);
}

qsizetype TResultPage::PositionAt(const QPoint& point) const
{
    if (FLines.isEmpty())
        return 0;
    const int offset = point.y() - kMargin;
    // Rounds down above the margin too: with lines of 20, an offset of -1 gives row -1, where
    // plain division would give 0. This lets a drag above the view reach the line before the top
    // one.
    const int row = offset < 0 ? -1 - (-1 - offset) / FLineHeight : offset / FLineHeight;
    // Points above or below the text fall on the first or last line.
    const int line = std::clamp(verticalScrollBar()->value() + row, 0, LineCount() - 1);
    QTextLayout layout;
    LayOut(layout, FLines[line]);
    const qreal x = point.x() - (kMargin - horizontalScrollBar()->value());
    // Takes the gap between characters nearest to the point, not the character under it.
    return FStarts[size_t(line)] + layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

void TResultPage::SetCursor(qsizetype anchor, qsizetype caret)
{
    // Limiting both ends here keeps the stored positions within the text, which lets selectedText
    // use LineAt without testing for -1.
    const qsizetype length = TextLength();
    anchor = std::clamp<qsizetype>(anchor, 0, length);
    caret = std::clamp<qsizetype>(caret, 0, length);
    if (anchor == FAnchor && caret == FCaret)
        return;
    // Compared before FCaret is overwritten. The signal is for the caret alone: a change of the
    // anchor repaints without it. It comes last, so that receivers read the new state.
    const bool moved = caret != FCaret;
    FAnchor = anchor;
    FCaret = caret;
    viewport()->update();
    if (moved)
        emit cursorPositionChanged();
}

void TResultPage::setSelection(qsizetype anchor, qsizetype position) { SetCursor(anchor, position); }

// The caret ends at the end of the text, but the view doesn't scroll there.
void TResultPage::selectAll() { SetCursor(0, TextLength()); }

QString TResultPage::selectedText() const
{
    const qsizetype low = std::min(FAnchor, FCaret), high = std::max(FAnchor, FCaret);
    if (low == high)
        return QString();
    const int first = LineAt(low), last = LineAt(high);
    QString text;
    // The exact length, since each break counts for one position. From "ab" and "cde", 1 to 4
    // gives "b\nc", three characters.
    text.reserve(high - low);
    for (int i = first; i <= last; ++i) {
        const qsizetype start = FStarts[size_t(i)];
        const qsizetype from = i == first ? low - start : 0;
        const qsizetype to = i == last ? high - start : FLines[i].size();
        if (i > first)
            text += QLatin1Char('\n');
        text += QStringView(FLines[i]).mid(from, to - from);
    }
    return text;
}

void TResultPage::copy()
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

std::pair<qsizetype, qsizetype> TResultPage::WordAt(qsizetype position) const
{
    const int line = LineAt(position);
    if (line < 0)
        return {position, position};
    const QString& text = FLines[line];
    const qsizetype start = FStarts[size_t(line)];
    qsizetype from = position - start, to = from;
    // Looks on both sides, so a position just after a word still takes that word. In "Ib: 16A",
    // position 5 gives 4 to 7 and position 2 gives 0 to 2.
    const bool after = to < text.size() && IsWordChar(text[to]);
    const bool before = from > 0 && IsWordChar(text[from - 1]);
    // Between two other characters the next one is taken alone: position 3 in "Ib: 16A" gives 3 to
    // 4. At the end of the line the range is empty.
    if (!after && !before)
        return {position, std::min(position + 1, start + text.size())};
    while (from > 0 && IsWordChar(text[from - 1]))
        --from;
    while (to < text.size() && IsWordChar(text[to]))
        ++to;
    return {start + from, start + to};
}

std::pair<qsizetype, qsizetype> TResultPage::LineSpan(qsizetype position) const
{
    const int line = LineAt(position);
    if (line < 0)
        return {0, 0};
    const qsizetype start = FStarts[size_t(line)];
    // The line with its line break, as a triple click takes it.
    return {start, std::min(start + FLines[line].size() + 1, TextLength())};
}

void TResultPage::ExtendSelection(const QPoint& point)
{
    // The span first clicked stays selected whichever way the drag goes, because the anchor moves
    // to its far end. With a word at 4 to 7, dragging back to a word at 0 to 2 gives anchor 7 and
    // caret 0; dragging on to one at 8 to 10 gives anchor 4 and caret 10.
    const qsizetype position = PositionAt(point);
    if (FSelectBy == TSelectBy::Character) {
        SetCursor(FSelectionStartLow, position);
        return;
    }
    const auto [from, to] = FSelectBy == TSelectBy::Word ? WordAt(position) : LineSpan(position);
    if (from < FSelectionStartLow)
        SetCursor(FSelectionStartHigh, from);
    else
        SetCursor(FSelectionStartLow, std::max(to, FSelectionStartHigh));
}

// ---- mouse and keys

void TResultPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype position = PositionAt(point);
    // Qt reports the second click as a double click and the third as a new press, so a press soon
    // after the double click and close to it is taken as a triple click.
    if (FTripleClick.isValid() && FTripleClick.elapsed() < QApplication::doubleClickInterval() &&
        (point - FTripleClickPoint).manhattanLength() < QApplication::startDragDistance()) {
        FSelectBy = TSelectBy::Line;
        std::tie(FSelectionStartLow, FSelectionStartHigh) = LineSpan(position);
        SetCursor(FSelectionStartLow, FSelectionStartHigh);
    } else {
        FSelectBy = TSelectBy::Character;
        if (event->modifiers() & Qt::ShiftModifier) {
            // Shift keeps the anchor, and a drag that follows goes on from it.
            FSelectionStartLow = FSelectionStartHigh = FAnchor;
            SetCursor(FAnchor, position);
        } else {
            FSelectionStartLow = FSelectionStartHigh = position;
            SetCursor(position, position);
        }
    }
    // The mark serves one press, so a fourth quick click starts a plain selection again.
    FTripleClick.invalidate();
    FSelecting = true;
    FDragPoint = point;
    event->accept();
}

void TResultPage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // The word's limits are kept apart from the selection: ExtendSelection needs them to grow it
    // by whole words.
    FSelectBy = TSelectBy::Word;
    std::tie(FSelectionStartLow, FSelectionStartHigh) = WordAt(PositionAt(point));
    SetCursor(FSelectionStartLow, FSelectionStartHigh);
    FSelecting = true;
    // The place and time recorded here are what mousePressEvent compares to recognise a third
    // click.
    FDragPoint = FTripleClickPoint = point;
    FTripleClick.start();
    event->accept();
}

void TResultPage::mouseMoveEvent(QMouseEvent* event)
{
    if (!FSelecting || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    FDragPoint = event->position().toPoint();
    ExtendSelection(FDragPoint);
    // Outside the viewport the timer keeps scrolling while the mouse is still. It is started only
    // when idle, as restarting it on every move would put off its next tick.
    if (viewport()->rect().contains(FDragPoint))
        FAutoScroll.stop();
    else if (!FAutoScroll.isActive())
        FAutoScroll.start(kAutoScrollMs, this);
    event->accept();
}

void TResultPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FSelecting) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    FSelecting = false;
    FAutoScroll.stop();
    // The selection of the mouse is the system's selection too, where it has one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
    event->accept();
}

void TResultPage::timerEvent(QTimerEvent* event)
{
    // Timers other than the one for scrolling belong to the base class.
    if (event->timerId() != FAutoScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // The two directions are tested separately, so a pointer beyond a corner scrolls both ways.
    const QRect area = viewport()->rect();
    if (FDragPoint.y() < area.top())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (FDragPoint.y() > area.bottom())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (FDragPoint.x() < area.left())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (FDragPoint.x() > area.right())
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // After the scroll the same point lies over other text, so the selection is extended again
    // although the mouse hasn't moved.
    ExtendSelection(FDragPoint);
}

void TResultPage::keyPressEvent(QKeyEvent* event)
{
    // Compared with the platform's standard key bindings rather than a fixed key.
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    // Home and End only scroll; the cursor and the selection stay. With a modifier they go on to
    // the base class.
    if (event->modifiers() == Qt::NoModifier && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                                          : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    // The arrows and the page keys scroll; any other key goes to the form.
    QAbstractScrollArea::keyPressEvent(event);
}

QMenu* TResultPage::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    // The captions of the toolkit's own text pages, in the language its catalogue gives.
    QAction* copyAction = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy") +
                                              ShortcutText(QKeySequence::Copy),
                                          this, &TResultPage::copy);
    // The entries are enabled for the state at this moment, so a menu has to be created for each
    // use.
    copyAction->setEnabled(hasSelection());
    menu->addSeparator();
    QAction* all = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All") +
                                       ShortcutText(QKeySequence::SelectAll),
                                   this, &TResultPage::selectAll);
    all->setEnabled(!isEmpty());
    return menu;
}

void TResultPage::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu can't be deleted after the call; it deletes itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace fer

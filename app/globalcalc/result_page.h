#pragma once
// A read-only page of text lines, as long as a run writes: the lines are kept
// as strings and only those in view are laid out and painted, so that adding
// a line costs the page no layout. The text reads as the lines joined by
// '\n'; a position is a character's place in that text. The mouse selects
// (drag, shift+click, double click a word, triple click a line, line by line
// when dragging after a triple click); Ctrl+A selects all, Ctrl+C and the
// context menu copy. The keys scroll the page; the view follows the end while
// lines are added as long as it shows the last line.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPoint>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QMenu;
class QTextLayout;

namespace fer {

class TResultPage : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TResultPage(QWidget* parent = nullptr);
    ~TResultPage() override;

    // ---- the text
    // Adds the lines after the last one; a line holding a line break
    // ("\r\n", '\r', '\n', U+2028, U+2029) becomes several lines.
    void AppendLines(const QStringList& lines);
    void appendPlainText(const QString& text);
    void setPlainText(const QString& text);
    void clear();
    QString toPlainText() const;
    bool isEmpty() const { return FLines.isEmpty(); }
    const QStringList& Lines() const { return FLines; }
    int LineCount() const { return int(FLines.size()); }
    // The line holding `position` (the end of a line belongs to it); -1 outside the text.
    int LineAt(qsizetype position) const;
    // Where line `line` starts in the text.
    qsizetype LineStart(int line) const { return FStarts[size_t(line)]; }
    qsizetype TextLength() const;

    // ---- the cursor and the selection
    // The place the mouse last put the cursor (the moving end of a selection).
    qsizetype cursorPosition() const { return FCaret; }
    qsizetype anchorPosition() const { return FAnchor; }
    bool hasSelection() const { return FCaret != FAnchor; }
    // The selected text, its lines joined by '\n'.
    QString selectedText() const;
    void selectAll();
    // The selection from `anchor` to `position` (each kept within the text).
    void setSelection(qsizetype anchor, qsizetype position);
    // The selection to the clipboard (nothing without a selection).
    void copy();
    // The cursor's place for `position` on the viewport (a zero-width rectangle of a line's height).
    QRect cursorRect(qsizetype position) const;

    // "Copy" (with a selection) and "Select All" (with a text), for the page's context menu; the caller owns it.
    QMenu* createStandardContextMenu();

    // The lines the last paint drew: the first one and how many (for checks).
    std::pair<int, int> LastPaintedLines() const { return {FPaintedFirst, FPaintedCount}; }

signals:
    // The cursor moved: by the mouse, a selection set or the text replaced.
    void cursorPositionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    enum class TSelectBy { Character, Word, Line };

    QStringList FLines;
    std::vector<qsizetype> FStarts; // where each line starts in the text
    qsizetype FAnchor = 0, FCaret = 0;
    // The widest line's width, for the horizontal scroll bar; the character
    // advances of the page's font it is summed from.
    qreal FWidest = 0;
    std::array<qreal, 256> FLatinAdvance{};
    QHash<char16_t, qreal> FOtherAdvance;
    int FLineHeight = 1;
    qreal FAscent = 0;
    int FPaintedFirst = 0, FPaintedCount = 0;
    // Mouse selection: what it extends by, where it began, the triple click's timing.
    TSelectBy FSelectBy = TSelectBy::Character;
    bool FSelecting = false;
    qsizetype FSelectionStartLow = 0, FSelectionStartHigh = 0;
    QElapsedTimer FTripleClick;
    QPoint FTripleClickPoint, FDragPoint;
    QBasicTimer FAutoScroll;

    void AddLine(const QString& line);
    void Reset();
    void FontChanged();
    qreal LineWidth(const QString& line);
    int VisibleLines() const;
    void UpdateScrollBars();
    void SetCursor(qsizetype anchor, qsizetype caret);
    // The layout of one line in the page's font, its tab stops as a text page has them.
    void LayOut(QTextLayout& layout, const QString& text) const;
    // The position nearest to a point of the viewport.
    qsizetype PositionAt(const QPoint& point) const;
    void ExtendSelection(const QPoint& point);
    std::pair<qsizetype, qsizetype> WordAt(qsizetype position) const;
    std::pair<qsizetype, qsizetype> LineSpan(qsizetype position) const;
};

} // namespace fer

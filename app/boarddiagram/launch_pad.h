#pragma once
// A launch pad of the library tool window: circuit buttons (a circuit style
// each, or a typical block each) laid out in rows inside a scroll area. A
// button is clicked or dragged onto a view; circuits dragged from a view of
// the same project window and dropped on the pad are handed to the window.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QImage;
class QMimeData;
class QScrollArea;

namespace fer {

class TCirArray;
class TCirButton;
class TCirsDragObject;
class TProjectDocument;

// The project window of the view a drag of circuits started from (its quick-
// entry sheet, its board or general diagram, any work view); none when unknown.
const TProjectDocument* DragSourceProject(const QWidget* control);

// Where buttons of `sizes` stand in a pad of client width `clientWidth`: from
// (2, 2), left to right 2 pixels apart, a new row 2 pixels under the last
// button when the next one does not fit. The extent is that of the buttons
// plus a margin of 20.
struct TPadPlacement {
    std::vector<QPoint> positions;
    int totalWidth = 0;
    int totalHeight = 0;
};
TPadPlacement PlaceButtons(const std::vector<QSize>& sizes, int clientWidth);

// The size of a button standing for `circuits` circuits with symbol cells of
// side `cell`: one column of ten cells per circuit, 20 pixels of frame.
inline QSize PadButtonSize(int circuits, int cell) { return QSize(circuits * cell + 20, 10 * cell + 20); }

class TLaunchPadCir : public QWidget {
    Q_OBJECT
public:
    // `name` is the pad's component name ("LaunchPadStyles", "LaunchPadBlocs"):
    // a dropped button is read by it. `owner` tags the project window.
    TLaunchPadCir(const QString& name, const void* owner, QWidget* parent = nullptr);

    // The scroll area that shows the pad (put it in a layout).
    QScrollArea* Scroller() const { return m_scroller; }
    const void* Owner() const { return m_owner; }

    // Side of one symbol cell of a glyph.
    int FTailleSymb = 16;
    // Draws a button's glyph from the records handed to it.
    std::function<void(QImage& glyph, QImage& image, const TCirArray* circuits)> OnGetGlyph;
    // A button clicked (the window decides, by the selection mode).
    std::function<void(TCirButton* button)> OnButtonClick;
    // Whether buttons are dragged (drag mode of the window).
    std::function<bool()> DragMode;
    // A drag of a button ended (the project window hands it to the shown view).
    std::function<void(TCirButton* button)> OnEndDrag;
    // Circuits dropped on the pad; `accepts` tells whether they come from a
    // view of this project window (others are refused).
    std::function<bool(const TCirsDragObject& circuits)> AcceptsCircuits;
    std::function<void(const TCirsDragObject& circuits)> OnCircuitsDropped;

    void Clear();
    // A new button of `size` for `circuits` (read while its glyph is drawn
    // only), placed after the others.
    TCirButton* AddButton(const QSize& size, const TCirArray& circuits, const QString& hint);
    int Count() const { return int(m_buttons.size()); }
    TCirButton* Button(int i) const { return m_buttons.at(size_t(i)); }
    // The first button whose bounds hold the point (pad coordinates); none / -1.
    TCirButton* ButtonAtPos(const QPoint& p) const;
    int IndexButtonAtPos(const QPoint& p) const;
    // Lays every button out again for the pad's present width.
    void UpdateRunButtons();
    // The vertical scroll, as a share of its range, kept over a new layout.
    void RelayoutKeepingScroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    const TCirsDragObject* acceptable(const QMimeData* mime) const;
    QScrollArea* m_scroller = nullptr;
    const void* m_owner = nullptr;
    std::vector<TCirButton*> m_buttons;
    TCirButton* m_pressed = nullptr;
    QPoint m_pressAt;
};

} // namespace fer

#pragma once
// An organisation chart: a tree of boxes drawn top-down (or left to right
// when rotated), each box with a text, an image of the chart's list and a
// shape, linked to its parent; a box whose node has children shows a button
// that expands or collapses them. A click selects a box; the owner may draw
// the boxes itself, accept or refuse a box dragged onto another one, and
// edit a box's text in place.
#include <QGraphicsView>
#include <QPixmap>
#include <any>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace platform {

enum class TOcShape { Rectangle, RoundRect, Ellipse };

class TOrgChart;

class TOcNode {
public:
    QString Text;
    int ImageIndex = -1;
    TOcShape Shape = TOcShape::Rectangle;
    // What the owner keeps with the node; freed with it.
    std::any Data;
    // Shows the expand button even without children yet.
    bool HasChildren = false;

    TOcNode* Parent() const { return m_parent; }
    int Count() const { return int(m_children.size()); }
    TOcNode* Items(int i) const { return m_children.at(size_t(i)).get(); }
    // 0 for a root.
    int Level() const;
    // Position among its parent's children (or the chart's roots).
    int Index() const;
    bool Expanded() const { return m_expanded; }
    void Expand(bool recursive);
    void Collapse(bool recursive);
    // Depth first, the node itself first.
    void ForEach(const std::function<void(TOcNode&)>& visit);

private:
    friend class TOrgChart;
    friend class TOcNodeItem;
    TOrgChart* m_chart = nullptr;
    TOcNode* m_parent = nullptr;
    std::vector<std::unique_ptr<TOcNode>> m_children;
    bool m_expanded = false;
    QRectF m_rect;
};

class TOrgChart : public QGraphicsView {
public:
    explicit TOrgChart(QWidget* parent = nullptr);
    ~TOrgChart() override;

    // A new node last under `parent` (a root when null).
    TOcNode* Add(TOcNode* parent);
    void Delete(TOcNode* node);
    void Clear();
    int Count() const { return int(m_roots.size()); }
    TOcNode* Root(int i) const { return m_roots.at(size_t(i)).get(); }
    // Every node, shown or not.
    int TotalCount() const;

    TOcNode* Selected() const { return m_selected; }
    // Selects a node (null: none); its ancestors are expanded.
    void SetSelected(TOcNode* node);
    // Scrolls the node's box into view.
    void MakeVisible(TOcNode* node);

    void FullExpand();
    void FullCollapse();

    // Box size in pixels.
    int NodeWidth() const { return m_nodeWidth; }
    int NodeHeight() const { return m_nodeHeight; }
    void SetNodeSize(int width, int height);
    bool Rotated() const { return m_rotated; }
    void SetRotated(bool rotated);
    // Fit to the view (the boxes keep their size, the view scales).
    bool Zoom() const { return m_zoom; }
    void SetZoom(bool fit);

    void SetImages(const std::vector<QPixmap>& images);
    const std::vector<QPixmap>& Images() const { return m_images; }
    // The selected box's fill and text colours.
    QColor SelectedColor = QColor(0xcc, 0xe0, 0xf6);
    QColor SelectedTextColor;

    // The box of a shown node in scene coordinates (empty when hidden).
    QRectF NodeRect(const TOcNode* node) const;
    // The shown node at a point of the view, or null.
    TOcNode* NodeAt(const QPoint& viewPoint) const;

    // Draws a box itself (its default drawing otherwise: shape, image, text).
    std::function<void(QPainter& painter, const TOcNode& node, const QRectF& rect, bool selected)> OnDrawNode;
    // The selection changed.
    std::function<void(TOcNode* node)> OnChange;
    // A node is about to go (its Data with it).
    std::function<void(TOcNode& node)> OnDeletion;
    // Double click on a box.
    std::function<void(TOcNode* node)> OnDblClick;
    // A box dragged: whether it may drop on `target` (the box under the
    // pointer, else the dragged box's parent); refused drops show the
    // forbidden cursor.
    std::function<bool(TOcNode* dragged, TOcNode* target)> OnDragOver;
    // A box dropped on `target` (null: dropped where nothing was); the owner
    // moves it (Move) or builds the chart again.
    std::function<void(TOcNode* dragged, TOcNode* target)> OnEndDrag;
    // The pointer moved over the chart (not dragging): the box under it
    // (null: none) and the pointer's screen position.
    std::function<void(TOcNode* node, const QPoint& globalPos)> OnMouseMove;
    // Whether the in-place editor may open on a box (unset: it may).
    std::function<bool(TOcNode* node)> OnEditing;
    // The in-place editor closed with a changed text; the node already shows it.
    std::function<void(TOcNode* node, const QString& oldText)> OnEdited;

    // Moves a node (and what hangs on it) last under `parent`; nothing when
    // `parent` is the node or below it.
    void Move(TOcNode* node, TOcNode* parent);
    // Opens the in-place editor on a shown box (its text in upper case);
    // Enter or leaving it ends the edit, Escape drops it.
    void ShowEditor(TOcNode* node);
    QLineEdit* Editor() const { return m_editor; }

    // Lays the shown boxes out again and redraws them.
    void Rebuild();
    // Draws a box the default way.
    void DrawDefault(QPainter& painter, const TOcNode& node, const QRectF& rect, bool selected) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TOcNode;
    friend class TOcNodeItem;
    void ReleaseNode(TOcNode& node);
    double Place(TOcNode& node, int level, double& nextLeaf);
    QRectF ButtonRect(const TOcNode& node) const;
    void Fit();
    void EndEdit(bool keep);
    TOcNode* DropTarget(const QPoint& viewPoint) const;

    std::vector<std::unique_ptr<TOcNode>> m_roots;
    TOcNode* m_selected = nullptr;
    TOcNode* m_pressed = nullptr;
    QPoint m_pressPoint;
    bool m_dragging = false;
    QLineEdit* m_editor = nullptr;
    TOcNode* m_edited = nullptr;
    int m_nodeWidth = 160;
    int m_nodeHeight = 90;
    bool m_rotated = false;
    bool m_zoom = false;
    bool m_rebuilding = false;
    std::vector<QPixmap> m_images;
};

} // namespace platform

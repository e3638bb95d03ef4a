// The organisation chart.
#include "platform/orgchart/org_chart.h"

#include <QGraphicsItem>
#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace platform {

namespace {

// In the upright layout leaf columns are 24 apart and levels 36. Rotated, Place uses kGapX * 2 =
// 48 between levels and kGapY / 2 = 18 between rows, so the 11-unit button fits between levels
// either way.
constexpr double kGapX = 24.0;
constexpr double kGapY = 36.0;
constexpr double kButton = 11.0;

} // namespace

// One shown box: drawn by the chart's owner or the default way.
class TOcNodeItem : public QGraphicsItem {
public:
    // The item keeps references, not copies, so the scene has to be cleared before a node is
    // destroyed.
    TOcNodeItem(const TOrgChart& chart, const TOcNode& node) : m_chart(chart), m_node(node) {}
    QRectF boundingRect() const override { return m_node.m_rect.adjusted(-2, -2, 2, 2 + kButton); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        // Selection is looked up at paint time, which is why SetSelected can often do with a
        // repaint instead of a rebuild.
        const bool selected = m_chart.Selected() == &m_node;
        if (m_chart.OnDrawNode)
            m_chart.OnDrawNode(*painter, m_node, m_node.m_rect, selected);
        else
            m_chart.DrawDefault(*painter, m_node, m_node.m_rect, selected);
        // HasChildren gives a box its button even while no child has been added.
        if (m_node.HasChildren || m_node.Count() > 0) {
            const QRectF b = m_chart.ButtonRect(m_node);
            painter->setPen(Qt::darkGray);
            painter->setBrush(Qt::white);
            painter->drawRect(b);
            const QPointF c = b.center();
            painter->drawLine(QPointF(b.left() + 2, c.y()), QPointF(b.right() - 2, c.y()));
            // The second stroke turns the minus of an expanded node into the plus of a collapsed
            // one.
            if (!m_node.Expanded())
                painter->drawLine(QPointF(c.x(), b.top() + 2), QPointF(c.x(), b.bottom() - 2));
        }
    }

private:
    const TOrgChart& m_chart;
    const TOcNode& m_node;
};

int TOcNode::Level() const
{
    int level = 0;
    for (const TOcNode* p = m_parent; p; p = p->m_parent)
        ++level;
    return level;
}

int TOcNode::Index() const
{
    // Roots have no parent, so their siblings are the chart's own root list. The result is a
    // position in that list, which Delete and Move use for erasing.
    const auto& siblings = m_parent ? m_parent->m_children : m_chart->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return -1;
}

void TOcNode::Expand(bool recursive)
{
    m_expanded = true;
    if (recursive)
        for (auto& c : m_children)
            c->Expand(true);
    // Each node reached by the recursion rebuilds the chart on its own. FullExpand instead sets
    // the flags directly and rebuilds once.
    if (m_chart)
        m_chart->Rebuild();
}

void TOcNode::Collapse(bool recursive)
{
    m_expanded = false;
    if (recursive)
        for (auto& c : m_children)
            c->Collapse(true);
    if (m_chart)
        m_chart->Rebuild();
}

void TOcNode::ForEach(const std::function<void(TOcNode&)>& visit)
{
    // A parent is visited before its children. The visitor must not add or remove nodes, because
    // the child lists are being iterated.
    visit(*this);
    for (auto& c : m_children)
        c->ForEach(visit);
}

TOrgChart::TOrgChart(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(palette().base());
    // Without tracking, Qt sends move events only while a button is held, and OnMouseMove would
    // get no hover reports.
    viewport()->setMouseTracking(true);
}

TOrgChart::~TOrgChart()
{
    // The scene's items read the nodes: they go first.
    scene()->clear();
    OnChange = {};
    OnDeletion = {};
}

// Called for each node of a branch while the whole branch still exists and after the scene is
// cleared, so OnDeletion can still read the node, its parent and its Data.
void TOrgChart::ReleaseNode(TOcNode& node)
{
    // A node that goes is no longer dragged or edited.
    if (&node == m_pressed) {
        m_pressed = nullptr;
        m_dragging = false;
        unsetCursor();
    }
    if (&node == m_edited) {
        // Cleared before hiding: losing focus can make the editor emit editingFinished, and
        // EndEdit then finds no node and returns.
        m_edited = nullptr;
        if (m_editor)
            m_editor->hide();
    }
    if (OnDeletion)
        OnDeletion(node);
    node.Data.reset();
}

// A null parent adds a root. The new node goes last among its siblings, and the parent's expanded
// state is left alone, so a child of a collapsed parent stays hidden.
TOcNode* TOrgChart::Add(TOcNode* parent)
{
    auto node = std::make_unique<TOcNode>();
    node->m_chart = this;
    node->m_parent = parent;
    TOcNode* raw = node.get();
    (parent ? parent->m_children : m_roots).push_back(std::move(node));
    Rebuild();
    return raw;
}

void TOrgChart::Delete(TOcNode* node)
{
    if (!node)
        return;
    bool selectedGoes = false;
    // The selection may lie anywhere in the branch, so the whole branch is searched, not just its
    // top node.
    node->ForEach([&](TOcNode& n) {
        if (&n == m_selected)
            selectedGoes = true;
    });
    TOcNode* parent = node->Parent();
    auto& siblings = parent ? parent->m_children : m_roots;
    const int at = node->Index();
    // The items refer to the nodes, so they go before any node is released.
    scene()->clear();
    node->ForEach([this](TOcNode& n) { ReleaseNode(n); });
    // Erasing the owning pointer destroys the whole branch; node must not be used after this line.
    siblings.erase(siblings.begin() + at);
    if (selectedGoes) {
        // The next sibling, else the previous one, else the parent.
        TOcNode* next = nullptr;
        // After the erase the next sibling has moved into position at. Deleting B from A, B, C
        // gives at = 1 and picks C; deleting C gives at = 2 with two left and picks B.
        if (at < int(siblings.size()))
            next = siblings[size_t(at)].get();
        else if (at > 0)
            next = siblings[size_t(at - 1)].get();
        else
            next = parent;
        // The old pointer refers to a destroyed node, so it is dropped before SetSelected compares
        // against it.
        m_selected = nullptr;
        SetSelected(next);
    }
    // SetSelected rebuilds only if it opens an ancestor, so the scene emptied above is refilled
    // here.
    Rebuild();
}

void TOrgChart::Clear()
{
    scene()->clear();
    for (auto& root : m_roots)
        root->ForEach([this](TOcNode& n) { ReleaseNode(n); });
    m_roots.clear();
    // The pointer is only tested against null, since its node is already gone.
    const bool had = m_selected != nullptr;
    m_selected = nullptr;
    if (had && OnChange)
        OnChange(nullptr);
    Rebuild();
}

int TOrgChart::TotalCount() const
{
    int n = 0;
    for (const auto& root : m_roots)
        root->ForEach([&n](TOcNode&) { ++n; });
    return n;
}

// Flags and layout are brought up to date before OnChange runs, so a handler can ask for the
// node's rectangle at once. Selecting the current node again does nothing.
void TOrgChart::SetSelected(TOcNode* node)
{
    if (node == m_selected)
        return;
    m_selected = node;
    bool opened = false;
    // Only ancestors are opened; the node's own expanded state stays as it was.
    for (TOcNode* p = node ? node->Parent() : nullptr; p; p = p->Parent())
        if (!p->m_expanded) {
            p->m_expanded = true;
            opened = true;
        }
    if (opened)
        Rebuild();
    else
        scene()->update();
    if (OnChange)
        OnChange(node);
}

void TOrgChart::MakeVisible(TOcNode* node)
{
    const QRectF r = NodeRect(node);
    if (!r.isEmpty())
        ensureVisible(r);
}

void TOrgChart::FullExpand()
{
    for (auto& root : m_roots)
        root->ForEach([](TOcNode& n) { n.m_expanded = true; });
    Rebuild();
}

void TOrgChart::FullCollapse()
{
    for (auto& root : m_roots)
        root->ForEach([](TOcNode& n) { n.m_expanded = false; });
    Rebuild();
}

void TOrgChart::SetNodeSize(int width, int height)
{
    // The minimum of 8 keeps placed boxes from being empty, which matters because an empty
    // NodeRect means a hidden node.
    m_nodeWidth = std::max(width, 8);
    m_nodeHeight = std::max(height, 8);
    Rebuild();
}

void TOrgChart::SetRotated(bool rotated)
{
    m_rotated = rotated;
    Rebuild();
}

void TOrgChart::SetZoom(bool fit)
{
    m_zoom = fit;
    // Turning fitting off restores the 1:1 scale; Fit then does nothing.
    if (!fit)
        resetTransform();
    Fit();
}

void TOrgChart::SetImages(const std::vector<QPixmap>& images)
{
    m_images = images;
    scene()->update();
}

// Place skips the children of collapsed nodes, so their m_rect can be out of date. Going through
// the ancestors here returns an empty rectangle for them, and hit tests rely on that.
QRectF TOrgChart::NodeRect(const TOcNode* node) const
{
    if (!node)
        return {};
    for (const TOcNode* p = node->Parent(); p; p = p->Parent())
        if (!p->m_expanded)
            return {};
    return node->m_rect;
}

TOcNode* TOrgChart::NodeAt(const QPoint& viewPoint) const
{
    const QPointF at = mapToScene(viewPoint);
    TOcNode* found = nullptr;
    for (const auto& root : m_roots)
        root->ForEach([&](TOcNode& n) {
            if (!found && NodeRect(&n).contains(at))
                found = &n;
        });
    return found;
}

QRectF TOrgChart::ButtonRect(const TOcNode& node) const
{
    // The button sits 1 unit outside the box, on the side where the children are drawn, centred on
    // that edge.
    const QRectF& r = node.m_rect;
    if (m_rotated)
        return QRectF(r.right() + 1, r.center().y() - kButton / 2, kButton, kButton);
    return QRectF(r.center().x() - kButton / 2, r.bottom() + 1, kButton, kButton);
}

// Returns the node's centre in leaf slots, not scene units. Three leaf children take slots 0, 1
// and 2 and put their parent at 1; two put it at 0.5. nextLeaf is shared by all roots, so trees
// sit side by side without overlapping.
double TOrgChart::Place(TOcNode& node, int level, double& nextLeaf)
{
    double centre = 0;
    // A collapsed node counts as a leaf and takes one slot, however many children it has.
    if (node.m_expanded && !node.m_children.empty()) {
        double first = 0, last = 0;
        for (size_t i = 0; i < node.m_children.size(); ++i) {
            const double c = Place(*node.m_children[i], level + 1, nextLeaf);
            if (i == 0)
                first = c;
            last = c;
        }
        centre = (first + last) / 2;
    } else {
        centre = nextLeaf;
        nextLeaf += 1;
    }
    const double w = m_nodeWidth, h = m_nodeHeight;
    // Rotation swaps the axes: level drives x and the slot drives y. With a width of 100, levels
    // start at 0, 148, 296.
    if (m_rotated)
        node.m_rect = QRectF(level * (w + kGapX * 2), centre * (h + kGapY / 2), w, h);
    else
        node.m_rect = QRectF(centre * (w + kGapX), level * (h + kGapY), w, h);
    return centre;
}

void TOrgChart::Rebuild()
{
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    QGraphicsScene* s = scene();
    s->clear();
    double nextLeaf = 0;
    // All boxes are placed before drawing starts, because each link needs the rectangles of both
    // its ends.
    for (auto& root : m_roots)
        Place(*root, 0, nextLeaf);
    QPen link(Qt::darkGray);
    const std::function<void(TOcNode&)> draw = [&](TOcNode& n) {
        s->addItem(new TOcNodeItem(*this, n));
        if (!n.m_expanded)
            return;
        for (auto& c : n.m_children) {
            QPainterPath path;
            const QRectF a = n.m_rect, b = c->m_rect;
            if (m_rotated) {
                const double midX = (a.right() + b.left()) / 2;
                path.moveTo(a.right() + kButton, a.center().y());
                path.lineTo(midX, a.center().y());
                path.lineTo(midX, b.center().y());
                path.lineTo(b.left(), b.center().y());
            } else {
                // The link bends halfway between the levels. With the parent's bottom at 50 and
                // the child's top at 86 it starts at 61, past most of the button, and turns at 68.
                const double midY = (a.bottom() + b.top()) / 2;
                path.moveTo(a.center().x(), a.bottom() + kButton);
                path.lineTo(a.center().x(), midY);
                path.lineTo(b.center().x(), midY);
                path.lineTo(b.center().x(), b.top());
            }
            s->addPath(path, link);
            draw(*c);
        }
    };
    for (auto& root : m_roots)
        draw(*root);
    // Set explicitly because a scene rectangle that Qt grows by itself does not shrink when the
    // chart gets smaller.
    s->setSceneRect(s->itemsBoundingRect().adjusted(-8, -8, 8, 8));
    m_rebuilding = false;
    Fit();
}

void TOrgChart::Fit()
{
    if (m_zoom && !scene()->items().isEmpty())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

void TOrgChart::DrawDefault(QPainter& painter, const TOcNode& node, const QRectF& rect, bool selected) const
{
    painter.setPen(selected ? palette().highlight().color() : Qt::darkGray);
    painter.setBrush(selected ? SelectedColor : palette().window().color());
    switch (node.Shape) {
    case TOcShape::RoundRect: painter.drawRoundedRect(rect, 10, 10); break;
    case TOcShape::Ellipse: painter.drawEllipse(rect); break;
    default: painter.drawRect(rect); break;
    }
    QRectF text = rect.adjusted(4, 4, -4, -4);
    // An index out of range or a null pixmap leaves the text at the full width.
    if (node.ImageIndex >= 0 && node.ImageIndex < int(m_images.size()) && !m_images[size_t(node.ImageIndex)].isNull()) {
        const QPixmap& image = m_images[size_t(node.ImageIndex)];
        painter.drawPixmap(QPointF(text.left(), text.top()), image);
        // A 16-wide image makes the text start 4 + 16 + 4 = 24 from the box's left edge.
        text.setLeft(text.left() + image.width() + 4);
    }
    painter.setPen(selected && SelectedTextColor.isValid() ? SelectedTextColor : palette().text().color());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, node.Text);
}

void TOrgChart::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = mapToScene(event->position().toPoint());
    TOcNode* toggled = nullptr;
    for (const auto& root : m_roots)
        root->ForEach([&](TOcNode& n) {
            // Buttons lie outside their boxes, so NodeAt would miss them. They are tested first,
            // and a hit toggles the node without selecting it.
            if (!toggled && !NodeRect(&n).isEmpty() && (n.HasChildren || n.Count() > 0) && ButtonRect(n).contains(at))
                toggled = &n;
        });
    if (toggled) {
        if (toggled->m_expanded)
            toggled->Collapse(false);
        else
            toggled->Expand(false);
        return;
    }
    if (TOcNode* n = NodeAt(event->position().toPoint())) {
        SetSelected(n);
        // Any mouse button selects, but only the left one prepares a drag.
        if (event->button() == Qt::LeftButton) {
            m_pressed = n;
            m_pressPoint = event->position().toPoint();
        }
    }
    QGraphicsView::mousePressEvent(event);
}

TOcNode* TOrgChart::DropTarget(const QPoint& viewPoint) const
{
    TOcNode* under = NodeAt(viewPoint);
    // Over empty space the target is the dragged node's parent, which is null for a root.
    return under ? under : (m_pressed ? m_pressed->Parent() : nullptr);
}

void TOrgChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && (event->buttons() & Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        // A small jitter during a click must not start a drag. A move of 3 across and 4 down
        // counts as 7 against the system's distance.
        if (!m_dragging && (at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
            m_dragging = true;
        if (m_dragging) {
            TOcNode* target = DropTarget(at);
            const bool accepted = target && target != m_pressed && (!OnDragOver || OnDragOver(m_pressed, target));
            setCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
            return;
        }
    }
    if (!m_pressed && OnMouseMove)
        OnMouseMove(NodeAt(event->position().toPoint()), event->globalPosition().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}

void TOrgChart::mouseReleaseEvent(QMouseEvent* event)
{
    TOcNode* dragged = m_dragging ? m_pressed : nullptr;
    // The drag state is reset before OnEndDrag runs, so the handler is free to change the tree.
    // The chart itself does not move the node on a drop.
    m_pressed = nullptr;
    m_dragging = false;
    if (dragged) {
        unsetCursor();
        TOcNode* under = NodeAt(event->position().toPoint());
        if (under != dragged && OnEndDrag)
            OnEndDrag(dragged, under ? under : dragged->Parent());
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void TOrgChart::Move(TOcNode* node, TOcNode* parent)
{
    if (!node || node->Parent() == parent)
        return;
    // Refuses a new parent that is the node itself or lies in its branch, which would cut the
    // branch off in a loop.
    for (TOcNode* p = parent; p; p = p->Parent())
        if (p == node)
            return;
    auto& from = node->m_parent ? node->m_parent->m_children : m_roots;
    const int at = node->Index();
    std::unique_ptr<TOcNode> owned = std::move(from[size_t(at)]);
    from.erase(from.begin() + at);
    owned->m_parent = parent;
    (parent ? parent->m_children : m_roots).push_back(std::move(owned));
    // Opened so that the moved node shows under its new parent.
    if (parent)
        parent->m_expanded = true;
    scene()->clear();
    Rebuild();
}

void TOrgChart::ShowEditor(TOcNode* node)
{
    if (!node || NodeRect(node).isEmpty() || (OnEditing && !OnEditing(node)))
        return;
    if (!m_editor) {
        m_editor = new QLineEdit(viewport());
        m_editor->setObjectName(QStringLiteral("InplaceEditor"));
        // textEdited fires for typing but not for setText, so the handler does not call itself.
        // setText moves the cursor to the end, hence the save and restore.
        connect(m_editor, &QLineEdit::textEdited, m_editor, [this](const QString& text) {
            const int cursor = m_editor->cursorPosition();
            m_editor->setText(text.toUpper());
            m_editor->setCursorPosition(cursor);
        });
        // Emitted on Enter and on loss of focus, so clicking elsewhere keeps the text.
        connect(m_editor, &QLineEdit::editingFinished, m_editor, [this] { EndEdit(true); });
        m_editor->installEventFilter(this);
    }
    m_edited = node;
    // Mapped to viewport coordinates, so the editor follows scrolling and zoom at the moment it
    // opens.
    const QRect box = mapFromScene(NodeRect(node)).boundingRect();
    m_editor->setGeometry(box.left() + 4, box.center().y() - 12, std::max(40, box.width() - 8), 24);
    m_editor->setText(node->Text.toUpper());
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
}

void TOrgChart::EndEdit(bool keep)
{
    TOcNode* node = m_edited;
    // Cleared before hide, whose loss of focus can call EndEdit again; the second call then
    // returns early.
    m_edited = nullptr;
    if (!m_editor || !node)
        return;
    m_editor->hide();
    const QString text = m_editor->text().trimmed().toUpper();
    // Text that is blank after trimming counts as no edit, and the node keeps its old text.
    if (!keep || text.isEmpty() || text == node->Text)
        return;
    const QString old = node->Text;
    node->Text = text;
    scene()->update();
    if (OnEdited)
        OnEdited(node, old);
}

bool TOrgChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape drops the text, and returning true keeps the key from reaching the line edit.
        EndEdit(false);
        return true;
    }
    return QGraphicsView::eventFilter(watched, event);
}

void TOrgChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (TOcNode* n = NodeAt(event->position().toPoint()); n && OnDblClick)
        OnDblClick(n);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void TOrgChart::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The fitted scale depends on the viewport size, so it is worked out again after each resize.
    Fit();
}

} // namespace platform

/*
 * Shows the library's symbols as a grid of buttons, one tab per family, and turns presses and
 * drags into the active symbol's GUID. Each refill asks for the library again, lists the chosen
 * family's GUIDs, works out how many cells fit a line and stores one GUID per cell. The delegate
 * then looks the symbol up by that GUID when it paints. Mouse events reach the panel through a
 * filter on the grid's viewport: a press sets the active symbol, and a long enough move in drag
 * mode starts a drag. SetSymboles must be called before symbols can appear.
 */
#include "boarddiagram/symbol_palette.h"

#include "services/drag_in_progress.h"

#include "boarddiagram/symbol_properties_dialog.h"
#include "helpers/message_dialogs.h"
#include "symbols/symbol_labels.h"
#include "symbols/symbols.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace fer {

namespace {

// The item data role under which a cell keeps its symbol's GUID; painting, presses and hints all
// read the cell through it.
constexpr int kGuidRole = Qt::UserRole + 1;

// A protection of kind 16 or more (switches, isolators, contactors) is a command.
int FamilyOf(const TSymbole& s) { return s.FsFnc == 1 && s.FGenre >= 16 ? 7 : s.FsFnc; }

// Each cell drawn as a flat button holding its symbol, pressed for the active one.
class TSymbolDelegate : public QStyledItemDelegate {
public:
    // The library is held as a reference to the panel's pointer, not a copy of it, so the delegate
    // follows when a refill changes the library.
    TSymbolDelegate(QObject* parent, const TSymbPanel& panel, const TSymboles*& library)
        : QStyledItemDelegate(parent), m_panel(panel), m_library(library)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString guid = index.data(kGuidRole).toString();
        if (!m_library || guid.isEmpty())
            return;
        const TSymbole& s = m_library->GetSymbEx(guid);
        if (s.FIsEmpty && s.FName.isEmpty())
            return;
        const bool active = guid.compare(m_panel.ActiveSymb(), Qt::CaseInsensitive) == 0;
        // With the default 32 pixel cell, the button takes 30 by 30 pixels and the symbol inside
        // it 22 by 22.
        QRect r = option.rect.adjusted(1, 1, -1, -1);
        p->save();
        p->fillRect(r, active ? option.palette.midlight() : option.palette.button());
        p->setPen(active ? option.palette.dark().color() : option.palette.light().color());
        // A one pixel pen draws the right and bottom edges one pixel outside the rectangle, hence
        // the shrink that keeps the frame on the filled area.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        r = r.adjusted(4, 4, -4, -4);
        // Catching here also ensures that the painter's state is restored below, so a failed
        // drawing does not upset the cells painted next.
        try {
            s.Draw(*p, r, false, active ? QColor(Qt::darkBlue) : QColor(Qt::black));
        } catch (...) {
            // A symbol that cannot be drawn leaves its cell empty.
        }
        p->restore();
    }

private:
    const TSymbPanel& m_panel;
    const TSymboles*& m_library;
};

} // namespace

// The position in the list is the family number: the tab index goes unchanged to SetsFnc and is
// compared with the symbols' function, so the order must not change.
const QStringList& PaletteFamilyCaptions()
{
    static const QStringList captions = {QStringLiteral("Connexions"), QStringLiteral("Protections"),
                                         QStringLiteral("Conducteurs"), QStringLiteral("Récepteurs"),
                                         QStringLiteral("Divers"),      QStringLiteral("Relais"),
                                         QStringLiteral("Sources"),     QStringLiteral("Commandes")};
    return captions;
}

std::vector<QString> PaletteFamily(const TSymboles& library, int family)
{
    std::vector<QString> members;
    for (int i = 0; i < library.Count(); ++i) {
        const TSymbole& s = library.Get(i);
        // A symbol of function 1 and kind 16 goes to family 7, one of kind 15 stays in family 1.
        // The other families compare the function directly.
        const int f = (family == 1 || family == 7) ? FamilyOf(s) : s.FsFnc;
        // A symbol without a GUID is left out, since a cell refers to its symbol by GUID alone.
        if (f == family && !s.FGUID.isEmpty())
            members.push_back(s.FGUID);
    }
    return members;
}

// With 4 cells a line, member 6 lands at column 2, row 1 along the rows, and at column 1, row 2
// down the columns.
QPoint PaletteCell(int k, int maxCells, bool alongRows)
{
    const int m = std::max(1, maxCells);
    return alongRows ? QPoint(k % m, k / m) : QPoint(k / m, k % m);
}

QPoint PaletteShape(int members, int maxCells, bool alongRows)
{
    const int m = std::max(1, maxCells);
    // Division rounded up: 10 members at 4 a line give 13 / 4 = 3 lines. A single line is only as
    // long as its members, so 3 members give a line of 3, and none still give one cell.
    const int lines = std::max(1, (members + m - 1) / m);
    const int across = std::max(1, lines > 1 ? m : members);
    return alongRows ? QPoint(across, lines) : QPoint(lines, across);
}

QString PaletteHint(const TSymbole& s)
{
    if (s.Id() == 0)
        return {};
    const int function = FamilyOf(s);
    // The type uses the palette's family, so a switch reads as a command, while kind and
    // complement are looked up with the symbol's own function. The carriage returns and the
    // closing bar are undone in eventFilter before the hint is shown.
    QString hint = QStringLiteral("Identifiant : %1\rType : %2\rGenre : %3\rComplément : %4")
                       .arg(s.FName, SymbolFunctionLabel(function), SymbolKindLabel(s.FsFnc, s.FGenre),
                            SymbolComplementLabel(s.FsFnc, s.FGenre, s.FCompl));
    if (!s.FComment.isEmpty())
        hint += QStringLiteral("\r") + s.FComment;
    return hint + QStringLiteral("|");
}

TSymbolDragObject::TSymbolDragObject(const QString& guid, const void* owner) : Guid(guid), Owner(owner)
{
    // The GUID is also stored as UTF-8 bytes under the MIME type; the owner tag is carried only by
    // the object's member.
    setData(QString::fromLatin1(kMimeType), guid.toUtf8());
}

TStyleDragObject::TStyleDragObject(const QString& style, const void* owner) : Style(style), Owner(owner)
{
    setData(QString::fromLatin1(kMimeType), style.toUtf8());
}

TSymbPanel::TSymbPanel(QWidget* parent, const void* owner) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("SymbPanel"));
    // In a right-to-left layout the first widget added, the tab bar, stands on the right.
    // SetAlignBibliot later changes only the direction, not the order of the widgets.
    auto* layout = new QBoxLayout(QBoxLayout::RightToLeft, this);
    m_layout = layout;
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabBar(this);
    m_tabs->setShape(QTabBar::RoundedEast);
    m_tabs->setObjectName(QStringLiteral("TabControls"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    for (const QString& caption : PaletteFamilyCaptions())
        m_tabs->addTab(caption);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("SymbGrid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setShowGrid(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, moves would arrive only while a button is held and the hints would not
    // follow the pointer.
    m_grid->setMouseTracking(true);
    m_grid->viewport()->installEventFilter(this);
    m_grid->setItemDelegate(new TSymbolDelegate(m_grid, *this, m_library));
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid, 1);
    // Connected after the tabs are added, because the first tab added becomes current and would
    // otherwise trigger a fill during construction.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { SetsFnc(index); });
}

void TSymbPanel::SetSymboles(std::function<const TSymboles*()> library)
{
    m_libraryOf = std::move(library);
    m_family = -1;
    SetsFnc(m_tabs->currentIndex() < 0 ? 0 : m_tabs->currentIndex());
}

void TSymbPanel::SetSizeSymb(int size)
{
    // The lower bound also keeps the division by the size in fill() away from zero.
    m_size = std::max(16, size);
    fill();
}

void TSymbPanel::SetAlignBibliot(bool tabsAtBottom)
{
    if (tabsAtBottom == m_tabsAtBottom)
        return;
    m_tabsAtBottom = tabsAtBottom;
    m_layout->setDirection(tabsAtBottom ? QBoxLayout::BottomToTop : QBoxLayout::RightToLeft);
    m_tabs->setShape(tabsAtBottom ? QTabBar::RoundedSouth : QTabBar::RoundedEast);
    fill();
}

void TSymbPanel::SetsFnc(int family)
{
    m_family = family;
    if (m_tabs->currentIndex() != family) {
        // Changing the tab from code would emit currentChanged and come back here, filling the
        // grid twice. When the call comes from the tab itself the index already matches.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(family);
    }
    fill();
}

void TSymbPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The number of cells a line depends on the viewport's size, so the whole grid is laid out
    // again.
    fill();
}

// Rebuilds the grid from nothing. The active symbol survives because it is kept as a GUID in the
// panel and not as a cell position.
void TSymbPanel::fill()
{
    m_grid->clear();
    m_library = library();
    if (!m_library || m_family < 0) {
        // Without a library or family the grid keeps a single cell with no item, which CellGuid
        // reports as empty.
        m_grid->setRowCount(1);
        m_grid->setColumnCount(1);
        return;
    }
    const std::vector<QString> members = PaletteFamily(*m_library, m_family);
    // Tabs on the right: as many cells a row as the grid's width holds; at
    // the bottom, as many a column as its height holds.
    const bool alongRows = !m_tabsAtBottom;
    const int room = alongRows ? m_grid->viewport()->width() : m_grid->viewport()->height();
    // A viewport 200 pixels wide with 32 pixel cells gives 6 cells a line; one narrower than a
    // cell still gives 1.
    const int maxCells = std::max(1, room / m_size);
    const QPoint shape = PaletteShape(int(members.size()), maxCells, alongRows);
    m_grid->setColumnCount(shape.x());
    m_grid->setRowCount(shape.y());
    for (int c = 0; c < shape.x(); ++c)
        m_grid->setColumnWidth(c, m_size);
    for (int r = 0; r < shape.y(); ++r)
        m_grid->setRowHeight(r, m_size);
    for (int k = 0; k < int(members.size()); ++k) {
        const QPoint at = PaletteCell(k, maxCells, alongRows);
        auto* item = new QTableWidgetItem;
        item->setData(kGuidRole, members[size_t(k)]);
        // The table takes ownership of the item, and clear() deletes it at the next fill. Cells
        // after the last member get no item.
        m_grid->setItem(at.y(), at.x(), item);
    }
}

QString TSymbPanel::CellGuid(int col, int row) const
{
    const QTableWidgetItem* item = m_grid->item(row, col);
    return item ? item->data(kGuidRole).toString() : QString();
}

void TSymbPanel::PressCell(int col, int row)
{
    const QString guid = CellGuid(col, row);
    // A press on an empty cell keeps the previous active symbol and calls nothing.
    if (guid.isEmpty())
        return;
    // Set before the callback runs, so that a handler asking ActiveSymb() gets the new symbol.
    m_active = guid;
    m_grid->viewport()->update();
    if (m_mode == TDrawingSymb::dsm_Click && OnSymbolClick)
        OnSymbolClick(guid);
}

void TSymbPanel::ShowCurSymb()
{
    m_library = library();
    if (!m_library || m_active.isEmpty())
        return;
    const uint8_t id = m_library->GetSymbEx(m_active).Id();
    if (id == 0)
        return;
    try {
        ShowSymboleID(*m_library, id, true, this, OnPropSymbPaint);
    } catch (const EBibBadSymb& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
    }
}

void TSymbPanel::startDrag()
{
    m_library = library();
    // The flag is shared through DragInProgress(), so a second drag cannot start while one is
    // running.
    if (!m_library || m_active.isEmpty() || DragInProgress())
        return;
    SetDragInProgress(true);
    auto* data = new TSymbolDragObject(m_active, m_owner);
    QDrag drag(m_grid->viewport());
    drag.setMimeData(data);
    QPixmap image(2 * m_size, 2 * m_size);
    image.fill(QToolTip::palette().color(QPalette::ToolTipBase));
    {
        // The inner block ends the painter before the pixmap is handed to the drag.
        QPainter p(&image);
        m_library->GetSymbEx(m_active).Draw(p, image.rect(), true, Qt::black);
    }
    drag.setPixmap(image);
    drag.setHotSpot(QPoint(0, 0));
    // Blocks until the drop or the cancellation; OnEndDrag is called in either case.
    drag.exec(Qt::CopyAction);
    SetDragInProgress(false);
    m_grid->viewport()->update();
    if (OnEndDrag)
        OnEndDrag();
}

bool TSymbPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QModelIndex at = m_grid->indexAt(e->position().toPoint());
        if (at.isValid() && e->button() == Qt::LeftButton) {
            PressCell(at.column(), at.row());
            m_pressAt = e->position().toPoint();
            m_pressed = true;
        }
        // A left press stops here and does not reach the table; other buttons go on to it.
        return e->button() == Qt::LeftButton;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_pressed && m_mode == TDrawingSymb::dsm_Drag && (e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag starts, because the drag may take the button's release and
            // the next move would then start another one.
            m_pressed = false;
            startDrag();
            return true;
        }
        // The hint of the symbol under the pointer.
        const QModelIndex at = m_grid->indexAt(e->position().toPoint());
        const QString guid = at.isValid() ? CellGuid(at.column(), at.row()) : QString();
        QString hint;
        if (const TSymboles* lib = library(); lib && !guid.isEmpty())
            hint = PaletteHint(lib->GetSymbEx(guid)).section(QLatin1Char('|'), 0, 0);
        hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(e->globalPosition().toPoint(), hint, m_grid->viewport());
        return false;
    }
    case QEvent::MouseButtonRelease: m_pressed = false; return false;
    default: return false;
    }
}

} // namespace fer

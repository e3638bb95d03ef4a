/*
 * Shows a spreadsheet in a Qt table view: a table model reads and writes the sheet's cells, a
 * delegate paints and edits them, and the view turns mouse, key, scroll and selection events into
 * sheet commands and notifications. The sheet holds the state, counting columns and rows from 1,
 * while Qt's indexes count from 0, so the two are converted at each border. Changes in the sheet
 * come back through callbacks that set a dirty flag and start a timer, and the timer's refresh
 * copies the sheet's layout into the Qt widgets. While that copy runs, m_syncing is set so that
 * the signals it causes are not written back as user actions.
 */
#include "platform/spread/spread_view.h"

#include "platform/spread/cell_painter.h"

#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace platform::spread {

// Red sits in the lowest byte, so 0x0000FF becomes pure red and 0xFF0000 pure blue. A negative
// value gives an invalid QColor, which the model passes on as "no colour set" so that Qt uses its
// default.
QColor toQColor(SSColor c)
{
    if (c < 0)
        return QColor();
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The inverse of toQColor: an invalid colour becomes kNoColor. The alpha part is dropped, since
// the sheet's format has no place for it.
SSColor fromQColor(const QColor& c)
{
    if (!c.isValid())
        return kNoColor;
    return SSColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

namespace {

// Numbering in letters has no zero digit, so one is taken off before each division. For 28: 27 %
// 26 = 1 gives B, 27 / 26 = 1 goes round again and gives A, so the result is "AB". Zero and
// negative numbers give an empty text.
QString columnLetters(int32_t n)
{
    QString s;
    while (n > 0) {
        --n;
        s.prepend(QChar(u'A' + n % 26));
        n /= 26;
    }
    return s;
}

} // namespace

// ---------------------------------------------------------------- model

SpreadTableModel::SpreadTableModel(SpreadSheet* sheet, QObject* parent) : QAbstractTableModel(parent), m_sheet(sheet)
{
    m_rows = sheet->maxRows();
    m_cols = sheet->maxCols();
}

// Brings the model's size in line with the sheet and tells whether it had to reset. Another active
// sheet forces a reset even at equal size, because all the contents differ. A reset makes the
// views drop their selection and current index; applyLayout, which calls this first, sets both
// again from the sheet.
bool SpreadTableModel::refreshCounts()
{
    // With option 28 on (rows loaded on demand) and the end of the data known, the grid ends at
    // vMax; until then it shows the sheet's full row count.
    const int rows =
        m_sheet->settings.bools[28] && m_sheet->settings.vMax >= 0 ? m_sheet->settings.vMax : m_sheet->maxRows();
    const int cols = m_sheet->maxCols();
    if (rows == m_rows && cols == m_cols && m_shownSheet == m_sheet->activeSheet())
        return false;
    beginResetModel();
    m_shownSheet = m_sheet->activeSheet();
    // The grid must not offer rows the sheet does not have, so vMax is capped at the sheet's own
    // maximum.
    m_rows = std::min(rows, m_sheet->maxRows());
    m_cols = cols;
    endResetModel();
    return true;
}

int SpreadTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
int SpreadTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

QVariant SpreadTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int32_t col = index.column() + 1, row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const TSS_CellType& t = m_sheet->cellTypeRef(col, row);
        // A check box shows its caption as text; its value goes out through the check state role
        // instead.
        if (t.Typ == SS_TYPE_CHECKBOX)
            return t.CheckBox.Text;
        // A button without a caption of its own shows the cell's data.
        if (t.Typ == SS_TYPE_BUTTON)
            return t.Button.Text.isEmpty() ? m_sheet->data(col, row) : t.Button.Text;
        return m_sheet->data(col, row);
    }
    case Qt::CheckStateRole: {
        // An empty QVariant here keeps Qt from drawing a check box in cells of other kinds.
        if (m_sheet->cellTypeRef(col, row).Typ != SS_TYPE_CHECKBOX)
            return {};
        const QString v = m_sheet->value(col, row);
        return v == u"1" ? Qt::Checked : (v == u"2" ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    case Qt::BackgroundRole: {
        const QColor c = toQColor(shownBackColor(*m_sheet, col, row));
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
        SSColor back, fore;
        m_sheet->color(col, row, back, fore);
        const QColor c = toQColor(fore);
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::FontRole: return m_sheet->font(col, row);
    case Qt::TextAlignmentRole: return QVariant::fromValue(cellAlignment(m_sheet->cellTypeRef(col, row)));
    case Qt::ToolTipRole: {
        const QString n = m_sheet->note(col, row);
        return n.isEmpty() ? QVariant() : QVariant(n);
    }
    default: return {};
    }
}

// Writes through the sheet's own edit cycle instead of storing the value directly: make the cell
// active, turn edit mode on, replace the edit text, turn edit mode off. The last step commits, and
// its result is the result of this method. A locked cell is refused while option 0 is on.
bool SpreadTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int32_t col = index.column() + 1, row = index.row() + 1;
    if (m_sheet->lock(col, row) && m_sheet->getBool(0))
        return false;
    m_sheet->setActiveCell(col, row);
    // An edit that is already running is carried on; a sheet that refuses to start one ends the
    // write here.
    if (!m_sheet->editMode() && !m_sheet->setEditMode(true))
        return false;
    if (role == Qt::CheckStateRole) {
        const TSS_CellType t = m_sheet->cellType(col, row);
        const int state = value.toInt();
        // The states are stored as the texts "1", "2" and "0", which data() reads back. The
        // partial state is kept just when both bits of SS_CB_3STATE are set in the style; for a
        // two-state box it becomes "0".
        m_sheet->editText() =
            state == Qt::Checked
                ? QStringLiteral("1")
                : (state == Qt::PartiallyChecked && (t.Style & SS_CB_3STATE) == SS_CB_3STATE ? QStringLiteral("2")
                                                                                             : QStringLiteral("0"));
    } else if (role == Qt::EditRole) {
        m_sheet->editText() = value.toString();
    } else {
        // A role that cannot be written must still end the edit mode begun above, or the sheet
        // would stay in it.
        m_sheet->setEditMode(false);
        return false;
    }
    const bool ok = m_sheet->setEditMode(false);
    // Sent even when the commit was refused, so that the views read the cell again and show what
    // the sheet really holds.
    emit dataChanged(index, index);
    return ok;
}

// Builds one line of text per header row, at least one, and joins them into a single Qt header
// section. A header cell's own text wins; the automatic number or letters fill in just an empty
// cell in the header row chosen for them. With startingCol 5, column 1 gets 5 + 1 - 1 = 5, shown
// as "5" or "E".
QString SpreadTableModel::columnHeaderText(int32_t col) const
{
    QStringList lines;
    for (int32_t k = 0; k < std::max(1, m_sheet->settings.colHeaderRows); ++k) {
        QString t = m_sheet->data(col, SS_HEADER + k);
        if (t.isEmpty() && k == m_sheet->settings.colHeadersAutoTextIndex) {
            const int32_t n = col + m_sheet->settings.startingCol - 1;
            if (m_sheet->settings.colHeaderDisplay == 1)
                t = QString::number(n);
            else if (m_sheet->settings.colHeaderDisplay == 2)
                t = columnLetters(n);
        }
        lines << t;
    }
    return lines.join(u'\n');
}

// The row counterpart of columnHeaderText: the header columns are joined with spaces because they
// stand side by side in one section. With startingRow 10, row 3 is numbered 12.
QString SpreadTableModel::rowHeaderText(int32_t row) const
{
    QStringList parts;
    for (int32_t k = 0; k < std::max(1, m_sheet->settings.rowHeaderCols); ++k) {
        QString t = m_sheet->data(SS_HEADER + k, row);
        if (t.isEmpty() && k == m_sheet->settings.rowHeadersAutoTextIndex) {
            const int32_t n = row + m_sheet->settings.startingRow - 1;
            if (m_sheet->settings.rowHeaderDisplay == 1)
                t = QString::number(n);
            else if (m_sheet->settings.rowHeaderDisplay == 2)
                t = columnLetters(n);
        }
        parts << t;
    }
    return parts.join(u' ');
}

QVariant SpreadTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const int32_t n = section + 1;
    switch (role) {
    case Qt::DisplayRole: return horizontal ? columnHeaderText(n) : rowHeaderText(n);
    // One font serves the whole section, taken from the first header row or column even when there
    // are several.
    case Qt::FontRole: return horizontal ? m_sheet->font(n, SS_HEADER) : m_sheet->font(SS_HEADER, n);
    default: return {};
    }
}

// Decides what the user may do in a cell. Locked cells (while option 0 is on) and the whole grid
// in read mode can be selected but not changed.
Qt::ItemFlags SpreadTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int32_t col = index.column() + 1, row = index.row() + 1;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TSS_CellType& t = m_sheet->cellTypeRef(col, row);
    const bool locked = m_sheet->lock(col, row) && m_sheet->getBool(0);
    if (locked || m_sheet->settings.operationMode == 1)
        return f;
    // A check box is toggled in place and opens no editor, so it gets the checkable flag without
    // the editable one.
    if (t.Typ == SS_TYPE_CHECKBOX)
        return f | Qt::ItemIsUserCheckable;
    // Static texts, buttons, pictures and owner-drawn cells have no text editor, nor has an edit
    // cell with the read-only style. The read-only bit is tested together with the kind because
    // other kinds may use the same bit for something else.
    if (t.Typ != SS_TYPE_STATICTEXT && t.Typ != SS_TYPE_BUTTON && t.Typ != SS_TYPE_PICTURE &&
        t.Typ != SS_TYPE_OWNERDRAW && !(t.Style & ES_READONLY && t.Typ == SS_TYPE_EDIT))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------- editors

SpreadDelegate::SpreadDelegate(SpreadSheet* sheet, QObject* parent) : QStyledItemDelegate(parent), m_sheet(sheet) {}

// Gives combo cells a drop-down list of their items and leaves the other kinds to Qt's standard
// editor, whose line edit is then limited in length. A length of 0 means no limit; a mask allows
// as many characters as it has itself.
QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const TSS_CellType t = m_sheet->cellType(index.column() + 1, index.row() + 1);
    if (t.Typ == SS_TYPE_COMBOBOX) {
        auto* box = new QComboBox(parent);
        box->addItems(t.ComboBox.Items);
        // With the drop-down style bit the box takes free text; without it the user can just pick
        // an item.
        box->setEditable((t.Style & SS_CB_DROPDOWN) != 0);
        if (t.ComboBox.MaxRows > 0)
            box->setMaxVisibleItems(t.ComboBox.MaxRows);
        return box;
    }
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (t.Typ == SS_TYPE_EDIT && t.Edit.Len > 0)
            line->setMaxLength(t.Edit.Len);
        else if (t.Typ == SS_TYPE_PIC && !t.Mask.isEmpty())
            line->setMaxLength(int(t.Mask.size()));
    }
    return w;
}

// Fills the editor from the cell. For a combo box it also records the text as shown, which
// untouched() later compares with the box, and remembers box and index so that
// refreshUntouchedList can fill it again when the cell changes under it.
void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        const int i = box->findText(text);
        if (i >= 0)
            box->setCurrentIndex(i);
        else if (box->isEditable())
            box->setEditText(text);
        else
            // A cell whose text is none of the items shows no item: leaving the
            // editor untouched must not write the first item into the cell.
            box->setCurrentIndex(-1);
        // A key that opens the editor replaces the text, as in an edit cell.
        if (box->isEditable() && box->lineEdit())
            box->lineEdit()->selectAll();
        // Must come after the text is set, and reads it back from the box: what counts is the text
        // the box really shows, which is empty when the cell's text is none of the items.
        box->setProperty(kShownText, box->currentText());
        m_openList = box;
        m_openIndex = index;
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

namespace {

// True while the box still shows the text recorded by setEditorData. A box without that record
// counts as touched, so its text is written rather than lost.
bool untouched(const QComboBox& box)
{
    const QVariant shown = box.property(SpreadDelegate::kShownText);
    return shown.isValid() && shown.toString() == box.currentText();
}

} // namespace

// Run on each refresh of the view. If the cell behind an open list has taken another text and the
// user has not changed the list, the list is filled again; a choice the user has made stays.
void SpreadDelegate::refreshUntouchedList() const
{
    if (!m_openList || !m_openIndex.isValid() || !untouched(*m_openList))
        return;
    if (m_openIndex.data(Qt::EditRole).toString() != m_openList->currentText())
        setEditorData(m_openList, m_openIndex);
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A list left as it was shown writes nothing: the cell may have taken
        // another text meanwhile, which the editor's old one must not undo.
        if (!untouched(*box))
            model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

// Tries three painters in turn: the owner for owner-drawn cells, paintTextCell for the other
// kinds, and Qt's standard painting when the one asked reports that it drew nothing.
void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int32_t col = index.column() + 1, row = index.row() + 1;
    const TSS_CellType& t = m_sheet->cellTypeRef(col, row);
    if (t.Typ == SS_TYPE_OWNERDRAW) {
        // The packet carries a bare pointer into this string, so it has to live until the
        // notification has returned.
        const QString text = m_sheet->data(col, row);
        SS_DrawItemPacket p;
        p.Col = col;
        p.Row = row;
        // The owner receives the QPainter itself in the device context field and must cast it back
        // to draw with it.
        p.DC = reinterpret_cast<intptr_t>(painter);
        const QRect r = option.rect;
        // QRect's right and bottom are the last pixels inside, while the packet takes the edges
        // just past them. A cell at left 10 with width 20 has right() 29 and is passed as 30.
        p.Rect[0] = r.left(), p.Rect[1] = r.top(), p.Rect[2] = r.right() + 1, p.Rect[3] = r.bottom() + 1;
        p.Style = t.Style;
        p.Data = reinterpret_cast<const char16_t*>(text.utf16());
        // The owner may change pen, font or clipping; saving and restoring keeps this from
        // reaching the cells painted next.
        painter->save();
        const intptr_t drawn = m_sheet->notify(SpreadMessage::DrawItem, reinterpret_cast<intptr_t>(&p));
        painter->restore();
        if (drawn != 0)
            return;
    } else if (paintTextCell(*painter, option, *m_sheet, col, row, m_fonts)) {
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

// ---------------------------------------------------------------- view

SpreadView::SpreadView(QWidget* parent) : QTableView(parent), m_sheet(std::make_unique<SpreadSheet>())
{
    m_model = new SpreadTableModel(m_sheet.get(), this);
    setModel(m_model);
    setItemDelegate(new SpreadDelegate(m_sheet.get(), this));
    m_sheet->geometry = this;
    // Changes are gathered, not drawn at once: with an interval of 0 the single-shot timer fires
    // when control is back in the event loop, so a loop that fills 1000 cells causes one refresh.
    m_sheet->onChanged = [this](int32_t, int32_t, int32_t, int32_t) { scheduleRefresh(false); };
    m_sheet->onLayoutChanged = [this]() { scheduleRefresh(true); };
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &SpreadView::refreshNow);
    // The grid loses its focus when the focus leaves it and its cell editors:
    // going from a cell to its editor, or from editor to editor, stays within it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto within = [this](const QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (within(old) && !within(now))
            m_sheet->command(SpreadCommand::KillFocus);
    });
    m_tabs = new SpreadTabStrip(m_sheet.get());
    // This puts the strip into the container that also holds the horizontal scroll bar. That
    // container becomes its parent, and its size changes are watched below to keep the strip's
    // share of the width.
    addScrollBarWidget(m_tabs, Qt::AlignLeft);
    // An open cell editor belongs to the sheet shown now, so its text has to be stored before the
    // switch; afterwards it would go to the same cell of the other sheet.
    m_tabs->beforeSheetSwitch = [this]() { finishEditing(); };
    connect(m_tabs, &SpreadTabStrip::sheetSelected, this, [this]() {
        refreshNow();
        setFocus(); // the keyboard goes back to the cells
    });
    if (QWidget* line = m_tabs->parentWidget())
        line->installEventFilter(this);
    horizontalHeader()->setDefaultSectionSize(m_sheet->colWidthPixels(1));
    verticalHeader()->setDefaultSectionSize(m_sheet->rowHeightPixels(1));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& i) { sendCellMessage(SpreadMessage::Click, i); });
    // Under a sorting user column action a header click sorts on its column.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (m_sheet->settings.userColAction == 0)
            return;
        // The open editor is committed first so that its text is part of the row when the rows are
        // moved.
        finishEditing();
        m_sheet->userSort(section + 1);
    });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { sendCellMessage(SpreadMessage::DblClk, i); });
    // A right click on the column headers is a right click on row 0 (the header row).
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int section = horizontalHeader()->logicalIndexAt(pos);
        // A click past the last column reports column -1. The position is relative to the header,
        // not to the cells.
        SS_RightClickPacket p{section >= 0 ? section + 1 : -1, 0, int16_t(pos.x()), int16_t(pos.y()), 1};
        m_sheet->notify(SpreadMessage::RightClick, reinterpret_cast<intptr_t>(&p));
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_syncing)
            return;
        // Widths are kept in characters and heights in points, so the pixel size is divided here
        // and multiplied again in applyLayout. The m_syncing test above keeps applyLayout's own
        // resizing from coming back as a user change; hiding a section also reports a size, of 0,
        // which would otherwise overwrite the stored width.
        if (ColData* c = m_sheet->colData(section + 1, true))
            c->width = size / m_sheet->pixelsPerChar;
        SS_RangePacket p{section + 1, section + 1};
        m_sheet->notify(SpreadMessage::ColWidthChange, reinterpret_cast<intptr_t>(&p));
        // The frozen columns lie over the main view with a width of their own, which has to
        // follow.
        updateFrozenGeometry();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (m_syncing)
            return;
        if (RowData* r = m_sheet->rowData(section + 1, true))
            r->height = size / m_sheet->pixelsPerPoint;
        SS_RangePacket p{section + 1, section + 1};
        m_sheet->notify(SpreadMessage::RowHeightChange, reinterpret_cast<intptr_t>(&p));
    });
    applyLayout();
}

SpreadView::~SpreadView()
{
    // The widget's own destruction clears the focus, after this view's members are gone.
    disconnect(m_focusWatch);
    // The sheet is a member and outlives this body, so its links back to the view are cut first; a
    // callback arriving later would reach a view that is half destroyed.
    m_sheet->geometry = nullptr;
    m_sheet->onChanged = nullptr;
    m_sheet->onLayoutChanged = nullptr;
}

// Marks what is out of date and starts the timer unless it is already running, so requests before
// the next refresh add up: one layout request among many content requests is enough for a full
// layout.
void SpreadView::scheduleRefresh(bool layout)
{
    (layout ? m_layoutDirty : m_contentsDirty) = true;
    if (!m_refresh.isActive())
        m_refresh.start();
}

// Does the pending work at once, whether called by the timer or directly. The layout comes before
// the row query, because which rows are visible depends on row heights and counts.
void SpreadView::refreshNow()
{
    m_refresh.stop();
    // The dirty flags stay set on this way out, so a layout change made while redraw is off is
    // carried out by the next refresh that gets through.
    if (!m_sheet->getBool(8)) // redraw off: wait until it is on again
        return;
    const bool layout = m_layoutDirty;
    // Cleared before the work starts: queryVirtualRows may ask for another layout, and that
    // request would be lost if the flags were cleared at the end.
    m_layoutDirty = m_contentsDirty = false;
    if (layout)
        applyLayout();
    queryVirtualRows();
    if (auto* d = qobject_cast<SpreadDelegate*>(itemDelegate()))
        d->refreshUntouchedList();
    viewport()->update();
    if (m_frozen)
        m_frozen->viewport()->update();
}

// Translates the operation mode into Qt's selection and edit settings. Modes 2 to 5 select whole
// rows, and of these just mode 2 allows editing.
void SpreadView::applyOperationMode()
{
    switch (m_sheet->settings.operationMode) {
    case 1: // read
        setEditTriggers(NoEditTriggers);
        setSelectionBehavior(SelectItems);
        setSelectionMode(SingleSelection);
        break;
    case 2: // row
    case 3: // single
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setEditTriggers(m_sheet->settings.operationMode == 2 ? AllEditTriggers : NoEditTriggers);
        break;
    case 4: // multi
        setSelectionBehavior(SelectRows);
        setSelectionMode(MultiSelection);
        setEditTriggers(NoEditTriggers);
        break;
    case 5: // extended
        setSelectionBehavior(SelectRows);
        setSelectionMode(ExtendedSelection);
        setEditTriggers(NoEditTriggers);
        break;
    default:
        setSelectionBehavior(SelectItems);
        // In the normal mode, blocks of cells can be selected only if the block options are not 0.
        setSelectionMode(m_sheet->settings.selBlockOptions ? ExtendedSelection : SingleSelection);
        // Edit triggers set by the owner are put back here; without this each layout would replace
        // them with the defaults.
        setEditTriggers(m_hasOwnerTriggers ? m_ownerTriggers : AllEditTriggers);
        break;
    }
}

// Copies the whole layout of the active sheet into the Qt widgets. It runs again after each layout
// change, so every step must give the same result when repeated.
void SpreadView::applyLayout()
{
    // Set until the end of the method. It stops currentChanged, selectionChanged and the resize
    // handlers from telling the owner about moves that nobody made by hand.
    m_syncing = true;
    m_model->refreshCounts();
    const SheetData& s = m_sheet->sheet();
    QHeaderView* hh = horizontalHeader();
    QHeaderView* vh = verticalHeader();
    hh->setDefaultSectionSize(std::max(1, int(std::lround(m_sheet->settings.defColWidth * m_sheet->pixelsPerChar))));
    vh->setDefaultSectionSize(std::max(1, int(std::lround(m_sheet->settings.defRowHeight * m_sheet->pixelsPerPoint))));
    for (int32_t c = 1; c <= int32_t(s.cols.size()) && c <= m_model->columnCount(); ++c) {
        const ColData& cd = s.cols[c - 1];
        // A negative width means none was set, so the section is left at the size it has. The
        // column list may be shorter than the grid; columns past its end get no size of their own.
        if (cd.width >= 0)
            hh->resizeSection(c - 1, int(std::lround(cd.width * m_sheet->pixelsPerChar)));
        hh->setSectionHidden(c - 1, cd.hidden);
    }
    for (int32_t r = 1; r <= int32_t(s.rows.size()) && r <= m_model->rowCount(); ++r) {
        const RowData& rd = s.rows[r - 1];
        if (rd.height >= 0)
            vh->resizeSection(r - 1, int(std::lround(rd.height * m_sheet->pixelsPerPoint)));
        // Just rows that are to be hidden or are hidden now need the call; for the rest it would
        // change nothing, and a sheet can have very many rows.
        if (rd.hidden || vh->isSectionHidden(r - 1))
            vh->setSectionHidden(r - 1, rd.hidden);
    }
    // Spans removed from the sheet have to vanish too, so all are dropped and set anew. setSpan
    // takes the row first, while the sheet's addresses put the column first.
    clearSpans();
    for (const CellSpan& sp : s.spans)
        setSpan(sp.row - 1, sp.col - 1, sp.numRows, sp.numCols);
    hh->setVisible(m_sheet->settings.colHeaderRows > 0);
    vh->setVisible(m_sheet->getBool(4) && m_sheet->settings.rowHeaderCols > 0);
    // Grid lines: the lines' setting (option 9) and a grid type that draws some.
    setShowGrid(m_sheet->settings.gridType != 0 && m_sheet->getBool(9));
    applyCursors();
    const int16_t userSortOrder = m_sheet->settings.userSortOrder;
    const bool indicator = m_sheet->settings.userColAction == 1 && m_sheet->settings.userSortCol > 0;
    if (indicator)
        hh->setSortIndicator(m_sheet->settings.userSortCol - 1,
                             userSortOrder == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    hh->setSortIndicatorShown(indicator);
    // Under a sorting action a header click sorts and selects nothing.
    if (m_sheet->settings.userColAction == 0)
        connect(hh, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)), Qt::UniqueConnection);
    else
        disconnect(hh, SIGNAL(sectionPressed(int)), this, SLOT(selectColumn(int)));
    // Sets the horizontal scroll bar's policy as well, as strip and bar share one line; the
    // vertical bar is independent of it.
    applyTabStrip();
    setVerticalScrollBarPolicy(m_sheet->getBool(11) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    hh->setSectionsMovable(m_sheet->getBool(35));
    vh->setSectionsMovable(m_sheet->getBool(36));
    hh->setSectionResizeMode((m_sheet->settings.userResize & 1) ? QHeaderView::Interactive : QHeaderView::Fixed);
    hh->viewport()->update();
    vh->viewport()->update();
    applyOperationMode();
    // The selection is set before the current cell, and the current cell is then set with NoUpdate
    // so that it does not replace the blocks just selected.
    applySelection();
    const TSS_CellCoord a = m_sheet->settings.active;
    // The active cell may lie below the rows the model shows, since a grid with rows loaded on
    // demand can end before the sheet does.
    if (m_sheet->validDataCell(a.Col, a.Row) && a.Row <= m_model->rowCount()) {
        const QModelIndex idx = m_model->index(a.Row - 1, a.Col - 1);
        if (currentIndex() != idx)
            selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    }
    // Frozen columns: a second view over the same model covers the left of the grid.
    const int32_t frozenCols = m_sheet->settings.colsFrozen;
    // Created when columns are first frozen and afterwards merely hidden when there are none, so
    // the connections below are made once.
    if (frozenCols > 0 && !m_frozen) {
        m_frozen = new QTableView(this);
        m_frozen->setModel(m_model);
        m_frozen->setFocusPolicy(Qt::NoFocus);
        m_frozen->verticalHeader()->hide();
        m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // With a shared selection model, a cell selected in one view is marked in both.
        m_frozen->setSelectionModel(selectionModel());
        m_frozen->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        // The two bars drive each other. This does not run in circles, because setValue sends no
        // signal when the value stays the same.
        connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
        viewport()->stackUnder(m_frozen);
    }
    if (m_frozen) {
        m_frozen->setVisible(frozenCols > 0);
        m_frozen->setShowGrid(showGrid());
        for (int c = 0; c < m_model->columnCount(); ++c) {
            // Both views use the whole model; the upper one hides everything past the frozen
            // columns, and also those hidden in the main view.
            m_frozen->setColumnHidden(c, c >= frozenCols || isColumnHidden(c));
            if (c < frozenCols)
                m_frozen->setColumnWidth(c, columnWidth(c));
        }
        m_frozen->verticalHeader()->setDefaultSectionSize(vh->defaultSectionSize());
        updateFrozenGeometry();
    }
    m_syncing = false;
}

// Sets the cursors of the cells and the two headers from the sheet: 0 gives back the inherited
// cursor, -1 the arrow, and a number up to Qt::LastCursor is used as a Qt cursor shape. Other
// values leave the widget's cursor as it was.
void SpreadView::applyCursors()
{
    const auto apply = [this](QWidget* w, int16_t type) {
        const intptr_t c = m_sheet->cursorFor(type);
        if (c == 0)
            w->unsetCursor();
        else if (c == -1)
            w->setCursor(Qt::ArrowCursor);
        else if (c > 0 && c <= intptr_t(Qt::LastCursor))
            w->setCursor(Qt::CursorShape(c));
    };
    apply(viewport(), 1);
    apply(horizontalHeader(), 64);
    apply(verticalHeader(), 128);
}

void SpreadView::applyTabStrip()
{
    const bool tabs = tabStripWanted(*m_sheet);
    const bool bar = m_sheet->getBool(10);
    // The strip lives on the scroll bar's line: that line shows whenever the strip does.
    setHorizontalScrollBarPolicy(tabs ? Qt::ScrollBarAlwaysOn : (bar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff));
    // If the strip is wanted but the bar is not, the bar is hidden inside its line.
    // updateTabStripWidth reads this state, so it has to be called afterwards.
    horizontalScrollBar()->setVisible(bar || !tabs);
    m_tabs->setVisible(tabs);
    updateTabStripWidth();
    m_tabs->update();
}

// Divides the line between strip and scroll bar. With a ratio of 0.5 and a line of 600 pixels the
// strip gets 300; ratios outside 0 to 1 are clamped.
void SpreadView::updateTabStripWidth()
{
    QWidget* line = m_tabs->parentWidget();
    if (!line)
        return;
    if (horizontalScrollBar()->isHidden()) {
        // With the bar hidden the strip may fill the line. Both limits have to be reset because
        // setFixedWidth in an earlier call set them to the same value.
        m_tabs->setMinimumWidth(0);
        m_tabs->setMaximumWidth(QWIDGETSIZE_MAX);
        return;
    }
    // The strip takes its ratio of the line, the scroll bar the rest.
    const double ratio = std::clamp(m_sheet->settings.tabStripRatio, 0.0, 1.0);
    m_tabs->setFixedWidth(std::max(0, int(std::lround(line->width() * ratio))));
}

// Watches the line that holds the strip: its width changes with the view and the strip's share
// must be worked out again. The event is passed on, so the container still lays itself out.
bool SpreadView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_tabs && watched == m_tabs->parentWidget() && event->type() == QEvent::Resize)
        updateTabStripWidth();
    return QTableView::eventFilter(watched, event);
}

// Lays the frozen view over the left of the grid: it starts right of the row headers, is as wide
// as the visible frozen columns together, and takes in the height of the column header because it
// has a header of its own.
void SpreadView::updateFrozenGeometry()
{
    if (!m_frozen || !m_frozen->isVisible())
        return;
    int width = 0;
    for (int c = 0; c < m_sheet->settings.colsFrozen && c < m_model->columnCount(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                          viewport()->height() + horizontalHeader()->height());
}

// Turns the sheet's blocks into a Qt selection, where -1 stands for all columns or rows. A block
// from (2, -1) to (3, -1) in a grid of 10 rows becomes columns 1 to 2 and rows 0 to 9. A block
// that reaches past the model is left out, not cut down. With no blocks the selection is cleared.
void SpreadView::applySelection()
{
    QItemSelection sel;
    for (const TSS_SelBlock& b : m_sheet->settings.blocks) {
        const int c1 = b.UL.Col == -1 ? 0 : b.UL.Col - 1;
        const int r1 = b.UL.Row == -1 ? 0 : b.UL.Row - 1;
        const int c2 = (b.LR.Col == -1 || b.UL.Col == -1) ? m_model->columnCount() - 1 : b.LR.Col - 1;
        const int r2 = (b.LR.Row == -1 || b.UL.Row == -1) ? m_model->rowCount() - 1 : b.LR.Row - 1;
        if (c2 >= c1 && r2 >= r1 && c2 < m_model->columnCount() && r2 < m_model->rowCount())
            sel.select(m_model->index(r1, c1), m_model->index(r2, c2));
    }
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// The packet lives on the stack, so the owner may use its address during the notification but must
// not keep it.
void SpreadView::sendCellMessage(SpreadMessage message, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    SS_CellPacket p{index.column() + 1, index.row() + 1};
    m_sheet->cellSendingMsg = {p.Col, p.Row};
    m_sheet->notify(message, reinterpret_cast<intptr_t>(&p));
}

// Asks the owner before the sheet's active cell moves. Qt has already moved its current index by
// now, so a refusal means moving it back. The sheet's active cell is changed at the very end, so
// while the owner is asked it is still the cell being left.
void SpreadView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    const TSS_CellCoord old = m_sheet->settings.active;
    const TSS_CellCoord now{current.column() + 1, current.row() + 1};
    // Nothing is left when the sheet is already on this cell, for instance after setData has made
    // it active.
    if (old == now)
        return;
    SS_LeaveCellPacket lc{old.Col, old.Row, now.Col, now.Row, 0};
    m_sheet->cellSendingMsg = old;
    // An owner that answers 1 has left the row itself as part of leaving the cell.
    const bool rowsDone = m_sheet->notify(SpreadMessage::LeaveCell, reinterpret_cast<intptr_t>(&lc)) == 1;
    if (lc.Cancel) {
        // The way back triggers this method again; m_syncing keeps the owner from being asked
        // about the return as well.
        m_syncing = true;
        if (m_sheet->validDataCell(old.Col, old.Row))
            setCurrentIndex(m_model->index(old.Row - 1, old.Col - 1));
        m_syncing = false;
        return;
    }
    // Leaving the row is a second question, put just when the row changes and the answer to the
    // first did not settle it. It can refuse the move too.
    if (old.Row != now.Row && !rowsDone) {
        SS_LeaveRowPacket lr;
        lr.Row = old.Row;
        lr.NewRow = now.Row;
        lr.NewRowIsLast = now.Row == m_sheet->maxRows();
        m_sheet->notify(SpreadMessage::LeaveRow, reinterpret_cast<intptr_t>(&lr));
        if (lr.Cancel) {
            m_syncing = true;
            if (m_sheet->validDataCell(old.Col, old.Row))
                setCurrentIndex(m_model->index(old.Row - 1, old.Col - 1));
            m_syncing = false;
            return;
        }
    }
    m_sheet->settings.active = now;
}

// Stores Qt's selection as blocks in the sheet, the reverse of applySelection, and tells the owner
// whether a block was made, changed or removed.
void SpreadView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing)
        return;
    std::vector<TSS_SelBlock> blocks;
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        if (r.width() == 1 && r.height() == 1 && selectionModel()->selection().size() == 1)
            continue; // a single cell is the active cell, not a block
        TSS_SelBlock b{{r.left() + 1, r.top() + 1}, {r.right() + 1, r.bottom() + 1}};
        // A range over the full height is stored with row -1, so it still means whole columns if
        // the row count changes. Selecting column 3 of 100 rows gives (3, -1) to (3, -1);
        // selecting everything gives -1 in all four places.
        if (r.top() == 0 && r.bottom() == m_model->rowCount() - 1)
            b.UL.Row = b.LR.Row = -1;
        if (r.left() == 0 && r.right() == m_model->columnCount() - 1)
            b.UL.Col = b.LR.Col = -1;
        blocks.push_back(b);
    }
    // Has to be read before the new blocks are moved in, as old and new state together decide
    // which command is sent.
    const bool hadBlock = !m_sheet->settings.blocks.empty();
    m_sheet->settings.blocks = std::move(blocks);
    if (m_sheet->settings.blocks.empty()) {
        if (hadBlock)
            m_sheet->command(SpreadCommand::BlockDeselected);
    } else {
        m_sheet->command(hadBlock ? SpreadCommand::BlockChanged : SpreadCommand::BlockSelected);
    }
}

// The base class goes first: it moves the current cell, with the leave notifications this causes,
// so the owner hears of the button or right click after that.
void SpreadView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (i.isValid() && m_sheet->cellType(i.column() + 1, i.row() + 1).Typ == SS_TYPE_BUTTON) {
            // Remembered so that the release is reported wherever the mouse is by then; each
            // ButtonDown thus gets its ButtonUp.
            m_buttonDown = true;
            m_sheet->command(SpreadCommand::ButtonDown);
        }
    }
    if (event->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        // A right click beside the cells reports -1 for both column and row.
        SS_RightClickPacket p{i.isValid() ? i.column() + 1 : -1, i.isValid() ? i.row() + 1 : -1,
                              int16_t(event->position().x()), int16_t(event->position().y()), 1};
        m_sheet->notify(SpreadMessage::RightClick, reinterpret_cast<intptr_t>(&p));
    }
}

namespace {

// The Windows virtual-key code of a key, as the key notification carries it (0 when none).
uint16_t virtualKey(int key)
{
    // For letters and digits Qt's key codes and the Windows codes are both the ASCII values, so no
    // table is needed.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return uint16_t(key);
    switch (key) {
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    // The function keys are consecutive in both numberings: F5 is 0x70 + 4 = 0x74. Keys without an
    // entry give 0, and keyPressEvent then sends no key notification.
    default: return key >= Qt::Key_F1 && key <= Qt::Key_F12 ? uint16_t(0x70 + key - Qt::Key_F1) : 0;
    }
}

} // namespace

// A layer the owner draws over the cells (it lets the mouse through): no cell editor.
bool SpreadView::isOverlay(const QWidget* w) { return w->testAttribute(Qt::WA_TransparentForMouseEvents); }

// Ends an open cell edit and keeps its text. commitData leads through the delegate to the model's
// setData; callers use this before the sheet or the row order changes under the editor.
void SpreadView::finishEditing()
{
    // The editor of a cell is a shown direct child of the viewport (closed
    // editors wait hidden there until they are deleted).
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isHidden() || isOverlay(editor))
            continue;
        // Commit comes before close, because closing alone throws the typed text away.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Returns the cell editor that is open now, or null; it goes by the same test as finishEditing.
QWidget* SpreadView::openEditor() const
{
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!editor->isHidden() && !isOverlay(editor))
            return editor;
    return nullptr;
}

// The block that copy and cut work on: the last one selected, or the active cell as a block of one
// cell.
TSS_SelBlock SpreadView::clipboardBlock() const
{
    if (!m_sheet->settings.blocks.empty())
        return m_sheet->settings.blocks.back();
    const TSS_CellCoord a = m_sheet->settings.active;
    return {a, a};
}

// Offers a key to the receivers in a fixed order: the owner as a key code, the owner as a
// character, the grid's clipboard keys, and finally Qt's own handling. A step that takes the key
// ends the chain; the key code notification cannot.
void SpreadView::keyPressEvent(QKeyEvent* event)
{
    const uint16_t vk = virtualKey(event->key());
    const bool shift = event->modifiers() & Qt::ShiftModifier, ctrl = event->modifiers() & Qt::ControlModifier;
    if (vk != 0) {
        // The code goes into the low word and the modifiers into the high word, 1 for Shift and 2
        // for Ctrl. Ctrl+Shift+C is 0x43 with 3 above it: 0x30043.
        const intptr_t lParam = intptr_t(vk) | (intptr_t((shift ? 1 : 0) | (ctrl ? 2 : 0)) << 16);
        m_sheet->notify(SpreadMessage::KeyDown, lParam);
    }
    // The typed character goes to the owner, which may take it (it becomes 0).
    if (!event->text().isEmpty() && state() != EditingState) {
        char16_t ch = event->text().at(0).unicode();
        // The owner gets the address of the character and takes it by writing 0 there; this ends
        // the handling, so the key neither opens an editor nor moves the cell.
        m_sheet->notify(SpreadMessage::KeyPress, reinterpret_cast<intptr_t>(&ch));
        if (ch == 0) {
            event->accept();
            return;
        }
    }
    // The grid's own clipboard keys, when it handles the clipboard itself.
    if (m_sheet->getBool(25) && state() != EditingState) {
        const TSS_SelBlock b = clipboardBlock();
        // Besides Ctrl+C, X and V the older keys work as well: Ctrl+Insert copies, Shift+Delete
        // cuts and Shift+Insert pastes.
        const bool copy = (ctrl && vk == 'C') || (ctrl && vk == 0x2D);
        const bool cut = (ctrl && vk == 'X') || (shift && vk == 0x2E);
        const bool paste = (ctrl && vk == 'V') || (shift && vk == 0x2D);
        if (copy || cut) {
            QGuiApplication::clipboard()->setText(m_sheet->clipOut(b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row, false));
            // When option 0 is on and the block's upper left cell is locked, a cut still fills the
            // clipboard but clears nothing.
            if (cut && !(m_sheet->getBool(0) && m_sheet->lock(b.UL.Col, b.UL.Row)))
                m_sheet->clearData(b.UL.Col, b.UL.Row, b.LR.Col, b.LR.Row);
            event->accept();
            return;
        }
        if (paste) {
            // Pasting starts at the active cell, even when a block is selected.
            const TSS_CellCoord a = m_sheet->settings.active;
            m_sheet->clipIn(a.Col, a.Row, -1, -1, QGuiApplication::clipboard()->text(), false);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void SpreadView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (m_buttonDown) {
        m_buttonDown = false;
        m_sheet->command(SpreadCommand::ButtonUp);
    }
}

// Sent whenever the view itself gets the focus, including when it comes back from a cell editor.
// KillFocus has another source, the focus watch set up in the constructor.
void SpreadView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    m_sheet->command(SpreadCommand::SetFocus);
}

void SpreadView::focusOutEvent(QFocusEvent* event)
{
    // The loss of focus is told when the focus leaves the grid and its
    // editors (see the constructor), which ends its edit and saves the row.
    QTableView::focusOutEvent(event);
}

// After each scroll, loads rows that have come into view and then reports a new top left cell.
// Scrolling within one cell changes no address and sends nothing; a move in both directions sends
// one command, not two.
void SpreadView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    queryVirtualRows();
    TSS_CellCoord now;
    if (topLeftCell(now.Col, now.Row) && !(now == m_topLeft)) {
        const bool row = now.Row != m_topLeft.Row, col = now.Col != m_topLeft.Col;
        // Stored before the command goes out, so a scroll made by the owner in response is
        // compared with the new position.
        m_topLeft = now;
        m_sheet->command(row && col ? SpreadCommand::TopLeftChange
                                    : (row ? SpreadCommand::TopRowChange : SpreadCommand::LeftColChange));
    }
}

// Asks the owner for rows when the visible ones are not all loaded. The loaded range starts at
// vPhysTop and is m_loadedRows long. Without option 28 there is nothing to ask for.
void SpreadView::queryVirtualRows()
{
    if (!m_sheet->getBool(28) || m_querying)
        return;
    int32_t c = 0, top = 0, bottom = 0;
    if (!topLeftCell(c, top) || !bottomRightCell(c, bottom))
        return;
    // Filling in rows can lead back here through scrolling or a refresh; the m_querying test above
    // stops a second query inside the first.
    GridSettings& st = m_sheet->settings;
    const int32_t loadedEnd = st.vPhysTop + m_loadedRows - 1;
    if (m_loadedRows > 0 && top >= st.vPhysTop && bottom <= loadedEnd)
        return; // the visible rows are loaded
    // At least the visible rows are asked for, even if the set buffer is smaller.
    const int32_t buffer = std::max(st.vBufferSize, bottom - top + 1);
    SS_VQueryDataPacket p;
    p.Direction = top < st.vPhysTop ? 1 : 2; // 1 up, 2 down
    // The overlap keeps some rows beyond the edge the user comes from. Down, with rows 45 to 60
    // visible, buffer 50 and overlap 5: start 40, so 40 to 89 are loaded. Up, with 130 to 145
    // visible: 145 - 50 + 1 + 5 = 101, so 101 to 150. The start is never below row 1.
    p.Row = p.Direction == 1 ? std::max(1, bottom - buffer + 1 + st.vOverlap) : std::max(1, top - st.vOverlap);
    p.RowsNeeded = buffer;
    p.AtTop = p.Row <= 1;
    m_querying = true;
    m_sheet->notify(SpreadMessage::VQueryData, reinterpret_cast<intptr_t>(&p));
    m_querying = false;
    st.vPhysTop = p.Row;
    // An owner that reports no count is taken to have delivered all the rows asked for; otherwise
    // the same rows would be requested at each scroll.
    m_loadedRows = p.RowsLoaded > 0 ? p.RowsLoaded : p.RowsNeeded;
    if (p.AtBottom && st.vMax < 0) {
        // The host has no more rows: the grid ends with the last loaded one.
        st.vMax = p.Row + std::max(0, p.RowsLoaded) - 1;
        scheduleRefresh(true);
    }
}

void SpreadView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

// ---------------------------------------------------------------- geometry

bool SpreadView::topLeftCell(int32_t& col, int32_t& row) const
{
    const int c = columnAt(0), r = rowAt(0);
    if (c < 0 || r < 0)
        return false;
    col = c + 1;
    row = r + 1;
    return true;
}

// If the grid ends before the viewport does, no cell lies at the lower right corner and the last
// column or row is used instead. A cell cut off at the edge counts as visible.
bool SpreadView::bottomRightCell(int32_t& col, int32_t& row) const
{
    const QRect vp = viewport()->rect();
    int c = columnAt(vp.width() - 1), r = rowAt(vp.height() - 1);
    if (c < 0)
        c = m_model->columnCount() - 1;
    if (r < 0)
        r = m_model->rowCount() - 1;
    if (c < 0 || r < 0)
        return false;
    col = c + 1;
    row = r + 1;
    return true;
}

// Gives a cell's place measured from the corner of the whole grid, headers included, while Qt
// measures from the cell area; hence the header sizes are added. True means the address exists,
// not that the cell is scrolled into view.
bool SpreadView::cellRect(int32_t col, int32_t row, QRect& rect) const
{
    if (m_sheet->isHeaderAddress(row) && col >= 1 && col <= m_model->columnCount()) {
        rect = QRect(columnViewportPosition(col - 1) + verticalHeader()->width(), 0, columnWidth(col - 1),
                     horizontalHeader()->height());
        return true;
    }
    if (m_sheet->isHeaderAddress(col) && row >= 1 && row <= m_model->rowCount()) {
        rect = QRect(0, rowViewportPosition(row - 1) + horizontalHeader()->height(), verticalHeader()->width(),
                     rowHeight(row - 1));
        return true;
    }
    if (col < 1 || row < 1 || col > m_model->columnCount() || row > m_model->rowCount())
        return false;
    rect = visualRect(m_model->index(row - 1, col - 1))
               .translated(verticalHeader()->width(), horizontalHeader()->height());
    return true;
}

// The reverse of cellRect, with the same origin. A point over a header gives 0 for that direction,
// and so does one past the last column or row, as columnAt then returns -1.
bool SpreadView::cellFromPixel(int32_t x, int32_t y, int32_t& col, int32_t& row) const
{
    const int hx = x - verticalHeader()->width(), hy = y - horizontalHeader()->height();
    col = hx < 0 ? 0 : columnAt(hx) + 1;
    row = hy < 0 ? 0 : rowAt(hy) + 1;
    // False just for a point in the cell area that lies past both the last column and the last
    // row.
    return col >= 0 && row >= 0 && !(col == 0 && row == 0 && hx >= 0 && hy >= 0);
}

QRect SpreadView::clientRect() const { return viewport()->rect(); }

// Scrolls a cell into view. The nine positions go in threes: 1 to 3 at the top, 4 to 6 in the
// middle, from 7 at the bottom; 0 or less scrolls no further than needed to show the cell.
bool SpreadView::showCell(int32_t col, int32_t row, int16_t position)
{
    if (col < 1 || row < 1 || col > m_model->columnCount() || row > m_model->rowCount())
        return false;
    ScrollHint hint = EnsureVisible;
    if (position >= 1 && position <= 3)
        hint = PositionAtTop;
    else if (position >= 4 && position <= 6)
        hint = PositionAtCenter;
    else if (position >= 7)
        hint = PositionAtBottom;
    scrollTo(m_model->index(row - 1, col - 1), hint);
    return true;
}

// With partial set, one visible pixel is enough; otherwise the whole cell must fit, so a cell
// larger than the viewport does not count as visible.
bool SpreadView::isVisible(int32_t col, int32_t row, bool partial) const
{
    if (col < 1 || row < 1 || col > m_model->columnCount() || row > m_model->rowCount())
        return false;
    const QRect r = visualRect(m_model->index(row - 1, col - 1));
    const QRect vp = viewport()->rect();
    return partial ? vp.intersects(r) : vp.contains(r);
}

int32_t SpreadView::rowHeaderWidth() const { return verticalHeader()->isVisible() ? verticalHeader()->width() : 0; }

} // namespace platform::spread

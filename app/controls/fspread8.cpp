/*
 * Wraps the view of a spreadsheet library in a widget that can exist without that view and can
 * rebuild it. DestroyWnd saves settings, sheets and columns into FMemStream; CreateWnd makes a new
 * view and plays them back. Column definitions changed while there is no view wait in FColStream.
 * Changing the options or the border runs both steps through RecreateWnd. Most other accessors go
 * straight to the library through the handle.
 */
#include "controls/fspread8.h"

#include "controls/grid_cursors.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QEvent>
#include <QFrame>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

namespace fer {

using namespace platform::spread;

// Shared by all the grids: once set, it receives the warning texts in place of the dialog.
std::function<void(const QString&)> TCustomFSpread8::s_warningHook;

TCustomFSpread8::TCustomFSpread8(QObject* owner) : QWidget(qobject_cast<QWidget*>(owner))
{
    // An owner that is not a widget does not own the control: the caller does.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The helper objects must exist before HandleNeeded below, because CreateWnd already works
    // with FColumns.
    FHeaderDisplay = std::make_unique<THeaderDisplay>(this);
    FColumns = std::make_unique<TColumns>(this);
    FGrid = std::make_unique<TGrid>(this);
    FSpreadStyle = std::make_unique<TSpreadStyle>(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // Both copies are taken after setFont, so headers and cells start in the font just chosen.
    FFontHeaders = font();
    FFontCells = font();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With a widget as owner the view is made at once and the sheets after it. Otherwise both wait
    // for SetParentControl.
    if (qobject_cast<QWidget*>(owner)) {
        HandleNeeded();
        FSheets = std::make_unique<TSheets>(this);
        SetFontHeaders(FFontHeaders);
        SetFontCells(FFontCells);
    }
    SetCalendarNames();
    RegisterGridCursors();
}

TCustomFSpread8::~TCustomFSpread8()
{
    platform::spread::SpreadView* view = m_view;
    if (view) {
        // The sink and the event filter are detached first, so the library cannot call back into
        // an object being destroyed.
        view->sheet()->setSink(nullptr);
        view->viewport()->removeEventFilter(this);
    }
    FColumns.reset(); // columns may reach the grid while they go
    // The view goes before this object's base: its viewport and editors, while
    // they are destroyed, then reach no grid code through the event filter.
    m_view = nullptr;
    // Deleting the view also takes it out of this widget's children, so the QWidget destructor
    // does not delete it again.
    delete view;
}

// ---------------------------------------------------------------- window

void TCustomFSpread8::HandleNeeded()
{
    if (!m_view)
        CreateWnd();
}

void TCustomFSpread8::SetParentControl(QWidget* parent)
{
    // setParent can come back here through changeEvent. The inner call finds the parent already
    // set and makes the view and sheets; the outer one then finds both present.
    if (parent != parentWidget())
        setParent(parent);
    if (parent) {
        HandleNeeded();
        if (!FSheets)
            FSheets = std::make_unique<TSheets>(this);
    }
}

void TCustomFSpread8::RecreateWnd()
{
    // Without a view nothing has to be rebuilt: the new option or border is already stored, and
    // the next CreateWnd applies it.
    if (!m_view)
        return;
    DestroyWnd();
    CreateWnd();
}

// Joins the border bit and the option bits in one value: a single border with no options gives
// 0x00800000.
uint32_t TCustomFSpread8::CreateParamsStyle() const
{
    uint32_t style = FBorderStyle == TBorderStyle::bsSingle ? 0x00800000u : 0u; // WS_BORDER
    return style | FOptions;
}

void TCustomFSpread8::CreateWnd()
{
    // m_view is set before anything else because the steps below reach the library through Handle.
    m_view = new SpreadView(this);
    layout()->addWidget(m_view);
    HSS h = Handle();
    h->setSink(this);
    // Only the point size of the current font is kept; the family goes back to Arial.
    setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
    // Columns changed while there was no window through plain fields leave
    // no trace in the column stream: it is brought up to date first.
    if (FMemStream || !FColStream.isEmpty())
        FColStream = FColumns->SaveToStream();
    // At a first creation with no columns defined there is nothing to play back and the block is
    // skipped.
    if (FMemStream || !FColStream.isEmpty()) {
        // Sets FReading for the whole block and clears it on every way out, exceptions included.
        // ColumnsChanged ignores the changes the loading itself makes while the flag is set.
        struct Reading {
            bool& flag;
            explicit Reading(bool& f) : flag(f) { flag = true; }
            ~Reading() { flag = false; }
        } reading(FReading);
        // The columns are read back from the saved settings (reading a stream
        // empties the collection first); the definitions saved while there was
        // no window then replace them. Reading them sends them to the library.
        if (FMemStream) {
            h->settings = FMemStream->settings;
            h->restoreSheets(std::move(FMemStream->sheets), FMemStream->activeSheet);
            // The columns are moved out and the saved window is dropped before loading, so code
            // run by the load finds no saved state left.
            const QByteArray columns = std::move(FMemStream->columns);
            FMemStream.reset();
            FColumns->LoadFromStream(columns);
        }
        if (!FColStream.isEmpty()) {
            const QByteArray columns = std::move(FColStream);
            // A moved-from array has no promised content, so it is emptied explicitly; the stream
            // is then not loaded a second time.
            FColStream.clear();
            FColumns->LoadFromStream(columns);
        }
        SetFontHeaders(FFontHeaders);
        SetFontCells(FFontCells);
    }
    // Options and defaults come after the playback, because assigning the saved settings would
    // otherwise overwrite them.
    applyWindowStyle();
    connectScrollTips();
    SetSpreadDefaults();
    clDefaultBackGround = clWindow;
    clDefaultForeground = clWindowText;
    SetCellColor(-1, -1, clDefaultBackGround, clDefaultForeground);
}

void TCustomFSpread8::DestroyWnd()
{
    if (!m_view)
        return;
    HSS h = Handle();
    // The settings outlive the window; the contents too, so that nothing typed is lost.
    SavedWindow saved;
    // All of this has to be read while the view is alive, since the handle goes with it.
    saved.settings = h->settings;
    saved.sheets = h->allSheets();
    saved.activeSheet = h->activeSheet();
    saved.columns = FColumns->SaveToStream();
    FMemStream = std::move(saved);
    h->setSink(nullptr);
    // Not the grid's view any more before it is destroyed: the event filter
    // sees its viewport go without calling into the half-destroyed view.
    platform::spread::SpreadView* view = m_view;
    view->viewport()->removeEventFilter(this);
    // Cleared before the delete, so that calls arriving during the destruction see a grid without
    // a view.
    m_view = nullptr;
    delete view;
}

void TCustomFSpread8::ColumnsChanged()
{
    // While there is no window the definitions are kept for CreateWnd.
    if (HandleAllocated() || FReading || FColumns->FUpdating)
        return;
    FColStream = FColumns->SaveToStream();
}

void TCustomFSpread8::applyWindowStyle()
{
    HSS h = Handle();
    if (!h)
        return;
    m_view->setFrameShape(FBorderStyle == TBorderStyle::bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    if (FOptions & opPROTECTDOC)
        SSSetBool(h, 0, true);
    if (FOptions & opNOGRIDLINES)
        SSSetGridType(h, 0);
    if (FOptions & opALLOWUSERFORMULAS)
        SSSetBool(h, 12, true);
    if (FOptions & opHIDECOLHEADERS)
        SSSetColHeaderRows(h, 0);
    if (FOptions & opHIDEROWHEADERS)
        SSSetBool(h, 4, false);
    if (FOptions & opNORESIZE)
        SSSetUserResize(h, 0);
    if (FOptions & opNOSELECTBLOCK)
        SSSetSelBlockOptions(h, 0);
}

void TCustomFSpread8::SetSpreadDefaults()
{
    HSS h = Handle();
    if (!h)
        return;
    SSSetGrayAreaColor(h, 0xFFFFFF, SysColorToRGB(int32_t(0x8000000B)));
    SSSetGridColor(h, 0xC0C0C0);
    SSSetAppearance(h, 0);
    SSSetEditEnterAction(h, int16_t(TEditEnterAction::eaENTERACTION_SAME));
    SSSetFont(h, -1, -1, font(), false);
    SSSetButtonDrawMode(h, 1);
}

void TCustomFSpread8::SetLibraryOwner(intptr_t value) { SSSetOwner(Handle(), value); }
intptr_t TCustomFSpread8::GetLibraryOwner() const { return SSGetOwner(Handle()); }

void TCustomFSpread8::Avertir(const QString& texte)
{
    FAvertissement = texte;
    // The warning waits for the event loop, so the code that raised it finishes before a dialog
    // opens. With this object as context, the call is dropped if the grid is destroyed first.
    QTimer::singleShot(0, this, &TCustomFSpread8::showWarning);
}

void TCustomFSpread8::showWarning()
{
    // A copy is taken because the dialog runs an event loop, in which another Avertir may replace
    // the member.
    const QString text = FAvertissement;
    if (s_warningHook)
        s_warningHook(text);
    else
        platform::ShowInformation(this, QString(), text);
}

void TCustomFSpread8::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void TCustomFSpread8::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Covers a plain setParent or insertion in a layout: the grid gets its view as if
    // SetParentControl had been called.
    if (event->type() == QEvent::ParentChange && parentWidget() && !m_view)
        SetParentControl(parentWidget());
}

// ---------------------------------------------------------------- Booleans

bool TCustomFSpread8::GetBool(int index) const
{
    // Indices 0 to 37 belong to the library. 38 to 53 are bits of m_SetSSB at the position of
    // their own index, so they need no view and outlive a rebuild. Others read as false.
    if (index >= 0 && index <= 37)
        return SSGetBool(Handle(), int16_t(index));
    if (index >= 38 && index <= 53)
        return (m_SetSSB >> index) & 1u;
    return false;
}

void TCustomFSpread8::SetBool(int index, bool value)
{
    // An index outside both ranges is ignored. The 64-bit 1 is required, since shifting an int by
    // 38 or more is undefined.
    if (index >= 0 && index <= 37)
        SSSetBool(Handle(), int16_t(index), value);
    else if (index >= 38 && index <= 53)
        m_SetSSB = value ? (m_SetSSB | (uint64_t(1) << index)) : (m_SetSSB & ~(uint64_t(1) << index));
}

// ---------------------------------------------------------------- window properties

void TCustomFSpread8::SetColumns(const TColumns& value)
{
    if (FColumns->Count() > 0)
        FColumns->Assign(value);
}

void TCustomFSpread8::SetScrollBars(TScrollStyle v)
{
    if (v == FScrollBars)
        return;
    // The two bars are separate library switches: ssVertical turns 10 off and 11 on, ssBoth turns
    // on both.
    SetBool(10, v == TScrollStyle::ssHorizontal || v == TScrollStyle::ssBoth);
    SetBool(11, v == TScrollStyle::ssVertical || v == TScrollStyle::ssBoth);
    FScrollBars = v;
}

void TCustomFSpread8::SetOptions(TOptionsSet v)
{
    if (v == FOptions)
        return;
    // Stored before the rebuild, because CreateWnd reads FOptions when it styles the new view.
    FOptions = v;
    RecreateWnd();
}

void TCustomFSpread8::SetBorderStyle(TBorderStyle v)
{
    if (v == FBorderStyle)
        return;
    FBorderStyle = v;
    RecreateWnd();
}

namespace {
// The position in the table is the value of TButtonDrawMode, so both must keep the same order and
// length: code 4 is mode 3.
constexpr int16_t kButtonDrawCodes[] = {0, 1, 2, 4, 8, 16};
}

TButtonDrawMode TCustomFSpread8::ButtonDrawMode() const
{
    const int16_t code = SSGetButtonDrawMode(Handle());
    // A code that combines bits, such as 3, matches no entry and is reported as bdmALWAYS.
    for (int i = 0; i < 6; ++i)
        if (kButtonDrawCodes[i] == code)
            return TButtonDrawMode(i);
    return TButtonDrawMode::bdmALWAYS;
}

void TCustomFSpread8::SetButtonDrawMode(TButtonDrawMode v) { SSSetButtonDrawMode(Handle(), kButtonDrawCodes[int(v)]); }

int16_t TCustomFSpread8::TwoDigitYearMax() const { return SSGetTwoDigitYearMax(Handle()); }

void TCustomFSpread8::SetTwoDigitYearMax(int16_t v)
{
    // Compared with the last value set through this method, whereas the getter asks the library.
    if (v == FTwoDigitYearMax)
        return;
    SSSetTwoDigitYearMax(Handle(), v);
    FTwoDigitYearMax = v;
}

int32_t TCustomFSpread8::ColHeaderRows() const { return SSGetColHeaderRows(Handle()); }
void TCustomFSpread8::SetColHeaderRows(int32_t v) { SSSetColHeaderRows(Handle(), v); }
int32_t TCustomFSpread8::ColHeadersAutoTextIndex() const { return SSGetColHeadersAutoTextIndex(Handle()); }
void TCustomFSpread8::SetColHeadersAutoTextIndex(int32_t v) { SSSetColHeadersAutoTextIndex(Handle(), v); }
int32_t TCustomFSpread8::RowHeaderCols() const { return SSGetRowHeaderCols(Handle()); }
void TCustomFSpread8::SetRowHeaderCols(int32_t v) { SSSetRowHeaderCols(Handle(), v); }
int32_t TCustomFSpread8::RowHeadersAutoTextIndex() const { return SSGetRowHeadersAutoTextIndex(Handle()); }
void TCustomFSpread8::SetRowHeadersAutoTextIndex(int32_t v) { SSSetRowHeadersAutoTextIndex(Handle(), v); }

// ---------------------------------------------------------------- notifications

intptr_t TCustomFSpread8::SendNotify(SpreadMessage message, const void* packet)
{
    // The program's own notifications: the sender reads the change error itself.
    const bool old = FSendingNotify;
    // The flag stays set until spreadNotify has returned. The previous value is put back instead
    // of false, so a notification sent from inside another leaves the outer one still marked as
    // the program's own.
    FSendingNotify = true;
    struct Restore {
        bool& flag;
        bool old;
        ~Restore() { flag = old; }
    } restore{FSendingNotify, old};
    return spreadNotify(message, reinterpret_cast<intptr_t>(packet));
}

} // namespace fer

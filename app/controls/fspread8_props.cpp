// Settings and properties of the grid: thin views of the library settings,
// with the active cell, frozen area, update counting and calendar texts.
#include "controls/fspread8.h"

#include <QCoreApplication>
#include "platform/rtl/format_settings.h"

#include <QLocale>

namespace fer {

using namespace platform::spread;

// Setting 13 is written only when GetBool reports a different value, so setting the current value
// again makes no library write.
void TCustomFSpread8::SetEditModePermanent(bool v)
{
    if (v != GetBool(13))
        SetBool(13, v);
}

// The library flag is set whether or not a view exists; the scroll area's size policy follows only
// when there is one. Turning the flag off sets AdjustIgnored.
void TCustomFSpread8::SetAutoSize(bool v)
{
    SetBool(14, v);
    if (m_view)
        m_view->setSizeAdjustPolicy(v ? QAbstractScrollArea::AdjustToContents : QAbstractScrollArea::AdjustIgnored);
}

TOperationMode TCustomFSpread8::OperationMode() const
{
    return enumOr(SSGetOperationMode(Handle()), 5, TOperationMode::omNormal);
}
void TCustomFSpread8::SetOperationMode(TOperationMode v) { SSSetOperationMode(Handle(), int16_t(v)); }
TUnitType TCustomFSpread8::UnitType() const { return enumOr(SSGetUnitType(Handle()), 2, TUnitType::utNORMAL); }
void TCustomFSpread8::SetUnitType(TUnitType v) { SSSetUnitType(Handle(), int16_t(v)); }
TEditEnterAction TCustomFSpread8::EditEnterAction() const
{
    return enumOr(SSGetEditEnterAction(Handle()), 8, TEditEnterAction::eaENTERACTION_NONE);
}
void TCustomFSpread8::SetEditEnterAction(TEditEnterAction v) { SSSetEditEnterAction(Handle(), int16_t(v)); }
bool TCustomFSpread8::EditMode() const { return SSGetEditMode(Handle()); }
void TCustomFSpread8::SetEditMode(bool v) { SSSetEditMode(Handle(), v); }
int32_t TCustomFSpread8::MaxRows() const { return SSGetMaxRows(Handle()); }
void TCustomFSpread8::SetMaxRows(int32_t v) { SSSetMaxRows(Handle(), v); }
int32_t TCustomFSpread8::MaxCols() const { return SSGetMaxCols(Handle()); }

// m_MaxEditCols is reset along with the library's column count. GetMaxEditCols falls back on it,
// and DelCol and DelColRange count it down.
void TCustomFSpread8::SetMaxCols(int32_t v)
{
    m_MaxEditCols = v;
    SSSetMaxCols(Handle(), v);
}

TActiveCellHighlightStyle TCustomFSpread8::ActiveCellHighlightStyle() const
{
    return enumOr(SSGetActiveCellHighlightStyle(Handle()), 1, TActiveCellHighlightStyle::acHighlightStyleOff);
}
void TCustomFSpread8::SetActiveCellHighlightStyle(TActiveCellHighlightStyle v)
{
    SSSetActiveCellHighlightStyle(Handle(), int16_t(v));
}

// FSelBlockOpt changes only after the library call has returned, so an exception, which is
// swallowed here, leaves the old set in place.
void TCustomFSpread8::SetSelectBlockOptions(TSelBlockOptSet v)
{
    try {
        SSSetSelBlockOptions(Handle(), v);
        FSelBlockOpt = v;
    } catch (...) {}
}

// An unchanged set returns before the library is called. The copy is updated last, so after a
// failed call a second attempt with the same set still goes through.
void TCustomFSpread8::SetUserResize(TUserResizeSet v)
{
    if (v == FUserResize)
        return;
    try {
        SSSetUserResize(Handle(), v);
        FUserResize = v;
    } catch (...) {}
}

TUserResizeColRow TCustomFSpread8::UserResizeCol(int32_t aCol) const
{
    return enumOr(SSGetUserResizeCol(Handle(), aCol), 2, TUserResizeColRow::urDefault);
}
void TCustomFSpread8::SetUserResizeCol(int32_t aCol, TUserResizeColRow v)
{
    SSSetUserResizeCol(Handle(), aCol, int16_t(v));
}
TUserResizeColRow TCustomFSpread8::UserResizeRow(int32_t aRow) const
{
    return enumOr(SSGetUserResizeRow(Handle(), aRow), 2, TUserResizeColRow::urDefault);
}
void TCustomFSpread8::SetUserResizeRow(int32_t aRow, TUserResizeColRow v)
{
    SSSetUserResizeRow(Handle(), aRow, int16_t(v));
}

int32_t TCustomFSpread8::VirtualMaxRows() const { return SSVGetMax(Handle()); }
void TCustomFSpread8::SetVirtualMaxRows(int32_t v) { SSVSetMax(Handle(), v); }

int32_t TCustomFSpread8::VirtualRows() const
{
    int32_t size = 0, overlap = 0;
    SSVGetBufferSize(Handle(), size, overlap);
    return size;
}

// The library takes size and overlap in one call, so the overlap is read first and handed back
// unchanged. With a size of 50 and an overlap of 10, setting 80 writes 80 and 10.
void TCustomFSpread8::SetVirtualRows(int32_t v)
{
    int32_t size = 0, overlap = 0;
    SSVGetBufferSize(Handle(), size, overlap);
    SSVSetBufferSize(Handle(), v, overlap);
}

int32_t TCustomFSpread8::VirtualOverlap() const
{
    int32_t size = 0, overlap = 0;
    SSVGetBufferSize(Handle(), size, overlap);
    return overlap;
}

// The mirror of SetVirtualRows: here the size is the value read and written back.
void TCustomFSpread8::SetVirtualOverlap(int32_t v)
{
    int32_t size = 0, overlap = 0;
    SSVGetBufferSize(Handle(), size, overlap);
    SSVSetBufferSize(Handle(), size, v);
}

void TCustomFSpread8::SetVirtualScrollBuffer(TVModeStyleSet v)
{
    if (v == FVModeStyle)
        return;
    try {
        SSVSetStyle(Handle(), v);
        FVModeStyle = v;
    } catch (...) {}
}

int32_t TCustomFSpread8::VirtualCurRowCount() const { return SSVGetPhysBufferSize(Handle()); }
int32_t TCustomFSpread8::VirtualCurTop() const { return SSVGetPhysBufferTop(Handle()); }

// Only the on/off state is returned. The options the library fills in are dropped, since
// FVScrollSpecialType keeps the set last written.
bool TCustomFSpread8::VScrollSpecial() const
{
    int16_t options = 0;
    return SSVScrollGetSpecial(Handle(), options);
}

void TCustomFSpread8::SetVScrollSpecial(bool v) { SSVScrollSetSpecial(Handle(), v, FVScrollSpecialType); }

// The new options are written with the present on/off state, so changing them never switches the
// feature. The copy is updated only on success, and SetVScrollSpecial passes it along later.
void TCustomFSpread8::SetVScrollSpecialType(TVScrollSpecialTypeSet v)
{
    if (v == FVScrollSpecialType)
        return;
    try {
        SSVScrollSetSpecial(Handle(), VScrollSpecial(), v);
        FVScrollSpecialType = v;
    } catch (...) {}
}

// Setting 33 holds the vertical half and setting 32 the horizontal half. With 33 on and 32 off the
// result is sbTrackVertical.
TScrollBarTrack TCustomFSpread8::SrollBarTrack() const
{
    const bool v = GetBool(33), h = GetBool(32);
    return v && h ? TScrollBarTrack::sbTrackBoth
                  : (v ? TScrollBarTrack::sbTrackVertical
                       : (h ? TScrollBarTrack::sbTrackHorizontal : TScrollBarTrack::sbTrackOff));
}

// Each case writes both settings, so nothing is left over from the earlier value: going from
// sbTrackBoth to sbTrackVertical has to switch 32 off.
void TCustomFSpread8::SetSrollBarTrack(TScrollBarTrack v)
{
    switch (v) {
    case TScrollBarTrack::sbTrackOff: SetBool(33, false), SetBool(32, false); break;
    case TScrollBarTrack::sbTrackVertical: SetBool(33, true), SetBool(32, false); break;
    case TScrollBarTrack::sbTrackHorizontal: SetBool(33, false), SetBool(32, true); break;
    case TScrollBarTrack::sbTrackBoth: SetBool(33, true), SetBool(32, true); break;
    }
}

// ---------------------------------------------------------------- active cell

bool TCustomFSpread8::GetCellActive(int32_t& aCol, int32_t& aRow) const
{
    return SSGetActiveCell(Handle(), aCol, aRow);
}

bool TCustomFSpread8::SetCellActive(int32_t aCol, int32_t aRow)
{
    // A cell that is already active counts as success and makes no library call.
    int32_t c = 0, r = 0;
    if (GetCellActive(c, r) && c == aCol && r == aRow)
        return true;
    return SSSetActiveCell(Handle(), aCol, aRow);
}

TSS_CellCoord TCustomFSpread8::ActiveCell() const
{
    // This pair stands for "no active cell", whereas ActiveRow and ActiveCol answer 0 in that
    // case. In SetActiveCell it differs from an ordinary target cell, so a first activation
    // repaints.
    TSS_CellCoord a{-2147483647, -2147483647};
    int32_t c = 0, r = 0;
    if (GetCellActive(c, r))
        a = {c, r};
    return a;
}

void TCustomFSpread8::SetActiveCell(const TSS_CellCoord& cell)
{
    // With hot tracking on, the tracked cell moves together with the active one, before the
    // library is told.
    if (FHotTrack) {
        FHotTrackCol = cell.Col;
        FHotTrackRow = cell.Row;
    }
    VRefreshRows(cell.Row, cell.Row, false);
    // The old cell must be read before SetCellActive. Read afterwards it would equal the new one,
    // and the viewport would not be updated.
    const TSS_CellCoord old = ActiveCell();
    SetCellActive(cell.Col, cell.Row);
    if (m_view && (old.Col != cell.Col || old.Row != cell.Row))
        m_view->viewport()->update();
    // Grid columns count from 1 and definitions from 0, so column 3 takes its hint from item 2. A
    // column without a definition raises no event.
    if (OnHintChange && Columns()->Items(cell.Col - 1))
        OnHintChange(this, Columns()->Items(cell.Col - 1)->StrMsg);
}

int32_t TCustomFSpread8::ActiveRow() const
{
    int32_t c = 0, r = 0;
    return GetCellActive(c, r) ? r : 0;
}

// The active column is kept and only the row changes; without an active cell, column 1 is used.
void TCustomFSpread8::SetActiveRow(int32_t v)
{
    int32_t c = 0, r = 0;
    if (!GetCellActive(c, r))
        c = 1;
    SetActiveCell({c, v});
}

int32_t TCustomFSpread8::ActiveCol() const
{
    int32_t c = 0, r = 0;
    return GetCellActive(c, r) ? c : 0;
}

// The active row is kept and only the column changes; without an active cell, row 1 is used.
void TCustomFSpread8::SetActiveCol(int32_t v)
{
    int32_t c = 0, r = 0;
    if (!GetCellActive(c, r))
        r = 1;
    SetActiveCell({v, r});
}

bool TCustomFSpread8::GetTopLeftPrev(int32_t& lpCol, int32_t& lpRow) const
{
    return SSGetTopLeftPrev(Handle(), lpCol, lpRow);
}

// ---------------------------------------------------------------- frozen area

int32_t TCustomFSpread8::RowsFrozen() const
{
    // Both values start at 0, so a call that fills in nothing reads as no frozen rows.
    int32_t c = 0, r = 0;
    SSGetFreeze(Handle(), c, r);
    return r;
}

int32_t TCustomFSpread8::ColsFrozen() const
{
    int32_t c = 0, r = 0;
    SSGetFreeze(Handle(), c, r);
    return c;
}

// Sets the right border of the last frozen column over all rows, with style 1 when figer is true
// and 0 when it is false. The column comes from ColsFrozen(), so the result depends on whether the
// call is made before or after the freeze changes. Without an active cell or a frozen column
// nothing happens.
void TCustomFSpread8::FigerColonne(bool figer)
{
    int32_t ac = 0, ar = 0;
    if (!GetCellActive(ac, ar) || ColsFrozen() < 1)
        return;
    SSSetBorderRange(Handle(), ColsFrozen(), 1, ColsFrozen(), MaxRows(), platform::spread::SS_BORDER_RIGHT,
                     figer ? 1 : 0, clBlack);
    // The active cell read at the top is put back through the library directly, so SetActiveCell's
    // hot tracking, repaint and hint event do not run.
    SSSetActiveCell(Handle(), ac, ar);
}

// The row counterpart of FigerColonne: the bottom border of the last frozen row, across all
// columns.
void TCustomFSpread8::FigerLigne(bool figer)
{
    int32_t ac = 0, ar = 0;
    if (!GetCellActive(ac, ar) || RowsFrozen() < 1)
        return;
    SSSetBorderRange(Handle(), 1, RowsFrozen(), MaxCols(), RowsFrozen(), platform::spread::SS_BORDER_BOTTOM,
                     figer ? 1 : 0, clBlack);
    SSSetActiveCell(Handle(), ac, ar);
}

// The old border has to go while ColsFrozen() still gives the old column. From 2 to 4 frozen
// columns, the border of column 2 is cleared, the freeze is set, and column 4 gets the new border.
// The frozen row count is passed along because the library sets both together.
void TCustomFSpread8::SetColsFrozen(int32_t v)
{
    FigerColonne(false);
    if (!SSSetFreeze(Handle(), v, RowsFrozen()))
        return;
    if (v > 0)
        FigerColonne(true);
}

// Same order as SetColsFrozen: clear the border at the old row, change the freeze, then draw at
// the new row. A value of 0 draws none.
void TCustomFSpread8::SetRowsFrozen(int32_t v)
{
    FigerLigne(false);
    if (!SSSetFreeze(Handle(), ColsFrozen(), v))
        return;
    if (v > 0)
        FigerLigne(true);
}

// ---------------------------------------------------------------- updates

void TCustomFSpread8::BeginUpdate()
{
    // At the largest int the call is ignored, so the counter cannot overflow.
    if (FUpdateCount == 2147483647)
        return;
    // Only the outermost call switches drawing off. While the count is above 0, DoPaint also holds
    // back the OnPaint event.
    if (FUpdateCount++ == 0) {
        FNoRepaint = true;
        SetReDraw(false);
    }
}

// Calls nest: after two BeginUpdate calls the first EndUpdate only lowers the count to 1, and the
// second turns drawing back on. A call without a matching BeginUpdate is ignored.
void TCustomFSpread8::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0) {
        FNoRepaint = false;
        // If drawing has been switched on again in the meantime, neither the setting nor the view
        // is touched.
        if (!ReDraw()) {
            SetReDraw(true);
            if (m_view)
                m_view->refreshNow();
        }
    }
}

void TCustomFSpread8::CancelUpdate()
{
    if (FUpdateCount > 0) {
        FUpdateCount = 0;
        EndUpdate();
    }
}

// ---------------------------------------------------------------- calendar texts

void TCustomFSpread8::SetCalText(const QString& shortDays, const QString& longDays, const QString& shortMonths,
                                 const QString& longMonths, const QString& okText, const QString& cancelText)
{
    SSSetCalText(shortDays, longDays, shortMonths, longMonths, okText, cancelText);
}

void TCustomFSpread8::SetCalendarNames()
{
    const platform::TFormatSettings& fs = platform::FormatSettings();
    // Each name is followed by a tab, the last one too: "a" and "b" become "a", tab, "b", tab. The
    // button texts below get the same trailing tab.
    auto tabList = [](const QStringList& names) {
        QString s;
        for (const QString& n : names)
            s += n + u'\t';
        return s;
    };
    // Day names Sunday first, as the date picker lays out its weeks.
    const QString shortDays = tabList(fs.ShortDayNames), longDays = tabList(fs.LongDayNames);
    const QString shortMonths = tabList(fs.ShortMonthNames), longMonths = tabList(fs.LongMonthNames);
    // Both captions travel in one translatable text separated by a tab. value(1) gives an empty
    // string when a translation has no tab.
    const QStringList buttons = QCoreApplication::translate("TCustomFSpread8", "&Ok\tA&nnuler").split(u'\t');
    SetCalText(shortDays, longDays, shortMonths, longMonths, buttons.value(0) + u'\t', buttons.value(1) + u'\t');
}

// Only the change from true to false sets m_RowModif; clearing a flag that is already clear leaves
// it alone.
void TCustomFSpread8::SetModifLocale(bool v)
{
    if (!v && FModifLocale)
        m_RowModif = true;
    FModifLocale = v;
}

// Clearing the flag also clears setting 30 in the library; setting it does not touch that setting.
void TCustomFSpread8::SetModifGlobale(bool v)
{
    FModifGlobale = v;
    if (!v)
        SetBool(30, false);
}

} // namespace fer

// Cell, selection and layout operations: thin calls into the grid library.
#include "controls/fspread8.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/rtl_errors.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <optional>

namespace fer {

using namespace platform::spread;

bool TCustomFSpread8::GetSelectBlock(TSS_CellCoord& ul, TSS_CellCoord& lr) const
{
    const bool ok = SSGetSelectBlock(Handle(), ul, lr);
    if (ok) {
        if (ul.Col == 0 || ul.Col == -1)
            ul.Col = 1;
        if (ul.Row == 0 || ul.Row == -1)
            ul.Row = 1;
    }
    return ok;
}

bool TCustomFSpread8::SetSelectBlock(const TSS_CellCoord& ul, const TSS_CellCoord& lr)
{
    return SSSetSelectBlock(Handle(), ul, lr);
}

TSS_SelBlock TCustomFSpread8::SelBlock() const
{
    TSS_SelBlock b;
    GetSelectBlock(b.UL, b.LR);
    return b;
}

bool TCustomFSpread8::IsBlockSelected() const
{
    TSS_CellCoord ul, lr;
    return SSGetSelectBlock(Handle(), ul, lr);
}

bool TCustomFSpread8::SetMultiSelBlocks(const TSS_SelBlock* list, int16_t count)
{
    return SSSetMultiSelBlocks(Handle(), list, count);
}
std::vector<TSS_SelBlock> TCustomFSpread8::GetMultiSelBlocks(int16_t& count) const
{
    return SSGetMultiSelBlocks(Handle(), count);
}
bool TCustomFSpread8::AddMultiSelBlocks(const TSS_SelBlock& block) { return SSAddMultiSelBlocks(Handle(), block); }
bool TCustomFSpread8::DeSelectBlock() { return SSDeSelectBlock(Handle()); }
bool TCustomFSpread8::GetCurrSelBlockPos(int32_t& col, int32_t& row) const
{
    return SSGetCurrSelBlockPos(Handle(), col, row);
}

bool TCustomFSpread8::IsCellSelected(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSIsCellInSelection(Handle(), col, row);
}

intptr_t TCustomFSpread8::SelModeSendMessage(uint16_t msg, intptr_t p1, intptr_t p2, intptr_t p3)
{
    return SSSelModeSendMessage(Handle(), msg, p1, p2, p3);
}

bool TCustomFSpread8::GetSel(int32_t& s, int32_t& e) const { return SSGetSel(Handle(), s, e); }
bool TCustomFSpread8::SetSel(int32_t s, int32_t e) { return SSSetSel(Handle(), s, e); }
bool TCustomFSpread8::ReplaceSel(const QString& text) { return SSReplaceSel(Handle(), text); }
int32_t TCustomFSpread8::GetSelText(QString& text) const { return SSGetSelText(Handle(), text); }

intptr_t TCustomFSpread8::ComboBoxSendMessage(int32_t col, int32_t row, uint16_t msg, intptr_t wParam, intptr_t lParam)
{
    if (!HandleAllocated())
        return 0;
    VRefreshRows(row, row, false);
    return SSComboBoxSendMessage(Handle(), col, row, msg, wParam, lParam);
}

bool TCustomFSpread8::GetLock(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetLock(Handle(), col, row);
}

bool TCustomFSpread8::SetLock(int32_t col, int32_t row, bool lock)
{
    VRefreshRows(row, row, false);
    return SSSetLock(Handle(), col, row, lock);
}

bool TCustomFSpread8::SetLockRange(int32_t col, int32_t row, int32_t col2, int32_t row2, bool lock)
{
    VRefreshRows(row, row2, false);
    return SSSetLockRange(Handle(), col, row, col2, row2, lock);
}

bool TCustomFSpread8::GetLockColor(TColor& background, TColor& foreground) const
{
    return SSGetLockColor(Handle(), background, foreground);
}

bool TCustomFSpread8::SetLockColor(TColor background, TColor foreground)
{
    return SSSetLockColor(Handle(), SysColorToRGB(background), SysColorToRGB(foreground));
}

bool TCustomFSpread8::GetMaxTextColWidth(int32_t col, double& width) const
{
    return SSGetMaxTextColWidth(Handle(), col, width);
}
bool TCustomFSpread8::GetMaxTextRowHeight(int32_t row, double& height) const
{
    return SSGetMaxTextRowHeight(Handle(), row, height);
}
bool TCustomFSpread8::GetMaxTextCellSize(int32_t col, int32_t row, double& width, double& height)
{
    VRefreshRows(row, row, false);
    return SSGetMaxTextCellSize(Handle(), col, row, width, height);
}

bool TCustomFSpread8::ShowCell(int32_t col, int32_t row, int16_t position)
{
    VRefreshRows(row, row, false);
    return SSShowCell(Handle(), col, row, position);
}

bool TCustomFSpread8::ShowActiveCell(int16_t position) { return SSShowActiveCell(Handle(), position); }

bool TCustomFSpread8::ShowCol(int32_t col, bool show)
{
    const bool wasHidden = IsColHidden(col);
    if (!SSShowCol(Handle(), col, show))
        return false;
    if (!wb_initialize) {
        if (wasHidden && show)
            ++m_MaxEditCols;
        else if (!wasHidden && !show)
            --m_MaxEditCols;
    }
    return true;
}

bool TCustomFSpread8::ShowRow(int32_t row, bool show)
{
    VRefreshRows(row, row, false);
    return SSShowRow(Handle(), row, show);
}

bool TCustomFSpread8::IsVisible(int32_t col, int32_t row, bool partial) const
{
    return SSGetVisible(Handle(), col, row, partial ? 0 : 1);
}

bool TCustomFSpread8::SwapRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    VRefreshRows(row, row2, false);
    return SSSwapRange(Handle(), col, row, col2, row2, colDest, rowDest);
}

bool TCustomFSpread8::MoveRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    VRefreshRows(row, row2, false);
    return SSMoveRange(Handle(), col, row, col2, row2, colDest, rowDest);
}

bool TCustomFSpread8::CopyRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    VRefreshRows(row, row2, false);
    return SSCopyRange(Handle(), col, row, col2, row2, colDest, rowDest);
}

bool TCustomFSpread8::Print(const QString& jobName, const TSSPrintFormat& printFormat, intptr_t printProc,
                            intptr_t appData, const std::function<bool(int page)>& abortProc, QPagedPaintDevice* device)
{
    return SSPrint(Handle(), jobName, &printFormat, printProc, appData, abortProc, device);
}

bool TCustomFSpread8::SetPrintOptions(const TSSPrintFormat& printFormat, intptr_t printProc, intptr_t appData)
{
    return SSSetPrintOptions(Handle(), &printFormat, printProc, appData);
}

bool TCustomFSpread8::GetPrintOptions(TSSPrintFormat& printFormat, intptr_t& printProc, intptr_t& appData) const
{
    return SSGetPrintOptions(Handle(), &printFormat, &printProc, &appData);
}

bool TCustomFSpread8::Recalc() { return SSReCalc(Handle()); }
bool TCustomFSpread8::ReCalcCell(int32_t col, int32_t row) { return SSReCalcCell(Handle(), col, row); }
bool TCustomFSpread8::IsFormulaValid(const QString& formula) const { return SSValidateFormula(Handle(), formula); }
bool TCustomFSpread8::GetIteration(int16_t& maxIterations, double& maxChange) const
{
    return SSGetIteration(Handle(), maxIterations, maxChange);
}
bool TCustomFSpread8::SetIteration(bool iteration, int16_t maxIterations, double maxChange)
{
    return SSSetIteration(Handle(), iteration, maxIterations, maxChange);
}
int16_t TCustomFSpread8::GetRefStyle() const { return SSGetRefStyle(Handle()); }
bool TCustomFSpread8::SetRefStyle(int16_t refStyle) { return SSSetRefStyle(Handle(), refStyle); }

bool TCustomFSpread8::Sort(int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_Sort& sortInfo)
{
    VRefreshRows(row, row2, false);
    return SSSort(Handle(), col, row, col2, row2, sortInfo);
}

bool TCustomFSpread8::SortEx(int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t sortBy,
                             const TSS_SortKEY* sortKeys, int16_t keyCount)
{
    return SSSortEx(Handle(), col, row, col2, row2, sortBy, sortKeys, keyCount);
}

bool TCustomFSpread8::SetAutoSizeVisible(int32_t c, int32_t r) { return SSSetAutoSizeVisible(Handle(), c, r); }
bool TCustomFSpread8::GetAutoSizeVisible(int32_t& c, int32_t& r) const { return SSGetAutoSizeVisible(Handle(), c, r); }

bool TCustomFSpread8::SetValue(int32_t col, int32_t row, const QString& text)
{
    VRefreshRows(row, row, false);
    return SSSetValue(Handle(), col, row, text);
}

QString TCustomFSpread8::GetValue(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetValue(Handle(), col, row);
}

int32_t TCustomFSpread8::GetValueLen(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetValueLen(Handle(), col, row);
}

bool TCustomFSpread8::SetValueRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    VRefreshRows(row, row2, false);
    return SSSetValueRange(Handle(), col, row, col2, row2, text);
}

bool TCustomFSpread8::ClearSpread()
{
    SSClearRange(Handle(), 1, 1, MaxCols(), MaxRows());
    const bool ok = SSClearDataRange(Handle(), 1, 1, MaxCols(), MaxRows());
    if (ok)
        m_MaxEditRows = 0;
    return ok;
}

bool TCustomFSpread8::ClearCell(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSClear(Handle(), col, row);
}

bool TCustomFSpread8::ClearData(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSClearData(Handle(), col, row);
}

bool TCustomFSpread8::ClearRange(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    VRefreshRows(row, row2, false);
    return SSClearRange(Handle(), col, row, col2, row2);
}

bool TCustomFSpread8::ClearDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    VRefreshRows(row, row2, false);
    return SSClearDataRange(Handle(), col, row, col2, row2);
}

bool TCustomFSpread8::FloatFormat(const TSS_CellType& cellType, QString& text, double value, bool valueFlag) const
{
    return SSFloatFormat(Handle(), &cellType, value, text, valueFlag);
}

bool TCustomFSpread8::SetFloat(int32_t col, int32_t row, double value)
{
    VRefreshRows(row, row, false);
    return SSSetFloat(Handle(), col, row, value);
}

double TCustomFSpread8::GetFloat(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    double v = 0;
    return SSGetFloat(Handle(), col, row, v) ? v : 0;
}

bool TCustomFSpread8::SetFloatRange(int32_t col, int32_t row, int32_t col2, int32_t row2, double value)
{
    VRefreshRows(row, row2, false);
    return SSSetFloatRange(Handle(), col, row, col2, row2, value);
}

bool TCustomFSpread8::SetInteger(int32_t col, int32_t row, int32_t value)
{
    VRefreshRows(row, row, false);
    return SSSetInteger(Handle(), col, row, value);
}

int32_t TCustomFSpread8::GetInteger(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    int32_t v = 0;
    return SSGetInteger(Handle(), col, row, v) ? v : 0;
}

bool TCustomFSpread8::SetIntegerRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t value)
{
    VRefreshRows(row, row2, false);
    return SSSetIntegerRange(Handle(), col, row, col2, row2, value);
}

// ---------------------------------------------------------------- dates and times as text

namespace {

// A date in the program's short date order and separator ('/', '.' and '-' accepted too).
std::optional<QDate> parseShortDate(const QString& text, const platform::TFormatSettings& fs)
{
    QString t = text.trimmed();
    for (QChar c : {QChar(u'/'), QChar(u'.'), QChar(u'-')})
        t.replace(c, fs.DateSeparator);
    const QStringList p = t.split(fs.DateSeparator, Qt::SkipEmptyParts);
    if (p.size() != 3)
        return std::nullopt;
    bool ok[3];
    const int n[3] = {p[0].toInt(&ok[0]), p[1].toInt(&ok[1]), p[2].toInt(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    int d, m, y, yLen;
    switch (TCustomFSpread8::DateOrderCode(fs.ShortDateFormat)) {
    case IDF_YYMMDD: y = n[0], m = n[1], d = n[2], yLen = int(p[0].size()); break;
    case IDF_MMDDYY: m = n[0], d = n[1], y = n[2], yLen = int(p[2].size()); break;
    default: d = n[0], m = n[1], y = n[2], yLen = int(p[2].size()); break;
    }
    if (yLen <= 2) {
        // Two-digit years fall within fifty years of today.
        const int now = QDate::currentDate().year();
        y += 2000;
        if (y > now + 50)
            y -= 100;
    }
    const QDate date(y, m, d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A time of day "h:n[:s]" with the program's separator, optionally followed by AM or PM.
std::optional<double> parseTimeOfDay(const QString& text, const platform::TFormatSettings& fs)
{
    QString t = text.trimmed().toUpper();
    int add = -1;
    if (t.endsWith(fs.TimePMString.toUpper()) || t.endsWith(fs.TimeAMString.toUpper())) {
        add = t.endsWith(fs.TimePMString.toUpper()) ? 12 : 0;
        t.chop(t.endsWith(fs.TimePMString.toUpper()) ? fs.TimePMString.size() : fs.TimeAMString.size());
    }
    const QStringList p = t.trimmed().split(fs.TimeSeparator);
    if (p.size() < 2 || p.size() > 3)
        return std::nullopt;
    bool ok1, ok2, ok3 = true;
    int h = p[0].toInt(&ok1);
    const int m = p[1].toInt(&ok2), sec = p.size() == 3 ? p[2].toInt(&ok3) : 0;
    if (!ok1 || !ok2 || !ok3)
        return std::nullopt;
    if (add >= 0) {
        if (h < 1 || h > 12)
            return std::nullopt;
        h = h % 12 + add;
    }
    const QTime time(h, m, sec);
    if (!time.isValid())
        return std::nullopt;
    return time.msecsSinceStartOfDay() / platform::MSecsPerDay;
}

} // namespace

TDateTime TCustomFSpread8::GetDate(int32_t col, int32_t row)
{
    const QString t = GetValue(col, row).trimmed();
    if (t.isEmpty())
        return 0;
    const platform::TFormatSettings& fs = platform::FormatSettings();
    // A date cell keeps its value as yyyyMMdd; other cells hold texts in the program's formats.
    const QDate stored = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    if (stored.isValid())
        return platform::EncodeDate(stored.year(), stored.month(), stored.day());
    const QString datePart = t.section(u' ', 0, 0), timePart = t.section(u' ', 1);
    if (const auto d = parseShortDate(datePart, fs)) {
        const TDateTime day = platform::EncodeDate(d->year(), d->month(), d->day());
        if (timePart.isEmpty())
            return day;
        if (const auto tm = parseTimeOfDay(timePart, fs))
            return day + *tm;
    }
    throw platform::EConvertError(QStringLiteral("'%1' is not a valid date").arg(t));
}

TDateTime TCustomFSpread8::GetTime(int32_t col, int32_t row)
{
    const QString t = GetValue(col, row).trimmed();
    if (t.isEmpty())
        return 0;
    const platform::TFormatSettings& fs = platform::FormatSettings();
    const QTime stored = QTime::fromString(t, QStringLiteral("HHmmss"));
    if (stored.isValid())
        return stored.msecsSinceStartOfDay() / platform::MSecsPerDay;
    if (const auto tm = parseTimeOfDay(t, fs))
        return *tm;
    // A date and a time.
    if (const auto d = parseShortDate(t.section(u' ', 0, 0), fs))
        if (const auto tm = parseTimeOfDay(t.section(u' ', 1), fs))
            return platform::EncodeDate(d->year(), d->month(), d->day()) + *tm;
    throw platform::EConvertError(QStringLiteral("'%1' is not a valid time").arg(t));
}

bool TCustomFSpread8::SetDate(int32_t col, int32_t row, TDateTime value)
{
    VRefreshRows(row, row, false);
    const TDateTime day = std::floor(value);
    if (Handle() && Handle()->cellType(col, row).Typ == SS_TYPE_DATE) {
        int y, m, d;
        platform::DecodeDate(day, y, m, d);
        return SetValue(col, row, QDate(y, m, d).toString(QStringLiteral("yyyyMMdd")));
    }
    return SetValue(col, row, platform::DateToStr(day));
}

bool TCustomFSpread8::SetTime(int32_t col, int32_t row, TDateTime value)
{
    VRefreshRows(row, row, false);
    if (Handle() && Handle()->cellType(col, row).Typ == SS_TYPE_TIME) {
        int h, n, sec, ms;
        platform::DecodeTime(value, h, n, sec, ms);
        return SetValue(col, row, QTime(h, n, sec).toString(QStringLiteral("HHmmss")));
    }
    // A zero date part or a zero time part is left out.
    return SetValue(col, row, std::floor(value) == 0 ? platform::TimeToStr(value) : platform::DateTimeToStr(value));
}

// ---------------------------------------------------------------- sizes and geometry

bool TCustomFSpread8::SetColWidth(int32_t col, double width) { return SSSetColWidth(Handle(), col, width); }

double TCustomFSpread8::GetColWidth(int32_t col) const
{
    double w = 0;
    return SSGetColWidth(Handle(), col, w) ? w : 0;
}

bool TCustomFSpread8::SetRowHeight(int32_t row, double height) { return SSSetRowHeight(Handle(), row, height); }

double TCustomFSpread8::GetRowHeight(int32_t row)
{
    VRefreshRows(row, row, false);
    double h = 0;
    return SSGetRowHeight(Handle(), row, h) ? h : 0;
}

bool TCustomFSpread8::SetColWidthInPixels(int32_t col, int16_t width)
{
    return SSSetColWidthInPixels(Handle(), col, width);
}

int32_t TCustomFSpread8::GetColWidthInPixels(int32_t col) const
{
    int32_t p = 0;
    return SSGetColWidthInPixels(Handle(), col, p) ? p : -1;
}

bool TCustomFSpread8::SetRowHeightInPixels(int32_t row, int16_t height)
{
    VRefreshRows(row, row, false);
    return SSSetRowHeightInPixels(Handle(), row, height);
}

int32_t TCustomFSpread8::GetRowHeightInPixels(int32_t row)
{
    VRefreshRows(row, row, false);
    int32_t p = 0;
    return SSGetRowHeightInPixels(Handle(), row, p) ? p : -1;
}

int16_t TCustomFSpread8::ColWidthToTwips(double width) const { return SSColWidthToLogUnits(Handle(), width); }
int16_t TCustomFSpread8::RowHeightToTwips(int32_t row, double height) const
{
    return SSRowHeightToLogUnits(Handle(), row, height);
}
bool TCustomFSpread8::TwipsToColWidth(int16_t twips, double& width) const
{
    return SSLogUnitsToColWidth(Handle(), twips, width);
}
bool TCustomFSpread8::TwipsToRowHeight(int32_t row, int16_t twips, double& height) const
{
    return SSLogUnitsToRowHeight(Handle(), row, twips, height);
}
bool TCustomFSpread8::GetTopLeftCell(int32_t& col, int32_t& row) const { return SSGetTopLeftCell(Handle(), col, row); }
bool TCustomFSpread8::GetBottomRightCell(int32_t& col, int32_t& row) const
{
    return SSGetBottomRightCell(Handle(), col, row);
}
bool TCustomFSpread8::GetCellFromScreenCoord(int32_t& col, int32_t& row, int32_t x, int32_t y) const
{
    return SSGetCellFromPixel(Handle(), col, row, x, y);
}

bool TCustomFSpread8::GetCellRect(int32_t col, int32_t row, QRect& rect)
{
    VRefreshRows(row, row, false);
    return SSGetCellRect(Handle(), col, row, rect);
}

bool TCustomFSpread8::GetClientArea(QRect& rect) const { return SSGetClientRect(Handle(), rect); }
bool TCustomFSpread8::GetFirstValidCell(int32_t& col, int32_t& row) const
{
    return SSGetFirstValidCell(Handle(), col, row);
}

bool TCustomFSpread8::GetLastValidCell(int32_t& col, int32_t& row) const
{
    if (!SSGetLastValidCell(Handle(), col, row)) {
        col = row = 0;
        return false;
    }
    return true;
}

bool TCustomFSpread8::GetCellSendingMsg(int32_t& col, int32_t& row) const
{
    return SSGetCellSendingMsg(Handle(), col, row);
}
bool TCustomFSpread8::GetColItemData(int32_t col, int32_t& data) const { return SSGetColUserData(Handle(), col, data); }
bool TCustomFSpread8::SetColItemData(int32_t col, int32_t value) { return SSSetColUserData(Handle(), col, value); }

int32_t TCustomFSpread8::GetRowItemData(int32_t row)
{
    VRefreshRows(row, row, false);
    int32_t d = 0;
    return SSGetRowUserData(Handle(), row, d) ? d : 0;
}

bool TCustomFSpread8::SetRowItemData(int32_t row, int32_t value)
{
    VRefreshRows(row, row, false);
    return SSSetRowUserData(Handle(), row, value);
}

intptr_t TCustomFSpread8::GetItemData() const { return SSGetUserData(Handle()); }
bool TCustomFSpread8::SetItemData(intptr_t value) { return SSSetUserData(Handle(), value); }
intptr_t TCustomFSpread8::GetCallBack() const { return SSGetCallBack(Handle()); }
bool TCustomFSpread8::SetCallBack(intptr_t callBack) { return SSSetCallBack(Handle(), callBack); }
bool TCustomFSpread8::SetCustomName(const QString& name, const QString& value)
{
    return SSSetCustomName(Handle(), name, value);
}
QString TCustomFSpread8::QueryCustomName(const QString& name) const { return SSQueryCustomName(Handle(), name); }
QString TCustomFSpread8::GetCustomName(const QString& name) const { return SSGetCustomName(Handle(), name); }

// ---------------------------------------------------------------- cell data

QString TCustomFSpread8::GetData(int32_t col, int32_t row)
{
    if (!HandleAllocated())
        return QString();
    VRefreshRows(row, row, false);
    return SSGetData(Handle(), col, row);
}

void TCustomFSpread8::SetData(int32_t col, int32_t row, const QString& value)
{
    if (HandleAllocated())
        SSSetData(Handle(), col, row, value);
}

QString TCustomFSpread8::ClipOut(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    VRefreshRows(row, row2, false);
    return SSClipOut(Handle(), col, row, col2, row2);
}

bool TCustomFSpread8::ClipIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    VRefreshRows(row, row2, false);
    try {
        return SSClipIn(Handle(), col, row, col2, row2, text);
    } catch (...) {
        return false;
    }
}

} // namespace fer

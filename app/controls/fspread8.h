#pragma once
// The program's grid control: a window over the grid library (platform/spread)
// that keeps the program's own state around it (column definitions, fonts,
// counts of record rows and columns). TFSpread8 is the class placed on forms.
//
// The library grid (Handle) exists while the control's window exists; every
// library call takes it first. Coordinates are 1-based, -1 means all rows or
// columns, header cells are addressed from -32767.
#include "controls/spread8_columns.h"
#include "controls/spread8_settings.h"
#include "controls/spread8_types.h"
#include "helpers/fer_exceptions.h"
#include "platform/spread/spread_messages.h"
#include "platform/spread/spread_print.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QStatusBar;
class QLineEdit;
class QPainter;

namespace fer {

using platform::spread::HSS;

// A refusal raised by a host while a change is processed.
class EDataChangeError : public EFerError {
public:
    using EFerError::EFerError;
};

class TCustomFSpread8;
using TClipBoardEvent =
    std::function<bool(TCustomFSpread8* sender, int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled)>;
using TRowEvent = std::function<bool(TCustomFSpread8* sender, int32_t row)>;
using TCellEvent = std::function<void(TCustomFSpread8* sender, int32_t col, int32_t row)>;

// Messages the control posts to itself.
constexpr uint32_t WM_USER = 0x400;
constexpr uint32_t WM_AVERTIR = WM_USER + 102; // 1126: show the waiting warning

class TCustomFSpread8 : public QWidget, public platform::spread::SpreadNotifySink {
    Q_OBJECT
public:
    // With a widget as owner the window (and the library grid) exists from
    // construction on; otherwise it is made when the control gets a parent.
    explicit TCustomFSpread8(QObject* owner = nullptr);
    ~TCustomFSpread8() override;

    // ---- window
    bool HandleAllocated() const { return m_view != nullptr; }
    HSS Handle() const { return m_view ? m_view->sheet() : nullptr; }
    platform::spread::SpreadView* View() const { return m_view; }
    void HandleNeeded();
    // Puts the control on a parent and creates its window when needed.
    void SetParentControl(QWidget* parent);
    void RecreateWnd();
    // The window style of the options and border (library style bits).
    uint32_t CreateParamsStyle() const;
    virtual void CreateWnd();
    virtual void DestroyWnd();
    virtual void SetSpreadDefaults();
    virtual void SetLibraryOwner(intptr_t value);
    virtual intptr_t GetLibraryOwner() const;
    // Shows a warning later, outside the running call.
    void Avertir(const QString& texte);
    // Answers the warning dialog in tests; by default a message box is shown.
    static std::function<void(const QString&)> s_warningHook;

    // ---- numbered Boolean settings (library up to 37, the control's own 38..53)
    bool GetBool(int index) const;
    void SetBool(int index, bool value);

    // ---- settings objects and published properties of the window
    THeaderDisplay* HeaderDisplay() const { return FHeaderDisplay.get(); }
    TGrid* Grid() const { return FGrid.get(); }
    TSpreadStyle* Style() const { return FSpreadStyle.get(); }
    TSheets* Sheets() const { return FSheets.get(); }
    TColumns* Columns() const { return FColumns.get(); }
    void SetColumns(const TColumns& value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle v);
    TOptionsSet Options() const { return FOptions; }
    void SetOptions(TOptionsSet v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TButtonDrawMode ButtonDrawMode() const;
    void SetButtonDrawMode(TButtonDrawMode v);
    bool FormulaSync() const { return GetBool(31); }
    void SetFormulaSync(bool v) { SetBool(31, v); }
    int16_t TwoDigitYearMax() const;
    void SetTwoDigitYearMax(int16_t v);
    int32_t ColHeaderRows() const;
    void SetColHeaderRows(int32_t v);
    int32_t ColHeadersAutoTextIndex() const;
    void SetColHeadersAutoTextIndex(int32_t v);
    int32_t RowHeaderCols() const;
    void SetRowHeaderCols(int32_t v);
    int32_t RowHeadersAutoTextIndex() const;
    void SetRowHeadersAutoTextIndex(int32_t v);
    uint8_t HeaderRowOffset() const { return FHeaderRowOffset; }
    void SetHeaderRowOffset(uint8_t v) { FHeaderRowOffset = v; }

    // ---- library Booleans behind published properties
#define FSPREAD8_BOOL(Name, Index) \
    bool Name() const { return GetBool(Index); } \
    void Set##Name(bool v) { SetBool(Index, v); }
    FSPREAD8_BOOL(Protect, 0)
    FSPREAD8_BOOL(AutoCalc, 7)
    FSPREAD8_BOOL(ReDraw, 8)
    FSPREAD8_BOOL(AllowUserFormulas, 12)
    FSPREAD8_BOOL(ScrollBarShowMax, 16)
    FSPREAD8_BOOL(ScrollBarMaxAlign, 17)
    FSPREAD8_BOOL(ProcessTab, 18)
    FSPREAD8_BOOL(ArrowsExitEditMode, 19)
    FSPREAD8_BOOL(MoveActiveOnFocus, 20)
    FSPREAD8_BOOL(RetainSelBlock, 21)
    FSPREAD8_BOOL(EditModeReplace, 22)
    FSPREAD8_BOOL(NoBorder, 23)
    FSPREAD8_BOOL(NoBeep, 24)
    FSPREAD8_BOOL(AutoClipboard, 25)
    FSPREAD8_BOOL(AllowMultiBlocks, 26)
    FSPREAD8_BOOL(VirtualMode, 28)
    FSPREAD8_BOOL(AllowDragDrop, 29)
    FSPREAD8_BOOL(AllowColMove, 35)
    FSPREAD8_BOOL(AllowRowMove, 36)
#undef FSPREAD8_BOOL
    bool EditModePermanent() const { return GetBool(13); }
    void SetEditModePermanent(bool v);
    bool AutoSize() const { return GetBool(14); }
    void SetAutoSize(bool v);

    // ---- settings with their own library calls
    TOperationMode OperationMode() const;
    void SetOperationMode(TOperationMode v);
    TUnitType UnitType() const;
    void SetUnitType(TUnitType v);
    TEditEnterAction EditEnterAction() const;
    void SetEditEnterAction(TEditEnterAction v);
    bool EditMode() const;
    void SetEditMode(bool v);
    int32_t MaxRows() const;
    void SetMaxRows(int32_t v);
    int32_t MaxCols() const;
    void SetMaxCols(int32_t v);
    TActiveCellHighlightStyle ActiveCellHighlightStyle() const;
    void SetActiveCellHighlightStyle(TActiveCellHighlightStyle v);
    TSelBlockOptSet SelectBlockOptions() const { return FSelBlockOpt; }
    void SetSelectBlockOptions(TSelBlockOptSet v);
    TUserResizeSet UserResize() const { return FUserResize; }
    void SetUserResize(TUserResizeSet v);
    TUserResizeColRow UserResizeCol(int32_t aCol) const;
    void SetUserResizeCol(int32_t aCol, TUserResizeColRow v);
    TUserResizeColRow UserResizeRow(int32_t aRow) const;
    void SetUserResizeRow(int32_t aRow, TUserResizeColRow v);
    int32_t VirtualMaxRows() const;
    void SetVirtualMaxRows(int32_t v);
    int32_t VirtualRows() const;
    void SetVirtualRows(int32_t v);
    int32_t VirtualOverlap() const;
    void SetVirtualOverlap(int32_t v);
    TVModeStyleSet VirtualScrollBuffer() const { return FVModeStyle; }
    void SetVirtualScrollBuffer(TVModeStyleSet v);
    int32_t VirtualCurRowCount() const;
    void SetVirtualCurRowCount(int32_t) {}
    int32_t VirtualCurTop() const;
    void SetVirtualCurTop(int32_t) {}
    bool VScrollSpecial() const;
    void SetVScrollSpecial(bool v);
    TVScrollSpecialTypeSet VScrollSpecialType() const { return FVScrollSpecialType; }
    void SetVScrollSpecialType(TVScrollSpecialTypeSet v);
    TScrollBarTrack SrollBarTrack() const;
    void SetSrollBarTrack(TScrollBarTrack v);

    // ---- active cell and frozen area
    bool GetCellActive(int32_t& aCol, int32_t& aRow) const;
    bool SetCellActive(int32_t aCol, int32_t aRow);
    TSS_CellCoord ActiveCell() const;
    virtual void SetActiveCell(const TSS_CellCoord& cell);
    int32_t ActiveRow() const;
    void SetActiveRow(int32_t v);
    int32_t ActiveCol() const;
    void SetActiveCol(int32_t v);
    bool GetTopLeftPrev(int32_t& lpCol, int32_t& lpRow) const;
    int32_t RowsFrozen() const;
    void SetRowsFrozen(int32_t v);
    int32_t ColsFrozen() const;
    void SetColsFrozen(int32_t v);
    void FigerLigne(bool figer);
    void FigerColonne(bool figer);

    // ---- updates, calendar texts, modification flags
    void BeginUpdate();
    void EndUpdate();
    void CancelUpdate();
    int32_t UpdateCount() const { return FUpdateCount; }
    bool NoRepaint() const { return FNoRepaint; }
    void SetCalText(const QString& shortDays, const QString& longDays, const QString& shortMonths,
                    const QString& longMonths, const QString& okText, const QString& cancelText);
    void SetCalendarNames();
    bool ModifLocale() const { return FModifLocale; }
    void SetModifLocale(bool v);
    bool ModifGlobale() const { return FModifGlobale; }
    void SetModifGlobale(bool v);

    // ---- columns (the grid side of the column model)
    void UpdateColumns();
    void UpdateColumn(int index, bool updateSize);
    void UpdateColumnHeading(int index);
    static void GetlocalFloatFormat(platform::spread::TSSFloatFormat& aFloatFormat);
    static void LocalDateFormat(platform::spread::TDateFormat& format);
    static int32_t DateOrderCode(const QString& shortDateFormat);

    // ---- cells, selection and layout
    bool GetSelectBlock(TSS_CellCoord& ul, TSS_CellCoord& lr) const;
    bool SetSelectBlock(const TSS_CellCoord& ul, const TSS_CellCoord& lr);
    TSS_SelBlock SelBlock() const;
    void SetSelBlock(const TSS_SelBlock& b) { SetSelectBlock(b.UL, b.LR); }
    bool IsBlockSelected() const;
    bool SetMultiSelBlocks(const TSS_SelBlock* list, int16_t count);
    std::vector<TSS_SelBlock> GetMultiSelBlocks(int16_t& count) const;
    bool AddMultiSelBlocks(const TSS_SelBlock& block);
    virtual bool DeSelectBlock();
    bool GetCurrSelBlockPos(int32_t& col, int32_t& row) const;
    bool IsCellSelected(int32_t col, int32_t row);
    intptr_t SelModeSendMessage(uint16_t msg, intptr_t p1, intptr_t p2, intptr_t p3);
    bool GetSel(int32_t& selStart, int32_t& selEnd) const;
    bool SetSel(int32_t selStart, int32_t selEnd);
    bool ReplaceSel(const QString& text);
    int32_t GetSelText(QString& text) const;
    intptr_t ComboBoxSendMessage(int32_t col, int32_t row, uint16_t msg, intptr_t wParam, intptr_t lParam);
    bool GetLock(int32_t col, int32_t row);
    bool SetLock(int32_t col, int32_t row, bool lock);
    bool SetLockRange(int32_t col, int32_t row, int32_t col2, int32_t row2, bool lock);
    bool LockCell(int32_t col, int32_t row) { return GetLock(col, row); }
    bool GetLockColor(TColor& background, TColor& foreground) const;
    bool SetLockColor(TColor background, TColor foreground);
    bool GetMaxTextColWidth(int32_t col, double& width) const;
    bool GetMaxTextRowHeight(int32_t row, double& height) const;
    bool GetMaxTextCellSize(int32_t col, int32_t row, double& width, double& height);
    bool ShowCell(int32_t col, int32_t row, int16_t position);
    bool ShowActiveCell(int16_t position);
    bool ShowCol(int32_t col, bool show);
    bool ShowRow(int32_t row, bool show);
    bool IsVisible(int32_t col, int32_t row, bool partial) const;
    bool SwapRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
    bool MoveRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
    bool CopyRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
    // Prints on a paged device (printer or PDF) chosen by the print dialogs.
    bool Print(const QString& jobName, const platform::spread::TSSPrintFormat& printFormat, intptr_t printProc,
               intptr_t appData, const std::function<bool(int page)>& abortProc, QPagedPaintDevice* device);
    bool SetPrintOptions(const platform::spread::TSSPrintFormat& printFormat, intptr_t printProc, intptr_t appData);
    bool GetPrintOptions(platform::spread::TSSPrintFormat& printFormat, intptr_t& printProc, intptr_t& appData) const;
    bool Recalc();
    bool ReCalcCell(int32_t col, int32_t row);
    bool IsFormulaValid(const QString& formula) const;
    bool GetIteration(int16_t& maxIterations, double& maxChange) const;
    bool SetIteration(bool iteration, int16_t maxIterations, double maxChange);
    int16_t GetRefStyle() const;
    bool SetRefStyle(int16_t refStyle);
    bool Sort(int32_t col, int32_t row, int32_t col2, int32_t row2, const platform::spread::TSS_Sort& sortInfo);
    bool SortEx(int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t sortBy,
                const platform::spread::TSS_SortKEY* sortKeys, int16_t keyCount);
    bool SetAutoSizeVisible(int32_t visibleCols, int32_t visibleRows);
    bool GetAutoSizeVisible(int32_t& visibleCols, int32_t& visibleRows) const;
    bool SetValue(int32_t col, int32_t row, const QString& text);
    QString GetValue(int32_t col, int32_t row);
    int32_t GetValueLen(int32_t col, int32_t row);
    bool SetValueRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);
    bool ClearSpread();
    bool ClearCell(int32_t col, int32_t row);
    bool ClearData(int32_t col, int32_t row);
    bool ClearRange(int32_t col, int32_t row, int32_t col2, int32_t row2);
    bool ClearDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2);
    bool FloatFormat(const TSS_CellType& cellType, QString& text, double value, bool valueFlag) const;
    bool SetFloat(int32_t col, int32_t row, double value);
    double GetFloat(int32_t col, int32_t row);
    bool SetFloatRange(int32_t col, int32_t row, int32_t col2, int32_t row2, double value);
    bool SetInteger(int32_t col, int32_t row, int32_t value);
    int32_t GetInteger(int32_t col, int32_t row);
    bool SetIntegerRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t value);
    // Raise platform::EConvertError on a text that does not convert.
    TDateTime GetDate(int32_t col, int32_t row);
    TDateTime GetTime(int32_t col, int32_t row);
    bool SetDate(int32_t col, int32_t row, TDateTime value);
    bool SetTime(int32_t col, int32_t row, TDateTime value);
    bool SetColWidth(int32_t col, double width);
    double GetColWidth(int32_t col) const;
    bool SetRowHeight(int32_t row, double height);
    double GetRowHeight(int32_t row);
    bool SetColWidthInPixels(int32_t col, int16_t width);
    int32_t GetColWidthInPixels(int32_t col) const;
    bool SetRowHeightInPixels(int32_t row, int16_t height);
    int32_t GetRowHeightInPixels(int32_t row);
    int16_t ColWidthToTwips(double width) const;
    int16_t RowHeightToTwips(int32_t row, double height) const;
    bool TwipsToColWidth(int16_t twips, double& width) const;
    bool TwipsToRowHeight(int32_t row, int16_t twips, double& height) const;
    bool GetTopLeftCell(int32_t& col, int32_t& row) const;
    bool GetBottomRightCell(int32_t& col, int32_t& row) const;
    bool GetCellFromScreenCoord(int32_t& col, int32_t& row, int32_t x, int32_t y) const;
    bool GetCellRect(int32_t col, int32_t row, QRect& rect);
    bool GetClientArea(QRect& rect) const;
    bool GetFirstValidCell(int32_t& col, int32_t& row) const;
    bool GetLastValidCell(int32_t& col, int32_t& row) const;
    bool GetCellSendingMsg(int32_t& col, int32_t& row) const;
    bool GetColItemData(int32_t col, int32_t& data) const;
    bool SetColItemData(int32_t col, int32_t value);
    int32_t GetRowItemData(int32_t row);
    bool SetRowItemData(int32_t row, int32_t value);
    intptr_t GetItemData() const;
    bool SetItemData(intptr_t value);
    intptr_t GetCallBack() const;
    bool SetCallBack(intptr_t callBack);
    bool SetCustomName(const QString& name, const QString& value);
    QString QueryCustomName(const QString& name) const;
    QString GetCustomName(const QString& name) const;

    // ---- cell data (record transfer is built on these)
    QString GetData(int32_t col, int32_t row);
    void SetData(int32_t col, int32_t row, const QString& value);
    // The block of texts of a range, tab-separated, rows ending with CR LF.
    QString ClipOut(int32_t col, int32_t row, int32_t col2, int32_t row2);
    bool ClipIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);

    // ---- program records (one record per row, one field per column definition)
    // TransferFlag: 0 = record size only, 1 = grid to record, 2 = record to grid.
    virtual uint16_t TransferItem(int32_t aCol, int32_t aRow, void* dataPtr, uint16_t transferFlag);
    virtual uint16_t Transfer(void* dataPtr, uint16_t transferFlag);
    uint16_t TransferRows(int32_t aRow, void* dataPtr, uint16_t transferFlag);
    uint16_t TransferRowsPrim(int32_t aRow, int32_t firstCol, int32_t lastCol, void* dataPtr, uint16_t transferFlag);
    uint16_t SetFieldValue(int32_t aCol, int32_t aRow, void* data);
    uint16_t GetFieldValue(int32_t aCol, int32_t aRow, void* data);
    uint16_t SetFieldValueByID(const QString& colID, int32_t aRow, void* data);
    uint16_t GetFieldValueByID(const QString& colID, int32_t aRow, void* data);
    QString GetColID(int32_t index) const;
    void SetColID(int32_t index, const QString& value);
    // Raises EDatabaseError "Champ '%s' non trouvé" for an ID no column has.
    int32_t GetColFromID(const QString& colID) const;
    QString GetDataByID(const QString& colID, int32_t aRow);
    void SetDataByID(const QString& colID, int32_t aRow, const QString& value);
    void MoveCol(int32_t colSrc, int32_t colDst);
    int32_t TrueIndexToListIndex(int32_t col, int32_t row, int32_t index);
    int32_t ListTextToTrueIndex(int32_t col, int32_t row, const QString& text);
    int32_t GetDataLen(int32_t aCol, int32_t aRow);
    int32_t GetDataFieldLen(int32_t aCol, int32_t aRow);
    bool GetDataCnt(int32_t& colCnt, int32_t& rowCnt) const;
    bool IswbTransfer(int32_t aCol, int32_t aRow);
    bool IsRowEmpty(int32_t aRow);
    bool IsColEmpty(int32_t aCol);
    // The grid column of definition k (by ID when it has one) and the definition of grid column n.
    int32_t GridColOfDef(int k) const;
    TColumn* DefOfGridCol(int32_t col) const;

    // ---- editing protocol
    virtual bool CanUndo() { return true; }
    virtual bool TestCellsOk(int32_t p1, int32_t r1);
    virtual bool VSaveData(int32_t aRow, const void* data, uint16_t len);
    virtual bool VReadData(platform::spread::TSS_VQueryData* query);
    bool GetDefaultRow(int32_t aRow, TByteSet& setB, void*& dataPtr, int32_t sizeBuf);
    bool GetDefaultRowPrim(int32_t aRow, const TByteSet& setB);
    void GetColEmpty(int32_t aRow, TByteSet& setB);
    void RowsEditOK(int32_t aRow);
    void DoSaveData();
    bool CanClose();
    bool EndFocus();
    void DoSendEdit(bool isPre, const TSS_CellCoord& coord);
    int32_t RowToSave() const { return m_ToSaveRow; }
    void SetRowToSave(int32_t v) { m_ToSaveRow = v; }
    bool InitializeSpread() const { return wb_initialize; }
    void SetInitializeSpread(bool v) { wb_initialize = v; }
    bool isNewRow() const { return FisNewRow; }
    bool ControlDataOnChange() const { return FControlDataOnChange; }
    void SetControlDataOnChange(bool v) { FControlDataOnChange = v; }
    bool inPaste() const { return FinPaste; }
    bool PasteAborte() const { return FPasteAborte; }
    void SetPasteAborte(bool v) { FPasteAborte = v; }
    bool inInsRow() const { return FinInsRow; }
    bool PasteInsertRow() const { return m_bInsPaste; }
    void SetPasteInsertRow(bool v) { m_bInsPaste = v; }
    bool bCompleteRow() const { return m_bCompleteRow; }
    // The pending record buffer (empty until the first change).
    const std::vector<uint8_t>& PendingBuffer() const { return m_DataBuf; }
    // True while the pending row's last save was refused by the host.
    bool SaveRefused() const { return FSaveRefused; }

    // ---- clipboard, undo and combo lists
    virtual bool PasteFromClipBoard();
    virtual bool CopyToClipBoard();
    virtual bool CutToClipBoard();
    virtual bool Del();
    virtual bool Paste();
    virtual bool Copy();
    virtual bool Cut();
    // The keyboard state read by the copy (Shift adds the headings); tests may replace it.
    static std::function<Qt::KeyboardModifiers()> s_keyState;
    // A cell editor is open.
    bool IsEditing() const;
    // The block that clipboard commands work on: the selection, else the active cell.
    TSS_SelBlock clipboardBlock() const;
    QString ClipValueOut(int32_t col, int32_t row, int32_t col2, int32_t row2);
    bool ClipValueIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);
    QString GetEntete(int32_t aCol0, int32_t aCol1);
    // Rows and columns of a clipboard text; false for no text.
    static bool GetCellAvailTxt(const QString* p, int32_t& aRow, int32_t& aCol);
    void SetLstMasque(int32_t aCol, int32_t aRow, const TByteSet& set);
    void SetLstMasqueByID(const QString& colID, int32_t aRow, const TByteSet& set);
    void ChangeListe(int32_t aCol, const QString& list);
    void ChangeListe(int32_t aCol, int32_t aRow, const QString& list);
    void ChangeListeByID(const QString& colID, const QString& list);
    void ChangeListeCell(int32_t aCol, int32_t aRow, const QString& list);
    void ChangeListeCellByID(const QString& colID, int32_t aRow, const QString& list);
    void GetPrimaryList(int32_t aCol, int32_t aRow, QString& list);
    void ComboCell2DropDown(int32_t aCol, int32_t aRow, bool dropDown);
    void ComboBoxClear(int32_t aCol, int32_t aRow);
    int32_t GetSelComboBox(int32_t aCol, int32_t aRow);
    void SetSelComboBox(int32_t aCol, int32_t aRow, int32_t value);

    // The grid's own window messages: 0x1000 reloads the visible virtual rows,
    // 0x1002 forces the end of an update. Answers 0.
    intptr_t GridMessage(uint32_t msg);

    // ---- notifications: tips, hot tracking, keys
    virtual void DoVTip(int32_t aRow, QString& s);
    virtual void DoHTip(int32_t aCol, QString& s);
    int32_t TextTip() const { return FTextTip; }
    void SetTextTip(int32_t value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);
    int32_t HotTrackCol() const { return FHotTrackCol; }
    void SetHotTrackCol(int32_t value);
    int32_t HotTrackRow() const { return FHotTrackRow; }
    void SetHotTrackRow(int32_t value);
    int32_t LeftCol() const { return FLeftCol; }
    int32_t TopRow() const { return FTopRow; }
    // The status text of a column (its definition's StrMsg): to the grid's
    // status bar when it has one, else to the hint handler.
    void ShowColumnHint(int32_t col) { showColumnHint(col); }
    // The status bar that shows the column texts: its message while it has no
    // panel (simple mode), else the text of panel `StatusPanel` (its QLabel
    // children in order).
    QStatusBar* StatusBar() const;
    void SetStatusBar(QStatusBar* bar);
    uint8_t StatusPanel() const { return FStatusPanel; }
    void SetStatusPanel(uint8_t panel) { FStatusPanel = panel; }
    // The grid's own handling of a typed character (clipboard characters, then OnKeyPress).
    void KeyPress(QChar& key);
    // The scroll tip text for a thumb position (empty: no tip).
    QString ScrollTipText(bool vertical, int32_t position);
    bool HasVTips() const { return FHasVTips; }
    void SetHasVTips(bool v) { FHasVTips = v; }
    bool HasHTips() const { return FHasHTips; }
    void SetHasHTips(bool v) { FHasHTips = v; }
    // Scrolling with the middle button held: lines scrolled for a distance in pixels.
    static int32_t PanStep(int32_t d);
    // The panning cursor (numbers 11 to 19) for the lines scrolled each way.
    static int PanCursor(int32_t dx, int32_t dy);
    // One step of the pan loop with the mouse at `pos` (viewport coordinates).
    void PanTo(const QPoint& pos);
    // The mark of the panning start point, while panning.
    bool PanMarkVisible() const;
    QRect PanMarkGeometry() const;

    // ---- painting
    // Raised after each repaint of the cells, with the repainted rectangle 2
    // pixels larger on each side; not while an update is running.
    std::function<void(TCustomFSpread8*, QPainter& canvas, const QRect& rect)> OnPaint;
    virtual void DoPaint(QPainter& canvas, const QRect& rect);
    // A repaint wider and taller than 90 % of the client area shows the busy cursor.
    static bool IsFullRepaint(const QRect& update, const QSize& client);
    bool GridPainting() const { return FGridPainting; }
    // Paints the client area with its decoration into `painter` (a print of the grid).
    void PrintClient(QPainter& painter);
    bool Panning() const { return FPanning; }
    void SetPanning(bool v) { FPanning = v; }
    // The scroll tip shown while the thumb is dragged (empty when hidden).
    const QString& ShownScrollTip() const { return FShownTip; }

    // ---- virtual mode paging
    void VRefreshBuffer();
    void VRefreshClient(bool bClear);
    void VSetRefreshSpread();
    void VSetRefreshRows(int32_t aRow, int32_t row2);
    bool PageLoaded(int32_t page) const { return page >= 0 && size_t(page) < m_BigSet.size() && m_BigSet[page]; }

    // ---- rows and columns
    int32_t MaxEditRows();
    void SetMaxEditRows(int32_t v) { m_MaxEditRows = v; }
    virtual int32_t GetMaxEditCols();
    bool InsRow(int32_t row, int32_t count);
    bool InsRowRange(int32_t row, int32_t row2);
    virtual bool VInsData(int32_t row);
    virtual bool VDelData(int32_t row);
    virtual bool DelRow(int32_t row);
    virtual bool DelRowPrim(int32_t row);
    bool DeleteaRow(int32_t row);
    virtual bool DelRowRange(int32_t row1, int32_t row2);
    virtual bool ClearSheet();
    virtual bool DeleteSelection();
    bool InsCol(int32_t col);
    bool InsColRange(int32_t col, int32_t col2);
    bool DelCol(int32_t col);
    bool DelColRange(int32_t col, int32_t col2);
    // Loads rows in virtual mode (nothing outside it).
    virtual void VRefreshRows(int32_t firstRow, int32_t lastRow, bool force);

    // ---- files and exchange formats
    bool LoadFromBuffer(const QByteArray& buffer);
    QByteArray SaveToBuffer(int32_t& bufferLen, bool dataOnly);
    QByteArray SaveBlockToBufferExt(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t& buffLen,
                                    bool dataOnly, bool saveColInfo, bool saveRowInfo);
    bool LoadFromFile(const QString& fileName);
    bool SaveToFile(const QString& fileName, bool dataOnly);
    bool LoadTabFile(const QString& fileName);
    bool SaveTabFile(const QString& fileName);
    bool SaveToHTML(const QString& fileName, bool appendFlag, const QString& logFile);
    bool SaveRangeToHTML(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName, bool appendFlag,
                         const QString& logFile);
    bool SaveToXML(const QString& fileName, const QString& root, const QString& collection, int32_t flags,
                   const QString& logFile);
    bool SaveRangeToXML(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& fileName,
                        const QString& root, const QString& collection, int32_t flags, const QString& logFile);
    bool SaveToXMLBuffer(const QString& root, const QString& collection, QByteArray& buffer, int32_t flags,
                         const QString& logFile);
    bool SaveRangeToXMLBuffer(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& root,
                              const QString& collection, QByteArray& buffer, int32_t flags, const QString& logFile);
    static bool IsExcelFile(const QString& fileName);
    // The sheet names of a workbook (null when it is not one or cannot be read).
    std::unique_ptr<QStringList> GetExcelSheetList(const QString& fileName, int16_t& workbookHandle,
                                                   const QString& logFile);
    // The names in a library sheet-list block: at most count names, stopping at the double null.
    static std::unique_ptr<QStringList> SheetNamesFromBlock(const QByteArray& block, int16_t count);
    bool LoadExcelSheet(int16_t workbookHandle, int16_t sheetIndex, const QString& sheetName);
    bool SaveToExcel(const QString& fileName, const QString& sheetName, const QString& logFile);
    static int16_t IsExcel2007File(const QString& fileName);
    bool SaveExcel2007File(const QString& fileName, const QString& password, int16_t flags, const QString& logFile);
    bool OpenExcel2007File(const QString& fileName, const QString& password, int16_t sheet, int16_t excelSheet,
                           const QString& logFile);
    bool LoadTextFile(const QString& fileName, const QString& cellDelim, const QString& colDelim,
                      const QString& rowDelim, int32_t flags, const QString& logFile);
    bool SaveToTextFile(int32_t flags, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                        const QString& rowDelim, const QString& logFile);
    bool SaveToTextFileU(int32_t flags, const QString& fileName, const QString& cellDelim, const QString& colDelim,
                         const QString& rowDelim, const QString& logFile);
    bool SaveRangeToTextFile(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t flags,
                             const QString& fileName, const QString& cellDelim, const QString& colDelim,
                             const QString& rowDelim, const QString& logFile);
    bool SaveRangeToTextFileU(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t flags,
                              const QString& fileName, const QString& cellDelim, const QString& colDelim,
                              const QString& rowDelim, const QString& logFile);

    // ---- cell types and attributes
    TSS_CellType* SetTypeEdit(TSS_CellType& ct, int32_t style, int32_t len, int16_t chrSet, int16_t chrCase);
    TSS_CellType* SetTypeDate(TSS_CellType& ct, int32_t style, const platform::spread::TDateFormat* format,
                              const platform::spread::TDateDMY* min, const platform::spread::TDateDMY* max);
    TSS_CellType* SetTypeTime(TSS_CellType& ct, int32_t style, const platform::spread::TTimeFormat* format,
                              const platform::spread::TTimeHMS* min, const platform::spread::TTimeHMS* max);
    TSS_CellType* SetTypeFloat(TSS_CellType& ct, int32_t style, int16_t left, int16_t right, double min, double max);
    TSS_CellType* SetTypeFloatExt(TSS_CellType& ct, int32_t style, int16_t left, int16_t right, double min, double max,
                                  const platform::spread::TSSFloatFormat* format);
    TSS_CellType* SetTypeInteger(TSS_CellType& ct, int32_t min, int32_t max);
    TSS_CellType* SetTypeIntegerEx(TSS_CellType& ct, int32_t style, int32_t min, int32_t max, bool spinWrap,
                                   int32_t spinInc);
    TSS_CellType* SetTypeNumber(TSS_CellType& ct, int32_t style, int16_t right, double min, double max,
                                bool showSeparator);
    TSS_CellType* SetTypeNumberEx(TSS_CellType& ct, int32_t style, int16_t right, double min, double max,
                                  bool showSeparator, const QString& decimal, const QString& separator,
                                  int16_t leadingZero, int16_t negStyle, bool spin, bool spinWrap, double spinInc);
    TSS_CellType* SetTypePictureHandle(TSS_CellType& ct, int32_t style, intptr_t pict, intptr_t pal, bool deleteHandle);
    TSS_CellType* SetTypeButton(TSS_CellType& ct, int32_t style, const QString& text, const QString& picture,
                                int16_t pictureType, const QString& pictureDown, int16_t pictureDownType,
                                int16_t buttonType, int16_t shadowSize, const platform::spread::TSuperBtnColor& colors);
    TSS_CellType* SetTypeCheckBox(TSS_CellType& ct, int32_t style, const QString& text);
    TSS_CellType* SetTypeCheckBoxPrim(TSS_CellType& ct, int32_t style, const QString& text, const intptr_t pictures[6],
                                      const int16_t pictureTypes[6]);
    TSS_CellType* SetTypeOwnerDraw(TSS_CellType& ct, int32_t style);
    TSS_CellType* SetTypePic(TSS_CellType& ct, int32_t style, const QString& mask);
    TSS_CellType* SetTypePicture(TSS_CellType& ct, int32_t style, const QString& pictName);
    TSS_CellType* SetTypeStaticText(TSS_CellType& ct, int32_t style);
    TSS_CellType* SetTypeComboBox(TSS_CellType& ct, int32_t style, const QString& items);
    TSS_CellType* SetTypeComboBoxEx(TSS_CellType& ct, int32_t style, const QString& items, int16_t maxRows,
                                    int16_t maxEditLen, int16_t comboWidth, intptr_t hWndDropDown);
    TSS_CellType GetCellType(int32_t col, int32_t row);
    bool GetCellTypeOk(int32_t col, int32_t row, TSS_CellType& ct);
    void SetCellType(int32_t col, int32_t row, const TSS_CellType& value);
    bool SetCellTypeRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType& ct);
    bool GetCellColor(int32_t col, int32_t row, TColor& background, TColor& foreground) const;
    bool SetCellColor(int32_t col, int32_t row, TColor background, TColor foreground);
    bool SetCellColorRange(int32_t col, int32_t row, int32_t col2, int32_t row2, TColor background, TColor foreground);
    bool GetGrayAreaColor(TColor& background, TColor& foreground) const;
    bool SetGrayAreaColor(TColor background, TColor foreground);
    bool GetOddEvenRowColor(TColor& backOdd, TColor& foreOdd, TColor& backEven, TColor& foreEven) const;
    bool SetOddEvenRowColor(TColor backOdd, TColor foreOdd, TColor backEven, TColor foreEven);
    bool GetSelColor(TColor& back, TColor& fore) const;
    bool SetSelColor(TColor back, TColor fore);
    TColor SelBkColor() const;
    void SetSelBkColor(TColor v);
    TColor SelFrColor() const;
    void SetSelFrColor(TColor v);
    TColor CellNoteIndicatorColor() const;
    void SetCellNoteIndicatorColor(TColor v);
    bool GetCellBorder(int32_t col, int32_t row, int32_t& borderType, int32_t& borderStyle, TColor& color) const;
    bool SetCellBorder(int32_t col, int32_t row, int32_t borderType, int32_t borderStyle, TColor color);
    bool SetCellBorderRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t borderType,
                            int32_t borderStyle, TColor color);
    bool GetBorderEx(int32_t col, int32_t row, int32_t styles[4], TColor colors[4]) const;
    QFont GetFont(int32_t col, int32_t row);
    bool SetFontSpread(int32_t col, int32_t row, const QFont& font, bool deleteFont);
    bool SetFontRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& font, bool deleteFont);
    const QFont& FontCells() const { return FFontCells; }
    void SetFontCells(const QFont& f);
    // The rows' default height made to show one line of the cell font (taller
    // or shorter with it); rows given a height of their own keep it.
    void FitRowsToCellFont();
    const QFont& FontHeaders() const { return FFontHeaders; }
    void SetFontHeaders(const QFont& f);
    bool GetColPageBreak(int32_t col) const;
    bool SetColPageBreak(int32_t col, bool value);
    bool GetRowPageBreak(int32_t row);
    bool SetRowPageBreak(int32_t row, bool value);
    bool IsRowHidden(int32_t row) const;
    bool IsColHidden(int32_t col) const;
    intptr_t GetCursor(int16_t type) const;
    bool SetCursor(int16_t type, intptr_t cursor);
    bool SetDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& data);
    bool GetDefFloatFormat(platform::spread::TSSFloatFormat& format) const;
    bool SetDefFloatFormat(const platform::spread::TSSFloatFormat& format);
    bool BuildDependencies();
    bool AddCustomFunction(const QString& name, int16_t paramCnt, intptr_t proc);
    bool AddCustomFunctionExt(const QString& name, int16_t minParams, int16_t maxParams, intptr_t proc, int32_t flags);
    bool SetFormula(int32_t col, int32_t row, const QString& formula, bool buildDependencies);
    bool SetFormulaRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& formula,
                         bool buildDependencies);
    int16_t GetFormula(int32_t col, int32_t row, QString& formula);
    int16_t GetFormulaLen(int32_t col, int32_t row);
    void SetTitle(int32_t colNo, const QString& title);
    int32_t GetButtonText(int32_t col, int32_t row, QString& text);
    bool SetButtonText(int32_t col, int32_t row, const QString& text);
    bool IsFetchCellNote() const;
    int32_t GetLengthCellNote(int32_t col, int32_t row) const;
    QString GetCellNote(int32_t col, int32_t row) const;
    bool SetCellNote(int32_t col, int32_t row, const QString& note);
    bool SetCellNoteRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& note);
    int16_t GetCellNoteIndicator() const;
    bool SetCellNoteIndicator(int16_t value);
    int32_t GetPrintPageCount() const;
    bool GetActionKey(int16_t action, bool& shift, bool& ctrl, int16_t& key) const;
    bool SetActionKey(int16_t action, bool shift, bool ctrl, int16_t key);
    bool OpenExcelFile(const QString& fileName, const QString& sheetName, const QString& logName);
    bool GetTextTip(int16_t& status, int32_t& delay, QFont* font, TColor& back, TColor& fore) const;
    bool TextTipSet(int16_t status, int32_t delay, const QFont* font, TColor back, TColor fore);

    // ---- sizing
    void AutoCalcMaxSize();
    // The column widths stretched to a client width: each column gets an equal
    // share of the room left, then one pixel at a time from the first column.
    static std::vector<int32_t> StretchWidths(int32_t clientWidth, int32_t rowHeaderWidth, std::vector<int32_t> widths);
    int32_t GetWidthFromDataF(int32_t colDeb, int32_t colFin, int32_t minWidth, bool withHeader);
    void SetWidthFromDataF(int32_t colDeb, int32_t colFin, int32_t minWidth, bool withHeader);
    void SetWidthFromData(int32_t colDeb, int32_t colFin, int32_t minWidth);
    void AdjustColWidth(int32_t aCol);
    void AdjustColWidthRange(int32_t col1, int32_t col2, bool forceAdjustWidth);
    void AdjustRowHeight(int32_t aRow);
    void AdjustRowHeightRange(int32_t row1, int32_t row2);
    // Pixel width of a text in a font (for the width fitting).
    virtual int32_t TextWidthPixels(const QString& text, const QFont& font) const;

    // ---- notifications from the library
    intptr_t spreadNotify(platform::spread::SpreadMessage message, intptr_t lParam) override;
    void spreadCommand(platform::spread::SpreadCommand code) override;
    // Sends a notification to the control itself, as the library would.
    intptr_t SendNotify(platform::spread::SpreadMessage message, const void* packet);
    // The column definitions kept while the window does not exist (written at
    // each column change then, read back by CreateWnd); empty when none.
    const QByteArray& ColStream() const { return FColStream; }
    // Called by the column collection after a change.
    void ColumnsChanged();
    // Refusal text left by the change processing of a host.
    void SetDataChangeCanceled(const QString& text) { FDataChangeCanceled = text; }

    // ---- events (the ones the operations above raise)
    TClipBoardEvent OnCut, OnCopy, OnPaste, OnDel;
    TRowEvent OnVInsData, OnVDelData;
    std::function<int32_t(TCustomFSpread8*)> OnGetMaxEditRows;
    std::function<int32_t(TCustomFSpread8*, int32_t maxEditCols)> OnGetMaxEditCols;
    TCellEvent OnClick, OnDblClick, OnChange;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int kind)> OnEditError;
    std::function<void(TCustomFSpread8*, int32_t col1, int32_t col2)> OnColWidthChange;
    std::function<void(TCustomFSpread8*, int32_t row1, int32_t row2)> OnRowHeightChange;
    std::function<void(TCustomFSpread8*, int32_t clickType, int32_t col, int32_t row, int32_t x, int32_t y)>
        OnRightClick;
    std::function<void(TCustomFSpread8*, const QString& status)> OnHintChange;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int32_t col2, int32_t row2)> OnBlockSelected;
    std::function<void(TCustomFSpread8*)> OnBlockDeselected;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int buttonDown)> OnButtonClicked;
    // The sheet tab strip: a sheet is being shown / was shown, the tabs are
    // being scrolled / were scrolled (old and new sheet numbers).
    TSheetChangeEvent OnSheetChanging, OnSheetChanged, OnTabScrolling, OnTabScrolled;

    // ---- events of the editing protocol and of the library's notifications
    std::function<void(TCustomFSpread8*, int32_t row, TByteSet& setB, void*& dataPtr, int32_t bufSize, bool& changed)>
        OnDefaultRow;
    std::function<bool(TCustomFSpread8*, platform::spread::TSS_VQueryData* query)> OnVReadData;
    std::function<bool(TCustomFSpread8*, int32_t row, const void* data, uint16_t len)> OnVSaveData;
    std::function<bool(TCustomFSpread8*, int32_t currentRow, int32_t nbRows)> OnTestCellsOK;
    TCellEvent OnEnterCell, OnExitCell;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool& cancel)>
        OnLeaveCell;
    std::function<void(TCustomFSpread8*, int32_t row, bool rowWasLast, bool rowChanged, bool allCellsHaveData,
                       int32_t newRow, bool newRowIsLast, bool& cancel)>
        OnLeaveRow;
    std::function<void(TCustomFSpread8*, int32_t row, bool rowIsLast)> OnEnterRow;
    std::function<void(TCustomFSpread8*, int32_t row, int32_t rowsNeeded, int32_t& rowsLoaded, int16_t direction,
                       bool& atTop, bool& atBottom)>
        OnQueryData;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int mode, bool changeMade)> OnEditMode;
    std::function<bool(TCustomFSpread8*, int32_t col, int32_t row, QString& value)> OnPasteValue;
    std::function<bool(TCustomFSpread8*, int32_t col, const QString& sel, int32_t& index)> OnComboGetTrueIndex;
    std::function<bool(TCustomFSpread8*, int32_t col, int32_t& index)> OnComboSetTrueIndex;
    std::function<bool(TCustomFSpread8*, int32_t locate, QString&caption)> OnVScrollTip, OnHScrollTip;
    std::function<void(TCustomFSpread8*, int32_t oldLeft, int32_t oldTop, int32_t newLeft, int32_t newTop)>
        OnTopLeftChange;
    std::function<void(TCustomFSpread8*, QChar& key)> OnKeyPress;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect, int32_t style,
                       const QString& data)>
        OnDrawItem;
    std::function<void(TCustomFSpread8*, platform::spread::SS_DragDropPacket& p)> OnDragDropBlock;
    std::function<void(TCustomFSpread8*, int32_t row, int32_t rowsBeingCleared)> OnVirtualClearData;
    TCellEvent OnComboSelChange, OnComboDropDown;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int16_t selChange)> OnComboCloseUp;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int16_t& multiLine, int16_t& tipWidth,
                       QString& tipText, bool& showTip)>
        OnTextTipFetch;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row)> OnEditChange;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t& state, int32_t& defaultAction)> OnBeforeUserSort;
    std::function<void(TCustomFSpread8*, int32_t col)> OnAfterUserSort;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int16_t userAction, int16_t cursorPos,
                       int32_t& cancel)>
        OnBeforeEditMode;
    std::function<void(TCustomFSpread8*, bool isVertical, int32_t index, QString& text, int16_t& width)>
        OnBeforeScrollTip;
    std::function<void(TCustomFSpread8*, int32_t first, int32_t last, int32_t dest, int32_t&cancel)> OnBeforeColMove,
        OnBeforeRowMove;
    std::function<void(TCustomFSpread8*, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t curCol,
                       int32_t curRow)>
        OnSelChange;
    TCellEvent OnUserFormulaEntered;
    std::function<void(TCustomFSpread8*, bool next)> OnAdvance;

    // ---- the control's state (fields of the other parts of the control)
    int32_t m_MaxEditCols = 0;
    int32_t m_MaxEditRows = 0;
    int32_t m_ToSaveRow = 0;
    bool wb_initialize = false;
    uint64_t m_SetSSB = 0; // bits 38..53
    bool FinInsRow = false;
    bool FHotTrack = false;
    int32_t FHotTrackCol = -1, FHotTrackRow = -1;
    bool m_RowModif = false;
    int32_t FTextTip = 0;
    bool FHasVTips = false, FHasHTips = false;
    TColor clDefaultBackGround = clWindow, clDefaultForeground = clWindowText;
    TSS_CellCoord ULSel{0, 0}, LRSel{0, 0}; // selection corners kept by the notifications
    // Editing protocol.
    uint16_t m_LenDataBuf = 0;
    std::vector<uint8_t> m_DataBuf; // the pending record; allocated once, kept for the grid's life
    bool m_bReadVB = false;         // a virtual page read is running
    bool wb_InPostEdit = false, wb_InPreEdit = false;
    bool m_bInsPaste = false, FinPaste = false, FPasteAborte = false, m_bCompleteRow = false;
    bool FisNewRow = false;
    bool FControlDataOnChange = false;
    int32_t LastRowEdited = 0;
    std::vector<bool> m_BigSet; // one bit per virtual page: page read
    bool FInTransferItem = false;
    bool FSaveRefused = false; // the host refused to store the pending row: it stays pending
    bool LocalAutoclipbord = false;
    int32_t FLeftCol = 0, FTopRow = 0;
    int32_t PagesRead = 0; // count of virtual pages read (for measurements)

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    platform::spread::SpreadView* m_view = nullptr;
    std::unique_ptr<THeaderDisplay> FHeaderDisplay;
    std::unique_ptr<TColumns> FColumns;
    std::unique_ptr<TGrid> FGrid;
    std::unique_ptr<TSpreadStyle> FSpreadStyle;
    std::unique_ptr<TSheets> FSheets;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    TOptionsSet FOptions = 0;
    QPointer<QStatusBar> FStatusBar;
    uint8_t FStatusPanel = 0;
    TSelBlockOptSet FSelBlockOpt = SELBLOCKCOLS | SELBLOCKROWS | SELBLOCKBLOCKS | SELBLOCKALL;
    TUserResizeSet FUserResize = USERRESIZECOL | USERRESIZEROW;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TVModeStyleSet FVModeStyle = 0;
    TVScrollSpecialTypeSet FVScrollSpecialType = 0;
    int16_t FTwoDigitYearMax = 60;
    int32_t FUpdateCount = 0;
    bool FNoRepaint = false;
    bool FModifLocale = false, FModifGlobale = false;
    uint8_t FHeaderRowOffset = 0;
    QFont FFontCells, FFontHeaders;
    bool FReading = false;
    QString FDataChangeCanceled;
    QString FAvertissement;
    // The settings and contents carried over while the window is re-created.
    struct SavedWindow {
        platform::spread::GridSettings settings;
        std::vector<platform::spread::SheetData> sheets;
        int activeSheet = 1;
        QByteArray columns;
    };
    std::optional<SavedWindow> FMemStream;
    QByteArray FColStream;

    // One record field to and from a cell (see the field table of the record transfer).
    // A float field's value, with the decimals its text is given.
    struct FieldNumber {
        double value = 0;
        int decimals = -1; // -1: the field is shown by its text
    };
    // With number, a float field gives its value there instead of a text.
    bool FieldToText(TColumn& def, const TSS_CellType& ct, int32_t col, int32_t row, uint8_t* p, QString& text,
                     FieldNumber* number = nullptr);
    void TextToField(TColumn& def, const TSS_CellType& ct, int32_t col, int32_t row, uint8_t* p);
    // kind: the cell's library type, taken before FieldToText (which may give
    // the cell a type of its own, replacing the one it was read from).
    void setFieldText(uint8_t kind, int32_t col, int32_t row, const QString& text, const FieldNumber& number);
    void keepPendingCopy(int32_t aRow, const uint8_t* p, uint32_t size);
    // Raises the change error stored by the change processing, if any (and empties it).
    void raiseDataChangeError();
    // The change, leave-cell and leave-row processing of the library's notifications.
    void processDataChange(int32_t col, int32_t row);
    intptr_t processLeaveCell(platform::spread::SS_LeaveCellPacket& p);
    void processLeaveRow(platform::spread::SS_LeaveRowPacket& p);
    void showColumnHint(int32_t col);
    void setComboItems(int32_t col, int32_t row, const QStringList& items);
    intptr_t dispatchNotify(platform::spread::SpreadMessage message, intptr_t lParam);
    bool FPanning = false;
    QString FShownTip;
    QPoint FPanStart;
    std::unique_ptr<QTimer> FPanTimer;
    QPointer<QWidget> FPanMark, FPaintLayer;
    bool FGridPainting = false;
    bool FPaintBusy = false;
    void createPaintLayers();
    void beginGridPaint(const QRect& update);
    void paintOver(QPainter& painter, const QRect& rect);
    void endGridPaint();
    void stopPan();
    intptr_t drawItem(const platform::spread::SS_DrawItemPacket* p);
    // A character typed in the cell editor; true when taken here.
    bool typedInEditor(QLineEdit& line, const QKeyEvent& e);
    void connectScrollTips();
    void showScrollTip(bool vertical, int value);
    void panTick();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FSendingNotify = false; // the notification being processed was sent by the program
    QString FTipText;            // the text handed back to the library by the last text-tip request
    void applyWindowStyle();
    void afterRowDeleted();
    void showWarning();
    // The colour with -1 replaced by the grid's defaults and 0x8000FFFF by -1.
    TColor cellColor(TColor c, bool background) const;
};

// The class placed on forms: the same control.
class TFSpread8 : public TCustomFSpread8 {
    Q_OBJECT
public:
    using TCustomFSpread8::TCustomFSpread8;
};

} // namespace fer

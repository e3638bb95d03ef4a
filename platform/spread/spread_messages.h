#pragma once
// Notifications of the grid library to the control that owns a grid. A sent
// notification is a direct call of the sink; a posted one is queued and
// delivered from the event loop (see SpreadSheet::postNotify).
#include <cstddef>
#include <cstdint>

namespace platform::spread {

enum class SpreadMessage : uint32_t {
    DblClk = 0x501,
    EditModeOn = 0x502,
    EditModeOff = 0x503,
    EditError = 0x504,
    RowRestricted = 0x505,
    ColRestricted = 0x506,
    DataRestricted = 0x507,
    DataChange = 0x508,
    LeaveCell = 0x509,
    Click = 0x50A,
    KeyDown = 0x50B,
    LeaveRow = 0x50C,
    RightClick = 0x50D,
    EnterRow = 0x50E,
    ColWidthChange = 0x50F,
    RowHeightChange = 0x510,
    DrawItem = 0x511,
    VQueryData = 0x512,
    DragDropBlock = 0x513,
    VClearData = 0x514,
    KeyPress = 0x516,
    ComboSelChange = 0x517,
    ComboDropDown = 0x518,
    ComboCloseUp = 0x519,
    TextTipFetch = 0x520,
    EditChange = 0x521,
    BeforeUserSort = 0x522,
    AfterUserSort = 0x523,
    SheetChanging = 0x524,
    SheetChanged = 0x525,
    TabScrolling = 0x526,
    TabScrolled = 0x527,
    BeforeEditMode = 0x528,
    BeforeScrollTip = 0x529,
    BeforeColMove = 0x530,
    BeforeRowMove = 0x531,
};

// Packets (the LParam of a notification points to one).
struct SS_CellPacket {
    int32_t Col = 0;
    int32_t Row = 0;
};

struct SS_EditModeOffPacket {
    int32_t Col = 0;
    int32_t Row = 0;
    int32_t ChangeMade = 0;
};

struct SS_LeaveCellPacket {
    int32_t Col = 0;
    int32_t Row = 0;
    int32_t NewCol = 0;
    int32_t NewRow = 0;
    int32_t Cancel = 0;
};

struct SS_LeaveRowPacket {
    int32_t Row = 0;
    int32_t NewRow = 0;
    int32_t InEditMode = 0;
    int32_t RowChanged = 0;
    int32_t NewRowIsLast = 0;
    int32_t AllCellsHaveData = 0;
    int32_t RowWasLast = 0;
    int32_t Cancel = 0;
};
static_assert(sizeof(SS_LeaveRowPacket) == 32);

struct SS_RightClickPacket {
    int32_t Col = 0;
    int32_t Row = 0;
    int16_t MouseX = 0;
    int16_t MouseY = 0;
    int32_t ClickType = 0;
};
static_assert(sizeof(SS_RightClickPacket) == 16);

struct SS_EnterRowPacket {
    int32_t Row = 0;
    int32_t RowIsLast = 0;
};

struct SS_RangePacket {
    int32_t First = 0;
    int32_t Last = 0;
};

struct SS_ComboCloseUpPacket {
    int32_t Col = 0;
    int32_t Row = 0;
    int16_t SelChange = 0;
};

#pragma pack(push, 1)
struct [[gnu::packed]] SS_VQueryDataPacket {
    int32_t Row = 0;
    int32_t RowsNeeded = 0;
    int32_t RowsLoaded = 0;
    int16_t Direction = 0; // 1 up, 2 down
    int32_t AtTop = 0;
    int32_t AtBottom = 0;
};
#pragma pack(pop)
static_assert(sizeof(SS_VQueryDataPacket) == 22);
using TSS_VQueryData = SS_VQueryDataPacket;

// The text-tip packet: the proposed tip text from byte 24, a longer text returned at byte 2074.
#pragma pack(push, 1)
struct [[gnu::packed]] SS_TextTipPacket {
    int32_t ShowTip = 0;
    int16_t MultiLine = 0;
    uint8_t Reserved1[8] = {};
    int16_t TipWidth = 0;
    int32_t Col = 0;
    int32_t Row = 0;
    char16_t TipText[1025] = {};
    intptr_t hText = 0;
};
#pragma pack(pop)
static_assert(offsetof(SS_TextTipPacket, Col) == 16 && offsetof(SS_TextTipPacket, TipText) == 24);
static_assert(offsetof(SS_TextTipPacket, hText) == 2074);

// An owner-drawn cell to paint: DC is the painter, Rect left, top, right and
// bottom (right and bottom excluded), Data the cell's text. The handles are
// pointer-sized here, so Rect and the fields after it lie 4 bytes later than
// in a 32-bit layout.
#pragma pack(push, 1)
struct [[gnu::packed]] SS_DrawItemPacket {
    uint16_t CtlType = 0;
    int32_t Col = 0;
    int32_t Row = 0;
    int32_t ItemState = 0;
    intptr_t DC = 0;
    int32_t Rect[4] = {};
    int32_t Style = 0;
    const char16_t* Data = nullptr;
};
#pragma pack(pop)
static_assert(offsetof(SS_DrawItemPacket, Col) == 2 && offsetof(SS_DrawItemPacket, Row) == 6);
static_assert(offsetof(SS_DrawItemPacket, DC) == 14);

struct SS_ScrollTipPacket {
    int32_t fIsVertical = 0;
    int32_t Index = 0;
    char16_t szText[1025] = {};
    int16_t nWidth = 0;
};
static_assert(offsetof(SS_ScrollTipPacket, nWidth) == 2058);

struct SS_BeforeEditModePacket {
    int32_t Col = 0;
    int32_t Row = 0;
    int16_t wUserAction = 0;
    int16_t wCursorPos = 0;
    int32_t fCancel = 0;
};

struct SS_MovePacket {
    int32_t First = 0;
    int32_t Last = 0;
    int32_t Dest = 0;
    int32_t fCancel = 0;
};

struct SS_DragDropPacket {
    int32_t Col, Row, Col2, Row2, NewCol, NewRow, NewCol2, NewRow2, Overwrite, Action, DataOnly, Cancel;
};

struct SS_UserSortPacket {
    int32_t lCol = 0;
    int32_t lState = 0;
    int32_t lDefaultAction = 0;
};

// Notification codes of the grid's command channel (the library's WM_COMMAND codes).
enum class SpreadCommand : uint16_t {
    SetFocus = 51,
    KillFocus = 52,
    InvalidData = 53,
    BlockSelected = 54,
    BlockChanged = 55,
    UserFormulaEntered = 56,
    AdvanceNext = 57,
    AdvancePrev = 58,
    ButtonDown = 59,
    ButtonUp = 60,
    TopRowChange = 61,
    LeftColChange = 62,
    TopLeftChange = 63,
    BlockDeselected = 64,
};

// Receives the notifications of one grid. lParam points to the packet, or is
// the value itself for the notifications that carry a single number.
class SpreadNotifySink {
public:
    virtual ~SpreadNotifySink() = default;
    virtual intptr_t spreadNotify(SpreadMessage message, intptr_t lParam) = 0;
    // The command channel; nothing by default.
    virtual void spreadCommand(SpreadCommand code) { (void)code; }
};

} // namespace platform::spread

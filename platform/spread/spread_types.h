#pragma once
// Records and constants of the grid library's interface: cell coordinates,
// blocks, cell types with their settings, date, time and number formats.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform::spread {

// Colours as the library takes them: 0x00BBGGRR, or -1 for "none/default".
using SSColor = int32_t;
constexpr SSColor kNoColor = -1;

// Header rows and columns are addressed from this number upwards.
constexpr int32_t SS_HEADER = -32767;
// -1 as a column or row means every column or every row.
constexpr int32_t SS_ALLCOLS = -1;
constexpr int32_t SS_ALLROWS = -1;

struct TSS_CellCoord {
    int32_t Col = 0;
    int32_t Row = 0;
    friend bool operator==(const TSS_CellCoord&, const TSS_CellCoord&) = default;
};

struct TSS_SelBlock {
    TSS_CellCoord UL;
    TSS_CellCoord LR;
    friend bool operator==(const TSS_SelBlock&, const TSS_SelBlock&) = default;
};

// Cell kinds as the library reports them in TSS_CellType::Typ.
enum : uint8_t {
    SS_TYPE_NONE = 0,
    SS_TYPE_DATE = 1,
    SS_TYPE_EDIT = 2,
    SS_TYPE_PIC = 3,
    SS_TYPE_FLOAT = 4,
    SS_TYPE_INTEGER = 5,
    SS_TYPE_STATICTEXT = 6,
    SS_TYPE_TIME = 7,
    SS_TYPE_BUTTON = 8,
    SS_TYPE_PICTURE = 9,
    SS_TYPE_CUSTOM = 10,
    SS_TYPE_COMBOBOX = 11,
    SS_TYPE_CHECKBOX = 12,
    SS_TYPE_OWNERDRAW = 13,
};

// Style bits shared by the kinds.
enum : int32_t {
    SS_ALIGN_TOP = 0x10000,
    SS_ALIGN_VCENTER = 0x20000,
    SS_ALIGN_BOTTOM = 0x40000,
    SS_ALIGN_LEFT = 0x100000,
    SS_ALIGN_CENTER = 0x200000,
    SS_ALIGN_RIGHT = 0x400000,
    // Edit kinds.
    ES_MULTILINE = 0x4,
    ES_AUTOHSCROLL = 0x80,
    ES_READONLY = 0x800,
    ES_WANTRETURN = 0x1000,
    // Float kinds.
    FS_MONEY = 0x1000,
    FS_SEPARATOR = 0x2000,
    // Integer kinds.
    IS_SPIN = 0x1000,
    // Combo boxes: the edit part accepts any text.
    SS_CB_DROPDOWN = 0x2,
    // Check boxes.
    SS_CB_3STATE = 0x5,
    SS_CB_TEXTLEFT = 0x20,
    SS_CB_CENTER = 0x300,
};

// Number signs of float cells (UTF-16 characters, 0 = locale default).
struct TSSFloatFormat {
    char16_t cCurrencySign = 0;
    char16_t cDecimalSign = 0;
    char16_t cSeparator = 0;
};

// Date order codes of TDateFormat::nFormat.
enum : int32_t {
    IDF_DDMONYY = 100,
    IDF_DDMMYY = 101,
    IDF_MMDDYY = 102,
    IDF_YYMMDD = 103,
};

#pragma pack(push, 1)
struct [[gnu::packed]] TDateFormat {
    int32_t bCentury = 1;
    char16_t cSeparator = u'/';
    int32_t nFormat = IDF_DDMMYY;
    int32_t bSpin = 0;
};
static_assert(sizeof(TDateFormat) == 14);

struct [[gnu::packed]] TTimeFormat {
    int32_t b24Hour = 1;
    int32_t bSeconds = 0;
    char16_t cSeparator = u':';
    int32_t bSpin = 0;
};
static_assert(sizeof(TTimeFormat) == 14);
#pragma pack(pop)

struct TDateDMY {
    int32_t nDay = 0;
    int32_t nMonth = 0;
    int32_t nYear = 0;
};

struct TTimeHMS {
    int32_t nHour = 0;
    int32_t nMinute = 0;
    int32_t nSecond = 0;
};

struct TSuperBtnColor {
    SSColor Color = 0xC0C0C0;
    SSColor ColorBorder = 0;
    SSColor ColorShadow = 0x808080;
    SSColor ColorHighlight = 0xFFFFFF;
    SSColor ColorText = 0;
};

// A cell type. The library's record overlays the settings of each kind; here
// each kind has its own group, and the texts (items, masks) are held by value.
struct TSS_CellType {
    uint8_t Typ = SS_TYPE_NONE;
    uint16_t ControlID = 0;
    int32_t Style = 0;

    struct {
        int32_t Len = 0;     // maximum length, 0 = no limit
        int16_t ChrSet = 0;  // 0 any, 1 alpha, 2 alphanumeric, 3 numeric
        int16_t ChrCase = 1; // 0 lower, 1 as typed, 2 upper
    } Edit;
    struct {
        int32_t Min = 0;
        int32_t Max = 0;
        int32_t fSpinWrap = 0;
        int32_t fSpinInc = 1;
    } Integer;
    struct {
        int16_t Left = 0;  // digits before the decimal sign
        int16_t Right = 0; // decimals
        double Min = 0;
        double Max = 0;
        int32_t fSetFormat = 0;
        TSSFloatFormat Format;
        // The unit the number is shown with in a workbook written from the
        // sheet (its cell's number format: 2.19 shown "2,19 kA"); the grid
        // itself does not show it.
        QString Unit;
    } Float;
    struct {
        TDateFormat Format;
        TDateDMY Min{1, 1, 1000};
        TDateDMY Max{31, 12, 9999};
    } Date;
    struct {
        TTimeFormat Format;
        bool HasMin = false;
        bool HasMax = false;
        TTimeHMS Min;
        TTimeHMS Max;
    } Time;
    struct {
        QStringList Items;
        int16_t MaxRows = 0;
        int16_t MaxEditLen = 0;
        int16_t ComboWidth = 0;
        int16_t AutoSearch = 0;
        intptr_t hWndDropDown = 0;
    } ComboBox;
    struct {
        QString Text;
        QString Picture;
        int16_t PictureType = 0;
        QString PictureDown;
        int16_t PictureDownType = 0;
        int16_t ButtonType = 0; // 0 normal, 1 two-state
        int16_t ShadowSize = 1;
        TSuperBtnColor Colors;
    } Button;
    struct {
        QString Text;
        intptr_t Pictures[6] = {0, 0, 0, 0, 0, 0};
        int16_t PictureTypes[6] = {0, 0, 0, 0, 0, 0};
    } CheckBox;
    QString Mask;       // masked edit
    QString PictName;   // picture cells
    intptr_t hPict = 0; // picture cells given a handle
};

// Print settings of a grid.
#pragma pack(push, 1)
struct [[gnu::packed]] TSSPrintFormat {
    int32_t fDrawBorder = 1;
    int32_t fDrawShadows = 0;
    int32_t fDrawColors = 1;
    int32_t fShowGrid = 1;
    int32_t fShowColHeaders = 1;
    int32_t fShowRowHeaders = 0;
    int32_t fUseDataMax = 1; // stop at the last row and column holding data
    int16_t dPrintType = 0;  // 0 all, 1 the cell range, 2 the page range
    int32_t x1CellRange = 1, y1CellRange = 1, x2CellRange = -1, y2CellRange = -1;
    int16_t nPageStart = 1, nPageEnd = -1;
    float fMarginLeft = 0.5f, fMarginTop = 0.5f, fMarginRight = 0.5f, fMarginBottom = 0.5f; // inches
    int32_t hDCPrinter = 0;
    int16_t wOrientation = 0; // 0 as the device, 1 portrait, 2 landscape
    uint8_t fSmartPrint = 0;
    int16_t wScalingMethod = 0; // 0 none, 1 zoom
    double ZoomFactor = 1.0;
    int16_t nBestFitPagesWide = 1, nBestFitPagesTall = 1;
    int32_t fCenterOnPageH = 0, fCenterOnPageV = 0;
};
static_assert(sizeof(TSSPrintFormat) == 95);
#pragma pack(pop)

enum : int16_t { SS_PRINTTYPE_ALL = 0, SS_PRINTTYPE_CELLRANGE = 1, SS_PRINTTYPE_CURRENTPAGE = 2, SS_PRINTTYPE_PAGERANGE = 4 };

// The cell type of a cell that was never given one: free text.
TSS_CellType defaultCellType();

} // namespace platform::spread

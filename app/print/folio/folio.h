#pragma once
// A folio template: the frame of a printed page (border, title block, logos
// and the fields of the title block). It is one text file read twice: as an
// INI dictionary (section GENERAL, language sections, parameter sections) and
// as a drawing script between a BEGIN and an END line that draws lines,
// rectangles, texts and logos and names a background drawing (DRAWMETAFILE,
// an .emf or .wmf file; .dxf and .dwg are refused with a message naming the
// file). Playing the script gives the folio's recorded page; drawing the
// folio plays it around a page, offering every text of the template to the
// owner (OnGetText) so that field codes are replaced by the document's
// values, drawn by FolioDrawText.
//
// Folio coordinates are 0.1 mm: an A4 portrait page is 2100 by 2970.
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile.h"
#include "platform/print/printer.h"
#include "platform/rtl/string_list.h"
#include "print/folio/folio_languages.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace platform {
class TMetafilePlayer;
struct TMetaRecord;
} // namespace platform

namespace fer {

using platform::TCanvas;
using TPageRect = platform::TRect;

class TFolio;

// The events of a folio (Sender: the folio, or the printer-out for the texts and images).
using TGetTextEvent = std::function<void(QObject* sender, const QString& oldValue, QString& newValue, TCanvas* dc,
                                         const platform::TMetaRecord* text, bool& handled)>;
using TGetImageEvent = std::function<void(QObject* sender, QString& image, TCanvas* dc, TPageRect& bounds, bool& handled)>;
using TPaintFolioEvent = std::function<void(QObject* sender, TCanvas& canvas, TFolio* folio)>;
using TAttributInfosEvent = std::function<bool(QObject* sender, const QString& attrib, TAttribInfos& infos)>;
using TCheckAttributEvent =
    std::function<bool(QObject* sender, const TAttributsBlock& block, TAttribInfos& infos)>;
using TFolioGetColor = std::function<uint32_t(QObject* sender, const QString& color)>;

// Process-wide state of the folios.
// The folio drawing a CAD background at this moment; none.
extern TFolio* ConvertingFolio;
extern bool CadTextSubstitution;
// The ratios of the folio last mapped.
extern double FolioRatioX, FolioRatioY;

// The text hook of the CAD drawings: each text of a CAD drawing being drawn
// may be replaced. It acts only while CadTextSubstitution is on and on a text
// that holds "@": the folio drawing its background (ConvertingFolio)
// translates and replaces its field codes; otherwise the fallback handler
// (the board diagram's or the main window's image texts), when one is set.
void CadTextSubstitutionHook(QString& text);
extern std::function<void(QString& text)> CadTextSubstitutionFallback;

// Script command codes.
enum TFolioCommand : int {
    fcBegin = 0,
    fcPenSize = 3,
    fcPenColor = 5,
    fcPenNormal = 6,
    fcPlan = 9,
    fcMoveTo = 16,
    fcMove = 17,
    fcLineTo = 18,
    fcLine = 19,
    fcFrameRect = 32,
    fcPaintRect = 33,
    fcFrameOval = 50,
    fcPaintOval = 51,
    fcFrameArc = 64,
    fcTextFont = 80,
    fcTextSize = 81,
    fcTextDir = 82,
    fcDrawString = 83,
    fcDrawMetafile = 85,
    fcDrawLogo = 86,
    fcDrawLogo2 = 87,
    fcDrawLogo3 = 88,
    fcDrawLogo4 = 89,
    fcDrawOmra = 98,
    fcBrushColor = 99,
    fcComment = 254,
    fcEnd = 255,
};

// The marker that opens and closes a logo zone, and the prefix of raw script comments.
inline constexpr const char* kLogoMarker = "235401C1-B78C-11D3-9F57-0050BAB0E434";
inline constexpr const char* kRawInstructionPrefix = "1C58B0A1-B888-11D3-9F5A-0050BAB0E434";

// A text without its leading and trailing blanks and control characters.
QString TrimControls(const QString& text);

// The colour of a palette entry of the templates' 20-colour palette.
QColor FolioPaletteColor(int entry);

class TFolio : public QObject {
    Q_OBJECT
public:
    explicit TFolio(QObject* owner = nullptr);
    ~TFolio() override;

    bool FFondFolioPresent = false;
    double FVersion = 0;
    QPointer<QObject> FPrinterOut;
    platform::TPrinterOrientation FOrientation = platform::poPortrait;
    QSet<int> FModels;
    TFolioLanguages FLanguages;
    QString FRefLogo, FRefLogo2, FRefLogo3, FRefLogo4, FRefLogoOmra;
    QImage FLogo, FLogo2, FLogo3, FLogo4, FLogoOMRA;
    int FCurrentLanguage = -1;
    bool FCenter = false;
    platform::TStringList FParams;
    QString FFilePath;
    QString FFileName;
    QString WMFFile;
    double FRatioX = 1, FRatioY = 1;
    int FCurrentPage = 0;
    TAttributsBlocks FBlockAttrib;
    QString FBlockName;
    QString FPrefixExportDXF;
    int FFolioWidth = 0, FFolioHeight = 0;
    TGetTextEvent FOnGetText;
    TAttributInfosEvent FOnGetAttributInfos;
    TCheckAttributEvent FOnGetAttributGUID;
    TGetImageEvent FOnGetImage;
    TPaintFolioEvent FOnPaint;
    TFolioGetColor FOnGetPenColor, FOnGetBrushColor;
    uint8_t FACDCType = 0;
    double FFactEchelleTxt = 0;
    bool FConvertingFolio = false;
    QPoint FOffsetFolio;
    int Left = 0, Top = 0;
    int GraphicWidth = 0, GraphicHeight = 0;
    bool NotGdiUsed = false;
    bool AcadFile = false;
    double CorrectionGrandePolice = 1;
    bool SansCartouche = false;
    bool CalcWidth = false, CalcHeight = false;
    bool blnAjusterFonte = false;

    // The folio's recorded page (0.1 mm units) and its size.
    platform::TMetafile& Metafile() { return m_mf; }
    const platform::TMetafile& Metafile() const { return m_mf; }
    int Width() const { return m_mf.Width(); }
    int Height() const { return m_mf.Height(); }
    void SetSize(int width, int height);
    bool IsEmpty() const { return m_mf.IsEmpty(); }

    // ---- virtual operations, in the order of their declaration
    virtual void DoScriptCommand(TCanvas& canvas, int code, const QStringList& values);
    virtual void ImportDictionaryFromFile(const QString& fileName);
    virtual void ImportScriptFromFile(const QString& fileName);
    virtual void DoPaint(TCanvas& canvas);
    virtual bool DoGetAttributInfos(const QString& attrib, TAttribInfos& infos);
    virtual QString CommandName(int code) const;
    virtual int CommandCode(const QString& name) const;
    virtual bool DoGetImage(const QString& oldValue, TCanvas* dc, const platform::TMetaRecord* text);
    virtual void ImportFromFile(const QString& fileName);
    virtual bool DoGetText(const QString& oldValue, QString& newValue, const platform::TMetaRecord* text, TCanvas* dc);
    bool DoGetAttributGUID(const TAttributsBlock& block, TAttribInfos& infos);

    // Splits a script line into the command word and its values.
    static void GetValues(const QString& line, QStringList& list, bool fIn = false);

    // Parameters read by the folio printers.
    TPageRect FreeRect() const;
    void SetFreeRect(const TPageRect& r);
    int LargCols() const;
    QPoint DebCol() const;
    int HautRangs() const;
    int NbSymbCol() const;
    void SetParams(const platform::TStringList& params) { FParams = params; }
    bool Models(int value) const { return FModels.contains(value); }
    void SetModels(int value, bool on);
    void SetVersion(double v)
    {
        if (v != FVersion)
            FVersion = v;
    }
    void SetOrientation(platform::TPrinterOrientation o) { FOrientation = o; }
    [[noreturn]] void SetLanguages(const TFolioLanguages&);
    void SetCurrentLanguage(int index);
    bool FileExists() const;

    // The folio's scale for a target rectangle; the rectangle the folio occupies.
    TPageRect SetMapRect(const TPageRect& rect);
    TPageRect MapRect(const TPageRect& rect, bool correctionGrdPolice) const;
    // Draws the folio into the rectangle of a canvas.
    void Draw(TCanvas& canvas, const TPageRect& rect);
    // A .dxf or .dwg drawing stretched into a rectangle; false for any other file and when it fails.
    static bool DrawImage(TCanvas& canvas, const TPageRect& rect, const QString& fileName);
    void ClearBlockAttrib() { FBlockAttrib.Clear(); }

    // The errors met while loading, each told once with the file's name.
    QStringList LoadErrors;
    // The last load found no template it can print with: the file missing,
    // unreadable, or without a language section (an empty file).
    bool LoadFailed = false;

    // The fitting of a picture into bounds, keeping its proportions.
    static TPageRect FitRectToAspect(int w, int h, const TPageRect& bounds, bool center);

private:
    void drawTemplate(TCanvas& canvas, const QString& file);
    QString findTemplateFile(const QStringList& lines) const;
    void logError(const QString& message);
    bool enumRecord(platform::TMetafilePlayer& player, platform::TMetaRecord& record);
    // The band of field rows of the page about to be drawn ("@RangsCompacts"):
    // each kept row's baseline by its own, its rows left out absent.
    void placeBandRows();
    void drawLogo(TCanvas& canvas, const TPageRect& zone);
    void writeFolioStart(TCanvas& canvas, const TPageRect& target);
    void writeFolioEnd(TCanvas& canvas);
    bool stackedPresentation() const;
    int pageNumber() const;

    platform::TMetafile m_mf;
    // What the dictionary read and the script that follows uses instead of
    // reading it again: the background picture it measured (a failed load is
    // not kept), and the template's lines.
    QString m_measuredFile;
    platform::TMetafile m_measuredPicture;
    QString m_linesFile;
    QStringList m_lines;
    void forgetDictionaryReads();
    // The script's state.
    TPageRect m_scriptRect;
    // The enumeration's state.
    bool m_inLogoZone = false;
    QString m_lastComment;
    std::optional<std::pair<int, int>> m_rowBand;
    QHash<int, int> m_rowPlaces;
    // The band's field texts resolved to place its rows, that no handler drew:
    // drawn as they were resolved, not resolved again.
    struct TBandText {
        QString value;
        bool adjustFont = false;
    };
    QHash<std::pair<QPoint, QString>, TBandText> m_bandTexts;
    QString m_textLayer, m_folioLayer, m_schemaLayer;
};

// Draws one field value of a folio (or of a text outside one): see folio_text.cpp.
using TAttribCallback = std::function<bool(const QString& attrib, TAttribInfos& infos)>;
void FolioDrawText(TCanvas& dc, int pX, bool useGdi, TFolio* folio, const TAttribCallback& attribCallback,
                   const platform::TMetaRecord* text, const QString& newText, const QString& oldText, int pY);

// The box and the letters of a field's format code (after its "|").
struct TFieldFormat {
    bool bottom = false, hcenter = false, right = false, vcenter = false, justify = false, noTwoLines = false;
    bool hasBox = false;
    bool sizeForm = false; // a width and a height (else four edges)
    TPageRect box;
};
// Reads the format code (the text after the first "|"); x, y the reference point; f the text scale.
TFieldFormat ParseFieldFormat(const QString& spec, int x, int y, double f);
// The numbers at the end of a format code, in their order (at most four).
QList<int> TrailingNumbers(const QString& spec);
// Draws a text holding "Ohms" or "<font name=" into the box; false for any other text.
bool TryDrawRichText(const QString& text, TCanvas& dc, const TPageRect& box, Qt::Alignment alignment);
// The smallest font height (logical units of the device) to which a field text is reduced.
int MinimumFieldFontHeight(int dpi);
// Fits the canvas's font to a field's box: shrunk until the text fits, or
// grown while it stays narrower than the box and its line under 1 / 1.8 of
// the box's height, two units a step; the box is then placed around the
// text. Answers whether the text is to take two lines.
bool FitFontToBox(TCanvas& dc, TPageRect& box, const QString& text, bool useGdi, bool noTwoLines);

} // namespace fer

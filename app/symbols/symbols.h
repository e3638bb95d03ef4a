#pragma once
// The symbol library of a project or of the program: the symbols of one table
// of a symbol database (BIBLIOT, or BIBLIOTSYS for the system library), each
// with its identifier (its name, a number 1..254), its GUID, its meaning
// (function, kind, complement, continuity) and its drawing, a metafile. The
// diagrams look ids up here, search symbols by meaning, and take the special
// ids the line builders need (vertical and horizontal lines, blank cell,
// return, the prepared incoming lines).
#include "records/cir_parts.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
class QPainter;
class QRect;

namespace platform {
class SqlConnection;
class TMetafile;
} // namespace platform

namespace fer {

// Function of a symbol (TSymbole::FsFnc).
enum TSymbolFunction : int {
    sfConnexion = 0,
    sfProtection = 1,
    sfContenu = 2,
    sfRecepteur = 3,
    sfDivers = 4,
    sfAccessoire = 5,
    sfSource = 6,
    sfCommande = 7,
};

// Continuity bits: each a straight connection between two sides of the cell.
inline constexpr int kContTopLeft = 1;
inline constexpr int kContLeftRight = 2;
inline constexpr int kContLeftBottom = 4;
inline constexpr int kContTopRight = 8;
inline constexpr int kContTopBottom = 16;
inline constexpr int kContBottomRight = 32;
inline constexpr int kSideTop = 25, kSideBottom = 52, kSideLeft = 7, kSideRight = 42;

// A line of ten symbol ids, positions 1 (top) to 10 (bottom); 0 and 255 are empty cells.
struct TSymbolLine {
    std::array<uint8_t, 10> ids{};
    uint8_t& operator[](int position) { return ids[size_t(position - 1)]; }
    uint8_t operator[](int position) const { return ids[size_t(position - 1)]; }
    bool operator==(const TSymbolLine&) const = default;
    static TSymbolLine From(const TSymboles16& line);
    void To(TSymboles16& line) const;
    static TSymbolLine Filled(uint8_t id);
};

// The ten GUIDs of a line (TSymboleLine), kept beside the special lines.
using TSymboleLine = std::array<QString, 10>;

// How a symbol's drawing is held.
enum class TSymbolGraphic { None, MetaFile, Dwg };

class TSymbole {
public:
    int FsFnc = 0;
    int FCont = 0;
    int FGenre = 0;
    QString FGUID;
    int FCompl = 0;
    QString FName;
    QString FComment;
    double FDateModif = 0; // TDateTime
    // The metafile of a metafile symbol (EMF bytes as stored), and as read.
    QByteArray FPict;
    std::shared_ptr<const platform::TMetafile> FMeta;
    // The raw bytes of a drawing of another format (kept, never drawn).
    QByteArray FStreamDWG;
    TSymbolGraphic FGraphicClass = TSymbolGraphic::None;
    bool FIsEmpty = true;

    bool GetIsWMF() const { return FGraphicClass == TSymbolGraphic::MetaFile; }
    // The id: the name read as a number, 0 when it is not one.
    uint8_t Id() const;
    // A metafile symbol takes the bytes; the graphic class does not change.
    void SetGraphic(const QByteArray& bytes);
    // The drawing's bytes (metafile or other), empty for an empty symbol.
    QByteArray SaveToStream() const;
    // Writes the drawing to aPath + name + ".emf" (or ".dwg"); the file name
    // written, empty for an empty symbol. aPath ends with a separator.
    QString SaveToFile(const QString& aPath) const;
    // Draws the symbol into the cell: every colour but white takes `color` (the
    // pen of the diagram); nothing for an empty symbol (symbol_drawing.cpp).
    void Draw(QPainter& painter, const QRect& rect, bool isPreview, const QColor& color) const;
};

class TSymboles {
public:
    // BibliotSysteme: a system library (no special ids).
    explicit TSymboles(bool bibliotSysteme = false);
    ~TSymboles();
    TSymboles(const TSymboles&) = delete;
    TSymboles& operator=(const TSymboles&) = delete;

    QString FDataBaseName;
    QString FTableName = QStringLiteral("BIBLIOT");
    void SetDataBase(platform::SqlConnection* connection) { FDataBase = connection; }
    platform::SqlConnection* DataBase() const { return FDataBase; }
    bool BibSys() const { return FBibSys; }
    std::function<void()> FOnChange;
    void Change()
    {
        if (FOnChange)
            FOnChange();
    }

    // ---- the list (owns its symbols)
    int Count() const { return int(FItems.size()); }
    int Add(std::unique_ptr<TSymbole> symbol);
    TSymbole& Get(int index) const { return *FItems.at(size_t(index)); }
    void Put(int index, std::unique_ptr<TSymbole> symbol);
    void Delete(int index);
    void Clear();
    int IndexOf(const TSymbole* symbol) const;
    // First symbol of that GUID / name, letter case ignored; -1 when none.
    int IndexOf(const QString& aGUID) const;
    int IndexOfName(const QString& name) const;
    // The symbol found, else the placeholder (an empty symbol, never null).
    const TSymbole& GetSymbEx(const QString& aGUID) const;
    const TSymbole& GetSymbName(const QString& name) const;
    const TSymbole& GetSymb(uint8_t id) const;
    const TSymbole& BadSymbole() const { return *FBadSymbole; }

    // ---- searches by meaning (kind and complement 0 or less: any)
    // The GUID of the first matching symbol in list order, else the vertical
    // line's GUID (empty until the special ids are set).
    QString SearchID(int afnc, int agenre, int acaract, int acont) const;
    // Its id: 0 for an empty list or a nameless symbol.
    uint8_t SearchID16(int afnc, int agenre, int acaract, int acont) const;
    static bool Matches(const TSymbole& s, int afnc, int agenre, int acaract, int acont);

    // ---- storage
    // Reads the table afresh (the list is emptied first). A drawing that is
    // not a metafile leaves its own symbol empty (logged); the others load.
    void Open();
    // Writes every symbol back by GUID; never deletes a row.
    void Save();

    // ---- special ids (a project library computes them at the end of Open)
    uint8_t Idc_Vrt() const { return FIdc_Vrt; }
    uint8_t Idc_Hrt() const { return FIdc_Hrt; }
    uint8_t Idc_Nul() const { return FIdc_Nul; }
    uint8_t Idc_Rtout() const { return FIdc_Rtout; }
    uint8_t GetIdc_Bad() const { return 0; }
    QString GetSIdc_Bad() const { return FBadSymbole->FGUID; }
    const TSymbolLine& LineVide() const { return FLineVide; }
    const TSymbolLine& ArrivTab() const { return FArrivTab; }
    const TSymbolLine& ArrivKan() const { return FArrivKan; }
    const TSymbolLine& ArrivTransfo() const { return FArrivTransfo; }
    const TSymbolLine& ArrivGen() const { return FArrivGen; }
    const QString& SIdc_Vrt() const { return FSIdc_Vrt; }
    const QString& SIdc_Hrt() const { return FSIdc_Hrt; }
    const QString& SIdc_Nul() const { return FSIdc_Nul; }
    const QString& SIdc_Rtout() const { return FSIdc_Rtout; }
    const TSymboleLine& SArrivGen() const { return FSArrivGen; }
    // Computes the special ids and lines from the symbols held (run by Open).
    void ComputeSpecialIds();

private:
    void ensureCommentColumn();
    void readRows();
    void rebuildIndex() const;
    void indexChanged() { FIndexValid = false; }
    TSymboleLine guidLine(const TSymbolLine& line) const;

    platform::SqlConnection* FDataBase = nullptr;
    bool FBibSys = false;
    std::unique_ptr<TSymbole> FBadSymbole;
    std::vector<std::unique_ptr<TSymbole>> FItems;
    uint8_t FIdc_Rtout = 0, FIdc_Vrt = 0, FIdc_Hrt = 0, FIdc_Nul = 0;
    TSymbolLine FLineVide, FArrivTab, FArrivKan, FArrivTransfo, FArrivGen;
    QString FSIdc_Rtout, FSIdc_Vrt, FSIdc_Hrt, FSIdc_Nul;
    TSymboleLine FSLineVide, FSArrivTab, FSArrivKan, FSArrivTransfo, FSArrivGen;
    // First position of each name and GUID (lower case), rebuilt on demand.
    mutable QHash<QString, int> FByName, FByGuid;
    mutable bool FIndexValid = false;
};

// The first bytes of a stored drawing are those of a metafile (enhanced or
// placeable/standard Windows metafile).
bool IsMetafileBlob(const QByteArray& bytes);

} // namespace fer

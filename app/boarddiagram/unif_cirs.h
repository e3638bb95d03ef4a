#pragma once
// The columns of a board diagram: one record per column (an incoming line of
// the distribution, a circuit or an associated circuit) with its symbol line,
// texts, image and state, in column order. The records are a cache of the
// project, rebuilt whenever the current distribution changes.
#include "records/cir_parts.h"
#include "symbols/symbols.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

// The IsTxt bits beside the ten texts (bit i-1 for text i).
inline constexpr uint16_t kTxtPageBreak = 0x400;
inline constexpr uint16_t kTxtImage = 0x800;
inline constexpr uint16_t kTxtBlankPages = 0x1000;

// Column kinds of the incoming columns (the record type codes).
inline constexpr uint8_t kColTab = 26, kColKan = 27, kColTransfo = 28, kColSecours = 29, kColNormale = 30;

struct TUserData {
    QString CirAmont;  // feeding item of an incoming column (source or upstream circuit)
    uint8_t ModeCir = 0;
    QString Name;      // name shown under the column
    uint16_t wNoCir = 0;
    uint8_t cEtat = 0;
    bool IsLoaded = false;
    uint8_t TypR = 0;  // receiver kind of a circuit, or 26..30 for an incoming column
    uint16_t IsTxt = 0;
    bool isLocked = false;
    TSymbolLine ColLine;
    uint8_t RedrawColLine[10] = {};
    uint8_t noArrSymboles = 0;
    uint8_t noArriveeRelatif = 0;
    bool CirArrivee = false;
    TInsertImg Image{};
    std::shared_ptr<QImage> Bmp; // the loaded picture, shared by the copies of the record
    QRect RectBmp;
    double NbPagesBlanches = 0;
    QString CompressionSymboles; // the positions the line builder removed (at most 10)
    QString CirGUID;
    QString FolioGUID;
    uint32_t CirColor = 0;

    bool IsAssociated() const { return wNoCir > 32767; }
};

// A project block's texts, page break, image and blank pages into a column.
void DecodeDataUnif(TUserData& col, const TCirDataUnif& block, const TInsertImg& img);

class TUnifCirs {
public:
    explicit TUnifCirs(const void* owner = nullptr) : FOwner(owner) {}

    int Count() const { return int(FItems.size()); }
    // Appends a zero-filled record; its index.
    int Add();
    void Clear() { FItems.clear(); }
    void Delete(int index) { FItems.erase(FItems.begin() + index); }
    void Insert(int index, const TUserData& item) { FItems.insert(FItems.begin() + index, item); }
    TUserData GetItems(int index) const { return FItems.at(size_t(index)); }
    void SetItems(int index, const TUserData& item) { FItems.at(size_t(index)) = item; }
    TUserData& At(int index) { return FItems.at(size_t(index)); }
    const TUserData& At(int index) const { return FItems.at(size_t(index)); }

    // First record whose item number is `noCir`; -1 when none.
    int IndexOf(uint16_t noCir) const;
    // First record of that name (letter case ignored); -1 when none.
    int IndexOf(const QString& name) const;
    // A search of the names from `start`: flags & 3 = 1 the whole name (from the
    // first record, letter case ignored), 0 a name containing the text, 2 a name
    // beginning with it (both case-sensitive); flag 8 searches backwards.
    int IndexOf(const QString& text, int start, int flags) const;

    const void* FOwner;

private:
    std::vector<TUserData> FItems;
};

} // namespace fer

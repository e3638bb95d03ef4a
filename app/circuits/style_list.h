#pragma once
// The style list of one style file: the fifteen built-in styles followed by
// the user styles of the file, numbered from 16 in file order (records of base
// kind 0 are skipped and take no number). Each user style keeps its file
// position, through which its record is read and written.
#include "records/style_record.h"

#include <QString>
#include <functional>
#include <vector>

namespace fer {

class TStyleDef;

struct TUnStyle {
    int FIndex = 0;       // style number (1-15 built in, 16 and more for the file's styles)
    int FPosition = 0;    // 1-based record position in the file, 0 for a built-in style
    uint8_t FBaseStd = 0; // base kind
    QString FStyleName;   // full name (empty for the built-in styles)
    QString FStyleIdent;  // identifier
    QString FStyleBase;   // the style it derives from
    bool FStyleStd = false;
    QString FInfo;
    TStyle FRec{};
    bool FVisible = false; // offered in the circuit grids
};

class TStylesLst {
public:
    explicit TStylesLst(TStyleDef* styleDef = nullptr) : FStyleDef(styleDef) {}

    TStyleDef* StyleDef() const { return FStyleDef; }
    int Count() const { return int(FItems.size()); }
    TUnStyle& Add();
    void Clear() { FItems.clear(); }
    // The 0-based item.
    const TUnStyle& GetItem(int index) const { return FItems.at(size_t(index)); }
    void SetItem(int index, const TUnStyle& value) { FItems.at(size_t(index)) = value; }

    // Empties the list and fills it: the built-in styles (their records from
    // `builtIn`, with the diagram), then the user styles of a readable
    // version-16 file; a file that is not a style file (nor one of whole
    // records waiting for its header) is said, naming it.
    void LoadFromFile(const QString& fileName, const std::function<void(int number, TStyle& rec)>& builtIn);

    // By identifier, compared without case.
    const TUnStyle* GetItemByname(const QString& name) const;
    int GetIndexByName(const QString& name) const; // FIndex - 1, -1 when absent
    TStyle GetStyleByName(const QString& name) const;
    uint8_t GetStyleBaseByName(const QString& name) const;
    // By style number (1-based).
    const TUnStyle* ItemOfNumber(int number) const;
    TStyle GetStyleByIndex(int index) const;
    QString GetStyleNameByIndex(int index) const;
    uint8_t GetStyleBaseByIndex(int index) const;
    // The file position of style `number` (16 and more); 0 when not a user style of the list.
    int FilePositionOf(int number) const;
    // Identifiers of the visible items, CR LF between them.
    QString Visibles() const;

private:
    TStyleDef* FStyleDef;
    std::vector<TUnStyle> FItems;
};

} // namespace fer

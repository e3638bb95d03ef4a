#pragma once
// Services shared by the DXF export and the drawings that name DXF blocks:
// version codes, the look-ups in the drawing's collections, the view, the
// names of blocks, and the store of block attributes that the page writer
// fills.
#include "platform/dxf/dxf_writer.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace fer {

using platform::TDXFReader;

// 2 "AC1003", 9 "AC1004", 10 "AC1006", 11 and 12 "AC1009", 13 "AC1012",
// 15 "AC1015", 18 "AC1018", 21 "AC1021", any other "AC1014".
QString ACADVersionCode(int version);
// The last two characters of the code as a number; 14 when they are not one.
int ACADVersionNumber(const QString& code);

// The view showing (0, 0) to (Width, -Height).
void SetDXFViewport(TDXFReader& dxf, int height, int width);

// 1-based index of the entry of that name, 0 when none; layers and line
// types compared exactly, styles and blocks without regard to ASCII case.
// Entries met in the order 1, n, 2, n - 1 ...
int FindLineType(const TDXFReader& dxf, const QString& name);
int FindStyle(const TDXFReader& dxf, const QString& name);
int FindLayer(const TDXFReader& dxf, const QString& name);
int FindBlock(const TDXFReader& dxf, const QString& name);
// The layer's index, the layer added (colour 7) when missing; 0 for a blank name.
int GetOrAddLayer(TDXFReader& dxf, const QString& name);

// Blanks, ".", "+", "/" and "\" made "_", cut to 31 characters.
QString ValidDXFName(const QString& text);
// Every character from 128 up made a plain letter or "_"; the length stays.
QString RemoveAccents(const QString& text);

struct TAttribCoord {
    double X = 0, Y = 0;
};

struct TAttribut {
    QString FBlockName;
    QString FName;
    QString FValue;
    bool FValueSet = false;
    std::optional<int> Fg70, Fg72, Fg73;
    int FColor = 0;
};

// The attributes of a block, or of one occurrence of it (its insertion point).
class TAttributs {
public:
    TAttribCoord FAttribBlockOffset;
    int Count() const { return int(m_items.size()); }
    TAttribut& Add();
    TAttribut& GetItem(int index) { return *m_items.at(size_t(index)); }
    void SetItem(int index, const TAttribut& value) { *m_items.at(size_t(index)) = value; }
    // The first item of that tag (ASCII case ignored); -1 when none.
    int IndexOfName(const QString& name) const;
    int IndexOfName(const QString& blockName, const QString& attributName) const;
    void ClearBlock(const QString& blockName);
    void ClearAllBlock();

private:
    std::vector<std::unique_ptr<TAttribut>> m_items;
};

// An owning list of attribute collections.
class TAttributsList {
public:
    int Add();
    int Count() const { return int(m_items.size()); }
    TAttributs& GetItems(int index) { return *m_items.at(size_t(index)); }
    void Delete(int index) { m_items.erase(m_items.begin() + index); }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<TAttributs>> m_items;
};

} // namespace fer

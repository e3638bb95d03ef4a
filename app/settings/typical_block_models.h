#pragma once
// What the two typical-block dialogs decide, without their widgets: the
// naming of a block (its reference checked against the other blocks) and the
// drawing of a block's circuits as columns of symbol cells.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace fer {

class TCirArray;
class TListSchmType;

class TBlocNameModel {
public:
    static constexpr int kMaxName = 25;
    static constexpr int kMaxDesignation = 36;

    explicit TBlocNameModel(const TListSchmType& blocks) : FBlocks(blocks) {}
    // Fills the three texts; BlockIndex is the position of the block of that
    // reference, -1 for a new block.
    void FirstInit(const QString& reference, const QString& designation, const QString& infos);
    int BlockIndex() const { return FBlockIndex; }

    // The edits as the dialog's controls hold them (upper case, cut to their lengths).
    void SetName(const QString& value) { FName = value.toUpper().left(kMaxName); }
    void SetDesignation(const QString& value) { FDesignation = value.left(kMaxDesignation); }
    void SetInfos(const QString& value) { FInfos = value; }
    const QString& Name() const { return FName; }
    const QString& Designation() const { return FDesignation; }
    const QString& Infos() const { return FInfos; }

    // Whether the dialog may close: Cancel always; OK not with an empty
    // reference, nor (with the C94 message) with another block's reference.
    bool CanClose(bool ok) const;

private:
    const TListSchmType& FBlocks;
    int FBlockIndex = -1;
    QString FName, FDesignation, FInfos;
};

// The symbol columns of a block: one per circuit record (types 1 to 12),
// each the circuit's ten symbol codes from top to bottom.
struct TBlockDrawing {
    using TColumn = std::array<std::uint8_t, 10>;
    std::vector<TColumn> Columns;

    static TBlockDrawing FromBlock(const TCirArray& block);
    // The side of a symbol cell for a drawing panel `panelHeight` pixels high.
    static int TailleSymboles(int panelHeight) { return panelHeight / 10; }
    // The panel's width: one cell more than there are circuits.
    int PanelWidth(int tailleSymboles) const { return (int(Columns.size()) + 1) * tailleSymboles; }
};

// The designations of the blocks, in block order, as the block list shows them.
QStringList BlockDesignations(const TListSchmType& blocks);

} // namespace fer

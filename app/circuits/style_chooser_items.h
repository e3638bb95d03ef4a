#pragma once
// What the style chooser lists: the styles of a style list (visible ones for
// a choice, those of an unmasked base kind for editing) and the typical
// blocks of the block library, each with its group (receiver kind), its rank
// in the group and its information text, and the chooser's best height.
#include <QString>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace fer {

class TStylesLst;
class TListSchmType;

// The groups of the chooser: 0 the built-in styles, 1-11 the base kinds of
// the user styles, 12 the typical blocks.
inline constexpr int kStyleChooserGroups = 13;
inline constexpr int kStyleChooserBlockGroup = 12;
QString StyleChooserGroupHeader(int group);

struct TStyleChooserItem {
    QString caption;     // style identifier or block mark
    QString designation; // sub-item 1
    int numBloc = 0;     // sub-item 2: 0 for a style, the block's number for a block
    int group = -1;      // -1: in no group
    int rank = 0;        // 1-based rank within its group (0 in no group)
    QString info;        // information text, empty when none
};

// Where the typical blocks come from and which of them fit the project.
struct TStyleChooserBlocks {
    const TListSchmType* library = nullptr;
    std::set<uint8_t> forbiddenKinds; // the project's masked style kinds
    bool directCurrentSupply = false; // the normal supply is a direct-current one
};

struct TStyleChooserList {
    std::vector<TStyleChooserItem> items;
    std::array<int, kStyleChooserGroups> groupCounts{};
    int groupsVisible = 0;     // groups that hold an item (the selection's counted)
    int groupOfSelection = -1; // group of the first item named by the selection
};

// The items in list order. `mask`: the base kinds the style service does not
// offer (read only when `edition`). Blocks are listed only when `blocks` is
// given (no edition, a project whose style filter is 0).
TStyleChooserList ListStyleChooserItems(const TStylesLst& styles, bool edition, const std::set<uint8_t>& mask,
                                        const TStyleChooserBlocks* blocks, const QString& selection);

// The height that shows every item: one line per item and one more, 1.5 lines
// per visible group when grouped, 1.5 lines per unit of `borderStyle`
// (halves rounded to even).
int StyleChooserOptimalHeight(int visibleCount, int itemHeight, int groupsVisible, bool grouped, uint8_t borderStyle);

} // namespace fer

#pragma once
// What the style chooser reads of the windows above it: the project window's
// grouping flag and masked style kinds, and the main window's typical-block
// index. The project window and the main window install these; a hook left
// unset gives a project with neither grouping flag nor mask, and no blocks.
#include <cstdint>
#include <functional>
#include <set>

namespace fer {

class TListSchmType;
class TProjectDocument;

struct TStyleChooserProject {
    // The window's flag "the style lists are grouped by receiver kind"; none
    // for a document that is no project window.
    std::function<bool*(TProjectDocument& doc)> Grouping;
    // The style base kinds masked for the selected circuit at the last refill
    // of the window's style selector.
    std::function<std::set<uint8_t>(const TProjectDocument& doc)> ForbiddenKinds;
    // The index of the main window's typical-block file; none without it.
    std::function<const TListSchmType*()> TypicalBlocks;
};

TStyleChooserProject& StyleChooserProject();

} // namespace fer

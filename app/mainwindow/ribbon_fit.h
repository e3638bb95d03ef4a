#pragma once
// The ribbon page's fit: which of its groups show small buttons (images
// only) so that the page holds in its width.
#include <vector>

namespace fer {

// The widths a group takes on its page, with its captions under the images
// (large) and with its images only (small).
struct TRibbonGroupWidths {
    int large = 0;
    int small = 0;
};

// The groups that go small, by position: the widest (large) first, each in
// turn, until the page's width `others` (what is not a group: margins,
// lines, spacing) plus every group's width holds in `available`. A tie keeps
// the groups' order. When nothing fits, every group goes small.
std::vector<bool> RibbonSmallGroups(const std::vector<TRibbonGroupWidths>& groups, int others, int available);

} // namespace fer

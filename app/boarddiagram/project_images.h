#pragma once
// The board diagram's picture list bound to its project window: the
// project's configuration database, its current distribution, its boards,
// busbar trunkings, circuits and sources, and the program's folders.
#include "boarddiagram/image_list.h"

namespace fer {

class TProjectDocument;

TImageListContext ProjectImageListContext(TProjectDocument& doc);

} // namespace fer

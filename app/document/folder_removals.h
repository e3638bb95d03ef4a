#pragma once
// Working folders that go while the program goes on. Within a
// TFolderRemovalsScope (the program's run) the folder of a closed project is
// deleted on a thread of its own, so that the disk's time for the deletions
// (where each freed file waits for the device) overlaps with what the program
// does next; outside one a folder goes at once. The scope's end waits for the
// removals still going: every folder is gone when the run is over. The thread
// touches no Qt object, only the system's calls on names made beforehand.
#include "document/working_folder.h"

namespace fer {

class TFolderRemovalsScope {
public:
    TFolderRemovalsScope();
    ~TFolderRemovalsScope();
    TFolderRemovalsScope(const TFolderRemovalsScope&) = delete;
    TFolderRemovalsScope& operator=(const TFolderRemovalsScope&) = delete;
};

// A set folder strictly inside the working root, not named through a link:
// one that RemoveWorkingFolder deletes.
bool IsRemovableWorkingFolder(const TWorkingFolder& folder);
// The folder is no longer used: it goes (as RemoveWorkingFolder removes it),
// its lock held until it is gone.
void DiscardWorkingFolder(TWorkingFolder folder);
// Waits for the removals still going.
void FinishFolderRemovals();

} // namespace fer

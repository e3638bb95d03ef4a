#pragma once
// The command that removes the backup supply: refused for a locked backup
// supply, asked first, the normal supply shown before the removal.
namespace fer {

class TProjectDocument;

// True when the backup supply was removed. Nothing in a project that may not
// be modified or has no backup supply.
bool DeleteSecours(TProjectDocument& doc);

} // namespace fer

#pragma once
// Remembers that a file was looked for and not found, for as long as the
// folder that should hold it is unchanged: asking again for a file that is not
// there then costs one stat of the folder instead of a listing of it.
//
// A folder's modification time moves whenever an entry is added, removed or
// renamed in it. The folder's time is read before the search, and the memo is
// trusted only when that time lies clearly before the search began (by more
// than the file system's timestamp step): an entry added during or after the
// search then always gives the folder another time.
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {

class MissingPathMemo {
public:
    // `search(path)` (the found path, or the empty text), unless `path` was
    // found missing before and its folder is as it was then: the empty text.
    QString find(const QString& path, const std::function<QString(const QString&)>& search);
    void forget();

private:
    QString m_path;
    std::int64_t m_folderStamp = 0; // the folder's modification time, ns
};

} // namespace platform

#pragma once
// While a DiskLookupScope lives on a thread, the questions a long work puts to
// the disk about the files it reads (a file's stamp, a path looked up ignoring
// letter case) are answered once for each path: a calculation run takes its
// catalogues, curve and steps files as they stood when it first asked for
// them, instead of a stat (or a folder listing) per circuit. An edit made
// meanwhile is seen by the next run, which asks again. Scopes nest: the
// outermost one holds the answers until it ends.
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

struct FileStamp;

class DiskLookupScope {
public:
    DiskLookupScope();
    ~DiskLookupScope();
    DiskLookupScope(const DiskLookupScope&) = delete;
    DiskLookupScope& operator=(const DiskLookupScope&) = delete;

    // Whether a scope lives on this thread.
    static bool active();
    // The program wrote `path` itself: its stamp, and every path looked up,
    // are asked for again.
    static void forget(const QString& path);
    // A number that changes whenever the answers may differ from those
    // given before (a new outermost scope, a path forgotten), never given
    // twice in the process on any thread; 0 while no scope lives on this
    // thread. What a work keeps of the files it read
    // holds while the number stays the one it was kept under.
    static std::uint64_t epoch();
};

namespace disklookups {

// The answer kept for `path` by the scope of this thread, if any.
std::optional<FileStamp> keptStamp(const QString& path);
void keepStamp(const QString& path, const FileStamp& stamp);
std::optional<QString> keptFoundPath(const QString& path);
void keepFoundPath(const QString& path, const QString& found);

} // namespace disklookups

} // namespace platform

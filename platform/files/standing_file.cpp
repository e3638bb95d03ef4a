/*
 * Tells a plainly missing path, which is passed over in silence, from one where something
 * unreadable stands, which is reported.
 */
#include "platform/files/standing_file.h"

#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

namespace platform {

bool ReadableFileOrTold(const QString& path)
{
    if (path.isEmpty())
        return false;
    const TPathLook look = LookAtPath(path);
    // A dangling link is of kind Missing too; the link test sends it on to be told.
    if (look.kind == TPathKind::Missing && !look.IsLink())
        return false;
    if (const QString why = StandingFileRefusal(path); !why.isEmpty()) {
        TellRefusedRead(path, why);
        return false;
    }
    return true;
}

} // namespace platform

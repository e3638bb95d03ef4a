#pragma once
// What stands at a path as lstat sees it (a link never followed), for tests
// that hold a node unchanged across a run: its kind and mode, its inode, a
// link's text, and the bytes of a regular file.
#include "platform/testing/test_files.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

namespace platform::test_support {

struct TPathNode {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    QString linkText;
    QByteArray content;
    bool operator==(const TPathNode&) const = default;
};

// Whose bytes a node holds: a regular file's at the path only, or also those
// of the readable regular file a link there leads to.
enum class TNodeBytes { AtPath, ThroughLinks };

inline TPathNode PathNodeAt(const QString& path, TNodeBytes bytes = TNodeBytes::AtPath)
{
    TPathNode n;
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return n;
    n.exists = true;
    n.mode = st.st_mode;
    n.inode = st.st_ino;
    if (S_ISLNK(st.st_mode))
        n.linkText = QFileInfo(path).symLinkTarget();
    if (bytes == TNodeBytes::AtPath) {
        if (S_ISREG(st.st_mode))
            n.content = FileBytes(path);
        return n;
    }
    struct stat to {};
    if (::stat(name.constData(), &to) == 0 && S_ISREG(to.st_mode) && (to.st_mode & 0444))
        n.content = FileBytes(path);
    return n;
}

} // namespace platform::test_support

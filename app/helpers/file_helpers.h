#pragma once
// The program's folder, file searches and listings, path shortening for
// display and the long (real) form of a path.
#include "platform/rtl/string_list.h"

#include <QFont>
#include <QString>
#include <memory>

namespace fer {

// The program's folder with its trailing separator.
QString GetExePath();
QString SearchInPath(const QString& fileName);
// Masks "*.ext;*.ext2": the entries of Folder whose "*" + extension equals a
// mask (ignoring case), mask by mask. Uses List, or returns a new list the
// caller owns when List is null. ShortNames is kept for the callers: there
// are no short names here.
platform::TStringList* ListFilesByMasks(platform::TStringList* list, const QString& folder, const QString& masks,
                                        bool shortNames);
// Entries matching Mask (a path with wildcards), "." and ".." not counted.
int CountFiles(const QString& mask);
// XOR of all bytes of the file; 0 when it cannot be opened.
int32_t FileXorChecksum(const QString& fileName);
// "C:\Program Files\Orvo\Data\file.txt" to 20 -> "C:\...\Data\file.txt"
// (works on "\" paths and on "/" paths).
QString MinimizePath(const QString& path, int maxLen);
QString PathEllipsisPixels(const QString& path, int width, int height, const QFont& font);
// The real spelling of each component when every component exists (letter
// case ignored); otherwise the path unchanged. At most `size` characters.
void GetLongPathNameEx(QString& path, int size = 521);

} // namespace fer

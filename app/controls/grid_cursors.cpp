/*
 * Keeps one process-wide map from cursor numbers to cursors, filled from a fixed array and open to
 * later replacement. Lookups fall back to the arrow, while names come straight from the array and
 * never touch the map.
 */
#include "controls/grid_cursors.h"

#include <map>

namespace fer {

namespace {

struct Entry {
    const char* name;
    Qt::CursorShape shape;
};

// Numbers 5 .. 19, in order.
const Entry kCursors[] = {
    {"crDrag", Qt::DragMoveCursor},        {"crDragCopy", Qt::DragCopyCursor},
    {"crMultiDrag", Qt::DragMoveCursor},   {"crMultiDragCopy", Qt::DragCopyCursor},
    {"crDrag1", Qt::DragMoveCursor},       {"crDragCopy1", Qt::DragCopyCursor},
    {"crPanning", Qt::SizeAllCursor},      {"crPanning_N", Qt::SizeVerCursor},
    {"crPanning_S", Qt::SizeVerCursor},    {"crPanning_W", Qt::SizeHorCursor},
    {"crPanning_NW", Qt::SizeFDiagCursor}, {"crPanning_SW", Qt::SizeBDiagCursor},
    {"crPanning_E", Qt::SizeHorCursor},    {"crPanning_NE", Qt::SizeBDiagCursor},
    {"crPanning_SE", Qt::SizeFDiagCursor},
};
constexpr int kFirst = 5;

std::map<int, QCursor>& table()
{
    // Built on first use, so it exists however early a caller registers a cursor.
    static std::map<int, QCursor> t;
    return t;
}

} // namespace

void RegisterGridCursors()
{
    // The first number stands for the whole set: once it is present, nothing is filled in.
    if (table().count(kFirst) != 0)
        return;
    for (int i = 0; i < int(std::size(kCursors)); ++i)
        table().emplace(kFirst + i, QCursor(kCursors[i].shape));
}

void RegisterScreenCursor(int number, const QCursor& cursor) { table()[number] = cursor; }

QCursor ScreenCursor(int number)
{
    auto it = table().find(number);
    return it == table().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

QString ScreenCursorName(int number)
{
    // Number 7 gives index 2, "crMultiDrag"; numbers outside the array give an empty string.
    const int i = number - kFirst;
    return i >= 0 && i < int(std::size(kCursors)) ? QString::fromLatin1(kCursors[i].name) : QString();
}

} // namespace fer

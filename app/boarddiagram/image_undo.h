#pragma once
// A gesture on a board-diagram picture (moved, resized, turned) undone: the
// picture's place, scales and turn before the gesture are journaled in the
// project's undo step, and put back into the diagram's picture list, or into
// the project's picture table when the list no longer holds the picture.
#include "records/diagram_image.h"

#include <QByteArray>
#include <cstdint>

namespace fer {

class TListImageUnif;
class TProjectDocument;

// The undo entry of picture `index` of the list as it was before a gesture.
QByteArray ImageGestureEntry(const TInsertImgEx& before, int index);
// Journals that entry in the undo step open on `doc`; false when none is open.
bool JournalImageGesture(TProjectDocument& doc, const TInsertImgEx& before, int index);
// The place (x0, y0), the scales and the turn of `from` given to `to`.
void CopyImagePlacement(const TInsertImgEx& from, TInsertImgEx& to);
// Puts an entry back: into the list when it holds the same picture (looked
// for at its index first), else into the table row of the picture's number. False for an
// entry of another size or a picture found nowhere.
bool RestoreImageGesture(TListImageUnif& list, const uint8_t* data, int32_t size, int* restoredIndex = nullptr);

} // namespace fer

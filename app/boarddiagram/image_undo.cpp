/*
 * Saves a picture's record and list index as one block of bytes before a gesture, and later uses
 * it to put the placement back. RestoreImageGesture tries the saved index, then the rest of the
 * list, then the table row with the picture's number. Just the placement fields are copied back,
 * so other changes made to the picture since then remain.
 */
#include "boarddiagram/image_undo.h"

#include "boarddiagram/image_list.h"
#include "document/project_document.h"
#include "document/undo_extensions.h"
#include "document/undo_recorder.h"

#include <QString>
#include <cstring>

namespace fer {

namespace {

// An entry is the record followed by its index; a block of any other length is refused on restore.
constexpr int32_t kEntrySize = int32_t(sizeof(TInsertImgEx) + sizeof(int32_t));

// Place, scales and turn are left out of the comparison, since they are what the gesture changed.
bool SamePicture(const TInsertImgEx& a, const TInsertImgEx& b)
{
    return a.Num == b.Num && a.DistributionGUID.text().compare(b.DistributionGUID.text(), Qt::CaseInsensitive) == 0 &&
           a.CircuitGUID.text().compare(b.CircuitGUID.text(), Qt::CaseInsensitive) == 0 &&
           a.noArrSymboles == b.noArrSymboles && a.FileName.text() == b.FileName.text();
}

} // namespace

QByteArray ImageGestureEntry(const TInsertImgEx& before, int index)
{
    TInsertImgEx stored = before;
    // Memory-only fields mean nothing once the list is built again.
    stored.Bmp = 0;
    std::memset(stored.RectBmp, 0, sizeof stored.RectBmp);
    stored.ASupprimer = false;
    QByteArray entry(kEntrySize, '\0');
    std::memcpy(entry.data(), &stored, sizeof stored);
    const int32_t at = index;
    std::memcpy(entry.data() + sizeof stored, &at, sizeof at);
    return entry;
}

bool JournalImageGesture(TProjectDocument& doc, const TInsertImgEx& before, int index)
{
    // With no recorder, or none active for diagram pictures, nothing is journaled.
    TUndoRecorder* undo = doc.FerUndo();
    if (!undo || !undo->UndoActif(kUndoDiagramImage))
        return false;
    const QByteArray entry = ImageGestureEntry(before, index);
    return undo->JournalData(entry.constData(), int32_t(entry.size()), kUndoDiagramImage, 0);
}

void CopyImagePlacement(const TInsertImgEx& from, TInsertImgEx& to)
{
    to.x0 = from.x0;
    to.y0 = from.y0;
    to.ProportionX = from.ProportionX;
    to.ProportionY = from.ProportionY;
    to.AngleRotation = from.AngleRotation;
}

bool RestoreImageGesture(TListImageUnif& list, const uint8_t* data, int32_t size, int* restoredIndex)
{
    // Set at once, so it stays -1 on failure and also when only the table row was restored.
    if (restoredIndex)
        *restoredIndex = -1;
    if (!data || size != kEntrySize)
        return false;
    TInsertImgEx before;
    std::memcpy(&before, data, sizeof before);
    int32_t index = -1;
    std::memcpy(&index, data + sizeof before, sizeof index);
    // The list's picture: at its index, else wherever the list holds it now.
    const auto restoreAt = [&](int i) {
        TInsertImgEx now;
        list.GetItem(i, now);
        if (!SamePicture(now, before))
            return false;
        CopyImagePlacement(before, now);
        list.SetItem(i, now);
        if (restoredIndex)
            *restoredIndex = i;
        return true;
    };
    if (index >= 0 && index < list.Count() && restoreAt(index))
        return true;
    // The saved index is skipped because it was already tried above.
    for (int i = 0; i < list.Count(); ++i)
        if (i != index && restoreAt(i))
            return true;
    // The list shows another distribution now: the table's row.
    if (before.Num <= 0)
        return false;
    TInsertImgEx row;
    list.DBGetItem(before.Num, row);
    // A differing number means the row was not found, so nothing is written.
    if (row.Num != before.Num)
        return false;
    CopyImagePlacement(before, row);
    return list.DBSetItem(before.Num, row);
}

} // namespace fer

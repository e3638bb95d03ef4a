/*
 * Carries dragged circuit records and answers the questions a drop target asks about them. The
 * MIME entry is an empty marker, since the records themselves travel in FCircuits. The two record
 * scans skip anything that is not a circuit, while the static helpers turn the Ctrl key into a
 * cursor and a drop action.
 */
#include "controls/cirs_drag_object.h"

#include "records/tt_rec.h"

namespace fer {

TCirsDragObject::TCirsDragObject(QWidget* control) : FControl(control) { setData(kMimeType, QByteArray()); }

namespace {

bool isCircuit(const TTRec& r) { return r.DebR.tRec >= 1 && r.DebR.tRec <= 10; }

} // namespace

bool TCirsDragObject::HasAutreReferentiel() const
{
    for (int i = 0; i < FCircuits.Count(); ++i) {
        const TTRec r = FCircuits.Items(i);
        if (isCircuit(r) && r.Cir.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            return true;
    }
    return false;
}

// Not the opposite of HasAutreReferentiel: a mixed selection makes both true, one without circuits
// makes both false.
bool TCirsDragObject::HasReferentielCourant() const
{
    for (int i = 0; i < FCircuits.Count(); ++i) {
        const TTRec r = FCircuits.Items(i);
        if (isCircuit(r) && r.Cir.CirCalcule != TTypeCalcul::tc_AutreReferentiel)
            return true;
    }
    return false;
}

Qt::CursorShape TCirsDragObject::DragCursor(bool accepted, Qt::KeyboardModifiers keys)
{
    if (!accepted)
        return Qt::ForbiddenCursor;
    return keys & Qt::ControlModifier ? Qt::DragCopyCursor : Qt::DragMoveCursor;
}

Qt::DropAction TCirsDragObject::DropActionFor(bool otherWindow, Qt::KeyboardModifiers keys)
{
    const bool ctrl = keys & Qt::ControlModifier;
    if (otherWindow)
        return ctrl ? Qt::CopyAction : Qt::IgnoreAction;
    return ctrl ? Qt::CopyAction : Qt::MoveAction;
}

} // namespace fer

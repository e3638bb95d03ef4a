#pragma once
// The drag object of a selection of circuit records between work views, the
// project tree and project windows. It rides a QDrag with a private MIME type;
// holding Ctrl makes the drop a copy.
#include "helpers/rec_array.h"

#include <QMimeData>
#include <Qt>
#include <memory>

class QWidget;

namespace fer {

class TCirsDragObject : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-ferlan-circuits";
    // The dragging view is the control.
    explicit TCirsDragObject(QWidget* control);

    QWidget* Control() const { return FControl; }
    TCirArray FCircuits; // the dragged records, owned

    // A record calculated under another standard is among them (record types 1 to 10).
    bool HasAutreReferentiel() const;
    // A record calculated under the current standard is among them.
    bool HasReferentielCourant() const;
    // Targets refuse a drag object without records.
    bool HasCircuits() const { return FCircuits.Count() > 0; }
    // The cursor shape: no-drop when refused, copy with Ctrl, else the drag cursor.
    static Qt::CursorShape DragCursor(bool accepted, Qt::KeyboardModifiers keys);
    // The drop action of a target in another project window: only a copy, with Ctrl held.
    static Qt::DropAction DropActionFor(bool otherWindow, Qt::KeyboardModifiers keys);

private:
    QWidget* FControl;
};

} // namespace fer

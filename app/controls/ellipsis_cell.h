#pragma once
// The cell of a grid row whose value is chosen in a dialog: the row's editor
// taking the room, its "..." button beside it.
class QString;
class QToolButton;
class QWidget;

namespace fer {

// The cell holding `editor` (reparented into it) and a "..." button named
// `buttonName` with `tooltip`; the button is given back through `button`.
QWidget* EllipsisCell(QWidget* parent, QWidget* editor, const QString& buttonName, const QString& tooltip,
                      QToolButton** button);

} // namespace fer

#pragma once
// Small operations of the forms that edit document models, dossiers and
// import/export models through bound editors and tree lists: post the pending
// edit behind an editor, store a font in a blob field and show it again,
// store a radio-group choice, activate a tab page, and select, move and
// renumber the rows of a tree list ordered by a Position column.
#include "records/win_types.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

class QObject;
class QWidget;

namespace platform {
class TDataSet;
class TField;
class TcxCustomEdit;
class TcxDBTreeList;
class TcxDBTreeListColumn;
} // namespace platform

namespace fer {

class TDBRadioGroupEx;

// The font chosen in a font dialog: its description at the screen's resolution, its colour.
struct TFontDialogChoice {
    tagLOGFONTW Font{};
    QColor Color;
    int PixelsPerInch = 96;
};

// A description at `ppi` pixels per inch of a font, and back.
tagLOGFONTW LogFontOf(const QFont& font, int ppi);
QFont FontOfLogFont(const tagLOGFONTW& font, int ppi);

// Puts the editor's dataset in the editing state and posts it (a value typed and not posted yet
// is kept); for the text, image combo, check box and combo editors and the tree lists.
void PostDBControl(QObject* Control);
// The font stored in a blob: 92 bytes, or the 60-byte description of older versions (face
// name widened). A null field gives the default font (-11, 400, "Arial") and false; a blob of
// another length is refused with a message (false).
bool ReadFontField(platform::TField& Field, tagLOGFONTW& Font);
// Stores the 92 bytes (posting the row when this call started the edit); false with a
// message on an error.
bool WriteFontField(platform::TField& Field, const tagLOGFONTW& Font);
// Stores the dialog's font with its height brought to 96 pixels per inch, and its colour.
void FontDialogToFields(const TFontDialogChoice& Dialog, platform::TField& FontField, platform::TField* ColorField);
// Loads the stored font into the dialog (height brought to the screen) and shows its name on
// the editor; a stored font without a face name raises EFerBadFile.
void FieldsToFontEdit(TFontDialogChoice& Dialog, platform::TcxCustomEdit& Edit, platform::TField& FontField,
                      platform::TField* ColorField);
// A group without a value stores Index (0 when beyond its items) and posts.
void RadioGroupToField(TDBRadioGroupEx& Group, int Index);
// Makes the page the current one of its tab widget when its tab is visible.
void ActivateTabSheet(QWidget* Sheet);

void SelectTreeListNode(platform::TcxDBTreeList& TreeList, int Index);
void SelectTreeListNodeByID(platform::TcxDBTreeList& TreeList, const QVariant& ID, const QString& KeyField);
// Moves the current row Step places up (down); Step goes back to 1. The positions stay within
// 1 .. the row count: a step beyond the first (last) row stops there.
void MoveTreeListNodeUp(platform::TcxDBTreeList& TreeList, platform::TcxDBTreeListColumn& PositionColumn, int& Step,
                        const QString& KeyField = QString());
void MoveTreeListNodeDown(platform::TcxDBTreeList& TreeList, platform::TcxDBTreeListColumn& PositionColumn, int& Step,
                          const QString& KeyField = QString());
// The node to focus once the focused one is removed; -1 below two nodes.
int GetFocusedNodeIndex(platform::TcxDBTreeList& TreeList);
// Places an editor under the last visible row of the tree list and gives it the focus.
void PlaceEditOnTreeListCell(platform::TcxDBTreeList& TreeList, QWidget* Edit);
// Makes the numbering field run 1 .. N from the end backwards, stopping at the first row that
// already holds its number.
void RenumberPositions(platform::TDataSet& Dataset, const QString& FieldName);
// Empties and hides a hint window.
void ReleaseHintWindow(QWidget* Hint);

} // namespace fer

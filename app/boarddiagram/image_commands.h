#pragma once
// The commands on the pictures of a board diagram ("schémas annexes"), kept in
// the project's picture list (or, in the older mode, one per column in the
// circuit records): a picture inserted on columns or replaced, the selected
// one deleted, copied, pasted on another column, or opened in the drawing
// editor. Rules over the column model and the list, without a window; what
// the user is asked comes through the host.
#include "boarddiagram/board_model.h"
#include "boarddiagram/column_image_properties.h"
#include "boarddiagram/image_list.h"
#include "services/clipboard_format_names.h"
#include "services/main_window_services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {


// The name under which a picture record goes to the clipboard.
inline const QString kImageClipboardFormat = kUnifTabImageFormatName;

struct TImageCommandHost {
    TImageDefaultValues Defaults;
    // The standard diagrams folder, the forms folder, the user's diagrams folder.
    QString StandardFolder, FormsFolder, UserFolder;
    // A stored name made absolute, an absolute name made relative for storing.
    std::function<QString(const QString&)> AbsolutePath, RelativePath;
    // A yes-no question; true for yes.
    std::function<bool(const QString&)> Confirm;
    // The picture file dialog from a file and a folder; empty when cancelled.
    std::function<QString(const QString& file, const QString& folder)> ChoosePicture;
};

// An outside program to start on a picture: the program and its arguments.
struct TImageEditLaunch {
    QString program;
    QStringList arguments;
    bool valid() const { return !program.isEmpty(); }
};

// The drawing editor started on `file` with its arguments: only for an
// existing metafile or DXF drawing, and only with an editor set (else none).
TImageEditLaunch DrawingEditorLaunch(const QString& file, const QString& drawingEditor,
                                     const QStringList& editorArguments);

class TImageCommands {
public:
    TImageCommands(TBoardDiagram& model, TListImageUnif& list, TImageCommandHost host);

    // The pictures live in the project's picture table (the list); false:
    // one picture per column, in its circuit's record (`TRecCir.Img`).
    bool ImagesInDB = true;
    // The selected picture (an index of the list; with pictures in the
    // circuit records, the grid column whose picture is selected), -1 for none.
    int Selected = -1;

    // Inserts `file` on the grid columns first..last at symbol row `row`
    // (locked columns and columns beyond the diagram are left out); with
    // `showDialog` the file is chosen first. The list indices inserted or
    // replaced.
    std::vector<int> InsertImage(const QString& file, int first, int last, int row, bool showDialog, bool replace);
    // The same asked by the project window for circuit number `numCir`
    // (above 32767 an associated circuit): on the column that shows it, from
    // row 1; without such a column, row `dbIndexImage` of the project's
    // picture table takes the file. A locked circuit is left as it is. The
    // list indices inserted or replaced; `tableRowChanged` tells whether the
    // table's row (with pictures in the circuit records: the circuit not
    // shown) was written instead.
    std::vector<int> InsertImageForCircuit(const QString& file, int numCir, int dbIndexImage, bool showDialog,
                                           bool replace, bool* tableRowChanged = nullptr);
    // Deletes the selected picture (marked for deletion in the list) when its
    // circuit, or its source, is not locked; false when nothing was deleted.
    bool DeleteSelected();
    // The selected picture's record as the clipboard holds it (the list's
    // 955-byte record, memory-only fields cleared; with pictures in the
    // circuit records the column's 539-byte one); empty without a selected
    // picture or file name.
    QByteArray CopySelected() const;
    // A record from the clipboard placed on a column: its file inserted there
    // as a new picture, which takes the record's scales, turn, line and
    // caption (its position is the column's default). The indices added (the
    // column, with pictures in the circuit records). A record of another
    // size than the mode's is no picture.
    std::vector<int> Paste(const QByteArray& record, int col, int row);
    // With pictures in the circuit records: the place, scales and
    // proportions edited for grid column `col`'s picture written to its
    // circuit as the step "Modification schéma annexe" and shown by the
    // column; false when the column has no circuit or no picture.
    bool ApplyColumnProperties(int col, const TPropSchemaModel& edited);
    // The program that opens the selected picture: the drawing editor, for the
    // drawings and metafiles it knows, when one is set; none otherwise.
    TImageEditLaunch EditSelected(const QString& drawingEditor, const QStringList& editorArguments) const;

    // Whether the picture keeps its proportions when inserted from `file`.
    bool KeepsProportions(const QString& absoluteFile) const;
    // The default position of a new picture inserted from symbol row `row`.
    int16_t DefaultY0(int row) const;

private:
    int insertForColumn(int col, int row, QString& file, bool showDialog, bool replace);
    // With pictures in the circuit records: the picture of circuit `rec`
    // shown on grid column `col` (0: not shown) inserted or replaced as one
    // undo step, the record handed to `write`; false when nothing changed.
    bool insertIntoRecord(TRecCir& rec, int col, int row, QString& file, bool showDialog, bool replace,
                          const std::function<void(const TRecCir&)>& write);
    bool deleteColumnImage();
    QByteArray copyColumnImage() const;
    bool columnLocked(int col) const;
    bool ownerLocked(const QString& circuitGuid, bool& found) const;

    TBoardDiagram& m_model;
    TListImageUnif& m_list;
    TImageCommandHost m_host;
    // The file dialog was cancelled: the command ends.
    bool m_cancelled = false;
};

} // namespace fer

// "Propriétés du schéma" of the diagrams panel: the picture of the selected
// usage row, read from the project's table of pictures, edited in the board
// diagram's picture properties dialog and written back.
#include "projectwindow/project_files_panels.h"

#include "boarddiagram/image_list.h"
#include "boarddiagram/image_properties_dialog.h"
#include "boarddiagram/unif_tab.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_file_lists.h"
#include "projectwindow/project_files_actions.h"
#include "editing/project_files.h"
#include "services/folders.h"

#include <QAction>
#include <QFileInfo>
#include <QTreeWidget>

namespace fer {

bool TProjectDiagramsPanel::ActImagePropertiesExecute()
{
    const QList<TFileListRow> selected = ListViewRows(*ListViewImages, true);
    if (selected.size() != 1 || !FDoc.UnifTab || !FDoc.UnifTab->ImageListUnif || FDoc.GetModifInterdite())
        return false;
    const TFileListRow& row = selected.first();
    // A row without a picture number stops the command.
    bool numeric = false;
    const int number = row.Cell(6).toInt(&numeric);
    if (!numeric || number < 1)
        return false;
    TListImageUnif& pictures = *FDoc.UnifTab->ImageListUnif;
    TInsertImgEx image{};
    pictures.DBGetItem(number, image);
    if (image.Num != number)
        return false;
    const QString folder = FDoc.FileName().isEmpty() ? QString() : QFileInfo(FDoc.FileName()).absolutePath();
    const QString file = Folders().AbsolutePath(image.FileName.text(), folder);
    if (EditDiagramProperties) {
        if (!EditDiagramProperties(image, file))
            return false;
    } else {
        TPropSchemaEx dialog(this, image, file, Folders().RepSchFer(), IsDrawingFile(file), row.Cell(1), row.Cell(2));
        if (platform::ExecDialog(dialog) != QDialog::Accepted)
            return false;
        image = dialog.InsertImage();
        if (image.Proportional)
            image.ProportionY = image.ProportionX;
    }
    if (!pictures.DBSetItem(number, image))
        return false;
    FDoc.SetAffModified(true);
    // The board diagram reads its pictures again from the table.
    pictures.BuildImageList(QString(), false);
    FDoc.UnifTab->update();
    RefreshImagesList();
    return true;
}

} // namespace fer

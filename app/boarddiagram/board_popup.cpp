/*
 * Works out in one pass which popup menu items apply to the active cell. Items that read a column
 * need an existing one, whereas the pictures' sub-menu also opens on the empty column after the
 * last. A selected picture turns the cell's own items off.
 */
#include "boarddiagram/board_popup.h"

#include "boarddiagram/board_model.h"

namespace fer {

TPopupEnables PopupEnables(const TBoardDiagram& model, int col, int row, bool imageSelected)
{
    TPopupEnables e;
    const bool exists = col >= 1 && col <= model.SymbScr.Count();
    const TUserData* column = exists ? &model.SymbScr.At(col - 1) : nullptr;
    const bool symbolRow = row >= 1 && row <= 10;
    e.Editer = exists && !imageSelected;
    e.Schema = col >= 1;
    e.EditImage = imageSelected;
    e.ImageProperties = imageSelected || (column && !column->Image.FileName.text().isEmpty());
    e.SymbolProperties = column && !imageSelected && symbolRow;
    e.EditText = column && !column->isLocked && !imageSelected && symbolRow;
    return e;
}

} // namespace fer

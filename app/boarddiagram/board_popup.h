#pragma once
// Which items of the board diagram's popup menu apply, from the active cell
// and the picture selection, without a window.
namespace fer {

class TBoardDiagram;

struct TPopupEnables {
    bool Editer = false;           // the cell's item edited
    bool Schema = false;           // the pictures' sub-menu
    bool EditImage = false;        // the selected picture edited, deleted
    bool ImageProperties = false;  // the picture's properties
    bool SymbolProperties = false; // the cell's symbol in the properties browser
    bool EditText = false;         // the row's text
};

// For active column `col` and row `row`, `imageSelected` when a picture is selected.
TPopupEnables PopupEnables(const TBoardDiagram& model, int col, int row, bool imageSelected);

} // namespace fer

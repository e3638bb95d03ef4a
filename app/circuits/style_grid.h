#pragma once
// The style grid: the diagram entries of a style (TDataExt) shown as columns
// of a grid, one row per value (41 rows), as the style diagram editor shows
// them. The grid here is a table of cells without widgets: each row has its
// kind of cell (check box, edit, number, list), a cell keeps its text or its
// chosen item, its lock and its shade; the exchange moves one diagram entry
// in or out of one column, and the rules of the cable rows (exclusive rows,
// phases of a content) act on the cells.
#include "records/style_record.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

enum class TStyleCellKind { Check, Upper, Text, Integer, List, EditList, Static };

struct TStyleRowDef {
    TStyleCellKind kind = TStyleCellKind::Text;
    int maxLen = 25;    // edit cells: the characters a cell takes
    int minValue = 0;   // number cells
    int maxValue = 0;
};

// The rows of the style layout.
enum TStyleGridRow : int {
    sgPrincipal = 1,
    sgRepere,
    sgDesignation,
    sgNbRecept,
    sgConsommation,
    sgTypeRecepteur,
    sgProtection,
    sgCommande,
    sgAppareil3,
    sgTypeCable,
    sgClasseCPR,
    sgForcageCPR,
    sgAme,
    sgLongueur,
    sgModePose,
    sgNbCables,
    sgContenu,
    sgPhases,
    sgCable,
    sgCablePhases,
    sgNeutre,
    sgPE,
    sgCondSup,
    sgCablageBorne,
    sgBornesSup,
    sgTexte36,
    sgTexte1,
    sgFichier = 35,
    sgX,
    sgY,
    sgInterne,
    sgAttr1,
    sgAttr2,
    sgAttr3,
};
inline constexpr int kStyleGridRows = 41;
inline constexpr int kAssocGridRows = 51;

// The cell kind of a row of the style layout (1..41).
const TStyleRowDef& StyleGridRowDef(int row);

// The labels of the style grid's rows, tab-separated, field n labelling row n.
QString StyleGridLabelText();
// The rows' labels of a label text (row n at index n - 1): each field trimmed,
// a field reference ("@@CI116") through `expand` (an indent kept for a field
// that began with a blank), the last three rows the attribute captions given.
// With more than 41 rows the eight section rows (2, 7, 11, 15, 17, 32, 38, 39)
// are the bold ones `bold` receives.
QStringList StyleGridLabels(const QString& labelText, const std::function<QString(const QString& ref)>& expand,
                            const QStringList& attributeCaptions, std::vector<int>* bold = nullptr);
// A field reference's label through the data module (user labels for the free
// texts 116 to 124); empty when it names no field or without the data module.
QString StyleGridFieldLabel(const QString& reference);

// The phase combinations a content allows, as a list text beginning with a tab.
QString ListePhasesOfContenu(int contenu);

enum class TCellShade { Window, Face, LightGrey };

struct TStyleGridCell {
    QString text;      // edit, number, static and check ("0"/"1") cells; an editable list's text
    int index = -1;    // list cells: the chosen item, -1 none
    QStringList items; // list cells
    bool locked = false;
    bool freeText = false; // a list row made an edit cell in this column
    int freeLen = 0;
    TCellShade shade = TCellShade::Window;
};

// The lists of the list rows (InitStyleSpreadCells).
struct TStyleGridLists {
    QStringList families;   // cable families of the default maker
    QStringList cprClasses; // CPR classes
    QStringList materials;  // core materials (an empty item is put first)
    QStringList contents;   // contents of a circuit (an empty item is put first)
    QStringList attributes[3];
};
// The lists of the program's data module (empty ones without it).
TStyleGridLists ProgramStyleGridLists();

class TStyleGrid {
public:
    explicit TStyleGrid(int colCount = 1);

    int ColCount() const { return int(m_cols.size()); }
    // New columns come with the cell types of the layout; dropped ones are gone.
    void SetColCount(int count);
    TStyleGridCell& Cell(int col, int row);
    const TStyleGridCell& Cell(int col, int row) const;
    const TStyleRowDef& RowDef(int col, int row) const;

    // The text a cell shows (a list cell its chosen item).
    QString Text(int col, int row) const;
    // Puts a text into a cell: a list cell chooses the item of that text
    // (none when absent), an edit cell keeps at most its row's characters
    // (upper-case rows turned), a number cell the number (0 when not one,
    // held to the row's bounds).
    void SetText(int col, int row, const QString& text);
    void SetIndex(int col, int row, int index);
    void SetItems(int col, int row, const QStringList& items);
    void SetItemsRow(int row, const QStringList& items);
    // The cell becomes an edit cell of at most `maxLen` characters.
    void SetFreeText(int col, int row, int maxLen);

    // The cell types of every column, style layout (InitStyleSpreadCells).
    void InitStyleSpreadCells(const TStyleGridLists& lists);
    const TStyleGridLists& Lists() const { return m_lists; }

    // Exchange of diagram entry `no` (1-based, also the column) with column
    // `no`: mode 1 reads the column into the entry, mode 2 writes the entry
    // into the column; any other mode only sets up the kind cell. The kind
    // list of a non-main entry is locked unless the style is a sub-busbar (10).
    void EchangeDataExtSpread(int no, TStyle& style, int mode, bool mainCircuit);

    // A cable row (19 to 22) of a column changed: a cable in row 19 empties the
    // conductor rows 20-22 and the other way round; the group entered takes
    // the window shade, the other one the button face; an empty text gives
    // all four rows the window shade again.
    void CtrlExclusiveRows(int col, int row);

private:
    struct Column {
        std::vector<TStyleGridCell> cells; // rows 1..41 at 0..40
    };
    void InitColumn(Column& c) const;
    std::vector<Column> m_cols;
    TStyleGridLists m_lists;
};

} // namespace fer

#pragma once
// The rules of the style diagram editor, without widgets: the diagram of a
// style (up to nine circuits, each a line of ten symbol codes and a diagram
// entry of values), its count of circuits and its main circuit, the symbol
// placed in the active cell and where the active cell goes next, the block
// moves inside the diagram, the size of its cells, and the values grid of
// the circuits with its rules (cable rows, attributes, phases, CPR class).
#include "circuits/attributs_manager.h"
#include "circuits/style_grid.h"
#include "records/style_record.h"

#include <QString>
#include <functional>
#include <memory>

namespace fer {

class TStyleDef;

// What the diagram editor reads of the program; tests give their own.
struct TStyleSchemaSources {
    TStyleGridLists lists;
    // The first CPR class the last cable maker offers for a family (without its
    // temperature), and whether the class exists for it.
    std::function<std::uint8_t(const QString& family)> FirstClass;
    std::function<bool(const QString& family, int cpr)> ClassExists;
    // The field labels of the rows' references and the attribute lists of table "WRK".
    std::function<QString(const QString& reference)> FieldLabel;
    std::function<QStringList(const QString& field)> AttributeList;
    std::function<QString(const QString& field)> AttributeCaption;
    // Places symbol `symbolId` on row `row` of circuit `circuit` of the style:
    // the circuit's line (in and out), whether it was placed, the symbol's
    // function, genre and content code.
    struct TPlaced {
        bool placed = false;
        int function = 0, genre = 0, content = 0;
    };
    std::function<TPlaced(const TStyle& style, int circuit, int row, std::uint8_t symbolId, std::uint8_t (&line)[10])>
        Place;
};
TStyleSchemaSources ProgramStyleSchemaSources(TStyleDef* def);

class TStyleSchemaModel {
public:
    TStyleSchemaModel(TStyle& style, TStyleSchemaSources sources);
    ~TStyleSchemaModel();

    TStyle& Style() { return m_style; }
    TStyleGrid& Values() { return m_values; }
    const QStringList& Labels() const { return m_labels; }

    // The showing: the count, the values grid with its cells, the main circuit,
    // every column from its entry. `mainAttributeLists`: the style editor's
    // attribute lists of the main circuit (empty: kept).
    void Show(const QStringList (&mainAttributeLists)[3] = {});
    bool Initialized() const { return m_initialized; }

    int CircuitCount() const { return m_style.ExSchema.m_NbCir; }
    int MainCircuit() const { return m_style.ExSchema.m_CirPrinc; }
    // A count outside 1..9, or the count there is, changes nothing; added
    // circuits are empty when `clear` (what was there before is not brought back).
    void SetCircuitCount(int count, bool clear = true);
    // Circuit c becomes the main one (its symbols and values trade places with
    // the former main circuit's).
    void SetMainCircuit(int c);

    // The symbol code of a cell (0 and 255 are empty).
    std::uint8_t Symbol(int c, int r) const;
    // The active cell of the diagram.
    int ActiveCol() const { return m_activeCol; }
    int ActiveRow() const { return m_activeRow; }
    void SetActiveCell(int c, int r);
    bool ClickMode = true;
    // Places a library symbol in the active cell; true when placed. In click
    // mode the active cell moves on.
    bool PlaceSymbol(std::uint8_t symbolId);
    // A block drag inside the diagram: the two codes trade places, unless
    // exactly one of the two columns is the main circuit's (refused, false).
    bool DragBlock(int fromCol, int fromRow, int toCol, int toRow);

    // The side of a diagram cell (10 to 100; another value is not applied).
    int CellSize() const { return m_cellSize; }
    bool SetCellSize(int size);

    // A cell of the values grid changed (its text already in the grid).
    void ValueChanged(int c, int row);
    // A click on the forcing box of row 12.
    void ForcingClicked(int c);
    // The main-circuit box of row 1 clicked in column c.
    void MainClicked(int c) { SetMainCircuit(c); }

    // OK: every column written back into its diagram entry.
    void Accept();

private:
    void LockMainColumn(int c, bool lock);
    void RenewImageLocks(int c);
    void ApplyAttributeRule(int c, int changedRow);
    void CprFamilyRule(int c);
    void PhasesRule(int c);
    void FillColumn(int c);
    void SwapCircuits(int a, int b);

    TStyle& m_style;
    TStyleSchemaSources m_src;
    TStyleGrid m_values;
    QStringList m_labels;
    std::unique_ptr<TAttributsManager> m_attributs;
    int m_activeCol = 1, m_activeRow = 1;
    int m_cellSize = 20;
    int m_attributeColumn = 0; // the column the attribute rules address, 0 none
    bool m_inChange = false;
    bool m_initialized = false;
};

} // namespace fer

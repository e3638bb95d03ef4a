#pragma once
// The drawing of the general diagram's cells, the same on screen, on paper,
// in PDF and in DXF: each cell's symbol (of the project's library, or of the
// system library from 256 on) in the colour of its calculation state, the
// circuit marks beside the columns, and the normal/backup marks of the busbars.
#include "generaldiagram/general_diagram.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace fer {

class TGeneralPainter {
public:
    TGeneralPainter(TGeneralDiagram& diagram, const TSymboles& system);

    TGeneralDiagram& Diagram;
    const TSymboles& System;
    // Printing: the marks are written at any zoom.
    bool Printing = true;
    // The circuit marks placed as a folio writes them: smaller, in the
    // project's diagram text font, a sub-busbar's vertical mark a cell higher.
    bool FolioTexts = false;
    // The labels' shadow as the project's options say; off in a DXF export.
    bool Shadows = true;
    int TrackZoom = 100;

    // The pen colour of a cell.
    QColor EtatCir2PenColor(const TCirData& data) const;
    // A cell's symbol, between its DXF block comments.
    void DrawSymbol(QPainter& p, const QRect& rect, const TCirData& data) const;
    // The circuit mark beside its column (label columns off).
    void DessineRepSansEtiq(QPainter& p, const QRect& rect, const TCirData& data) const;
    // "N", "N S" or "S" on the busbar cells when the project has a backup supply.
    void DessineNS(QPainter& p, const QRect& rect, const TCirData& data) const;
    // A label: its lines in the label font, on its kind's background, framed
    // and shadowed as the project's label options say; `state` colours the text.
    void DrawEtiqCell(QPainter& p, const QRect& rect, uint8_t state, const TCirEtiq& etiq) const;
    // The width of a label column and the side of a cell, in pixels.
    int LabelWidth = 60;
    int CellSize = 30;
    // One grid cell (1-based column and row).
    void DrawCell(QPainter& p, int col, int row, const QRect& rect) const;
    // What a cell shows over its symbol: the circuit mark, the frame of a
    // circuit calculated to another standard, the normal/backup marks.
    void DrawCellMarks(QPainter& p, const QRect& rect, const TCirData& data) const;
};

// The whole general diagram as a page: cell (X, Y) at ((X - 1) × size, (Y - 1) × size).
void DrawGeneralPage(QPainter& p, TGeneralDiagram& diagram, const TSymboles& system, int cellSize);

// The system library of the general diagram: table BIBLIOTSYS of the
// project's symbol database, else of the program's default library.
class TSystemLibrary {
public:
    TSystemLibrary(const QString& projectBib, const QString& defaultBib);
    ~TSystemLibrary();
    const TSymboles& Library() const { return *m_lib; }

private:
    std::unique_ptr<platform::SqlConnection> m_db;
    std::unique_ptr<TSymboles> m_lib;
};

} // namespace fer

#pragma once
// The table printer: lays out and draws a table onto the pages of a
// printer-out (an optional title line, a column-header line, an optional
// row-header column, a frame and grid lines), computes how many lines fit a
// page, spreads the columns that do not fit the width over column pages,
// can shrink its fonts so that the whole width fits, and can centre the
// table. It holds no cell data: its owner gives each cell's text.
//
// Column widths are thousandths of an inch; positions and spacings are
// pixels of the printer-out's page canvas.
#include "print/framework/printer_out.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

namespace fer {

enum TTabAlignment { taLeftJustify, taRightJustify, taCenter };

struct TTabChamp {
    QString Name;
    QString Caption;
    int WidthCol = 0;
    bool WidthColForce = false;
    int Size = 0;
    TTabAlignment Alignment = taLeftJustify;
    QString GlobalName;
    uint8_t NoPageHoriz = 1;
    int ID = 0;
};

class TTabChamps {
public:
    TTabChamp& Add();
    int Count() const { return int(m_items.size()); }
    TTabChamp& Items(int i) { return m_items[i]; }
    const TTabChamp& Items(int i) const { return m_items[i]; }
    // A column given an empty name is named "Field" and its ID.
    void SetName(int i, const QString& name);
    int IndexOfName(const QString& name) const;
    void Clear() { m_items.clear(); }

private:
    QVector<TTabChamp> m_items;
    int m_nextId = 0;
};

class TTab2Print : public QObject {
    Q_OBJECT
public:
    explicit TTab2Print(QObject* owner = nullptr);

    TTabChamps Tableau;
    QPointer<TCustomPrinterOut> PrinterOut;
    int MaxRows = 0;
    QString TitreTable;
    int TypBord = 7, TypVLine = 6, TypHLine = 6;
    QColor ClBord = Qt::black, ClVLine = Qt::black, ClHLine = Qt::black;
    bool ShowColHeaders = true;
    bool ShowRowHeaders = false;
    bool HCentre = false, VCentre = false;
    bool PagesByCols = false;
    bool StretchToFit = false;
    bool UserRowHeader = false;
    QFont FontHeader() const { return m_fontHeader; }
    void SetFontHeader(const QFont& f);
    QFont FontCells() const { return m_fontCells; }
    void SetFontCells(const QFont& f);
    // The text colours of the header (column and row headers) and of the cells.
    QColor FontHeaderColor = Qt::black, FontCellsColor = Qt::black;
    uint8_t SeparateurTable = 0;
    double VOffset = 0;
    bool SaveWidthCols = false;
    std::function<QString(TTab2Print* sender, int page, int line, const QString& name)> OnGetTabData;
    std::function<int(TTab2Print* sender, int curPage, int& first, int& last, int& yPage)> OnGetFirstLast;
    std::function<void(TTab2Print* sender, TCanvas& canvas, int curPage, int posTab)> OnPrintClientPg;
    std::function<bool(TTab2Print* sender)> OnControleFontSize;

    int FirstOnPage = 0, LastOnPage = 0;
    int NbPageX = 0, NbPageY = 0;
    int CurLine = 0;
    double CurPosYFloat = 0;
    double OfsVCentre() const { return m_ofsVCentre; }
    double p_FHeaderSpace() const { return m_headerSpace; }
    double p_FLineSpace() const { return m_lineSpace; }
    int LinesPerPage() const { return m_linesPerPage; }
    TPageRect RectToDraw;
    int nColPageTraite = 1;
    int FTableLeft = 0, FTableTop = 0;
    int AllPagesWidth = 0;
    QSizeF TextExtHeader, TextExtCells;
    double Rapport = 1;

    virtual void InitPrint(TCanvas&) {}
    virtual void BeginPrinting(TCanvas& canvas, int& pageCount);
    virtual void EndPrinting(TCanvas&) {}
    virtual int GetFirstAndLastLine(int curPage);
    virtual void PrintClientPg(TCanvas& canvas, int page);
    virtual void WriteLine(TCanvas& canvas, int page);

    void FirstInit();
    void FontsSize(TCanvas* canvas);
    void CalcCentage(int first, int last, int nbTabs);
    void DrawFrame(TCanvas& canvas, int page);
    void WriteHeaderCol(TCanvas& canvas, int page);
    QString GetCellText(int page, int line, const QString& name);
    void ResetColumnWidths();
    // The font sizes of the current layout, in points.
    double OriginalHeaderSize() const { return m_originalHeaderSize; }
    double OriginalCellsSize() const { return m_originalCellsSize; }
    // The passes of the spacing fit of the last page (at most 20).
    int SpacingFitPasses = 0;

private:
    void measure(TCanvas* canvas);
    void calcLineSpacing();
    void calcLinesPerPage();
    void calcColumns();
    double getStretchRatio();
    int pixelWidth(int column) const;
    void drawDotted(TCanvas& canvas, int x0, int y0, int x1, int y1);
    bool selectPen(TCanvas& canvas, int type, const QColor& color);
    int topOfLines() const;

    QFont m_fontHeader, m_fontCells;
    double m_originalHeaderSize = 0, m_originalCellsSize = 0;
    double m_sOriginalHeaderSize = 0, m_sOriginalCellsSize = 0;
    double m_headerSpace = 0, m_lineSpace = 0;
    int m_linesPerPage = 0;
    double m_ofsVCentre = 0, m_ofsHCentre = 0;
    bool m_deuxiemePassage = false;
    bool m_penSelected = false;
};

} // namespace fer

#pragma once
// The general single-line diagram printed as folios: the diagram built for
// the supply (and the distribution) the document asks for, scaled by the
// model's print scale or fitted to the page, cut into pages across its
// columns and down its rows, each page drawn with the diagram's own cells
// inside the free area of the template. The printer builds a diagram of its
// own: the project, its preferences and the window's diagram stay as they are.
#include "folios/fer_printer_out_folio.h"
#include "folios/ugen_layout.h"

#include <memory>

class QPainter;

namespace fer {

class TGeneralDiagram;
class TGeneralLabels;
class TGeneralPainter;
class TSystemLibrary;
struct TCirData;
class TSymbole;

class TPrintUGen : public TFerPrinterOutFolio {
    Q_OBJECT
public:
    TPrintUGen(QObject* owner, const TModeleDoc& model);
    ~TPrintUGen() override;

    TUGenLayout Layout;
    QRect RectToDraw;
    // The drawing area the pages were counted in.
    QRect SRect;
    int PageX = 1, PageY = 1;
    int DecalGauche = 0, DecalHaut = 0;
    QStringList Errors;

    // The diagram of the document (built on first need).
    TGeneralDiagram* Diagram();
    // The base distribution of the diagram: the supply's main board, or the
    // dossier's distribution when the document prints one per distribution.
    QString BaseDist() const;
    // Counts the pages for the drawing area `area`.
    int CountPages(const QRect& area);

    void DoBeforePage(int page);
    void UGenPrintClient(int page);

private:
    void drawPage(TCanvas& canvas, int page);
    static void drawConnectionStubs(QPainter& p, const TGeneralPainter& painter, const TCirData& c, const TSymbole& s,
                                    const QRect& rect);
    QRect cellRect(int a, int e, int f) const;
    std::unique_ptr<TGeneralDiagram> m_diagram;
    std::unique_ptr<TGeneralLabels> m_labels;
    std::unique_ptr<TSystemLibrary> m_system;
};

} // namespace fer

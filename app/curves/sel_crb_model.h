#pragma once
// The rules of the selectivity-curves panel without its widgets: the
// circuit shown and its caption, the chart chosen (selectivity, let-through
// energy, peak current) drawn into a recorded page, the added circuit, the
// copies to the clipboard and the state of the context menu.
#include "records/rec_cir.h"

#include "platform/metafile/metafile.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace fer {

class TProjectDocument;

class TSelCrbModel {
public:
    // The chart shown: the base curves (selectivity, or on the sheet's
    // coordination page the thermal stress), or the let-through curves.
    enum class TVue { Selectivite = 1, I2t = 2, Ip = 3 };

    explicit TSelCrbModel(TProjectDocument* doc = nullptr) : FCurDoc(doc) {}

    TProjectDocument* FCurDoc;
    TRecCir FRecCir{};
    int FNumCirEx = 0;        // record number of the added circuit, 0 none
    TVue Vue = TVue::Selectivite;
    bool SheetOpen = false;   // a circuit sheet is open (it keeps the upstream data itself)
    bool FDrawCurveOnChangeCir = false;
    bool CoordinationPage = false; // the sheet's page "Coordination Câble/Protection"

    // Shows a circuit: its upstream data gathered again when no sheet keeps
    // them; answers whether the panel redraws at once.
    bool SetRecCir(const TRecCir& rec, bool ownerIsMainWindow);
    QString Caption() const;
    // The selectivity of the circuit in words, as its chart states it.
    QString Verdict() const;

    // Draws the chosen chart in a page of `size` pixels (96 dpi) with the
    // cursor at (x, y); false (the page left as it was) when nothing could be
    // drawn. `inGraph` tells whether (x, y) lies in the chart's graph.
    bool Draw(platform::TMetafile& page, QSize size, int x, int y, bool withReticule, bool& inGraph);
    // The page of a copy: the chart (or the circuit's curve alone) on a fixed scale.
    bool DrawCopy(platform::TMetafile& page, QSize size, bool onlyCircuit);

    // The context menu.
    bool CanCopyCrbe() const { return Vue == TVue::Selectivite && !CoordinationPage; }
    bool CanAddCrbe() const;
    bool CanClearCrbe() const { return Vue == TVue::Selectivite && !CoordinationPage && FNumCirEx > 0; }
    // Adds the curve copied last (not the circuit's own); removes it.
    void AddCrbe();
    void ClearCrbe() { FNumCirEx = 0; }
    // The copy commands: `isLaCrbe` the circuit's curve alone, `data` its
    // curve data. The circuit becomes the copied curve's; with `isLaCrbe`
    // the voltage of its upstream supply too. Answers whether a picture was
    // made (else the data went to the clipboard, or nothing).
    bool CopyCrbes(bool isLaCrbe, bool data, QSize size, platform::TMetafile& page, QImage& image);
};

} // namespace fer

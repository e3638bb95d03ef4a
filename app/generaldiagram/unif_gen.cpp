#include "generaldiagram/unif_gen.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/spread/spread_types.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "symbols/diagram_log.h"

#include <QPainter>

namespace fer {

TUnifGen::TUnifGen(TProjectDocument* owner) : TWorks(owner), UnifGenGrid(MakePanelGrid(QStringLiteral("UnifGenGrid")))
{
    UnifGenGrid->OnDrawItem = [this](TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect,
                                     int32_t, const QString&) { drawItem(col, row, dc, rect); };
}

TUnifGen::~TUnifGen() = default;

void TUnifGen::FirstInit()
{
    MarkInitialised();
    UptoDate = false;
    UnifGenGrid->SetMaxCols(0);
    UnifGenGrid->SetMaxRows(0);
    InitSystemBib();
}

void TUnifGen::InitSystemBib()
{
    if (!FCurAffaire)
        return;
    FSystemBib = std::make_unique<TSystemLibrary>(FCurAffaire->FWork.bib, Folders().RepCFG() + QStringLiteral("Pravelo.bib"));
}

void TUnifGen::UpdateUnifGen()
{
    if (!FCurAffaire || !m_initialised || Updating)
        return;
    Updating = true;
    try {
        FDiagram = std::make_unique<TGeneralDiagram>(*FCurAffaire);
        if (const TMainWindowServices* s = MainWindowServices())
            FDiagram->View = s->SourceSelectorIndex();
        FDiagram->UpdateUnifGen();
    } catch (const std::exception& e) {
        qCWarning(lcDiagrams).noquote() << QString::fromUtf8(e.what());
    }
    Updating = false;
    UptoDate = true;
    m_cells.clear();
    TCustomFSpread8& g = *UnifGenGrid;
    const int cols = FDiagram ? FDiagram->GridColumns : 0, rows = FDiagram ? FDiagram->GridRows : 0;
    g.SetMaxCols(cols);
    g.SetMaxRows(rows);
    if (cols > 0 && rows > 0) {
        TSS_CellType ct;
        g.SetTypeOwnerDraw(ct, 0);
        g.SetCellTypeRange(1, 1, cols, rows, ct);
        g.SetLockRange(1, 1, cols, rows, true);
        for (int c = 1; c <= cols; ++c)
            g.SetColWidthInPixels(c, int16_t(CellSize));
        for (int r = 1; r <= rows; ++r)
            g.SetRowHeightInPixels(r, int16_t(CellSize));
    }
    g.SetProtect(true);
    g.update();
}

void TUnifGen::drawItem(int col, int row, intptr_t dc, const QRect& rect)
{
    auto* painter = reinterpret_cast<QPainter*>(dc);
    if (!painter || !FDiagram || !FSystemBib || Updating)
        return;
    const quint64 key = (quint64(uint32_t(col)) << 32) | uint32_t(row);
    auto it = m_cells.find(key);
    const int size = std::max(rect.width(), rect.height()) + 1;
    if (it == m_cells.end() || it->Width() != size) {
        platform::TMetafile page(size, size);
        {
            platform::TMetafileCanvas canvas(page);
            TGeneralPainter cells(*FDiagram, FSystemBib->Library());
            cells.Printing = false;
            cells.DrawCell(canvas.painter(), col, row, QRect(0, 0, size, size));
        }
        it = m_cells.insert(key, page);
    }
    platform::PlayMetafile(*painter, *it, QRectF(rect.left(), rect.top(), size, size));
}

void TUnifGen::ActiveWork(bool actif)
{
    if (actif && !UptoDate)
        UpdateUnifGen();
}

void TUnifGen::FocusWork() { FocusGrid(UnifGenGrid); }

void TUnifGen::AfterChangeCurTab(const TCurDist& value) { FOldCurTab = value; }

intptr_t TUnifGen::Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    (void)wParam, (void)lParam;
    // Circuits changed: the diagram is out of date, rebuilt when shown.
    if (msg == 1343) {
        UptoDate = false;
        if (FCurAffaire && FCurAffaire->ShowGrid() == TShowVision::tvUnifGen)
            UpdateUnifGen();
    }
    return 0;
}

} // namespace fer

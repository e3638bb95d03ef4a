#include "generaldiagram/unif_gen.h"

#include "generaldiagram/general_zoom.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/spread/spread_types.h"
#include "platform/spread/spread_view.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "symbols/diagram_log.h"

#include <QPainter>

namespace fer {

namespace {
// The reference cell: 30 pixels at 96 dots per inch.
constexpr int kGeneralReferenceCell = 30;
} // namespace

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
        SetZoom();
    }
    g.SetProtect(true);
    g.update();
}

void TUnifGen::SetTrackZoom()
{
    TMainWindowServices* main = MainWindowServices();
    if (main && FCurAffaire && main->ActiveChild() == FCurAffaire)
        main->SetTrackZoom(GeneralTrackBarPosition(CellSize, kGeneralReferenceCell));
}

void TUnifGen::SetCellSize(int size)
{
    CellSize = std::max(2, size);
    m_cells.clear();
    TCustomFSpread8& g = *UnifGenGrid;
    for (int c = 1; c <= g.MaxCols(); ++c)
        g.SetColWidthInPixels(c, int16_t(CellSize));
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetRowHeightInPixels(r, int16_t(CellSize));
    g.update();
    SetTrackZoom();
}

void TUnifGen::ApplyZoom(int zoom, bool store)
{
    int cell;
    if (zoom == kZoomFit) {
        const platform::spread::SpreadView* view = UnifGenGrid->View();
        const QSize client = view ? view->viewport()->size() : UnifGenGrid->size();
        cell = CalcZoomGlobal(client, UnifGenGrid->MaxCols(), UnifGenGrid->MaxRows(), kGeneralReferenceCell).cell;
    } else {
        cell = CellOfZoom(zoom, kGeneralReferenceCell);
    }
    SetCellSize(cell);
    if (store && FCurAffaire) {
        TPreferencesAfr prefs = FCurAffaire->FOptGen;
        prefs.OptGrids.UGZoom.setValIndex(int16_t(ZoomIndex + 1));
        if (VuePerso)
            prefs.OptGrids.UGZoom.setValZoom(int16_t(std::min(zoom, 32767)));
        FCurAffaire->SetOptGen(prefs);
    }
}

void TUnifGen::SetZoom()
{
    if (!FCurAffaire)
        return;
    const TUGZoom& stored = FCurAffaire->FOptGen.OptGrids.UGZoom;
    // 1. The stored position, else the custom zoom.
    QStringList items = GeneralZoomItems(false);
    int index = stored.ValIndex() - 1;
    VuePerso = index < 0 || index >= items.size();
    if (VuePerso) {
        items = GeneralZoomItems(true);
        index = int(items.size()) - 1;
    }
    ZoomIndex = index;
    // 2-3. The last item: the custom zoom or the fit; any other its percentage.
    int zoom;
    if (index == items.size() - 1) {
        zoom = VuePerso ? stored.ValZoom() : kZoomFit;
        if (zoom < 10)
            zoom = 100;
    } else {
        zoom = ZoomOfItem(items.at(index));
    }
    // 4. Applied.
    ApplyZoom(zoom, false);
}

void TUnifGen::TrckbrZoomChange(int realZoom, bool fitToPage)
{
    const QStringList items = GeneralZoomItems(false);
    if (fitToPage) {
        VuePerso = false;
        ZoomIndex = int(items.size()) - 1;
        ApplyZoom(kZoomFit, true);
        return;
    }
    const int at = int(items.indexOf(QStringLiteral("%1%").arg(realZoom)));
    VuePerso = at < 0;
    if (VuePerso)
        OldZoom = ZoomIndex;
    ZoomIndex = VuePerso ? int(items.size()) : at;
    ApplyZoom(realZoom, true);
}

void TUnifGen::ZoomStep(bool zoomIn, int col, int row)
{
    const int cell = ZoomStepCell(CellSize, zoomIn);
    if (!VuePerso)
        OldZoom = ZoomIndex;
    VuePerso = true;
    ZoomIndex = int(GeneralZoomItems(false).size());
    SetCellSize(cell);
    if (col >= 1 && row >= 1)
        UnifGenGrid->ShowCell(col, row, 4);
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
    if (actif)
        SetTrackZoom();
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

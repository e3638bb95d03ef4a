/*
 * Turns the circuit shown and the panel's state into recorded chart pages, a caption and copies.
 * Draw and DrawCopy both go through DrawInto, which picks the chart from Vue and CoordinationPage.
 * The document's FRecCan links a copy to a later addition: CopyCrbes stores the circuit's mark
 * there, and AddCrbe looks that mark up to set FNumCirEx, which the selectivity chart then
 * receives. SetRecCir comes before a draw or a copy, since both read FRecCir.
 */
#include "curves/sel_crb_model.h"

#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "curves/circuit_curve_charts.h"
#include "document/project_document.h"
#include "helpers/doc_types.h"
#include "protection/curve_clipboard.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"

#include <QPainter>

namespace fer {

namespace {

// Draws one of the panel's charts in a page; false when nothing was built.
bool DrawInto(TSelCrbModel& m, platform::TMetafile& page, QSize size, int x, int y, bool withReticule,
              bool copy, bool onlyCircuit, bool& inGraph)
{
    // Cleared first, so that the early return below also answers that the cursor is outside the
    // graph.
    inGraph = false;
    if (!m.FCurDoc || m.FCurDoc->DocState() == tsInitialize || size.width() <= 0 || size.height() <= 0)
        return false;
    TProjectDocument& doc = *m.FCurDoc;
    // Recorded in a local page, so that an exception part-way leaves the caller's page untouched.
    platform::TMetafile drawn(size.width(), size.height());
    const TCourbesChartScope chartScope;
    try {
        platform::TMetafileCanvas mc(drawn);
        mc.painter().fillRect(QRect(QPoint(0, 0), size), Qt::white);
        TChartTarget target;
        target.Canvas = &mc.canvas();
        target.MetafileCopy = copy;
        const platform::TRect rect{0, 0, size.width(), size.height()};
        if (m.Vue == TSelCrbModel::TVue::Selectivite && m.CoordinationPage)
            DrawCourbesI2t(doc, target, rect, withReticule, y, x, m.FRecCir);
        else if (m.Vue == TSelCrbModel::TVue::Selectivite)
            DrawCourbesCir(doc, target, rect, false, false, withReticule, onlyCircuit, m.FNumCirEx, y, x, true,
                           m.FRecCir);
        else
            DrawCourbesSel(doc, target, rect, withReticule, m.Vue == TSelCrbModel::TVue::I2t, y, x, m.FRecCir);
        // The right and bottom edges are excluded: in a graph from Left 40 to Right 700, x = 40 is
        // inside and x = 700 is not.
        if (const auto& chart = GCourbesChart()) {
            const platform::TRect& g = chart->RecGrid();
            inGraph = x >= g.Left && x < g.Right && y >= g.Top && y < g.Bottom;
        }
        mc.End();
    } catch (const std::exception&) {
        // A failing drawing keeps the previous picture.
        return false;
    }
    page = drawn;
    return true;
}

} // namespace

bool TSelCrbModel::SetRecCir(const TRecCir& rec, bool ownerIsMainWindow)
{
    FRecCir = rec;
    // The upstream data is gathered only for a circuit with a board name and a receiver type from
    // 1 to 10; otherwise FRecCir keeps what came with rec.
    if (FCurDoc && !SheetOpen && !rec.DataSais.TabAmont.text().isEmpty() && rec.DataSais.TypRecepteur >= 1 &&
        rec.DataSais.TypRecepteur <= 10)
        FCurDoc->MajAmont(&FRecCir, false);
    return FDrawCurveOnChangeCir || ownerIsMainWindow;
}

QString TSelCrbModel::Caption() const
{
    const QString mark = FRecCir.DataSais.RepCir.text();
    QString caption = QStringLiteral("Courbes de sélectivité ") + mark;
    if (FCurDoc)
        if (const TCAmont* a = FCurDoc->Amont()) {
            // Mark "C4" under "Q0" gives "C4 [Q0]"; an upstream mark "c4" adds nothing, as case is
            // ignored.
            const QString up = a->FData.RepereA;
            if (!up.isEmpty() && up.compare(mark, Qt::CaseInsensitive) != 0)
                caption += QStringLiteral(" [") + up + QLatin1Char(']');
        }
    return caption;
}

QString TSelCrbModel::Verdict() const
{
    return VerdictCourbesCir(FRecCir);
}

bool TSelCrbModel::Draw(platform::TMetafile& page, QSize size, int x, int y, bool withReticule, bool& inGraph)
{
    return DrawInto(*this, page, size, x, y, withReticule, false, false, inGraph);
}

bool TSelCrbModel::DrawCopy(platform::TMetafile& page, QSize size, bool onlyCircuit)
{
    bool inGraph = false;
    return DrawInto(*this, page, size, 0, 0, false, true, onlyCircuit, inGraph);
}

bool TSelCrbModel::CanAddCrbe() const
{
    return Vue == TVue::Selectivite && !CoordinationPage && FCurDoc && !FCurDoc->FRecCan.RepCirCrbe.isEmpty();
}

void TSelCrbModel::AddCrbe()
{
    if (!FCurDoc)
        return;
    const QString copied = FCurDoc->FRecCan.RepCirCrbe;
    if (copied.isEmpty() || copied.compare(FRecCir.DataSais.RepCir.text(), Qt::CaseInsensitive) == 0)
        return;
    // A mark that yields no positive number leaves the circuit added earlier in place.
    const int n = FCurDoc->Circuits().NoItem(copied);
    if (n > 0)
        FNumCirEx = n;
}

bool TSelCrbModel::CopyCrbes(bool isLaCrbe, bool data, QSize size, platform::TMetafile& page, QImage& image)
{
    if (!FCurDoc)
        return false;
    TRecCan& can = FCurDoc->FRecCan;
    const TCAmont* a = FCurDoc->Amont();
    const double uRef = a ? a->FData.UnRefA : 0;
    // A stored voltage of 0 clears nothing. After a curve copied at 400 V, a circuit supplied at
    // 230 V drops the added circuit before the copy is drawn; so does one without upstream data,
    // as uRef is then 0.
    if (can.UCirCrbe > 0 && can.UCirCrbe != uRef)
        FNumCirEx = 0;
    bool picture = false;
    const int etat = FRecCir.DataResult.EtatCir;
    const int kind = FRecCir.DataSais.ProtBase;
    // Asking for data is not enough: with ProtBase 12, for example, the picture branch runs
    // instead.
    if (Vue == TVue::Selectivite && !CoordinationPage && data && (etat == 0 || etat == 4 || etat == 8) &&
        ((kind >= 1 && kind <= 10) || (kind >= 16 && kind <= 20))) {
        // The clipboard call gets the address of a copy, so nothing it writes there reaches
        // FRecCir.
        TRecCir copy = FRecCir;
        CopyCourbesProtClipboard(*FCurDoc, FRecCir.DataSais.ModeCir, true, &copy, nullptr);
    } else {
        // The metafile one pixel wider and higher than the panel; the picture
        // the panel's size, the metafile played on it at its own size.
        const QSize pageSize(size.width() + 1, size.height() + 1);
        picture = DrawCopy(page, pageSize, isLaCrbe);
        if (picture) {
            image = QImage(size, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            platform::PlayMetafile(p, page, QRectF(0, 0, pageSize.width(), pageSize.height()));
        }
    }
    // Stored last, because the voltage test above needs the value of the previous copy, and stored
    // even when no picture was made.
    can.RepCirCrbe = FRecCir.DataSais.RepCir.text();
    if (isLaCrbe)
        can.UCirCrbe = uRef;
    return picture;
}

} // namespace fer

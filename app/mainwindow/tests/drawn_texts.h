#pragma once
// The texts of a recorded page as a reader sees them on paper: each text's
// box (from its font, alignment and rotation), the bounds of its glyphs'
// ink, its character height and the clip it is drawn under, read by playing
// the page; and the faults a printed page must not show: a text off its
// page, cut by the cell or frame it is drawn in, at another size than its
// model's, or over another text of a title block.
#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <cmath>
#include <optional>
#include <vector>

namespace fer::test_support {

struct TDrawnText {
    QString text;
    QRectF box;                 // in the page's units: the font's ascent and descent
    QRectF ink;                 // the glyphs' own outline, in the page's units
    double height = 0;          // the character height (em), in the page's units
    std::optional<QRectF> clip; // the bounds of the clip it is drawn under
};

// The texts of `page` that show something, in the order they are drawn.
inline std::vector<TDrawnText> DrawnTexts(const platform::TMetafile& page)
{
    namespace gdi = platform::gdi;
    std::vector<TDrawnText> texts;
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    platform::TMetafilePlayer player(painter, page, QRectF(0, 0, page.Width(), page.Height()));
    const QTransform toPage = player.PageTransform().inverted();
    player.Play([&](platform::TMetafilePlayer& p, platform::TMetaRecord& r) {
        if (r.Type != platform::emr::EXTTEXTOUTW || r.Text.trimmed().isEmpty())
            return true;
        const platform::TCanvas& canvas = p.Canvas();
        const QFont font = canvas.Font();
        const QFontMetricsF fm(font, painter.device());
        double width = 0;
        if (r.Dx.size() == r.Text.size())
            for (int d : r.Dx)
                width += d;
        else
            width = fm.horizontalAdvance(r.Text);
        const uint32_t align = canvas.TextAlign();
        double dx = 0, top = 0;
        if ((align & gdi::TA_HORZ_MASK) == gdi::TA_CENTER)
            dx = -width / 2;
        else if ((align & gdi::TA_HORZ_MASK) == gdi::TA_RIGHT)
            dx = -width;
        if ((align & gdi::TA_VERT_MASK) == gdi::TA_BASELINE)
            top = -fm.ascent();
        else if ((align & gdi::TA_VERT_MASK) == gdi::TA_BOTTOM)
            top = -(fm.ascent() + fm.descent());
        QRectF box(dx, top, width, fm.ascent() + fm.descent());
        // The ink from the baseline, stretched as the text's advances are.
        QRectF ink = fm.tightBoundingRect(r.Text);
        const double advance = fm.horizontalAdvance(r.Text);
        if (advance > 0 && width > 0)
            ink = QRectF(ink.left() * width / advance, ink.top(), ink.width() * width / advance, ink.height());
        ink.translate(dx, top + fm.ascent());
        // A rotated text turns about its reference point.
        QTransform at;
        at.translate(r.P1.x(), r.P1.y());
        at.rotate(-p.SelectedFont().Escapement / 10.0);
        box = at.mapRect(box);
        ink = at.mapRect(ink);
        TDrawnText t;
        t.text = r.Text;
        t.box = box;
        t.ink = ink;
        t.height = font.pixelSize() > 0 ? font.pixelSize() : fm.ascent() + fm.descent();
        if (painter.hasClipping())
            t.clip = toPage.mapRect(painter.clipBoundingRect());
        if ((r.Value & gdi::ETO_CLIPPED) && !r.Box.IsEmpty())
            t.clip = t.clip ? t.clip->intersected(r.Box.toQRectF()) : r.Box.toQRectF();
        texts.push_back(t);
        return true;
    });
    return texts;
}

// What a page's texts are checked against.
struct TTextModel {
    // The character heights of the model's fonts, in points; none: any
    // between the smallest and the largest below.
    std::vector<double> points;
    double smallest = 0, largest = 1000;
    // The title block of a folio, in millimetres from the page's top left
    // corner; none on a page without one.
    std::optional<QRectF> titleBlock;
};

// The title block of the shipped folio templates: 180 mm wide and 60 mm
// high with its revision block, in the bottom right corner of a border
// 10 mm from the edges.
inline QRectF FolioTitleBlock(double pageWidthMm, double pageHeightMm)
{
    return QRectF(pageWidthMm - 10 - 180, pageHeightMm - 10 - 60, 180, 60);
}

// The faults of the texts of a recorded page, one line each; none when every
// text lies inside the page and inside the clip it is drawn under (its cell
// or its frame), at one of the model's sizes, and no two texts of the title
// block overlap.
inline QStringList TextFaults(const platform::TMetafile& page, const TTextModel& model)
{
    QStringList faults;
    const double unitsPerMm = page.DpiY() / 25.4;
    // Half a point of tolerance: boxes are measured from rounded heights.
    const double slack = 0.5 / 72.0 * page.DpiY();
    const QRectF bounds(0, 0, page.Width(), page.Height());
    const auto inside = [slack](const QRectF& box, const QRectF& area) {
        return box.left() >= area.left() - slack && box.top() >= area.top() - slack &&
               box.right() <= area.right() + slack && box.bottom() <= area.bottom() + slack;
    };
    const auto mm = [unitsPerMm](const QRectF& r) {
        return QStringLiteral("(%1, %2 mm, %3 × %4 mm)")
            .arg(r.left() / unitsPerMm, 0, 'f', 1)
            .arg(r.top() / unitsPerMm, 0, 'f', 1)
            .arg(r.width() / unitsPerMm, 0, 'f', 1)
            .arg(r.height() / unitsPerMm, 0, 'f', 1);
    };
    const std::vector<TDrawnText> texts = DrawnTexts(page);
    std::vector<const TDrawnText*> block;
    std::optional<QRectF> titleBlock;
    if (model.titleBlock)
        titleBlock = QRectF(model.titleBlock->topLeft() * unitsPerMm, model.titleBlock->size() * unitsPerMm);
    for (const TDrawnText& t : texts) {
        if (!inside(t.box, bounds))
            faults << QStringLiteral("\"%1\" %2 leaves the page %3").arg(t.text, mm(t.box), mm(bounds));
        if (t.clip && !inside(t.box, *t.clip))
            faults << QStringLiteral("\"%1\" %2 is cut by its cell or frame %3").arg(t.text, mm(t.box), mm(*t.clip));
        const double pt = t.height / page.DpiY() * 72.0;
        bool known = model.points.empty() && pt >= model.smallest - 0.5 && pt <= model.largest + 0.5;
        for (double p : model.points)
            known = known || std::abs(pt - p) <= 0.5;
        if (!known)
            faults << QStringLiteral("\"%1\" is %2 pt high, not at a size of its model").arg(t.text).arg(pt, 0, 'f', 1);
        if (titleBlock && titleBlock->contains(t.box.center()))
            block.push_back(&t);
    }
    for (size_t i = 0; i < block.size(); ++i)
        for (size_t j = i + 1; j < block.size(); ++j) {
            const QRectF both = block[i]->box.intersected(block[j]->box);
            if (both.width() > slack && both.height() > slack)
                faults << QStringLiteral("\"%1\" %2 and \"%3\" %4 overlap in the title block")
                              .arg(block[i]->text, mm(block[i]->box), block[j]->text, mm(block[j]->box));
        }
    return faults;
}

} // namespace fer::test_support

// The drawing of one field value of a folio: the value replaces the template
// text at its reference point, aligned, fitted to the box that the field's
// format code gives ("|" then letters and numbers), with the two
// kinds of rich text; in DXF export mode with the comments of the text layer
// and of the DXF attributes.
#include "dxfexport/dxf_export.h"
#include "helpers/dxf_export_flag.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "print/folio/folio.h"
#include "print/framework/print_globals.h"
#include "print/framework/printer_out.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>
#include <cmath>

namespace fer {

namespace gdi = platform::gdi;

namespace {

uint32_t drawFlags(const TFieldFormat& f)
{
    uint32_t flags = 0;
    if (f.bottom)
        flags |= gdi::DT_BOTTOM;
    if (f.hcenter)
        flags |= gdi::DT_CENTER;
    if (f.right)
        flags |= gdi::DT_RIGHT;
    if (f.vcenter)
        flags |= gdi::DT_VCENTER;
    return flags;
}

// The logical units per inch of a canvas (its device's resolution under its transform).
int logicalDpi(TCanvas& dc)
{
    const QPaintDevice* device = dc.painter().device();
    const double dpi = device ? device->logicalDpiY() : 96.0;
    const QTransform t = dc.painter().combinedTransform();
    const double scale = std::sqrt(std::abs(t.determinant()));
    return int(std::lround(scale > 0 ? dpi / scale : dpi));
}

QSizeF extent(TCanvas& dc, const QString& text)
{
    const QFontMetricsF fm = dc.Metrics();
    return {dc.TextWidth(fm, text), fm.ascent() + fm.descent()};
}

// The height a text takes in a box of bw × bh, the search of FitFontToBox
// from the canvas's font, of height h0, at which the text measures ext0
// (extentAt measures it at another height); false when the font stays.
template <class TExtentAt>
bool fitHeight(TCanvas& dc, int h0, QSizeF ext0, double bw, double bh, bool useGdi, bool noTwoLines,
               const TExtentAt& extentAt, int& h, bool& twoLines)
{
    h = h0;
    twoLines = false;
    if (ext0.width() > bw || ext0.height() > bh) {
        // Step j measures h0 - 2j; the steps end at the smallest font, and
        // with two lines allowed at the first step under 0.8 h0.
        const int smallest = MinimumFieldFontHeight(logicalDpi(dc));
        const int last = h0 - 2 >= smallest ? (h0 - smallest) / 2 : 0;
        int limit = last;
        bool twoLinesAtLimit = false;
        if (!noTwoLines && useGdi) {
            int j = 1;
            while (!(double(h0 - 2 * j) < 0.8 * h0))
                ++j;
            if (j <= limit) {
                limit = j;
                twoLinesAtLimit = true;
            }
        }
        if (limit >= 1) {
            const auto fits = [&](int j) {
                const QSizeF e = extentAt(h0 - 2 * j);
                return !(e.width() > bw || e.height() > bh);
            };
            double scale = ext0.height() > 0 ? bh / ext0.height() : 1;
            if (ext0.width() > 0)
                scale = std::min(scale, bw / ext0.width());
            int j = std::clamp(int(std::ceil((h0 - h0 * scale) / 2)), 1, limit);
            if (fits(j)) {
                while (j > 1 && fits(j - 1))
                    --j;
            } else {
                while (j < limit && !fits(j))
                    ++j;
            }
            twoLines = twoLinesAtLimit && j == limit;
            h = h0 - 2 * j;
        }
        return limit >= 1;
    }
    if (ext0.width() < bw && 1.8 * ext0.height() < bh) {
        // The first step k (h0 + 2k) at which the text no longer fits, at
        // most the 1,000th; the height taken is one step below it.
        const auto fits = [&](int k) {
            const QSizeF e = extentAt(h0 + 2 * k);
            return e.width() < bw && 1.8 * e.height() < bh;
        };
        constexpr int kSteps = 1000;
        double scale = bh / (1.8 * ext0.height());
        if (ext0.width() > 0)
            scale = std::min(scale, bw / ext0.width());
        int k = std::clamp(int(std::floor((h0 * scale - h0) / 2)), 1, kSteps);
        if (fits(k)) {
            while (k < kSteps && fits(k))
                ++k;
        } else {
            while (k > 1 && !fits(k - 1))
                --k;
        }
        h = h0 + 2 * (k - 1);
        return true;
    }
    return false;
}

// A fit of a text to a box, as the fit measures it: the same font, text,
// box size, options and device give the same height, so a run's fields
// that repeat (a title block's on every page) are measured once.
struct TFitKey {
    QFont font; // compared and hashed on its request, without writing out its description
    QString text;
    int width = 0, height = 0, dpiX = 0, dpiY = 0, logical = 0, device = 0;
    bool useGdi = false, noTwoLines = false;
    bool operator==(const TFitKey&) const = default;
};

size_t qHash(const TFitKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.text, k.width, k.height, k.dpiX, k.dpiY, k.logical, k.device, k.useGdi,
                      k.noTwoLines);
}

struct TFit {
    int height = 0;
    bool twoLines = false, moved = false;
    // The text's extent at the height found, once measured.
    QSizeF extent;
    bool measured = false;
};

QHash<TFitKey, TFit>& keptFits()
{
    thread_local QHash<TFitKey, TFit> fits;
    return fits;
}

} // namespace

// The font's height moves two units a step from the canvas's: down to the
// first height at which the text fits the box (no lower than the smallest
// field font; with two lines allowed, the first height under 0.8 of the
// start is taken as it is, the text then on two lines), or up to the last
// height at which it is narrower than the box and its line under 1 / 1.8 of
// the box's height. The text's extent grows with the font, so the search
// starts from the height in proportion to the box and measures only the
// steps around it.
bool FitFontToBox(TCanvas& dc, TPageRect& box, const QString& text, bool useGdi, bool noTwoLines)
{
    const QPaintDevice* device = dc.painter().device();
    const TFitKey key{dc.Font(),
                      text,
                      box.Width(),
                      box.Height(),
                      device ? device->logicalDpiX() : 0,
                      device ? device->logicalDpiY() : 0,
                      logicalDpi(dc),
                      device ? device->devType() : 0,
                      useGdi,
                      noTwoLines};
    const int h0 = std::abs(dc.FontHeight());
    const double bw = box.Width(), bh = box.Height();
    const auto extentAt = [&](int h) {
        dc.SetFontHeight(-h);
        return extent(dc, text);
    };
    QHash<TFitKey, TFit>& kept = keptFits();
    auto found = kept.find(key);
    if (found == kept.end()) {
        TFit fit;
        fit.moved = fitHeight(dc, h0, extent(dc, text), bw, bh, useGdi, noTwoLines, extentAt, fit.height,
                              fit.twoLines);
        if (kept.size() >= 20000)
            kept.clear();
        found = kept.insert(key, fit);
    }
    TFit& fit = *found;
    if (!fit.moved)
        return fit.twoLines;
    const int h = fit.height;
    const bool twoLines = fit.twoLines;
    // The font takes the height found; the text measures there as it did the first time.
    if (!fit.measured) {
        fit.extent = extentAt(h);
        fit.measured = true;
    } else {
        dc.SetFontHeight(-h);
    }
    const QSizeF ext = fit.extent;
    if (h == h0)
        return twoLines;
    const int cx = int(std::ceil(ext.width())), cy = int(std::ceil(ext.height()));
    const int a = (box.Height() - cy) / 3;
    box.Top = twoLines ? std::max(0, box.Top - a) : std::max(0, box.Top + a);
    box.Bottom = box.Top + (twoLines ? 2 * cy : cy);
    box.Right = std::min(box.Right, box.Left + cx);
    return twoLines;
}

namespace {

// The anti-aliased way: the text laid out in the box (wrapped unless measured), aligned.
void drawFieldGdiPlus(TCanvas& dc, const QString& text, TPageRect box, bool measure, const TFieldFormat& format)
{
    if (text.isEmpty())
        return;
    dc.Comment(QStringLiteral("BeginDrawString"));
    struct TEnd {
        TCanvas& dc;
        ~TEnd() { dc.Comment(QStringLiteral("EndDrawString")); }
    } end{dc};
    uint32_t flags = gdi::DT_NOPREFIX | (measure ? gdi::DT_SINGLELINE : gdi::DT_WORDBREAK);
    if (format.hcenter)
        flags |= gdi::DT_CENTER;
    else if (format.right)
        flags |= gdi::DT_RIGHT;
    if (format.vcenter)
        flags |= gdi::DT_VCENTER;
    else if (format.bottom)
        flags |= gdi::DT_BOTTOM;
    if (measure) {
        const QSizeF e = extent(dc, text);
        if (!format.vcenter && !format.bottom)
            box.Bottom = box.Top + int(std::ceil(e.height()));
        flags |= gdi::DT_NOCLIP;
    }
    dc.DrawText(text, box, flags);
}

} // namespace

int MinimumFieldFontHeight(int dpi) { return platform::MulDiv(4, dpi, 96); }

QList<int> TrailingNumbers(const QString& spec)
{
    QList<int> numbers;
    int i = int(spec.size()) - 1;
    while (i >= 0 && numbers.size() < 4) {
        const QChar c = spec[i];
        if (c == QLatin1Char(' ')) {
            --i;
            continue;
        }
        if (!c.isDigit())
            break;
        int j = i;
        while (j > 0 && spec[j - 1].isDigit())
            --j;
        bool ok = false;
        const int n = spec.mid(j, i - j + 1).toInt(&ok);
        if (ok)
            numbers.prepend(n);
        i = j - 1;
        if (i >= 0 && spec[i] != QLatin1Char(' ') && !spec[i].isDigit())
            break;
    }
    return numbers;
}

TFieldFormat ParseFieldFormat(const QString& spec, int x, int y, double f)
{
    TFieldFormat r;
    for (int i = 0; i < spec.size(); ++i) {
        const QChar c = spec[i].toUpper();
        if (c == QLatin1Char('B'))
            r.bottom = true;
        else if (c == QLatin1Char('C'))
            r.hcenter = true;
        else if (c == QLatin1Char('D') || c == QLatin1Char('R'))
            r.right = true;
        else if (c == QLatin1Char('V'))
            r.vcenter = true;
        else if (c == QLatin1Char('J')) {
            r.justify = true;
            if (i + 1 < spec.size() && spec[i + 1].toUpper() == QLatin1Char('N'))
                r.noTwoLines = true;
        }
    }
    const QList<int> n = TrailingNumbers(spec);
    const float ff = float(f);
    auto s = [ff](int v) { return int(std::lround(float(v) * ff)); };
    if (n.size() == 2) {
        r.box = {x, y, x + s(n[0]), y + s(n[1])};
        r.sizeForm = true;
    } else if (n.size() == 4) {
        r.box = {s(n[0]), s(n[1]), s(n[2]), s(n[3])};
    }
    r.hasBox = (n.size() == 2 || n.size() == 4) && !(r.box == TPageRect(0, 0, 0, 0));
    return r;
}

bool TryDrawRichText(const QString& text, TCanvas& dc, const TPageRect& box, Qt::Alignment alignment)
{
    QString html;
    if (text.contains(QLatin1String("Ohms"))) {
        dc.SetTextAlign(gdi::TA_LEFT | (dc.TextAlign() & gdi::TA_VERT_MASK));
        // The omega of the unit, as the symbol font draws it.
        html = QString(text).toHtmlEscaped().replace(QLatin1String("Ohms"), QString(QChar(0x03A9)));
        if (alignment & Qt::AlignRight)
            html = QStringLiteral("<div align=right>") + html + QStringLiteral("</div>");
        else if (alignment & Qt::AlignHCenter)
            html = QStringLiteral("<div align=center>") + html + QStringLiteral("</div>");
    } else if (text.contains(QLatin1String("<font name="))) {
        html = text;
        html.replace(QLatin1String("<font name="), QLatin1String("<font face="))
            .replace(QLatin1String("<al right>"), QLatin1String("<div align=right>"))
            .replace(QLatin1String("<al center>"), QLatin1String("<div align=center>"))
            .replace(QLatin1String("</al>"), QLatin1String("</div>"));
    } else {
        return false;
    }
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(dc.Font());
    doc.setHtml(html);
    if (box.Width() > 0)
        doc.setTextWidth(box.Width());
    QPainter& p = dc.painter();
    p.save();
    p.translate(box.Left, box.Top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, dc.TextColor());
    doc.documentLayout()->draw(&p, context);
    p.restore();
    return true;
}

void FolioDrawText(TCanvas& dc, int pX, bool useGdi, TFolio* folio, const TAttribCallback& attribCallback,
                   const platform::TMetaRecord* text, const QString& newText, const QString& oldText, int pY)
{
    if (folio) {
        if (auto* printer = qobject_cast<TCustomPrinterOut*>(folio->FPrinterOut.data()))
            if (printer->State == psCalcPage)
                return;
    }
    const double f = folio ? folio->FFactEchelleTxt : 1.0;
    int x = pX;
    const int y = pY;
    QString value = TrimControls(newText);
    // An empty value keeps its text (and its attribute) in a DXF export: a
    // blank, which the drawing writes as an empty text.
    if (DxfExportFlag && value.isEmpty())
        value = QStringLiteral(" ");
    const uint8_t savedCharSet = dc.CharSet();
    const QFont savedFont = dc.Font();
    const uint32_t savedAlign = dc.TextAlign();
    dc.SetCharSet(CurrentFolioCharSet);

    const int bar = int(oldText.indexOf(QLatin1Char('|')));
    TFieldFormat format;
    if (bar >= 0)
        format = ParseFieldFormat(oldText.mid(bar + 1), x, y, f);

    // DXF attribute of a field that holds "@".
    bool attribute = false;
    if (DxfExportFlag) {
        const int at = int(oldText.indexOf(QLatin1Char('@')));
        if (at >= 0) {
            attribute = true;
            QString name = oldText.mid(at);
            const int b = int(name.indexOf(QLatin1Char('|')));
            if (b >= 0)
                name.truncate(b);
            name.remove(QLatin1Char('@')).remove(QLatin1Char(' '));
            TAttribInfos infos{name, name, name, QString(), text ? QString() : QStringLiteral("GUID"), QString()};
            if (attribCallback)
                attribCallback(oldText, infos);
            else if (folio)
                folio->DoGetAttributInfos(oldText, infos);
            const QString definition = DxfMarker(dxfBeginAttDef) + QStringLiteral("\r\n") + infos.Name +
                                       QStringLiteral("\r\n") + infos.Prompt + QStringLiteral("\r\n") + infos.Default;
            if (folio) {
                dc.Comment(DxfMarker(dxfChangeLayer) +
                           FolioLayerName(QStringLiteral("TEXT"), false, 0, folio->FPrefixExportDXF));
                if (!infos.BlockName.isEmpty()) {
                    const QString block = ValidDXFName(!folio->FPrefixExportDXF.isEmpty()
                                                           ? folio->FPrefixExportDXF + QLatin1Char('_') + infos.BlockName
                                                           : folio->FBlockName + infos.BlockName);
                    int index = folio->FBlockAttrib.IndexOfBlockName(block);
                    if (index < 0) {
                        dc.Comment(DxfMarker(dxfBeginBlockAttrib) + block);
                        TAttributsBlock& added = folio->FBlockAttrib.Add(block);
                        added.FTableName = infos.TableName;
                        index = folio->FBlockAttrib.Count() - 1;
                    }
                    TAttributsBlock& b = folio->FBlockAttrib.Items(index);
                    if (!b.FAttribList.contains(infos.Name))
                        b.FAttribList << infos.Name;
                    // The record's identifier is an invisible, constant attribute,
                    // whatever prompt its label gives it.
                    const bool identifier = infos.Name.compare(QLatin1String("GUID"), Qt::CaseInsensitive) == 0 ||
                                            infos.Prompt == QLatin1String("GUID");
                    const int flags = identifier ? 3 : 0;
                    dc.Comment(definition + QStringLiteral("\r\n") + block + QStringLiteral("\r\n") +
                               QString::number(flags));
                } else {
                    attribute = false;
                }
            } else {
                dc.Comment(definition);
            }
        } else if (folio) {
            dc.Comment(DxfMarker(dxfChangeLayer) +
                       FolioLayerName(QStringLiteral("TEXT"), false, 0, folio->FPrefixExportDXF));
        }
    }

    struct TClose {
        TCanvas& dc;
        bool dxf, attribute, folio;
        uint8_t charSet;
        QFont font;
        uint32_t align;
        ~TClose()
        {
            if (dxf) {
                if (attribute)
                    dc.Comment(DxfMarker(dxfEndAttDef));
                if (folio)
                    dc.Comment(DxfMarker(dxfChangeLayer));
            }
            dc.SetFont(font);
            dc.SetCharSet(charSet);
            dc.SetTextAlign(align);
        }
    } close{dc, DxfExportFlag, attribute, folio != nullptr, savedCharSet, savedFont, savedAlign};

    if (format.hasBox) {
        uint32_t align = dc.TextAlign() & gdi::TA_VERT_MASK;
        if (format.hcenter || format.vcenter)
            align |= gdi::TA_CENTER;
        if (format.right)
            align |= gdi::TA_RIGHT;
        if (format.bottom)
            align = (align & ~gdi::TA_VERT_MASK) | gdi::TA_BOTTOM;
        dc.SetTextAlign(align);
    }
    const bool gdiPlus = format.hasBox && (UseGDIPlus || DxfExportFlag) && folio && folio->Top == 0 && useGdi &&
                         !value.isEmpty();
    if (gdiPlus) {
        TPageRect box = format.box;
        if (folio->AcadFile) {
            const int half = int(extent(dc, value).height() / 2);
            box.Top -= half;
            box.Bottom -= half;
        }
        const int dx = int(std::lround(folio->Left * folio->FRatioX)), dy = int(std::lround(folio->Top * folio->FRatioY));
        box.Left += dx;
        box.Right += dx;
        box.Top += dy;
        box.Bottom += dy;
        // The size form with a rotated font starts above its reference point.
        if (format.sizeForm && dc.Escapement() != 0) {
            box.Top -= box.Height();
            box.Bottom -= format.box.Height();
        }
        TPageRect drawing = box;
        bool twoLines = false;
        if (format.sizeForm && format.justify) {
            twoLines = FitFontToBox(dc, drawing, value, useGdi, format.noTwoLines);
            if (format.vcenter) {
                const int d = (box.Height() - drawing.Height()) / 2;
                drawing.Top = box.Top + d;
                drawing.Bottom = drawing.Top + (drawing.Bottom - drawing.Top);
            }
        }
        drawFieldGdiPlus(dc, value, drawing, format.justify && !twoLines, format);
        return;
    }
    if (format.hasBox) {
        const uint32_t flags = drawFlags(format) | gdi::DT_NOPREFIX | gdi::DT_WORDBREAK;
        const TPageRect box = format.box;
        TPageRect r = box;
        dc.DrawText(value, r, flags | gdi::DT_CALCRECT);
        QSizeF e = extent(dc, value);
        const int hf = std::abs(dc.FontHeight());
        double average = value.isEmpty() || e.width() == 0 ? hf : e.width() / value.size();
        double half = e.height() == 0 ? hf / 2.0 : e.height() / 2.0;
        if (!useGdi && !value.isEmpty() && bar >= 0 && folio && !folio->blnAjusterFonte) {
            TPageRect fitted = box;
            FitFontToBox(dc, fitted, value, useGdi, format.noTwoLines);
            e = extent(dc, value);
            r = box;
            dc.DrawText(value, r, flags | gdi::DT_CALCRECT);
            average = e.width() == 0 ? hf : e.width() / value.size();
            half = e.height() == 0 ? hf / 2.0 : e.height() / 2.0;
        }
        r.Right = std::min(r.Right, box.Right) + int(average);
        r.Bottom = std::min(r.Bottom, box.Bottom) + int(half);
        const int w = r.Width(), h = r.Height();
        if (format.hcenter) {
            r.Left += (box.Width() - w) / 2;
            r.Right = r.Left + w;
        }
        if (format.vcenter) {
            r.Top += (box.Height() - h) / 2;
            r.Bottom = r.Top + h;
        }
        if (format.right) {
            r.Left += box.Width() - w;
            r.Right = r.Left + w;
        }
        if (format.bottom) {
            r.Top += box.Height() - h;
            r.Bottom = r.Top + h;
        }
        const uint32_t savedAlign2 = dc.TextAlign();
        dc.SetTextAlign(gdi::TA_TOP | gdi::TA_LEFT);
        dc.DrawText(value, r, (flags & ~(gdi::DT_VCENTER | gdi::DT_BOTTOM)) | gdi::DT_NOCLIP);
        dc.SetTextAlign(savedAlign2);
        return;
    }
    // Without a box: placed by the letters on the template text's width.
    if (bar >= 0 && (format.hcenter || format.right)) {
        const QFontMetricsF m = dc.Metrics();
        const double templateWidth = dc.TextWidth(m, oldText), valueWidth = dc.TextWidth(m, value);
        if (format.hcenter)
            x += int(templateWidth - valueWidth) / 2;
        else
            x += int(templateWidth - valueWidth);
    }
    const QSizeF e = extent(dc, value);
    const TPageRect area(x, y, x + int(std::ceil(e.width())), y + int(std::ceil(e.height())));
    const Qt::Alignment alignment =
        format.hcenter ? Qt::AlignHCenter : (format.right ? Qt::AlignRight : Qt::AlignLeft);
    if (TryDrawRichText(value, dc, area, alignment))
        return;
    const uint32_t options = text ? (text->Value & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) : 0;
    dc.ExtTextOut(x, y, options, options && text ? &text->Box : nullptr, value);
}

} // namespace fer

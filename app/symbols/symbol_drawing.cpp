/*
 * Turns an SVG source into the bytes of an enhanced metafile, and plays a symbol's metafile into a
 * cell while a filter rewrites its records. The two halves depend on each other: RenderSvgSymbol
 * divides pen widths by kSymbolPenScale and Draw multiplies them back, so a change to one needs
 * the other. The text hook, the active symbol and the export flag are single values shared by the
 * whole program, and Draw consults them during playback.
 */
#include "symbols/symbol_drawing.h"
#include "helpers/folio_text_height.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "symbols/symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>

namespace fer {

namespace {

TMetafileTextHook& Hook()
{
    static TMetafileTextHook hook;
    return hook;
}

// Gives a reference to the pointer itself, so that TActiveSymbol can both read and replace it.
const TSymbole*& ActiveSymbol()
{
    static const TSymbole* symbol = nullptr;
    return symbol;
}

// The symbol being drawn for the time of its drawing (drawings do not nest,
// but the previous value comes back all the same).
class TActiveSymbol {
public:
    // The previous value is saved in the initializer list, before the body overwrites it. The
    // destructor puts it back even when the playing throws.
    explicit TActiveSymbol(const TSymbole* s) : m_previous(ActiveSymbol()) { ActiveSymbol() = s; }
    ~TActiveSymbol() { ActiveSymbol() = m_previous; }
    TActiveSymbol(const TActiveSymbol&) = delete;
    TActiveSymbol& operator=(const TActiveSymbol&) = delete;

private:
    const TSymbole* m_previous;
};

bool& ExportGraphics()
{
    static bool on = false;
    return on;
}

bool IsPen(const platform::TMetaRecord& r)
{
    return r.Type == platform::emr::CREATEPEN || r.Type == platform::emr::EXTCREATEPEN;
}

} // namespace

void SetMetafileTextHook(TMetafileTextHook hook) { Hook() = std::move(hook); }
const TMetafileTextHook& MetafileTextHook() { return Hook(); }
const TSymbole* ActiveSymboleToDraw() { return ActiveSymbol(); }
void SetSymbolsExportGraphics(bool on) { ExportGraphics() = on; }
bool SymbolsExportGraphics() { return ExportGraphics(); }

namespace {

// A text of a drawing, kept a text in the metafile (so that its field codes
// can be completed when it is drawn) rather than outlines.
struct TSvgText {
    double x = 0, y = 0, size = 16;
    QString anchor, text;
};

QString Attribute(const QString& tag, const char* name)
{
    const QRegularExpression re(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return re.match(tag).captured(1);
}

// Takes the <text> elements out of the drawing.
QByteArray TakeTexts(const QByteArray& svg, std::vector<TSvgText>& texts)
{
    // Matches texts with plain content; one that holds child elements such as <tspan> stays in the
    // SVG and is left to the renderer. Removing each match below is what ends the loop, and keeps
    // the text from being drawn twice.
    static const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    QString source = QString::fromUtf8(svg);
    QRegularExpressionMatch m;
    while ((m = element.match(source)).hasMatch()) {
        TSvgText t;
        const QString tag = m.captured(1);
        t.x = Attribute(tag, "x").toDouble();
        t.y = Attribute(tag, "y").toDouble();
        const QString size = Attribute(tag, "font-size");
        t.size = size.isEmpty() ? 16 : size.toDouble();
        t.anchor = Attribute(tag, "text-anchor");
        QString text = m.captured(2);
        // "&amp;" must be replaced last: "&amp;lt;" stands for the characters "&lt;", and would
        // become "<" if the ampersand were decoded first.
        text.replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&lt;"), QLatin1String("<"));
        t.text = text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        texts.push_back(t);
        source.remove(m.capturedStart(), m.capturedLength());
    }
    return source.toUtf8();
}

} // namespace

QByteArray RenderSvgSymbol(const QByteArray& svg, QString& error)
{
    std::vector<TSvgText> texts;
    QSvgRenderer renderer(TakeTexts(svg, texts));
    if (!renderer.isValid()) {
        error = QStringLiteral("invalid SVG drawing");
        return {};
    }
    platform::TMetafile page(kSymbolPage, kSymbolPage);
    // The page is 10 cm square: 0.005 mm a unit.
    page.SetMMSize(10000, 10000);
    {
        platform::TMetafileCanvas canvas(page);
        QPainter& p = canvas.painter();
        renderer.render(&p, QRectF(0, 0, kSymbolPage, kSymbolPage));
        // Scale from the drawing's 100-unit box to the page: 20000 / 100 = 200, so x = 50 lands at
        // 10000 and the default text size 16 becomes 3200.
        const double k = double(kSymbolPage) / 100.0;
        // Each text keeps its anchor as its alignment, so that a text drawn
        // larger (a folio's least height) stays centred where it was.
        platform::TCanvas& c = canvas.canvas();
        for (const TSvgText& t : texts) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(std::max(1, int(std::lround(t.size * k))));
            p.setFont(font);
            p.setPen(Qt::black);
            c.SetTextColor(Qt::black);
            c.SetBkMode(platform::gdi::TRANSPARENT);
            const uint32_t h = t.anchor == QLatin1String("middle") ? platform::gdi::TA_CENTER
                               : t.anchor == QLatin1String("end")  ? platform::gdi::TA_RIGHT
                                                                   : platform::gdi::TA_LEFT;
            // The y of an SVG text is its baseline, hence the baseline alignment with the
            // unshifted y.
            c.SetTextAlign(h | platform::gdi::TA_BASELINE);
            c.TextOut(int(std::lround(t.x * k)), int(std::lround(t.y * k)), t.text);
        }
        canvas.End();
    }
    // A valid SVG that draws nothing gives empty bytes and leaves `error` as it was, so empty
    // bytes alone do not mean a failure.
    if (page.IsEmpty())
        return {};
    // A stroke of 3 was recorded as 600 and is stored as 600 / 200 = 3. A thin stroke that would
    // round to 0 is kept at 1, because Draw enlarges widths from 1 to 9 and would leave a 0 alone.
    for (platform::TMetaRecord& r : page.Records())
        if (IsPen(r) && r.Pen.Width > 0)
            r.Pen.Width = std::max(1, int(std::lround(double(r.Pen.Width) / kSymbolPenScale)));
    return page.SaveToEmf();
}

void TSymbole::Draw(QPainter& painter, const QRect& rect, bool isPreview, const QColor& color) const
{
    (void)isPreview;
    if (FIsEmpty || !FMeta || rect.isEmpty())
        return;
    const uint32_t pen = platform::ColorRef(color);
    const bool exporting = SymbolsExportGraphics();
    // QRect counts its last pixel, so one less in each direction puts the far edges on
    // rect.right() and rect.bottom().
    const QRectF dest(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
    const TActiveSymbol active(this);
    // The filter may change a record before it is played; answering false skips it.
    platform::PlayMetafile(painter, *FMeta, dest, [&](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
        switch (r.Type) {
        case platform::emr::SETTEXTCOLOR:
            r.Value = pen;
            return true;
        case platform::emr::CREATEPEN:
        case platform::emr::EXTCREATEPEN:
            // White pens, like white brushes below, keep their colour, so that blanked areas do
            // not turn into the diagram's colour.
            if (r.Pen.Color != 0xFFFFFF)
                r.Pen.Color = pen;
            // An export gives each pen with a width the width 1. Otherwise a solid pen of 1 to 9
            // is scaled up: 3 becomes 600 on the 20000-unit page, 3 pixels in a cell of 100. Wider
            // and non-solid pens are played as stored.
            if (exporting) {
                if (r.Pen.Width > 0)
                    r.Pen.Width = 1;
            } else if ((r.Pen.Style & platform::gdi::PS_STYLE_MASK) == platform::gdi::PS_SOLID && r.Pen.Width >= 1 &&
                       r.Pen.Width <= 9) {
                r.Pen.Width *= kSymbolPenScale;
            }
            return true;
        case platform::emr::CREATEBRUSHINDIRECT:
            if (r.Brush.Color != 0xFFFFFF)
                r.Brush.Color = pen;
            return true;
        case platform::emr::EXTCREATEFONTINDIRECTW:
            // On a folio a text is never smaller than the folio's least height.
            if (FolioMinTextHeight > 0 && r.Font.Height != 0) {
                // The length of the transformed vertical unit gives the scale whatever the
                // rotation. With a least height of 10 and a scale of 0.25, a font of 32 would show
                // at 8 and is raised to 40. The sign is kept because GDI reads a negative height
                // as character height and a positive one as cell height.
                const QTransform& t = player.Painter().worldTransform();
                const double scale = std::hypot(t.m21(), t.m22());
                const double height = std::abs(r.Font.Height) * scale;
                if (scale > 0 && height < FolioMinTextHeight) {
                    const int raised = int(std::ceil(FolioMinTextHeight / scale));
                    r.Font.Height = r.Font.Height < 0 ? -raised : raised;
                }
            }
            return true;
        case platform::emr::EXTTEXTOUTA:
        case platform::emr::EXTTEXTOUTW:
            return !(MetafileTextHook() && MetafileTextHook()(player, r));
        default:
            return true;
        }
    });
}

} // namespace fer

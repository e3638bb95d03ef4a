#include "platform/gdi/text_widths.h"

#include <QHash>
#include <QPaintDevice>

#include <memory>

namespace platform {

namespace {

// The metrics of a font on a device follow the font and the device's
// vertical resolution alone (QFontMetricsF takes nothing else of it).
struct TWidthKey {
    QFont font;
    int dpi = 0;
    QString text;
    bool operator==(const TWidthKey& o) const { return dpi == o.dpi && text == o.text && font == o.font; }
};

size_t qHash(const TWidthKey& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.dpi, k.text); }

// A bound on the widths kept: a run's distinct texts are far fewer.
constexpr qsizetype kMaxWidths = 200000;

struct ThreadWidths {
    int depth = 0;
    std::unique_ptr<QHash<TWidthKey, double>> widths;
};

ThreadWidths& Widths()
{
    thread_local ThreadWidths widths;
    return widths;
}

} // namespace

TextWidthScope::TextWidthScope()
{
    ThreadWidths& w = Widths();
    if (w.depth++ == 0)
        w.widths = std::make_unique<QHash<TWidthKey, double>>();
}

TextWidthScope::~TextWidthScope()
{
    ThreadWidths& w = Widths();
    if (--w.depth == 0)
        w.widths.reset();
}

bool TextWidthScope::active() { return Widths().widths != nullptr; }

double TextAdvance(const QFontMetricsF& fm, const QFont& font, const QPaintDevice* device, const QString& text)
{
    QHash<TWidthKey, double>* kept = Widths().widths.get();
    if (!kept || text.isEmpty())
        return fm.horizontalAdvance(text);
    TWidthKey key{font, device ? device->logicalDpiY() : 0, text};
    if (const auto found = kept->constFind(key); found != kept->cend())
        return *found;
    const double width = fm.horizontalAdvance(text);
    if (kept->size() >= kMaxWidths)
        kept->clear();
    kept->insert(std::move(key), width);
    return width;
}

} // namespace platform

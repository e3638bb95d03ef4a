#pragma once
// While a TextWidthScope lives on a thread, the width of a text in a font on
// a device of a given resolution is measured (shaped) once: a long print
// measures the same captions, field texts and title-block texts on every page,
// and the measure of a text in a font never changes while the run lasts.
// Outside a scope every width is measured again. Scopes nest: the outermost
// one keeps the widths until it ends.
#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPaintDevice;

namespace platform {

class TextWidthScope {
public:
    TextWidthScope();
    ~TextWidthScope();
    TextWidthScope(const TextWidthScope&) = delete;
    TextWidthScope& operator=(const TextWidthScope&) = delete;

    // Whether a scope lives on this thread.
    static bool active();
};

// fm.horizontalAdvance(text), where fm measures `font` on `device`; kept
// while a scope lives.
double TextAdvance(const QFontMetricsF& fm, const QFont& font, const QPaintDevice* device, const QString& text);

} // namespace platform

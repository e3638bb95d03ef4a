#pragma once
// Hints of the main window are at most a fifth of the screen wide: longer
// texts wrap between words.
#include <QString>

class QFontMetrics;

namespace fer {

// The widest a hint window grows on a screen of that width.
inline int HintMaxWidth(int screenWidth) { return screenWidth / 5; }

// `text` with line breaks put between words so that no line is wider than
// `maxWidth` pixels in `metrics`; its own line breaks stay, and a word wider
// than the limit keeps a line of its own.
QString WrapHint(const QString& text, const QFontMetrics& metrics, int maxWidth);

} // namespace fer

class QObject;

namespace fer {

// Hints of the application's widgets wrap at a fifth of their screen's width
// and stay up 5000 ms, while `owner` lives.
void InstallHintWrapping(QObject* owner);

} // namespace fer

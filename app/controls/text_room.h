#pragma once
// Room for a text: the width a control needs to show its text whole, and the
// controls that grow to it (a text cut at its start or end misleads).
#include <QString>

class QLineEdit;
class QWidget;

namespace fer {

// The width `edit` needs to show `text` whole (its frame and margins included).
int LineEditWidthFor(const QLineEdit& edit, const QString& text);
// `edit` at least as wide as its text, between `least` and `most` pixels; it
// follows the text set or typed, and shows its start.
void FitLineEditToText(QLineEdit& edit, int least, int most);
// Fits `edit` (made to follow its text above) to the text set while its
// signals were blocked.
void RefitLineEdit(QLineEdit& edit);

} // namespace fer

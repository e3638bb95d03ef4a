/*
 * Sizes a line edit to its text, keeping the two limits as dynamic properties of the edit so that
 * the textChanged handler and a later refit read the same values.
 */
#include "controls/text_room.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace fer {

int LineEditWidthFor(const QLineEdit& edit, const QString& text)
{
    const QMargins margins = edit.textMargins();
    // The text, the cursor's pixel and the margins QLineEdit keeps inside its frame.
    const int textWidth = edit.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * 2 + 1;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QSize size = edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(textWidth, edit.fontMetrics().height()), &edit);
    return size.width();
}

namespace {

const char* const kLeastWidth = "fer_fitLeast";
const char* const kMostWidth = "fer_fitMost";

void Fit(QLineEdit& edit, const QString& text)
{
    const int least = edit.property(kLeastWidth).toInt();
    const int most = edit.property(kMostWidth).toInt();
    // std::clamp needs its low bound not above its high one; with least 80 and most 50 the upper
    // limit becomes 80.
    edit.setMinimumWidth(std::clamp(LineEditWidthFor(edit, text), least, std::max(least, most)));
    // Position 0 scrolls to the start of the text, but would pull the cursor away from a user who
    // is typing.
    if (!edit.hasFocus())
        edit.setCursorPosition(0);
}

} // namespace

void FitLineEditToText(QLineEdit& edit, int least, int most)
{
    edit.setProperty(kLeastWidth, least);
    edit.setProperty(kMostWidth, most);
    // The edit is also the context object, so the captured reference cannot outlive it.
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) { Fit(edit, text); });
    Fit(edit, edit.text());
}

void RefitLineEdit(QLineEdit& edit)
{
    // An edit without stored limits is left alone, since they would read as 0.
    if (edit.property(kLeastWidth).isValid())
        Fit(edit, edit.text());
}

} // namespace fer

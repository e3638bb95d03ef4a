#include "controls/text_room.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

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

void FitLineEditToText(QLineEdit& edit, int least, int most)
{
    const auto fit = [&edit, least, most](const QString& text) {
        edit.setMinimumWidth(std::clamp(LineEditWidthFor(edit, text), least, std::max(least, most)));
        if (!edit.hasFocus())
            edit.setCursorPosition(0);
    };
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, fit);
    fit(edit.text());
}

} // namespace fer

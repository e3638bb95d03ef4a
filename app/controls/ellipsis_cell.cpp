/*
 * Wraps a value editor and its "..." button in one widget without margins or spacing, so that the
 * pair fills a grid cell.
 */
#include "controls/ellipsis_cell.h"

#include <QHBoxLayout>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace fer {

QWidget* EllipsisCell(QWidget* parent, QWidget* editor, const QString& buttonName, const QString& tooltip,
                      QToolButton** button)
{
    auto* cell = new QWidget(parent);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    editor->setParent(cell);
    // Only the editor has a stretch factor, so extra width goes to it and not to the button.
    layout->addWidget(editor, 1);
    auto* dots = new QToolButton(cell);
    dots->setObjectName(buttonName);
    dots->setText(QStringLiteral("..."));
    if (!tooltip.isEmpty())
        dots->setToolTip(tooltip);
    layout->addWidget(dots);
    if (button)
        *button = dots;
    return cell;
}

} // namespace fer

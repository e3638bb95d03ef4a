#include "projectwindow/results_window.h"

#include <QHeaderView>

namespace fer {

TResultDial::TResultDial(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("ResultGrid"));
    setHorizontalHeaderLabels({QStringLiteral("Libellé"), QStringLiteral("Valeur")});
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TResultDial::SetLabelColumnWidth(int width)
{
    if (width > 0)
        setColumnWidth(0, width);
}

} // namespace fer

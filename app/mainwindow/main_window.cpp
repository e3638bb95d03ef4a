#include "mainwindow/main_window.h"

#include <QMdiArea>

namespace fer {

TMainFerlan5::TMainFerlan5(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    m_mdi = new QMdiArea(this);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    resize(1200, 800);
}

} // namespace fer

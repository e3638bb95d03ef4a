// The main window's window style: the skin it gives the program's palette
// and the colours of the side panes.
#include "mainwindow/main_window.h"

#include "mainwindow/recovery_panel.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

namespace fer {

namespace {

bool darkPalette(const QPalette& p) { return p.color(QPalette::Window).lightness() < 128; }

QString gradientSheet(const QColor& from, const QColor& to, const QColor& border)
{
    return QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                          " border: 1px solid %3;")
        .arg(from.name(), to.name(), border.name());
}

} // namespace

void TMainFerlan5::ChangeActiveSystemStyle(const QString& name)
{
    // The style is a name the skins are chosen by: switching cannot fail.
    ChangeActiveWindowStyle(name);
}

void TMainFerlan5::ApplyStyleToPanes()
{
    QStyle* style = QApplication::style();
    const bool services = style != nullptr;
    m_styleName = ActiveWindowStyle();
    const QPalette standard = services ? style->standardPalette() : QApplication::palette();
    m_skin = SkinOfStyle(m_styleName, services, standard.color(QPalette::Window));
    if (services) {
        // A dark skin always; the light one where the program's palette is
        // dark now (a dark skin left, or a dark desktop): a light palette that
        // stands already is kept as the desktop gives it.
        if (m_skin.dark) {
            QApplication::setPalette(SkinPalette(m_skin, standard));
            m_darkApplied = true;
        } else if (m_darkApplied || darkPalette(QApplication::palette())) {
            QApplication::setPalette(SkinPalette(m_skin, standard));
            m_darkApplied = false;
        }
    }
    JvNavPaneStyleManager2ThemeChange();
}

void TMainFerlan5::JvNavPaneStyleManager2ThemeChange()
{
    if (!m_recoveryPanel)
        return;
    const TPaneColours& pane = m_skin.pane;
    // The panel's header: the tool panels' header colours; its side bars
    // bordered with the second colour, their gradient ending on the first.
    if (QLabel* header = m_recoveryPanel->Label())
        header->setStyleSheet(QStringLiteral("QLabel { %1 color: %2; }")
                                  .arg(gradientSheet(pane.toolHeaderFrom, pane.toolHeaderTo, pane.toolHeaderTo),
                                       m_skin.dark ? QStringLiteral("#f1f1f1") : QStringLiteral("#000000")));
    for (QWidget* bar : {static_cast<QWidget*>(m_recoveryPanel->List()),
                         static_cast<QWidget*>(m_recoveryPanel->Information())})
        if (bar)
            bar->setStyleSheet(QStringLiteral("QHeaderView::section { %1 }")
                                   .arg(gradientSheet(pane.headerTo, pane.headerFrom, pane.headerTo)));
}

} // namespace fer

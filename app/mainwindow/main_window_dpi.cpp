// The main window on screens of another density: the window's screen and
// its density followed, the fonts, bars and images scaled at a change; and
// the ribbon's grid font boxes.
#include "mainwindow/main_window.h"

#include "mainwindow/popup_combo.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

namespace fer {

namespace {

int screenDpi(const QScreen* screen) { return screen ? qRound(screen->logicalDotsPerInch()) : 96; }

} // namespace

void TMainFerlan5::watchScreenDensity()
{
    if (m_screenWatched)
        return;
    m_currentDpi = screenDpi(screen());
    QWindow* window = windowHandle();
    if (!window)
        return;
    m_screenWatched = true;
    const auto follow = [this](QScreen* now) {
        disconnect(m_screenDpiWatch);
        if (!now)
            return;
        m_screenDpiWatch = connect(now, &QScreen::logicalDotsPerInchChanged, this, [this](qreal dpi) {
            const int old = m_currentDpi;
            FormBeforeMonitorDpiChanged();
            FormAfterMonitorDpiChanged(old, qRound(dpi));
        });
    };
    follow(window->screen());
    // Moved to another screen: the density of that one, and its changes from then on.
    connect(window, &QWindow::screenChanged, this, [this, follow](QScreen* now) {
        follow(now);
        const int old = m_currentDpi;
        FormBeforeMonitorDpiChanged();
        FormAfterMonitorDpiChanged(old, screenDpi(now));
    });
}

void TMainFerlan5::FormBeforeMonitorDpiChanged()
{
    QMdiSubWindow* sub = ActiveChild() ? m_mdi->activeSubWindow() : nullptr;
    if (!sub)
        return;
    m_saveWindowState = sub->windowState();
    sub->showNormal();
}

void TMainFerlan5::FormAfterMonitorDpiChanged(int oldDpi, int newDpi)
{
    if (QMdiSubWindow* sub = ActiveChild() ? m_mdi->activeSubWindow() : nullptr)
        sub->setWindowState(m_saveWindowState);
    if (oldDpi == newDpi || oldDpi <= 0 || newDpi <= 0)
        return;
    m_currentDpi = newDpi;
    // The fonts of the menu bar and of the bars.
    menuBar()->setFont(FontForDpiChange(menuBar()->font(), newDpi, oldDpi));
    if (m_surfaces.ribbon)
        m_surfaces.ribbon->setFont(FontForDpiChange(m_surfaces.ribbon->font(), newDpi, oldDpi));
    // The grids' fonts keep their printed size.
    FontCircuitsGrilleConf = FontForDpiChange(FontCircuitsGrilleConf, newDpi, oldDpi);
    FontEntetesGrilleConf = FontForDpiChange(FontEntetesGrilleConf, newDpi, oldDpi);
    // The window's own measures and the images of its commands.
    ScaleZoomTrackBar(newDpi, oldDpi);
    ScaleStatusPanels(newDpi, oldDpi);
    SetCommandImageDpi(m_surfaces, newDpi);
}

QSize TMainFerlan5::ScaledMainImageList(int dpi) const { return ScaledImageSize(QSize(16, 16), dpi); }

void TMainFerlan5::createFontBoxes()
{
    for (const bool cells : {true, false}) {
        TPopupCombo* box = cells ? m_surfaces.fontCell : m_surfaces.fontHeader;
        if (!box)
            continue;
        (cells ? m_fontCellBox : m_fontHeaderBox) = box;
        box->OnDropDown = [this, cells] { FontBoxDropDown(cells); };
        // Another face in the box is the font command on that face.
        connect(box, &QComboBox::currentTextChanged, this, [this, cells](const QString& face) {
            if (m_forUpdateControl || face.isEmpty())
                return;
            QFont font = cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf;
            font.setFamily(face);
            GridFontExecute(cells, ActiveChild(), font);
        });
    }
    showFontBoxNames();
}

void TMainFerlan5::showFontBoxNames()
{
    const bool before = m_forUpdateControl;
    m_forUpdateControl = true;
    for (const bool cells : {true, false})
        if (QComboBox* box = FontBox(cells)) {
            const QString face = (cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf).family();
            if (box->count() != 1 || box->itemText(0) != face) {
                box->clear();
                box->addItem(face);
            }
        }
    m_forUpdateControl = before;
}

void TMainFerlan5::FontBoxDropDown(bool cells)
{
    QComboBox* box = FontBox(cells);
    if (!box)
        return;
    QFont font = cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf;
    if (!box->currentText().isEmpty())
        font.setFamily(box->currentText());
    bool ok = false;
    if (PickGridFont) {
        ok = PickGridFont(font);
    } else {
        const QAction* command = Command(cells ? QStringLiteral("ActDispCellFont") : QStringLiteral("ActDispHeaderFont"));
        font = platform::GetFont(&ok, font, this, command ? command->text().remove(QLatin1Char('&')) : QString());
    }
    if (!ok)
        return;
    if (font.family().compare(box->currentText(), Qt::CaseInsensitive) != 0) {
        // The dialog's font is the box's: the box's change applies it with its size and style.
        (cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf) = font;
        box->clear();
        box->addItem(font.family());
    } else {
        // The same face: its size or style changed.
        GridFontExecute(cells, ActiveChild(), font);
    }
}

} // namespace fer

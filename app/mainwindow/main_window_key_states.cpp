// The key-state panels of the main window's status line.
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

namespace fer {

namespace {

// Sees each key once, where the display hands it to a window of the program.
class KeyStateFilter : public QObject {
public:
    // The window is the filter's parent, so the filter is deleted with it and leaves the
    // application's filter list then.
    explicit KeyStateFilter(TMainFerlan5& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Lock keys may have changed while another program had the focus, and no key event told
        // this one.
        if (type == QEvent::ApplicationActivate) {
            m_window.RefreshKeyPanels();
        } else if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            bool changed = TKeyStatePanels::IsIndicatorKey(key->key());
            // KeyPressed stands first in the expression so that it runs even when changed is
            // already true.
            if (type == QEvent::KeyPress)
                changed = m_window.KeyStates().KeyPressed(key->key(), key->modifiers()) || changed;
            if (changed)
                m_window.RefreshKeyPanels();
        }
        // The filter only watches: false lets each event go on to its receiver.
        return false;
    }

private:
    TMainFerlan5& m_window;
};

} // namespace

void TMainFerlan5::installKeyStates() { qApp->installEventFilter(new KeyStateFilter(*this)); }

void TMainFerlan5::RefreshKeyPanels()
{
    const auto texts = m_keyStates.Texts(platform::ReadKeyboardIndicators());
    // Missing panels are passed over, and a label is set only when its text differs.
    for (int i = 0; i < 3; ++i)
        if (m_panels[i] && m_panels[i]->text() != texts[size_t(i)])
            m_panels[i]->setText(texts[size_t(i)]);
}

QString TMainFerlan5::StatusPanelText(int panel) const
{
    // Panels 2 to 4 map to m_panels 0 to 2, so panel 3 reads m_panels[1]; another number or a
    // missing label gives an empty text.
    return panel >= 2 && panel <= 4 && m_panels[panel - 2] ? m_panels[panel - 2]->text() : QString();
}

} // namespace fer

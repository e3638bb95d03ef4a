#pragma once
// One theme of the theme gallery's menu: its strip of marks at their own
// size (a menu icon would squeeze the strip to a line), then its caption; the
// mark under the mouse names its criterion; a click chooses the theme.
#include "mainwindow/theme_gallery.h"

#include <QWidget>
#include <QWidgetAction>

class QAction;

namespace fer {

class TThemeStripRow : public QWidget {
public:
    TThemeStripRow(QAction& action, const TThemeEntry& entry, int pitch, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Where the strip is drawn.
    QRect StripRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QAction& m_action;
    TThemeEntry m_entry;
    QImage m_strip;
    int m_pitch;
};

// The menu entry of a theme: each menu that shows it makes its own row,
// owned by that menu.
class TThemeStripAction : public QWidgetAction {
public:
    TThemeStripAction(const TThemeEntry& entry, int pitch, QObject* parent);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    TThemeEntry m_entry;
    int m_pitch;
};

} // namespace fer

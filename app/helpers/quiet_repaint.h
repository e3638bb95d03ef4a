#pragma once
// While a TQuietRepaint lives, the immediate repaints that a widget asks of
// itself (a progress bar does at each new value or reset) wait: the widget is
// painted with the next events, once, with whatever else changed meanwhile.
class QWidget;

namespace fer {

class TQuietRepaint {
public:
    explicit TQuietRepaint(QWidget& widget);
    ~TQuietRepaint();
    TQuietRepaint(const TQuietRepaint&) = delete;
    TQuietRepaint& operator=(const TQuietRepaint&) = delete;

private:
    QWidget& m_widget;
    bool m_updates;
};

} // namespace fer

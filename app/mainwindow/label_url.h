#pragma once
// A label that opens a link when clicked: the active colour while the mouse
// is over it, and kept once the link was followed.
#include <QColor>
#include <QLabel>
#include <functional>

namespace fer {

class TLabelUrl : public QLabel {
    Q_OBJECT
public:
    explicit TLabelUrl(QWidget* parent = nullptr);

    const QString& URL() const { return FUrl; }
    void SetURL(const QString& url);
    QColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(const QColor& c);
    QColor InactiveColor() const { return FInactiveColor; }
    // The link opener (the desktop's by default).
    static void SetOpener(std::function<bool(const QString&)> opener);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void ShowColor(const QColor& c);
    QColor FInactiveColor;
    QString FUrl;
    QColor FActiveColor;
};

} // namespace fer

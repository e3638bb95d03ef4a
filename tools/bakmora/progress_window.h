#pragma once
// Bakmora's small window: a lowered panel with the item being added and a
// bar of the percentage done; borderless, above the others, centred.
#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace bakmora {

class TProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit TProgressWindow(QWidget* parent = nullptr);

    // Shows the item and the percentage; repainted at most every 50 ms, and
    // always at 100 %.
    void Report(const QString& item, int percent);
    void SetWorking(bool working);

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QElapsedTimer m_sinceRepaint;
};

} // namespace bakmora

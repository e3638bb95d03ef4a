#pragma once
// The main window of Pravelo: a multi-document frame for the project windows.
#include <QMainWindow>

class QMdiArea;

namespace fer {

inline constexpr const char* kApplicationTitle = "Ferlan BT 2026";

class TMainFerlan5 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFerlan5(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi = nullptr;
};

} // namespace fer

#pragma once
// The title of the project tree's panel: its caption, the close button of the
// pinned panel and the pin button of the pop-up one.
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace fer {

class TTreePanelTitle : public QWidget {
public:
    explicit TTreePanelTitle(QWidget* parent = nullptr);

    // Pinned: "Liste des dossiers" on the left and the close button; as a
    // pop-up: "Pour garder ouvert cliquer sur " on the right and the pin.
    void SetPinned(bool pinned);
    QLabel* Caption() const { return m_caption; }
    QToolButton* CloseButton() const { return m_close; }
    QToolButton* PinButton() const { return m_pin; }
    // A button clicked: true for the pin, false for the close button.
    std::function<void(bool pin)> Clicked;

private:
    QLabel* m_caption = nullptr;
    QToolButton* m_close = nullptr;
    QToolButton* m_pin = nullptr;
};

} // namespace fer

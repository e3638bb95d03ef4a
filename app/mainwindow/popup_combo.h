#pragma once
// A combo box that tells before its list opens, so that its owner can fill
// the list from what it mirrors.
#include <QComboBox>
#include <functional>

namespace fer {

class TPopupCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    // Called just before the list opens.
    std::function<void()> OnPopup;
    // When set, the drop-down runs it in place of the list (a box whose
    // choice is made in a dialog).
    std::function<void()> OnDropDown;
    void showPopup() override
    {
        if (OnDropDown) {
            OnDropDown();
            return;
        }
        if (OnPopup)
            OnPopup();
        QComboBox::showPopup();
    }
};

} // namespace fer

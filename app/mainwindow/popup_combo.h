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
    void showPopup() override
    {
        if (OnPopup)
            OnPopup();
        QComboBox::showPopup();
    }
};

} // namespace fer

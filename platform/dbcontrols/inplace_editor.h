#pragma once
// The control that edits one value with given properties: a line edit, a
// line edit with a button, a combo box, an image combo box, a spin edit, a
// currency edit, a check box, a memo or a date edit. Stand-alone bound
// editors hold one; vertical grids and tree lists open one over a cell.
#include "platform/dbcontrols/edit_properties.h"

#include <QVariant>
#include <QWidget>
#include <functional>

namespace platform {

class TcxInplaceEditor : public QWidget {
public:
    // `sender` is what the properties' events report as their sender (the bound editor, the
    // grid row, the tree-list column).
    static TcxInplaceEditor* Create(TcxCustomEditProperties& props, QObject* sender, QWidget* parent);

    TcxCustomEditProperties& Properties() const { return m_props; }
    QObject* Sender() const { return m_sender; }

    virtual QVariant Value() const = 0;
    // Shows a value (not a user change).
    virtual void SetValue(const QVariant& value) = 0;
    // The text of a text kind (empty for a check box).
    virtual QString Text() const { return Value().toString(); }
    // Selection of a text kind (0-based start, length); 0 and 0 otherwise.
    virtual int SelStart() const { return 0; }
    virtual int SelLength() const { return 0; }
    virtual void SetSelection(int start, int length) { (void)start, (void)length; }
    // Reads the properties again (items of a list, bounds, read-only state).
    virtual void PropertiesChanged() {}
    // Opens the drop-down list of a list kind (nothing for the others).
    virtual void DropDown() {}
    // The control that takes the focus and the keys.
    QWidget* Control() const { return m_control; }

    // The user changed the value.
    std::function<void()> OnUserChange;
    // The user ended the entry (Enter, or the focus left the control).
    std::function<void()> OnCommit;
    // A key filter run before the properties' OnKeyPress (a grid's own key handler).
    std::function<void(QChar&)> KeyHook;

    // Runs the key filters on a typed character; the character to type (QChar(0): none).
    QChar FilterKey(QChar key);

protected:
    TcxInplaceEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent);
    // Puts the control in place and filters its keys and its focus loss.
    void setControl(QWidget* control);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void userChanged();
    bool m_loading = false;

private:
    TcxCustomEditProperties& m_props;
    QObject* m_sender;
    QWidget* m_control = nullptr;
};

} // namespace platform

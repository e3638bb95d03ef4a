#pragma once
// InputReal: asks for one number between two bounds, in a dialog laid out like
// the message dialog. A bound of 0 is not enforced.
#include "helpers/message_dialogs.h"

#include <QDialog>

class QLineEdit;

namespace fer {

class TInputQueryForm : public QDialog {
    Q_OBJECT
public:
    TInputQueryForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, double value, double min,
                    double max, int decimals, QWidget* parent = nullptr);

    // The text shown at opening (the value clamped into the bounds).
    QString initialText() const { return m_initialText; }
    QLineEdit* edit() const { return m_edit; }
    // Reads a typed text ("." and "," both accepted); false when it is not a
    // number. The value is clamped into the enforced bounds.
    bool valueFromText(const QString& text, double& value) const;
    // The value shown at opening, after clamping.
    double clampedValue() const { return m_value; }

private:
    QLineEdit* m_edit = nullptr;
    QString m_initialText;
    double m_value;
    double m_min;
    double m_max;
    int m_decimals;
};

// Value clamped into [Min, Max], a bound of 0 not enforced.
double ClampToBounds(double value, double min, double max);
// Builds the form; the caller shows and frees it. Value gets the clamped value.
TInputQueryForm* CreateInputRealForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, double& value,
                                     double min, double max, int decimals);
// True with the new Value when the user confirms. Max below Min: a beep and false.
bool InputReal(const QString& caption, const QString& prompt, double& value, double min, double max, int decimals);

} // namespace fer

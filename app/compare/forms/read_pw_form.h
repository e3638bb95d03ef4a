#pragma once
// The prompt for the write password of a protected project: the password
// proven ("&OK", compared exactly, letter case counting), the project opened
// read-only ("&Lecture seule"), or the opening given up ("A&nnuler"). A
// wrong password keeps the dialog open. The password is never logged.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace fer {

// The rule of the dialog's closing: every answer but OK closes it; OK only
// with the expected password.
bool ReadPWCanClose(int modalResult, const QString& typed, const QString& expected);

class TReadPWForm : public QDialog {
public:
    // `fileName`: the project file's name without folder.
    TReadPWForm(const QString& fileName, QWidget* parent = nullptr);

    // The expected password.
    QString PW;
    // The modal result: mrOk, mrIgnore (read-only) or mrCancel.
    int Result() const { return m_result; }

    QLineEdit* PassW = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BCancel = nullptr;

protected:
    void reject() override;

private:
    void closeWith(int result);
    int m_result = 0;
};

// Shows the prompt: 1 when the password was proven, 2 for read-only, 0 when
// the opening is given up.
int AskWritePassword(const QString& fileName, const QString& password, QWidget* parent = nullptr);

} // namespace fer

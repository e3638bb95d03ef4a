#pragma once
// The question asked before a project of the 16-bit era (signature "PAC") is
// converted: "Oui" converts it, "Non" leaves it unopened. The explanations
// come from the configuration folder.
#include "records/certify.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace fer {

// The version of a file of the 16-bit era as its dialog writes it: its index
// is a character ("4.5.a"); an index that is no printable character is
// written as its number, so that the text is never cut.
QString OlderVersionText(const TCertify& file);
// "Pravelo a détecté un changement de format (4.5.a->5.16).\rConvertir
// l'affaire :\r<projectName> ?"
QString Convert4to5Question(const TCertify& file, const QString& projectName);

class TConvert4to5Form : public QDialog {
    Q_OBJECT
public:
    TConvert4to5Form(const TCertify& file, const QString& projectName, QWidget* parent = nullptr);
    QLabel* Label1() const { return m_label1; }
    QTextBrowser* Explanations() const { return m_text; }
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    QLabel* m_label1 = nullptr;
    QTextBrowser* m_text = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};

// Shows the dialog with the explanations of `configFolder`'s
// "Convert4to5.htm" (a file that cannot be read shows its error and the
// dialog still comes); true on "Oui".
bool AskConvert4to5(const TCertify& file, const QString& projectName, const QString& configFolder, QWidget* parent);

} // namespace fer

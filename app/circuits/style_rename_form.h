#pragma once
// The style naming dialog "Nommer un style": the name and identifier of a
// style about to enter a style file, refused when another user style of that
// file already has one of them. The checks are plain functions, usable
// without the dialog.
#include "records/style_record.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fer {

// The texts as they enter the record: tabs become blanks, then trimmed and cut
// (36 characters for the name, 25 for the identifier).
QString StyleNameEntered(const QString& typed);
QString StyleIdentEntered(const QString& typed);

// Why the typed texts cannot close the dialog; empty when they can.
// `originalID` is the 1-based place of the style among the user styles of the
// file when it is already there, -1 for a new style.
QString StyleNamesRefusal(const QString& fileName, const QString& typedName, const QString& typedIdent, int originalID);

class TRenommeForm : public QDialog {
    Q_OBJECT
public:
    TRenommeForm(QWidget* owner, int styleNumber, const QString& styleFile, TStyle* style);

    QLabel* Label3 = nullptr;
    QLineEdit* Nom = nullptr;
    QLineEdit* ID = nullptr;
    QCheckBox* CHKDefaultOpts = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnAide = nullptr;

    void accept() override;

private:
    TStyle* leStyle;
    QString FFichierStyle;
    int OriginalID;
};

} // namespace fer

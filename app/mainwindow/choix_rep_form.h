#pragma once
// The dialog that replaces a folder that is not valid: restore the
// installation's folder (checked at start) or choose one by hand.
#include <QDialog>
#include <QString>

class QLabel;
class QRadioButton;

namespace fer {

// The description of a folder kind in the dialog's text ("CFG": "les fichiers
// de configuration"); the kind is matched without regard to case. Empty for
// another kind.
QString FolderKindDescription(const QString& pathType);
// The dialog's text for a kind and its folder; a kind without description is
// named as it is.
QString ChoixRepText(const QString& pathType, const QString& path);

class TChoixRepForm : public QDialog {
    Q_OBJECT
public:
    explicit TChoixRepForm(QWidget* parent = nullptr);

    // Set before showing: the kind of folder and the invalid folder.
    QString FPathType;
    QString FPath;

    QLabel* Label = nullptr;
    QRadioButton* rbChoice = nullptr;
    QRadioButton* rbRestore = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// The answer of the dialog.
enum class TChoixRep { Cancel, Restore, Choose };
// Shows the dialog modally for a kind and its folder.
TChoixRep ExecChoixRepForm(const QString& pathType, const QString& path);

} // namespace fer

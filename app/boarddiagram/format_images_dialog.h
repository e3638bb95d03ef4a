#pragma once
// The dialog that chooses the kind of the standard-diagram files of the board
// diagram: CAD drawings or Windows metafiles.
#include <QDialog>
#include <QString>

class QRadioButton;

namespace fer {

class TFormatImagesFrm : public QDialog {
    Q_OBJECT
public:
    // `formatName`: the present format ("Windows Metafile" checks the metafiles).
    TFormatImagesFrm(const QString& formatName, QWidget* owner = nullptr);
    QRadioButton* RDAcadFiles = nullptr;
    QRadioButton* RDWindowsMetafiles = nullptr;
    // The format name of the choice.
    QString ChosenFormat() const;
};

} // namespace fer

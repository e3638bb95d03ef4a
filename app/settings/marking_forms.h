#pragma once
// The two small dialogs of the device marks: the marking method
// ("Méthodes de repérage des appareils") with an example picture of each
// method, and the terminal-block calculation option ("Option de calcul des
// bornes"). Both edit the preferences dialog's record; it restores the
// previous values when they are cancelled.
#include "records/preferences_afr.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QScrollArea;

namespace fer {

// The example picture's name of a method; empty for methods 5 and 6.
QString MarkingMethodPicture(TMethodeNommage method);

class TMethodeReperageFrm : public QDialog {
public:
    // `loadPicture` reads a picture by name (an empty picture when it cannot).
    TMethodeReperageFrm(TOptPrefixMateriel& rec, const QStringList& methods,
                        std::function<QPixmap(const QString&)> loadPicture, QWidget* parent = nullptr);
    bool ImagesAbsentes() const { return FImagesAbsentes; }
    // The example of the chosen method.
    void DBMethodeMommageChange();

private:
    TOptPrefixMateriel& FRec;
    std::function<QPixmap(const QString&)> FLoadPicture;
    bool FImagesAbsentes = false;
    QButtonGroup* FMethods = nullptr;
    QLabel* FPicture = nullptr;
    QScrollArea* FExample = nullptr;
};

class TOptCalculBorne : public QDialog {
public:
    TOptCalculBorne(TOptPrefixMateriel& rec, QWidget* parent = nullptr);
    bool Modified() const { return FModified; }

private:
    TOptPrefixMateriel& FRec;
    bool FModified = false;
};

} // namespace fer

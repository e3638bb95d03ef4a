#pragma once
// The two small dialogs of the device marks: the marking method
// ("Méthodes de repérage des appareils") with an example picture of each
// method, and the terminal-block calculation option ("Option de calcul des
// bornes"). Both edit the preferences dialog's record; it restores the
// previous values when they are cancelled.
#include "records/preferences_afr.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QScrollArea;

namespace fer {

class TRadioGroupEx;

class TFormPlacement;

// The example picture's name of a method; empty for methods 5 and 6.
QString MarkingMethodPicture(TMethodeNommage method);
// A picture of the program's picture table (an enhanced or Windows
// metafile) drawn at its size on white; a null pixmap when the bytes hold no
// readable picture or an empty one.
QPixmap MetafilePicture(const QByteArray& bytes);

class TMethodeReperageFrm : public QDialog {
public:
    // `loadPicture` reads a picture by name: a null pixmap, or an exception,
    // when it cannot. The dialog keeps its place and size under
    // "MethodeReperageFrm\".
    TMethodeReperageFrm(TOptPrefixMateriel& rec, const QStringList& methods,
                        std::function<QPixmap(const QString&)> loadPicture, QWidget* parent = nullptr);
    ~TMethodeReperageFrm() override;
    bool ImagesAbsentes() const { return FImagesAbsentes; }
    // The example of the chosen method.
    void DBMethodeMommageChange();
    void done(int result) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
    TOptPrefixMateriel& FRec;
    std::function<QPixmap(const QString&)> FLoadPicture;
    bool FImagesAbsentes = false;
    TRadioGroupEx* FMethods = nullptr;
    QLabel* FPicture = nullptr;
    QScrollArea* FExample = nullptr;
};

class TOptCalculBorne : public QDialog {
public:
    // The dialog keeps its place under "BornesExForm\".
    TOptCalculBorne(TOptPrefixMateriel& rec, QWidget* parent = nullptr);
    ~TOptCalculBorne() override;
    bool Modified() const { return FModified; }
    void done(int result) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
    TOptPrefixMateriel& FRec;
    bool FModified = false;
};

} // namespace fer

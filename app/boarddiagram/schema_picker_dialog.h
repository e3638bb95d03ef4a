#pragma once
// The standard-diagram picker ("Schémas annexes"): the drawings of the
// maker's standard-diagram folder as thumbnails, their size set by a slider
// and kept with the window's place, the kind of files shown switched
// between CAD drawings and metafiles; the file chosen.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QPushButton;
class QSlider;
class QToolButton;

namespace fer {

class TFormPlacement;
class TFormatImagesFrm;
class TThumbView;

class TSchemaFrom : public QDialog {
    Q_OBJECT
public:
    // The view takes the main window's file filter of the diagrams.
    explicit TSchemaFrom(QWidget* owner = nullptr);
    ~TSchemaFrom() override;

    TThumbView* Thumbview1 = nullptr;
    // "Taille de l'image": the thumbnails' side, 50 to 300.
    QSlider* JvxSlider = nullptr;
    // "Format des fichiers".
    QToolButton* JvFormatImage = nullptr;
    QPushButton* Button2 = nullptr; // "OK"
    QPushButton* Button1 = nullptr; // "Annuler"
    // A thumbnail was chosen.
    bool FSelected = false;

    // The folder whose files of the current kind are shown.
    void SetDirectory(const QString& folder);
    // The file of the selected thumbnail (full path); empty for none.
    QString SelectedFile() const;
    // The thumbnails at most `value` pixels square.
    void JvxSliderChanged(int value);
    // The format dialog: on OK the main window's diagram format and the
    // view's filter change, and the same folder is scanned again.
    void JvFormatImageClick();
    // Shows the format dialog; tests may replace it (true for OK).
    std::function<bool(TFormatImagesFrm& dialog)> RunFormatDialog;

    // Double click or "OK" on a thumbnail: the dialog closes with it.
    void Choose();
    void done(int result) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
    int FSliderValue = 50;
};

// The picker opened on `folder`: the file chosen (full path), empty when cancelled.
QString ChooseStandardDiagram(QWidget* owner, const QString& folder);

} // namespace fer

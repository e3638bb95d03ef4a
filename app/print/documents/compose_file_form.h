#pragma once
// The dialog "Paramètres du fichier externe" of a document printed from an
// outside file, bound to a TFileDocumentComposition: "Général" (the fixed
// file or the composed name, what to print when the file is missing),
// "Options du texte" (a ".txt" text's font) and "Options de l'image" (scale
// and centring).
#include "print/documents/file_document_composition.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace fer {

class TF_ComposeFicExt : public QDialog {
    Q_OBJECT
public:
    TF_ComposeFicExt(TFileDocumentComposition& composition, QWidget* parent = nullptr);
    // Closed with OK after a change, which was saved.
    bool UneModif() const { return m_saved; }
    void accept() override;

    QTabWidget* Tabs;
    QRadioButton *FixedName, *ComposedName, *PrintPage, *PrintNothing;
    QLineEdit* FileEdit;
    QLineEdit *TemplateEdit, *OutsideTemplateEdit;
    QComboBox *ExtensionBox, *OutsideExtensionBox;
    QCheckBox* Proportional;
    QSpinBox* ScaleFactor;
    QCheckBox* CentreImage;
    QPushButton* OkButton;
    QWidget *TextTab, *ImageTab;
    // The file chooser (tests replace it); none: the open-file dialog.
    std::function<QString()> ChooseFile;

private:
    void updateStates();
    void chooseFont();
    TFileDocumentComposition& m_comp;
    bool m_filling = true;
    bool m_saved = false;
    QWidget* m_outsideRow = nullptr;
};

// Opens the parameters of file document `idDocument` of the program database
// modally; true when they were changed.
bool ConfigureFileDocument(QWidget* parent, const QString& database, int idDocument);
// The kind codes of the documents printed from outside files.
bool IsFileDocumentKind(int kind);

} // namespace fer

#pragma once
// The dialog "Paramètres du fichier externe" of a document printed from an
// outside file, bound to a TFileDocumentComposition: "Général" (the fixed
// file or the composed name, what to print when the file is missing),
// "Options du texte" (a ".txt" text's font) and "Options de l'image" (scale
// and centring).
#include "print/documents/file_document_composition.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace fer {

class TFormPlacement;

class TF_ComposeFicExt : public QDialog {
    Q_OBJECT
public:
    // `kindTabs`: the front-panel and terminal-block tabs of those kinds are
    // shown (an opener other than the document models window); else their
    // pictures' options stand for them.
    TF_ComposeFicExt(TFileDocumentComposition& composition, QWidget* parent = nullptr, bool kindTabs = false);
    ~TF_ComposeFicExt() override;
    // Closed with OK after a change, which was saved.
    bool UneModif() const { return m_saved; }
    void accept() override;
    void done(int result) override;

    QTabWidget* Tabs;
    QRadioButton *FixedName, *ComposedName, *PrintPage, *PrintNothing;
    QLineEdit* FileEdit;
    QLineEdit *TemplateEdit, *OutsideTemplateEdit;
    // "..." beside each template: the name dialog ("Nom de fichier").
    QPushButton *ComposeButton, *OutsideComposeButton;
    QComboBox *ExtensionBox, *OutsideExtensionBox;
    QCheckBox* Proportional;
    QSpinBox* ScaleFactor;
    QCheckBox* CentreImage;
    QPushButton* OkButton;
    // The fixed file's preview (shown with the fixed file only).
    QLabel* Preview;
    QWidget *TextTab, *ImageTab, *FrontPanelTab, *TerminalTab;
    // "Type de face avant" (shown only beside the maker's cabinet product,
    // never here) and the terminal blocks' template and options.
    QComboBox *FrontPanelKindBox, *TerminalTemplateBox;
    QCheckBox *AutoTerminals, *SeveralBlocks, *SeveralRows, *CircuitBreakSymbol, *DirectWiring;
    // The name dialog on a template (tests replace it); none: the dialog
    // opens. True, the template changed, on OK.
    std::function<bool(QString& pattern)> EditPattern;
    // The file chooser (tests replace it); none: the open-file dialog.
    std::function<QString()> ChooseFile;

private:
    void updateStates();
    // Shows the fixed file; a file that cannot be shown is said so and, when
    // the user chose it, taken off the edit.
    void loadPreview(bool chosen);
    QString m_shown;
    void chooseFont();
    TFileDocumentComposition& m_comp;
    bool m_filling = true;
    bool m_saved = false;
    QWidget* m_outsideRow = nullptr;
    bool m_kindTabs = false;
    std::unique_ptr<TFormPlacement> m_placement;
};

// Opens the parameters of file document `idDocument` of the program database
// modally; true when they were changed. Read-only: the database is only read
// and the window only browsed.
bool ConfigureFileDocument(QWidget* parent, const QString& database, int idDocument, bool readOnly = false);
// The kind codes of the documents printed from outside files.
bool IsFileDocumentKind(int kind);

} // namespace fer

#pragma once
// The dialog "Paramètres du fichier externe" of a document printed from an
// outside file, bound to a TFileDocumentComposition: "Général" (the fixed
// file or the composed name, what to print when the file is missing),
// "Options du texte" (a ".txt" text's font) and "Options de l'image" (scale
// and centring). In project mode the title in the current language, the
// file's revision index and the titles per language ("Traduction") too.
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
class QTableWidget;
class QWidget;

namespace fer {

class TFormPlacement;

// What the project window gives the dialog in project mode.
struct TComposeProjectLinks {
    // The project file: the name dialog starts from its folder.
    QString ProjectFile;
    // The names of the project's revision indices, in their order.
    QStringList RevisionIndices;
    // Opens the project's revision-index window with a new row for the
    // index; true when it was confirmed there.
    std::function<bool(const QString& index, QWidget* owner)> CreateRevisionIndex;
};

class TF_ComposeFicExt : public QDialog {
    Q_OBJECT
public:
    // `kindTabs`: the front-panel and terminal-block tabs of those kinds are
    // shown (an opener other than the document models window); else their
    // pictures' options stand for them.
    // `project`: the links of project mode (the composition's mode decides).
    TF_ComposeFicExt(TFileDocumentComposition& composition, QWidget* parent = nullptr, bool kindTabs = false,
                     const TComposeProjectLinks* project = nullptr);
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
    // Project mode: the title in the current language (read-only), the
    // revision index, and the titles per language.
    QLineEdit* TitleEdit = nullptr;
    QComboBox* RevisionIndexBox = nullptr;
    QWidget* TranslationTab = nullptr;
    QTableWidget* Translations = nullptr;
    // A Yes/No question (tests answer it); none: the question box.
    std::function<bool(const QString& question)> Confirm;
    // The revision index typed or chosen (the box left): one the project
    // lacks is offered for creation, else the stored index comes back.
    void RevisionIndexChosen();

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
    void buildProjectMode(QWidget* general, QLayout* generalLayout);
    void showTitles();
    TComposeProjectLinks m_project;
    std::unique_ptr<TFormPlacement> m_placement;
};

// Opens the parameters of file document `idDocument` of the program database
// modally; true when they were changed. Read-only: the database is only read
// and the window only browsed.
bool ConfigureFileDocument(QWidget* parent, const QString& database, int idDocument, bool readOnly = false);
// Opens the parameters of document `idDocument` of dossier `idDossier` of a
// project in project mode: `projectDb` holds its rows and titles,
// `programDb` the documents and languages. `markModified` marks the project
// modified after a confirmed change. True when they were changed.
bool ConfigureProjectFileDocument(QWidget* parent, platform::SqlConnection& projectDb,
                                  platform::SqlConnection& programDb, int idDocument, int idDossier,
                                  const QString& nomFic, const QString& cheminFic, const QString& language,
                                  const TComposeProjectLinks& links, const std::function<void()>& markModified);
// The kind codes of the documents printed from outside files.
bool IsFileDocumentKind(int kind);

} // namespace fer

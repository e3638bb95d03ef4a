#pragma once
// "Imprimer la sélection": prints or previews the circuits a search found
// with one document model, in a language, date and plan number of the
// user's choosing, with or without the cover and the list of folios. The
// choices are written into the project's print parameters for the run and
// the project's own come back when the dialog is destroyed. The caller shows
// the dialog again after each print or preview until "Fermer" is pressed.
#include "catalogues/print_languages.h"
#include "print/documents/print_folders.h"
#include "records/opt_print_afr.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace fer {

class TCirArray;
class TFerCompositePrinterOutExt;
class TFormPlacement;
class TMDIChild;

// What the dialog lists: the print languages with the project's found
// (-1: none, the first is shown), the models' query (the program's language
// code, the project's AC/DC codes, the types the lists hide) and the image of
// the dossiers, the last of the model kinds' images.
struct TPrintSelectionProject {
    QVector<TPrintLanguage> languages;
    int languageIndex = -1;
    int languagesWidth = 0;
    TPrintFolderQuery folders;
    int lastKindImage = 0;
    // The dates the date picker's menu offers (0: none).
    double creationDate = 0;
    double lastRevisionDate = 0;
};

// The model types a selection never prints (every kind that does not print
// circuits one by one), after those the lists hide.
QString PrintSelectionExcludedTypes(const QString& hiddenTypes);

// The dialog's choices.
struct TPrintSelectionChoice {
    int languageId = 0;
    double date = 0;
    QString planNumber;
    bool cover = false, folioList = false;
    // The model chosen (-1: none) and its image.
    int modelId = -1;
    int modelImage = 0;
};
// The print parameters of a choice, from the project's: every distribution,
// a single dossier, the language, date, plan number (20 characters at most)
// and the two pages; with a model chosen, its identifier and TypeDoc (2 for
// the dossiers' image, else 1). True when a model is chosen.
bool TakePrintSelectionChoice(TOptPrintAfr& params, const TPrintSelectionChoice& choice, int lastKindImage);

class TPrintSelectionForm : public QDialog {
    Q_OBJECT
public:
    // `showHints`: the user's preference for contextual help.
    TPrintSelectionForm(TMDIChild& doc, TFerCompositePrinterOutExt& printer, QWidget* parent = nullptr,
                        bool showHints = true);
    ~TPrintSelectionForm() override;

    // Fills the dialog for the records to print; the dossier printer prints
    // them alone until the dialog is destroyed. Database errors are raised.
    void FirstInit(const TCirArray& cirToPrint, const TPrintSelectionProject& project);
    void SBPreviewClick();
    void SBPrintClick();

    TMDIChild& CurDoc;
    // The project's print parameters when the dialog was made.
    TOptPrintAfr FParImp{};
    // The caller is to show the dialog again.
    bool FKeepOpen = false;
    // An error of the preview (the main window ends the job and closes it).
    std::function<void(const std::exception& error)> ExitPreview;

    QTreeWidget* FListDocs;
    QCheckBox* CtrlPdG;
    QCheckBox* CtrlListFolios;
    QComboBox* CtrlLangue;
    QDateEdit* CtrlDateDoc;
    QLineEdit* CtrlNumDoc;
    QPushButton* SBPrint;
    QPushButton* SBPreview;
    QPushButton* BtnAide;
    QPushButton* BtnOK;

private:
    // The dialog's choices into the project's parameters; true with a model.
    bool takeChoice();
    TFerCompositePrinterOutExt& m_printer;
    TPrintSelectionProject m_project;
    std::unique_ptr<TFormPlacement> m_placement;
};

} // namespace fer

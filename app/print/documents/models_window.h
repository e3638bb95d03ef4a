#pragma once
// The print management window: the document models on its "Documents" page
// and the dossiers with their composition on its "Dossiers" page, bound to
// the editors of the program database. Its rules are the editors'; it only
// hands them the user's choices.
#include "print/documents/model_editors.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace fer {

class TCompositionPreview;
class TNameTranslations;
class TF_ModifLbPckl;

class TPrintManagementWindow : public QDialog {
    Q_OBJECT
public:
    // `page` 0 the documents, 1 the dossiers.
    TPrintManagementWindow(const QString& database, const QString& language, const QString& hiddenTypes,
                           const QString& acdc, int page, QWidget* parent = nullptr);
    ~TPrintManagementWindow() override;

    TDocumentModelsEditor& Models() { return *m_models; }
    TDossiersEditor& DossiersEditor() { return *m_dossiers; }
    QTabWidget* Pages() const { return m_pages; }
    QListWidget* ModelList() const { return m_modelList; }
    QLineEdit* NewName() const { return m_newName; }
    QListWidget* DossierList() const { return m_dossierList; }
    // The languages of the field labels ("Traductions").
    TF_ModifLbPckl& Localisation() { return *m_localisation; }
    QListWidget* CompositionList() const { return m_composition; }
    QListWidget* AvailableList() const { return m_available; }
    QLineEdit* NewDossierName() const { return m_newDossier; }
    QPushButton* Button(const QString& name) const;
    // The focused model's definition: its type, orientation and folio template,
    // and the preview of the template's composition.
    QComboBox* TypeBox() const { return m_type; }
    QComboBox* OrientationBox() const { return m_orientation; }
    QComboBox* TemplateBox() const { return m_template; }
    TCompositionPreview* Preview() const { return m_preview; }
    // The folder of the folio templates (the program's by default).
    void SetFoliosFolder(const QString& folder);

    // The commands, as the buttons and keys run them.
    void NewModel();
    void DeleteModel();
    void MoveModel(bool up);
    void NewDossier();
    void DeleteDossier();
    void AddToDossier();
    void RemoveFromDossier();
    void MoveElement(bool up);
    // The drops of the dossiers page, as its drag and drop runs them: a
    // dossier onto another row takes its place; the selected available
    // models dropped onto a row of the composition are inserted there (-1:
    // below the last, appended); an element dropped onto another goes just
    // above it (-1: below the last, after all others); the selected elements
    // dropped onto "Retirer" leave the dossier.
    void DropDossier(int source, int target);
    void DropModels(int row);
    void DropElement(int source, int target);
    void DropOnRemove();
    // The focused model's stored type, orientation (0 portrait, 1 landscape)
    // and folio template (an index of the template list).
    void ChooseType(int modelType);
    void ChooseOrientation(int orientation);
    void ChooseTemplate(int index);
    // The focused model's name in every language ("Traduction"); a locked one is never translated.
    void TranslateModel();
    // Replaces the translation dialog (tests); none: the dialog opens.
    std::function<void(TNameTranslations& names)> TranslationDialog;
    // "Détails...": the composition of the focused table model, the options
    // of a diagram or curve model, the parameters of a file document (the
    // other kinds have none); true when it changed.
    bool ShowDetails();
    // Replaces the composition dialog (tests); none: the dialog opens.
    std::function<bool(int idDocument)> DetailsDialog;
    // The active page's help context ("Traductions" 2003, the others 0), and
    // its topic ("Aide" and F1).
    int HelpContext() const;
    void ShowHelp();
    // "Organiser...": the document file organiser, then the lists read again.
    void Organise();
    // Replaces the organiser (tests), called between the connections' closing and reopening.
    std::function<void()> OrganiserDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillModels(int focus);
    void fillDossiers(int focus);
    void fillComposition();
    void updateCommands();
    void fillDefinition();
    // Whether a drag from `source` may be dropped on the target `watched`.
    bool acceptsDrop(QObject* watched, QObject* source) const;
    QPushButton* m_remove = nullptr;

    std::unique_ptr<TDocumentModelsEditor> m_models;
    std::unique_ptr<TDossiersEditor> m_dossiers;
    std::unique_ptr<TF_ModifLbPckl> m_localisation;
    QTabWidget* m_pages = nullptr;
    QListWidget *m_modelList = nullptr, *m_dossierList = nullptr, *m_composition = nullptr, *m_available = nullptr;
    QLineEdit *m_newName = nullptr, *m_newDossier = nullptr;
    QComboBox *m_type = nullptr, *m_orientation = nullptr, *m_template = nullptr;
    QCheckBox* m_byTemplate = nullptr;
    TCompositionPreview* m_preview = nullptr;
    QString m_database, m_language, m_foliosFolder, m_hiddenTypes;
    // The project's AC/DC type (-1: no project).
    int m_projectAcdc = -1;
    bool m_filling = false;
};

} // namespace fer

/*
 * Builds the print manager dialog with its three tabs, models, dossiers and label translations,
 * and turns clicks, keys and drops into calls on two editor objects that hold the rows and the
 * database rules. The widgets keep no data of their own: a list row number is the index passed to
 * the editor, so a list has to be refilled from its editor after a change before its row is used
 * again. A command typically asks the editor, refills the affected list if that succeeded, and
 * then sets the enabled state of the buttons again. The definition panel and the dossier
 * composition follow the current row of their lists. Each editor has its own connection to the
 * same database file, and both are closed while the organiser runs.
 */
#include "print/documents/models_window.h"

#include "helpers/message_dialogs.h"
#include "print/documents/compose_file_form.h"
#include "print/documents/compose_tab_form.h"
#include "print/documents/composition_preview.h"
#include "print/documents/diagram_options_forms.h"
#include "print/documents/document_model.h"
#include "print/documents/folio_template_choice.h"
#include "print/documents/model_kind_images.h"
#include "print/documents/organize_docs_form.h"
#include "print/documents/print_folders.h"
#include "services/folders.h"
#include "services/help_requests.h"
#include "settings/label_languages_form.h"
#include "settings/name_translations.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFormLayout>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// A stored model type whose models have a composition dialog.
bool hasComposition(int modelType)
{
    // The kind code derived from the stored type decides, not the type itself. ShowDetails depends
    // on these same three tests: it checks for diagram and file kinds and treats what is left as a
    // table, so a fourth kind added here needs its own branch there.
    const int kind = KindCodeOfModelType(modelType);
    return IsTableCompositionKind(kind) || IsDiagramOptionsKind(kind) || IsFileDocumentKind(kind);
}

// Makes a named push button and places it in the layout. The object name matters as much as the
// caption, because Button() finds the widget by that name when updateCommands runs.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, QLayout* layout)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // A QDialog clicks an auto-default button when Enter is pressed. The name fields use Enter to
    // create a model or a dossier, and without this line the same key press could trigger an
    // unrelated button as well.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

} // namespace

// The order counts: callbacks first, then all widgets, then the selection signals, then Open and
// the first fill. Filling a list runs updateCommands, which dereferences buttons on both of the
// first two pages, so no list may be filled before those pages are complete.
TPrintManagementWindow::TPrintManagementWindow(const QString& database, const QString& language,
                                               const QString& hiddenTypes, const QString& acdc, int page,
                                               QWidget* parent)
    : QDialog(parent),
      m_models(std::make_unique<TDocumentModelsEditor>(database, language, hiddenTypes, acdc)),
      m_dossiers(std::make_unique<TDossiersEditor>(database, language, hiddenTypes, acdc))
{
    setWindowTitle(QStringLiteral("Gestionnaire d'impressions"));
    // Both editors share these two callbacks, and they are set before Open so that an error met
    // while reading the lists can already be shown over this window.
    const auto confirm = [this](const QString& q) { return MessageDlgEx(q, mtConfirmation, mbYes | mbNo, 0, this) == mrYes; };
    const auto show = [this](const QString& m) { ShowMessageEx(m, this); };
    m_models->Confirm = confirm;
    m_models->ShowError = show;
    m_dossiers->Confirm = confirm;
    m_dossiers->ShowError = show;

    m_pages = new QTabWidget(this);
    auto* root = new QVBoxLayout(this);
    root->addWidget(m_pages);

    m_database = database;
    m_language = language;
    m_hiddenTypes = hiddenTypes;
    m_foliosFolder = Folders().RepFolios();
    // The project's AC/DC type from the types listed: "0,1" AC, "0,2" DC, all: no project.
    if (const QVector<int> types = IntegerList(acdc); types.size() == 2)
        m_projectAcdc = types[1];

    // The documents.
    auto* docs = new QWidget(m_pages);
    docs->setObjectName(QStringLiteral("Documents"));
    auto* split = new QHBoxLayout(docs);
    auto* dl = new QVBoxLayout;
    split->addLayout(dl, 1);
    auto* definition = new QFormLayout;
    split->addLayout(definition, 1);
    m_type = new QComboBox(docs);
    m_type->setObjectName(QStringLiteral("ModelType"));
    const QVector<int> hidden = IntegerList(hiddenTypes);
    // The stored type is kept as item data because hidden types make combo rows and types differ.
    // With type 3 hidden, row 3 holds type 4, so the rest of the code goes through itemData and
    // findData and does not use the row as a type.
    for (int t = 0; t < ModelTypeNames().size(); ++t)
        if (!hidden.contains(t))
            m_type->addItem(ModelTypeNames().at(t), t);
    definition->addRow(QStringLiteral("Type :"), m_type);
    m_orientation = new QComboBox(docs);
    m_orientation->setObjectName(QStringLiteral("ModelOrientation"));
    m_orientation->addItem(QStringLiteral("Portrait"), 0);
    m_orientation->addItem(QStringLiteral("Paysage"), 1);
    definition->addRow(QStringLiteral("Orientation :"), m_orientation);
    m_byTemplate = new QCheckBox(QStringLiteral("Mise en page par fond de folio"), docs);
    definition->addRow(m_byTemplate);
    m_template = new QComboBox(docs);
    m_template->setObjectName(QStringLiteral("ModelFFolio"));
    definition->addRow(QStringLiteral("Fond de folio :"), m_template);
    m_preview = new TCompositionPreview(docs);
    m_preview->ShowError = [this](const QString& m) { ShowMessageEx(m, this); };
    definition->addRow(new QLabel(QStringLiteral("Composition :"), docs));
    definition->addRow(m_preview);
    // The activated signal comes from a choice by the user, not from setCurrentIndex. That is why
    // fillDefinition can set these three combos without writing anything back to the database.
    connect(m_type, &QComboBox::activated, this, [this](int i) { ChooseType(m_type->itemData(i).toInt()); });
    connect(m_orientation, &QComboBox::activated, this,
            [this](int i) { ChooseOrientation(m_orientation->itemData(i).toInt()); });
    connect(m_template, &QComboBox::activated, this, [this](int i) { ChooseTemplate(i); });
    dl->addWidget(new QLabel(QStringLiteral("Nom des documents"), docs));
    m_modelList = new QListWidget(docs);
    m_modelList->setObjectName(QStringLiteral("DBTL_Documents"));
    dl->addWidget(m_modelList);
    m_newName = new QLineEdit(docs);
    m_newName->setObjectName(QStringLiteral("InsertModelName"));
    m_newName->setPlaceholderText(QStringLiteral("Nom du nouveau document"));
    dl->addWidget(m_newName);
    auto* db = new QHBoxLayout;
    dl->addLayout(db);
    connect(button(docs, QStringLiteral("Nouveau"), QStringLiteral("Nouveau"), db), &QPushButton::clicked, this,
            &TPrintManagementWindow::NewModel);
    connect(button(docs, QStringLiteral("Supprimer"), QStringLiteral("Supprimer"), db), &QPushButton::clicked, this,
            &TPrintManagementWindow::DeleteModel);
    connect(button(docs, QStringLiteral("DocUp"), QStringLiteral("Monter"), db), &QPushButton::clicked, this,
            [this] { MoveModel(true); });
    connect(button(docs, QStringLiteral("DocDown"), QStringLiteral("Descendre"), db), &QPushButton::clicked, this,
            [this] { MoveModel(false); });
    connect(button(docs, QStringLiteral("BtnTraduire"), QStringLiteral("Traduire..."), db), &QPushButton::clicked,
            this, &TPrintManagementWindow::TranslateModel);
    connect(button(docs, QStringLiteral("BtnSuite"), QStringLiteral("Détails..."), db), &QPushButton::clicked, this,
            &TPrintManagementWindow::ShowDetails);
    connect(button(docs, QStringLiteral("A_Organiser"), QStringLiteral("Organiser..."), db), &QPushButton::clicked,
            this, &TPrintManagementWindow::Organise);
    m_pages->addTab(docs, QStringLiteral("Documents"));

    // The dossiers.
    auto* folders = new QWidget(m_pages);
    folders->setObjectName(QStringLiteral("Dossiers"));
    auto* fl = new QHBoxLayout(folders);
    auto* left = new QVBoxLayout;
    fl->addLayout(left);
    left->addWidget(new QLabel(QStringLiteral("Dossiers"), folders));
    m_dossierList = new QListWidget(folders);
    m_dossierList->setObjectName(QStringLiteral("FoldersList"));
    left->addWidget(m_dossierList);
    m_newDossier = new QLineEdit(folders);
    m_newDossier->setObjectName(QStringLiteral("InsertFolder"));
    m_newDossier->setPlaceholderText(QStringLiteral("Nom du nouveau dossier"));
    left->addWidget(m_newDossier);
    auto* fb = new QHBoxLayout;
    left->addLayout(fb);
    connect(button(folders, QStringLiteral("A_AddFolder"), QStringLiteral("Nouveau"), fb), &QPushButton::clicked, this,
            &TPrintManagementWindow::NewDossier);
    connect(button(folders, QStringLiteral("A_DelFolder"), QStringLiteral("Supprimer"), fb), &QPushButton::clicked,
            this, &TPrintManagementWindow::DeleteDossier);
    auto* middle = new QVBoxLayout;
    fl->addLayout(middle);
    middle->addWidget(new QLabel(QStringLiteral("Composition du dossier"), folders));
    m_composition = new QListWidget(folders);
    m_composition->setObjectName(QStringLiteral("Composition"));
    middle->addWidget(m_composition);
    auto* cb = new QHBoxLayout;
    middle->addLayout(cb);
    // Kept as a member because this button is also a drop target: elements dragged from the
    // composition onto it are removed.
    m_remove = button(folders, QStringLiteral("DelDoc"), QStringLiteral("Retirer"), cb);
    connect(m_remove, &QPushButton::clicked, this, &TPrintManagementWindow::RemoveFromDossier);
    connect(button(folders, QStringLiteral("ElemUp"), QStringLiteral("Monter"), cb), &QPushButton::clicked, this,
            [this] { MoveElement(true); });
    connect(button(folders, QStringLiteral("ElemDown"), QStringLiteral("Descendre"), cb), &QPushButton::clicked, this,
            [this] { MoveElement(false); });
    auto* right = new QVBoxLayout;
    fl->addLayout(right);
    right->addWidget(new QLabel(QStringLiteral("Documents disponibles"), folders));
    m_available = new QListWidget(folders);
    m_available->setObjectName(QStringLiteral("DocsTreeList"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    right->addWidget(m_available);
    connect(button(folders, QStringLiteral("AddDoc"), QStringLiteral("Ajouter"), right), &QPushButton::clicked, this,
            &TPrintManagementWindow::AddToDossier);
    m_pages->addTab(folders, QStringLiteral("Dossiers"));
    // Dragging: dossiers among themselves, models onto the composition,
    // elements within it or onto "Retirer".
    for (QListWidget* list : {m_dossierList, m_composition, m_available}) {
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::IgnoreAction);
        // Drag events of an item view are delivered to its viewport, so the filter has to sit
        // there. Installed on the list itself, it would not see them.
        list->viewport()->installEventFilter(this);
    }
    m_composition->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available->viewport()->setAcceptDrops(false);
    // A plain button refuses drops by default, and the filter would then get no drag events for
    // it.
    m_remove->setAcceptDrops(true);
    m_remove->installEventFilter(this);

    // The languages of the field labels: the main panel of their form.
    auto* translations = new QWidget(m_pages);
    translations->setObjectName(QStringLiteral("Traductions"));
    m_localisation = std::make_unique<TF_ModifLbPckl>(database);
    auto* translationsLayout = new QVBoxLayout(translations);
    translationsLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the panel to the layout makes this page its parent, although it still belongs to the
    // form held in m_localisation. The destructor undoes this.
    translationsLayout->addWidget(m_localisation->Main_Panel());
    m_pages->addTab(translations, QStringLiteral("Traductions"));

    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("Fermer"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* help = new QPushButton(QStringLiteral("Aide"), this);
    help->setObjectName(QStringLiteral("Aide"));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, &TPrintManagementWindow::ShowHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(help);
    root->addLayout(buttons);

    // Runs on a click, on an arrow key and on a refill that changes the current row. During a
    // refill the row can be -1 for a moment, so both functions have to cope with no selection.
    connect(m_modelList, &QListWidget::currentRowChanged, this, [this] {
        updateCommands();
        fillDefinition();
    });
    // The composition is refilled first because the element buttons depend on its current row and
    // its count.
    connect(m_dossierList, &QListWidget::currentRowChanged, this, [this] {
        fillComposition();
        updateCommands();
    });
    connect(m_composition, &QListWidget::currentRowChanged, this, [this] { updateCommands(); });
    connect(m_newName, &QLineEdit::returnPressed, this, &TPrintManagementWindow::NewModel);
    connect(m_newDossier, &QLineEdit::returnPressed, this, &TPrintManagementWindow::NewDossier);

    // Open renumbers the models and reads them, so it has to come before the fill, which copies
    // the editor's rows. The signals are already connected and handle this first fill like later
    // ones.
    m_models->Open();
    m_dossiers->Open();
    fillModels(0);
    fillDossiers(0);
    // Brings the requested page into the range of the three tabs: 5 opens the translations, -1 the
    // documents.
    m_pages->setCurrentIndex(std::clamp(page, 0, 2));
    resize(760, 480);
}

// Members are destroyed before QDialog deletes its child widgets. If the panel stayed on its page,
// the form would go first and the page would still own a panel whose form no longer exists.
TPrintManagementWindow::~TPrintManagementWindow()
{
    // The languages' panel goes back to its form, which frees it.
    if (m_localisation)
        m_localisation->TakeBackPanel();
}

// Gives null for an unknown name, and updateCommands uses the result without a check. Renaming a
// button in the constructor therefore means changing the name there too.
QPushButton* TPrintManagementWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Refills the model list and the list of available models from the same rows, then selects row
// `focus`. Row i of the model list matches Rows()[i], which the other methods count on when they
// pass the current row to the editor.
void TPrintManagementWindow::fillModels(int focus)
{
    m_modelList->clear();
    m_available->clear();
    for (const TModelRow& r : m_models->Rows()) {
        // The lock mark is added to the displayed text only; the name in the row stays as it is.
        m_modelList->addItem(new QListWidgetItem(ModelKindImage(r.ModelType),
                                                 r.VerouOrvo ? r.Name + QStringLiteral(" (verrouillé)") : r.Name));
        auto* item = new QListWidgetItem(ModelKindImage(r.ModelType), r.Name, m_available);
        // AddModels takes document ids, not rows, so each available item carries its id.
        item->setData(Qt::UserRole, r.IDDocument);
    }
    // Limits the focus to the existing rows: 4 with three models selects row 2, and an empty list
    // gives -1, no selection.
    m_modelList->setCurrentRow(std::clamp(focus, -1, int(m_modelList->count()) - 1));
    // Called directly as well, because the signal is sent only when the current row changes. A
    // list that was empty and stays empty sends none.
    updateCommands();
    fillDefinition();
}

// Refills the panel at once, since both the template choices and the preview are read from this
// folder.
void TPrintManagementWindow::SetFoliosFolder(const QString& folder)
{
    m_foliosFolder = folder;
    fillDefinition();
}

// Shows the type, orientation, templates and preview of the current model. It is also used to undo
// a refused choice, since it sets the combos back to the values held in the editor's row.
void TPrintManagementWindow::fillDefinition()
{
    if (!m_type)
        return;
    // ChooseTemplate does nothing while this is set, so changes to the template combo made here
    // cannot be taken for a choice.
    m_filling = true;
    const int i = m_modelList->currentRow();
    const bool has = i >= 0 && i < m_models->Rows().size();
    const TModelRow row = has ? m_models->Rows()[i] : TModelRow{};
    // A locked model or a read-only database still shows its values, but the three combos are
    // disabled.
    const bool editable = has && !row.VerouOrvo && !m_models->ReadOnly();
    // findData gives -1 for a type that is not in the combo, and the combo is then left blank
    // instead of showing a wrong type.
    m_type->setCurrentIndex(has ? int(m_type->findData(row.ModelType)) : -1);
    m_orientation->setCurrentIndex(has ? int(m_orientation->findData(row.Orientation)) : -1);
    m_type->setEnabled(editable);
    m_orientation->setEnabled(editable);
    // The templates that suit the model; the model's own is the one shown.
    m_template->clear();
    QStringList drawings;
    if (has) {
        const QVector<TFolioTemplateInfo> templates =
            SuitableFolioTemplates(m_foliosFolder, row.Orientation, row.ModelType, m_projectAcdc, m_language);
        for (const TFolioTemplateInfo& t : templates) {
            // The item text may carry a title after the file name, so FolioNameOfItem is needed to
            // get the name back. The data is the AC/DC type that ChooseTemplate later hands to the
            // editor.
            m_template->addItem(FolioTemplateItemText(t), t.acdc);
            if (t.fileName.compare(row.FolioName, Qt::CaseInsensitive) == 0)
                m_template->setCurrentIndex(m_template->count() - 1);
        }
        // A combo box makes the first item added to it current. When no template matches the
        // model's own, that first one would look chosen, so the selection is cleared unless the
        // names agree, ignoring case.
        if (m_template->currentIndex() < 0 || FolioNameOfItem(m_template->currentText())
                                                       .compare(row.FolioName, Qt::CaseInsensitive) != 0)
            m_template->setCurrentIndex(-1);
        // A template the folder lacks has no drawings to show.
        if (!row.FolioName.isEmpty() && QFileInfo::exists(QDir(m_foliosFolder).filePath(row.FolioName))) {
            QString error;
            drawings = FolioTemplateDrawings(QDir(m_foliosFolder).filePath(row.FolioName), &error);
            if (!error.isEmpty())
                ShowMessageEx(error, this);
        }
    }
    m_template->setEnabled(editable);
    // Display only: ticked whenever a model is selected, and not open to the user.
    m_byTemplate->setChecked(has);
    m_byTemplate->setEnabled(false);
    // An empty list is passed on too, so that the preview is told when the selected model has no
    // drawings to show.
    m_preview->SetDrawings(m_foliosFolder, drawings);
    m_filling = false;
}

// Opens the name translations of the current model. The lock and read-only tests repeat those of
// the button, so the method also holds when called another way.
void TPrintManagementWindow::TranslateModel()
{
    const int i = m_modelList->currentRow();
    if (i < 0 || i >= m_models->Rows().size() || m_models->Rows()[i].VerouOrvo || m_models->ReadOnly())
        return;
    TNameTranslations names(m_database, m_models->Rows()[i].IDDocument, 2);
    QString error;
    if (!names.Load(&error)) {
        ShowMessageEx(error, this);
        return;
    }
    // A handler set from outside replaces the built-in form. ShowDetails and Organise offer the
    // same kind of replacement.
    if (TranslationDialog)
        TranslationDialog(names);
    else {
        TF_Traduction dialog(names, this);
        platform::ExecDialog(dialog);
    }
    // The dialog's result is not looked at, so everything is read again even after a cancel. The
    // dossiers are included because their compositions show model names.
    m_models->Refresh();
    fillModels(i);
    m_dossiers->Refresh();
    fillComposition();
}

// By the time this runs the combo already shows the new type. If the editor refuses,
// fillDefinition puts the stored one back; if it accepts, the whole list is refilled because the
// icon depends on the type.
void TPrintManagementWindow::ChooseType(int modelType)
{
    const int i = m_modelList->currentRow();
    if (m_models->ChangeModelType(i, modelType))
        fillModels(i);
    else
        fillDefinition();
}

// Refills the panel whatever the outcome: the suitable templates depend on the orientation, and a
// refused choice has to be taken back.
void TPrintManagementWindow::ChooseOrientation(int orientation)
{
    const int i = m_modelList->currentRow();
    if (m_models->ChangeOrientation(i, orientation))
        fillModels(i);
    else
        fillDefinition();
}

void TPrintManagementWindow::ChooseTemplate(int index)
{
    const int i = m_modelList->currentRow();
    if (m_filling || index < 0 || index >= m_template->count())
        return;
    // The title is cut from the item text here, and the AC/DC type comes from the item data filled
    // in by fillDefinition.
    if (m_models->ChooseFolioTemplate(i, FolioNameOfItem(m_template->itemText(index)),
                                      m_template->itemData(index).toInt()))
        fillModels(i);
    else
        fillDefinition();
}

void TPrintManagementWindow::fillDossiers(int focus)
{
    m_dossierList->clear();
    for (const TDossierRow& d : m_dossiers->Dossiers())
        m_dossierList->addItem(new QListWidgetItem(ModelKindImage(DossierImageIndex()),
                                                   d.VerouOrvo ? d.Name + QStringLiteral(" (verrouillé)") : d.Name));
    m_dossierList->setCurrentRow(std::clamp(focus, -1, int(m_dossierList->count()) - 1));
    // Needed besides the signal, which is not sent when the current row stays the same, for
    // example when there is still no dossier.
    fillComposition();
    updateCommands();
}

// Reads the elements of the current dossier again and keeps the row number, not the element, as
// the selection. With four elements and row 3 current, removing that one leaves three, 3 is out of
// range, and no row is selected.
void TPrintManagementWindow::fillComposition()
{
    const int focus = m_composition->currentRow();
    m_composition->clear();
    for (const TModelRow& r : m_dossiers->Composition(m_dossierList->currentRow())) {
        auto* item = new QListWidgetItem(ModelKindImage(r.ModelType), r.Name, m_composition);
        item->setData(Qt::UserRole, r.IDDocument);
    }
    if (focus >= 0 && focus < m_composition->count())
        m_composition->setCurrentRow(focus);
}

// Has to run after any change of selection, row count or lock state. The current rows may be -1
// and go to CanDelete and CanChange as they are, while the rows read directly here are checked
// against their bounds first.
void TPrintManagementWindow::updateCommands()
{
    const int m = m_modelList->currentRow();
    const int d = m_dossierList->currentRow();
    const int e = m_composition->currentRow();
    const bool ro = m_models->ReadOnly();
    Button(QStringLiteral("Nouveau"))->setEnabled(!ro);
    Button(QStringLiteral("Supprimer"))->setEnabled(m_models->CanDelete(m));
    Button(QStringLiteral("BtnTraduire"))
        ->setEnabled(!ro && m >= 0 && m < m_models->Rows().size() && !m_models->Rows()[m].VerouOrvo);
    Button(QStringLiteral("BtnSuite"))
        ->setEnabled(m >= 0 && m < m_models->Rows().size() && hasComposition(m_models->Rows()[m].ModelType));
    // Only the position and read-only state matter: with three models, up is enabled on rows 1 and
    // 2 and down on rows 0 and 1. The lock is not tested, so a locked model can still be
    // reordered.
    Button(QStringLiteral("DocUp"))->setEnabled(!ro && m > 0);
    Button(QStringLiteral("DocDown"))->setEnabled(!ro && m >= 0 && m < m_modelList->count() - 1);
    Button(QStringLiteral("A_AddFolder"))->setEnabled(!ro);
    Button(QStringLiteral("A_Organiser"))->setEnabled(!ro);
    Button(QStringLiteral("A_DelFolder"))->setEnabled(m_dossiers->CanChange(d));
    Button(QStringLiteral("AddDoc"))->setEnabled(m_dossiers->CanChange(d));
    Button(QStringLiteral("DelDoc"))->setEnabled(m_dossiers->CanChange(d) && e >= 0);
    Button(QStringLiteral("ElemUp"))->setEnabled(m_dossiers->CanChange(d) && e > 0);
    Button(QStringLiteral("ElemDown"))->setEnabled(m_dossiers->CanChange(d) && e >= 0 && e < m_composition->count() - 1);
}

// Opens the composition dialog that fits the kind of the current model. The result is false when
// no model is selected or its type has no such dialog, otherwise it is what the dialog returned.
bool TPrintManagementWindow::ShowDetails()
{
    const int m = m_modelList->currentRow();
    if (m < 0 || m >= m_models->Rows().size() || !hasComposition(m_models->Rows()[m].ModelType))
        return false;
    const int id = m_models->Rows()[m].IDDocument;
    if (DetailsDialog)
        return DetailsDialog(id);
    const int kind = KindCodeOfModelType(m_models->Rows()[m].ModelType);
    if (IsDiagramOptionsKind(kind))
        return ConfigureDiagramDocument(this, m_database, id, kind, false);
    if (IsFileDocumentKind(kind))
        return ConfigureFileDocument(this, m_database, id);
    // Reached by table kinds only: hasComposition let three groups through, and the other two have
    // returned above.
    return ConfigureTableDocument(this, m_database, id, m_language);
}

void TPrintManagementWindow::Organise()
{
    if (m_models->ReadOnly())
        return;
    // The organiser packs the databases it changed: this window's connections are closed meanwhile.
    const auto release = [this](const QString&) {
        m_models->CloseDatabase();
        m_dossiers->CloseDatabase();
    };
    const auto restore = [this](const QString&) {
        m_models->ReopenDatabase();
        m_dossiers->ReopenDatabase();
    };
    // An outside handler takes no callbacks, so the connections are closed and reopened around it
    // here. The built-in organiser receives both functions and calls them itself.
    if (OrganiserDialog) {
        release(m_database);
        OrganiserDialog();
        restore(m_database);
    } else {
        TOrganiserSettings settings;
        settings.DocLanguage = m_language;
        // Falls back to the document language in two cases: when no fallback function is set, and
        // when that function returns an empty string.
        settings.UiLanguage = DocModelFallbackLanguage ? DocModelFallbackLanguage() : m_language;
        if (settings.UiLanguage.isEmpty())
            settings.UiLanguage = m_language;
        settings.HiddenTypes = m_hiddenTypes;
        // The folder of the database file with a closing slash: /a/b/c.x gives /a/b/.
        settings.RepCfg = QFileInfo(m_database).absolutePath() + QLatin1Char('/');
        settings.RepFolios = m_foliosFolder;
        OrganizeDocuments(this, settings, release, restore);
    }
    // The organiser may have changed, added or removed entries, so the old row numbers mean
    // nothing. Both lists are opened afresh and the selection returns to the first row.
    m_models->Open();
    m_dossiers->Open();
    fillModels(0);
    fillDossiers(0);
}

// Passes the current model as the source of the settings, or -1 when none is selected. The field
// is emptied before the result is known, so a refused name has to be typed again. A new model
// comes last, hence the focus on the last row.
void TPrintManagementWindow::NewModel()
{
    const QString name = m_newName->text();
    m_newName->clear();
    if (m_models->NewModel(name, m_modelList->currentRow()) > 0)
        fillModels(int(m_models->Rows().size()) - 1);
}

void TPrintManagementWindow::DeleteModel()
{
    const int i = m_modelList->currentRow();
    if (m_models->DeleteModel(i)) {
        // Keeps the selection at the same place: deleting row 1 of five selects the model that
        // followed it, deleting row 4 selects row 3, and deleting the only model gives -1.
        fillModels(std::min(i, int(m_models->Rows().size()) - 1));
        // The deleted model may have been part of a dossier, so the compositions are read again as
        // well.
        m_dossiers->Refresh();
        fillComposition();
    }
}

void TPrintManagementWindow::MoveModel(bool up)
{
    const int i = m_modelList->currentRow();
    // The selection follows the model, so repeated clicks keep moving the same one.
    if (up ? m_models->MoveUp(i) : m_models->MoveDown(i))
        fillModels(up ? i - 1 : i + 1);
}

void TPrintManagementWindow::NewDossier()
{
    const QString name = m_newDossier->text();
    m_newDossier->clear();
    if (m_dossiers->NewDossier(name) > 0)
        fillDossiers(int(m_dossiers->Dossiers().size()) - 1);
}

void TPrintManagementWindow::DeleteDossier()
{
    const int i = m_dossierList->currentRow();
    if (m_dossiers->DeleteDossier(i))
        fillDossiers(std::min(i, int(m_dossiers->Dossiers().size()) - 1));
}

// Adds the selected models at the end of the current dossier. The editor leaves out those it
// refuses, and the composition is refilled only if at least one was added.
void TPrintManagementWindow::AddToDossier()
{
    QVector<int> ids;
    for (QListWidgetItem* item : m_available->selectedItems())
        ids << item->data(Qt::UserRole).toInt();
    if (m_dossiers->AddModels(m_dossierList->currentRow(), ids) > 0)
        fillComposition();
    // Done even when nothing was added. A refill can change the number of elements without
    // changing the current row, and the down button depends on that number.
    updateCommands();
}

// Removes the current element only, even if several are selected. Dropping a selection on the
// button removes all of it, through DropOnRemove.
void TPrintManagementWindow::RemoveFromDossier()
{
    QListWidgetItem* item = m_composition->currentItem();
    if (item && m_dossiers->RemoveModels(m_dossierList->currentRow(), {item->data(Qt::UserRole).toInt()}))
        fillComposition();
    updateCommands();
}

void TPrintManagementWindow::MoveElement(bool up)
{
    const int d = m_dossierList->currentRow();
    const int e = m_composition->currentRow();
    if (up ? m_dossiers->MoveElementUp(d, e) : m_dossiers->MoveElementDown(d, e)) {
        fillComposition();
        m_composition->setCurrentRow(up ? e - 1 : e + 1);
    }
    updateCommands();
}

// Dropping on empty space gives target -1 and changes nothing. Otherwise the distance becomes a
// number of places: from row 1 to row 4 is MoveDown(1, 3), from row 4 to row 1 is MoveUp(4, 3).
void TPrintManagementWindow::DropDossier(int source, int target)
{
    const int count = int(m_dossiers->Dossiers().size());
    if (source < 0 || source >= count || target < 0 || target >= count || source == target)
        return;
    const bool moved =
        target > source ? m_dossiers->MoveDown(source, target - source) : m_dossiers->MoveUp(source, source - target);
    if (moved)
        fillDossiers(target);
    updateCommands();
}

void TPrintManagementWindow::DropModels(int row)
{
    QVector<int> ids;
    for (QListWidgetItem* item : m_available->selectedItems())
        ids << item->data(Qt::UserRole).toInt();
    // A drop below the last element gives row -1, which AddModels takes as append.
    const int added = m_dossiers->AddModels(m_dossierList->currentRow(), ids, row);
    // Cleared whether or not models were added, so that the next drag does not bring the old
    // selection along.
    m_available->clearSelection();
    if (added > 0) {
        fillComposition();
        m_composition->setCurrentRow(m_composition->count() - 1);
    }
    updateCommands();
}

// Moves one element, the current one, even when several are selected. From row 0 to row 2 it goes
// down two places, from row 3 to row 1 up two.
void TPrintManagementWindow::DropElement(int source, int target)
{
    const int d = m_dossierList->currentRow();
    const int count = m_composition->count();
    if (source < 0 || source >= count || source == target)
        return;
    bool moved = false;
    // A drop below the last element means to the end. It asks for `count` places, more than the
    // count - 1 - source that remain, and so relies on the editor to stop at the end. An element
    // that is already last is left alone.
    if (target < 0 || target >= count)
        moved = source != count - 1 && m_dossiers->MoveElementDown(d, source, count);
    else if (target > source)
        moved = m_dossiers->MoveElementDown(d, source, target - source);
    else
        moved = m_dossiers->MoveElementUp(d, source, source - target);
    if (moved)
        fillComposition();
    updateCommands();
}

void TPrintManagementWindow::DropOnRemove()
{
    QVector<int> ids;
    for (QListWidgetItem* item : m_composition->selectedItems())
        ids << item->data(Qt::UserRole).toInt();
    if (!ids.isEmpty() && m_dossiers->RemoveModels(m_dossierList->currentRow(), ids))
        fillComposition();
    updateCommands();
}

// The watched objects are viewports, but the source of a drag is the list widget that started it,
// hence the two kinds of comparison. Drags from anywhere else match no case and are refused.
bool TPrintManagementWindow::acceptsDrop(QObject* watched, QObject* source) const
{
    if (watched == m_dossierList->viewport())
        return source == m_dossierList;
    if (watched == m_composition->viewport())
        return source == m_composition || source == m_available;
    if (watched == m_remove)
        return source == m_composition && m_remove->isEnabled();
    return false;
}

bool TPrintManagementWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QDialog::eventFilter(watched, event);
    // Valid for all three event types, since Qt derives the drag-enter and drag-move events from
    // QDropEvent.
    auto* drag = static_cast<QDropEvent*>(event);
    if (!acceptsDrop(watched, drag->source())) {
        drag->ignore();
        // True keeps the event from the list's own drag handling, which would otherwise decide for
        // itself whether to accept it.
        return true;
    }
    if (type != QEvent::Drop) {
        drag->acceptProposedAction();
        return true;
    }
    // The lists never move their items themselves: the editors do, then the lists are read again.
    drag->setDropAction(Qt::IgnoreAction);
    // With the ignore action the drag does not end as a move, so the source list does not delete
    // the dragged rows on its own.
    drag->accept();
    const QPoint at = drag->position().toPoint();
    if (watched == m_remove) {
        DropOnRemove();
    } else if (watched == m_dossierList->viewport()) {
        // The source row is the current row, because the press that starts a drag makes that item
        // current. The position is in viewport coordinates, as indexAt expects, and a point beside
        // the items gives row -1.
        DropDossier(m_dossierList->currentRow(), m_dossierList->indexAt(at).row());
    } else if (drag->source() == m_available) {
        DropModels(m_composition->indexAt(at).row());
    } else {
        DropElement(m_composition->currentRow(), m_composition->indexAt(at).row());
    }
    return true;
}

// Page 2 is the translations tab. The number follows from the order of the addTab calls and is
// also used in keyPressEvent.
int TPrintManagementWindow::HelpContext() const { return m_pages->currentIndex() == 2 ? 2003 : 0; }

void TPrintManagementWindow::ShowHelp() { ShowHelpContext(HelpContext()); }

// Receives the keys that the focused widget did not use, so Delete inside a name field still edits
// the text. F1 comes before the translations form's keys and opens the help on each page.
void TPrintManagementWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    // The languages' page: its form's keys first.
    if (m_pages->currentIndex() == 2 && m_localisation && m_localisation->FormKeyDown(event))
        return;
    // Insert names a new one, Delete runs the delete command (whose rules keep locked ones).
    if (event->key() == Qt::Key_Delete && m_modelList->hasFocus()) {
        // The button's enabled state is not consulted here; refusing a locked model is left to the
        // editor.
        DeleteModel();
        return;
    }
    if (event->key() == Qt::Key_Delete && m_dossierList->hasFocus()) {
        DeleteDossier();
        return;
    }
    if (event->key() == Qt::Key_Insert && (m_modelList->hasFocus() || m_dossierList->hasFocus())) {
        (m_modelList->hasFocus() ? m_newName : m_newDossier)->setFocus();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fer

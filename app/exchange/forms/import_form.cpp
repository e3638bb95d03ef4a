/*
 * Lets the user edit, order, delete and run the import/export models kept in FModels. FList is a
 * copy of the stored models and FFocusedId names the one shown; Reload refreshes both,
 * focusChanged copies the model into the controls, and saveFocused writes the controls back to
 * FList and the store. FFilling is set while code changes the controls, so that their signals
 * don't save half-filled values. Actions that read or replace the stored models save first and
 * reload afterwards. ExecModelExecute then runs the focused model on the project, which may be
 * null.
 */
#include "exchange/forms/import_form.h"
#include "exchange/forms/export_options_form.h"
#include "exchange/forms/model_organiser_form.h"
#include "services/folders.h"

#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/forms/exchange_history_form.h"
#include "exchange/forms/export_scope_form.h"

#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/ini_file.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fer {

namespace {

// Indexed by kind number, as are ChkKinds, CbFiles and the model's Kinds and FileNames; a new
// order here would mislabel the stored flags.
const char* const kKindCaptions[kExchangeKindCount] = {
    "Informations générales", "Sources", "Tableaux et transformateurs", "Canalisations préfabriquées", "Circuits",
    "Cheminements", "Paramètres de calcul", "ASI", "Pertes Joule", "Nomenclature récepteurs"};
// The kinds in the order the dialog shows them.
const int kShownKinds[kExchangeKindCount] = {0, 1, 2, 7, 3, 4, 5, 6, 8, 9};

} // namespace

// Splits the path in two: "/a/b/c.x" gives Path "/a/b/" with its closing slash and File "c.x". A
// standard exception from the ini file becomes false instead of reaching the caller.
bool WriteImplantationFile(const QString& folder, const QString& projectFile)
{
    try {
        platform::TIniFile ini(QDir(folder).filePath(QStringLiteral("FERIMP.INI")));
        const QFileInfo info(projectFile);
        ini.WriteString(QStringLiteral("Ferlan"), QStringLiteral("Path"), info.absolutePath() + QLatin1Char('/'));
        ini.WriteString(QStringLiteral("Ferlan"), QStringLiteral("File"), info.fileName());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TImportFrm::TImportFrm(TImpExpModels& models, TExchangeProject* project, QString dataLanguage, QWidget* owner)
    : QDialog(owner), FModels(models), FProject(project), FLanguage(std::move(dataLanguage))
{
    setWindowTitle(QStringLiteral("Configuration Importation / Exportation"));
    auto* outer = new QVBoxLayout(this);
    auto* panes = new QHBoxLayout;
    outer->addLayout(panes, 1);

    auto* left = new QGroupBox(QStringLiteral("Modèles:"), this);
    auto* leftLayout = new QVBoxLayout(left);
    List = new QListWidget(left);
    leftLayout->addWidget(List, 1);
    auto* arrows = new QHBoxLayout;
    BtnUp = new QPushButton(QStringLiteral("▲"), left);
    BtnDown = new QPushButton(QStringLiteral("▼"), left);
    BtnUp->setToolTip(QStringLiteral("Monter le modèle"));
    BtnDown->setToolTip(QStringLiteral("Descendre le modèle"));
    arrows->addWidget(BtnUp);
    arrows->addWidget(BtnDown);
    arrows->addStretch(1);
    leftLayout->addLayout(arrows);
    BtnNew = new QPushButton(QStringLiteral("Nouveau"), left);
    BtnDelete = new QPushButton(QStringLiteral("Supprimer"), left);
    BtnExecute = new QPushButton(QStringLiteral("Exécuter"), left);
    BtnHistory = new QPushButton(QStringLiteral("Historique..."), left);
    BtnDetails = new QPushButton(QStringLiteral("Détails..."), left);
    BtnOrganize = new QPushButton(QStringLiteral("Organiser..."), left);
    for (QPushButton* b : {BtnNew, BtnDelete, BtnExecute, BtnHistory, BtnDetails, BtnOrganize})
        leftLayout->addWidget(b);
    panes->addWidget(left, 1);

    auto* right = new QGroupBox(QStringLiteral("Configuration:"), this);
    auto* grid = new QGridLayout(right);
    grid->addWidget(new QLabel(QStringLiteral("Nom:"), right), 0, 0);
    EdName = new QLineEdit(right);
    grid->addWidget(EdName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type:"), right), 1, 0);
    CbType = new QComboBox(right);
    CbType->addItems({QStringLiteral("Transfert ASCII"), QStringLiteral("Transfert CSV"), QStringLiteral("Transfert Excel"),
                      QStringLiteral("Transfert HTML"), QStringLiteral("Transfert XML")});
    grid->addWidget(CbType, 1, 1, 1, 2);
    auto* data = new QGroupBox(QStringLiteral("Données concernées"), right);
    auto* dataGrid = new QGridLayout(data);
    LblFolder = new QLabel(data);
    dataGrid->addWidget(new QLabel(QStringLiteral("Répertoire:"), data), 0, 0);
    dataGrid->addWidget(LblFolder, 0, 1);
    for (int i = 0; i < kExchangeKindCount; ++i) {
        // The row follows the display order but the widgets are stored by kind: i = 3 gives kind 7
        // (ASI), placed in grid row 4 because row 0 holds the folder.
        const int k = kShownKinds[i];
        ChkKinds[size_t(k)] = new QCheckBox(QString::fromUtf8(kKindCaptions[k]), data);
        CbFiles[size_t(k)] = new QComboBox(data);
        CbFiles[size_t(k)]->setEditable(true);
        dataGrid->addWidget(ChkKinds[size_t(k)], i + 1, 0);
        dataGrid->addWidget(CbFiles[size_t(k)], i + 1, 1);
        connect(ChkKinds[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) {
            // Filling the form from a model also toggles the boxes; without this test, showing a
            // model would add default fields and save it.
            if (FFilling)
                return;
            CbFiles[size_t(k)]->setEnabled(on);
            // A kind newly ticked gets its default fields in the store, labelled through the
            // function passed, before the tick itself is saved.
            if (on && FFocusedId > 0)
                FModels.AddDefaultFields(FFocusedId, ExchangeKindCode(k),
                                         [k](const QString& n) { return ExchangeKindFieldName(ExchangeKindCode(k), n); });
            saveFocused();
        });
        connect(CbFiles[size_t(k)], &QComboBox::currentTextChanged, this, [this] {
            if (!FFilling)
                saveFocused();
        });
    }
    grid->addWidget(data, 2, 0, 1, 3);
    auto* operation = new QGroupBox(QStringLiteral("Opération"), right);
    auto* opLayout = new QHBoxLayout(operation);
    RgOperation = new QButtonGroup(this);
    const QStringList ops{QStringLiteral("Exportation"), QStringLiteral("Importation"), QStringLiteral("Exportation et importation")};
    for (int i = 0; i < ops.size(); ++i) {
        auto* b = new QRadioButton(ops[i], operation);
        // The button ids are the values kept in tExport: 0 exports, 1 imports, 2 allows both.
        RgOperation->addButton(b, i);
        opLayout->addWidget(b);
    }
    grid->addWidget(operation, 3, 0, 1, 3);
    panes->addWidget(right, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    bottom->addWidget(BtnClose);
    outer->addLayout(bottom);

    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    // Reload clears and refills the list under FFilling, and the row changes this causes must not
    // move the focus.
    connect(List, &QListWidget::currentRowChanged, this, [this] {
        if (!FFilling)
            focusChanged();
    });
    // editingFinished also comes when the field merely loses the focus, so the name is compared
    // with the stored one before renaming. The reload then shows the new name in the list.
    connect(EdName, &QLineEdit::editingFinished, this, [this] {
        if (FFilling || FFocusedId <= 0)
            return;
        const std::optional<TImpExpModel> m = Focused();
        if (m && EdName->text() != m->Name && ImportFormState(*m, FProject, true, ToujoursAutoriserModifs).NameAndKindsEditable) {
            FModels.Rename(FFocusedId, EdName->text());
            Reload(FFocusedId);
        }
    });
    connect(CbType, &QComboBox::currentIndexChanged, this, [this] {
        if (FFilling)
            return;
        // Saved first, then the file lists are rebuilt, since the extension they filter on depends
        // on the type just chosen.
        saveFocused();
        fillFileNameLists();
        updateState();
    });
    connect(RgOperation, &QButtonGroup::idClicked, this, [this] {
        saveFocused();
        updateState();
    });
    connect(BtnNew, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = platform::GetText(this, QStringLiteral("Nouveau"), QStringLiteral("Nom du modèle :"),
                                               QLineEdit::Normal, QString(), &ok);
        if (ok)
            NewModel(name);
    });
    connect(BtnDelete, &QPushButton::clicked, this, [this] {
        const std::optional<TImpExpModel> m = Focused();
        if (m && MessageDlgEx(QStringLiteral("Supprimer le modèle Import/Export '%1'").arg(m->Name), mtConfirmation,
                              mbOK | mbCancel, 0) == mrOk)
            DeleteFocused(true);
    });
    connect(BtnExecute, &QPushButton::clicked, this, &TImportFrm::ExecModelExecute);
    connect(BtnUp, &QPushButton::clicked, this, [this] { MoveFocused(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { MoveFocused(1); });
    // The focused model's transfer options and fields, read again afterwards.
    connect(BtnDetails, &QPushButton::clicked, this, [this] {
        if (FFocusedId <= 0)
            return;
        // The options window works on FModels by id, so pending edits must be stored before it
        // opens.
        saveFocused();
        const int id = FFocusedId;
        ShowExportOptions(FModels, id, ToujoursAutoriserModifs, FLanguage, this);
        Reload(id);
    });
    // The models of the program's file copied to or from another file; read again afterwards.
    connect(BtnOrganize, &QPushButton::clicked, this, [this] {
        saveFocused();
        // The id is kept for the reload; if the organiser removed that model, Reload falls back to
        // the first row.
        const int id = FFocusedId;
        ShowModelOrganiser(QDir(Folders().GetRepCFG()).filePath(QStringLiteral("Pravelo.fbt")), FLanguage,
                           ToujoursAutoriserModifs, this);
        Reload(id);
    });
    connect(BtnHistory, &QPushButton::clicked, this, [this] {
        if (FProject)
            ShowExchangeHistory(this, FProject->Journal(), TIOType::ioImportText);
    });

    // Without a project the models can still be edited, but there is no folder to show and no
    // journal to open.
    if (FProject) {
        LblFolder->setText(QDir::toNativeSeparators(FProject->ProjectFolder()));
        BtnHistory->setEnabled(FProject->Journal().NbEntryOf(88) > 0);
    } else {
        LblFolder->hide();
        BtnHistory->setEnabled(false);
    }
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ImportFrm\\"), false);
    FPlacement->Restore();
    // Comes last because it reaches focusChanged and updateState, which use nearly all the widgets
    // created above.
    Reload();
}

TImportFrm::~TImportFrm() = default;

// Rereads the models and focuses the one with `focusId`. With ids 4, 7, 9, asking for 9 selects
// row 2, and an unknown id selects row 0; an empty list gives -1, meaning no focus.
void TImportFrm::Reload(int focusId)
{
    FFilling = true;
    FList = FModels.List();
    List->clear();
    int row = FList.empty() ? -1 : 0;
    for (size_t i = 0; i < FList.size(); ++i) {
        auto* item = new QListWidgetItem(FList[i].Name, List);
        if (FList[i].VerouOrvo) {
            item->setIcon(QIcon::fromTheme(QStringLiteral("object-locked"), style()->standardIcon(QStyle::SP_MessageBoxInformation)));
            item->setToolTip(QStringLiteral("Modèle verrouillé"));
        }
        item->setData(Qt::UserRole, FList[i].ID);
        if (FList[i].ID == focusId)
            row = int(i);
    }
    FFilling = false;
    // Selecting the row emits a signal only if the row changes, so focusChanged is also called
    // directly. It may run twice, which only fills the controls again.
    List->setCurrentRow(row);
    focusChanged();
}

// Returns a copy taken from FList, not from the store: one obtained before saveFocused doesn't
// show what that call changed.
std::optional<TImpExpModel> TImportFrm::Focused() const
{
    for (const TImpExpModel& m : FList)
        if (m.ID == FFocusedId)
            return m;
    return std::nullopt;
}

QString TImportFrm::ModelExport() const
{
    const std::optional<TImpExpModel> m = Focused();
    return m ? m->Name : QString();
}

// The first model with exactly this name gets the focus; an unknown name leaves the focus where it
// is.
void TImportFrm::SetModelExport(const QString& name)
{
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i].Name == name) {
            List->setCurrentRow(int(i));
            focusChanged();
            return;
        }
}

void TImportFrm::focusChanged()
{
    const int row = List->currentRow();
    // A row outside FList gives -1, which saveFocused and the button handlers take as no model.
    FFocusedId = row >= 0 && row < int(FList.size()) ? FList[size_t(row)].ID : -1;
    FFilling = true;
    const std::optional<TImpExpModel> m = Focused();
    EdName->setText(m ? m->Name : QString());
    CbType->setCurrentIndex(m ? m->tTypFic : -1);
    // button() returns null for a number without a radio button, hence the test before it is used.
    if (m && RgOperation->button(m->tExport))
        RgOperation->button(m->tExport)->setChecked(true);
    FFilling = false;
    // Runs after the type is set, as the extension comes from CbType, and before the names are
    // set, as it puts back the text already in the boxes, which belongs to the previous model.
    fillFileNameLists();
    FFilling = true;
    for (int k = 0; k < kExchangeKindCount; ++k) {
        ChkKinds[size_t(k)]->setChecked(m && m->Kinds[size_t(k)]);
        CbFiles[size_t(k)]->setEditText(m ? m->FileNames[size_t(k)] : QString());
        // Set by hand because the toggled handler, which normally does it, returns early under
        // FFilling.
        CbFiles[size_t(k)]->setEnabled(m && m->Kinds[size_t(k)]);
    }
    FFilling = false;
    updateState();
}

// Copies the controls into the focused entry of FList and stores it if something changed. The name
// isn't included: it goes through Rename when its field is left.
void TImportFrm::saveFocused()
{
    if (FFilling || FFocusedId <= 0)
        return;
    for (TImpExpModel& m : FList) {
        if (m.ID != FFocusedId)
            continue;
        TImpExpModel edited = m;
        // With nothing chosen, the combo box and the button group both report -1, which is stored
        // as 0.
        edited.tTypFic = std::max(0, CbType->currentIndex());
        edited.tExport = std::max(0, RgOperation->checkedId());
        for (int k = 0; k < kExchangeKindCount; ++k) {
            edited.Kinds[size_t(k)] = ChkKinds[size_t(k)]->isChecked();
            edited.FileNames[size_t(k)] = CbFiles[size_t(k)]->currentText();
        }
        // A model run as it is stored is not written again: the models'
        // database of an installation may be read-only for its users.
        if (edited.tTypFic == m.tTypFic && edited.tExport == m.tExport && edited.Kinds == m.Kinds &&
            edited.FileNames == m.FileNames)
            continue;
        // `m` refers to the entry in FList, so the local copy and the store stay in step without a
        // reload.
        m = edited;
        FModels.Save(m);
    }
}

// Offers the project folder's files of the current type, without their last extension: for csv
// files, "Plan.v2.CSV" appears as "Plan.v2". An empty extension lets every file through.
void TImportFrm::fillFileNameLists()
{
    if (!FProject)
        return;
    const QString ext = ImpExpFileTypeExt(CbType->currentIndex());
    const QFileInfoList files = QDir(FProject->ProjectFolder()).entryInfoList(QDir::Files, QDir::Name);
    // The flag is put back to its earlier value, not just cleared, so that a caller already
    // filling the form stays protected. Without it, clear() would save emptied file names.
    const bool was = FFilling;
    FFilling = true;
    for (QComboBox* box : CbFiles) {
        // clear() also empties the edit field, so the name typed or stored is kept aside and
        // restored, even if no such file exists.
        const QString text = box->currentText();
        box->clear();
        for (const QFileInfo& f : files)
            if (ext.isEmpty() || f.fileName().endsWith(ext, Qt::CaseInsensitive))
                box->addItem(f.completeBaseName());
        box->setEditText(text);
    }
    FFilling = was;
}

void TImportFrm::updateState()
{
    const std::optional<TImpExpModel> m = Focused();
    const int row = List->currentRow();
    // The first row can't go up nor the last one down; a lone model has both arrows disabled.
    BtnUp->setEnabled(m && row > 0);
    BtnDown->setEnabled(m && row < List->count() - 1);
    BtnDetails->setEnabled(m.has_value());
    if (!m) {
        for (QPushButton* b : {BtnDelete, BtnExecute})
            b->setEnabled(false);
        return;
    }
    // The rules are applied to the type and operation now on screen, put into a copy so that FList
    // is changed only by saveFocused.
    TImpExpModel current = *m;
    current.tTypFic = std::max(0, CbType->currentIndex());
    current.tExport = std::max(0, RgOperation->checkedId());
    // A null project counts as not modifiable; the test comes first so that CanModify isn't called
    // on it.
    const TImportFormState s = ImportFormState(current, FProject, FProject && FProject->CanModify(), ToujoursAutoriserModifs);
    BtnDelete->setEnabled(s.Supprimer);
    BtnExecute->setEnabled(s.Executer);
    EdName->setReadOnly(!s.NameAndKindsEditable);
    // Kinds 8 and 9, "Pertes Joule" and "Nomenclature récepteurs", also need ExportOnlyKinds, so
    // an editable model may still have these two disabled.
    for (int k = 0; k < kExchangeKindCount; ++k)
        ChkKinds[size_t(k)]->setEnabled(s.NameAndKindsEditable && ((k != 8 && k != 9) || s.ExportOnlyKinds));
    CbType->setEnabled(s.TypeEnabled);
    for (QAbstractButton* b : RgOperation->buttons())
        b->setEnabled(s.OperationEnabled);
    // An import reads text, CSV and spreadsheet files only.
    for (int t = 3; t < 5; ++t)
        if (auto* view = qobject_cast<QListView*>(CbType->view()))
            view->setRowHidden(t, s.TypeCount <= t);
}

void TImportFrm::NewModel(const QString& name)
{
    // A name of blanks only is refused, but the trim serves just this test: the name is passed on
    // as typed.
    if (name.trimmed().isEmpty())
        return;
    if (const std::optional<int> id = FModels.Create(name))
        Reload(*id);
    else
        Reload();
}

// Does nothing unless `confirmed` is true, and checks the deletion rule itself, so that a call not
// coming from the button obeys it too.
void TImportFrm::DeleteFocused(bool confirmed)
{
    const std::optional<TImpExpModel> m = Focused();
    if (!confirmed || !m || !ImportFormState(*m, FProject, true, ToujoursAutoriserModifs).Supprimer)
        return;
    // Delete returns a row in the shortened list, while Reload wants an id. FList is therefore
    // reread first: a result of 2 with four models left gives the id of FList[2], and a row out of
    // range gives -1.
    const int focus = FModels.Delete(m->ID, List->currentRow());
    FFilling = true;
    FList = FModels.List();
    FFilling = false;
    Reload(focus >= 0 && focus < int(FList.size()) ? FList[size_t(focus)].ID : -1);
}

// A negative `by` moves up and a positive one down: -1 becomes MoveUp by 1. The reload goes by ID,
// since the position has just changed.
void TImportFrm::MoveFocused(int by)
{
    const std::optional<TImpExpModel> m = Focused();
    if (!m || by == 0)
        return;
    if (by < 0)
        FModels.MoveUp(m->Position, -by);
    else
        FModels.MoveDown(m->Position, by);
    Reload(m->ID);
}

// Stores pending edits, settles the operation, then exports or imports between the opening and
// closing of the project's log. The results stay in FDataOk, FImportPartiel and Written for the
// caller to read.
void TImportFrm::ExecModelExecute()
{
    saveFocused();
    const std::optional<TImpExpModel> focused = Focused();
    if (!focused || !FProject)
        return;
    TImpExpModel model = *focused;
    int operation = model.tExport;
    if (operation == 2) {
        // A model allowing both operations needs a choice: ChoixExportImport gives it if set,
        // otherwise the task dialog below does.
        operation = ChoixExportImport ? ChoixExportImport() : -1;
        if (!ChoixExportImport) {
            platform::TTaskDialog choice;
            choice.Title = QStringLiteral("Confirmation");
            choice.Instruction = QStringLiteral("Choix de l'opération à exécuter");
            choice.Content = QStringLiteral("Ce modèle permet l'exportation et l'importation de l'affaire, choisissez "
                                            "ci-dessous l'opération que vous souhaitez exécuter :");
            choice.CustomButtons = {QStringLiteral("Exporter l'affaire"), QStringLiteral("Importer dans l'affaire")};
            choice.CommonButtons = platform::cbCancel;
            choice.Options = platform::doCommandLinks | platform::doAllowDialogCancel;
            choice.ExpandControlText = QStringLiteral("Masquer l'aide");
            choice.CollapsControlText = QStringLiteral("Afficher l'aide");
            choice.ModalParent = this;
            const int r = choice.Execute();
            // Custom buttons are numbered from kTaskDialogFirstCustomResult, so the first gives 0
            // (export) and the second 1 (import), matching tExport. A lower result becomes -1.
            operation = r >= platform::kTaskDialogFirstCustomResult ? r - platform::kTaskDialogFirstCustomResult : -1;
        }
        // Leaves before the log is opened and before the results of the previous run are reset.
        if (operation < 0)
            return;
    }
    FDataOk = true;
    FImportPartiel = false;
    Written.clear();
    // Closes the log when the export block is left, even if the exporter throws.
    struct TEnd {
        TExchangeProject& project;
        bool exporting;
        ~TEnd()
        {
            if (exporting)
                project.EndLog();
        }
    };
    if (operation == 0) {
        FProject->BeginLog(QStringLiteral("Exportation effectuée le : %s"));
        TEnd end{*FProject, true};
        TExportByModel exporter(*FProject, FModels, FLanguage);
        // The scope is asked through a callback, so the exporter decides when; AskScope, if set,
        // replaces the dialog. No value means the user cancelled.
        exporter.AskScope = AskScope ? AskScope : std::function<std::optional<QStringList>()>([this] {
            return AskExportScope(*FProject, this);
        });
        exporter.Execute(model, isVisible());
        FDataOk = exporter.DataOk;
        FImportPartiel = exporter.Partial;
        Written = exporter.Written;
        // The model name alone, in any letter case, triggers this step. The history entry is added
        // while the log is still open, since `end` is destroyed only at the end of the block.
        if (model.Name.compare(QLatin1String("Implantation"), Qt::CaseInsensitive) == 0) {
            WriteImplantationFile(QFileInfo(platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER)).absolutePath(),
                                  FProject->ProjectFolder());
            AddExchangeEntry(*FProject, model, int(TIOType::ioExportImplant), false, FDataOk, true, FImportPartiel);
        }
    } else {
        FProject->BeginLog(QStringLiteral("Importation effectuée le : %s"));
        // With ImportModel set, closing the log is left to it; this method closes the log only
        // when there is nothing to run.
        if (ImportModel)
            ImportModel(model);
        else
            FProject->EndLog();
    }
    // The run may have added the journal's first entry, so the button is evaluated again.
    BtnHistory->setEnabled(FProject->Journal().NbEntryOf(88) > 0);
}

// Reached on accept and reject alike: closing the window keeps the edits, there is no cancelling
// them.
void TImportFrm::done(int r)
{
    saveFocused();
    FPlacement->Save();
    QDialog::done(r);
}

} // namespace fer

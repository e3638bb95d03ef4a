/*
 * Lets the user print or preview a selection of circuits with one chosen model. The constructor
 * keeps a copy of the document's print options, and FirstInit gives the selection to the printer
 * and fills the controls. Each button calls takeChoice, which writes the controls into the
 * document's options, then runs the printer. The destructor puts the options back and detaches the
 * selection, so FirstInit has to come before the buttons are used, and the document and printer
 * have to outlive the dialog.
 */
#include "folios/print_selection_form.h"

#include "controls/context_hints.h"
#include "controls/form_placement.h"
#include "folios/fer_composite_printer.h"
#include "platform/rtl/date_time.h"
#include "print/documents/document_date_menu.h"
#include "print/documents/model_kind_images.h"
#include "print/framework/print_failure.h"
#include "projectwindow/mdi_child.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

constexpr int kPlanNumberLength = 20;

} // namespace

// Appends the types that this dialog does not offer to those already hidden: "7" becomes "7,0,1,2"
// and so on. A type absent from the array, such as 7, stays available unless the caller hides it.
QString PrintSelectionExcludedTypes(const QString& hiddenTypes)
{
    QString list = hiddenTypes;
    for (const char* type : {"0", "1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                             "20", "250", "251", "27"})
        list += QLatin1Char(',') + QLatin1String(type);
    return list;
}

// Writes the general options first and the model last. A negative model id therefore returns false
// with the language, date, plan number and page options already changed, but TypeDoc and IDDoc
// untouched.
bool TakePrintSelectionChoice(TOptPrintAfr& params, const TPrintSelectionChoice& choice, int lastKindImage)
{
    params.bDistri_Toutes = true;
    params.DossierParTableau = false;
    params.LangueImp = choice.languageId;
    params.DateDoc = choice.date;
    params.NumeroPlan.setText(choice.planNumber.left(kPlanNumberLength));
    params.PageGarde = choice.cover;
    params.ListeFolios = choice.folioList;
    if (choice.modelId < 0)
        return false;
    // The kind image alone decides the type: with a lastKindImage of 9, a model with image 9 gives
    // 2 and one with image 4 gives 1.
    params.TypeDoc = choice.modelImage == lastKindImage ? 2 : 1;
    params.IDDoc = choice.modelId;
    return true;
}

TPrintSelectionForm::TPrintSelectionForm(TMDIChild& doc, TFerCompositePrinterOutExt& printer, QWidget* parent,
                                         bool showHints)
    : QDialog(parent), CurDoc(doc), m_printer(printer)
{
    setWindowTitle(QStringLiteral("Imprimer la sélection"));
    setObjectName(QStringLiteral("PrintSelectionForm"));
    auto* layout = new QVBoxLayout(this);

    auto* documents = new QGroupBox(QStringLiteral("Dossiers et documents"), this);
    auto* docLayout = new QVBoxLayout(documents);
    FListDocs = new QTreeWidget(documents);
    FListDocs->setHeaderHidden(true);
    FListDocs->setRootIsDecorated(false);
    FListDocs->setIndentation(0);
    docLayout->addWidget(FListDocs);
    CtrlPdG = new QCheckBox(QStringLiteral("Page de &garde"), documents);
    CtrlPdG->setToolTip(QStringLiteral("Inclure la page de garde dans l'exportation"));
    CtrlListFolios = new QCheckBox(QStringLiteral("Liste des &folios"), documents);
    CtrlListFolios->setToolTip(QStringLiteral("Inclure la liste des folios dans l'exportation"));
    auto* pages = new QHBoxLayout;
    pages->addWidget(CtrlPdG);
    pages->addWidget(CtrlListFolios);
    docLayout->addLayout(pages);
    layout->addWidget(documents);

    auto* settings = new QGroupBox(QStringLiteral("Paramètres des documents"), this);
    auto* setLayout = new QVBoxLayout(settings);
    CtrlLangue = new QComboBox(settings);
    CtrlDateDoc = new QDateEdit(settings);
    CtrlDateDoc->setCalendarPopup(true);
    // The document-date menu: today, the project's creation, its last revision.
    AttachDocumentDateMenu(*CtrlDateDoc,
                           [this] { return TDocumentDates{m_project.creationDate, m_project.lastRevisionDate}; });
    CtrlNumDoc = new QLineEdit(settings);
    // The buddy link makes the letter marked with & in a label move the focus to its field.
    const auto labelled = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, settings);
        label->setBuddy(field);
        setLayout->addWidget(label);
        setLayout->addWidget(field);
    };
    labelled(QStringLiteral("&Langue:"), CtrlLangue);
    labelled(QStringLiteral("&Date:"), CtrlDateDoc);
    labelled(QStringLiteral("&Numéro de plan ou de document:"), CtrlNumDoc);
    layout->addWidget(settings);

    auto* buttons = new QHBoxLayout;
    SBPrint = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print")), QString(), this);
    SBPrint->setToolTip(QStringLiteral("Impression des documents sélectionnés"));
    SBPreview = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print-preview")), QString(), this);
    SBPreview->setToolTip(QStringLiteral("Aperçu des documents sélectionnés"));
    BtnAide = new QPushButton(QStringLiteral("Aide"), this);
    BtnAide->hide();
    BtnOK = new QPushButton(QStringLiteral("Fermer"), this);
    // Enter triggers the close button by default, so it does not start a print by accident.
    BtnOK->setDefault(true);
    buttons->addWidget(SBPrint);
    buttons->addWidget(SBPreview);
    buttons->addStretch();
    buttons->addWidget(BtnAide);
    buttons->addWidget(BtnOK);
    layout->addLayout(buttons);
    connect(SBPrint, &QPushButton::clicked, this, &TPrintSelectionForm::SBPrintClick);
    connect(SBPreview, &QPushButton::clicked, this, &TPrintSelectionForm::SBPreviewClick);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::reject);

    ShowContextHints(*this, showHints);
    // The copy that the destructor writes back; it is taken before a button can change the
    // options.
    FParImp = CurDoc.FParamImp;
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("PrintSelelectionFrm\\"), false);
    m_placement->Restore();
}

TPrintSelectionForm::~TPrintSelectionForm()
{
    m_placement->Save();
    // Undoes what takeChoice wrote, so the choices made here last only as long as the dialog.
    // FSelection is cleared because it points to an array owned by the caller.
    CurDoc.FParamImp = FParImp;
    m_printer.FPrintSelection = false;
    m_printer.FSelection = nullptr;
}

void TPrintSelectionForm::FirstInit(const TCirArray& cirToPrint, const TPrintSelectionProject& project)
{
    // The date menu set up in the constructor reads m_project when it asks for its dates, so it
    // sees the project stored here.
    m_project = project;
    // 1. The dossier printer prints the selection alone.
    m_printer.FPrintSelection = true;
    // Only the address is kept: the caller's array has to stay alive until the dialog is
    // destroyed.
    m_printer.FSelection = &cirToPrint;
    // 2. The print languages, the project's chosen (else the first).
    CtrlLangue->clear();
    for (const TPrintLanguage& language : project.languages)
        CtrlLangue->addItem(language.name, language.id);
    // An index outside the list falls back to the first language: with three languages, both -1
    // and 5 select entry 0. An empty list leaves nothing selected.
    if (CtrlLangue->count() > 0)
        CtrlLangue->setCurrentIndex(project.languageIndex >= 0 && project.languageIndex < CtrlLangue->count()
                                        ? project.languageIndex
                                        : 0);
    if (project.languagesWidth > 0)
        CtrlLangue->view()->setMinimumWidth(project.languagesWidth);
    // 3. Today's date and the project's plan number.
    CtrlDateDoc->setDate(QDate::currentDate());
    CtrlNumDoc->setText(CurDoc.FParamImp.NumeroPlan.text());
    // 4, 5. The models that print circuits one by one, none selected.
    FListDocs->clear();
    TPrintFolderQuery query = project.folders;
    query.excludedTypes = PrintSelectionExcludedTypes(query.excludedTypes);
    for (const TPrintFolderNode& node : ReadPrintModels(query)) {
        auto* item = new QTreeWidgetItem(FListDocs, QStringList{node.text});
        item->setIcon(0, ModelKindImage(node.modelType));
        // The model's id goes under UserRole and its type under the next role; takeChoice reads
        // both back by these same roles.
        item->setData(0, Qt::UserRole, node.id);
        item->setData(0, Qt::UserRole + 1, node.modelType);
    }
    // Clearing the current item and the selection makes the user pick a model: takeChoice finds no
    // selected item until then.
    FListDocs->setCurrentItem(nullptr);
    FListDocs->clearSelection();
    // 6. The project's cover and list of folios.
    CtrlPdG->setChecked(bool(CurDoc.FParamImp.PageGarde));
    CtrlListFolios->setChecked(bool(CurDoc.FParamImp.ListeFolios));
    // 7. The buttons' glyphs follow the screen's resolution (Qt scales icons).
}

bool TPrintSelectionForm::takeChoice()
{
    TPrintSelectionChoice choice;
    choice.languageId = CtrlLangue->currentData().toInt();
    // The date is taken at midnight, without a time of day.
    choice.date = platform::DateAndTimeToDateTime(CtrlDateDoc->date(), QTime(0, 0));
    choice.planNumber = CtrlNumDoc->text();
    choice.cover = CtrlPdG->isChecked();
    choice.folioList = CtrlListFolios->isChecked();
    // With no item selected, modelId and modelImage keep the defaults of TPrintSelectionChoice.
    const QList<QTreeWidgetItem*> selected = FListDocs->selectedItems();
    if (!selected.isEmpty()) {
        choice.modelId = selected.first()->data(0, Qt::UserRole).toInt();
        choice.modelImage = selected.first()->data(0, Qt::UserRole + 1).toInt();
    }
    // The options are changed in a copy and stored back whether or not a model was chosen; only
    // the returned value tells the buttons to go on.
    TOptPrintAfr params = CurDoc.FParamImp;
    const bool valid = TakePrintSelectionChoice(params, choice, m_project.lastKindImage);
    CurDoc.FParamImp = params;
    return valid;
}

void TPrintSelectionForm::SBPreviewClick()
{
    // Without a valid model the click does nothing more, and the dialog stays open.
    if (!takeChoice())
        return;
    // Clears the previous page count before the preview is started.
    m_printer.PageCount = 0;
    try {
        m_printer.Preview(false);
    } catch (const std::exception& e) {
        // Without an ExitPreview handler the exception goes on to the caller, and the closing
        // lines below are skipped. With one, the handler gets the error and the dialog closes as
        // usual.
        if (!ExitPreview)
            throw;
        ExitPreview(e);
    }
    // The result is Rejected, just as for the close button; FKeepOpen is what sets this exit
    // apart.
    FKeepOpen = true;
    done(QDialog::Rejected);
}

void TPrintSelectionForm::SBPrintClick()
{
    if (!takeChoice())
        return;
    try {
        m_printer.Print(false, true, nullptr);
    } catch (const std::exception& e) {
        // A print that cannot start says why; the dialog comes back.
        ShowPrintFailure(e, this);
    }
    // Reached after a reported failure as well as after a successful print, so both leave the
    // dialog in the same way.
    FKeepOpen = true;
    done(QDialog::Rejected);
}

} // namespace fer

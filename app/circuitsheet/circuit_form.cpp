/*
 * Builds the circuit sheet dialog and keeps it in step with the working record held by FModel. An
 * edit goes to the record through a setter when the user leaves the editor or picks an entry, then
 * AfficheChamps refills the fields from the record, with FRefilling raised so that the handlers
 * ignore the refill. AfficheChamps ends in UpdateEtat, which applies the lock and refreshes the
 * page shown. Pages sit in the PCCircuit stack and have a node of the same index in FNavigation.
 * FirstInit must load a circuit before the sheet is used, and the sheet closes through done.
 */
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_curve_pages.h"
#include "platform/settings/settings_store.h"
#include "circuitsheet/sheet_page_actions.h"
#include "circuitsheet/sheet_popup_menu.h"
#include "circuitsheet/detail_panels.h"
#include "circuitsheet/numeric_field_guard.h"
#include "circuitsheet/sheet_navigation.h"
#include "circuitsheet/navigation_pane.h"

#include "circuitsheet/cab_mode_list.h"
#include "circuitsheet/i2t_switch_texts.h"
#include "circuitsheet/cable_family.h"
#include "circuitsheet/cable_list_dialog.h"
#include "circuitsheet/attribute_rows.h"
#include "circuitsheet/cable_maker_change.h"
#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/complementary_row_edits.h"
#include "circuitsheet/complementary_row_keys.h"
#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/calculation_kind_rows.h"
#include "helpers/technical_opinion.h"
#include "circuitsheet/catalogue_rows.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_location.h"
#include "circuitsheet/upstream_busbar.h"
#include "circuitsheet/upstream_mark_edit.h"
#include "circuitsheet/symbol_images.h"
#include "circuitsheet/circuit_mark_edit.h"
#include "circuitsheet/circuit_state_text.h"
#include "circuitsheet/circuit_sheet_print_menu.h"
#include "circuitsheet/correction_factors.h"
#include "circuitsheet/distribution_page_rules.h"
#include "circuitsheet/protection_choice_list.h"
#include "circuitsheet/linked_circuits.h"
#include "circuitsheet/logic_selectivity_rows.h"
#include "circuitsheet/protection_rows.h"
#include "circuitsheet/receiver_consumption.h"
#include "circuitsheet/receiver_fields.h"
#include "circuitsheet/second_device_rows.h"
#include "circuitsheet/thermal_position.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "circuitsheet/revision_index_field.h"
#include "boardforms/terminal_block_validation.h"
#include "boardforms/trunking_form.h"
#include "boardforms/ups_network_check_window.h"
#include "document/posted_actions.h"
#include "platform/window_messages.h"
#include "controls/form_placement.h"
#include "controls/page_wheel_guard.h"
#include "services/help_requests.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"
#include "circuitsheet/earth_network_field.h"
#include "circuitsheet/earth_segments.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/sheet_distributions.h"
#include "circuitsheet/supply_mode.h"
#include "catalogues/catalogue_databases.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "circuitsheet/ups_check.h"
#include "circuitsheet/allowed_poles_button.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "circuitsheet/circuit_poles_view.h"
#include "circuitsheet/protection_description.h"
#include "circuitsheet/setting_editors_panel.h"
#include "protection/device_files.h"
#include "curves/clearing_time.h"
#include "document/source_data.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "calculation/c_amont.h"
#include "curves/sel_crb_frm.h"
#include "services/main_window_services.h"
#include "services/recent_lists.h"
#include "document/project_document.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"

#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QMenu>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The project's device files as the protection's description reads them.
TProtFiles FichiersProtection(TProjectDocument& doc)
{
    const TCurveFiles cf = CurveFilesOf(doc);
    TProtFiles pf;
    pf.DtaCons = cf.Dta;
    pf.RepBase = cf.Folder;
    // The normal source may be null in a project that has none; the flag is then false, as for a
    // source whose nature is not 8.
    const TSourceData* normale = doc.SourceNormale();
    pf.SourceCCBatterie = normale && normale->FData.NatSource == 8;
    return pf;
}

// The main window's version-comparison option.
bool CompareVersionOption()
{
    // Without a main window the services are null and the option counts as off, so the sheet can
    // also run alone.
    const TMainWindowServices* main = MainWindowServices();
    return main != nullptr && main->CompareVersion();
}

// Object names of the stack's pages. ActivePage returns such a name and the page tests compare
// with these constants, so a page must carry exactly its constant. ShowPagesOfActions also looks
// pages up by name, through SheetPageName.
const char* const kPageCircuit = "TSCircuit";
const char* const kPageConformite = "TSConformite";
const char* const kPageAmont = "TSTabAmont";
const char* const kPageDonneeSup = "TSDonneeSup";
const char* const kPageResultSup = "TSResultSup";
const char* const kPageAval = "TSTabAval";

QColor Couleur(int image)
{
    // An image outside the three verdicts gives an invalid colour. Ligne does not ask for a colour
    // when the row has kNoVerdict.
    switch (image) {
    case imNonConforme: return QColor(0xC0, 0x00, 0x00);
    case imConforme: return QColor(0x00, 0x80, 0x00);
    case imNonApplicable: return QColor(0x80, 0x80, 0x80);
    default: return QColor();
    }
}

QString Verdict(int image)
{
    switch (image) {
    case imNonConforme: return QStringLiteral("Non conforme");
    case imConforme: return QStringLiteral("Conforme");
    case imNonApplicable: return QStringLiteral("Non applicable");
    default: return QString();
    }
}

// One row of the compliance grid: caption, left value, "≥", right value.
QTreeWidgetItem* Ligne(const TConformiRow& r)
{
    // Created without a parent: the caller must hand the item to a grid or to a parent item, which
    // then owns it. AfficheConformite does so at once.
    auto* item = new QTreeWidgetItem;
    if (r.Criterion) {
        // A criterion is spread over the columns: captions "Iz" and "In" give "Iz ≥ In" in column
        // 0, with the two values in columns 1 and 3 around the sign. Other rows use columns 0 and
        // 1 only.
        item->setText(0, r.LeftCaption + QStringLiteral(" ≥ ") + r.RightCaption);
        item->setText(1, r.LeftText);
        item->setText(2, QStringLiteral("≥"));
        item->setText(3, r.RightText);
    } else {
        item->setText(0, r.Caption);
        item->setText(1, r.Text);
    }
    item->setData(0, Qt::UserRole, r.Name);
    item->setData(0, Qt::UserRole + 1, r.Image);
    if (r.Image != kNoVerdict) {
        item->setText(4, QStringLiteral("●"));
        item->setForeground(4, Couleur(r.Image));
        item->setToolTip(4, Verdict(r.Image));
    }
    // A failed row is red over its four text columns; column 4, the verdict's dot, took its colour
    // above.
    if (r.Image == imNonConforme)
        for (int c = 0; c < 4; ++c)
            item->setForeground(c, Couleur(imNonConforme));
    return item;
}

QTreeWidget* Grille(QWidget* parent, const QString& name)
{
    auto* grid = new QTreeWidget(parent);
    grid->setObjectName(name);
    grid->setColumnCount(5);
    grid->setHeaderLabels({QStringLiteral("Critère"), QStringLiteral("Valeur"), QString(), QStringLiteral("Valeur"),
                           QString()});
    // Column 0 takes the room left when the sheet is resized, so the last section must not stretch
    // as well: it holds the verdict's dot, for which 30 pixels are enough.
    grid->header()->setStretchLastSection(false);
    grid->setColumnWidth(0, 350);
    grid->setColumnWidth(1, 125);
    grid->setColumnWidth(2, 20);
    grid->setColumnWidth(3, 125);
    grid->setColumnWidth(4, 30);
    grid->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

} // namespace

// The order of the steps matters. The navigation and the detail buttons come before the pages that
// use them, the stored settings are restored once the widgets they act on exist, and the
// navigation callbacks are set last, when the pages can be shown.
TCirForm::TCirForm(TProjectDocument& doc, QWidget* parent) : QDialog(parent), FModel(doc)
{
    setObjectName(QStringLiteral("CirForm"));
    setWindowTitle(QStringLiteral("Fiche circuit"));
    auto* main = new QVBoxLayout(this);
    // Title: the style labels and the state.
    auto* titre = new QHBoxLayout;
    ShortStyle = new QLabel(this);
    ShortStyle->setObjectName(QStringLiteral("ShortStyle"));
    LongStyle = new QLabel(this);
    LongStyle->setObjectName(QStringLiteral("LongStyle"));
    QFont bold = LongStyle->font();
    bold.setBold(true);
    LongStyle->setFont(bold);
    LblEtat = new QLabel(this);
    LblEtat->setObjectName(QStringLiteral("LblEtat"));
    LblCirNonCalc = new QLabel(this);
    LblCirNonCalc->setObjectName(QStringLiteral("LblCirNonCalc"));
    BtnVerrou = new QToolButton(this);
    BtnVerrou->setObjectName(QStringLiteral("BtnVerrou"));
    BtnVerrou->setText(QStringLiteral("Verrouillage du circuit"));
    BtnVerrou->setCheckable(true);
    titre->addWidget(ShortStyle);
    titre->addWidget(LongStyle, 1);
    titre->addWidget(LblCirNonCalc);
    titre->addWidget(LblEtat);
    titre->addWidget(BtnVerrou);
    BtnPred = new QToolButton(this);
    BtnPred->setObjectName(QStringLiteral("BtnPred"));
    BtnPred->setText(QStringLiteral("Circuit précédent"));
    BtnSucc = new QToolButton(this);
    BtnSucc->setObjectName(QStringLiteral("BtnSucc"));
    BtnSucc->setText(QStringLiteral("Circuit suivant"));
    titre->addWidget(BtnPred);
    titre->addWidget(BtnSucc);
    BtnAval = new QToolButton(this);
    BtnAval->setObjectName(QStringLiteral("BtnAval"));
    BtnAval->setText(QStringLiteral("Distribution aval"));
    BtnAmont = new QToolButton(this);
    BtnAmont->setObjectName(QStringLiteral("BtnAmont"));
    BtnAmont->setText(QStringLiteral("Distribution amont"));
    titre->addWidget(BtnAval);
    titre->addWidget(BtnAmont);
    // The project's calculation options, as the main window's command shows them.
    BoutCir = new QToolButton(this);
    BoutCir->setObjectName(QStringLiteral("BoutCir"));
    BoutCir->setText(QStringLiteral("Options"));
    BoutCir->setToolTip(QStringLiteral("Visualiser les options globales de calculs"));
    titre->addWidget(BoutCir);
    connect(BoutCir, &QToolButton::clicked, this, &TCirForm::BoutCir_Click);
    btVerifASI = new QToolButton(this);
    btVerifASI->setObjectName(QStringLiteral("btVerifASI"));
    btVerifASI->setText(QStringLiteral("ASI"));
    btVerifASI->setVisible(false);
    titre->addWidget(btVerifASI);
    connect(btVerifASI, &QToolButton::clicked, this, &TCirForm::btVerifASIClick);
    main->addLayout(titre);
    // Navigation list and pages.
    auto* corps = new QHBoxLayout;
    ItemsPanel = new QTreeWidget(this);
    ItemsPanel->setObjectName(QStringLiteral("ItemsPanel"));
    ItemsPanel->setHeaderHidden(true);
    ItemsPanel->setRootIsDecorated(true);
    PCCircuit = new QStackedWidget(this);
    PCCircuit->setObjectName(QStringLiteral("PCCircuit"));
    // Must exist before the first page is built, since each page registers itself with AddPage as
    // soon as it is in the stack.
    FNavigation = new TSheetNavigation(*ItemsPanel, *PCCircuit);
    FNavigationPane = new TNavigationPane(this, ItemsPanel, JvAppRegistryStorageForms());
    corps->addWidget(FNavigationPane);
    corps->addWidget(PCCircuit, 1);
    main->addLayout(corps, 1);
    // Created before the circuit page because that page places the detail buttons (SpBCable,
    // SpBRecepteur, SpBProtCommande) in its own rows. Showing hidden rows again refills the
    // fields.
    FDetails = new TDetailPanels(this, JvAppRegistryStorageForms());
    FDetails->OnShown = [this] { AfficheChamps(); };
    // The order of these calls gives the order of the pages in the stack and in the navigation
    // list. The circuit page must stay first: SelectPage(0) is used throughout as the page to fall
    // back on.
    BuildCircuitPage();
    BuildConformitePage();
    BuildDonneesComplementairesPage();
    BuildComplementaryHost();
    BuildVitalPage();
    BuildResultatsComplementairesPage();
    BuildTextesPage();
    BuildDistributionPages();
    FCurvePages = new TSheetCurvePages(*this, FModel.CurDoc, *PCCircuit, *FNavigation);
    FPageActions = new TSheetPageActions(*this, JvAppRegistryStorageForms());
    FPageActions->OnToggled = [this](TSheetPage page) { PageActionToggled(page); };
    // Bottom row.
    auto* bas = new QHBoxLayout;
    BtnCalcul = new QPushButton(QStringLiteral("Calculer"), this);
    BtnCalcul->setObjectName(QStringLiteral("BtnCalcul"));
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FPrintMenu = std::make_unique<TSheetPrintMenu>(*this, JvAppRegistryStorageForms());
    bas->addWidget(FPrintMenu->btnPrint);
    BtnHelp = new QPushButton(QStringLiteral("Aide"), this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    // Qt makes a focused button the default one when its autoDefault is on; turned off here, Enter
    // keeps going to OK.
    BtnHelp->setAutoDefault(false);
    bas->addWidget(BtnHelp);
    FCurvePages->AddButtons(*bas);
    bas->addStretch(1);
    bas->addWidget(BtnCalcul);
    bas->addWidget(BtnOK);
    bas->addWidget(BtnAnnuler);
    main->addLayout(bas);
    resize(900, 620);
    // The sheet opens where, and as large as, the user left it.
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("CirForm\\"), true);
    BuildTableauxDonnees();
    // Registered before Restore, so that the stored layout is read back with the placement. The
    // value goes through FTable1ColStocke and is applied just after; when saving, the state of
    // Table1Col is read directly.
    FPlacement->Store().AddBool(
        QStringLiteral("Table1Col"), true, [this](bool& value) { FTable1ColStocke = value; },
        [this] { return Table1Col->isChecked(); });
    FPlacement->Restore();
    AppliqueDispositionTableaux(FTable1ColStocke ? TDispositionTableaux::UneColonne
                                                 : TDispositionTableaux::DeuxColonnes);
    // The detail buttons down when the sheet was last closed hide their rows again.
    FDetails->Restore();
    FNavigationPane->Restore();
    FPageActions->Restore();
    FPrintMenu->Restore();
    // The curve pages as the main window's settings offer them.
    FPageActions->RestoreMainWindowSettings();
    // Read after RestoreMainWindowSettings, since FAutoriseSelectiviteVisible is one of the
    // settings the sheet takes from there.
    FCurvePages->SetSelectiviteAllowed(FPageActions->FAutoriseSelectiviteVisible);

    // The page left commits its edits before the index moves, because PCCircuitPageChanging asks
    // ActivePage which page that is. PCCircuitChange comes after the move, for it fills the page
    // that has become active.
    FNavigation->OnShowPage = [this](int page) {
        PCCircuitPageChanging();
        PCCircuit->setCurrentIndex(page);
        PCCircuitChange();
    };
    FNavigation->OnChosen = [this] {
        FNavigationPane->cxTabSheet1->setText(FNavigation->Caption());
        FNavigationPane->ReplieOnglets();
    };
    connect(BtnCalcul, &QPushButton::clicked, this, &TCirForm::BtnCalculClick);
    connect(BtnOK, &QPushButton::clicked, this, &TCirForm::BtnOKClick);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &TCirForm::BtnHelpClick);
    connect(BtnVerrou, &QToolButton::clicked, this, &TCirForm::BtnVerrouClick);
    connect(BtnPred, &QToolButton::clicked, this, [this] { BtnPredSuccClick(false); });
    connect(BtnSucc, &QToolButton::clicked, this, [this] { BtnPredSuccClick(true); });
    connect(BtnAmont, &QToolButton::clicked, this, &TCirForm::BtnAmontClick);
    connect(BtnAval, &QToolButton::clicked, this, &TCirForm::BtnAvalClick);
    new TSheetPopupMenu(*this);
    // Created at the end, once the editors of the sheet exist. Its refusals are shown with the
    // sheet as parent, and BtnOKClick asks it whether a refused number is still in a field.
    FNumberGuard = new TNumericFieldGuard(
        *this, [this](const QString& refusal) { MessageDlgEx(refusal, mtError, btn(mbOK), 0, this); });
    // Brings the page holding the refused box to the front. It goes through OnShowPage rather than
    // setting the index, so that the page left commits its edits and the new one is filled;
    // nothing happens when the page is already shown.
    FNumberGuard->ShowPageOf = [this](QWidget& w) {
        for (int i = 0; i < PCCircuit->count(); ++i)
            if (PCCircuit->widget(i)->isAncestorOf(&w) && PCCircuit->currentIndex() != i && FNavigation->OnShowPage)
                FNavigation->OnShowPage(i);
    };
}

void TCirForm::BuildCircuitPage()
{
    // The circuit page is taller than a small screen: it scrolls inside the
    // sheet, so the sheet and its buttons stay on the screen.
    auto* scroll = new QScrollArea(PCCircuit);
    // The scroll area carries the page's name, not the widget inside it: ActivePage and
    // SetActivePage read the names of the stack's direct pages.
    scroll->setObjectName(QLatin1String(kPageCircuit));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TSCircuitContenu"));
    auto* form = new QFormLayout(page);
    dxRepCir = new QLineEdit(page);
    dxRepCir->setObjectName(QStringLiteral("dxRepCir"));
    dxRepCir->setMaxLength(25);
    dxRepCir->setToolTip(QStringLiteral("Repère du circuit (25 caractères)"));
    dxTabAmont = new QComboBox(page);
    dxTabAmont->setObjectName(QStringLiteral("dxTabAmont"));
    dxTabAmont->setEditable(true);
    // A mark typed by the user must not become an entry of the list, which holds the upstreams
    // found by ListeTabAmont.
    dxTabAmont->setInsertPolicy(QComboBox::NoInsert);
    dxTabAmont->setToolTip(QStringLiteral("Repère amont de la distribution"));
    dxTabAmont->lineEdit()->setMaxLength(25);
    // Marks are upper case.
    connect(dxTabAmont->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        QLineEdit* edit = dxTabAmont->lineEdit();
        const int cursor = edit->cursorPosition();
        // setText puts the cursor at the end, so its place is saved and put back; without that,
        // typing in the middle of a mark would jump. setText does not emit textEdited, so this
        // handler is not called again.
        if (text != text.toUpper()) {
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        }
        dxTabAmontChange(edit->text());
    });
    // A mark picked in the list is taken at once, with the same two steps as typing followed by
    // leaving the field.
    connect(dxTabAmont, &QComboBox::textActivated, this, [this](const QString& text) {
        dxTabAmontChange(text);
        dxTabAmontExit();
    });
    connect(dxTabAmont->lineEdit(), &QLineEdit::editingFinished, this, &TCirForm::dxTabAmontExit);
    dxzDesiCir = new QLineEdit(page);
    dxzDesiCir->setObjectName(QStringLiteral("dxzDesiCir"));
    dxzDesiCir->setMaxLength(51);
    dxConsommation = new QLineEdit(page);
    dxConsommation->setObjectName(QStringLiteral("dxConsommation"));
    dxConsommation->setMaxLength(13);
    dxLongueur = new QSpinBox(page);
    dxLongueur->setObjectName(QStringLiteral("dxLongueur"));
    dxLongueur->setRange(0, 32767);
    dxLongueur->setSuffix(QStringLiteral(" m"));
    dxDUMax = new QDoubleSpinBox(page);
    dxDUMax->setObjectName(QStringLiteral("dxDUMax"));
    dxDUMax->setRange(0.01, 100);
    dxDUMax->setSuffix(QStringLiteral(" %"));
    dxCosPhi = new QDoubleSpinBox(page);
    dxCosPhi->setObjectName(QStringLiteral("dxCosPhi"));
    dxCosPhi->setRange(0.01, 1);
    dxCosPhi->setSingleStep(0.05);
    // The row's field is this container, not the text inside it. Code that hides or shows the row
    // must therefore pass dxKT->parentWidget(), as AddDetailRows and UpdateEtat do; dxKT itself is
    // not a field of the form.
    auto* kt = new QWidget(page);
    auto* ktLayout = new QHBoxLayout(kt);
    ktLayout->setContentsMargins(0, 0, 0, 0);
    dxKT = new QLineEdit(kt);
    dxKT->setObjectName(QStringLiteral("dxKT"));
    dxKT->setReadOnly(true);
    dxKTButton = new QToolButton(kt);
    dxKTButton->setObjectName(QStringLiteral("dxKTButton"));
    dxKTButton->setText(QStringLiteral("..."));
    dxKTButton->setToolTip(QStringLiteral("Calcul coefficient de température"));
    ktLayout->addWidget(dxKT, 1);
    ktLayout->addWidget(dxKTButton);
    connect(dxKTButton, &QToolButton::clicked, this, &TCirForm::dxKTButtonClick);
    auto* cable = new QWidget(page);
    auto* cableLayout = new QHBoxLayout(cable);
    cableLayout->setContentsMargins(0, 0, 0, 0);
    dxCable = new QLabel(cable);
    dxCable->setObjectName(QStringLiteral("dxCable"));
    btListeCab = new QToolButton(cable);
    btListeCab->setObjectName(QStringLiteral("btListeCab"));
    btListeCab->setText(QStringLiteral("..."));
    btListeCab->setToolTip(QStringLiteral("Liste des câbles"));
    cableLayout->addWidget(dxCable, 1);
    cableLayout->addWidget(btListeCab);
    cableLayout->addWidget(FDetails->SpBCable);
    connect(btListeCab, &QToolButton::clicked, this, &TCirForm::btListeCabClick);
    dxNeutre = new QLabel(page);
    dxNeutre->setObjectName(QStringLiteral("dxNeutre"));
    dxPE = new QLabel(page);
    dxPE->setObjectName(QStringLiteral("dxPE"));
    form->addRow(QStringLiteral("Repère"), dxRepCir);
    form->addRow(QStringLiteral("Tableau amont"), dxTabAmont);
    dxJdbAmont = new QComboBox(page);
    dxJdbAmont->setObjectName(QStringLiteral("dxJdbAmont"));
    dxJdbAmont->setToolTip(QStringLiteral("Repère du jeu de barres amont"));
    form->addRow(QStringLiteral("Jeu de barres amont"), dxJdbAmont);
    connect(dxJdbAmont, &QComboBox::activated, this, [this](int) {
        if (FRefilling)
            return;
        // A message may come with or without a change. The fields are refilled in both cases, so
        // that after a refusal the list shows the busbar of the record again instead of the one
        // picked.
        QString message;
        const bool changed = SetJdbAmont(FModel, dxJdbAmont->currentText(), &message);
        if (!message.isEmpty())
            ShowMessageEx(message, this);
        if (changed || !message.isEmpty())
            AfficheChamps();
    });
    dxDistOrigine = new QSpinBox(page);
    dxDistOrigine->setObjectName(QStringLiteral("dxDistOrigine"));
    dxDistOrigine->setRange(0, 32767);
    dxDistOrigine->setSuffix(QStringLiteral(" m"));
    form->addRow(QStringLiteral("Distance origine"), dxDistOrigine);
    dxModeCir = new QComboBox(page);
    dxModeCir->setObjectName(QStringLiteral("dxModeCir"));
    dxModeCir->setToolTip(QStringLiteral("Mode d'alimentation du circuit"));
    form->addRow(QStringLiteral("Alimentation"), dxModeCir);
    connect(dxModeCir, &QComboBox::activated, this, [this](int) {
        // A mode that changes nothing stops here. Otherwise the list of upstreams is rebuilt
        // before the fields are shown.
        if (FRefilling || !SetModeCir(FModel, dxModeCir->currentData().toInt()))
            return;
        // The upstreams possible depend on the mode.
        UpdateListTabAmont();
        AfficheChamps();
    });
    BuildRaccordNS(page, form);
    form->addRow(QStringLiteral("Désignation"), dxzDesiCir);
    BuildJustificationSansPE(page, form);
    // The revision index among the project's; a new one is created with the
    // project's revision indices.
    dxIndice = new QComboBox(page);
    dxIndice->setObjectName(QStringLiteral("dxIndice"));
    dxIndice->setEditable(true);
    dxIndice->setInsertPolicy(QComboBox::NoInsert);
    dxIndice->lineEdit()->setMaxLength(4);
    form->addRow(QStringLiteral("Indice"), dxIndice);
    // Shared by a pick in the list and by leaving the text. The refill follows whatever the user
    // answers to the question, so an index that was not taken gives way to the one in the record.
    const auto valideIndice = [this] {
        if (FRefilling)
            return;
        ValideIndice(FModel, dxIndice->currentText(), [this](const QString& question) {
            return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, this) == mrYes;
        }, this);
        AfficheChamps();
    };
    connect(dxIndice, &QComboBox::activated, this, valideIndice);
    connect(dxIndice->lineEdit(), &QLineEdit::editingFinished, this, valideIndice);
    dxPtRecepteur = new QLineEdit(page);
    dxPtRecepteur->setObjectName(QStringLiteral("dxPtRecepteur"));
    dxPtRecepteur->setMaxLength(25);
    form->addRow(QStringLiteral("Lieu:"), dxPtRecepteur);
    connect(dxPtRecepteur, &QLineEdit::editingFinished, this, [this] {
        // editingFinished is also emitted when the field is left untouched; comparing with the
        // record avoids a needless edit and its messages.
        if (FRefilling || dxPtRecepteur->text() == FModel.RecCir.DataSais.PtRecepteur.text())
            return;
        QStringList messages;
        SetPtRecepteur(FModel, dxPtRecepteur->text(), &messages);
        AfficheChamps();
        // Shown after the refill on purpose. A message box takes the focus and may make the editor
        // finish again; the field then equals the record and the handler returns at its first
        // test.
        for (const QString& text : messages)
            MessageDlgEx(text, mtWarning, btn(mbOK), 0, this);
    });
    auto* consommation = new QWidget(page);
    auto* consommationLayout = new QHBoxLayout(consommation);
    consommationLayout->setContentsMargins(0, 0, 0, 0);
    consommationLayout->addWidget(dxConsommation, 1);
    consommationLayout->addWidget(FDetails->SpBRecepteur);
    form->addRow(QStringLiteral("Consommation"), consommation);
    BuildRecepteurPanel(page, form);
    form->addRow(QStringLiteral("Longueur"), dxLongueur);
    form->addRow(QStringLiteral("ΔU max"), dxDUMax);
    form->addRow(QStringLiteral("Cos φ"), dxCosPhi);
    form->addRow(QStringLiteral("Température:"), kt);
    dxTypCable = new QComboBox(page);
    dxTypCable->setObjectName(QStringLiteral("dxTypCable"));
    form->addRow(QStringLiteral("Type de câble utilisé"), dxTypCable);
    connect(dxTypCable, &QComboBox::activated, this, [this](int) {
        if (FRefilling)
            return;
        QString error;
        // The setter returns whether the record changed and gives an error apart from that, so the
        // two are tested separately.
        if (SetTypCable(FModel, dxTypCable->currentText(), error))
            AfficheChamps();
        if (!error.isEmpty())
            MessageDlgEx(error, mtError, btn(mbOK), 0, this);
    });
    dxCabMode = new QComboBox(page);
    dxCabMode->setObjectName(QStringLiteral("dxCabMode"));
    form->addRow(QStringLiteral("Pôles"), dxCabMode);
    connect(dxCabMode, &QComboBox::activated, this, [this](int) {
        if (!FRefilling && SetCabMode(FModel, TModePol(dxCabMode->currentData().toInt())))
            AfficheChamps();
    });
    BuildCablePanel(page, form);
    BuildProtectionPanel(page, form);
    form->addRow(QStringLiteral("Câble"), cable);
    form->addRow(QStringLiteral("Neutre"), dxNeutre);
    form->addRow(QStringLiteral("PE"), dxPE);
    // Called when the rows exist: it uses widgets made by the receiver, cable and protection
    // panels built above, and finds their rows in this form.
    AddDetailRows(form);
    // The page was created without a parent; the scroll area owns it from here on.
    scroll->setWidget(page);
    TPageWheelGuard::Install(*scroll);
    // The stack and the navigation list must receive their pages together and in the same order,
    // because an index taken from PCCircuit is passed as it is to FNavigation->Node.
    PCCircuit->addWidget(scroll);
    FNavigation->AddPage(QStringLiteral("Circuit"));

    // Edits reach the model when the user leaves the editor.
    connect(dxLongueur, &QSpinBox::editingFinished, this, [this] {
        if (!FRefilling && dxLongueur->value() != FModel.RecCir.DataSais.Longueur) {
            // SetLongueur may collect several messages; they are kept until the fields show the
            // new length, then said one by one.
            QStringList messages;
            FModel.SetLongueur(dxLongueur->value(), &messages);
            AfficheChamps();
            for (const QString& text : messages)
                MessageDlgEx(text, mtWarning, btn(mbOK), 0, this);
        }
    });
    connect(dxDistOrigine, &QSpinBox::editingFinished, this, [this] {
        if (!FRefilling && dxDistOrigine->value() != FModel.RecCir.DataSais.DistOrigine) {
            QString warning;
            SetDistOrigine(FModel, dxDistOrigine->value(), &warning);
            AfficheChamps();
            if (!warning.isEmpty())
                MessageDlgEx(warning, mtWarning, btn(mbOK), 0, this);
        }
    });
    connect(dxDUMax, &QDoubleSpinBox::editingFinished, this, [this] {
        // The record keeps a float and the box a double, hence the cast. 0.3 as a double differs
        // from 0.3 as a float, so a plain comparison would take each exit from the field for an
        // edit.
        if (!FRefilling && float(dxDUMax->value()) != FModel.RecCir.DataSais.DUmax) {
            FModel.SetDUmax(dxDUMax->value());
            // The checks made on leaving the field run after the setter, on the new value, and are
            // told by the object's name which field it is. Renaming the widget would therefore
            // change what is checked.
            const QString warning = dxFieldExit(FModel, dxDUMax->objectName());
            AfficheChamps();
            if (!warning.isEmpty())
                MessageDlgEx(warning, mtWarning, btn(mbOK), 0, this);
        }
    });
    connect(dxCosPhi, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!FRefilling && float(dxCosPhi->value()) != FModel.RecCir.DataSais.CosPhi) {
            FModel.SetCosPhi(dxCosPhi->value());
            dxFieldExit(FModel, dxCosPhi->objectName());
            AfficheChamps();
        }
    });
    connect(dxConsommation, &QLineEdit::editingFinished, this, [this] {
        // FConsommationRefusee is up while a refusal is being said: the message box takes the
        // focus, which can finish the editing again with the same wrong text, and a second message
        // would follow. The rollback lowers the flag on the way out.
        if (FRefilling || FConsommationRefusee || dxConsommation->text() == FModel.RecCir.DataSais.Consommation.text())
            return;
        if (!FModel.SetConsommation(dxConsommation->text())) {
            // Refused: the text stays in its field, to be corrected.
            const QScopedValueRollback saying(FConsommationRefusee, true);
            MessageDlgEx(TCirFormModel::RefusConsommation(dxConsommation->text()), mtError, btn(mbOK), 0, this);
            dxConsommation->setFocus();
            dxConsommation->selectAll();
            return;
        }
        // Reached for an accepted text only; the receiver rules then run on the record that
        // already holds the new consumption.
        dxNbReceptExit(FModel, dxConsommation->objectName());
        AfficheChamps();
    });
    connect(dxRepCir, &QLineEdit::editingFinished, this, [this] {
        if (FRefilling || dxRepCir->text() == FModel.RecCir.DataSais.RepCir.text())
            return;
        QString message;
        // The fields are refilled whether or not the mark was taken, so a refused mark disappears
        // from the editor before its message is shown.
        SetRepCir(FModel, dxRepCir->text(), message);
        AfficheChamps();
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
    });
    connect(dxzDesiCir, &QLineEdit::editingFinished, this, [this] {
        if (!FRefilling && dxzDesiCir->text() != FModel.RecCir.DataSais.zDesiCir.text()) {
            FModel.SetDesignation(dxzDesiCir->text());
            AfficheChamps();
        }
    });
    // These editors stay enabled on a locked circuit; eventFilter swallows their clicks, wheel and
    // typing instead. An editor added to the page needs either this filter or a setEnabled in
    // UpdateEtat to follow the lock.
    for (QWidget* w :
         std::initializer_list<QWidget*>{dxRepCir, dxzDesiCir, dxConsommation, dxLongueur, dxDUMax, dxCosPhi})
        w->installEventFilter(this);
}

// Defaulted here rather than in the header, since the objects held by unique_ptr (the
// distributions, the placement, the print menu) need their complete types to be deleted.
TCirForm::~TCirForm() = default;

void TCirForm::BuildDonneesComplementairesPage()
{
    TSDonneeSup = new QWidget(PCCircuit);
    TSDonneeSup->setObjectName(QLatin1String(kPageDonneeSup));
    auto* layout = new QVBoxLayout(TSDonneeSup);
    dxInspCompEdit = new QTreeWidget(TSDonneeSup);
    dxInspCompEdit->setObjectName(QStringLiteral("dxInspCompEdit"));
    dxInspCompEdit->setColumnCount(2);
    dxInspCompEdit->setHeaderHidden(true);
    // Qt's own triggers are off, so a cell opens only through the editItem call below.
    dxInspCompEdit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxInspCompEdit->setItemDelegate(new TCompRowDelegate(dxInspCompEdit));
    layout->addWidget(dxInspCompEdit);
    PCCircuit->addWidget(TSDonneeSup);
    // An editable row's value is typed after a double click.
    connect(dxInspCompEdit, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        // The mark read here is set by RemplitGrille on rows typed as plain text. Rows with a list
        // have their own combo box and rows with a check box are ticked, so neither needs an
        // editor.
        if (item->data(1, Qt::UserRole).toBool())
            dxInspCompEdit->editItem(item, 1);
    });
    connect(dxInspCompEdit, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // The signal also comes while RemplitGrille creates the rows, and for column 0.
        // FRemplitGrille and the column test keep the user's changes of a value and nothing else.
        if (column == 1 && !FRemplitGrille)
            dxInspCompEditChange(item);
    });
    BuildAuxiliairesRequis();
    FNavigation->AddPage(QStringLiteral("Données complémentaires"));
}

void TCirForm::BuildResultatsComplementairesPage()
{
    TSResultSup = new QWidget(PCCircuit);
    TSResultSup->setObjectName(QLatin1String(kPageResultSup));
    auto* layout = new QVBoxLayout(TSResultSup);
    // No handler for a double click or a change is connected to this grid: it displays results and
    // writes nothing to the record.
    dxInspCompl = new QTreeWidget(TSResultSup);
    dxInspCompl->setObjectName(QStringLiteral("dxInspCompl"));
    dxInspCompl->setColumnCount(2);
    dxInspCompl->setHeaderHidden(true);
    dxInspCompl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(dxInspCompl);
    PCCircuit->addWidget(TSResultSup);
    FNavigation->AddPage(QStringLiteral("Résultats complémentaires"));
}

namespace {

// A row's value drawn in its style: red for a fuse without derating, red and
// struck out for an auxiliary that cannot be had, dark red and bold for a
// catalogue that is not the maker's latest edition.
void StyleRangee(QTreeWidgetItem* item, TStyleRangee style)
{
    if (style == TStyleRangee::Aucun)
        return;
    QFont f = item->font(1);
    // The value's column alone is styled. Each attribute belongs to one style: struck out for
    // RougeBarre, bold and dark red for ConstructeurNonOk; the remaining style is plain red.
    f.setStrikeOut(style == TStyleRangee::RougeBarre);
    f.setBold(style == TStyleRangee::ConstructeurNonOk);
    item->setFont(1, f);
    item->setForeground(1, style == TStyleRangee::ConstructeurNonOk ? QColor(192, 0, 0) : QColor(Qt::red));
}

} // namespace

// Each visible category becomes a bold heading and each visible row a child of it. The row's name
// goes into the UserRole of column 0, which is how dxInspCompEditChange later finds the row, since
// captions may change or repeat.
void TCirForm::RemplitGrille(QTreeWidget* grid, const QList<TCompCategory>& categories, bool lectureSeule)
{
    // The grid is rebuilt in one update.
    FRemplitGrille = true;
    grid->setUpdatesEnabled(false);
    // Deletes the old items together with the combo boxes set on them. This must not happen while
    // one of them is still emitting a signal, which is why the refill after an edit is posted.
    grid->clear();
    const QColor disabled = palette().color(QPalette::Disabled, QPalette::Text);
    for (const TCompCategory& cat : categories) {
        if (!cat.Visible)
            continue;
        auto* top = new QTreeWidgetItem(grid, {cat.Caption});
        QFont f = top->font(0);
        f.setBold(true);
        top->setFont(0, f);
        top->setData(0, Qt::UserRole, cat.Name);
        top->setFirstColumnSpanned(true);
        for (const TCompRow& r : cat.Rows) {
            if (!r.Visible)
                continue;
            auto* item = new QTreeWidgetItem(top, {r.Caption, r.Value});
            item->setData(0, Qt::UserRole, r.Name);
            // Category, row and grid must all allow the row, else both columns are greyed. A row
            // that is merely ReadOnly keeps its normal colour but receives no editor.
            const bool actif = cat.Enabled && r.Enabled && !lectureSeule;
            if (!actif)
                for (int c = 0; c < 2; ++c)
                    item->setForeground(c, disabled);
            // Applied after the greying, so a value with a style keeps its red even on a disabled
            // row.
            StyleRangee(item, r.Style);
            const bool modifiable = actif && !r.ReadOnly;
            // Three ways to edit: a combo box when the row has entries, typed text when it is
            // editable without entries, and a check box, handled further down.
            if (modifiable && r.Editable && !r.Choices.isEmpty()) {
                // Chosen from its entries: the row takes the entry chosen.
                auto* choix = new QComboBox(grid);
                choix->setObjectName(r.Name + QStringLiteral("Choix"));
                choix->addItems(r.Choices);
                // The match ignores case. A value that is not among the entries gives -1, so the
                // combo box shows no choice while the item keeps the value.
                choix->setCurrentIndex(choix->findText(r.Value, Qt::MatchFixedString));
                if (r.Style == TStyleRangee::ConstructeurNonOk)
                    choix->setStyleSheet(QStringLiteral("QComboBox { color: #c00000; font-weight: bold; }"));
                // Picking the entry already shown changes nothing and must not count as an edit.
                // Another entry is written to the item, whose itemChanged signal then leads to
                // dxInspCompEditChange. The combo box is the connection's context, so both end
                // together when the grid is cleared.
                connect(choix, &QComboBox::activated, choix, [item, choix](int) {
                    if (item->text(1).compare(choix->currentText(), Qt::CaseInsensitive) != 0)
                        item->setText(1, choix->currentText());
                });
                // A catalogue row's button: the catalogue choice dialog.
                grid->setItemWidget(item, 1, r.CatalogueKind > 0 ? CatalogueRowEditor(grid, item, choix) : choix);
            } else if (modifiable && r.Editable) {
                item->setFlags(item->flags() | Qt::ItemIsEditable);
                item->setData(1, Qt::UserRole, true);
            }
            // The state replaces the text. On a row that cannot be changed the box remains visible
            // but loses the flag that lets the user tick it.
            if (r.Check) {
                item->setText(1, QString());
                item->setCheckState(1, r.Checked ? Qt::Checked : Qt::Unchecked);
                if (!modifiable)
                    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            }
        }
        top->setExpanded(true);
    }
    // The captions are read whole, never cut.
    grid->resizeColumnToContents(0);
    grid->setUpdatesEnabled(true);
    // Lowered when the last item is in place; from here on a change in the grid is taken as the
    // user's.
    FRemplitGrille = false;
}

void TCirForm::InitDonneesComplementaires()
{
    // A circuit behind a drive is calculated partially.
    const TCAmont* amont = FModel.CurDoc.Amont();
    // The lock tests stand before VerifCirVariateur in the condition, so it does not run on a
    // locked circuit or in a read-only project. Without an upstream the drive's part is false.
    if (FModel.FInitialized && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite() &&
        VerifCirVariateur(FModel, amont != nullptr && amont->FData.IsAlimVariatA))
        FModel.SetModified(true);
    // These rules write to the record, hence the same lock tests. They run before Init so that the
    // grid is filled from the record as they leave it. The relay section needs the symbol library
    // and is skipped when there is none.
    if (FModel.FInitialized && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite()) {
        UpdateReseauTerre(FModel);
        ClearRepereProtIfDisabled(FModel);
        if (const TSymboles* bib = FModel.CurDoc.Bibliot())
            UpdateSectionRelaisTh(FModel, *bib);
        MajSelLogique(FModel.CurDoc, FModel.RecCir);
        UpdateOptionIsd(FModel);
        ClearHiddenAttributs(FModel);
        MajListeCircuitsLies(FModel);
    }
    // Rebuilt from the record each time the page is shown or the fields are refreshed. The same
    // object is read by dxInspCompEditChange, so it must match the grid on screen.
    FDonneesComplementaires.Init(FModel.CurDoc, FModel.RecCir);
    RemplitGrille(dxInspCompEdit, FDonneesComplementaires.Categories(), FDonneesComplementaires.ReadOnly());
    // The symbols' pictures beside the sections they describe.
    UpdateSymbolImages();
    // Position s in this table goes with picture s of FImagesSymboles; changing the order of one
    // means changing the other. When there are fewer pictures, the sections left over keep no
    // icon.
    static const char* const kSections[] = {"dxSectionAppareil1", "dxSectionAppareil2", "dxSectionAppareil3",
                                            "dxCaractCircuit"};
    for (int i = 0; i < dxInspCompEdit->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = dxInspCompEdit->topLevelItem(i);
        for (int s = 0; s < 4 && s < FImagesSymboles.size(); ++s)
            if (top->data(0, Qt::UserRole).toString() == QLatin1String(kSections[s]))
                top->setIcon(0, FImagesSymboles.at(s));
    }
}

void TCirForm::UpdateSymbolImages()
{
    // Cleared before the tests, so without a symbol library or its database no picture of the
    // previous circuit remains.
    FImagesSymboles.clear();
    const TSymboles* bib = FModel.CurDoc.Bibliot();
    const TBaseDAO* dao = FModel.CurDoc.Dao();
    if (!bib || !dao)
        return;
    const int side = dxInspCompEdit->style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (const uint8_t id : SymbolesImages(*dao, FModel.RecCir)) {
        // Each drawn on white, stretched to the list's size; blank without a symbol.
        QPixmap picture(side, side);
        // The picture is added even for id 0, as a white square: leaving it out would shift the
        // later ones and put them beside the wrong sections.
        picture.fill(Qt::white);
        if (id != 0) {
            QPainter painter(&picture);
            bib->GetSymb(id).Draw(painter, QRect(0, 0, side, side), false, Qt::black);
        }
        FImagesSymboles << QIcon(picture);
    }
}

void TCirForm::dxInspCompEditChange(QTreeWidgetItem* item)
{
    TComplementaryEdit edit;
    edit.Row = item->data(0, Qt::UserRole).toString();
    edit.Text = item->text(1);
    edit.Checked = item->checkState(1) == Qt::Checked;
    // FDonneesComplementaires still holds the row as it was filled, so Value is the text before
    // the edit and edit.Text the one after it.
    if (const TCompRow* row = FDonneesComplementaires.Row(edit.Row)) {
        edit.Choices = row->Choices;
        edit.Value = row->Value;
    }
    // False means that there is nothing to show again, and the grid is left as the user sees it.
    if (!ApplyComplementaryEdit(FModel, edit, FComplementaryHost))
        return;
    // The grid is refilled once its signal has returned.
    QMetaObject::invokeMethod(this, [this] { AfficheChamps(); }, Qt::QueuedConnection);
}

void TCirForm::BuildComplementaryHost()
{
    // The callbacks let the row edits speak to the user and reach the other panels without knowing
    // the sheet. They are set before the distributions exist, which is fine because each looks its
    // members up when it is called.
    TComplementaryHost& h = FComplementaryHost;
    h.Message = [this](TMsgDlgType kind, const QString& text) { MessageDlgEx(text, kind, btn(mbOK), 0, this); };
    h.Information = [this](const QString& text) { ShowMessageEx(text, this); };
    h.Question = [this](const QString& question) {
        return MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, this) == mrYes;
    };
    h.CriteresHorsAvis = [this] {
        const TRecCir& r = FModel.RecCir;
        ShowHorsAvisTechnique(this, 32, r.IsCalcSI, r.IsVerifIcu, r.IsCalcCC, r.IsCalcCI, r.IsCalcDU);
    };
    // Goes through the FDistributions member at each call, so it follows the object when
    // WMMajAmont or a move to another circuit replaces it.
    h.EditeAval = [this](const std::function<void()>& change) { return FDistributions->EditeAval(change); };
    h.Reglage = [this](const QString& field, double value) { FSettingsPanel->Editors().Valide(field, value); };
    h.I2TOnOff = [this](int code) { FSettingsPanel->Editors().SetI2TOnOff(code); };
    h.ValideNumBornier = [this](QStringList& noms, const QString& nom, const QString& initial, const QString& courant) {
        return ValideNumBornier(this, PostedActions(FModel.CurDoc), noms, nom, initial, courant, kPostedSlotCircuit);
    };
}

void TCirForm::InitResultatsComplementaires()
{
    // Read again from the record on each call, so results appear after a calculation without
    // leaving the page. The grid is not set read-only, but no change in it is listened to.
    FResultatsComplementaires.Init(FModel.CurDoc, FModel.RecCir);
    RemplitGrille(dxInspCompl, FResultatsComplementaires.Categories(), false);
}

void TCirForm::BuildDistributionPages()
{
    TSTabAmont = new QWidget(PCCircuit);
    TSTabAmont->setObjectName(QLatin1String(kPageAmont));
    PCCircuit->addWidget(TSTabAmont);
    FNavigation->AddPage(QStringLiteral("Tableau amont"));
    TSTabAval = new QWidget(PCCircuit);
    TSTabAval->setObjectName(QLatin1String(kPageAval));
    PCCircuit->addWidget(TSTabAval);
    FNavigation->AddPage(QStringLiteral("Tableau aval"));
    // Created after both pages are in the stack, for it docks its forms in them. WMMajAmont and
    // BtnPredSuccClick create it anew on the same two pages, which live as long as the sheet.
    FDistributions = std::make_unique<TSheetDistributions>(FModel, TSTabAmont, TSTabAval);
    FDistributions->OnCalcul = [this] { BtnCalculClick(); };
    FDistributions->OnReinitItemsPanel = [this] { InitItemsPanel(); };
    // The calculation completes the transformer fed first and gives the
    // docked downstream form what it changed.
    FModel.OnVerifTrAval = [this] { FDistributions->VerifTrAval(); };
    FModel.OnTransfertAval = [this] { FDistributions->TransfertAval(); };
    // A move writes the distribution fed back with the circuit.
    FPredSucc.BeforeWriteBack = [this] { FDistributions->VerifTrAval(); };
}

void TCirForm::UpdateDistributionPages()
{
    // Looked up from the widgets rather than written as numbers, so adding a page before these
    // does not move the captions to the wrong nodes.
    const int amont = PCCircuit->indexOf(TSTabAmont);
    const int aval = PCCircuit->indexOf(TSTabAval);
    FNavigation->Node(amont)->setText(0, FDistributions->AmontCaption());
    const uint8_t kind = FModel.RecCir.DataSais.TypRecepteur;
    // Two conditions: the circuit's kind must have a downstream distribution, and the user must
    // have left the page's command on. The caption is read only when both hold.
    const bool avalVisible =
        DistribAvalVisible(FDistributions->FAutoriseAvalVisible, kind) && FPageActions->Checked(TSheetPage::Aval);
    FNavigation->Node(aval)->setHidden(!avalVisible);
    if (avalVisible)
        FNavigation->Node(aval)->setText(0, FDistributions->AvalCaption());
    // A hidden page shown before gives way to the circuit page.
    if (!avalVisible && PCCircuit->currentIndex() == aval)
        FNavigation->SelectPage(0);
    // The nodes of the docked forms are rebuilt last, when the page's visibility is settled.
    InitItemsPanel();
}

void TCirForm::InitItemsPanel()
{
    FNavigation->InitItemsPanel(PCCircuit->indexOf(TSTabAmont), FDistributions->DockedAmont());
    FNavigation->InitItemsPanel(PCCircuit->indexOf(TSTabAval), FDistributions->DockedAval());
}

void TCirForm::ShowPagesOfActions()
{
    const uint8_t kind = FModel.RecCir.DataSais.TypRecepteur;
    for (int i = 0; i < kSheetPageCount; ++i) {
        const auto page = static_cast<TSheetPage>(i);
        // Searched among the stack's direct children, so a widget of the same name inside a page
        // is not taken for one. A page that is not there gives index -1, hence no node, and is
        // passed over.
        const int index = PCCircuit->indexOf(
            PCCircuit->findChild<QWidget*>(QLatin1String(SheetPageName(page)), Qt::FindDirectChildrenOnly));
        QTreeWidgetItem* node = index >= 0 ? FNavigation->Node(index) : nullptr;
        if (!node)
            continue;
        // The general rule comes from the page's command and the circuit's kind. The compliance
        // and downstream pages add a condition of their own that can hide the page but not show it
        // against the general rule.
        bool allowed = FPageActions->Allowed(page, kind);
        if (page == TSheetPage::Conformite)
            allowed = allowed && FModel.IsCompConformiteVisible();
        else if (page == TSheetPage::Aval)
            allowed = allowed && DistribAvalVisible(FDistributions->FAutoriseAvalVisible, kind);
        node->setHidden(!allowed);
        // The page shown gives way to the circuit page when it is hidden.
        if (!allowed && PCCircuit->currentIndex() == index)
            FNavigation->SelectPage(0);
    }
    // The coordination page's command only where that page may show.
    FPageActions->Action(TSheetPage::Coordination)
        ->setVisible(FPageActions->FAutoriseCoordinationVisible && kind != 10);
    InitItemsPanel();
}

void TCirForm::PageActionToggled(TSheetPage page)
{
    // The downstream page also needs its caption, which UpdateDistributionPages sets when the page
    // comes back; ShowPagesOfActions alone would only show or hide the node.
    if (page == TSheetPage::Aval)
        UpdateDistributionPages();
    ShowPagesOfActions();
}

void TCirForm::AddDetailRows(QFormLayout* form)
{
    // A row is named by the widget given to the form as its field. Where several widgets share a
    // row that is their container, hence parentWidget() for some rows and the editor itself for
    // others.
    FDetails->AddRow(TDetailPanel::Protection, form, dxRefProt->parentWidget());
    FDetails->AddRow(TDetailPanel::Protection, form, dxIsDeuxConParPole);
    FDetails->AddRow(TDetailPanel::Cable, form, dxCabMode);
    FDetails->AddRow(TDetailPanel::Cable, form, btNbcPh->parentWidget());
    FDetails->AddCoefficientRow(form, dxKT->parentWidget());
    FDetails->AddCoefficientRow(form, dxKN);
    for (QWidget* field : std::initializer_list<QWidget*>{
             dxNbRecept, dxKFoison, dxkUtil, dxRendement, dxContenuRecepteur, dxHarmonic->parentWidget(),
             dxIsCirIntermitent->parentWidget(), dxClassConso, dxSimult->parentWidget()})
        FDetails->AddRow(TDetailPanel::Recepteur, form, field);
}

void TCirForm::BuildProtectionPanel(QWidget* page, QFormLayout* form)
{
    // The choice by model offers the breaker list, or the switch list, of the circuit.
    FModes.ChoixProtection = [this] {
        // The list belongs to the choice by model, mode 1; in the other modes this callback does
        // nothing.
        if (FModes.Mode() != 1)
            return;
        // The circuit's protection kind decides which list opens. The switch list also receives
        // the possible poles.
        if (IsInterrupteurParListe(FModel.RecCir.DataSais.ProtBase))
            ChoixInterrupteurParListe(FModel, FModes.FModeChoix, FModes.FLstPolesPossible);
        else
            ChoixDisjoncteurParListe(FModel, FModes.FModeChoix);
    };
    BuildProtectionKinds(page, form);
    dxProtection = new QLabel(page);
    dxProtection->setObjectName(QStringLiteral("dxProtection"));
    tlModeChoix = new QToolButton(page);
    tlModeChoix->setObjectName(QStringLiteral("tlModeChoix"));
    tlModeChoix->setPopupMode(QToolButton::MenuButtonPopup);
    ppModes = new QMenu(tlModeChoix);
    ppModes->setObjectName(QStringLiteral("ppModes"));
    auto item = [this](const char* name, const QString& caption, const QString& hint) {
        QAction* a = ppModes->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        return a;
    };
    ChoixFerlan1 = item("ChoixFerlan1", QStringLiteral("Choix automatique"),
                        QStringLiteral("Choix automatique de la protection"));
    ChoixUtilisateur1 = item("ChoixUtilisateur1", QStringLiteral("Choix utilisateur par modèle"),
                             QStringLiteral("Sélectionner une protection dans la liste"));
    ChoixtechniqueTKR1 = item("ChoixtechniqueTKR1", QStringLiteral("Choix technique utilisateur (TKR)"),
                              QStringLiteral("Choix de la protection par le TKR"));
    ChoixHorsCatalogue1 = item("ChoixHorsCatalogue1", QStringLiteral("Choix hors catalogue"),
                               QStringLiteral("Définir une protection hors catalogue"));
    tlModeChoix->setMenu(ppModes);
    dxDBVerrou = new QCheckBox(QStringLiteral("Verrouillage de la protection"), page);
    dxDBVerrou->setObjectName(QStringLiteral("dxDBVerrou"));
    dxRetardCCRequis = new QCheckBox(QStringLiteral("Retardé uniquement"), page);
    dxRetardCCRequis->setObjectName(QStringLiteral("dxRetardCCRequis"));
    dxRetardDDRRequis = new QCheckBox(QStringLiteral("Retardé uniquement"), page);
    dxRetardDDRRequis->setObjectName(QStringLiteral("dxRetardDDRRequis"));
    // Created with the two delay boxes but placed by this form, while those two are handed to the
    // setting editors' panel, which puts them in its own groups.
    dxIsDeuxConParPole = new QCheckBox(QStringLiteral("2 conducteurs en parallèle dans le câble"), page);
    dxIsDeuxConParPole->setObjectName(QStringLiteral("dxIsDeuxConParPole"));
    auto* mode = new QWidget(page);
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->addWidget(dxProtection, 1);
    modeLayout->addWidget(tlModeChoix);
    modeLayout->addWidget(FDetails->SpBProtCommande);
    form->addRow(QStringLiteral("Protection"), mode);
    // The device described on one line, never typed in.
    dxRefProt = new QLineEdit(page);
    dxRefProt->setObjectName(QStringLiteral("dxRefProt"));
    dxRefProt->setReadOnly(true);
    dxRefProtChoix = new QToolButton(page);
    dxRefProtChoix->setObjectName(QStringLiteral("dxRefProtChoix"));
    dxRefProtChoix->setText(QStringLiteral("..."));
    dxRefProtChoix->setToolTip(QStringLiteral("Choix de la protection"));
    dxRefProtPoles = new QToolButton(page);
    dxRefProtPoles->setObjectName(QStringLiteral("dxRefProtPoles"));
    dxRefProtPoles->setText(QStringLiteral("Pôles autorisés"));
    auto* description = new QWidget(page);
    auto* descriptionLayout = new QHBoxLayout(description);
    descriptionLayout->setContentsMargins(0, 0, 0, 0);
    descriptionLayout->addWidget(dxRefProt, 1);
    descriptionLayout->addWidget(dxRefProtChoix);
    descriptionLayout->addWidget(dxRefProtPoles);
    form->addRow(QStringLiteral("Description de la protection"), description);
    dxDBPosThermique = new QComboBox(page);
    dxDBPosThermique->setObjectName(QStringLiteral("dxDBPosThermique"));
    dxDBPosThermique->setToolTip(QStringLiteral("Position de la protection thermique"));
    dxDBPosThermique->installEventFilter(this);
    form->addRow(QStringLiteral("Thermique"), dxDBPosThermique);
    form->addRow(QString(), dxDBVerrou);
    form->addRow(QString(), dxIsDeuxConParPole);
    // The setting editors, with the "Retardé uniquement" boxes in their groups.
    FSettingsPanel = new TSettingEditorsPanel(FModel, page, form, dxRetardCCRequis, dxRetardDDRRequis);
    FSettingsPanel->OnChanged = [this] { AfficheChamps(); };

    // Each mode's item; a click on the button repeats the current mode's action.
    auto after = [this] {
        // Common end of the actions below: the mode button and its menu are set from FModes, then
        // the whole sheet is refilled, since another device may change settings, cable and state.
        UpdateModeChoix();
        AfficheChamps();
    };
    connect(ChoixFerlan1, &QAction::triggered, this, [this, after] {
        // Moving the focus makes the editor being typed in commit its value, so the choice starts
        // from what the user sees on the sheet.
        BtnOK->setFocus();
        FModes.ChoixFerlan();
        after();
    });
    connect(ChoixUtilisateur1, &QAction::triggered, this, [this, after] {
        BtnOK->setFocus();
        FModes.ChoixUtilisateur();
        after();
    });
    connect(ChoixtechniqueTKR1, &QAction::triggered, this, [this, after] {
        FModes.ChoixTechniqueTKR();
        after();
    });
    connect(dxRefProtChoix, &QToolButton::clicked, this, [this, after] {
        BtnOK->setFocus();
        FModes.ChoixParBouton();
        after();
    });
    connect(dxRefProtPoles, &QToolButton::clicked, this, &TCirForm::dxRefProtPolesClick);
    connect(ChoixHorsCatalogue1, &QAction::triggered, this, [this, after] {
        BtnOK->setFocus();
        FModes.ChoixHorsCatalogue();
        after();
    });
    connect(tlModeChoix, &QToolButton::clicked, this, [this] {
        // Modes 1, 2 and 3 name their own item; 0 and any other value mean the automatic choice. A
        // disabled item is not triggered, so the button does nothing then.
        const uint8_t m = FModes.Mode();
        QAction* current = m == 1 ? ChoixUtilisateur1 : m == 2 ? ChoixtechniqueTKR1 : m == 3 ? ChoixHorsCatalogue1
                                                                                          : ChoixFerlan1;
        if (current->isEnabled())
            current->trigger();
    });
    connect(dxDBPosThermique, qOverload<int>(&QComboBox::activated), this, &TCirForm::dxDBPosThermiqueChange);
    // clicked comes from the user alone, unlike toggled: the setChecked calls of UpdateModeChoix
    // do not reach this handler.
    connect(dxDBVerrou, &QCheckBox::clicked, this, [this, after](bool checked) {
        FModes.SetVerrou(checked);
        after();
    });
    using C = TCirProtectionModes::TCritere;
    // Pairs each box with the criterion it writes, so the three share one handler. The lambda
    // below copies the criterion under its own name because a structured binding cannot be
    // captured directly in C++17.
    const std::pair<QCheckBox*, C> criteres[] = {
        {dxRetardCCRequis, C::RetardCC}, {dxRetardDDRRequis, C::RetardDDR}, {dxIsDeuxConParPole, C::DeuxConParPole}};
    for (const auto& [box, which] : criteres)
        connect(box, &QCheckBox::clicked, this, [this, after, which = which](bool checked) {
            FModes.SetCritere(which, checked);
            after();
        });
}

void TCirForm::dxDBPosThermiqueEnter()
{
    // The list is rebuilt each time it takes the focus and at each refresh, since the positions
    // offered depend on the circuit. The blocker keeps clear and addItem from announcing an index
    // change.
    const QSignalBlocker quiet(dxDBPosThermique);
    dxDBPosThermique->clear();
    const QList<TPositionThermique> offertes =
        PositionsThermiquesOffertes(FModel, SheetPickList(QStringLiteral("CONF"), QStringLiteral("PosThermique")));
    for (const TPositionThermique& p : offertes)
        dxDBPosThermique->addItem(p.Texte, int(p.Code));
    // Selected by code, not by position in the list, because some positions may be left out. A
    // position of the record that is not offered gives -1 and the list shows nothing.
    dxDBPosThermique->setCurrentIndex(dxDBPosThermique->findData(int(FModel.RecCir.PosThermique)));
    dxDBPosThermique->setEnabled(!PosThermiqueLectureSeule(FModel));
}

void TCirForm::dxDBPosThermiqueChange(int index)
{
    if (FRefilling || index < 0 || PosThermiqueLectureSeule(FModel))
        return;
    const uint8_t position = uint8_t(dxDBPosThermique->itemData(index).toInt());
    const TSymboles* bib = FModel.CurDoc.Bibliot();
    // Picking the current position again is not an edit. Without the symbol library the change
    // cannot be made, and the record stays as it is.
    if (position == FModel.RecCir.PosThermique || !bib)
        return;
    SetPosThermique(FModel, position, *bib);
    UpdateModeChoix();
    AfficheChamps();
}

void TCirForm::UpdateModeChoix()
{
    const TRecCir& r = FModel.RecCir;
    // The circuit may be edited when it is not locked and the project is not read-only. The device
    // button, the lock box and the criteria follow this test; the mode button asks FModes.
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    dxProtection->setText(r.DataForc.RefInterne.text());
    {
        TProtFiles pf = FichiersProtection(FModel.CurDoc);
        dxRefProt->setText(ProtectionDescription(r, pf));
    }
    dxRefProtChoix->setEnabled(libre);
    tlModeChoix->setText(FModes.CaptionMode());
    tlModeChoix->setToolTip(FModes.HintMode());
    tlModeChoix->setEnabled(FModes.BoutonModeActif());
    // Without the costing tool its mode is not offered.
    ChoixtechniqueTKR1->setEnabled(TCirProtectionModes::TKRDisponible());
    ChoixtechniqueTKR1->setVisible(TCirProtectionModes::TKRDisponible());
    ChoixUtilisateur1->setEnabled(FModes.UtilisateurActif());
    // All are unticked, then the current one is ticked below. A click on a checkable item toggles
    // it by itself, so the ticks are set again from FModes after each action.
    for (QAction* a : {ChoixFerlan1, ChoixUtilisateur1, ChoixtechniqueTKR1, ChoixHorsCatalogue1}) {
        a->setCheckable(true);
        a->setChecked(false);
    }
    const uint8_t m = FModes.Mode();
    (m == 1 ? ChoixUtilisateur1 : m == 2 ? ChoixtechniqueTKR1 : m == 3 ? ChoixHorsCatalogue1 : ChoixFerlan1)
        ->setChecked(true);
    dxDBVerrou->setVisible(FModes.VerrouVisible());
    dxDBVerrou->setChecked(r.DataForc.ProtecForce);
    dxDBVerrou->setEnabled(libre);
    dxRetardDDRRequis->setVisible(FModes.RetardDDRVisible());
    dxRetardCCRequis->setChecked(r.CtrlX1.IsCCRetarde);
    dxRetardDDRRequis->setChecked(r.CtrlX1.IsDDRRetarde);
    dxIsDeuxConParPole->setChecked(r.IsDeuxConParPole);
    for (QCheckBox* box : {dxRetardCCRequis, dxRetardDDRRequis, dxIsDeuxConParPole})
        box->setEnabled(libre);
    dxDBPosThermiqueEnter();
}

void TCirForm::BuildConformitePage()
{
    auto* page = new QWidget(PCCircuit);
    page->setObjectName(QLatin1String(kPageConformite));
    auto* layout = new QVBoxLayout(page);
    PCConformite = new QTabWidget(page);
    PCConformite->setObjectName(QStringLiteral("PCConformite"));
    auto* tout = new QWidget(PCConformite);
    auto* l1 = new QVBoxLayout(tout);
    Panel1 = new QLabel(tout);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Both grids are built alike. The first shows the rows by category, the second receives the
    // faults as a flat list in AfficheConformite.
    dxInspectorAll = Grille(tout, QStringLiteral("dxInspectorAll"));
    l1->addWidget(Panel1);
    l1->addWidget(dxInspectorAll, 1);
    auto* defauts = new QWidget(PCConformite);
    auto* l3 = new QVBoxLayout(defauts);
    Panel3 = new QLabel(defauts);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    dxInspectorDefaults = Grille(defauts, QStringLiteral("dxInspectorDefaults"));
    l3->addWidget(Panel3);
    l3->addWidget(dxInspectorDefaults, 1);
    for (QLabel* panel : {Panel1, Panel3}) {
        QFont f = panel->font();
        f.setBold(true);
        f.setPixelSize(16);
        panel->setFont(f);
    }
    PCConformite->addTab(tout, QStringLiteral("Tout"));
    PCConformite->addTab(defauts, QStringLiteral("Défauts"));
    layout->addWidget(PCConformite);
    PCCircuit->addWidget(page);
    FNavigation->AddPage(QStringLiteral("Conformité"));
}

void TCirForm::FirstInit(const TRecCir& rec, int no, bool interne)
{
    // Comes first: the kind lists, the docked forms and the pages offered are all worked out from
    // the record the model now holds.
    FModel.FirstInit(rec, no, interne);
    // The kind lists as the circuit loaded offers them (nothing replaced yet).
    FKinds.dxProtBaseEnter(true);
    FKinds.dxProtUCEnter(true);
    // The compliance page shows only where it may.
    FNavigation->Node(PCCircuit->indexOf(PCCircuit->findChild<QWidget*>(QLatin1String(kPageConformite))))
        ->setHidden(!FModel.IsCompConformiteVisible() || !FPageActions->Checked(TSheetPage::Conformite));
    // The docked forms must exist before UpdateDistributionPages, which reads their captions for
    // the navigation list.
    FDistributions->CreeDistribAmont();
    FDistributions->CreeDistribAval();
    UpdateDistributionPages();
    UpdatePageVitalVisible();
    ShowPagesOfActions();
    AfficheChamps();
    // After AfficheChamps, which puts the circuit's upstream mark in the editor;
    // UpdateListTabAmont rebuilds the entries around that text and keeps it.
    UpdateListTabAmont();
    UpdateRaccordNS();
    FNavigation->SelectPage(0);
    UpdatePredSucc();
    // The selectivity-curves window, when there is one, shows the sheet's circuit.
    if (TSelCrbFrm* courbes = FModel.CurDoc.SelCrbFrm)
        courbes->SetRecCir(FModel.RecCir);
    FCurvePages->SetRecCir(FModel.RecCir);
}

void TCirForm::UpdatePredSucc()
{
    const TPredSuccState s = FPredSucc.UpdatePredSucc(FModel.RecCir.DataSais.RepCir.text());
    BtnPred->setEnabled(s.Pred);
    // The hints separate their lines with a carriage return; a Qt tooltip breaks on a line feed,
    // hence the replacement.
    BtnPred->setToolTip(QString(s.PredHint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    BtnSucc->setEnabled(s.Succ);
    BtnSucc->setToolTip(QString(s.SuccHint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    UpdateDistribButtons();
}

void TCirForm::dxTabAmontChange(const QString& text)
{
    if (FRefilling || !FModel.FInitialized)
        return;
    // The answer tells whether the text names another upstream than the loaded one. The record may
    // have changed in this call, so the busbar, the distribution buttons and the Calculer button
    // are read again from it below.
    const bool autre = TabAmontChange(FModel, text);
    // Another upstream than the loaded one shows the inactive colour; its
    // busbar is left at once.
    dxTabAmont->setStyleSheet(autre ? QStringLiteral("QComboBox { background: palette(alternate-base); }")
                                    : QString());
    {
        const QSignalBlocker quiet(dxJdbAmont);
        // Entry 0 is the blank one. A busbar that is not found gives -1, which max turns into 0,
        // so the list shows blank instead of an old choice.
        dxJdbAmont->setCurrentIndex(
            std::max(0, dxJdbAmont->findText(FModel.RecCir.DataSais.JdbAmont.text().trimmed(), Qt::MatchFixedString)));
    }
    UpdateDistribButtons();
    BtnCalcul->setEnabled(FModel.CalculerEnabled());
}

void TCirForm::dxTabAmontExit()
{
    if (FRefilling || !FModel.FInitialized || FSortieTabAmont)
        return;
    const QString text = dxTabAmont->currentText().trimmed();
    // Spaces around the mark and its case do not count: " tgbt" and "TGBT" are the same upstream,
    // and leaving the field then checks nothing.
    if (text.compare(FModel.RecCir.DataSais.TabAmont.text().trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // One exit at a time: the check's own messages take the focus.
    FSortieTabAmont = true;
    QStringList messages;
    bool accepte = false;
    // An exception becomes a message and leaves accepte false, so it is treated as a refusal and
    // the flag below is still lowered.
    try {
        accepte = TabAmontExit(FModel, text, &messages);
    } catch (const std::exception& e) {
        messages << QString::fromUtf8(e.what());
    }
    FSortieTabAmont = false;
    for (const QString& m : messages)
        MessageDlgEx(m, mtWarning, mbOK, 0, this);
    if (!accepte) {
        // Refused: the mark it had, its busbar with it.
        const QString ancien = FModel.RecCir.DataSais.TabAmont.text();
        // Called with the mark of the record to undo what typing did: the inactive colour, the
        // busbar and the buttons. AfficheChamps then puts the mark itself back in the editor.
        dxTabAmontChange(ancien);
        AfficheChamps();
        return;
    }
    FDistributions->FDistAvalInited = false;
    // Posted, not called: the refresh destroys the docked forms and refills the fields, which must
    // wait until the editor's signal has returned.
    QMetaObject::invokeMethod(this, &TCirForm::WMMajAmont, Qt::QueuedConnection);
}

void TCirForm::WMMajAmont()
{
    // Nothing to do when no move is waiting, for instance because BtnOKClick has already taken it.
    if (!MajAmontPoste(FModel))
        return;
    // The docked forms of the distributions around the circuit are made again.
    const QString page = ActivePage();
    // The old object goes with its forms, so its callback must be set again on the new one before
    // the forms are created.
    FDistributions = std::make_unique<TSheetDistributions>(FModel, TSTabAmont, TSTabAval);
    FDistributions->OnCalcul = [this] { BtnCalculClick(); };
    FDistributions->CreeDistribAmont();
    FDistributions->CreeDistribAval();
    UpdateDistributionPages();
    AfficheChamps();
    UpdateListTabAmont();
    // The page is found again by its name. When the new upstream leads to that page being hidden,
    // the circuit page is shown instead.
    SetActivePage(page);
    UpdatePredSucc();
}

void TCirForm::UpdateListTabAmont()
{
    QString error;
    const QStringList liste = ListeTabAmont(FModel, &error);
    // On an error the old entries stay in the list, and the user is told why they were not
    // renewed.
    if (!error.isEmpty()) {
        ShowMessageEx(error, this);
        return;
    }
    // The former value is restored at the end, not simply false, so a call made during a refill
    // does not end the protection of that refill too early.
    const bool refilling = FRefilling;
    FRefilling = true;
    const QSignalBlocker quiet(dxTabAmont);
    // Clearing an editable combo box also empties its text, so what stands there is saved and
    // written back after the new entries.
    const QString text = dxTabAmont->currentText();
    dxTabAmont->clear();
    dxTabAmont->addItems(liste);
    dxTabAmont->setEditText(text);
    FRefilling = refilling;
}

void TCirForm::UpdateDistribButtons()
{
    // Worked out once and used for both buttons, so they judge the same state. A changed upstream
    // not yet taken into account is part of it, which is why dxTabAmontChange calls this while the
    // user types.
    const TDistribButtonsContext context = DistribButtonsContext(FModel.CurDoc, FModel.RecCir, FModel.FIsTabAmontModified);
    const TDistribButtonState aval = DistribAvalButton(context);
    BtnAval->setEnabled(aval.Enabled);
    BtnAval->setToolTip(aval.Hint);
    const TDistribButtonState amont = DistribAmontButton(context);
    BtnAmont->setEnabled(amont.Enabled);
    BtnAmont->setToolTip(amont.Hint);
}

void TCirForm::BtnAmontClick()
{
    if (!BtnAmont->isEnabled())
        return;
    BtnOKClick();
    FMessageDemande = platform::WM_CIRCUIT_SHEET_UPSTREAM;
}

void TCirForm::BtnAvalClick()
{
    if (!BtnAval->isEnabled())
        return;
    BtnOKClick();
    FMessageDemande = platform::WM_CIRCUIT_SHEET_DOWNSTREAM;
}

void TCirForm::BtnPredSuccClick(bool next)
{
    // A move already under way refuses a second one: the messages it may show let clicks through
    // again.
    if (FPredSucc.Actif())
        return;
    // The editor being typed in commits its value first.
    if (QWidget* w = focusWidget())
        w->clearFocus();
    BtnOK->setFocus();
    PCCircuitPageChanging();
    // Painting is stopped while the record is replaced, so half-changed fields are not seen. The
    // exception is caught below so that painting is turned on again before the message.
    setUpdatesEnabled(false);
    QString error;
    TCirPredSucc::TResult result = TCirPredSucc::TResult::Ignored;
    try {
        result = FPredSucc.BtnPredSuccClick(next, error);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    setUpdatesEnabled(true);
    if (!error.isEmpty())
        MessageDlgEx(error, mtError, mbOK, 0, this);
    // The sheet stays open on another circuit, so the layout settings are saved here as done()
    // saves them on closing.
    if (result == TCirPredSucc::TResult::Moved) {
        FPlacement->Save();
        FDetails->Save();
        FNavigationPane->Save();
        FPageActions->Save();
        FPrintMenu->Save();
    }
    // Ignored leaves the sheet untouched. Stayed is refreshed like Moved, with its docked forms
    // made again.
    if (result == TCirPredSucc::TResult::Moved || result == TCirPredSucc::TResult::Stayed) {
        // The docked forms of the circuit left go; those of the circuit now
        // on the sheet are made, and the active page shows it.
        const QString page = ActivePage();
        FDistributions = std::make_unique<TSheetDistributions>(FModel, TSTabAmont, TSTabAval);
        FDistributions->OnCalcul = [this] { BtnCalculClick(); };
        FDistributions->CreeDistribAmont();
        FDistributions->CreeDistribAval();
        UpdateDistributionPages();
        // The pages the circuit now on the sheet offers (a busbar has no coordination page).
        ShowPagesOfActions();
        AfficheChamps();
        UpdateRaccordNS();
        SetActivePage(page);
        // Needed although the fields were refilled: UpdateEtat refreshes the compliance,
        // complementary and results pages but not the two distribution pages, which are shown from
        // here.
        PCCircuitChange();
    }
    UpdatePredSucc();
}

void TCirForm::SetActivePage(const QString& name)
{
    // The search ignores case and passes over a page whose node is hidden; with no match the
    // circuit page is selected.
    for (int i = 0; i < PCCircuit->count(); ++i)
        if (PCCircuit->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0 && !FNavigation->Node(i)->isHidden()) {
            FNavigation->SelectPage(i);
            return;
        }
    FNavigation->SelectPage(0);
}

QString TCirForm::ActivePage() const { return PCCircuit->currentWidget()->objectName(); }

void TCirForm::UpdateSaisieAmont()
{
    // The four upstream fields are judged together by SaisieAmont, and the lock tests of
    // UpdateEtat are not repeated for them.
    const TSaisieAmont s = SaisieAmont(FModel);
    dxTabAmont->setEnabled(s.TabAmont);
    dxJdbAmont->setEnabled(s.JdbAmont);
    dxModeCir->setEnabled(s.ModeCir);
    dxRaccordNS->setEnabled(s.RaccordNS);
}

void TCirForm::AfficheChamps()
{
    // Raised before the first editor is touched. Setting a value can emit the same signals as the
    // user's own edit, and the handlers would otherwise write half-refreshed values back into the
    // record.
    FRefilling = true;
    const TRecCir& r = FModel.RecCir;
    dxRepCir->setText(r.DataSais.RepCir.text());
    {
        const QSignalBlocker quiet(dxTabAmont);
        dxTabAmont->setEditText(r.DataSais.TabAmont.text());
    }
    {
        // The busbars of the board upstream, shown when it has some.
        QString boucle;
        // Two results: the busbars for the list, and in boucle an error text for the user, empty
        // when all is well.
        const QStringList jdbs = ListeJdbAmont(FModel, &boucle);
        const QSignalBlocker quiet(dxJdbAmont);
        dxJdbAmont->clear();
        dxJdbAmont->addItem(QString());
        dxJdbAmont->addItems(jdbs);
        // Same rule as in dxTabAmontChange: a busbar not found selects entry 0, the blank one
        // added first.
        dxJdbAmont->setCurrentIndex(
            std::max(0, dxJdbAmont->findText(r.DataSais.JdbAmont.text().trimmed(), Qt::MatchFixedString)));
        if (auto* rows = qobject_cast<QFormLayout*>(dxJdbAmont->parentWidget()->layout()))
            rows->setRowVisible(dxJdbAmont, !jdbs.isEmpty());
        // A message box runs its own event loop, so it is posted to open after the refill, when
        // FRefilling is down again. The text is captured by copy, as the local variable is gone by
        // then.
        if (!boucle.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, boucle] { MessageDlgEx(boucle, mtError, btn(mbOK), 0, this); }, Qt::QueuedConnection);
    }
    dxDistOrigine->setValue(r.DataSais.DistOrigine);
    if (auto* rows = qobject_cast<QFormLayout*>(dxDistOrigine->parentWidget()->layout()))
        rows->setRowVisible(dxDistOrigine, DistOrigineVisible(FModel));
    dxzDesiCir->setText(r.DataSais.zDesiCir.text());
    {
        const QSignalBlocker quiet(dxIndice);
        dxIndice->clear();
        dxIndice->addItems(IndicesOfferts(FModel.CurDoc));
        // Written as text, not chosen by index, so an index that is not among those offered is
        // still shown.
        dxIndice->setEditText(r.CtrlX2.Indice.text());
        dxIndice->setToolTip(IndiceHint(FModel.CurDoc, r.CtrlX2.Indice.text()));
        dxIndice->setEnabled(!FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite());
    }
    dxPtRecepteur->setText(r.DataSais.PtRecepteur.text());
    // A busbar section has no location of its own.
    if (auto* rows = qobject_cast<QFormLayout*>(dxPtRecepteur->parentWidget()->layout()))
        rows->setRowVisible(dxPtRecepteur, r.DataSais.TypRecepteur != 10);
    dxConsommation->setText(r.DataSais.Consommation.text());
    dxLongueur->setValue(r.DataSais.Longueur);
    dxDUMax->setValue(r.DataSais.DUmax);
    dxCosPhi->setValue(r.DataSais.CosPhi);
    dxCable->setText(r.DataResult.Cable.text());
    // The permanent cos φ: none for a capacitor bank nor under a DC battery.
    if (auto* rows = qobject_cast<QFormLayout*>(dxCosPhi->parentWidget()->layout()))
        rows->setRowVisible(dxCosPhi, r.DataSais.TypRecepteur != 8 && !UpdateDCSourceControls(FModel).Batterie);
    {
        const QSignalBlocker quiet(dxTypCable);
        dxTypCable->clear();
        dxTypCable->addItems(FamillesDuCircuit(FModel));
        // The match ignores case; a cable type that the circuit's families do not include leaves
        // the list without a selection.
        dxTypCable->setCurrentIndex(dxTypCable->findText(r.DataSais.TypCable.text(), Qt::MatchFixedString));
    }
    {
        const QSignalBlocker quiet(dxModeCir);
        dxModeCir->clear();
        // Each entry carries its mode as data, which the handler reads back. The label can then be
        // worded freely, and the position in the list means nothing.
        for (const auto& [mode, label] : ModesAlimentationOfferts(FModel))
            dxModeCir->addItem(label, mode);
        dxModeCir->setCurrentIndex(dxModeCir->findData(int(r.DataSais.ModeCir)));
    }
    {
        const QSignalBlocker quiet(dxCabMode);
        dxCabMode->clear();
        // An arrangement no longer offered gives way to one that is (not on a
        // locked circuit nor in a read-only project).
        if (FModel.FInitialized && !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite() &&
            UpdateCabModeList(FModel))
            FModel.EstARecalculer();
        for (const auto& [mode, label] : CabModesOfferts(FModel))
            dxCabMode->addItem(label, int(mode));
        // The list and the record normally agree after the correction above. On a locked circuit
        // the correction is skipped, and an arrangement that is not offered gives -1: nothing is
        // selected and the record keeps its value.
        dxCabMode->setCurrentIndex(dxCabMode->findData(int(r.DataSais.CabMode)));
    }
    dxKT->setText(TexteKT(FModel.CurDoc, r));
    UpdateCablePanel();
    UpdateRecepteurPanel();
    UpdateProtectionKinds();
    UpdateModeChoix();
    // The setting editors have their own refresh, done after UpdateModeChoix and while FRefilling
    // is still up.
    FSettingsPanel->Refresh();
    dxNeutre->setText(r.DataResult.Neutre.text());
    dxPE->setText(r.DataResult.PE.text());
    AfficheTextes();
    // A value refused stays as the user typed it.
    if (FNumberGuard)
        FNumberGuard->KeepRefusedTexts();
    FRefilling = false;
    // Last, because it has the final say on some rows shown above: the busbar row, made visible
    // when the board has busbars, is hidden again for a circuit calculated to another reference.
    UpdateEtat();
}

void TCirForm::UpdateEtat()
{
    LongStyle->setText(FModel.LongStyleCaption());
    ShortStyle->setText(FModel.ShortStyleCaption());
    bool alert = false;
    LblEtat->setText(GetCirStateText(FModel.CurDoc, FModel.RecCir, alert, true, true));
    LblEtat->setStyleSheet(alert ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
    BtnCalcul->setEnabled(FModel.CalculerEnabled());
    {
        const TRecCir& r = FModel.RecCir;
        // The reason is added to the title only when both have text; with an empty title the label
        // is hidden, whatever the reason.
        const QString titre = TitreCirCalcule(r.CirCalcule, r.MotifNonCalcul.text());
        LblCirNonCalc->setText(titre.isEmpty() || r.MotifNonCalcul.text().trimmed().isEmpty()
                                   ? titre
                                   : titre + QLatin1Char(' ') + r.MotifNonCalcul.text());
        LblCirNonCalc->setVisible(!titre.isEmpty());
        // A circuit calculated to another reference shows neither the busbar
        // upstream, nor the factors, harmonics and drop limit of this calculation.
        const bool autre = r.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
        const auto montre = [](QWidget* field, bool visible) {
            if (auto* rows = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
                rows->setRowVisible(field, visible);
        };
        // Only hidden here, never shown: whether the row appears otherwise depends on the busbars
        // found by AfficheChamps. The fields in the loop below are switched both ways.
        if (autre)
            montre(dxJdbAmont, false);
        for (QWidget* field : {static_cast<QWidget*>(dxDUMax), dxKT->parentWidget(), static_cast<QWidget*>(dxKN),
                               dxHarmonic->parentWidget()})
            montre(field, !autre);
    }
    BtnVerrou->setChecked(FModel.Verrouille());
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    // On a locked circuit the Tab key passes over these editors. eventFilter stops the mouse, so
    // the two together keep the user out while the values stay readable.
    for (QWidget* w : std::initializer_list<QWidget*>{dxzDesiCir, dxConsommation, dxLongueur, dxDUMax, dxCosPhi})
        w->setFocusPolicy(libre ? Qt::StrongFocus : Qt::NoFocus);
    // The list of cable solutions is offered with the program's option that
    // shows the catalogue's cables.
    btListeCab->setVisible(AffChoixCables());
    btListeCab->setEnabled(libre);
    // The UPS check, with the version-comparison option.
    btVerifASI->setVisible(VerifASIVisible(FModel, CompareVersionOption()));
    dxRepCir->setReadOnly(!libre);
    dxPtRecepteur->setReadOnly(!libre);
    dxTypCable->setEnabled(libre);
    dxCabMode->setEnabled(libre);
    UpdateSaisieAmont();
    // Runs after the rows above were shown or hidden, since the coefficient and harmonics rows
    // also belong to the detail panels, whose buttons may hide them.
    FDetails->Apply(FModel.RecCir.DataSais.TypRecepteur, FModel.RecCir.CirCalcule == TTypeCalcul::tc_AutreReferentiel);
    // Only the page on screen is rebuilt. The others are filled when they are entered, by
    // PCCircuitChange, so an edit does not pay for pages nobody sees.
    if (PCCircuit->currentWidget() && PCCircuit->currentWidget()->objectName() == QLatin1String(kPageConformite))
        AfficheConformite();
    if (PCCircuit->currentWidget() && PCCircuit->currentWidget()->objectName() == QLatin1String(kPageDonneeSup))
        InitDonneesComplementaires();
    if (PCCircuit->currentWidget() && PCCircuit->currentWidget()->objectName() == QLatin1String(kPageResultSup))
        InitResultatsComplementaires();
    if (IsPageVitalActive())
        InitPageVital();
    // The curve pages show the circuit as it is now.
    if (FCurvePages)
        FCurvePages->FollowRecCir(FModel.RecCir);
}

void TCirForm::PCCircuitPageChanging()
{
    // The page being left commits what it edits apart from the record.
    if (!FModel.FInitialized)
        return;
    // The downstream form is the page that commits on leaving. What it commits may change the
    // circuit, so the fields are refilled.
    if (ActivePage() == QLatin1String(kPageAval)) {
        FDistributions->QuitteAval();
        AfficheChamps();
    }
}

void TCirForm::PCCircuitChange()
{
    const QString page = ActivePage();
    FPrintMenu->UpdateHint(page);
    // Pages built from the record are filled at each entry, since the record may have changed
    // while another page was shown. The circuit page needs nothing here: AfficheChamps keeps it
    // current.
    if (page == QLatin1String(kPageConformite))
        AfficheConformite();
    else if (page == QLatin1String(kPageDonneeSup))
        InitDonneesComplementaires();
    else if (page == QLatin1String(kPageResultSup))
        InitResultatsComplementaires();
    else if (IsPageVitalActive())
        InitPageVital();
    else if (page == QLatin1String(kPageAmont))
        FDistributions->AfficheDistribAmont();
    else if (page == QLatin1String(kPageAval))
        FDistributions->AfficheDistribAval(false);
    FCurvePages->PageShown(PCCircuit->currentWidget());
    // A form docked for the first time brings its pages into the tree.
    InitItemsPanel();
}

void TCirForm::AfficheConformite()
{
    // The verdicts are worked out again from the current record before the captions and rows are
    // read; the order cannot be turned round.
    FModel.RemplirConformite();
    const TConformiForm& c = FModel.Conformite();
    Panel1->setText(c.Panel1Caption());
    Panel1->setVisible(!c.Panel1Caption().isEmpty());
    Panel3->setText(c.Panel3Caption());
    Panel3->setVisible(!c.Panel3Caption().isEmpty());
    dxInspectorAll->clear();
    dxInspectorDefaults->clear();
    dxInspectorAll->setVisible(c.GridsVisible());
    for (const TConformiCategory& cat : c.Categories()) {
        // A hidden category takes its rows with it. Within a visible one each row has its own
        // Visible flag, so a heading may stand alone.
        if (!cat.Visible)
            continue;
        auto* top = new QTreeWidgetItem(dxInspectorAll, {cat.Caption});
        QFont f = top->font(0);
        f.setBold(true);
        top->setFont(0, f);
        top->setData(0, Qt::UserRole, cat.Name);
        for (const TConformiRow& r : cat.Rows)
            if (r.Visible)
                top->addChild(Ligne(r));
        top->setExpanded(cat.Expanded);
    }
    // The faults come as one list without categories, and this grid has its own visibility, apart
    // from that of the full grid.
    dxInspectorDefaults->setVisible(c.DefautsVisible());
    for (const TConformiRow& r : c.Defauts())
        dxInspectorDefaults->addTopLevelItem(Ligne(r));
}

void TCirForm::BtnCalculClick()
{
    bool done = false;
    {
        // 1. The busy cursor, released on every way out (also an exception).
        struct TBusy {
            // The destructor restores the cursor when the block ends. The block stops before the
            // messages below, so they are read with the normal cursor.
            TBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            ~TBusy() { QApplication::restoreOverrideCursor(); }
        } busy;
        // 2. The editor being typed in commits its value first.
        if (QWidget* w = focusWidget())
            w->clearFocus();
        // With the focus on a button no editor holds a value still to commit, and the calculation
        // reads the record with all edits in it.
        BtnOK->setFocus();
        // 5. The page being left validates its edits.
        if (ActivePage() != QLatin1String(kPageCircuit))
            PCCircuitPageChanging();
        // 3-4, 7-9, 11 (6: the sheet edits the model's record itself, nothing
        // to read back; 12: the docked distribution fed takes the calculated
        // record from the model's calculation).
        done = FModel.BtnCalculClick();
        // 10. The installation method checked again, silently.
        if (done)
            VerifModePose(FModel, false);
    }
    // A failed calculation without a text stays silent here; the length of a trunking has its own
    // treatment just below.
    if (!done && !FModel.FMessageCalcul.isEmpty())
        MessageDlgEx(FModel.FMessageCalcul, mtWarning, mbOK, 0, this);
    // A busbar trunking fed without length: its length is shown to be typed.
    if (!done && FModel.FLongueurKanNulle)
        AllerLongueurKanAval();
    // 8. Incomplete UPS data under the board fed: its page is shown.
    if (done && FModel.FAsiAvalIncomplete)
        for (int i = 0; i < PCCircuit->count(); ++i)
            if (PCCircuit->widget(i) == TSTabAval && !FNavigation->Node(i)->isHidden())
                SetActivePage(QLatin1String(kPageAval));
    // 13-14. The fields and the active page refreshed, the arc-fault rows
    // with them (shown where a device is possible, its type once required).
    AfficheChamps();
}

void TCirForm::AllerLongueurKanAval()
{
    // Falls back on the circuit page when the downstream page is hidden, hence the second look at
    // ActivePage below before anything is focused.
    SetActivePage(QLatin1String(kPageAval));
    TKanForm* kan = FDistributions ? FDistributions->KanAval() : nullptr;
    // Each part may be absent: no distributions, a distribution fed that is not a trunking, or a
    // form without its tabs. The user then simply stays on the page reached.
    if (!kan || !kan->PCCanalisation || ActivePage() != QLatin1String(kPageAval))
        return;
    kan->PCCanalisation->setCurrentIndex(0);
    if (!kan->InspKana)
        return;
    // The row is found by its field name, and nothing is focused when the grid has no such row.
    if (platform::TcxCustomRow* row = kan->InspKana->RowByFieldName(QStringLiteral("LongKan"))) {
        kan->InspKana->SetFocusedRow(row);
        kan->InspKana->setFocus();
    }
}

void TCirForm::dxRefProtPolesClick()
{
    // Under the description, right-aligned with it.
    const TPolesAutorisesVue vue = PolesAutorisesDe(FModel);
    TChoixPolesFrm dialog(this);
    dialog.PolesAutorises = vue.Poles;
    dialog.Schema = vue.Schema;
    dialog.FContenu = vue.Contenu;
    dialog.Verrouille = vue.Verrouille;
    dialog.setWindowTitle(vue.Caption);
    dialog.adjustSize();
    // The bottom right corner of the description. With a corner at x = 800 and a dialog 300 wide,
    // the dialog starts at 500. adjustSize must come before, or the width would not be the final
    // one.
    const QPoint coin = dxRefProt->mapToGlobal(QPoint(dxRefProt->width(), dxRefProt->height()));
    dialog.move(coin.x() - dialog.width(), coin.y());
    const bool ok = platform::ExecDialog(dialog) == QDialog::Accepted;
    // Called after a cancel as well, with ok false: AppliquePolesAutorises receives the answer,
    // whether the user changed something and the poles, and decides what to write.
    AppliquePolesAutorises(FModel, ok, dialog.isChanged, dialog.PolesAutorises);
}

void TCirForm::btVerifASIClick()
{
    // The check receives the calculation and the results window as callbacks. The calculation goes
    // through BtnCalculClick, so it commits the edits and refreshes the sheet like the button.
    VerifierASI(FModel, CompareVersionOption(), [this] { BtnCalculClick(); },
                [](TProjectDocument& doc, const TRecCir& rec, const TTRec& aval) {
                    AfficheVerifASI(doc, rec, aval, true);
                });
}

void TCirForm::dxKTButtonClick()
{
    // The button is not disabled by the lock, so the click itself must refuse a locked circuit, a
    // read-only project and a sheet without a circuit.
    if (!FModel.FInitialized || FModel.Verrouille() || FModel.CurDoc.GetModifInterdite())
        return;
    TPlageTemperature plage;
    if (!PlageTemperature(FModel.CurDoc, FModel.RecCir, plage))
        return;
    // The dialog opens on the present temperature and takes the range both for its prompt and as
    // limits. A circuit for which no range is found does not get this far.
    double temperature = plage.Actuelle;
    if (InputReal(QStringLiteral("Calcul coefficient de température"),
                  QStringLiteral("T° ambiante des locaux traversés par les câbles de %1 à %2°C)")
                      .arg(plage.Min)
                      .arg(plage.Max),
                  temperature, plage.Min, plage.Max, 0)) {
        QString error;
        // Brought to a whole degree; with the default rounding mode 32.6 gives 33 and 32.5 gives
        // 32, the even neighbour. A failure without text is not reported.
        if (!AppliqueTemperature(FModel, int(std::nearbyint(temperature)), plage, error) && !error.isEmpty())
            MessageDlgEx(error, mtError, mbOK, 0, this);
    }
    AfficheChamps();
}

void TCirForm::btListeCabClick()
{
    // The choice dialog is handed over as a callback and works on the record that ListeCables
    // passes to it. The fields are refilled only when a cable was taken.
    const bool pris = FModel.ListeCables(
        [this](TRecCir& rec) { return ChoixCable(FModel.CurDoc, rec, this); });
    if (pris)
        AfficheChamps();
}

void TCirForm::BoutCir_Click()
{
    // The options may change what the circuit shows: the sheet is shown again.
    if (TMainWindowServices* services = MainWindowServices()) {
        // The command is run for this sheet's project. Without a main window the button does
        // nothing.
        services->ExecuteCommandFor(QStringLiteral("ActOutilOptions"), FModel.CurDoc);
        AfficheChamps();
    }
}

void TCirForm::BtnVerrouClick()
{
    // The value being typed is committed while the lock is still in its former state; after the
    // switch the circuit might no longer accept it.
    if (QWidget* w = focusWidget())
        w->clearFocus();
    FModel.BtnVerrouClick();
    // The button is checkable and has toggled by itself; the refill ends by setting it from the
    // model, so it shows the real state even if the lock did not change.
    AfficheChamps();
}

void TCirForm::BtnOKClick()
{
    // 1. The focused editor commits its value; a consumption refused keeps
    // the sheet open on its field.
    if (QWidget* w = focusWidget())
        w->clearFocus();
    // A number refused is being said, or still typed in its field: the
    // sheet stays open on that field.
    if (FNumberGuard && FNumberGuard->Refusing())
        return;
    // Collects the refusal text of the first box whose content is still refused, including one the
    // user left earlier and did not correct.
    QString refusal;
    if (QAbstractSpinBox* refused = FNumberGuard ? FNumberGuard->FirstRefused(refusal) : nullptr) {
        // The box is shown first, on its page even when the user hid it.
        FNumberGuard->Reveal(*refused);
        // The message box takes the focus away from the box just revealed, so Reveal is called
        // again once it is closed and the user can type the correction at once.
        MessageDlgEx(refusal, mtError, btn(mbOK), 0, this);
        FNumberGuard->Reveal(*refused);
        return;
    }
    // The text is tested again without a message: the handler of the field says the refusal when
    // the field is left. Here the sheet just stays open with the focus on it.
    if (!TCirFormModel::RefusConsommation(dxConsommation->text()).isEmpty()) {
        dxConsommation->setFocus();
        return;
    }
    // 2. The calculation-option changes of the docked distribution fed.
    if (FDistributions)
        FDistributions->ApplyOptChangeAval();
    // 3, 5-6. The record read back; a move to another upstream still to
    // refresh is taken first.
    BtnOK->setFocus();
    // Taken directly because the posted WMMajAmont would run only after the sheet has been
    // accepted.
    MajAmontPoste(FModel);
    // The downstream page still has edits of its own to commit, and they must be in the record
    // before the model validates it.
    PCCircuitPageChanging();
    FModel.BtnOKClick();
    // Leads to done() with Accepted, which saves the layout settings and closes the dialog.
    accept();
}

void TCirForm::done(int result)
{
    // Cancelled (the button, Escape, the window closed): the cable marks the
    // sheet freed or took are the project's again.
    if (result != QDialog::Accepted)
        FModel.RestaureRegistreRepCable();
    // Saved on OK and on Cancel alike: the layout of the sheet is the user's preference and not
    // part of the circuit's edit.
    FPlacement->Save();
    FDetails->Save();
    FNavigationPane->Save();
    FPageActions->Save();
    FPrintMenu->Save();
    QDialog::done(result);
}

int TCirForm::HelpContextActivePage() const
{
    // The two distribution pages have the help of the form they hold, so the kinds of the upstream
    // and downstream forms are passed with the page's name.
    return PageHelpContext(ActivePage(), FDistributions->FormeAmont(),
                           FormeDistribAval(FModel.RecCir.DataSais.TypRecepteur));
}

void TCirForm::BtnHelpClick() { ShowHelpContext(HelpContextActivePage()); }

void TCirForm::keyPressEvent(QKeyEvent* event)
{
    // F1, locked or not: the help of the page shown.
    if (event->key() == Qt::Key_F1) {
        BtnHelpClick();
        event->accept();
        return;
    }
    // The model handles its shortcut keys first. F8 is followed by a refill, since the fields must
    // show what it did; the other keys it takes are just consumed.
    if (FModel.FormShortCut(event->key())) {
        if (event->key() == Qt::Key_F8)
            AfficheChamps();
        event->accept();
        return;
    }
    // The remaining keys go to QDialog, which gives Escape and Enter their usual effect.
    QDialog::keyPressEvent(event);
}

// The lock: clicks and keys on the sheet's editors are swallowed while the
// circuit is locked.
bool TCirForm::eventFilter(QObject* watched, QEvent* event)
{
    // Refreshes the list and lets the event go on, so the combo box still receives its focus
    // normally.
    if (watched == dxDBPosThermique && event->type() == QEvent::FocusIn)
        dxDBPosThermiqueEnter();
    // A kind list is entered when it takes the focus, not when its own
    // drop-down gives it back.
    if ((watched == dxProtBase || watched == dxProtUC) && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == dxProtBase)
            dxProtBaseEnter();
        else
            dxProtUCEnter();
    }
    // F1, locked or not, opens the help of the page shown.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // Handled here because the filter sees the key before the editor does. Returning true
        // stops it, so keyPressEvent does not open the help a second time.
        BtnHelpClick();
        return true;
    }
    // Applies to each widget that has this filter installed. The wheel is stopped too, since it
    // would change the value of a spin box without a click.
    if (FModel.Verrouille() || FModel.CurDoc.GetModifInterdite()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // These keys edit nothing: they validate, cancel or move between the fields, and a
            // locked sheet must still allow that. Any other key is swallowed before it reaches the
            // editor.
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape && key != Qt::Key_Tab &&
                key != Qt::Key_Backtab)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace fer

/*
 * Builds and runs the modal dialog that edits one electrical supply. The constructor lays out the
 * pages and connects the editors, then FirstInit opens the model on the record, fills the screen
 * and lets the handlers answer. From there an edit goes from the widget to a setter of FModel, and
 * Affiche redraws the dialog from the record, muting the handlers through FInitialized while it
 * writes. The downstream board's pages are borrowed from a hidden board form and merged back on OK
 * or before a calculation. Widgets are looked up by object name, so those names tie the builders,
 * the redraw and the layout rules together.
 */
#include "sources/source_dialog.h"
#include "sources/source_hvlv_selectivity.h"

#include "boardforms/board_form.h"
#include "boardforms/distribution_form_lock.h"
#include "catalogues/manufacturer_names.h"
#include "controls/form_placement.h"
#include "controls/images_module.h"
#include "controls/items_panel.h"
#include "document/project_document.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"
#include "helpers/misc_helpers.h"
#include "helpers/program_identity.h"
#include "services/help_requests.h"
#include "platform/settings/settings_store.h"
#include "sources/source.h"
#include "sources/source_dialog_widgets.h"
#include "sources/source_edit_actions.h"
#include "sources/upstream_paste.h"
#include "symbols/symbols.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace fer {

// Empty until some code assigns it. Calling an empty std::function throws std::bad_function_call,
// so test it before use.
std::function<bool(TGenForm& form)> ExecGenForm;
// A hook that builds the grid of standards shown in a popup. ChoixNormeClick tests it first and
// opens the plain drop-down list of FNorme when it is not set.
TCreeChoixNorme CreeChoixNormeSource;

namespace {

// Refills a choice box from (code, text) pairs and selects the entry whose code is courante. The
// code is kept as the item's data, which is what the handlers read back through currentData, so
// the order and wording of the texts can change without touching the record.
void Remplit(QComboBox* box, const std::vector<TValeurListe>& valeurs, int courante)
{
    // Clearing and refilling moves the current index several times. The blocker keeps those moves
    // from reaching listeners, and it lasts until the function returns.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const TValeurListe& v : valeurs)
        box->addItem(v.second, v.first);
    // A code absent from the list makes findData return -1, which leaves the box with nothing
    // selected rather than showing a wrong choice. Affiche relies on this when the record holds a
    // value that the present rules no longer offer.
    box->setCurrentIndex(box->findData(courante));
}

// Decimal texts are shown with the separator of what windows show (the comma in French); read with either.
QString Decimal(double v, int decimals) { return ShownDecimal(v, decimals); }

void Lecture(QLineEdit* e)
{
    e->setReadOnly(true);
    // Read-only alone would still let the Tab key stop on the field; without focus the keyboard
    // goes straight to the next editor.
    e->setFocusPolicy(Qt::NoFocus);
}

// Adds a titled group at the bottom of the page and points form at its new, empty form layout. The
// callers pass the same variable again and again, so the rows added after a call land in the
// newest panel. The page must already have a layout, since it is used without a test.
QGroupBox* Panneau(QWidget* page, const QString& name, const QString& caption, QFormLayout*& form)
{
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);
    page->layout()->addWidget(box);
    return box;
}

// Adds a page to the tab control, which takes ownership of it. The vertical layout set here is
// what Panneau and the page builders add to, and the object name is what FirstInit, InitItemsPanel
// and the page-change handler recognise the page by.
QWidget* NouvellePage(QTabWidget* pc, const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(6, 6, 6, 6);
    pc->addTab(page, caption);
    return page;
}

// The ways of giving the source's characteristics, with the codes kept in CaractSource. Affiche
// drops some of them by testing the bit of each code against a mask, so a code must stay tied to
// its meaning.
const std::vector<TValeurListe>& Caracteristiques()
{
    static const std::vector<TValeurListe> k{{1, QStringLiteral("Catalogue")},
                                             {2, QStringLiteral("Ukr")},
                                             {3, QStringLiteral("Réactances")},
                                             {4, QStringLiteral("Ukr et PkrT")},
                                             {5, QStringLiteral("Rt et Xt")}};
    return k;
}

} // namespace

// Adds a labelled row and records the label in FLabels, which lets AppliqueMiseEnPage hide or show
// the label along with its editor. The editor is returned so that creation and layout fit in one
// expression. Row and label end up owned by the widget that carries the form layout.
template <typename W>
W* TGenForm::Ligne(QFormLayout* form, W* editor, const QString& name, const QString& caption, const QString& label)
{
    editor->setObjectName(name);
    auto* l = new QLabel(caption);
    // Without a label name, one is made from the editor's: "dxNatProtHT" gets the label
    // "Lbl_dxNatProtHT". A layout rule that addresses the label by name must use the same
    // spelling.
    l->setObjectName(label.isEmpty() ? QStringLiteral("Lbl_") + name : label);
    form->addRow(l, editor);
    FLabels.insert(editor, l);
    return editor;
}

// The kinds of editors the dialog's other files lay out with it.
template QWidget* TGenForm::Ligne(QFormLayout*, QWidget*, const QString&, const QString&, const QString&);
// The template's body is in a source file, so other sources can link only against the types
// instantiated here. A new kind of editor laid out from elsewhere needs its own line.
template QLineEdit* TGenForm::Ligne(QFormLayout*, QLineEdit*, const QString&, const QString&, const QString&);
template QComboBox* TGenForm::Ligne(QFormLayout*, QComboBox*, const QString&, const QString&, const QString&);
template QSpinBox* TGenForm::Ligne(QFormLayout*, QSpinBox*, const QString&, const QString&, const QString&);
template QDoubleSpinBox* TGenForm::Ligne(QFormLayout*, QDoubleSpinBox*, const QString&, const QString&,
                                         const QString&);

// Lays out the title band, the navigator beside the pages, then the button band. The record is not
// read into the editors here; FirstInit has to be called afterwards. The dialog keeps a model
// built on the source it is given, so the source must outlive the dialog.
TGenForm::TGenForm(TSource& source, QWidget* parent) : QDialog(parent), FModel(source)
{
    setWindowTitle(QStringLiteral("Source"));
    setObjectName(QStringLiteral("GenForm"));
    auto* layout = new QVBoxLayout(this);
    BuildTitre();

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("Panel1"));
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    BuildNavigateur(body);
    bodyLayout->addWidget(FPnlTabsSupply);
    FPCGen = new QTabWidget(body);
    FPCGen->setObjectName(QStringLiteral("PCGen"));
    // Pages are chosen through the navigator's list, which mixes these pages with the board's own,
    // so the tab bar would be a second and incomplete way in.
    FPCGen->tabBar()->hide();
    bodyLayout->addWidget(FPCGen, 1);
    layout->addWidget(body, 1);

    BuildReseauHT(NouvellePage(FPCGen, QStringLiteral("TSReseauHT"), QStringLiteral("Réseau HT")));
    BuildSource(NouvellePage(FPCGen, QStringLiteral("TSSource"), QStringLiteral("Source")));
    BuildComplement(NouvellePage(FPCGen, QStringLiteral("TSImpedances"), QStringLiteral("Complément")));
    BuildVital(NouvellePage(FPCGen, QStringLiteral("TSVital"), QStringLiteral("Critique/Sécurité")));
    NouvellePage(FPCGen, QStringLiteral("TSPertesJoule"), QStringLiteral("Pertes Joule"))->setObjectName(QStringLiteral("TSPertesJoule"));
    // This page must stay the last one added: InitItemsPanel stops one short of the page count to
    // leave it out and lists the board's pages in its place.
    FTSTabAval = NouvellePage(FPCGen, QStringLiteral("TSTabAval"), QStringLiteral("Tableau aval"));
    // The pages' help contexts; "Tableau aval" shows the board form's pages.
    for (const auto& [name, context] : {std::pair{"TSReseauHT", 2007}, std::pair{"TSSource", kHelpContext},
                                        std::pair{"TSImpedances", 2007}, std::pair{"TSTabAval", kBoardFormHelpContext}})
        if (QWidget* page = FPCGen->findChild<QWidget*>(QLatin1String(name)))
            page->setProperty(kHelpContextProperty, context);
    setProperty(kHelpContextProperty, kHelpContext);
    BuildBoutons();

    FItemsPanel->OnItemClick = [this](TKprItemsPanel*, int index) {
        const bool ok = SelectionneItem(index);
        ReduitNavigateur();
        return ok;
    };
    FItemsPanel->OnCustomDraw = [this](TKprItemsPanel*, QPainter& canvas, int index, QRect& r, int, bool&) {
        DessineItem(canvas, index, r);
    };
    // Leaving a page takes what it holds.
    connect(FPCGen, &QTabWidget::currentChanged, this, [this](int) {
        // FPageActive remembers the page shown before the change, since the signal only tells the
        // new one. Leaving the "TSImpedances" page calls QuitteComplement, but not while the
        // dialog is being opened or redrawn. BtnOKClick makes the same call itself, because
        // closing the dialog changes no page.
        QWidget* quittee = FPageActive;
        FPageActive = FPCGen->currentWidget();
        if (FInitialized && quittee && quittee->objectName() == QLatin1String("TSImpedances"))
            FModel.QuitteComplement();
    });
    // A right click on a page offers the calculation and the other pages.
    FPCGen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FPCGen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1()->popup(FPCGen->mapToGlobal(at)); });
    // The starting size, set before the placement is restored so that a stored one has the last
    // word.
    resize(879, 568);
    // The dialog opens where it was left, the navigator pinned or not as it was.
    FFormPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SourceForm\\"), false);
    // Restoring the stored values sets the pin button, and the test that follows reads that button
    // to decide whether the list starts collapsed. The order of these steps matters.
    FFormPlacement->Restore();
    FFormStorage->RestoreValues();
    if (!FBtnTabsSupply->isChecked())
        OuvreNavigateur(false, false);
}

// Builds the page navigator in its three states: pinned, with the list taking its own room;
// collapsed to a narrow strip; and floating, where the list opens over the pages. OuvreNavigateur
// switches between the first two and changes the dialog's width. FlotteNavigateur and
// ReduitNavigateur handle the third and leave that width alone.
void TGenForm::BuildNavigateur(QWidget* body)
{
    FPnlTabsSupply = new QWidget(body);
    FPnlTabsSupply->setObjectName(QStringLiteral("PnlTabsSupply"));
    auto* nav = new QHBoxLayout(FPnlTabsSupply);
    nav->setContentsMargins(kMargeNavigateur, 0, kMargeNavigateur, 0);
    nav->setSpacing(0);
    // The strip shown while the list is collapsed: a click opens it.
    FTabsPageControl = new QToolButton(FPnlTabsSupply);
    FTabsPageControl->setObjectName(QStringLiteral("TabsPageControl"));
    FTabsPageControl->setText(QStringLiteral("»"));
    FTabsPageControl->setToolTip(QStringLiteral("Pages"));
    FTabsPageControl->setFixedWidth(kBandeNavigateur);
    FTabsPageControl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    FTabsPageControl->hide();
    nav->addWidget(FTabsPageControl);
    FJvPanel1 = new QWidget(FPnlTabsSupply);
    FJvPanel1->setObjectName(QStringLiteral("JvPanel1"));
    auto* liste = new QVBoxLayout(FJvPanel1);
    liste->setContentsMargins(0, 0, 0, 0);
    FBtnTabsSupply = new QToolButton(FJvPanel1);
    FBtnTabsSupply->setObjectName(QStringLiteral("BtnTabsSupply"));
    FBtnTabsSupply->setCheckable(true);
    FBtnTabsSupply->setChecked(true);
    FBtnTabsSupply->setText(QStringLiteral("«"));
    FBtnTabsSupply->setToolTip(QStringLiteral("Épingler le panneau de navigation"));
    liste->addWidget(FBtnTabsSupply, 0, Qt::AlignRight);
    FItemsPanel = new TKprItemsPanel(FJvPanel1);
    FItemsPanel->setObjectName(QStringLiteral("ItemsPanel"));
    liste->addWidget(FItemsPanel, 1);
    nav->addWidget(FJvPanel1, 1);
    // The stored width is not known yet, so the widths are first worked out with 0. They are
    // worked out again when the settings are read back.
    FLargeurs = genform::TLargeursNavigateur::Depuis(kLargeurNavigateur, kBandeNavigateur, kMargeNavigateur, 0);
    FPnlTabsSupply->setFixedWidth(FLargeurs.normale);
    // The floating state is undone first, because OuvreNavigateur works on the navigator in its
    // place in the layout. If the list was floating when the button is pressed down, it is docked
    // and collapsed, then opened again beside the pages. If it was pinned, the first call does
    // nothing and the second collapses it.
    connect(FBtnTabsSupply, &QToolButton::clicked, this, [this](bool down) {
        // Pinned while floating: the list takes its place beside the pages.
        ReduitNavigateur();
        OuvreNavigateur(down, false);
    });
    // A click on the strip pins the list. Setting the button from code emits toggled but not
    // clicked, so the button's own handler does not run and the list is opened just once, by the
    // call below.
    connect(FTabsPageControl, &QToolButton::clicked, this, [this] {
        ReduitNavigateur();
        FBtnTabsSupply->setChecked(true);
        OuvreNavigateur(true, false);
    });
    FPlaceNavigateur = new QWidget(body);
    FPlaceNavigateur->setObjectName(QStringLiteral("PlaceNavigateur"));
    FPlaceNavigateur->hide();
    FTimerCollapse = new QTimer(this);
    FTimerCollapse->setObjectName(QStringLiteral("TimerCollapseNavigationPane"));
    FTimerCollapse->setInterval(100);
    // Polled every 100 ms while the list floats. The left margin is cut from the rectangle, so a
    // mouse resting there counts as outside.
    connect(FTimerCollapse, &QTimer::timeout, this, [this] {
        // The list collapses once the mouse is off it.
        const QRect dedans = FPnlTabsSupply->rect().adjusted(kMargeNavigateur, 0, 0, 0);
        if (!dedans.contains(FPnlTabsSupply->mapFromGlobal(QCursor::pos())))
            ReduitNavigateur();
    });

    // The pinned width and the pin kept between dialogs.
    FFormStorage = std::make_unique<platform::TSettingsStore>(
        platform::HKEY::HKEY_CURRENT_USER, ProductRegKey + u'\\' + VersionKey + QStringLiteral("\\Options"));
    // The first function applies a stored width and the second supplies the width to save. What is
    // saved is the pinned width, not the width on screen, so closing the dialog with the list
    // collapsed does not lose it.
    FFormStorage->AddInteger(
        genform::kPnlTabsSupplyWidth, 0,
        [this](int& stored) {
            FLargeurs = genform::TLargeursNavigateur::Depuis(kLargeurNavigateur, kBandeNavigateur, kMargeNavigateur,
                                                             stored);
            FPnlTabsSupply->setFixedWidth(FLargeurs.normale);
        },
        [this] { return FLargeurs.normale; });
    FFormStorage->AddBool(
        genform::kPnlTabsSupplyDown, true, [this](bool& down) { FBtnTabsSupply->setChecked(down); },
        [this] { return FBtnTabsSupply->isChecked(); });
}

// Docks the list open or collapses it to the strip, and resizes the dialog by the same amount so
// that the pages keep their width. With a difference of 150, a dialog 879 wide becomes 1029 wide
// when the list opens.
void TGenForm::OuvreNavigateur(bool open, bool fromCurrentWidth)
{
    // The navigator's width is always fixed.
    const int actuelle = FPnlTabsSupply->maximumWidth();
    // The width is read from the maximum because setFixedWidth sets it at once, whereas width()
    // may lag until the layout has run, and does so in the constructor.
    const int ecart = FLargeurs.Ecart(open, fromCurrentWidth, actuelle);
    // Nothing to do when the width would not change and the list is already in the wanted state.
    // isHidden is used rather than isVisible, since a child of a dialog not yet on screen is never
    // visible, even when it has not been hidden.
    if (ecart == 0 && FJvPanel1->isHidden() != open)
        return;
    FJvPanel1->setVisible(open);
    FTabsPageControl->setVisible(!open);
    FPnlTabsSupply->setFixedWidth(FLargeurs.Largeur(open));
    // The dialog grows when the list opens and shrinks when it collapses.
    resize(width() + ecart, height());
}

// Opens the collapsed list over the pages while the mouse is on the strip; eventFilter calls it on
// an Enter event. It does nothing if the list already floats, is pinned, or is shown.
void TGenForm::FlotteNavigateur()
{
    if (FFlottant || FBtnTabsSupply->isChecked() || !FJvPanel1->isHidden())
        return;
    QWidget* body = FPnlTabsSupply->parentWidget();
    auto* layout = static_cast<QHBoxLayout*>(body->layout());
    // Taken before the navigator leaves the layout: the floating list is put back at this position
    // and height, with only its width enlarged.
    const QRect g = FPnlTabsSupply->geometry();
    // The pages keep their place; the list opens over them.
    FPlaceNavigateur->setFixedWidth(FLargeurs.petite);
    // The layout hands back the item it took out: it is ours to free.
    delete layout->replaceWidget(FPnlTabsSupply, FPlaceNavigateur);
    FPlaceNavigateur->show();
    FFlottant = true;
    FJvPanel1->show();
    FTabsPageControl->hide();
    // Outside the layout the navigator lies on top of the pages, and without a filled background
    // they would show through it.
    FPnlTabsSupply->setAutoFillBackground(true);
    FPnlTabsSupply->setFixedWidth(FLargeurs.grande);
    FPnlTabsSupply->setGeometry(g.x(), g.y(), FLargeurs.grande, g.height());
    FPnlTabsSupply->raise();
    // The focus is what makes leaving by keyboard work: eventFilter collapses the list when the
    // items panel loses the focus to something outside the navigator. The timer started next
    // covers leaving by mouse.
    FItemsPanel->setFocus();
    FTimerCollapse->start();
}

// Ends the floating state and puts the navigator back in its slot, collapsed. Called when the list
// does not float, it does nothing, so callers need not test first.
void TGenForm::ReduitNavigateur()
{
    if (!FFlottant)
        return;
    FTimerCollapse->stop();
    // Cleared before anything is hidden. Hiding the list can take the focus from the items panel,
    // and eventFilter would then call this method again; with the flag down that second call is
    // refused.
    FFlottant = false;
    auto* layout = static_cast<QHBoxLayout*>(FPnlTabsSupply->parentWidget()->layout());
    delete layout->replaceWidget(FPlaceNavigateur, FPnlTabsSupply);
    FPlaceNavigateur->hide();
    FJvPanel1->hide();
    FTabsPageControl->show();
    FPnlTabsSupply->setFixedWidth(FLargeurs.petite);
}

// Both accept and reject end here, so the dialog's placement, the navigator's width and its pin
// are saved whether the user confirmed or cancelled. The supply's own data plays no part in this.
void TGenForm::done(int r)
{
    if (FFormPlacement)
        FFormPlacement->Save();
    if (FFormStorage)
        FFormStorage->SaveValues();
    QDialog::done(r);
}

TGenForm::~TGenForm()
{
    // The board's pages go back to their form before it goes: their editors
    // are bound to the form's dataset.
    if (FTabForm && FPCTableau) {
        FPCTableau->setParent(FTabForm->PanelDistribution);
        FPCTableau = nullptr;
    }
    // The board form is a child of the dialog as well as being held by a unique_ptr. Deleting it
    // here takes it off the parent's list of children before the QDialog destructor deletes what
    // is left there.
    FTabForm.reset();
}

// The band at the top: symbol, supply name, fed board and calculation state. AfficheTitre and
// AfficheEtatCalcul fill it. It adds itself to the dialog's layout, so that layout must exist and
// the call must come before the body is added.
void TGenForm::BuildTitre()
{
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("PnlTitre"));
    auto* titre = new QHBoxLayout(band);
    FImage2 = new QLabel(band);
    FImage2->setObjectName(QStringLiteral("Image2"));
    // AfficheSymbole draws a picture of exactly this size, taking the size from the label itself.
    FImage2->setFixedSize(32, 32);
    FSrcName = new QLabel(QStringLiteral("Source"), band);
    FSrcName->setObjectName(QStringLiteral("SrcName"));
    QFont f = FSrcName->font();
    f.setBold(true);
    f.setPointSize(12);
    FSrcName->setFont(f);
    FSrcName->setStyleSheet(QStringLiteral("color: #1f3f9f"));
    FLabel1 = new QLabel(QStringLiteral("Style"), band);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FImage1 = new QLabel(band);
    FImage1->setObjectName(QStringLiteral("Image1"));
    titre->addWidget(FImage2);
    titre->addWidget(FSrcName);
    titre->addWidget(FLabel1);
    titre->addStretch();
    titre->addWidget(FImage1);
    static_cast<QVBoxLayout*>(layout())->addWidget(band);
}

// Builds the high-voltage page: substation, protection and cable. The variable f moves to the new
// panel with each call of Panneau, so the place of a row in the code decides both its panel and
// its rank. The panels sit in an inner widget, which lets them be shown or hidden as one while the
// page stays.
void TGenForm::BuildReseauHT(QWidget* tab)
{
    // The page's panels, shown for a transformer.
    auto* page = new QWidget(tab);
    page->setObjectName(QStringLiteral("PnlHT"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    tab->layout()->addWidget(page);
    QFormLayout* f = nullptr;
    Panneau(page, QStringLiteral("PnlCirHT"), QStringLiteral("Poste"), f);
    BuildPosteHT(f);
    FUnQ = Ligne(f, new QSpinBox, QStringLiteral("dxUnQ"), QStringLiteral("UnQ:"), QStringLiteral("lbUnQ"));
    FUnQ->setRange(0, 400000);
    FUnQ->setSuffix(QStringLiteral(" V"));
    FUnQ->setToolTip(QStringLiteral("Tension de service entre Phases du réseau HT"));
    auto* parallele = new QCheckBox(QStringLiteral("Sources HT en parallèle"));
    parallele->setObjectName(QStringLiteral("dxIsHTEnParallele"));
    f->addRow(QString(), parallele);
    // toggled also fires when Affiche sets the box from the record. The FInitialized test keeps
    // such a redraw from being taken for an edit, which would write to the model and redraw again.
    connect(parallele, &QCheckBox::toggled, this, [this](bool on) {
        if (!FInitialized)
            return;
        QString message;
        FModel.SetIsHTEnParallele(on, message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtInformation, btn(mbOK), 0, this);
        // Redrawn even when the model answered with a message, so that the box shows what the
        // record holds rather than what was clicked.
        Affiche();
    });
    auto* rxq = new QCheckBox(QStringLiteral("R X utilisateur"));
    rxq->setObjectName(QStringLiteral("dxRXQForce"));
    rxq->setToolTip(QStringLiteral("Saisie manuelle des RQ et XQ (Les S\"kQ seront ignorées)"));
    f->addRow(QString(), rxq);
    connect(rxq, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetRXQForce(on);
            Affiche();
        }
    });
    FPccMax = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxPMTMax"), QStringLiteral("S\u2033kQ max:"), QStringLiteral("LblPMTMax"));
    FPccMin = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxPMTMin"), QStringLiteral("S\u2033kQ min:"), QStringLiteral("LblPMTMin"));
    for (QDoubleSpinBox* b : {FPccMax, FPccMin}) {
        b->setRange(0, 100000);
        b->setDecimals(0);
        b->setSuffix(QStringLiteral(" MVA"));
    }
    FPccMax->setToolTip(QStringLiteral("(valeur standard : 500 MVA)"));
    FPccMin->setToolTip(QStringLiteral("(valeur standard : 125 MVA)"));
    {
        // The network's R and X referred to the LV side, typed in mΩ when they are the user's.
        int champ = 0;
        // The order of these names sets champ, the index given to SetImpedanceHT: 0 for RQMax, 1
        // for XQMax, 2 for RQMin and 3 for XQMin. Skipping the two letters "dx" gives the caption,
        // so "dxRQMax" is shown as "RQMax (mΩ):".
        for (const char* n : {"dxRQMax", "dxXQMax", "dxRQMin", "dxXQMin"}) {
            auto* e = Ligne(f, new QLineEdit, QLatin1String(n), QString::fromLatin1(n + 2) + QStringLiteral(" (mΩ):"));
            connect(e, &QLineEdit::editingFinished, this, [this, e, champ] {
                // editingFinished also comes when the focus merely passes through. The field shows
                // a rounded value, so taking it back unmodified would replace the record's value
                // by its rounding. setText clears the modified mark, which makes a redraw count as
                // no edit.
                if (!FInitialized || !e->isModified())
                    return;
                bool ok = false;
                const double v = TrimToDigit(e->text().trimmed()).replace(u',', u'.').toDouble(&ok);
                if (ok)
                    FModel.SetImpedanceHT(champ, v / 1000.0);
                Affiche();
            });
            ++champ;
        }
    }
    FIbTrHt = Ligne(f, new QLineEdit, QStringLiteral("dxIbTrHt"), QStringLiteral("Iʙ HT:"));
    Lecture(FIbTrHt);

    Panneau(page, QStringLiteral("PnlProtHT"), QStringLiteral("Protection"), f);
    FNatProtHT = Ligne(f, new QComboBox, QStringLiteral("dxNatProtHT"), QStringLiteral("Type:"));
    // The item codes are the ones the record keeps for the kind of protection. Affiche later only
    // looks the code up and does not refill this box.
    Remplit(FNatProtHT, {{0, QStringLiteral("Non définie")}, {1, QStringLiteral("Disjoncteur")}, {2, QStringLiteral("Fusible")}}, 0);
    BuildCourbeProtHT(f);
    Ligne(f, new QLineEdit, QStringLiteral("dxFabProtHT"), QStringLiteral("Fabricant:"));
    Ligne(f, new QLineEdit, QStringLiteral("dxModelProtHT"), QStringLiteral("Modèle:"));
    Ligne(f, new QLineEdit, QStringLiteral("dxDBRepProtHT"), QStringLiteral("Repère:"));
    auto* temps = Ligne(f, new QSpinBox, QStringLiteral("dxTempFoncHT"), QStringLiteral("Temps de fonctionnement:"));
    temps->setRange(0, 10000);
    temps->setSuffix(QStringLiteral(" ms"));
    temps->setToolTip(QStringLiteral("Temps de fonctionnement de la protection HT (200 ms par défaut)"));
    FFicFusHT = Ligne(f, new QComboBox, QStringLiteral("dxFicFusHT"), QStringLiteral("Fichier fusibles:"));
    FCalibreFusHT = Ligne(f, new QComboBox, QStringLiteral("dxDBCalibreFusHT"), QStringLiteral("Calibre:"));
    FCalibreFusHT->setEditable(true);
    BuildSeuilsProtHT(f);

    Panneau(page, QStringLiteral("PnlCabHT"), QStringLiteral("Câble"), f);
    FLongueurCableHT = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxLongueurCableHT"), QStringLiteral("Longueur:"));
    FLongueurCableHT->setRange(0, 100000);
    FLongueurCableHT->setDecimals(0);
    FLongueurCableHT->setSuffix(QStringLiteral(" m"));
    Ligne(f, new QLineEdit, QStringLiteral("dxDBRepCabHT"), QStringLiteral("Repère:"));
    Ligne(f, new QLineEdit, QStringLiteral("dxDBTypeCabHT"), QStringLiteral("Famille:"));
    BuildDetailsCableHT(f);
    ConnecteTextesHT();
    // The HV cable checked by the HV box program, where it is installed.
    auto* box = new QPushButton(QStringLiteral("FerlanBox HT"));
    box->setObjectName(QStringLiteral("A_UtilitaireBoxHT"));
    box->hide();
    f->addRow(QString(), box);
    connect(box, &QPushButton::clicked, this, [this] { A_UtilitaireBoxHTClick(); });
    static_cast<QVBoxLayout*>(page->layout())->addStretch();

    // editingFinished is used rather than valueChanged, so that a half-typed number does not reach
    // the model: typing 20000 would otherwise pass through 2, 20, 200 and 2000, with a redraw at
    // each step.
    connect(FUnQ, &QSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetUnQ(FUnQ->value());
            Affiche();
        }
    });
    connect(FPccMax, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetPccHTMax(FPccMax->value());
            Affiche();
        }
    });
    connect(FPccMin, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetPccHTMin(FPccMin->value());
            Affiche();
        }
    });
    // activated fires for a choice made by the user and not for an index set by code, which suits
    // a box that Affiche fills again and again.
    connect(FNatProtHT, &QComboBox::activated, this, [this](int) {
        if (FInitialized) {
            FModel.SetNatProtHT(FNatProtHT->currentData().toInt());
            Affiche();
        }
    });
    connect(FFicFusHT, &QComboBox::activated, this, [this](int) {
        if (FInitialized) {
            FModel.SetFicFusHT(FFicFusHT->currentText());
            Affiche();
        }
    });
    connect(FCalibreFusHT->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!FInitialized)
            return;
        QString t = FCalibreFusHT->currentText().trimmed();
        t.replace(u',', u'.');
        bool ok = false;
        const float v = t.toFloat(&ok);
        // An unreadable rating leaves the record as it was, and the redraw puts the stored rating
        // back in the box.
        if (ok)
            FModel.SetCalibreFusHT(v);
        Affiche();
    });
    connect(FLongueurCableHT, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetLongueurCableHT(float(FLongueurCableHT->value()));
            Affiche();
        }
    });
}

// Builds the main page: the supply itself, its currents, the low-voltage network, the link and its
// conductors. The panels are stacked in a scroll area because they can be taller than the dialog.
// The shared handlers are connected at the end, once the editors they use have been created.
void TGenForm::BuildSource(QWidget* page)
{
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("PnlSrc"));
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(inner);
    page->layout()->addWidget(scroll);

    QFormLayout* f = nullptr;
    Panneau(inner, QStringLiteral("PnlSource"), QStringLiteral("Source"), f);
    {
        // The safety or replacement supply the standard asks to be named.
        auto* vital = new QLabel;
        vital->setObjectName(QStringLiteral("LblSrceVital"));
        vital->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        vital->setStyleSheet(QStringLiteral("color: palette(highlight)"));
        f->addRow(vital);
    }
    FRepere = Ligne(f, new QLineEdit, QStringLiteral("dxRepere"), QStringLiteral("Repère:"));
    FRepere->setMaxLength(25);
    FRepere->setToolTip(QStringLiteral("Repère du circuit (25 caractères)"));
    FNature = Ligne(f, new QComboBox, QStringLiteral("dxNatSource"), QStringLiteral("Nature:"));
    FNature->setToolTip(QStringLiteral("Nature de la source"));
    FRaccordNS = Ligne(f, new QComboBox, QStringLiteral("dxRaccordNS"), QStringLiteral("Tableau raccordé:"));
    FRaccordNS->setToolTip(QStringLiteral("Sélectionner le tableau NORMAL à raccorder au SECOURS"));
    FCaract = Ligne(f, new QComboBox, QStringLiteral("dxCaractSource"), QStringLiteral("Caract. d'après:"),
                    QStringLiteral("LblCaractSource"));
    {
        // The equipment's catalogue file, by its manufacturer.
        QToolButton* bouton = nullptr;
        FFicSource = LigneFichier(f, QStringLiteral("MRUFicSource"), QStringLiteral("Fichier:"),
                                  QStringLiteral("LblFichierSource"), bouton);
        connect(bouton, &QToolButton::clicked, this, [this] { ChoixFichierSourceClick(); });
        // A file can be picked from the list or typed. Both ways lead to FichierSourceSaisi, and
        // picking then leaving the field reaches it twice with the same text.
        connect(FFicSource, &QComboBox::activated, this,
                [this](int i) { FichierSourceSaisi(FFicSource->itemText(i)); });
        connect(FFicSource->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { FichierSourceSaisi(FFicSource->currentText()); });
    }
    auto* techno = Ligne(f, new QComboBox, QStringLiteral("dxTechnoTransfo"), QStringLiteral("Isolant:"),
                         QStringLiteral("lbTechno"));
    Remplit(techno, {{1, QStringLiteral("Immergé")}, {2, QStringLiteral("Sec")}}, 1);
    auto* catalogue = Ligne(f, new QComboBox, QStringLiteral("dxCatalogueTransfo"), QStringLiteral("Catalogue:"),
                            QStringLiteral("LbCatalogueTransfo"));
    // Shared by the two handlers below, which copy it. An empty text means the model had nothing
    // to object to, and no box is shown.
    const auto message = [this](const QString& m) {
        if (!m.isEmpty())
            MessageDlgEx(m, mtError, btn(mbOK), 0, this);
    };
    connect(techno, &QComboBox::activated, this, [this, techno, message](int) {
        if (!FInitialized)
            return;
        QString m;
        FModel.SetTechnoTransfo(techno->currentData().toInt(), m);
        message(m);
        Affiche();
    });
    connect(catalogue, &QComboBox::activated, this, [this, catalogue, message](int) {
        if (!FInitialized)
            return;
        QString m;
        FModel.SetCatalogueTransfo(catalogue->currentText(), m);
        message(m);
        Affiche();
    });
    FPuissance = Ligne(f, new QComboBox, QStringLiteral("dxPSource"), QStringLiteral("Puissance:"), QStringLiteral("LblPSource"));
    FPuissance->setEditable(true);
    BuildTransformateur(f);
    BuildMagnetisation(f);
    BuildCouplage(f);
    auto* nb = Ligne(f, new QSpinBox, QStringLiteral("dxNbSourceInstallees"), QStringLiteral("Nb sources:"),
                     QStringLiteral("LblNbSourceInstallees"));
    // The smallest and largest number of running sources share one row. Ligne names the container,
    // so a layout rule on "PnlNbSources" hides both boxes and their label together, while Affiche
    // still reaches each box by its own name.
    auto* actives = new QWidget;
    auto* al = new QHBoxLayout(actives);
    al->setContentsMargins(0, 0, 0, 0);
    auto* nbMin = new QSpinBox;
    nbMin->setObjectName(QStringLiteral("dxNBSourceMin"));
    auto* nbMax = new QSpinBox;
    nbMax->setObjectName(QStringLiteral("dxNBSourceMax"));
    al->addWidget(nbMin);
    al->addWidget(new QLabel(QStringLiteral("à")));
    al->addWidget(nbMax);
    Ligne(f, actives, QStringLiteral("PnlNbSources"), QStringLiteral("Sources actives:"), QStringLiteral("LblNbSources"));
    for (QSpinBox* b : {nb, nbMin, nbMax})
        b->setRange(1, 6);
    connect(nb, &QSpinBox::editingFinished, this, [this, nb] {
        if (FInitialized) {
            FModel.SetNbSources(nb->value());
            Affiche();
        }
    });
    connect(nbMin, &QSpinBox::editingFinished, this, [this, nbMin] {
        if (!FInitialized)
            return;
        QString message;
        FModel.SetNbSourceMin(nbMin->value(), message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
        Affiche();
    });
    connect(nbMax, &QSpinBox::editingFinished, this, [this, nbMax] {
        if (FInitialized) {
            FModel.SetNbSourceMax(nbMax->value());
            Affiche();
        }
    });

    Panneau(inner, QStringLiteral("PnlIntensite"), QStringLiteral("Intensités"), f);
    {
        auto* avis = new QLabel(QStringLiteral("Hors avis technique"));
        avis->setObjectName(QStringLiteral("LblHorsAvisTech1"));
        avis->setStyleSheet(QStringLiteral("color: #c00000"));
        f->addRow(avis);
        // The place in this table is the index of the current in the model, from 0 to kNbCourants
        // - 1. The table in Affiche lists the same names in the same order; a change in one has to
        // be made in the other, and in the captions.
        static const char* const noms[] = {"dxINTRANSFO", "dxICCMaxG", "dxICCMaxMonoG", "dxIk2MinG",
                                           "dxICCMonoG",  "dxIDG",     "dxIfMaxG"};
        static const char* const libelles[] = {"Intensité disponible:", "Ik3 Max au tableau:", "Ik1 Max au tableau:",
                                               "Ik2 Min au tableau:",   "Ik1 Min au tableau:", "Ief au tableau:",
                                               "Ief Max au tableau:"};
        for (int i = 0; i < TGenFormModel::kNbCourants; ++i) {
            auto* b = Ligne(f, new QDoubleSpinBox, QLatin1String(noms[i]), QString::fromUtf8(libelles[i]),
                            i == 1 ? QStringLiteral("lbICCMaxG") : QString());
            b->setRange(0, i == 0 ? 100000 : 1000);
            b->setDecimals(i == 0 ? 0 : 2);
            b->setSuffix(i == 0 ? QStringLiteral(" A") : QStringLiteral(" kA"));
            connect(b, &QDoubleSpinBox::editingFinished, this, [this, b, i] {
                if (FInitialized) {
                    // The first current is shown in amperes and the others in kiloamperes, while
                    // the model takes amperes throughout: 12.5 typed for index 1 is handed over as
                    // 12500, and 800 typed for index 0 stays 800.
                    FModel.SetCourant(i, float(i == 0 ? b->value() : b->value() * 1000.0));
                    Affiche();
                }
            });
        }
        BuildCourantsCrete(f);
        auto* init = new QPushButton(QStringLiteral("Init. Ik..."));
        init->setObjectName(QStringLiteral("btInitIk"));
        f->addRow(QString(), init);
        connect(init, &QPushButton::clicked, this, [this] {
            if (!FInitialized)
                return;
            QString message;
            // The model asks its question through the function passed in, which keeps message
            // boxes out of it; any answer but Yes counts as a refusal. The result tells whether a
            // calculation followed, and only then is its failure text looked at, after the redraw.
            const bool calcul = FModel.InitIkParDefaut(
                [this](const QString& q) {
                    return MessageDlgEx(q, mtConfirmation, btn(mbYes) | btn(mbCancel), 0, this) == mrYes;
                },
                message);
            if (!message.isEmpty())
                MessageDlgEx(message, mtError, btn(mbOK), 0, this);
            Affiche();
            // The supply calculated with its default currents, or why not.
            if (calcul && !FModel.EchecCalcul().isEmpty())
                MessageDlgEx(FModel.EchecCalcul(), mtError, btn(mbOK), 0, this);
        });
    }
    Panneau(inner, QStringLiteral("PnlReseau"), QStringLiteral("Réseau BT"), f);
    // The calculation standard, chosen in the normal supply's dialog.
    FNorme = Ligne(f, new QComboBox, QStringLiteral("dxNorme"), QStringLiteral("Norme:"), QStringLiteral("LblNorme"));
    FNormeNonTrouvee = new QLabel;
    FNormeNonTrouvee->setObjectName(QStringLiteral("LblNormeNonTrouvee"));
    FNormeNonTrouvee->setStyleSheet(QStringLiteral("color: #c00000"));
    FNormeNonTrouvee->hide();
    f->addRow(QString(), FNormeNonTrouvee);
    connect(FNorme, &QComboBox::activated, this, [this](int) { NormeChoisie(FNorme->currentData().toString()); });
    {
        auto* choix = new QToolButton;
        choix->setObjectName(QStringLiteral("dxMRUNorme"));
        choix->setText(QStringLiteral("..."));
        choix->setToolTip(QStringLiteral("Choisir la norme"));
        connect(choix, &QToolButton::clicked, this, [this] { ChoixNormeClick(); });
        // Its menu: the recent standards among those offered.
        FMenuNormes = new QMenu(choix);
        FMenuNormes->setObjectName(QStringLiteral("MenuNormesRecentes"));
        connect(FMenuNormes, &QMenu::aboutToShow, this, [this] {
            // The menu is rebuilt each time it opens, since the recent standards may have changed
            // since. In a menu text "&" marks a shortcut letter, so "A & B" must be written "A &&
            // B" to show properly; the untouched label is kept as the action's data for the
            // lookup.
            FMenuNormes->clear();
            for (const QString& libelle : FModel.NormesRecentes())
                FMenuNormes->addAction(QString(libelle).replace(u'&', QStringLiteral("&&")))->setData(libelle);
        });
        connect(FMenuNormes, &QMenu::triggered, this, [this](QAction* a) {
            const QString libelle = a->data().toString();
            const QString nom = FModel.NormeDuLibelle(libelle);
            if (!FInitialized)
                return;
            // A recent standard that the standards file no longer holds.
            if (nom.isEmpty()) {
                if (!libelle.trimmed().isEmpty())
                    ShowMessageEx(QStringLiteral("%1 non trouvée").arg(libelle), this);
                return;
            }
            NormeChoisie(nom);
        });
        choix->setMenu(FMenuNormes);
        // The button has two parts: the main one runs ChoixNormeClick and the arrow opens the menu
        // of recent standards.
        choix->setPopupMode(QToolButton::MenuButtonPopup);
        f->addRow(QString(), choix);
    }
    BuildNormeReseau(f);
    FSchema = Ligne(f, new QComboBox, QStringLiteral("dxSchema"), QStringLiteral("S.L.T.:"));
    FContenu = Ligne(f, new QComboBox, QStringLiteral("dxNatureAlim"), QStringLiteral("Conducteurs:"));
    FUTransfo = Ligne(f, new QComboBox, QStringLiteral("dxUTransfo"), QStringLiteral("Tension BT:"));
    FUTransfo->setEditable(true);
    BuildFrequence(f);
    FCosPhi = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxCosPhi"), QStringLiteral("Cos φ:"));
    FCosPhi->setRange(0.1, 1.0);
    FCosPhi->setSingleStep(0.01);
    auto* harmo = new QComboBox;
    harmo->setObjectName(QStringLiteral("dxHarmonic"));
    {
        // The class, and the rate the standard asks for some classes.
        QHBoxLayout* h = nullptr;
        // The class box and the rate share one row, and the row carries the name and the label.
        // The class box therefore has no label of its own in FLabels and disappears with its row.
        QWidget* row = genform::NouvelleRangee(QStringLiteral("PnlHarmonic"), h);
        h->addWidget(harmo, 1);
        h->addWidget(BuildTauxHarmo());
        Ligne(f, row, QStringLiteral("PnlHarmonic"), QStringLiteral("Harmoniques:"), QStringLiteral("lbHarmonic"));
    }
    // A first filling with the five classes. Affiche narrows the list to those that the record's
    // standard offers.
    Remplit(harmo,
            {{1, QStringLiteral("TH ≤ 15 %")}, {2, QStringLiteral("15 % < TH ≤ 33 %")}, {3, QStringLiteral("TH > 33 %")},
             {4, QStringLiteral("33 % < TH ≤ 45 %")}, {5, QStringLiteral("TH > 45 %")}},
            1);
    connect(harmo, &QComboBox::activated, this, [this, harmo](int) {
        if (FInitialized) {
            FModel.SetTypeHarmoniq(harmo->currentData().toInt());
            Affiche();
        }
    });

    BuildReseauDC(inner);
    Panneau(inner, QStringLiteral("PnlLiaison"), QStringLiteral("Liaison"), f);
    BuildLiaison(f);

    Panneau(inner, QStringLiteral("PnlCables"), QStringLiteral("Conducteurs"), f);
    BuildConducteurs(f);
    {
        // The symmetry factor: applied or not, its value beside.
        QHBoxLayout* h = nullptr;
        QWidget* fs = genform::NouvelleRangee(QStringLiteral("PnlFs"), h);
        FCoefDes = new QCheckBox(QStringLiteral("Appliquer Fs"));
        FCoefDes->setObjectName(QStringLiteral("dxCoefDes"));
        auto* valeur = genform::TexteLu(QStringLiteral("dxDBValFS"));
        valeur->setMaxLength(3);
        valeur->setFixedWidth(valeur->fontMetrics().horizontalAdvance(QStringLiteral("0,00")) + 12);
        h->addWidget(FCoefDes);
        h->addWidget(new QLabel(QStringLiteral("Fs = ")));
        h->addWidget(valeur);
        h->addStretch();
        Ligne(f, fs, QStringLiteral("PnlFs"), QStringLiteral("Fs:"), QStringLiteral("lbFs"));
    }
    FIbForce = new QCheckBox(QStringLiteral("Appliquer facteur de surdimensionnement de 0.8 si Nph ou Nne > 1"));
    f->addRow(QString(), FIbForce);
    FIbForce->setObjectName(QStringLiteral("IbForce1"));
    FKCompl = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxKCompl"), QStringLiteral("Complémentaire:"));
    FKCompl->setRange(0.01, 10);
    FKCompl->setSingleStep(0.01);
    BuildCoefficients(inner, f);
    static_cast<QVBoxLayout*>(innerLayout)->addStretch();

    connect(FRepere, &QLineEdit::editingFinished, this, [this] { RepereEdite(); });
    FRaccordNS->setEditable(true);
    FRaccordNS->setInsertPolicy(QComboBox::NoInsert);
    // Attaches the supply to the board named in the box. It serves both the pick and the end of
    // typing, so a pick is often followed by a second call when the focus leaves; the comparison
    // with the board fed now, ignoring case, stops that one before any question is asked.
    const auto raccorde = [this] {
        // Only a board other than the one fed now is a change.
        if (!FInitialized || genform::NomTableauRaccord(FRaccordNS->currentText()).compare(
                                 FModel.Source().FTabAval.TabData.RepTab.text(), Qt::CaseInsensitive) == 0)
            return;
        QString message;
        const bool change = FModel.RaccordeTableau(
            FRaccordNS->currentText(),
            [this](const QString& question) {
                return MessageDlgEx(question, mtConfirmation, btn(mbYes) | btn(mbNo), 0, this) == mrYes;
            },
            message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
        (void)change;
        Affiche();
    };
    connect(FRaccordNS, &QComboBox::activated, this, raccorde);
    connect(FRaccordNS->lineEdit(), &QLineEdit::editingFinished, this, raccorde);
    // Connects a choice box to a model setter that takes the item's code and reports nothing. The
    // setter is a pointer to member, copied into the handler. A setter that returns a message
    // needs a handler of its own, as FSchema has.
    const auto liste = [this](QComboBox* box, auto setter) {
        connect(box, &QComboBox::activated, this, [this, box, setter](int) {
            if (!FInitialized)
                return;
            (FModel.*setter)(box->currentData().toInt());
            Affiche();
        });
    };
    liste(FNature, &TGenFormModel::SetNature);
    connect(FSchema, &QComboBox::activated, this, [this](int) {
        if (!FInitialized)
            return;
        QString message;
        FModel.SetSchema(FSchema->currentData().toInt(), message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
        Affiche();
    });
    liste(FContenu, &TGenFormModel::SetContenu);
    liste(FLiaison, &TGenFormModel::SetLiaison);
    liste(FCabMode, &TGenFormModel::SetCabMode);
    // Takes the power picked or typed. Text that is not a whole number counts as 0, the unknown
    // power, which Affiche shows as an empty box.
    const auto puissance = [this] {
        if (!FInitialized)
            return;
        bool ok = false;
        const int p = FPuissance->currentText().trimmed().toInt(&ok);
        // Picking an item and then leaving the box calls this twice; the second time the value
        // equals the record's and nothing happens. Without this test the model would be set again,
        // and any message shown again, each time the focus passed through.
        if ((ok ? p : 0) == FModel.Record().PSource)
            return;
        QString message;
        FModel.SetPuissance(ok ? p : 0, message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtError, btn(mbOK), 0, this);
        Affiche();
    };
    connect(FPuissance->lineEdit(), &QLineEdit::editingFinished, this, puissance);
    connect(FPuissance, &QComboBox::activated, this, puissance);
    connect(FCaract, &QComboBox::activated, this, [this](int) {
        if (!FInitialized)
            return;
        QString message;
        FModel.SetCaractSource(FCaract->currentData().toInt(), message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtError, btn(mbOK), 0, this);
        Affiche();
    });
    connect(FUTransfo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FInitialized) {
            QString message;
            // The voltage before the edit is kept because SetTensionTexte overwrites it. The
            // Icu/Icm warning is shown only if the voltage really changed, so leaving the field
            // untouched does not repeat it.
            const int16_t avant = FModel.Record().UTransfo;
            FModel.SetTensionTexte(FUTransfo->currentText(), message);
            QStringList liste;
            for (int i = 0; i < FUTransfo->count(); ++i)
                liste << FUTransfo->itemText(i);
            if (const QString icu = genform::AvertissementIcuIcm(FModel.Record().UTransfo, liste);
                FModel.Record().UTransfo != avant && !icu.isEmpty())
                MessageDlgEx(icu, mtWarning, btn(mbOK), 0, this);
            if (!message.isEmpty())
                MessageDlgEx(message, mtError, btn(mbOK), 0, this);
            Affiche();
        }
    });
    connect(FLongueur, &QSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetLongueur(FLongueur->value());
            Affiche();
        }
    });
    // Shared by the pick and the end of typing. The text is compared with the record first, so the
    // second of the two signals, or a mere visit to the field, does not set the installation
    // method again.
    const auto pose = [this] {
        if (!FInitialized || FPose->currentText().trimmed() == FModel.Record().PoseG.text())
            return;
        FModel.SetPose(FPose->currentText());
        Affiche();
    };
    connect(FPose->lineEdit(), &QLineEdit::editingFinished, this, pose);
    connect(FPose, &QComboBox::activated, this, pose);
    // Works as the installation method above, but the model may refuse the type; the redraw then
    // puts the record's own type back in the box.
    const auto type = [this] {
        if (!FInitialized || FType->currentText().trimmed() == FModel.Record().TypKanTr.text())
            return;
        QString message;
        FModel.SetTypeLiaison(FType->currentText(), message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtError, btn(mbOK), 0, this);
        Affiche();
    };
    connect(FType->lineEdit(), &QLineEdit::editingFinished, this, type);
    connect(FType, &QComboBox::activated, this, type);
    connect(FCoefDes, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetCoefDes(on);
            Affiche();
        }
    });
    connect(FIbForce, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetIbForce(on);
            Affiche();
        }
    });
    connect(FKCompl, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized)
            FModel.SetKCompl(FKCompl->value());
    });
    connect(FCosPhi, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized)
            FModel.SetCosPhi(FCosPhi->value());
    });
}

// Adds the panel of correction factors. The layout variable is taken by reference and left on this
// new panel, so rows the caller adds afterwards would land here.
void TGenForm::BuildCoefficients(QWidget* page, QFormLayout*& f)
{
    Panneau(page, QStringLiteral("PnlCoefs"), QStringLiteral("Coefficients"), f);
    // A factor's editor, its "..." button and its forcing box on one row.
    const auto rangee = [this, f](QLineEdit* edit, const QString& name, const QString& caption, const QString& label,
                                  QToolButton*& button, QCheckBox*& force) {
        // The names of the row's parts derive from the editor's: "dxKTG" gives the button
        // "dxKTGButton", the box "dxKTGforce" and the row "PnlKTG". Other code that looks them up
        // depends on this pattern.
        edit->setObjectName(name);
        button = new QToolButton;
        button->setObjectName(name + QStringLiteral("Button"));
        button->setText(QStringLiteral("..."));
        force = new QCheckBox(QStringLiteral("Forcé"));
        force->setObjectName(name + QStringLiteral("force"));
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("Pnl") + name.mid(2));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(edit, 1);
        h->addWidget(button);
        h->addWidget(force);
        auto* l = new QLabel(caption);
        l->setObjectName(label);
        f->addRow(l, row);
        // The row is not made by Ligne, so the label has to be recorded here by hand; otherwise it
        // would stay visible after its editor was hidden.
        FLabels.insert(edit, l);
    };
    QToolButton* btnKTG = nullptr;
    QToolButton* btnKNG = nullptr;
    rangee(FKTG = new QLineEdit, QStringLiteral("dxKTG"), QStringLiteral("Température:"), QStringLiteral("LblKTG"),
           btnKTG, FKTGForce);
    rangee(FKNG = new QLineEdit, QStringLiteral("dxKNG"), QStringLiteral("Proximité:"), QStringLiteral("lbProxi"),
           btnKNG, FKNGForce);
    FIsNeCharge = new QCheckBox(QStringLiteral("Neutre chargé"));
    FIsNeCharge->setObjectName(QStringLiteral("dxIsNeCharge"));
    f->addRow(QString(), FIsNeCharge);
    FKNeuCharge = Ligne(f, new QLineEdit, QStringLiteral("dxKNeuCharge"), QStringLiteral("Kn:"), QStringLiteral("LblKNeuCharge"));
    Lecture(FKNeuCharge);
    FDuOrigine = Ligne(f, new QDoubleSpinBox, QStringLiteral("dxDuOrigine"), QStringLiteral("ΔU origine:"),
                       QStringLiteral("LblDuOrigine"));
    FDuOrigine->setRange(-50, 50);
    FDuOrigine->setDecimals(2);
    FDuOrigine->setSuffix(QStringLiteral(" %"));

    // The temperature factor: typed, or from the ambient temperature.
    connect(FKTG, &QLineEdit::editingFinished, this, [this] {
        if (!FInitialized)
            return;
        bool ok = false;
        // This parses a bare number. At rest the field shows TexteKTG, which brings in the
        // temperature, so eventFilter swaps it for the factor alone when the field gets the focus.
        // "0,87" is read as 0.87; unreadable text leaves the record unchanged.
        const double k = FKTG->text().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok)
            FModel.SetKTG(k);
        Affiche();
    });
    connect(btnKTG, &QToolButton::clicked, this, [this] {
        if (!FInitialized || FModel.Verrouille())
            return;
        QString message;
        // The model asks for the temperature through the function given, and the function hands
        // the entry back through value. The button tests the lock itself, in addition to the event
        // filter that stops mouse presses on a locked supply.
        FModel.CalculeKTG(
            [](const QString& caption, const QString& prompt, double& value, double min, double max) {
                return InputReal(caption, prompt, value, min, max, 0);
            },
            message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtError, btn(mbOK), 0, this);
        Affiche();
    });
    connect(FKTGForce, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetKTGForce(on);
            Affiche();
        }
    });
    // The grouping factor: typed, or from the proximity dialog.
    connect(FKNG, &QLineEdit::editingFinished, this, [this] {
        if (!FInitialized)
            return;
        bool ok = false;
        const double k = FKNG->text().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok)
            FModel.SetKNG(k);
        Affiche();
    });
    connect(btnKNG, &QToolButton::clicked, this, [this] {
        if (!FInitialized || FModel.Verrouille())
            return;
        // A false result means there is nothing new to show, and the redraw is skipped.
        if (FModel.CalculeKNG())
            Affiche();
    });
    connect(FKNGForce, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetKNGForce(on);
            Affiche();
        }
    });
    connect(FIsNeCharge, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetIsNeCharge(on);
            Affiche();
        }
    });
    connect(FDuOrigine, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FInitialized) {
            FModel.SetDuOrigine(FDuOrigine->value());
            Affiche();
        }
    });
}

// The common end of the ways to choose a standard: the list, the menu of recent ones and the popup
// grid. The model collects its warnings while it changes the standard, and they are shown one by
// one before the redraw. An empty name is ignored.
void TGenForm::NormeChoisie(const QString& nom)
{
    if (!FInitialized || nom.isEmpty())
        return;
    QStringList avertissements;
    FModel.SetNorme(nom, avertissements);
    for (const QString& a : avertissements)
        MessageDlgEx(a, mtWarning, btn(mbOK), 0, this);
    Affiche();
    AppliqueMiseEnPage();
}

void TGenForm::ChoixNormeClick()
{
    // The standard can be chosen only in the dialog of the normal supply, and not while it is
    // locked. AfficheNorme disables the list on the same two conditions.
    if (!FInitialized || !FModel.IsNormal() || FModel.Verrouille())
        return;
    if (!FModel.ChoixNormeEnGrille() || !CreeChoixNormeSource) {
        FNorme->showPopup();
        return;
    }
    // The popup is built at its first use and kept as a child of the dialog. Choosing a standard
    // hides it before NormeChoisie runs, so that a warning box does not open behind or inside a
    // popup still on screen.
    if (!FPopupNormes) {
        FPopupNormes = new QFrame(this, Qt::Popup);
        FPopupNormes->setObjectName(QStringLiteral("cxPopupEdit1"));
        auto* l = new QVBoxLayout(FPopupNormes);
        l->setContentsMargins(1, 1, 1, 1);
        // At least 420 wide even if the list is narrower: a list 300 wide gives 420, one 500 wide
        // gives 500.
        FPopupNormes->resize(std::max(FNorme->width(), 420), 320);
        FChoixNorme = CreeChoixNormeSource(
            FPopupNormes, FModel.NormesLibelles(), FModel.NormesValeurs(), FModel.NormesFamilles(),
            FModel.Record().NameNorme.text(),
            [this](const QString& nom) {
                FPopupNormes->hide();
                NormeChoisie(nom);
            },
            [this] { FPopupNormes->hide(); });
        if (FChoixNorme)
            l->addWidget(FChoixNorme);
    }
    // Placed again at each opening, just under the list, since the dialog may have been moved in
    // between.
    FPopupNormes->move(FNorme->mapToGlobal(QPoint(0, FNorme->height())));
    FPopupNormes->show();
}

// Builds the page of complements: protective conductor, earthing, motor contribution, forced
// upstream impedances and results. Its editors are mostly local variables, so Affiche finds them
// again by object name.
void TGenForm::BuildComplement(QWidget* page)
{
    QFormLayout* f = nullptr;
    Panneau(page, QStringLiteral("PnlDivers"), QStringLiteral("Divers"), f);
    {
        // The substation's protective conductor: count x standard section, forced or not.
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("PnlPo"));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* npo = new QSpinBox;
        npo->setObjectName(QStringLiteral("dxNpo"));
        npo->setRange(0, 12);
        auto* section = new QComboBox;
        section->setObjectName(QStringLiteral("dxSPoNorme"));
        section->setEditable(true);
        section->setInsertPolicy(QComboBox::NoInsert);
        section->lineEdit()->setMaxLength(10);
        auto* force = new QCheckBox(QStringLiteral("Forcé"));
        force->setObjectName(QStringLiteral("dxSpoForce"));
        h->addWidget(npo);
        h->addWidget(new QLabel(QStringLiteral("x")));
        h->addWidget(section, 1);
        h->addWidget(genform::TexteLu(QStringLiteral("dxSpo")));
        h->addWidget(force);
        auto* l = new QLabel(QStringLiteral("Sᴘᴏ:"));
        l->setObjectName(QStringLiteral("lbPo"));
        f->addRow(l, row);
        FLabels.insert(npo, l);
        // The count and the section go to the model together, since either editor can trigger the
        // change. When both equal the record, nothing is set: with 1 x 95 in the record, leaving
        // either field untouched stops here.
        const auto conducteur = [this, npo, section] {
            if (!FInitialized)
                return;
            const TRecSource& r = FModel.Record();
            if (npo->value() == r.Npo && section->currentText().trimmed() == r.SPoNorme.text())
                return;
            FModel.SetConducteurPo(npo->value(), section->currentText());
            Affiche();
        };
        connect(npo, &QSpinBox::editingFinished, this, conducteur);
        connect(section->lineEdit(), &QLineEdit::editingFinished, this, conducteur);
        connect(section, &QComboBox::activated, this, conducteur);
        connect(force, &QCheckBox::toggled, this, [this](bool on) {
            if (FInitialized) {
                FModel.SetSpoForce(on);
                Affiche();
            }
        });
    }
    auto* metal = Ligne(f, new QComboBox, QStringLiteral("dxMetalSPo"), QStringLiteral("Métal ᴘᴏ:"),
                        QStringLiteral("lbMetalSPo"));
    connect(metal, &QComboBox::activated, this, [this, metal](int) {
        if (FInitialized) {
            FModel.SetMetalSPo(metal->currentData().toInt());
            Affiche();
        }
    });
    // The earth resistance of a TT supply, the impedance-earthed TN-S neutral.
    const auto ohms = [](QDoubleSpinBox* e) {
        e->setRange(0, 100000);
        e->setDecimals(3);
        e->setSuffix(QStringLiteral(" Ω"));
        return e;
    };
    auto* ra = ohms(Ligne(f, new QDoubleSpinBox, QStringLiteral("dxResTerre"), QStringLiteral("RA:"), QStringLiteral("LblResTerre")));
    connect(ra, &QDoubleSpinBox::editingFinished, this, [this, ra] {
        if (FInitialized) {
            FModel.SetResTerre(ra->value());
            Affiche();
        }
    });
    // The conventional touch-voltage limit.
    auto* ul = Ligne(f, new QComboBox, QStringLiteral("dxULMaxi"), QStringLiteral("Uʟ max:"));
    connect(ul, &QComboBox::activated, this, [this, ul](int) {
        if (FInitialized) {
            FModel.SetULMaxi(ul->currentData().toInt());
            Affiche();
        }
    });
    auto* tns = new QCheckBox(QStringLiteral("TNS Impédant"));
    tns->setObjectName(QStringLiteral("dxIsTnsImpedant"));
    f->addRow(QString(), tns);
    auto* rn = ohms(Ligne(f, new QDoubleSpinBox, QStringLiteral("dxRNTns"), QStringLiteral("Rn:"), QStringLiteral("LblRNTns")));
    auto* xn = ohms(Ligne(f, new QDoubleSpinBox, QStringLiteral("dxXNTns"), QStringLiteral("Xn:"), QStringLiteral("LblXNTns")));
    // The check box and the two values form one setting. Whichever of the three changes, all three
    // are sent, so the model does not see the box ticked with values left from before.
    const auto neutre = [this, tns, rn, xn] {
        if (FInitialized) {
            FModel.SetTnsImpedant(tns->isChecked(), rn->value(), xn->value());
            Affiche();
        }
    };
    connect(tns, &QCheckBox::toggled, this, neutre);
    connect(rn, &QDoubleSpinBox::editingFinished, this, neutre);
    connect(xn, &QDoubleSpinBox::editingFinished, this, neutre);
    auto* accole = new QCheckBox(QStringLiteral("PE jointif"));
    accole->setObjectName(QStringLiteral("dxIsPEAccole"));
    f->addRow(QString(), accole);
    connect(accole, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetIsPEAccole(on);
            Affiche();
        }
    });
    QLineEdit* contrib = nullptr;
    {
        // The motor contribution, and the project's running motors behind its button.
        QHBoxLayout* h = nullptr;
        QWidget* row = genform::NouvelleRangee(QStringLiteral("PnlContribMot"), h);
        contrib = new QLineEdit;
        contrib->setObjectName(QStringLiteral("dxDBContribMot"));
        auto* moteurs = new QToolButton;
        moteurs->setObjectName(QStringLiteral("dxDBContribMotButton"));
        moteurs->setText(QStringLiteral("..."));
        h->addWidget(contrib, 1);
        h->addWidget(moteurs);
        auto* l = new QLabel(QStringLiteral("Contribution moteurs:"));
        l->setObjectName(QStringLiteral("Lbl_dxDBContribMot"));
        f->addRow(l, row);
        FLabels.insert(contrib, l);
        connect(moteurs, &QToolButton::clicked, this, [this, moteurs] {
            // The text is asked for at each click, because the project's motors may have changed;
            // it also becomes the button's tooltip. An empty text opens no box.
            const QString texte = FModel.TexteContribMoteurs();
            moteurs->setToolTip(texte);
            if (!texte.isEmpty())
                MessageDlgEx(texte, mtInformation, btn(mbOK), 0, this);
        });
    }
    connect(contrib, &QLineEdit::editingFinished, this, [this, contrib] {
        if (!FInitialized)
            return;
        bool ok = false;
        // Affiche shows this field with its unit, as in "250 kVA", so the text has to be cut down
        // to its number before it is parsed.
        const double v = TrimToDigit(contrib->text().trimmed()).replace(u',', u'.').toDouble(&ok);
        QString message;
        if (ok)
            FModel.SetContribMot(v, message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
        Affiche();
    });
    Panneau(page, QStringLiteral("PnlImpedances"), QStringLiteral("Impédances amont tableau"), f);
    {
        auto* force = new QCheckBox(QStringLiteral("Impédances forcées"));
        force->setObjectName(QStringLiteral("dxImpedGforce"));
        f->addRow(QString(), force);
        connect(force, &QCheckBox::toggled, this, [this](bool on) {
            if (FInitialized) {
                FModel.SetImpedGforce(on);
                Affiche();
            }
        });
        // The rank in this table is the index of the impedance in the model, and Affiche repeats
        // the same list in the same order. Both loops run to kNbImpedances, so a new impedance
        // needs an entry in each table and a caption here.
        static const char* const noms[] = {"dxR0PhPhG", "dxR1PhPhG", "dxXPhPhG",  "dxXPhG",
                                           "dxR0PhNG",  "dxR1PhNG",  "dxXPhNG",   "dxXPhNGMin",
                                           "dxR0PhPeG", "dxR1PhPeG", "dxXPhPeG",  "dxXPhPeMinG"};
        static const char* const libelles[] = {"R0 Phase-Phase:", "R1 Phase-Phase:", "X Phase-Phase:", "X Phase:",
                                               "R0 Phase-Neutre:", "R1 Phase-Neutre:", "X Phase-Neutre:",
                                               "X min Phase-Neutre:", "R0 Phase-PE:", "R1 Phase-PE:", "X Phase-PE:",
                                               "X min Phase-PE:"};
        for (int i = 0; i < TGenFormModel::kNbImpedances; ++i) {
            auto* b = Ligne(f, new QDoubleSpinBox, QLatin1String(noms[i]), QString::fromUtf8(libelles[i]));
            b->setRange(0, 100000);
            b->setDecimals(3);
            b->setSuffix(QStringLiteral(" mΩ"));
            connect(b, &QDoubleSpinBox::editingFinished, this, [this, b, i] {
                if (FInitialized) {
                    // Shown in mΩ and kept in Ω: 12.5 on screen is stored as 0.0125. Affiche
                    // multiplies by 1000 on the way back.
                    FModel.SetImpedance(i, float(b->value() / 1000.0));
                    Affiche();
                }
            });
        }
    }
    auto* coller = new QPushButton(QStringLiteral("Coller"));
    coller->setObjectName(QStringLiteral("BtnCollerImpred"));
    f->addRow(QString(), coller);
    // The redraw follows only if something was pasted. Affiche also decides whether this button is
    // visible, from the exchange file's content and the lock.
    connect(coller, &QPushButton::clicked, this, [this] {
        if (FInitialized && FModel.ColleDonnees())
            Affiche();
    });
    Panneau(page, QStringLiteral("PnlOptDim"), QStringLiteral("Options pour le dimensionnement de la liaison"), f);
    // Called between the creation of the options panel and its filling, this only sets the order
    // on the page: the earth network comes below the options. It has its own layout variable, so f
    // still points at the options panel for the rows that follow.
    BuildReseauTerre(page);
    BuildCriteres(f);
    QLineEdit* ratio = nullptr;
    {
        // The share of the source's current the link is sized for, and that current.
        QHBoxLayout* h = nullptr;
        QWidget* row = genform::NouvelleRangee(QStringLiteral("PnlRatioIn"), h);
        ratio = new QLineEdit;
        ratio->setObjectName(QStringLiteral("dxDBRatioIn"));
        auto* rapport = new QLabel(QStringLiteral("de Iɴ source, Iʙ ="));
        rapport->setObjectName(QStringLiteral("lbRapRatioIn"));
        auto* courant = genform::TexteLu(QStringLiteral("dxDBInConso"));
        h->addWidget(ratio, 1);
        h->addWidget(rapport);
        h->addWidget(courant, 1);
        auto* l = new QLabel(QStringLiteral("Ratio:"));
        l->setObjectName(QStringLiteral("lbRatioIn"));
        f->addRow(l, row);
        FLabels.insert(ratio, l);
    }
    connect(ratio, &QLineEdit::editingFinished, this, [this, ratio] {
        if (!FInitialized)
            return;
        bool ok = false;
        const double v = TrimToDigit(ratio->text().trimmed()).replace(u',', u'.').toDouble(&ok);
        // Unlike the motor contribution, text that cannot be read is not ignored here: it sets the
        // ratio to 0.
        FModel.SetRatioIn(ok ? v : 0);
        Affiche();
    });
    Panneau(page, QStringLiteral("PnlResultats"), QStringLiteral("Résultats"), f);
    FResultats = new QListWidget;
    FResultats->setObjectName(QStringLiteral("Resultats"));
    f->addRow(FResultats);
}

// Builds the earth network panel: its kind, a measured impedance, or bare copper runs described by
// length, number, section and reactance. There are three runs, CP, CPP1 and CPP2, numbered 0, 1
// and 2 for the model.
void TGenForm::BuildReseauTerre(QWidget* page)
{
    QFormLayout* f = nullptr;
    Panneau(page, QStringLiteral("PnlReseauTerre"), QStringLiteral("Réseau de terre cuivre nu"), f);
    auto* type = Ligne(f, new QComboBox, QStringLiteral("cxDBTypeResTerre"), QStringLiteral("Réseau de terre:"));
    Remplit(type, {{0, QStringLiteral("Aucun")}, {1, QStringLiteral("Mesuré")}, {2, QStringLiteral("Cuivre nu")}}, 0);
    auto* mesure = new QWidget;
    mesure->setObjectName(QStringLiteral("PnlResTerreMesure"));
    auto* ml = new QHBoxLayout(mesure);
    ml->setContentsMargins(0, 0, 0, 0);
    auto* zte = new QDoubleSpinBox;
    zte->setObjectName(QStringLiteral("cxDBZteMesure"));
    zte->setRange(0, 1000);
    zte->setDecimals(3);
    zte->setSuffix(QStringLiteral(" Ω"));
    ml->addWidget(zte);
    f->addRow(QStringLiteral("Impédance mesurée:"), mesure);
    // One run: length (m), conductors in parallel, section (mm²), reactance per metre (mΩ/m).
    const auto element = [&](const QString& panel, const QString& prefixe, int index) {
        auto* w = new QWidget;
        w->setObjectName(panel + prefixe);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* lg = new QSpinBox;
        lg->setObjectName(genform::NomLongueurResTerre(prefixe));
        lg->setRange(0, 32767);
        lg->setSuffix(QStringLiteral(" m"));
        auto* nb = new QSpinBox;
        nb->setObjectName(QStringLiteral("cxDB") + prefixe + QStringLiteral("Nbre"));
        nb->setRange(0, 99);
        // The section among the cable catalogue's standard ones, or typed.
        auto* sec = new QComboBox;
        sec->setObjectName(QStringLiteral("cx") + prefixe + QStringLiteral("Section"));
        sec->setEditable(true);
        sec->setInsertPolicy(QComboBox::NoInsert);
        sec->setToolTip(QStringLiteral("Section (mm²)"));
        auto* x = new QDoubleSpinBox;
        x->setObjectName(QStringLiteral("cxDB") + prefixe + QStringLiteral("XTeParM"));
        x->setRange(0, 10);
        x->setDecimals(3);
        x->setSuffix(QStringLiteral(" mΩ/m"));
        for (QWidget* e : {static_cast<QWidget*>(lg), static_cast<QWidget*>(nb), static_cast<QWidget*>(sec),
                           static_cast<QWidget*>(x)})
            l->addWidget(e);
        f->addRow(prefixe + u':', w);
        // A change to any of the four values sends the whole run. This function outlives the
        // builder through its connections, so it holds copies of the pointers and of the index
        // rather than references.
        const auto edite = [this, lg, nb, sec, x, index] {
            if (!FInitialized)
                return;
            bool ok = false;
            const double section = sec->currentText().trimmed().replace(u',', u'.').toDouble(&ok);
            // An empty, unreadable or negative section is stored as 0, which Affiche shows as an
            // empty box. The reactance is typed in mΩ/m and stored in Ω/m: 0.08 becomes 0.00008.
            FModel.SetElementResTerre(index, lg->value(), nb->value(), float(ok && section > 0 ? section : 0),
                                      float(x->value() / 1000.0));
            Affiche();
        };
        connect(lg, &QSpinBox::editingFinished, this, edite);
        connect(nb, &QSpinBox::editingFinished, this, edite);
        connect(sec->lineEdit(), &QLineEdit::editingFinished, this, edite);
        connect(sec, &QComboBox::activated, this, edite);
        connect(x, &QDoubleSpinBox::editingFinished, this, edite);
    };
    element(QStringLiteral("PnlResTerreCuivre"), QStringLiteral("CP"), 0);
    auto* cpp = new QWidget;
    cpp->setObjectName(QStringLiteral("PnlResTerreCuivreCPP"));
    auto* cppLayout = new QFormLayout(cpp);
    cppLayout->setContentsMargins(0, 0, 0, 0);
    {
        // The layout variable is switched for two calls so that CPP1 and CPP2 go inside a
        // container of their own, which can be hidden as one. It must be set back before the
        // container itself is added to the panel.
        QFormLayout* keep = f;
        f = cppLayout;
        element(QStringLiteral("PnlResTerre"), QStringLiteral("CPP1"), 1);
        element(QStringLiteral("PnlResTerre"), QStringLiteral("CPP2"), 2);
        f = keep;
    }
    f->addRow(cpp);
    {
        // What the network gives: its resistance at 20 °C, its reactance and
        // the touch voltage at the main earth conductor's terminals.
        QHBoxLayout* h = nullptr;
        QWidget* valeurs = genform::NouvelleRangee(QStringLiteral("PnlResTerreValues"), h);
        for (const auto& [nom, legende] : {std::pair{"cxDBRte", "Rte:"}, std::pair{"cxDBXte", "Xte:"},
                                           std::pair{"cxDBUCte", "Uc:"}}) {
            h->addWidget(new QLabel(QString::fromUtf8(legende)));
            h->addWidget(genform::TexteLu(QLatin1String(nom)), 1);
        }
        f->addRow(QString(), valeurs);
    }
    connect(type, &QComboBox::activated, this, [this, type](int) {
        if (!FInitialized)
            return;
        // The model puts its question through this function and goes on only as the answer allows.
        // The redraw afterwards shows the kind actually kept, whether or not the user agreed.
        FModel.SetTypeResTerre(type->currentData().toInt(), [this](const QString& question) {
            return MessageDlgEx(question, mtWarning, btn(mbYes) | btn(mbNo), 0, this) == mrYes;
        });
        Affiche();
    });
    connect(zte, &QDoubleSpinBox::editingFinished, this, [this, zte] {
        if (FInitialized) {
            FModel.SetZteMesure(float(zte->value()));
            Affiche();
        }
    });
}

// Builds the page of the safety or replacement supply: its kind and its rated running time in
// minutes. Affiche disables the time when the kind is "Aucune".
void TGenForm::BuildVital(QWidget* page)
{
    QFormLayout* f = nullptr;
    Panneau(page, QStringLiteral("PnlAlimVital"), QStringLiteral("Alimentation de sécurité / de remplacement "), f);
    auto* type = Ligne(f, new QComboBox, QStringLiteral("cxVitalAlimSecours"), QStringLiteral("Type d'alimentation:"));
    Remplit(type, {{0, QStringLiteral("Aucune")}, {1, QStringLiteral("Remplacement")}, {2, QStringLiteral("Sécurité")}}, 0);
    auto* duree = Ligne(f, new QSpinBox, QStringLiteral("cxDureeFonctVital"),
                        QStringLiteral("Durée assignée de fonctionnement:"));
    duree->setRange(0, 255);
    duree->setSuffix(QStringLiteral(" mn"));
    connect(type, &QComboBox::activated, this, [this, type](int) {
        if (FInitialized) {
            FModel.SetVitalAlimSecours(type->currentData().toInt());
            Affiche();
        }
    });
    connect(duree, &QSpinBox::editingFinished, this, [this, duree] {
        if (FInitialized) {
            FModel.SetVitalDureeFonct(duree->value());
            Affiche();
        }
    });
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

// Builds the bottom band. Its name, "Panel5", is more than a label: EstEditeurFiltre exempts what
// lies under it, which is why the lock button can still be released on a locked supply.
void TGenForm::BuildBoutons()
{
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("Panel5"));
    auto* l = new QHBoxLayout(band);
    FBtnVerrou = new QToolButton(band);
    FBtnVerrou->setObjectName(QStringLiteral("BtnVerrou"));
    FBtnVerrou->setCheckable(true);
    FBtnVerrou->setText(QStringLiteral("Verrou"));
    FBtnVerrou->setToolTip(QStringLiteral("Verrouillage de la source"));
    l->addWidget(FBtnVerrou);
    BuildImpression(band, l);
    // The HV tools' buttons, shown where the program offers their dialogs.
    auto* courbes = new QToolButton(band);
    courbes->setObjectName(QStringLiteral("CrbSelectiviteBtn"));
    courbes->setText(QStringLiteral("Sélectivité HT/BT"));
    auto* import = new QPushButton(QStringLiteral("Import Ferlan HT..."), band);
    import->setObjectName(QStringLiteral("BtnImportFerlanHT"));
    auto* importe = new QCheckBox(QStringLiteral("Import HT"), band);
    importe->setObjectName(QStringLiteral("CkImportHT"));
    for (QWidget* w : {static_cast<QWidget*>(courbes), static_cast<QWidget*>(import), static_cast<QWidget*>(importe)}) {
        // Hidden from the start; they stay so until some other step shows them.
        w->hide();
        l->addWidget(w);
    }
    courbes->setToolTip(QStringLiteral("Affichage des courbes de sélectivité"));
    importe->setToolTip(QStringLiteral("Les données HT sont importées depuis  une  affaire Ferlan HT"));
    connect(import, &QPushButton::clicked, this, [this] { BtnImportFerlanHTClick(); });
    // clicked, unlike toggled, is not emitted when code ticks the box, so setting it from the
    // record does not start an import.
    connect(importe, &QCheckBox::clicked, this, [this](bool coche) { CkImportHTChange(coche); });
    connect(courbes, &QToolButton::clicked, this, [this, courbes] {
        OpenHVLVSelectivity(*this);
        courbes->setDown(false);
    });
    l->addStretch();
    auto* aide = new QPushButton(QStringLiteral("Aide"), band);
    aide->setObjectName(QStringLiteral("BtnHelp"));
    FBtnCancel = new QPushButton(QStringLiteral("Annuler"), band);
    FBtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    FBtnOK = new QPushButton(QStringLiteral("OK"), band);
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    // Return in a field presses this button. The event filter lets Return and Enter through for
    // the same reason, so a locked supply can still be closed from the keyboard.
    FBtnOK->setDefault(true);
    FBtnCalcul = new QPushButton(QStringLiteral("Calculer"), band);
    FBtnCalcul->setObjectName(QStringLiteral("BtnCalcul"));
    for (QPushButton* b : {aide, FBtnCancel, FBtnOK, FBtnCalcul})
        l->addWidget(b);
    static_cast<QVBoxLayout*>(layout())->addWidget(band);
    connect(aide, &QPushButton::clicked, this, [this] { ShowHelpContext(HelpContextActivePage()); });

    connect(FBtnCalcul, &QPushButton::clicked, this, [this] { BtnCalculClick(); });
    // The dialog closes only if BtnOKClick returns true. On a refusal it has already said why, and
    // the user stays on the page.
    connect(FBtnOK, &QPushButton::clicked, this, [this] {
        if (BtnOKClick())
            accept();
    });
    connect(FBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnVerrou, &QToolButton::toggled, this, [this](bool on) {
        if (!FInitialized)
            return;
        FModel.SetVerrou(on);
        Affiche();
    });
}

// Opens the dialog on the record, and has to run before the dialog is used. The model is opened
// first, since the board's side, the permitted choices and the page list all come from it. The
// handlers stay silent until the end, so filling the editors does not count as editing.
void TGenForm::FirstInit()
{
    FInitialized = false;
    // 1. No calculation state drawn yet.
    FActualState = -1;
    // 14. The main board's earthing and voltage when the dialog opens.
    const TRecTab& t = FModel.Source().FTabAval;
    // These values are kept from the opening until OK, when CloseEdit receives them to compare
    // with what the user leaves.
    FOldSchema = t.TabData.TabNeutre;
    FOldContenu = t.TabData.TabNeutre; // both receive the board's earthing, as the record is laid out
    FOldUTransfo = t.TabData.UsTab;
    // 2-60 on the record: the model's opening, step by step.
    FModel.FirstInit();
    // 13. The conductor counts within the fields' bounds.
    BornesConducteurs();
    // The board's pages must be in the dialog before two later steps: InitItemsPanel lists them in
    // the navigator, and FiltreEditeurs only reaches the widgets that exist when it runs.
    InitTableauAval();
    // 24-40. The editors shown for the record, the title band, the locks.
    Affiche();
    // Done after Affiche and after the board's pages were brought in, so their editors obey the
    // supply's lock too.
    FiltreEditeurs();
    // The editors' context menu of edit actions.
    genform::InstalleMenusEdition(*this, [this] { return FModel.Verrouille(); });
    InitItemsPanel(false);
    FPCGen->setCurrentWidget(FPCGen->findChild<QWidget*>(QStringLiteral("TSSource")));
    InitItemsPanel(true);
    // 41. Filled: the change handlers answer from now on.
    FInitialized = true;
    // 42. A new backup supply is attached at once to the board its list
    // proposes, without a question.
    if (!FModel.IsNormal() && FModel.Source().FIsNewRec && !FModel.Verrouille() &&
        !FRaccordNS->currentText().trimmed().isEmpty()) {
        QString message;
        // The question function answers yes without showing anything, which is what makes the
        // attachment silent. A message from the model is still shown, and the redraw then displays
        // the board really attached.
        FModel.RaccordeTableau(FRaccordNS->currentText(), [](const QString&) { return true; }, message);
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
        Affiche();
    }
}

// Fills the list of standards and selects the record's one. The item's data is the standard's
// name, which NormeChoisie expects, while the text is its label; a missing or blank label is
// replaced by the name.
void TGenForm::AfficheNorme()
{
    const QSignalBlocker quiet(FNorme);
    FNorme->clear();
    const QStringList valeurs = FModel.NormesValeurs(), libelles = FModel.NormesLibelles();
    for (int i = 0; i < valeurs.size(); ++i)
        FNorme->addItem(i < libelles.size() && !libelles.at(i).trimmed().isEmpty() ? libelles.at(i) : valeurs.at(i),
                        valeurs.at(i));
    const QString nom = FModel.Record().NameNorme.text().trimmed();
    int index = -1;
    // The first match wins, ignoring case. The loop stops as soon as index is set; without a match
    // it stays at -1 and nothing is selected.
    for (int i = 0; i < valeurs.size() && index < 0; ++i)
        if (valeurs.at(i).compare(nom, Qt::CaseInsensitive) == 0)
            index = i;
    FNorme->setCurrentIndex(index);
    // A standard the nature's list lacks is named, not chosen.
    const bool trouvee = index >= 0 || nom.isEmpty();
    // Only noted here. AppliqueMiseEnPage reads this flag afterwards to show either the list or
    // the red text, for example "X non trouvée" for a record naming X. A record without a name
    // counts as found, so the empty list is shown.
    FNormeVisible = trouvee;
    FNormeNonTrouvee->setText(trouvee ? QString() : QStringLiteral("%1 non trouvée").arg(nom));
    // The other supplies follow the normal one's standard, so they see it without being able to
    // change it.
    FNorme->setEnabled(FModel.IsNormal() && !FModel.Verrouille());
}

// Creates a hidden board form on the supply's board and moves its page control into the
// "TSTabAval" page. It acts once, and needs a project; without one FTabForm stays null, which the
// rest of the code tests for.
void TGenForm::InitTableauAval()
{
    TProjectDocument* doc = FModel.Source().Affaire();
    if (!doc || FTabForm)
        return;
    TSource& s = FModel.Source();
    FTabForm = std::make_unique<TTabForm>(*doc, this);
    FTabForm->hide();
    FTabForm->SetIsTabAval(true);
    FTabForm->FirstInit(s.FTabAval, s.FAsiAval, FModel.CoteTableau());
    FPCTableau = FTabForm->PageControl;
    // Moved, not copied: the pages still belong to the board form's logic and data. The destructor
    // has to hand them back before that form is deleted.
    FPCTableau->setParent(FTSTabAval);
    FTSTabAval->layout()->addWidget(FPCTableau);
    // The navigator lists these pages beside the supply's own, so their tab bar is not needed.
    FPCTableau->tabBar()->hide();
    FPCTableau->show();
}

// Redraws the whole dialog from the record; it is the one way model changes reach the screen. The
// values come first, then the layout rules, the title, the calculation state and the print menu.
// It overwrites each field, including text typed but not yet taken, so pending input must reach
// the model beforehand.
void TGenForm::Affiche()
{
    const TRecSource& r = FModel.Record();
    const TRecSelectiviteHT& h = FModel.RecordHT();
    // The former state is put back at the end rather than simply set to true: during FirstInit the
    // flag is false and must stay false after this call, or the rest of the opening would be taken
    // for edits.
    const bool init = FInitialized;
    FInitialized = false;
    FRepere->setText(r.Repere.text());
    Remplit(FNature, FModel.NaturesPermises(), r.NatSource);
    Remplit(FSchema, TGenFormModel::Schemas(), r.Schema);
    Remplit(FContenu, FModel.Contenus(), int(r.NatureAlim));
    Remplit(FLiaison, TGenFormModel::Liaisons(), int(r.LiaisonTrTGBT));
    Remplit(FCabMode, FModel.ModesCable(), int(r.CabMode));
    AfficheNorme();
    {
        std::vector<TValeurListe> caract;
        // A bit set in the mask removes the choice of that code: if the bit of 2 is set, "Ukr" is
        // left out. A record still holding a removed code shows an empty box, since Remplit does
        // not find it.
        const uint64_t masque = genform::MasqueCaractSource(r.NatSource, FModel.CodeNorme(), r.CouplageTr);
        for (const TValeurListe& v : Caracteristiques())
            if (!(masque & genform::Bit(v.first)))
                caract.push_back(v);
        Remplit(FCaract, caract, r.CaractSource);
    }
    {
        const QSignalBlocker quiet(FPuissance);
        FPuissance->clear();
        for (int p : FModel.ListePuissances().puissances)
            FPuissance->addItem(QString::number(p));
        // An unknown power shows empty, not "0".
        FPuissance->setEditText(r.PSource > 0 ? QString::number(r.PSource) : QString());
    }
    {
        const QSignalBlocker quiet(FUTransfo);
        // The usual voltages are put in once; later redraws only replace the text. The text may be
        // any other voltage, as the box is editable.
        if (FUTransfo->count() == 0)
            for (int u : {230, 400, 690})
                FUTransfo->addItem(QString::number(u));
        FUTransfo->setEditText(QString::number(r.UTransfo));
    }
    AfficheTransformateur();
    AfficheFichiers();
    {
        auto* techno = findChild<QComboBox*>(QStringLiteral("dxTechnoTransfo"));
        const QSignalBlocker quiet(techno);
        techno->setCurrentIndex(techno->findData(int(r.TechnoTransfo)));
        auto* catalogue = findChild<QComboBox*>(QStringLiteral("dxCatalogueTransfo"));
        const QSignalBlocker quiet2(catalogue);
        catalogue->clear();
        catalogue->addItems(FModel.CataloguesTransfo());
        // The comparison ignores case. If the catalogue is not in the list, the selection is left
        // where addItems put it.
        const int i = catalogue->findText(r.CatalogueTransfo.text().trimmed(), Qt::MatchFixedString);
        if (i >= 0)
            catalogue->setCurrentIndex(i);
    }
    AfficheMagnetisation();
    // The boxes start at 1, so a count of 0 in the record is shown as 1. The handlers are muted,
    // and the record keeps its 0 until the user edits the field.
    findChild<QSpinBox*>(QStringLiteral("dxNbSourceInstallees"))->setValue(std::max<int>(r.NbSources, 1));
    findChild<QSpinBox*>(QStringLiteral("dxNBSourceMin"))->setValue(std::max<int>(r.NbSourceMin, 1));
    findChild<QSpinBox*>(QStringLiteral("dxNBSourceMax"))->setValue(std::max<int>(r.NbSourceMax, 1));
    FCosPhi->setValue(r.CosPhi);
    {
        // The classes of the standard: five under the standards that give a
        // harmonic rate, three under the others.
        auto* harmo = findChild<QComboBox*>(QStringLiteral("dxHarmonic"));
        const QSignalBlocker quiet(harmo);
        static const std::vector<TValeurListe> classes{
            {1, QStringLiteral("TH ≤ 15 %")},        {2, QStringLiteral("15 % < TH ≤ 33 %")},
            {3, QStringLiteral("TH > 33 %")},        {4, QStringLiteral("33 % < TH ≤ 45 %")},
            {5, QStringLiteral("TH > 45 %")}};
        // Under the current codes "TH > 33 %" gives way to its two halves.
        const bool actuelle = genform::EstNormeC15100Actuelle(FModel.CodeNorme());
        std::vector<TValeurListe> offertes;
        // The test keeps classes 1, 2, 4 and 5 under the current codes and classes 1, 2 and 3
        // otherwise. The class numbers themselves do not change, so a record read under another
        // standard may hold one that is not offered, and the box is then empty.
        for (const TValeurListe& v : classes)
            if (actuelle ? v.first != 3 : v.first <= 3)
                offertes.push_back(v);
        Remplit(harmo, offertes, r.TypeHarmoniq);
    }
    FLongueur->setValue(r.LTRTGBT);
    {
        const QSignalBlocker quiet(FPose);
        FPose->clear();
        FPose->addItems(FModel.ModesPose());
        FPose->setEditText(r.PoseG.text());
    }
    {
        auto* fabricant = findChild<QComboBox*>(QStringLiteral("dxDBFabCable"));
        const QSignalBlocker quiet(fabricant);
        // The manufacturers under their names, each holding its code.
        if (fabricant->count() == 0) {
            // The manufacturers are loaded at the first redraw and kept for the life of the
            // dialog; later ones only move the selection. The two lists run side by side, one
            // label for each code.
            const QStringList codes = FModel.FabricantsCables();
            const QStringList libelles = FModel.LibellesFabricantsCables(codes);
            // Each with the image of its status: of the cable database, taken
            // over from older projects, or known to the costing tool.
            QList<QPixmap> images;
            // The icons are optional: without the images module or its list, images stays empty
            // and the items are added as text alone.
            if (TImagesModule* module = ImagesModule(); module && module->HasList(QStringLiteral("ImageListFabCable"))) {
                QList<QPixmap> source;
                for (const QImage& image : module->List(QStringLiteral("ImageListFabCable")).images)
                    source << QPixmap::fromImage(image);
                images = BuildManufacturerImages(FModel.Source().Affaire(), source);
            }
            for (int i = 0; i < codes.size(); ++i) {
                fabricant->addItem(libelles.at(i), codes.at(i));
                if (i < images.size() && !images.at(i).isNull())
                    fabricant->setItemIcon(i, QIcon(images.at(i)));
            }
        }
        // Searched by code, ignoring case. An unknown manufacturer gives -1 and leaves the box
        // empty.
        fabricant->setCurrentIndex(
            fabricant->findData(FModel.FabricantCable(), Qt::UserRole, Qt::MatchFixedString));
    }
    {
        const QSignalBlocker quiet(FType);
        FType->clear();
        FType->addItems(FModel.TypesLiaison());
        FType->setEditText(r.TypKanTr.text());
    }
    AfficheConducteurs();
    AfficheLiaison();
    AfficheReseau();
    AfficheReseauDC();
    AfficheComplement();
    AfficheDonneesHT();
    {
        // The kind of safety supply, in the type the dialog's band leaves room for.
        auto* vital = findChild<QLabel*>(QStringLiteral("LblSrceVital"));
        vital->setText(r.VitalAlimSecours == TTypeAlimSecuriteVital::tasRemplacement ? QStringLiteral("Remplacement")
                       : r.VitalAlimSecours == TTypeAlimSecuriteVital::tasSecurite  ? QStringLiteral("Sécurité")
                                                                                     : QString());
        QFont police = vital->font();
        police.setPointSize(FModel.IsNormal() ? 12 : 9);
        vital->setFont(police);
    }
    // The box is ticked for the value 2 alone; any other value shows it clear.
    FCoefDes->setChecked(r.CoefDes == 2);
    findChild<QLineEdit*>(QStringLiteral("dxDBValFS"))->setText(Decimal(r.KDesequil, 1));
    FIbForce->setChecked(r.IBForce);
    FKCompl->setValue(r.KCompl);
    {
        // The temperature factor shows the ambient temperature it stands
        // for, but while it is being typed.
        FKTG->setText(FKTG->hasFocus() ? Decimal(r.KTG, 2) : FModel.TexteKTG());
        FKNG->setText(Decimal(r.KNG, 2));
        // These editors are written inside the block, so the blockers cover them only there and
        // are lifted at the closing brace.
        const QSignalBlocker q1(FKTGForce), q2(FKNGForce), q3(FIsNeCharge), q4(FDuOrigine);
        FKTGForce->setChecked(r.KTGForce);
        FKNGForce->setChecked(r.KNGForce);
        FIsNeCharge->setChecked(r.IsNeCharge);
        // A neutral that carries no load reduces nothing, so 1 is shown in that case, whatever
        // factor the record holds.
        FKNeuCharge->setText(Decimal(r.IsNeCharge ? r.KNeuCharge : 1.0, 2));
        FDuOrigine->setValue(r.DuOrigine);
    }
    {
        // Without the blocker, drawing a locked supply would emit toggled. The handler tests
        // FInitialized too, but other listeners would still hear it.
        const QSignalBlocker quiet(FBtnVerrou);
        FBtnVerrou->setChecked(r.Verrou);
    }
    // The HV network.
    FUnQ->setValue(r.UnQ);
    FPccMax->setValue(r.PccHTMax);
    FPccMin->setValue(r.PccHTMin);
    // One loop serves two boxes: the third letter of the name, 'I' for the first and 'R' for the
    // second, picks the field of the record to show.
    for (const char* n : {"dxIsHTEnParallele", "dxRXQForce"}) {
        auto* box = findChild<QCheckBox*>(QLatin1String(n));
        const QSignalBlocker quiet(box);
        box->setChecked(n[2] == 'I' ? bool(r.IsHTEnParallele) : bool(r.RXQForce));
    }
    // The record holds ohms and the fields show mΩ, the reverse of the division in BuildReseauHT:
    // 0.0125 is shown as 12.5.
    findChild<QLineEdit*>(QStringLiteral("dxRQMax"))->setText(Decimal(r.RQMax * 1000, 3));
    findChild<QLineEdit*>(QStringLiteral("dxXQMax"))->setText(Decimal(r.XQMax * 1000, 3));
    findChild<QLineEdit*>(QStringLiteral("dxRQMin"))->setText(Decimal(r.RQMin * 1000, 3));
    findChild<QLineEdit*>(QStringLiteral("dxXQMin"))->setText(Decimal(r.XQMin * 1000, 3));
    FIbTrHt->setText(h.IbTrHT > 0 ? Decimal(h.IbTrHT, 1) + QStringLiteral(" A") : QString());
    findChild<QSpinBox*>(QStringLiteral("dxTempFoncHT"))->setValue(r.TFoncHTMax);
    FNatProtHT->setCurrentIndex(FNatProtHT->findData(int(h.ProtHT.NatProtHT)));
    {
        const QSignalBlocker quiet(FFicFusHT);
        FFicFusHT->clear();
        FFicFusHT->addItems(FModel.FichiersFusHT());
        // A fuse file named by the record but missing from the list is added at its end, so the
        // record's choice remains visible and selected instead of giving way to another file.
        const int i = FFicFusHT->findText(h.ProtHT.FicFusHT.text(), Qt::MatchFixedString);
        if (i >= 0)
            FFicFusHT->setCurrentIndex(i);
        else if (!h.ProtHT.FicFusHT.isEmpty()) {
            FFicFusHT->addItem(h.ProtHT.FicFusHT.text());
            FFicFusHT->setCurrentIndex(FFicFusHT->count() - 1);
        }
    }
    {
        const QSignalBlocker quiet(FCalibreFusHT);
        FCalibreFusHT->clear();
        FCalibreFusHT->addItems(FModel.CalibresFusHT());
        // A rating of 0 means none, and the box is left empty rather than showing "0".
        FCalibreFusHT->setEditText(h.ProtHT.CalibreFusHT > 0 ? QString::number(h.ProtHT.CalibreFusHT) : QString());
    }
    FLongueurCableHT->setValue(h.CableHT.LongueurCableHT);
    {
        const QSignalBlocker q1(findChild<QCheckBox*>(QStringLiteral("dxIsTnsImpedant")));
        findChild<QDoubleSpinBox*>(QStringLiteral("dxResTerre"))->setValue(r.ResTerre);
        findChild<QCheckBox*>(QStringLiteral("dxIsTnsImpedant"))->setChecked(r.IsTnsImpedant);
        auto* accole = findChild<QCheckBox*>(QStringLiteral("dxIsPEAccole"));
        const QSignalBlocker q2(accole);
        accole->setChecked(r.IsPEAccole);
        findChild<QDoubleSpinBox*>(QStringLiteral("dxRNTns"))->setValue(r.RnTns);
        findChild<QDoubleSpinBox*>(QStringLiteral("dxXNTns"))->setValue(r.XnTns);
    }
    findChild<QLineEdit*>(QStringLiteral("dxDBContribMot"))
        ->setText(QString::number(r.ContribMot, 'f', 0) + QStringLiteral(" kVA"));
    findChild<QLineEdit*>(QStringLiteral("dxDBRatioIn"))->setText(Decimal(r.RatioIn, 0) + QStringLiteral(" %"));
    {
        auto* npo = findChild<QSpinBox*>(QStringLiteral("dxNpo"));
        auto* section = findChild<QComboBox*>(QStringLiteral("dxSPoNorme"));
        auto* force = findChild<QCheckBox*>(QStringLiteral("dxSpoForce"));
        const QSignalBlocker q1(npo), q2(section), q3(force);
        npo->setValue(r.Npo);
        // The standard sections are loaded once. The text is set at each redraw, because the box
        // also accepts a section that is not in the list.
        if (section->count() == 0)
            section->addItems(FModel.SectionsPo());
        section->setEditText(r.SPoNorme.text());
        force->setChecked(r.SpoForce);
    }
    // Only a supply other than the normal one picks the board it is attached to, so the list is
    // filled for those alone. It is rebuilt at each redraw, since an attachment can change which
    // boards are offered.
    if (!FModel.IsNormal()) {
        const QSignalBlocker quiet(FRaccordNS);
        FRaccordNS->clear();
        FRaccordNS->addItems(FModel.TableauxRaccordables());
        FRaccordNS->setCurrentText(FModel.Source().FTabAval.TabData.RepTab.text());
    }
    {
        auto* type = findChild<QComboBox*>(QStringLiteral("cxVitalAlimSecours"));
        const QSignalBlocker quiet(type);
        type->setCurrentIndex(type->findData(int(r.VitalAlimSecours)));
        auto* duree = findChild<QSpinBox*>(QStringLiteral("cxDureeFonctVital"));
        duree->setValue(r.VitalDureeFonct);
        duree->setEnabled(r.VitalAlimSecours != TTypeAlimSecuriteVital::tasNeant);
    }
    {
        const TResTerre& t = r.ReseauTerre;
        auto* type = findChild<QComboBox*>(QStringLiteral("cxDBTypeResTerre"));
        const QSignalBlocker quiet(type);
        type->setCurrentIndex(type->findData(int(t.TypeResTerre)));
        findChild<QDoubleSpinBox*>(QStringLiteral("cxDBZteMesure"))->setValue(t.ZteMesure);
        // Fills one run of the earth network, building the widget names in the same way as
        // BuildReseauTerre. A name changed on one side only would make findChild return null here,
        // and the result is used without a test.
        const auto element = [this](const QString& p, const TElementResTerre& e) {
            findChild<QSpinBox*>(genform::NomLongueurResTerre(p))->setValue(e.Long);
            findChild<QSpinBox*>(QStringLiteral("cxDB") + p + QStringLiteral("Nbre"))->setValue(e.Nbre);
            auto* section = findChild<QComboBox*>(QStringLiteral("cx") + p + QStringLiteral("Section"));
            const QSignalBlocker quiet(section);
            if (section->count() == 0)
                section->addItems(FModel.SectionsPo());
            section->setEditText(e.SectionCu > 0 ? QString::number(e.SectionCu) : QString());
            findChild<QDoubleSpinBox*>(QStringLiteral("cxDB") + p + QStringLiteral("XTeParM"))->setValue(e.XTeParM * 1000);
        };
        element(QStringLiteral("CP"), t.CP);
        element(QStringLiteral("CPP1"), t.CPP1);
        element(QStringLiteral("CPP2"), t.CPP2);
        findChild<QLineEdit*>(QStringLiteral("cxDBRte"))->setText(Decimal(t.Rte * 1000, 2) + QStringLiteral(" mΩ"));
        findChild<QLineEdit*>(QStringLiteral("cxDBXte"))->setText(Decimal(t.Xte * 1000, 2) + QStringLiteral(" mΩ"));
        findChild<QLineEdit*>(QStringLiteral("cxDBUCte"))->setText(QString::number(r.UCCalc) + QStringLiteral(" V"));
    }
    {
        static const char* const courants[] = {"dxINTRANSFO", "dxICCMaxG", "dxICCMaxMonoG", "dxIk2MinG",
                                               "dxICCMonoG",  "dxIDG",     "dxIfMaxG"};
        // The same order and units as in BuildSource: index 0 in amperes, the others divided by
        // 1000, so 12500 A is shown as 12.5 kA.
        for (int i = 0; i < TGenFormModel::kNbCourants; ++i)
            findChild<QDoubleSpinBox*>(QLatin1String(courants[i]))
                ->setValue(i == 0 ? FModel.Courant(i) : FModel.Courant(i) / 1000.0);
        static const char* const impedances[] = {"dxR0PhPhG", "dxR1PhPhG", "dxXPhPhG", "dxXPhG",
                                                 "dxR0PhNG",  "dxR1PhNG",  "dxXPhNG",  "dxXPhNGMin",
                                                 "dxR0PhPeG", "dxR1PhPeG", "dxXPhPeG", "dxXPhPeMinG"};
        for (int i = 0; i < TGenFormModel::kNbImpedances; ++i)
            findChild<QDoubleSpinBox*>(QLatin1String(impedances[i]))->setValue(FModel.Impedance(i) * 1000.0);
        auto* force = findChild<QCheckBox*>(QStringLiteral("dxImpedGforce"));
        const QSignalBlocker quiet(force);
        force->setChecked(r.ImpedGforce);
    }
    if (auto* coller = findChild<QPushButton*>(QStringLiteral("BtnCollerImpred")))
        coller->setVisible(genform::DonneesCollables(FichierEchangeRX()) && !FModel.Verrouille());
    FResultats->clear();
    FResultats->addItems(FModel.Resultats());
    // Run after the values are in place. The enabling of the buttons below comes later still, so
    // it prevails over what the layout rules may say of them.
    AppliqueMiseEnPage();
    AfficheTitre();
    AfficheEtatCalcul(r.ARecalculer);
    // Calculation is offered when the supply is unlocked and marked as out of date; the mark is
    // the same one AfficheEtatCalcul has just drawn.
    FBtnCalcul->setEnabled(!FModel.Verrouille() && r.ARecalculer);
    FBtnVerrou->setEnabled(!FModel.LectureSeule());
    // The print menu for what the supply is now.
    EffaceItemsImpression();
    AjouteItemsImpression();
    FInitialized = init;
}

// Applies the model's layout rules: which widgets are visible and enabled, then label texts, then
// tooltips. The general rules come first and the special cases after, so a later step overrides an
// earlier one. A rule whose name matches no widget is passed over.
void TGenForm::AppliqueMiseEnPage()
{
    const genform::TMiseEnPage m = FModel.MiseEnPage();
    for (auto it = m.Etats().constBegin(); it != m.Etats().constEnd(); ++it) {
        auto* w = findChild<QWidget*>(it.key());
        if (!w)
            continue;
        w->setVisible(it->visible);
        w->setEnabled(it->enabled);
        // A label follows its editor unless the rules have an entry of its own for it. Without
        // that test the outcome would depend on which of the two entries came up first.
        if (QWidget* label = FLabels.value(w); label && !m.Connu(label->objectName()))
            label->setVisible(it->visible);
    }
    for (auto it = m.Libelles().constBegin(); it != m.Libelles().constEnd(); ++it)
        if (auto* l = findChild<QLabel*>(it.key()))
            l->setText(it.value());
    for (auto it = m.Bulles().constBegin(); it != m.Bulles().constEnd(); ++it)
        if (auto* w = findChild<QWidget*>(it.key()))
            w->setToolTip(it.value());
    AfficheRangees(m);
    AfficheLignesLiaison(m);
    // The standard's list, or the name of a standard it lacks.
    FNorme->setVisible(FNormeVisible);
    if (QWidget* l = FLabels.value(FNorme))
        l->setVisible(true);
    // The list and the message replace each other on the same row, and the label stays for both.
    // This comes after the general rules because they know nothing of FNormeVisible.
    FNormeNonTrouvee->setVisible(!FNormeVisible);
    // The cable mode with the installation method, for a link.
    const bool mode = m.Visible(QStringLiteral("dxPoseG")) && FModel.Record().LiaisonTrTGBT != TLiaison::tlNeant;
    // The cable mode is ruled by another editor's visibility: it shows when the installation
    // method does and the supply has a link at all.
    FCabMode->setVisible(mode);
    if (QWidget* l = FLabels.value(FCabMode))
        l->setVisible(mode);
    FCabMode->setEnabled(!FModel.Verrouille());
    // The data imported from an HV design project stay as imported while linked.
    VerrouImportHT(FModel.LienHT());
}

// Works from a table of pairs: the first name is the row to show or hide, the second the editor or
// label whose visibility it copies. It runs after the single widgets have been dealt with.
void TGenForm::AfficheRangees(const genform::TMiseEnPage& m)
{
    // A row of editors under one label is shown as the layout shows the
    // editor or the label that rules it: a row hidden takes no room.
    for (const genform::TRangee& r : genform::RangeesMiseEnPage())
        if (auto* row = findChild<QWidget*>(QLatin1String(r.rangee)))
            row->setVisible(m.Visible(QLatin1String(r.regle)));
}

// Rebuilds the navigator's list and tries to keep the selection. Items are tied to their page
// widget rather than to a number, because the list mixes two tab controls and leaves out the pages
// the model does not show.
void TGenForm::InitItemsPanel(bool reInit)
{
    (void)reInit;
    QString choisie;
    const int avant = FItemsPanel->ItemIndex();
    // The selection is remembered by the page's object name, since its position may differ once
    // the list is rebuilt.
    if (avant >= 0 && avant < FItemsPanel->Count())
        if (auto* w = qobject_cast<QWidget*>(FItemsPanel->Objects(avant)))
            choisie = w->objectName();
    FItemsPanel->SetItems({});
    const QStringList pages = FModel.PagesVisibles();
    // One short of the count, to leave out the last page, "TSTabAval", which only holds the
    // board's pages listed next.
    for (int i = 0; i < FPCGen->count() - 1; ++i) {
        QWidget* page = FPCGen->widget(i);
        if (pages.contains(page->objectName()))
            FItemsPanel->AddItem(FPCGen->tabText(i), page);
    }
    // The board's pages stand for "Tableau aval".
    if (FPCTableau)
        for (int i = 0; i < FPCTableau->count(); ++i)
            if (FPCTableau->isTabVisible(i))
                FItemsPanel->AddItem(FPCTableau->tabText(i), FPCTableau->widget(i));
    int index = -1;
    for (int i = 0; i < FItemsPanel->Count(); ++i) {
        auto* w = qobject_cast<QWidget*>(FItemsPanel->Objects(i));
        if (w && !choisie.isEmpty() && w->objectName().compare(choisie, Qt::CaseInsensitive) == 0)
            index = i;
    }
    // When the former page is gone, the item of the page now shown is taken, and failing that the
    // first one.
    if (index < 0)
        for (int i = 0; i < FItemsPanel->Count(); ++i)
            if (FItemsPanel->Objects(i) == FPCGen->currentWidget())
                index = i;
    FItemsPanel->SetItemIndex(index < 0 ? 0 : index);
}

QStringList TGenForm::ItemsNavigateur() const { return FItemsPanel->Items(); }

// Shows the page behind an item of the navigator. A page of the supply is one step away; a page of
// the board needs two, first "TSTabAval" and then the page within it. The result is false, with
// the selection unchanged, for an item whose page belongs to neither.
bool TGenForm::SelectionneItem(int index)
{
    auto* page = qobject_cast<QWidget*>(FItemsPanel->Objects(index));
    if (!page)
        return false;
    if (FPCGen->indexOf(page) >= 0) {
        FPCGen->setCurrentWidget(page);
    } else if (FPCTableau && FPCTableau->indexOf(page) >= 0) {
        FPCGen->setCurrentWidget(FTSTabAval);
        FPCTableau->setCurrentWidget(page);
    } else {
        return false;
    }
    FItemsPanel->SetItemIndex(index);
    return true;
}

// Refreshes the band from the record: the supply's name, or "Source" when it has none, the board
// it feeds, and the symbol of its kind.
void TGenForm::AfficheTitre()
{
    const TRecSource& r = FModel.Record();
    FSrcName->setText(r.Repere.isEmpty() ? QStringLiteral("Source") : r.Repere.text());
    FLabel1->setText(QStringLiteral(" Tableau alimenté : %1").arg(FModel.Source().FTabAval.TabData.RepTab.text()));
    AfficheSymbole(r.NatSource);
}

uint8_t TGenForm::SymboleSource(const TSymboles& bib, uint8_t nature)
{
    // A transformer, a generator, and every other supply as one kind.
    const int genre = nature <= 2 ? nature : 3;
    // The caller treats 0 as no symbol found. The kinds above 2 share one drawing, so 4 and 7 are
    // both looked up as 3.
    return bib.SearchID16(sfSource, genre, 0, kContTopBottom);
}

// Draws on a blank picture which is set in any case, so a missing project, library or symbol gives
// an empty square rather than the former symbol. The painter's scope ends before the picture is
// handed to the label, as a pixmap should not be copied while it is being painted on.
void TGenForm::AfficheSymbole(uint8_t nature)
{
    // The picture cleared with the band's colour; the symbol of the source
    // kind from the project's library drawn in the name's colour.
    FSymboleId = 0;
    QPixmap image(FImage2->size());
    image.fill(FImage2->parentWidget()->palette().color(QPalette::Window));
    const TProjectDocument* doc = FModel.Source().Affaire();
    if (const TSymboles* bib = doc ? doc->Bibliot() : nullptr) {
        if (const uint8_t id = SymboleSource(*bib, nature); id != 0) {
            QPainter p(&image);
            bib->GetSymb(id).Draw(p, image.rect(), true, QColor(0x1f, 0x3f, 0x9f));
            FSymboleId = id;
        }
    }
    FImage2->setPixmap(image);
}

// Redraws only when the state differs from the last one drawn. FActualState holds 0 or 1 once
// drawn, and FirstInit sets it to -1, which equals neither and so forces the first drawing.
void TGenForm::AfficheEtatCalcul(bool state)
{
    if (int(state) == FActualState)
        return;
    FActualState = int(state);
    FImage1->setText(state ? QStringLiteral("À calculer") : QStringLiteral("Calculée"));
    FImage1->setStyleSheet(state ? QStringLiteral("color: #b03000") : QStringLiteral("color: #207020"));
}

void TGenForm::RepereEdite()
{
    if (!FInitialized)
        return;
    QString message;
    if (!FModel.SetRepere(FRepere->text(), message) && !message.isEmpty())
        MessageDlgEx(message, mtWarning, btn(mbOK) | btn(mbHelp), 298, this);
    // The record's name is written back in any case: after a refusal it replaces the rejected
    // text, and after an acceptance it shows the name as the model kept it.
    FRepere->setText(FModel.Record().Repere.text());
    AfficheTitre();
}

QString TGenForm::TextePuissance() const
{
    // The power as the model holds it: the editor hands its text over as it is left.
    const int16_t p = FModel.Record().PSource;
    return p > 0 ? QString::number(p) : QString();
}

// Checks and commits the edits, and returns false when the dialog must stay open. Nothing is
// committed before the check has passed. The steps that follow have an order to keep: the board is
// merged before Apply, and the source is closed last, with the values noted at the opening.
bool TGenForm::BtnOKClick()
{
    // The focused editor's pending text is taken first.
    if (QWidget* w = QApplication::focusWidget(); w && isAncestorOf(w))
        w->clearFocus();
    // Clearing the focus above makes the focused field emit editingFinished, so its handler has
    // already passed the text to the model by now. Pressing Return does not move the focus, and
    // without that step the check would see the former value.
    const genform::TFermeture f = FModel.ControleFermeture(TextePuissance());
    if (!f.permise) {
        MessageDlgEx(f.message, mtError, btn(mbOK), 0, this);
        return false;
    }
    TSource& s = FModel.Source();
    // The page shown is left as by a change of page.
    if (FPCGen->currentWidget() && FPCGen->currentWidget()->objectName() == QLatin1String("TSImpedances"))
        FModel.QuitteComplement();
    FModel.AccepteOptions();
    FModel.AccepteChoixProjet();
    AccepteTableau();
    FModel.Apply();
    FModel.AccepteProjet();
    s.CloseQuery();
    // The values noted by FirstInit are given beside the edited source, so that the closing can
    // tell what changed during the dialog.
    s.CloseEdit(FOldSchema, FOldUTransfo, this, FOldContenu);
    return true;
}

// The main board's edits made on its pages, into the supply's board.
void TGenForm::AccepteTableau()
{
    TSource& s = FModel.Source();
    // Without an edit on the board's pages the supply's board is left untouched, flags included.
    if (FTabForm && FTabForm->Modified()) {
        FTabForm->BtnOKClick();
        TRecTab t = FTabForm->DataTab;
        // The form works on its own copy of the board. The two feeding circuits are taken from the
        // supply's board, so an attachment made in this dialog is not undone by the form's older
        // copy.
        t.TabData.CircAmontN = s.FTabAval.TabData.CircAmontN;
        t.TabData.CircAmontS = s.FTabAval.TabData.CircAmontS;
        // The pages show the side of this supply; the board keeps the sides it is fed from.
        t.HorsData.ModeTab = s.FTabAval.HorsData.ModeTab;
        // A board fed by both networks whose normal-side protection changed
        // here: the normal supply is to be calculated again.
        const uint8_t mode = FModel.ModeCir() != 1 ? FModel.ModeCir() : s.FTabAval.HorsData.ModeTab;
        // Four conditions must hold: the supply edited is not the normal one, the mode is 2, the
        // board's two feeding circuits have different names, and the normal side's protection
        // differs. The comparison needs the former board, so it has to come before the assignment
        // at the end.
        if (!FModel.IsNormal() && mode == 2 &&
            t.TabData.CircAmontN.text().compare(t.TabData.CircAmontS.text(), Qt::CaseInsensitive) != 0 &&
            genform::ProtectionNormaleChangee(s.FTabAval, t))
            if (TProjectDocument* doc = s.Affaire(); doc && doc->SourceNormale())
                doc->SourceNormale()->FData.ARecalculer = true;
        s.FTabAval = t;
    }
}

// Calculates the supply, from the button or the F8 key. The checks are those of OK, but the dialog
// stays open. A missing UPS description gives only a warning and a change of page; a failed check
// stops everything.
void TGenForm::BtnCalculClick()
{
    // F8 does not go through the button, so the button being disabled is not enough to protect a
    // locked supply.
    if (FModel.Verrouille())
        return;
    const genform::TFermeture f = FModel.ControleFermeture(TextePuissance());
    if (!f.permise) {
        MessageDlgEx(f.message, mtError, btn(mbOK), 0, this);
        return;
    }
    // A UPS without its data is reported against the main board, its page shown; the calculation runs.
    if (const QString asi = FModel.AvertissementAsi(); !asi.isEmpty()) {
        if (TProjectDocument* doc = FModel.Source().Affaire())
            doc->Warning(FModel.Source().FTabAval.TabData.RepTab.text(), asi, 0, mtWarning);
        if (FTabForm && FTabForm->TSASI && FPCTableau && FPCTableau->indexOf(FTabForm->TSASI) >= 0) {
            FPCGen->setCurrentWidget(FTSTabAval);
            FPCTableau->setCurrentWidget(FTabForm->TSASI);
            InitItemsPanel(true);
        }
    }
    // The board's pages edited so far are calculated with the supply, and
    // show the board's fault currents and protection the calculation gave.
    AccepteTableau();
    // The result is kept until after the redraw, so the failure message opens over a dialog that
    // already shows the state reached.
    const bool calculee = FModel.Calcule();
    if (FTabForm) {
        // The board as calculated, on the side of the supply shown.
        TRecTab calcule = FModel.Source().FTabAval;
        // Set on a copy: the pages must show this supply's side, while the supply's own board
        // keeps the side or sides it is really fed from, as AccepteTableau also ensures.
        calcule.HorsData.ModeTab = FModel.CoteTableau();
        FTabForm->TransfertData(&calcule);
    }
    Affiche();
    // A supply left to calculate says so, and why.
    if (!calculee)
        MessageDlgEx(FModel.EchecCalcul(), mtError, btn(mbOK), 0, this);
}

// Puts the dialog in front of the events of each widget present at the time of the call. A widget
// created later is not covered and would stay editable on a locked supply until this is called
// again. Calling it twice does no harm, as Qt keeps one entry per filter.
void TGenForm::FiltreEditeurs()
{
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Tells whether the lock applies to an object. It climbs through the parents up to the dialog, so
// a whole branch is exempt once its container carries one of the four names, whatever its depth.
// Objects that are not widgets are not concerned.
bool TGenForm::EstEditeurFiltre(QObject* o) const
{
    // The buttons of the band and the navigator stay usable on a locked supply.
    for (QObject* p = o; p && p != this; p = p->parent()) {
        const QString n = p->objectName();
        if (n == QLatin1String("Panel5") || n == QLatin1String("ItemsPanel") || n == QLatin1String("PnlTabsSupply") ||
            n == QLatin1String("PnlTitre"))
            return false;
    }
    return qobject_cast<QWidget*>(o) != nullptr;
}

// Has two tasks: small behaviours of the temperature field and the navigator, and the lock. The
// lock works by swallowing input events instead of disabling the widgets, so they can still take
// the focus and be read.
bool TGenForm::eventFilter(QObject* watched, QEvent* event)
{
    // The temperature factor is typed without its temperature.
    if (watched == FKTG && event->type() == QEvent::FocusIn)
        FKTG->setText(Decimal(FModel.Record().KTG, 2));
    // The collapsed navigator opens under the mouse; the list leaving the
    // focus collapses it.
    if ((watched == FTabsPageControl || watched == FPnlTabsSupply) && event->type() == QEvent::Enter)
        FlotteNavigateur();
    // The focus moving to another widget inside the navigator, such as the pin button, does not
    // count as leaving. If nothing in the application has the focus, the list collapses.
    if (watched == FItemsPanel && event->type() == QEvent::FocusOut && FFlottant &&
        !FPnlTabsSupply->isAncestorOf(QApplication::focusWidget()))
        ReduitNavigateur();
    if (!FModel.Verrouille() || !EstEditeurFiltre(watched))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        // Returning true ends the event here, and the widget does not see it. The wheel is
        // included because it changes the value of spin boxes and choice boxes without a click.
        return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
        const int k = static_cast<QKeyEvent*>(event)->key();
        // These keys still confirm, cancel or open the help on a locked supply. The others stop
        // here, Tab and F8 among them.
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || k == Qt::Key_F1)
            return QDialog::eventFilter(watched, event);
        return true;
    }
    default:
        // Painting, focus, resizing and the like must go through, or a locked dialog would no
        // longer draw itself.
        return QDialog::eventFilter(watched, event);
    }
}

// A page without a help context of its own, such as "TSVital", gives 0 from the missing property,
// and the dialog's general context is used instead.
int TGenForm::HelpContextActivePage() const
{
    const QWidget* page = FPCGen ? FPCGen->currentWidget() : nullptr;
    const int context = page ? page->property(kHelpContextProperty).toInt() : 0;
    return context ? context : kHelpContext;
}

// Handles the keys that no child widget has taken. F8 is accepted even on a locked supply, where
// it does nothing, so it goes no further.
void TGenForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8) {
        if (!FModel.Verrouille())
            BtnCalculClick();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        // Locked or not, the help of the page shown.
        ShowHelpContext(HelpContextActivePage());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fer

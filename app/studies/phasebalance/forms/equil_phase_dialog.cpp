/*
 * Shows the phase-balancing model in a dialog and passes the user's actions back to it. The model
 * holds the state: clicks, edits and option changes call its methods, and Refresh copies its
 * cells, captions and flags into the widgets, either through the model's OnChange or directly.
 * FRefreshing is raised during that copy so that the widgets' own signals don't come back as user
 * actions. Closing goes through done, where the model can refuse.
 */
#include "studies/phasebalance/forms/equil_phase_dialog.h"

#include "services/folders.h"
#include "studies/phasebalance/equil_phase_export.h"

#include "document/project_document.h"
#include "studies/phasebalance/equil_phase.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace fer {

namespace {

using namespace equilcol;
using platform::spread::SpreadMessage;

constexpr int32_t kHeaderTitles = platform::spread::SS_HEADER;
constexpr int32_t kHeaderTotals = platform::spread::SS_HEADER + 1;

// The spread expects red in the lowest byte: the error tint (255, 200, 200) becomes 0xC8C8FF.
platform::spread::SSColor Bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace

// Builds the widgets, then connects them to the model. OnChange is installed near the end because
// Refresh touches nearly all the widgets and needs them to exist.
TEquilPhaseDialog::TEquilPhaseDialog(TEquilPhase& model, QWidget* parent) : QDialog(parent), FModel(model)
{
    setWindowTitle(model.Caption);
    setObjectName(QStringLiteral("EquilPhaseForm"));
    auto* layout = new QVBoxLayout(this);
    FOnglet = new QTabBar(this);
    FOnglet->addTab(QStringLiteral("Phases"));
    FOnglet->addTab(QStringLiteral("Consommations"));
    FOnglet->setToolTip(QStringLiteral("Afficher soit la consommation, soit les N° de phases dans les colonnes"));
    layout->addWidget(FOnglet);
    FGrid = new platform::spread::SpreadView(this);
    FGrid->setObjectName(QStringLiteral("fsGrille"));
    // From here the sheet reports clicks and edits to spreadNotify; the destructor removes this
    // link.
    FGrid->sheet()->setSink(this);
    layout->addWidget(FGrid, 1);
    FMode = new QLabel(this);
    FMode->setObjectName(QStringLiteral("tbMode"));
    layout->addWidget(FMode);

    // The adjustment panel of the distribution.
    auto* ajuster = new QGroupBox(QStringLiteral(" Ajuster le bilan de la distribution "), this);
    auto* ajLayout = new QHBoxLayout(ajuster);
    FBilVide = new QCheckBox(QStringLiteral("Ib de la distribution"), ajuster);
    FSJB = new QCheckBox(QStringLiteral("Y compris les sous jeux de barres"), ajuster);
    FModeCalc = new QComboBox(ajuster);
    FModeCalc->addItems({QStringLiteral("La valeur moyenne des I phases"),
                         QStringLiteral("Sur I de la phase la plus chargée")});
    FDispo = new QDoubleSpinBox(ajuster);
    FDispo->setRange(0, 100);
    FDispo->setDecimals(1);
    FAjuster = new QPushButton(QStringLiteral("<< Ajuster"), ajuster);
    ajLayout->addWidget(FBilVide);
    ajLayout->addWidget(new QLabel(QStringLiteral("Disponibilité souhaitée (%)"), ajuster));
    ajLayout->addWidget(FDispo);
    ajLayout->addWidget(new QLabel(QStringLiteral("Mode de calcul"), ajuster));
    ajLayout->addWidget(FModeCalc);
    ajLayout->addWidget(FSJB);
    ajLayout->addWidget(FAjuster);
    layout->addWidget(ajuster);

    auto* buttons = new QHBoxLayout;
    FToutForcer = new QPushButton(this);
    FEquilibrer = new QPushButton(QStringLiteral("E&quilibrer"), this);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    // Created before the export button, whose caption is taken from it. The sheet to export is
    // handed over once the grid has been set up.
    FExport = std::make_unique<TEquilPhaseExport>(FModel);
    FBtExport = new QToolButton(this);
    FBtExport->setObjectName(QStringLiteral("btExport"));
    FBtExport->setToolTip(QStringLiteral("Impression/Export"));
    FBtExport->setPopupMode(QToolButton::MenuButtonPopup);
    FBtExport->setMenu(new QMenu(FBtExport));
    FBtExport->menu()->setObjectName(QStringLiteral("PopupPrintMenu"));
    FBtExport->setText(FExport->BoutonCaption());
    connect(FBtExport, &QToolButton::clicked, this, [this] {
        // FbtExportIndex holds an entry's Tag, not its position, so the entry is searched for. If
        // none has that tag the click does nothing.
        for (size_t i = 0; i < FExport->Entrees.size(); ++i)
            if (FExport->Entrees[i].Tag == FExport->FbtExportIndex) {
                FExport->Execute(int(i));
                break;
            }
    });
    buttons->addWidget(FToutForcer);
    buttons->addWidget(FEquilibrer);
    buttons->addWidget(FBtExport);
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(annuler);
    layout->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(FEquilibrer, &QPushButton::clicked, this, [this] { FModel.bEquilibreClick(); });
    connect(FToutForcer, &QPushButton::clicked, this, [this] { FModel.bToutForceClick(); });
    connect(FAjuster, &QPushButton::clicked, this, [this] { FModel.btnAjusterClick(); });
    // This handler and the option handlers below ignore signals raised while Refresh sets the
    // widgets; otherwise each refresh would count as a change by the user.
    connect(FOnglet, &QTabBar::currentChanged, this, [this](int index) {
        if (!FRefreshing)
            FModel.OngletChange(index);
    });
    connect(FBilVide, &QCheckBox::toggled, this, [this](bool v) {
        if (!FRefreshing)
            FModel.BilVideChange(v);
    });
    connect(FSJB, &QCheckBox::toggled, this, [this](bool v) {
        if (!FRefreshing)
            FModel.SJBAdjustedChange(v);
    });
    connect(FModeCalc, &QComboBox::currentIndexChanged, this, [this](int v) {
        if (!FRefreshing && v >= 0)
            FModel.ModeCalcChange(uint8_t(v));
    });
    connect(FDispo, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!FRefreshing)
            FModel.DisponibiliteChange(float(v));
    });
    BuildMenu();

    using namespace platform::spread;
    HSS h = FGrid->sheet();
    SSSetMaxCols(h, Count);
    // Two heading rows: the column titles, and below them the totals, which stay in view while the
    // circuits scroll.
    SSSetColHeaderRows(h, 2);
    // Contenu and Ordre are hidden from the user but still filled by Refresh like the other
    // columns.
    SSShowCol(h, Contenu, false);
    SSShowCol(h, Ordre, false);
    SSSetLockColor(h, Bgr(palette().color(QPalette::Button)), kNoColor);
    FModel.OnChange = [this] { Refresh(); };
    FExport->FsGrille = FGrid->sheet();
    Refresh();
    resize(1000, 560);
}

// The model outlives the dialog and its OnChange captures this window, so the callback is cleared
// first. The sheet's sink is detached too, so that no notification reaches a half-destroyed
// dialog.
TEquilPhaseDialog::~TEquilPhaseDialog()
{
    FModel.OnChange = nullptr;
    FGrid->sheet()->setSink(nullptr);
}

// Builds the grid's context menu. Its actions are also added to the dialog itself, so their
// shortcuts work while the menu is closed.
void TEquilPhaseDialog::BuildMenu()
{
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("&Copier"), QKeySequence(QStringLiteral("Ctrl+C")), this,
                    [this] { QApplication::clipboard()->setText(FModel.CopieGrille()); });
    QAction* phases = menu->addAction(QStringLiteral("Afficher les &N° de Phase"), QKeySequence(QStringLiteral("Ctrl+N")),
                                      this, [this] { FModel.mAffichIntensiteClick(); });
    phases->setObjectName(QStringLiteral("mAffichIntensite"));
    menu->addAction(QStringLiteral("A&juster Fenêtre"), QKeySequence(QStringLiteral("Ctrl+A")), this,
                    [this] { AjusteFenetre(); });
    QAction* grands = menu->addAction(QStringLiteral("&Grands Caractères"), QKeySequence(QStringLiteral("Ctrl+G")));
    grands->setCheckable(true);
    connect(grands, &QAction::toggled, this, [this](bool on) {
        FModel.GrandsCaracteres = on;
        QFont f = FGrid->font();
        f.setPointSize(on ? 12 : 8);
        FGrid->setFont(f);
        Refresh();
    });
    menu->addAction(QStringLiteral("&Fermer"), QKeySequence(QStringLiteral("Ctrl+Q")), this, &QDialog::reject);
    for (QAction* a : menu->actions()) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(FGrid->viewport()->mapToGlobal(p)); });
}

// Docks the window along the right edge of the screen, 420 wide and at full usable height. On an
// area 1920 wide starting at 0, the left edge falls at 1500.
void TEquilPhaseDialog::AjusteFenetre()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const int width = 420;
    setGeometry(area.left() + area.width() - width, area.top(), width, area.height());
}

// Copies the whole model into the widgets. The model's rows are the reference: sheet row r is
// Grille[r - 1], and the sheet is resized to match before the cells are filled.
void TEquilPhaseDialog::Refresh()
{
    using namespace platform::spread;
    FRefreshing = true;
    setWindowTitle(FModel.Caption);
    HSS h = FGrid->sheet();
    const int rows = int(FModel.Grille.size());
    SSSetMaxRows(h, rows);
    for (int c = 1; c <= Count; ++c) {
        SSSetData(h, c, kHeaderTitles, FModel.Titres[c]);
        SSSetData(h, c, kHeaderTotals, FModel.Totaux[c]);
        // Every column at least as wide as its two headings.
        const QFont font = h->font(c, kHeaderTitles);
        const double heading = std::max(h->textWidthUnits(FModel.Titres[c], font), h->textWidthUnits(FModel.Totaux[c], font));
        // Columns are widened but not narrowed here, so a width the user has enlarged survives a
        // refresh.
        if (h->colWidth(c) < heading + 1)
            SSSetColWidth(h, c, heading + 1);
    }
    const QColor erreur(255, 200, 200);
    for (int r = 1; r <= rows; ++r) {
        const TEquilGridRow& row = FModel.Grille[size_t(r - 1)];
        for (int c = 1; c <= Count; ++c) {
            SSSetData(h, c, r, row.Cells[c]);
            // Every cell but the coefficients is edited by the model's rules only.
            const bool editable = (c == KUtil || c == KFoison || c == Classe || c == KSimult) && !row.CellLocked[c] &&
                                  !row.Locked;
            // Locks are set again at each refresh because the model can lock a cell or a whole row
            // as the balancing goes on.
            SSSetLock(h, c, r, !editable);
        }
        SSSetColor(h, SS_ALLCOLS, r, row.Erreur ? Bgr(erreur) : kNoColor, kNoColor);
        // Hidden rows keep their place in the sheet, so row numbers still match the model's.
        SSShowRow(h, r, !row.Hidden);
    }
    SSSetBool(h, 0, true); // locked cells cannot be edited
    FOnglet->setVisible(FModel.OngletVisible);
    FOnglet->setCurrentIndex(FModel.AffichIntensite ? 0 : 1);
    FMode->setText(FModel.ModeTexte);
    FEquilibrer->setEnabled(FModel.EquilibrerEnabled);
    FToutForcer->setEnabled(FModel.ToutForcerEnabled);
    FToutForcer->setText(FModel.ToutForcerCaption);
    FAjuster->setEnabled(FModel.AjusterEnabled);
    FBilVide->setChecked(FModel.Ajust.BilVide);
    FSJB->setChecked(FModel.Ajust.SJBAdjusted);
    FModeCalc->setCurrentIndex(FModel.Ajust.ModeCalc);
    FDispo->setValue(FModel.Ajust.Disponibilite);
    FGrid->refreshNow();
    // Lowered only after the last widget is set; from here on signals count as user actions again.
    FRefreshing = false;
}

// Receives the sheet's notifications, with lParam pointing to the packet that names the cell.
// Those raised by Refresh itself are dropped, otherwise filling the cells would be taken for
// typing.
intptr_t TEquilPhaseDialog::spreadNotify(SpreadMessage message, intptr_t lParam)
{
    if (FRefreshing)
        return 0;
    switch (message) {
    case SpreadMessage::Click: {
        const auto* p = reinterpret_cast<const platform::spread::SS_CellPacket*>(lParam);
        // Row 0, the heading, is let through on purpose: the model rereads the grid when it is
        // clicked in one of the phase columns.
        if (p && p->Row >= 0)
            FModel.Clic(p->Col, p->Row);
        return 0;
    }
    case SpreadMessage::DataChange: {
        const auto* p = reinterpret_cast<const platform::spread::SS_CellPacket*>(lParam);
        if (p && FModel.EstLigne(p->Row) && p->Col >= 1 && p->Col <= Count) {
            // The typed text goes into the model's cell first, because fsGrilleChange reads the
            // new value from there.
            FModel.Cell(p->Col, p->Row) = platform::spread::SSGetData(FGrid->sheet(), p->Col, p->Row);
            FModel.fsGrilleChange(p->Col, p->Row);
            // Needed even though the model reports changes itself: fsGrilleChange has early
            // returns that don't call Changed.
            Refresh();
        }
        return 0;
    }
    default:
        return 0;
    }
}

// Way out for both OK and Annuler. The cell being edited is closed first, so that its text reaches
// the model before FormClose decides. If FormClose returns false, the window stays open.
void TEquilPhaseDialog::done(int result)
{
    FGrid->finishEditing();
    if (!FModel.FormClose(result == QDialog::Accepted))
        return;
    // "Non" to the save question discards the changes: the window counts as cancelled.
    const bool nonEnregistre = result == QDialog::Accepted && FModel.bModifie && !FModel.Resultat;
    QDialog::done(nonEnregistre ? QDialog::Rejected : result);
}

// Runs the window modally over the document's host widget. The result is true only for a confirmed
// closing; changes discarded at the save question count as cancelled, because done turns them into
// a rejection.
bool ExecEquilPhaseDialog(TEquilPhase& model)
{
    TEquilPhaseDialog dialog(model, model.CurDoc.HostWidget());
    return platform::ExecDialog(dialog) == QDialog::Accepted;
}

namespace {

// The entry the split button repeats, from one window to the next.
int& LastExportIndex()
{
    // Kept for the life of the process, so a new window starts with the export entry last chosen;
    // the first one starts at 0.
    static int index = 0;
    return index;
}

} // namespace

void TEquilPhaseDialog::BuildExportMenu()
{
    // One entry per template workbook of the configuration folder, after the
    // two fixed ones; the button repeats the entry last used while it exists.
    FExport->FbtExportIndex = LastExportIndex();
    // Called after the remembered index is set, so the entries are loaded with that choice already
    // in place.
    FExport->ChargeModelesExport(Folders().RepCFG());
    QMenu* menu = FBtExport->menu();
    // The menu is emptied because it is rebuilt at each showing; without this the entries would
    // pile up. Each action keeps its position in Entrees, which holds as long as menu and list are
    // rebuilt together.
    menu->clear();
    for (size_t i = 0; i < FExport->Entrees.size(); ++i)
        menu->addAction(FExport->Entrees[i].Caption, this, [this, i] {
            FExport->Execute(int(i));
            // Read back after the export has run, so the index it leaves behind is the one
            // remembered and shown on the button.
            LastExportIndex() = FExport->FbtExportIndex;
            FBtExport->setText(FExport->BoutonCaption());
        });
    FBtExport->setText(FExport->BoutonCaption());
}

// Rebuilding the menu here rather than in the constructor picks up template workbooks added since
// the window was last shown.
void TEquilPhaseDialog::showEvent(QShowEvent* event)
{
    BuildExportMenu();
    QDialog::showEvent(event);
}

} // namespace fer

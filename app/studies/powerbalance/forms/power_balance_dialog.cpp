/*
 * Lets the user edit the balance and adjust it to a wanted availability, then writes it back on
 * OK. Cell edits arrive through spreadNotify and CelluleModifiee, which change the calculator's
 * records; tab and supply edits go through ChangeMode, which recomputes the network. In each case
 * RemplitLignes redraws the grid from the calculator's lines, with FRemplissage raised so that its
 * own writes are not taken for edits. The adjustment options are kept per distribution in the
 * document's balance state and follow the active row. FCalBilan must be set before the first
 * ChangeMode for lines to appear.
 */
#include "studies/powerbalance/forms/power_balance_dialog.h"
#include "document/balance_state.h"

#include "controls/form_placement.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/balance_unit_text.h"
#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"
#include "records/rec_source.h"
#include "studies/powerbalance/power_balance_commands.h"

#include "platform/rtl/format.h"
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "services/form_help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

namespace fer {

namespace {

using namespace platform::spread;

// The twelfth column has no heading and is hidden; it holds ModeDist as text.
constexpr int kCols = 12;
constexpr int kHelpContext = 3006;

// The nature of a supply (0 without one).
int Nature(const TSourceData* s) { return s ? s->FData.NatSource : 0; }

// Red sits in the low byte and blue in the third: (255, 0, 0) gives 255 and (0, 0, 255) gives
// 16711680.
SSColor Bgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QString Nombre(float v, int decimals) { return ShownDecimal(double(v), decimals); }

// The columns the user edits: designation, "= Ib", diversity factor, plan number.
bool Editable(int col) { return col == 2 || col == 3 || col == 5 || col == 11; }

// The width of each column in characters, wide enough for its heading.
constexpr double kLargeurs[kCols] = {10, 18, 5, 10, 9, 7, 12, 13, 15, 14, 14, 4};

} // namespace

// Widgets come first, then the connections, then the sheet and the saved placement. The calculator
// is still null throughout, so the handlers that need it return without doing anything.
TFBilan::TFBilan(TProjectDocument& doc, QWidget* parent) : QDialog(parent), FCurDoc(doc)
{
    setWindowTitle(QStringLiteral("Bilan de puissance"));
    setObjectName(QStringLiteral("BilanPForm"));
    auto* layout = new QVBoxLayout(this);
    auto* source = new QHBoxLayout;
    lbPkVAN = new QLabel(QStringLiteral("Puissance Source Normale"), this);
    lbPkVAS = new QLabel(QStringLiteral("Puissance Source Secours"), this);
    edPKvaN = new QSpinBox(this);
    edPKvaS = new QSpinBox(this);
    for (QSpinBox* e : {edPKvaN, edPKvaS}) {
        e->setRange(25, 2000);
        e->setSuffix(QStringLiteral(" kVA"));
    }
    EdRatioInN = new QDoubleSpinBox(this);
    EdRatioInS = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* e : {EdRatioInN, EdRatioInS}) {
        e->setRange(0, 100);
        e->setDecimals(2);
        e->setSuffix(QStringLiteral(" %"));
    }
    source->addWidget(lbPkVAN);
    source->addWidget(edPKvaN);
    source->addWidget(lbPkVAS);
    source->addWidget(edPKvaS);
    lbRatioIn = new QLabel(QStringLiteral("Ratio"), this);
    source->addWidget(lbRatioIn);
    lbRapRatioIn = new QLabel(QStringLiteral("<u>I\u0299 liaison</u><br>I\u0274 source"), this);
    lbRapRatioIn->setTextFormat(Qt::RichText);
    source->addWidget(lbRapRatioIn);
    source->addWidget(EdRatioInN);
    source->addWidget(EdRatioInS);
    source->addStretch(1);
    layout->addLayout(source);
    tbModes = new QTabBar(this);
    tbModes->addTab(QStringLiteral("Normal"));
    tbModes->addTab(QStringLiteral("Secours"));
    layout->addWidget(tbModes);
    FSpreadBilan = new SpreadView(this);
    FSpreadBilan->setObjectName(QStringLiteral("FSpreadBilan"));
    layout->addWidget(FSpreadBilan, 1);
    auto* options = new QHBoxLayout;
    auto* groupe = new QGroupBox(QStringLiteral("Ajuster les intensités"), this);
    auto* g = new QHBoxLayout(groupe);
    g->addWidget(new QLabel(QStringLiteral("Disponibilité souhaitée"), groupe));
    edDispo = new QDoubleSpinBox(groupe);
    edDispo->setObjectName(QStringLiteral("edDispo"));
    edDispo->setRange(0, 99);
    edDispo->setDecimals(1);
    edDispo->setSuffix(QStringLiteral(" %"));
    g->addWidget(edDispo);
    auto* cibles = new QVBoxLayout;
    rbSource = new QRadioButton(QStringLiteral("Pour la source"), groupe);
    rbToutesDist = new QRadioButton(QStringLiteral("Pour toutes les distributions"), groupe);
    rbLaDist = new QRadioButton(QStringLiteral("Pour la distribution sélectionnée"), groupe);
    // Checked before the toggled signals are connected, so the option handler does not run on a
    // half-built window.
    rbLaDist->setChecked(true);
    for (QRadioButton* rb : {rbSource, rbToutesDist, rbLaDist})
        cibles->addWidget(rb);
    g->addLayout(cibles);
    ckWithSjdB = new QCheckBox(QStringLiteral("Y compris les sous jeux de barres"), groupe);
    g->addWidget(ckWithSjdB);
    btnAjuster = new QPushButton(QStringLiteral("&Ajuster"), groupe);
    btnAjuster->setObjectName(QStringLiteral("btnAjuster"));
    g->addWidget(btnAjuster);
    options->addWidget(groupe);
    auto* calcul = new QVBoxLayout;
    calcul->addWidget(new QLabel(QStringLiteral("Calcul du bilan de puissance"), this));
    cbModeCalc = new QComboBox(this);
    cbModeCalc->addItems({QStringLiteral("avec la valeur moyenne des I phases"),
                          QStringLiteral("sur I de la phase la plus chargée")});
    // The user cannot choose the mode: the box shows the ModeCalc stored for the active
    // distribution, or the first entry when the source is the target. acAjusterExecute still reads
    // its index.
    cbModeCalc->setEnabled(false);
    calcul->addWidget(cbModeCalc);
    calcul->addStretch(1);
    options->addLayout(calcul);
    options->addStretch(1);
    layout->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAide = new QPushButton(QStringLiteral("Aide"), this);
    btnAide->setObjectName(QStringLiteral("btnAide"));
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);
    buttons->addWidget(annuler);
    buttons->addWidget(btnAide);
    layout->addLayout(buttons);
    sbStatus = new QStatusBar(this);
    sbStatus->setSizeGripEnabled(false);
    layout->addWidget(sbStatus);
    // "Aide" and F1.
    BindHelp(*this, btnAide, kHelpContext);
    // Held in a replaceable member so that the question can be answered without a message box.
    // acAjusterExecute treats an empty function as a refusal.
    Confirmer = [this](const QString& text) {
        return MessageDlgEx(text, mtConfirmation, mbYes | mbNo, 0, this) == mrYes;
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { acOkExecute(); });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAjuster, &QPushButton::clicked, this, [this] { acAjusterExecute(); });
    for (QRadioButton* rb : {rbSource, rbToutesDist, rbLaDist})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice fires toggled twice, once for the button switched off and once
            // for the one switched on. Only the second is handled.
            if (!on)
                return;
            // Sub-busbars make no sense with the source as target, so the box is disabled and
            // cleared. For the two other targets the options of the active row are shown again.
            ckWithSjdB->setEnabled(!rbSource->isChecked());
            if (rbSource->isChecked()) {
                ckWithSjdB->setChecked(false);
                cbModeCalc->setCurrentIndex(0);
            } else {
                AfficheOptAdjust();
            }
            acAjusterUpdate();
        });
    connect(edDispo, &QDoubleSpinBox::editingFinished, this, [this] { SaisitOptAdjust(); });
    connect(ckWithSjdB, &QCheckBox::toggled, this, [this] { SaisitOptAdjust(); });
    connect(tbModes, &QTabBar::currentChanged, this, [this] { ChangeMode(); });
    for (QSpinBox* e : {edPKvaN, edPKvaS})
        connect(e, &QSpinBox::editingFinished, this, [this] { SourceModifiee(); });
    for (QDoubleSpinBox* e : {EdRatioInN, EdRatioInS})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this] { SourceModifiee(); });

    HSS h = FSpreadBilan->sheet();
    // From here the sheet reports to spreadNotify. The headings written below cause no edit, since
    // CelluleModifiee leaves at once without a calculator.
    FSpreadBilan->sheet()->setSink(this);
    SSSetMaxCols(h, kCols);
    SSSetBool(h, 0, true);
    const QStringList titres = Titres();
    for (int c = 1; c <= kCols; ++c) {
        SSSetData(h, c, SS_HEADER, titres.value(c - 1));
        // The column takes the larger of its set width and the heading length plus 2. "K Foison."
        // has 9 characters, so 11 wins over the set 9, while "Désignation" gives 13 and keeps its
        // 18.
        SSSetColWidth(h, c, std::max(kLargeurs[c - 1], double(titres.value(c - 1).size()) + 2));
    }
    SSShowCol(h, kCols, false);
    // The power factor means nothing on a direct-current supply.
    if (const TSourceData* n = doc.SourceNormale(); n && n->FData.NatSource == 8)
        SSShowCol(h, 6, false);
    // The hints of the "= Ib" column follow the mouse.
    FSpreadBilan->setMouseTracking(true);
    // Mouse moves are delivered to the viewports of the grid and of its header, not to the widgets
    // themselves, so the filter is installed on both. Without tracking, Qt would report moves only
    // while a button is held down.
    FSpreadBilan->viewport()->installEventFilter(this);
    FSpreadBilan->horizontalHeader()->setMouseTracking(true);
    FSpreadBilan->horizontalHeader()->viewport()->installEventFilter(this);
    resize(1000, 480);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("BilanPForm\\"), true);
    // Restored after the default size is set, so that a saved placement can replace it.
    FPlacement->Restore();
    AppliqueNatureSources();
}

void TFBilan::done(int result)
{
    // OK, Annuler and closing the window all pass through done(), which makes it the one place
    // where the placement has to be saved.
    if (FPlacement)
        FPlacement->Save();
    QDialog::done(result);
}

bool TFBilan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Row -1 means that the mouse is over neither a cell nor the header, which clears the
        // status bar. Qt counts rows and columns from 0 and the sheet from 1, with row 0 for the
        // headings, hence the + 1 below.
        int col = 0, row = -1;
        if (watched == FSpreadBilan->viewport()) {
            const QModelIndex i = FSpreadBilan->indexAt(pos);
            if (i.isValid()) {
                col = i.column() + 1;
                row = i.row() + 1;
            }
        } else if (watched == FSpreadBilan->horizontalHeader()->viewport()) {
            col = FSpreadBilan->horizontalHeader()->logicalIndexAt(pos) + 1;
            row = 0;
        }
        const QString texte = row >= 0 ? TexteStatut(col, row) : QString();
        if (texte.isEmpty())
            sbStatus->clearMessage();
        else
            sbStatus->showMessage(texte);
    }
    // The event is passed on, so the grid still handles the mouse as usual.
    return QDialog::eventFilter(watched, event);
}

QString TFBilan::TexteStatut(int col, int row) const
{
    // Only the "= Ib" column has hints: a general one on its heading, and on a row one that names
    // the distribution and tells what a click would change.
    if (col != 3 || row < 0)
        return QString();
    if (row == 0)
        return QStringLiteral("Cocher pour ignorer Ib cumulé en aval des distributions. Ib sera celui du circuit "
                              "d'alimentation de la distribution");
    if (row > LignesCount())
        return QString();
    HSS h = FSpreadBilan->sheet();
    const QString repere = SSGetData(h, 1, row);
    // The state is read from the cell, where RemplitLignes writes "0" for an unticked box; any
    // other content counts as ticked.
    if (SSGetData(h, 3, row) != QLatin1String("0"))
        return platform::Format(QStringLiteral("Décocher pour que Ib de %s soit égal à Ib cumulé"), {repere});
    return platform::Format(QStringLiteral("Cocher pour que Ib de %s soit égal à Ib du circuit qui l'alimente"),
                            {repere});
}

void TFBilan::AppliqueNatureSources()
{
    // A supply of nature 6 has a fixed power: its field is disabled and the source cannot be the
    // target of an adjustment. Without a supply the nature is 0, which leaves the fields enabled
    // and the ratio visible.
    const int normale = Nature(FCurDoc.SourceNormale()), secours = Nature(FCurDoc.SourceSecours());
    edPKvaN->setEnabled(normale != 6);
    edPKvaS->setEnabled(secours != 6);
    rbSource->setEnabled((FIsSrceNormal ? normale : secours) != 6);
    // Natures 3 and 4 have no ratio to enter. The two labels follow the supply of the network on
    // show, so this method must run again after each change of network.
    const auto avecRatio = [](int nature) { return nature != 3 && nature != 4; };
    EdRatioInN->setVisible(FIsSrceNormal && avecRatio(normale));
    EdRatioInS->setVisible(!FIsSrceNormal && avecRatio(secours));
    const bool ratio = FIsSrceNormal ? avecRatio(normale) : avecRatio(secours);
    lbRatioIn->setVisible(ratio);
    lbRapRatioIn->setVisible(ratio);
}

TFBilan::~TFBilan()
{
    // Hidden while its members still live: the focus leaving a shown window
    // reaches its handlers, which read them.
    QObject::disconnect(tbModes, nullptr, this, nullptr);
    hide();
    // The options belong to the document's state and would otherwise outlast the window that
    // edited them.
    BalanceState(FCurDoc).TabOptAdjust.clear();
}

QStringList TFBilan::Titres() const
{
    const uint8_t unite = UniteElecBilan(FCurDoc.FOptCalc.OptBilanPuis);
    const TSourceData* n = FCurDoc.SourceNormale();
    const bool batterie = n && n->FData.NatSource == 8;
    // Powers are headed for units 2 to 5, but only for 2 and 3 when the normal supply has nature
    // 8; the rest get the current headings.
    const bool puissance = unite != 1 && ((!batterie && unite >= 2 && unite <= 5) || (batterie && (unite == 2 || unite == 3)));
    if (!puissance)
        return QStringLiteral("Repère\tDésignation\t= Ib\tΣ Ib (A)\tK Foison.\tCos. φ\tK * Σ Ib (A)\tI autorisé "
                              "(A)\tI disponible (A)\tDisponible (%)\tNuméro de plan")
            .split(QLatin1Char('\t'));
    QString t = QStringLiteral("Repère\tDésignation\t= Ib\tΣ P (A)\tK Foison.\tCos. φ\tK * Σ P (A)\tP autorisé "
                               "(A)\tP disponible (A)\tDisponible (%)\tNuméro de plan");
    // "(A)" stands as a placeholder in the three power headings and is replaced by the unit's
    // text. "Disponible (%)" is not matched.
    t.replace(QRegularExpression(QStringLiteral("\\(A\\)"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("(%1)").arg(UniteTexteBilan(FCurDoc.FOptCalc.OptBilanPuis)));
    return t.split(QLatin1Char('\t'));
}

void TFBilan::RemplitLignes()
{
    // Raised during the whole fill: spreadNotify ignores messages while it is set, or each cell
    // written here could come back as a user edit and start another fill. The small struct lowers
    // it on any exit.
    FRemplissage = true;
    struct TFin {
        bool& flag;
        ~TFin() { flag = false; }
    } fin{FRemplissage};
    HSS h = FSpreadBilan->sheet();
    // The conditional makes a temporary copy of the lines, which the reference keeps alive. The
    // loop therefore works on a fixed set, empty without a calculator.
    const std::vector<TBilan>& lignes = FCalBilan ? FCalBilan->Lignes : std::vector<TBilan>{};
    // Decides for the whole grid whether the sum, the factored sum, the authorised value and the
    // available value are taken from the currents or from the powers.
    const bool courant = BilanEnCourants(FCurDoc.FOptCalc.OptBilanPuis);
    SSSetMaxRows(h, int(lignes.size()));
    const SSColor boutons = Bgr(palette().color(QPalette::Button));
    for (int r = 1; r <= int(lignes.size()); ++r) {
        const TBilan& b = lignes[size_t(r - 1)];
        const QString cells[kCols] = {
            b.Repere.text(),
            b.Designation.text(),
            b.BilDistVide ? QStringLiteral("1") : QStringLiteral("0"),
            Nombre(courant ? b.SommeIB : b.SommePuis, 2),
            Nombre(b.KFoison, 2),
            Nombre(b.CosPhi, 2),
            Nombre(courant ? b.KSommeIB : b.KSommePuis, 2),
            Nombre(courant ? b.IAutorise : b.PuisAutorise, 2),
            Nombre(courant ? b.IDispo : b.PuisDispo, 2),
            Nombre(b.Dispo, 1),
            b.NumeroPlan.text(),
            QString::number(b.ModeDist),
        };
        // The "= Ib" cell is made a check box before its value is written; "1" is ticked and "0"
        // is not.
        TSS_CellType coche{};
        SSSetTypeCheckBox(h, &coche, 0, QString(), nullptr, nullptr);
        SSSetCellType(h, 3, r, &coche);
        for (int c = 1; c <= kCols; ++c) {
            SSSetData(h, c, r, cells[c - 1]);
            // A cell can be edited only if its column is editable and its distribution is not
            // locked. CelluleModifiee checks both conditions again.
            SSSetLock(h, c, r, b.Verrou || !Editable(c));
        }
        // A locked distribution in the button face; no authorised power in red.
        const SSColor fond = b.Verrou ? boutons : kNoColor;
        // Anything below 0.0001 counts as no authorised power, so the test does not depend on an
        // exact zero. The test is on the power even when the grid shows currents.
        const SSColor texte = b.PuisAutorise < 0.0001f ? Bgr(QColor(Qt::red)) : kNoColor;
        SSSetColor(h, SS_ALLCOLS, r, fond, texte);
    }
    FSpreadBilan->refreshNow();
}

int TFBilan::LignesCount() const { return FCalBilan ? int(FCalBilan->Lignes.size()) : 0; }

TBilan TFBilan::LitLigne(int row) const
{
    // Rows count from 1 and the vector from 0. The caller gets a copy, so changing it does not
    // change the calculator's line.
    if (!FCalBilan || row < 1 || row > LignesCount())
        return TBilan{};
    return FCalBilan->Lignes[size_t(row - 1)];
}

float TFBilan::RatioInMax(bool normal) const
{
    const TSourceData* s = normal ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
    // The limit is computed from the power in the field, which may differ from the one in the
    // supply's record. A missing supply is passed as null.
    return RatioInMaxSource(FCurDoc, s ? &s->FData : nullptr, normal ? edPKvaN->value() : edPKvaS->value());
}

void TFBilan::EditsVersCalcul()
{
    if (!FCalBilan)
        return;
    // Index 1 is the normal supply and 0 the backup. Only the slot of the network on show is
    // written, and the other keeps its last values, so FIsSrceNormal must be up to date before
    // this call.
    const size_t m = FIsSrceNormal ? 1 : 0;
    FCalBilan->PSource[m] = FIsSrceNormal ? edPKvaN->value() : edPKvaS->value();
    FCalBilan->RatioIn[m] = float(FIsSrceNormal ? EdRatioInN->value() : EdRatioInS->value());
}

int TFBilan::IndexOfSpread(const QString& repere) const
{
    // Returns the first row whose mark matches, ignoring case, or 0 when there is none, which can
    // never be a real row.
    for (int r = 1; r <= LignesCount(); ++r)
        if (LitLigne(r).Repere.text().compare(repere, Qt::CaseInsensitive) == 0)
            return r;
    return 0;
}

int TFBilan::ActiveRow() const
{
    int32_t col = 0, row = 0;
    // The header row and a position left beyond the last line both give 0, so callers only have to
    // test for a row above 0.
    if (!SSGetActiveCell(FSpreadBilan->sheet(), col, row) || row < 1 || row > LignesCount())
        return 0;
    return row;
}

void TFBilan::acAjusterUpdate()
{
    const int row = ActiveRow();
    // A distribution ticked "= Ib" cannot be adjusted on its own. The button stays enabled for the
    // source and for all distributions, whatever the active row.
    btnAjuster->setEnabled(!(rbLaDist->isChecked() && row > 0 && LitLigne(row).BilDistVide));
}

void TFBilan::AfficheOptAdjust()
{
    const int row = ActiveRow();
    if (!FCalBilan || row < 1)
        return;
    // The index of the distribution in the calculator is also its index in TabOptAdjust, so the
    // two must keep the same order and length. The size check covers a table that is empty or
    // shorter.
    const int k = FCalBilan->IndexDistrib(LitLigne(row).Repere.text());
    const std::vector<TOptAdjust>& tab = BalanceState(FCurDoc).TabOptAdjust;
    if (k < 0 || size_t(k) >= tab.size())
        return;
    const TOptAdjust& o = tab[size_t(k)];
    // Without the blockers, ticking the box from here would call SaisitOptAdjust and store the
    // values on show as if the user had entered them.
    const QSignalBlocker b1(edDispo), b2(ckWithSjdB);
    edDispo->setValue(o.Disponibilite);
    if (!rbSource->isChecked())
        cbModeCalc->setCurrentIndex(o.ModeCalc == 1 ? 1 : 0);
    ckWithSjdB->setChecked(bool(o.WithSJB));
}

void TFBilan::SaisitOptAdjust()
{
    if (!FCalBilan)
        return;
    std::vector<TOptAdjust>& tab = BalanceState(FCurDoc).TabOptAdjust;
    // Copies the availability and the sub-busbar choice only. ModeCalc is left as stored, since
    // its box is not open to the user.
    const auto saisit = [&](TOptAdjust& o) {
        o.Disponibilite = float(edDispo->value());
        o.WithSJB = ckWithSjdB->isChecked();
    };
    // With all distributions as target one entry replaces the options of each of them; otherwise
    // only the distribution of the active row is changed.
    if (rbToutesDist->isChecked()) {
        for (TOptAdjust& o : tab)
            saisit(o);
        return;
    }
    const int row = ActiveRow();
    const int k = row > 0 ? FCalBilan->IndexDistrib(LitLigne(row).Repere.text()) : -1;
    if (k >= 0 && size_t(k) < tab.size())
        saisit(tab[size_t(k)]);
}

void TFBilan::acAjusterExecute()
{
    // Refuses a second start while the question is open or the adjustment is running. The struct
    // below releases the flag on every return, a refused question included.
    if (FInProgress || !FCalBilan)
        return;
    FInProgress = true;
    struct TFin {
        bool& flag;
        ~TFin() { flag = false; }
    } fin{FInProgress};
    const int row = ActiveRow();
    const QString dispo = edDispo->text();
    TAjustement a;
    a.Dispo = float(edDispo->value());
    a.WithSJB = ckWithSjdB->isChecked();
    // A combo box without a selection has index -1, which would become 255 in a uint8_t; it is
    // taken as 0.
    a.ModeCalc = uint8_t(std::max(0, cbModeCalc->currentIndex()));
    QString question;
    if (rbSource->isChecked()) {
        a.Cible = TAjustement::Source;
        const TSourceData* s = FIsSrceNormal ? FCurDoc.SourceNormale() : FCurDoc.SourceSecours();
        question = QStringLiteral("Ajuster la source \"%1\" ?").arg(s ? s->FData.Repere.text() : QString());
    } else if (rbToutesDist->isChecked()) {
        a.Cible = TAjustement::ToutesDist;
        question = QStringLiteral("Ajuster toutes les distributions\ravec la disponibilité de %1 et les options "
                                  "saisies ?\rCette action remplacera les anciennes disponibilités et options")
                       .arg(dispo);
    } else {
        a.Cible = TAjustement::LaDist;
        if (row > 0)
            question = QStringLiteral("Ajuster la distribution %1\ravec la disponibilité de %2 et les options saisies ?")
                           .arg(LitLigne(row).Repere.text(), dispo);
    }
    // A refusal leaves everything untouched, as nothing has been handed to the calculator up to
    // here.
    if (!question.isEmpty() && !(Confirmer && Confirmer(question)))
        return;
    // The fields go to the calculator first, so the adjustment starts from the power and ratio the
    // user sees. Grid rows count from 1 and the lines from 0: row 3 is passed as index 2.
    EditsVersCalcul();
    AjusteBilan(*FCalBilan, a, row - 1, FEquilAFaire);
    {
        // The adjustment may have changed the supply, so its values return to the fields of the
        // network on show. If they did not, the next EditsVersCalcul would overwrite them with the
        // old ones.
        const QSignalBlocker b1(edPKvaN), b2(edPKvaS), b3(EdRatioInN), b4(EdRatioInS);
        const size_t m = FIsSrceNormal ? 1 : 0;
        (FIsSrceNormal ? edPKvaN : edPKvaS)->setValue(FCalBilan->PSource[m]);
        (FIsSrceNormal ? EdRatioInN : EdRatioInS)->setValue(FCalBilan->RatioIn[m]);
    }
    RemplitLignes();
    // The row is made active again after the refill, because AfficheOptAdjust looks up the options
    // through the active cell.
    if (row > 0)
        SSSetActiveCell(FSpreadBilan->sheet(), 1, row);
    AfficheOptAdjust();
}

void TFBilan::acOkExecute()
{
    // Without a calculator there is nothing to write and the window stays open. The flag stops a
    // second OK from writing the balance twice.
    if (FOkInProgress || !FCalBilan)
        return;
    FOkInProgress = true;
    {
        struct TFin {
            bool& flag;
            ~TFin() { flag = false; }
        } fin{FOkInProgress};
        // Ends an edit still open in a cell before anything is written, so that a value just typed
        // is part of the balance. The supply fields follow, then the whole goes to the document.
        FSpreadBilan->finishEditing();
        EditsVersCalcul();
        EcritBilan(*FCalBilan, FEquilAFaire);
    }
    // Called after the inner block, so the flag is already lowered when the window closes.
    accept();
}

void TFBilan::CelluleModifiee(int col, int row, const QString& text)
{
    // Rejects messages for the header, rows past the end, computed columns and locked
    // distributions; the records stay as they were.
    if (!FCalBilan || row < 1 || row > LignesCount() || !Editable(col) || LitLigne(row).Verrou)
        return;
    TCalBilanP& calc = *FCalBilan;
    const QString repere = LitLigne(row).Repere.text();
    // Marks are compared without regard to case, and the loops below do not stop at the first
    // match, so each record with this mark is updated.
    const auto memeRepere = [&](const QString& r) { return r.compare(repere, Qt::CaseInsensitive) == 0; };
    if (col == 3) {
        const bool vide = text == QLatin1String("1");
        const int k = calc.IndexDistrib(repere);
        if (k < 0)
            return;
        // The flag follows the distribution in both networks and on its feeding circuits.
        for (TDonCirBil& c : calc.FTabCirBil)
            if ((c.TypeRec == 6 || c.TypeRec == 7 || c.TypeRec == 9) && memeRepere(c.RepAval))
                c.BilDistVide = vide;
        for (TDonDistBil& d : calc.FDonDisBilan)
            if (memeRepere(d.Repere))
                d.BilDistVide = vide;
        FEquilAFaire = true;
        // The flag changes which current counts for the distribution and can affect those above
        // it, so the whole network is recomputed, not just this row.
        calc.CalculeBilan(false);
        calc.RemplitGrille(FIsSrceNormal, FIsSrceNormal ? edPKvaN->value() : edPKvaS->value(),
                           float(FIsSrceNormal ? EdRatioInN->value() : EdRatioInS->value()));
        RemplitLignes();
        acAjusterUpdate();
        return;
    }
    for (TDonDistBil& d : calc.FDonDisBilan) {
        if (!memeRepere(d.Repere))
            continue;
        if (col == 2) {
            // The designation is cut to 50 characters and the plan number below to 20.
            d.Design = text.left(50);
        } else if (col == 11) {
            d.NumeroPlan = text.left(20);
        } else if (col == 5) {
            bool ok = false;
            // Either decimal sign is accepted: "0,85" and "0.85" both give 0.85. Text that is not
            // a number, or a negative factor, skips the record, and the refill below puts the old
            // value back in the cell.
            const float k = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(&ok);
            if (!ok || k < 0)
                continue;
            d.KFois = k;
            // The factored current is kept in step with the factor: with SigmaI at 100 A, a factor
            // of 0.8 gives 80 A.
            d.SigmaIFois = k * d.SigmaI;
        }
    }
    // Designation, factor and plan number need only this row rebuilt from the changed records; the
    // other lines are kept as they are.
    calc.Lignes[size_t(row - 1)] = calc.LigneBilan(repere, FIsSrceNormal);
    // Remembers that the balance was edited; the flag is handed on to AjusteBilan and EcritBilan.
    FEquilAFaire = true;
    RemplitLignes();
}

intptr_t TFBilan::spreadNotify(platform::spread::SpreadMessage message, intptr_t lParam)
{
    // Messages raised while RemplitLignes writes the grid are its own and not the user's.
    if (FRemplissage)
        return 0;
    using platform::spread::SpreadMessage;
    // For the messages handled here lParam carries the address of a cell packet. The message type
    // is tested before the packet's fields are read.
    const auto* p = reinterpret_cast<const platform::spread::SS_CellPacket*>(lParam);
    if (message == SpreadMessage::DataChange && p)
        CelluleModifiee(p->Col, p->Row, SSGetData(FSpreadBilan->sheet(), p->Col, p->Row));
    else if (message == SpreadMessage::Click && p && p->Row > 0) {
        // A click on a row shows that distribution's options and updates the button. Clicks on the
        // headings, row 0, are left out.
        AfficheOptAdjust();
        acAjusterUpdate();
    }
    return 0;
}

void TFBilan::ChangeMode()
{
    // Set before everything else, since the visible fields, the nature rules and the slot chosen
    // by EditsVersCalcul all read it.
    FIsSrceNormal = tbModes->currentIndex() == 0;
    FModeBilan = FIsSrceNormal ? 1 : 3;
    lbPkVAS->setVisible(!FIsSrceNormal);
    edPKvaS->setVisible(!FIsSrceNormal);
    lbPkVAN->setVisible(FIsSrceNormal);
    edPKvaN->setVisible(FIsSrceNormal);
    AppliqueNatureSources();
    if (!FCalBilan)
        return;
    // The calculator receives the fields of the network now on show, then the network itself, and
    // only then computes. The grid is refilled last, from the new lines.
    EditsVersCalcul();
    FCalBilan->FIsNormal = FIsSrceNormal;
    FCalBilan->InitCircuitsMode();
    FCalBilan->CalculeBilan(false);
    FCalBilan->RemplitGrille(FIsSrceNormal, FIsSrceNormal ? edPKvaN->value() : edPKvaS->value(),
                             float(FIsSrceNormal ? EdRatioInN->value() : EdRatioInS->value()));
    RemplitLignes();
}

void TFBilan::SourceModifiee()
{
    // Lowering the power or raising the ratio can put the ratio over its limit, so it is cut back
    // first: 90 % with a limit of 62.5 % becomes 62.5 %. setValue does not emit editingFinished,
    // so the handler does not call itself. ChangeMode then recomputes on the same tab.
    QDoubleSpinBox* ratio = FIsSrceNormal ? EdRatioInN : EdRatioInS;
    const float max = RatioInMax(FIsSrceNormal);
    if (ratio->value() > max)
        ratio->setValue(max);
    ChangeMode();
}

} // namespace fer

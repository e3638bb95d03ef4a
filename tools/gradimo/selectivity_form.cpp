/*
 * Shows a pair of protective devices, upstream and downstream, and passes what the user picks to
 * m_model, which holds the choices and supplies the result text. After a choice, refresh copies
 * the model's state back into the controls, so the controls follow the model and not the reverse.
 * The constructor only builds the window: the base folder and the stored choices reach the model
 * at the first show, and closing writes them back. Device sheets are separate windows held in
 * QPointers, which become null when a sheet is deleted, so a pointer can be tested or deleted
 * again at any time.
 */
#include "selectivity_form.h"

#include "device_sheet.h"
#include "function_pictures.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/windows/screen_fit.h"

#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gradimo {

namespace {

// The position is the function number used throughout: the radio button's id, the index into
// m_voltages and m_voltageBoxes, and the value of m_model.Function(). Reordering the names alone
// would label the wrong function.
const char* const kFunctionNames[] = {"Association", "Coordination", "Sélectivité", "Sélectivité renforcée"};

// Replaces the whole list and selection of a combo from the model's state. An index past the end
// selects nothing: with 3 items, index 5 becomes -1, and an index of -1 passes through with the
// same effect.
void fillCombo(QComboBox* combo, const QStringList& items, int index, bool enabled = true)
{
    // Clearing and filling move the current index several times; blocked, the combo tells no
    // listener about these passing states.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(index < items.size() ? index : -1);
    combo->setEnabled(enabled);
}

// Gives the focus back to the control that raised a change after a sheet was shown again.
class FocusKeeper {
public:
    // The focused control is noted at construction, so the object must be created before the work
    // that may move the focus, and must live until that work is done.
    FocusKeeper() : m_widget(QApplication::focusWidget()) {}
    ~FocusKeeper()
    {
        if (m_widget)
            m_widget->setFocus();
    }

private:
    // Guarded because the control may be destroyed in the meantime; the pointer is then null and
    // the focus is left where it is.
    QPointer<QWidget> m_widget;
};

} // namespace

TFrmSelectivite::TFrmSelectivite(const TGradimoStart& start, const TGradimoStored& stored, QWidget* parent)
    : QWidget(parent)
    , m_start(start)
    , m_stored(stored)
{
    setWindowTitle(GradimoCaption(start.captionSuffix));
    setObjectName(QStringLiteral("FrmSelectivite"));
    // The limit is given to the model before showEvent gives it a base folder.
    m_model.SetRatingLimit(EffectiveRatingLimit(start.ratingLimit, stored.limiteCal));
    auto* layout = new QVBoxLayout(this);

    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(new QLabel(QStringLiteral("Base de données :"), this));
    m_baseEdit = new QLineEdit(this);
    m_baseEdit->setToolTip(QStringLiteral("Emplacement de la base de données consultée"));
    m_baseEdit->installEventFilter(this);
    m_baseButton = new QToolButton(this);
    m_baseButton->setText(QStringLiteral("…"));
    baseRow->addWidget(m_baseEdit, 1);
    baseRow->addWidget(m_baseButton);
    layout->addLayout(baseRow);
    // A folder given by "/B" holds for the whole run: both ways of changing it, typing and
    // browsing, are disabled.
    if (start.baseFromSwitch) {
        m_baseEdit->setReadOnly(true);
        m_baseEdit->setEnabled(false);
        m_baseButton->setEnabled(false);
    }
    connect(m_baseButton, &QToolButton::clicked, this, &TFrmSelectivite::chooseBaseFolder);
    connect(m_baseEdit, &QLineEdit::editingFinished, this, [this] {
        const QString text = m_baseEdit->text().trimmed();
        // A folder counts as new only if it differs both as text without case and as a cleaned
        // path. "D:/Bases" typed over "D:/Bases/" cleans to the same path, so nothing is reloaded
        // and the display is just restored.
        if (!text.isEmpty() && text.compare(m_model.BaseFolder(), Qt::CaseInsensitive) != 0 &&
            QDir::cleanPath(text) != QDir::cleanPath(m_model.BaseFolder()))
            ChangeBaseFolder(text);
        else
            showBaseFolder(false);
    });

    auto* functionRow = new QHBoxLayout;
    auto* functionBox = new QGroupBox(QStringLiteral("Fonction"), this);
    auto* functionLayout = new QVBoxLayout(functionBox);
    m_functions = new QButtonGroup(this);
    for (int f = 0; f < 4; ++f) {
        auto* radio = new QRadioButton(QString::fromUtf8(kFunctionNames[f]), functionBox);
        m_functions->addButton(radio, f);
        functionLayout->addWidget(radio);
    }
    functionRow->addWidget(functionBox);
    // Each function has its own group of voltages, so each keeps its own checked button while
    // hidden. The button's id is its position in VoltageTexts(f).
    for (int f = 0; f < 4; ++f) {
        m_voltageBoxes[f] = new QGroupBox(QStringLiteral("Tensions"), this);
        auto* vl = new QVBoxLayout(m_voltageBoxes[f]);
        m_voltages[f] = new QButtonGroup(this);
        const QStringList texts = TSelectivityModel::VoltageTexts(f);
        for (int v = 0; v < texts.size(); ++v) {
            auto* radio = new QRadioButton(texts[v], m_voltageBoxes[f]);
            m_voltages[f]->addButton(radio, v);
            vl->addWidget(radio);
        }
        vl->addStretch(1);
        functionRow->addWidget(m_voltageBoxes[f]);
        // The handler passes no function number: refresh shows only the box of the model's current
        // function, so a click can only concern that one.
        connect(m_voltages[f], &QButtonGroup::idClicked, this, [this](int v) {
            m_model.VoltageClicked(v);
            refresh();
        });
    }
    functionRow->addStretch(1);
    layout->addLayout(functionRow);
    connect(m_functions, &QButtonGroup::idClicked, this, [this](int f) {
        m_model.FunctionClicked(f);
        refresh();
    });

    auto* devicesRow = new QHBoxLayout;
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFixedSize(130, 230);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    devicesRow->addWidget(m_picture);
    auto* sides = new QVBoxLayout;
    m_up = buildSide(true);
    m_down = buildSide(false);
    sides->addWidget(m_up.box);
    sides->addWidget(m_down.box);
    devicesRow->addLayout(sides, 1);
    layout->addLayout(devicesRow);

    layout->addWidget(new QLabel(QStringLiteral("Résultats"), this));
    m_result = new QPlainTextEdit(this);
    m_result->setReadOnly(true);
    m_result->setObjectName(QStringLiteral("MmResultat"));
    layout->addWidget(m_result, 1);
    m_version = new QLabel(QStringLiteral("Gradimo ") + QCoreApplication::applicationVersion() + QStringLiteral("   "),
                           this);
    layout->addWidget(m_version);

    // Nothing is computed before the stored values are applied.
    m_functions->button(0)->setChecked(true);
    // setChecked does not emit idClicked, so the model is not called here. Each function needs at
    // least one voltage text, since button(0) is used without a test.
    for (int f = 0; f < 4; ++f)
        m_voltages[f]->button(0)->setChecked(true);
    for (int f = 1; f < 4; ++f)
        m_voltageBoxes[f]->setVisible(false);
    resize(604, 701);
    // This must come before the filter is installed on the application: eventFilter reads
    // m_hintsAction, which is created here.
    buildContextMenu();
    // The hints stay off until "Bulles d'aide" asks for them.
    qApp->installEventFilter(this);
}

// With ActionsContextMenu, Qt builds the menu from the window's own action list, so the order
// given to addActions is the order shown.
void TFrmSelectivite::buildContextMenu()
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* about = new QAction(QStringLiteral("A propos ..."), this);
    connect(about, &QAction::triggered, this, [this] {
        platform::TTaskDialog box;
        box.Title = windowTitle();
        box.Content = m_version->text().trimmed();
        box.Icon = platform::TTaskDialogIcon::tiInformation;
        box.CommonButtons = platform::cbOK;
        box.Execute();
    });
    m_hintsAction = new QAction(QStringLiteral("Bulles d'aide"), this);
    m_hintsAction->setCheckable(true);
    m_hintsAction->setChecked(false);
    // The group makes the two sheet modes exclusive, and being a child of the window it is deleted
    // with it, along with its two actions.
    auto* sheets = new QActionGroup(this);
    m_oneSheet = new QAction(QStringLiteral("Afficher une fiche matériel"), sheets);
    m_twoSheets = new QAction(QStringLiteral("Afficher deux fiches matériel"), sheets);
    m_oneSheet->setCheckable(true);
    m_twoSheets->setCheckable(true);
    connect(m_oneSheet, &QAction::triggered, this, [this] { SetOneSheetAtATime(true); });
    connect(m_twoSheets, &QAction::triggered, this, [this] { SetOneSheetAtATime(false); });
    auto* quit = new QAction(QStringLiteral("Quitter"), this);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addActions({about, m_hintsAction, m_oneSheet, m_twoSheets, separator, quit});
}

// Switches between a modal sheet and sheets that stay open. The actions are connected by
// triggered, which setChecked does not emit, so updating the check marks does not call this method
// again.
void TFrmSelectivite::SetOneSheetAtATime(bool on)
{
    m_model.SetFicheModale(on);
    // One sheet at a time: the breaker sheets left open close.
    if (on) {
        delete m_sheetUp;
        delete m_sheetDown;
        delete m_sheetSwitch;
    }
    m_oneSheet->setChecked(on);
    m_twoSheets->setChecked(!on);
}

bool TFrmSelectivite::HintsShown() const { return m_hintsAction->isChecked(); }

TFrmSelectivite::~TFrmSelectivite()
{
    // As children of the window the sheets would be deleted by QWidget's destructor anyway; here
    // they go earlier, while m_model and the other members still exist.
    delete m_sheetUp;
    delete m_sheetDown;
    delete m_sheetSwitch;
}

// Builds the controls of one side and returns them for m_up or m_down. The "I Inst" box is created
// only for the upstream side, so m_iinst is set by that call alone.
TFrmSelectivite::SideWidgets TFrmSelectivite::buildSide(bool upstream)
{
    SideWidgets w;
    w.box = new QGroupBox(upstream ? QStringLiteral("Amont") : QStringLiteral("Aval"), this);
    auto* form = new QFormLayout(w.box);
    w.maker = new QComboBox(w.box);
    w.maker->setToolTip(QStringLiteral("Catalogue de la protection"));
    w.type = new QComboBox(w.box);
    w.norme = new QComboBox(w.box);
    w.norme->addItems({QStringLiteral("EN 60947-2"), QStringLiteral("EN 60898")});
    w.rating = new QComboBox(w.box);
    w.rating->setToolTip(QStringLiteral("Calibre"));
    w.ref = new QComboBox(w.box);
    w.ref->setToolTip(QStringLiteral("Référence de la protection"));
    w.refExterne = new QLineEdit(w.box);
    w.refExterne->setReadOnly(true);
    w.sheetButton = new QToolButton(w.box);
    w.sheetButton->setText(QStringLiteral("Fiche"));
    w.sheetButton->setToolTip(QStringLiteral("Voir la fiche de la protection"));
    w.sheetButton->setObjectName(upstream ? QStringLiteral("JvSpeedButtonAmont") : QStringLiteral("JvSpeedButtonAval"));
    form->addRow(QStringLiteral("Constructeur"), w.maker);
    form->addRow(QStringLiteral("Type"), w.type);
    form->addRow(QStringLiteral("Norme"), w.norme);
    form->addRow(QStringLiteral("Calibre"), w.rating);
    form->addRow(QStringLiteral("Référence"), w.ref);
    auto* refRow = new QHBoxLayout;
    refRow->addWidget(w.refExterne, 1);
    if (upstream) {
        m_iinst = new QCheckBox(QStringLiteral("I Inst"), w.box);
        refRow->addWidget(m_iinst);
        connect(m_iinst, &QCheckBox::toggled, this, [this](bool on) {
            m_model.IInstClicked(on);
            refresh();
        });
    }
    refRow->addWidget(w.sheetButton);
    form->addRow(QStringLiteral("Ref externe : "), refRow);

    // Wraps a model call in the steps that follow a choice: change the model, refill the controls,
    // then bring this side's open sheet up to date. The focus keeper is declared first, so it is
    // destroyed last and returns the focus after a sheet has been shown or raised.
    const auto changed = [this, upstream](auto handler) {
        return [this, upstream, handler](int index) {
            const FocusKeeper focus;
            handler(index);
            refresh();
            refreshSheets(upstream);
        };
    };
    // The combos use activated, which only a user's choice emits, so refilling them from the model
    // does not come back here as a new choice.
    if (upstream)
        connect(w.maker, &QComboBox::activated, this, changed([this](int i) { m_model.MakerChanged(i); }));
    else
        connect(w.maker, &QComboBox::activated, this, changed([this](int i) { m_model.MakerAvalChanged(i); }));
    connect(w.type, &QComboBox::activated, this, changed([this, upstream](int i) { m_model.TypeChanged(upstream, i); }));
    connect(w.norme, &QComboBox::activated, this,
            changed([this, upstream](int i) { m_model.NormeChanged(upstream, i); }));
    connect(w.rating, &QComboBox::activated, this,
            changed([this, upstream](int i) { m_model.RatingChanged(upstream, i); }));
    connect(w.ref, &QComboBox::activated, this, changed([this, upstream](int i) { m_model.RefChanged(upstream, i); }));
    connect(w.sheetButton, &QToolButton::clicked, this, [this, upstream] { ShowSheet(upstream); });
    return w;
}

// Installed on the application, this sees the events of all its objects, so each test must narrow
// down what it touches. Returning true swallows the hint; a sheet is recognised by its window
// having this form as parent.
bool TFrmSelectivite::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the folder edit shows the whole folder; leaving it shortens it again.
    if (watched == m_baseEdit && event->type() == QEvent::FocusIn)
        showBaseFolder(true);
    // Hints of this window and its sheets only with "Bulles d'aide".
    if (event->type() == QEvent::ToolTip && !m_hintsAction->isChecked())
        if (auto* w = qobject_cast<QWidget*>(watched); w && (w->window() == this || w->window()->parentWidget() == this))
            return true;
    return QWidget::eventFilter(watched, event);
}

void TFrmSelectivite::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the window is hidden and shown. Without this test a later
    // one would put the stored choices back over those made since.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Where it was last closed, brought back onto a screen; else centred.
    if (!m_stored.placement.isEmpty() && restoreGeometry(m_stored.placement))
        platform::KeepWindowOnScreens(*this);
    const QString base = m_start.baseFromSwitch ? m_start.baseFolder : m_stored.dataBase;
    m_model.SetBaseFolder(base);
    m_model.ApplyStored(m_stored.choices);
    // The model already has the mode from the stored choices, so only the check marks are set.
    m_oneSheet->setChecked(m_model.Stored().ficheModale);
    m_twoSheets->setChecked(!m_model.Stored().ficheModale);
    refresh();
}

void TFrmSelectivite::closeEvent(QCloseEvent* event)
{
    // Written before the base class handles the close, and whatever the result, the window still
    // closes.
    WriteStoredValues(StoredValues());
    QWidget::closeEvent(event);
}

TGradimoStored TFrmSelectivite::StoredValues() const
{
    // Starting from the values read at startup keeps those the form does not change, such as
    // limiteCal: a limit given by "/LC" applies to this run and is not stored.
    TGradimoStored s = m_stored;
    s.choices = m_model.Stored();
    s.placement = saveGeometry();
    // An empty folder does not replace the stored one.
    if (!m_model.BaseFolder().isEmpty())
        s.dataBase = m_model.BaseFolder();
    return s;
}

// Shows the model's folder whole for editing, or shortened in the middle to fit, with the whole
// path as the hint.
void TFrmSelectivite::showBaseFolder(bool full)
{
    const QSignalBlocker block(m_baseEdit);
    const QString folder = QDir::toNativeSeparators(m_model.BaseFolder());
    if (full) {
        m_baseEdit->setText(folder);
        return;
    }
    const QFontMetrics metrics(m_baseEdit->font());
    // The text gets the edit's width less 3 pixels, but at least 40: a width of 300 gives 297, a
    // width of 30 gives 40.
    m_baseEdit->setText(metrics.elidedText(folder, Qt::ElideMiddle, std::max(40, m_baseEdit->width() - 3)));
    m_baseEdit->setToolTip(folder);
}

void TFrmSelectivite::chooseBaseFolder()
{
    showBaseFolder(true);
    const QString folder = platform::GetExistingDirectory(this, QStringLiteral("Répertoire de la base de données"),
                                                          m_model.BaseFolder());
    if (!folder.isEmpty())
        ChangeBaseFolder(folder);
    else
        showBaseFolder(false);
}

// Returns true when the requested folder is the one in use afterwards, including when it already
// was, and false when it is refused.
bool TFrmSelectivite::ChangeBaseFolder(const QString& folder)
{
    QString chosen = QDir::fromNativeSeparators(folder);
    // The model is given the folder with a closing slash: on Windows "D:\Bases" becomes
    // "D:/Bases/".
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    if (QDir::cleanPath(chosen) == QDir::cleanPath(m_model.BaseFolder())) {
        showBaseFolder(false);
        return true;
    }
    // The check comes before the model is touched, so a refused folder leaves the current base and
    // its selections as they were.
    if (!TSelectivityModel::IsValidBaseFolder(chosen)) {
        platform::TTaskDialog box;
        box.Title = windowTitle();
        box.Content = QStringLiteral("Le répertoire '%1' n'est pas valide. Choisissez un autre répertoire pour %2")
                          .arg(QDir::toNativeSeparators(chosen), QStringLiteral("les fichiers de constructeurs"));
        box.Icon = platform::TTaskDialogIcon::tiWarning;
        box.CommonButtons = platform::cbOK;
        box.ModalParent = this;
        box.Execute();
        showBaseFolder(false);
        return false;
    }
    m_model.SetBaseFolder(chosen);
    m_model.RestoreSelections();
    refresh();
    return true;
}

void TFrmSelectivite::refreshSide(bool upstream)
{
    const TSideState& s = m_model.Side(upstream);
    SideWidgets& w = upstream ? m_up : m_down;
    QStringList makers;
    for (const TMakerEntry& e : s.makers)
        makers << e.text;
    // The upstream maker list is always enabled; the downstream one follows the model's
    // makersEnabled.
    fillCombo(w.maker, makers, s.maker, upstream || s.makersEnabled);
    fillCombo(w.type, s.types, s.type, s.typesEnabled);
    {
        // The two standards are fixed items added in buildSide, so only the index and the enabled
        // state change.
        const QSignalBlocker block(w.norme);
        w.norme->setCurrentIndex(s.norme);
        w.norme->setEnabled(s.normeEnabled);
    }
    fillCombo(w.rating, s.ratings, s.rating);
    QStringList refs;
    for (const TRefEntry& e : s.refs)
        refs << e.text;
    fillCombo(w.ref, refs, s.ref);
    w.refExterne->setText(s.refExterne);
}

void TFrmSelectivite::refresh()
{
    {
        const QSignalBlocker block(m_functions);
        m_functions->button(m_model.Function())->setChecked(true);
    }
    for (int f = 0; f < 4; ++f) {
        m_voltageBoxes[f]->setVisible(f == m_model.Function());
        const QSignalBlocker block(m_voltages[f]);
        if (QAbstractButton* b = m_voltages[f]->button(m_model.VoltageOf(f)))
            b->setChecked(true);
    }
    // The picture depends on the function alone, so it is redrawn only when that changes. The 130
    // by 230 label less 4 each way leaves 126 by 226, clear of the frame.
    if (m_pictureShown != m_model.Function()) {
        m_pictureShown = m_model.Function();
        m_picture->setPixmap(FunctionPicture(m_pictureShown, m_picture->size() - QSize(4, 4)));
        m_picture->setAccessibleName(QString::fromUtf8(kFunctionNames[m_pictureShown]));
    }
    refreshSide(true);
    refreshSide(false);
    {
        // Unlike the signals of the combos and radio buttons, toggled is also emitted by
        // setChecked. Unblocked, a changed value would call IInstClicked and start a second
        // refresh inside this one.
        const QSignalBlocker block(m_iinst);
        m_iinst->setChecked(m_model.IInst());
        m_iinst->setVisible(m_model.IInstVisible());
    }
    m_result->setPlainText(m_model.Result());
    // While the user is in the folder edit its text is left alone, so a refresh does not overwrite
    // what is being typed.
    if (!m_baseEdit->hasFocus())
        showBaseFolder(false);
    // Catalogues and tables that could not be read count as empty: which ones is said.
    if (const QStringList unread = m_model.TakeUnreadFiles(); !unread.isEmpty()) {
        platform::TTaskDialog box;
        box.Title = windowTitle();
        box.Content = unread.join(QLatin1Char('\n'));
        box.Icon = platform::TTaskDialogIcon::tiWarning;
        box.CommonButtons = platform::cbOK;
        box.ModalParent = this;
        box.Execute();
    }
}

// Updates a sheet only if one is already on screen; a choice in the form never opens one. A modal
// sheet is deleted when it closes, so this concerns sheets left open in the two-sheet mode.
void TFrmSelectivite::refreshSheets(bool upstream)
{
    const bool visible = upstream ? (m_sheetUp && m_sheetUp->isVisible())
                                  : ((m_sheetDown && m_sheetDown->isVisible()) ||
                                     (m_sheetSwitch && m_sheetSwitch->isVisible()));
    if (visible)
        ShowSheet(upstream);
}

void TFrmSelectivite::ShowSheet(bool upstream)
{
    const TSideState& s = m_model.Side(upstream);
    // Downstream types from index 7 on are described by InfoInter and have their own sheet
    // pointer; index 6 and below use InfoDis, as the upstream side does for every type.
    const bool switchSheet = !upstream && s.type > 6;
    // A reference to the member, so that deleting and assigning below act on the pointer the form
    // keeps.
    QPointer<TDeviceSheet>& sheet = upstream ? m_sheetUp : (switchSheet ? m_sheetSwitch : m_sheetDown);
    // Changing between the two kinds of downstream device closes the sheet of the other kind, so
    // at most one downstream sheet is open.
    if (!upstream)
        delete (switchSheet ? m_sheetDown : m_sheetSwitch);
    // Without a selected rating there is no device to show, and a sheet left from the previous
    // choice is closed.
    if (s.rating < 0) {
        delete sheet;
        if (!upstream)
        {
            delete m_sheetDown;
            delete m_sheetSwitch;
        }
        return;
    }
    const QByteArray ref = switchSheet
                               ? QByteArray(reinterpret_cast<const char*>(&m_model.InfoInter().RefInterne),
                                            sizeof m_model.InfoInter().RefInterne)
                               : QByteArray(reinterpret_cast<const char*>(&m_model.InfoDis(upstream).RefInterne),
                                            sizeof m_model.InfoDis(upstream).RefInterne);
    // The internal reference, compared byte for byte, tells whether the sheet already shows this
    // device. If so it is only brought to the front; otherwise it is replaced by a new one.
    if (sheet && sheet->RefInterne() == ref) {
        sheet->show();
        sheet->raise();
        return;
    }
    delete sheet;
    const TSideState& up = m_model.Side(true);
    if (switchSheet)
        sheet = new TDeviceSheet(m_model.InfoInter(), m_model.Header(false), up.MakerFile(), m_model.Locale(), this);
    else
        sheet = new TDeviceSheet(m_model.InfoDis(upstream), m_model.Header(upstream), up.MakerFile(), s.type, s.norme,
                                 m_model.Locale(), this);
    // Makes the sheet a window of its own while the form stays its parent, which eventFilter
    // relies on. Changing the flag hides a widget, so it is done before showing.
    sheet->setWindowFlag(Qt::Window);
    // In the one-sheet mode the call returns once the sheet is closed, and the sheet is deleted at
    // once. Otherwise it stays open until it is replaced, the mode changes or the form is
    // destroyed.
    if (m_model.Stored().ficheModale) {
        platform::ExecDialog(*sheet);
        delete sheet;
    } else {
        sheet->show();
    }
}

} // namespace gradimo

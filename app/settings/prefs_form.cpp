/*
 * Builds the preferences dialog as form pages whose controls read and write the record held by
 * FModel. Helpers such as Check, Text and Choice add a loader to FLoaders and connect a handler
 * that stores the value, marks the model through Changed() and refreshes what depends on it.
 * Load() runs the loaders with FLoading set, so filling a control does not count as an edit, then
 * RefreshStates() greys or mirrors dependent controls. The constructor builds the pages,
 * FirstInit() fills them, and Execute() runs the dialog. OK passes through TryOk(), which checks
 * the passwords before the model accepts anything.
 */
#include "settings/prefs_form.h"

#include "controls/button_groups.h"
#include "settings/marking_forms.h"
#include "settings/preferences_rules.h"
#include "settings/prefix_ext_form.h"
#include "settings/value_list_fallback.h"

#include "helpers/message_dialogs.h"
#include "services/form_help.h"
#include "controls/form_placement.h"
#include "platform/settings/settings_store.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <algorithm>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

// The getter and setter of a colour field of a packed record.
#define PREFS_FIELD(field) [=] { return int32_t(field); }, [=](int32_t v) { field = v; }

namespace fer {

// When set, it runs the dialog in place of the modal loop. Its true stands for OK, which Execute()
// still puts through TryOk().
std::function<bool(QDialog&)> ExecPrefsDialog;
// When set, it answers the password confirmation in place of the input box, with the same meaning:
// false is a cancellation.
std::function<bool(QWidget*, QString&)> ConfirmPrefsPassword;

namespace {

// The cast is unchecked and holds because AddPage() gives its pages a QFormLayout. A widget with
// another layout must not be passed to the helpers.
QFormLayout* FormOf(QWidget* page) { return static_cast<QFormLayout*>(page->layout()); }

void AddSection(QWidget* page, const QString& caption)
{
    // The tags make the label rich text, so a caption holding < or & has to be escaped to appear
    // as written.
    FormOf(page)->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()), page));
}

bool AskPasswordAgain(QWidget* parent, QString& typed)
{
    if (ConfirmPrefsPassword)
        return ConfirmPrefsPassword(parent, typed);
    bool ok = false;
    // Only `ok` tells a cancellation. An empty text confirmed with OK returns true and then counts
    // as a mismatch, since an empty password is never asked for again.
    typed = platform::GetText(parent, QStringLiteral("Confirmer le mot de passe"),
                                  QStringLiteral("Confirmer le mot de passe"), QLineEdit::Password, QString(), &ok);
    return ok;
}

} // namespace

// Creates the widgets without loading their values. All pages are built whatever the mode, because
// TryOk() reads FFloating, FSpreadColours and FUnifColours without a null test, even when only the
// folders page is listed.
TPrefsForm::TPrefsForm(const TPrefsContext& context, const TPreferencesGlobal& rec, const TPrefsMainValues& main,
                       const TPrefsSources& sources, QWidget* parent)
    : QDialog(parent), FModel(context, rec, main), FSources(sources)
{
    setObjectName(QStringLiteral("PrefsForm"));
    setWindowTitle(QStringLiteral("Préférences"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    FItemsPanel = new QListWidget(this);
    FItemsPanel->setObjectName(QStringLiteral("ItemsPanel"));
    FItemsPanel->setMaximumWidth(210);
    FPages = new QStackedWidget(this);
    body->addWidget(FItemsPanel);
    body->addWidget(FPages, 1);
    layout->addLayout(body, 1);
    // The item carries its page number, since a row and a page number differ as soon as some pages
    // are not listed. The item can be null, for example when the list is cleared.
    connect(FItemsPanel, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            ShowPage(item->data(Qt::UserRole).toInt());
    });

    auto* bottom = new QHBoxLayout;
    FDefaultOpts = new QCheckBox(QStringLiteral("Options par défaut"), this);
    FDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    bottom->addWidget(FDefaultOpts);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // "Aide" and F1: the dialog's help page.
    BindHelp(*this, buttons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole), kPrefsHelpContext);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    // The button does not close the dialog by itself: accept() follows only when TryOk() agrees,
    // so a refused password keeps it open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (TryOk())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(900, 600);

    // The slots must exist before the page functions run, because AddPage() writes into its slot
    // by index, whatever the order in which pages are built. A slot left null gets an empty widget
    // below, so that a page's number stays its index in FPages, on which ShowPage() relies.
    FPageWidgets.assign(size_t(PrefsPageCaptions().size()), nullptr);
    BuildUserPages();
    BuildDisplayPages();
    BuildDiagramPages();
    BuildPrefixPage();
    BuildPrintPage();
    BuildColourPages();
    BuildDefaultsPage();
    BuildFolderPage();
    BuildAlertsPage();
    // The pages in their order (the page list shows them in this order too).
    for (QWidget* page : FPageWidgets)
        FPages->addWidget(page ? page->parentWidget()->parentWidget() : new QWidget(FPages));
    // 1. The place and size where the user left the dialog, and its page list's width.
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("PrefsForm\\"), true);
    // The default 0 means that no width was kept, and the list then keeps its own limits. A kept
    // width becomes a fixed one, at most 400; BuildPageList() may still widen it to fit the names.
    FPlacement->Store().AddInteger(QStringLiteral("ItemsPanel.Width"), 0, [this](int& width) {
        if (width > 0)
            FItemsPanel->setFixedWidth(std::min(width, 400));
    }, [this] { return FItemsPanel->width(); });
    FPlacement->Restore();
}

TPrefsForm::~TPrefsForm()
{
    // Saved in the destructor's body, while the child widgets still exist: the width saver reads
    // FItemsPanel, which the base class destroys afterwards.
    if (FPlacement)
        FPlacement->Save();
}

void TPrefsForm::InstallHintFilter()
{
    // Only widgets that have a hint at this moment are watched. One whose hint is set later
    // escapes the filter, so FirstInit() calls this once the pages are built.
    for (QWidget* child : findChildren<QWidget*>())
        if (!child->toolTip().isEmpty())
            child->installEventFilter(this);
}

bool TPrefsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event, so no hint appears. The option is read at each event
    // rather than when the filter is installed, so ticking it takes effect at once, before OK.
    if (event->type() == QEvent::ToolTip && !FModel.Rec().PreferencesU.OptAfficheU.AideContexte)
        return true;
    return QDialog::eventFilter(watched, event);
}

QWidget* TPrefsForm::AddPage(int index)
{
    auto* scroll = new QScrollArea(FPages);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    page->setObjectName(PrefsPageCaptions().at(index));
    new QFormLayout(page);
    // setWidget() moves the page into the scroll area's viewport. This is why the constructor goes
    // up two parents from a page to reach the widget it stacks.
    scroll->setWidget(page);
    FPageWidgets[size_t(index)] = page;
    return page;
}

// Tells the model which kind of change was made. The helpers call it after the setter and only for
// the user's edits, never while the controls are being loaded.
void TPrefsForm::Changed(Track track)
{
    switch (track) {
    case Track::Plain: FModel.MarkModified(); break;
    case Track::Colours: FModel.MarkColoursChanged(); break;
    case Track::UnifGen: FModel.MarkUnifGenChanged(); break;
    case Track::Route: FModel.MarkRouteViewChanged(); break;
    }
}

QStringList TPrefsForm::ListOf(const QString& field, const QStringList& fallback, bool calcOption) const
{
    // The order of the entries is part of the record's meaning: the callers in these pages store
    // the index picked as the field's value, so entries must not be sorted or removed from the
    // middle.
    return ValueListOr(calcOption ? FSources.calcValueList : FSources.valueList, field, fallback);
}

QCheckBox* TPrefsForm::Check(QWidget* page, const QString& caption, const char* name, std::function<bool()> get,
                             std::function<void(bool)> set, Track track)
{
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    FormOf(page)->addRow(box);
    // The loader runs on each Load(), not just at opening, so `get` must read the current value
    // and not one captured when the page was built.
    FLoaders.push_back([box, get] { box->setChecked(get()); });
    // toggled also fires on setChecked(). Without the FLoading test, loading the pages would write
    // the values back and mark the record as modified.
    connect(box, &QCheckBox::toggled, this, [this, set, track](bool on) {
        if (FLoading)
            return;
        set(on);
        Changed(track);
        RefreshStates();
    });
    return box;
}

QLineEdit* TPrefsForm::Text(QWidget* page, const QString& caption, const char* name, int maxLength,
                            std::function<QString()> get, std::function<void(const QString&)> set, Track track)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    FormOf(page)->addRow(caption, edit);
    FLoaders.push_back([edit, get] { edit->setText(get()); });
    // Only what the user typed counts.
    connect(edit, &QLineEdit::textEdited, this, [this, set, track](const QString& text) {
        if (FLoading)
            return;
        set(text);
        Changed(track);
        // RefreshStates() and not Load(): setting the text again would move the cursor to the end
        // while the user is typing. It comes after the setter because the state functions read the
        // model.
        RefreshStates();
    });
    return edit;
}

QComboBox* TPrefsForm::Choice(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                              std::function<int()> get, std::function<void(int)> set, Track track)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    FormOf(page)->addRow(caption, combo);
    // A value with no matching entry leaves the box without a selection; the record keeps that
    // value until the user picks an entry.
    FLoaders.push_back([combo, get] { combo->setCurrentIndex(get()); });
    // activated comes from the user alone, but also when the entry already shown is picked again,
    // which marks the model as well.
    connect(combo, &QComboBox::activated, this, [this, set, track](int index) {
        if (FLoading || index < 0)
            return;
        set(index);
        Changed(track);
        // A choice can change what other controls offer, as the terminal block's position does, so
        // the controls are loaded again and not just greyed or enabled.
        Load();
    });
    return combo;
}

TRadioGroupEx* TPrefsForm::Radio(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                                 int columns, std::function<int()> get, std::function<void(int)> set, Track track)
{
    auto* group = new TRadioGroupEx(page);
    group->setObjectName(QLatin1String(name));
    group->SetCaption(caption);
    group->SetColumns(columns);
    group->SetItems(items);
    FormOf(page)->addRow(group);
    FLoaders.push_back([group, get] { group->SetItemIndex(get()); });
    // The index test leaves out a click that ends with nothing selected, so the setter gets 0 or
    // more.
    group->OnClick = [this, set, track](TButtonGroupEx* g) {
        if (FLoading || g->ItemIndex() < 0)
            return;
        set(g->ItemIndex());
        Changed(track);
        Load();
    };
    return group;
}

QSpinBox* TPrefsForm::Number(QWidget* page, const QString& caption, const char* name, int min, int max,
                             std::function<int()> get, std::function<void(int)> set, Track track)
{
    auto* spin = new QSpinBox(page);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    FormOf(page)->addRow(caption, spin);
    // setValue() clips to the spin box's range, so a stored value outside it appears as the
    // nearest limit. The record keeps its own value, since FLoading stops the handler.
    FLoaders.push_back([spin, get] { spin->setValue(get()); });
    // valueChanged fires at each step and at each digit typed, so the setter sees intermediate
    // values. The route levels, which need the finished number, do not use this helper.
    connect(spin, &QSpinBox::valueChanged, this, [this, set, track](int value) {
        if (FLoading)
            return;
        set(value);
        Changed(track);
        RefreshStates();
    });
    return spin;
}

bool TPrefsForm::DefaultOptsChecked() const { return FDefaultOpts->isChecked(); }

int TPrefsForm::ActivePage() const { return FActivePage; }

void TPrefsForm::ShowPage(int page)
{
    // `page` is a page number, not a row of the list. One outside the stack is ignored and the
    // current page stays.
    if (page < 0 || page >= FPages->count())
        return;
    FActivePage = page;
    FPages->setCurrentIndex(page);
    // Selecting the row calls ShowPage() again through currentItemChanged, and the test on
    // currentRow() ends the exchange there. A page that is not listed is still shown, with the
    // selection left as it was.
    for (int row = 0; row < FItemsPanel->count(); ++row)
        if (FItemsPanel->item(row)->data(Qt::UserRole).toInt() == page && FItemsPanel->currentRow() != row)
            FItemsPanel->setCurrentRow(row);
}

void TPrefsForm::BuildPageList()
{
    FItemsPanel->clear();
    for (int page : PrefsVisiblePages(FModel.Context().foldersOnly)) {
        QString caption = PrefsPageCaptions().at(page);
        // The captions double their ampersand, as texts with keyboard shortcuts do; a list would
        // show both, so the pair becomes one.
        caption.replace(QLatin1String("&&"), QLatin1String("&"));
        auto* item = new QListWidgetItem(caption, FItemsPanel);
        item->setData(Qt::UserRole, page);
        // Items 24 pixels high at 96 dpi, as high on a denser screen.
        const int dpi = FModel.Context().dpi > 0 ? FModel.Context().dpi : 96;
        // At 144 dpi, 24 × 144 / 96 gives 36.
        item->setSizeHint(QSize(0, ScaleSizeToScreen(24, dpi)));
    }
    // Every page name whole: the list at least as wide as its widest name,
    // whatever width was kept from an earlier session.
    int widest = 0;
    for (int row = 0; row < FItemsPanel->count(); ++row)
        widest = std::max(widest, FItemsPanel->fontMetrics().horizontalAdvance(FItemsPanel->item(row)->text()));
    // Leaves room for the frame on both sides, a vertical scroll bar and 24 more pixels. With a
    // widest name of 230, a frame of 1 and a scroll bar of 16, the list needs 230 + 2 + 16 + 24 =
    // 272.
    const int fitted = widest + 2 * FItemsPanel->frameWidth() +
                       FItemsPanel->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    // The maximum is raised first so that the minimum does not exceed it. A need of 272 raises
    // both above the constructor's 210, while a kept width of 300 stays fixed at 300.
    if (FItemsPanel->maximumWidth() < fitted)
        FItemsPanel->setMaximumWidth(fitted);
    FItemsPanel->setMinimumWidth(std::max(FItemsPanel->minimumWidth(), fitted));
}

// To be called after FirstInit(), which sets the visibility and the tick of the default options
// box again. Unticking it makes DefaultOptsChecked() false, so a tick the user can no longer see
// does not count.
void TPrefsForm::ShowSinglePage()
{
    FItemsPanel->hide();
    FDefaultOpts->hide();
    FDefaultOpts->setChecked(false);
}

void TPrefsForm::HideExplorer() { FItemsPanel->hide(); }

// The order matters: the model is prepared and the route range set before Load(), whose loaders
// read both, and the page list is built before ShowPage() looks in it for the row to select.
void TPrefsForm::FirstInit(int activePage)
{
    // The pages' hints follow "Aide contextuelle" as it is checked.
    InstallHintFilter();
    const TPrefsContext& c = FModel.Context();
    // 2. "Options par défaut": with a project (not in folders-only mode), checked without one.
    FDefaultOpts->setVisible(FModel.DefaultOptsVisible());
    FDefaultOpts->setChecked(FModel.DefaultOptsInitiallyChecked());
    // 3. Folders-only mode: the page list hidden, the folders page alone.
    if (c.foldersOnly) {
        FItemsPanel->hide();
        activePage = kPrefsPageFolders;
        setWindowTitle(QStringLiteral("%1: %2").arg(QStringLiteral("Préférences"),
                                                    PrefsPageCaptions().at(kPrefsPageFolders)));
    } else {
        setWindowTitle(FModel.Caption());
    }
    // 4.-7. Values taken to the screen, the route heights' range, the editors filled.
    FModel.FirstInit();
    // The loader of the route page gives the level boxes their limits from the model, so this has
    // to come before Load(). Without a project the range passed is 0 to 0, whatever the sources
    // hold.
    FModel.SetRouteHeightRange(c.hasProject ? FSources.routeLow : 0, c.hasProject ? FSources.routeHigh : 0);
    FOk->setEnabled(FModel.OkEnabled());
    BuildPageList();
    Load();
    FillVisualStyles();
    FActivePage = activePage;
    // A requested page that the mode does not list gives way to the first listed one, so the page
    // shown at opening has a row in the list.
    if (!PrefsVisiblePages(c.foldersOnly).contains(FActivePage))
        FActivePage = PrefsVisiblePages(c.foldersOnly).first();
    ShowPage(FActivePage);
}

void TPrefsForm::FillVisualStyles()
{
    // The styles the program can draw with, the one in use selected.
    FVisualStyles->clear();
    const QString current = QApplication::style() ? QApplication::style()->name() : QString();
    for (const QString& name : QStyleFactory::keys()) {
        auto* item = new QListWidgetItem(name, FVisualStyles);
        // The style's own name and the factory's key may differ in case, so an exact comparison
        // could leave nothing selected.
        if (name.compare(current, Qt::CaseInsensitive) == 0)
            FVisualStyles->setCurrentItem(item);
    }
}

void TPrefsForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Covers a dialog shown by other means than Execute(), which marks the model itself before
    // running.
    if (!FModel.Initialized())
        FModel.MarkInitialized();
}

bool TPrefsForm::Execute()
{
    // Marked here as well, because a function in ExecPrefsDialog may answer without the dialog
    // ever being shown, and showEvent() would then not run.
    if (!FModel.Initialized())
        FModel.MarkInitialized();
    bool ok = false;
    if (ExecPrefsDialog) {
        // True from the function is not enough: the password check and the transfer of values
        // still have to run. In the modal loop below, the OK button has already called TryOk().
        ok = ExecPrefsDialog(*this) && TryOk();
    } else {
        ok = platform::ExecDialog(*this) == QDialog::Accepted;
    }
    // Runs after OK and after Cancel alike, once the values have been accepted or left.
    FModel.Close();
    return ok;
}

bool TPrefsForm::TryOk()
{
    // The close check first, so that a dialog kept open has changed nothing.
    TPasswordState pw;
    // A working copy: PasswordsLetClose() clears a cancelled password in it and leaves the model
    // alone, which is why the result is carried over below.
    pw.readPW = FModel.Rec().PreferencesAfr.OptEnregAfr.ReadPW.text();
    pw.writePW = FModel.Rec().PreferencesAfr.OptEnregAfr.WritePW.text();
    pw.readEdited = FModel.ReadPWEdited();
    pw.writeEdited = FModel.WritePWEdited();
    const bool mayClose = PasswordsLetClose(
        pw, [this](QString& typed) { return AskPasswordAgain(this, typed); },
        [this](const QString& message) { MessageDlgEx(message, mtInformation, mbOK, 0, this); });
    // Empty here but still edited in the model means either a cancelled confirmation or a password
    // the user emptied, and both clear it. pw.readEdited cannot serve for this test, since a
    // cancellation has already reset it.
    if (pw.readPW.isEmpty() && FModel.ReadPWEdited())
        FModel.ClearReadPW();
    if (pw.writePW.isEmpty() && FModel.WritePWEdited())
        FModel.ClearWritePW();
    if (!mayClose) {
        // Brings the password fields in line with the model, so that one cleared by a cancelled
        // confirmation appears empty in the dialog kept open.
        Load();
        return false;
    }
    // These two boxes have empty setters, so their state is handed over here, once the passwords
    // allow the dialog to close.
    FModel.SetColourBoxes(FSpreadColours->isChecked(), FUnifColours->isChecked());
    // Fields chosen for the labels change the general diagram.
    if (FLabelFieldsModified && FLabelFieldsModified()) {
        FModel.MarkModified();
        FModel.MarkUnifGenChanged();
    }
    // Comes last, after the modification marks above, so the model has them when it accepts. The
    // argument is the box as shown: ticked means that the windows are displayed.
    FModel.Accept(FFloating->isChecked());
    return true;
}

void TPrefsForm::Load()
{
    // Set around all the loaders, because setChecked() and setValue() emit the same signals as the
    // user's own edits. It is cleared before RefreshStates(), since a state function may set and
    // clear FLoading itself.
    FLoading = true;
    for (const auto& load : FLoaders)
        load();
    FLoading = false;
    RefreshStates();
}

void TPrefsForm::RefreshStates()
{
    // State functions run after edits as well as after a load. One that changes a control's value,
    // and not just its enabling, has to set FLoading around it.
    for (const auto& state : FStates)
        state();
}

// ---- Utilisateur, Enregistrement

void TPrefsForm::BuildUserPages()
{
    // The lambdas in the page functions keep this reference, or pointers into the model's record,
    // for as long as the dialog lives. The parts of the record must therefore stay at the same
    // addresses: new contents have to be assigned in place.
    TPrefsFormModel& m = FModel;
    QWidget* user = AddPage(0);
    Text(user, QStringLiteral("Nom:"), "UserName", 50, [&m] { return m.Main().UserName; },
         [&m](const QString& t) { m.EditMain().UserName = t; });
    Text(user, QStringLiteral("Initiales:"), "UserInitials", 5, [&m] { return m.Main().UserInitials; },
         [&m](const QString& t) { m.EditMain().UserInitials = t; });

    QWidget* save = AddPage(1);
    TOptEnregU* u = &m.EditRec().PreferencesU.OptEnregU;
    TOptEnregAfr* a = &m.EditRec().PreferencesAfr.OptEnregAfr;
    AddSection(save, QStringLiteral("Enregistrement"));
    Check(save, QStringLiteral("Enregistrement rapide"), "FastSave", [u] { return u->FastSave; },
          [u](bool on) { u->FastSave = on; });
    Check(save, QStringLiteral("Créer un fichier de sauvegarde à l'enregistrement"), "SauvegardeIncrementale",
          [&m] { return m.Main().IncrementialSave; }, [&m](bool on) { m.EditMain().IncrementialSave = on; });
    // This box and the next are two faces of one boolean, BackupOnNewIndice: the second reads and
    // writes its negation. Exactly one of them is ticked after a refresh, even when the user
    // unticks a box.
    QCheckBox* onIndex =
        Check(save, QStringLiteral("à chaque changement d'indice de révision"), "SauveSurIndice",
              [&m] { return m.Main().BackupOnNewIndice; }, [&m](bool on) { m.EditMain().BackupOnNewIndice = on; });
    QCheckBox* onSave = Check(save, QStringLiteral("à chaque enregistrement de l'affaire"), "SauveSurEnregistrement",
                              [&m] { return !m.Main().BackupOnNewIndice; },
                              [&m](bool on) { m.EditMain().BackupOnNewIndice = !on; });
    FStates.push_back([this, &m, onIndex, onSave] {
        onIndex->setEnabled(m.BackupRadiosEnabled());
        onSave->setEnabled(m.BackupRadiosEnabled());
        // Ticking "à chaque enregistrement de l'affaire" stores false, and this refresh then
        // unticks the other box. FLoading keeps these two calls from coming back as edits, which
        // would start another refresh.
        FLoading = true;
        onIndex->setChecked(m.Main().BackupOnNewIndice);
        onSave->setChecked(!m.Main().BackupOnNewIndice);
        FLoading = false;
    });
    Check(save, QStringLiteral("Utiliser le répertoire des affaires pour ouvrir et enregistrer"), "ChbxUseRepAff",
          [&m] { return m.Main().UseRepAfr; }, [&m](bool on) { m.EditMain().UseRepAfr = on; });
    Check(save, QStringLiteral("Activer l'historique des enregistrements"), "SaveHistoryActive",
          [a] { return bool(a->SaveHistoryActive); }, [a](bool on) { a->SaveHistoryActive = on; });
    AddSection(save, QStringLiteral("Nouvelle affaire"));
    Check(save, QStringLiteral("Demander les informations de l'affaire"), "AskInfos", [u] { return u->AskInfos; },
          [u](bool on) { u->AskInfos = on; });
    Check(save, QStringLiteral("Demander l'indice de révision"), "IndiceRev", [u] { return u->IndiceRev; },
          [u](bool on) { u->IndiceRev = on; });
    Check(save, QStringLiteral("Demander les champs de l'étude"), "ChpsEtude", [u] { return u->ChpsEtude; },
          [u](bool on) { u->ChpsEtude = on; });
    Check(save, QStringLiteral("Demander les fichiers constructeurs"), "AskConst", [u] { return u->AskConst; },
          [u](bool on) { u->AskConst = on; });
    AddSection(save, QStringLiteral("Partage"));
    // The setter goes through the model and not straight to the record as its neighbours do,
    // because TryOk() relies on the model's edited flag to decide whether the password must be
    // typed again.
    QLineEdit* readPW = Text(save, QStringLiteral("Mot de passe de lecture:"), "ReadPW", 15,
                             [a] { return a->ReadPW.text(); }, [&m](const QString& t) { m.EditReadPW(t); });
    QLineEdit* writePW = Text(save, QStringLiteral("Mot de passe d'écriture:"), "WritePW", 15,
                              [a] { return a->WritePW.text(); }, [&m](const QString& t) { m.EditWritePW(t); });
    readPW->setEchoMode(QLineEdit::Password);
    writePW->setEchoMode(QLineEdit::Password);
    QCheckBox* readOnly = Check(save, QStringLiteral("Lecture seule"), "ReadOnly", [a] { return bool(a->ReadOnly); },
                                [a](bool on) { a->ReadOnly = on; });
    // The three sharing controls are greyed together and keep their values, so enabling them again
    // brings back what was entered.
    FStates.push_back([&m, readPW, writePW, readOnly] {
        readPW->setEnabled(m.SharingEnabled());
        writePW->setEnabled(m.SharingEnabled());
        readOnly->setEnabled(m.SharingEnabled());
    });
}

// ---- Affichage, Tableur des circuits

void TPrefsForm::BuildDisplayPages()
{
    TPrefsFormModel& m = FModel;
    TPreferencesU* u = &m.EditRec().PreferencesU;
    TOptAffiche* a = &m.EditRec().PreferencesAfr.OptAffiche;
    QWidget* display = AddPage(2);
    AddSection(display, QStringLiteral("Général"));
    Check(display, QStringLiteral("Barre d'état"), "BarreEtat", [u] { return u->BarreEtat; },
          [u](bool on) { u->BarreEtat = on; });
    Check(display, QStringLiteral("Derniers fichiers ouverts"), "LastFile", [u] { return u->LastFile; },
          [u](bool on) { u->LastFile = on; });
    // A stored 0 is shown as 1 and a stored 25 as 10, while the record changes only when the user
    // edits the number. The range also keeps the cast to uint8_t exact.
    Number(display, QStringLiteral("Nombre de fichiers:"), "NumberLastFile", 1, 10,
           [u] { return std::clamp(int(u->NumberLastFile), 1, 10); }, [u](int v) { u->NumberLastFile = uint8_t(v); });
    Check(display, QStringLiteral("Afficher l'astuce du jour au démarrage"), "TipOfDay",
          [&m] { return m.Main().TipOfDay; }, [&m](bool on) { m.EditMain().TipOfDay = on; });
    // The window style: the stored name is offered even when the list lacks it.
    QStringList styleNames = m.Main().SystemStyleNames;
    if (!m.Main().SystemStyle.isEmpty() && !styleNames.contains(m.Main().SystemStyle, Qt::CaseInsensitive))
        styleNames << m.Main().SystemStyle;
    // With neither a list nor a stored name there is nothing to choose from, and the whole row is
    // left out.
    if (!styleNames.isEmpty())
        Choice(
            display, QStringLiteral("Style des fenêtres:"), "cxSysStyleNames", styleNames,
            [&m, styleNames] {
                // Compared without case, like the test that added the stored name, so a name the
                // list spells in another case is found too. An empty stored name shows entry 0
                // without writing it to the record.
                for (int i = 0; i < styleNames.size(); ++i)
                    if (styleNames.at(i).compare(m.Main().SystemStyle, Qt::CaseInsensitive) == 0)
                        return i;
                return 0;
            },
            [&m, styleNames](int i) { m.EditMain().SystemStyle = styleNames.value(i); });
    // The caption says "show" while the field says "hide", so the getter inverts it. The setter is
    // empty because TryOk() passes the box's state to Accept().
    FFloating = Check(display, QStringLiteral("Afficher les fenêtres flotantes des affaires inactives"),
                      "HideInactiveTools", [&m] { return !m.Main().HideInactiveTools; }, [](bool) {});
    AddSection(display, QStringLiteral("Bibliothèques"));
    // The fields behind this group and the next are booleans: entry 0 stores false and entry 1
    // stores true, so the order of the two captions must not change.
    Radio(display, QStringLiteral("Taille des symboles:"), "TailleSymbBib",
          {QStringLiteral("Petits symboles"), QStringLiteral("Grands symboles")}, 2,
          [u] { return int(u->OptAfficheU.TailleSymbBib); }, [u](int i) { u->OptAfficheU.TailleSymbBib = i == 1; });
    Radio(display, QStringLiteral("Sélection:"), "SymbSelectType",
          {QStringLiteral("Simple clic"), QStringLiteral("Double clic")}, 2,
          [u] { return int(u->OptAfficheU.SymbSelectType); }, [u](int i) { u->OptAfficheU.SymbSelectType = i == 1; });
    Check(display, QStringLiteral("Bibliothèque"), "AvecBiblio", [a] { return bool(a->AvecBiblio); },
          [a](bool on) { a->AvecBiblio = on; });
    Check(display, QStringLiteral("Graphe"), "AvecGraphe", [a] { return bool(a->AvecGraphe); },
          [a](bool on) { a->AvecGraphe = on; });
    Check(display, QStringLiteral("Résultats"), "AvecResultats", [a] { return bool(a->AvecResultats); },
          [a](bool on) { a->AvecResultats = on; });
    AddSection(display, QStringLiteral("Saisie et navigation"));
    Check(display, QStringLiteral("Atteindre après ouverture"), "AtteindreOpenDlg",
          [u] { return u->OptAfficheU.AtteindreOpenDlg; }, [u](bool on) { u->OptAfficheU.AtteindreOpenDlg = on; });
    Check(display, QStringLiteral("Aide contextuelle"), "AideContexte", [u] { return u->OptAfficheU.AideContexte; },
          [u](bool on) { u->OptAfficheU.AideContexte = on; });
    // The visual styles: a panel kept hidden, its list filled when the dialog is.
    auto* styles = new QWidget(display);
    styles->setObjectName(QStringLiteral("PnlVisualStyle"));
    auto* stylesLayout = new QVBoxLayout(styles);
    stylesLayout->setContentsMargins(0, 0, 0, 0);
    stylesLayout->addWidget(new QLabel(QStringLiteral("Style visuel:"), styles));
    // Needed even though its panel is hidden: FirstInit() fills this list through
    // FillVisualStyles(), which uses the pointer without a null test.
    FVisualStyles = new QListWidget(styles);
    FVisualStyles->setObjectName(QStringLiteral("LstVisualStyles"));
    stylesLayout->addWidget(FVisualStyles);
    FormOf(display)->addRow(styles);
    styles->hide();

    TOptGrids* g = &m.EditRec().PreferencesAfr.OptGrids;
    QWidget* grid = AddPage(3);
    Check(grid, QStringLiteral("Ajuster les colonnes"), "AjusterCols", [g] { return bool(g->AjusterCols); },
          [g](bool on) { g->AjusterCols = on; });
    Check(grid, QStringLiteral("Afficher les en-têtes de lignes"), "ShowRowsHeader",
          [g] { return bool(g->ShowRowsHeader); }, [g](bool on) { g->ShowRowsHeader = on; });
    Check(grid, QStringLiteral("Afficher la grille"), "ShowGrid", [g] { return bool(g->ShowGrid); },
          [g](bool on) { g->ShowGrid = on; });
    Check(grid, QStringLiteral("Apparence en relief"), "GridAppearence", [g] { return bool(g->GridAppearence); },
          [g](bool on) { g->GridAppearence = on; });
    Font(grid, QStringLiteral("Police des en-têtes:"), "FontEntetesGrille", &g->GridHeaderFont);
    Font(grid, QStringLiteral("Police des circuits:"), "FontCellGrille", &g->GridCirFont);
    FSpreadColours = Check(grid, QStringLiteral("Afficher les circuits dans la couleur de l'état"), "ColorCirSpread",
                           [&m] { return m.Main().ColorCirSpread; }, [](bool) {});
}

// ---- Unifilaire tableau, Unifilaire général, Cheminements

void TPrefsForm::BuildDiagramPages()
{
    TPrefsFormModel& m = FModel;
    TOptGrids* g = &m.EditRec().PreferencesAfr.OptGrids;
    QWidget* unif = AddPage(4);
    Check(unif, QStringLiteral("Afficher les en-têtes de lignes"), "UnifShowRowsHeader",
          [g] { return bool(g->UnifShowRowsHeader); }, [g](bool on) { g->UnifShowRowsHeader = on; });
    Check(unif, QStringLiteral("Afficher la grille"), "UnifShowGrid", [g] { return bool(g->UnifShowGrid); },
          [g](bool on) { g->UnifShowGrid = on; });
    Font(unif, QStringLiteral("Police des textes:"), "UnifTextFont", &g->UnifTextFont);
    Colour(unif, QStringLiteral("Couleur des textes:"), "UnifTextColor", PREFS_FIELD(g->UnifTextColor), Track::Plain);
    Check(unif, QStringLiteral("Afficher les textes des symboles"), "UnifShowSymbText",
          [g] { return bool(g->UnifShowSymbText); }, [g](bool on) { g->UnifShowSymbText = on; });
    // Filled as the rows are made, then copied into the state function below that greys them
    // together. A new symbol option has to be added here, or it stays enabled when the others are
    // greyed.
    std::vector<QWidget*> symbOptions;
    symbOptions.push_back(Check(unif, QStringLiteral("Repères"), "DisplayRefMarks",
                                [g] { return bool(g->DisplayRefMarks); }, [g](bool on) { g->DisplayRefMarks = on; }));
    symbOptions.push_back(Check(unif, QStringLiteral("Phases"), "DisplayPhases", [g] { return bool(g->DisplayPhases); },
                                [g](bool on) { g->DisplayPhases = on; }));
    symbOptions.push_back(Check(unif, QStringLiteral("Nombre de pôles"), "DisplayNbPoles",
                                [g] { return bool(g->DisplayNbPoles); }, [g](bool on) { g->DisplayNbPoles = on; }));
    symbOptions.push_back(Check(unif, QStringLiteral("Autres informations"), "DisplayOtherInfo",
                                [g] { return bool(g->DisplayOtherInfo); }, [g](bool on) { g->DisplayOtherInfo = on; }));
    symbOptions.push_back(Choice(
        unif, QStringLiteral("Auxiliaires:"), "DisplayAuxiliaries",
        ListOf(QStringLiteral("DisplayAuxiliaries"),
               {QStringLiteral("ne pas afficher"), QStringLiteral("afficher les auxiliaires requis"),
                QStringLiteral("afficher les auxiliaires de la protection")}),
        [g] { return int(g->DisplayAuxiliaries); }, [g](int i) { g->DisplayAuxiliaries = uint8_t(i); }));
    QStringList contacts = ListOf(QStringLiteral("DrawContacts"),
                                  {QStringLiteral("afficher comme texte"), QStringLiteral("à gauche de la protection"),
                                   QStringLiteral("à droite de la protection")});
    // Without the contacts' catalogue only the text is offered.
    contacts = contacts.mid(0, m.DrawContactsChoices());
    // The entry's index is stored as the TDrawContacts value, so the list may only be shortened at
    // its end, as above: with one choice left, entry 0 keeps its meaning. A stored value beyond
    // the cut shows no selection.
    symbOptions.push_back(Choice(unif, QStringLiteral("Contacts auxiliaires:"), "DrawContacts", contacts,
                                 [g] { return int(g->DrawContacts); },
                                 [g](int i) { g->DrawContacts = TDrawContacts(i); }));
    FStates.push_back([&m, symbOptions] {
        for (QWidget* w : symbOptions)
            w->setEnabled(m.UnifSymbOptionsEnabled());
    });
    FUnifColours = Check(unif, QStringLiteral("Afficher les circuits dans la couleur de l'état"), "ColorCirUnifTab",
                         [&m] { return m.Main().ColorCirUnifTab; }, [](bool) {});
    AddSection(unif, QStringLiteral("Repères et bornes"));
    Check(unif, QStringLiteral("Afficher les repères en respectant la norme EN 61082"), "UseEN61082",
          [g] { return bool(g->UseEN61082); }, [g](bool on) { g->UseEN61082 = on; }, Track::UnifGen);
    const QStringList borniers = ListOf(QStringLiteral("PositionBornier"),
                                        {QStringLiteral("En haut"), QStringLiteral("A gauche"), QStringLiteral("En bas")});
    const QStringList bornes = ListOf(QStringLiteral("PositionBorne"),
                                      {QStringLiteral("Sur le conducteur"), QStringLiteral("A gauche"),
                                       QStringLiteral("A droite"), QStringLiteral("En haut"), QStringLiteral("En bas")});
    // Set through the model because the terminal positions on offer depend on it. The Load() that
    // Choice runs after the setter then rebuilds the list below.
    Choice(unif, QStringLiteral("Position du repère de bornier:"), "PositionBornier", borniers,
           [g] { return int(g->PositionBornier); }, [&m](int i) { m.SetPositionBornier(uint8_t(i)); });
    // The terminal positions offered are those the terminal block's position leaves.
    auto* borne = new QComboBox(unif);
    borne->setObjectName(QStringLiteral("PositionBorne"));
    FormOf(unif)->addRow(QStringLiteral("Position du repère de borne:"), borne);
    FLoaders.push_back([&m, g, borne, bornes] {
        borne->clear();
        // Bit v hides position v. A mask of 6, bits 1 and 2, leaves positions 0, 3 and 4 at
        // indexes 0, 1 and 2, so each item carries its position as data.
        const uint32_t hidden = m.HiddenPositionBorne();
        for (int v = 0; v < bornes.size(); ++v)
            if (!(hidden & (1u << v)))
                borne->addItem(bornes.at(v), v);
        // When the stored position is hidden or unknown, findData() gives -1 and the box shows
        // nothing selected.
        borne->setCurrentIndex(borne->findData(int(g->PositionBorne)));
    });
    connect(borne, &QComboBox::activated, this, [this, g, borne](int index) {
        if (FLoading || index < 0)
            return;
        // With a mask of 6, picking index 1 stores 3. The Choice helper would store the index
        // itself, which is why this box is connected by hand.
        g->PositionBorne = uint8_t(borne->itemData(index).toInt());
        FModel.MarkModified();
    });

    TOptEtiqUnif* e = &m.EditRec().PreferencesAfr.OptEtiqUnif;
    QWidget* gen = AddPage(5);
    AddSection(gen, QStringLiteral("Etiquettes"));
    // The label options are tracked as UnifGen, so the model learns that the general diagram is
    // affected. The UG options further down are tracked as Plain and mark an ordinary
    // modification.
    Check(gen, QStringLiteral("Sources"), "AfficheGen", [e] { return bool(e->AfficheGen); },
          [e](bool on) { e->AfficheGen = on; }, Track::UnifGen);
    Colour(gen, QStringLiteral("Fond des sources:"), "ClFondGen", PREFS_FIELD(e->ClFondGen), Track::UnifGen);
    Check(gen, QStringLiteral("Distributions"), "AfficheTab", [e] { return bool(e->AfficheTab); },
          [e](bool on) { e->AfficheTab = on; }, Track::UnifGen);
    Colour(gen, QStringLiteral("Fond des distributions:"), "ClFondTab", PREFS_FIELD(e->ClFondTab), Track::UnifGen);
    Check(gen, QStringLiteral("Circuits"), "AfficheCir", [e] { return bool(e->AfficheCir); },
          [e](bool on) { e->AfficheCir = on; }, Track::UnifGen);
    Colour(gen, QStringLiteral("Fond des circuits:"), "ClFondCir", PREFS_FIELD(e->ClFondCir), Track::UnifGen);
    Check(gen, QStringLiteral("A.S.I."), "AfficheASI", [e] { return bool(e->AfficheASI); },
          [e](bool on) { e->AfficheASI = on; }, Track::UnifGen);
    Colour(gen, QStringLiteral("Fond des A.S.I.:"), "ClFondASI", PREFS_FIELD(e->ClFondASI), Track::UnifGen);
    Check(gen, QStringLiteral("Libellés"), "Labels", [e] { return bool(e->Labels); },
          [e](bool on) { e->Labels = on; }, Track::UnifGen);
    Check(gen, QStringLiteral("Ombre"), "Ombre", [e] { return bool(e->Ombre); }, [e](bool on) { e->Ombre = on; },
          Track::UnifGen);
    Check(gen, QStringLiteral("Cadre"), "Cadre", [e] { return bool(e->Cadre); }, [e](bool on) { e->Cadre = on; },
          Track::UnifGen);
    Font(gen, QStringLiteral("Police des étiquettes:"), "FontEtiquette", &e->FontEtiq, Track::UnifGen);
    // The range lies within int16_t, so the cast loses nothing. The same holds for the angles of
    // the route page, limited to 360 either way.
    Number(gen, QStringLiteral("Largeur des étiquettes:"), "LargeurEtiq", 0, 16383,
           [e] { return int(e->LargeurEtiq); }, [e](int v) { e->LargeurEtiq = int16_t(v); }, Track::UnifGen);
    AddSection(gen, QStringLiteral("Affichage"));
    Check(gen, QStringLiteral("Grille"), "UGGrille", [g] { return bool(g->UGGrille); },
          [g](bool on) { g->UGGrille = on; });
    Check(gen, QStringLiteral("Etiquettes"), "UGEtiquettes", [g] { return bool(g->UGEtiquettes); },
          [g](bool on) { g->UGEtiquettes = on; });
    Check(gen, QStringLiteral("Arborescence complète"), "UGArboComplete", [g] { return bool(g->UGArboComplete); },
          [g](bool on) { g->UGArboComplete = on; });
    Check(gen, QStringLiteral("Circuits terminaux"), "UGCircTerminaux", [g] { return bool(g->UGCircTerminaux); },
          [g](bool on) { g->UGCircTerminaux = on; });
    Check(gen, QStringLiteral("Type de calcul"), "UGDisplayCalculType", [g] { return bool(g->UGDisplayCalculType); },
          [g](bool on) { g->UGDisplayCalculType = on; });
    // The fields the labels show, chosen in the field-selection frame.
    if (FSources.labelFields)
        if (QWidget* fields = FSources.labelFields(m.EditRec().PreferencesAfr.OptEtiqUnif, gen, FLabelFieldsModified)) {
            // The function that makes the frame is optional and may return null; the page then has
            // no such row. FLabelFieldsModified, passed to it above, is what TryOk() calls to
            // learn whether the fields changed.
            fields->setObjectName(QStringLiteral("FChxChamps"));
            FormOf(gen)->addRow(fields);
        }

    // These options belong to the calculation part of the record, so their value list is looked up
    // among the calculation options, as the last argument of ListOf below asks.
    TOptChem* c = &m.EditRec().PreferencesCalc.OptChemin;
    QWidget* routes = AddPage(6);
    AddSection(routes, QStringLiteral("Vue"));
    Radio(routes, QStringLiteral("Vue:"), "Vue3D",
          ListOf(QStringLiteral("Vue3D"), {QStringLiteral("Plan"), QStringLiteral("Élévation"), QStringLiteral("3D")}, true),
          3, [c] { return int(c->Vue3D); }, [c](int i) { c->Vue3D = uint8_t(i); }, Track::Route);
    Number(routes, QStringLiteral("Rotation Z:"), "zRotate3d", -360, 360, [c] { return int(c->zRotate3d); },
           [c](int v) { c->zRotate3d = int16_t(v); }, Track::Route);
    Number(routes, QStringLiteral("Projection Z:"), "zProjection", -360, 360, [c] { return int(c->zProjection); },
           [c](int v) { c->zProjection = int16_t(v); }, Track::Route);
    Number(routes, QStringLiteral("Rotation Y:"), "yRotate3d", -360, 360, [c] { return int(c->yRotate3d); },
           [c](int v) { c->yRotate3d = int16_t(v); }, Track::Route);
    QCheckBox* levels = Check(routes, QStringLiteral("Avec niveaux"), "AvecNiveaux",
                              [c] { return bool(c->AvecNiveaux); }, [c](bool on) { c->AvecNiveaux = on; }, Track::Route);
    Check(routes, QStringLiteral("Avec lieux"), "AvecLieux", [c] { return bool(c->AvecLieux); },
          [c](bool on) { c->AvecLieux = on; }, Track::Route);
    Check(routes, QStringLiteral("Lieux utilisés seulement"), "UsedSiteOnly", [c] { return bool(c->UsedSiteOnly); },
          [c](bool on) { c->UsedSiteOnly = on; }, Track::Route);
    QCheckBox* references =
        Check(routes, QStringLiteral("Avec références"), "AvecReferences", [c] { return bool(c->AvecReferences); },
              [c](bool on) { c->AvecReferences = on; }, Track::Route);
    // No state function enables this box again, so it shows the stored value without letting the
    // user change it.
    references->setEnabled(false);
    Check(routes, QStringLiteral("Vue complète"), "VueComplete", [c] { return bool(c->VueComplete); },
          [c](bool on) { c->VueComplete = on; }, Track::Route);
    auto* low = new QSpinBox(routes);
    low->setObjectName(QStringLiteral("VueNivInf"));
    auto* high = new QSpinBox(routes);
    high->setObjectName(QStringLiteral("VueNivSup"));
    auto* full = new QPushButton(QStringLiteral("···"), routes);
    full->setObjectName(QStringLiteral("BtnNiveaux"));
    FormOf(routes)->addRow(QStringLiteral("Niveau inférieur:"), low);
    FormOf(routes)->addRow(QStringLiteral("Niveau supérieur:"), high);
    FormOf(routes)->addRow(QString(), full);
    // The limits come before the values: a new spin box goes from 0 to 99, and a level outside the
    // limits in force would be clipped when set.
    FLoaders.push_back([&m, c, low, high] {
        low->setRange(m.RouteHeightLow(), m.RouteHeightHigh());
        high->setRange(m.RouteHeightLow(), m.RouteHeightHigh());
        low->setValue(c->VueNivInf);
        high->setValue(c->VueNivSup);
    });
    // editingFinished and not valueChanged: the level reaches the model once the entry is
    // complete, so the 1 typed on the way to 150 is not taken for a level. Load() then shows both
    // boxes as the model left them.
    connect(low, &QSpinBox::editingFinished, this, [this, low] {
        if (!FLoading) {
            FModel.LeaveVueNivInf(int16_t(low->value()));
            Load();
        }
    });
    connect(high, &QSpinBox::editingFinished, this, [this, high] {
        if (!FLoading) {
            FModel.LeaveVueNivSup(int16_t(high->value()));
            Load();
        }
    });
    connect(full, &QPushButton::clicked, this, [this] {
        // The model alone sets the heights; the two boxes follow through Load().
        FModel.FullRouteHeights();
        Load();
    });
    auto* origin = new QComboBox(routes);
    origin->setObjectName(QStringLiteral("VueApartir"));
    origin->addItems(FSources.routeOrigins);
    FormOf(routes)->addRow(QStringLiteral("A partir de:"), origin);
    // A stored origin that is not in the list gives -1 and an empty selection, while the record
    // keeps its name.
    FLoaders.push_back([c, origin] { origin->setCurrentIndex(origin->findText(c->VueApartir.text())); });
    connect(origin, &QComboBox::activated, this, [this, c, origin](int index) {
        if (FLoading || index < 0)
            return;
        // The name is stored and not its index, so a list in another order still finds it. It is
        // cut to 25 characters before it reaches the record.
        c->VueApartir.setText(origin->itemText(index).left(25));
        FModel.MarkRouteViewChanged();
    });
    // The origin needs a project as well as the levels, unlike the two level boxes and their
    // button, which depend on the levels alone.
    FStates.push_back([&m, levels, low, high, full, origin] {
        levels->setEnabled(m.AvecNiveauxEnabled());
        low->setEnabled(m.RouteLevelsEnabled());
        high->setEnabled(m.RouteLevelsEnabled());
        full->setEnabled(m.RouteLevelsEnabled());
        origin->setEnabled(m.RouteLevelsEnabled() && m.Context().hasProject);
    });
    AddSection(routes, QStringLiteral("Tableau des cheminements"));
    Check(routes, QStringLiteral("Apparence en relief"), "GridAppearenceCh", [g] { return bool(g->GridAppearenceCh); },
          [g](bool on) { g->GridAppearenceCh = on; });
    Check(routes, QStringLiteral("Afficher la grille"), "ShowGridCh", [g] { return bool(g->ShowGridCh); },
          [g](bool on) { g->ShowGridCh = on; });
    Check(routes, QStringLiteral("Afficher les en-têtes de lignes"), "ShowRowsHeaderCh",
          [g] { return bool(g->ShowRowsHeaderCh); }, [g](bool on) { g->ShowRowsHeaderCh = on; });
    Font(routes, QStringLiteral("Police des en-têtes:"), "FontEntetesGrilleCh", &g->GridHeaderFontCh);
    Font(routes, QStringLiteral("Police des cheminements:"), "FontCellGrilleCh", &g->GridCirFontCh);
}

// ---- Alertes et Remarques

void TPrefsForm::BuildAlertsPage()
{
    TPrefsFormModel& m = FModel;
    // Built last, yet still page 14: AddPage() files it under its index, and the constructor
    // stacks the pages in that order.
    QWidget* alerts = AddPage(14);
    Check(alerts, QStringLiteral("Editer les alertes dans le rapport"), "AutoCalc_AvecRapport",
          [&m] { return m.Main().AutoCalcAvecRapport; }, [&m](bool on) { m.EditMain().AutoCalcAvecRapport = on; });
    Check(alerts, QStringLiteral("Valider les alertes"), "AutoCalc_ValiderAlertes",
          [&m] { return m.Main().AutoCalcValiderAlertes; },
          [&m](bool on) { m.EditMain().AutoCalcValiderAlertes = on; });
    TOptAffiche* a = &m.EditRec().PreferencesAfr.OptAffiche;
    Check(alerts, QStringLiteral("Afficher le rapport d'exécution"), "AvecRapportEx",
          [a] { return bool(a->AvecRapportEx); }, [a](bool on) { a->AvecRapportEx = on; });
}

} // namespace fer

/*
 * Shows the calculation options as a list of pages and edits a working copy held by FModel. The
 * page builders register two kinds of callback: FLoaders copy the model into the editors, and
 * FStates set what is enabled, visible or labelled. A user edit goes to a setter on the model,
 * then RefreshStates runs every loader and state again, so changes made by the model's rules
 * appear at once. FLoading is raised during that pass so that editors being filled do not write
 * back. The caller fills the dialog with SetRecOptions before Execute. The automatic calculation
 * settings bypass the model and live in FAutoCalc.
 */
#include "settings/calc_options_dialog.h"

#include "helpers/project_caption.h"

#include "controls/db_radio_group.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "platform/dbcontrols/data_source.h"
#include "settings/dialog_width.h"
#include "settings/value_list_fallback.h"
#include "helpers/technical_opinion.h"
#include "controls/power_display_format.h"
#include "services/form_help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

// The currency codes of the price page, in alphabetical order of their names.
QStringList kCurrencyCodes()
{
    // Each chunk but the last ends with a space because adjacent literals are joined without a
    // separator. Dropping one would fuse two codes, such as BND and BGN into BNDBGN, and split
    // would return one wrong entry.
    return QStringLiteral(
               "AFN ZAR ALL DZD AOA ANG SAR ARS AMD AWG AUD AZN BSD BHD BDT BBD BYN BZD BMD BTN BOB BAM BWP BRL BND "
               "BGN BIF KHR CAD CVE CLP CNY COP XOF XAF KMF XPF CDF CRC HRK CUC CUP DKK DJF EGP SVC ERN SZL ETB FJD "
               "GMD GEL GHS GIP GTQ GNF GYD HTG HNL HKD HUF KYD SBD INR IDR IRR IQD ISK ILS JMD JPY JEP JOD KZT KES "
               "KPW KRW KWD KGS LAK LSL LBP LRD LYD MOP MKD MGA MWK MYR MVR MAD MRU MUR MXN MDL MNT MZN MMK NAD NPR "
               "NIO NGN NOK NZD OMR PKR PAB PGK PYG EUR PEN PHP PLN QAR DOP CZK RON RUB RWF SHP WST STN SPL RSD SCR "
               "SLL SGD SOS LKR SDG SRD SEK CHF SYP TWD TJS TZS THB TOP TTD TND TRY TMT TVD UGX UAH AED GBP USD UYU "
               "UZS VUV VEF VND YER ZMW ZWD")
        .split(QLatin1Char(' '));
}

// The cast is unchecked, so the widget passed must already carry a QFormLayout. AddPage and the
// protection section install one before any row is added.
QFormLayout* FormOf(QWidget* page) { return static_cast<QFormLayout*>(page->layout()); }

// The label is made here rather than by the form layout so that the buddy is set explicitly. The
// form can still find it later through labelForField, which the λ row relies on to hide its
// caption.
void AddRow(QWidget* page, const QString& caption, QWidget* editor)
{
    auto* label = new QLabel(caption, page);
    label->setBuddy(editor);
    FormOf(page)->addRow(label, editor);
}

// The title takes a row of its own across both columns. The caption is escaped because the label
// text is HTML, so a character such as < or & in it would otherwise be read as markup.
void AddSection(QWidget* page, const QString& caption, const char* name = nullptr)
{
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()), page);
    if (name)
        title->setObjectName(QLatin1String(name));
    FormOf(page)->addRow(title);
}

} // namespace

// Empty by default. When it is set, Execute calls it in place of the modal loop and takes its
// return value as the dialog's result.
std::function<bool(TOptCalcForm&)> ExecOptCalcForm;

// The order matters here: the widgets come first, then the options' row and its loader, then the
// pages that use both, and last the size, which needs the finished pages. No options are loaded
// yet; SetRecOptions does that.
TOptCalcForm::TOptCalcForm(const TOptCalcContext& context, QWidget* parent, const QString& projectFileName)
    : QDialog(parent)
    , FModel(context)
{
    setObjectName(QStringLiteral("OptCalcForm"));
    setWindowTitle(
        CaptionForProject(QStringLiteral("Options de calcul"), context.hasProject ? projectFileName : QString()));

    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    FNavigation = new QListWidget(this);
    FNavigation->setObjectName(QStringLiteral("NavigationList"));
    FNavigation->setMaximumWidth(200);
    FPages = new QStackedWidget(this);
    body->addWidget(FNavigation);
    body->addWidget(FPages, 1);
    layout->addLayout(body, 1);
    // The list row is used directly as the page index, so the list and the stack must hold the
    // same pages in the same order. AddPage keeps this by adding to both in one call.
    connect(FNavigation, &QListWidget::currentRowChanged, FPages, &QStackedWidget::setCurrentIndex);

    auto* bottom = new QHBoxLayout;
    FDefaultOpts = new QCheckBox(QStringLiteral("Options par défaut"), this);
    FDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    bottom->addWidget(FDefaultOpts);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    FHelp = buttons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    BindHelp(*this, FHelp, kHelpContext);
    // The options' row the radio groups are bound to, the working copy
    // written into it before the editors show it.
    FParams = CreateRecordDataset(QStringLiteral("FerParams"));
    FParamsSource = std::make_unique<platform::TDataSource>(FParams.get());
    // This loader must stay the first in FLoaders, hence its place before BuildPages. The radio
    // groups' loaders call DataChange to read the row, and would show the previous values if they
    // ran before it. The table is emptied first so that it holds one row after each load, however
    // often the loaders run.
    FLoaders.push_back([this] {
        if (FParams->Active())
            FParams->EmptyTable();
        const TOptCalcul rec = FModel.Rec();
        FParams->SetRec(-1, rec);
    });
    BuildPages();
    // Wide enough for the widest page, within the screen.
    const int pages = FPages->sizeHint().width();
    // The stack's own hint is taken out and replaced by the widest page, because a scroll area
    // limits its size hint and can report less than its content needs. With a layout hint of 700,
    // a stack hint of 450 and a widest page of 620, the result is 700 - 450 + 620 = 870.
    const int needed = layout->sizeHint().width() - pages + std::max(pages, WidestPageWidth());
    // The parent's screen is preferred, as the dialog has not been shown yet. If no screen is
    // found, 0 is passed as the available width.
    const QScreen* shown = parent ? parent->screen() : screen();
    resize(DialogWidthFor(820, needed, shown ? shown->availableGeometry().width() : 0), 560);
}

// Gives the width at which no page needs a horizontal scroll bar. The frame counts on both sides,
// and the vertical bar is always included, even for pages short enough not to need it. A content
// hint of 600 with a frame of 1 and a bar of 14 gives 600 + 2 + 14 = 616.
int TOptCalcForm::WidestPageWidth() const
{
    int widest = 0;
    for (int i = 0; i < FPages->count(); ++i)
        if (auto* scroll = qobject_cast<QScrollArea*>(FPages->widget(i)))
            if (scroll->widget())
                widest = std::max(widest, scroll->widget()->sizeHint().width() + 2 * scroll->frameWidth() +
                                              scroll->verticalScrollBar()->sizeHint().width());
    return widest;
}

// Child widgets are deleted by the QWidget base destructor, which runs after this class's members
// are gone. Without the detaching, the groups would still point to FParamsSource and FParams when
// their own destructors run.
TOptCalcForm::~TOptCalcForm()
{
    // The radio groups let their row go before it is freed.
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* group = dynamic_cast<TDBRadioGroupEx*>(w))
            group->SetDataSource(nullptr);
}

// Returns the inner widget that rows are added to, not the scroll area that the stack holds. Code
// that walks FPages therefore has to go through QScrollArea::widget() to reach the content.
QWidget* TOptCalcForm::AddPage(const QString& caption)
{
    auto* scroll = new QScrollArea(FPages);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    page->setObjectName(caption);
    new QFormLayout(page);
    // The form layout has to be in place before this call: QScrollArea does not show a widget
    // whose layout is added afterwards, unless it is shown explicitly.
    scroll->setWidget(page);
    FPages->addWidget(scroll);
    FNavigation->addItem(caption);
    return page;
}

// Binds a box to one option through a getter and a setter. The getter is kept in a loader and the
// setter in the signal handler, both by value, so they may capture this and plain values but not
// locals of the page builder by reference.
QCheckBox* TOptCalcForm::Check(QWidget* page, const QString& caption, const char* name,
                               std::function<bool(const TOptCalcul&)> get, std::function<void(bool)> set)
{
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1String(name));
    FormOf(page)->addRow(box);
    FLoaders.push_back([this, box, get] { box->setChecked(get(FModel.Rec())); });
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        // toggled is also emitted when a loader calls setChecked. Without this test, filling the
        // dialog would run the setters, and with them the model's rules and the warnings of the
        // criterion boxes.
        if (FLoading)
            return;
        set(on);
        RefreshStates();
    });
    return box;
}

// The combo's index is the stored value, so the order of the items is part of the data. A value
// list from the context can replace the texts given here, looked up by the field name, but its
// entries must keep the same order.
QComboBox* TOptCalcForm::Choice(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                                std::function<int(const TOptCalcul&)> get, std::function<void(int)> set)
{
    auto* combo = new QComboBox(page);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(ValueListOr(FModel.Context().valueList, QLatin1String(name), items));
    AddRow(page, caption, combo);
    FLoaders.push_back([this, combo, get] { combo->setCurrentIndex(get(FModel.Rec())); });
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so loaders
    // do not trigger it. It is also emitted when the user picks the current entry again, in which
    // case the setter runs with an unchanged value.
    connect(combo, &QComboBox::activated, this, [this, set](int index) {
        if (FLoading || index < 0)
            return;
        set(index);
        RefreshStates();
    });
    return combo;
}

// Unlike the other editors, the group shows its value through the data source, while edits still
// go to the model through set. The name must therefore be a real field of the options' row as well
// as the object name.
TRadioGroupEx* TOptCalcForm::Radio(QWidget* page, const QString& caption, const char* name, const QStringList& items,
                                   std::function<int(const TOptCalcul&)> get, std::function<void(int)> set)
{
    // The group's entries are its field's list of values in the options' row.
    const QString field = QLatin1String(name);
    const QStringList entries = ValueListOr(FModel.Context().valueList, field, items);
    // The list is newline-separated, so an entry must not contain a line break itself. The same
    // entries go to the field and to the group, which keeps both on the same numbering.
    FParams->ChangeList(field, entries.join(QLatin1Char('\n')));
    auto* group = new TDBRadioGroupEx(page);
    group->setObjectName(field);
    group->SetCaption(caption);
    group->SetGroupItems(entries);
    group->SetDataSource(FParamsSource.get());
    group->SetDataField(field);
    FormOf(page)->addRow(group);
    // Relies on the row having been rewritten by the first loader. DataChange makes the group read
    // its field again; the index is set by hand only when the group is disabled, which is the case
    // once SetViewOnly has disabled its page.
    FLoaders.push_back([this, group, get] {
        group->DataChange();
        // A group of a page shown read-only does not follow its field.
        if (!group->isEnabled())
            group->SetItemIndex(get(FModel.Rec()));
    });
    group->OnGroupChange = [this, set](TDBRadioGroupEx* g) {
        // A group with no entry selected reports a negative index. It is dropped here because the
        // setters cast the index to unsigned or enum types, where -1 would become 255 in a
        // uint8_t.
        if (FLoading || g->ItemIndex() < 0)
            return;
        set(g->ItemIndex());
        RefreshStates();
    };
    return group;
}

// Every numeric option passes through a double, whatever its stored type, and the setter casts it
// back. The range given must therefore fit the stored type: the uint8_t options stop at 255 or
// lower, for example.
QDoubleSpinBox* TOptCalcForm::Number(QWidget* page, const QString& caption, const char* name, double min,
                                     double max, double step, int decimals,
                                     std::function<double(const TOptCalcul&)> get, std::function<void(double)> set)
{
    auto* spin = new QDoubleSpinBox(page);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(min, max);
    spin->setSingleStep(step);
    // Range bounds are rounded to the current number of decimals, which is 2 by default at the
    // setRange call. The bounds in use are whole numbers, so setting the decimals afterwards loses
    // nothing.
    spin->setDecimals(decimals);
    AddRow(page, caption, spin);
    // setValue clamps to the range, and FLoading keeps the clamped value out of the model. A
    // stored duration of 50 would show as 40, the top of its range, while the working copy keeps
    // 50 until the user changes the field.
    FLoaders.push_back([this, spin, get] { spin->setValue(get(FModel.Rec())); });
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, set](double value) {
        if (FLoading)
            return;
        set(value);
        RefreshStates();
    });
    return spin;
}

// Runs once, from the constructor. The order of the AddPage calls fixes the page numbers that
// SetRecOptions accepts and ActivePage returns, and the order of registration is the order in
// which loaders and states run.
void TOptCalcForm::BuildPages()
{
    // Turns a small function that writes one flag into a setter for Check. The inner lambda
    // captures f and on by reference, so it is valid only while the setter is running and must not
    // be kept.
    auto edit = [this](auto f) { return [this, f](bool on) { FModel.Edit([&](TOptCalcul& o) { f(o, on); }); }; };
    // A criterion box warns of the checks that will no longer be made.
    auto critere = [this, edit](auto f) {
        return [this, set = edit(f)](bool on) {
            set(on);
            // Read after the edit so that the box just changed counts with its new value. The
            // warning is given before Check calls RefreshStates, so the other editors may still
            // show their former state at that moment.
            const auto& c = FModel.Rec().OptCalc;
            ShowHorsAvisTechnique(this, 26, c.IsCalcSI, true, c.IsCalcCC, c.IsCalcCI, c.IsCalcDU);
        };
    };

    // ---- Calcul
    QWidget* calc = AddPage(QStringLiteral("Calcul"));
    AddSection(calc, QStringLiteral("Critères pour le dimensionnement et vérification des circuits"));
    Check(calc, QStringLiteral("Surcharges"), "IsCalcSI", [](const TOptCalcul& o) { return bool(o.OptCalc.IsCalcSI); },
          critere([](TOptCalcul& o, bool on) { o.OptCalc.IsCalcSI = on; }));
    Check(calc, QStringLiteral("Chute de tension"), "IsCalcDU",
          [](const TOptCalcul& o) { return bool(o.OptCalc.IsCalcDU); },
          critere([](TOptCalcul& o, bool on) { o.OptCalc.IsCalcDU = on; }));
    Check(calc, QStringLiteral("Contacts Indirects"), "IsCalcCI",
          [](const TOptCalcul& o) { return bool(o.OptCalc.IsCalcCI); },
          critere([](TOptCalcul& o, bool on) { o.OptCalc.IsCalcCI = on; }));
    Check(calc, QStringLiteral("Court-circuit"), "IsCalcCC", [](const TOptCalcul& o) { return bool(o.OptCalc.IsCalcCC); },
          critere([](TOptCalcul& o, bool on) { o.OptCalc.IsCalcCC = on; }));
    // Uses the criterion setter too, so changing it raises the same check, although its own flag
    // is not among those passed to the warning.
    QCheckBox* icu = Check(calc, QStringLiteral("Vérification Icu, Icm, Icw de l'appareillage"), "IsVerifIcu",
                           [](const TOptCalcul& o) { return bool(o.OptCalc.IsVerifIcu); },
                           critere([](TOptCalcul& o, bool on) { o.OptCalc.IsVerifIcu = on; }));
    // Enabling and visibility are never decided here but read from the model's View each time, so
    // one edit can affect boxes on other pages without these knowing each other.
    FStates.push_back([this, icu] { icu->setEnabled(FModel.View().verifIcuEnabled); });
    Check(calc,
          QStringLiteral("Initialisation des options de calcul des circuits de la distribution avec les options de sa "
                         "distribution"),
          "TransfertTypCalcCir", [](const TOptCalcul& o) { return bool(o.OptCalc.TransfertTypCalcCir); },
          edit([](TOptCalcul& o, bool on) { o.OptCalc.TransfertTypCalcCir = on; }));
    AddSection(calc, QStringLiteral("Disjoncteur"));
    // The entry index is stored as it is: 0 for the setting nearest to Ib, 1 for the one nearest
    // to Iz. Reordering the texts would change the meaning of saved options.
    Radio(calc, QStringLiteral("Réglage du thermique"), "ReglageTh",
           {QStringLiteral("Réglage au plus près de Ib"), QStringLiteral("Réglage au plus près de Iz")},
           [](const TOptCalcul& o) { return int(o.OptCalc.ReglageTh); },
           [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptCalc.ReglageTh = uint8_t(i); }); });
    Check(calc, QStringLiteral("Dispense de vérification de la tenue aux courts-circuits des conducteurs"),
          "NonAssSurchCC", [](const TOptCalcul& o) { return bool(o.OptCalc.NonAssSurchCC); },
          edit([](TOptCalcul& o, bool on) { o.OptCalc.NonAssSurchCC = on; }));
    QCheckBox* spo = Check(calc, QStringLiteral("Calcul de Spo par tableau C15100 annexe 1"), "CalcSpoParTab",
                           [](const TOptCalcul& o) { return bool(o.OptCalc.CalcSpoParTab); },
                           edit([](TOptCalcul& o, bool on) { o.OptCalc.CalcSpoParTab = on; }));
    FStates.push_back([this, spo] { spo->setVisible(FModel.View().spoParTabVisible); });
    AddSection(calc, QStringLiteral("Protection des personnes aux contacts indirects"));
    Check(calc, QStringLiteral("Toujours ≤ au tableau 41"), "TfMaxUC_Tab4AB",
          [](const TOptCalcul& o) { return bool(o.OptCalc.TfMaxUC_Tab4AB); },
          edit([](TOptCalcul& o, bool on) { o.OptCalc.TfMaxUC_Tab4AB = on; }));
    QCheckBox* equipot = Check(calc, QStringLiteral("Equipotentialité entre la terre et la masse"), "TabAEquipot",
                               [](const TOptCalcul& o) { return bool(o.OptCalc.TabAEquipot); },
                               edit([](TOptCalcul& o, bool on) { o.OptCalc.TabAEquipot = on; }));
    FStates.push_back([this, equipot] { equipot->setEnabled(FModel.View().equipotEnabled); });
    QCheckBox* c15500 = Check(calc, QStringLiteral("Nouveaux calculs A.S.I."), "CalculsSuivantC15500",
                              [](const TOptCalcul& o) { return bool(o.OptCalc.CalculsSuivantC15500); },
                              edit([](TOptCalcul& o, bool on) { o.OptCalc.CalculsSuivantC15500 = on; }));
    FStates.push_back([this, c15500] { c15500->setEnabled(FModel.View().c15500Enabled); });
    // The index is cast straight to the enum, so the three entries must follow its numbering.
    TRadioGroupEx* vital = Radio(
        calc, QStringLiteral("Vérification des temps de fonctionnement des réseaux vitaux"), "VitalVerifTemps",
        {QStringLiteral("Aucune"), QStringLiteral("Alerte"), QStringLiteral("Conformité")},
        [](const TOptCalcul& o) { return int(o.OptCalc.VitalVerifTemps); },
        [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptCalc.VitalVerifTemps = TTypeVitalVerifTemps(i); }); });
    FStates.push_back([this, vital] { vital->setVisible(FModel.View().vitalVerifVisible); });

    // ---- Protection
    QWidget* prot = AddPage(QStringLiteral("Protection"));
    Number(prot, QStringLiteral("Coefficient sur thermique des aM+Th et gG+Th:"), "kDeclasstTh", 0, 10, 0.1, 2,
           [](const TOptCalcul& o) { return double(o.OptCalcProt.kDeclasstTh); },
           [this](double v) { FModel.Edit([v](TOptCalcul& o) { o.OptCalcProt.kDeclasstTh = float(v); }); });
    Number(prot, QStringLiteral("Coefficient sur fusible:"), "kDeclasstFus", 0, 10, 0.5, 2,
           [](const TOptCalcul& o) { return double(o.OptCalcProt.kDeclasstFus); },
           [this](double v) { FModel.Edit([v](TOptCalcul& o) { o.OptCalcProt.kDeclasstFus = float(v); }); });
    // A nested form inside the page's form, so that hiding this one widget hides the whole group
    // of rows below. The two coefficients above stay on the page itself and remain visible.
    QWidget* protSection = new QWidget(prot);
    protSection->setObjectName(QStringLiteral("SectionProtection"));
    new QFormLayout(protSection);
    FormOf(prot)->addRow(protSection);
    FStates.push_back([this, protSection] { protSection->setVisible(FModel.View().protectionSectionVisible); });
    AddSection(protSection, QStringLiteral("Calcul de la sélectivité"));
    QCheckBox* chrono = Check(protSection, QStringLiteral("Sélectivité par courbes avec Ik limités"), "IsPseudoChrono",
                              [](const TOptCalcul& o) { return bool(o.OptCalcProt.IsPseudoChrono); },
                              [this](bool on) { FModel.SetPseudoChrono(on); });
    // The box is written here as well as in its loader. States run after loaders, so what this
    // reads from the working copy is what finally shows.
    FStates.push_back([this, chrono] {
        chrono->setEnabled(FModel.View().pseudoChronoEnabled);
        QSignalBlocker block(chrono);
        chrono->setChecked(FModel.Rec().OptCalcProt.IsPseudoChrono);
    });
    Check(protSection, QStringLiteral("Masquer le diagnostic de sélectivité par courbes"), "IsDiagSelMasq",
          [](const TOptCalcul& o) { return bool(o.OptCalc.IsDiagSelMasq); },
          edit([](TOptCalcul& o, bool on) { o.OptCalc.IsDiagSelMasq = on; }));
    AddSection(protSection, QStringLiteral("Contraintes thermiques, électrodynamiques"));
    // The two limitation boxes and the curve box above call dedicated model setters instead of
    // Edit. Keep them so, since a direct write to the flag would bypass whatever those setters do
    // besides.
    Check(protSection, QStringLiteral("Prise en compte de l'effet de limitation Fusible"), "LimitationFus",
          [](const TOptCalcul& o) { return bool(o.OptCalcProt.LimitationFus); },
          [this](bool on) { FModel.SetLimitationFus(on); });
    Check(protSection, QStringLiteral("Prise en compte de l'effet de limitation Disjoncteur"), "AvecLim",
          [](const TOptCalcul& o) { return bool(o.OptCalcProt.AvecLim); }, [this](bool on) { FModel.SetAvecLim(on); });
    AddSection(protSection, QStringLiteral("Pouvoir de coupure défini avec coordination (Association)"));
    Check(protSection, QStringLiteral("Disjoncteur-Disjoncteur / Disjoncteur-Interrupteur (par tables) - TT, TN"),
          "AvecCoord", [](const TOptCalcul& o) { return bool(o.OptCalcProt.AvecCoord); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcProt.AvecCoord = on; }));
    Check(protSection, QStringLiteral("Disjoncteur-Disjoncteur / Disjoncteur-Interrupteur (par tables) - IT"),
          "AvecCoordIT", [](const TOptCalcul& o) { return bool(o.OptCalcProt.AvecCoordIT); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcProt.AvecCoordIT = on; }));
    // The three association boxes show one state.
    const char* assocNames[] = {"FiliationFus", "FiliationDisjInter1", "FiliationDisjInter2"};
    // The doubled ampersand shows as a single one; a lone & in a check box caption would mark the
    // next character as a keyboard shortcut.
    const QString assocCaptions[] = {QStringLiteral("Fusible-Disjoncteur && Fusible-Interrupteur (par calcul)"),
                                     QStringLiteral("Disjoncteur-Interrupteur (par calcul)"),
                                     QStringLiteral("Disjoncteur-Interrupteur (par calcul)")};
    for (int i = 0; i < 3; ++i) {
        QCheckBox* box = Check(protSection, assocCaptions[i], assocNames[i],
                               [](const TOptCalcul& o) { return bool(o.OptCalcProt.FiliationFus); },
                               [this](bool on) { FModel.SetAssociation(on); });
        // The loaders read FiliationFus for all three boxes, then this state sets each of them
        // from Association(). Ticking one box thus changes the three together after the refresh,
        // and the blocker stops the two others from reporting a change of their own.
        FStates.push_back([this, box] {
            QSignalBlocker block(box);
            box->setChecked(FModel.Association());
        });
    }
    AddSection(protSection, QStringLiteral("Interrupteurs"));
    Check(protSection, QStringLiteral("Vérification Ik courte durée (Icw)"), "VerIcw",
          [](const TOptCalcul& o) { return bool(o.OptCalcProt.VerIcw); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcProt.VerIcw = on; }));
    Check(protSection, QStringLiteral("Vérification du pouvoir de fermeture (Icm)"), "VerifPdFInter",
          [](const TOptCalcul& o) { return bool(o.OptCalcProt.VerifPdFInter); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcProt.VerifPdFInter = on; }));
    AddSection(protSection, QStringLiteral("Choix de la protection"));
    // A flag shown as two entries: false is entry 0, the user's choice, and true is entry 1, the
    // automatic one. Comparing with 1 on the way back keeps the two directions symmetrical.
    Radio(protSection, QString(), "AutomatProt",
           {QStringLiteral("Choix par l'utilisateur dans la liste des protections"),
            QStringLiteral("Choix automatique de la protection")},
           [](const TOptCalcul& o) { return o.OptCalcProt.AutomatProt ? 1 : 0; },
           [this](int index) { FModel.Edit([index](TOptCalcul& o) { o.OptCalcProt.AutomatProt = index == 1; }); });
    // The arrangements of poles the choice may propose, per earthing system.
    auto* poles = new QPushButton(QStringLiteral("Avancé..."), protSection);
    poles->setObjectName(QStringLiteral("BtnPolesAutorises"));
    AddRow(protSection, QStringLiteral("Pôles autorisés:"), poles);
    connect(poles, &QPushButton::clicked, this, [this] {
        // Here edit is the callback supplied by the context, not the setter builder defined at the
        // top of this method. It may be empty, and the button then does nothing.
        const auto& edit = FModel.Context().editPolesAutorises;
        // The editor works on a copy. The model receives it only when the callback returns true,
        // so a cancelled edit leaves the options as they were.
        TPolesBytes bytes = FModel.Rec().OptCalcProt.PolesAutorises;
        if (edit && edit(bytes, this))
            FModel.SetPolesAutorises(bytes);
    });

    // ---- Câbles
    QWidget* cab = AddPage(QStringLiteral("Câbles"));
    AddSection(cab, QStringLiteral("Pertes Joule"));
    Check(cab, QStringLiteral("Activer simulation des pertes et de leur coût"), "IsPJActiver",
          [](const TOptCalcul& o) { return bool(o.OptPertesJoule.IsPJActiver); },
          [this](bool on) { FModel.SetPJActiver(on); });
    // Collects the editors that follow the loss simulation switch. The switch itself is left out
    // on purpose of the list: if it were disabled with the others, the user could not turn the
    // simulation on again.
    std::vector<QWidget*> pjControls;
    pjControls.push_back(Check(cab, QStringLiteral("Calculer pour les circuits de distribution"), "IsCalculerCirDist",
                               [](const TOptCalcul& o) { return bool(o.OptPertesJoule.IsCalculerCirDist); },
                               [this](bool on) {
                                   FModel.Edit([on](TOptCalcul& o) { o.OptPertesJoule.IsCalculerCirDist = on; });
                               }));
    pjControls.push_back(Check(cab, QStringLiteral("Calculer pour les circuits terminaux:"), "IsCalculerCirTerm",
                               [](const TOptCalcul& o) { return bool(o.OptPertesJoule.IsCalculerCirTerm); },
                               [this](bool on) { FModel.SetCalculerCirTerm(on); }));
    // The position in this array is the kind number passed to the model, from 0 for lighting to 5
    // for capacitors. Names, captions and the model's numbering must be changed together.
    const char* kindNames[] = {"IsCalculerCirEcl", "IsCalculerCirChauf", "IsCalculerCirMot",
                               "IsCalculerCirPC",  "IsCalculerCirDiv",   "IsCalculerCirCond"};
    const QString kindCaptions[] = {QStringLiteral("Circuits d'éclairage"), QStringLiteral("Circuits de chauffage"),
                                    QStringLiteral("Circuits moteur"),      QStringLiteral("Circuits PC"),
                                    QStringLiteral("Circuits divers"),      QStringLiteral("Circuits condensateur")};
    // The getter ignores the record it receives and asks the model by kind, so these boxes show
    // what the model answers for the kind rather than a field read here.
    for (int kind = 0; kind < 6; ++kind)
        pjControls.push_back(Check(
            cab, kindCaptions[kind], kindNames[kind], [this, kind](const TOptCalcul&) { return FModel.CalculerCirKind(kind); },
            [this, kind](bool on) { FModel.SetCalculerCirKind(kind, on); }));
    pjControls.push_back(Number(cab, QStringLiteral("Nb de sauts de sections pour simulation:"), "AugmenterSph", 1, 5,
                                1, 0, [](const TOptCalcul& o) { return double(o.OptPertesJoule.AugmenterSph); },
                                [this](double v) {
                                    FModel.Edit([v](TOptCalcul& o) { o.OptPertesJoule.AugmenterSph = int16_t(v); });
                                }));
    auto* facteur = Number(cab, QStringLiteral("Facteur de charges:"), "FacteurPerte", 1, 100, 1, 2,
                           [](const TOptCalcul& o) { return double(o.OptPertesJoule.FacteurPerte); },
                           [this](double v) {
                               FModel.Edit([v](TOptCalcul& o) { o.OptPertesJoule.FacteurPerte = float(v); });
                           });
    facteur->setSuffix(QStringLiteral("%"));
    pjControls.push_back(facteur);
    auto* prix = Number(cab, QStringLiteral("Tarif électricité:"), "PrixElectricite", 0, 10000, 0.01, 2,
                        [](const TOptCalcul& o) { return double(o.OptPertesJoule.PrixElectricite); },
                        [this](double v) { FModel.SetPrixElectricite(float(v)); });
    pjControls.push_back(prix);
    // The unit is rebuilt at each refresh because the currency is part of the working copy. With a
    // currency text of EUR the field reads like 0.15 EUR/kWh.
    FStates.push_back([this, prix] {
        prix->setSuffix(QStringLiteral(" ") + FModel.Rec().OptCalc.MonnaieAffaire.text() + QStringLiteral("/kWh"));
    });
    pjControls.push_back(Number(cab, QStringLiteral("Taux d'augmentation du tarif:"), "PrixElectriciteTauxAugmAnnuel",
                                0, 100, 0.1, 2,
                                [](const TOptCalcul& o) { return double(o.OptPertesJoule.PrixElectriciteTauxAugmAnnuel); },
                                [this](double v) {
                                    FModel.Edit([v](TOptCalcul& o) {
                                        o.OptPertesJoule.PrixElectriciteTauxAugmAnnuel = float(v);
                                    });
                                }));
    auto* duree = Number(cab, QStringLiteral("Durée d'exploitation:"), "AnneeMax", 2, 40, 1, 0,
                         [](const TOptCalcul& o) { return double(o.OptPertesJoule.AnneeMax); },
                         [this](double v) {
                             FModel.Edit([v](TOptCalcul& o) { o.OptPertesJoule.AnneeMax = int16_t(v); });
                         });
    duree->setSuffix(QStringLiteral(" Ans"));
    pjControls.push_back(duree);
    // The vector is copied into the state at this point, so a control added to pjControls further
    // down would not follow the switch. Register new ones above.
    FStates.push_back([this, pjControls] {
        for (QWidget* w : pjControls)
            w->setEnabled(FModel.PJControlsEnabled());
    });
    QCheckBox* parallel =
        Check(cab, QStringLiteral("Afficher un message d'alerte si le nombre de conducteurs par phase est > 1"),
              "AppliquerFs", [](const TOptCalcul& o) { return bool(o.OptCalcCab.AppliquerFs); },
              edit([](TOptCalcul& o, bool on) { o.OptCalcCab.AppliquerFs = on; }));
    FStates.push_back([this, parallel] { parallel->setVisible(FModel.View().parallelAlertVisible); });
    AddSection(cab, QStringLiteral("Autorisation de réduction des conducteurs"));
    QLabel* neutralTitle = new QLabel(QStringLiteral("Sections neutre:"), cab);
    FormOf(cab)->addRow(neutralTitle);
    QCheckBox* nTab = Check(cab, QStringLiteral("des circuits principaux"), "RedNTab",
                            [](const TOptCalcul& o) { return bool(o.OptCalcCab.RedNTab); },
                            edit([](TOptCalcul& o, bool on) { o.OptCalcCab.RedNTab = on; }));
    QCheckBox* nDiv = Check(cab, QStringLiteral("des circuits secondaires"), "RedNDiv",
                            [](const TOptCalcul& o) { return bool(o.OptCalcCab.RedNDiv); },
                            edit([](TOptCalcul& o, bool on) { o.OptCalcCab.RedNDiv = on; }));
    // The title has no object name and no loader, but it must be hidden with its two boxes, or it
    // would stand alone above the PE rows.
    FStates.push_back([this, neutralTitle, nTab, nDiv] {
        // The casts give the braced list a single element type; the range loop could not deduce
        // one from a mix of QLabel and QCheckBox pointers.
        for (QWidget* w : {static_cast<QWidget*>(neutralTitle), static_cast<QWidget*>(nTab),
                           static_cast<QWidget*>(nDiv)})
            w->setVisible(FModel.View().neutralReductionVisible);
    });
    FormOf(cab)->addRow(new QLabel(QStringLiteral("Sections PE:"), cab));
    Check(cab, QStringLiteral("des circuits principaux"), "RedPETab",
          [](const TOptCalcul& o) { return bool(o.OptCalcCab.RedPETab); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcCab.RedPETab = on; }));
    Check(cab, QStringLiteral("des circuits secondaires"), "RedPEDiv",
          [](const TOptCalcul& o) { return bool(o.OptCalcCab.RedPEDiv); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcCab.RedPEDiv = on; }));
    TRadioGroupEx* typePEMin =
        Radio(cab, QStringLiteral("Section mini PE:"), "TypePEMin",
              {QStringLiteral("Calcul"), QStringLiteral("Tableau 54F NF C 15-100")},
              [](const TOptCalcul& o) { return int(o.OptCalcCab.TypePEMin); },
              [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptCalcCab.TypePEMin = uint8_t(i); }); });
    // The table's entry only with a standard that uses the PE table.
    FStates.push_back([this, typePEMin] {
        // 1 << 1 is 2, the mask with only bit 1 set, which stands for entry 1, the table. A mask
        // of 0 leaves both entries available. The mask is given to the field and to the group so
        // that both agree on the entries offered.
        FParams->SetLstMasque(QStringLiteral("TypePEMin"),
                              FModel.View().typePEMinEntry1Visible ? 0 : Int64ToLstMask(1 << 1));
        typePEMin->SetLstMask(FModel.View().typePEMinEntry1Visible ? 0 : Int64ToLstMask(1 << 1));
    });
    // The index in this array is the list number that the model's section methods take, so the
    // names and captions below must keep this order.
    const char* sectionNames[] = {"SMaxMultiNorme", "SMinAluNorme", "BornesSectionMaxNorme"};
    const QString sectionCaptions[] = {QStringLiteral("Câbles multipolaires jusqu'à:"),
                                       QStringLiteral("Câbles aluminium à partir de:"),
                                       QStringLiteral("Section max des câbles sur bornes:")};
    for (int list = 0; list < 3; ++list) {
        auto* combo = new QComboBox(cab);
        combo->setObjectName(QLatin1String(sectionNames[list]));
        combo->setMaxVisibleItems(20);
        AddRow(cab, sectionCaptions[list], combo);
        // The entries are rebuilt on each load, since the sections offered come from the model and
        // can change with the options. Clearing and filling the combo does not emit activated, so
        // nothing is written back.
        FLoaders.push_back([this, combo, list] {
            combo->clear();
            // Only list 2, the terminal limit, has its own choice of sections. Lists 0 and 1,
            // multi-core and aluminium, share the other.
            combo->addItems(list == 2 ? FModel.SectionsBornes() : FModel.SectionsMulti());
            combo->setCurrentText(FModel.ShownSectionLabel(list));
        });
        connect(combo, &QComboBox::activated, this, [this, combo, list](int) {
            if (FLoading)
                return;
            // The label is passed as text and not as an index, because the lists are built by the
            // model and a position in them has no fixed meaning.
            FModel.SetSectionLabel(list, combo->currentText());
            RefreshStates();
        });
    }
    Number(cab, QStringLiteral("Tolérance pour le calcul des sections:"), "TolInSurch", 0, 5, 1, 0,
           [](const TOptCalcul& o) { return double(o.OptCalcCab.TolInSurch); },
           [this](double v) { FModel.Edit([v](TOptCalcul& o) { o.OptCalcCab.TolInSurch = uint8_t(v); }); })
        ->setSuffix(QStringLiteral(" %"));
    Check(cab, QStringLiteral("Appliquer la tolérance sur la liaison Source/TGBT"), "kSurchSrcTGBT",
          [](const TOptCalcul& o) { return bool(o.OptCalcCab.kSurchSrcTGBT); },
          edit([](TOptCalcul& o, bool on) { o.OptCalcCab.kSurchSrcTGBT = on; }));
    AddSection(cab, QStringLiteral("Réseau terre"));
    // Entries follow the enum numbering: 0 without an earth network, 1 measured, 2 bare copper.
    // The change goes through SetTypeResTerre, and the earth values below are shown again by the
    // refresh that follows.
    Choice(cab, QStringLiteral("Type:"), "TypeResTerre",
           {QStringLiteral("Sans réseau de terre"), QStringLiteral("Mesuré"), QStringLiteral("Cuivre nu")},
           [](const TOptCalcul& o) { return int(o.OptCalcCab.TypeResTerre); },
           [this](int i) { FModel.SetTypeResTerre(TTypeReseauTerre(i)); });
    Check(cab, QStringLiteral("Valeurs utilisateur"), "ValDefResTerre",
          [](const TOptCalcul& o) { return bool(o.OptCalcCab.ValDefResTerre); },
          [this](bool on) { FModel.SetValeursUtilisateur(on); });
    const char* earthNames[] = {"KRho1Te", "XTeParM", "KI2tTe", "KRho2Te"};
    const QString earthCaptions[] = {QStringLiteral("kρ1:"), QStringLiteral("λ:"), QStringLiteral("K I²t:"),
                                     QStringLiteral("kρ2:")};
    // One loop serves four values that differ only in field, range and step. The number 0 to 3
    // selects the field in the getter, in the state and in SetEarthValue, so the three must agree.
    for (int which = 0; which < 4; ++which) {
        // Gives 5 for λ, 1000 for K I²t and 10 for the two kρ values. Only λ steps by 0.001; the
        // others step by 0.01, though all show three decimals.
        const double max = which == 1 ? 5 : which == 2 ? 1000 : 10;
        QDoubleSpinBox* spin = Number(
            cab, earthCaptions[which], earthNames[which], 0, max, which == 1 ? 0.001 : 0.01, 3,
            [which](const TOptCalcul& o) {
                const TOptCalcCab& c = o.OptCalcCab;
                return double(which == 0 ? c.KRho1Te : which == 1 ? c.XTeParM : which == 2 ? c.KI2tTe : c.KRho2Te);
            },
            [this, which](double v) { FModel.SetEarthValue(which, float(v)); });
        // The values the rules replaced show at once.
        FStates.push_back([this, spin, which] {
            const TOptCalcCab& c = FModel.Rec().OptCalcCab;
            QSignalBlocker block(spin);
            spin->setValue(which == 0 ? c.KRho1Te : which == 1 ? c.XTeParM : which == 2 ? c.KI2tTe : c.KRho2Te);
            // Only the λ row can disappear. A form layout does not hide a label with its field, so
            // the label is looked up and hidden too. The lookup works because the spin box is
            // still a direct child of the page that holds the form.
            if (which == 1) {
                spin->setVisible(FModel.View().lambdaVisible);
                if (QWidget* label = FormOf(spin->parentWidget())->labelForField(spin))
                    label->setVisible(FModel.View().lambdaVisible);
            }
        });
    }
    QCheckBox* presence = Check(cab, QStringLiteral("Réseau de terre présent"), "PresenceReseauTerre",
                                [](const TOptCalcul& o) { return bool(o.OptCalcCab.PresenceReseauTerre); },
                                edit([](TOptCalcul& o, bool on) { o.OptCalcCab.PresenceReseauTerre = on; }));
    FStates.push_back([this, presence] { presence->setEnabled(FModel.View().presenceReseauTerreEnabled); });

    // ---- Bilan de puissance
    QWidget* bilan = AddPage(QStringLiteral("Bilan de puissance"));
    AddSection(bilan, QStringLiteral("Coefficient de simultanéité des circuits entre eux"));
    // The stored value is a number, not a flag: anything other than 0 shows as ticked, and a
    // change by the user stores 1 or 0. A stored 2 would stay 2 until the box is toggled.
    Check(bilan, QStringLiteral("Traitement des coefficients de simultanéité"), "TypeCoefSimult",
          [](const TOptCalcul& o) { return o.OptBilanPuis.TypeCoefSimult != 0; },
          [this](bool on) { FModel.SetTypeCoefSimult(on ? 1 : 0); });
    Choice(bilan, QStringLiteral("Calcul du bilan de puissance:"), "TypeCalculBP",
           {QStringLiteral("la valeur moyenne des I phases"), QStringLiteral("sur I de la phase la plus chargée")},
           [](const TOptCalcul& o) { return int(o.OptBilanPuis.TypeCalculBP); },
           [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptBilanPuis.TypeCalculBP = uint8_t(i); }); });
    // The range goes up to 255, the most a uint8_t can hold, so the cast in the setter cannot
    // wrap.
    Number(bilan, QStringLiteral("Disponibilité souhaitée (Réserve en %):"), "DispoBP", 0, 255, 1, 0,
           [](const TOptCalcul& o) { return double(o.OptBilanPuis.DispoBP); },
           [this](double v) { FModel.Edit([v](TOptCalcul& o) { o.OptBilanPuis.DispoBP = uint8_t(v); }); });
    // The consumption-class set, by its name; a stored name no longer offered is still shown.
    auto* classes = new QComboBox(bilan);
    classes->setObjectName(QStringLiteral("ClConsoFichier"));
    AddRow(bilan, QStringLiteral("Fichier de classes de consommation:"), classes);
    // With sets A and B offered and C stored, the list becomes C, A, B and C is selected. With
    // nothing stored, no entry is added and findText gives -1, which leaves the combo without a
    // selection unless an empty entry is offered. Clearing first keeps an inserted name from
    // piling up over repeated loads.
    FLoaders.push_back([this, classes] {
        const QString current = FModel.Rec().NameCons.ClConsoFichier.text();
        classes->clear();
        classes->addItems(FModel.Context().consumptionClassSets);
        if (!current.isEmpty() && classes->findText(current) < 0)
            classes->insertItem(0, current);
        classes->setCurrentIndex(classes->findText(current));
    });
    connect(classes, &QComboBox::activated, this, [this, classes](int index) {
        if (FLoading || index < 0)
            return;
        // The name is cut to 60 characters before it goes into the record. It is taken by value
        // into the edit, so it does not depend on the combo, whose entries are rebuilt by the
        // refresh just after.
        const QString name = classes->currentText().left(60);
        FModel.Edit([name](TOptCalcul& o) { o.NameCons.ClConsoFichier.setText(name); });
        RefreshStates();
    });
    // The labels come from PowerUnitLabels and the stored value is their index, so that list's
    // order decides what a saved number means.
    Choice(bilan, QStringLiteral("Unité de puissance préférée pour le bilan:"), "UniteBilan", PowerUnitLabels(),
           [](const TOptCalcul& o) { return int(o.OptBilanPuis.UniteBilan); },
           [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptBilanPuis.UniteBilan = uint8_t(i); }); });

    // ---- Cheminements
    QWidget* chem = AddPage(QStringLiteral("Cheminements"));
    AddSection(chem, QStringLiteral("Tablettes"));
    Number(chem, QStringLiteral("Réserve sur la largeur et charge des tablettes:"), "CoeffReserve", 0, 100, 1, 0,
           [](const TOptCalcul& o) { return double(o.OptChemin.CoeffReserve); },
           [this](double v) { FModel.SetCoeffReserve(int16_t(v)); });
    Choice(chem, QStringLiteral("Calcul des tablettes suivant:"), "DispoLarg1",
           {QStringLiteral("Largeur 1"), QStringLiteral("Largeur 2")},
           [](const TOptCalcul& o) { return int(o.OptChemin.DispoLarg1); },
           [this](int i) { FModel.SetDispoLarg1(uint8_t(i)); });
    AddSection(chem, QStringLiteral("Calcul largeur 2"));
    QDoubleSpinBox* diam = Number(chem, QStringLiteral("Diamètre maximum des petits câbles:"), "DiamMax", 0, 1000, 1,
                                  0, [](const TOptCalcul& o) { return double(o.OptChemin.DiamMax); },
                                  [this](double v) { FModel.SetDiamMax(int16_t(v)); });
    FStates.push_back([this, diam] { diam->setEnabled(FModel.View().diamMaxEnabled); });
    // Shown for information only: the field is disabled right after it is made and no state
    // enables it again. Its loader still runs, so it follows the value held by the model.
    Number(chem, QStringLiteral("Nombre de couches pour les petits câbles:"), "NbCouches", 0, 255, 1, 0,
           [](const TOptCalcul& o) { return double(o.OptChemin.NbCouches); },
           [this](double v) { FModel.SetNbCouches(uint8_t(v)); })
        ->setEnabled(false);

    // ---- Prix
    QWidget* price = AddPage(QStringLiteral("Prix"));
    AddSection(price, QStringLiteral("Prix du circuit"));
    Check(price, QStringLiteral("Afficher le prix"), "AffPrix", [](const TOptCalcul& o) { return bool(o.OptCalc.AffPrix); },
          [this](bool on) { FModel.Edit([on](TOptCalcul& o) { o.OptCalc.AffPrix = on; }); });
    AddSection(price, QStringLiteral("Devise"));
    // Has neither loader nor handler, so it does not take part in the working copy. The tariff
    // suffix on the cable page reads the currency from the record instead.
    auto* monnaie = new QComboBox(price);
    monnaie->setObjectName(QStringLiteral("MonnaieAffaire"));
    monnaie->addItems(kCurrencyCodes());
    AddRow(price, QStringLiteral("Monnaie : "), monnaie);
    // The project's currency is the euro.
    monnaie->setCurrentText(QStringLiteral("EUR"));
    monnaie->setEnabled(false);

    // ---- Calcul arc flash
    if (FModel.Context().arcFlashActive) {
        // Decided once from the context when the dialog is built. It shifts what comes after: the
        // automatic calculation page is number 7 when this page exists and 6 when it does not.
        QWidget* arc = AddPage(QStringLiteral("Calcul arc flash"));
        AddSection(arc, QStringLiteral("Paramètres de calcul"));
        // The change goes through ChangeEnergyUnit rather than a plain edit. Entry 0 is cal/cm²
        // and entry 1 is J/cm², the same numbering that the suffix of the limit uses below.
        Choice(arc, QStringLiteral("Unité pour l'énergie"), "EnergyUnit",
               {QStringLiteral("cal/cm²"), QStringLiteral("J/cm²")},
               [](const TOptCalcul& o) { return int(o.OptArcFlash.EnergyUnit); },
               [this](int i) { FModel.ChangeEnergyUnit(uint8_t(i)); });
        Choice(arc, QStringLiteral("Unité de distance"), "DistanceUnit", {QStringLiteral("mm"), QStringLiteral("inches")},
               [](const TOptCalcul& o) { return int(o.OptArcFlash.DistanceUnit); },
               [this](int i) { FModel.Edit([i](TOptCalcul& o) { o.OptArcFlash.DistanceUnit = uint8_t(i); }); });
        auto* limit = Number(arc, QStringLiteral("Limite d'énergie d'arc flash"), "EnergyLimit", 0, 1000, 0.1, 2,
                             [](const TOptCalcul& o) { return o.OptArcFlash.EnergyLimit; },
                             [this](double v) { FModel.SetEnergyLimit(v); });
        limit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // The box that says the limit is not the default one, beside the limit.
        auto* forced = new QCheckBox(QStringLiteral("Limite forcée"), arc);
        forced->setObjectName(QStringLiteral("EnergyLimitForced"));
        {
            int row = -1;
            QFormLayout::ItemRole role{};
            // The row has to be read before the spin box is taken out, as the layout no longer
            // knows its position afterwards. The new field then goes back to the same row, beside
            // the label that Number created.
            FormOf(arc)->getWidgetPosition(limit, &row, &role);
            auto* field = new QWidget(arc);
            auto* line = new QHBoxLayout(field);
            line->setContentsMargins(0, 0, 0, 0);
            FormOf(arc)->removeWidget(limit);
            // From here on the spin box belongs to the small field widget and not to the page.
            // FormOf on its parent would no longer be valid, as that parent has a horizontal
            // layout.
            line->addWidget(limit);
            line->addWidget(forced);
            line->addStretch();
            FormOf(arc)->setWidget(row, QFormLayout::FieldRole, field);
        }
        // Only unticking by the user has an effect: it calls UncheckEnergyLimitForced. Ticking
        // changes nothing in the model, and the refresh sets the box from EnergyLimitForced(). The
        // FLoading test covers the setChecked call in the state below.
        connect(forced, &QCheckBox::toggled, this, [this](bool on) {
            if (FLoading || on)
                return;
            FModel.UncheckEnergyLimitForced();
            RefreshStates();
        });
        // Depends on the unit as well as on the limit, so it is a state and not a loader: both the
        // suffix and the box are brought up to date after any edit on any page.
        FStates.push_back([this, limit, forced] {
            const int unit = FModel.Rec().OptArcFlash.EnergyUnit;
            limit->setSuffix(unit == 1 ? QStringLiteral(" J/cm²") : QStringLiteral(" cal/cm²"));
            forced->setChecked(FModel.EnergyLimitForced());
            forced->setEnabled(FModel.EnergyForcedEnabled());
        });
    }

    // ---- Calcul automatique
    QWidget* autoPage = AddPage(QStringLiteral("Calcul automatique"));
    AddSection(autoPage, QStringLiteral("Etendue du calcul"));
    // A plain group with no data source, since this page edits FAutoCalc and not the options
    // record. The destructor has nothing to detach for it.
    auto* limite = new TRadioGroupEx(autoPage);
    limite->setObjectName(QStringLiteral("Limite"));
    limite->SetCaption(QStringLiteral("Calcul"));
    limite->SetItems({QStringLiteral("Tous les circuits"), QStringLiteral("Circuits à recalculer")});
    FormOf(autoPage)->addRow(limite);
    FLoaders.push_back([this, limite] { limite->SetItemIndex(FAutoCalc.Limite ? 1 : 0); });
    // Writes directly and calls no refresh, because no state depends on FAutoCalc. FLoading is not
    // tested either: a loader only puts back the value it has just read, so an echo of it would
    // change nothing.
    limite->OnClick = [this](TButtonGroupEx* g) { FAutoCalc.Limite = g->ItemIndex() == 1; };
    AddSection(autoPage, QStringLiteral("Déroulement du calcul"));
    auto* arret = new QComboBox(autoPage);
    arret->setObjectName(QStringLiteral("ArretCirc"));
    arret->addItems({QStringLiteral("arrêt sur chaque circuit"), QStringLiteral("arrêt sur erreur de calcul"),
                     QStringLiteral("toujours continuer le calcul")});
    AddRow(autoPage, QString(), arret);
    FLoaders.push_back([this, arret] { arret->setCurrentIndex(int(FAutoCalc.ArretCirc)); });
    // The index is cast to the enum, so the three texts must follow its order: stop at each
    // circuit, stop on error, always continue.
    connect(arret, &QComboBox::activated, this, [this](int i) { FAutoCalc.ArretCirc = TCalcAutoArret(i); });
    auto* inchangees = new QCheckBox(QStringLiteral("Options inchangées"), autoPage);
    inchangees->setObjectName(QStringLiteral("ToutOptCalcAv"));
    FormOf(autoPage)->addRow(inchangees);
    FLoaders.push_back([this, inchangees] { inchangees->setChecked(FAutoCalc.ToutOptCalcAv); });
    connect(inchangees, &QCheckBox::toggled, this, [this](bool on) { FAutoCalc.ToutOptCalcAv = on; });
}

// Gives the dialog its data and may be called again to replace it. The options and sections go to
// the model, the automatic settings are copied here, and then the editors are filled.
void TOptCalcForm::SetRecOptions(const TOptCalcul& options, const TStandardSections& sections,
                                 const TOptCalcAuto& autoCalc, int activePage)
{
    // Must precede Load, as the loaders of the automatic page read FAutoCalc.
    FAutoCalc = autoCalc;
    FModel.SetRecOptions(options, sections);
    Load();
    // A page number outside the stack falls back to the first page. This covers -1 and also a
    // remembered 7 when the arc flash page is absent, since the last page is then 6.
    const int page = activePage >= 0 && activePage < FPages->count() ? activePage : 0;
    // Set on the list and not on the stack, so that the highlighted row and the page shown stay
    // together; the connection made in the constructor moves the stack.
    FNavigation->setCurrentRow(page);
}

void TOptCalcForm::Load()
{
    FLoading = true;
    for (auto& load : FLoaders)
        load();
    // Lowered before RefreshStates and not after it. RefreshStates then sees an ordinary call,
    // raises the flag itself and runs loaders and states in their normal order.
    FLoading = false;
    RefreshStates();
}

// Called after each edit of the options, after a load and at the first show. The setters must have
// updated the model before this, as whatever an editor shows is overwritten with the model's
// value.
void TOptCalcForm::RefreshStates()
{
    // The former value is kept and restored at the end, so a call made while loading is under way
    // does not lower the flag too early. Such a call also skips the loaders, which the outer pass
    // is already running.
    const bool loading = FLoading;
    FLoading = true;
    // The rules may have changed other options than the one edited: every
    // editor shows the working copy again.
    if (!loading)
        for (auto& load : FLoaders)
            load();
    // States come after loaders because some of them, such as those of the association boxes and
    // the earth values, also write editor contents and must have the last word.
    for (auto& state : FStates)
        state();
    FLoading = loading;
    FOk->setEnabled(FModel.View().okEnabled);
    // isHidden tells whether the button was hidden explicitly, whereas isVisible would be false
    // for any button before the dialog is shown. It keeps the default options box hidden after
    // SetViewOnly, even though this method runs again at the first show.
    FDefaultOpts->setVisible(FModel.View().defaultOptsVisible && !FOk->isHidden());
}

// The model's Show step is run only while Inited is false, and before the base handler, so the
// editors are already up to date when the dialog appears. Showing the dialog again afterwards
// skips it once the model reports itself initialised.
void TOptCalcForm::showEvent(QShowEvent* e)
{
    if (!FModel.Inited()) {
        FModel.Show();
        RefreshStates();
    }
    QDialog::showEvent(e);
}

// Returns true when the options are accepted. It does not copy anything out, so the caller has to
// read the edited options itself afterwards.
bool TOptCalcForm::Execute()
{
    // On this path the dialog is shown without being modal and the hook drives it. The result is
    // what the hook returns; pressing OK or Annuler does not affect it unless the hook takes that
    // into account.
    if (ExecOptCalcForm) {
        show();
        const bool ok = ExecOptCalcForm(*this);
        hide();
        return ok;
    }
    return exec() == QDialog::Accepted;
}

bool TOptCalcForm::DefaultOptsChecked() const { return FDefaultOpts->isChecked(); }

// The number counts the pages actually built, so it is comparable between two dialogs only if both
// have, or both lack, the arc flash page.
int TOptCalcForm::ActivePage() const { return FPages->currentIndex(); }

// Can be called before or after the options are loaded. The states may still enable single editors
// later, but Qt keeps a child disabled as long as its parent is disabled, so the pages stay
// read-only.
void TOptCalcForm::SetViewOnly()
{
    for (int i = 0; i < FPages->count(); ++i)
        if (auto* scroll = qobject_cast<QScrollArea*>(FPages->widget(i)))
            if (scroll->widget())
                scroll->widget()->setEnabled(false);
    // Only the Annuler button remains to close the dialog. Hiding this button explicitly is also
    // what RefreshStates looks at to keep the default options box away.
    FOk->hide();
    FHelp->hide();
    FDefaultOpts->hide();
}

} // namespace fer

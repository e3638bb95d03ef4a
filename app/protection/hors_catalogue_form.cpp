/*
 * Builds the dialog for a hand-entered protection, binds its editors to the request's datasets and
 * leaves the decisions to THorsCatalogue. Controls are registered under lower-case names, and
 * those names tie together the editors, their captions, the boxes of the calling form and the
 * model's hidden-box test. The constructor creates the controls, copies the calling form's state,
 * opens the model and then applies its result, and each of these steps relies on the one before.
 * Closing goes through Close, which ends the model once with Accept or Cancel. ShowHorsCatalogue
 * wraps all this with the caller's callbacks and the window placement.
 */
#include "protection/hors_catalogue_form.h"

#include "calculation/c_amont.h"
#include "catalogues/print_module.h"
#include "controls/form_placement.h"
#include "controls/numeric_input.h"
#include "controls/record_dataset.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/unattended.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <typeinfo>

namespace fer {

namespace {

// Chooses the editor class in AddEditor. kCapacity and kReadOnly share the currency editor and
// differ in display format; kText is the default branch.
enum EditorKind { kText, kCheck, kImageCombo, kReadOnly, kCapacity };

// A capacity not given (0) shows empty.
const QString kCapacityFormat = QStringLiteral("#.###");
// The currents the capacities are checked against, in kA as their captions say.
const QString kCurrentFormat = QStringLiteral("0.00");

bool NormeIcnLabels(int code) { return code == 118 || code == 122 || code == 123; }

// The controls the dialog never takes from the calling form.
bool Mirrored(QWidget* w)
{
    // Buttons belong to this dialog, so a namesake in the calling form must not hide or rename
    // them.
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QDialogButtonBox*>(w))
        return false;
    // Compares the exact class; a cast to QWidget would succeed for every control and exclude them
    // all.
    if (typeid(*w) == typeid(QWidget))
        return false; // plain panels
    const QString name = w->objectName();
    if (name.isEmpty() || name.compare(QLatin1String("LblContacteur"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("dxContacteur"), Qt::CaseInsensitive) == 0)
        return false;
    // A negative tag takes a control out of the mirroring; no tag, or 0 and above, leaves it in.
    const QVariant tag = w->property("tag");
    return !(tag.isValid() && tag.toInt() < 0);
}

// Reads the hidden flags of the control and its direct parent. isVisible would also be false
// whenever a window further up is not shown, which says nothing about the box itself.
bool ShownIn(QWidget* c) { return !c->isHidden() && (!c->parentWidget() || !c->parentWidget()->isHidden()); }

} // namespace

// The order of the steps matters. The controls must exist before the calling form is mirrored, and
// the mirrored state must be in place before Open, which clears values of hidden boxes. ApplyModel
// comes last, so the model's decisions override the mirrored visibility.
TFHorsCat::TFHorsCat(const THorsCatRequest& request, QWidget* parent) : QDialog(parent), FRequest(request)
{
    setObjectName(QStringLiteral("FHorsCat"));
    setWindowTitle(QStringLiteral("Appareillage hors catalogue"));
    TProjectDocument& doc = *FRequest.Doc;
    // Created before the controls, because Backup() decides which side's names and fields they
    // get.
    FModel = std::make_unique<THorsCatalogue>(doc, FRequest.IsTab, *FRequest.Tab, *FRequest.Cir, FRequest.Datasets);
    FSourceCir = std::make_unique<platform::TDataSource>(FRequest.Datasets.Cirs);
    FSource2 = std::make_unique<platform::TDataSource>(FRequest.Datasets.Conf);
    FSourceTab = std::make_unique<platform::TDataSource>(FRequest.Datasets.Tab);

    auto* layout = new QVBoxLayout(this);
    FOrigin = new QLabel(this);
    FOrigin->setObjectName(QStringLiteral("LblOrigine"));
    layout->addWidget(FOrigin);
    auto group = [this, layout](const QString& name, const QString& title) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(name);
        // AddEditor casts the group's layout to a form layout, so a group that receives editors
        // needs one.
        new QFormLayout(g);
        layout->addWidget(g);
        return g;
    };
    const bool backup = FModel->Backup();
    // The names differ for circuit, N side and S side so that each finds its counterpart in the
    // calling form.
    FName = group(FRequest.IsTab ? (backup ? QStringLiteral("GroupBoxNomTabS") : QStringLiteral("GroupBoxNomTabN"))
                                 : QStringLiteral("GroupBoxNomCir"),
                  QStringLiteral("Désignation"));
    FOverload = group(QStringLiteral("GroupBoxSurcharge"), QStringLiteral("Protection surcharge"));
    FShortCircuit = group(QStringLiteral("GroupBoxCC"), QStringLiteral("Protection court-circuit"));
    FDiff = group(QStringLiteral("GroupBoxDiff"), QStringLiteral("Protection différentielle"));
    auto* poles = new QWidget(this);
    auto* polesLayout = new QHBoxLayout(poles);
    polesLayout->setContentsMargins(0, 0, 0, 0);
    auto* polesLabel = new QLabel(QStringLiteral("Pôles:"), poles);
    polesLabel->setObjectName(QStringLiteral("LblPoles"));
    FPoles = new QComboBox(poles);
    FPoles->setObjectName(QStringLiteral("CbPoles"));
    polesLayout->addWidget(polesLabel);
    polesLayout->addWidget(FPoles, 1);
    layout->addWidget(poles);
    FArcFault = group(QStringLiteral("GroupBoxAFD"), QStringLiteral("Détection d'arcs"));
    FWithstand = group(FRequest.IsTab ? (backup ? QStringLiteral("GroupBoxTenueTabS") : QStringLiteral("GroupBoxTenueTabN"))
                                      : QStringLiteral("GroupBoxTenueCir"),
                       QStringLiteral("Tenues aux courts-circuits"));
    if (FRequest.IsTab)
        BuildBoardControls();
    else
        BuildCircuitControls();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FEffacer = buttons->addButton(QStringLiteral("Effacer"), QDialogButtonBox::ActionRole);
    FEffacer->setObjectName(QStringLiteral("BtnEffacer"));
    connect(FEffacer, &QPushButton::clicked, this, &TFHorsCat::EffacerClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The labels of the Icn panel follow the standard.
    const bool pdc1P = NormeIcnLabels(doc.FRecCan.DefVar.CODE_NORME);
    // Set before the mirroring, so a caption of the same name in the calling form can still
    // replace it.
    if (QWidget* l = Control(QStringLiteral("LblIcn")))
        static_cast<QLabel*>(l)->setText(pdc1P ? QStringLiteral("Pdc 1P:") : QStringLiteral("Icn:"));
    if (QWidget* l = Control(QStringLiteral("LblIcuAsso400V")))
        static_cast<QLabel*>(l)->setText(pdc1P ? QStringLiteral("Pdc 1P Asso:") : QStringLiteral("Icu Asso [400V]:"));

    if (FRequest.CallingForm)
        MirrorCallingForm(FRequest.CallingForm);
    TCAmont* amont = FModel->Backup() ? doc.AmontS() : doc.Amont();
    // Open tests this current when it decides on the Icn panel. Without an upstream object it is 0
    // and the panel does not apply.
    FModel->IfMaxA = amont ? amont->FData.IfMaxA : 0;
    // A name without a control here counts as not hidden. The hidden flag is used because the
    // dialog itself is not on screen yet.
    FModel->CallerHides = [this](const QString& name) {
        QWidget* w = Control(name);
        return w && w->isHidden();
    };
    FModel->Open();
    FModel->FillPoles(FRequest.Poles, FRequest.Lists, FRequest.Language);
    ApplyModel();
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling the list in ApplyModel does not run PoleChanged and clear values.
    connect(FPoles, &QComboBox::activated, this, [this](int index) {
        FModel->PoleChanged(index);
        Show(QStringLiteral("Icn"), FModel->Withstand().IcnPanel);
        Show(QStringLiteral("IcuAsso400V"), FModel->Withstand().IcnPanel);
    });
}

// The data sources are members and are destroyed before the QDialog base deletes its child
// widgets. Left to that, the editors would outlive the sources they are bound to, so they are
// deleted here; the labels can wait for the base class.
TFHorsCat::~TFHorsCat()
{
    // The editors let go of the data sources before these go.
    for (QWidget* w : FControls)
        if (dynamic_cast<platform::TcxCustomEdit*>(w))
            delete w;
    FControls.clear();
}

// Gives null for an unknown name. Callers count on this, since circuit and board dialogs do not
// hold the same controls.
QWidget* TFHorsCat::Control(const QString& name) const { return FControls.value(name.toLower()); }

// Switches an editor and its caption together: "Icn" acts on dxIcn and LblIcn. A name with no
// controls does nothing.
void TFHorsCat::Show(const QString& name, bool on)
{
    for (const QString& n : {QStringLiteral("dx") + name, QStringLiteral("Lbl") + name})
        if (QWidget* w = Control(n))
            w->setVisible(on);
}

// Looks in the circuit's first dataset before falling back on the second, the same order in which
// the model searches for a field.
platform::TDataSource* TFHorsCat::SourceOf(const QString& field) const
{
    if (FRequest.IsTab)
        return FSourceTab.get();
    TJvKprFerDataset* cirs = FRequest.Datasets.Cirs;
    if (cirs && cirs->FindField(field))
        return FSourceCir.get();
    return FSource2.get();
}

// Creates one bound editor with its caption as a row of the group and registers both, named "dx"
// and "Lbl" plus the field name. Show, the mirroring and the model's hidden test all depend on
// these two prefixes.
platform::TcxCustomEdit* TFHorsCat::AddEditor(QGroupBox* group, const QString& label, const QString& field, int kind,
                                              bool numeric)
{
    platform::TcxCustomEdit* edit = nullptr;
    switch (kind) {
    case kCheck: edit = new platform::TcxDBCheckBox(group); break;
    case kImageCombo: edit = new platform::TcxDBImageComboBox(group); break;
    case kCapacity:
    case kReadOnly: {
        auto* number = new platform::TcxDBCurrencyEdit(group);
        number->Properties().DisplayFormat = kind == kCapacity ? kCapacityFormat : kCurrentFormat;
        edit = number;
        break;
    }
    default: edit = new platform::TcxDBTextEdit(group); break;
    }
    edit->setObjectName(QStringLiteral("dx") + field);
    edit->DataBinding().SetDataSource(SourceOf(field));
    edit->DataBinding().SetDataField(field);
    if (kind == kReadOnly)
        edit->SetReadOnly(true);
    // Only fields typed as numbers get the checks; text fields such as the family names accept any
    // key.
    if (numeric) {
        edit->Properties().OnValidate = ValidateNumericInput;
        edit->Properties().OnKeyPress = DecimalKeyPress;
    }
    auto* caption = new QLabel(label, group);
    caption->setObjectName(QStringLiteral("Lbl") + field);
    static_cast<QFormLayout*>(group->layout())->addRow(caption, edit);
    // Keys are in lower case because Control lowers the name it is asked for.
    FControls.insert(edit->objectName().toLower(), edit);
    FControls.insert(caption->objectName().toLower(), caption);
    return edit;
}

// The captions given here are defaults, which MirrorCallingForm replaces where the calling form
// has a label of the same name. The field names must match those ApplyModel shows and hides.
void TFHorsCat::BuildCircuitControls()
{
    AddEditor(FName, QStringLiteral("Coupure"), QStringLiteral("ProtFamille1"), kText, false);
    AddEditor(FName, QStringLiteral("Déclencheur"), QStringLiteral("ProtFamille2"), kText, false);
    AddEditor(FName, QStringLiteral("Différentiel"), QStringLiteral("ProtFamille3"), kText, false);
    AddEditor(FOverload, QStringLiteral("Calibre (A)"), QStringLiteral("ProtCalibre"), kText, true);
    AddEditor(FOverload, QStringLiteral("Ir (A)"), QStringLiteral("INSUR"), kText, true);
    AddEditor(FOverload, QStringLiteral("tr (s)"), QStringLiteral("TLongRetard"), kText, true);
    AddEditor(FOverload, QStringLiteral("Contacteur"), QStringLiteral("Contacteur"), kText, false);
    AddEditor(FOverload, QStringLiteral("Relais thermique"), QStringLiteral("RelaisTh"), kText, false);
    AddEditor(FShortCircuit, QStringLiteral("Im (A)"), QStringLiteral("INCC"), kText, true);
    AddEditor(FShortCircuit, QStringLiteral("tm (ms)"), QStringLiteral("Tempo"), kText, true);
    // The returned editor takes the handler that shows or hides the Ii setting when the box
    // changes.
    AddEditor(FShortCircuit, QStringLiteral("Li Off"), QStringLiteral("IInstantOnOff"), kCheck, false)
        ->Properties()
        .OnChange = [this](QObject*) { InstantOnOffChanged(); };
    AddEditor(FShortCircuit, QStringLiteral("Ii (A)"), QStringLiteral("IInstant"), kText, true);
    AddEditor(FShortCircuit, QStringLiteral("I²t"), QStringLiteral("I2TOnOff"), kImageCombo, false);
    AddEditor(FDiff, QStringLiteral("IΔn (mA)"), QStringLiteral("zzIrDiff"), kText, true);
    AddEditor(FDiff, QStringLiteral("Retard (ms)"), QStringLiteral("zzTempoDiff"), kText, true);
    AddEditor(FArcFault, QStringLiteral("Position"), QStringLiteral("ProtArcFaultType"), kImageCombo, false);
    AddEditor(FWithstand, QStringLiteral("Icu (kA)"), QStringLiteral("PCProtection"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Ik max (kA)"), QStringLiteral("ICCMaxAm"), kReadOnly, false);
    AddEditor(FWithstand, QStringLiteral("Ik (1 s) (kA)"), QStringLiteral("IkForIcw"), kReadOnly, false);
    AddEditor(FWithstand, QStringLiteral("Icu Asso (kA)"), QStringLiteral("PCAssocie"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Icn:"), QStringLiteral("Icn"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Icu Asso [400V]:"), QStringLiteral("IcuAsso400V"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Icm (kA)"), QStringLiteral("PdFDisj"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Ip (kA)"), QStringLiteral("IpLimAmont"), kReadOnly, false);
    AddEditor(FWithstand, QStringLiteral("Icu 1P (kA)"), QStringLiteral("PdCMonoDJ"), kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Ik 1P (kA)"), QStringLiteral("IccMonoIT"), kReadOnly, false);
    // This label has no editor, so it is registered by hand for ApplyModel to find it.
    auto* ifMax = new QLabel(FWithstand);
    ifMax->setObjectName(QStringLiteral("LblIfMaxA"));
    static_cast<QFormLayout*>(FWithstand->layout())->addRow(ifMax);
    FControls.insert(ifMax->objectName().toLower(), ifMax);
}

// Same layout for one side of a board. Field names end in N or S, so the same code serves both
// sides, and ApplyModel must add the same suffix to reach a control.
void TFHorsCat::BuildBoardControls()
{
    const bool s = FModel->Backup();
    const QString x = s ? QStringLiteral("S") : QStringLiteral("N");
    // Side N gives FamProtN1, FamProtN2 and FamProtN3; here the side letter comes before the
    // number.
    for (int i = 1; i <= 3; ++i)
        AddEditor(FName, QStringList{QStringLiteral("Coupure"), QStringLiteral("Déclencheur"),
                                     QStringLiteral("Différentiel")}
                             .at(i - 1),
                  QStringLiteral("FamProt%1%2").arg(x).arg(i), kText, false);
    AddEditor(FOverload, QStringLiteral("Calibre (A)"), QStringLiteral("CalProt") + x, kText, true);
    AddEditor(FOverload, QStringLiteral("Ir (A)"), QStringLiteral("InSurchProt") + x, kText, true);
    AddEditor(FOverload, QStringLiteral("tr (s)"), QStringLiteral("TLongRetard") + x, kText, true);
    AddEditor(FShortCircuit, QStringLiteral("Im (A)"), QStringLiteral("INCCProt") + x, kText, true);
    AddEditor(FShortCircuit, QStringLiteral("tm (ms)"), QStringLiteral("TempoT") + x, kText, true);
    AddEditor(FShortCircuit, QStringLiteral("Li Off"), QStringLiteral("IInstantOnOff") + x, kCheck, false)
        ->Properties()
        .OnChange = [this](QObject*) { InstantOnOffChanged(); };
    AddEditor(FShortCircuit, QStringLiteral("Ii (A)"), QStringLiteral("IInstant") + x, kText, true);
    AddEditor(FShortCircuit, QStringLiteral("I²t"), QStringLiteral("I2TOnOff") + x, kImageCombo, false);
    AddEditor(FDiff, QStringLiteral("IΔn (mA)"), QStringLiteral("IrDiffT") + x, kText, true);
    AddEditor(FDiff, QStringLiteral("Retard (ms)"), QStringLiteral("TempoDiffT") + x, kText, true);
    AddEditor(FArcFault, QStringLiteral("Position"), QStringLiteral("ProtArcFaultType") + x, kImageCombo, false);
    AddEditor(FWithstand, QStringLiteral("Icu (kA)"), QStringLiteral("PdCNominal_") + x, kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Ik (1 s) (kA)"), QStringLiteral("IkForIcw") + x, kReadOnly, false);
    AddEditor(FWithstand, QStringLiteral("Icm (kA)"), QStringLiteral("PdFDisj") + x, kCapacity, true);
    AddEditor(FWithstand, QStringLiteral("Ip (kA)"), QStringLiteral("IpLim") + x, kReadOnly, false);
    // Registered under the side's name, LblICCMaxN or LblICCMaxS, and filled with the model's
    // current text.
    auto* icc = new QLabel(FWithstand);
    icc->setObjectName(QStringLiteral("LblICCMax") + x);
    static_cast<QFormLayout*>(FWithstand->layout())->addRow(icc);
    FControls.insert(icc->objectName().toLower(), icc);
}

// Carries visibility, titles and captions over from the calling form by control name, ignoring
// letter case. A control without a namesake there keeps the state it was built with.
void TFHorsCat::MirrorCallingForm(QWidget* callingForm)
{
    // Indexed once by name, so each control here needs one lookup instead of a walk through the
    // calling form. Unnamed controls are left out as they cannot be matched.
    QHash<QString, QWidget*> theirs;
    for (QWidget* c : callingForm->findChildren<QWidget*>())
        if (!c->objectName().isEmpty())
            theirs.insert(c->objectName().toLower(), c);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!Mirrored(w))
            continue;
        QWidget* c = theirs.value(w->objectName().toLower());
        if (!c)
            continue;
        w->setVisible(ShownIn(c));
        // Only visibility is taken over: a box disabled in the calling form can still be used
        // here.
        w->setEnabled(true);
        if (auto* edit = dynamic_cast<platform::TcxCustomEdit*>(w))
            edit->SetReadOnly(false);
        if (auto* g = qobject_cast<QGroupBox*>(w))
            if (auto* cg = qobject_cast<QGroupBox*>(c))
                g->setTitle(cg->title());
        if (auto* l = qobject_cast<QLabel*>(w))
            if (auto* cl = qobject_cast<QLabel*>(c))
                l->setText(cl->text());
    }
}

// Puts the model's groups, boxes and pole list on the controls. It runs after the mirroring and
// overrides it, except where the code leaves a mirrored state alone on purpose, as for the Icn
// boxes.
void TFHorsCat::ApplyModel()
{
    THorsCatalogue& m = *FModel;
    const THorsCatGroups& g = m.Groups();
    const THorsCatWithstand& w = m.Withstand();
    const bool tab = FRequest.IsTab;
    // Empty for a circuit, so the same calls build both kinds of name: I2TOnOff for a circuit,
    // I2TOnOffS for the backup side.
    const QString x = tab ? (m.Backup() ? QStringLiteral("S") : QStringLiteral("N")) : QString();
    FOrigin->setText(QStringLiteral("Appareil de Coupure ou de Protection du %1 %2 ")
                         .arg(tab ? QStringLiteral("tableau") : QStringLiteral("circuit"), FRequest.Mark));
    if (tab) {
        FOverload->setTitle(g.OverloadCaption);
        FShortCircuit->setTitle(g.ShortCircuitCaption);
        FOverload->setVisible(true);
        FOverload->setEnabled(true);
        FShortCircuit->setEnabled(true);
    }
    FShortCircuit->setVisible(g.ShortCircuit);
    FDiff->setVisible(g.Diff);
    FDiff->setTitle(FName->title());
    Show(QStringLiteral("TLongRetard") + x, g.Adjustable);
    Show(QStringLiteral("I2TOnOff") + x, g.Adjustable);
    Show(QStringLiteral("IInstantOnOff") + x, g.Adjustable);
    if (tab) {
        Show(QStringLiteral("InSurchProt") + x, g.OverloadSetting);
        Show(QStringLiteral("TempoDiffT") + x, g.DiffDelay);
        FArcFault->setVisible(g.ArcFault);
    } else {
        Show(QStringLiteral("Contacteur"), g.Contactor);
        Show(QStringLiteral("RelaisTh"), g.Relay);
        Show(QStringLiteral("zzTempoDiff"), g.DiffDelay);
    }
    // Needs the visibility of the on/off box set just above, because a hidden box also hides the
    // Ii setting.
    InstantOnOffChanged();
    // The I²t field's list and the arc-fault texts.
    InitFormDBEditors(this, QStringLiteral("I2TOnOff") + x);
    InitFormDBEditors(this, QStringLiteral("ProtArcFaultType") + x);
    if (auto* afd = dynamic_cast<platform::TcxDBImageComboBox*>(Control(QStringLiteral("dxProtArcFaultType") + x)))
        if (TPrintModule1* module = PrintModule1()) {
            // The request's language comes first; the print module's current one is used only when
            // the request gives none.
            const QString lang = FRequest.Language.isEmpty() ? module->CurrentLangue() : FRequest.Language;
            const QString texts = module->ListOfField(false, QStringLiteral("DISJ"), false, lang, QStringLiteral("AFD"));
            if (!texts.isEmpty())
                SetImageComboList(*afd, texts);
        }

    // The withstand boxes.
    if (tab) {
        // One box serves both capacities. Icw needs a switch or fuse kind and Icu a breaker kind,
        // and no kind is in both groups, so the caption below is never ambiguous.
        Show(QStringLiteral("PdCNominal_") + x, w.Icw || w.Icu);
        if (QWidget* l = Control(QStringLiteral("LblPdCNominal_") + x))
            static_cast<QLabel*>(l)->setText(w.Icw ? QStringLiteral("Icw (1 s)") : QStringLiteral("Icu (kA)"));
        Show(QStringLiteral("IkForIcw") + x, w.Icw);
        // The capacity and the peak current it is compared with appear and disappear together.
        Show(QStringLiteral("PdFDisj") + x, w.Icm);
        Show(QStringLiteral("IpLim") + x, w.Icm);
        if (QWidget* l = Control(QStringLiteral("LblICCMax") + x))
            static_cast<QLabel*>(l)->setText(w.CurrentText);
    } else {
        // Shared by Icw and Icu as on a board, with the caption telling which one is meant.
        Show(QStringLiteral("PCProtection"), w.Icw || w.Icu);
        if (QWidget* l = Control(QStringLiteral("LblPCProtection")))
            static_cast<QLabel*>(l)->setText(w.Icw ? QStringLiteral("Icw (1 s)") : QStringLiteral("Icu (kA)"));
        Show(QStringLiteral("IkForIcw"), w.Icw);
        Show(QStringLiteral("ICCMaxAm"), w.Icu);
        Show(QStringLiteral("PCAssocie"), w.IcuAsso);
        // The Icn boxes keep the calling form's state inside their panel.
        for (const QString& f : {QStringLiteral("Icn"), QStringLiteral("IcuAsso400V")})
            if (!w.IcnPanel)
                Show(f, false);
        if (QWidget* l = Control(QStringLiteral("LblIfMaxA"))) {
            // The current is shown only beside the panel it explains, although its text is set in
            // either case.
            l->setVisible(w.IcnPanel);
            static_cast<QLabel*>(l)->setText(w.CurrentText);
        }
        Show(QStringLiteral("PdFDisj"), w.Icm);
        Show(QStringLiteral("IpLimAmont"), w.Icm);
        Show(QStringLiteral("PdCMonoDJ"), w.Icu1P);
        Show(QStringLiteral("IccMonoIT"), w.Icu1P);
    }
    // With no withstand box among those the model counts, there is nothing for the button to
    // clear.
    FEffacer->setEnabled(w.Effacer);

    // The pole list.
    FPoles->clear();
    FPoles->addItems(m.PoleTexts());
    // An index of -1 leaves the list without a selection, which is the case when the model has no
    // entries.
    FPoles->setCurrentIndex(m.PoleIndex());
    // For a circuit the group follows its only editor, whose state can come from the calling form;
    // for a board the model has already decided above.
    if (!tab)
        if (QWidget* afd = Control(QStringLiteral("dxProtArcFaultType")))
            FArcFault->setVisible(!afd->isHidden());
}

// Ii is shown only when the on/off box exists, is not hidden and is not ticked, a tick meaning
// that the instantaneous trip is off. It runs once from ApplyModel and again on each change of the
// box.
void TFHorsCat::InstantOnOffChanged()
{
    const QString x = FRequest.IsTab ? (FModel->Backup() ? QStringLiteral("S") : QStringLiteral("N")) : QString();
    auto* onOff = dynamic_cast<platform::TcxCustomEdit*>(Control(QStringLiteral("dxIInstantOnOff") + x));
    const bool shown = onOff && !onOff->isHidden() && !onOff->EditValue().toBool();
    Show(QStringLiteral("IInstant") + x, shown);
}

// Any answer but Yes leaves the values alone. The clearing is done in the datasets the editors are
// bound to, not in the editors.
void TFHorsCat::EffacerClick()
{
    if (MessageDlgEx(QStringLiteral("Effacer toutes les tenues aux court-circuits pour dispense de vérification ?"),
                     mtConfirmation, mbYes | mbCancel, 0, this) != mrYes)
        return;
    FModel->Clear();
}

// Ends the model exactly once, whichever way the dialog closes. A second call would write the
// records again after the outcome is settled, so the flag is set before anything else is done.
void TFHorsCat::Close(bool ok)
{
    if (FClosed)
        return;
    FClosed = true;
    // The value being typed goes into its field first.
    if (ok)
        for (QWidget* w : FControls)
            if (auto* e = dynamic_cast<platform::TcxCustomEdit*>(w); e && e->EditModified)
                e->ValidateEdit();
    // Comes after the validation above: Accept reads the datasets, so a value still only in its
    // editor would be missed.
    if (ok)
        FModel->Accept(FPoles->currentIndex(), *FRequest.Cir, *FRequest.Tab);
    else
        FModel->Cancel();
}

void TFHorsCat::accept()
{
    // The records are written before the base class ends the dialog, so they are ready when
    // ExecDialog returns.
    Close(true);
    QDialog::accept();
}

// Escape and the window's close button also arrive here, so they restore the datasets just as the
// Cancel button does.
void TFHorsCat::reject()
{
    Close(false);
    QDialog::reject();
}

// Returns true only when the user accepted. A request without its document or either record, and
// an unattended run, return false before any callback or dataset is touched.
bool ShowHorsCatalogue(THorsCatRequest& request)
{
    if (!request.Doc || !request.Cir || !request.Tab)
        return false;
    if (platform::Unattended::active())
        return false;
    // Has to run before the form is built, since the constructor reads the upstream earth-fault
    // current.
    if (!request.IsTab && request.RefreshUpstream)
        request.RefreshUpstream();
    const bool circuit = !request.IsTab;
    // Switched off for as long as the dialog lives and back on along every way out, exceptions
    // included.
    if (circuit && request.SheetInitialized)
        request.SheetInitialized(false);
    bool ok = false;
    try {
        // Local to the try block, so the form and its bound editors are gone before
        // SheetInitialized(true) is called, in the normal case and after an exception.
        TFHorsCat form(request);
        TFormPlacement placement(form, QStringLiteral("HorsCatForm\\"), false);
        placement.Restore();
        ok = platform::ExecDialog(form) == QDialog::Accepted;
        // The placement is kept after Cancel as well as after OK.
        placement.Save();
    } catch (...) {
        if (circuit && request.SheetInitialized)
            request.SheetInitialized(true);
        // Passes the exception on once the sheet's state is restored; the caller still has to
        // handle it.
        throw;
    }
    if (circuit && request.SheetInitialized)
        request.SheetInitialized(true);
    return ok;
}

} // namespace fer

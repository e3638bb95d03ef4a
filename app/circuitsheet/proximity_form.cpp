/*
 * Runs the modal dialog in which the grouping of cables is described and the coefficient follows
 * each edit. The constructor builds the editors and files spin boxes and combos by name in two
 * maps; the model knows its controls by the same names. An edit goes to the model under its name,
 * the model recalculates, and Refresh copies values, limits and states back to the widgets.
 * FRefreshing keeps that copying from being taken for new edits. SaisirCoefProximite checks the
 * file, gets its table, loads the dialog, shows it and hands the results out on acceptance.
 */
#include "circuitsheet/proximity_form.h"

#include "calcrules/mode_pose_table.h"
#include "document/project_document.h"
#include "helpers/msg_dlg_type.h"

#include "platform/dialogs/modal_dialogs.h"
#include "services/form_help.h"
#include "services/help_requests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace fer {

namespace {

// Creates the form layout on first use, so that the Add methods can be called in any order on a
// fresh widget. The widget must have no layout or a form layout, as Qt does not install a second
// one.
QFormLayout* FormOf(QWidget* w)
{
    if (auto* f = qobject_cast<QFormLayout*>(w->layout()))
        return f;
    return new QFormLayout(w);
}

// The help file of a standard's methods: "MDP-" and its name, beside the file.
QString HelpFileOf(const QString& coefFile)
{
    // Only the last suffix is dropped: "abc.def.txt" gives "MDP-abc.def.chm" in the same
    // directory.
    const QFileInfo info(coefFile);
    return info.dir().filePath(QStringLiteral("MDP-") + info.completeBaseName() + QStringLiteral(".chm"));
}

} // namespace

TFProxi::TFProxi(TModePose& table, int codeNorme, QWidget* parent)
    : QDialog(parent)
    , FModel(table, codeNorme)
{
    setObjectName(QStringLiteral("ProxiForm"));
    setWindowTitle(QStringLiteral("Calcul du coefficient de proximité"));
    auto* layout = new QVBoxLayout(this);
    gpDispoCond = new QGroupBox(QStringLiteral("Disposition des conduits"), this);
    AddSpin(gpDispoCond, QStringLiteral("dxNbCirMaxParCond"), QStringLiteral("Nb max de circuits par conduit"));
    AddSpin(gpDispoCond, QStringLiteral("dxNbCondH"), QStringLiteral("Nb de conduits horizontaux"));
    AddSpin(gpDispoCond, QStringLiteral("dxNbCondV"), QStringLiteral("Nb de conduits verticaux"));
    AddCombo(gpDispoCond, QStringLiteral("dxEspacemtCond"), QStringLiteral("Espacement"));
    layout->addWidget(gpDispoCond);
    auto* common = new QWidget(this);
    AddSpin(common, QStringLiteral("dxNbCirParal"), QStringLiteral("Nb de circuits jointifs supplémentaires"));
    layout->addWidget(common);
    gpDispoCir = new QGroupBox(QStringLiteral("Disposition des circuits"), this);
    AddCombo(gpDispoCir, QStringLiteral("dxEspacemtCir"), QStringLiteral("Espacement"));
    AddSpin(gpDispoCir, QStringLiteral("dxNbCouches"), QStringLiteral("Nb de couches"));
    layout->addWidget(gpDispoCir);
    gpDescComp = new QGroupBox(QStringLiteral("Description complémentaire"), this);
    AddSpin(gpDescComp, QStringLiteral("dxNbTablettes"), QStringLiteral("Nb de tablettes"));
    QComboBox* dispo = AddCombo(gpDescComp, QStringLiteral("dxDispositionCir"), QStringLiteral("Disposition"));
    // The order matters: position plus one is stored as `Disposition`, and the model takes 1 for
    // horizontal.
    dispo->addItems({QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    cxDBCheckBoxIsDistInterTab = new QCheckBox(QStringLiteral("Distance inter tablettes respectée"), gpDescComp);
    FormOf(gpDescComp)->addRow(cxDBCheckBoxIsDistInterTab);
    // toggled is also emitted when Refresh calls setChecked, hence the FRefreshing test.
    connect(cxDBCheckBoxIsDistInterTab, &QCheckBox::toggled, this, [this](bool on) {
        if (FRefreshing)
            return;
        FModel.EditDistInterTab(on);
        Refresh();
    });
    QSpinBox* comp = AddSpin(gpDescComp, QStringLiteral("dxNbCouchesComp"),
                             QStringLiteral("Nb de couches des autres tablettes"));
    // The form layout made this label from the caption. It is kept so that Refresh can hide it
    // together with its spin box.
    LblNbCouchesComp = qobject_cast<QLabel*>(FormOf(gpDescComp)->labelForField(comp));
    layout->addWidget(gpDescComp);
    LblDejaJointif = new QLabel(this);
    layout->addWidget(LblDejaJointif);
    auto* result = new QWidget(this);
    txKN = new QLineEdit(result);
    txKN->setObjectName(QStringLiteral("txKN"));
    txKN->setReadOnly(true);
    FormOf(result)->addRow(QStringLiteral("Coefficient de proximité"), txKN);
    layout->addWidget(result);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The help of the standard's methods when it is installed beside its
    // table, else the dialog's page.
    BindHelpAction(*this, help, [this] {
        // HelpFile is read when help is asked for, not when the dialog is built, so it can be set
        // after construction, as SaisirCoefProximite does.
        if (!HelpFile.isEmpty() && QFileInfo(HelpFile).isFile())
            QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFile));
        else
            ShowHelpContext(kHelpContext);
    });
    layout->addWidget(buttons);
}

// Registers the spin box under the name that the model also uses for it. valueChanged is emitted
// for changes made by code too, so without the FRefreshing test each setValue or setRange in
// Refresh could start another edit and another refresh.
QSpinBox* TFProxi::AddSpin(QWidget* group, const QString& name, const QString& caption)
{
    auto* spin = new QSpinBox(group);
    spin->setObjectName(name);
    FormOf(group)->addRow(caption, spin);
    FSpins[name] = spin;
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, name](int value) {
        if (FRefreshing)
            return;
        FModel.EditSpin(name, value);
        Refresh();
    });
    return spin;
}

// Qt numbers the entries from 0 and the model from 1, so the first entry is sent as 1 and an index
// of -1 is ignored. The activated signal comes from the user's choice, not from setCurrentIndex.
QComboBox* TFProxi::AddCombo(QWidget* group, const QString& name, const QString& caption)
{
    auto* combo = new QComboBox(group);
    combo->setObjectName(name);
    FormOf(group)->addRow(caption, combo);
    FCombos[name] = combo;
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name](int index) {
        if (FRefreshing || index < 0)
            return;
        FModel.EditCombo(name, index + 1);
        Refresh();
    });
    return combo;
}

// An unknown name gives null and adds nothing to the map.
QSpinBox* TFProxi::Spin(const QString& name) const
{
    const auto it = FSpins.find(name);
    return it == FSpins.end() ? nullptr : it->second;
}

QComboBox* TFProxi::Combo(const QString& name) const
{
    const auto it = FCombos.find(name);
    return it == FCombos.end() ? nullptr : it->second;
}

// The model must be loaded first, because the title and the widget states are read from its
// result. This does not show the dialog.
void TFProxi::Executer(const QString& codePose, int nbPh, TModePol cabMode, const TCirParal& cirParal)
{
    FModel.Executer(codePose, nbPh, cabMode, cirParal);
    setWindowTitle(FModel.Caption());
    Refresh();
}

// Copies the whole state of the model after each edit, since one edit can change other values and
// limits. FRefreshing must be false again at the end, or all later edits would be ignored; a
// return added in between would have to reset it.
void TFProxi::Refresh()
{
    FRefreshing = true;
    const TCirParal& d = FModel.Don();
    const auto apply = [this](QWidget* w, const QString& name) {
        const TProxiControl& c = FModel.Control(name);
        w->setVisible(c.visible);
        // A group box has no read-only state, so a read-only control is shown disabled here.
        w->setEnabled(c.enabled && !c.readOnly);
    };
    apply(gpDispoCond, QStringLiteral("gpDispoCond"));
    apply(gpDispoCir, QStringLiteral("gpDispoCir"));
    apply(gpDescComp, QStringLiteral("gpDescComp"));
    const std::pair<const char*, int> values[] = {
        {"dxNbCirParal", d.NbCirParal}, {"dxNbCouches", d.NbCouches}, {"dxNbCirMaxParCond", d.NbCirMaxParCond},
        {"dxNbCondH", d.NbCondH},       {"dxNbCondV", d.NbCondV},     {"dxNbTablettes", d.NbTablettes},
        {"dxNbCouchesComp", d.NbCouchesComplementaires}};
    for (const auto& [name, value] : values) {
        // operator[] would insert a null pointer for an unknown name, so each name listed above
        // must have been registered by AddSpin in the constructor.
        QSpinBox* spin = FSpins[QLatin1String(name)];
        const TProxiControl& c = FModel.Control(QLatin1String(name));
        // The range goes in before the value, because a spin box cuts a value to its current
        // range: with an old maximum of 3, a new value of 5 would end as 3. The upper end is never
        // below the lower one: limits of 5 and 3 give 5 to 5.
        spin->setRange(c.minimum, std::max(c.minimum, c.maximum));
        spin->setValue(value);
        spin->setVisible(c.visible);
        spin->setEnabled(c.enabled);
        spin->setReadOnly(c.readOnly);
    }
    LblNbCouchesComp->setVisible(FModel.Control(QStringLiteral("LblNbCouchesComp")).visible);
    const auto fillCombo = [this](const char* name, const QStringList& items, int value) {
        QComboBox* combo = FCombos[QLatin1String(name)];
        // An empty list means that the entries set in the constructor stay, as for the
        // disposition. Otherwise the combo is refilled only if its texts differ.
        if (!items.isEmpty()) {
            QStringList current;
            for (int i = 0; i < combo->count(); ++i)
                current << combo->itemText(i);
            if (current != items) {
                combo->clear();
                combo->addItems(items);
            }
        }
        // A stored 0 becomes index -1, which Qt shows as no selection.
        combo->setCurrentIndex(value - 1);
        combo->setEnabled(FModel.Control(QLatin1String(name)).enabled);
    };
    fillCombo("dxEspacemtCir", FModel.ListCabJoints(), d.EspacemtCir);
    fillCombo("dxEspacemtCond", FModel.ListConJoints(), d.EspacemtCond);
    fillCombo("dxDispositionCir", {}, d.Disposition);
    cxDBCheckBoxIsDistInterTab->setChecked(d.IsDistInterTab);
    cxDBCheckBoxIsDistInterTab->setVisible(FModel.Control(QStringLiteral("cxDBCheckBoxIsDistInterTab")).visible);
    LblDejaJointif->setText(FModel.DejaJointifText());
    LblDejaJointif->setVisible(FModel.Control(QStringLiteral("LblDejaJointif")).visible);
    FSpins[QStringLiteral("dxNbTablettes")]->setToolTip(FModel.TabletteHint());
    txKN->setText(FModel.KNText());
    FRefreshing = false;
}

// There are three ways to get false: no file, no table, or a dialog not accepted. `fileFound` is
// set before any of them, so the caller can tell the first from the others; `kn` and `cirParal`
// are untouched in all three.
bool SaisirCoefProximite(TProjectDocument& doc, const QString& fileName, const QString& codePose, int nbPh, float& kn,
                         TCirParal& cirParal, bool& fileFound, TModePol cabMode, QWidget* parent)
{
    fileFound = QFileInfo(fileName).isFile();
    if (!fileFound) {
        const QString help = HelpFileOf(fileName);
        if (QFileInfo(help).isFile())
            QDesktopServices::openUrl(QUrl::fromLocalFile(help));
        else
            doc.Warning(QString(), QStringLiteral("Fichier des coef. de proximité %1 non trouvé").arg(fileName), 0,
                        mtWarning);
        return false;
    }
    // A null table ends the call here without a message from this function.
    TModePose* table = TabModePose(doc, fileName);
    if (!table)
        return false;
    TFProxi form(*table, doc.FRecCan.DefVar.CODE_NORME, parent);
    form.HelpFile = HelpFileOf(fileName);
    // Must come before the dialog is shown: it loads the caller's grouping into the model, and the
    // dialog then edits the model's data rather than `cirParal`.
    form.Executer(codePose, nbPh, cabMode, cirParal);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return false;
    cirParal = form.Model().Don();
    kn = float(form.Model().KN());
    return true;
}

} // namespace fer

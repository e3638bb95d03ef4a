/*
 * Builds three groups of editable drop-down lists and check boxes and ties them to entries of the
 * setting state held by FEditors. Refresh has that state updated and writes it into the widgets. A
 * typed or picked value goes the other way through Valide, after which Changed hands over to the
 * owner's callback or, without one, refreshes the panel itself. FRefilling is shared by both
 * directions, so that filling a list is not taken for an edit.
 */
#include "circuitsheet/setting_editors_panel.h"

#include "circuitsheet/circuit_form_model.h"
#include "helpers/message_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace fer {

namespace {

// Six significant digits: 0.03 gives "0.03", while 1234567 gives "1.23457e+06".
QString Texte(double value) { return QString::number(value, 'g', 6); }

// A number typed with a point or a comma; none for anything else.
bool Lire(const QString& text, double& value)
{
    QString t = text.trimmed();
    // " 0,03 " becomes "0.03" and reads as 0.03. A thousands point does not pass: "1.250,5"
    // becomes "1.250.5" and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

void Row(QFormLayout* rows, QWidget* field, bool shown)
{
    // Hiding the row takes its caption along, which hiding the field alone would not do.
    rows->setRowVisible(field, shown);
}

} // namespace

TSettingEditorsPanel::TSettingEditorsPanel(TCirFormModel& model, QWidget* page, QFormLayout* form, QCheckBox* retardCC,
                                           QCheckBox* retardDDR)
    : QObject(page), FEditors(model), FRetardCC(retardCC), FRetardDDR(retardDDR)
{
    const auto group = [page, form](const char* name, const QString& caption) {
        auto* box = new QGroupBox(caption, page);
        box->setObjectName(QLatin1String(name));
        auto* rows = new QFormLayout(box);
        form->addRow(box);
        return std::pair{box, rows};
    };
    using S = TSettingEditorsState;

    auto [surcharge, rowsSurcharge] = group("GBSurcharge", QStringLiteral("Protection surcharge"));
    GBSurcharge = surcharge;
    AddEditor(rowsSurcharge, "dxProtCalibre", QStringLiteral("Calibre: "), &S::ProtCalibre, &LblCalibre);
    AddEditor(rowsSurcharge, "dxINSUR", QStringLiteral("Ir:"), &S::INSUR, &LblINSur);
    AddEditor(rowsSurcharge, "dxTLongRetard", QStringLiteral("tr:"), &S::TLongRetard);
    dxRegleParConsole = new QCheckBox(QStringLiteral("Réglé par console"), surcharge);
    dxRegleParConsole->setObjectName(QStringLiteral("dxRegleParConsole"));
    rowsSurcharge->addRow(QString(), dxRegleParConsole);

    auto [court, rowsCourt] = group("GBCourtCircuit", QStringLiteral("Protection court-circuit"));
    GBCourtCircuit = court;
    AddEditor(rowsCourt, "dxINCC", QStringLiteral("Isd:"), &S::INCC, &LblINCC);
    AddEditor(rowsCourt, "dxDBInFusNe", QStringLiteral("Fus. neutre:"), &S::InFusNe);
    AddEditor(rowsCourt, "dxTempo", QStringLiteral("Tsd:"), &S::Tempo);
    AddEditor(rowsCourt, "dxIInstant", QStringLiteral("Ii:"), &S::IInstant);
    dxIInstantOnOff = new QCheckBox(QStringLiteral("Li Off"), court);
    dxIInstantOnOff->setObjectName(QStringLiteral("dxIInstantOnOff"));
    rowsCourt->addRow(QString(), dxIInstantOnOff);
    // The box given by the caller moves into the group. Refresh finds its row through the parent's
    // layout, so the parent has to be the group box.
    retardCC->setParent(court);
    rowsCourt->addRow(QString(), retardCC);

    auto [ddr, rowsDdr] = group("GBDDR", QStringLiteral("Protection différentielle"));
    GBDDR = ddr;
    AddEditor(rowsDdr, "dxDBIrDiff", QStringLiteral("IΔn (A):"), &S::IrDiff);
    AddEditor(rowsDdr, "dxDTempoDiff", QStringLiteral("Tempo (ms):"), &S::TempoDiff);
    retardDDR->setParent(ddr);
    rowsDdr->addRow(QString(), retardDDR);

    // clicked comes from the user and not from setChecked, so Refresh can set the box without
    // starting an edit.
    connect(dxIInstantOnOff, &QCheckBox::clicked, this, [this](bool checked) {
        FEditors.SetIInstantOnOff(checked);
        Changed();
    });
    connect(dxRegleParConsole, &QCheckBox::clicked, this, [this](bool checked) {
        FEditors.SetRegleParConsole(checked);
        Changed();
    });
}

// Makes one captioned list and connects it. The member pointer names its entry in the state, so
// that one piece of code serves each editor and reads the entry afresh at each use.
QComboBox* TSettingEditorsPanel::AddEditor(QFormLayout* rows, const char* name, const QString& label,
                                           const TSettingEditor TSettingEditorsState::*member, QLabel** labelOut)
{
    auto* box = new QComboBox(rows->parentWidget());
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Without this, a value typed and confirmed with Enter would be added to the device's steps.
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* caption = new QLabel(label, rows->parentWidget());
    rows->addRow(caption, box);
    if (labelOut)
        *labelOut = caption;
    const TEditorWidget w{box, caption, member};
    FWidgets.push_back(w);
    box->installEventFilter(this);
    // A value is applied when the editor is left or a step is picked.
    const auto apply = [this, w] {
        if (FRefilling)
            return;
        const TSettingEditor& e = FEditors.State().*w.Member;
        double value = 0;
        if (!Lire(w.Box->currentText(), value)) {
            Fill(w); // not a number: the value held comes back
            return;
        }
        // Valide decides whether the value is taken and reports through the callback, which shows
        // the text over the box's window. When it returns false, Fill puts back the value held.
        const bool done = FEditors.Valide(e.Field, value, [box = w.Box](const QString& text) {
            MessageDlgEx(text, mtWarning, btn(mbOK), 0, box->window());
        });
        if (done)
            Changed();
        else
            Fill(w);
    };
    connect(box, &QComboBox::activated, this, apply);
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, apply);
    return box;
}

void TSettingEditorsPanel::Fill(const TEditorWidget& w)
{
    const TSettingEditor& e = FEditors.State().*w.Member;
    // Refresh calls this with the flag already set; restoring the earlier value instead of
    // clearing it keeps the guard up for the rest of that refresh.
    const bool was = FRefilling;
    FRefilling = true;
    {
        const QSignalBlocker quiet(w.Box);
        w.Box->clear();
        for (const double step : e.Steps)
            w.Box->addItem(Texte(step));
        // The value is written as text, so it shows even when it is not one of the steps.
        w.Box->setEditText(Texte(e.Value));
    }
    // Disabling or hiding a box that has the focus makes its line edit report the end of editing.
    // The signal blocker covers the combo box alone, so FRefilling must still be set here.
    w.Box->setEnabled(e.Enabled);
    if (auto* rows = qobject_cast<QFormLayout*>(w.Box->parentWidget()->layout()))
        Row(rows, w.Box, e.Shown);
    FRefilling = was;
}

void TSettingEditorsPanel::Refresh()
{
    // Update comes before the Fill calls, which read the state again through State().
    const TSettingEditorsState& s = FEditors.Update();
    FRefilling = true;
    GBCourtCircuit->setTitle(s.CourtCircuitCaption);
    GBCourtCircuit->setVisible(s.CourtCircuitShown);
    GBSurcharge->setTitle(s.SurchargeCaption);
    GBDDR->setVisible(s.DDRShown);
    LblCalibre->setText(s.LblCalibre);
    LblINSur->setText(s.LblINSUR);
    LblINCC->setText(s.LblINCC);
    for (const TEditorWidget& w : FWidgets)
        Fill(w);
    const auto box = [](QCheckBox* b, const TSettingBox& state) {
        // Setting the check mark is silent, and the row is hidden whole with its empty caption.
        const QSignalBlocker quiet(b);
        b->setChecked(state.Checked);
        b->setEnabled(state.Enabled);
        if (auto* rows = qobject_cast<QFormLayout*>(b->parentWidget()->layout()))
            rows->setRowVisible(b, state.Shown);
    };
    box(dxIInstantOnOff, s.IInstantOnOff);
    box(dxRegleParConsole, s.RegleParConsole);
    // A group with nothing to show is not shown empty.
    GBSurcharge->setVisible(s.ProtCalibre.Shown || s.INSUR.Shown || s.TLongRetard.Shown || s.RegleParConsole.Shown);
    if (auto* rows = qobject_cast<QFormLayout*>(FRetardCC->parentWidget()->layout()))
        rows->setRowVisible(FRetardCC, s.RetardCCShown);
    // The two boxes can be turned off here but not on: the caller has to enable them again before
    // a refresh if they are to become usable.
    FRetardCC->setEnabled(FRetardCC->isEnabled() && s.RetardCCEnabled);
    FRetardDDR->setEnabled(FRetardDDR->isEnabled() && s.RetardDDREnabled);
    FRefilling = false;
}

void TSettingEditorsPanel::Enter(const TEditorWidget& w)
{
    const TSettingEditor& e = FEditors.State().*w.Member;
    // The hint is asked for at each entry of the mouse, so it follows the state of the moment.
    w.Box->setToolTip(FEditors.Hint(e.Field, true));
}

bool TSettingEditorsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        for (const TEditorWidget& w : FWidgets)
            if (w.Box == watched)
                Enter(w);
    // The event is not consumed, and the box goes on handling it as usual.
    return QObject::eventFilter(watched, event);
}

void TSettingEditorsPanel::Changed()
{
    // With a callback set, the panel does not refresh itself; the owner has to call Refresh.
    if (OnChanged)
        OnChanged();
    else
        Refresh();
}

} // namespace fer

// The circuit page's installation method ("Pose:"), conductor metal ("Ame:")
// and proximity factor ("Proximité:").
#include "calcrules/cable_state.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/allowed_sections_dialog.h"
#include "circuitsheet/cable_commands.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/receiver_fields.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "records/rec_cir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QSignalBlocker>

namespace fer {

// Creates the widgets once and wires them; UpdateCablePanel fills them later. Each handler follows
// one path: leave if the form is being refilled or, for the method, metal and factor, if the value
// is unchanged; pass the value to the model; then call AfficheChamps, since one choice may alter
// other fields. The order of the addRow calls is the order on the page.
void TCirForm::BuildCablePanel(QWidget* page, QFormLayout* form)
{
    dxPose = new QComboBox(page);
    dxPose->setObjectName(QStringLiteral("dxPose"));
    dxAmeCable = new QComboBox(page);
    dxAmeCable->setObjectName(QStringLiteral("dxAmeCable"));
    dxKN = new QDoubleSpinBox(page);
    dxKN->setObjectName(QStringLiteral("dxKN"));
    dxKN->setRange(0.05, 1.0);
    dxKN->setDecimals(2);
    dxKN->setSingleStep(0.05);
    form->addRow(QStringLiteral("Pose:"), dxPose);
    form->addRow(QStringLiteral("Ame:"), dxAmeCable);
    form->addRow(QStringLiteral("Proximité:"), dxKN);
    BuildCoefficientComplementaire(page, form);
    BuildClasseCPR(page, form);
    // The cable commands: the sizing with the list of counts × sections, the
    // sections the family may use.
    auto* commandes = new QWidget(page);
    auto* commandesLayout = new QHBoxLayout(commandes);
    commandesLayout->setContentsMargins(0, 0, 0, 0);
    btNbcPh = new QToolButton(commandes);
    btNbcPh->setObjectName(QStringLiteral("btNbcPh"));
    btNbcPh->setText(QStringLiteral("Nb × S"));
    btNbcPh->setToolTip(QStringLiteral("Liste des nombres de conducteurs × sections de phase"));
    FiltreSectionsBtn = new QToolButton(commandes);
    FiltreSectionsBtn->setObjectName(QStringLiteral("FiltreSectionsBtn"));
    FiltreSectionsBtn->setText(QStringLiteral("Sections autorisées"));
    commandesLayout->addWidget(btNbcPh);
    commandesLayout->addWidget(FiltreSectionsBtn);
    commandesLayout->addStretch(1);
    form->addRow(QString(), commandes);
    // The sizing receives the form's own calculation as a callback, so it can run it when needed;
    // the fields are shown again afterwards.
    connect(btNbcPh, &QToolButton::clicked, this, [this] {
        CalculListeSections(FModel, [this] { BtnCalculClick(); });
        AfficheChamps();
    });
    connect(FiltreSectionsBtn, &QToolButton::clicked, this, &TCirForm::FiltreSectionsBtnClick);
    // A PE laid against the phase conductors, where the calculation guide allows it.
    dxIsPEAccole = new QCheckBox(QStringLiteral("PE jointif"), page);
    dxIsPEAccole->setObjectName(QStringLiteral("dxIsPEAccole"));
    form->addRow(QString(), dxIsPEAccole);
    // The clicked signal comes from the user and not from setChecked, so showing the record's
    // state does not write it back.
    connect(dxIsPEAccole, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        SetPEAccole(FModel, checked);
        AfficheChamps();
    });
    dxFireSafety = new QCheckBox(QStringLiteral("Sécurité incendie"), page);
    dxFireSafety->setObjectName(QStringLiteral("dxFireSafety"));
    form->addRow(QString(), dxFireSafety);
    connect(dxFireSafety, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        SetFireSafety(FModel, checked);
        AfficheChamps();
    });
    // A combo box sends activated even when the same entry is picked again, hence the comparison
    // with the record. The code is read from the item's data, because the visible text also
    // carries the designation.
    connect(dxPose, &QComboBox::activated, this, [this](int) {
        const QString code = dxPose->currentData().toString();
        if (FRefilling || code.compare(FModel.RecCir.DataSais.Pose.text(), Qt::CaseInsensitive) == 0)
            return;
        SetPose(FModel, code, [this](const QString& text) { MessageDlgEx(text, mtWarning, btn(mbOK), 0, this); });
        AfficheChamps();
    });
    // The item's data holds the metal's number as the record stores it, not its position in the
    // list.
    connect(dxAmeCable, &QComboBox::activated, this, [this](int) {
        const int ame = dxAmeCable->currentData().toInt();
        if (FRefilling || ame == FModel.RecCir.DataSais.AmeCable)
            return;
        SetAmeCable(FModel, uint8_t(ame));
        // The method may not suit the cable of that metal.
        VerifModePose(FModel, true);
        AfficheChamps();
    });
    // editingFinished also fires when the field merely loses focus, so an unchanged factor must be
    // filtered out. The value is compared as a float, the form in which it is handed to SetKN:
    // 0.85 as a double is not equal to 0.85 as a float and could pass for a change.
    connect(dxKN, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!FRefilling && float(dxKN->value()) != FModel.RecCir.DataSais.KN) {
            SetKN(FModel, float(dxKN->value()));
            AfficheChamps();
        }
    });
}

// Copies the record into the widgets, the reverse way of the handlers. Signals are blocked around
// each refill, so clearing and selecting entries reaches no listener. The lists are built anew
// each time, as the methods offered depend on the circuit.
void TCirForm::UpdateCablePanel()
{
    const TRecCir& r = FModel.RecCir;
    {
        const QSignalBlocker quiet(dxPose);
        dxPose->clear();
        // Each method with its designation: "C   Fixé sur une paroi ...".
        const QStringList codes = ListePose(FModel);
        const QStringList designations = DesignationsPose(FModel);
        for (int i = 0; i < codes.size(); ++i) {
            // A designation list shorter than the codes gives an empty text here, and the entry
            // then shows the code alone.
            const QString designation = designations.value(i).trimmed();
            // The code is padded to 4 characters plus a space, so "C" and "D1" both have their
            // designation starting at the sixth character. The bare code goes in as the item's
            // data.
            dxPose->addItem(designation.isEmpty() ? codes.at(i)
                                                  : codes.at(i).leftJustified(4) + QLatin1Char(' ') + designation,
                            codes.at(i));
        }
        // MatchFixedString ignores letter case, in line with the comparison made when a method is
        // picked.
        int index = dxPose->findData(r.DataSais.Pose.text(), Qt::UserRole, Qt::MatchFixedString);
        // A method the list does not offer is added at the end, so the sheet still shows what the
        // record holds. A blank method adds nothing, and the index -1 leaves the box without a
        // selection.
        if (index < 0 && !r.DataSais.Pose.text().trimmed().isEmpty()) {
            dxPose->addItem(r.DataSais.Pose.text(), r.DataSais.Pose.text());
            index = dxPose->count() - 1;
        }
        dxPose->setCurrentIndex(index);
    }
    {
        const QSignalBlocker quiet(dxAmeCable);
        dxAmeCable->clear();
        const QStringList metaux = SheetPickList(QStringLiteral("CI"), QStringLiteral("AmeCable"));
        // Metals are numbered from 1: the first entry carries 1, the second 2.
        for (int i = 0; i < metaux.size(); ++i)
            dxAmeCable->addItem(metaux.at(i), i + 1);
        int index = dxAmeCable->findData(int(r.DataSais.AmeCable));
        // A metal number outside the list, such as 0, appears as a plain figure rather than as
        // some other metal.
        if (index < 0) {
            dxAmeCable->addItem(QString::number(r.DataSais.AmeCable), int(r.DataSais.AmeCable));
            index = dxAmeCable->count() - 1;
        }
        dxAmeCable->setCurrentIndex(index);
    }
    {
        const QSignalBlocker quiet(dxKN);
        dxKN->setValue(r.DataSais.KN);
    }
    {
        const QSignalBlocker quiet(dxFireSafety);
        dxFireSafety->setChecked(r.FireSafety);
    }
    const bool libre = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    // FiltreSectionsBtn is not in this list: it stays usable on a locked circuit, and its dialog
    // is told of the lock through Verrouille.
    for (QWidget* w : std::initializer_list<QWidget*>{dxPose, dxAmeCable, dxKN, dxFireSafety, btNbcPh})
        w->setEnabled(libre);
    {
        const TPEAccole pe = UpdatePEAccole(FModel);
        const QSignalBlocker quiet(dxIsPEAccole);
        dxIsPEAccole->setChecked(r.IsPEAccole);
        // Hiding the row rather than the box alone also removes the space it takes in the form.
        if (auto* rows = qobject_cast<QFormLayout*>(dxIsPEAccole->parentWidget()->layout()))
            rows->setRowVisible(dxIsPEAccole, pe.Visible);
        // Both conditions count: the model must be open to changes and the PE rule must allow the
        // choice.
        dxIsPEAccole->setEnabled(libre && pe.Enabled);
    }
    FiltreSectionsBtn->setVisible(IsFiltreSectionsPossible(FModel));
    UpdateCoefficientComplementaire();
    UpdateClasseCPR();
}

// Opens the choice of allowed sections for the circuit's cable family, metal and maker. The dialog
// is given copies of the circuit's values but works on the project's catalogue itself, by
// reference, so that catalogue must exist first.
void TCirForm::FiltreSectionsBtnClick()
{
    TProjectDocument& doc = FModel.CurDoc;
    if (!doc.FerCables)
        return;
    const TRecCir& r = FModel.RecCir;
    // The cable sizing starts afresh for the circuit's conductors.
    InitEtatCalculCable(doc, r.DataSais.CabMode, r.DataSais.CabContenu);
    TChoixSectionsFrm choix(*doc.FerCables, this);
    choix.ACabContenu = r.DataSais.CabContenu;
    choix.aFamille = r.DataSais.TypCable.text();
    choix.AAmeCable = r.DataSais.AmeCable;
    // Insulated single conductors are told apart from the other cable modes here.
    choix.AIsCondIsol = r.DataSais.CabMode == TModePol::Cond_Isole;
    choix.ANbCondSup = r.CirOptions.NbCondSup;
    choix.AFabricant = r.CableCodeConstTKR.text();
    choix.Verrouille = FModel.Verrouille();
    choix.isChanged = false;
    choix.setWindowFlag(Qt::Tool);
    // The button's bottom right corner in screen coordinates: for a button 120 wide and 24 high,
    // its local point (120, 24). The dialog's top left corner goes there, leaving the button
    // visible.
    const QPoint coin = FiltreSectionsBtn->mapToGlobal(QPoint(FiltreSectionsBtn->width(), FiltreSectionsBtn->height()));
    choix.move(coin);
    platform::ExecDialog(choix);
}

} // namespace fer

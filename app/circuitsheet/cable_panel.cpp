// The circuit page's installation method ("Pose:"), conductor metal ("Ame:")
// and proximity factor ("Proximité:").
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/installation_method.h"
#include "circuitsheet/receiver_fields.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace fer {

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
    dxFireSafety = new QCheckBox(QStringLiteral("Sécurité incendie"), page);
    dxFireSafety->setObjectName(QStringLiteral("dxFireSafety"));
    form->addRow(QString(), dxFireSafety);
    connect(dxFireSafety, &QCheckBox::clicked, this, [this](bool checked) {
        if (FRefilling)
            return;
        SetFireSafety(FModel, checked);
        AfficheChamps();
    });
    connect(dxPose, &QComboBox::activated, this, [this](int) {
        const QString code = dxPose->currentData().toString();
        if (FRefilling || code.compare(FModel.RecCir.DataSais.Pose.text(), Qt::CaseInsensitive) == 0)
            return;
        SetPose(FModel, code, [this](const QString& text) { MessageDlgEx(text, mtWarning, btn(mbOK), 0, this); });
        AfficheChamps();
    });
    connect(dxAmeCable, &QComboBox::activated, this, [this](int) {
        const int ame = dxAmeCable->currentData().toInt();
        if (FRefilling || ame == FModel.RecCir.DataSais.AmeCable)
            return;
        SetAmeCable(FModel, uint8_t(ame));
        // The method may not suit the cable of that metal.
        VerifModePose(FModel, true);
        AfficheChamps();
    });
    connect(dxKN, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!FRefilling && float(dxKN->value()) != FModel.RecCir.DataSais.KN) {
            SetKN(FModel, float(dxKN->value()));
            AfficheChamps();
        }
    });
}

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
            const QString designation = designations.value(i).trimmed();
            dxPose->addItem(designation.isEmpty() ? codes.at(i)
                                                  : codes.at(i).leftJustified(4) + QLatin1Char(' ') + designation,
                            codes.at(i));
        }
        int index = dxPose->findData(r.DataSais.Pose.text(), Qt::UserRole, Qt::MatchFixedString);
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
        for (int i = 0; i < metaux.size(); ++i)
            dxAmeCable->addItem(metaux.at(i), i + 1);
        int index = dxAmeCable->findData(int(r.DataSais.AmeCable));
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
    for (QWidget* w : std::initializer_list<QWidget*>{dxPose, dxAmeCable, dxKN, dxFireSafety})
        w->setEnabled(libre);
}

} // namespace fer

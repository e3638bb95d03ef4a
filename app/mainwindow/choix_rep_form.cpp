#include "mainwindow/choix_rep_form.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

QString FolderKindDescription(const QString& pathType)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"AFR", "les fichiers d'affaire"},
        {"CFG", "les fichiers de configuration"},
        {"BASE", "les fichiers de constructeurs"},
        {"FOLIOS", "les fonds de folios"},
        {"ORVOSCHEMA", "les Schémas annexes - type Pravelo"},
        {"LABELS", "les logos et tampons"},
    };
    for (const auto& [kind, description] : kinds)
        if (pathType.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(description);
    return {};
}

QString ChoixRepText(const QString& pathType, const QString& path)
{
    const QString description = FolderKindDescription(pathType);
    return QStringLiteral("Le répertoire ''%1'' n'est pas valide. \nChoisissez un autre répertoire pour %2")
        .arg(path, description.isEmpty() ? pathType : description);
}

TChoixRepForm::TChoixRepForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoixRepForm"));
    setWindowTitle(QStringLiteral("Répertoire"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    Label = new QLabel(this);
    Label->setWordWrap(true);
    layout->addWidget(Label);
    rbChoice = new QRadioButton(QStringLiteral("Choisir manuellement un répertoire"), this);
    rbChoice->setObjectName(QStringLiteral("rbChoice"));
    rbRestore = new QRadioButton(QStringLiteral("Restaurer le répertoire d'installation (Recommandé)"), this);
    rbRestore->setObjectName(QStringLiteral("rbRestore"));
    rbRestore->setChecked(true);
    layout->addWidget(rbChoice);
    layout->addWidget(rbRestore);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Continuer"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TChoixRepForm::showEvent(QShowEvent* event)
{
    Label->setText(ChoixRepText(FPathType, FPath));
    QDialog::showEvent(event);
}

TChoixRep ExecChoixRepForm(const QString& pathType, const QString& path)
{
    TChoixRepForm form;
    form.FPathType = pathType;
    form.FPath = path;
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return TChoixRep::Cancel;
    return form.rbRestore->isChecked() ? TChoixRep::Restore : TChoixRep::Choose;
}

} // namespace fer

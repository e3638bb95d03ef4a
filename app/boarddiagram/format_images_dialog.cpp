/*
 * Offers the choice between CAD drawings and Windows metafiles as two radio buttons. The
 * constructor checks the button that fits the given format name and ties the two dialog buttons to
 * accept and reject; ChosenFormat turns the checked button back into a format name. Nothing is
 * stored here, so the caller has to look at the dialog's result before using the choice.
 */
#include "boarddiagram/format_images_dialog.h"

#include "boarddiagram/diagram_thumbnails.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

TFormatImagesFrm::TFormatImagesFrm(const QString& formatName, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormatImagesFrm"));
    setWindowTitle(QStringLiteral("Schémas de l'unifilaire tableau"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Format des schémas annexes de l'unifilaire tableau:"), this));
    RDAcadFiles = new QRadioButton(QStringLiteral("Fichiers AutoCAD® (*.dxf, *.dwg)"), this);
    RDWindowsMetafiles = new QRadioButton(QStringLiteral("Métafichier Windows® (*.wmf, *.emf)"), this);
    layout->addWidget(RDAcadFiles);
    layout->addWidget(RDWindowsMetafiles);
    // The same test as in DiagramFilterOf: an unknown or empty name counts as CAD in both.
    const bool metafiles =
        QString::compare(formatName, QLatin1String(kMetafileDiagramFormat), Qt::CaseInsensitive) == 0;
    RDAcadFiles->setChecked(!metafiles);
    RDWindowsMetafiles->setChecked(metafiles);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString TFormatImagesFrm::ChosenFormat() const
{
    // Reads the buttons as they stand, even after a cancel.
    return QString::fromLatin1(RDWindowsMetafiles->isChecked() ? kMetafileDiagramFormat : kCadDiagramFormat);
}

} // namespace fer

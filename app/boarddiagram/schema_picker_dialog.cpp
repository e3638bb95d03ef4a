/*
 * Shows a folder of drawings as thumbnails and returns the one chosen. The constructor builds the
 * controls, restores the saved placement and slider value, and only then connects the signals.
 * Opening a thumbnail and pressing OK both go through Choose, while Annuler rejects; each path
 * ends in done, which has the last word on the result and saves the placement. The diagram format
 * is shared with the main window, so a change made here is also passed on to it.
 */
#include "boarddiagram/schema_picker_dialog.h"

#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/format_images_dialog.h"
#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/settings/settings_store.h"
#include "services/main_window_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fer {

namespace {

constexpr int kMinSide = 50, kMaxSide = 300;

// Falls back to the CAD format when there are no main window services.
QString DiagramFormatName()
{
    const TMainWindowServices* main = MainWindowServices();
    return main ? main->DiagramFormat() : QString::fromLatin1(kCadDiagramFormat);
}

} // namespace

TSchemaFrom::TSchemaFrom(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("SchemaFrom"));
    setWindowTitle(QStringLiteral("Schémas annexes"));
    setWindowFlag(Qt::Tool);
    setMinimumSize(375, 175);
    auto* layout = new QVBoxLayout(this);
    Thumbview1 = new TThumbView(QStringLiteral("Thumbview1"), true, this);
    Thumbview1->setSpacing(10);
    Thumbview1->OnOpen = [this](const QString&) { Choose(); };
    layout->addWidget(Thumbview1, 1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Taille de l'image"), this));
    JvxSlider = new QSlider(Qt::Horizontal, this);
    JvxSlider->setRange(kMinSide, kMaxSide);
    bar->addWidget(JvxSlider, 1);
    JvFormatImage = new QToolButton(this);
    JvFormatImage->setText(QStringLiteral("Format des fichiers"));
    JvFormatImage->setToolTip(QStringLiteral("Format des fichiers"));
    bar->addWidget(JvFormatImage);
    bar->addStretch();
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Annuler"), this);
    bar->addWidget(Button2);
    bar->addWidget(Button1);
    layout->addLayout(bar);
    // Creation: the main window's filter for the view.
    Thumbview1->SetFilter(DiagramFilterOf(DiagramFormatName()));
    // The place, the size and the slider's value under the form's name.
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SchemaFrom\\"), true);
    // The restored value is parked in FSliderValue, limited to 50 to 300 (a stored 400 becomes
    // 300), and applied to the slider after Restore. Saving reads the slider itself.
    FPlacement->Store().AddInteger(QStringLiteral("JvxSlider_Value"), kMinSide,
                                   [this](int& v) { FSliderValue = std::clamp(v, kMinSide, kMaxSide); },
                                   [this] { return JvxSlider->value(); });
    FPlacement->Restore();
    JvxSlider->setValue(FSliderValue);
    // Called by hand because the signal is not connected yet. Qt would also stay silent for a
    // value of 50, which setRange has already given the slider, and the thumbnails would miss
    // their first size.
    JvxSliderChanged(FSliderValue);
    connect(JvxSlider, &QSlider::valueChanged, this, [this](int v) { JvxSliderChanged(v); });
    connect(JvFormatImage, &QToolButton::clicked, this, [this] { JvFormatImageClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Choose(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    // Set last in the constructor, so a replacement has to be assigned after construction.
    RunFormatDialog = [](TFormatImagesFrm& dialog) { return platform::ExecDialog(dialog) == QDialog::Accepted; };
}

TSchemaFrom::~TSchemaFrom() = default;

void TSchemaFrom::SetDirectory(const QString& folder) { Thumbview1->SetFolder(folder, true); }

QString TSchemaFrom::SelectedFile() const { return Thumbview1->SelectedFile(); }

void TSchemaFrom::JvxSliderChanged(int value)
{
    // Painting is held back while the size changes, so the view does not repaint in between.
    Thumbview1->setUpdatesEnabled(false);
    Thumbview1->SetThumbSize(std::clamp(value, kMinSide, kMaxSide));
    Thumbview1->setUpdatesEnabled(true);
}

void TSchemaFrom::JvFormatImageClick()
{
    TFormatImagesFrm dialog(DiagramFormatName(), this);
    // A cancelled dialog, or no function to run it, leaves the format, the filter and the folder
    // as they are.
    if (!RunFormatDialog || !RunFormatDialog(dialog))
        return;
    // Without main window services the choice still applies to this view, but it is not
    // remembered: the format dialog would start from the CAD format again.
    const QString format = dialog.ChosenFormat();
    if (TMainWindowServices* main = MainWindowServices())
        main->SetDiagramFormat(format);
    Thumbview1->SetFilter(DiagramFilterOf(format));
    Thumbview1->SetFolder(Thumbview1->Folder(), true);
}

void TSchemaFrom::Choose()
{
    // Must be set before accept, which calls done, where the flag is checked.
    FSelected = true;
    accept();
}

// Pressing OK with no thumbnail selected sets FSelected but leaves the file blank, so the result
// turns into Rejected and the dialog still closes.
void TSchemaFrom::done(int result)
{
    // Closed without a thumbnail chosen: no file.
    if (result == QDialog::Accepted && (!FSelected || SelectedFile().isEmpty()))
        result = QDialog::Rejected;
    // Saved for a cancelled dialog too, and before QDialog::done hides the window.
    if (FPlacement)
        FPlacement->Save();
    QDialog::done(result);
}

QString ChooseStandardDiagram(QWidget* owner, const QString& folder)
{
    TSchemaFrom dialog(owner);
    dialog.SetDirectory(folder);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return {};
    // The selection is read from the view after closing, which works because the dialog lives
    // until this function returns.
    return dialog.SelectedFile();
}

} // namespace fer

/*
 * Keeps one zoom record in step with a set of radio buttons and a percentage edit. A click or a
 * typed value changes the record through the windowless choice object, and the form then shows the
 * result in the other control. A shared flag is raised while the code itself sets a control, so
 * that its signal is not taken for the user's. The record is loaded into the controls when the
 * dialog is shown.
 */
#include "settings/zoom_form.h"

#include "controls/form_placement.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fer {

int TZoomChoice::CheckedTag() const
{
    // The fit is looked at before the percentage: a width fit that came to 100 still checks the
    // fit, not the 100 % preset.
    if (ZoomRec.FitTo == TFitKind::ztfWidth)
        return -1;
    if (ZoomRec.FitTo == TFitKind::ztfPage)
        return -2;
    for (int tag : kTags)
        if (tag > 0 && tag == ZoomRec.RealZoom)
            return tag;
    return 0;
}

void TZoomChoice::Choose(int tag)
{
    // Custom (0) matches no branch below: it drops the fit and leaves the percentage as it was.
    ZoomRec.FitTo = TFitKind::ztfNone;
    if (tag > 0) {
        ZoomRec.RealZoom = std::int16_t(tag);
    } else if (tag == -1) {
        // A client 800 wide over a folio 1000 wide gives 80. The clamp keeps the result within 16
        // bits and at least 1.
        if (FolioWidth > 0)
            ZoomRec.RealZoom = std::int16_t(std::clamp(ClientWidth * 100 / FolioWidth, 1, 32767));
        ZoomRec.FitTo = TFitKind::ztfWidth;
    } else if (tag == -2) {
        ZoomRec.FitTo = TFitKind::ztfPage;
        if (CalcZoomGlobal) {
            ZoomRec.RealZoom = std::int16_t(std::clamp(CalcZoomGlobal(), 1, 32767));
        } else if (FolioWidth > 0 && FolioHeight > 0) {
            // The tighter side wins: 80 by width and 40 by height give 40.
            ZoomRec.RealZoom = std::int16_t(
                std::clamp(std::min(ClientWidth * 100 / FolioWidth, ClientHeight * 100 / FolioHeight), 1, 32767));
        }
    }
}

void TZoomChoice::Typed(double value)
{
    ZoomRec.RealZoom = std::int16_t(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
    ZoomRec.FitTo = TFitKind::ztfNone;
}

int TZoomChoice::Leave()
{
    // Also runs when the edit is left untouched, so the fit is kept. A typed 1000 becomes 400 and
    // checks that preset.
    ZoomRec.RealZoom = std::int16_t(std::clamp<int>(ZoomRec.RealZoom, kMinZoom, kMaxZoom));
    return CheckedTag();
}

TZoomFrm::TZoomFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Zoom"));
    auto* group = new QGroupBox(QStringLiteral("Facteur d'agrandissement"), this);
    auto* inner = new QVBoxLayout(group);
    FButtons = new QButtonGroup(this);
    const std::pair<int, const char*> choices[] = {{50, "&50 %"},  {75, "&75 %"},   {100, "&100 %"},
                                                   {200, "&200 %"}, {400, "&400 %"}, {-1, "&Largeur du folio"},
                                                   {-2, "&Tout le folio"}, {0, "&Personnalisé:"}};
    // The group's ids are the choices' positions (a negative id would be taken
    // by the group for one of its own).
    for (const auto& [tag, caption] : choices) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), group);
        FButtons->addButton(b, int(FTags.size()));
        FTags.push_back(tag);
        inner->addWidget(b);
    }
    FEdit = new QDoubleSpinBox(group);
    FEdit->setDecimals(0);
    FEdit->setRange(0, 10000);
    FEdit->setSuffix(QStringLiteral(" %"));
    inner->addWidget(FEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);

    connect(FButtons, &QButtonGroup::idClicked, this, [this](int id) {
        if (InitializeForm)
            return;
        Choice.Choose(FTags.at(std::size_t(id)));
        // Without the flag, setValue could run Typed and clear the fit just chosen.
        InitializeForm = true;
        FEdit->setValue(Choice.ZoomRec.RealZoom);
        InitializeForm = false;
    });
    // Typing 100 checks custom at first; the preset takes over when the edit is left.
    connect(FEdit, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (InitializeForm)
            return;
        Choice.Typed(v);
        InitializeForm = true;
        Button(0)->setChecked(true);
        InitializeForm = false;
    });
    connect(FEdit, &QDoubleSpinBox::editingFinished, this, [this] { ShowChoice(Choice.Leave()); });
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ZoomFrm\\"), false);
    FPlacement->Restore();
}

TZoomFrm::~TZoomFrm()
{
    // Runs while the dialog and its children still exist.
    if (FPlacement)
        FPlacement->Save();
}

QAbstractButton* TZoomFrm::Button(int tag) const
{
    const auto it = std::find(FTags.begin(), FTags.end(), tag);
    return it == FTags.end() ? nullptr : FButtons->button(int(it - FTags.begin()));
}

void TZoomFrm::SetFitsVisible(bool width, bool page)
{
    Button(-1)->setVisible(width);
    Button(-2)->setVisible(page);
}

void TZoomFrm::ShowChoice(int tag)
{
    InitializeForm = true;
    FEdit->setValue(Choice.ZoomRec.RealZoom);
    if (QAbstractButton* b = Button(tag))
        b->setChecked(true);
    InitializeForm = false;
}

void TZoomFrm::showEvent(QShowEvent* event)
{
    // Choice may be filled after construction, so the controls are loaded here and not in the
    // constructor.
    QDialog::showEvent(event);
    ShowChoice(Choice.CheckedTag());
}

} // namespace fer

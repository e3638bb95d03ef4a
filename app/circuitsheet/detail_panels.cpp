/*
 * Hides and shows the detail rows of three panels with checkable buttons, where down means hidden.
 * The rows are registered per panel, and Click switches them, updates the hint and resizes the
 * sheet. Showing a detail makes all its rows visible and then calls OnShown, so that the sheet can
 * hide again what its own rules exclude; Apply does the same for hidden details and cable
 * coefficients. Restore replays the stored states through Click, so rows must be registered before
 * it to be hidden by the replay.
 */
#include "circuitsheet/detail_panels.h"

#include "platform/settings/settings_store.h"
#include "services/fatal_quit.h"

#include <QFormLayout>
#include <QToolButton>
#include <QWidget>

namespace fer {

namespace {

// The name serves both as the button's object name and as its settings key, such as
// "SpBCable.Down"; renaming one loses the state users have stored.
const char* ButtonName(TDetailPanel panel)
{
    switch (panel) {
    case TDetailPanel::Protection:
        return "SpBProtCommande";
    case TDetailPanel::Cable:
        return "SpBCable";
    case TDetailPanel::Recepteur:
        return "SpBRecepteur";
    }
    return "";
}

QToolButton* NewButton(QWidget* parent, TDetailPanel panel)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(ButtonName(panel)));
    b->setCheckable(true);
    b->setText(QStringLiteral("..."));
    b->setToolTip(DetailHint(true));
    return b;
}

} // namespace

QString DetailHint(bool detailShown)
{
    return detailShown ? QStringLiteral("Masquer") + QChar(13) + QStringLiteral("le détail")
                       : QStringLiteral("Détail...");
}

int DetailStep(TDetailPanel panel, int dpi)
{
    int pixels = 0;
    switch (panel) {
    case TDetailPanel::Protection:
        pixels = 85;
        break;
    case TDetailPanel::Cable:
        pixels = 30;
        break;
    case TDetailPanel::Recepteur:
        pixels = 0;
        // At 144 dpi, 85 gives 127.5 and so 128 pixels; at 120 dpi it gives 106.25 and so 106. The
        // receiver's step is 0, so its button leaves the height alone.
        break;
    }
    // Scaled as a MulDiv does: rounded to the nearest pixel.
    return static_cast<int>((static_cast<long long>(pixels) * dpi * 2 + 96) / (96 * 2));
}

bool CoefficientsCableVisible(bool detailShown, uint8_t typRecepteur, bool autreReferentiel)
{
    // In effect kind 10 never shows them, and kind 6 shows them only outside another reference
    // frame.
    return detailShown && typRecepteur != 10 && !(autreReferentiel && (typRecepteur == 6 || typRecepteur == 10));
}

TDetailPanels::TDetailPanels(QWidget* parent, const TAppRegistryStorage& storage)
    : QObject(parent),
      FStore(std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\Options\\")))
{
    SpBProtCommande = NewButton(parent, TDetailPanel::Protection);
    SpBCable = NewButton(parent, TDetailPanel::Cable);
    SpBRecepteur = NewButton(parent, TDetailPanel::Recepteur);
    for (TDetailPanel panel : {TDetailPanel::Protection, TDetailPanel::Cable, TDetailPanel::Recepteur}) {
        QToolButton* b = Button(panel);
        connect(b, &QToolButton::clicked, this, [this, panel](bool down) { Click(panel, down); });
        // setChecked does not emit clicked, so loading a stored state moves the button without
        // running Click; Restore does that afterwards.
        FStore->AddBool(
            QLatin1String(ButtonName(panel)) + QStringLiteral(".Down"), false,
            [b](bool& down) { b->setChecked(down); }, [b] { return b->isChecked(); });
    }
}

// Defined here because the header only forward-declares TSettingsStore, and the unique_ptr needs
// the complete type to delete it.
TDetailPanels::~TDetailPanels() = default;

QToolButton* TDetailPanels::Button(TDetailPanel panel) const
{
    switch (panel) {
    case TDetailPanel::Protection:
        return SpBProtCommande;
    case TDetailPanel::Cable:
        return SpBCable;
    case TDetailPanel::Recepteur:
        return SpBRecepteur;
    }
    return nullptr;
}

void TDetailPanels::AddRow(TDetailPanel panel, QFormLayout* form, QWidget* field)
{
    // The enumerator is the array index: a fourth panel needs larger FRows and FDown arrays, and a
    // new order must keep the values contiguous from 0.
    FRows[static_cast<size_t>(panel)].append(TRow{form, field});
}

void TDetailPanels::AddCoefficientRow(QFormLayout* form, QWidget* field) { FCoefficients.append(TRow{form, field}); }

void TDetailPanels::SpBProtCommandeClick(bool down) { Click(TDetailPanel::Protection, down); }
void TDetailPanels::SpBCableClick(bool down) { Click(TDetailPanel::Cable, down); }
void TDetailPanels::SpBRecepteurClick(bool down) { Click(TDetailPanel::Recepteur, down); }

bool TDetailPanels::DetailShown(TDetailPanel panel) const { return !Button(panel)->isChecked(); }

void TDetailPanels::Click(TDetailPanel panel, bool down)
{
    QToolButton* b = Button(panel);
    // Already true after a real click; needed when one of the public click methods is called
    // directly.
    b->setChecked(down);
    Resize(panel, down);
    b->setToolTip(DetailHint(!down));
    QList<TRow> rows = FRows[static_cast<size_t>(panel)];
    // The coefficients have their own list because they depend on the receiver too, but they
    // follow the cable button.
    if (panel == TDetailPanel::Cable)
        rows += FCoefficients;
    if (down) {
        for (const TRow& r : rows)
            r.form->setRowVisible(r.field, false);
        return;
    }
    // Shown: every row back, then the sheet's own rules hide what they hide.
    for (const TRow& r : rows)
        r.form->setRowVisible(r.field, true);
    // Without this call the coefficient rows would stay visible even for a receiver kind that has
    // none. An empty std::function throws when called, hence the test.
    if (OnShown)
        OnShown();
}

void TDetailPanels::Resize(TDetailPanel panel, bool down)
{
    // The sheet gives up (or takes back) the panel's height when the user
    // clicks; a replay at opening keeps the stored size as it is.
    if (FReplaying || FDown[static_cast<size_t>(panel)] == down)
        return;
    // Remembered even if the sheet is not visible, so that the same state given twice changes the
    // height only once.
    FDown[static_cast<size_t>(panel)] = down;
    auto* sheet = qobject_cast<QWidget*>(parent());
    if (!sheet || !sheet->isVisible())
        return;
    const int step = DetailStep(panel, sheet->logicalDpiY());
    // At 96 dpi, hiding the cable detail takes a sheet of 400 pixels to 370, and showing it brings
    // back 400.
    sheet->resize(sheet->width(), sheet->height() + (down ? -step : step));
}

void TDetailPanels::Apply(uint8_t typRecepteur, bool autreReferentiel)
{
    // Rows are only hidden here, never shown, so a row that the sheet's rules have hidden stays
    // hidden.
    for (TDetailPanel panel : {TDetailPanel::Protection, TDetailPanel::Cable, TDetailPanel::Recepteur})
        if (!DetailShown(panel))
            for (const TRow& r : FRows[static_cast<size_t>(panel)])
                r.form->setRowVisible(r.field, false);
    if (!CoefficientsCableVisible(DetailShown(TDetailPanel::Cable), typRecepteur, autreReferentiel))
        for (const TRow& r : FCoefficients)
            r.form->setRowVisible(r.field, false);
}

void TDetailPanels::Restore()
{
    FStore->RestoreValues();
    FReplaying = true;
    for (TDetailPanel panel : {TDetailPanel::Protection, TDetailPanel::Cable, TDetailPanel::Recepteur}) {
        QToolButton* b = Button(panel);
        // Taken from the restored button without a resize; the first click up then differs from it
        // and adds the panel's height.
        FDown[static_cast<size_t>(panel)] = b->isChecked();
        b->setToolTip(DetailHint(!b->isChecked()));
        if (b->isChecked())
            Click(panel, true);
    }
    FReplaying = false;
}

void TDetailPanels::Save() { FStore->SaveValues(); }

} // namespace fer

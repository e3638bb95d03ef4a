/*
 * Links a dialog's position, and its size if wanted, to named values of a settings store. The
 * constructor declares the values, Restore loads them and applies them to the form, and Save
 * writes the geometry the form then has. The store's callbacks refer to the form, so it must
 * outlive this object.
 */
#include "controls/form_placement.h"

#include "platform/settings/settings_store.h"
#include "platform/windows/screen_fit.h"

#include <QWidget>

namespace fer {

TFormPlacement::TFormPlacement(QWidget& form, const QString& key, bool withSize, const TAppRegistryStorage& storage)
    : FForm(form), FWithSize(withSize),
      FStore(std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\") + key))
{
    platform::TSettingsStore& s = *FStore;
    // The setters are empty because Restore applies the values in pairs once all are loaded; -1
    // marks a value that was never stored.
    s.AddInteger(QStringLiteral("Left"), -1, [](int&) {}, [this] { return FForm.x(); });
    s.AddInteger(QStringLiteral("Top"), -1, [](int&) {}, [this] { return FForm.y(); });
    if (FWithSize) {
        s.AddInteger(QStringLiteral("Width"), -1, [](int&) {}, [this] { return FForm.width(); });
        s.AddInteger(QStringLiteral("Height"), -1, [](int&) {}, [this] { return FForm.height(); });
    }
}

// Defined here, where TSettingsStore is a complete type, as the unique_ptr needs to delete it.
TFormPlacement::~TFormPlacement() = default;

bool TFormPlacement::Restore()
{
    FStore->RestoreValues();
    const int left = FStore->Value(QStringLiteral("Left")).toInt();
    const int top = FStore->Value(QStringLiteral("Top")).toInt();
    // One negative coordinate is enough to leave the form where it is. The size is judged
    // separately below and does not affect the result.
    const bool placed = left >= 0 && top >= 0;
    if (placed)
        FForm.move(left, top);
    if (FWithSize) {
        const int width = FStore->Value(QStringLiteral("Width")).toInt();
        const int height = FStore->Value(QStringLiteral("Height")).toInt();
        if (width > 0 && height > 0)
            FForm.resize(width, height);
    }
    // A place saved on another screen layout comes back onto a screen (a
    // window not shown yet is fitted as it shows).
    if (FForm.isVisible())
        platform::KeepWindowOnScreens(FForm);
    return placed;
}

void TFormPlacement::Save() { FStore->SaveValues(); }

} // namespace fer

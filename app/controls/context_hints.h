#pragma once
// Hints of a dialog shown or not as the user's preference for contextual help
// says: a filter on the dialog and every widget it holds lets their tool tips
// through or holds them back; their texts stay.
class QWidget;

namespace fer {

// Sets whether the hints of `form` and of the widgets it holds now are shown.
void ShowContextHints(QWidget& form, bool shown);
// Whether ShowContextHints last let the hints of `form` through (true when never set).
bool ContextHintsShown(const QWidget& form);

} // namespace fer

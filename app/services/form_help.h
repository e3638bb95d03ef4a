#pragma once
// A window's help: its "Aide" button and the F1 key anywhere in it show the
// topic of its help context, the active page's where the window has pages.
#include <functional>

class QAbstractButton;
class QWidget;

namespace fer {

// A click on `button` (when given) and F1 pressed in `form` show the topic of
// `context()`, asked for at that moment (the page shown may change it).
void BindHelp(QWidget& form, QAbstractButton* button, std::function<int()> context);
// The same with one context, which the form also holds (its "helpContext" property).
void BindHelp(QWidget& form, QAbstractButton* button, int context);
// A click on `button` and F1 in `form` run `show` (a help of the form's own).
void BindHelpAction(QWidget& form, QAbstractButton* button, std::function<void()> show);

} // namespace fer

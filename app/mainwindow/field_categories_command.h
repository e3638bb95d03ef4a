#pragma once
// "Catégories de champs" of the tools menu: the categories editor over the
// field-label database, in the labels' language.
#include <QString>
#include <functional>

class QWidget;

namespace fer {

class TF_Categories;

// Opens the editor modally over `database` in `language`.
void EditFieldCategories(QWidget* owner, const QString& database, const QString& language);
// Tests: the editor handed over instead of shown.
std::function<void(TF_Categories& form)>& FieldCategoriesHook();

} // namespace fer

#pragma once
// The table of field classes: which class a dataset creates for each field type.
// Starts with the standard classes; a program may replace entries (all datasets
// created afterwards use the new classes).
#include "platform/dataset/field.h"
#include "platform/dataset/field_type.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace platform {

// Makes a field of one class; the dataset sets its name and size afterwards.
using TFieldClass = std::unique_ptr<TField> (*)();

using TFieldClassTable = std::array<TFieldClass, kFieldTypeCount>;

// The data layer's default classes (none for the types no field is made of).
const TFieldClassTable& standardFieldClasses();
// The table that datasets use by default; writable.
TFieldClassTable& defaultFieldClasses();

// Field classes registered by class name, for definitions that name the class of each stored
// field object. Registering a name again replaces its class.
void RegisterFieldClass(const QString& className, TFieldClass make);
// The class registered under the name (case-insensitive), or none.
TFieldClass FindFieldClass(const QString& className);
// Makes a field of the registered class; EDatabaseError "Class x not found" when none is.
std::unique_ptr<TField> CreateFieldByClassName(const QString& className);
QStringList RegisteredFieldClassNames();

template <typename F>
std::unique_ptr<TField> makeFieldOf()
{
    return std::make_unique<F>();
}

} // namespace platform

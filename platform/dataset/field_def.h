#pragma once
// Definitions of the fields of a dataset: name, type, size and, for array fields, children.
#include "platform/dataset/field_type.h"

#include <QList>
#include <QString>

namespace platform {

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;               // characters of a text field, bytes of a bytes field, elements of an array
    QList<TFieldDef> ChildDefs; // one per element of an array field
};

using TFieldDefs = QList<TFieldDef>;

} // namespace platform

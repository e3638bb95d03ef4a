#include "catalogues/field_numbers.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/field.h"

namespace fer {

namespace {
constexpr int kHeaderFields = 3;
}

bool IsTRecInclu(const platform::TDataSet& dataset)
{
    return dataset.FieldCount() >= kHeaderFields &&
           dataset.Field(0).FieldName.compare(QLatin1String("Signature"), Qt::CaseInsensitive) == 0;
}

platform::TField* ChpNumToField(int number, const platform::TDataSet& dataset)
{
    const int index = number - 1 + (IsTRecInclu(dataset) ? kHeaderFields : 0);
    if (number < 1 || index >= dataset.FieldCount())
        return nullptr;
    return &dataset.Field(index);
}

int FieldNameToChpNum(const QString& fieldName, const platform::TDataSet& dataset)
{
    const int shift = IsTRecInclu(dataset) ? kHeaderFields : 0;
    for (int i = shift; i < dataset.FieldCount(); ++i)
        if (dataset.Field(i).FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i - shift + 1;
    return 0;
}

} // namespace fer

#pragma once
// A dataset of the program's field classes with one row, and a data source on it.
#include "controls/field_classes_ex.h"
#include "platform/dataset/memory_dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <memory>

namespace fer::testing {

// The text of a message box as the user reads it (its instruction line, then its text).
inline QString ShownText(const platform::DialogSnapshot& s)
{
    return s.instruction.isEmpty() ? s.content : s.instruction + QLatin1Char('\n') + s.content;
}

struct BoundFields {
    struct AppFirst {
        AppFirst() { platform::test_support::app(); }
    } app;
    platform::TMemoryData ds;
    platform::TDataSource source{&ds};

    template <class F>
    F& Add(const QString& name)
    {
        auto f = std::make_unique<F>();
        f->FieldName = name;
        F& ref = *f;
        ds.AddField(std::move(f));
        return ref;
    }
    // Opens the dataset with one row whose fields are set by `fill`.
    template <class Fill>
    void Open(Fill fill)
    {
        ds.Open();
        ds.Append();
        fill(ds);
        ds.Post();
    }
};

} // namespace fer::testing

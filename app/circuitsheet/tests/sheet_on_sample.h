#pragma once
// The circuit sheet's fixtures on the shipped sample, calculated: the sheet's
// opener is the test's until it ends, the stored records can be compared
// whole, and a work view walks the circuits in list order from C4.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "fake_work_view.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "editing/circuit_entry_prep.h"
#include "editing/circuit_sheet_entry.h"
#include "globalcalc/calc_global.h"
#include "helpers/rec_array.h"
#include "projectwindow/project_undo.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace fer::test {

// The sample opened as shipped and C4's record as its sheet receives it.
struct SampleC4Entry : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        c4 = doc->Circuits().IndexOf(QStringLiteral("C4"));
        ASSERT_GT(c4, 0);
        TCirArray records;
        int k = 0;
        ASSERT_TRUE(PrepSaisCir(*doc, c4, records, k));
        rec = records.Items(k).Cir;
    }
    int c4 = 0;
    TRecCir rec{};
};

// The sample opened with its undo journal and calculated; the sheet's opener
// given back after the test.
struct SheetOnSample : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        saved = CircuitSheetOpener().Show;
        Open("Exemple");
        ASSERT_TRUE(doc->FProjectUndo);
        CalculGlobalAffaire(*doc, false, false);
    }
    void TearDown() override
    {
        CircuitSheetOpener().Show = saved;
        SampleSizing::TearDown();
    }
    std::function<bool(TProjectDocument&, TRecCir&, int, const QString&, bool&)> saved;
};

// The same, with a work view on every circuit in list order, its row on C4.
struct SheetOnSampleAtC4 : SheetOnSample {
    void SetUp() override
    {
        SheetOnSample::SetUp();
        if (HasFatalFailure())
            return;
        c4 = doc->Circuits().IndexOf(QStringLiteral("C4"));
        ASSERT_GT(c4, 0);
        view = std::make_shared<TFakeView>();
        view->count = doc->Circuits().Count();
        view->row = c4;
    }
    std::shared_ptr<TFakeView> view;
    int c4 = 0;
};

} // namespace fer::test

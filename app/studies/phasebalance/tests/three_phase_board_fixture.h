#pragma once
// A project with a normal supply SRC feeding a three-phase board B1 at
// 400 V (diversity 1), for the balancing tests; the report of the unbalanced
// boards a run would show is kept in `report` and `reportCaption`.
#include "document/undo/tests/undo_fixture.h"
#include "studies/phasebalance/network_balancing.h"

#include "sources/source.h"

#include <QStringList>
#include <functional>

namespace fer::undotest {

class ThreePhaseBoardFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        window->FNormale = TSource::CreateNormale();
        window->FNormale->FData.Repere.setText("SRC");
        TRecTab b1 = Board("B1", "SRC");
        b1.TabData.UsTab = 400;
        b1.TabData.kFoistT = 1;
        b1.HorsData.ContenuTab = TContenu::tc3PNT;
        ASSERT_GT(Add(b1), 0);
        savedReport = RapportDesequilibresHook();
        RapportDesequilibresHook() = [this](const QString& caption, const QStringList& lines) {
            reportCaption = caption;
            report << lines;
        };
    }
    void TearDown() override
    {
        RapportDesequilibresHook() = savedReport;
        ProjectFixture::TearDown();
    }

    std::function<void(const QString&, const QStringList&)> savedReport;
    QString reportCaption;
    QStringList report;
};

} // namespace fer::undotest

// F8 in a shown project window, "Calculer" pressed as a user presses it: the
// run's records reach the working copy once it ends, with nothing left kept
// and no journal of the write left beside it, and the run is one undo step
// that gives every record back byte for byte.
#include "document/kept_writes_journal.h"
#include "document/record_write_batch.h"
#include "globalcalc/calc_global.h"
#include "platform/testing/test_application.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "kept_writes_fixture.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

struct WindowCalculationUndo : ProjectFolderTest {};

TEST_F(WindowCalculationUndo, TheRunReachesTheFileAtItsEndAndIsUndoneWhole)
{
    answer = mrOk;
    TProjectWindow w;
    ASSERT_TRUE(w.Open(CopySample(dir)));
    w.show();
    TMDIChild& doc = w.Document();
    ASSERT_TRUE(doc.FProjectUndo);
    const QString work = doc.TmpFileName();
    const QByteArray before = StoredCircuitsAndBoards(doc), fileBefore = FileBytes(work);
    // "&Calculer" once the dialog shows, "&Fermer" once the run ends.
    bool started = false, closed = false;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget());
        if (!dlg || closed)
            return;
        if (!started) {
            started = true;
            dlg->ckArretCir->setCurrentIndex(2);
            QMetaObject::invokeMethod(dlg->Button1, &QPushButton::click, Qt::QueuedConnection);
        } else if (dlg->CloseCaption() == QLatin1String("&Fermer")) {
            closed = true;
            QMetaObject::invokeMethod(dlg->Button3, &QPushButton::click, Qt::QueuedConnection);
        }
    });
    driver.start();
    CalculGlobalAffaire(doc, true, false);
    driver.stop();
    ASSERT_TRUE(started && closed);
    const QByteArray after = StoredCircuitsAndBoards(doc);
    ASSERT_NE(after, before) << "the run wrote its results";
    EXPECT_EQ(KeptRecordWrites(work), nullptr) << "nothing is left kept once the run ended";
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(work)));
    EXPECT_NE(FileBytes(work), fileBefore);
    ASSERT_EQ(doc.FProjectUndo->Journal().Count(), 1);
    doc.FProjectUndo->Journal().Undo(1);
    EXPECT_TRUE(StoredCircuitsAndBoards(doc) == before) << "the undo of the run gives every record back";
}

} // namespace

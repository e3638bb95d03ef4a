#pragma once
// Circuit records of a test project: the busbar circuit CJ1 of TGBT feeding
// busbar JDB1 added, a circuit of the main list changed in place.
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "records/rec_cir.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace fer::test_support {

// Circuit CJ1 of TGBT feeding busbar JDB1, added to the project's circuits.
inline TRecCir AddBusbarCircuit(TProjectDocument& doc)
{
    TRecCir jdb{};
    jdb.DebR.tRec = 10;
    jdb.DataSais.TypRecepteur = 10;
    jdb.DataSais.RepCir.setText("CJ1");
    jdb.DataSais.TabAmont.setText("TGBT");
    jdb.DataSais.ModeCir = 1;
    jdb.CtrlX2.JdBAval.setText("JDB1");
    EXPECT_GT(TRecordStore(doc).AddRecord(doc.Circuits(), &jdb), 0);
    return jdb;
}

// Circuit `mark` read, changed by `change` and written back in its place.
inline void ChangeCircuit(TProjectDocument& doc, const char* mark, const std::function<void(TRecCir&)>& change)
{
    const int no = doc.Circuits().NoItem(QLatin1String(mark));
    ASSERT_GT(no, 0) << mark;
    TRecCir rec{};
    ASSERT_TRUE(doc.LitCir(no, rec));
    change(rec);
    ASSERT_TRUE(TRecordStore(doc).WriteRecord(doc.Circuits(), no, &rec));
}

} // namespace fer::test_support

#include "circuitsheet/ev_charging_search.h"

#include "records/tt_rec.h"

#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fer {
namespace {

TTRec Amont(uint8_t tRec, int16_t u, TContenu contenu)
{
    TRecTab t{};
    t.DebR.tRec = tRec;
    t.TabData.UsTab = u;
    t.HorsData.ContenuTab = contenu;
    return TTRec::from(t);
}

TEST(EvChargingSearch, TheVoltageTheCircuitSees)
{
    const struct {
        TContenu circuit;
        uint8_t tRec;
        TContenu amont;
        int tension;
    } cases[] = {
        {TContenu::tcPN, 26, TContenu::tc3PNT, 231},   // single-phase under three-phase: 400 / √3
        {TContenu::tc3PNT, 26, TContenu::tc3PNT, 400},
        {TContenu::tc3PNT, 28, TContenu::tc3PNT, 231}, // under an LV/LV transformer, whatever the contents
        {TContenu::tcPN, 26, TContenu::tcPNT, 400},
    };
    for (const auto& k : cases)
        EXPECT_EQ(IrveTension(k.circuit, Amont(k.tRec, 400, k.amont)), k.tension) << int(k.circuit) << int(k.tRec);
}

// The search runs on an SQLite catalogue with its values bound: a single-phase
// circuit at 231 V finds the 7.4 kW point, a circuit without contents gets no
// pole condition and still a valid query.
TEST(EvChargingSearch, TheSearchIsAValidQueryWithBoundValues)
{
    platform::test_support::app();
    QTemporaryDir dir;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("irve_test"));
        db.setDatabaseName(dir.filePath(QStringLiteral("irve.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Data_Irve (RefInterne TEXT, NbPoles INTEGER, Frequence INTEGER, "
                                          "UeminAC INTEGER, UemaxAC INTEGER, Technologie INTEGER, PnentreeAC REAL, "
                                          "TypeDifferentiel INTEGER, RDCDD6mA INTEGER, NbPointcharge INTEGER, RFID INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Data_Irve VALUES ('B7', 14, 50, 230, 230, 1, 7.4, 3, 1, 1, 0), "
                                          "('B22', 34, 50, 400, 400, 1, 22, 3, 1, 1, 0), "
                                          "('B11', 34, 50, 380, 415, 1, 11, 3, 1, 1, 0)")));
        const auto refs = [&](const TIrveSearch& s) {
            QSqlQuery r(db);
            EXPECT_TRUE(r.prepare(s.Sql)) << s.Sql.toStdString();
            for (const QVariant& v : s.Parametres)
                r.addBindValue(v);
            EXPECT_TRUE(r.exec()) << s.Sql.toStdString();
            QStringList out;
            while (r.next())
                out << r.value(0).toString();
            return out;
        };
        EXPECT_EQ(refs(IrveRecherche(TContenu::tcPN, Amont(26, 400, TContenu::tc3PNT), 50)), QStringList{"B7"});
        EXPECT_EQ(refs(IrveRecherche(TContenu::tc3PNT, Amont(26, 400, TContenu::tc3PNT), 50)),
                  (QStringList{"B11", "B22"}));
        const TIrveSearch neant = IrveRecherche(TContenu::tcNeant, Amont(26, 400, TContenu::tc3PNT), 50);
        EXPECT_TRUE(neant.Poles.empty());
        EXPECT_EQ(refs(neant), (QStringList{"B11", "B22"}));
        EXPECT_TRUE(refs(IrveRecherche(TContenu::tc3PNT, Amont(26, 400, TContenu::tc3PNT), 60)).isEmpty());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("irve_test"));
}

TEST(EvChargingSearch, TheCatalogueIsAPlainFileOfTheFolder)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Irve.pui")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(IrveFichierCatalogue(dir.path(), QStringLiteral("Irve.pui")), dir.filePath(QStringLiteral("Irve.pui")));
    for (const char* bad : {"../Irve.pui", "/etc/passwd", "sub/Irve.pui", "C:\\Irve.pui", "..", "", "Absent.pui"})
        EXPECT_TRUE(IrveFichierCatalogue(dir.path(), QString::fromLatin1(bad)).isEmpty()) << bad;
}

} // namespace
} // namespace fer

/*
 * Checks how a charging point is found for a circuit and written into it. The circuit's contents
 * and the upstream record give a voltage, which goes with the poles and frequency into a query
 * whose values are bound apart from its text. The query is run on a small SQLite table made by the
 * test, then through the dialog on the staged catalogue. The chosen product is finally copied into
 * the circuit record, where values missing from the product leave the circuit's own in place.
 */
#include "circuitsheet/ev_charging_dialog.h"
#include "circuitsheet/ev_charging_search.h"

#include "records/tt_rec.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QLocale>
#include <QTableWidget>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fer {
namespace {

// Wraps a board record as the generic upstream record. The record type is a parameter because the
// voltage depends on it: 28 is read as an LV/LV transformer, 26 is not.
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
    // The division by √3 needs a three-phase upstream: 400 / 1.732 gives 231 after rounding, while
    // tcPN under tcPNT keeps the full 400.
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
    // Qt's SQL classes need an application object before a connection is opened.
    platform::test_support::app();
    QTemporaryDir dir;
    {
        // The inner block makes the connection object and its queries go out of scope before
        // removeDatabase, which Qt requires to be called with no handle left open.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("irve_test"));
        db.setDatabaseName(dir.filePath(QStringLiteral("irve.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Data_Irve (RefInterne TEXT, NbPoles INTEGER, Frequence INTEGER, "
                                          "UeminAC INTEGER, UemaxAC INTEGER, Technologie INTEGER, PnentreeAC REAL, "
                                          "TypeDifferentiel INTEGER, RDCDD6mA INTEGER, NbPointcharge INTEGER, RFID INTEGER)")));
        // B7 is given for exactly 230 V but has to be found at 231 V, so the search must allow a
        // margin around the voltage. B11 comes last here and first in the results, which shows
        // that the query sorts.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Data_Irve VALUES ('B7', 14, 50, 230, 230, 1, 7.4, 3, 1, 1, 0), "
                                          "('B22', 34, 50, 400, 400, 1, 22, 3, 1, 1, 0), "
                                          "('B11', 34, 50, 380, 415, 1, 11, 3, 1, 1, 0)")));
        // Prepares the text and binds the values in list order, so Parametres must follow the
        // placeholders of Sql.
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
        // Without a pole condition the voltage still filters: at 400 V the 230 V point B7 stays
        // out.
        const TIrveSearch neant = IrveRecherche(TContenu::tcNeant, Amont(26, 400, TContenu::tc3PNT), 50);
        EXPECT_TRUE(neant.Poles.empty());
        EXPECT_EQ(refs(neant), (QStringList{"B11", "B22"}));
        // All three rows are for 50 Hz, so a 60 Hz network finds nothing.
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
    // A name with a path in it, in Unix or Windows form, gives an empty result, and so does a
    // plain name with no file behind it.
    for (const char* bad : {"../Irve.pui", "/etc/passwd", "sub/Irve.pui", "C:\\Irve.pui", "..", "", "Absent.pui"})
        EXPECT_TRUE(IrveFichierCatalogue(dir.path(), QString::fromLatin1(bad)).isEmpty()) << bad;
}

TEST(EvChargingChoice, TheProductIsWrittenIntoTheCircuitAsTheCatalogueGivesIt)
{
    // The power is written as text, so the locale is fixed to get "7.4kW" with a point on every
    // machine.
    QLocale::setDefault(QLocale::c());
    TIrveProduit p;
    p.RefInterne = QStringLiteral("DZW7");
    p.NomProduit = QStringLiteral("Borne murale 7,4 kW");
    p.CodProduit = QStringLiteral("DZW7-T2");
    p.NbPointcharge = 1;
    p.TypeDifferentiel = 3;
    p.RDCDD6mA = 1;
    p.NbPoles = 14;
    p.COSphi = 0.99;
    p.PnentreeAC = 7.4;
    p.Prise2T2 = 1;
    TRecCir rec{};
    // Values unlike the product's are set first, so the 0.99 and 7.4kW below prove a replacement.
    rec.DataSais.CosPhi = 0.8f;
    rec.DataSais.Consommation.setText(QStringLiteral("5kW"));
    IrveAppliquer(rec, p, QStringLiteral("DIZI"));
    EXPECT_EQ(rec.BorneIRVE.IrveReferenceInterne.text(), "DZW7");
    EXPECT_EQ(rec.NomRecepteur.text(), "Borne murale 7,4 kW");
    EXPECT_EQ(rec.BorneIRVE.IrveCodProduit.text(), "DZW7-T2");
    EXPECT_EQ(rec.BorneIRVE.IrveDifferentielCC, 1);
    EXPECT_FLOAT_EQ(rec.DataSais.CosPhi, 0.99f);
    EXPECT_EQ(rec.DataSais.Consommation.text(), "7.4kW");
    EXPECT_EQ(rec.ContenuRecepteur, TContenu::tcPN);
    EXPECT_EQ(rec.ReceptCodeConstTKR.text(), "DIZI");
    EXPECT_EQ(rec.BorneIRVE.IrveDescription.text(), " 1* T2 ");
    // A product without power or power factor leaves the circuit's.
    TIrveProduit bare;
    // Applied to the record already filled above, so the values expected to stay are those of the
    // first product.
    bare.NbPoles = 99;
    IrveAppliquer(rec, bare, QString());
    EXPECT_EQ(rec.DataSais.Consommation.text(), "7.4kW");
    EXPECT_FLOAT_EQ(rec.DataSais.CosPhi, 0.99f);
    EXPECT_EQ(rec.ContenuRecepteur, TContenu::tcPN) << "an unknown pole code keeps the contents";
    // Sockets in words.
    TIrveProduit many;
    // Each kind of socket is written as number and name, and the domestic ones are grouped in
    // brackets at the end. The spaces are part of the expected text.
    many.Prise1 = 2;
    many.PRISE4CCS2 = 1;
    many.PriseDomFRStdTE = 1;
    many.PriseDomDEStdTF = 2;
    EXPECT_EQ(IrveTextePrises(many), "2* T1 ; 1* CSS-2 ; (  1* TE ; 2* TF ) ");
}

TEST(EvChargingChoice, TheShippedCatalogueOffersWhatTheCircuitCanFeed)
{
    platform::test_support::app();
    // An error box is an answered failure, never a wait.
    QStringList shown;
    // The handler collects the text of each message and answers OK, so a failure to read the
    // catalogue is reported at the end instead of blocking on a box.
    platform::DialogTestHook::setHandler([&shown](const platform::DialogSnapshot& s) {
        shown << s.instruction + s.content;
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const QString base = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base");
    struct Case {
        TContenu contenu;
        QStringList refs;
    } cases[] = {
        {TContenu::tcPNT, {"DZW7"}},            // 231 V under a 400 V three-phase board
        {TContenu::tc3PNT, {"DZW11", "DZW22"}}, // 400 V
    };
    for (const Case& c : cases) {
        TChoixBorneIRVEFM dialog;
        TRecCir rec{};
        rec.DataSais.CabContenu = c.contenu;
        rec.BorneIRVE.IrveFichierConst.setText(QStringLiteral("DiziIrve.irve"));
        // The last expected reference is preselected, so with DZW11 and DZW22 the current row must
        // be 1, which a default of row 0 would not give.
        rec.BorneIRVE.IrveReferenceInterne.setText(c.refs.last());
        dialog.FirstInit(rec);
        dialog.Dossier = base;
        dialog.Amont = Amont(26, 400, TContenu::tc3PNT);
        // The folder and the upstream record have to be set before this call, since the list
        // checked next is searched with them.
        dialog.FormShow();
        QStringList found;
        for (const TIrveProduit& p : dialog.Produits())
            found << p.RefInterne;
        EXPECT_EQ(found, c.refs) << int(c.contenu);
        // The circuit's own product is current; OK writes it.
        EXPECT_EQ(dialog.Grille->currentRow(), int(c.refs.size()) - 1);
        dialog.BtnOKClick();
        EXPECT_EQ(dialog.GetRecCir().ReceptCodeConstTKR.text(), "DIZI");
        EXPECT_EQ(dialog.windowTitle(), "Choix de la borne IRVE dans le catalogue DIZI");
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    // The handler holds a reference to the local list, so it must be removed before the test ends.
    platform::DialogTestHook::reset();
}

} // namespace
} // namespace fer

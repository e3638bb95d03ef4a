// Consumption classes: lists of classes and the coefficients by rank.
#include "catalogues/catalogue_databases.h"
#include "catalogues/classe_conso.h"
#include "helpers/rec_array.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <limits>

namespace fer {
namespace {

// Checks TClasseConso against the staged Config folder, so the expected names and coefficients are
// rows of that shipped data. The fixture points the catalogue databases there before each test and
// closes them after it. The circuit tests build a TCirArray by hand, let AffecterCoef2Cirs write
// KSimult into its records and read the factors back by circuit name. The other tests query class
// names and lists as text, and sort a list by current.
QString StagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
}

class ConsumptionClasses : public testing::Test {
protected:
    void SetUp() override
    {
        SetCatalogueDatabasesFolder(StagedConfig());
        // The name queries depend on the language. One test switches to ENG, and setting FRA here
        // keeps that from reaching the next test.
        SetCurrentLangue(QStringLiteral("FRA"));
    }
    void TearDown() override { CloseCatalogueDatabases(); }

    // The record starts zeroed and only these four fields are filled. The factor defaults to 0, so
    // a coefficient written by the call is easy to tell apart.
    static void AddCircuit(TCirArray& list, const char* rep, float ib, int16_t classe, float kSimult = 0)
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QString::fromUtf8(rep));
        rec.DataResult.IBC = ib;
        rec.DataSais.ClasseConso = classe;
        rec.DataSais.KSimult = kSimult;
        list.Add(TTRec::from(rec));
    }
    // Gives -1 for a circuit that is not in the list, which no expected coefficient equals.
    static float FactorOf(const TCirArray& list, const char* rep)
    {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Items(i).Cir.DataSais.RepCir.text() == QString::fromUtf8(rep))
                return list.Items(i).Cir.DataSais.KSimult;
        return -1;
    }
    TClasseConso classes;
};

TEST_F(ConsumptionClasses, LargestCurrentTakesTheFirstCoefficient)
{
    // Class 1 of the shipped set: 1.0, 0.8, 0.5.
    TCirArray list;
    // By decreasing IBC the order is C2 (32), C3 (16), C1 (10), C4 (5). They take 1.0, 0.8 and
    // 0.5, and the last coefficient serves again for C4.
    AddCircuit(list, "C1", 10, 1);
    AddCircuit(list, "C2", 32, 1);
    AddCircuit(list, "C3", 16, 1);
    AddCircuit(list, "C4", 5, 1);
    float k = -1;
    // The name is given in lower case and still finds C3, whose new factor comes back in k.
    EXPECT_TRUE(classes.AffecterCoef2Cirs(nullptr, list, 1, QStringLiteral("c3"), k));
    EXPECT_EQ(FactorOf(list, "C2"), 1.0f);
    EXPECT_EQ(FactorOf(list, "C3"), 0.8f);
    EXPECT_EQ(FactorOf(list, "C1"), 0.5f);
    EXPECT_EQ(FactorOf(list, "C4"), 0.5f);
    EXPECT_EQ(k, 0.8f);
    // The same again changes nothing.
    EXPECT_FALSE(classes.AffecterCoef2Cirs(nullptr, list, 0, QString(), k));
}

TEST_F(ConsumptionClasses, OtherClassesLeaveTheListAndUnknownClassesChangeNothing)
{
    TCirArray list;
    AddCircuit(list, "A", 10, 1);
    AddCircuit(list, "B", 20, 2);
    // A NaN start value must still be seen as different from the new coefficient and be replaced
    // by it.
    AddCircuit(list, "C", 30, 1, std::numeric_limits<float>::quiet_NaN());
    float k = -1;
    EXPECT_TRUE(classes.AffecterCoef2Cirs(nullptr, list, 1, QString(), k));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(FactorOf(list, "C"), 1.0f);
    // No circuit name was asked for, so k keeps its earlier value.
    EXPECT_EQ(k, -1.0f);
    TCirArray unknown;
    AddCircuit(unknown, "X", 10, 99);
    EXPECT_FALSE(classes.AffecterCoef2Cirs(nullptr, unknown, 0, QString(), k));
    EXPECT_EQ(unknown.Count(), 1);
    TCirArray empty;
    EXPECT_FALSE(classes.AffecterCoef2Cirs(nullptr, empty, 1, QString(), k));
    EXPECT_EQ(classes.GetClConso(nullptr, 99).IDRec, 0);
}

TEST_F(ConsumptionClasses, ListsByReceiverKindAndSet)
{
    EXPECT_EQ(classes.ListeOfClConsoFileName(nullptr), QStringLiteral("Pravelo\r\n"));
    EXPECT_EQ(classes.ListeOfClassesConso(nullptr, QString(), 2, false, QString(), false),
              QStringLiteral("Prises de courant\r\n"));
    // With both flags true an entry becomes number, equals sign and short name, ended by the given
    // tab instead of CR LF.
    EXPECT_EQ(classes.ListeOfClassesConso(nullptr, QStringLiteral("Pravelo"), 2, true, QStringLiteral("\t"), true),
              QStringLiteral("1=PC\t"));
    // The quotes are part of the set name searched for. Read as SQL, the added OR would match rows
    // and the list would not be empty.
    EXPECT_EQ(classes.ListeOfClassesConso(nullptr, QStringLiteral("Pravelo' OR 'a'='a"), 255, false, QString(), false),
              QString());
    EXPECT_EQ(classes.ListeOfClassesConso(nullptr, QString(), 16, false, QString(), false), QString());
    // Each entry ends with CR LF, so this counts classes: five for 255, against one for kind 2 and
    // none for 16.
    EXPECT_EQ(
        classes.ListeOfClassesConso(nullptr, QString(), 255, false, QString(), false).count(QStringLiteral("\r\n")), 5);
    EXPECT_EQ(classes.GetNameClConso(nullptr, 3), QStringLiteral("Chauffage"));
    SetCurrentLangue(QStringLiteral("ENG"));
    EXPECT_EQ(classes.GetNameClConso(nullptr, 3), QString());
    EXPECT_EQ(classes.ListeOfClassesConso(nullptr, QString(), 255, false, QString(), false), QString());
    // Reading a class by its number still works in ENG, although its name query gives nothing.
    const TypClConso c = classes.GetClConso(nullptr, 4);
    EXPECT_EQ(c.IDRec, 4);
    EXPECT_EQ(c.ClassName.text(), QStringLiteral("Pravelo"));
    EXPECT_EQ(c.TypeRecepteur, 2);
    EXPECT_FLOAT_EQ(c.Coef2, 0.75f);
}

TEST_F(ConsumptionClasses, SortByDecreasingCurrent)
{
    TCirArray list;
    AddCircuit(list, "A", 5, 1);
    AddCircuit(list, "B", 50, 1);
    AddCircuit(list, "C", 20, 1);
    TClasseConso::Sort(list);
    EXPECT_EQ(list.Items(0).Cir.DataSais.RepCir.text(), QStringLiteral("B"));
    EXPECT_EQ(list.Items(1).Cir.DataSais.RepCir.text(), QStringLiteral("C"));
    EXPECT_EQ(list.Items(2).Cir.DataSais.RepCir.text(), QStringLiteral("A"));
}

} // namespace
} // namespace fer

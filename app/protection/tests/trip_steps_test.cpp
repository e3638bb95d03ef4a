// Trip-unit steps: tables from the steps file, DIP switches, achievable
// settings by the kinds of tables, and the rebuild from the text source.
#include "protection/trip_steps.h"

#include "platform/files/disk_lookups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace fer;

namespace {

// Builds one record as it lies in the steps file. It starts zeroed because Write copies its raw
// bytes, unused ones included.
TFileCrans Table(const char* maker, int id, int mode, const char* unit, const char* values)
{
    TFileCrans r{};
    r.IDFabricant.setText(maker);
    r.IDFichDisj = std::int16_t(id);
    r.ModeReglage = std::uint8_t(mode);
    r.Unite.setText(unit);
    r.ChampCrans.setText(values);
    return r;
}

class TripSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.path() + "/Crans2014.cra";
        // The maker and the number together identify a table: number 1 exists for both DIZI and
        // AUTRE. Table 3 has its maker in small letters to exercise the comparison without case.
        Write({Table("DIZI", 1, 1, "", "0.4|0.5|0.6|0.7|0.8|0.9|0.95|1"), Table("DIZI", 2, 1, "A", "63|80|100"),
               Table("dizi", 3, 2, "", "0.5"), Table("DIZI", 4, 0, "s", "1"), Table("DIZI", 5, 3, "mA", "10|1|2|4"),
               Table("DIZI", 6, 1, "", "2|3"), Table("DIZI", 7, 2, "s", "0.5"), Table("AUTRE", 1, 1, "A", "1|2|3"),
               Table("DIZI", 8, 2, "", "0.01")});
        // The blanks round the reference are deliberate: IDDisjoncteur must give "E250" without
        // them.
        breaker.RefInterne.setText(" E250 ");
        breaker.Calibre = 250;
        // These limits bound the results further down: a magnetic setting stays at or above 500 A,
        // and the fine long-time delay between 2 and 10 s.
        breaker.IrThMin = 100;
        breaker.IrmgMin = 500;
        breaker.IrmgMax = 2500;
        breaker.TLRMin = 2;
        breaker.TLRMax = 10;
    }
    // Opening for writing empties the file, so each call replaces all the tables. The records
    // follow one another without a header, and the file size is their number times the record
    // size.
    void Write(const std::vector<TFileCrans>& records)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const TFileCrans& r : records)
            f.write(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // Makes a new object at each call, so a test that calls it again sees whether the file is
    // looked at again.
    TCrans Crans() { return TCrans(path, "Dizi", "d.dug", breaker); }

    QTemporaryDir dir;
    QString path;
    TTypDIS breaker{};
};

} // namespace

TEST(StepTexts, ValuesAndSwitches)
{
    EXPECT_EQ(ParseChampCrans("0.4|0.5|1"), (std::vector<double>{0.4, 0.5, 1}));
    // An empty field ends the list, so the 2 after it is lost; a field that is not a number counts
    // as 0 and the reading goes on.
    EXPECT_EQ(ParseChampCrans(" 1||2 "), (std::vector<double>{1}));
    EXPECT_EQ(ParseChampCrans("x|2"), (std::vector<double>{0, 2}));
    EXPECT_TRUE(ParseChampCrans("").empty());
    std::vector<double> tab, sw;
    // The first value is the base and the others are what each switch adds. Entry 5 is binary 101,
    // switches 1 and 3 on: 10 + 1 + 4 = 15, and its switch number is 31, highest switch first.
    ASSERT_TRUE(BuildDipTable({10, 1, 2, 4}, tab, sw));
    EXPECT_EQ(tab, (std::vector<double>{10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(sw, (std::vector<double>{0, 1, 2, 21, 3, 31, 32, 321}));
    // At most sixteen switches.
    ASSERT_TRUE(BuildDipTable(std::vector<double>(17, 1), tab, sw));
    // Seventeen values are a base and sixteen switches, hence 2^16 = 65536 entries. One more is
    // refused, and the table left by the previous call is emptied.
    EXPECT_EQ(tab.size(), 65536u);
    EXPECT_FALSE(BuildDipTable(std::vector<double>(18, 1), tab, sw));
    EXPECT_TRUE(tab.empty());
    // The first argument is the least number of digits, filled up with zeros on the left.
    EXPECT_EQ(IntToBin(3, 5), "101");
    EXPECT_EQ(IntToBin(4, 1), "0001");
    EXPECT_EQ(CodeOfCranName("CranCRi"), 205);
    EXPECT_EQ(CodeOfCranName("autre"), 0);
}

TEST_F(TripSteps, TablesOfTheBreaker)
{
    breaker.NoCranLRI = 1;
    breaker.NoCranCRI = 3;
    breaker.NoCranDDRi = 5;
    TCrans c = Crans();
    EXPECT_TRUE(c.IsFileOk());
    EXPECT_TRUE(c.Presents());
    EXPECT_TRUE(c.LRIPresent());
    EXPECT_EQ(c.IDDisjoncteur(), "E250");
    EXPECT_EQ(c.GetMin(ccLRi), 0.4);
    EXPECT_EQ(c.GetMax(ccLRi), 1);
    EXPECT_EQ(c.TableOf(ccCRi)->ModeReglage, 2);
    // A base and three switches give 2^3 = 8 settings.
    EXPECT_EQ(c.TableOf(ccDDRi)->TabCrans.size(), 8u);
    EXPECT_EQ(c.GetMin(ccIns), 0);
    TTabCransPas t;
    c.GetTab(4, t);
    EXPECT_EQ(t.ModeReglage, 2); // one value: linear step (mode 0 read as 1 first)
    c.GetTab(1, t);
    EXPECT_EQ(t.TabCrans.size(), 8u); // the other maker's table 1 is not read
}

// A copy of a steps object (a run hands out copies of the one it made for a
// breaker) takes another breaker on its own: the original keeps its tables,
// and each answers as an object made afresh for its breaker.
TEST_F(TripSteps, ACopyTakesAnotherBreakerWithoutChangingTheOriginal)
{
    breaker.NoCranLRI = 1;
    breaker.NoCranCRI = 3;
    TCrans original = Crans();
    TTypDIS other = breaker;
    other.RefInterne.setText("E100");
    // The second breaker changes one table, drops one and adds one, so TakeBreaker must also clear
    // what the new breaker does not name.
    other.NoCranLRI = 6;
    other.NoCranCRI = 0;
    other.NoCranDDRi = 5;
    TCrans copy = original;
    copy.TakeBreaker(other);
    TCrans fresh(path, "Dizi", "d.dug", other);
    for (const TCrans* c : {&copy, &fresh}) {
        EXPECT_EQ(c->IDDisjoncteur(), "E100");
        EXPECT_EQ(c->GetMin(ccLRi), 2);
        EXPECT_EQ(c->GetMax(ccLRi), 3);
        EXPECT_FALSE(c->CRIPresent());
        EXPECT_TRUE(c->TableOf(ccCRi)->TabCrans.empty());
        EXPECT_EQ(c->TableOf(ccDDRi)->TabCrans.size(), 8u);
    }
    EXPECT_EQ(original.IDDisjoncteur(), "E250");
    EXPECT_EQ(original.GetMin(ccLRi), 0.4);
    EXPECT_EQ(original.GetMax(ccLRi), 1);
    EXPECT_TRUE(original.CRIPresent());
    EXPECT_EQ(original.TableOf(ccCRi)->ModeReglage, 2);
    EXPECT_TRUE(original.TableOf(ccDDRi)->TabCrans.empty());
}

// The steps file is read once for the devices after it, but a change of the
// file (in place with its old time put back, or just written) is seen.
TEST_F(TripSteps, AChangedStepsFileIsSeenByTheNextDevice)
{
    breaker.NoCranLRI = 1;
    // Sets the file's modification time to an hour ago. It opens for reading and writing because
    // writing alone would empty the file.
    const auto age = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadWrite) &&
               f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(age());
    EXPECT_EQ(Crans().GetMax(ccLRi), 1);
    // A second reading of the unchanged file must give the same tables, whether they were kept or
    // read again.
    EXPECT_EQ(Crans().GetMax(ccLRi), 1);
    for (const char* last : {"0.98", "0.97"}) {
        // The same records but the first table's last step: the same size.
        Write({Table("DIZI", 1, 1, "", (QByteArray("0.4|0.5|0.6|0.7|0.8|0.9|0.95|") + last).constData()),
               Table("DIZI", 2, 1, "A", "63|80|100"), Table("dizi", 3, 2, "", "0.5"), Table("DIZI", 4, 0, "s", "1"),
               Table("DIZI", 5, 3, "mA", "10|1|2|4"), Table("DIZI", 6, 1, "", "2|3"), Table("DIZI", 7, 2, "s", "0.5"),
               Table("AUTRE", 1, 1, "A", "1|2|3"), Table("DIZI", 8, 2, "", "0.01")});
        // The first change gets an old time again, the second keeps the time of its writing; both
        // must be noticed, although the number of records, and so the file size, stays the same.
        if (QByteArray(last) == "0.98") {
            ASSERT_TRUE(age());
        }
        EXPECT_EQ(Crans().GetMax(ccLRi), QByteArray(last).toDouble()) << last;
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(Crans().IsFileOk());
}

// A calculation run takes the steps file as it stood when the run first read
// it; the next run reads the changed file. Each maker's tables come from the
// same kept file.
TEST_F(TripSteps, ARunTakesTheStepsFileAsItStoodAndTheNextRunReadsItAgain)
{
    breaker.NoCranLRI = 1;
    const auto age = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadWrite) &&
               f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(age());
    {
        // The run lasts as long as this object, so the closing brace ends it; the checks after the
        // brace belong to the next reading.
        const platform::DiskLookupScope run;
        EXPECT_EQ(Crans().GetMax(ccLRi), 1);
        EXPECT_EQ(TCrans(path, "autre", "d.dug", breaker).GetMax(ccLRi), 3);
        // The new file differs in size as well as content, and the run must still answer from the
        // tables it read first.
        Write({Table("DIZI", 1, 1, "", "0.4|0.98"), Table("AUTRE", 1, 1, "A", "1|2|4")});
        ASSERT_TRUE(age());
        EXPECT_EQ(Crans().GetMax(ccLRi), 1);
        EXPECT_EQ(TCrans(path, "autre", "d.dug", breaker).GetMax(ccLRi), 3);
    }
    EXPECT_EQ(Crans().GetMax(ccLRi), 0.98);
    EXPECT_EQ(TCrans(path, "AUTRE", "d.dug", breaker).GetMax(ccLRi), 4);
}

TEST_F(TripSteps, AchievableSettings)
{
    struct Case {
        const char* name;
        int code;
        int table;
        bool down;
        double wanted, reference;
        // What step means depends on the table. A list of multiples gives the multiple: 190 / 250
        // = 0.76 goes up to 0.8, so 200 A. A list of amperes gives the position from 1. A linear
        // table gives the number of steps: 1010 A in steps of 0.5 × 250 = 125 A needs 9, so 1125
        // A. The delay counts down from its reference: 10 - 5 × 0.5 = 7.5 s. DIP switches give
        // those that are on: 21 means 2 and 1.
        double value, step;
    } cases[] = {
        {"multiples table", ccLRi, 1, false, 190, 250, 200, 0.8},
        {"multiples table, exact", ccLRi, 1, false, 200, 250, 200, 0.8},
        {"multiples table, above all", ccLRi, 1, false, 300, 250, 250, 1},
        {"absolute table", ccCRi, 2, false, 81, 0, 100, 3},
        {"absolute table down", ccCRi, 2, true, 81, 0, 80, 2},
        {"absolute table, down ignored outside Isd", ccLRi, 2, true, 81, 0, 100, 3},
        {"multiples table of two values", ccLRi, 6, false, 190, 250, 190, 0},
        {"multiples step", ccCRi, 3, false, 1010, 250, 1125, 9},
        {"multiples step below the range", ccCRi, 3, false, 400, 250, 500, 0},
        {"linear from the top", ccLRt, 7, false, 7.3, 10, 7.5, 5},
        {"DIP switches", ccDDRi, 5, false, 12.5, 0, 13, 21},
    };
    for (const Case& c : cases) {
        // All four numbers are cleared first, as the breaker is shared by the rows and a table of
        // the previous row would otherwise remain.
        breaker.NoCranLRI = breaker.NoCranCRI = breaker.NoCranLRt = breaker.NoCranDDRi = 0;
        switch (c.code) {
        case ccLRi: breaker.NoCranLRI = std::int16_t(c.table); break;
        case ccCRi: breaker.NoCranCRI = std::int16_t(c.table); break;
        case ccLRt: breaker.NoCranLRt = std::int16_t(c.table); break;
        case ccDDRi: breaker.NoCranDDRi = std::int16_t(c.table); break;
        default: break;
        }
        TCrans crans = Crans();
        // Starting at -1 shows that GetValues really writes its outputs: without a fine table,
        // fine must come back as 0.
        double step = -1, primary = -1, fine = -1;
        EXPECT_NEAR(crans.GetValues(c.code, step, c.down, primary, fine, c.wanted, c.reference), c.value, 1e-9)
            << c.name;
        EXPECT_NEAR(step, c.step, 1e-9) << c.name;
        EXPECT_EQ(fine, 0) << c.name;
    }
}

TEST_F(TripSteps, FineStepsAndTheLongTimeDelay)
{
    breaker.NoCranLRI = 1;
    breaker.NoCransLRiFin = 8; // 0.01 × Ir steps
    TCrans c = Crans();
    double step, primary, fine;
    // 206 / 250 = 0.824 goes up to the step 0.9, the primary value of 225 A. Fine steps of 0.01 ×
    // 250 = 2.5 A then lead down as far as the result stays at or above 206 A: seven give 207.5,
    // an eighth would give 205.
    EXPECT_NEAR(c.GetValues(ccLRi, step, false, primary, fine, 206, 250), 207.5, 1e-9);
    EXPECT_NEAR(primary, 225, 1e-9);
    EXPECT_NEAR(step, 0.9, 1e-9);
    EXPECT_NEAR(fine, -7, 1e-9); // seven steps of 2.5 A below the primary value
    breaker.NoCransLRiFin = 0;
    breaker.NoCransLRTFin = 7; // 0.5 s between 2 and 10 s
    c.TakeBreaker(breaker);
    // Fine delays are counted up from the minimum: 2 + 3 × 0.5 = 3.5 s is the first at or above
    // 3.3. A value already on a step stays, and values outside the range are brought to 2 or 10 s.
    EXPECT_NEAR(c.GetValues(ccLRtFin, step, false, primary, fine, 3.3, 0), 3.5, 1e-9);
    EXPECT_NEAR(c.GetValues(ccLRtFin, step, false, primary, fine, 3.5, 0), 3.5, 1e-9);
    EXPECT_NEAR(c.GetValues(ccLRtFin, step, false, primary, fine, 1, 0), 2, 1e-9);
    EXPECT_NEAR(c.GetValues(ccLRtFin, step, false, primary, fine, 50, 0), 10, 1e-9);
}

TEST_F(TripSteps, WithoutStepsFileTheWantedValueStands)
{
    // The breaker still names a table, so it is the missing file alone that makes GetValues hand
    // back the wanted value with step 0.
    breaker.NoCranLRI = 1;
    TCrans c(dir.path() + "/absent.cra", "DIZI", "d.dug", breaker);
    EXPECT_FALSE(c.IsFileOk());
    double step, primary, fine;
    EXPECT_EQ(c.GetValues(ccLRi, step, false, primary, fine, 190, 250), 190);
    EXPECT_EQ(step, 0);
    EXPECT_EQ(c.GetMax(ccLRi), 0);
}

TEST_F(TripSteps, NeighbouringSettings)
{
    breaker.NoCranCRI = 2;
    TCrans c = Crans();
    EXPECT_EQ(c.Up("CranCRi", 0, 80), 100);
    EXPECT_EQ(c.Up("CranCRi", 0, 100), 100); // the last entry has no next one
    EXPECT_EQ(c.Down("CranCRi", 0, 80), 63);
    // With a second argument other than 0 the neighbour comes from plain arithmetic instead of the
    // list: Down adds it (70 + 1) and Up takes it away (70 - 5). That also works for a name
    // without a code.
    EXPECT_EQ(c.Down("CranCRi", 1, 70), 71);
    EXPECT_EQ(c.Up("inconnu", 5, 70), 65);
}

TEST(StepsFileRebuild, FromTheTextSource)
{
    QTemporaryDir dir;
    const QString txt = dir.filePath("Crans2014.txt");
    const QString cra = dir.filePath("Crans2014.cra");
    {
        // The block closes the file, so its content is on disk before the rebuild reads it.
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "Tables of steps\r\n#IDFabricant\tID\tx\tx\tx\tMode\tUnit\tValues\r\n"
            "DIZI01\t1\t\t\t\t0\t\t0,4|0,5|1\r\n"
            "DIZI01\t2\t\t\t\t3\tmA\t10|1|2\r\n"
            "DIZI01\t3\t\t\t\t1\ta b\t63|80\r\n");
    }
    QString error;
    // The result is the number of records written; the title line and the line starting with # are
    // not counted.
    EXPECT_EQ(RebuildStepsFile(txt, cra, &error), 3);
    EXPECT_TRUE(error.isEmpty());
    TTypDIS b{};
    b.NoCranLRI = 1;
    b.NoCranDDRi = 2;
    b.NoCranCRI = 3;
    TCrans c(cra, "DIZI0", "d.dug", b); // the code keeps five characters
    EXPECT_EQ(c.TableOf(ccLRi)->TabCrans, (std::vector<double>{0.4, 0.5, 1}));
    // The source gives mode 0, which is read as 1 for a list of several values.
    EXPECT_EQ(c.TableOf(ccLRi)->ModeReglage, 1);
    EXPECT_EQ(c.TableOf(ccDDRi)->TabCrans, (std::vector<double>{10, 11, 12, 13}));
    EXPECT_EQ(c.TableOf(ccCRi)->Unite, "0"); // a field holding a blank reads "0"
    // A steps file that cannot be written leaves the old one and says why.
    EXPECT_EQ(RebuildStepsFile(txt, dir.filePath("absent/Crans2014.cra"), &error), -1);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(RebuildStepsFile(dir.filePath("none.txt"), cra, &error), -1);
    // The failed rebuild above had this file as its target. Its size is still that of three
    // records of 171 bytes, so a missing source does not empty the existing file.
    EXPECT_EQ(QFileInfo(cra).size(), 3 * 171);
}

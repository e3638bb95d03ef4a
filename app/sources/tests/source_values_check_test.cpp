// The entered numbers of a supply against their ranges: each impossible value
// of a damaged file is named (field and value); the shipped samples' supplies
// and a new project's pass.
#include "records/fixed_part.h"
#include "records/rec_source.h"
#include "sources/source_values_check.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace fer;

namespace {

// Reads the supply's record straight from the sample's bytes at its fixed offset, without opening
// a project. The record starts zeroed and comes back so when the file can't be opened or the
// offset reached, with no error raised here; callers that need real data must check a field.
TRecSource SampleSupply(const char* name, bool normale = true)
{
    QFile f(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)));
    TRecSource s{};
    if (f.open(QIODevice::ReadOnly) && f.seek(fixedpart::sourceOffset(normale)))
        f.read(reinterpret_cast<char*>(&s), sizeof s);
    return s;
}

TEST(SourceValuesCheck, TheSamplesSuppliesAreSound)
{
    for (const char* sample : {"Exemple", "Exemple2"}) {
        const TRecSource s = SampleSupply(sample);
        // A zeroed record passes the check below, so without this line a sample that couldn't be
        // read would count as sound.
        ASSERT_FALSE(s.Repere.isEmpty()) << sample;
        const auto fault = SourceInputFault(s);
        EXPECT_FALSE(fault) << sample << ": " << (fault ? fault->field.toStdString() : std::string());
        EXPECT_FALSE(SourceInputFault(SampleSupply(sample, false))) << sample << " (backup)";
    }
    // The blank record is accepted as a whole, although a Schema or a UTransfo of 0 is refused
    // once the rest of the record is filled in, as the next test shows.
    EXPECT_FALSE(SourceInputFault(TRecSource{})) << "a supply not filled in yet";
    // The limits themselves are sound: a 1500 V direct-current supply, 100 %.
    TRecSource edge = SampleSupply("Exemple");
    edge.UTransfo = 1500;
    edge.UccOuXd = 100;
    edge.DuOrigine = 0;
    EXPECT_FALSE(SourceInputFault(edge));
}

TEST(SourceValuesCheck, EachImpossibleValueIsNamed)
{
    const TRecSource sound = SampleSupply("Exemple");
    // NaN compares false with everything, so a bare "value < 0" test would let it through;
    // infinity likewise meets "≥ 0" and has to be refused for not being finite.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Each row holds the field to be named, the one change that spoils a sound record, and the
    // words expected after the message's prefix. Xo has no sign rule, so its text asks just for a
    // finite number.
    const struct {
        const char* field;
        std::function<void(TRecSource&)> damage;
        const char* text;
    } cases[] = {
        {"NatSource", [](TRecSource& s) { s.NatSource = 99; }, "NatSource = 99 (attendu : de 0 à 10)"},
        {"PccHTMin", [](TRecSource& s) { s.PccHTMin = nan; }, "PccHTMin = NaN (attendu : ≥ 0)"},
        {"PccHTMax", [](TRecSource& s) { s.PccHTMax = nan; }, "PccHTMax = NaN (attendu : ≥ 0)"},
        {"PSource", [](TRecSource& s) { s.PSource = -32768; }, "PSource = -32768 (attendu : ≥ 0)"},
        {"STG", [](TRecSource& s) { s.STG = -inf; }, "STG = -INF (attendu : ≥ 0)"},
        {"KNG", [](TRecSource& s) { s.KNG = inf; }, "KNG = INF (attendu : ≥ 0)"},
        {"Xo", [](TRecSource& s) { s.Xo = std::numeric_limits<float>::quiet_NaN(); }, "Xo = NaN (attendu : un nombre fini)"},
        // Codes out of their list and values out of their physical range.
        {"Schema", [](TRecSource& s) { s.Schema = 99; }, "Schema = 99 (attendu : de 1 à 4)"},
        {"Schema", [](TRecSource& s) { s.Schema = 0; }, "Schema = 0 (attendu : de 1 à 4)"},
        {"UTransfo", [](TRecSource& s) { s.UTransfo = 0; }, "UTransfo = 0 (attendu : de 1 à 1500 V)"},
        {"UTransfo", [](TRecSource& s) { s.UTransfo = 32767; }, "UTransfo = 32767 (attendu : de 1 à 1500 V)"},
        {"UccOuXd", [](TRecSource& s) { s.UccOuXd = 1e30f; }, "UccOuXd = 1e+30 (attendu : de 0 à 100 %)"},
        {"DuOrigine", [](TRecSource& s) { s.DuOrigine = 1e30f; }, "DuOrigine = 1e+30 (attendu : de 0 à 100 %)"},
        {"DuOrigine", [](TRecSource& s) { s.DuOrigine = -1; }, "DuOrigine = -1 (attendu : de 0 à 100 %)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each row: damage left from an earlier row could be reported in place of
        // this one.
        TRecSource s = sound;
        c.damage(s);
        const auto fault = SourceInputFault(s);
        // The fault is dereferenced below, so a row without one must end the test here.
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->field, QLatin1String(c.field));
        const QString text = SourceInputFaultText(QStringLiteral("TRANSFO"), *fault);
        // Only the start is compared, so the message may go on after the range.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Valeur impossible de la source TRANSFO : ") +
                                    QString::fromUtf8(c.text)))
            << text.toStdString();
    }
}

} // namespace

namespace {

// Every value of each list and range is taken, from one end to the other, and
// the values just past either end are refused: IT with distributed neutral
// (earthing system 4) is a supply like the others.
TEST(SourceValuesCheck, EachEndOfEveryListIsTakenAndItsNeighboursRefused)
{
    const TRecSource sound = SampleSupply("Exemple");
    // Values are held as double and cast to each field's own type, so one table serves whole and
    // fractional fields. The half steps (-0.5, 100.5) suit the two percentages, which are floating
    // point; in a whole-number field -0.5 would be cut to 0 and taken.
    const struct {
        const char* field;
        std::function<void(TRecSource&, double)> set;
        std::vector<double> taken, refused;
    } cases[] = {
        {"Schema", [](TRecSource& s, double v) { s.Schema = decltype(s.Schema)(v); }, {1, 2, 3, 4}, {0, 5}},
        {"NatSource", [](TRecSource& s, double v) { s.NatSource = decltype(s.NatSource)(v); },
         {0, 1, 5, 9, 10}, {11}},
        {"UTransfo", [](TRecSource& s, double v) { s.UTransfo = decltype(s.UTransfo)(v); }, {1, 230, 400, 1500},
         {0, 1501}},
        {"UccOuXd", [](TRecSource& s, double v) { s.UccOuXd = decltype(s.UccOuXd)(v); }, {0, 4, 100},
         {-0.5, 100.5}},
        {"DuOrigine", [](TRecSource& s, double v) { s.DuOrigine = decltype(s.DuOrigine)(v); }, {0, 100},
         {-0.5, 100.5}},
    };
    for (const auto& c : cases) {
        for (double v : c.taken) {
            TRecSource s = sound;
            c.set(s, v);
            const auto fault = SourceInputFault(s);
            // The message prints the field found at fault, which may differ from the one just set.
            EXPECT_FALSE(fault) << c.field << " = " << v << ": " << (fault ? fault->field.toStdString() : "");
        }
        for (double v : c.refused) {
            TRecSource s = sound;
            c.set(s, v);
            const auto fault = SourceInputFault(s);
            ASSERT_TRUE(fault) << c.field << " = " << v;
            // A refusal counts only if it names the field just set: UTransfo = 1501 must be
            // reported as UTransfo, not as some other fault of the record.
            EXPECT_EQ(fault->field, QLatin1String(c.field)) << v;
        }
    }
}

} // namespace

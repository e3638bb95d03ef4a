/*
 * Runs the settings store against registry data prepared for each test. The fixture points an
 * environment variable at a temporary folder before a test and clears it afterwards. Conversion
 * tests write raw values of chosen types, then restore them through a store and look at what the
 * callbacks received. The saving tests go the other way: they save through a store and read the
 * key back, directly or by a restore.
 */
#include "platform/settings/settings_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kKey = QStringLiteral("Software\\Lumet\\pravelo\\5.16\\Options");

// GoogleTest builds a new fixture for each test, so each gets its own folder. The folder exists
// before SetUp and outlives TearDown.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_REGISTRY_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_REGISTRY_DIR"); }

    // Writes a value of any type without the store's conversions. A failed ASSERT leaves only this
    // function, not the calling test. The registry object is gone on return, before a store opens
    // the same key.
    void writeRaw(const QString& name, const TRegValue& v)
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        // The copy is needed to set the name, which the text and number helpers leave empty.
        TRegValue w = v;
        w.name = name;
        reg.WriteValue(w);
    }
    QTemporaryDir m_dir;
};

TRegValue text(const QString& t) { return TRegValue{QString(), TRegDataType::rdString, t}; }
TRegValue number(qlonglong n) { return TRegValue{QString(), TRegDataType::rdInteger, n}; }

// The default is true in each case, so an expected false proves a conversion, while an expected
// true may come from either the stored value or the default.
struct BoolCase {
    const char* label;
    TRegValue stored;
    bool expected; // with the default true
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class StoredBooleans : public SettingsStoreTest, public ::testing::WithParamInterface<BoolCase> {};

TEST_P(StoredBooleans, ConvertOrTakeTheDefault)
{
    const BoolCase& c = GetParam();
    writeRaw(QStringLiteral("Flag"), c.stored);
    TSettingsStore store(HKEY::HKEY_CURRENT_USER, kKey);
    // Starts as the opposite of the expected value, so a restore action that is never called fails
    // the test.
    bool seen = !c.expected;
    store.AddBool(QStringLiteral("Flag"), true, [&](bool& v) { seen = v; });
    store.RestoreValues();
    EXPECT_EQ(seen, c.expected);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, StoredBooleans,
                         ::testing::Values(BoolCase{"TRUE", text(QStringLiteral("TRUE")), true},
                                           BoolCase{"false_lower", text(QStringLiteral("false")), false},
                                           BoolCase{"YES", text(QStringLiteral("YES")), true},
                                           BoolCase{"N", text(QStringLiteral("N")), false},
                                           BoolCase{"NO", text(QStringLiteral("NO")), false},
                                           BoolCase{"number_0", number(0), false},
                                           BoolCase{"number_1", number(1), true},
                                           BoolCase{"garbage_takes_default", text(QStringLiteral("peut-etre")), true},
                                           BoolCase{"binary_takes_default",
                                                    TRegValue{QString(), TRegDataType::rdBinary, QByteArray("\0", 1)},
                                                    true}),
                         [](const ::testing::TestParamInfo<BoolCase>& i) { return std::string(i.param.label); });

TEST_F(SettingsStoreTest, IntegersAndTextsConvertOrTakeTheirDefault)
{
    writeRaw(QStringLiteral("N1"), text(QStringLiteral("12")));
    writeRaw(QStringLiteral("N2"), text(QStringLiteral("douze")));
    writeRaw(QStringLiteral("N3"), number(-3));
    writeRaw(QStringLiteral("T1"), number(42));
    writeRaw(QStringLiteral("T2"), TRegValue{QString(), TRegDataType::rdBinary, QByteArray("ab")});
    TSettingsStore store(HKEY::HKEY_CURRENT_USER, kKey);
    // Zero differs from the default 7, so finding 7 in n2 shows that the callback ran with the
    // default.
    int n1 = 0, n2 = 0, n3 = 0;
    QString t1, t2;
    store.AddInteger(QStringLiteral("N1"), 7, [&](int& v) { n1 = v; });
    store.AddInteger(QStringLiteral("N2"), 7, [&](int& v) { n2 = v; });
    store.AddInteger(QStringLiteral("N3"), 7, [&](int& v) { n3 = v; });
    store.AddText(QStringLiteral("T1"), QStringLiteral("d"), [&](QString& v) { t1 = v; });
    store.AddText(QStringLiteral("T2"), QStringLiteral("d"), [&](QString& v) { t2 = v; });
    store.RestoreValues();
    EXPECT_EQ(n1, 12);
    EXPECT_EQ(n2, 7);
    EXPECT_EQ(n3, -3);
    // A stored number is accepted for a text and comes out as its decimal digits, while the binary
    // value for T2 does not convert.
    EXPECT_EQ(t1, QStringLiteral("42"));
    EXPECT_EQ(t2, QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, FirstSaveWritesEveryValueInItsType)
{
    int field = 5;
    TSettingsStore store(HKEY::HKEY_CURRENT_USER, kKey);
    // With neither action, the default passes through the restore unchanged and is what the save
    // writes.
    store.AddBool(QStringLiteral("B"), true, {});
    // Restore clamps the value; without a save action the clamped value is written.
    store.AddInteger(QStringLiteral("Timeout"), 10, [](int& v) { v = std::max(v, 40); });
    store.AddInteger(
        QStringLiteral("Field"), 0, [&](int& v) { field = v; }, [&] { return field; });
    store.AddText(QStringLiteral("T"), QStringLiteral("x"), {});
    store.RestoreValues();
    // Nothing is stored yet, so the restore replaces the initial 5 with the default 0.
    EXPECT_EQ(field, 0);
    // Changed after the restore: the save must fetch 9 from the save action instead of writing the
    // remembered 0.
    field = 9;
    ASSERT_TRUE(store.SaveValues());

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    // The type is checked as well as the content, since booleans are kept as text.
    EXPECT_EQ(reg.GetDataType(QStringLiteral("B")), TRegDataType::rdString);
    EXPECT_EQ(reg.ReadString(QStringLiteral("B")), QStringLiteral("TRUE"));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Timeout")), 40);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Field")), 9);
    EXPECT_EQ(reg.ReadString(QStringLiteral("T")), QStringLiteral("x"));
}

TEST_F(SettingsStoreTest, InactiveStoreDoesNotSave)
{
    TSettingsStore store(HKEY::HKEY_CURRENT_USER, kKey);
    store.AddBool(QStringLiteral("B"), true, {});
    store.RestoreValues();
    store.SetActive(false);
    // An inactive store reports success without writing, so the result alone proves nothing and
    // the key itself is checked. That check also shows that restoring did not create the key.
    EXPECT_TRUE(store.AutoSave());
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(kKey));
    store.SetActive(true);
    EXPECT_TRUE(store.AutoSave());
    EXPECT_TRUE(reg.KeyExists(kKey));
}

TEST_F(SettingsStoreTest, KeyHandlersKeepExtraState)
{
    TSettingsStore store(HKEY::HKEY_CURRENT_USER, kKey);
    QByteArray restored;
    store.SetKeyHandlers([&](TRegistry& r) { restored = r.ReadBinaryData(QStringLiteral("Placement")); },
                         [](TRegistry& r) { r.WriteBinaryData(QStringLiteral("Placement"), QByteArray("geo")); });
    // Saving comes first because the restore handler runs only when the key can be opened. The
    // store has no values, so the key is created for the handler's data alone.
    ASSERT_TRUE(store.SaveValues());
    store.RestoreValues();
    EXPECT_EQ(restored, QByteArray("geo"));
}

} // namespace

/*
 * Checks the extended field classes: which class a dataset creates for a field type, the ranges
 * and separators the fields accept, and how classes are found by name. The fixture opens a record
 * dataset with four fields, which the tests reach by position, and leaves it on an appended record
 * so that values can be set. The last tests work without the fixture and use tables shared by the
 * whole process: the default classes by field type, and the classes registered by name.
 */
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "platform/rtl/format_settings.h"

#include <QDate>
#include <gtest/gtest.h>

namespace fer {
namespace {

using platform::TFieldType;

// Counts the layout signals a dataset sends to its links. It hears nothing until it is added with
// addDataLink.
struct LayoutCounter : platform::TDataLink {
    int layouts = 0;
    void layoutChanged(platform::TDataSet&) override { ++layouts; }
};

class FieldClassesExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.Name = QStringLiteral("Ds");
        // The order matters: tests use Field(0) for the date, 1 for the time, 2 for the float and
        // 3 for the small integer.
        ds.FieldDefs = {{QStringLiteral("D"), TFieldType::ftDate, 0, {}},
                        {QStringLiteral("T"), TFieldType::ftTime, 0, {}},
                        {QStringLiteral("F"), TFieldType::ftFloat, 0, {}},
                        {QStringLiteral("S"), TFieldType::ftSmallint, 0, {}}};
        ds.Open();
        ds.Append();
    }
    TJvKprFerDataset ds;
};

TEST_F(FieldClassesExTest, RecordDatasetCreatesTheProgramClasses)
{
    EXPECT_NE(dynamic_cast<TDateFieldEx*>(&ds.Field(0)), nullptr);
    EXPECT_NE(dynamic_cast<TTimeFieldEx*>(&ds.Field(1)), nullptr);
    EXPECT_NE(dynamic_cast<TFloatFieldEx*>(&ds.Field(2)), nullptr);
    auto* s = dynamic_cast<TSmallintFieldEx*>(&ds.Field(3));
    ASSERT_NE(s, nullptr);
    // A new field has no image, shown by -1 rather than 0.
    EXPECT_EQ(s->ImageIndex(), -1);
    EXPECT_EQ(s->ButtonStyle(), TColumnButtonStyleEx::cbAuto);
    EXPECT_FALSE(s->BaseZero());
    EXPECT_TRUE(s->PickList().isEmpty());
}

TEST_F(FieldClassesExTest, DateRanges)
{
    auto& d = ds.Field(0);
    // 0.0 is 30 December 1899, the day from which these values count, and it is accepted.
    d.SetAsDateTime(0.0);
    d.SetAsDateTime(double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    // About 273 years before day 0, which is below the accepted range.
    EXPECT_THROW(d.SetAsDateTime(-100000.0), platform::EDatabaseError);
    auto& range = dynamic_cast<IDateRangeField&>(d);
    // With a maximum of 10, 11 is refused and 5 is taken.
    range.SetMaxValue(10);
    EXPECT_THROW(d.SetAsDateTime(11), platform::EDatabaseError);
    d.SetAsDateTime(5);
    try {
        // The limit itself must be a valid date. A refused limit leaves the former one in place,
        // hence the 10 read back below.
        range.SetMaxValue(1e10);
        FAIL();
    } catch (const platform::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("n'est pas une valeur correcte pour le champ 'D'")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Les valeurs doivent être comprises entre")));
    }
    EXPECT_EQ(range.MaxValue(), 10);

    auto& t = ds.Field(1);
    // A time is a fraction of a day, so 1.0, a whole day, is already out of range, while 0.5 is
    // noon.
    EXPECT_THROW(t.SetAsDateTime(1.0), platform::EDatabaseError);
    t.SetAsDateTime(0.5);
    EXPECT_EQ(t.AsDateTime(), 0.5);
}

TEST_F(FieldClassesExTest, SameMaskSignalsOneLayoutChange)
{
    LayoutCounter counter;
    ds.addDataLink(&counter);
    auto& s = dynamic_cast<IPickListField&>(ds.Field(3));
    // The first call changes the mask and signals; the second gives the same value and must stay
    // silent, so the count is 1.
    s.SetLstMask(6);
    s.SetLstMask(6);
    EXPECT_EQ(counter.layouts, 1);
    // The dataset belongs to the fixture and outlives this local counter, so the link has to be
    // removed before the counter goes.
    ds.removeDataLink(&counter);
}

TEST_F(FieldClassesExTest, FloatAcceptsCommaAndPoint)
{
    // Either typed separator stands for the program's decimal separator, whichever it is.
    for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        platform::TFormatSettings fs = platform::TFormatSettings::invariant();
        fs.DecimalSeparator = sep;
        // A space here leaves both the comma and the point free to be read as decimal separators.
        fs.ThousandSeparator = QLatin1Char(' ');
        platform::FormatSettingsScope scope(fs);
        auto& f = ds.Field(2);
        EXPECT_TRUE(f.IsValidChar(QLatin1Char(',')));
        EXPECT_TRUE(f.IsValidChar(QLatin1Char('.')));
        EXPECT_FALSE(f.IsValidChar(QLatin1Char('x')));
        f.SetText(QStringLiteral("2,5"));
        EXPECT_EQ(f.AsFloat(), 2.5);
        f.SetText(QStringLiteral("3.25"));
        EXPECT_EQ(f.AsFloat(), 3.25);
    }
}

TEST(FieldClassesEx, InstalledClassesServeEveryDataset)
{
    // A copy of the process-wide table, put back at the end so that the other tests see the
    // classes they had before.
    const platform::TFieldClassTable saved = platform::defaultFieldClasses();
    InstallFieldClassesEx();
    // A plain memory dataset, not a record dataset: its extended field comes from the default
    // table alone.
    platform::TMemoryData query;
    query.FieldDefs = {{QStringLiteral("Id"), TFieldType::ftInteger, 0, {}}};
    query.Open();
    auto* id = dynamic_cast<TIntegerFieldEx*>(&query.Field(0));
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->PickList().isEmpty());
    platform::defaultFieldClasses() = saved;
}

} // namespace
} // namespace fer

namespace fer {
namespace {

TEST(FieldClassesEx, TwentyEightClassesAreRegisteredByName)
{
    RegisterFieldClassesEx();
    const QStringList names = platform::RegisteredFieldClassNames();
    for (const char* c : {"TStringFieldEx", "TFloatFieldEx", "TDateTimeFieldEx", "TGuidFieldEx", "TAggregateFieldEx"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(c))) << c;
    EXPECT_FALSE(names.contains(QStringLiteral("TShortintFieldEx")));
    EXPECT_FALSE(names.contains(QStringLiteral("TByteFieldEx")));
    // Counts the registered names containing "FieldEx", so adding or removing such a class changes
    // this number.
    EXPECT_EQ(names.filter(QStringLiteral("FieldEx")).size(), 28);
    // A stored field object names its class; the name is found whatever its case.
    auto f = platform::CreateFieldByClassName(QStringLiteral("tsmallintfieldex"));
    EXPECT_NE(dynamic_cast<TSmallintFieldEx*>(f.get()), nullptr);
    auto agg = platform::CreateFieldByClassName(QStringLiteral("TAggregateFieldEx"));
    // Reached through the interface, which shows that an object created by name alone also carries
    // the image property.
    auto* image = dynamic_cast<IFieldImageEx*>(agg.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->ImageIndex(), -1);
    // An unknown class name raises an error instead of giving a null field.
    EXPECT_THROW(platform::CreateFieldByClassName(QStringLiteral("TByteFieldEx")), platform::EDatabaseError);
}

} // namespace
} // namespace fer

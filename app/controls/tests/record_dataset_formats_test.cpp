// The unit formats a record dataset gives its numeric fields, whatever the
// letter case its declaration writes the field's name in.
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"

#include "platform/dataset/field.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(RecordDatasetFormats, EachFormatReachesItsFieldWhateverTheLetterCase)
{
    struct Case {
        const char* dataset;
        const char* field; // as the declaration writes it
        const char16_t* format;
    };
    const Case cases[] = {
        {"FerCirs", "SectionMin", u"#.### mm²"},     {"FerCirs", "KexP", u"0.00"},
        {"FerCirs", "DUmax", u"0.## %"},             {"CirConf", "Tfusible", u"0 ms"},
        {"FerGen", "INTransfo", u"0 A"},             {"FerGen", "NbSourceMax", u"0 max"},
        {"FerSelectivite", "If_Premrec_IkMax", u"0 A"}, {"FerSelectivite", "Ik3_Aval_IkMax", u"0 A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dataset) + "." + c.field);
        const auto ds = CreateRecordDataset(QString::fromLatin1(c.dataset));
        ASSERT_TRUE(ds);
        auto* field = dynamic_cast<platform::TNumericField*>(ds->FindField(QString::fromLatin1(c.field)));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->FieldName, QString::fromLatin1(c.field));
        EXPECT_EQ(field->DisplayFormat, QString::fromUtf16(c.format));
    }
    // A field no format names keeps none.
    const auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    auto* signature = dynamic_cast<platform::TNumericField*>(cirs->FindField(QStringLiteral("Signature")));
    ASSERT_NE(signature, nullptr);
    EXPECT_TRUE(signature->DisplayFormat.isEmpty());
}

} // namespace
} // namespace fer

/*
 * Checks the cached field positions and the lookup of fields by name against what the datasets
 * themselves answer. The cache is a set of global Idx variables: a reset puts them at -1, and
 * InitFieldIndexes fills them by asking a caller's function for each dataset by name. The name
 * index is built from one dataset and compared with FindField. The remaining tests create the
 * defined datasets and pass whole records in and out, with the declared members copied between
 * record and fields.
 */
#include "controls/record_dataset_definitions.h"
#include "helpers/field_index_cache.h"
#include "helpers/field_name_index.h"
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

#include "records/standard_receivers.h"
#include "records/joule_losses.h"
#include "records/rec_source.h"
#include "records/switch_record.h"

#include <cstring>
#include <map>

namespace fer {
namespace {

// Owns the datasets that the cache asks for. The Idx variables are global, so they are reset
// before and after each test to keep one test's positions out of the next.
class FieldIndexCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFieldIndexes();
        for (const char* name : {"FerCirs", "CirConf", "FerTabs", "FerASI", "FerKans", "FerGen", "FerSHT", "FerPref",
                                 "FerParams", "FerSelectivite", "FerPJ"})
            datasets[QString::fromLatin1(name)] = CreateRecordDataset(QString::fromLatin1(name));
    }
    void TearDown() override { ResetFieldIndexes(); }
    // Hands out a plain pointer that the map still owns, or null for an unknown name, which the
    // filling accepts by leaving that dataset's entries at -1.
    platform::TDataSet* lookup(const QString& name)
    {
        auto it = datasets.find(name);
        return it == datasets.end() ? nullptr : it->second.get();
    }
    std::map<QString, std::unique_ptr<TJvKprFerDataset>> datasets;
};

TEST_F(FieldIndexCacheTest, EveryEntryIsMinusOneBeforeFilling)
{
    // The total of cached entries; it changes with the list of cached fields.
    EXPECT_EQ(FieldIndexCount(), 618);
    // -1 marks an entry not filled, since 0 is a valid position.
    EXPECT_EQ(IdxFerCirsNbCab, -1);
    EXPECT_EQ(IdxCirConfIsDiagSelMasq, -1);
    EXPECT_EQ(IdxFerASIContenuSortie, -1);
}

TEST_F(FieldIndexCacheTest, EntriesArePositionsInTheDeclarations)
{
    InitFieldIndexes([this](const QString& n) { return lookup(n); });
    auto& cirs = *datasets[QStringLiteral("FerCirs")];
    EXPECT_EQ(IdxFerCirsNbCab, cirs.RecordPas()->IndexOf(QStringLiteral("NbCab")));
    EXPECT_EQ(cirs.Field(IdxFerCirsNbCab).FieldName, QStringLiteral("NbCab"));
    // Looked up whatever the case: the cache spells KExp, the declaration KexP.
    EXPECT_EQ(cirs.Field(IdxFerCirsKExp).FieldName.toLower(), QStringLiteral("kexp"));
    // Only the order of these three fields is checked, so fields may be declared between them.
    EXPECT_LT(IdxFerASIContenuEntree, IdxFerASIContenuSortie);
    EXPECT_LT(IdxFerASIContenuSortie, IdxFerASIRegNeSortie);
    // 0 is the first declared member; the 2 expected for IsPJActiver below means the third.
    EXPECT_EQ(IdxFerTabsSignature, 0);
    EXPECT_EQ(IdxFerSelectiviteIk3_Amont_IkMax, 0);
    EXPECT_EQ(IdxFerSelectiviteIf_Aval_IkMax, 33);
    EXPECT_EQ(IdxFerPJIsPJActiver, 2);
}

TEST_F(FieldIndexCacheTest, EveryEntryIsWhatTheDatasetFindsByName)
{
    InitFieldIndexes([this](const QString& n) { return lookup(n); });
    int checked = 0;
// Applied to each dataset and field pair of the list. It builds the variable's name by joining the
// two words, and the names to look up by quoting them. It expands to two statements, so it can
// only stand at block level.
#define FER_CHECK_FIELD_INDEX(ds, field)                                                                     \
    EXPECT_EQ(Idx##ds##field, datasets[QStringLiteral(#ds)]->FieldByName(QStringLiteral(#field)).Index()) \
        << #ds "." #field;                                                                                   \
    ++checked;
    FER_FIELD_INDEXES(FER_CHECK_FIELD_INDEX)
#undef FER_CHECK_FIELD_INDEX
    EXPECT_EQ(checked, FieldIndexCount());
}

TEST_F(FieldIndexCacheTest, TheFirstOfTwoFieldsNamedAlikeIsKept)
{
    auto twice = std::make_unique<TJvKprFerDataset>();
    twice->Name = QStringLiteral("FerPJ");
    // The two last members differ only in case, so a lookup that ignores case matches both, at
    // positions 2 and 3. The cache has to keep 2.
    twice->SetRecordType(QStringLiteral("PJ = packed record\nA: Byte;\nB: Byte;\nIsPJActiver: Boolean;\n"
                                        "ISPJACTIVER: Boolean;\nend;"));
    // The declaration is set first, then Loaded is called, and the fields are created from it
    // last.
    twice->Loaded();
    twice->CreateFieldsFromRecordType();
    ASSERT_EQ(twice->FieldCount(), 4);
    datasets[QStringLiteral("FerPJ")] = std::move(twice);
    InitFieldIndexes([this](const QString& n) { return lookup(n); });
    EXPECT_EQ(IdxFerPJIsPJActiver, 2);
}

TEST_F(FieldIndexCacheTest, DatasetsTheLookupDoesNotGiveKeepMinusOne)
{
    // With the entry gone, lookup returns null for that name.
    datasets.erase(QStringLiteral("FerSelectivite"));
    datasets.erase(QStringLiteral("FerPJ"));
    InitFieldIndexes([this](const QString& n) { return lookup(n); });
    // The datasets still present are filled as usual.
    EXPECT_NE(IdxFerParamsKRho2Te, -1);
    EXPECT_EQ(IdxFerSelectiviteIk3_Amont_IkMax, -1);
    EXPECT_EQ(IdxFerPJIsPJActiver, -1);
}

// Pins the state left by an interrupted filling: entries set before the error keep their
// positions, those after it stay at -1.
TEST_F(FieldIndexCacheTest, AMissingFieldStopsTheFillingWithTheDatasetError)
{
    auto bare = std::make_unique<TJvKprFerDataset>();
    bare->Name = QStringLiteral("CirConf");
    // Declares only RepereProt, so the filling gets through that one and fails on the next cached
    // field, RepereContact.
    bare->SetRecordType(QStringLiteral("CirConforme = packed record\nRepereProt: array[0..25] of Char;\nend;"));
    bare->Loaded();
    bare->CreateFieldsFromRecordType();
    datasets[QStringLiteral("CirConf")] = std::move(bare);
    try {
        InitFieldIndexes([this](const QString& n) { return lookup(n); });
        FAIL();
    } catch (const platform::EDatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("CirConf: Field 'RepereContact' not found"));
    }
    // FerCirs is filled before CirConf, and FerTabs after it, so the first has positions and the
    // last has none.
    EXPECT_NE(IdxFerCirsNbCab, -1);
    EXPECT_EQ(IdxCirConfRepereProt, 0);
    EXPECT_EQ(IdxCirConfRepereContact, -1);
    EXPECT_EQ(IdxFerTabsRepTab, -1);
}

TEST(FieldNameIndex, FindsWhatFindFieldFindsInEveryDatasetWhateverTheCase)
{
    int looked = 0;
    for (const auto& def : RecordDatasetDefinitions()) {
        auto ds = CreateRecordDataset(QString::fromLatin1(def.name));
        ASSERT_TRUE(ds) << def.name;
        // Built once the dataset has its fields, and it answers for that dataset only.
        const TFieldNameIndex index(ds.get());
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const QString name = ds->Field(i).FieldName;
            // Five spellings for each field: as declared, in capitals, in small letters, with an
            // added letter and cut to its first letter. The last two mostly name nothing, and
            // there the two lookups must agree on null.
            for (const QString& asked : {name, name.toUpper(), name.toLower(), name + QLatin1Char('x'), name.left(1)}) {
                EXPECT_EQ(index.find(asked), ds->FindField(asked)) << def.name << " " << asked.toStdString();
                ++looked;
            }
        }
    }
    // Guards against a loop that runs over few or no fields and so passes without testing much; at
    // five lookups a field, it needs over a thousand fields.
    EXPECT_GT(looked, 5000);
}

TEST(FieldNameIndex, NamesOutsideAsciiAndNamesAlikeAnswerAsFindField)
{
    TJvKprFerDataset ds;
    ds.Name = QStringLiteral("Essai");
    // Kelvin is at position 1 and kelvin at 2. They are alike once case is ignored.
    ds.SetRecordType(QStringLiteral("Essai = packed record\nA: Byte;\nKelvin: Byte;\nkelvin: Byte;\nend;"));
    ds.Loaded();
    ds.CreateFieldsFromRecordType();
    ASSERT_EQ(ds.FieldCount(), 3);
    const TFieldNameIndex index(&ds);
    // The Kelvin sign folds to a plain k, the long s to a plain s.
    for (const QString& asked : {QStringLiteral("KELVIN"), QStringLiteral("kelvin"), QStringLiteral("\u212Aelvin"),
                                 QStringLiteral("\u00C9lvin"), QStringLiteral("a"), QStringLiteral(""),
                                 QStringLiteral("b")})
        EXPECT_EQ(index.find(asked), ds.FindField(asked)) << asked.toStdString();
    // The first field wins even though the second one is spelled exactly as asked.
    EXPECT_EQ(index.find(QStringLiteral("kelvin")), &ds.Field(1));
    // An index built without a dataset finds nothing and does not fail.
    EXPECT_EQ(TFieldNameIndex().find(QStringLiteral("A")), nullptr);
}

TEST(RecordDatasetDefinitions, DefinedDatasetsAreReadyWithTheirUnits)
{
    // Fixes the decimal point, so that the text "2.5 mm²" below does not depend on the machine's
    // settings.
    platform::FormatSettingsScope pointDecimals(platform::TFormatSettings::invariant());
    for (const auto& def : RecordDatasetDefinitions()) {
        auto ds = CreateRecordDataset(QString::fromLatin1(def.name));
        ASSERT_TRUE(ds) << def.name;
        EXPECT_EQ(ds->Signature, QString::fromLatin1(def.signature));
        EXPECT_TRUE(ds->DeclarationError().isEmpty()) << def.name;
        const QString name = QString::fromLatin1(def.name);
        if (name == QLatin1String("FerWork") || name == QLatin1String("FerDic")) {
            // No record line: no list, and copying a record is refused.
            EXPECT_EQ(ds->RecordPas(), nullptr);
            EXPECT_EQ(ds->FieldCount(), name == QLatin1String("FerWork") ? 2 : 0);
            ds->Open();
            std::uint8_t two[2] = {1, 2};
            EXPECT_THROW(ds->SetRec(-1, two, sizeof two), EFerDataBaseError);
            continue;
        }
        ASSERT_NE(ds->RecordPas(), nullptr) << def.name;
        // Each declared member gives exactly one field.
        EXPECT_EQ(ds->FieldCount(), ds->RecordPas()->Count()) << def.name;
    }
    EXPECT_EQ(RecordDatasetDefinitions().size(), 50u);
    // An unknown name gives a null pointer, not an error.
    EXPECT_FALSE(CreateRecordDataset(QStringLiteral("FerNothing")));
    auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    cirs->Open();
    TRecCir cir{};
    cir.DataSais.Longueur = 125;
    cir.DataForc.SPH = 2.5f;
    // -1 as the record number adds a record; the dataset was empty, so it becomes record 0.
    ASSERT_TRUE(SetCirRec(*cirs, -1, cir));
    EXPECT_EQ(cirs->GetStringField(QStringLiteral("Longueur")), QStringLiteral("125 m"));
    EXPECT_EQ(cirs->GetStringField(QStringLiteral("SPH")), QStringLiteral("2.5 mm²"));

    // A copy of a defined dataset works at once.
    auto conf = CreateRecordDataset(QStringLiteral("CirConf"));
    TJvKprFerDataset copy;
    // Copies the structure and not the open state, so the copy still has to be opened before it
    // takes a record.
    conf->CopyStructureTo(copy);
    EXPECT_EQ(copy.FieldCount(), 259);
    EXPECT_EQ(copy.Signature, QStringLiteral("CONF"));
    copy.Open();
    cir.CirConformite.SeuilDuD = 7;
    ASSERT_TRUE(SetCirConfRec(copy, -1, cir));
    TRecCir back{};
    ASSERT_TRUE(GetCirConfRec(copy, 0, back));
    EXPECT_EQ(+back.CirConformite.SeuilDuD, 7); // a copy: members of packed records are not aligned
}

} // namespace
} // namespace fer

namespace fer {
namespace {

// Datasets whose declaration leaves out the end of its record take whole records, copy the
// members they declare and leave the rest of the record as it was.
TEST(RecordDatasetDefinitions, PartialDeclarationsTakeWholeRecords)
{
    auto gen = CreateRecordDataset(QStringLiteral("FerGen"));
    gen->Open();
    TRecSource src{};
    src.Repere.setText(QStringLiteral("TR1"));
    // Bytes that can be recognised, in a member the dataset does not declare: if they came back,
    // the record would have been copied as a block.
    std::memset(src.Reserve, 0xAB, sizeof src.Reserve);
    ASSERT_TRUE(gen->SetRec(-1, src));
    TRecSource back{};
    ASSERT_TRUE(gen->GetRec(0, back));
    EXPECT_EQ(back.Repere.text(), QStringLiteral("TR1"));
    EXPECT_EQ(back.Reserve[0], 0); // not declared: left as the caller had it
    // A record of another size is refused before anything is read or written.
    std::uint8_t shorter[offsetof(TRecSource, Reserve)] = {};
    EXPECT_THROW(gen->SetRec(-1, shorter, sizeof shorter), EFerDataBaseError);

    auto receivers = CreateRecordDataset(QStringLiteral("FerPuisStd"));
    receivers->Open();
    TypStd rec{};
    rec.UnMin = 230;
    rec.PElectrique = 1500.0;
    ASSERT_TRUE(receivers->SetRec(-1, rec));
    TypStd out{};
    // A different value from the 230 stored. UnMin is not declared, so reading the record leaves
    // this 400, while PElectrique is brought back as 1500.
    out.UnMin = 400;
    ASSERT_TRUE(receivers->GetRec(0, out));
    EXPECT_EQ(+out.UnMin, 400);
    EXPECT_EQ(+out.PElectrique, 1500.0);

    auto inter = CreateRecordDataset(QStringLiteral("FerInter"));
    EXPECT_EQ(inter->FieldCount(), 63);
    EXPECT_EQ(inter->Field(7).FieldName, QStringLiteral("Cal20"));
    auto pj = CreateRecordDataset(QStringLiteral("FerPJ"));
    EXPECT_EQ(pj->FieldCount(), 180);
    // The size is that of the whole structure, not the sum of the declared members, and the copied
    // structure takes it along.
    EXPECT_EQ(pj->RecordSize, sizeof(TPertesJoule));
    TJvKprFerDataset copy;
    pj->CopyStructureTo(copy);
    EXPECT_EQ(copy.RecordSize, sizeof(TPertesJoule));
}

} // namespace
} // namespace fer

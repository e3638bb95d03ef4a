// The supply dialog's record datasets: the records in and out byte for byte,
// the values hidden from the coded fields' lists, the numeric fields' bounds.
#include "sources/tests/source_calc_fixture.h"

#include "controls/record_dataset.h"
#include "projectwindow/tests/shipped_data_module.h"
#include "sources/source_form_datasets.h"
#include "sources/source_form_rules.h"

#include <gtest/gtest.h>
#include <cstring>

namespace fer::calctest {
namespace {

class SourceFormDatasets : public SourceCalc {
protected:
    test::TShippedDataModule data{QStringLiteral("FRA")};
};

std::vector<int> Codes(const std::vector<std::pair<int, QString>>& l)
{
    std::vector<int> c;
    for (const auto& v : l)
        c.push_back(v.first);
    return c;
}

// Both records come back as they went in, whichever record the row held before.
TEST_F(SourceFormDatasets, TheRecordsComeBackByteForByte)
{
    TGenFormDatasets ds;
    TRecSource autre = Transformer630();
    autre.PSource = 1000;
    autre.Repere.setText("AUTRE");
    ds.ChargeSource(autre);
    const TRecSource rec = Transformer630();
    ds.ChargeSource(rec);
    EXPECT_EQ(ds.FerGen().RecordCount(), 1) << "the dataset holds one row";
    TRecSelectiviteHT ht{};
    ht.ProtHT.NatProtHT = TNatProtHT::pht_Fus;
    ht.ProtHT.CalibreFusHT = 40;
    ht.CableHT.LongueurCableHT = 125.5f;
    ds.ChargeSelectiviteHT(ht);

    TRecSource lu{};
    TRecSelectiviteHT luHT{};
    bool modified = false;
    ASSERT_TRUE(ds.RecupereSource(lu, true, modified));
    ASSERT_TRUE(ds.RecupereSelectiviteHT(luHT, true, modified));
    EXPECT_EQ(std::memcmp(&lu, &rec, sizeof rec), 0);
    EXPECT_EQ(std::memcmp(&luHT, &ht, sizeof ht), 0);
    EXPECT_FALSE(modified) << "nothing was edited";
    EXPECT_EQ(ds.FerGen().State(), platform::TDataSetState::dsEdit);
    EXPECT_EQ(ds.FerSHT().State(), platform::TDataSetState::dsEdit);
}

// An edit of the row reaches the record; once the dialog is filled it also
// counts as a change.
TEST_F(SourceFormDatasets, AnEditedRowIsReadBackAndCountsOnceTheDialogIsFilled)
{
    for (const bool initialized : {false, true}) {
        TGenFormDatasets ds;
        ds.ChargeSource(Transformer630());
        ds.FerGen().SetFieldValue(QStringLiteral("PSource"), int16_t(1000));
        TRecSource lu = Transformer630();
        bool modified = false;
        ASSERT_TRUE(ds.RecupereSource(lu, initialized, modified));
        EXPECT_EQ(lu.PSource, 1000) << initialized;
        EXPECT_EQ(modified, initialized);
        EXPECT_EQ(ds.FerGen().State(), platform::TDataSetState::dsEdit) << initialized;
    }
}

// Without a row to read, the record is left whole and the copy says so.
TEST_F(SourceFormDatasets, NoRowLeavesTheRecordWhole)
{
    TGenFormDatasets ds;
    ds.ChargeSource(Transformer630());
    TJvKprFerDataset::CleanDataSet(ds.FerGen());
    TRecSource lu = Transformer630();
    lu.PSource = 800;
    bool modified = false;
    EXPECT_FALSE(ds.RecupereSource(lu, true, modified));
    EXPECT_EQ(lu.PSource, 800);
    EXPECT_EQ(lu.Repere.text(), "SOURCE");
}

// Hidden values leave the list the editors offer; codes from 1 or from 0 as
// the field counts them; the editors hear of a change, not of a repeat.
TEST_F(SourceFormDatasets, MaskedValuesAreNotOffered)
{
    TGenFormDatasets ds;
    QStringList ajour;
    ds.OnEditeursAjour = [&](const QString& f) { ajour << f; };
    EXPECT_EQ(Codes(ds.ValeursOffertes("NatSource")), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(ds.ValeursOffertes("NatSource").front().second, "Transformateur HT/BT");
    EXPECT_TRUE(ds.MasquerValeurs("NatSource", genform::Bit(3) | genform::Bit(4) | genform::Bit(10)));
    EXPECT_EQ(Codes(ds.ValeursOffertes("NatSource")), (std::vector<int>{1, 2, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(ds.MasquerValeurs("NatSource", genform::Bit(3) | genform::Bit(4) | genform::Bit(10)));
    EXPECT_EQ(ajour, QStringList{"NatSource"});
    EXPECT_EQ(Codes(ds.ValeursOffertes("TypeResTerre")), (std::vector<int>{0, 1, 2}));
    // The HV curves the dialog never offers.
    TLstMask courbes = 0;
    for (int v = 6; v <= 11; ++v)
        courbes |= genform::Bit(v);
    EXPECT_TRUE(ds.MasquerValeursHT("TypeCourbeProtHT", courbes | genform::Bit(2)));
    EXPECT_EQ(Codes(ds.ValeursOffertes("TypeCourbeProtHT")), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(ds.Masque("TypeCourbeProtHT"), courbes | genform::Bit(2));
    EXPECT_TRUE(ds.ChangerListe("CouplageTr", "Dyn\nYyn\n"));
    EXPECT_EQ(Codes(ds.ValeursOffertes("CouplageTr")), (std::vector<int>{1, 2}));
}

// A value kept within the field's bounds; a bound of 0 is none.
TEST_F(SourceFormDatasets, ValuesAreKeptWithinTheFieldsBounds)
{
    TGenFormDatasets ds;
    struct Entier {
        double lo, hi;
        int16_t in, out;
    } entiers[] = {{1, 6, 0, 1}, {1, 6, 3, 3}, {1, 6, 9, 6}, {0, 0, -5, -5}, {0, 4, 7, 4}, {2, 0, 300, 300}};
    for (const Entier& c : entiers) {
        ds.SetBornes("NBPHG", c.lo, c.hi);
        EXPECT_EQ(ds.BorneEntier("NBPHG", c.in), c.out) << c.lo << ".." << c.hi << " " << c.in;
    }
    struct Reel {
        double lo, hi;
        float in, out;
    } reels[] = {{0.1, 2, 0.05f, 0.1f}, {0.1, 2, 2.5f, 2.0f}, {0.1, 2, 1.2f, 1.2f}, {0, 2, -1.0f, -1.0f},
                 {0, 0, 99.0f, 99.0f}};
    for (const Reel& c : reels) {
        ds.SetBornes("KTG", c.lo, c.hi);
        EXPECT_FLOAT_EQ(ds.BorneReel("KTG", c.in), c.out) << c.lo << ".." << c.hi << " " << c.in;
    }
}

} // namespace
} // namespace fer::calctest

// The standards lists: which standards each kind of supply is offered, the
// check of a project's standard and the default standard's code.
#include "helpers/message_dialogs.h"
#include "services/standards_lists.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TDefVarSi Standard(const QString& name, uint8_t code, int16_t frequency, bool active, const QString& family = "F",
                   bool surch = false)
{
    TDefVarSi r{};
    r.NORME.setText(name);
    r.CODE_NORME = code;
    r.NrmFrequence = frequency;
    r.NrmActive = active;
    r.Famille.setText(family);
    r.NrmAnnee.setText("2002");
    r.NrmIntitule.setText("Titre " + name);
    r.IsSurchC15100 = surch;
    r.BCENELEC = code == 13;
    return r;
}

struct StandardsFile : ::testing::Test {
    QTemporaryDir dir;
    QString file;
    QStringList shown;

    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsWith(shown, mrOk);
        file = dir.filePath("Normes.nrm");
        const TDefVarSi rows[] = {Standard("C1510002", 13, 50, true, "C15100", true), Standard("CEI364", 14, 50, true),
                                  Standard("DC712", 102, 0, true), Standard("OLD", 13, 50, false)};
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        for (const auto& r : rows)
            f.write(reinterpret_cast<const char*>(&r), sizeof r);
        f.write("partial"); // a trailing partial record is ignored
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
};

struct ListCase {
    const char* label;
    uint8_t natSource;
    const char* names;
};

class Offered : public StandardsFile, public ::testing::WithParamInterface<ListCase> {};

} // namespace

TEST_P(Offered, StandardsForTheSupplyKind)
{
    TGestionNormes g(file);
    g.SetDefaultNorme("C1510002");
    EXPECT_EQ(g.ChargeNormeList(GetParam().natSource, 1).toStdString(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Table, Offered,
                         ::testing::Values(ListCase{"any", 0, "C1510002\r\nCEI364\r\nDC712"},
                                           ListCase{"ac", 1, "C1510002\r\nCEI364"}, ListCase{"dc", 8, "DC712"},
                                           ListCase{"fixed_codes", 6, "C1510002"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StandardsFile, ListsOfTitlesFamiliesAndCodes)
{
    TGestionNormes g(file);
    EXPECT_EQ(g.ChargeNormeList(1, 0), "Titre C1510002 2002\r\nTitre CEI364 2002");
    EXPECT_EQ(g.ChargeNormeList(8, 2), "F");
    EXPECT_EQ(g.ChargeNormeList(8, 9), "");
    // Codes ignore the active flag.
    EXPECT_EQ(g.ChargeNumNormeList(1), "13\r\n14\r\n13");
}

TEST_F(StandardsFile, AListWithoutStandardGivesTheDefault)
{
    TGestionNormes g(file);
    g.SetDefaultNorme("C1510002-LONGER-NAME");
    EXPECT_EQ(g.DefaultNorme(), "C1510002-LON");
    EXPECT_EQ(g.ChargeNormeList(7, 1), "C1510002");
    TGestionNormes missing(dir.filePath("none.nrm"));
    missing.SetDefaultNorme("X");
    EXPECT_EQ(missing.ChargeNormeList(1, 1), "X");
    EXPECT_EQ(missing.ChargeNumNormeList(1), "13");
}

TEST_F(StandardsFile, AProjectStandardIsCheckedIgnoringCase)
{
    TGestionNormes g(file);
    EXPECT_EQ(g.ControleNorme(1, "c1510002"), 7);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(g.ControleNorme(8, "C1510002"), 6);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La norme de l'affaire C1510002 n'est pas présente"));
}

TEST_F(StandardsFile, TheDefaultStandardsCodeAndFlags)
{
    TGestionNormes g(file);
    g.SetDefaultNorme("c1510002");
    EXPECT_EQ(g.GetCodeNorme(), 13);
    EXPECT_TRUE(g.IsSurchC15100());
    g.SetDefaultNorme("ABSENT");
    EXPECT_EQ(g.GetCodeNorme(), 13);
    EXPECT_FALSE(g.IsSurchC15100());
    EXPECT_EQ(g.GetFamilleNorme(13), "C15100");
    EXPECT_EQ(g.GetFamilleNorme(99), "");
    EXPECT_EQ(g.CherchTypeNorme("C1510002"), 1);
    EXPECT_EQ(g.CherchTypeNorme("CEI364"), 0);
    EXPECT_EQ(g.CherchTypeNorme("nowhere"), 1);
    TGestionNormes missing(dir.filePath("none.nrm"));
    EXPECT_EQ(missing.GetCodeNorme(), 13);
    EXPECT_TRUE(shown.last().contains("Impossible d'ouvrir le fichier"));
    EXPECT_THROW(missing.CherchTypeNorme("C1510002"), std::exception);
}

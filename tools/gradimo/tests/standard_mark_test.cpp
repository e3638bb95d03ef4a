// The standard a device is listed under: the shipped catalogues' names carry
// their mark, the circuit sheet hands it to Gradimo, and Gradimo shows each
// modular breaker under "EN 60898", a moulded-case one under "EN 60947-2".
#include "gradimo_start.h"
#include "selectivity_form.h"

#include "calculation/upstream_records.h"
#include "catalogues/fic_const.h"
#include "circuitsheet/gradimo_launch.h"
#include "records/rec_cir.h"

#include "platform/testing/test_application.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

using namespace gradimo;

namespace {

const QString kBase = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");

// The name the program's catalogue register gives a shipped file of a kind.
QString RegisterName(int kind, const QString& file)
{
    fer::TFicConst fic(kBase, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
    fic.Update();
    return fer::TFicConst::ConstructOf(fic.GetFilesOfTypeEx(fer::TFicConst::IndexOfProt(std::uint8_t(kind), false)), file);
}

TEST(GradimoStandardMark, TheShippedCataloguesNameTheirStandard)
{
    const struct {
        int kind;
        const char* file;
        const char* mark;
        int index;
    } cases[] = {
        {3, "DiziModulaires.dmi", "/EN 60898", 1},
        {3, "DiziModulaires25kA.dmi", "/EN 60898", 1},
        {1, "DiziBoitiers.dug", "/IEC", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString name = RegisterName(c.kind, QString::fromLatin1(c.file));
        EXPECT_TRUE(name.contains(QLatin1String(c.mark))) << name.toStdString();
        int index = -1;
        const QString handed = fer::ExtraitNormeConstructeur(name, index);
        EXPECT_EQ(index, c.index);
        if (c.index == 1) {
            EXPECT_FALSE(handed.contains(QLatin1String("60898"))) << handed.toStdString();
        }
    }
}

// A modular C breaker behind a modular C breaker, both of the shipped modular
// catalogue: the circuit sheet's button writes their standard, and Gradimo
// opens on it.
TEST(GradimoStandardMark, TheCircuitSheetHandsTheModularStandardToGradimo)
{
    platform::test_support::app();
    const QString maker = RegisterName(3, QStringLiteral("DiziModulaires.dmi"));
    fer::TDonAmont up;
    up.CalibreA = 63;
    up.ProtA = 3;
    up.ProtCCA = 3;
    up.FicProtA = QStringLiteral("DiziModulaires.dmi");
    fer::TRecCir rec{};
    rec.DataSais.ProtBase = 3;
    rec.DataForc.ProtCalibre = 16;
    rec.CtrlX1.FicConst.setText(QStringLiteral("DiziModulaires.dmi"));
    const std::vector<fer::TGradimoValue> values = fer::GradimoLaunchValues(kBase, up, rec, maker, maker);
    for (const fer::TGradimoValue& v : values)
        if (v.Name == QLatin1String("CmbxNormeAmont_ItemIndex") || v.Name == QLatin1String("CmbxNormeAval_ItemIndex")) {
            EXPECT_EQ(v.Integer, 1) << v.Name.toStdString();
        }
    ASSERT_TRUE(fer::WriteGradimoValues(values));
    // Gradimo started as the circuit sheet starts it.
    const TGradimoStart start = ReadCommandLine({QStringLiteral("/A=Pravelo"), QStringLiteral("/B=") + kBase});
    const TGradimoStored stored = ReadStoredValues(platform::HKEY::HKEY_CURRENT_USER);
    TFrmSelectivite form(start, stored);
    form.show();
    QApplication::processEvents();
    QStringList standards;
    for (QComboBox* box : form.findChildren<QComboBox*>())
        if (box->count() == 2 && box->itemText(0) == QStringLiteral("EN 60947-2"))
            standards << box->currentText();
    EXPECT_EQ(standards, (QStringList{QStringLiteral("EN 60898"), QStringLiteral("EN 60898")}));
    form.close();
}

} // namespace

// The one-line description of a circuit's protective device.
#include "circuitsheet/protection_description.h"

#include "protection/device_files.h"
#include "records/rec_cir.h"

#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TPickList Lists()
{
    return [](const QString& field, const QString&) {
        if (field == QLatin1String("ProtNeutreDisj"))
            return QStringLiteral("1=1P\r\n2=1P+N\r\n3=3P\r\n4=3P+N");
        return QStringLiteral("1=1P fus\r\n2=1P+N fus\r\n3=3P fus");
    };
}

TRecCir Protection(int kind, double calibre, float incc, float insur, const char* prot, const char* contact)
{
    TRecCir r{};
    r.DataSais.ProtBase = uint8_t(kind);
    r.DataForc.ProtFamille1.setText(QStringLiteral("DX3"));
    r.DataForc.ProtFamille2.setText(QStringLiteral("C"));
    r.DataForc.ProtFamille3.setText(QStringLiteral("6kA"));
    r.DataForc.ProtCalibre = calibre;
    r.DataForc.INCC = incc;
    r.DataForc.INSUR = insur;
    r.CtrlX1.ProtNeutre = 2;
    r.ReperesApp.RepereProt.setText(QString::fromUtf8(prot));
    r.ReperesApp.RepereContact.setText(QString::fromUtf8(contact));
    return r;
}

TRecCir WithoutFamilies(TRecCir r)
{
    r.DataForc.ProtFamille1.clear();
    r.DataForc.ProtFamille2.clear();
    r.DataForc.ProtFamille3.clear();
    return r;
}

// A protection whose device was released: no reference, no family, no rating;
// the pole arrangement and the marks of the former device stay in the record.
TRecCir Released(int kind)
{
    TRecCir r = WithoutFamilies(Protection(kind, 0, 0, 0, "Q1", ""));
    r.DataForc.RefInterne.clear();
    return r;
}

TEST(ProtectionDescription, FamiliesRatingNeutralThenTheMarks)
{
    struct Case {
        const char* what;
        TRecCir rec;
        const char* text;
    };
    const Case cases[] = {
        {"a C-curve breaker of 16 A with both marks", Protection(2, 16, 0, 0, "Q1", "KM1"),
         "DX3 C 6kA 16A 1P [Q1 / KM1]"},
        {"the protection mark only", Protection(2, 16, 0, 0, "Q1", ""), "DX3 C 6kA 16A 1P [Q1]"},
        {"the contact mark only", Protection(2, 16, 0, 0, "", "KM1"), "DX3 C 6kA 16A 1P [KM1]"},
        {"no mark", Protection(2, 0.5, 0, 0, "", ""), "DX3 C 6kA 0.5A 1P"},
        {"five significant digits", Protection(2, 1234.567, 0, 0, "", ""), "DX3 C 6kA 1234.6A 1P"},
        {"a breaker without rating takes its overload setting", Protection(2, 0, 10, 12.5f, "", ""),
         "DX3 C 6kA 12.5A 1P"},
        {"a fuse is rated by its fuse, its neutral text whole", Protection(7, 63, 32, 0, "F1", ""),
         "DX3 C 6kA 32A 1P+N fus [F1]"},
        {"no protection", Protection(15, 16, 0, 0, "Q1", ""), ""},
        {"a device released by a change of kind", Released(2), ""},
        {"a fuse released", Released(7), ""},
        {"a device known by its rating alone", WithoutFamilies(Protection(2, 40, 0, 0, "", "")), "   40A 1P"},
    };
    TProtFiles pf;
    // The rating is written with the user's decimal separator.
    const QChar separator = platform::FormatSettings().DecimalSeparator;
    for (const Case& k : cases)
        EXPECT_EQ(ProtectionDescription(k.rec, pf, QStringLiteral("FRA"), Lists()),
                  QString::fromUtf8(k.text).replace(QLatin1Char('.'), separator))
            << k.what;
}

} // namespace
} // namespace fer

// The check of the circuits' style names: a name the project's styles do not
// know gives way to the built-in style of the circuit's kind; known names,
// built-in or the project's own, stay.
#include "circuit_fixture.h"
#include "style_fixture.h"

#include "circuits/style_service.h"

using namespace fer;
using namespace fer::circuittest;

namespace {

class CircuitStyleNames : public CircuitFixture {};

TEST_F(CircuitStyleNames, AnUnknownNameTakesItsKindsBuiltInStyleAndKnownNamesStay)
{
    // The project's own style file, with one user style.
    const auto own = styletest::UserStyle(2, QStringLiteral("Atelier"));
    QByteArray file = StyleFileHeader();
    file += styletest::Bytes(*own);
    styletest::WriteAll(dir.filePath("afrsty.sty"), file);

    TStyleDef styles(window.get());
    const QString builtIn = styles.TypRecepteur2StyleStd(2);
    ASSERT_FALSE(builtIn.isEmpty());
    const QString motor = styles.TypRecepteur2StyleStd(1);

    const struct {
        const char* rep;
        uint8_t kind;
        QString style, expected;
    } cases[] = {
        {"C1", 2, QStringLiteral("Atelier"), QStringLiteral("Atelier")},
        {"C2", 2, QStringLiteral("Inconnu"), builtIn},
        {"C3", 1, motor, motor},
        {"C4", 1, QString(), motor},
    };
    for (const auto& c : cases) {
        TRecCir r = Circuit(QString::fromLatin1(c.rep), "TGBT", c.kind);
        r.DataSais.Style.setText(c.style);
        Add(r);
    }
    EXPECT_TRUE(circuits().CtrlStyleNames(styles));
    for (int i = 1; i <= circuits().Count(); ++i) {
        const TRecCir r = Read(circuits(), i);
        for (const auto& c : cases)
            if (r.DataSais.RepCir.text() == QLatin1String(c.rep)) {
                EXPECT_EQ(r.DataSais.Style.text(), c.expected) << c.rep;
            }
    }
    // Nothing left to change: nothing is written.
    const QByteArray before = styletest::ReadAll(window->TmpFileName());
    EXPECT_FALSE(circuits().CtrlStyleNames(styles));
    EXPECT_EQ(styletest::ReadAll(window->TmpFileName()), before);
}

} // namespace

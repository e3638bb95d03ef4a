// A style's installation method is never blanked: a stored style whose
// method the standard's list lacks keeps it when no default method is known,
// and the style editor keeps offering the style's own method, so that an edit
// of another value leaves it (its description still reads "Pose: C").
#include "circuits/style_description.h"
#include "circuits/style_editor_model.h"
#include "circuits/style_service.h"
#include "style_fixture.h"

#include <memory>

using namespace fer;
using namespace fer::styletest;

namespace {

TEST_F(StyleFixture, AStoredMethodIsKeptWithoutADefaultMethod)
{
    const struct {
        const char* defaultMethod;
        const char* kept;
    } cases[] = {{"", "C"}, {"2", "2"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.defaultMethod);
        auto a = UserStyle(3, "ELED", "EclairageLED");
        a->Cable.Pose.setText("C");
        WriteStyles(Library(), {a.get()});
        TStyleDef def(nullptr);
        def.LstPos = "1\r\n2";
        def.DefaultMdP = QString::fromLatin1(k.defaultMethod);
        auto s = std::make_unique<TStyle>();
        ASSERT_TRUE(def.GetStylePrim(16, *s, true, false));
        EXPECT_EQ(s->Cable.Pose.text(), QString::fromLatin1(k.kept));
    }
}

TEST_F(StyleFixture, TheEditorOffersTheStylesOwnMethodBesideTheStandards)
{
    const struct {
        const char* method;
        QStringList offered;
    } cases[] = {{"C", {"1", "2", "C"}}, {"2", {"1", "2"}}, {"", {"1", "2"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.method);
        auto style = UserStyle(3, "ELED", "EclairageLED");
        style->Cable.Pose.setText(QString::fromLatin1(k.method));
        TStyleEditorSources sources;
        sources.Poses = [](const QString&) { return QStringList{"1", "2"}; };
        TStyleEditorModel model(*style, false, TStyleEditorOwner{}, sources);
        model.Show();
        EXPECT_EQ(model.Items(QStringLiteral("ValPose")), k.offered);
        const bool saysC = DecritStyle(model.Style(), {}).join('\n').contains(QStringLiteral("Pose: C"));
        EXPECT_EQ(saysC, QLatin1String(k.method) == QLatin1String("C"));
    }
}

} // namespace

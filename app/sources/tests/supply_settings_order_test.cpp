// The sample's normal supply edited in its dialog as a user does: its
// earthing system and conductors set one after the other, "Calculer" between
// the steps or not. Whatever the order, the supply ends as the direct path
// leaves it (the settings chosen straight, calculated once): the same record,
// the same figures. A TT supply with its neutral gives the sample's
// 19.76 kA and 15.26 kA phase-neutral currents whichever way it was reached.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <cstring>
#include <vector>

namespace fer::test {
namespace {

// One edit in the dialog: the earthing system, the conductors, or "Calculer".
struct TStep {
    enum Kind { Schema, Contenu, Calculer } kind;
    int value = 0;
};
constexpr TStep SLT(int schema) { return {TStep::Schema, schema}; }
constexpr TStep Cond(int contenu) { return {TStep::Contenu, contenu}; }
constexpr TStep Calc{TStep::Calculer};
// Earthing systems and conductors, as the dialog lists them.
constexpr int kIT = 1, kTT = 2, kTN = 3, kITN = 4;
constexpr int k3PNPE = 2, k3P = 3, k3PN = 4;
constexpr const char* kTTIk1 = "Ik1 Max au tableau : 19.76 kA\nIk2 Min au tableau : 15.18 kA\n"
                               "Ik1 Min au tableau : 15.26 kA";

struct TEnd {
    TRecSource rec{};
    QString figures;
};

struct SupplySettingsOrder : SampleSizing {
    // The sample opened afresh, its normal supply's dialog walked through
    // `steps` and accepted.
    TEnd Walk(const std::vector<TStep>& steps)
    {
        Open("Exemple");
        // The boxes (no RA given, the calculation offered at OK) answer OK.
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        TSource* source = doc->Source(true);
        EXPECT_NE(source, nullptr);
        TEnd end;
        if (!source)
            return end;
        ExecGenForm = [&](TGenForm& form) {
            for (const TStep& step : steps) {
                if (step.kind == TStep::Schema)
                    form.Model().SetSchema(step.value);
                else if (step.kind == TStep::Contenu)
                    form.Model().SetContenu(step.value);
                else
                    form.BtnCalculClick();
            }
            end.figures = form.Model().Resultats().join(QLatin1Char('\n'));
            return true;
        };
        source->Show(false);
        ExecGenForm = nullptr;
        end.rec = source->FData;
        return end;
    }
};

TEST_F(SupplySettingsOrder, TheSupplyEndsAsTheDirectPathLeavesIt)
{
    const struct {
        const char* what;
        std::vector<TStep> direct, walked;
        const char* ik1 = nullptr; // the phase-neutral currents the figures read
    } cases[] = {
        {"TN -> TT, calculated, -> 3P+N", {SLT(kTT), Cond(k3PN), Calc}, {SLT(kTT), Calc, Cond(k3PN), Calc}, kTTIk1},
        {"TN -> 3P -> TT -> 3P+N, each calculated",
         {SLT(kTT), Cond(k3PN), Calc},
         {Cond(k3P), Calc, SLT(kTT), Calc, Cond(k3PN), Calc},
         kTTIk1},
        {"TN -> TT -> 3P+N, none calculated between", {SLT(kTT), Cond(k3PN), Calc}, {SLT(kTT), Cond(k3PN), Calc}},
        {"TN -> 3P, calculated, -> 3P+N+PE",
         {Cond(k3P), Cond(k3PNPE), Calc},
         {Cond(k3P), Calc, Cond(k3PNPE), Calc}},
        {"TN -> IT, calculated, and back",
         {SLT(kIT), SLT(kTN), Cond(k3PNPE), Calc},
         {SLT(kIT), Calc, SLT(kTN), Cond(k3PNPE), Calc}},
        {"TN -> TT, calculated, and back",
         {SLT(kTT), SLT(kTN), Cond(k3PNPE), Calc},
         {SLT(kTT), Calc, SLT(kTN), Cond(k3PNPE), Calc}},
        {"IT, calculated, -> IT with neutral 3P+N",
         {SLT(kIT), SLT(kITN), Cond(k3PN), Calc},
         {SLT(kIT), Calc, SLT(kITN), Cond(k3PN), Calc}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TEnd direct = Walk(c.direct);
        const TEnd walked = Walk(c.walked);
        EXPECT_FALSE(direct.rec.ARecalculer) << "the direct path calculates";
        EXPECT_FALSE(walked.rec.ARecalculer) << "so does the walk";
        EXPECT_EQ(walked.figures.toStdString(), direct.figures.toStdString());
        EXPECT_EQ(std::memcmp(&walked.rec, &direct.rec, sizeof walked.rec), 0) << "the same record";
        if (c.ik1) {
            EXPECT_TRUE(walked.figures.contains(QLatin1String(c.ik1))) << walked.figures.toStdString();
        }
    }
}

} // namespace
} // namespace fer::test

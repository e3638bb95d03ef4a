// "Calculer" in the supply dialog on a supply its calculation cannot finish:
// the dialog says the supply was not calculated, and why, whether the
// calculation's own warnings showed or only went to a log.
#include "sources/tests/source_calc_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QListWidget>
#include <gtest/gtest.h>
#include <functional>

namespace fer::calctest {
namespace {

class SourceCalcFailure : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsFrom(shown, answer);
        window->FSecours->FData.Repere.setText("SECOURS");
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    QStringList shown;
    int answer = mrOk;
};

constexpr const char* kNonCalculee = "La source SOURCE n'a pas pu être calculée.";

TEST_F(SourceCalcFailure, AFailingCalculationSaysWhy)
{
    struct Case {
        const char* what;
        std::function<void(TRecSource&)> change;
        const char* raison; // nullptr: the supply is calculated
    } cases[] = {
        {"the worked transformer", [](TRecSource&) {}, nullptr},
        // An error the link's sizing reports against the supply.
        {"2 x 1.5 mm² forced for 909 A",
         [](TRecSource& r) {
             r.SPHG = r.SNEG = r.STG = 1.5f;
             r.SPhNorme.setText("1.5 mm²");
             r.SNeNorme.setText("1.5 mm²");
             r.SPeNorme.setText("1.5 mm²");
         },
         "La section forcée est trop faible (C49)"},
        {"a cable family the catalogue lacks", [](TRecSource& r) { r.TypKanTr.setText("NOPE"); },
         "la famille de câble \"NOPE\" n'existe pas dans le catalogue des câbles"},
        // Data errors whose warnings are not errors: their codes tell.
        {"no Ukr", [](TRecSource& r) { r.UccOuXd = 0; }, "Les caractéristiques Transfo sont à définir (G20)"},
        {"an upstream board without its currents",
         [](TRecSource& r) {
             r.NatSource = 3;
             r.ICCMaxG = r.ICCMaxMonoG = r.INTransfo = 0;
         },
         "Un ou des Ik sont à 0."},
    };
    for (const bool journal : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (journal ? ", warnings to the log only" : ""));
            // The warnings of the calculation show no box when they only go to a log.
            window->FIgnorerAlerte = journal;
            src().FData = Transformer630();
            src().FData.CaractSource = 2;
            c.change(src().FData);
            src().PrepareStandAloneCalcul();
            TGenForm form(src());
            form.FirstInit();
            shown.clear();
            form.BtnCalculClick();
            const bool calculee = !form.Model().Record().ARecalculer;
            EXPECT_EQ(calculee, c.raison == nullptr);
            const QString lignes = [&] {
                QStringList l;
                for (int i = 0; i < form.ResultatsListe()->count(); ++i)
                    l << form.ResultatsListe()->item(i)->text();
                return l.join(u'\n');
            }();
            EXPECT_EQ(lignes.contains(QStringLiteral("Source à calculer")), !calculee) << qPrintable(lignes);
            QStringList dits;
            for (const QString& s : shown)
                if (s.contains(QString::fromUtf8(kNonCalculee)))
                    dits << s;
            if (!c.raison) {
                EXPECT_TRUE(dits.isEmpty()) << qPrintable(dits.join('\n'));
                continue;
            }
            // One box says it, last, with the reason.
            ASSERT_EQ(dits.size(), 1) << qPrintable(shown.join('\n'));
            EXPECT_EQ(shown.back(), dits.front());
            EXPECT_TRUE(dits.front().contains(QString::fromUtf8(c.raison))) << qPrintable(dits.front());
            EXPECT_EQ(form.Model().EchecCalcul().contains(QString::fromUtf8(c.raison)), true);
            if (journal) {
                EXPECT_EQ(shown.size(), 1) << "only the dialog's box shows: " << qPrintable(shown.join('\n'));
            }
        }
    }
    window->FIgnorerAlerte = false;
}

} // namespace
} // namespace fer::calctest

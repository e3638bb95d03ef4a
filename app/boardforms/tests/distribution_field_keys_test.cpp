// Keys typed in the number and text rows of the LV/LV transformer form.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/transformer_form.h"
#include "document/posted_actions.h"
#include "document/record_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"

namespace fer::circuittest {
namespace {

// Sets up a project in which board TGBT feeds transformer TR1 through circuit T1. The two records
// stay in members because the tests hand them to the form's FirstInit directly instead of opening
// it through the document.
class DistributionFieldKeys : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        tr = Board("TR1", "T1");
        tr.DebR.tRec = kRecTransfo;
        tr.BilanData.PTrBT = 100;
        tr.TabData.UsTab = 400;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        Add(tr);
        feeder = Feeder("T1", "TGBT", "TR1", 9);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(feeder);
    }
    void TearDown() override
    {
        // Done while window can still be dereferenced, hence ahead of the base class's teardown.
        FreePostEditAction(*window);
        CircuitFixture::TearDown();
    }
    // Looks a row up by its object name, not by its bound field. The result is null when no row
    // has that name, and also when the row found is not a single-editor row, since the cast is
    // dynamic.
    static platform::TcxDBEditorRow* Named(TTrForm& form, const char* name)
    {
        for (platform::TcxCustomRow* r : form.InspTransfo->AllRows())
            if (r->objectName() == QLatin1String(name))
                return dynamic_cast<platform::TcxDBEditorRow*>(r);
        return nullptr;
    }
    TRecTab tr{};
    TRecCir feeder{};
};

TEST_F(DistributionFieldKeys, AKeyTypedMarksTheFormAndADecimalKeyIsTheLocalesSeparatorOnceOnly)
{
    // The lambda copies the current settings and changes the decimal separator alone. The scope
    // object is declared first, so the form is built and the keys are typed under the comma.
    const platform::FormatSettingsScope comma{[] {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char(',');
        return fs;
    }()};
    TTrForm form(*window);
    form.FirstInit(tr, TRecASI{}, &feeder, false, true);
    form.show();
    platform::TcxDBEditorRow* power = Named(form, "dxPTrBT");
    ASSERT_NE(power, nullptr);
    struct Case {
        const char* text;
        char typed;
        QChar kept;
    };
    // A point typed in 100 comes back as the locale's comma. A second separator in 100,5 comes
    // back as the null character, which drops the key, and a digit passes unchanged.
    const Case cases[] = {{"100", '.', QLatin1Char(',')}, {"100,5", ',', QChar(0)}, {"100", '5', QLatin1Char('5')}};
    for (const Case& c : cases) {
        form.InspTransfo->SetFocusedRow(power);
        form.InspTransfo->ShowEdit();
        platform::TcxInplaceEditor* editor = form.InspTransfo->InplaceEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetValue(QString::fromLatin1(c.text));
        QChar key = QLatin1Char(c.typed);
        // The handler takes the key by reference, so what it leaves in key is its answer.
        power->Properties().EditProperties().OnKeyPress(power, key);
        EXPECT_EQ(key, c.kept) << c.text << " " << c.typed;
        form.InspTransfo->HideEdit();
    }
    EXPECT_TRUE(form.Modified());
    EXPECT_EQ(form.FDataTr.HorsData.ErroneTab, 2) << "the power is a value the calculation uses";
}

TEST_F(DistributionFieldKeys, TheDesignationTypedMarksTheFormWithoutRecalculationAndAViewTakesNoKey)
{
    // The last argument of FirstInit decides between an editable form and a view. In the view the
    // key comes back null and the form stays unmodified; in both, ErroneTab stays 0, unlike after
    // the power row's keys.
    for (const bool editsIt : {true, false}) {
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &feeder, false, editsIt);
        platform::TcxDBEditorRow* designation = Named(form, "dxDesiTab");
        ASSERT_NE(designation, nullptr);
        QChar key = QLatin1Char('A');
        designation->Properties().EditProperties().OnKeyPress(designation, key);
        EXPECT_EQ(key.isNull(), !editsIt);
        EXPECT_EQ(form.Modified(), editsIt);
        EXPECT_EQ(form.FDataTr.HorsData.ErroneTab, 0);
    }
}

} // namespace
} // namespace fer::circuittest

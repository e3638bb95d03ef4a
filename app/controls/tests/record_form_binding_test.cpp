// A circuit record edited through bound editors as a form does it: the record into the
// row, the editors' values into the fields, the row back into the record.
#include "controls/numeric_input.h"
#include "controls/record_dataset_definitions.h"
#include "controls/value_lists.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>
#include <memory>

namespace fer {
namespace {

using namespace platform;

TEST(RecordFormBindingTest, EditorsWriteTheRecordBack)
{
    test_support::app();
    ScopedDialogAnswers answers;
    std::unique_ptr<TJvKprFerDataset> cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    ASSERT_TRUE(cirs);
    cirs->Open();
    auto cir = std::make_unique<TRecCir>();
    cir->DataForc.ProtCalibre = 16;
    cir->CtrlX1.ProtNeutre = 3;
    ASSERT_TRUE(SetCirRec(*cirs, -1, *cir));

    TDataSource src(cirs.get());
    QWidget form;
    auto* calibre = new TcxDBSpinEdit(&form);
    calibre->DataBinding().SetDataSource(&src);
    calibre->DataBinding().SetDataField(QStringLiteral("ProtCalibre"));
    calibre->Properties().OnValidate = ValidateNumericInput;
    calibre->Properties().OnKeyPress = DecimalKeyPress;
    auto* grid = new TcxDBVerticalGrid(&form);
    grid->DataController().SetDataSource(&src);
    auto& poles = grid->AddEditorRow(QStringLiteral("ProtNeutre"), QStringLiteral("Pôles"), TcxEditKind::ImageCombo);
    InitFormDBEditors(&form);
    // The edit text carries the unit of the display format; the validation drops it.
    EXPECT_EQ(calibre->Text(), QStringLiteral("16 A"));
    EXPECT_EQ(poles.Properties().Value().toInt(), 3);

    calibre->SetEditValue(QStringLiteral("25 A"));
    ASSERT_TRUE(calibre->ValidateEdit());
    cirs->Post();
    auto back = std::make_unique<TRecCir>();
    ASSERT_TRUE(GetCirRec(*cirs, -1, *back));
    EXPECT_DOUBLE_EQ(back->DataForc.ProtCalibre, 25);
    EXPECT_EQ(back->CtrlX1.ProtNeutre, 3);
}

} // namespace
} // namespace fer

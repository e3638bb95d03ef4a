// A device's auxiliaries on the board diagram of the sample: without the
// outside catalogue tool's configurators their codes are written as their
// translated text, laid out as the program's setting says; the contact
// controller is asked for a drawing only with the configurators.
#include "boarddiagram/board_model.h"
#include "boarddiagram/board_texts.h"
#include "boarddiagram/contact_drawings.h"
#include "catalogues/field_numbers.h"
#include "controls/record_dataset.h"
#include "records/rec_cir.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "platform/dataset/field.h"
#include "services/aux_controller.h"
#include "services/main_window_services.h"
#include "services/tests/aux_labels.h"
#include "symbols/base_dao.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// The program's settings the resolver reads.
struct Services : TMainWindowServices {
    // Changed by the tests while the object is installed; the next text resolved sees the new
    // value.
    bool configurators = false;
    uint8_t mode = 0;
    bool ConfigurateursDisponibles() const override { return configurators; }
    uint8_t UnifTabDisplayAux() const override { return mode; }
};

// Puts its own services and translator in place of the program's global ones, then prepares C1
// with auxiliaries so that Resolve can be called on its column.
struct BoardAuxiliaryTexts : test::SampleProjectTest {
    void SetUp() override
    {
        test::SampleProjectTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this test
        // the lines below would go on with a document that may not be there.
        if (HasFatalFailure())
            return;
        // Kept so that TearDown can put back whatever services were installed before.
        previous = MainWindowServices();
        SetMainWindowServices(&services);
        SetControleurAuxiliaires(&translator);
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        // C1's breaker: a motor control and two undervoltage coils.
        TRecCir c1{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C1"), c1));
        // Each entry ends with a semicolon, and a number before the code is a quantity: "2 201;"
        // comes out below as "2 Bobine à manque", while "300;" has no count.
        c1.DataAuxiliaire.AuxiliaireProtRequis.setText(QStringLiteral("300;2 201;"));
        // The record is written before the diagram is built and its columns loaded, so that they
        // are read with these auxiliaries.
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C1"), c1, nullptr));
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        // LoadCir counts columns from 1, whereas the At(1) below counts from 0 and is the second
        // column, after the incoming one.
        for (int c = 1; c <= model->SymbScr.Count(); ++c)
            model->LoadCir(c);
        ASSERT_EQ(model->SymbScr.At(1).Name, "C1");
        // An index from 0, the same as in At(1): C1's column.
        column = 1;
        // Searches the field numbers for the one that designates AuxiliaireProtRequis and builds
        // the text code from it, so the test does not depend on how the fields are numbered. The
        // loop ends as soon as code is filled.
        for (int n = 1; n < 2000 && code.isEmpty(); ++n)
            if (platform::TField* f = ChpNumToField(n, *model->FerDSCirs))
                if (f->FieldName == QLatin1String("AuxiliaireProtRequis"))
                    code = QStringLiteral("@CI %1").arg(n);
        ASSERT_FALSE(code.isEmpty());
    }
    void TearDown() override
    {
        // The translator and the services are members of this fixture; the global pointers to them
        // must be withdrawn before it is destroyed.
        SetControleurAuxiliaires(nullptr);
        SetMainWindowServices(previous);
        test::SampleProjectTest::TearDown();
    }
    // The stored text is passed by reference because resolving may append a drawing directive to
    // it; handled comes back true when a drawing replaces the text.
    QString Resolve(QString& stored, bool& handled) { return ImageGetText(*model, stored, column, handled); }

    Services services;
    TMainWindowServices* previous = nullptr;
    // The first callback supplies the labels, whatever argument it is given, and the second the
    // language code, so the expected texts are the French ones.
    TControleurAuxiliaires translator{[](const QString&) { return fer::testing::FrenchAuxiliaryLabels(); },
                                      [] { return QStringLiteral("FRA"); }};
    std::unique_ptr<TBoardDiagram> model;
    int column = 0;
    QString code;
};

TEST_F(BoardAuxiliaryTexts, TheCodesAreWrittenTranslatedAsTheSettingLaysThemOut)
{
    const QString motor = QStringLiteral("Commande électrique (motorisée)");
    const QString coils = QStringLiteral("2 Bobine à manque");
    struct Case {
        uint8_t mode;
        QString text;
        bool directive; // the drawing directive of a text of several lines
    };
    // Mode 0 puts each auxiliary on its own line, mode 1 joins them with a no-break space, mode 2
    // with an ordinary space. Mode 2 still gets the directive, though its text holds no line
    // break.
    const Case cases[] = {{0, motor + QStringLiteral("\r\n") + coils, true},
                          {1, motor + QChar(0x00A0) + coils, false},
                          {2, motor + u' ' + coils, true}};
    for (const Case& c : cases) {
        services.mode = c.mode;
        // Started afresh for each mode, otherwise a directive appended in one pass would still be
        // there in the next.
        QString stored = code;
        // Starts as true so that the check below proves that the call cleared it.
        bool handled = true;
        EXPECT_EQ(Resolve(stored, handled), c.text) << int(c.mode);
        EXPECT_FALSE(handled) << int(c.mode);
        EXPECT_EQ(stored.endsWith(QStringLiteral("|18000 20000")), c.directive) << int(c.mode);
    }
    EXPECT_FALSE(model->FIsImageContactToDraw);
}

TEST_F(BoardAuxiliaryTexts, OnlyTheConfiguratorsAskTheContactControllerForADrawing)
{
    // The drawing option is on from the start, which shows that it does not bring a drawing by
    // itself: the first call still gives text.
    doc->FOptGen.OptGrids.DrawContacts = TDrawContacts::tdc_Left;
    QString stored = code;
    bool handled = false;
    EXPECT_FALSE(Resolve(stored, handled).isEmpty()) << "no configurators: the text";
    EXPECT_FALSE(model->FIsImageContactToDraw);
    services.configurators = true;
    // The controller is a single shared instance; an empty handler swallows its messages here and
    // is removed at the end so that it does not outlast the test.
    TControleur_Contacts::Instance().OnMessage = [](const QString&) {};
    stored = code;
    EXPECT_TRUE(Resolve(stored, handled).isEmpty());
    EXPECT_TRUE(handled) << "the drawing stands for the text";
    EXPECT_TRUE(model->FIsImageContactToDraw);
    // The controller receives the stored codes as they are, not their translation.
    EXPECT_EQ(TControleur_Contacts::Instance().FR11, "300;2 201;");
    EXPECT_TRUE(TControleur_Contacts::Instance().FLeftToRight);
    // The outside tool's contact drawings are not here: nothing to draw.
    EXPECT_TRUE(model->FImageContacteurs.empty());
    TControleur_Contacts::Instance().OnMessage = nullptr;
}

} // namespace

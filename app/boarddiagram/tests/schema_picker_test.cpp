// The standard-diagram picker: the files of the folder of the kind chosen,
// the chosen file only after a choice, the thumbnails' size kept.
#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/format_images_dialog.h"
#include "boarddiagram/schema_picker_dialog.h"
#include "platform/testing/test_application.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Runs the picker on a temporary folder holding two metafiles, a CAD drawing and a photo, and
// checks which files it lists and when it hands one back. The scope makes the fixture's services
// current before a picker is built, and the picker reads and changes the diagram format through
// them. The format dialog is replaced by a callback, so no window waits for a user.
struct SchemaPicker : ::testing::Test {
    QTemporaryDir dir;
    TMainWindowServices services;
    std::unique_ptr<TMainWindowServicesScope> scope;
    void SetUp() override
    {
        platform::test_support::app();
        ASSERT_TRUE(dir.isValid());
        // The files stay empty: only their extensions matter for the listing.
        for (const char* name : {"Prise.emf", "Départ.wmf", "Moteur.dxf", "Photo.png"}) {
            QFile f(dir.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        services.SetDiagramFormat(QString::fromLatin1(kMetafileDiagramFormat));
        scope = std::make_unique<TMainWindowServicesScope>(&services);
    }
    static QStringList Shown(const TSchemaFrom& picker)
    {
        QStringList names;
        for (int i = 0; i < picker.Thumbview1->count(); ++i)
            names << QFileInfo(picker.Thumbview1->FileAt(i)).fileName();
        return names;
    }
};

TEST_F(SchemaPicker, TheFormatChosenChangesTheMainWindowsSettingAndShowsOnlyFilesOfThatKind)
{
    TSchemaFrom picker;
    picker.SetDirectory(dir.path());
    // The order differs from that of creation, since Départ.wmf was made second, so the list is
    // expected sorted by name. The drawing and the photo are left out.
    EXPECT_EQ(Shown(picker), QStringList({"Départ.wmf", "Prise.emf"}));
    // Cancelled: nothing changes.
    picker.RunFormatDialog = [](TFormatImagesFrm&) { return false; };
    picker.JvFormatImageClick();
    EXPECT_EQ(services.DiagramFormat(), QString::fromLatin1(kMetafileDiagramFormat));
    // CAD drawings: the folder scanned again for them.
    bool metafilesChecked = false;
    // The present choice is read before the other button is checked, because checking it would
    // clear the first one.
    picker.RunFormatDialog = [&](TFormatImagesFrm& d) {
        metafilesChecked = d.RDWindowsMetafiles->isChecked();
        d.RDAcadFiles->setChecked(true);
        return true;
    };
    picker.JvFormatImageClick();
    EXPECT_TRUE(metafilesChecked) << "the dialog opens on the present format";
    EXPECT_EQ(services.DiagramFormat(), QString::fromLatin1(kCadDiagramFormat));
    EXPECT_EQ(Shown(picker), QStringList({"Moteur.dxf"}));
}

TEST_F(SchemaPicker, OnlyAChosenThumbnailClosesWithAFile)
{
    TSchemaFrom picker;
    picker.SetDirectory(dir.path());
    ASSERT_EQ(picker.Thumbview1->count(), 2);
    // OK without a thumbnail: no file.
    picker.Choose();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    // Closed with one selected but not chosen: no file either.
    picker.Thumbview1->setCurrentRow(1);
    // A current row alone is not a choice: with this flag down, even done(Accepted) must end as
    // Rejected.
    picker.FSelected = false;
    picker.done(QDialog::Accepted);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    // Row 1 is still current, so Choose now accepts it; in the sorted list of two that is
    // Prise.emf.
    picker.Choose();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.SelectedFile(), QDir(dir.path()).filePath(QStringLiteral("Prise.emf")));
}

TEST_F(SchemaPicker, TheThumbnailSizeIsKeptForTheNextOpening)
{
    {
        TSchemaFrom picker;
        EXPECT_EQ(picker.JvxSlider->minimum(), 50);
        EXPECT_EQ(picker.JvxSlider->maximum(), 300);
        picker.JvxSlider->setValue(120);
        EXPECT_EQ(picker.Thumbview1->ThumbSize(), 120);
        // The dialog is closed as cancelled, yet the size must still be kept.
        picker.done(QDialog::Rejected);
    }
    TSchemaFrom again;
    EXPECT_EQ(again.JvxSlider->value(), 120);
    EXPECT_EQ(again.Thumbview1->ThumbSize(), 120);
    // The kept size outlives the picker, so it is set to the slider's minimum rather than leaving
    // 120 for later tests.
    again.JvxSlider->setValue(50);
    again.done(QDialog::Rejected);
}

} // namespace

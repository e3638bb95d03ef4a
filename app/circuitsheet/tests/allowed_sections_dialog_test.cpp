// The allowed sections of a cable family: listed from the cable base, ticked
// as it says, written back only where the mark changed.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/allowed_sections_dialog.h"
#include "platform/testing/test_application.h"
#include "records/cable_db.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Works on copies of the cable files in a temporary folder, so marks written by one test reach
// neither the staged files nor the next test. TearDown closes the databases before the folder
// member is destroyed.
struct AllowedSections : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        platform::test_support::app();
        const QString staged = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
        // A failed copy is fatal here, and the test body is then skipped instead of running on an
        // incomplete catalogue.
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            ASSERT_TRUE(QFile::copy(QDir(staged).filePath(QLatin1String(f)), dir.filePath(QLatin1String(f))));
        SetCatalogueDatabasesFolder(dir.path());
        SetProgramOptDefValues(TOptDefValues{});
        SetCodeFabricantCableDefaut(QStringLiteral("DIZI"));
    }
    void TearDown() override { CloseCatalogueDatabases(); }
    void Fill(TChoixSectionsFrm& form, bool locked)
    {
        // The family, conductors and core are set before FormShow, which lists the sections from
        // them. Calling this again on the same form reloads it for a second round.
        form.ACabContenu = TContenu::tc3PNT;
        form.aFamille = QStringLiteral("XLPE-1KV (90°C)");
        form.AAmeCable = 1;
        form.Verrouille = locked;
        form.FormShow();
    }
};

TEST_F(AllowedSections, TheFamilysSectionsAreListedAndOnlyAChangedMarkIsWritten)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    TChoixSectionsFrm form(cables);
    Fill(form, false);
    QListWidget* list = form.JvxSectionsValides;
    ASSERT_EQ(list->count(), form.SectionsIDs().size());
    // The test reads and toggles rows 0 and 1, so a short list stops it here instead of leading to
    // an index out of range.
    ASSERT_GT(list->count(), 2);
    // Row i of the list and entry i of SectionsIDs describe the same section; the ids are what
    // lead back to the cable base.
    const int id0 = form.SectionsIDs()[0].toInt(), id1 = form.SectionsIDs()[1].toInt();
    // Copies taken before the edits serve as the reference for the checks after OK and Cancel.
    const TCableDB before0 = cables.GetData(id0), before1 = cables.GetData(id1);
    EXPECT_EQ(list->item(0)->text(), before0.SectionCommerciale.text());
    EXPECT_EQ(list->item(0)->checkState() == Qt::Checked, bool(before0.IsAutorise));
    EXPECT_TRUE(list->item(0)->flags() & Qt::ItemIsEnabled);

    // The first ticked and unticked again, the second toggled: only the second changes.
    auto toggle = [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    };
    // Two toggles bring row 0 back to its first mark, while row 1 ends up reversed; the form must
    // report a change because of row 1 alone.
    toggle(list->item(0));
    toggle(list->item(0));
    toggle(list->item(1));
    EXPECT_TRUE(form.isChanged);
    form.BtnOkClick();
    EXPECT_EQ(bool(cables.GetData(id0).IsAutorise), bool(before0.IsAutorise));
    EXPECT_EQ(bool(cables.GetData(id1).IsAutorise), !before1.IsAutorise);

    // Cancel writes nothing.
    Fill(form, false);
    toggle(form.JvxSectionsValides->item(1));
    form.reject();
    // The expected mark is still the one written by OK: the toggle made after the refill would
    // have brought back the first value, so a write on Cancel would show.
    EXPECT_EQ(bool(cables.GetData(id1).IsAutorise), !before1.IsAutorise);
}

TEST_F(AllowedSections, ALockedCircuitShowsItsSectionsDisabled)
{
    TFerCables cables(nullptr, QStringLiteral("DIZI"));
    cables.SetCabPol(MULTIPOL);
    TChoixSectionsFrm form(cables);
    Fill(form, true);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(form.JvxSectionsValides->count(), 0);
    for (int i = 0; i < form.JvxSectionsValides->count(); ++i)
        EXPECT_FALSE(form.JvxSectionsValides->item(i)->flags() & Qt::ItemIsEnabled) << i;
}

} // namespace

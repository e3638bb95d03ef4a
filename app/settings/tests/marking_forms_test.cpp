// The marking-method dialog's example pictures: read by name for the methods
// that have one, none for the others, and the dialog without its example
// panel when they cannot be read; the pictures the program database ships.
#include "settings/marking_forms.h"
#include "settings/prefs_form.h"

#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;

namespace {

// A small picture of `width` × `height` with a black diagonal.
QByteArray Drawing(int width, int height)
{
    platform::TMetafile page(width, height);
    {
        // The inner block destroys the canvas before the page is saved, so nothing is still
        // drawing on the page when its bytes are taken.
        platform::TMetafileCanvas mc(page, 96.0, 96.0);
        mc.painter().setPen(QPen(Qt::black, 1));
        mc.canvas().MoveTo(0, 0);
        mc.canvas().LineTo(width - 1, height - 1);
    }
    return page.SaveToEmf();
}

// Runs the dialog without a user. A test fills `sources.picture`, then calls RunFromPreferences,
// whose click on the form's button reaches the ExecPrefsDialog hook, and the hook hands the dialog
// to the test's `walk`. Checks on the dialog belong inside `walk`, while the form that opened it
// still exists.
class MarkingMethodDialog : public ::testing::Test {
protected:
    void SetUp() override { platform::test_support::app(); }
    // The hook is global and holds a reference to `walk`, which is gone once RunFromPreferences
    // returns; left set, it would be called by a later test with a dangling reference.
    void TearDown() override { ExecPrefsDialog = nullptr; }
    // The dialog run from the preferences, `walk` in place of the user.
    void RunFromPreferences(const std::function<void(QDialog&)>& walk)
    {
        TPrefsContext context;
        context.hasProject = true;
        TPreferencesGlobal rec;
        // The method in force decides which example the dialog asks for on opening, here "Rang
        // circuit".
        rec.PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage = TMethodeNommage::mnRangCir;
        // The form receives `sources` here, so a test must set its picture reader before calling
        // RunFromPreferences.
        TPrefsForm form(context, rec, TPrefsMainValues(), sources);
        form.FirstInit(kPrefsPagePrefixes);
        form.EditModel().MarkInitialized();
        ExecPrefsDialog = [&](QDialog& d) {
            walk(d);
            return false;
        };
        auto* button = form.findChild<QPushButton*>(QStringLiteral("Button1"));
        // A failure here leaves only this helper and the test goes on, so a test that must know
        // its walk took place keeps a flag of its own.
        ASSERT_NE(button, nullptr);
        button->click();
    }
    TPrefsSources sources;
    // Names requested from the picture reader, in order; the tests' lambdas fill it.
    QStringList asked;
};

TEST_F(MarkingMethodDialog, EachMethodShowsItsExampleAtItsSizeAndMethodsFiveAndSixShowNone)
{
    sources.picture = [this](const QString& name) -> std::optional<QByteArray> {
        asked << name;
        // The width encodes the request number: 210 for the first, 220 for the second. The width
        // on screen therefore proves that the latest picture is shown and not an earlier one.
        return Drawing(200 + 10 * int(asked.size()), 120);
    };
    bool walked = false;
    RunFromPreferences([&](QDialog& d) {
        walked = true;
        auto* picture = d.findChild<QLabel*>(QStringLiteral("ExamplePicture"));
        ASSERT_NE(picture, nullptr);
        // Opened on the method in force.
        ASSERT_EQ(asked, QStringList{"Rang circuit"});
        EXPECT_EQ(picture->pixmap().size(), QSize(210, 120));
        EXPECT_EQ(picture->size(), QSize(210, 120));
        struct Case {
            int method;
            const char* name; // none: no example
        };
        // Methods 5 and 6 sit between methods with a picture, so the example must both disappear
        // and come back. Method 0 comes last although it was shown on opening: it is asked for
        // again, as the seventh... request counted from the opening one being the sixth after it.
        for (const Case& c : {Case{1, "Rang protection"}, Case{2, "Hierarchique"}, Case{5, nullptr},
                              Case{3, "Hierarchique1"}, Case{6, nullptr}, Case{4, "Rang appareil"},
                              Case{0, "Rang circuit"}}) {
            SCOPED_TRACE(c.method);
            const qsizetype before = asked.size();
            d.findChild<QAbstractButton*>(QStringLiteral("DBMethodeMommage%1").arg(c.method))->click();
            if (c.name) {
                ASSERT_EQ(asked.size(), before + 1);
                EXPECT_EQ(asked.last(), QString::fromLatin1(c.name));
                EXPECT_EQ(picture->pixmap().width(), 200 + 10 * int(asked.size()));
            } else {
                // No request at all is made for a method without an example, and the previous
                // picture is cleared.
                EXPECT_EQ(asked.size(), before);
                EXPECT_TRUE(picture->pixmap().isNull());
            }
        }
        auto* frm = dynamic_cast<TMethodeReperageFrm*>(&d);
        ASSERT_NE(frm, nullptr);
        EXPECT_FALSE(frm->ImagesAbsentes());
        // isHidden reports an explicit hide, so it is meaningful even though the walk never shows
        // the dialog; isVisible would be false in either case.
        EXPECT_FALSE(d.findChild<QScrollArea*>()->isHidden());
    });
    // Without this flag, a dialog that never opened would pass, its checks never having run.
    EXPECT_TRUE(walked);
}

TEST_F(MarkingMethodDialog, UnreadablePicturesLeaveTheDialogUsableWithoutItsExample)
{
    // Four ways to have no picture: the reader returns nothing, it throws, it returns bytes that
    // are no metafile, or there is no reader. The dialog must end up the same in each.
    enum class Failure { NotInTable, Throws, NotAPicture, NoTable };
    for (Failure f : {Failure::NotInTable, Failure::Throws, Failure::NotAPicture, Failure::NoTable}) {
        SCOPED_TRACE(int(f));
        asked.clear();
        // Clears the reader of the previous turn; for NoTable it stays null.
        sources.picture = nullptr;
        if (f != Failure::NoTable)
            sources.picture = [this, f](const QString& name) -> std::optional<QByteArray> {
                asked << name;
                if (f == Failure::Throws)
                    throw std::runtime_error("no picture table");
                if (f == Failure::NotAPicture)
                    return QByteArray("not a metafile");
                return std::nullopt;
            };
        RunFromPreferences([&](QDialog& d) {
            auto* frm = dynamic_cast<TMethodeReperageFrm*>(&d);
            ASSERT_NE(frm, nullptr);
            EXPECT_TRUE(frm->ImagesAbsentes());
            EXPECT_TRUE(d.findChild<QScrollArea*>()->isHidden());
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed-size dialog";
            // Known to be missing: no other picture is read, the choice still works.
            const qsizetype before = asked.size();
            QAbstractButton* radio = d.findChild<QAbstractButton*>(QStringLiteral("DBMethodeMommage2"));
            radio->click();
            EXPECT_TRUE(radio->isChecked());
            // With NoTable nothing is ever recorded, so this comparison tells something for the
            // other three failures only.
            EXPECT_EQ(asked.size(), before);
        });
    }
}

// The example pictures the program database ships: one readable picture a
// method that has one, each with the marks its method gives the board shown.
TEST(ShippedMarkingPictures, TheProgramDatabaseHoldsAReadableExampleForEachMethod)
{
    platform::test_support::app();
    // The path is joined at compile time from the stage directory, so the test needs the program's
    // data staged there first.
    const QString file = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt");
    struct Case {
        TMethodeNommage method;
        QStringList marks;
    };
    using M = TMethodeNommage;
    const QList<Case> cases = {
        {M::mnRangCir, {"Q1", "FU3", "KM3", "F3", "Q4", "Q7"}},
        {M::mnRangProt, {"Q1", "FU2", "KM2", "F2", "Q3", "Q6"}},
        {M::mnHierarchie, {"Q3", "Q3.1", "Q3.2", "Q3.2.1"}},
        {M::mnHierarchie1, {"Q3", "Q3.1", "Q4", "Q4.1"}},
        {M::mnUniqueNum, {"Q1", "FU1", "KM1", "F1", "Q2", "Q5"}},
    };
    {
        // A named connection leaves the default one alone. The block around it matters: the handle
        // and its queries must be destroyed before removeDatabase, which Qt otherwise reports as a
        // connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped_pictures"));
        db.setDatabaseName(file);
        // Must be set before open. Read-only also makes a missing file fail to open, where SQLite
        // would otherwise create an empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open()) << file.toStdString();
        for (const Case& c : cases) {
            const QString name = MarkingMethodPicture(c.method);
            SCOPED_TRACE(name.toStdString());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT IMG FROM Metafiles_TABLE WHERE ImageName = ?"));
            q.addBindValue(name);
            ASSERT_TRUE(q.exec());
            ASSERT_TRUE(q.next());
            const QByteArray bytes = q.value(0).toByteArray();
            // The same bytes are checked twice: as the pixmap the dialog would show, then as a
            // metafile whose texts can be listed.
            const QPixmap picture = MetafilePicture(bytes);
            ASSERT_FALSE(picture.isNull());
            EXPECT_GE(picture.width(), 300);
            platform::TMetafile mf;
            ASSERT_TRUE(mf.LoadFromBytes(bytes));
            const QStringList texts = mf.Texts();
            // The list is searched for whole strings, so "Q3.1" in the drawing does not satisfy a
            // search for "Q3".
            for (const QString& mark : c.marks)
                EXPECT_TRUE(texts.contains(mark)) << mark.toStdString();
            for (const char* circuit : {"C1", "C7"})
                EXPECT_TRUE(texts.contains(QLatin1String(circuit))) << circuit;
        }
        // An empty name is how a method says it has no example.
        for (M none : {M::mnNumCir, M::mnHierarchie2})
            EXPECT_TRUE(MarkingMethodPicture(none).isEmpty());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shipped_pictures"));
}

} // namespace

// The preview of a document's outside file: a text at a quarter of its size,
// a PDF file's first page, a picture fitted into the box; a file that cannot
// be read says so, and one the user chose is taken off the edit.
#include "program_database_fixture.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "print/documents/compose_file_form.h"
#include "print/documents/file_preview.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The file is complete on disk when this returns, because the QFile closes in its destructor. A
// failed ASSERT_TRUE leaves this helper alone, not the test that called it, which then goes on
// without the file.
void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FilePreview, EachKindOfFileIsShownOrRefusedWithItsReason)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    write(path("notes.txt"), "Consignes du chantier");
    write(path("notes.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Consignes\\par}");
    write(path("faux.pdf"), "not a pdf");
    write(path("plan.dwg"), "AC1015");
    {
        // The inner scope finishes the PDF before it is read back: the painter, declared last, is
        // destroyed first, then the writer completes and closes the file.
        QPdfWriter pdf(path("plan.pdf"));
        QPainter painter(&pdf);
        painter.drawText(200, 200, QStringLiteral("Plan"));
    }
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("logo.png")));
    const QSize box(200, 200);
    // `text` is handed to RenderFilePreview as its second argument, and `shown` says whether an
    // image must come back. absent.png gives neither an image nor a reason, whereas plan.dwg, with
    // the same flag, gives a reason that starts with the file's name.
    const struct {
        const char* file;
        bool text;
        bool shown;
        const char* error; // the start of the reason, none when shown
    } cases[] = {{"notes.txt", true, true, ""},           {"notes.rtf", true, true, ""},
                 {"plan.pdf", true, true, ""},            {"faux.pdf", true, false, "Fichier non reconnu"},
                 {"plan.dwg", false, false, "plan.dwg : image non valide"},
                 {"logo.png", false, true, ""},            {"absent.png", false, false, ""}};
    for (const auto& c : cases) {
        QString error;
        const QImage image = RenderFilePreview(path(c.file), c.text, box, &error);
        EXPECT_EQ(!image.isNull(), c.shown) << c.file;
        // An empty expected text is a check too: the reason must then have stayed empty.
        if (*c.error)
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << c.file << ": " << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << c.file << ": " << error.toStdString();
    }
    // A text at a quarter of an A4 page; a picture fitted, its proportions kept.
    EXPECT_EQ(RenderFilePreview(path("notes.txt"), true, box).size(), QSize(198, 280));
    // The width binds: 400 × 100 into 200 × 200 is scaled by one half, to 200 × 50.
    EXPECT_EQ(RenderFilePreview(path("logo.png"), false, box).size(), QSize(200, 50));
}

// Dialogs are answered by a handler that stores the text of each in `shown` and returns mrOk, so a
// test can count the messages and no click waits for a user.
struct PreviewForm : print_test::ProgramDatabaseTest {
    QStringList shown;
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.instruction + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    // The handler captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { platform::DialogTestHook::reset(); }
};

TEST_F(PreviewForm, AChosenFileIsPreviewedAndOneThatCannotBeReadIsTakenOff)
{
    db->execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                               "FolioName, Position, VerouOrvo) VALUES (63, 0, 10, '', 0, '', 63, 0)"));
    const QString good = dir.filePath(QStringLiteral("notice.txt")), bad = dir.filePath(QStringLiteral("faux.pdf"));
    write(good, "Notice");
    write(bad, "not a pdf");
    TFileDocumentComposition comp(*db, 63);
    ASSERT_TRUE(comp.Open());
    TF_ComposeFicExt form(comp);
    form.show();
    form.FixedName->setChecked(true);
    QString next = good;
    // The form asks this callback for a path; since it holds `next` by reference, changing the
    // variable is enough to choose another file at the next click.
    form.ChooseFile = [&next] { return next; };
    form.findChild<QPushButton*>(QStringLiteral("BtnChooseFile"))->click();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(form.Preview->pixmap().isNull());
    EXPECT_EQ(form.FileEdit->text(), good);
    next = bad;
    form.findChild<QPushButton*>(QStringLiteral("BtnChooseFile"))->click();
    // The good file raised no message, so one entry here belongs to the bad file; the assertion
    // also guards the index below.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Fichier non reconnu")));
    // The earlier good path does not come back: both the edit and the composition end up empty.
    EXPECT_TRUE(form.FileEdit->text().isEmpty());
    EXPECT_TRUE(comp.Fichier().isEmpty());
}

} // namespace

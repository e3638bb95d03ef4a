// Rules of the preferences dialog: the password check at OK, sizes between
// 96 dpi and the screen, the stamp rotation, the settings file a new
// configuration folder receives, and the logo files.
#include "platform/testing/test_application.h"
#include "settings/preferences_rules.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace fer;

namespace {

TEST(PreferencesPasswords, OnlyAnEditedPasswordIsConfirmed)
{
    struct Case {
        const char* what;
        TPasswordState state;
        std::optional<QString> typed; // none: the confirmation is cancelled
        bool closes;
        int asked;
        bool mismatch;
    };
    // The edited flags decide whether a question is asked, not the presence of a password: the
    // stored pair closes unasked. Where the write password alone is edited, the typed text is
    // compared with "neuf" and not with the stored "stocke". Edited flags with empty passwords
    // leave nothing to confirm.
    const Case cases[] = {
        {"both empty", {}, std::nullopt, true, 0, false},
        {"stored, unchanged", {"lecture", "ecriture", false, false}, std::nullopt, true, 0, false},
        {"edited, confirmed", {"neuf", "", true, false}, QString("neuf"), true, 1, false},
        {"edited, other case", {"neuf", "", true, false}, QString("NEUF"), false, 1, true},
        {"edited, cancelled", {"neuf", "", true, false}, std::nullopt, false, 1, false},
        {"write edited, read stored", {"stocke", "neuf", false, true}, QString("neuf"), true, 1, false},
        {"edited to empty", {"", "", true, true}, std::nullopt, true, 0, false},
    };
    for (const Case& c : cases) {
        // PasswordsLetClose can clear the state, so each case gives it a copy.
        TPasswordState state = c.state;
        int asked = 0;
        bool mismatch = false;
        // The first callback puts the question and returns false for a cancel; the second receives
        // the message to show. Both record what happened, because a cancel and a mismatch alike
        // keep the dialog open and differ by the message.
        const bool closes = PasswordsLetClose(
            state,
            [&](QString& typed) {
                ++asked;
                if (!c.typed)
                    return false;
                typed = *c.typed;
                return true;
            },
            [&](const QString& message) {
                mismatch = message == "Non concordance du mot de passe de confirmation.";
            });
        EXPECT_EQ(closes, c.closes) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(mismatch, c.mismatch) << c.what;
    }
    // After a cancel the password and its edited flag are both cleared, so the state no longer
    // calls for a confirmation.
    TPasswordState cancelled{"neuf", "", true, false};
    PasswordsLetClose(cancelled, [](QString&) { return false; }, {});
    EXPECT_TRUE(cancelled.readPW.isEmpty()) << "a cancelled confirmation clears the password";
    EXPECT_FALSE(cancelled.readEdited);
}

TEST(PreferencesDensity, SizesAndFontHeightsBetweenTheScreenAndTheRecord)
{
    struct Case {
        int stored, dpi, shown;
    };
    // The factor is dpi / 96: 200 at 144 dpi gives 300, and a negative font height keeps its sign,
    // -16 giving -24. At 120 dpi 9 gives 11.25, shown as 11, and 11 goes back as 8.8, stored as 9,
    // so the rounding does not drift in these cases.
    for (const Case& c : {Case{200, 144, 300}, Case{-16, 144, -24}, Case{100, 144, 150}, Case{100, 96, 100},
                          Case{9, 120, 11}}) {
        EXPECT_EQ(ScaleSizeToScreen(c.stored, c.dpi), c.shown) << c.stored << "@" << c.dpi;
        EXPECT_EQ(ScaleSizeTo96(c.shown, c.dpi), c.stored) << c.shown << "@" << c.dpi;
    }
    EXPECT_EQ(ScaleSizeToScreen(5, 144), 8);  // 7.5 to the even neighbour
    EXPECT_EQ(ScaleSizeToScreen(3, 144), 4);  // 4.5 likewise
    // A width out of range is replaced by 100 rather than cut to the limit; 16383 is still
    // accepted.
    EXPECT_EQ(StoredLabelWidth(20000), 100);
    EXPECT_EQ(StoredLabelWidth(16383), 16383);
}

TEST(StampRotation, BetweenTheTrackbarAndTheRecord)
{
    struct Case {
        int position, stored;
    };
    // A negative position is stored with its sign turned, -30 as 30; zero and above are stored as
    // 360 less the position, 30 as 330. The middle of the trackbar is therefore stored as 360, not
    // 0.
    for (const Case& c : {Case{-30, 30}, Case{30, 330}, Case{0, 360}, Case{-90, 90}, Case{90, 270}})
        EXPECT_EQ(RotationFromPosition(c.position), c.stored) << c.position;
    // Both 0 and 360 read back as the middle. Above the half turn the position is 360 less the
    // stored angle, so 270 gives 90.
    for (const Case& c : {Case{0, 0}, Case{0, 360}, Case{-30, 30}, Case{30, 330}, Case{90, 270}})
        EXPECT_EQ(PositionFromRotation(c.stored), c.position) << c.stored;
}

TEST(ConfigurationFolder, ABrowseNeverReplacesASettingsFileAlreadyThere)
{
    // The temporary folder is removed with its contents when this goes out of scope, also after a
    // failed assertion.
    QTemporaryDir dir;
    const QString current = dir.filePath("Pravelo.wpa");
    QFile f(current);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("current");
    // Closing flushes the text to disk; the copy made below reads the file by its path and could
    // otherwise find it empty.
    f.close();
    const QString fresh = dir.filePath("neuf");
    const QString used = dir.filePath("utilise");
    QDir().mkpath(fresh);
    QDir().mkpath(used);
    // The name looked for in the folder is "Pravelo_.wpa", with an underscore, while the source
    // file is "Pravelo.wpa". This file has to exist before the call for the folder to count as
    // already supplied.
    QFile other(QDir(used).filePath("Pravelo_.wpa"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("his own");
    other.close();
    EXPECT_TRUE(GiveSettingsFileTo(fresh, current));
    // True is returned here too, although nothing is copied: a folder that already has its
    // settings file is a success. The contents read below tell the two outcomes apart.
    EXPECT_TRUE(GiveSettingsFileTo(used, current));
    QFile copied(QDir(fresh).filePath("Pravelo_.wpa"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "current");
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "his own");
}

TEST(Logos, StoredNamesJoinTheLogosFolderAsBaseNames)
{
    struct Case {
        const char* stored;
        int slot;
        const char* path;
    };
    // In slots 1 to 3 the stored folders are dropped and the last part is joined to the logos
    // folder. Backslashes count as separators as well, so "C:\\Anciens\\Logo.bmp" gives
    // "/logos/Logo.bmp". Slot 4 keeps its full path, and an empty name stays empty instead of
    // giving the bare folder.
    for (const Case& c : {Case{"Logo.bmp", 1, "/logos/Logo.bmp"}, Case{"C:\\Anciens\\Logo.bmp", 2, "/logos/Logo.bmp"},
                          Case{"../../etc/passwd", 3, "/logos/passwd"},
                          Case{"/ailleurs/Grand logo.png", 4, "/ailleurs/Grand logo.png"}, Case{"", 1, ""}})
        EXPECT_EQ(LogoFilePath("/logos", QString::fromLatin1(c.stored), c.slot), QString::fromLatin1(c.path))
            << c.stored;
}

TEST(Logos, ChosenFilesOutsideTheFolderOrTooLongAreRefused)
{
    // An empty result means the file is accepted; otherwise the result is the message to show.
    EXPECT_EQ(CheckLogoFile("/logos", "/logos/Logo.bmp", 1), QString());
    EXPECT_EQ(CheckLogoFile("/logos", "/LOGOS/Logo.bmp", 1), QString()); // letter case of the folder
    EXPECT_EQ(CheckLogoFile("/logos", "/autre/Logo.bmp", 2), "Utiliser les logos placés dans le dossier :\r/logos");
    // The name has 22 letters and the four characters of ".bmp", 26 in all, one more than the
    // limit of 25.
    EXPECT_EQ(CheckLogoFile("/logos", "/logos/" + QString(22, 'a') + ".bmp", 3),
              "Nom de fichier ou chemin trop long (max 25)");
    // Slot 4 takes a file from another folder, which slot 2 refuses just above.
    EXPECT_EQ(CheckLogoFile("/logos", "/autre/Logo.bmp", 4), QString());
    EXPECT_EQ(CheckLogoFile("/logos", QString(), 1), QString());
}

TEST(Logos, ALargePngGivesAReducedBitmapCopy)
{
    // The application object is asked for before the images are handled.
    platform::test_support::app();
    QTemporaryDir dir;
    const QString logos = dir.path();
    const QString png = QDir(logos).filePath("Grand.png");
    QImage big(1200, 600, QImage::Format_RGB32);
    big.fill(Qt::blue);
    // The picture has to be on disk, since WriteReducedLogo is given a path and not the image.
    ASSERT_TRUE(big.save(png));
    // Both the size and the file type matter: the same 1200 x 600 is left alone as a bitmap, and a
    // PNG of 800 x 400 needs no copy.
    EXPECT_TRUE(LogoNeedsReducedCopy(png, big.size()));
    EXPECT_FALSE(LogoNeedsReducedCopy(QDir(logos).filePath("Grand.bmp"), big.size()));
    EXPECT_FALSE(LogoNeedsReducedCopy(png, QSize(800, 400)));
    EXPECT_EQ(WriteReducedLogo(logos, png, 2), "Grand Copie.bmp");
    const QImage copy(QDir(logos).filePath("Grand Copie.bmp"));
    // The proportions are kept: 1200 x 600 is reduced by a third on each side.
    EXPECT_EQ(copy.size(), QSize(800, 400));
    // For slot 4 the result is a full path beside the source picture, and the folder passed in is
    // not used; slot 2 gave the bare file name. A source that cannot be found gives an empty
    // string.
    EXPECT_EQ(WriteReducedLogo("/logos", png, 4), logos + "/Grand Copie.bmp");
    EXPECT_EQ(WriteReducedLogo(logos, QDir(logos).filePath("absent.png"), 1), QString());
}

TEST(StampPreview, TheStampTakesItsTextsOrPicturesShapeThenItsScaleAndOffsets)
{
    const QRect page(0, 0, 100, 140);
    struct Case {
        int kind;
        QSize text, picture;
        int scale, offsetX, offsetY;
        QRect expected;
    };
    // The shape is first enlarged until it touches the page. A 50 x 10 text becomes 100 x 20, and
    // at scale 50 it becomes 50 x 10. A 50 x 200 picture is limited by the height of 140, which
    // leaves 140 x 50 / 200 = 35 for the width.
    for (const Case& c : {
             Case{1, {50, 10}, {}, 100, 0, 0, QRect(0, 0, 100, 20)},   // the text's proportions
             Case{1, {50, 10}, {}, 50, 0, 0, QRect(0, 0, 50, 10)},     // scaled
             Case{1, {50, 10}, {}, 50, 50, 50, QRect(45, 65, 50, 10)}, // shifted in the room left
             Case{1, {8, 1}, {}, 100, 0, 0, QRect(0, 0, 100, 12)},     // 12.5 rounds to the even 12
             Case{1, {}, {}, 100, 0, 0, page},                         // no text: the page
             Case{2, {}, {200, 100}, 100, 0, 0, QRect(0, 0, 100, 50)}, // a wide picture
             Case{2, {}, {50, 200}, 100, 0, 0, QRect(0, 0, 35, 140)},  // a tall one
         })
        EXPECT_EQ(StampPreviewRect(page, c.kind, c.text, c.picture, c.scale, c.offsetX, c.offsetY), c.expected)
            << c.kind << " " << c.scale << " " << c.offsetX;
}

TEST(ReceiverSymbol, TheStepperWalksToTheNextReceiverSymbolInItsDirection)
{
    // Ten symbols, the receivers at 3 and 7.
    const auto receiver = [](int n) { return n == 3 || n == 7; };
    struct Case {
        int value, last, expected;
    };
    // The direction comes from comparing the new value with the last one. From 3 to 4 the search
    // goes up past 4, 5 and 6 to 7; from 7 to 8 it finds nothing up to 10 and returns to 7. Going
    // down from 3 there is no receiver at 2 or 1, which gives -1.
    for (const Case& c : {Case{4, 3, 7}, Case{6, 3, 7},   // up, past the others
                          Case{8, 7, 7},                  // up, past the library's end: back
                          Case{6, 7, 3},                  // down
                          Case{2, 3, -1},                 // down below the first receiver
                          Case{12, 3, 3},                 // above the last number: back
                          Case{0, 3, 0}, Case{-1, 0, -1}}) // 0 or less as it is
        EXPECT_EQ(StepReceiverSymbol(c.value, c.last, 10, receiver), c.expected) << c.value << " from " << c.last;
}

TEST(ReceiverSymbol, ReceiverSymbolsAreFunction3Kind10WithTheirComplements)
{
    struct Case {
        int function, kind, complement;
        bool receiver;
    };
    // Function 3 and kind 10 are both required, as the last two cases show by changing one at a
    // time. The complement then decides: 1, 3 and 12 are accepted, 2 and 13 are not.
    for (const Case& c : {Case{3, 10, 1, true}, Case{3, 10, 2, false}, Case{3, 10, 3, true}, Case{3, 10, 12, true},
                          Case{3, 10, 13, false}, Case{2, 10, 1, false}, Case{3, 9, 1, false}})
        EXPECT_EQ(IsReceiverSymbol(c.function, c.kind, c.complement), c.receiver)
            << c.function << " " << c.kind << " " << c.complement;
}

} // namespace

// Manufacturer names through a linked tool's answer and the translations
// file, and the cable manufacturers' status images.
#include "catalogues/manufacturer_names.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Holds a temporary folder with an ini file and a copy of the global tool hook, which TearDown
// puts back, so a test may overwrite ManufacturerToolAnswer without its answer reaching the next
// test.
class ManufacturerNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Taken before the file steps below, because TearDown still runs when a later ASSERT in
        // SetUp fails.
        saved = ManufacturerToolAnswer;
        ini = dir.filePath(QStringLiteral("ManufacturerNames.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // There is no [DEU] section and [ENG] has no Nordkabel; the first test needs both gaps.
        // The text reaches the disk when f is destroyed at the end of SetUp.
        f.write("[DE]\nKabelwerk=Kabelwerk AG\nNordkabel=Nordkabel GmbH\n[ENG]\nKabelwerk=Cableworks\n");
    }
    void TearDown() override { ManufacturerToolAnswer = saved; }
    QTemporaryDir dir;
    QString ini;
    std::function<QString(const TProjectDocument*, int)> saved;
};

TEST_F(ManufacturerNames, TheLanguageSectionThenItsTwoLetterSectionTranslate)
{
    // An empty hook leaves the ini file as the one source of new names.
    ManufacturerToolAnswer = nullptr;
    // DEU has no section: DE's names; ENG has one, and a name it lacks stays.
    EXPECT_EQ(TranslateManufacturerNames(nullptr, QStringLiteral("Kabelwerk\r\nNordkabel"), ini, QStringLiteral("DEU")),
              QStringLiteral("Kabelwerk AG\r\nNordkabel GmbH"));
    EXPECT_EQ(TranslateManufacturerNames(nullptr, QStringLiteral("Kabelwerk\r\nNordkabel"), ini, QStringLiteral("ENG")),
              QStringLiteral("Cableworks\r\nNordkabel"));
    // No file: the names as they are.
    EXPECT_EQ(TranslateManufacturerNames(nullptr, QStringLiteral("Kabelwerk"), dir.filePath(QStringLiteral("none.ini")),
                                         QStringLiteral("DEU")),
              QStringLiteral("Kabelwerk"));
}

TEST_F(ManufacturerNames, ANameTheToolRenamesIsNotTranslatedAgain)
{
    // The tool's answer holds pairs parted by '|', with the old and the new name parted by ';'.
    // Another family gets an empty answer.
    ManufacturerToolAnswer = [](const TProjectDocument*, int family) {
        return family == kCableFamily ? QStringLiteral("Kabelwerk;Kabelwerk Werke|Other;Other Ltd") : QString();
    };
    // Kabelwerk becomes the tool's "Kabelwerk Werke" and not the "Kabelwerk AG" of [DE]. Nordkabel
    // is not in the answer and still goes through the file, and the closing line end survives.
    EXPECT_EQ(TranslateManufacturerNames(nullptr, QStringLiteral("Kabelwerk\r\nNordkabel\r\n"), ini,
                                         QStringLiteral("DEU")),
              QStringLiteral("Kabelwerk Werke\r\nNordkabel GmbH\r\n"));
    // The same answer as a list: ';' turns into '=' and '|' into a carriage return, with none
    // after the last pair.
    EXPECT_EQ(GetFamilyManufacturers(nullptr, kCableFamily), QStringLiteral("Kabelwerk=Kabelwerk Werke\rOther=Other Ltd"));
}

TEST_F(ManufacturerNames, WithoutToolNothingIsReplacedAndNoFirmIsNamed)
{
    ManufacturerToolAnswer = saved; // the program's default
    QString text = QStringLiteral("Kabelwerk");
    // The text is passed by reference, so both the result and the unchanged text are checked.
    EXPECT_FALSE(ReplaceByToolNames(nullptr, kCableFamily, text));
    EXPECT_EQ(text, QStringLiteral("Kabelwerk"));
    EXPECT_TRUE(GetFamilyManufacturers(nullptr, kCableFamily).isEmpty());
}

TEST(ManufacturerImages, TakenOverManufacturersKeepImageOneAndToolKnownOnesGetTwo)
{
    // QPixmap needs a GUI application object, so it is fetched before the picture below is built.
    platform::test_support::app();
    const QStringList tool{QStringLiteral("KW=Kabelwerk"), QStringLiteral("NK=Nordkabel")};
    // KW taken over (1) stays 1 although the tool knows it; NK known → 2; ZZ → 0.
    EXPECT_EQ(ManufacturerImageNumbers(QStringLiteral("KW=1\r\nNK=0\r\nZZ=0\r\n"), tool), (QVector<int>{1, 2, 0}));
    EXPECT_EQ(ManufacturerImageNumbers(QStringLiteral("NK=0\r\n"), {}), QVector<int>{0});
    EXPECT_TRUE(BuildManufacturerImages(nullptr, {QPixmap()}).isEmpty());
}

TEST(ManufacturerLines, ValuesAreListedOneALine)
{
    // What follows '=' is kept and closed by a carriage return, the last value included; an empty
    // list gives no lone return.
    EXPECT_EQ(ValuesToLines({QStringLiteral("a=1"), QStringLiteral("b=2")}), QStringLiteral("1\r2\r"));
    EXPECT_TRUE(ValuesToLines({}).isEmpty());
}

} // namespace

// The folio templates offered for a document model, their names, the AC/DC
// types they allow, the drawings of their scripts and the composition preview.
#include "print/documents/folio_template_choice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct FolioTemplates : ::testing::Test {
    QTemporaryDir dir;
    void write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QStringList offered(int orientation, int modelType, int acdc, const QString& language = QStringLiteral("FRA"))
    {
        QStringList out;
        for (const TFolioTemplateInfo& t : SuitableFolioTemplates(dir.path(), orientation, modelType, acdc, language))
            out << FolioTemplateItemText(t);
        return out;
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A script before the sections, as the shipped templates have.
        write(QStringLiteral("a.inf"), "BEGIN\nDRAWMETAFILE 0,0,a.emf,CARTOUCHE\nEND\n[GENERAL]\n#VERSION=4\n#ORIENT=1\n"
                                       "#MODEL=4, 5\n[FRA]\n#TITLE=Tableaux A3\n");
        write(QStringLiteral("b.inf"), "[GENERAL]\n#VERSION=4\n#ORIENT=1\n#ACDCTYPE=2\n#MODEL=18\n[FR]\n#TITLE=Continu\n");
        write(QStringLiteral("c.inf"), "[GENERAL]\n#VERSION=2\n#ORIENT=1\n#MODEL=4\n");
        write(QStringLiteral("d.inf"), "[GENERAL]\n#ORIENT=1\n#MODEL=4\n");
        write(QStringLiteral("e.inf"), "[GENERAL]\n#VERSION=3\n#ORIENT=0\n#MODEL=4\n#CALCWIDTH=1\n[FRA]\n#TITLE=Portrait\n");
    }
};

TEST_F(FolioTemplates, TemplatesAreOfferedByVersionOrientationAndModelType)
{
    // Circuits (3) and boards (4) are 4 and 5 in "#MODEL"; version 2 and no version never.
    EXPECT_EQ(offered(1, 3, -1), QStringList{QStringLiteral("a.inf (Tableaux A3)")});
    EXPECT_EQ(offered(1, 4, -1), QStringList{QStringLiteral("a.inf (Tableaux A3)")});
    EXPECT_EQ(offered(0, 3, -1), QStringList{QStringLiteral("e.inf (Portrait)")});
    // Selectivity (17, kind 21) is 18 in "#MODEL".
    EXPECT_EQ(offered(1, 17, -1), QStringList{QStringLiteral("b.inf (Continu)")});
    EXPECT_TRUE(offered(1, 20, -1).isEmpty());
}

TEST_F(FolioTemplates, ADcTemplateIsOfferedToDcProjectsAndWithoutProjectOnly)
{
    EXPECT_EQ(offered(1, 17, 2).size(), 1);
    EXPECT_EQ(offered(1, 17, -1).size(), 1);
    EXPECT_TRUE(offered(1, 17, 1).isEmpty());
    // A template for any network suits them all.
    EXPECT_EQ(offered(1, 3, 1).size(), 1);
}

TEST_F(FolioTemplates, TheTitleFallsBackToTheTwoLetterSectionTemplateByTemplate)
{
    // b.inf has only "FR": its title; a.inf still reads its "FRA" first.
    const TFolioTemplateInfo b = ReadFolioTemplateInfo(dir.filePath(QStringLiteral("b.inf")), QStringLiteral("fra"));
    EXPECT_EQ(b.title, QStringLiteral("Continu"));
    EXPECT_EQ(b.acdc, 2);
    EXPECT_EQ(ReadFolioTemplateInfo(dir.filePath(QStringLiteral("a.inf")), QStringLiteral("FRA")).title,
              QStringLiteral("Tableaux A3"));
    EXPECT_TRUE(ReadFolioTemplateInfo(dir.filePath(QStringLiteral("a.inf")), QStringLiteral("ENG")).title.isEmpty());
    EXPECT_TRUE(ReadFolioTemplateInfo(dir.filePath(QStringLiteral("e.inf")), QStringLiteral("FRA")).calcWidth);
    EXPECT_EQ(FolioNameOfItem(QStringLiteral("a.inf (Tableaux A3)")), QStringLiteral("a.inf"));
    EXPECT_EQ(FolioNameOfItem(QStringLiteral("d.inf")), QStringLiteral("d.inf"));
}

TEST(FolioAcdc, ATemplateFixingATypeOffersThatTypeOnly)
{
    EXPECT_EQ(FolioAcdcChoices(0), (QVector<int>{0, 1, 2}));
    EXPECT_EQ(FolioAcdcChoices(1), QVector<int>{1});
    EXPECT_EQ(FolioAcdcChoices(2), QVector<int>{2});
}

TEST_F(FolioTemplates, TheDrawingsAreThoseOfTheScriptsDrawmetafileLines)
{
    write(QStringLiteral("f.inf"), "BEGIN\n; DRAWMETAFILE 0,0,comment.emf,X\nDRAWMETAFILE 0,0,frame.emf,CARTOUCHE\n"
                                   "drawmetafile 1,2,3,4,logo.emf\n\nEND\n");
    EXPECT_EQ(FolioTemplateDrawings(dir.filePath(QStringLiteral("f.inf"))),
              (QStringList{QStringLiteral("frame.emf"), QStringLiteral("logo.emf")}));
    QString error;
    EXPECT_TRUE(FolioTemplateDrawings(dir.filePath(QStringLiteral("none.inf")), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("none.inf")));
}

TEST(CompositionPreview, EveryDrawingTakesTheFirstOnesScaleAndOrigin)
{
    double s = 0;
    // A landscape frame in a square box: width-bound, centred vertically.
    const QRect first = CompositionRect(QSize(200, 200), QSize(2970, 2100), &s);
    EXPECT_DOUBLE_EQ(s, 200.0 / 2970);
    EXPECT_EQ(first, QRect(0, 29, 200, 141));
    // A smaller drawing from the same origin at the same scale.
    EXPECT_EQ(CompositionDrawingRect(first, QSize(1485, 700), s), QRect(0, 29, 100, 47));
    EXPECT_TRUE(CompositionRect(QSize(200, 200), QSize(0, 0)).isNull());
}

} // namespace

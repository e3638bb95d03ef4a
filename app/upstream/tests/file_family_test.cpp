// Two catalogue files are of one family when their names, the first "a." read
// as "." and without extension, are equal in capitals.
#include "upstream/upstream_common.h"

#include <gtest/gtest.h>

namespace fer::upstream {
namespace {

TEST(FileFamily, ReadsTheFirstADotAsADotAndDropsTheExtension)
{
    struct Case {
        const char* file;
        const char* family;
    };
    for (const Case& c : {Case{"SCHN.dis", "SCHN"}, Case{"schna.dis", "SCHN"}, Case{"SchnA.x", "SCHN"},
                          Case{"a.dis", ".DIS"}, Case{"ab", "AB"}, Case{".dis", ".DIS"}, Case{"", ""},
                          Case{"Ha.Ba.dis", "H.BA"}, Case{"vers.a.x", "VERS."}, Case{"noms 2.1.pdj", "NOMS 2.1"}})
        EXPECT_EQ(FileFamily(QString::fromUtf8(c.file)), QString::fromUtf8(c.family)) << c.file;
}

TEST(FileFamily, TheComparisonAnswersAsTheFamiliesCompare)
{
    // Plain ASCII names, then names the fast comparison leaves to the texts
    // (small sharp s in capitals is two letters, the dotless ı one).
    const QString names[] = {"SCHN.dis",  "schna.dis", "SCHN",      "SchnA.x",  "schn.x.dis", "a.dis",   ".dis",
                             "",          "A",         "a.",        "Ha.Ba.dis", "H.BA",      "h.ba.pdj", "noms 2.1",
                             "straße.x",  "STRASSE",   "strasse.d", "ıa.x",     "I.x",        "É.dis",   "é"};
    for (const QString& a : names)
        for (const QString& b : names)
            EXPECT_EQ(SameFileFamily(a, b), FileFamily(a) == FileFamily(b)) << qPrintable(a) << " / " << qPrintable(b);
}

} // namespace
} // namespace fer::upstream

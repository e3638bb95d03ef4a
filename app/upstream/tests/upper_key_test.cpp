// The walks' key of a name is the name in capitals, whatever letters it holds.
#include "upstream/upstream_common.h"

#include <gtest/gtest.h>

namespace fer::upstream {
namespace {

TEST(UpperKey, IsTheNameInCapitals)
{
    const QString names[] = {
        "TGBT", "td1", "Td-12/A", "", QString(), "C 1", "[@]{`}~", "tableau général", "ÉCLAIRAGE", "straße",
        QString::fromUtf16(u"\u00B5A"), QString::fromUtf16(u"k\u212A"), "ZZ" + QString::fromUcs4(U"\U00010428"),
    };
    for (const QString& name : names) {
        EXPECT_EQ(UpperKey(name), name.toUpper()) << qPrintable(name);
        EXPECT_EQ(UpperKey(name).size(), name.toUpper().size()) << qPrintable(name);
    }
}

} // namespace
} // namespace fer::upstream

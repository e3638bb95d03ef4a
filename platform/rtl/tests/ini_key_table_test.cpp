// A section looked into many times finds its keys through a table: every
// answer, after any sequence of writes and deletions, is the one a document
// read afresh from the same text gives on its first look-up (a scan).
#include "platform/rtl/ini_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

const QStringList kProbes = {QStringLiteral("width"),     QStringLiteral("WIDTH"),   QStringLiteral("Height"),
                             QStringLiteral("spaced key"), QStringLiteral("Commented"), QStringLiteral(""),
                             QStringLiteral("new"),       QStringLiteral("NEW2"),    QStringLiteral("key"),
                             QStringLiteral("\u00e9tat"), QStringLiteral("Missing"), QStringLiteral(" width")};

// Each probe's answer in `d`, and in a document parsed afresh for that one probe.
void expectSameAsAFreshRead(const TIniDocument& d, const char* step)
{
    const QString text = d.serialize();
    for (const QString& key : kProbes) {
        TIniDocument fresh;
        fresh.parse(text);
        bool found = false, freshFound = false;
        const QString value = d.rawValue(QStringLiteral("S"), key, &found);
        const QString freshValue = fresh.rawValue(QStringLiteral("s"), key, &freshFound);
        EXPECT_EQ(found, freshFound) << step << " / " << key.toStdString();
        EXPECT_EQ(value, freshValue) << step << " / " << key.toStdString();
    }
}

using Step = std::function<void(TIniDocument&)>;

TEST(IniKeyTable, AnswersAsAFreshReadAfterEveryChange)
{
    const QString text = QStringLiteral("[S]\r\n"
                                        "; Commented=1\r\n"
                                        "  Spaced Key  =  4  \r\n"
                                        "Width=5\r\n"
                                        "WIDTH=6\r\n"
                                        "=8\r\n"
                                        "Height=9\r\n"
                                        "\r\n"
                                        "   \r\n"
                                        "[T]\r\n"
                                        "Width=100\r\n");
    const std::vector<std::pair<const char*, Step>> steps = {
        {"replace", [](TIniDocument& d) { d.writeString("S", "width", "50"); }},
        {"add", [](TIniDocument& d) { d.writeString("S", "New", "1"); }},
        {"add spaced", [](TIniDocument& d) { d.writeString("S", " NEW2 ", "2"); }},
        {"delete first spelling", [](TIniDocument& d) { d.deleteKey("S", "Width"); }},
        {"delete the other", [](TIniDocument& d) { d.deleteKey("s", "width"); }},
        {"add back", [](TIniDocument& d) { d.writeString("S", "WiDtH", "7"); }},
        {"other section", [](TIniDocument& d) { d.writeString("T", "Height", "3"); }},
        // A key of other letters that folds to an ASCII one: the section is scanned from now on.
        {"kelvin sign", [](TIniDocument& d) { d.writeString("S", QStringLiteral("\u212Aey"), "k"); }},
        {"accented", [](TIniDocument& d) { d.writeString("S", QStringLiteral("\u00c9TAT"), "e"); }},
        {"replace after", [](TIniDocument& d) { d.writeString("S", "height", "10"); }},
        {"delete after", [](TIniDocument& d) { d.deleteKey("S", "new"); }},
    };
    TIniDocument d;
    d.parse(text);
    // Looked into twice before any change: the table is in use from the first step on.
    expectSameAsAFreshRead(d, "start");
    expectSameAsAFreshRead(d, "start again");
    for (const auto& [name, step] : steps) {
        step(d);
        expectSameAsAFreshRead(d, name);
    }
    EXPECT_EQ(d.readString("S", "width", "-"), QStringLiteral("7"));
    EXPECT_EQ(d.readString("S", "KEY", "-"), QStringLiteral("k"));
    EXPECT_EQ(d.readString("S", "new", "-"), QStringLiteral("-"));
    EXPECT_EQ(d.readString("T", "width", "-"), QStringLiteral("100"));
}

TEST(IniKeyTable, ASectionReadAgainAfterParsingForgetsTheOldKeys)
{
    TIniDocument d;
    d.parse(QStringLiteral("[S]\nA=1\nB=2\n"));
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("1"));
    EXPECT_EQ(d.readString("S", "b", "-"), QStringLiteral("2"));
    d.parse(QStringLiteral("[S]\nB=3\nA=4\n"));
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("4"));
    EXPECT_EQ(d.readString("S", "b", "-"), QStringLiteral("3"));
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("4"));
    // Erasing a section before it leaves the keys with their own section.
    d.parse(QStringLiteral("[R]\nA=0\n[S]\nA=5\n"));
    EXPECT_EQ(d.readString("R", "a", "-"), QStringLiteral("0"));
    EXPECT_EQ(d.readString("R", "a", "-"), QStringLiteral("0"));
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("5"));
    d.eraseSection("R");
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("5"));
    EXPECT_EQ(d.readString("S", "a", "-"), QStringLiteral("5"));
    EXPECT_EQ(d.readString("R", "a", "-"), QStringLiteral("-"));
}

} // namespace

/*
 * Rewrites a circuit style file record by record into the layout of the next version. Each public
 * step supplies a rule for the record head, a rule for one sub-item and a test for the records to
 * keep; ConvertStyle does the version check, the backup, the loop and the saving. The rules write
 * into zero-filled buffers, so a byte they leave alone is 0 in the new file. A step refuses a file
 * that is not at its starting version, so an old file needs the steps in rising order.
 */
#include "converters/v53/style_steps53.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"

#include <cstring>
#include <functional>

namespace fer {

namespace {

constexpr int kHeader = 8, kSubItems = 9;

// One style version's record: its size, head, count offset and sub-item size.
struct TStyleLayout {
    int record, head, count, sub;
};
// The sizes must add up: for version 4, 837 + 9 * 334 = 3843. For versions 3 to 6, a head or
// sub-item size changed alone stops the build below.
constexpr TStyleLayout kV2{3122, 377, 284, 305}, kV3{3158, 386, 293, 308}, kV4{3843, 837, 293, 334}, kV5{6134, 671, 578, 607},
    kV6{6180, 681, 588, 611};
static_assert(kV3.head + kSubItems * kV3.sub == kV3.record && kV4.head + kSubItems * kV4.sub == kV4.record);
static_assert(kV5.head + kSubItems * kV5.sub == kV5.record && kV6.head + kSubItems * kV6.sub == kV6.record);

void PutFloat(QByteArray& r, int at, float v) { std::memcpy(r.data() + at, &v, 4); }

// A length-prefixed text moved into a field of `width` bytes.
void MoveText(const QByteArray& from, int at, int oldWidth, QByteArray& to, int newAt, int width)
{
    // The length byte is capped by both widths, so a damaged length stays inside its field: 13
    // bytes moved to 16 give at most 12 characters. The bytes after the text stay 0.
    const int n = std::min({int(std::uint8_t(from[at])), oldWidth - 1, width - 1});
    to[newAt] = char(n);
    std::memcpy(to.data() + newAt + 1, from.constData() + at + 1, std::size_t(n));
}

using THeadRule = std::function<void(const QByteArray& old, QByteArray& out, int version)>;
using TSubRule = std::function<void(const QByteArray& old, QByteArray& out)>;
using TKeep = std::function<bool(const QByteArray& old)>;

bool ConvertStyle(int version, int own, std::int32_t next, const QString& fileName, const TStyleLayout& from,
                  const TStyleLayout& to,
                  const THeadRule& head, const TSubRule& sub, const TKeep& keep, QString* error)
{
    // The first step takes each version below 3, the others just their own. A refusal here leaves
    // `error` untouched, unlike a failed read or write.
    if ((own == 2 ? version >= 3 : version != own) || !QFileInfo(fileName).isFile())
        return false;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray old = f.readAll();
    f.close();
    // The file as it was is kept first, beside it, never over an earlier copy.
    platform::TSaveFile copy(StyleBackupName(fileName));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(old) != old.size() || !copy.commit()) {
        if (error)
            *error = copy.errorString();
        return false;
    }
    // The length 4 takes in the literal's closing zero; with the version number it makes the 8
    // bytes of kHeader.
    QByteArray out("STY", 4);
    out.append(reinterpret_cast<const char*>(&next), 4);
    // Runs over whole records: an incomplete one at the end is left out, and a file too short for
    // one record gives a header alone.
    for (qint64 at = kHeader; at + from.record <= old.size(); at += from.record) {
        const QByteArray rec = old.mid(int(at), from.record);
        if (!keep(rec))
            continue;
        QByteArray n(to.record, '\0');
        head(rec, n, version);
        // Written after the head rule, so that rule need not place the count. It is stored as
        // read, even above 9.
        const int count = std::uint8_t(rec[from.count]);
        n[to.count] = char(count);
        for (int i = 0; i < std::min(count, kSubItems); ++i) {
            QByteArray s(to.sub, '\0');
            sub(rec.mid(from.head + from.sub * i, from.sub), s);
            std::memcpy(n.data() + to.head + to.sub * i, s.constData(), std::size_t(to.sub));
        }
        out.append(n);
    }
    platform::TSaveFile dest(fileName);
    if (!dest.open(QIODevice::WriteOnly) || dest.write(out) != out.size() || !dest.commit()) {
        if (error)
            *error = dest.errorString();
        return false;
    }
    return true;
}

} // namespace

QString StyleBackupName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QDir dir = info.absoluteDir();
    const QString base = info.completeBaseName() + QStringLiteral("_bak");
    QString name = dir.filePath(base + QStringLiteral(".sty"));
    for (int i = 1; QFileInfo::exists(name); ++i)
        name = dir.filePath(base + QString::number(i) + QStringLiteral(".sty"));
    return name;
}

bool ConvertStyV2(int version, const QString& fileName, QString* error)
{
    const auto head = [](const QByteArray& o, QByteArray& n, int version) {
        QByteArray r = o;
        if (version == 1) {
            // In version 1 files 2 and 4 change places, 7 and above become 0 and the rest stay;
            // after that both versions are treated alike.
            const std::uint8_t b = std::uint8_t(r[173]);
            r[173] = char(b == 2 ? 4 : b == 4 ? 2 : b >= 7 ? 0 : b);
        }
        std::memcpy(n.data(), r.constData(), 38);
        MoveText(r, 38, 13, n, 38, 16);
        MoveText(r, 51, 37, n, 54, 37);
        std::memcpy(n.data() + 91, r.constData() + 88, 52);
        std::memcpy(n.data() + 143, r.constData() + 140, 69);
        std::memcpy(n.data() + 212, r.constData() + 209, 11);
        // The 2-byte integer becomes an 8-byte double, 6 bytes more. With the 3 bytes gained by
        // the text at 38, the rest moves by 9, and 377 + 9 = 386 is the new head.
        std::int16_t v16 = 0;
        std::memcpy(&v16, r.constData() + 220, 2);
        const double v = v16;
        std::memcpy(n.data() + 223, &v, 8);
        std::memcpy(n.data() + 231, r.constData() + 222, std::size_t(kV2.head - 222));
    };
    const auto sub = [](const QByteArray& o, QByteArray& n) {
        MoveText(o, 0, 13, n, 0, 16);
        std::memcpy(n.data() + 16, o.constData() + 13, std::size_t(kV2.sub - 13));
    };
    return ConvertStyle(version, 2, 3, fileName, kV2, kV3, head, sub, [](const QByteArray&) { return true; }, error);
}

bool ConvertStyV3(int version, const QString& fileName, QString* error)
{
    const auto head = [](const QByteArray& o, QByteArray& n, int) {
        // The head of version 3 keeps its place; the new options follow it.
        std::memcpy(n.data(), o.constData(), std::size_t(kV3.head));
        const int kind = std::uint8_t(o[0]);
        // The write position shared by both lambdas; each call moves it on, so the order of the
        // calls is the layout.
        int p = kV3.head;
        auto byte = [&](int v) { n[p++] = char(v); };
        auto real = [&](float v) {
            PutFloat(n, p, v);
            p += 4;
        };
        if (kind == 6 || kind == 7 || kind == 9) {
            byte(1);
            real(1.0f);
            if (kind == 6)
                for (int v : {1, 15, 1, 1})
                    byte(v);
            if (kind == 9) {
                byte(2);
                byte(0);
                byte(1);
                real(5.0f);
                for (int v : {4, 0, 4, 0, 4, 0})
                    byte(v);
            }
            if (kind == 7) {
                byte(1);
                real(1.0f);
                byte(1);
                real(1.0f);
                for (int v : {2, 0, 1, 1, 1, 1})
                    byte(v);
            }
            for (int i = 0; i < 4; ++i) {
                byte(1);
                real(0.0f); // the style loader's default
            }
        }
        // The options by kind have 64 bytes whatever was written: kind 7, the longest, fills 5 + 5
        // + 5 + 6 + 20 = 41. Setting the position anew puts the common settings at 450.
        p = kV3.head + 64;
        const int kinds[2][3] = {{3, 1, 3}, {2, 0, 2}}; // a busbar style has its own three settings
        for (int v : kinds[kind == 10 ? 1 : 0])
            byte(v);
        for (int v : {3, 0, 3, 0, 3, 0, 3})
            byte(v);
        real(1.0f);
        byte(3);
        byte(0);
    };
    const auto sub = [](const QByteArray& o, QByteArray& n) {
        std::memcpy(n.data(), o.constData(), std::size_t(kV3.sub));
        n[kV3.sub] = 0;
        n[kV3.sub + 1] = 1;
        n[kV3.sub + 2] = 0;
    };
    return ConvertStyle(version, 3, 4, fileName, kV3, kV4, head, sub, [](const QByteArray&) { return true; }, error);
}

bool ConvertStyV4(int version, const QString& fileName, QString* error)
{
    const auto head = [](const QByteArray& o, QByteArray& n, int) {
        std::memcpy(n.data(), o.constData(), 91); // the kind and the three texts
        MoveText(o, 91, 52, n, 91, 151);           // the long text grows
        // Old byte 293 is the sub-item count, which ConvertStyle writes itself, so the copy stops
        // before it and resumes at 294. The new count sits at 392 + 186 = 578.
        std::memcpy(n.data() + 242, o.constData() + 143, 150);
        std::memcpy(n.data() + 392, o.constData() + 294, 186);
        std::memcpy(n.data() + 579, o.constData() + 480, 92);
    };
    const auto sub = [](const QByteArray& o, QByteArray& n) {
        std::memcpy(n.data(), o.constData(), 67); // the reference and the designation
        // Both texts move so as to leave one new zero byte in front of each, at 67 and 81.
        MoveText(o, 67, 13, n, 68, 13);
        MoveText(o, 80, 11, n, 82, 11);
        std::memcpy(n.data() + 93, o.constData() + 91, std::size_t(kV4.sub - 91));
        n[kV4.sub + 0] = 0;
        n[kV4.sub + 1] = 1;
        n[kV4.sub + 2] = 0;
    };
    // Records of a kind above 15 are dropped from the new file; the backup still holds them.
    return ConvertStyle(version, 4, 5, fileName, kV4, kV5, head, sub,
                        [](const QByteArray& o) { return std::uint8_t(o[0]) <= 15; }, error);
}

bool ConvertStyV5(int version, const QString& fileName, QString* error)
{
    const auto head = [](const QByteArray& o, QByteArray& n, int) {
        std::memcpy(n.data(), o.constData(), 568);
        // Ten new settings go in at 568, so the rest of the head moves by 10 and the count goes
        // from 578 to 588.
        const char settings[] = {2, 0, 2, 0, 1, 0, 1, 0, 1, 0};
        std::memcpy(n.data() + 568, settings, 10);
        std::memcpy(n.data() + 578, o.constData() + 568, std::size_t(kV5.head - 568));
    };
    const auto sub = [](const QByteArray& o, QByteArray& n) { std::memcpy(n.data(), o.constData(), std::size_t(kV5.sub)); };
    const auto keep = [](const QByteArray& o) {
        const int kind = std::uint8_t(o[0]);
        // The byte at 38 is the length of a text, so a record with that text empty is dropped, as
        // is one with 0 at 1.
        return kind >= 1 && kind <= 15 && o[1] != 0 && o[38] != 0;
    };
    return ConvertStyle(version, 5, 6, fileName, kV5, kV6, head, sub, keep, error);
}

} // namespace fer

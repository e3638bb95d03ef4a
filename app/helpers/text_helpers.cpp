#include "helpers/text_helpers.h"

#include <cstring>

namespace fer {

namespace {

template <typename S, typename C>
S trimRight(const S& text, C c)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == c)
        --n;
    return text.left(n);
}

template <typename S, typename C>
S trimLeft(const S& text, C c)
{
    qsizetype i = 0;
    while (i < text.size() - 1 && text.at(i) == c)
        ++i;
    return text.mid(i);
}

} // namespace

QString PadRightChar(const QString& text, int n, QChar fill)
{
    n = qBound(0, n, 255);
    return text.size() >= n ? text.left(n) : text + QString(n - text.size(), fill);
}

QString PadLeftChar(const QString& text, int n, QChar fill)
{
    n = qBound(0, n, 255);
    return text.size() >= n ? text.left(n) : QString(n - text.size(), fill) + text;
}

QString TrimRightChar(const QString& text, QChar c) { return trimRight(text, c); }
QString TrimLeftChar(const QString& text, QChar c) { return trimLeft(text, c); }
QString TrimChar(const QString& text, QChar c) { return TrimLeftChar(TrimRightChar(text, c), c); }
QString RemoveChar(const QString& text, QChar c)
{
    QString t = TrimChar(text, c);
    return t.size() == 1 ? t : t.remove(c);
}
QByteArray TrimRightCharA(const QByteArray& text, char c) { return trimRight(text, c); }
QByteArray TrimLeftCharA(const QByteArray& text, char c) { return trimLeft(text, c); }
QByteArray TrimCharA(const QByteArray& text, char c) { return TrimLeftCharA(TrimRightCharA(text, c), c); }
QByteArray RemoveCharA(const QByteArray& text, char c)
{
    QByteArray t = TrimCharA(text, c);
    return t.size() == 1 ? t : t.replace(QByteArray(1, c), QByteArray());
}

int CountChar(const QString& text, QChar c) { return static_cast<int>(text.count(c)); }

int CountSubStr(const QString& text, const QString& sub)
{
    const QChar mark(0x00A4);
    if (text.isEmpty() || sub.isEmpty() || text.contains(mark))
        return 0;
    QString t = text;
    t.replace(sub, QString(mark));
    return static_cast<int>(t.count(mark));
}

int CountCharP(char16_t c, const char16_t* text)
{
    int n = 0;
    for (; text && *text; ++text)
        if (*text == c)
            ++n;
    return n;
}

int CountSubStrP(const char16_t* sub, const char16_t* text)
{
    if (!sub || !text || !*sub || !*text)
        return 0;
    const std::u16string_view s(sub), t(text);
    int n = 0;
    for (size_t pos = t.find(s); pos != std::u16string_view::npos; pos = t.find(s, pos + s.size()))
        ++n;
    return n;
}

int LastCharPos(QChar c, const QString& text)
{
    const qsizetype p = text.lastIndexOf(c);
    return p < 0 ? -1 : static_cast<int>(p) + 1;
}

bool IsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

int IndexOfText(const QString& text, const QStringList& items)
{
    for (int i = 0; i < items.size(); ++i)
        if (QString::compare(items.at(i), text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int FirstDiffPos(const void* a, const void* b, int len)
{
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    len = qBound(0, len, 65535);
    for (int i = 0; i < len; ++i)
        if (pa[i] != pb[i])
            return i + 1;
    return 0;
}

bool SameTextAscii(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z')
            x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z')
            y = char16_t(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace fer

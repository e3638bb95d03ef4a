#pragma once
// Padding, trimming, counting and searching in texts (Unicode texts, the "A"
// forms on single-byte texts, the "P" forms on null-terminated buffers).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace fer {

QString PadRightChar(const QString& text, int n, QChar fill);
QString PadLeftChar(const QString& text, int n, QChar fill);
inline QString PadRight(const QString& text, int n) { return PadRightChar(text, n, QLatin1Char(' ')); }
inline QString PadLeft(const QString& text, int n) { return PadLeftChar(text, n, QLatin1Char(' ')); }

QString TrimRightChar(const QString& text, QChar c);
// A text made only of C keeps one C.
QString TrimLeftChar(const QString& text, QChar c);
QString TrimChar(const QString& text, QChar c);
QString RemoveChar(const QString& text, QChar c);
QByteArray TrimRightCharA(const QByteArray& text, char c);
QByteArray TrimLeftCharA(const QByteArray& text, char c);
QByteArray TrimCharA(const QByteArray& text, char c);
QByteArray RemoveCharA(const QByteArray& text, char c);

// Equal texts when only the case of the basic Latin letters is ignored.
bool SameTextAscii(const QString& a, const QString& b);

int CountChar(const QString& text, QChar c);
// 0 when the text already holds U+00A4 (the counting mark).
int CountSubStr(const QString& text, const QString& sub);
int CountCharP(char16_t c, const char16_t* text);
int CountSubStrP(const char16_t* sub, const char16_t* text);
// 1-based position of the last C; -1 when absent.
int LastCharPos(QChar c, const QString& text);
bool IsDigits(const QString& text);
int IndexOfText(const QString& text, const QStringList& items);
// 1-based position of the first differing byte; 0 when the first len bytes are equal.
int FirstDiffPos(const void* a, const void* b, int len);

} // namespace fer

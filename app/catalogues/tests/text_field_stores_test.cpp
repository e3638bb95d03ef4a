// The stores into text fields leave the bytes setText leaves, whatever the
// field held before.
#include "catalogues/text_field_stores.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

template <std::size_t N>
QByteArray Bytes(const WideText<N>& f)
{
    return QByteArray(reinterpret_cast<const char*>(&f), int(sizeof f));
}

// A field holding other bytes: a text, then no terminator or units after it.
template <std::size_t N>
WideText<N> Dirty(bool terminated)
{
    WideText<N> f;
    for (std::size_t i = 0; i < N; ++i)
        f.chars[i] = char16_t(u'a' + i % 26);
    if (terminated)
        f.chars[N / 2] = 0;
    return f;
}

QStringList Texts()
{
    const QString pair = QString::fromUtf16(u"\U0001F50C");
    return {QString(),
            QStringLiteral("16 mm²"),
            QString(9, 'x') + pair,
            QString(10, 'y'),
            QString(11, 'z'),
            QString(24, 'z') + pair + QStringLiteral("w"),
            QString(25, 'v'),
            QString(40, 'u'),
            QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")};
}

template <std::size_t N>
void CheckCutStores()
{
    for (const QString& text : Texts())
        for (bool terminated : {false, true}) {
            SCOPED_TRACE(N);
            SCOPED_TRACE(text.toStdString());
            WideText<N> expected = Dirty<N>(terminated), got = Dirty<N>(terminated);
            expected.setText(text.left(qsizetype(N - 1)));
            StoreCutText(got, text);
            EXPECT_EQ(Bytes(got), Bytes(expected));
        }
}

template <std::size_t N>
void CheckFieldCopies()
{
    for (const QString& text : Texts())
        for (bool bare : {false, true}) {
            SCOPED_TRACE(N);
            SCOPED_TRACE(text.toStdString());
            WideText<N> src;
            src.setText(text);
            if (bare) {
                // No terminator at all: every unit is text, a high surrogate last but one.
                for (std::size_t i = 0; i < N; ++i)
                    src.chars[i] = char16_t(u'A' + i % 26);
                src.chars[N - 2] = 0xD83D;
            }
            WideText<N> expected = Dirty<N>(true), got = Dirty<N>(false);
            expected.setText(src.text());
            CopyTextField(got, src);
            EXPECT_EQ(Bytes(got), Bytes(expected));
        }
}

TEST(TextFieldStores, ACutTextIsStoredAsSetTextStoresIt)
{
    CheckCutStores<11>();
    CheckCutStores<26>();
}

TEST(TextFieldStores, AFieldIsCopiedAsSetTextOfItsTextStoresIt)
{
    CheckFieldCopies<2>();
    CheckFieldCopies<11>();
    CheckFieldCopies<51>();
}

} // namespace

namespace {

// `got` is the text field.text() gives, null as it is for an empty field.
template <std::size_t N>
void ExpectFieldText(const QString& got, const WideText<N>& field)
{
    EXPECT_EQ(got, field.text());
    EXPECT_EQ(got.isNull(), field.text().isNull());
}

// Every field of the texts (and one without a terminator) taken into texts
// that held each of them, or something else, gives the field's text; each
// text (the empty one and those that just fit or not) is given back as the
// field keeps it.
template <std::size_t N>
void CheckTextsGivenBack()
{
    QStringList held = Texts();
    held << QStringLiteral("") << QStringLiteral("autre");
    for (const QString& text : Texts())
        for (bool bare : {false, true}) {
            WideText<N> field;
            field.setText(text);
            if (bare)
                for (std::size_t i = 0; i < N; ++i)
                    field.chars[i] = char16_t(u'A' + i % 26);
            for (const QString& before : held) {
                SCOPED_TRACE(N);
                SCOPED_TRACE(text.toStdString() + " / " + before.toStdString());
                QString got = before;
                TakeFieldText(got, field);
                ExpectFieldText(got, field);
            }
        }
    QStringList texts = Texts();
    texts << QStringLiteral("") << QString(qsizetype(N - 1), 'n') << QString(qsizetype(N), 'n');
    for (const QString& text : texts) {
        SCOPED_TRACE(N);
        SCOPED_TRACE(text.toStdString());
        WideText<N> field;
        field.setText(text);
        ExpectFieldText(AsStored<WideText<N>>(text), field);
    }
}

} // namespace

TEST(TextFieldStores, AFieldsTextIsTakenAndATextGivenBackAsTheFieldKeepsIt)
{
    CheckTextsGivenBack<2>();
    CheckTextsGivenBack<11>();
    CheckTextsGivenBack<26>();
}

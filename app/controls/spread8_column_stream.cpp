// The column definitions of a grid as a private byte stream: what the grid
// keeps of its columns while its window does not exist, and reads back when
// the window is made again. Nothing of it leaves the process.
#include "controls/spread8_columns.h"

#include <QIODevice>

namespace fer {

namespace {

constexpr quint32 kMagic = 0x46434F4C; // "FCOL"
// LoadFromStream accepts only this exact number, so it has to change whenever the order or width
// of a written value does.
constexpr quint16 kVersion = 1;

// Enums always travel as 32 bits, whatever their underlying type, so that putEnum and getEnum
// agree on the width.
template <class E>
void putEnum(QDataStream& out, E v)
{
    out << qint32(v);
}

template <class E>
E getEnum(QDataStream& in)
{
    // When the stream has run out, the value is 0 and the stream keeps its error status. The read
    // methods do not check it themselves; LoadFromStream does.
    qint32 v = 0;
    in >> v;
    return E(v);
}

void putBits(QDataStream& out, const TByteSet& bits)
{
    // 32 bytes have room for 256 bits, so the set must not be larger. Member i goes to bit i % 8
    // of byte i / 8: 65 lands in byte 8, bit 1.
    QByteArray bytes(32, '\0');
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i])
            bytes[int(i / 8)] = char(uchar(bytes[int(i / 8)]) | (1u << (i % 8)));
    out << bytes;
}

TByteSet getBits(QDataStream& in)
{
    QByteArray bytes;
    in >> bytes;
    TByteSet bits;
    // Stops at the end of the shorter side, so an array cut short by a failed read is not overrun.
    for (size_t i = 0; i < bits.size() && int(i / 8) < bytes.size(); ++i)
        bits[i] = (uchar(bytes[int(i / 8)]) >> (i % 8)) & 1u;
    return bits;
}

} // namespace

// ---------------------------------------------------------------- settings

void TSpreadCheckBox::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    putEnum(out, Style);
    out << Text;
    // No count is stored: the reader takes as many images as its own Pictures holds.
    for (const QImage& p : Pictures)
        out << p;
}

void TSpreadCheckBox::read(QDataStream& in)
{
    FSubType = getEnum<TTransfertCheck>(in);
    Style = getEnum<TStyleCheckBox>(in);
    in >> Text;
    for (QImage& p : Pictures)
        in >> p;
}

void TSpreadCombo::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    out << FPickList << qint32(FMaxLength);
    putEnum(out, Style);
    // The casts fix the stored widths, and the reader uses locals of the same types. Decimals
    // above 255 or row counts beyond 16 bits would lose their upper part.
    out << ListBasedZero << quint8(FDecimals) << qint16(MaxRows) << qint16(ComboWidth);
}

void TSpreadCombo::read(QDataStream& in)
{
    FSubType = getEnum<TTransfert>(in);
    qint32 maxLength = 0;
    in >> FPickList >> maxLength;
    FMaxLength = maxLength;
    Style = getEnum<TComboStyle>(in);
    quint8 decimals = 0;
    qint16 maxRows = 0, comboWidth = 0;
    in >> ListBasedZero >> decimals >> maxRows >> comboWidth;
    FDecimals = decimals;
    MaxRows = maxRows;
    ComboWidth = comboWidth;
}

void TSpreadEdit::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    out << qint32(FMaxLength);
    putEnum(out, CharCase);
    putEnum(out, CharSet);
    out << quint8(Style);
}

void TSpreadEdit::read(QDataStream& in)
{
    FSubType = getEnum<TChaines>(in);
    // Read through a local of the written type, because the overload chosen by the target decides
    // how many bytes are taken.
    qint32 maxLength = 0;
    in >> maxLength;
    FMaxLength = maxLength;
    CharCase = getEnum<TCharCase>(in);
    CharSet = getEnum<TCharSet>(in);
    quint8 style = 0;
    in >> style;
    Style = style;
}

void TSpreadFloat::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    // The limits are streamed without a cast, so their member types set the width on both sides.
    out << quint8(Style) << qint32(Mantisse) << qint32(FDecimals) << FMaxValue << FMinValue;
}

void TSpreadFloat::read(QDataStream& in)
{
    FSubType = getEnum<TReals>(in);
    quint8 style = 0;
    qint32 mantisse = 0, decimals = 0;
    in >> style >> mantisse >> decimals >> FMaxValue >> FMinValue;
    Style = style;
    Mantisse = mantisse;
    FDecimals = decimals;
}

void TSpreadInt::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    out << Spin << SpinWrap << qint32(SpinInc) << qint32(FMaxValue) << qint32(FMinValue);
}

void TSpreadInt::read(QDataStream& in)
{
    FSubType = getEnum<TInts>(in);
    qint32 spinInc = 0, maxValue = 0, minValue = 0;
    in >> Spin >> SpinWrap >> spinInc >> maxValue >> minValue;
    SpinInc = spinInc;
    FMaxValue = maxValue;
    FMinValue = minValue;
}

void TSpreadDate::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    out << MinDate << MaxDate << Spin;
}

void TSpreadDate::read(QDataStream& in)
{
    FSubType = getEnum<TDates>(in);
    in >> MinDate >> MaxDate >> Spin;
}

void TSpreadTime::write(QDataStream& out) const
{
    putEnum(out, FSubType);
    out << MinTime << MaxTime << FDispSeconds << Spin;
    putEnum(out, FStyle);
}

void TSpreadTime::read(QDataStream& in)
{
    FSubType = getEnum<TTimes>(in);
    in >> MinTime >> MaxTime >> FDispSeconds >> Spin;
    FStyle = getEnum<TStyleTime>(in);
}

void TSpreadPic::write(QDataStream& out) const
{
    putEnum(out, aSubType);
    out << FMask;
}

void TSpreadPic::read(QDataStream& in)
{
    aSubType = getEnum<TChaines>(in);
    in >> FMask;
}

void TSpreadButton::write(QDataStream& out) const
{
    out << FActif << InvertFrame << PointerFocus;
    putEnum(out, TexteStyle);
    putEnum(out, BtnFrame);
    putEnum(out, PicFrame);
    putEnum(out, TextFrame);
    putEnum(out, AsText);
    out << OptionalText << Picture.Picture;
    putEnum(out, Picture.PictureType);
    out << PictureDown.Picture;
    putEnum(out, PictureDown.PictureType);
    putEnum(out, ButtonType);
    // The five colours are written in the order in which the reader hands them to the braces of
    // ButtonColors.
    out << quint8(ShadowSize) << qint32(ButtonColors.Color) << qint32(ButtonColors.ColorBorder)
        << qint32(ButtonColors.ColorShadow) << qint32(ButtonColors.ColorHighlight) << qint32(ButtonColors.ColorText);
}

void TSpreadButton::read(QDataStream& in)
{
    in >> FActif >> InvertFrame >> PointerFocus;
    TexteStyle = getEnum<TTexteStyle>(in);
    BtnFrame = getEnum<TBtnFrameStyle>(in);
    PicFrame = getEnum<TPicFrameStyle>(in);
    TextFrame = getEnum<TTextFrameStyle>(in);
    AsText = getEnum<TUsedAsTextStyle>(in);
    in >> OptionalText >> Picture.Picture;
    Picture.PictureType = getEnum<TPictureType>(in);
    in >> PictureDown.Picture;
    PictureDown.PictureType = getEnum<TPictureType>(in);
    ButtonType = getEnum<TButtonType>(in);
    quint8 shadow = 0;
    qint32 c[5] = {};
    in >> shadow >> c[0] >> c[1] >> c[2] >> c[3] >> c[4];
    ShadowSize = shadow;
    // Filled by position, so reordering the members of ButtonColors would swap colours without an
    // error.
    ButtonColors = {c[0], c[1], c[2], c[3], c[4]};
}

// ---------------------------------------------------------------- column

void TColumn::write(QDataStream& out) const
{
    putEnum(out, FColumnType);
    out << FText;
    putEnum(out, AlignmentV);
    putEnum(out, AlignmentH);
    out << qint32(FCol) << qint32(FSize) << ValidEmpty;
    putBits(out, FLstMasque);
    out << StrMsg << FVisible << qint32(FWidth) << FColID << FLocked << qint32(Tag) << Categorie;
    // The flag tells the reader whether a settings block follows, since a column may have none.
    out << bool(FSettings);
    if (FSettings)
        FSettings->write(out);
}

void TColumn::read(QDataStream& in)
{
    // The kind comes first in the stream and must be set before createSettings runs further down.
    FColumnType = getEnum<TColType>(in);
    in >> FText;
    AlignmentV = getEnum<TAlignmentV>(in);
    AlignmentH = getEnum<TAlignmentH>(in);
    // Locals of the stored width again; the members are assigned once the values are in.
    qint32 col = 0, size = 0, width = 0, tag = 0;
    in >> col >> size >> ValidEmpty;
    FLstMasque = getBits(in);
    in >> StrMsg >> FVisible >> width >> FColID >> FLocked >> tag >> Categorie;
    FCol = col;
    FWidth = width;
    Tag = tag;
    createSettings(); // sets the kind's default size: the stored one follows
    FSize = size;
    bool hasSettings = false;
    in >> hasSettings;
    // Settings in the stream with no object to read them cannot be skipped, as their length is not
    // stored. The stream is marked corrupt, which ends the loop in LoadFromStream. Without stored
    // settings, those made by createSettings stay as they are.
    if (hasSettings && FSettings)
        FSettings->read(in);
    else if (hasSettings)
        in.setStatus(QDataStream::ReadCorruptData);
}

// ---------------------------------------------------------------- collection

QByteArray TColumns::SaveToStream() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding of strings, images and other Qt types. LoadFromStream must set the same
    // version.
    out.setVersion(QDataStream::Qt_6_4);
    // A 10-byte head: 4 for the mark, 2 for the version and 4 for the number of columns.
    out << kMagic << kVersion << qint32(FItems.size());
    for (const auto& c : FItems)
        c->write(out);
    return bytes;
}

bool TColumns::LoadFromStream(const QByteArray& stream)
{
    QDataStream in(stream);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 count = 0;
    in >> magic >> version >> count;
    // Refuses foreign, empty or too short data before any column is made.
    if (magic != kMagic || version != kVersion || count < 0 || in.status() != QDataStream::Ok)
        return false;
    // Read apart first, so that a bad stream leaves the columns as they are.
    TColumns read(nullptr);
    // The status is tested before each column, so a count larger than the data ends at the first
    // failed read instead of adding columns up to that count.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        read.Add()->read(in);
    // Needed after the loop as well, because the last column may be the one that failed.
    if (in.status() != QDataStream::Ok)
        return false;
    // The only step that changes this collection, reached when every column was read in full.
    Assign(read);
    return true;
}

} // namespace fer

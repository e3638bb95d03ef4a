#pragma once
// The column model of the program's grid: what each grid column shows, which
// library cell kind it uses with which settings, and how many bytes it takes
// in the program record that a grid row stands for (FSize).
#include "controls/spread8_types.h"
#include "helpers/number_helpers.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QString>
#include <QStringList>
#include <bitset>
#include <memory>
#include <vector>

namespace fer {

class TColumn;
class TColumns;
class TCustomFSpread8;
using TByteSet = std::bitset<256>;

// Base of the nine settings classes; each keeps its column.
class TColumnSettings {
public:
    explicit TColumnSettings(TColumn* owner) : FOwner(owner) {}
    virtual ~TColumnSettings() = default;
    TColumn* FOwner;
    // The settings in and out of a column stream (see TColumns::SaveToStream).
    virtual void write(QDataStream& out) const = 0;
    virtual void read(QDataStream& in) = 0;

protected:
    void setSize(int32_t size);
    void notifyItem();
    bool isKind(TColType kind) const;
};

class TSpreadCheckBox : public TColumnSettings {
public:
    explicit TSpreadCheckBox(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TTransfertCheck aSubType() const { return FSubType; }
    void SetSubType(TTransfertCheck v);
    TStyleCheckBox Style = TStyleCheckBox::bsCENTER;
    QString Text;
    // Up, down, focus up, focus down, disabled up, disabled down.
    QImage Pictures[6];

private:
    TTransfertCheck FSubType = TTransfertCheck::trcByte;
};

class TSpreadCombo : public TColumnSettings {
public:
    explicit TSpreadCombo(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TTransfert aSubType() const { return FSubType; }
    void SetSubType(TTransfert v);
    const QStringList& PickList() const { return FPickList; }
    void SetPickList(const QStringList& lines) { FPickList = lines; }
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t v);
    TComboStyle Style = TComboStyle::scDownList;
    bool ListBasedZero = false;
    uint8_t Decimals() const { return FDecimals; }
    void SetDecimals(uint8_t v);
    int16_t MaxRows = 0;
    int16_t ComboWidth = 0;

private:
    TTransfert FSubType = TTransfert::trsString;
    QStringList FPickList;
    int32_t FMaxLength = 10;
    uint8_t FDecimals = 0;
    void updateSize();
};

class TSpreadEdit : public TColumnSettings {
public:
    explicit TSpreadEdit(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TChaines aSubType() const { return FSubType; }
    void SetSubType(TChaines v);
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t v);
    TCharCase CharCase = TCharCase::ecNoCase;
    TCharSet CharSet = TCharSet::ssCHRSET_CHR;
    TStyleSpreadEditSet Style = esAutoHScroll;

private:
    TChaines FSubType = TChaines::etString;
    int32_t FMaxLength = 10;
    void updateSize();
};

class TSpreadFloat : public TColumnSettings {
public:
    explicit TSpreadFloat(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TReals aSubType() const { return FSubType; }
    void SetSubType(TReals v);
    TStyleFloatSet Style = 0;
    int32_t Mantisse = 1;
    int32_t Decimals() const { return FDecimals; }
    void SetDecimals(int32_t v);
    double MaxValue() const { return FMaxValue; }
    double MinValue() const { return FMinValue; }
    void SetMaxValue(double v);
    void SetMinValue(double v);
    // The sub-type's lowest and highest values.
    static void range(TReals t, double& lo, double& hi);

private:
    TReals FSubType = TReals::ftSingle;
    int32_t FDecimals = 0;
    double FMaxValue = 0, FMinValue = 0;
};

class TSpreadInt : public TColumnSettings {
public:
    explicit TSpreadInt(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TInts aSubType() const { return FSubType; }
    void SetSubType(TInts v);
    bool Spin = false;
    bool SpinWrap = false;
    int32_t SpinInc = 1;
    int32_t MaxValue() const { return FMaxValue; }
    int32_t MinValue() const { return FMinValue; }
    void SetMaxValue(int32_t v);
    void SetMinValue(int32_t v);
    // The sub-type's lowest and highest values (no highest for the 32-bit kinds).
    static void range(TInts t, int64_t& lo, int64_t& hi);

private:
    TInts FSubType = TInts::itShortInt;
    int32_t FMaxValue = 0, FMinValue = 0;
};

class TSpreadDate : public TColumnSettings {
public:
    explicit TSpreadDate(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TDates aSubType() const { return FSubType; }
    void SetSubType(TDates v);
    TDateTime MinDate = 0, MaxDate = 0;
    bool Spin = true;
    // Size of a date kept as text: 11 with four-digit years in the locale, else 9.
    static int32_t strSize();

private:
    TDates FSubType = TDates::dtStr;
};

class TSpreadTime : public TColumnSettings {
public:
    explicit TSpreadTime(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TTimes aSubType() const { return FSubType; }
    void SetSubType(TTimes v);
    TDateTime MinTime = 0, MaxTime = 0;
    bool DispSeconds() const { return FDispSeconds; }
    void SetDispSeconds(bool v);
    bool Spin = true;
    TStyleTime Style() const { return FStyle; }
    void SetStyle(TStyleTime v);

private:
    TTimes FSubType = TTimes::ttTime;
    bool FDispSeconds = false;
    TStyleTime FStyle = TStyleTime::ts12HOUR;
    void updateSize();
};

class TSpreadPic : public TColumnSettings {
public:
    explicit TSpreadPic(TColumn* owner);
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    TChaines aSubType = TChaines::etString;
    const QString& Mask() const { return FMask; }
    void SetMask(const QString& v);

private:
    QString FMask;
};

struct TSpreadButtonPicture {
    QString Picture;
    TPictureType PictureType = TPictureType::PICT_NONE;
};

struct TSpreadButtonColor {
    TColor Color = clBtnFace;
    TColor ColorBorder = clWindowFrame;
    TColor ColorShadow = clBtnShadow;
    TColor ColorHighlight = clHotLight;
    TColor ColorText = clBtnText;
};

class TSpreadButton : public TColumnSettings {
public:
    explicit TSpreadButton(TColumn* owner) : TColumnSettings(owner) {}
    void write(QDataStream& out) const override;
    void read(QDataStream& in) override;
    bool Actif() const { return FActif; }
    void SetActif(bool v);
    bool InvertFrame = true;
    bool PointerFocus = true;
    TTexteStyle TexteStyle = TTexteStyle::TEXTTOP_PICTBOT;
    TBtnFrameStyle BtnFrame = TBtnFrameStyle::BTNFRAMEIN;
    TPicFrameStyle PicFrame = TPicFrameStyle::PICTFRAMEIN;
    TTextFrameStyle TextFrame = TTextFrameStyle::TEXTFRAMEIN;
    TUsedAsTextStyle AsText = TUsedAsTextStyle::TEXTTEXT;
    QString OptionalText;
    TSpreadButtonPicture Picture, PictureDown;
    TButtonType ButtonType = TButtonType::TYPE_NORMAL;
    uint8_t ShadowSize = 1;
    TSpreadButtonColor ButtonColors;
    // Fills a library button cell type from these settings.
    void InitializeButton(TSS_CellType& ct) const;

private:
    bool FActif = false;
};

class TColumn {
public:
    TColumn(TColumns* collection, int index);
    ~TColumn();
    TColumns* Collection() const { return FCollection; }
    int Index() const;

    const QString& Text() const { return FText; }
    void SetText(const QString& v);
    QString DisplayName() const;
    TColType aColumnType() const { return FColumnType; }
    void SetColumnType(TColType v);
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t v);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    bool Locked() const { return FLocked; }
    void SetLocked(bool v);
    const QString& ColID() const { return FColID; }
    void SetColID(const QString& v);

    // The settings object of the current kind; the others are null.
    TSpreadCheckBox* cCheck() const { return dynamic_cast<TSpreadCheckBox*>(FSettings.get()); }
    TSpreadCombo* cCombo() const { return dynamic_cast<TSpreadCombo*>(FSettings.get()); }
    TSpreadEdit* cEdit() const { return dynamic_cast<TSpreadEdit*>(FSettings.get()); }
    TSpreadFloat* cFloat() const { return dynamic_cast<TSpreadFloat*>(FSettings.get()); }
    TSpreadInt* cInt() const { return dynamic_cast<TSpreadInt*>(FSettings.get()); }
    TSpreadDate* cDate() const { return dynamic_cast<TSpreadDate*>(FSettings.get()); }
    TSpreadTime* cTime() const { return dynamic_cast<TSpreadTime*>(FSettings.get()); }
    TSpreadPic* cPic() const { return dynamic_cast<TSpreadPic*>(FSettings.get()); }
    TSpreadButton* cButton() const { return dynamic_cast<TSpreadButton*>(FSettings.get()); }

    // Gives the column's ID and lock to the grid again.
    void ApplyIdAndLock();
    // Characters the column needs.
    int GetColSize() const;
    // Reports a change of all columns to the grid.
    void NotifyChanged();
    // Reports a change of this column alone.
    void NotifyItemChanged();
    TCustomFSpread8* Grid() const;
    // The definition in and out of a column stream.
    void write(QDataStream& out) const;
    void read(QDataStream& in);

    TAlignmentV AlignmentV = TAlignmentV::alVCenter;
    TAlignmentH AlignmentH = TAlignmentH::alHLeft;
    int32_t FCol = 0;
    int32_t FSize = 0;
    bool ValidEmpty = false;
    TByteSet FLstMasque;
    QString StrMsg;
    int32_t Tag = 0;
    QString Categorie;

private:
    TColumns* FCollection;
    std::unique_ptr<TColumnSettings> FSettings;
    QString FText;
    TColType FColumnType = TColType::coEdit;
    bool FVisible = true;
    int32_t FWidth = -2;
    QString FColID;
    bool FLocked = false;
    // The grid column that a column's settings are applied to.
    int32_t targetCol() const;
    // The settings object of the current kind, fresh.
    void createSettings();
    // Tells the grid that a definition changed (kept while it has no window).
    void columnsChanged() const;
};

class TColumns {
public:
    explicit TColumns(TCustomFSpread8* owner) : FOwner(owner) {}
    TColumn* Add();
    int Count() const { return int(FItems.size()); }
    TColumn* Items(int index) const;
    // Replaces this collection with a copy of another one's definitions.
    void Assign(const TColumns& other);
    void Clear();
    int IndexOfID(const QString& id) const;
    QString GetColID(int index) const;
    void SetColID(int index, const QString& value);
    TCustomFSpread8* GetOwner() const { return FOwner; }
    int IndexOf(const TColumn* c) const;
    // Every definition as a private byte stream, and a collection put back
    // from one (false, and the columns unchanged, on a stream that is not one).
    QByteArray SaveToStream() const;
    bool LoadFromStream(const QByteArray& stream);
    // Change notification: null for all columns.
    void Changed(TColumn* item);
    // Column changes are not sent to the grid while this is set (loading).
    bool FUpdating = false;

private:
    TCustomFSpread8* FOwner;
    std::vector<std::unique_ptr<TColumn>> FItems;
};

} // namespace fer

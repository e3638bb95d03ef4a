// The grid side of the column model: column definitions turned into library
// cell types, headings and widths.
#include "controls/fspread8.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"

#include <QLocale>
#include <cmath>

namespace fer {

using namespace platform::spread;

namespace {

int32_t alignStyle(const TColumn& c)
{
    static const int32_t v[] = {SS_ALIGN_TOP, SS_ALIGN_VCENTER, SS_ALIGN_BOTTOM};
    static const int32_t h[] = {SS_ALIGN_LEFT, SS_ALIGN_CENTER, SS_ALIGN_RIGHT};
    return v[int(c.AlignmentV)] | h[int(c.AlignmentH)];
}

TDateDMY dmy(TDateTime d, TDateDMY fallback)
{
    if (d == 0)
        return fallback;
    int year = 0, month = 0, day = 0;
    platform::DecodeDate(d, year, month, day);
    return {day, month, year};
}

TTimeHMS hms(TDateTime t)
{
    const double frac = t - std::floor(t);
    const int secs = int(std::lround(frac * 86400.0)) % 86400;
    return {secs / 3600, (secs / 60) % 60, secs % 60};
}

} // namespace

void TCustomFSpread8::GetlocalFloatFormat(TSSFloatFormat& f)
{
    const platform::TFormatSettings& fs = platform::FormatSettings();
    const QString cur = QLocale().currencySymbol();
    f.cCurrencySign = cur.isEmpty() ? 0 : cur.at(0).unicode();
    f.cDecimalSign = fs.DecimalSeparator.unicode();
    f.cSeparator = fs.ThousandSeparator.unicode();
}

int32_t TCustomFSpread8::DateOrderCode(const QString& shortDateFormat)
{
    for (QChar c : shortDateFormat) {
        switch (c.toUpper().unicode()) {
        case u'D': return shortDateFormat.toUpper().contains(QStringLiteral("DDD")) ? IDF_DDMONYY : IDF_DDMMYY;
        case u'E':
        case u'Y': return IDF_YYMMDD;
        case u'M': return IDF_MMDDYY;
        default: break;
        }
    }
    return IDF_MMDDYY;
}

void TCustomFSpread8::LocalDateFormat(TDateFormat& format)
{
    const platform::TFormatSettings& fs = platform::FormatSettings();
    const QString f = fs.ShortDateFormat;
    format.bCentury = f.toUpper().contains(QStringLiteral("YYYY")) ? 1 : 0;
    format.cSeparator = fs.DateSeparator.unicode();
    format.nFormat = DateOrderCode(f);
    format.bSpin = 1;
}

void TCustomFSpread8::UpdateColumns()
{
    if (!HandleAllocated() || FColumns->Count() == 0)
        return;
    wb_initialize = true;
    try {
        TSSFloatFormat ff;
        GetlocalFloatFormat(ff);
        SetDefFloatFormat(ff);
        SetMaxCols(FColumns->Count());
        for (int i = 0; i < FColumns->Count(); ++i) {
            TColumn* c = FColumns->Items(i);
            UpdateColumn(i, true);
            ShowCol(c->FCol, c->Visible());
            if (!c->Visible())
                --m_MaxEditCols;
        }
    } catch (...) {
        wb_initialize = false;
        throw;
    }
    wb_initialize = false;
}

void TCustomFSpread8::UpdateColumn(int index, bool updateSize)
{
    if (!HandleAllocated() || FColumns->Count() == 0)
        return;
    TColumn* c = FColumns->Items(index);
    if (!c)
        return;
    try {
        TSS_CellType ct;
        if (updateSize)
            UpdateColumnHeading(index);
        const int32_t align = alignStyle(*c);
        bool apply = true;
        HSS h = Handle();
        switch (c->aColumnType()) {
        case TColType::coDate: {
            const TSpreadDate* d = c->cDate();
            TDateFormat f;
            LocalDateFormat(f);
            const TDateDMY lo = dmy(d->MinDate, {1, 1, 1000}), hi = dmy(d->MaxDate, {31, 12, 9999});
            SSSetTypeDate(h, &ct, align | (d->Spin ? 0x40 : 0) | 0x4 | 0x800000, &f, &lo, &hi);
            break;
        }
        case TColType::coEdit: {
            const TSpreadEdit* e = c->cEdit();
            int32_t style = align | 0x800000;
            if (e->Style & esAutoHScroll)
                style |= ES_AUTOHSCROLL;
            if (e->Style & esMultiline)
                style |= ES_MULTILINE;
            if (e->Style & esWantReturn)
                style |= ES_WANTRETURN;
            if (e->Style & esReadOnly)
                style |= ES_READONLY;
            SSSetTypeEdit(h, &ct, style, int16_t(e->MaxLength()), int16_t(e->CharSet), int16_t(e->CharCase));
            break;
        }
        case TColType::coPic: SSSetTypePic(h, &ct, align | 0x800000, c->cPic()->Mask()); break;
        case TColType::coFloat: {
            const TSpreadFloat* f = c->cFloat();
            int32_t style = align;
            if (f->Style & fsMoney)
                style |= FS_MONEY;
            if (f->Style & fsSeparator)
                style |= FS_SEPARATOR;
            SSSetTypeFloatExt(h, &ct, style, int16_t(f->Mantisse), int16_t(f->Decimals()), f->MinValue(), f->MaxValue(),
                              nullptr);
            break;
        }
        case TColType::coInteger: {
            const TSpreadInt* n = c->cInt();
            SSSetTypeIntegerExt(h, &ct, align | (n->Spin ? IS_SPIN : 0), n->MinValue(), n->MaxValue(), n->SpinWrap,
                                n->SpinInc);
            break;
        }
        case TColType::coStaticText: SSSetTypeStaticText(h, &ct, 0x800001); break;
        case TColType::coTime: {
            const TSpreadTime* t = c->cTime();
            const TTimeHMS lo = hms(t->MinTime), hi = hms(t->MaxTime);
            SSSetTypeTime(h, &ct, align | 0x800000, nullptr, t->MinTime == 0 ? nullptr : &lo,
                          t->MaxTime == 0 ? nullptr : &hi);
            ct.Time.Format.bSeconds = t->DispSeconds() ? 1 : 0;
            ct.Time.Format.bSpin = t->Spin ? -1 : 0;
            break;
        }
        case TColType::coButton:
            apply = c->cButton()->Actif();
            if (apply)
                c->cButton()->InitializeButton(ct);
            break;
        case TColType::coCombobox: {
            const TSpreadCombo* cb = c->cCombo();
            QString items;
            for (const QString& line : cb->PickList())
                items += line + u'\t';
            SetTypeComboBoxEx(ct, (cb->Style == TComboStyle::scDownList ? 0 : SS_CB_DROPDOWN) | align, items,
                              cb->MaxRows, int16_t(cb->MaxLength()), cb->ComboWidth, 0);
            break;
        }
        case TColType::coCHECKBOX: {
            const TSpreadCheckBox* cb = c->cCheck();
            static const int32_t styles[] = {SS_CB_TEXTLEFT, SS_CB_CENTER, SS_CB_3STATE};
            // A picture that holds an image goes by handle (type 6), any other as none.
            intptr_t pictures[6] = {};
            int16_t types[6] = {};
            for (int i = 0; i < 6; ++i)
                if (!cb->Pictures[i].isNull()) {
                    pictures[i] = reinterpret_cast<intptr_t>(&cb->Pictures[i]);
                    types[i] = 6;
                }
            SetTypeCheckBoxPrim(ct, styles[int(cb->Style)] | align, cb->Text, pictures, types);
            break;
        }
        case TColType::coOWNERDRAW: SSSetTypeOwnerDraw(h, &ct, 0); break;
        default:
            apply = false; // default and picture columns get no cell type
            break;
        }
        if (apply)
            SSSetCellType(h, c->FCol, -1, &ct);
    } catch (...) {
        // The column stays as far as it got.
    }
}

void TCustomFSpread8::UpdateColumnHeading(int index)
{
    if (!HandleAllocated() || FColumns->Count() == 0)
        return;
    TColumn* c = FColumns->Items(index);
    if (!c)
        return;
    const int32_t headingRow = SS_HEADER + FHeaderRowOffset;
    if (GetData(c->FCol, headingRow).isEmpty() && !c->Text().isEmpty())
        SetData(c->FCol, headingRow, c->Text());
    double width = c->Width();
    if (c->Width() < 0) {
        const int chars = c->Width() == -2 ? std::max(int(c->Text().size()), 5) : std::max(c->GetColSize(), 5);
        const double maxChars = (this->width() - 20) / Handle()->pixelsPerChar;
        width = maxChars > 0 ? std::min<double>(chars, maxChars) : chars;
    }
    SetColWidth(c->FCol, width);
}

} // namespace fer

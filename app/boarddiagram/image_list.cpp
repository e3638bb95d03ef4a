/*
 * Keeps the pictures of one distribution in memory and moves them between the ImagesDoc table, the
 * drawing and the older column record. BuildImageList reads the rows and loads each picture;
 * FlushImages later replaces the distribution's rows with the list in one transaction. Records
 * refer to their loaded pictures by a handle into a shared map, so a record can be copied without
 * copying its picture. Some methods change the table alone and others the list as well, which
 * matters because a flush writes back what the list holds. Database errors are caught here and
 * reported or logged, and the callers get a plain result.
 */
#include "boarddiagram/image_list.h"

#include "boarddiagram/image_form_look.h"
#include "boarddiagram/unif_cirs.h"
#include "helpers/font_blob.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/sql/sql_connection.h"
#include "symbols/diagram_log.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

int Round(double v) { return int(std::nearbyint(v)); }

// A column's width in cell heights. InitPicRect divides it by 3 again for the picture's width, so
// at 3.0 it affects the horizontal position alone.
constexpr double kWidthRatio = 3.0;
constexpr uint32_t kNoColour = 0x1FFFFFFF;

// The columns in the order the list reads and writes them.
const QStringList& Columns()
{
    // The order is shared with rowValues, which fills the placeholders by position: a column
    // added, removed or moved here must change there too. readRow goes by name and does not depend
    // on the order.
    static const QStringList c = {
        "Num",           "DistributionGUID", "CircuitGUID",      "FileName",        "IsForm",
        "Height",        "Width",            "x0",               "y0",              "ProportionX",
        "ProportionY",   "Proportional",     "AngleRotation",    "LineWidth",       "LineStyle",
        "LineClr",       "LineScale",        "BkGndClr",         "Caption",         "CaptionFont",
        "CaptionClr",    "CaptionAlign",     "CaptionVisible",   "CaptionAlignV",   "CaptionPositionV",
        "CaptionPositionH", "CaptionRotation", "CaptionScaleX",  "noArrSymboles",   "FormType",
        "ZOrder"};
    return c;
}

QString InsertSql()
{
    QStringList marks;
    for (int i = 0; i < Columns().size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO ImagesDoc (%1) VALUES (%2)").arg(Columns().join(u','), marks.join(u','));
}

// The statement takes one value more than there are columns: the number that selects the row comes
// last. Num is also among the values set, so an update can renumber its row.
QString UpdateSql()
{
    QStringList sets;
    for (const QString& c : Columns())
        sets << c + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE ImagesDoc SET %1 WHERE Num = ?").arg(sets.join(u','));
}

bool IsDwgDrawing(const QString& fileName) { return QFileInfo(fileName).suffix().toLower() == QLatin1String("dwg"); }

bool IsDxfDrawing(const QString& fileName) { return QFileInfo(fileName).suffix().toLower() == QLatin1String("dxf"); }

bool IsMetafileName(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return ext == QLatin1String("emf") || ext == QLatin1String("wmf");
}

tagLOGFONTW FontOf(const TInsertImgEx& image)
{
    tagLOGFONTW f;
    std::memcpy(&f, image.CaptionFont, sizeof f);
    return f;
}

void SetFont(TInsertImgEx& image, const tagLOGFONTW& f) { std::memcpy(image.CaptionFont, &f, sizeof f); }

// Holds a value at the 16-bit limits instead of letting it wrap: 40000 becomes 32767.
int16_t Clamp16(qint64 v) { return int16_t(std::clamp<qint64>(v, INT16_MIN, INT16_MAX)); }

} // namespace

QSize TDiagramPicture::Pixels() const
{
    if (!IsMetafile)
        return Image.size();
    // A page's physical size (0.01 mm) at 96 dots per inch, else its logical size.
    if (Metafile.MMWidth() > 0 && Metafile.MMHeight() > 0)
        return QSize(Round(Metafile.MMWidth() * 96.0 / 2540.0), Round(Metafile.MMHeight() * 96.0 / 2540.0));
    return QSize(Metafile.Width(), Metafile.Height());
}

// The suffix of the name, not the content, picks the reader. The picture is emptied first, so
// after a failure nothing of an earlier file is left in it but the new name is set.
bool LoadDiagramPicture(const QString& fileName, TDiagramPicture& picture, QString& error)
{
    picture = TDiagramPicture{};
    picture.FileName = fileName;
    if (IsDwgDrawing(fileName)) {
        error = platform::RefusedDrawingMessage(fileName);
        return false;
    }
    // A DXF drawing becomes a recorded page like a metafile: its field codes
    // are resolved for its column when it is drawn.
    if (IsDxfDrawing(fileName)) {
        picture.IsMetafile = true;
        return platform::LoadDxfFile(fileName, picture.Metafile, &error);
    }
    if (IsMetafileName(fileName)) {
        picture.IsMetafile = true;
        return picture.Metafile.LoadFromFile(fileName, &error);
    }
    picture.Image = platform::ReadImageFile(fileName, &error);
    return !picture.Image.isNull();
}

// At a cell height of 30, x0 = 50 and y0 = 10 give left 30 * 50 * 3 / 100 = 45 and top 30; a Width
// of 800 at 50 % gives 400 pixels. At a cell height of 60 each of these doubles.
QRect InitPicRect(const TInsertImgEx& image, int c)
{
    const int left = Round(c * image.x0 * kWidthRatio / 100.0);
    const int top = Round(c * 10.0 * image.y0 / 100.0);
    const int w = Round(c / 30.0 * kWidthRatio / 3.0 * image.Width * image.ProportionX / 100.0);
    const int h = Round(c / 30.0 * image.Height * image.ProportionY / 100.0);
    return QRect(left, top, w, h);
}

QRect InitPicRect(const TInsertImg& old, int c)
{
    // Only the fields that the other overload reads are filled; the rest stay zero.
    TInsertImgEx image{};
    image.x0 = old.x0;
    image.y0 = old.y0;
    image.Width = old.Width;
    image.Height = old.Height;
    image.ProportionX = old.ProportionX;
    image.ProportionY = old.ProportionY;
    return InitPicRect(image, c);
}

// The older record has no room for the angle, the line and the caption, so these are lost on the
// way. Clearing it first leaves no remains of a former picture.
void ImageEx2Image(const TInsertImgEx& image, TInsertImg& old)
{
    std::memset(&old, 0, sizeof old);
    old.x0 = image.x0;
    old.y0 = image.y0;
    old.ProportionX = image.ProportionX;
    old.ProportionY = image.ProportionY;
    old.Proportional = bool(image.Proportional);
    old.FileName.setText(image.FileName.text());
    old.Height = image.Height;
    old.Width = image.Width;
}

// The image must be zeroed or already filled by the caller, because its font decides below whether
// the defaults are set.
void Image2ImageEx(const TInsertImg& old, TInsertImgEx& image, const QString& absoluteFile, const QString& formsFolder)
{
    image.FileName.setText(old.FileName.text());
    image.Height = old.Height;
    image.Width = old.Width;
    image.x0 = old.x0;
    image.y0 = old.y0;
    image.ProportionX = old.ProportionX;
    image.ProportionY = old.ProportionY;
    image.Proportional = bool(old.Proportional);
    tagLOGFONTW font = FontOf(image);
    // A face name means that the image already has its attributes: they are kept, and just the
    // file, size and place above are renewed.
    if (!font.lfFaceName.isEmpty())
        return;
    // The defaults of a new image.
    image.LineWidth = 1;
    image.LineStyle = 0;
    image.LineScale = 1;
    image.LineClr = 0;
    image.BkGndClr = kNoColour;
    image.Caption.clear();
    image.CaptionClr = 0;
    font.lfHeight = 12;
    font.lfFaceName.setText(QStringLiteral("Arial"));
    SetFont(image, font);
    image.CaptionAlign = 0;
    image.CaptionPositionV = 0;
    image.CaptionPositionH = 0;
    image.CaptionRotation = 0;
    image.CaptionScaleX = 1.0f;
    image.CaptionVisible = true;
    image.CaptionAlignV = 0;
    if (!absoluteFile.isEmpty() && !formsFolder.isEmpty())
        image.IsForm = QDir::cleanPath(QFileInfo(absoluteFile).absolutePath()) == QDir::cleanPath(formsFolder);
}

TListImageUnif::TListImageUnif(platform::SqlConnection* db, TImageListContext context)
    : m_db(db), m_ctx(std::move(context))
{}

TListImageUnif::~TListImageUnif() = default;

// When the context gives a connection function its answer counts even if null; the pointer from
// the constructor serves only without one. The methods therefore test the result before they use
// it.
platform::SqlConnection* TListImageUnif::db()
{
    // Asked each time: the project window may open its database again (a save under another name).
    return m_ctx.Connection ? m_ctx.Connection() : m_db;
}

void TListImageUnif::report(const QString& text) const
{
    qCWarning(lcDiagrams).noquote() << text;
    if (m_ctx.Report)
        m_ctx.Report(text);
}

// The caller gets a copy that shares the picture's handle; a change to it reaches the list through
// SetItem. An index outside the list throws.
void TListImageUnif::GetItem(int index, TInsertImgEx& image) const { image = *m_items.at(size_t(index)); }

void TListImageUnif::SetItem(int index, const TInsertImgEx& image) { *m_items.at(size_t(index)) = image; }

int TListImageUnif::Add()
{
    auto rec = std::make_unique<TInsertImgEx>();
    // Zero bytes give the record no number, no picture handle and empty texts, the state that the
    // other methods take for "not set".
    std::memset(rec.get(), 0, sizeof(TInsertImgEx));
    m_items.push_back(std::move(rec));
    return Count() - 1;
}

// Several records may hold the same handle, as copies do, so the picture goes when the last one in
// the list has gone. The record being removed must have left the list before this call.
void TListImageUnif::release(uint32_t handle)
{
    if (handle == 0)
        return;
    for (const auto& item : m_items)
        if (item->Bmp == handle)
            return;
    m_pictures.erase(handle);
}

void TListImageUnif::Delete(int index)
{
    // The handle is read before the erase destroys its record.
    const uint32_t handle = m_items.at(size_t(index))->Bmp;
    m_items.erase(m_items.begin() + index);
    release(handle);
    // The search steps back with the list. If item 4 was found and is deleted, the index becomes 3
    // and FindNext goes on at 4, where the following item now stands.
    if (m_foundIndex >= index)
        --m_foundIndex;
}

void TListImageUnif::Clear()
{
    m_items.clear();
    m_pictures.clear();
    m_foundIndex = -1;
}

std::shared_ptr<TDiagramPicture> TListImageUnif::Picture(const TInsertImgEx& image) const
{
    const auto it = m_pictures.find(image.Bmp);
    return it == m_pictures.end() ? nullptr : it->second;
}

// A new picture gets a new handle instead of taking the place of the old one, so other records
// with the old handle keep what they show. A null picture just leaves the record without one.
void TListImageUnif::SetPicture(TInsertImgEx& image, std::shared_ptr<TDiagramPicture> picture)
{
    const uint32_t old = image.Bmp;
    image.Bmp = 0;
    if (picture) {
        image.Bmp = m_nextHandle++;
        m_pictures[image.Bmp] = std::move(picture);
    }
    // The old picture goes once no record of the list refers to it.
    bool used = false;
    for (const auto& item : m_items)
        used = used || item->Bmp == old;
    if (!used && old != 0)
        m_pictures.erase(old);
}

// Starts a search whose guid, number and position stay in the list for FindNext. A noArrSymbole of
// 0 accepts each picture of the circuit.
int TListImageUnif::IndexOf(const QString& circuitGuid, uint8_t noArrSymbole)
{
    m_searchGuid = circuitGuid;
    m_noArr = noArrSymbole;
    m_foundIndex = -1;
    return FindNext();
}

int TListImageUnif::FindNext()
{
    for (int i = m_foundIndex + 1; i < Count(); ++i) {
        const TInsertImgEx& r = *m_items[size_t(i)];
        if (r.CircuitGUID.text().compare(m_searchGuid, Qt::CaseInsensitive) == 0 &&
            (m_noArr == 0 || r.noArrSymboles == m_noArr)) {
            m_foundIndex = i;
            return i;
        }
    }
    // The search stays at its end: a next call finds nothing either.
    m_foundIndex = Count();
    return -1;
}

int TListImageUnif::LastImageNum()
{
    if (!db())
        return 0;
    try {
        platform::SqlRecordset rs = db()->select(QStringLiteral("SELECT MAX(Num) FROM ImagesDoc"));
        // MAX over an empty table still returns one row, holding null; it reads as 0, so the first
        // picture is given number 1.
        return rs.isEmpty() || rs.value(0).isNull() ? 0 : int(rs.value(0).toLongLong());
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return 0;
    }
}

// A column that the table does not have reads as 0 or as an empty text. Texts are cut and sizes
// clamped to what the record can hold.
void TListImageUnif::readRow(const platform::SqlRecordset& rs, TInsertImgEx& r)
{
    auto num = [&](const char* name) -> qint64 {
        const QString n = QLatin1String(name);
        return rs.hasField(n) ? rs.asInteger(n) : 0;
    };
    auto real = [&](const char* name) -> double {
        const QString n = QLatin1String(name);
        return rs.hasField(n) ? rs.asFloat(n) : 0.0;
    };
    auto text = [&](const char* name, int maxLength) -> QString {
        const QString n = QLatin1String(name);
        return rs.hasField(n) ? rs.asString(n).left(maxLength) : QString();
    };
    r.Num = int32_t(num("Num"));
    r.DistributionGUID.setText(text("DistributionGUID", 40));
    r.CircuitGUID.setText(text("CircuitGUID", 40));
    r.FileName.setText(text("FileName", 260));
    r.IsForm = num("IsForm") != 0;
    r.Height = Clamp16(num("Height"));
    r.Width = Clamp16(num("Width"));
    r.x0 = Clamp16(num("x0"));
    r.y0 = Clamp16(num("y0"));
    // A missing or zero proportion becomes 1 %, so that it does not by itself reduce the picture
    // to nothing.
    r.ProportionX = float(std::max(1.0, real("ProportionX")));
    r.ProportionY = float(std::max(1.0, real("ProportionY")));
    r.Proportional = num("Proportional") != 0;
    r.AngleRotation = Clamp16(num("AngleRotation"));
    r.LineWidth = uint8_t(num("LineWidth"));
    r.LineStyle = uint8_t(num("LineStyle"));
    r.LineClr = uint32_t(num("LineClr"));
    r.LineScale = uint8_t(num("LineScale"));
    r.BkGndClr = uint32_t(num("BkGndClr"));
    r.Caption.setText(text("Caption", 50));
    tagLOGFONTW font;
    const QString fontName = QStringLiteral("CaptionFont");
    const QVariant fontValue = rs.hasField(fontName) ? rs.value(fontName) : QVariant();
    // An unreadable font does not cost the row: it is reported, then the font is read again as if
    // the column were null.
    if (FontFromBlob(fontValue.toByteArray(), fontValue.isNull(), font) == TFontBlob::Unreadable) {
        report(UnreadableFontMessage(fontValue.toByteArray().size()));
        FontFromBlob({}, true, font);
    }
    SetFont(r, font);
    r.CaptionClr = uint32_t(num("CaptionClr"));
    r.CaptionAlign = uint8_t(num("CaptionAlign"));
    r.CaptionVisible = num("CaptionVisible") != 0;
    r.CaptionAlignV = uint8_t(num("CaptionAlignV"));
    r.CaptionPositionV = uint8_t(num("CaptionPositionV"));
    r.CaptionPositionH = uint8_t(num("CaptionPositionH"));
    r.CaptionRotation = Clamp16(num("CaptionRotation"));
    r.CaptionScaleX = float(real("CaptionScaleX"));
    r.noArrSymboles = uint8_t(num("noArrSymboles"));
    r.FormType = uint8_t(num("FormType"));
    r.ZOrder = Clamp16(num("ZOrder"));
}

QVariantList TListImageUnif::rowValues(const TInsertImgEx& r) const
{
    // The values follow Columns() one for one. Colours are widened to 64 bits so that an unsigned
    // value stays positive.
    return {r.Num,
            r.DistributionGUID.text(),
            r.CircuitGUID.text(),
            r.FileName.text(),
            bool(r.IsForm),
            r.Height,
            r.Width,
            r.x0,
            r.y0,
            double(r.ProportionX),
            double(r.ProportionY),
            bool(r.Proportional),
            r.AngleRotation,
            r.LineWidth,
            r.LineStyle,
            qint64(r.LineClr),
            r.LineScale,
            qint64(r.BkGndClr),
            r.Caption.text(),
            FontToBlob(FontOf(r)),
            qint64(r.CaptionClr),
            r.CaptionAlign,
            bool(r.CaptionVisible),
            r.CaptionAlignV,
            r.CaptionPositionV,
            r.CaptionPositionH,
            r.CaptionRotation,
            double(r.CaptionScaleX),
            r.noArrSymboles,
            r.FormType,
            r.ZOrder};
}

// A number from 0 up reads that row. A negative one reads the current row of the query left open
// by ImagesOfCir, without moving on. The image comes back zeroed when there is no row.
void TListImageUnif::DBGetItem(int number, TInsertImgEx& image)
{
    std::memset(&image, 0, sizeof image);
    if (!db())
        return;
    try {
        if (number >= 0) {
            const platform::SqlRecordset rs =
                db()->select(QStringLiteral("SELECT * FROM ImagesDoc WHERE Num = ?"), {number});
            if (!rs.isEmpty())
                readRow(rs, image);
            return;
        }
        if (m_qry && !m_qry->eof())
            readRow(*m_qry, image);
    } catch (const platform::EDatabaseError& e) {
        report(e.message());
    }
}

// The caller must have checked the connection. The first refusal is not reported, since the retry
// may succeed; the number it takes stays in the caller's image, which then matches the row.
bool TListImageUnif::insertRow(TInsertImgEx& image)
{
    // A number already used: the next free one, once.
    try {
        db()->execute(InsertSql(), rowValues(image));
        return true;
    } catch (const platform::ESqlError&) {
    }
    image.Num = LastImageNum() + 1;
    try {
        db()->execute(InsertSql(), rowValues(image));
        return true;
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return false;
    }
}

// A number below 1, or one without a row, inserts; one row is updated; several rows with the same
// number are left alone and give false. An image without a file name is not written.
bool TListImageUnif::DBSetItem(int number, TInsertImgEx& image)
{
    if (!db() || image.FileName.isEmpty())
        return false;
    if (number < 1)
        return insertRow(image);
    int rows = 0;
    try {
        const platform::SqlRecordset rs =
            db()->select(QStringLiteral("SELECT COUNT(*) FROM ImagesDoc WHERE Num = ?"), {number});
        rows = rs.isEmpty() ? 0 : int(rs.value(0).toLongLong());
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return false;
    }
    if (rows > 1)
        return false;
    if (rows == 0)
        return insertRow(image);
    QVariantList values = rowValues(image);
    // The extra value for the WHERE clause, after those of the columns.
    values << number;
    try {
        db()->execute(UpdateSql(), values);
        return true;
    } catch (const platform::ESqlError&) {
    }
    image.Num = LastImageNum() + 1;
    values = rowValues(image);
    // The row is still looked for under its old number, while the values carry the new one.
    values << number;
    try {
        db()->execute(UpdateSql(), values);
        return true;
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return false;
    }
}

// An image without a number is passed over, which is why both AddImage methods give it one before
// they come here.
void TListImageUnif::UpdateImage(TInsertImgEx& image)
{
    if (image.Num > 0)
        DBSetItem(image.Num, image);
}

// Writes to the table only; the list in memory does not gain the picture. The file, the
// distribution and the circuit must be set, as later reads and deletions find the row by these
// guids.
void TListImageUnif::AddImage(TInsertImgEx& image)
{
    if (image.FileName.isEmpty() || image.DistributionGUID.isEmpty() || image.CircuitGUID.isEmpty())
        return;
    if (image.Num <= 0)
        image.Num = LastImageNum() + 1;
    UpdateImage(image);
}

void TListImageUnif::AddImage(const TInsertImg& old, const QString& distributionGuid, const QString& circuitGuid)
{
    TInsertImgEx image;
    // The empty face name that this leaves is what makes Image2ImageEx set the line and caption
    // defaults.
    std::memset(&image, 0, sizeof image);
    const QString file = old.FileName.text();
    Image2ImageEx(old, image, m_ctx.AbsolutePath ? m_ctx.AbsolutePath(file) : file,
                  m_ctx.FormsFolder ? m_ctx.FormsFolder() : QString());
    image.DistributionGUID.setText(distributionGuid.left(40));
    image.CircuitGUID.setText(circuitGuid.left(40));
    image.Num = LastImageNum() + 1;
    UpdateImage(image);
}

void TListImageUnif::DBDelImage(int number)
{
    if (!db())
        return;
    try {
        db()->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE Num = ?"), {number});
    } catch (const platform::ESqlError& e) {
        report(e.message());
    }
}

// The row must match on the file, the distribution and the circuit together. The list is left as
// it is.
void TListImageUnif::DBDelImages(const QString& fileName, const QString& distributionGuid, const QString& circuitGuid)
{
    if (!db())
        return;
    try {
        db()->execute(
            QStringLiteral("DELETE FROM ImagesDoc WHERE FileName = ? AND DistributionGUID = ? AND CircuitGUID = ?"),
            {fileName, distributionGuid, circuitGuid});
    } catch (const platform::ESqlError& e) {
        report(e.message());
    }
}

// Takes the picture out of both the list and the table; left in the list, it would be written
// again by the next FlushImages.
void TListImageUnif::DelImage(int number)
{
    if (number <= 0)
        return;
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)]->Num == number) {
            Delete(i);
            break;
        }
    DBDelImage(number);
}

void TListImageUnif::DelTabImages(const QString& distributionGuid)
{
    // An empty guid stands for the current distribution.
    removeDistribution(distributionGuid.isEmpty() && m_ctx.CurDistGUID ? m_ctx.CurDistGUID() : distributionGuid);
}

void TListImageUnif::removeDistribution(const QString& guid)
{
    // The list holds one distribution at a time, so its first record tells whether the whole of it
    // must go.
    if (Count() > 0 && m_items.front()->DistributionGUID.text().compare(guid, Qt::CaseInsensitive) == 0)
        Clear();
    if (!db())
        return;
    try {
        db()->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE DistributionGUID = ?"), {guid});
    } catch (const platform::ESqlError& e) {
        report(e.message());
    }
}

void TListImageUnif::DelCirImages(const QString& circuitGuid)
{
    // Without this test an empty guid would match the pictures that have no circuit and delete
    // them.
    if (circuitGuid.isEmpty())
        return;
    // Runs backwards because Delete closes the gap: going forwards, the record after a deleted one
    // would be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (m_items[size_t(i)]->CircuitGUID.text().compare(circuitGuid, Qt::CaseInsensitive) == 0)
            Delete(i);
    if (!db())
        return;
    try {
        db()->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE CircuitGUID = ?"), {circuitGuid});
    } catch (const platform::ESqlError& e) {
        report(e.message());
    }
}

// Returns the number of rows and keeps them in m_qry, in drawing order, for DBGetItem. The former
// query is dropped first, so with no rows or after an error none is open.
int TListImageUnif::ImagesOfCir(const QString& circuitGuid)
{
    m_qry.reset();
    if (!db())
        return 0;
    try {
        auto rs = std::make_unique<platform::SqlRecordset>(
            db()->select(QStringLiteral("SELECT * FROM ImagesDoc WHERE CircuitGUID = ? ORDER BY ZOrder"), {circuitGuid}));
        const int n = rs->rowCount();
        if (n > 0)
            m_qry = std::move(rs);
        return n;
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return 0;
    }
}

void TListImageUnif::CloseQuery() { m_qry.reset(); }

void TListImageUnif::UpdateAttributsImage(int index)
{
    QString error;
    if (!updateAttributs(index, error))
        report(error);
}

// Works on a copy and stores it at the end, so a file that fails to load leaves the list's record
// unchanged. An absent file is no error: the record just stays without a picture.
bool TListImageUnif::updateAttributs(int index, QString& error)
{
    TInsertImgEx r;
    GetItem(index, r);
    const QString stored = r.FileName.text();
    const QString file = m_ctx.AbsolutePath ? m_ctx.AbsolutePath(stored) : stored;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return true;
    // A form is drawn again with its attributes of the moment.
    if (!Picture(r) || r.IsForm) {
        auto picture = std::make_shared<TDiagramPicture>();
        if (!ApplyChanges(r, file, *picture, error))
            return false;
        SetPicture(r, std::move(picture));
    }
    const std::shared_ptr<TDiagramPicture> picture = Picture(r);
    if (picture && (r.Height == 0 || r.Width == 0)) {
        const QSize px = picture->Pixels();
        // A picture without a size takes eight units per pixel: 100 x 50 pixels give 800 x 400,
        // which InitPicRect draws at 100 x 50 for 12.5 % and a cell height of 30.
        r.Height = Clamp16(8LL * px.height());
        r.Width = Clamp16(8LL * px.width());
    }
    SetItem(index, r);
    return true;
}

bool TListImageUnif::GetImageToDel(int index) const
{
    return index >= 0 && index < Count() && bool(m_items[size_t(index)]->ASupprimer);
}

// The mark removes nothing by itself: FlushImages leaves marked pictures out when it writes the
// rows. An index outside the list is ignored.
void TListImageUnif::SetImageToDel(int index, bool value)
{
    if (index >= 0 && index < Count())
        m_items[size_t(index)]->ASupprimer = value;
}

void TListImageUnif::EraseRectBmp()
{
    for (auto& item : m_items)
        std::memset(item->RectBmp, 0, sizeof item->RectBmp);
}

// The early returns come before Clear, so they leave the list and its pictures untouched. From
// Clear on, a failed or empty read leaves an empty list.
void TListImageUnif::BuildImageList(const QString& circuitGuid, bool keep)
{
    // 1. Nothing while the images are unchanged.
    if (ImagesInchangees)
        return;
    // 2. Without a connection there is nothing to read.
    if (!db())
        return;
    // 3. The list already holds the distribution's images.
    if (keep)
        return;
    // 4. The rows of the current distribution (of one circuit when given).
    Clear();
    const QString dist = m_ctx.CurDistGUID ? m_ctx.CurDistGUID() : QString();
    platform::SqlRecordset rs;
    try {
        rs = circuitGuid.isEmpty()
                 ? db()->select(QStringLiteral("SELECT * FROM ImagesDoc WHERE DistributionGUID = ? "
                                               "ORDER BY CircuitGUID, ZOrder"),
                                {dist})
                 : db()->select(QStringLiteral("SELECT * FROM ImagesDoc WHERE DistributionGUID = ? AND "
                                               "CircuitGUID = ? ORDER BY ZOrder"),
                                {dist, circuitGuid});
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return;
    }
    if (rs.isEmpty())
        return;
    // 5. Each row loaded with its picture; a picture that fails is told once.
    if (m_ctx.Progress)
        m_ctx.Progress(QStringLiteral("Chargement des images de l'Unifilaire Tableau"));
    bool told = false;
    for (rs.first(); !rs.eof(); rs.next()) {
        const int i = Add();
        TInsertImgEx r;
        std::memset(&r, 0, sizeof r);
        readRow(rs, r);
        // The record must be in the list before updateAttributs, which works by index and adds the
        // picture and perhaps the size to it.
        SetItem(i, r);
        QString error;
        // A record whose picture fails stays in the list. If it were dropped, the next flush would
        // delete its row and not write it back.
        if (!updateAttributs(i, error) && !told) {
            report(error + QLatin1Char('\n') + r.FileName.text());
            told = true;
        }
    }
    if (m_ctx.Progress)
        m_ctx.Progress(QString());
}

// True also means that there was nothing to do. An empty list is such a case: the table's rows are
// then left as they are.
bool TListImageUnif::FlushImages()
{
    // 1. Nothing to write.
    if (ImagesInchangees || !db() || (m_ctx.Suspended && m_ctx.Suspended()) || m_items.empty())
        return true;
    const QString dist = m_ctx.CurDistGUID ? m_ctx.CurDistGUID() : QString();
    // A list read for another distribution must not replace the rows of the current one.
    if (m_items.front()->DistributionGUID.text().compare(dist, Qt::CaseInsensitive) != 0)
        return true;
    // 2-3. The distribution's rows replaced by the list, all or nothing.
    const bool own = !db()->inTransaction();
    // A rollback restores the table but not the records, so their numbers are noted here and put
    // back after a failure.
    std::vector<int32_t> numbers;
    for (const auto& item : m_items)
        numbers.push_back(item->Num);
    try {
        if (own)
            db()->beginTransaction();
        db()->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE DistributionGUID = ?"), {dist});
        for (auto& item : m_items) {
            // The rows were just deleted, so leaving a picture out is what removes it from the
            // table. Its record remains in the list.
            if (item->ASupprimer || item->FileName.isEmpty())
                continue;
            try {
                db()->execute(InsertSql(), rowValues(*item));
            } catch (const platform::ESqlError&) {
                // The number may belong to a row of another distribution, which the DELETE did not
                // touch. The next free one is read inside the transaction, so it counts the rows
                // already inserted; a second refusal ends the whole flush.
                item->Num = LastImageNum() + 1;
                db()->execute(InsertSql(), rowValues(*item));
            }
        }
        if (own)
            db()->commit();
        return true;
    } catch (const platform::ESqlError& e) {
        if (own)
            db()->rollback();
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->Num = numbers[i];
        qCWarning(lcDiagrams).noquote() << QStringLiteral("Images de l'unifilaire non enregistrées : %1").arg(e.message());
        return false;
    }
}

// Both existence callbacks must be set before this runs: without one, its guids count as gone and
// their pictures are deleted.
void TListImageUnif::PurgeImages()
{
    if (!db() || (m_ctx.Suspended && m_ctx.Suspended()))
        return;
    // Both lists of guids are read in full before anything is deleted, so a failed read ends the
    // purge with no row removed.
    QStringList distributions, circuits;
    try {
        platform::SqlRecordset rs = db()->select(QStringLiteral("SELECT DISTINCT DistributionGUID FROM ImagesDoc"));
        for (rs.first(); !rs.eof(); rs.next())
            distributions << rs.value(0).toString();
        rs = db()->select(QStringLiteral("SELECT DISTINCT CircuitGUID FROM ImagesDoc"));
        for (rs.first(); !rs.eof(); rs.next())
            circuits << rs.value(0).toString();
    } catch (const platform::ESqlError& e) {
        report(e.message());
        return;
    }
    // 1. Images of a distribution that no longer exists.
    for (const QString& guid : distributions)
        if (!m_ctx.DistributionExists || !m_ctx.DistributionExists(guid))
            removeDistribution(guid);
    // 2. Images of a column whose circuit or source no longer exists.
    for (const QString& guid : circuits)
        if (!m_ctx.ColumnItemExists || !m_ctx.ColumnItemExists(guid))
            DelCirImages(guid);
}

// The column data gets an image of its own for a bitmap picture. A metafile leaves Bmp null, as
// that field holds pixels and not a recorded page.
void TListImageUnif::ImageEx2UserData(const TInsertImgEx& image, TUserData& data) const
{
    data = TUserData{};
    data.noArrSymboles = image.noArrSymboles;
    ImageEx2Image(image, data.Image);
    const std::shared_ptr<TDiagramPicture> picture = Picture(image);
    if (picture && !picture->IsMetafile)
        data.Bmp = std::make_shared<QImage>(picture->Image);
    TRect r;
    std::memcpy(&r, image.RectBmp, sizeof r);
    // The record's Right and Bottom lie just outside, while QRect's two-point form takes the last
    // point inside, hence the -1: Left 10 and Right 110 give a width of 100.
    data.RectBmp = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

void TListImageUnif::UserData2ImageEx(const TUserData& data, TInsertImgEx& image)
{
    const QString file = data.Image.FileName.text();
    Image2ImageEx(data.Image, image, m_ctx.AbsolutePath ? m_ctx.AbsolutePath(file) : file,
                  m_ctx.FormsFolder ? m_ctx.FormsFolder() : QString());
    // Without a bitmap the image keeps the picture it already has.
    if (data.Bmp) {
        auto picture = std::make_shared<TDiagramPicture>();
        picture->FileName = file;
        picture->Image = *data.Bmp;
        SetPicture(image, std::move(picture));
    }
    // The reverse of the -1 in ImageEx2UserData, so a rectangle comes through both conversions
    // unchanged.
    const TRect r{data.RectBmp.left(), data.RectBmp.top(), data.RectBmp.right() + 1, data.RectBmp.bottom() + 1};
    std::memcpy(image.RectBmp, &r, sizeof r);
}

// Plays or paints the picture onto a new page of its pixel size. A picture without a size or
// without content gives an empty array.
QByteArray PictureAsEmf(const TDiagramPicture& picture)
{
    const QSize size = picture.Pixels();
    if (size.isEmpty())
        return {};
    platform::TMetafile page(size.width(), size.height());
    {
        // The inner block destroys the canvas before the page is saved.
        platform::TMetafileCanvas canvas(page);
        const QRect at(QPoint(0, 0), size);
        if (picture.IsMetafile)
            platform::PlayMetafile(canvas.painter(), picture.Metafile, at);
        else if (!picture.Image.isNull())
            canvas.painter().drawImage(at, picture.Image);
        else
            return {};
    }
    return page.SaveToEmf();
}

} // namespace fer

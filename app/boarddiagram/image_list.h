#pragma once
// The pictures of a board diagram: the rows of the project's ImagesDoc table
// (one per picture, each of one distribution and of the column of one circuit,
// associated circuit or source) and the working list of the distribution the
// diagram shows. The diagram's gestures and commands change the list; the
// list writes the whole distribution back to the table when it is flushed.
#include "platform/metafile/metafile.h"
#include "records/cir_parts.h"
#include "records/diagram_image.h"
#include "records/win_types.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class SqlConnection;
class SqlRecordset;
} // namespace platform

namespace fer {

struct TUserData;

// A loaded picture: an enhanced or Windows metafile or a DXF drawing read
// into a recorded page (played so that its texts resolve their field codes),
// or a raster picture.
struct TDiagramPicture {
    QString FileName; // absolute
    bool IsMetafile = false;
    platform::TMetafile Metafile;
    QImage Image;
    // The size in pixels at 96 dots per inch.
    QSize Pixels() const;
};

// The picture drawn at its own size into an enhanced metafile (its file's
// bytes); empty when it has nothing to draw.
QByteArray PictureAsEmf(const TDiagramPicture& picture);

// Loads the picture of a file; false with the reason. DWG drawings are
// refused.
bool LoadDiagramPicture(const QString& fileName, TDiagramPicture& picture, QString& error);

// What the list asks of its project.
struct TImageListContext {
    // The project's configuration database, asked at each use (none: nothing is read or written);
    // without it the connection given to the list.
    std::function<platform::SqlConnection*()> Connection;
    // GUID of the distribution the diagram shows (empty when none).
    std::function<QString()> CurDistGUID;
    // A bulk operation runs or the project is being read: nothing is flushed or purged.
    std::function<bool()> Suspended;
    // Whether a board or busbar trunking has the GUID.
    std::function<bool(const QString&)> DistributionExists;
    // Whether a circuit, an associated circuit or one of the sources has the GUID.
    std::function<bool(const QString&)> ColumnItemExists;
    // A stored file name made absolute, and the shapes folder.
    std::function<QString(const QString&)> AbsolutePath;
    std::function<QString()> FormsFolder;
    // The text of a long operation, cleared by an empty text.
    std::function<void(const QString&)> Progress;
    // A message for the user.
    std::function<void(const QString&)> Report;
};

// The rectangle of a picture in its column, from the column's top-left
// corner, for a cell height c: Width and Height are in units of a reference
// cell 30 high and 90 wide.
QRect InitPicRect(const TInsertImgEx& image, int cellHeight);
QRect InitPicRect(const TInsertImg& image, int cellHeight);

// The older one-picture-per-column record and the table's record.
void ImageEx2Image(const TInsertImgEx& image, TInsertImg& old);
void Image2ImageEx(const TInsertImg& old, TInsertImgEx& image, const QString& absoluteFile = QString(),
                   const QString& formsFolder = QString());

class TListImageUnif {
public:
    TListImageUnif(platform::SqlConnection* db, TImageListContext context);
    ~TListImageUnif();
    TListImageUnif(const TListImageUnif&) = delete;
    TListImageUnif& operator=(const TListImageUnif&) = delete;

    int Count() const { return int(m_items.size()); }
    void GetItem(int index, TInsertImgEx& image) const;
    void SetItem(int index, const TInsertImgEx& image);
    // A zero-filled record appended; its index.
    int Add();
    void Delete(int index);
    void Clear();
    // The picture a record refers to (its Bmp); null when none is loaded.
    std::shared_ptr<TDiagramPicture> Picture(const TInsertImgEx& image) const;
    // Gives the record its own picture (the previous one of the record is released).
    void SetPicture(TInsertImgEx& image, std::shared_ptr<TDiagramPicture> picture);

    // The first image of a column (its item's GUID and, when not 0, its
    // incoming column number), then the next ones; -1 when none.
    int IndexOf(const QString& circuitGuid, uint8_t noArrSymbole);
    int FindNext();

    // ---- the table
    int LastImageNum();
    // By number (>= 0) the row of that number, else the current row of the
    // query left open (ImagesOfCir); zero-filled when there is none.
    void DBGetItem(int number, TInsertImgEx& image);
    // By number (>= 1) the row of that number written (appended when none,
    // nothing when several have it), else appended; a colliding number is
    // renumbered once. False when the row was not written.
    bool DBSetItem(int number, TInsertImgEx& image);
    void UpdateImage(TInsertImgEx& image);
    void AddImage(TInsertImgEx& image);
    void AddImage(const TInsertImg& old, const QString& distributionGuid, const QString& circuitGuid);
    void DBDelImage(int number);
    void DBDelImages(const QString& fileName, const QString& distributionGuid, const QString& circuitGuid);
    void DelImage(int number);
    void DelTabImages(const QString& distributionGuid);
    void DelCirImages(const QString& circuitGuid);
    // The number of rows of a circuit; the query stays open on them when there are some.
    int ImagesOfCir(const QString& circuitGuid);
    void CloseQuery();

    void UpdateAttributsImage(int index);
    bool GetImageToDel(int index) const;
    void SetImageToDel(int index, bool value);
    void EraseRectBmp();

    // Loads the images of the current distribution (of one circuit when given).
    // `keep` tells that the list already holds that distribution's images.
    void BuildImageList(const QString& circuitGuid = QString(), bool keep = false);
    // Writes the list back to the table in one transaction; false (logged,
    // nothing changed) on a failure.
    bool FlushImages();
    // Removes the images whose distribution or column item is gone.
    void PurgeImages();

    void ImageEx2UserData(const TInsertImgEx& image, TUserData& data) const;
    void UserData2ImageEx(const TUserData& data, TInsertImgEx& image);

    // Set while a distribution is selected again without its images changing.
    bool ImagesInchangees = false;

private:
    void readRow(const platform::SqlRecordset& rows, TInsertImgEx& image);
    QVariantList rowValues(const TInsertImgEx& image) const;
    bool insertRow(TInsertImgEx& image);
    void release(uint32_t handle);
    bool updateAttributs(int index, QString& error);
    void removeDistribution(const QString& guid);
    void report(const QString& text) const;
    // The connection of the project, else the list's own.
    platform::SqlConnection* db();

    platform::SqlConnection* m_db;
    TImageListContext m_ctx;
    std::vector<std::unique_ptr<TInsertImgEx>> m_items;
    std::map<uint32_t, std::shared_ptr<TDiagramPicture>> m_pictures;
    uint32_t m_nextHandle = 1;
    std::unique_ptr<platform::SqlRecordset> m_qry;
    QString m_searchGuid;
    uint8_t m_noArr = 0;
    int m_foundIndex = -1;
};

} // namespace fer

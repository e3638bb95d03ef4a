#pragma once
// The image lists shared by the whole program, and the routine that makes
// enlarged copies of image lists for screens that are not at 96 dots per
// inch. One module is made by the program's entry, after the central data
// module and before the main window, and lives until the program ends.
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QDir;

namespace fer {

// A list of images of one size.
struct TImageList {
    QSize size{16, 16};
    QList<QImage> images;
    bool Transparent = false; // the drawing style
    int Count() const { return static_cast<int>(images.size()); }
};

class TImagesModule {
public:
    // The shared list of that name (made empty on first use). A list that
    // LoadImageLists named has its pictures drawn here, the first time.
    TImageList& List(const QString& name);
    bool HasList(const QString& name) const { return m_lists.contains(name); }
    // The number of pictures of a list, and one of them (null out of range),
    // as List gives them; a list not drawn yet stays so, only that picture is
    // drawn (again at every call, until List draws the list).
    int PictureCount(const QString& name) const;
    QImage Picture(const QString& name, int index) const;

    // Target becomes a copy of Source: emptied, then (with Resize) given Source's size
    // scaled from 96 dots per inch to Dpi (rounded multiply-divide), every image of Source
    // resized to Target's size, and Source's drawing style.
    static void AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize, int dpi);
    // The same at the primary screen's resolution (96 without a screen).
    static void AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize = false);
    // The primary screen's logical dots per inch, 96 without a screen.
    static int ScreenDpi();

    // Makes the shared lists (ILBibSmall, StatusImageList, ImageListFav1,
    // ImageList_ListeDossiers, ILLarge1, LargeImgSource, SmallImgSource) from the pictures
    // that "image_lists.ini" of the folder names; a picture that cannot be read stays blank
    // in its place. False when the folder has no such file. The lists and their sizes
    // exist from now on; their pictures are drawn when List first gives them out.
    bool LoadImageLists(const QString& iconsFolder);
    // The module's creation: at a resolution other than 96 the enlarged copies
    // ImageListHiDPI, StatusImageListHiDPI, SmallImgSourceHiDPI and LargeImgSourceHiDPI.
    void DataModuleCreate(int dpi);
    // An image of the list's size: the graphic stretched onto a white square taken as
    // transparent.
    static void AddGraphicToImageList(TImageList& list, const QImage& graphic);

private:
    // The pictures of a list not drawn yet: the folder and the names, in order.
    struct TPendingPictures {
        QString folder;
        QStringList names;
    };
    static QImage drawPicture(const QDir& folder, const QString& picture, const QSize& size);
    static void drawPictures(const TPendingPictures& pending, TImageList& list);
    QHash<QString, TImageList> m_lists;
    QHash<QString, TPendingPictures> m_pending;
};

// The program's image module; null before the entry makes it.
TImagesModule* ImagesModule();
void SetImagesModule(TImagesModule* module);

} // namespace fer

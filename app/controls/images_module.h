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

namespace fer {

// A list of images of one size.
struct TImageList {
    QSize size{16, 16};
    QList<QImage> images;
    int Count() const { return static_cast<int>(images.size()); }
};

class TImagesModule {
public:
    // The shared list of that name (made empty on first use).
    TImageList& List(const QString& name) { return m_lists[name]; }
    bool HasList(const QString& name) const { return m_lists.contains(name); }

    // Appends every image of Source to Target, scaled to Target's size. With
    // Resize, Target's size is first scaled from 96 dots per inch to Dpi
    // (rounded multiply-divide), unless Dpi is 96.
    static void AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize, int dpi);
    // The same at the primary screen's resolution (96 without a screen).
    static void AddImageListHiDPI(const TImageList& source, TImageList& target, bool resize = false);
    // The primary screen's logical dots per inch, 96 without a screen.
    static int ScreenDpi();

private:
    QHash<QString, TImageList> m_lists;
};

// The program's image module; null before the entry makes it.
TImagesModule* ImagesModule();
void SetImagesModule(TImagesModule* module);

} // namespace fer

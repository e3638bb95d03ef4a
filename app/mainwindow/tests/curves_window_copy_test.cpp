// The "Courbes de sélectivité" window of a calculated copy of the sample, C7
// under C5 shown: "Copier l'image du graphique" puts the chart on the
// clipboard as a picture the size of the chart shown, and as the metafile
// it is played from.
#include "curves/sel_crb_form.h"
#include "mainwindow/main_window.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"
#include "printing_fixture.h"
#include "upstream/install_upstream.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

using namespace fer;

namespace {

class CurvesWindowCopy : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        InstallUpstream();
        // Every shipped device file and its curves: the chart reads them.
        copyShipped("Base");
    }
    // The share of the pixels of `a` that `b` has too (same place, same colour).
    static double SameShare(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return 0;
        const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
        qint64 same = 0;
        for (int r = 0; r < x.height(); ++r)
            for (int c = 0; c < x.width(); ++c)
                same += x.pixel(c, r) == y.pixel(c, r) ? 1 : 0;
        return double(same) / (double(x.width()) * x.height());
    }
    static double InkShare(const QImage& image)
    {
        qint64 dark = 0;
        for (int r = 0; r < image.height(); ++r)
            for (int c = 0; c < image.width(); ++c)
                dark += qGray(image.pixel(c, r)) < 200 ? 1 : 0;
        return image.isNull() ? 0 : double(dark) / (double(image.width()) * image.height());
    }
};

} // namespace

TEST_F(CurvesWindowCopy, TheChartsImageOnTheClipboardIsTheSizeOfTheChartShown)
{
    TMDIChild& child = calculatedSample();
    TMainFerlan5& w = *window;
    QAction* command = w.Command(QStringLiteral("ActDispSelectivite"));
    ASSERT_NE(command, nullptr);
    command->setChecked(true);
    w.RecreateSelCrbFrm(&child);
    auto* form = dynamic_cast<TSelCrbForm*>(w.SelCrbFrm());
    ASSERT_NE(form, nullptr);
    TRecCir c7{};
    ASSERT_TRUE(child.LitCir(QStringLiteral("C7"), c7));
    form->resize(640, 420);
    form->show();
    form->SetRecCir(c7);
    QApplication::processEvents();
    TCurvesView& view = form->View();
    view.EditCourbes(0, 0);
    ASSERT_FALSE(view.Buffer().isNull());
    ASSERT_EQ(view.Buffer().size(), view.size());
    QAction* copy = nullptr;
    for (QAction* a : view.PopupMenu()->actions())
        if (a->text() == QLatin1String("Copier l'image du graphique"))
            copy = a;
    ASSERT_NE(copy, nullptr);
    QApplication::clipboard()->clear();
    view.pmCourbesPopup();
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasImage());
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    // The picture the size of the chart shown, its curves, grid and texts across it.
    EXPECT_EQ(image.size(), view.size());
    EXPECT_GT(InkShare(image.copy(0, 0, image.width() / 2, image.height())), 0.01);
    EXPECT_GT(InkShare(image.copy(image.width() / 2, 0, image.width() / 2, image.height())), 0.01);
    // The metafile beside it, one pixel wider and higher, is the same chart:
    // played on a picture of the chart's size it gives that picture; its
    // texts name the circuit and the upstream device.
    platform::TMetafile emf;
    ASSERT_TRUE(emf.LoadFromEmf(mime->data(QStringLiteral("image/x-emf"))));
    EXPECT_EQ(emf.Width(), view.width() + 1);
    EXPECT_EQ(emf.Height(), view.height() + 1);
    QImage played(view.size(), QImage::Format_ARGB32);
    played.fill(Qt::white);
    {
        QPainter p(&played);
        platform::PlayMetafile(p, emf, QRectF(0, 0, emf.Width(), emf.Height()));
    }
    EXPECT_GT(SameShare(image, played), 0.99);
    const QString texts = emf.Texts().join(QLatin1Char(' '));
    EXPECT_TRUE(texts.contains(QStringLiteral("C7"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("C5"))) << texts.toStdString();
    // Copying names the circuit as the one whose curve was copied last; the
    // project keeps its modified state.
    EXPECT_EQ(child.FRecCan.RepCirCrbe, QStringLiteral("C7"));
    EXPECT_FALSE(child.AffModified());
    command->setChecked(false);
}

// A dialog's place and size kept under its key in the form storage.
#include "controls/form_placement.h"
#include "platform/testing/test_application.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

TEST(FormPlacement, ADialogOpensWhereItWasLeftAndAnUnknownKeyLeavesItAsItIs)
{
    platform::test_support::app();
    QTemporaryDir registry;
    // Points the storage at a directory of this test's own, which QTemporaryDir deletes at the
    // end.
    qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
    const TAppRegistryStorage storage{platform::HKEY::HKEY_CURRENT_USER, "Software\\FerlanTests\\Forms"};
    {
        // Destroyed before the next dialog is made, so what comes back can only come from the
        // storage.
        QDialog left;
        left.resize(300, 200);
        left.move(123, 45);
        TFormPlacement(left, "CirAssoForm", true, storage).Save();
    }
    QDialog again;
    // A size unlike the saved one, so that the restored 300 by 200 can be seen.
    again.resize(50, 50);
    TFormPlacement(again, "CirAssoForm", true, storage).Restore();
    EXPECT_EQ(again.pos(), QPoint(123, 45));
    EXPECT_EQ(again.size(), QSize(300, 200));
    // Without its size: only the place comes back.
    QDialog placeOnly;
    placeOnly.resize(60, 70);
    // Same key, where a size is stored, but the false flag keeps it from being applied.
    TFormPlacement(placeOnly, "CirAssoForm", false, storage).Restore();
    EXPECT_EQ(placeOnly.pos(), QPoint(123, 45));
    EXPECT_EQ(placeOnly.size(), QSize(60, 70));
    QDialog other;
    other.move(7, 8);
    TFormPlacement(other, "TabSecouruForm", false, storage).Restore();
    EXPECT_EQ(other.pos(), QPoint(7, 8));
    // Later tests must not be sent to a directory that no longer exists.
    qunsetenv("FERLAN_REGISTRY_DIR");
}

// A place and size saved on a larger screen, restored on this one: the dialog comes back whole onto it.
TEST(FormPlacement, APlaceSavedOnALargerScreenComesBackOntoThisOne)
{
    platform::test_support::app();
    QTemporaryDir registry;
    qputenv("FERLAN_REGISTRY_DIR", registry.path().toLocal8Bit());
    const TAppRegistryStorage storage{platform::HKEY::HKEY_CURRENT_USER, "Software\\FerlanTests\\Forms"};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QDialog left;
        // Too large in both directions and placed near the lower right corner. On a screen of 1920
        // by 1080 at the origin, this saves 2220 by 1280 at 1819, 1029, so restoring has to both
        // shrink and move the dialog.
        left.resize(screen.width() + 300, screen.height() + 200);
        left.move(screen.right() - 100, screen.bottom() - 50);
        TFormPlacement(left, "ListeASIForm", true, storage).Save();
    }
    QDialog shown;
    // Shown first so that frameGeometry can count the window's frame, which has to fit on the
    // screen too.
    shown.show();
    TFormPlacement(shown, "ListeASIForm", true, storage).Restore();
    EXPECT_TRUE(screen.contains(shown.frameGeometry()))
        << shown.x() << ", " << shown.y() << " " << shown.width() << " x " << shown.height();
    qunsetenv("FERLAN_REGISTRY_DIR");
}

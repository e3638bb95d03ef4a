// Pair filters become Qt dialog filters.
#include "mainwindow/dialog_filters.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(DialogFilters, PairsBecomeQtFilters)
{
    EXPECT_EQ(QtDialogFilter(kSaveProjectFilter), QStringLiteral("Fichiers Pravelo (*.afr);;Modèles Pravelo (*.mdl)"));
    // The part before the pipe becomes the label, and the semicolon between the patterns becomes a
    // space inside the parentheses.
    EXPECT_EQ(QtDialogFilter(QStringLiteral("Images|*.png;*.bmp")), QStringLiteral("Images (*.png *.bmp)"));
    EXPECT_EQ(QtDialogFilter(QString()), QString());
}

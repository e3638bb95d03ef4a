// The dates of a catalogue's header on the device sheet's "Informations"
// page: days since 30/12/1899 read as the run time reads them, a value a
// hair below midnight being the next day, a time of day dropped.
#include "catalogue_fixture.h"
#include "gradimo_start.h"
#include "selectivity_form.h"

#include "platform/testing/test_application.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>

using namespace gradimo;
using namespace gradimo::testing;

namespace {

// The text the sheet shows beside `label` on its "Informations" page.
QString SheetField(QDialog& sheet, const QString& label)
{
    for (QFormLayout* form : sheet.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* name = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* value = form->itemAt(row, QFormLayout::FieldRole);
            auto* nameLabel = name ? qobject_cast<QLabel*>(name->widget()) : nullptr;
            auto* valueLabel = value ? qobject_cast<QLabel*>(value->widget()) : nullptr;
            if (nameLabel && valueLabel && nameLabel->text() == label)
                return valueLabel->text();
        }
    }
    return QStringLiteral("<absent>");
}

TEST(GradimoSheetDates, TheCatalogueDatesReadAsTheRunTimeReadsThem)
{
    platform::test_support::app();
    const struct {
        double created, updated;
        QDate createdDay, updatedDay;
    } cases[] = {
        {46023, 46023.75, QDate(2026, 1, 1), QDate(2026, 1, 1)},
        // Stored a hair below midnight (a sum of fractions): the next day.
        {46022.9999999999, 45291.99999999995, QDate(2026, 1, 1), QDate(2024, 1, 1)},
        // No date: nothing shown.
        {0, 0, QDate(), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created);
        QTemporaryDir tmp;
        const QString base = tmp.path() + "/";
        QByteArray header = Header(10, "ORVO", "2026");
        std::memcpy(header.data() + 134, &c.created, 8);
        std::memcpy(header.data() + 142, &c.updated, 8);
        WriteCatalogue(base + "Modul.dmi", header, Breakers({{"MC40", 2, 40, 0, 8}, {"MC63", 2, 63, 0, 9}}));
        WriteTable(base + "GradimoDB.inf", 12, {});
        TGradimoStart start = ReadCommandLine({"/B=" + tmp.path()});
        TGradimoStored stored;
        stored.choices.typeAmont = kModularC;
        stored.choices.typeAval = kModularC;
        stored.choices.cal1 = 63;
        stored.choices.cal2 = 40;
        stored.choices.ficheModale = false;
        TFrmSelectivite form(start, stored);
        form.show();
        QApplication::processEvents();
        // "Voir la fiche de la protection" of the upstream side.
        form.ShowSheet(true);
        auto* sheet = form.findChild<QDialog*>("FDisjoncteur");
        ASSERT_NE(sheet, nullptr);
        const QLocale& locale = form.Model().Locale();
        const auto shown = [&](const QDate& d) { return d.isValid() ? locale.toString(d, QLocale::ShortFormat) : QString(); };
        EXPECT_EQ(SheetField(*sheet, QStringLiteral("Date de création")), shown(c.createdDay));
        EXPECT_EQ(SheetField(*sheet, QStringLiteral("Date de mise à jour")), shown(c.updatedDay));
        form.close();
    }
}

} // namespace

#pragma once
// Small catalogues and tables written into a folder for the tests.
#include "device_catalogue.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace gradimo::testing {

struct Breaker {
    const char* ref;
    int technology; // 2 curve C, 3 curve B ...
    double rating;
    double irThMin = 0; // 0: the rating
    int noSelect = 0, noAsso = 0, noAssoSelRenf = 0, noCdi = 0;
    const char* refDecl = "";
    bool instOnOffable = false;
};

fer::TTypDIS MakeBreaker(const Breaker& b, int index);
QByteArray Header(int codeConstr, const char* maker, const char* year, int format = 0);
void WriteCatalogue(const QString& path, const QByteArray& header, const QByteArray& records);
QByteArray Breakers(const std::vector<Breaker>& breakers);
// Items of a table: numbers and values.
struct Item {
    int up, down;
    double value, value2 = 0;
};
void WriteTable(const QString& path, int itemSize, const std::vector<Item>& items);

} // namespace gradimo::testing

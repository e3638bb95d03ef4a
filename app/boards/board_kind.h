#pragma once
// The kind of a board record from its feeder circuits.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// 28 when the feeder circuit (normal mark, else backup mark) feeds a transformer, else 26.
uint8_t GetTypeTab(TProjectDocument& doc, const QString& cirAmontN, const QString& cirAmontS);

} // namespace fer

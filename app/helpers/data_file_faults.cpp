#include "helpers/data_file_faults.h"

#include <mutex>

namespace fer {

namespace {

struct TFaults {
    std::mutex guard;
    QStringList texts;
};

TFaults& Faults()
{
    static TFaults faults;
    return faults;
}

// Bounded: a reader that meets the same damage again and again adds nothing.
constexpr int kMaxFaults = 200;

} // namespace

void ReportDataFileFault(const QString& text)
{
    TFaults& f = Faults();
    const std::lock_guard lock(f.guard);
    if (!text.isEmpty() && !f.texts.contains(text) && f.texts.size() < kMaxFaults)
        f.texts << text;
}

QStringList DataFileFaults()
{
    TFaults& f = Faults();
    const std::lock_guard lock(f.guard);
    return f.texts;
}

void ClearDataFileFaults()
{
    TFaults& f = Faults();
    const std::lock_guard lock(f.guard);
    f.texts.clear();
}

} // namespace fer

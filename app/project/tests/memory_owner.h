/*
 * Serves list reads and writes from a byte array that starts as a zeroed fixed part, so the first
 * appended record lands at 37488. Write traces, messages and log lines pile up beside it for a
 * test to compare.
 */
#pragma once
// A list owner over an in-memory working copy, recording every write.
#include "project/afr_list_owner.h"
#include "project/project_file_layout.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>
#include <vector>

namespace fer::test {

class TMemoryOwner : public TAfrListOwner {
public:
    struct Write {
        int32_t offset;
        int32_t size;
        uint16_t typUndo;
    };

    QByteArray file = QByteArray(kFixedPartSize, '\0');
    std::vector<Write> writes;
    TDocState state = tsOperational;
    bool modified = false;
    TItemToDel itemToDel;
    QStringList messages;
    // Not owned: the class hands this pointer out and does not delete it.
    TAfrListItems* circuits = nullptr;
    QStringList log;

    bool ReadAff(void* rec, int32_t size, int32_t fSeek) override
    {
        // Cleared before the range check, so a read that fails leaves zeroes in the buffer, not
        // stale bytes.
        std::memset(rec, 0, size);
        if (fSeek < 0 || fSeek + size > file.size())
            return false;
        std::memcpy(rec, file.constData() + fSeek, size);
        return true;
    }
    int32_t WriteAff(const void* rec, int32_t size, int32_t fSeek, uint16_t typUndo) override
    {
        // A negative offset or one past the end appends: with 37488 bytes, -1 and 40000 both write
        // at 37488. The trace holds the corrected offset.
        if (fSeek < 0 || fSeek > file.size())
            fSeek = static_cast<int32_t>(file.size());
        if (fSeek + size > file.size())
            file.resize(fSeek + size);
        std::memcpy(file.data() + fSeek, rec, size);
        writes.push_back({fSeek, size, typUndo});
        modified = true;
        return size;
    }
    int32_t AfrFileSize() override { return static_cast<int32_t>(file.size()); }
    TDocState DocState() const override { return state; }
    bool AffModified() const override { return modified; }
    void SetAffModified(bool value) override { modified = value; }
    TItemToDel ItemToDel() const override { return itemToDel; }
    void SetItemToDel(const TItemToDel& item) override { itemToDel = item; }
    bool Warning(const QString& ref, const QString& msg, int, TMsgDlgType) override
    {
        log << ref + msg;
        return true;
    }
    void ShowMessageEx(const QString& msg) override { messages << msg; }
    TAfrListItems* CircuitList() override { return circuits; }
    void SetTousArecalculer(const QString& repTab) override { log << "recalc " + repTab; }
};

} // namespace fer::test

#pragma once
// The program's message boxes. The text up to its first "\r\n" (else "\r") is
// the main instruction, the rest the content. A test hook answers them without
// a display.
#include <QString>
#include <functional>

class QWidget;

namespace fer {

// Box types.
enum TMsgBoxType { mbWarning = 0, mbError = 1, mbInformation = 2, mbConfirmation = 3, mbCustom = 4 };
// Buttons (a set is an OR of them) and the modal results they give.
enum TMsgButton { mbYes = 0x01, mbNo = 0x02, mbOK = 0x04, mbCancel = 0x08, mbAbort = 0x10, mbRetry = 0x20, mbHelp = 0x40 };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrYes = 6, mrNo = 7 };

struct TMessageRequest {
    QString text;
    int boxType = mbWarning;
    int buttons = mbOK;
    int defaultButton = mbOK;
    int helpNumber = 0;
};

// Answers every box instead of showing it (tests); none restores the boxes.
using TMessageHook = std::function<int(const TMessageRequest&)>;
void SetMessageHook(TMessageHook hook);

int MessageDlgEx(const QString& text, int boxType, int buttons, int defaultButton, QWidget* owner = nullptr,
                 int helpNumber = 0);
void ShowMessageEx(const QString& msg, QWidget* parent = nullptr);

} // namespace fer

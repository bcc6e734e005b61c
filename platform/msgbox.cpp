// Message boxes: a dialog laid out around its text.
#include "platform/msgbox.h"
#include "platform/dialog.h"
#include "platform/private/native.h"
#include "platform/translate.h"

#include <QFontMetrics>

#include <algorithm>
#include <vector>

namespace {

// Shows a modal box with a text, an optional symbol and one or two buttons, and answers the id
// chosen. MessageBox first offers the call to a test hook; without one, LayOut measures the text
// and builds a template around it, and MessageBoxDialog runs on that template until a handler
// calls EndDialog. LayOut and the dialog's constructor both read the low four bits of `type`, so a
// new button set must be added to both.
MessageBoxHook messageBoxHook;

constexpr int kTextId = 0xFFFF;     // the text, for tests that read it back
constexpr int kMaxTextPixels = 360; // longer lines wrap
constexpr int kIconPixels = 32;

// The box's template, in dialog units measured from its text.
struct BoxLayout {
    std::vector<DialogControl> controls;
    DialogTemplate box;
};

const char* IconName(UINT type) {
    switch (type & 0x00F0) {
        case MB_ICONSTOP: return "#stop";
        case MB_ICONQUESTION: return "#question";
        case MB_ICONEXCLAMATION: return "#exclamation";
        case MB_ICONINFORMATION: return "#information";
        default: return nullptr;
    }
}

BoxLayout LayOut(HWND owner, const char* text, UINT type) {
    SIZE base = DialogBaseUnits();
    // Pixels to dialog units, four to the base width and eight to the base height, rounded up so
    // nothing measured is cut off: with a base width of 8, 33 pixels give (132 + 7) / 8 = 17
    // units.
    auto unitsX = [&](int px) { return (px * 4 + base.cx - 1) / base.cx; };
    auto unitsY = [&](int px) { return (px * 8 + base.cy - 1) / base.cy; };

    QFontMetrics metrics(ScreenFont());
    QRect textPx = metrics.boundingRect(QRect(0, 0, kMaxTextPixels, 10000),
                                        Qt::TextWordWrap | Qt::AlignLeft, QString::fromUtf8(text));
    const char* icon = IconName(type);
    int margin = 8;
    int textX = margin + (icon ? unitsX(kIconPixels) + 8 : 0);
    int textW = unitsX(textPx.width()) + 2;
    // A single line of text still leaves room for the whole icon, so the buttons stay below both.
    int textH = std::max(unitsY(textPx.height()), icon ? unitsY(kIconPixels) : 0);

    struct Button {
        int id;
        const char* label;
    };
    std::vector<Button> buttons;
    switch (type & 0x000F) {
        case MB_OKCANCEL: buttons = {{IDOK, TR_NOOP("OK")}, {IDCANCEL, TR_NOOP("Cancel")}}; break;
        case MB_YESNO: buttons = {{IDYES, TR_NOOP("&Yes")}, {IDNO, TR_NOOP("&No")}}; break;
        default: buttons = {{IDOK, TR_NOOP("OK")}}; break;
    }
    const int buttonW = 40, buttonH = 14, gap = 6;
    int rowW = int(buttons.size()) * buttonW + int(buttons.size() - 1) * gap;
    // The wider of text and button row decides. Without an icon, 52 units of text need 8 + 52 + 8
    // = 68, but two buttons need 86 + 16 = 102, so the box is 102 wide and the row starts at 8.
    int width = std::max(textX + textW + margin, rowW + 2 * margin);
    int buttonY = margin + textH + 8;

    BoxLayout layout;
    if (icon) layout.controls.push_back({ControlType::Icon, -1, icon, margin, margin, 0, 0});
    layout.controls.push_back({ControlType::Static, kTextId, nullptr, textX, margin, textW, textH});
    int buttonX = (width - rowW) / 2;
    for (size_t i = 0; i < buttons.size(); ++i, buttonX += buttonW + gap) {
        ControlType kind = i == 0 ? ControlType::DefaultButton : ControlType::Button;
        layout.controls.push_back(
            {kind, buttons[i].id, buttons[i].label, buttonX, buttonY, buttonW, buttonH});
    }
    int height = buttonY + buttonH + margin;
    int x = 0, y = 0; // from the owner's client origin
    if (!owner) {     // no owner to count from: the middle of the screen
        x = unitsX(GetSystemMetrics(SM_CXSCREEN)) / 2 - width / 2;
        y = unitsY(GetSystemMetrics(SM_CYSCREEN)) / 2 - height / 2;
    }
    // A box larger than the screen would get a negative origin; it starts at the edge instead.
    layout.box = DialogTemplate{"MessageBox", nullptr, std::max(x, 0), std::max(y, 0),
                                width,        height,  layout.controls};
    return layout;
}

class MessageBoxDialog : public Dialog {
public:
    MessageBoxDialog(HWND owner, const DialogTemplate& box, const char* text, const char* caption,
                     UINT type)
        : Dialog(owner, box), text_(text) {
        Attr.Title = caption ? caption : ""; // as given
        // Escape and the title bar: OK when that is all there is, else the negative answer.
        switch (type & 0x000F) {
            case MB_OKCANCEL: cancelAnswer_ = IDCANCEL; break;
            case MB_YESNO: cancelAnswer_ = IDNO; break;
            default: cancelAnswer_ = IDOK; break;
        }
        // Yes and No both go to Answer, which ends with the id of the button; OK and Cancel come
        // through the overrides below.
        OnCommand(IDYES, &MessageBoxDialog::Answer);
        OnCommand(IDNO, &MessageBoxDialog::Answer);
    }
    void SetupWindow() override {
        Dialog::SetupWindow();
        SetDlgItemText(this, kTextId, text_); // as given: no translation, no mnemonics
    }
    void Ok(MSG&) override { EndDialog(IDOK); }
    void Cancel(MSG&) override { EndDialog(cancelAnswer_); }

private:
    void Answer(MSG& msg) { EndDialog(LOWORD(msg.wParam)); }
    // Not copied: the string must last until Execute returns, and MessageBox waits there.
    const char* text_;
    int cancelAnswer_;
};

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    // The hook too gets an empty text for a null one; the caption reaches it as given, null
    // included.
    text = text ? text : "";
    if (messageBoxHook) return messageBoxHook(owner, text, caption, type);
    // A destroyed owner counts as none, so the box is centred on the screen.
    if (!IsWindow(owner)) owner = nullptr;
    BoxLayout layout = LayOut(owner, text, type);
    MessageBoxDialog box(owner, layout.box, text, caption, type);
    return box.Execute();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook old = std::move(messageBoxHook);
    messageBoxHook = std::move(hook);
    return old;
}

// The program's own images are read without Qt's image plugins, which would cost every
// start their loading, and the menu bar's overflow icon stays the style's own picture.
#include "window_fixture.h"

#include "platform/drawing.h"
#include "platform/menu.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const MenuItem GamePopup[] = {{"&New", 101}};
const MenuItem Bar[] = {{"&Game", 0, MF_POPUP, GamePopup}};

// A main window as the program makes one: menu bar, icon and a cursor of the artwork.
class ArtWindow : public RecordingWindow {
public:
    ArtWindow() : RecordingWindow(nullptr, "Art", 10, 10, 200, 120) { Attr.Menu = LoadMenu(Bar); }
    void GetWindowClass(WindowClass& wc) override {
        Window::GetWindowClass(wc);
        wc.Cursor = LoadCursor("Hand");
        wc.Icon = "ChessIcon";
    }
};

bool ImagePluginLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

TEST(ImagePlugins, AWindowWithMenuIconCursorAndBitmapsLoadsNone) {
    InitPlatform();
    ArtWindow window;
    ASSERT_TRUE(window.Create());
    ShowWindow(&window, SW_SHOW);
    HBITMAP piece = LoadBitmap("WKingBmp");
    HBITMAP mask = LoadBitmap("KMaskBmp");
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(mask, nullptr);
    DispatchAll();
    EXPECT_FALSE(ImagePluginLoaded());
    DeleteObject(piece);
    DeleteObject(mask);
}

TEST(ImagePlugins, TheOverflowIconIsTheBaseStylesOwn) {
    InitPlatform();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon ours =
            proxy->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon base =
            proxy->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        ASSERT_FALSE(base.isNull());
        EXPECT_EQ(ours.availableSizes(), base.availableSizes()) << direction;
        for (int size : {8, 12, 16, 24, 32, 48})
            EXPECT_EQ(ours.pixmap(size).toImage(), base.pixmap(size).toImage())
                << "direction " << direction << ", " << size << " pixels";
    }
}

} // namespace

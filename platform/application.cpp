// Starting the window system, the screen font and the application object.
#include "platform/application.h"
#include "platform/private/native.h"

#include <QApplication>
#include <QBackingStore>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/private/qtgui-config_p.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <thread>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

static QApplication* qtApp = nullptr;
static int savedArgc = 1;
static char defaultName[] = "quendal";
static char* defaultArgv[] = {defaultName, nullptr};

// The screen font's size in logical pixels: 13 (10 points on a 96 dpi screen), a line of
// 15 pixels and an 8-pixel "x", so the fixed-format panel lines fit their fields.
static constexpr int ScreenFontPixels = 14;

static QFont* screenFont = nullptr;
static int screenScale = 1;
static int menuBarHeight = 0;
static int programScale = 100;

static void LoadScreenFont() {
    screenFont = new QFont(QStringLiteral("DejaVu Sans"));
    screenFont->setPixelSize(ScreenFontPixels);
    screenFont->setStyleStrategy(QFont::NoFontMerging);
    screenFont->setHintingPreference(QFont::PreferFullHinting);
    // Without the font in the machine's font configuration, load its file from where
    // Debian puts it, so that the metrics do not depend on what else is offered. (Reading
    // the file when the configuration has it anyway costs milliseconds of every start.)
    static const char* const files[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    if (QFontInfo(*screenFont).family() != screenFont->family())
        for (const char* f : files)
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(f)) >= 0) break;
    QApplication::setFont(*screenFont);
}

// The images of the menu bar's overflow icon, read as PNG from Qt's own resources.
static std::array<QImage, 3> ReadExtensionImages(bool rtl) {
    const QString name =
        rtl ? QStringLiteral("toolbar-ext-h-rtl-%1") : QStringLiteral("toolbar-ext-h-%1");
    std::array<QImage, 3> images;
    int i = 0;
    for (int size : {8, 16, 32})
        images[i++] = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png")
                                  .arg(name.arg(size)));
    return images;
}

// The application's style with one change of how, not what: the menu bar's overflow
// button takes its icon from the same built-in images, but read as PNG, because Qt's own
// reading asks every image plugin first and loading them delays the first window. (Where
// a Qt lacks those images, the base style answers.) Every bar asks for the icon, so each
// direction's is read once.
class PlatformStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        const bool rtl = direction == Qt::RightToLeft;
        QIcon& result = extensionIcons[rtl];
        if (result.isNull()) {
            const std::array<QImage, 3> images = !rtl && !leftToRightImages[0].isNull()
                                                     ? std::exchange(leftToRightImages, {})
                                                     : ReadExtensionImages(rtl);
            for (const QImage& image : images) result.addPixmap(QPixmap::fromImage(image));
        }
        return result.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : result;
    }

    // The left-to-right images when read ahead (InitPlatform), else empty.
    mutable std::array<QImage, 3> leftToRightImages;

private:
    mutable QIcon extensionIcons[2]; // left to right, right to left
};

static void* ReadFontConfiguration(void*) {
    FcInit();
    return nullptr;
}

// A new thread tends to start on its creator's processor and to hold it until the
// scheduler moves one of them: it asks for any other processor the program may use.
bool StartThreadElsewhere(void* (*run)(void*), pthread_t* thread) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    cpu_set_t others;
    const int here = sched_getcpu();
    if (here >= 0 && here < CPU_SETSIZE && sched_getaffinity(0, sizeof others, &others) == 0 &&
        CPU_ISSET(here, &others) && CPU_COUNT(&others) > 1) {
        CPU_CLR(here, &others);
        pthread_attr_setaffinity_np(&attributes, sizeof others, &others);
    }
    const bool started = pthread_create(thread, &attributes, run, nullptr) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

// Qt's accessibility bridge connects to the session bus when the first widget is shown,
// and the main window would wait for that (or, without a bus, for the attempt to start
// one) before it is mapped. Connecting here, in the background while the window is
// built, leaves the bridge a connection that is ready. Platforms without the bridge
// never use the bus and are left alone.
static void ConnectSessionBusEarly() {
#if QT_CONFIG(accessibility_atspi_bridge)
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return;
    QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
#endif
}

// The compiled-in artwork lives in this static library; registering it here keeps the
// linker from dropping it.
static void RegisterArtwork() {
    Q_INIT_RESOURCE(quendal_art);
}

void InitPlatform(int argc, char** argv) {
    if (qtApp) return;
    RegisterArtwork();
    if (argc < 1 || !argv) {
        argc = 1;
        argv = defaultArgv;
    }
    savedArgc = argc;
    // Our bars are never the desktop's global menu (window.cpp); saying so before the
    // application exists spares the search for a global menu service on the session bus
    // when the first bar is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The screen font needs the machine's font configuration, dozens of small files that
    // take milliseconds to parse. Nothing of the window system is needed for that, so it
    // is read while the application connects to the display; Qt then finds it loaded.
    pthread_t fontConfiguration;
    const bool reading = StartThreadElsewhere(ReadFontConfiguration, &fontConfiguration);
    qtApp = new QApplication(savedArgc, argv);
    ConnectSessionBusEarly();
    const double ratio = qtApp->devicePixelRatio();
    screenScale = ratio > 1.0 ? int(std::lround(ratio)) : 1;
    StartSurfaceReserve(screenScale);
    if (reading)
        pthread_join(fontConfiguration, nullptr);
    else
        FcInit();
    auto* style = new PlatformStyle;
    QApplication::setStyle(style);
    // The first image read of a run costs about half a millisecond more than the next (Qt
    // looks through its image plugins' descriptions): the first bar's icon is read beside
    // the translations and the screen font.
    std::thread iconImages([style] { style->leftToRightImages = ReadExtensionImages(false); });
    QGuiApplication::setQuitOnLastWindowClosed(false);
    UseLanguageOfEnvironment();
    LoadScreenFont();
    iconImages.join();
    QMenuBar probe;
    probe.setNativeMenuBar(false); // as our windows' bars
    probe.addAction(QStringLiteral("&File"));
    menuBarHeight = probe.sizeHint().height();
}

void InitPlatform() {
    InitPlatform(1, defaultArgv);
}

BOOL IsOffscreenPlatform() {
    InitPlatform();
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Each screen's own factor within Qt's scaling, taken before the first change: the
// program's scale multiplies it, so a 2x screen at 150 % draws at 3x.
static qreal OwnScreenFactor(QScreen* screen) {
    static std::map<QScreen*, qreal> own;
    auto found = own.find(screen);
    if (found != own.end()) return found->second;
    qreal ratio = screen->devicePixelRatio();
    QHighDpiScaling::setScreenFactor(screen, 1.0);
    qreal platformRatio = screen->devicePixelRatio();
    return own[screen] = platformRatio > 0 ? ratio / platformRatio : 1.0;
}

// The window manager's size limits are in device pixels: they are set again (a fixed
// size window could not grow otherwise), then the size.
static void ResizeNative(QWindow* window, QSize size) {
    const QSize least = window->minimumSize(), most = window->maximumSize();
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window->resize(size);
    window->setMinimumSize(least);
    window->setMaximumSize(most);
}

int ProgramScale() {
    return programScale;
}

void SetProgramScale(int percent) {
    InitPlatform();
    if (percent != 150 && percent != 200) percent = 100;
    if (percent == programScale) return;
    programScale = percent;
    qreal ratio = 1.0;
    for (QScreen* screen : QGuiApplication::screens()) {
        QHighDpiScaling::setScreenFactor(screen, OwnScreenFactor(screen) * percent / 100.0);
        ratio = std::max(ratio, screen->devicePixelRatio());
    }
    // Qt keeps each native window's device size: give it its logical size again, and
    // have all of it painted anew (no widget hears of the new ratio otherwise).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (QWindow* window = top->windowHandle()) ResizeNative(window, top->size());
        // Qt remakes a window's buffer only when its logical size changes: here, by hand.
        if (QBackingStore* store = top->backingStore()) store->resize(top->size());
        top->update();
        for (QWidget* child : top->findChildren<QWidget*>()) child->update();
    }
    screenScale = int(std::lround(ratio));
    RescaleWindowSurfaces();
}

int ScreenScale() {
    InitPlatform();
    return screenScale;
}

const QFont& ScreenFont() {
    InitPlatform();
    return *screenFont;
}

int MenuBarHeight() {
    InitPlatform();
    return menuBarHeight;
}

QRgb ToQRgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}
COLORREF FromQRgb(QRgb rgb) {
    return RGB(BYTE(qRed(rgb)), BYTE(qGreen(rgb)), BYTE(qBlue(rgb)));
}

int GetSystemMetrics(int index) {
    InitPlatform();
    switch (index) {
        case SM_CXSCREEN: return QGuiApplication::primaryScreen()->geometry().width();
        case SM_CYSCREEN: return QGuiApplication::primaryScreen()->geometry().height();
        case SM_CYMENU: return menuBarHeight;
        default: return 0; // caption and borders belong to the window manager
    }
}

Application::Application(const char* name, int argc, char** argv) : Name(name) {
    InitPlatform(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
}

Application::~Application() {
    delete MainWindow;
}

void Application::InitInstance() {
    InitMainWindow();
    if (!MainWindow) return;
    MainWindow->QuitOnDestroy = TRUE;
    if (MainWindow->Create()) ShowWindow(MainWindow, SW_SHOW);
}

int Application::Run() {
    InitInstance();
    if (!MainWindow || !IsWindow(MainWindow)) return Status = 1;
    Status = RunMessageLoop(MainWindow, AcceleratorTable);
    delete MainWindow;
    MainWindow = nullptr;
    return Status;
}

#include "x11screencapture.h"

#include "platform/desktopfacilities.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

template<typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

/// The window as the screen knows it: the window itself, or the outermost frame a window manager put around it.
xcb_window_t outermost(xcb_connection_t* connection, xcb_window_t window)
{
    // A window manager nests a client a few levels deep at most; the bound keeps a hostile tree from looping.
    for (int level = 0; level < 16; ++level) {
        const ReplyPointer<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
    return window;
}

bool viewable(xcb_connection_t* connection, xcb_window_t window)
{
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool anyHiddenWindowOnScreen(xcb_connection_t* connection)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // A window without a native handle has never been on the screen.
        if (window->isVisible() || window->handle() == nullptr)
            continue;
        if (viewable(connection, outermost(connection, static_cast<xcb_window_t>(window->winId()))))
            return true;
    }
    return false;
}

void waitUntilHiddenWindowsUnmapped()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    // Each question is a round trip, so the server has done what the program asked before it answers; the
    // window manager unmaps its frame in its own time.
    while (anyHiddenWindowOnScreen(connection) && !deadline.hasExpired())
        QThread::msleep(5);
}

} // namespace

QImage X11ScreenCapture::captureScreen()
{
    // Past the limit the capture is taken all the same: a late window manager must not cost the snapshot.
    waitUntilHiddenWindowsUnmapped();
    return QtScreenCapture().captureScreen();
}

#pragma once

namespace finvex {

/// Shows the library's about box modally, owned by the caller's active window, and returns when it closes.
void showAboutBox();

} // namespace finvex

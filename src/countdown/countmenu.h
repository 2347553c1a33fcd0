#pragma once

#include <QMenu>

#include <memory>

class Program;

/// The menu of the main and compact windows that changes the running or paused count.
namespace CountMenu {

/// The menu as it stands now: its commands are on only while a count runs or is paused and the lock is off.
std::unique_ptr<QMenu> build(Program& program);

} // namespace CountMenu

#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

class QListWidget;

/// The folder lists of the pickers and managers: the folders from the top one down to the folder shown, each open
/// and indented under the one above, then the shown folder's subfolders, closed. Every entry holds its folder's path.
namespace FolderList {

/// Fills the list. chain: the folders from the top one down to the folder shown; the top one is labelled topLabel.
/// extraFilters narrow the subfolders listed (QDir::NoSymLinks keeps the list from leading elsewhere).
void fill(QListWidget& list, const QStringList& chain, const QString& topLabel, QDir::Filters extraFilters = {});

/// Calls enter with the folder of each entry the user activates.
void onEntered(QListWidget& list, const QObject* context, const std::function<void(const QString&)>& enter);

/// The folders from top down to folder, which is top or lies inside it.
QStringList chainFrom(const QString& top, const QString& folder);

} // namespace FolderList

/// A folder joined with a file name: one separator between them, also when the folder is a root ("/", "C:/").
QString browsePath(const QString& folder, const QString& name);

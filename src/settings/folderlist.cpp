/*
 * Fills folder list widgets with one open-folder entry per folder of the chain, indented three
 * spaces per level, and selects the last of them. Below come the shown folder's subfolders,
 * closed, one level deeper and sorted by name ignoring case. Each entry stores its full path under
 * Qt::UserRole, and onEntered hands that path to a callback when an entry is activated.
 */
#include "folderlist.h"

#include <QFileInfo>
#include <QListWidget>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

constexpr int PathRole = Qt::UserRole;
const QString Indent = u"   "_s;

} // namespace

namespace FolderList {

void fill(QListWidget& list, const QStringList& chain, const QString& topLabel, QDir::Filters extraFilters)
{
    // Signals stay blocked during the refill, so clearing and selecting the last row report
    // nothing to listeners.
    const QSignalBlocker quiet(&list);
    list.clear();
    if (chain.isEmpty())
        return;

    const QIcon open = list.style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        // The top folder shows topLabel; deeper folders show only their last name component.
        const QString label = depth == 0 ? topLabel : QFileInfo(chain[depth]).fileName();
        auto* item = new QListWidgetItem(open, Indent.repeated(depth) + label, &list);
        item->setData(PathRole, chain[depth]);
    }
    list.setCurrentRow(static_cast<int>(chain.size() - 1));

    const QString& shown = chain.last();
    const QIcon closed = list.style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString inner = Indent.repeated(chain.size());
    const QStringList subfolders
        = QDir(shown).entryList(QDir::Dirs | QDir::NoDotAndDotDot | extraFilters, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closed, inner + name, &list);
        item->setData(PathRole, browsePath(shown, name));
    }
}

void onEntered(QListWidget& list, const QObject* context, const std::function<void(const QString&)>& enter)
{
    QObject::connect(&list, &QListWidget::itemActivated, context,
        [enter](const QListWidgetItem* item) { enter(item->data(PathRole).toString()); });
}

// Climbs from folder by parent paths until it reaches top or is no longer than top. With top
// "C:/A" and folder "C:/A/B/C", the result is "C:/A", "C:/A/B", "C:/A/B/C".
QStringList chainFrom(const QString& top, const QString& folder)
{
    QStringList chain {folder};
    while (chain.first() != top && chain.first().size() > top.size())
        chain.prepend(QFileInfo(chain.first()).path());
    return chain;
}

} // namespace FolderList

QString browsePath(const QString& folder, const QString& name)
{
    // A root such as "/" or "C:/" already ends in a separator, so none is added: "/" with "tmp"
    // gives "/tmp".
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

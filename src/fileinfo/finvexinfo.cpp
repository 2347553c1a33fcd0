// finvex-info FILE...: every readable property of the file-information control for each file, read through
// the same registration file and dispatch identifiers as any other client.
#include "members.h"
#include "platform/libraryautomation.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// A file's texts are the file author's: a control character in one must not start a line of its own or move
// the terminal. The backslash is escaped too, so that the output reads back unambiguously.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += u"\\\\";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        default:
            if (c.category() == QChar::Other_Control)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QByteArray valueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "True" : "False";
    return escaped(value.toString()).toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (!files.isEmpty() && files.first() == QStringLiteral("--"))
        files.removeFirst();
    else if (std::any_of(files.cbegin(), files.cend(), [](const QString& file) { return file.startsWith(u'-'); }))
        files.clear();
    if (files.isEmpty()) {
        std::fputs("usage: finvex-info FILE...\n", stderr);
        return 2;
    }

    const std::unique_ptr<AutomationObject> control
        = LibraryAutomation::installed()->create(QString::fromLatin1(finvex::progId));
    if (!control) {
        std::fprintf(stderr, "finvex-info: the control %s is not registered or cannot be created\n", finvex::progId);
        return 2;
    }

    int status = 0;
    for (const QString& file : files) {
        // The short path is filled for every file that was found.
        if (!control->put(finvex::dispidFilename, file)
            || control->get(0x68030017).value_or(QString()).toString().isEmpty()) {
            std::fprintf(stderr, "finvex-info: %s: not found\n", file.toLocal8Bit().constData());
            status = 1;
            continue;
        }
        QByteArray out;
        for (const finvex::Member& member : finvex::members) {
            if (member.kind == finvex::MemberKind::Method)
                continue;
            out += QByteArray(member.name.data(), qsizetype(member.name.size())) + '='
                + valueText(control->get(member.dispatchId).value_or(QVariant())) + '\n';
        }
        out += '\n';
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    }
    return status;
}
